#include "practices/sealed_case_char/pages.h"

#include "document/CQORDoc.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "ui/input_flow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace qor {

namespace {
const char* const kCaption = "Практика 7. Ввод исходных данных";
constexpr int kStepBitmap = 190;
} // namespace

CPrak_7::CPrak_7(QWidget* parent)
    : SealedCasePage("331", kCaption, parent), Step(AddNumber("1117", "Задать Δt_к для последующих расчетов"))
{
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel("Задать", this));
    line->addWidget(BitmapLabel(kStepBitmap, this));
    line->addWidget(Step);
    line->addWidget(new QLabel("для последующих расчетов", this));
    line->addStretch();
    Grid()->addLayout(line, LastRow() + 1, 0, 1, 4);
}

void CPrak_7::Show(const SealedCaseCharInput& input)
{
    L1->SetValue(input.L1);
    L2->SetValue(input.L2);
    H->SetValue(input.h);
    P->SetValue(input.PGiven);
    Tc->SetValue(input.tc);
    Eps->SetValue(input.eps);
    AccuracyLow->SetValue(input.AccuracyLow);
    AccuracyHigh->SetValue(input.AccuracyHigh);
    Step->SetValue(input.TemperatureStep);
}

void CPrak_7::Apply(SealedCaseCharInput& input) const
{
    input.L1 = L1->Value().value_or(input.L1);
    input.L2 = L2->Value().value_or(input.L2);
    input.h = H->Value().value_or(input.h);
    input.tc = Tc->Value().value_or(input.tc);
    input.PGiven = P->Value().value_or(input.PGiven);
    input.eps = Eps->Value().value_or(input.eps);
    input.AccuracyLow = AccuracyLow->Value().value_or(input.AccuracyLow);
    input.AccuracyHigh = AccuracyHigh->Value().value_or(input.AccuracyHigh);
    input.TemperatureStep = Step->Value().value_or(input.TemperatureStep);
    input.TemperatureOffset = input.TemperatureStep;
}

bool RunSealedCaseCharInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    InputSheet sheet(kCaption, context.parent);
    auto* page = new CPrak_7(&sheet);
    sheet.AddPage(page);
    page->Show(doc.LoadExamples ? SealedCaseCharExample() : doc.SealedCaseChar);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(doc.SealedCaseChar);
    return true;
}

} // namespace qor
