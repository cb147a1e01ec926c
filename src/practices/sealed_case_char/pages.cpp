/*
 * Builds the practice 7 input dialog and runs it against the document. The dialog is a sealed-case
 * page with one extra row for the overheat step. RunSealedCaseCharInput fills the page from either
 * the example or the document's input. Only when the dialog is accepted does Apply write the
 * values back, and Apply then restarts the staged calculation from the first step.
 */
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

// The overheat step edit is created in the initializer list, so Step exists before the body lays
// it out.
CPrak_7::CPrak_7(QWidget* parent)
    : SealedCasePage("331", kCaption, CaseFields(kSealedCaseCharFields, &SealedCaseCharInput::PGiven), parent),
      Step(AddNumber("1117", FieldOf(kSealedCaseCharFields, &SealedCaseCharInput::TemperatureStep)))
{
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel("Задать", this));
    line->addWidget(BitmapLabel(kStepBitmap, this));
    line->addWidget(Step);
    line->addWidget(new QLabel("для последующих расчетов", this));
    line->addStretch();
    // The step row goes one row below the last field row and spans four grid columns.
    Grid()->addLayout(line, LastRow() + 1, 0, 1, 4);
}

void CPrak_7::Show(const SealedCaseCharInput& in)
{
    // These are the same eight members in the same order as in Apply, so each edit shows and
    // returns the same member.
    ShowValues({in.L1, in.L2, in.h, in.PGiven, in.tc, in.eps, in.AccuracyLow, in.AccuracyHigh});
    Step->SetValue(in.TemperatureStep);
}

void CPrak_7::Apply(SealedCaseCharInput& in) const
{
    ApplyValues({&in.L1, &in.L2, &in.h, &in.PGiven, &in.tc, &in.eps, &in.AccuracyLow, &in.AccuracyHigh});
    // An empty or unreadable entry keeps the step the input already had.
    in.TemperatureStep = Step->Value().value_or(in.TemperatureStep);
    // Whatever stage was reached before, the next calculation assumes one step of overheat.
    StartFromFirstStep(in);
}

bool RunSealedCaseCharInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    InputSheet sheet(kCaption, context.parent);
    auto* page = new CPrak_7(&sheet);
    sheet.AddPage(page);
    // With LoadExamples set, the page shows the example, but Apply still writes into the
    // document's input, so accepting stores the example.
    page->Show(doc.LoadExamples ? SealedCaseCharExample() : doc.In<SealedCaseCharInput>());
    // A cancelled dialog leaves the document's input as it was.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(doc.In<SealedCaseCharInput>());
    return true;
}

} // namespace qor
