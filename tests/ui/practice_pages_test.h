#pragma once
#include "gui_fixture.h"

namespace qor::test {

// The input pages of practices 1, 2, 4 and 5.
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
    void pipeFlowLabelsFollowTheModeAndTheQuantityGoesToItsField();
    void bendDialogEnablesTheRadiusWithItsBox();
    void coolingChoiceRowsFollowTheirBoxesAndCountsAreWhole();
};

} // namespace qor::test
