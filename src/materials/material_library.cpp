/*
 * Reads, checks, writes and creates the material library files. EncodeMaterialLibrary and
 * DecodeMaterialLibrary convert between a MaterialLibrary and the archive layout: tag, caption,
 * 32-bit count, then name and value pairs. ReadMaterialLibrary sorts failures into CannotOpen or
 * Damaged, and also marks a file Damaged when a value lies outside the kind's field. Load and Save
 * wrap the read and the write with messages to the user. LibraryRecordOrBuiltin and
 * EnsureMaterialLibraries fall back on, or create files from, the built-in lists. One file-level
 * callback, swapped with SetBuiltinListNotice, hears each fallback.
 */
#include "materials/material_library.h"

#include "document/file_io.h"
#include "report/number_format.h"

#include <string_view>
#include <utility>

namespace qor {

namespace {

// Every encoded file and every new library carries this tag. Decoding keeps whatever tag the file
// holds without comparing it.
constexpr const char* kCurrentTag = "QOR4";
// The shortest record: an empty name (one length byte) and its value.
constexpr std::size_t kSmallestRecordSize = 1 + 8;

// An empty std::function until set, so callers test it before calling.
BuiltinListNotice builtinListNotice;

// The first record whose value the kind cannot take, described; empty when every value fits.
std::string ValueOutsideItsField(const MaterialLibrary& library, MaterialLibraryKind kind)
{
    // The loop returns at the first value outside the field, so the text describes at most one
    // record, in file order.
    const FieldInfo field = MaterialValueField(kind);
    for (const MaterialRecord& record : library.records)
        if (!InDomain(field, record.value))
            return "У материала «" + record.name + "» значение " + FormatNumber("%G", record.value) +
                   ", а должно быть " + FieldRule(field) + ".";
    return {};
}

} // namespace

MaterialLibrary BuiltinMaterialLibrary(MaterialLibraryKind kind)
{
    // A built-in library always gets the current tag and the kind's caption, whatever the user's
    // file holds.
    MaterialLibrary library{kCurrentTag, MaterialLibraryCaption(kind), {}};
    const int count = BuiltinMaterialCount(kind);
    for (int i = 0; i < count; ++i)
        library.records.push_back({BuiltinMaterialName(kind, i), BuiltinMaterialValue(kind, i)});
    return library;
}

std::string ShownLibraryCaption(const std::string& caption)
{
    // Only the first occurrence is replaced, and only in the returned copy; the caption passed in
    // stays as it was.
    constexpr std::string_view kMisspelt = "тпелопроводности";
    std::string shown = caption;
    if (const std::size_t at = shown.find(kMisspelt); at != std::string::npos)
        shown.replace(at, kMisspelt.size(), "теплопроводности");
    return shown;
}

FieldInfo MaterialValueField(MaterialLibraryKind kind)
{
    switch (kind) {
    case MaterialLibraryKind::Emissivity: return {"Степень черноты тела", "", Domain::Fraction};
    case MaterialLibraryKind::Conductivity: return {"Коэффициент теплопроводности", "Вт/(м·К)", Domain::Positive};
    case MaterialLibraryKind::InsulatorConductivity:
        return {"Коэффициент теплопроводности изоляционного материала", "Вт/(м·К)", Domain::Positive};
    case MaterialLibraryKind::SpecificHeat: return {"Удельная теплоемкость", "кал/(г·град)", Domain::Positive};
    }
    // Reached only for a kind value outside the four enumerators, for example one cast from a
    // number. Such a value is checked as positive.
    return {"Значение", "", Domain::Positive};
}

Bytes EncodeMaterialLibrary(const std::string& caption, const std::vector<MaterialRecord>& records)
{
    ArchiveWriter out;
    out.WriteText(kCurrentTag);
    out.WriteText(caption);
    // Written as a 32-bit integer, which DecodeMaterialLibrary reads back with ReadInt.
    out.WriteInt(static_cast<std::int32_t>(records.size()));
    for (const MaterialRecord& record : records) {
        out.WriteText(record.name);
        out.WriteDouble(record.value);
    }
    return out.Data();
}

MaterialLibrary DecodeMaterialLibrary(const Bytes& bytes)
{
    ArchiveReader in(bytes);
    MaterialLibrary library;
    library.tag = in.ReadText();
    library.caption = in.ReadText();
    const std::int32_t count = in.ReadInt();
    // A count is trusted only as far as the file can hold it; nothing is reserved for it, and
    // a count that still passes here ends at the first record the data lacks.
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size() / kSmallestRecordSize)
        throw ArchiveError("record count beyond the end of the file");
    // Records are appended one at a time, so memory grows only with the data actually read.
    for (std::int32_t i = 0; i < count; ++i) {
        MaterialRecord record;
        record.name = in.ReadText();
        record.value = in.ReadDouble();
        library.records.push_back(std::move(record));
    }
    return library;
}

LibraryReadResult ReadMaterialLibrary(const std::filesystem::path& file, MaterialLibraryKind kind)
{
    // A file that cannot be read at all is CannotOpen, while one that reads but does not decode is
    // Damaged. The status picks the wording of every message below.
    const std::optional<Bytes> bytes = ReadFileBytes(file);
    if (!bytes)
        return {LibraryReadStatus::CannotOpen, {}, {}};
    MaterialLibrary library;
    try {
        library = DecodeMaterialLibrary(*bytes);
    } catch (const ArchiveError&) {
        return {LibraryReadStatus::Damaged, {}, {}};
    }
    // A file that decodes but holds a value outside the kind's field is returned without records,
    // carrying the description that names the material.
    if (std::string damage = ValueOutsideItsField(library, kind); !damage.empty())
        return {LibraryReadStatus::Damaged, {}, std::move(damage)};
    return {LibraryReadStatus::Ok, std::move(library), {}};
}

std::optional<std::string> WriteMaterialLibrary(const std::filesystem::path& file, const std::string& caption,
                                                const std::vector<MaterialRecord>& records)
{
    // The content is encoded in full before the atomic write starts. The write's failure reason is
    // returned unchanged.
    return WriteFileAtomically(file, EncodeMaterialLibrary(caption, records));
}

std::optional<MaterialLibrary> LoadMaterialLibrary(const std::filesystem::path& file, MaterialLibraryKind kind,
                                                   Prompts& prompts)
{
    LibraryReadResult read = ReadMaterialLibrary(file, kind);
    if (read.status != LibraryReadStatus::Ok) {
        // For CannotOpen, read.damage is empty, so the message holds only the file name.
        prompts.Message(MessageIcon::Error, LibraryReadFailureText(read.status, file, read.damage));
        return std::nullopt;
    }
    return std::move(read.library);
}

bool SaveMaterialLibrary(const std::filesystem::path& file, const MaterialLibrary& library, Prompts& prompts)
{
    // Only the caption and records are written; the tag written is always the current one, not
    // library.tag.
    if (const auto failure = WriteMaterialLibrary(file, library.caption, library.records)) {
        prompts.Message(MessageIcon::Error, LibrarySaveFailureText(file, *failure));
        return false;
    }
    return true;
}

std::filesystem::path MaterialLibraryPath(const std::filesystem::path& dir, MaterialLibraryKind kind)
{
    return dir / MaterialLibraryFileName(kind);
}

MaterialRecord LibraryRecordOrBuiltin(const std::filesystem::path& dir, MaterialLibraryKind kind, int index)
{
    // A negative index, or one at or past the end, fails for both the file and the built-in list.
    const auto held = [index](const MaterialLibrary& library) {
        return index >= 0 && static_cast<std::size_t>(index) < library.records.size();
    };
    const std::filesystem::path path = MaterialLibraryPath(dir, kind);
    const LibraryReadResult file = ReadMaterialLibrary(path, kind);
    // When the read is not Ok the library is empty, so this test fails without a separate status
    // check. A readable but shorter file also falls through, with status Ok.
    if (held(file.library))
        return file.library.records[static_cast<std::size_t>(index)];
    if (builtinListNotice)
        builtinListNotice(BuiltinListText(file.status, path));
    const MaterialLibrary builtin = BuiltinMaterialLibrary(kind);
    // Example: index 50 in a kind with fewer built-in records gives a record with an empty name
    // and value 0.
    return held(builtin) ? builtin.records[static_cast<std::size_t>(index)] : MaterialRecord{};
}

BuiltinListNotice SetBuiltinListNotice(BuiltinListNotice notice)
{
    // Returning the previous notice lets a caller restore it when done.
    return std::exchange(builtinListNotice, std::move(notice));
}

void EnsureMaterialLibraries(const std::filesystem::path& dir, Prompts& prompts)
{
    // Created in the order the libraries were always created, so a first start looks the same.
    constexpr MaterialLibraryKind kCreationOrder[] = {
        MaterialLibraryKind::SpecificHeat, MaterialLibraryKind::Emissivity, MaterialLibraryKind::Conductivity,
        MaterialLibraryKind::InsulatorConductivity};
    for (const MaterialLibraryKind kind : kCreationOrder) {
        const std::filesystem::path file = MaterialLibraryPath(dir, kind);
        std::error_code error;
        // A failed existence check counts as an existing file, so it is never overwritten. The
        // read is then skipped, and the default LibraryReadResult reports CannotOpen.
        if (std::filesystem::exists(file, error) || error) {
            // The user's file: only checked, so that a damaged one is known before a page needs it.
            const LibraryReadResult read = error ? LibraryReadResult{} : ReadMaterialLibrary(file, kind);
            if (read.status != LibraryReadStatus::Ok)
                prompts.Message(MessageIcon::Error, LibraryReadFailureText(read.status, file, read.damage));
            continue;
        }
        const MaterialLibrary builtin = BuiltinMaterialLibrary(kind);
        // Only missing files are created. A failed write is reported, and the loop goes on with
        // the remaining kinds.
        if (const auto failure = WriteMaterialLibrary(file, builtin.caption, builtin.records))
            prompts.Message(MessageIcon::Error, LibraryCreateFailureText(file, *failure));
    }
}

std::string LibraryReadFailureText(LibraryReadStatus status, const std::filesystem::path& file,
                                   const std::string& damage)
{
    // Lines are separated by "\r". The line naming the out-of-field record appears only when the
    // damage text is not empty.
    if (status == LibraryReadStatus::Damaged)
        return "Файл библиотеки материалов поврежден\r" + file.string() + "\r" + (damage.empty() ? "" : damage + "\r") +
               "Библиотека не загружена.\r";
    return "Не удалось открыть файл библиотеки материалов\r" + file.string() + "\r";
}

std::string BuiltinListText(LibraryReadStatus status, const std::filesystem::path& file)
{
    const std::string quoted = "«" + file.string() + "»";
    switch (status) {
    case LibraryReadStatus::CannotOpen:
        return "Библиотека материалов " + quoted + " не найдена или не открывается, используется встроенный список.";
    case LibraryReadStatus::Damaged:
        return "Библиотека материалов " + quoted + " повреждена, используется встроенный список.";
    // Ok falls through to the text about a missing material. With status Ok only a readable file
    // that lacks the index reaches this function.
    case LibraryReadStatus::Ok: break;
    }
    return "В библиотеке материалов " + quoted + " нет нужного материала, используется встроенный список.";
}

std::string LibrarySaveFailureText(const std::filesystem::path& file, const std::string& reason)
{
    // The reason from the atomic write is shown in parentheses.
    return "Не удалось сохранить библиотеку материалов\r" + file.string() + "\r(" + reason +
           ")\rФайл библиотеки не изменен.\r";
}

std::string LibraryCreateFailureText(const std::filesystem::path& file, const std::string& reason)
{
    return "Не удалось создать файл библиотеки материалов\r" + file.string() + "\r(" + reason + ")\r";
}

} // namespace qor
