/*
 * Turns a list of calculations into an explanatory note and writes the note to disk. ComposeNote
 * first reads every chart file through ReadCharts, so an unreadable chart stops the note before
 * any document is computed. It then feeds each calculation to a NoteBuilder and appends each
 * calculation's chart blocks to the section with the same index. WriteNote chooses the writer from
 * the path's last four characters, either OdtOfNote or NotePdf, and passes the finished bytes to
 * WriteFileAtomically.
 */
#include "note/qt_note_export.h"

#include "document/CQORDoc.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "note/note_builder.h"
#include "note/odt_writer.h"
#include "note/qt_note_assets.h"
#include "note/qt_note_pdf.h"
#include "report/qt_page_render.h"
#include "report/qt_report_surface.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>

namespace qor {

namespace {

// Each calculation's charts as the blocks that end its section, captioned with the file's name.
std::variant<std::vector<std::vector<NoteBlock>>, std::string> ReadCharts(const std::vector<NoteCalculation>& calculations)
{
    std::vector<std::vector<NoteBlock>> charts;
    for (const NoteCalculation& calculation : calculations) {
        // Every calculation gets its own inner list, even one without charts, so the lists stay
        // aligned by index with the calculations.
        std::vector<NoteBlock>& blocks = charts.emplace_back();
        for (const std::string& path : calculation.charts) {
            std::variant<NoteChart, std::string> chart = ReadNoteChart(path);
            // The first unreadable chart ends the whole read, and the charts read before it are
            // dropped.
            if (auto* reason = std::get_if<std::string>(&chart))
                return std::move(*reason);
            NoteBlock block{NoteBlock::Kind::Chart,
                            "Рисунок — " + QFileInfo(QFile::decodeName(path.c_str())).completeBaseName().toStdString()};
            block.chart = std::get<NoteChart>(std::move(chart));
            blocks.push_back(std::move(block));
        }
    }
    return charts;
}

} // namespace

std::variant<ExplanatoryNote, std::string> ComposeNote(const std::vector<NoteCalculation>& calculations,
                                                       const PictureCatalogue& pictures, bool numberBySections)
{
    auto charts = ReadCharts(calculations);
    if (auto* reason = std::get_if<std::string>(&charts))
        return std::move(*reason);
    const QtNoteAssets assets(pictures);
    const FormulaTerms terms = assets.Terms();
    // A picture counts as a formula here exactly when Terms gives it a value.
    PageReading reading{[terms](const std::string& picture) { return terms(picture).has_value(); }, PageTextWidth,
                        MeasureLineStep()};
    NoteBuilder builder(pictures, reading, terms, numberBySections);
    // A false return from AddCalculation ends composing, and the message names the practice of
    // that calculation.
    for (const NoteCalculation& calculation : calculations)
        if (!builder.AddCalculation(*calculation.doc, *calculation.prompts))
            return "расчет «" + SectionTitle(FindPractice(calculation.doc->PracticeType)->catalogueText) +
                   "» прерван до своей первой страницы";
    ExplanatoryNote note = builder.Note();
    // Chart list s is appended to section s, so the builder must yield one section per calculation
    // in the same order.
    for (std::size_t s = 0; s < note.sections.size(); ++s)
        for (NoteBlock& block : std::get<0>(charts)[s])
            note.sections[s].blocks.push_back(std::move(block));
    return note;
}

std::optional<std::string> WriteNote(const ExplanatoryNote& note, const NoteLayout& layout,
                                     const PictureCatalogue& pictures, const std::string& path)
{
    // The suffix is lower-cased, so "Note.PDF" picks the PDF writer. A path of four characters or
    // fewer gets an empty suffix and is refused.
    std::string suffix = path.size() > 4 ? path.substr(path.size() - 4) : "";
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string bytes;
    if (suffix == ".odt") {
        bytes = OdtOfNote(note, layout, QtNoteAssets(pictures));
    } else if (suffix == ".pdf") {
        const std::optional<QByteArray> pdf = NotePdf(note, layout, pictures);
        if (!pdf)
            return "PDF не удалось построить";
        bytes = pdf->toStdString();
    } else {
        return "отчет записывается в файл .odt или .pdf, а не «" + path + "»";
    }
    // The result of the atomic write is returned as this function's own result.
    return WriteFileAtomically(path, Bytes(bytes.begin(), bytes.end()));
}

} // namespace qor
