#include "practices/sealed_case_approx/pages.h"

#include "document/CQORDoc.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "ui/input_flow.h"

namespace qor {

namespace {
const char* const kCaption = "Практика 6. Ввод исходных данных";
}

CPrak_6::CPrak_6(QWidget* parent) : SealedCasePage("330", kCaption, parent) {}

void CPrak_6::Show(const SealedCaseApproxInput& input)
{
    L1->SetValue(input.L1);
    L2->SetValue(input.L2);
    H->SetValue(input.h);
    P->SetValue(input.P);
    Tc->SetValue(input.tc);
    Eps->SetValue(input.eps);
    AccuracyLow->SetValue(input.AccuracyLow);
    AccuracyHigh->SetValue(input.AccuracyHigh);
}

void CPrak_6::Apply(SealedCaseApproxInput& input) const
{
    input.L1 = L1->Value().value_or(input.L1);
    input.L2 = L2->Value().value_or(input.L2);
    input.h = H->Value().value_or(input.h);
    input.tc = Tc->Value().value_or(input.tc);
    input.P = P->Value().value_or(input.P);
    input.eps = Eps->Value().value_or(input.eps);
    input.AccuracyLow = AccuracyLow->Value().value_or(input.AccuracyLow);
    input.AccuracyHigh = AccuracyHigh->Value().value_or(input.AccuracyHigh);
}

bool RunSealedCaseApproxInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    InputSheet sheet(kCaption, context.parent);
    auto* page = new CPrak_6(&sheet);
    sheet.AddPage(page);
    page->Show(doc.LoadExamples ? SealedCaseApproxExample() : doc.SealedCaseApprox);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(doc.SealedCaseApprox);
    doc.Stage = 0;
    doc.Continued = 0; // the zero approximation again
    return true;
}

} // namespace qor
