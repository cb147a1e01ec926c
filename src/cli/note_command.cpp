/*
 * Builds the explanatory note for qor-render --report. It reads the title block fields from an INI
 * file when --frame names one. It then loads each calculation source into its own document, with
 * answers and prompts of its own, and composes and writes the note. Every failure prints its
 * reason to stderr and returns 1; success returns 0.
 */
#include "cli/note_command.h"

#include "cli/console_prompts.h"
#include "cli/take_calculation.h"
#include "document/CQORDoc.h"
#include "note/note_answers.h"
#include "note/qt_note_export.h"
#include "report/qt_picture_catalogue.h"

#include <QFile>
#include <QSettings>
#include <deque>

namespace qor {

namespace {

int Fail(const std::string& reason)
{
    std::cerr << "qor-render: error: " << reason << '\n';
    return 1;
}

// The title block's fields from the [Frame] group of an INI file.
std::optional<TitleBlockFields> ReadFrameFields(const std::string& file)
{
    // QSettings would give empty fields for a file that does not exist, so a missing file is
    // caught here as a failure.
    if (!QFile::exists(QString::fromStdString(file)))
        return std::nullopt;
    QSettings ini(QString::fromStdString(file), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    // From here on, the keys are read inside [Frame], so "Title" means Frame/Title.
    ini.beginGroup("Frame");
    // An INI value with a comma reads as a list: the field is the whole line again.
    const auto field = [&](const char* key) { return ini.value(key).toStringList().join(", ").toStdString(); };
    return TitleBlockFields{field("Designation"), field("Title"), field("Developer"), field("Checker"),
                            field("Organisation")};
}

} // namespace

int NoteCommand(const RenderOptions& options, ConsolePrompts& prompts, const QString& filesDir, const QString& grafDir)
{
    NoteLayout layout;
    layout.numberBySections = options.sectionNumbers;
    layout.oneAndHalfSpacing = !options.singleSpacing;
    if (!options.frameFile.empty()) {
        const std::optional<TitleBlockFields> fields = ReadFrameFields(options.frameFile);
        if (!fields)
            return Fail("the frame's fields could not be read from \"" + options.frameFile + "\"");
        layout.frame = true;
        layout.fields = *fields;
    }
    // Each calculation answers its questions as the worked example did, unless answered by name.
    std::deque<CQORDoc> docs;
    // Deques, not vectors: emplace_back on a deque keeps earlier elements where they are, so the
    // pointers stored in calculations stay valid as more sources are added.
    std::deque<NamedAnswers> answers;
    std::deque<ConsolePrompts> answering;
    std::vector<NoteCalculation> calculations;
    for (const NoteSource& source : options.noteSources) {
        CQORDoc& doc = docs.emplace_back();
        doc.WorkDir = QFile::encodeName(filesDir).toStdString();
        // The calculation loads with the shared console prompts; its own answering prompts are
        // made only after the answers have been fitted to its practice.
        if (const auto reason = TakeCalculation(source, doc, prompts))
            return Fail(*reason);
        if (const auto reason = AddNoteAnswers(answers.emplace_back(), doc.PracticeType, options.answers))
            return Fail(*reason);
        // The new ConsolePrompts is built from the NamedAnswers just added, the last one in its
        // deque, and both live as long as the deques do.
        calculations.push_back({&doc, &answering.emplace_back(answers.back()), source.charts});
    }
    const QtPictureCatalogue pictures(filesDir, grafDir);
    std::variant<ExplanatoryNote, std::string> note;
    try {
        note = ComposeNote(calculations, pictures, layout.numberBySections);
    } catch (const UnsettledQuestion& unsettled) {
        return Fail("the question \"" + unsettled.question + "\" was refused and would be given again");
    }
    if (const auto* reason = std::get_if<std::string>(&note))
        return Fail(*reason);
    if (const auto error = WriteNote(std::get<ExplanatoryNote>(note), layout, pictures, options.output))
        return Fail(*error);
    return 0;
}

} // namespace qor
