/*
 * Keeps one memory per run of the folder where the user last chose a file, and sends the open,
 * save and print dialogs through it. Start uses the remembered folder while it still exists, else
 * the documents location, else the home folder. Proposed puts a name in that folder, and Remember
 * keeps the absolute folder of a chosen file. Each Ask function reads the start folder before its
 * dialog and remembers the chosen file afterwards.
 */
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace qor {

QString FileDialogFolders::Start() const
{
    if (!last_.isEmpty() && QFileInfo(last_).isDir())
        return last_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FileDialogFolders::Proposed(const QString& nameOrPath) const
{
    // QDir::filePath returns an absolute nameOrPath unchanged, so a whole path keeps its own
    // folder.
    return QDir(Start()).filePath(nameOrPath);
}

void FileDialogFolders::Remember(const QString& file)
{
    // A cancelled dialog returns an empty name, so cancelling keeps the earlier folder.
    if (!file.isEmpty())
        last_ = QFileInfo(file).absolutePath();
}

FileDialogFolders& SessionFileDialogFolders()
{
    // Function-local static: it is built on the first call and shared by every dialog helper for
    // the rest of the run.
    static FileDialogFolders folders;
    return folders;
}

QString AskOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(parent, title, SessionFileDialogFolders().Start(), filter);
    SessionFileDialogFolders().Remember(file);
    return file;
}

QStringList AskOpenFileNames(QWidget* parent, const QString& title, const QString& filter, const QString& folder)
{
    // This dialog starts in the caller's folder, not in Start(); only the first file's folder is
    // remembered.
    const QStringList files = QFileDialog::getOpenFileNames(parent, title, folder, filter);
    if (!files.isEmpty())
        SessionFileDialogFolders().Remember(files.front());
    return files;
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                        QString* chosenFilter)
{
    const QString file =
        QFileDialog::getSaveFileName(parent, title, SessionFileDialogFolders().Proposed(proposed), filters, chosenFilter);
    SessionFileDialogFolders().Remember(file);
    return file;
}

int ExecPrintDialog(QPrintDialog& dialog, const QString& name)
{
    // Qt proposes print.pdf in the working folder; its edit is named in Qt's own form.
    if (auto* file = dialog.findChild<QLineEdit*>("filename"))
        file->setText(SessionFileDialogFolders().Proposed(name + ".pdf"));
    const int result = dialog.exec();
    const QPrinter& printer = *dialog.printer();
    // Only printing to a PDF file after OK moves the remembered folder; printing to a printer
    // leaves it as it was.
    if (result == QDialog::Accepted && printer.outputFormat() == QPrinter::PdfFormat)
        SessionFileDialogFolders().Remember(printer.outputFileName());
    return result;
}

} // namespace qor
