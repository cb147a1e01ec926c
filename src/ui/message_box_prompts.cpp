#include "ui/message_box_prompts.h"

#include "reference/prompt_dialogs.h"
#include "ui/message_box.h"

#include <QMessageBox>

namespace qor {

void MessageBoxPrompts::Message(MessageIcon icon, const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    const QString title = QStringLiteral("QOR");
    ShowMessage(parent_, icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, title,
                shown.trimmed());
}

std::optional<bool> MessageBoxPrompts::TemperatureSearchNotice(double sought, double selected, int medium, bool hide)
{
    return ShowTemperatureSearchNotice(parent_, sought, selected, medium, hide);
}

std::optional<double> MessageBoxPrompts::AskLaminarLengthFactor(double lengthRatio, double proposed)
{
    return AskLaminarLengthFactorDialog(parent_, lengthRatio, proposed);
}

std::optional<double> MessageBoxPrompts::AskTransitionalFactorK(double reynolds, double proposed)
{
    return AskTransitionalFactorKDialog(parent_, reynolds, proposed);
}

std::optional<double> MessageBoxPrompts::AskTurbulentLengthFactor(double reynolds, double lengthRatio,
                                                                  double proposed)
{
    return AskTurbulentLengthFactorDialog(parent_, reynolds, lengthRatio, proposed);
}

std::optional<double> MessageBoxPrompts::AskPressureFactor(double pressure, double proposed)
{
    return AskPressureFactorDialog(parent_, pressure, proposed);
}

} // namespace qor
