#pragma once
#include "gui_fixture.h"

#include <memory>

namespace qor {
class CQORApp;
class ToleranceWindow;
}

namespace qor::test {

// The command "Допуски…": its dialog, its run, its window and what the window writes.
class ToleranceTests : public GuiFixture {
    Q_OBJECT
public:
    ToleranceTests();
    ~ToleranceTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void anExampleAnalysedFromTheCommandIsDrawnSavedAndRemembered();
    void aStagedCalculationTakesTheAnswersGiven();
    void aCancelledRunShowsNothing();
    void badTextIsRefusedNamingItsCell_data();
    void badTextIsRefusedNamingItsCell();

private:
    void ShowExample(int code);
    // Runs the command with its dialogs answered in turn; the window it opened, if any.
    ToleranceWindow* RunCommand(std::vector<std::function<void(QWidget*)>> answers);
    std::unique_ptr<CQORApp> app_;
};

} // namespace qor::test
