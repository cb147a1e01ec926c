#pragma once
// A number box of a dialog: shown as the old dialogs showed doubles, read back strictly.
#include <QLineEdit>
#include <QString>
#include <optional>

namespace qor {

QString NumberFieldText(double value);
// The number in the box, or a message "Введите число." over parent and nothing.
std::optional<double> ReadNumberField(const QLineEdit& field, QWidget* parent);

} // namespace qor
