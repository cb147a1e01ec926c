#pragma once
// The library editor "Редактор материалов" (dialog 357) and its record dialog
// "Редактор материала" (dialog 308).
#include "document/prompts.h"
#include "materials/library_editor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <memory>

namespace qor {

// Name and value of one record; the caller sets the caption. A value outside the library's
// field is refused with a message naming it.
class CAddRemove : public QDialog {
    Q_OBJECT
public:
    CAddRemove(const QString& caption, const QString& name, double value, const FieldInfo& field,
               QWidget* parent = nullptr);
    QString Name() const { return name_->text(); }
    double Value() const { return value_; }

protected:
    void accept() override;

private:
    QLineEdit* name_;
    QLineEdit* valueField_;
    FieldInfo field_;
    double value_;
};

class CEditLib : public QDialog {
    Q_OBJECT
public:
    // Opens the kind's library from the start-up directory; failures are told through prompts,
    // which must outlive the editor.
    CEditLib(MaterialLibraryKind kind, const QString& startDir, Prompts& prompts, QWidget* parent = nullptr);
    ~CEditLib() override;

    // The file dialog of merging and replacing; tests put a scripted choice here.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    const LibraryEditor& Editor() const { return *editor_; }

    void EditMaterial();
    void AddMaterial();
    void DeleteMaterial();
    void MergeLibrary();
    void ReplaceLibrary();
    void SaveLibrary();
    // Edits not yet saved to the file.
    bool Changed() const { return changed_; }

protected:
    // Closing with unsaved edits asks first, whichever way the editor is closed.
    void done(int result) override;

private:
    bool Confirm(const QString& question);
    void Refill();
    void Changes(bool made);

    std::unique_ptr<LibraryEditor> editor_;
    FileChooser chooseFile_;
    QListWidget* list_;
    QLabel* value_;
    QLabel* caption_;
    QLabel* count_;
    QLabel* fileName_;
    bool changed_ = false;
};

// The four menu commands 135, 136, 306 and 354: the editor on one library, run modally; its
// messages appear as message boxes over it.
void RunLibraryEditor(MaterialLibraryKind kind, const QString& startDir, QWidget* parent);

} // namespace qor
