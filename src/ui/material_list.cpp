/*
 * A widget that shows the names of one material library and the value of the selected material.
 * Records are kept in file order, so a list row is a record index. SetRecords refills the list
 * with its signals blocked and updates the shown value directly; a selection made by the user goes
 * through ShowSelection and emits materialChanged. The static readers load the kind's library file
 * from the start-up directory.
 */
#include "ui/material_list.h"

#include "report/number_format.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qor {

MaterialLibraryList::MaterialLibraryList(const QString& listId, const QString& fixedText, const QString& valueId,
                                         const QString& initialValueText, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName(listId);
    list_->setSortingEnabled(false); // an entry's row is the record's index
    layout->addWidget(list_);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(fixedText, this));
    value_ = new QLabel(initialValueText, this);
    value_->setObjectName(valueId);
    valueRow->addWidget(value_);
    valueRow->addStretch();
    layout->addLayout(valueRow);
    // Emits index_ after ShowSelection has clamped it, so a cleared selection sends -1.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        ShowSelection(row);
        emit materialChanged(index_);
    });
}

std::vector<MaterialRecord> MaterialLibraryList::ReadRecords(const std::filesystem::path& startDir,
                                                             MaterialLibraryKind kind, Prompts& prompts)
{
    std::optional<MaterialLibrary> library = LoadMaterialLibrary(MaterialLibraryPath(startDir, kind), kind, prompts);
    // A library that fails to load gives an empty vector.
    return library ? std::move(library->records) : std::vector<MaterialRecord>{};
}

std::vector<MaterialRecord> MaterialLibraryList::ReadRecordsOrBuiltin(const std::filesystem::path& startDir,
                                                                     MaterialLibraryKind kind, Prompts& prompts)
{
    std::vector<MaterialRecord> records = ReadRecords(startDir, kind, prompts);
    // The built-in list is used both when the file cannot be read and when it reads with no
    // records.
    return records.empty() ? BuiltinMaterialLibrary(kind).records : records;
}

void MaterialLibraryList::SetRecords(std::vector<MaterialRecord> records, int index)
{
    records_ = std::move(records);
    // The blocker keeps clear() and setCurrentRow() from emitting currentRowChanged, so no
    // materialChanged signal goes out, and ShowSelection is called by hand below.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const MaterialRecord& record : records_)
        list_->addItem(QString::fromStdString(record.name));
    // With three records, index 3 or -1 selects nothing and shows no value.
    const bool held = index >= 0 && index < static_cast<int>(records_.size());
    list_->setCurrentRow(held ? index : -1);
    ShowSelection(held ? index : -1);
}

void MaterialLibraryList::ShowSelection(int row)
{
    // Any row outside the records, including -1 from an empty list, becomes -1.
    index_ = row >= 0 && row < static_cast<int>(records_.size()) ? row : -1;
    value_->setText(index_ < 0 ? QString()
                               : QString::fromStdString(FormatNumber("%G", records_[static_cast<std::size_t>(index_)].value)));
}

double MaterialLibraryList::CurrentValue() const
{
    // Returns 0.0 when nothing is selected; HasRecord tells this apart from a real value of zero.
    return index_ < 0 ? 0.0 : records_[static_cast<std::size_t>(index_)].value;
}

std::string MaterialLibraryList::CurrentName() const
{
    return index_ < 0 ? std::string() : records_[static_cast<std::size_t>(index_)].name;
}

} // namespace qor
