#pragma once
#include "gui_fixture.h"

#include <memory>

namespace qor {
class CQORApp;
}

namespace qor::test {

// The command "Экспорт отчета…": its dialog, the choices it keeps and the note it writes.
class NoteExportTests : public GuiFixture {
    Q_OBJECT
public:
    NoteExportTests();
    ~NoteExportTests() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void theChoicesAreRememberedInTheSettings();
    void theAddedFilesKeepTheOrderGiven();
    void theChartsGoWithTheirCalculation();
    void theShownCalculationAndAnAddedFileAreWritten_data();
    void theShownCalculationAndAnAddedFileAreWritten();
    void aChartAddedToARowEndsItsSection();
    void aChartThatCannotBeReadIsNamedAndNothingWritten();
    void aFileThatCannotBeOpenedIsNamedAndNothingWritten_data();
    void aFileThatCannotBeOpenedIsNamedAndNothingWritten();

private:
    // Runs the command with its dialogs answered in turn.
    void RunCommand(std::vector<std::function<void(QWidget*)>> answers);
    QString WriteExampleFile(int code, const QString& name);
    std::unique_ptr<CQORApp> app_;
};

} // namespace qor::test
