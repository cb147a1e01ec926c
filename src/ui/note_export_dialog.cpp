/*
 * Builds the note export dialog: a tree of calculations in note order on the left, with each
 * calculation's charts as its child rows, and three option groups on the right, all filled from
 * the remembered choices passed in. The first top-level row stands for the calculation shown and
 * carries no path, while rows added from files keep their full path under Qt::UserRole. The
 * remove, up and down buttons act on the current row through PlaceOf, which keeps that first row
 * in place, and UpdateButtons sets their state again after every change. The caller reads the
 * result back through Chosen and NoteRows.
 */
#include "ui/note_export_dialog.h"

#include "ui/file_dialogs.h"
#include "ui/ok_cancel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

namespace qor {

namespace {

// Pairs a field's object name and label with a pointer to the RememberedNote string it edits, so
// MakeFrame and Chosen walk one table and fields_[i] always belongs to kFrameFields[i].
struct FrameField {
    const char* name;
    const char* label;
    std::string RememberedNote::*member;
};

// The title block's fields the user fills; the sheets are counted when the note is laid out.
constexpr std::array<FrameField, 5> kFrameFields{{
    {"designation", "Обозначение документа", &RememberedNote::designation},
    {"title", "Наименование", &RememberedNote::title},
    {"developer", "Разработал", &RememberedNote::developer},
    {"checker", "Проверил", &RememberedNote::checker},
    {"organisation", "Организация", &RememberedNote::organisation},
}};

// Named buttons of the calculation list; the object name lets each one be found with findChild.
QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter in a field means OK
    return button;
}

QRadioButton* Radio(const char* name, const QString& text, bool checked, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setChecked(checked);
    return radio;
}

struct RadioText {
    const char* name;
    QString text;
};

// A group of two choices, the second chosen when `second` is; returns the group and the second.
std::pair<QGroupBox*, QRadioButton*> ChoiceOfTwo(const QString& title, const RadioText& first, const RadioText& second,
                                                 bool secondChosen, QWidget* parent)
{
    // Both radios have the box as parent, so Qt's auto-exclusive radio buttons make them one
    // choice; returning only the second is enough, because its checked state alone tells which was
    // picked.
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(Radio(first.name, first.text, !secondChosen, box));
    auto* chosen = Radio(second.name, second.text, secondChosen, box);
    layout->addWidget(chosen);
    return {box, chosen};
}

// A tree view measures its rows unwrapped: this measures a row's text wrapped to its column (the
// rows are measured again when the column's width changes).
class WrappedRows : public QStyledItemDelegate {
public:
    // The delegate is parented to the tree, so it is deleted with the tree whose widths and
    // indentation it reads.
    explicit WrappedRows(QTreeView* tree) : QStyledItemDelegate(tree), tree_(*tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Counts the indentation steps in front of the text: one for the root decoration when it
        // is drawn, plus one per ancestor. For a chart row under a top-level calculation with
        // decoration this gives 2, so a column 360 wide with indentation 20 wraps the text to 320.
        int depth = tree_.rootIsDecorated() ? 1 : 0;
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            ++depth;
        QStyleOptionViewItem wrapped = option;
        // The style wraps only into a rectangle with some height.
        wrapped.rect.setSize({tree_.columnWidth(index.column()) - depth * tree_.indentation(), 1});
        // The base sizeHint then returns the height of the text wrapped to that width.
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    const QTreeView& tree_;
};

// A row of a file: its name shown, its path kept.
QTreeWidgetItem* FileItem(const QString& file)
{
    auto* item = new QTreeWidgetItem({QFileInfo(file).fileName()});
    // The full path under Qt::UserRole is what NoteRows reads back; the top row never sets it, so
    // its file comes back empty.
    item->setData(0, Qt::UserRole, file);
    item->setToolTip(0, file);
    return item;
}

// Where a row stands among its neighbours, and the first of them that may move: the calculation
// shown stays first, a calculation's charts move among themselves.
struct Place {
    QTreeWidgetItem* parent;
    int index;
    int first;
};

// A top-level row's siblings are the invisible root's children, and first is 1 so index 0, the
// calculation shown, never moves or goes; a chart's siblings are its calculation's children, and
// first is 0. For example, the second added file has index 2 and first 1.
Place PlaceOf(QTreeWidget& list, QTreeWidgetItem& item)
{
    QTreeWidgetItem* parent = item.parent() ? item.parent() : list.invisibleRootItem();
    return {parent, parent->indexOfChild(&item), item.parent() ? 0 : 1};
}

} // namespace

// list_ and the three buttons are made in MakeCalculations, which must run before UpdateButtons
// reads them at the end.
NoteExportDialog::NoteExportDialog(const QString& current, const RememberedNote& opening, const QString& folder,
                                   QWidget* parent)
    : QDialog(parent), folder_(folder)
{
    setWindowTitle("Экспорт отчета");
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* options = new QVBoxLayout;
    options->addWidget(MakeNumbering(opening));
    options->addWidget(MakeFrame(opening));
    options->addWidget(MakeFormat(opening));
    options->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(MakeCalculations(current), 1);
    columns->addLayout(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    // The current row is then the calculation shown, at index 0 below first 1, so remove, up and
    // down start disabled.
    UpdateButtons();
}

QWidget* NoteExportDialog::MakeCalculations(const QString& current)
{
    auto* box = new QGroupBox("Расчеты в порядке отчета", this);
    list_ = new QTreeWidget(box);
    list_->setObjectName("calculations");
    list_->setHeaderHidden(true);
    // Always the first and always there; selected, it takes the charts added.
    auto* shown = new QTreeWidgetItem(list_, {"Текущий расчет: " + current});
    shown->setToolTip(0, current);
    list_->setCurrentItem(shown);
    list_->setWordWrap(true); // a catalogue title runs to two lines
    list_->setItemDelegate(new WrappedRows(list_));
    // The header's resize signal relays the items out, which makes WrappedRows measure each row
    // again for the new column width.
    connect(list_->header(), &QHeaderView::sectionResized, list_, &QTreeWidget::doItemsLayout);
    list_->setMinimumWidth(360);
    auto* add = Button("add", "Добавить &файлы…", box);
    auto* addChart = Button("addChart", "Добавить &график…", box);
    remove_ = Button("remove", "&Удалить", box);
    up_ = Button("up", "В&верх", box);
    down_ = Button("down", "В&низ", box);
    connect(add, &QPushButton::clicked, this, &NoteExportDialog::ChooseFiles);
    connect(addChart, &QPushButton::clicked, this, &NoteExportDialog::ChooseCharts);
    connect(remove_, &QPushButton::clicked, this, &NoteExportDialog::RemoveSelected);
    connect(up_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // The buttons follow the selection; the signal's two item arguments are dropped because
    // UpdateButtons takes none.
    connect(list_, &QTreeWidget::currentItemChanged, this, &NoteExportDialog::UpdateButtons);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {add, addChart, remove_, up_, down_})
        row->addWidget(button);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(list_, 1);
    layout->addLayout(row);
    return box;
}

QWidget* NoteExportDialog::MakeNumbering(const RememberedNote& opening)
{
    QGroupBox* box = nullptr;
    // std::tie unpacks the pair into the local box and the member bySections_; the first radio
    // needs no member, since an unchecked second means numbering straight through.
    std::tie(box, bySections_) = ChoiceOfTwo("Нумерация формул", {"through", "Сквозная нумерация формул: (1), (2)…"},
                                             {"bySections", "По разделам: (2.1)"}, opening.bySections != 0, this);
    return box;
}

QWidget* NoteExportDialog::MakeFrame(const RememberedNote& opening)
{
    auto* box = new QGroupBox("Оформление", this);
    spacing_ = new QCheckBox("Полуторный интервал", box);
    spacing_->setObjectName("spacing");
    spacing_->setChecked(opening.oneAndHalfSpacing != 0);
    frame_ = new QCheckBox("Рамка и основная надпись", box);
    frame_->setObjectName("frame");
    frame_->setChecked(opening.frame != 0);
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < kFrameFields.size(); ++i) {
        const FrameField& field = kFrameFields[i];
        // Each line edit starts from the remembered string reached through the member pointer.
        fields_[i] = new QLineEdit(QString::fromStdString(opening.*field.member), box);
        fields_[i]->setObjectName(field.name);
        fields_[i]->setMinimumWidth(280);
        // The fields are editable only while the frame box is checked, and the toggled connection
        // below keeps them in step; Chosen still reads their texts while they are disabled.
        fields_[i]->setEnabled(frame_->isChecked());
        fields->addRow(QString(field.label) + ':', fields_[i]);
        connect(frame_, &QCheckBox::toggled, fields_[i], &QWidget::setEnabled);
    }
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(spacing_);
    layout->addWidget(frame_);
    layout->addLayout(fields);
    return box;
}

QWidget* NoteExportDialog::MakeFormat(const RememberedNote& opening)
{
    QGroupBox* box = nullptr;
    std::tie(box, pdf_) = ChoiceOfTwo("Формат", {"odt", "ODT (текстовый документ, формулы редактируются)"},
                                      {"pdf", "PDF"}, opening.pdf != 0, this);
    return box;
}

// Built from a default RememberedNote, so any field not assigned here keeps its default rather
// than the value the dialog opened with; the title block texts are trimmed.
RememberedNote NoteExportDialog::Chosen() const
{
    RememberedNote chosen;
    chosen.bySections = bySections_->isChecked();
    chosen.oneAndHalfSpacing = spacing_->isChecked();
    chosen.frame = frame_->isChecked();
    for (std::size_t i = 0; i < kFrameFields.size(); ++i)
        chosen.*kFrameFields[i].member = fields_[i]->text().trimmed().toStdString();
    chosen.pdf = pdf_->isChecked();
    return chosen;
}

// One NoteRow per top-level row in display order, each with its child rows as charts; the export
// flow reads the empty file of the first row as the calculation shown.
QList<NoteRow> NoteExportDialog::NoteRows() const
{
    QList<NoteRow> rows;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* calculation = list_->topLevelItem(row);
        NoteRow& added = rows.emplace_back(NoteRow{calculation->data(0, Qt::UserRole).toString()});
        for (int chart = 0; chart < calculation->childCount(); ++chart)
            added.charts << calculation->child(chart)->data(0, Qt::UserRole).toString();
    }
    return rows;
}

// Files are appended at the end with no check, so one file may be listed twice.
void NoteExportDialog::AddFiles(const QStringList& files)
{
    for (const QString& file : files)
        list_->addTopLevelItem(FileItem(file));
    UpdateButtons();
}

// With no current row the charts go to the calculation shown; with a chart current they go to its
// parent, so charts never nest under charts. The calculation is expanded so the new rows can be
// seen.
void NoteExportDialog::AddCharts(const QStringList& charts)
{
    QTreeWidgetItem* current = list_->currentItem() ? list_->currentItem() : list_->topLevelItem(0);
    QTreeWidgetItem* calculation = current->parent() ? current->parent() : current;
    for (const QString& chart : charts)
        calculation->addChild(FileItem(chart));
    calculation->setExpanded(true);
    UpdateButtons();
}

void NoteExportDialog::ChooseFiles()
{
    // Calculation files are chosen from folder_, charts from the session's starting folder.
    AddFiles(AskOpenFileNames(this, "Добавить файлы", "Файлы QOR (*.qor)", folder_));
}

void NoteExportDialog::ChooseCharts()
{
    AddCharts(AskOpenFileNames(this, "Добавить график", "Графики (*.svg *.png)", SessionFileDialogFolders().Start()));
}

void NoteExportDialog::RemoveSelected()
{
    QTreeWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    // Only rows at or after first are deleted; deleting a calculation's item also removes the
    // charts under it.
    const Place at = PlaceOf(*list_, *item);
    if (at.index >= at.first)
        delete item;
    UpdateButtons();
}

void NoteExportDialog::MoveSelected(int by)
{
    QTreeWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const Place at = PlaceOf(*list_, *item);
    // Example: with the shown row, A and B at the top level, moving A up gives target 0, below
    // first 1, so nothing moves; moving B down gives target 3, past the count of 3.
    const int target = at.index + by;
    if (at.index < at.first || target < at.first || target >= at.parent->childCount())
        return;
    // The expanded state is kept across the take and insert, and the row is made current again so
    // that repeated clicks keep moving the same row.
    const bool expanded = item->isExpanded();
    at.parent->insertChild(target, at.parent->takeChild(at.index));
    item->setExpanded(expanded);
    list_->setCurrentItem(item);
}

void NoteExportDialog::UpdateButtons()
{
    QTreeWidgetItem* item = list_->currentItem();
    // With nothing current a placeholder Place is used; the item test comes first in each
    // condition below, so its null parent is never read.
    const Place at = item ? PlaceOf(*list_, *item) : Place{nullptr, 0, 1};
    remove_->setEnabled(item && at.index >= at.first);
    up_->setEnabled(item && at.index > at.first);
    // Down needs a next sibling: with charts 0 and 1 under a calculation, chart 0 has 0 + 1 < 2
    // and may move down, chart 1 may not.
    down_->setEnabled(item && at.index >= at.first && at.index + 1 < at.parent->childCount());
}

} // namespace qor
