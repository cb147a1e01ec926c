/*
 * Keeps a private, editable copy of one material library plus a selection index. The constructor
 * loads the copy from the start-up directory. Each edit, Merge and Replace changes only that copy
 * and then moves the selection through Select, so the selection is always within the records or −1
 * when there are none. Save alone writes the file, first copying a damaged original to a backup.
 * Merge and Replace share ReadOther, which also keeps the other file's head. The file ends with
 * the table that maps menu command ids to library kinds.
 */
#include "materials/library_editor.h"

#include "document/file_io.h"
#include "report/number_format.h"

#include <algorithm>

namespace qor {

LibraryEditor::LibraryEditor(MaterialLibraryKind kind, std::filesystem::path startDir, Prompts& prompts)
    : kind_(kind), startDir_(std::move(startDir)), prompts_(prompts)
{
    // LoadMaterialLibrary has already shown its error when it returns nothing, so the fallback
    // below only builds the empty library.
    if (auto read = LoadMaterialLibrary(FilePath(), kind_, prompts_)) {
        library_ = std::move(*read);
    } else {
        library_ = MaterialLibrary{"QOR4", MaterialLibraryCaption(kind_), {}};
        std::error_code error;
        // The error_code form of exists does not throw. When the check itself fails it returns
        // false, so the file is not marked damaged and Save would write without a backup.
        fileDamaged_ = std::filesystem::exists(FilePath(), error);
    }
    // Selects record 0 when the file gave records, and gives −1 for an empty library.
    Select(0);
}

void LibraryEditor::Select(int index)
{
    // Example: with 3 records, index 7 gives 2 and index −4 gives 0. With no records any index
    // gives −1.
    selection_ = Count() == 0 ? -1 : std::clamp(index, 0, Count() - 1);
}

const MaterialRecord* LibraryEditor::Selected() const
{
    // Select keeps selection_ in 0 .. Count() − 1 or at −1, so the index needs no further check.
    return selection_ < 0 ? nullptr : &library_.records[static_cast<std::size_t>(selection_)];
}

std::string LibraryEditor::ValueText() const
{
    const MaterialRecord* record = Selected();
    return record ? FormatNumber("%G", record->value) : std::string();
}

bool LibraryEditor::EditSelected(const std::string& name, double value)
{
    if (selection_ < 0)
        return false;
    library_.records[static_cast<std::size_t>(selection_)] = {name, value};
    return true;
}

void LibraryEditor::Add(const std::string& name, double value)
{
    library_.records.push_back({name, value});
    Select(Count() - 1);
}

bool LibraryEditor::DeleteSelected()
{
    if (selection_ < 0)
        return false;
    const int deleted = selection_;
    // Example: with records A, B, C and selection 2, C is erased and B (1) is selected. Erasing
    // the only record leaves Select(0) on an empty list, which gives −1.
    library_.records.erase(library_.records.begin() + deleted);
    // The record before the deleted one; deleting the first selects the new first.
    Select(deleted - 1 < 0 ? 0 : deleted - 1);
    return true;
}

std::optional<MaterialLibrary> LibraryEditor::ReadOther(const std::filesystem::path& file)
{
    std::optional<MaterialLibrary> other = LoadMaterialLibrary(file, kind_, prompts_);
    if (other) {
        // Stored only after a successful read. The other file's tag and caption never replace this
        // library's own.
        otherTag_ = other->tag;
        otherCaption_ = other->caption;
        otherCount_ = static_cast<int>(other->records.size());
    }
    return other;
}

bool LibraryEditor::Merge(const std::filesystem::path& file)
{
    std::optional<MaterialLibrary> other = ReadOther(file);
    if (!other)
        return false;
    // Taken before the insert, the old count is the index the first appended record receives.
    const int oldCount = Count();
    library_.records.insert(library_.records.end(), other->records.begin(), other->records.end());
    // The first appended record; a file without records keeps the selection where it was.
    if (!other->records.empty())
        Select(oldCount);
    return true;
}

bool LibraryEditor::Replace(const std::filesystem::path& file)
{
    std::optional<MaterialLibrary> other = ReadOther(file);
    if (!other)
        return false;
    // Only the records are taken. If the other file has none, Select(0) then sets the selection to
    // −1.
    library_.records = std::move(other->records);
    Select(0);
    return true;
}

std::filesystem::path LibraryEditor::BackupPath() const
{
    return startDir_ / (FileName() + ".bak");
}

bool LibraryEditor::Save()
{
    // The backup is written before the library file. Any failure here, in reading the old bytes or
    // in writing the .bak, returns before the library file is touched.
    if (fileDamaged_) {
        const std::optional<Bytes> old = ReadFileBytes(FilePath());
        const auto failure = old ? WriteFileAtomically(BackupPath(), *old) : std::optional<std::string>("файл не читается");
        if (failure) {
            prompts_.Message(MessageIcon::Error, LibrarySaveFailureText(BackupPath(), *failure));
            return false;
        }
    }
    if (!SaveMaterialLibrary(FilePath(), library_, prompts_))
        return false;
    // Once the write succeeds the file holds readable content, so a later Save needs no backup.
    fileDamaged_ = false;
    return true;
}

namespace {

// Pairs each menu command id with the library kind it opens; LibraryEditorCommands returns this
// array as a span.
constexpr LibraryEditorCommand kCommands[] = {
    {135, MaterialLibraryKind::Emissivity},
    {136, MaterialLibraryKind::Conductivity},
    {306, MaterialLibraryKind::InsulatorConductivity},
    {354, MaterialLibraryKind::SpecificHeat},
};

} // namespace

std::span<const LibraryEditorCommand> LibraryEditorCommands()
{
    return kCommands;
}

} // namespace qor
