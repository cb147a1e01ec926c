#pragma once
// Practice 7 input: the page of the sealed case with the step of the assumed overheat.
#include "practices/sealed_case/sealed_case_pages.h"
#include "practices/sealed_case_char/input.h"

namespace qor {

struct InputContext;

class CPrak_7 : public SealedCasePage {
    Q_OBJECT
public:
    explicit CPrak_7(QWidget* parent = nullptr);
    void Show(const SealedCaseCharInput& input);
    // The entered values; the first calculation is at one step of overheat.
    void Apply(SealedCaseCharInput& input) const;

    NumberEdit* Step;
};

bool RunSealedCaseCharInput(InputContext& context);

} // namespace qor
