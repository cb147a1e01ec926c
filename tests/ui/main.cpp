/*
 * Builds one QApplication, creates every UI test object up front and hands each in turn to
 * QTest::qExec, in the listed order rather than the order of declaration. The failure counts the
 * runs return are added up into the exit status, so it is zero only when every class that ran
 * passed. A class lacking a named function is skipped, not failed.
 */
#include "dialogs_test.h"
#include "main_window_test.h"
#include "note_export_test.h"
#include "output_test.h"
#include "practice_pages_test.h"
#include "study_test.h"
#include "tolerance_test.h"

#include <QApplication>

namespace {

// Test functions named on the command line run in the class that has them.
bool HasAllNamedFunctions(const QObject& tests, const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith('-'))
            return true; // options take values, so leave the choice to Qt Test
        // For "name:tag" only the part before the first colon counts; appending "()" forms the
        // signature indexOfMethod expects, so "startPage:row" is looked up as "startPage()".
        const QByteArray function = argument.section(':', 0, 0).toLatin1() + "()";
        if (tests.metaObject()->indexOfMethod(function) < 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    qor::test::DialogTests dialogs;
    qor::test::MainWindowTests mainWindow;
    qor::test::NoteExportTests noteExport;
    qor::test::OutputTests output;
    qor::test::PracticePagesTests practicePages;
    qor::test::StudyTests study;
    qor::test::ToleranceTests tolerance;
    int failed = 0;
    for (QObject* tests : {static_cast<QObject*>(&dialogs), static_cast<QObject*>(&mainWindow),
                           static_cast<QObject*>(&output), static_cast<QObject*>(&practicePages),
                           static_cast<QObject*>(&study), static_cast<QObject*>(&tolerance),
                           static_cast<QObject*>(&noteExport)})
        if (HasAllNamedFunctions(*tests, arguments))
            failed += QTest::qExec(tests, argc, argv);
    return failed;
}
