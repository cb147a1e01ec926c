/*
 * Qt dialogs for editing a material library. CEditLib shows the records in a list with tool
 * buttons, the selected value and the file details, and passes every edit to the LibraryEditor it
 * owns. CAddRemove asks for a name and a value and checks both before it closes. Each tool asks
 * its own question or opens its own dialog, then calls the editor. A change goes through Changes,
 * which marks the library as changed and rebuilds the list from the editor. Closing passes through
 * done, which offers to save pending changes. RunLibraryEditor runs the whole dialog modally.
 */
#include "ui/CEditLib.h"

#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/message_box_prompts.h"
#include "ui/number_field.h"
#include "ui/save_question.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// "Значение, Вт/(м·К)"; an emissivity has no unit.
QString WithUnit(const QString& label, const FieldInfo& field)
{
    return *field.unit ? label + ", " + FromUtf8(UnitText(field.unit)) : label;
}

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

} // namespace

CAddRemove::CAddRemove(const QString& caption, const QString& name, double value, const FieldInfo& field,
                       QWidget* parent)
    : QDialog(parent), field_(field), value_(value)
{
    setObjectName(QStringLiteral("308"));
    setWindowTitle(QStringLiteral("Редактор материала"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Наименование материала"), this));
    name_ = new QLineEdit(name, this);
    name_->setObjectName(QStringLiteral("1021"));
    name_->selectAll(); // typing replaces the proposed name
    layout->addWidget(name_);
    layout->addWidget(new QLabel(WithUnit(QStringLiteral("Значение"), field), this));
    valueField_ = new QLineEdit(NumberFieldText(value), this);
    valueField_->setObjectName(QStringLiteral("1066"));
    layout->addWidget(valueField_);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("2"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The base size is scaled and then grown to the layout's hint: 300·3/2 = 450 and 130·13/8 =
    // 211 in integer arithmetic.
    resize(QSize(300 * 3 / 2, 130 * 13 / 8).expandedTo(sizeHint()));
    // The caller's caption replaces the dialog's own once it opens.
    setWindowTitle(caption);
}

void CAddRemove::accept()
{
    // A name of spaces only counts as empty; focus returns to the name so it can be retyped.
    if (name_->text().trimmed().isEmpty()) {
        ShowMessage(this, QMessageBox::Warning, QStringLiteral("QOR"), QStringLiteral("Введите наименование материала."));
        name_->setFocus();
        return;
    }
    const std::optional<double> value = ReadNumberField(*valueField_, this);
    // An unreadable number keeps the dialog open and leaves value_ as it was.
    if (!value)
        return;
    // value_ changes only after both checks pass, so a rejected dialog still reports the value it
    // was given.
    if (!InDomain(field_, *value)) {
        ShowMessage(this, QMessageBox::Warning, QStringLiteral("QOR"), FromUtf8(OutOfDomainMessage(field_)));
        return;
    }
    value_ = *value;
    QDialog::accept();
}

CEditLib::CEditLib(MaterialLibraryKind kind, const QString& startDir, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      editor_(std::make_unique<LibraryEditor>(kind, ToPath(startDir), prompts)),
      chooseFile_([](QWidget* owner) {
          return AskOpenFileName(owner, QStringLiteral("Открыть"), QStringLiteral("Кворан (*.mat);;Все файлы (*.*)"));
      })
{
    setObjectName(QStringLiteral("357"));
    setWindowTitle(QStringLiteral("Редактор материалов"));

    auto* editing = new QGroupBox(QStringLiteral("Функции редактирования"), this);
    auto* editingLayout = new QVBoxLayout(editing);
    auto* tools = new QHBoxLayout;
    struct Tool {
        const char* id;
        QStyle::StandardPixmap icon;
        const char* tip;
        void (CEditLib::*run)();
    };
    // Each row gives a button its name, icon, tip and the member function its click runs, so a new
    // tool needs one row here and a method.
    const Tool toolList[] = {
        {"1017", QStyle::SP_FileDialogContentsView, "Редактировать текущий материал", &CEditLib::EditMaterial},
        {"1184", QStyle::SP_FileDialogNewFolder, "Добавить новый материал", &CEditLib::AddMaterial},
        {"1185", QStyle::SP_TrashIcon, "Удалить текущий материал", &CEditLib::DeleteMaterial},
        {"1186", QStyle::SP_ArrowDown, "Добавить материалы из другой библиотеки", &CEditLib::MergeLibrary},
        {"1187", QStyle::SP_BrowserReload, "Заменить материалы из другой библиотеки", &CEditLib::ReplaceLibrary},
        {"1020", QStyle::SP_DialogSaveButton, "Сохранить текущую библиотеку", &CEditLib::SaveLibrary},
    };
    for (const Tool& tool : toolList) {
        auto* button = new QToolButton(editing);
        button->setObjectName(QString::fromLatin1(tool.id));
        button->setIcon(style()->standardIcon(tool.icon));
        button->setToolTip(QString::fromUtf8(tool.tip));
        button->setFixedSize(32, 34);
        connect(button, &QToolButton::clicked, this, tool.run);
        tools->addWidget(button);
    }
    tools->addStretch();
    editingLayout->addLayout(tools);
    list_ = new QListWidget(editing);
    list_->setObjectName(QStringLiteral("1189"));
    // With sorting off, row i of the list stays record i of the editor, which Select(row) and
    // setCurrentRow(Selection()) rely on.
    list_->setSortingEnabled(false);
    editingLayout->addWidget(list_);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(WithUnit(QStringLiteral("Коэффициент"), MaterialValueField(kind)), editing));
    value_ = new QLabel(QStringLiteral("KOIF"), editing);
    value_->setObjectName(QStringLiteral("1066"));
    valueRow->addWidget(value_);
    valueRow->addStretch();
    editingLayout->addLayout(valueRow);

    auto* information = new QGroupBox(QStringLiteral("Информация"), this);
    auto* grid = new QGridLayout(information);
    const auto addInfo = [&](int row, const QString& label, const char* id, const QString& initial) {
        grid->addWidget(new QLabel(label, information), row, 0);
        auto* shown = new QLabel(initial, information);
        shown->setObjectName(QString::fromLatin1(id));
        shown->setWordWrap(true);
        grid->addWidget(shown, row, 1);
        return shown;
    };
    caption_ = addInfo(0, QStringLiteral("Библиотека:"), "1190", QStringLiteral("LIB"));
    count_ = addInfo(1, QStringLiteral("Кол-во материалов:"), "1191", QStringLiteral("MAT"));
    fileName_ = addInfo(2, QStringLiteral("Название файла:"), "1192", QStringLiteral("FILE"));
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    auto* close = new QPushButton(QStringLiteral("&Закрыть"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addWidget(information, 1);
    right->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(editing, 3);
    layout->addLayout(right, 2);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports −1 while it is emptied or has no current row; that is ignored so the
        // editor keeps its selection.
        if (row < 0)
            return;
        editor_->Select(row);
        value_->setText(FromUtf8(editor_->ValueText()));
    });

    // The caption and file name are set only here; Refill updates just the list, the value and the
    // count.
    caption_->setText(FromUtf8(ShownLibraryCaption(editor_->Library().caption)));
    fileName_->setText(FromUtf8(editor_->FileName()));
    Refill();
    // 491·3/2 = 736 and 177·13/8 = 287 in integer arithmetic, grown to the layout's hint.
    resize(QSize(491 * 3 / 2, 177 * 13 / 8).expandedTo(sizeHint()));
}

CEditLib::~CEditLib() = default;

bool CEditLib::Confirm(const QString& question)
{
    // Built here rather than through a static helper so that the Yes and No buttons can be
    // relabelled before exec.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Предупреждение"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box.exec() == QMessageBox::Yes;
}

void CEditLib::Changes(bool made)
{
    // A false answer from the editor leaves changed_ and the list alone, so an edit that altered
    // nothing does not lead to a save question on closing.
    if (made) {
        changed_ = true;
        Refill();
    }
}

void CEditLib::done(int result)
{
    // accept and reject both end in done, so the close button and Escape both pass through this
    // check.
    if (changed_) {
        switch (AskToSaveChanges(FromUtf8(editor_->FileName()), this)) {
        case SaveAnswer::Save:
            if (!editor_->Save())
                return; // the file stays as it was and so do the edits
            changed_ = false;
            break;
        case SaveAnswer::Discard: break;
        // Cancel keeps the dialog open with its edits.
        case SaveAnswer::Cancel: return;
        }
    }
    QDialog::done(result);
}

void CEditLib::Refill()
{
    // Blocked so that clearing and refilling emit no currentRowChanged, which would call Select
    // partway through the rebuild; the value label is set directly below instead.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const MaterialRecord& record : editor_->Library().records)
        list_->addItem(FromUtf8(record.name));
    list_->setCurrentRow(editor_->Selection());
    if (QListWidgetItem* current = list_->currentItem())
        list_->scrollToItem(current);
    value_->setText(FromUtf8(editor_->ValueText()));
    count_->setText(QString::number(editor_->Count()));
}

void CEditLib::EditMaterial()
{
    const MaterialRecord* record = editor_->Selected();
    if (!record)
        return;
    // The dialog takes copies of the name and value, so record is not used again after exec.
    CAddRemove dialog(QStringLiteral("Редактировать текущий материал"), FromUtf8(record->name), record->value,
                      MaterialValueField(editor_->Kind()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Changes(editor_->EditSelected(dialog.Name().toStdString(), dialog.Value()));
}

void CEditLib::AddMaterial()
{
    CAddRemove dialog(QStringLiteral("Добавить новый материал"), QStringLiteral("Наименование нового материала"), 0,
                      MaterialValueField(editor_->Kind()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    editor_->Add(dialog.Name().toStdString(), dialog.Value());
    // Adding always counts as a change.
    Changes(true);
}

void CEditLib::DeleteMaterial()
{
    // Without a record there is nothing to delete and nothing to ask about.
    if (!editor_->Selected() || !Confirm(QStringLiteral("Удалить текущий материал?")))
        return;
    Changes(editor_->DeleteSelected());
}

void CEditLib::MergeLibrary()
{
    // The confirmation comes before the file choice; declining either one leaves the library as it
    // was.
    if (!Confirm(QStringLiteral("Добавить материалы из другой библиотеки ?")))
        return;
    const QString file = chooseFile_(this);
    if (file.isEmpty())
        return;
    Changes(editor_->Merge(ToPath(file)));
}

void CEditLib::ReplaceLibrary()
{
    if (!Confirm(QStringLiteral("Заменить материалы из другой библиотеки ?")))
        return;
    const QString file = chooseFile_(this);
    if (file.isEmpty())
        return;
    Changes(editor_->Replace(ToPath(file)));
}

void CEditLib::SaveLibrary()
{
    // A damaged file gets a different question, which names the backup file the old one will be
    // kept as.
    const QString question =
        editor_->FileDamaged()
            ? QStringLiteral("Файл %1 поврежден, его материалы не прочитаны.\nЗаменить его текущим списком?\n"
                             "Прежний файл будет сохранен как %2.")
                  .arg(FromUtf8(editor_->FileName()), FromUtf8(editor_->BackupPath().filename().string()))
            : QStringLiteral("Сохранить текущую библиотеку ?");
    if (!Confirm(question))
        return;
    // changed_ is cleared only when Save succeeds, so after a failed save the question is asked
    // again on closing.
    if (editor_->Save())
        changed_ = false;
}

void RunLibraryEditor(MaterialLibraryKind kind, const QString& startDir, QWidget* parent)
{
    // The prompts start with the caller as parent because the editor does not exist yet; SetParent
    // then points them at the dialog.
    MessageBoxPrompts prompts(parent);
    CEditLib editor(kind, startDir, prompts, parent);
    prompts.SetParent(&editor);
    // Declared after prompts, the editor is destroyed first, so it never outlives the Prompts it
    // was handed by reference.
    editor.exec();
}

} // namespace qor
