/*
 * Shows doubles with up to 15 significant digits and reads a box back as a C-locale number,
 * warning the user when the text is not one.
 */
#include "ui/number_field.h"

#include <QLocale>
#include <QMessageBox>

namespace qor {

QString NumberFieldText(double value)
{
    return QString::number(value, 'g', 15);
}

std::optional<double> ReadNumberField(const QLineEdit& field, QWidget* parent)
{
    bool ok = false;
    QString text = field.text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.')); // a decimal comma is what Russian users type
    // The C locale makes reading independent of the system locale: "1,5" becomes "1.5", then 1.5.
    const double value = QLocale::c().toDouble(text, &ok);
    if (ok)
        return value;
    QMessageBox::warning(parent, QStringLiteral("QOR"), QStringLiteral("Введите число."));
    return std::nullopt;
}

} // namespace qor
