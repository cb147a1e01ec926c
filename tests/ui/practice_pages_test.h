#pragma once
#include "gui_fixture.h"

namespace qor::test {

// The input pages of practices 1, 2, 6 and 7.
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
    void sealedCasePagesShowTheExampleAndTakeItBack();
};

} // namespace qor::test
