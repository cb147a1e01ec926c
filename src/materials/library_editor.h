#pragma once
// What the library editor does to its private copy of one library; the dialog only asks the
// questions and shows the result. Nothing reaches the file before Save.
#include "materials/material_library.h"

#include <filesystem>
#include <span>
#include <string>

namespace qor {

class LibraryEditor {
public:
    // Reads the kind's file from the start-up directory. A file that cannot be read is
    // reported and gives an empty library under the kind's caption; a damaged one is kept.
    LibraryEditor(MaterialLibraryKind kind, std::filesystem::path startDir, Prompts& prompts);

    MaterialLibraryKind Kind() const { return kind_; }
    std::string FileName() const { return MaterialLibraryFileName(kind_); }
    std::filesystem::path FilePath() const { return MaterialLibraryPath(startDir_, kind_); }
    const MaterialLibrary& Library() const { return library_; }
    int Count() const { return static_cast<int>(library_.records.size()); }

    // −1 when the library is empty.
    int Selection() const { return selection_; }
    // Out-of-range indices select the nearest record.
    void Select(int index);
    const MaterialRecord* Selected() const;
    // The selected value formatted "%G"; empty without a record.
    std::string ValueText() const;

    // Each returns false and changes nothing when there is nothing to act on.
    bool EditSelected(const std::string& name, double value);
    void Add(const std::string& name, double value);
    bool DeleteSelected();
    // Another library file: its records appended, or taking the place of all records. The own
    // caption and file stay. A file that cannot be read, or holds a value this library's
    // records cannot take, is reported and changes nothing.
    bool Merge(const std::filesystem::path& file);
    bool Replace(const std::filesystem::path& file);
    // A damaged file is replaced only after the user agreed to it (the dialog asks), and is
    // first kept beside itself as NAME.mat.bak.
    bool Save();
    // The file is there but could not be read: saving would replace what the user had.
    bool FileDamaged() const { return fileDamaged_; }
    std::filesystem::path BackupPath() const;

    // The head of the last file merged or used for replacing; shown nowhere.
    const std::string& OtherTag() const { return otherTag_; }
    const std::string& OtherCaption() const { return otherCaption_; }
    int OtherCount() const { return otherCount_; }

private:
    std::optional<MaterialLibrary> ReadOther(const std::filesystem::path& file);

    MaterialLibraryKind kind_;
    std::filesystem::path startDir_;
    Prompts& prompts_;
    MaterialLibrary library_;
    int selection_ = -1;
    bool fileDamaged_ = false;
    std::string otherTag_;
    std::string otherCaption_;
    int otherCount_ = 0;
};

// The commands of "Сервис" → "Редактор материалов" and the library each opens; their texts and
// when they are enabled belong to the main window's command table.
struct LibraryEditorCommand {
    int id;
    MaterialLibraryKind kind;
};
std::span<const LibraryEditorCommand> LibraryEditorCommands();

} // namespace qor
