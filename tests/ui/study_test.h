#pragma once
#include "gui_fixture.h"

#include <memory>

namespace qor {
class CQORApp;
class StudyWindow;
}

namespace qor::test {

// The command "Исследование…": its dialog, its window and what the window writes.
class StudyTests : public GuiFixture {
    Q_OBJECT
public:
    StudyTests();
    ~StudyTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void anExampleStudiedFromTheCommandIsDrawnListedSavedAndRemembered();
    void theSliderAndTheMouseMoveTheCursor();
    void aStagedCalculationIsStudiedWithoutQuestions();
    void aStudyWithoutAnyValueSaysWhy();
    void badInputIsRefusedWithItsReason_data();
    void badInputIsRefusedWithItsReason();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void theStudyWindowOpensAsItWasClosed();

private:
    void ShowExample(int code);
    // Runs the command with the dialog answered by `answer`; the window it opened, if any.
    StudyWindow* RunCommand(std::function<void(QWidget*)> answer);
    std::unique_ptr<CQORApp> app_;
};

} // namespace qor::test
