#include "ui/input_flow.h"

#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "practices/flat_surface/pages.h"
#include "practices/radiation/pages.h"
#include "practices/radiator/pages.h"
#include "practices/resistance_conversion/pages.h"

#include <QMessageBox>
#include <algorithm>
#include <array>

namespace qor {

namespace {

constexpr std::array kInputDialogs{
    InputDialogEntry{0, RunFlatSurfaceInput},
    InputDialogEntry{1, RunRadiationInput},
    InputDialogEntry{10, RunRadiatorInput},
    InputDialogEntry{11, RunResistanceConversionInput},
};

} // namespace

std::span<const InputDialogEntry> InputDialogs()
{
    return kInputDialogs;
}

QString NotAvailableMessage(int code)
{
    const PracticeEntry* practice = FindPractice(code);
    const QString name = practice ? QString::fromUtf8(practice->catalogueText) : QString::number(code);
    return QString("Расчет «%1» в этой версии программы пока недоступен.\nВыберите другой расчет.").arg(name);
}

void RunInputFlow(InputContext& context)
{
    CQORDoc& doc = context.doc;
    const auto entry = std::ranges::find(kInputDialogs, doc.PracticeType, &InputDialogEntry::code);
    if (entry == kInputDialogs.end()) {
        QMessageBox::information(context.parent, "QOR", NotAvailableMessage(doc.PracticeType));
        doc.PracticeType = -1;
        return;
    }
    if (!entry->run(context))
        doc.PracticeType = -1;
}

} // namespace qor
