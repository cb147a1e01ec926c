/*
 * Declares the QtTest class for the practice input pages on GuiFixture. It has initTestCase,
 * cleanupTestCase and cleanup but no per-test init, since each test builds the page it checks
 * itself, and cleanup only checks for leftover modals.
 */
#pragma once
#include "gui_fixture.h"

namespace qor::test {

// The input pages of the practices.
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
    void boltedJointPagesShowTheExampleAndHandOverIndices();
    void boltedJointRefusesAMaterialTheBuiltInListLacks();
    void calorimetryPageHandsOverTheChosenRecord();
    void capacitorPagesShowAndTakeBackTheirValues();
    void forcedVentilationSheetShowsAndTakesBackItsValues();
    void perforatedCaseSheetShowsAndTakesBackItsValues();
    void pipeFlowLabelsFollowTheModeAndTheQuantityGoesToItsField();
    void bendDialogEnablesTheRadiusWithItsBox();
    void coolingChoiceRowsFollowTheirBoxesAndCountsAreWhole();
    void sealedCasePagesShowTheExampleAndTakeItBack();
};

} // namespace qor::test
