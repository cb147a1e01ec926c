// Writes the seed corpora with the program's own writers: every calculation's example data,
// the four built-in libraries and the default settings.
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "materials/builtin_materials.h"
#include "materials/material_library.h"
#include "report/display_options.h"

#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Creates any missing parent folders, then writes atomically. On failure it prints the path and
// error to stderr and returns false rather than stopping, so one bad path does not hold back the
// other seeds.
bool Write(const fs::path& file, const qor::Bytes& bytes)
{
    fs::create_directories(file.parent_path());
    if (const auto error = qor::WriteFileAtomically(file, bytes)) {
        std::cerr << file << ": " << *error << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: qor_fuzz_seeds CORPUS_DIR\n";
        // Exit code 2 marks a usage error, apart from 1 for a failed write.
        return 2;
    }
    const fs::path corpus = argv[1];
    bool ok = true;
    for (const qor::PracticeEntry& practice : qor::PracticeRegistry()) {
        // Only calculations that can both fill example data and store a block give a seed.
        if (!practice.loadExample || !practice.storeBlock)
            continue;
        qor::CQORDoc doc;
        doc.PracticeType = practice.code;
        practice.loadExample(doc);
        qor::Bytes stored = qor::StoreCalculation(doc);
        // The same block under the older tags: their readers start from there.
        for (const char version : {'4', '3', '2'}) {
            // The buffer is changed in place, so the three files differ from each other only at
            // byte 4, set in turn to '4', '3' and '2'.
            stored[4] = static_cast<std::uint8_t>(version);
            ok &= Write(corpus / "calculation" /
                            ("example-" + std::to_string(qor::CodeNumber(practice.code)) + "-v" + version + ".qor"),
                        stored);
        }
    }
    for (int k = 0; k < qor::kMaterialLibraryKindCount; ++k) {
        const auto kind = static_cast<qor::MaterialLibraryKind>(k);
        const qor::MaterialLibrary library = qor::BuiltinMaterialLibrary(kind);
        ok &= Write(corpus / "library" / qor::MaterialLibraryFileName(kind),
                    qor::EncodeMaterialLibrary(library.caption, library.records));
    }
    // First the default settings, then the same writer with a remembered study, then with a note
    // added on top of that study, so the last file holds both.
    ok &= Write(corpus / "settings" / "QOR.ini", qor::StoreDisplayOptions({}));
    qor::DisplayOptions remembering;
    qor::RememberStudy(remembering, {5, "P", 10, 200, 50, 0, "tk,sigma", "tk", 60});
    ok &= Write(corpus / "settings" / "QOR-studies.ini", qor::StoreDisplayOptions(remembering));
    remembering.Note = qor::RememberedNote{0, 1, 1, "АБВГ.001 ПЗ", "Блок", "Иванов", "Петров", "Завод", 1};
    ok &= Write(corpus / "settings" / "QOR-note.ini", qor::StoreDisplayOptions(remembering));
    // ok is and-ed after every write, so all seeds are attempted and any failure makes the exit
    // code 1.
    return ok ? 0 : 1;
}
