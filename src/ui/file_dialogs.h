#pragma once
// Where the program's file dialogs start: in the folder of the file last opened, saved or
// printed to in this run, else in the user's documents folder, else in the home folder; and
// the dialogs themselves, which start there and remember the folder of the file chosen.
#include <QString>
#include <QStringList>

class QPrintDialog;
class QWidget;

namespace qor {

class FileDialogFolders {
public:
    // The folder a dialog starts in; a remembered folder that is gone no longer counts.
    QString Start() const;
    // A name proposed in the start folder; a path that names its own folder stays as it is.
    QString Proposed(const QString& nameOrPath) const;
    // The file's folder is where the next dialog starts.
    void Remember(const QString& file);

private:
    QString last_;
};

// The one memory of the whole run.
FileDialogFolders& SessionFileDialogFolders();

QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter);
QStringList AskOpenFileNames(QWidget* parent, const QString& title, const QString& filter, const QString& folder);
// `proposed` is a name, put in the start folder, or a whole path; `chosenFilter` receives the
// filter the user left chosen. Empty when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                        QString* chosenFilter = nullptr);

// Runs a print dialog whose file, should the user print to one, is `name`.pdf in the start
// folder; a file printed to is remembered as a saved one is. The dialog's result.
int ExecPrintDialog(QPrintDialog& dialog, const QString& name);

} // namespace qor
