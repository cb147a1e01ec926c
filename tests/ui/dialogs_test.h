/*
 * Declares the Qt Test slots of the dialog tests. The framework calls initTestCase once, then runs
 * each test once per row its _data slot adds, with cleanup after each run, and finally calls
 * cleanupTestCase.
 */
#pragma once
#include "gui_fixture.h"

namespace qor::test {

// Takes the temporary folder, the working-folder switch and the modal watchdog from GuiFixture,
// which the three housekeeping slots set up, check and tear down.
class DialogTests : public GuiFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sheetOpensOnThePageOfTheConversionKind_data();
    void sheetOpensOnThePageOfTheConversionKind();
    void pageCurrentAtOkDecidesTheDirection_data();
    void pageCurrentAtOkDecidesTheDirection();
    void aTextThatIsNotANumberKeepsTheUserOnThePage();
    void catalogueListsTheSectionsAndMarksTheCurrentPage_data();
    void catalogueListsTheSectionsAndMarksTheCurrentPage();
    void catalogueOpensAtTheCurrentCalculation_data();
    void catalogueOpensAtTheCurrentCalculation();
    void buttonsHaveTheirOwnMnemonics();
    void aFieldsLabelWritesItsSymbolWithSubscripts();
    void entryHeightFollowsTheWrappedText_data();
    void entryHeightFollowsTheWrappedText();
    void everyCatalogueEntryOpensPagesThatKeepTheExample();
    void aValueAboveItsBoundIsRefusedAndTheBoundTaken_data();
    void aValueAboveItsBoundIsRefusedAndTheBoundTaken();
    void standardDialogsSpeakRussian();
};

} // namespace qor::test
