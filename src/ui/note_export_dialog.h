#pragma once
// The dialog "Экспорт отчета": the calculations of the explanatory note in order (the one shown,
// then the files added) with the charts attached to each, the numbering of the formulas, the
// spacing, the frame with its title block and the format. It only collects the choices.
#include "report/display_options.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qor {

// A calculation of the note as the dialog lists it: its file, empty for the calculation shown,
// and the charts (.svg, .png files) that end its section, in order.
struct NoteRow {
    QString file;
    QStringList charts = {};
};

class NoteExportDialog : public QDialog {
    Q_OBJECT
public:
    // `current`: the catalogue title of the calculation shown; `folder`: where files are added from.
    NoteExportDialog(const QString& current, const RememberedNote& opening, const QString& folder,
                     QWidget* parent = nullptr);

    RememberedNote Chosen() const;
    // The calculation shown, then the files added, in the note's order.
    QList<NoteRow> NoteRows() const;
    void AddFiles(const QStringList& files);
    // To the calculation selected, or whose chart is selected.
    void AddCharts(const QStringList& charts);
private:
    QWidget* MakeCalculations(const QString& current);
    QWidget* MakeNumbering(const RememberedNote& opening);
    QWidget* MakeFrame(const RememberedNote& opening);
    QWidget* MakeFormat(const RememberedNote& opening);
    void ChooseFiles();
    void ChooseCharts();
    void RemoveSelected();
    void MoveSelected(int by);
    void UpdateButtons();

    QString folder_;
    QTreeWidget* list_;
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
