/*
 * Declares the QtTest class for the output tests on top of GuiFixture. QtTest calls initTestCase
 * once, then init, a test slot and cleanup for each test, and cleanupTestCase at the end.
 */
#pragma once
#include "gui_fixture.h"

#include <memory>

namespace qor {
class CQORApp;
}

namespace qor::test {

// Printing, the clipboard copy, the options sheet and the settings file.
class OutputTests : public GuiFixture {
    Q_OBJECT
public:
    // The constructor and destructor are defined in the source file, where CQORApp is complete, as
    // destroying the unique_ptr requires.
    OutputTests();
    ~OutputTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void printingToPdfGivesOnePageWithTheReport();
    void theClipboardGetsTheWholePageWhileScrolled();
    void optionsOkWritesTheSettingsAndRecolours();
    void optionsCancelChangesAndWritesNothing();
    void aDamagedSettingsFileIsKeptAsBakAndToldOnce();

private:
    void ShowPractice12Example();
    // Created in init and released in cleanup; tests that restart the application replace it.
    std::unique_ptr<CQORApp> app_;
};

} // namespace qor::test
