/*
 * Declares the Qt Test suite for the application's main window, built on GuiFixture. Qt Test calls
 * initTestCase and cleanupTestCase once around the whole run, and init and cleanup around each
 * test slot. Each slot ending in _data runs first and supplies the rows for the slot of the same
 * name without that suffix. The private helpers are shared by the test slots, and app_ owns the
 * application they drive.
 */
#pragma once
#include "gui_fixture.h"

#include <memory>

namespace qor {
// Only declared here, because app_ needs nothing more than the name to hold a pointer to it.
class CQORApp;
class CQORView;
}

namespace qor::test {

class MainWindowTests : public GuiFixture {
    Q_OBJECT
public:
    MainWindowTests();
    // Declared here and not defined inline, so that the std::unique_ptr destroys CQORApp where
    // that type is complete; a std::unique_ptr cannot delete an incomplete type.
    ~MainWindowTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void theStartPageHasNoMenuNorBarsAndItsCommandsDoNothing();
    void theStartPageFitsTheWindowAndScrollsInASmallerOne();
    // Qt Test runs this before the slot below, which is then called once for each row it adds.
    void theStartButtonCountsOnlyStrictlyInside_data();
    void theStartButtonCountsOnlyStrictlyInside();
    void theKeysOfAButtonLeaveTheStartPage_data();
    void theKeysOfAButtonLeaveTheStartPage();
    void leavingTheStartPageBringsMenuBarsAndCommands();
    void practice12WithExamplesIsReported();
    void theInputsReopenWithTheirValuesAndCancelKeepsThem();
    void cancelLeavesOnlyTheFooter_data();
    void cancelLeavesOnlyTheFooter();
    void continueIsEnabledForStagedCalculationsOnly();
    void aRadiatorAbandonedByItsCheckCannotContinue();
    void aSettledSealedCaseCannotContinue();
    void scrollingStopsAtTheEdges();
    void thumbsMoveThePageAsTheirAxisWants();
    void aFileOnTheCommandLineIsShownAfterTheStartButton();
    void savingWithoutANameAsksForOneAndRemembersTheFile();
    void fileDialogsStartInTheDocumentsFolderThenInTheLastUsed();
    void zoomKeepsTheLineOnTopAndTheBarsMatch();
    void pageKeysScrollByAScreenAndToTheEnds();
    void theBarsMatchThePageAfterAnOpen();
    void aDroppedFileIsOpened();
    void helpShowsThePageOfTheCalculation();
    void helpTellsOfTheNewFeaturesAndLeavesOptionsToTheManPage();
    void anEnteredCalculationIsMarkedAndClosingAsksToSaveIt_data();
    void anEnteredCalculationIsMarkedAndClosingAsksToSaveIt();
    void newAndOpenAskBeforeDroppingChanges();
    void recentEntriesShowTheirPathAndTellSameNamesApart();
    void anEmptyRecentListSaysSo();
    void theWindowComesBackAsItWasLeft();
    void theAboutBoxTellsWhereTheLibrariesAre();

private:
    void MakeApp();
    // The arguments default to an empty list.
    void StartApp(const QStringList& arguments = {});
    void Activate();
    QPoint OnWindow(QPoint pagePoint);
    void PressStartButton();
    void CheckBarsMatchThePage();
    CQORView* ShowPractice12Report();
    void ChoosePractice12WithExamples();
    QString WriteTriangleFile(const QString& name = "triangle.qor");
    void ExpectSaveQuestion(const QString& name, QMessageBox::StandardButton answer);

    // A test ends with this reset, so no test inherits another's application.
    std::unique_ptr<CQORApp> app_;
};

} // namespace qor::test
