#pragma once
// Report steps that both sealed-case calculations draw alike.
#include "practices/sealed_case/sealed_case.h"
#include "report/report_surface.h"

#include <string>

namespace qor {

class ReportView;

inline constexpr int kSquareMetreUnit = 232;
inline constexpr int kCelsiusUnit = 236;
inline constexpr int kHeatTransferUnit = 302;

// Where a column of steps writes its captions and draws its pictures.
struct StepColumn {
    int captionX;
    int pictureX;
};

// The title of the calculation and, under it, the method, then the notices of the page;
// returns how far the notices move the page down.
int DrawSealedCaseHeading(ReportView& view, ReportCursor& cursor, const char* method);

// A caption, one line step, then the formula bitmap with its value; y ends below the picture.
void DrawValueStep(ReportView& view, ReportCursor& cursor, StepColumn column, const std::string& caption, int bitmap,
                   double value);

// A unit bitmap 100 units right of the picture just drawn at FormulaX, rise units above y.
void DrawUnitAfterPicture(ReportView& view, ReportCursor& cursor, int unit, int rise);

// The four surfaces as steps numbered from firstStep.
void DrawSurfaceSteps(ReportView& view, ReportCursor& cursor, int firstStep, const CaseSurfaces& surfaces);

// The radiation function's picture with its value, directly below the step before it.
void DrawRadiationFunction(ReportView& view, ReportCursor& cursor, double F);

// One convective coefficient: the picture of the law that holds, with its unit.
struct ConvectionStep {
    const char* caption;
    int quarterLawBitmap;
    int thirdLawBitmap;
};

// The side, top and bottom coefficients, in that order.
// Both calculations number the side faces' convection step 10: the laws' ranges mark it.
inline constexpr int kSideConvectionStep = 10;

void DrawConvectionSteps(ReportView& view, ReportCursor& cursor, const ConvectionStep (&steps)[3],
                         const CaseHeatTransfer& heat);

} // namespace qor
