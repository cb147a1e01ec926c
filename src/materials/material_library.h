#pragma once
// A material library: a caption and a flat list of (name, value) records, addressed by
// position only. Files are "<tag> <caption> <count> <name value>…" in the archive encodings.
#include "document/archive.h"
#include "document/prompts.h"
#include "materials/builtin_materials.h"

#include <filesystem>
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

Bytes EncodeMaterialLibrary(const std::string& caption, const std::vector<MaterialRecord>& records);
// Throws ArchiveError when the bytes end early, hold a malformed text or a count that the
// rest of the file cannot hold.
MaterialLibrary DecodeMaterialLibrary(const Bytes& bytes);

enum class LibraryReadStatus { Ok, CannotOpen, Damaged };

struct LibraryReadResult {
    LibraryReadStatus status = LibraryReadStatus::CannotOpen;
    MaterialLibrary library; // empty unless Ok
};

LibraryReadResult ReadMaterialLibrary(const std::filesystem::path& file);
// Replaces the file only once the new content is completely written; returns the reason of a failure.
std::optional<std::string> WriteMaterialLibrary(const std::filesystem::path& file, const std::string& caption,
                                                const std::vector<MaterialRecord>& records);

// The same, telling the user about a failure: nothing is changed then.
std::optional<MaterialLibrary> LoadMaterialLibrary(const std::filesystem::path& file, Prompts& prompts);
bool SaveMaterialLibrary(const std::filesystem::path& file, const MaterialLibrary& library, Prompts& prompts);

std::filesystem::path MaterialLibraryPath(const std::filesystem::path& dir, MaterialLibraryKind kind);

// The record at index of the kind's library file in dir, or of the built-in list when the file
// cannot be read or is shorter; an empty record when neither holds it. Nothing is reported.
MaterialRecord LibraryRecordOrBuiltin(const std::filesystem::path& dir, MaterialLibraryKind kind, int index);

// At start-up: writes the built-in list of every library whose file is missing in dir. An
// existing file is never rewritten; one that cannot be read is reported and left as it is.
void EnsureMaterialLibraries(const std::filesystem::path& dir, Prompts& prompts);

// The texts of the failures.
std::string LibraryReadFailureText(LibraryReadStatus status, const std::filesystem::path& file);
std::string LibrarySaveFailureText(const std::filesystem::path& file, const std::string& reason);
std::string LibraryCreateFailureText(const std::filesystem::path& file, const std::string& reason);

} // namespace qor
