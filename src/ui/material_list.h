#pragma once
// The library list of an input page: the material names of one library file, a fixed label
// and the value of the selected material formatted "%G". Pages of practices 2, 3, 10 and 11
// place one (or, for practice 2, two over the same records) and read the chosen index.
#include "document/prompts.h"
#include "materials/material_library.h"

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <filesystem>
#include <vector>

namespace qor {

class MaterialLibraryList : public QWidget {
    Q_OBJECT
public:
    // listId and valueId are the control numbers of the page (e.g. "1067", "1068").
    MaterialLibraryList(const QString& listId, const QString& fixedText, const QString& valueId,
                        const QString& initialValueText, QWidget* parent = nullptr);

    // The records of the kind's file in the start-up directory, read afresh. A file that cannot
    // be read is reported through prompts and gives no records.
    static std::vector<MaterialRecord> ReadRecords(const std::filesystem::path& startDir, MaterialLibraryKind kind,
                                                   Prompts& prompts);
    // The same, or the built-in list when the file gives no records.
    static std::vector<MaterialRecord> ReadRecordsOrBuiltin(const std::filesystem::path& startDir,
                                                            MaterialLibraryKind kind, Prompts& prompts);

    // Fills the list in file order and selects the record at index. An index the list does not
    // hold selects nothing and shows no value: the page must not accept without a record.
    void SetRecords(std::vector<MaterialRecord> records, int index);

    bool HasRecord() const { return index_ >= 0; }
    int CurrentIndex() const { return index_; }
    double CurrentValue() const;
    std::string CurrentName() const;

    QListWidget* List() const { return list_; }
    QLabel* ValueLabel() const { return value_; }

signals:
    // The new index, −1 when no record is selected.
    void materialChanged(int index);

private:
    void ShowSelection(int row);

    QListWidget* list_;
    QLabel* value_;
    std::vector<MaterialRecord> records_;
    int index_ = -1;
};

} // namespace qor
