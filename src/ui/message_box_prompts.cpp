#include "ui/message_box_prompts.h"

#include "practices/pipe_flow/pages.h"
#include "practices/radiator/dialogs.h"
#include "reference/prompt_dialogs.h"
#include "ui/message_box.h"

#include <QMessageBox>

namespace qor {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::PlainError: return QMessageBox::NoIcon;
    default: return QMessageBox::Information;
    }
}

} // namespace

void MessageBoxPrompts::Message(MessageIcon icon, const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    // A calculation's own check speaks in a plain box of its own caption.
    ShowMessage(parent_, BoxIcon(icon), icon == MessageIcon::PlainError ? "Ошибка" : "QOR", shown.trimmed());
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

std::optional<BendAnswer> MessageBoxPrompts::AskBend(double radius)
{
    return AskBendDialog(parent_, radius);
}

// The stage dialogs give what they hold however they are closed.
Prompts::RadiatorBase MessageBoxPrompts::SelectRadiatorBase(double contactArea)
{
    CSelectL1L2 dialog(contactArea, parent_);
    dialog.exec();
    return dialog.Base();
}

int MessageBoxPrompts::SelectRadiatorType(double overheat, double heatFlux)
{
    CTypeRadiator dialog(overheat, heatFlux, parent_);
    dialog.exec();
    return dialog.Type();
}

int MessageBoxPrompts::SelectRadiatorProfile(double overheat, double alpha)
{
    CAfsv dialog(overheat, alpha, parent_);
    dialog.exec();
    return dialog.Profile();
}

int MessageBoxPrompts::SelectRadiatorMaterial(const std::vector<MaterialRecord>& records)
{
    CMaterRad dialog(records, parent_);
    dialog.exec();
    return dialog.Index();
}

double MessageBoxPrompts::AskRadiatorBeta(double B, double areaRatio, double proposed)
{
    CGrafB dialog(B, areaRatio, proposed, parent_);
    dialog.exec();
    return dialog.Beta();
}

} // namespace qor
