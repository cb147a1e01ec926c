#pragma once
#include "gui_fixture.h"

namespace qor::test {

// The input pages of practices 1 and 2.
class PracticePagesTests : public GuiFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void flatSurfaceSheetShowsAndTakesBackItsValues();
    void radiationLabelsAndControlsFollowTheRadios();
    void radiationMaterialsComeFromTheEmissivityLibrary();
    void radiationWithoutAMaterialCannotBeAccepted();
    void forcedVentilationSheetShowsAndTakesBackItsValues();
    void perforatedCaseSheetShowsAndTakesBackItsValues();
};

} // namespace qor::test
