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

#include <algorithm>
#include <cctype>

namespace qor {

std::variant<ExplanatoryNote, std::string> ComposeNote(const std::vector<NoteCalculation>& calculations,
                                                       const PictureCatalogue& pictures, bool numberBySections)
{
    const QtNoteAssets assets(pictures);
    const FormulaTerms terms = assets.Terms();
    PageReading reading{[terms](const std::string& picture) { return terms(picture).has_value(); }, PageTextWidth,
                        MeasureLineStep()};
    NoteBuilder builder(pictures, reading, terms, numberBySections);
    for (const auto& [doc, prompts] : calculations)
        if (!builder.AddCalculation(*doc, *prompts))
            return "расчет «" + SectionTitle(FindPractice(doc->PracticeType)->catalogueText) +
                   "» прерван до своей первой страницы";
    return builder.Note();
}

std::optional<std::string> WriteNote(const ExplanatoryNote& note, const NoteLayout& layout,
                                     const PictureCatalogue& pictures, const std::string& path)
{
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
    return WriteFileAtomically(path, Bytes(bytes.begin(), bytes.end()));
}

} // namespace qor
