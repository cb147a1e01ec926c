#include "ui/note_export_dialog.h"

#include "ui/file_dialogs.h"
#include "ui/ok_cancel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

namespace qor {

namespace {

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
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(Radio(first.name, first.text, !secondChosen, box));
    auto* chosen = Radio(second.name, second.text, secondChosen, box);
    layout->addWidget(chosen);
    return {box, chosen};
}

} // namespace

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
    UpdateButtons();
}

QWidget* NoteExportDialog::MakeCalculations(const QString& current)
{
    auto* box = new QGroupBox("Расчеты в порядке отчета", this);
    list_ = new QListWidget(box);
    list_->setObjectName("calculations");
    auto* shown = new QListWidgetItem("Текущий расчет: " + current, list_);
    shown->setFlags(Qt::ItemIsEnabled); // always the first, and always there
    shown->setToolTip(current);
    list_->setWordWrap(true); // a catalogue title runs to two lines
    list_->setMinimumWidth(360);
    auto* add = Button("add", "Добавить файлы…", box);
    remove_ = Button("remove", "Удалить", box);
    up_ = Button("up", "Вверх", box);
    down_ = Button("down", "Вниз", box);
    connect(add, &QPushButton::clicked, this, &NoteExportDialog::ChooseFiles);
    connect(remove_, &QPushButton::clicked, this, &NoteExportDialog::RemoveFile);
    connect(up_, &QPushButton::clicked, this, [this] { MoveFile(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveFile(1); });
    connect(list_, &QListWidget::currentRowChanged, this, &NoteExportDialog::UpdateButtons);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {add, remove_, up_, down_})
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
        fields_[i] = new QLineEdit(QString::fromStdString(opening.*field.member), box);
        fields_[i]->setObjectName(field.name);
        fields_[i]->setMinimumWidth(280);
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

QStringList NoteExportDialog::AddedFiles() const
{
    QStringList files;
    for (int row = 1; row < list_->count(); ++row)
        files << list_->item(row)->data(Qt::UserRole).toString();
    return files;
}

void NoteExportDialog::AddFiles(const QStringList& files)
{
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(QFileInfo(file).fileName(), list_);
        item->setData(Qt::UserRole, file);
        item->setToolTip(file);
    }
    UpdateButtons();
}

void NoteExportDialog::ChooseFiles()
{
    AddFiles(AskOpenFileNames(this, "Добавить файлы", "Файлы QOR (*.qor)", folder_));
}

void NoteExportDialog::RemoveFile()
{
    if (list_->currentRow() >= 1)
        delete list_->takeItem(list_->currentRow());
    UpdateButtons();
}

// Among the files added: the calculation shown stays first.
void NoteExportDialog::MoveFile(int by)
{
    const int row = list_->currentRow();
    const int target = row + by;
    if (row < 1 || target < 1 || target >= list_->count())
        return;
    list_->insertItem(target, list_->takeItem(row));
    list_->setCurrentRow(target);
}

void NoteExportDialog::UpdateButtons()
{
    const int row = list_->currentRow();
    remove_->setEnabled(row >= 1);
    up_->setEnabled(row >= 2);
    down_->setEnabled(row >= 1 && row + 1 < list_->count());
}

} // namespace qor
