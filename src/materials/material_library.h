#pragma once
// A material library: a caption and a flat list of (name, value) records, addressed by
// position only. Files are "<tag> <caption> <count> <name value>…" in the archive encodings.
#include "document/archive.h"
#include "document/input_fields.h"
#include "document/prompts.h"
#include "materials/builtin_materials.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qor {

struct MaterialRecord {
    std::string name;
    double value = 0;
    bool operator==(const MaterialRecord&) const = default;
};

struct MaterialLibrary {
    std::string tag;     // read and kept, never compared; always written as "QOR4"
    std::string caption;
    std::vector<MaterialRecord> records;
};

MaterialLibrary BuiltinMaterialLibrary(MaterialLibraryKind kind);

// A caption as the editor shows it: the libraries made by earlier versions carry a misspelt
// "тпелопроводности", which the file keeps and the user need not read.
std::string ShownLibraryCaption(const std::string& caption);

// What a record's value is, as the editor names it, and the values it may take: an emissivity
// lies in (0, 1], a thermal conductivity or a specific heat is above zero.
FieldInfo MaterialValueField(MaterialLibraryKind kind);

Bytes EncodeMaterialLibrary(const std::string& caption, const std::vector<MaterialRecord>& records);
// Throws ArchiveError when the bytes end early, hold a malformed text or a count that the
// rest of the file cannot hold.
MaterialLibrary DecodeMaterialLibrary(const Bytes& bytes);

enum class LibraryReadStatus { Ok, CannotOpen, Damaged };

struct LibraryReadResult {
    LibraryReadStatus status = LibraryReadStatus::CannotOpen;
    MaterialLibrary library; // empty unless Ok
    std::string damage;      // a damaged file's record whose value the kind cannot take
};

// A file read as a library of the kind: a record whose value lies outside the kind's values
// makes it damaged, as a malformed file does.
LibraryReadResult ReadMaterialLibrary(const std::filesystem::path& file, MaterialLibraryKind kind);
// Replaces the file only once the new content is completely written; returns the reason of a failure.
std::optional<std::string> WriteMaterialLibrary(const std::filesystem::path& file, const std::string& caption,
                                                const std::vector<MaterialRecord>& records);

// The same, telling the user about a failure: nothing is changed then.
std::optional<MaterialLibrary> LoadMaterialLibrary(const std::filesystem::path& file, MaterialLibraryKind kind,
                                                   Prompts& prompts);
bool SaveMaterialLibrary(const std::filesystem::path& file, const MaterialLibrary& library, Prompts& prompts);

std::filesystem::path MaterialLibraryPath(const std::filesystem::path& dir, MaterialLibraryKind kind);

// The record at index of the kind's library file in dir, or of the built-in list when the file
// cannot be read or is shorter; an empty record when neither holds it. Taking the built-in list
// is told to the notice below.
MaterialRecord LibraryRecordOrBuiltin(const std::filesystem::path& dir, MaterialLibraryKind kind, int index);

// Hears, as one line of text, that a library gave way to its built-in list where no page could
// say so (the example data); nobody hears it unless set. qor-render prints it. Returns the
// notice set before.
using BuiltinListNotice = std::function<void(const std::string& text)>;
BuiltinListNotice SetBuiltinListNotice(BuiltinListNotice notice);

// At start-up: writes the built-in list of every library whose file is missing in dir. An
// existing file is never rewritten; one that cannot be read is reported and left as it is.
void EnsureMaterialLibraries(const std::filesystem::path& dir, Prompts& prompts);

// The texts of the failures.
std::string LibraryReadFailureText(LibraryReadStatus status, const std::filesystem::path& file,
                                   const std::string& damage = {});
// One line: the file, why it gave nothing (a file that reads Ok lacks the record) and that the
// built-in list takes its place.
std::string BuiltinListText(LibraryReadStatus status, const std::filesystem::path& file);
std::string LibrarySaveFailureText(const std::filesystem::path& file, const std::string& reason);
std::string LibraryCreateFailureText(const std::filesystem::path& file, const std::string& reason);

} // namespace qor
