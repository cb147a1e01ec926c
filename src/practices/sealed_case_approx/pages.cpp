/*
 * Builds the one-page input dialog for practice 6 and runs it. The page shows either the example
 * or the document's input. Only when the dialog is accepted does it write the fields back and
 * reset the stage and the approximation counter.
 */
#include "practices/sealed_case_approx/pages.h"

#include "document/CQORDoc.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "ui/input_flow.h"

namespace qor {

namespace {
const char* const kCaption = "Практика 6. Ввод исходных данных";
}

CPrak_6::CPrak_6(QWidget* parent)
    : SealedCasePage("330", kCaption, CaseFields(kSealedCaseApproxFields, &SealedCaseApproxInput::P), parent)
{
}

void CPrak_6::Show(const SealedCaseApproxInput& in)
{
    // Show and Apply pass the fields in the same order, with P before tc; each position in one
    // list must match the same position in the other.
    ShowValues({in.L1, in.L2, in.h, in.P, in.tc, in.eps, in.AccuracyLow, in.AccuracyHigh});
}

void CPrak_6::Apply(SealedCaseApproxInput& in) const
{
    ApplyValues({&in.L1, &in.L2, &in.h, &in.P, &in.tc, &in.eps, &in.AccuracyLow, &in.AccuracyHigh});
}

bool RunSealedCaseApproxInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    InputSheet sheet(kCaption, context.parent);
    auto* page = new CPrak_6(&sheet);
    sheet.AddPage(page);
    page->Show(doc.LoadExamples ? SealedCaseApproxExample() : doc.In<SealedCaseApproxInput>());
    // A cancelled dialog leaves the document's input, stage and approximation untouched.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(doc.In<SealedCaseApproxInput>());
    doc.Stage = 0;
    doc.Continued = 0; // the zero approximation again
    return true;
}

} // namespace qor
