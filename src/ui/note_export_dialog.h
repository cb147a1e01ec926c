#pragma once
// The dialog "Экспорт отчета": the calculations of the explanatory note in order (the one shown,
// then the files added), the numbering of the formulas, the spacing, the frame with its title
// block and the format. It only collects the choices.
#include "report/display_options.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qor {

class NoteExportDialog : public QDialog {
    Q_OBJECT
public:
    // `current`: the catalogue title of the calculation shown; `folder`: where files are added from.
    NoteExportDialog(const QString& current, const RememberedNote& opening, const QString& folder,
                     QWidget* parent = nullptr);

    RememberedNote Chosen() const;
    // The files added after the calculation shown, in the note's order.
    QStringList AddedFiles() const;
    void AddFiles(const QStringList& files);
private:
    QWidget* MakeCalculations(const QString& current);
    QWidget* MakeNumbering(const RememberedNote& opening);
    QWidget* MakeFrame(const RememberedNote& opening);
    QWidget* MakeFormat(const RememberedNote& opening);
    void ChooseFiles();
    void RemoveFile();
    void MoveFile(int by);
    void UpdateButtons();

    QString folder_;
    QListWidget* list_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
    QRadioButton* bySections_;
    QCheckBox* spacing_;
    QCheckBox* frame_;
    std::array<QLineEdit*, 5> fields_;
    QRadioButton* pdf_;
};

} // namespace qor
