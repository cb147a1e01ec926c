/*
 * Turns the export dialog's choices into a written note. OpenNoteExport shows the dialog with the
 * remembered choices, stores and saves what was chosen, asks for a path with the format's suffix
 * and hands the rows to ExportNote. Failure loads each row into NoteCalculations, the calculation
 * shown as a copy with the answers given on the page and each file freshly opened, then
 * ComposeAndWrite builds the note and writes it. The first problem stops the work and comes back
 * as a message, which ExportNote shows in a critical box.
 */
#include "ui/note_export_flow.h"

#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"
#include "note/note_answers.h"
#include "note/note_builder.h"
#include "note/qt_note_export.h"
#include "report/report_view.h"
#include "study/answers_given.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/note_export_dialog.h"
#include "ui/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <deque>

namespace qor {

namespace {

const char* const kTitle = "Экспорт отчета";

// What loading a file would tell, kept to be said once with the file's name.
class HeldMessages : public Prompts {
public:
    // Every message is appended on its own line, with carriage returns turned into line breaks;
    // the icon is dropped. Text trims the last line break.
    void Message(MessageIcon, const std::string& text) override
    {
        text_ += QString::fromStdString(text).replace('\r', '\n') + '\n';
    }
    QString Text() const { return text_.trimmed(); }

private:
    QString text_;
};

NoteLayout LayoutOf(const RememberedNote& chosen)
{
    // The nonzero flags become bools, and the five title block strings are passed in the order of
    // kFrameFields.
    return {chosen.bySections != 0, chosen.oneAndHalfSpacing != 0, chosen.frame != 0,
            {chosen.designation, chosen.title, chosen.developer, chosen.checker, chosen.organisation}};
}

std::vector<std::string> FileNames(const QStringList& files)
{
    std::vector<std::string> names;
    // Each chart path in the file system's local encoding, as QFile::encodeName gives it.
    for (const QString& file : files)
        names.push_back(QFile::encodeName(file).toStdString());
    return names;
}

// The calculations of the note with whoever answers their questions, nobody at the dialogs,
// and their charts; the deques keep every address the list points to.
class NoteCalculations {
public:
    // The calculation shown, as the user answered its dialogs.
    void AddShown(const ReportView& view, const QStringList& charts)
    {
        Add(view.Doc, AnswersGiven(view.Results), charts);
    }

    // The message naming the file when it cannot be opened.
    std::optional<QString> AddFile(const NoteRow& row, const std::string& workDir)
    {
        CQORDoc doc;
        // The fresh document takes the work folder of the page shown before the file is loaded
        // into it.
        doc.WorkDir = workDir;
        HeldMessages held;
        const std::filesystem::path path(QFile::encodeName(row.file).toStdString());
        // A file that does not load, or loads with a practice type the registry does not know,
        // yields a message naming the file in native separators with the held load messages
        // beneath; trimming removes the trailing line break when nothing was held.
        if (OpenCalculationFile(path, doc, held) != LoadOutcome::Loaded || !FindPractice(doc.PracticeType))
            return QString("Не удалось открыть расчет из файла «%1»; отчет не записан.\n%2")
                .arg(QDir::toNativeSeparators(row.file), held.Text())
                .trimmed();
        // A file gets an empty list of given answers; AddNoteAnswers fills its answers from its
        // practice type alone.
        Add(doc, {}, row.charts);
        return std::nullopt;
    }

    const std::vector<NoteCalculation>& List() const { return list_; }

private:
    void Add(const CQORDoc& doc, const std::vector<std::string>& given, const QStringList& charts)
    {
        // The deque's emplace_back leaves earlier elements in place, so the document and prompts
        // addresses stored in list_ stay valid as later calculations are added; a vector could
        // move them on growth.
        CQORDoc& copy = docs_.emplace_back(doc);
        NamedAnswers& answers = answers_.emplace_back();
        // The answers given came from the calculation's own dialogs: they fit them.
        AddNoteAnswers(answers, copy.PracticeType, given);
        list_.push_back({&copy, &prompts_.emplace_back(answers), FileNames(charts)});
    }

    std::deque<CQORDoc> docs_;
    std::deque<NamedAnswers> answers_;
    std::deque<SilentPrompts> prompts_;
    std::vector<NoteCalculation> list_;
};

// The reason the note could not be made or written.
std::optional<std::string> ComposeAndWrite(const NoteCalculations& calculations, const NoteLayout& layout,
                                           const PictureCatalogue& pictures, const QString& path)
{
    std::variant<ExplanatoryNote, std::string> note;
    try {
        // ComposeNote returns either the note or a reason, or throws UnsettledQuestion; the throw
        // becomes a reason naming the question.
        note = ComposeNote(calculations.List(), pictures, layout.numberBySections);
    } catch (const UnsettledQuestion& unsettled) {
        return "ответ на вопрос «" + unsettled.question + "» не принят расчетом";
    }
    if (const auto* reason = std::get_if<std::string>(&note))
        return *reason;
    return WriteNote(std::get<ExplanatoryNote>(note), layout, pictures, QFile::encodeName(path).toStdString());
}

// The note's file with the format's suffix; empty when the user cancelled.
QString AskNotePath(const QString& proposed, bool pdf, QWidget* parent)
{
    const QString suffix = pdf ? "pdf" : "odt";
    const QString filter = QString("Документ %1 (*.%2)").arg(suffix.toUpper(), suffix);
    // The suffix is appended when the chosen name lacks it: "отчет" becomes "отчет.pdf", and
    // "отчет.odt" with PDF chosen becomes "отчет.odt.pdf".
    QString path = AskSaveFileName(parent, kTitle, proposed + '.' + suffix, filter);
    if (!path.isEmpty() && !path.endsWith('.' + suffix))
        path += '.' + suffix;
    return path;
}

// The message to show when the note was not written.
std::optional<QString> Failure(const ReportView& view, const QList<NoteRow>& rows, const NoteLayout& layout,
                               const QString& path)
{
    // The wait cursor is held while the files load and the note is written.
    const WaitCursor waiting;
    NoteCalculations calculations;
    // Rows are taken in order, and the first file that fails stops the export, so no note is
    // written with a calculation left out.
    for (const NoteRow& row : rows) {
        if (row.file.isEmpty())
            calculations.AddShown(view, row.charts);
        else if (std::optional<QString> message = calculations.AddFile(row, view.Doc.WorkDir))
            return message;
    }
    if (const auto reason = ComposeAndWrite(calculations, layout, view.Pictures, path))
        return "Не удалось записать отчет: " + QString::fromStdString(*reason);
    return std::nullopt;
}

} // namespace

bool ExportNote(const ReportView& view, const QList<NoteRow>& rows, const NoteLayout& layout, const QString& path,
                QWidget* parent)
{
    const std::optional<QString> failure = Failure(view, rows, layout, path);
    if (failure)
        ShowMessage(parent, QMessageBox::Critical, kTitle, *failure);
    return !failure;
}

void OpenNoteExport(ReportView& view, const QString& folder, const QString& name, QWidget* parent)
{
    // The dialog names the calculation shown by the section title of its catalogue text.
    const QString current = QString::fromStdString(SectionTitle(FindPractice(view.Doc.PracticeType)->catalogueText));
    // Opens with the last remembered choices, or the defaults when there are none.
    NoteExportDialog dialog(current, view.Options.Note.value_or(RememberedNote{}), folder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const RememberedNote chosen = dialog.Chosen();
    // The choices are stored and saved before the path is asked, so they are kept even when the
    // save dialog is cancelled or the writing fails.
    view.Options.Note = chosen;
    if (view.SaveSettings)
        view.SaveSettings();
    const QString path = AskNotePath(QDir(folder).filePath(name), chosen.pdf != 0, parent);
    if (!path.isEmpty())
        ExportNote(view, dialog.NoteRows(), LayoutOf(chosen), path, parent);
}

} // namespace qor
