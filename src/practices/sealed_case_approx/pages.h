/*
 * Declares the practice 6 input page, which moves the eight input values between its widgets and
 * SealedCaseApproxInput, and the function that runs the page as a dialog.
 */
#pragma once
// Practice 6 input: one page.
#include "practices/sealed_case/sealed_case_pages.h"
#include "practices/sealed_case_approx/input.h"

namespace qor {

struct InputContext;

class CPrak_6 : public SealedCasePage {
    Q_OBJECT
public:
    explicit CPrak_6(QWidget* parent = nullptr);
    void Show(const SealedCaseApproxInput& input);
    void Apply(SealedCaseApproxInput& input) const;
};

bool RunSealedCaseApproxInput(InputContext& context);

} // namespace qor
