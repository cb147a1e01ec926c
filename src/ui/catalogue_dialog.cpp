/*
 * Builds the "Новый расчет" catalogue as two tab pages. Each page fills its list from
 * PracticeRegistry, keeping the entries of its own section, draws them as push buttons through
 * CVListBoxDelegate, and shows the example bitmap paired with the current row by position. A code
 * below kSchematicCodeBase opens the general page at that row; any other code opens the schematic
 * page at code minus the base. accept records which tab was current, and that is what
 * GeneralChosen and SchematicChosen report.
 */
#include "ui/catalogue_dialog.h"

#include "document/practice_registry.h"
#include "ui/ok_cancel.h"
#include <QImage>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

// The text gets half the inset on each side, 18 pixels, while EntryHeight subtracts the whole 36
// from the width.
constexpr int kTextInset = 36; // the text keeps clear of the button's edges
constexpr int kMinimumEntryHeight = 36;

QRect TextRect(const QRect& entry)
{
    // The text also gets 2 pixels top and bottom, which is the +4 that EntryHeight adds.
    return entry.adjusted(kTextInset / 2, 2, -kTextInset / 2, -2);
}

} // namespace

int CVListBoxDelegate::EntryHeight(const QFontMetrics& metrics, int entryWidth, const QString& text)
{
    // The huge height lets the text wrap without being cut off, and the width is at least 1. For
    // example, text in a 300-wide entry wraps at 264; three 16-pixel lines give 48+4 = 52, while a
    // single line gives 20, which is raised to 36.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, entryWidth - kTextInset), 100000),
                                               Qt::TextWordWrap, text);
    return std::max(wrapped.height() + 4, kMinimumEntryHeight);
}

void CVListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionButton button;
    button.rect = option.rect;
    button.palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    // Always drawn enabled: sunken for the selected entry, raised for every other.
    button.state = QStyle::State_Enabled | (selected ? QStyle::State_Sunken : QStyle::State_Raised);
    QStyle* style = list_->style();
    style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, list_);
    // Save and restore undo the pen and fill changes, so the caller's painter comes back
    // unchanged.
    painter->save();
    // The chosen entry stands out in the highlight colours, with the focus frame when the list has
    // the keyboard.
    const QRect inside = option.rect.adjusted(3, 3, -3, -3);
    // The 3-pixel inset keeps the highlight and focus frame inside the button's bevel.
    if (selected)
        painter->fillRect(inside, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
    painter->drawText(TextRect(option.rect), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    if (selected && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.rect = inside;
        focus.palette = option.palette;
        focus.backgroundColor = option.palette.color(QPalette::Highlight);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list_);
    }
    painter->restore();
}

QSize CVListBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height is measured against the list's current viewport width, not the option rectangle.
    // Together with the Adjust resize mode, this rewraps entries when the list is resized.
    const int width = list_->viewport()->width();
    return {width, EntryHeight(option.fontMetrics, width, index.data(Qt::DisplayRole).toString())};
}

void ExampleArea::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void ExampleArea::paintEvent(QPaintEvent*)
{
    // A null picture draws nothing.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The margin is a twentieth of the width on every side; a width of 250 gives 12 pixels. The
    // image is drawn unscaled and clipped to the area.
    const int margin = width() / 20;
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), picture_);
}

CataloguePage::CataloguePage(const QString& number, const QString& listCaption, const QString& exampleNumber,
                             int firstCode, std::vector<int> pictures, int selected, bool loadExamples, QWidget* parent)
    : QWidget(parent), pictures_(std::move(pictures)), list_(new QListWidget(this)),
      examples_(new QCheckBox("Загружать примеры", this)), example_(new ExampleArea(this))
{
    setObjectName(number);
    list_->setObjectName("1178");
    list_->setItemDelegate(new CVListBoxDelegate(list_));
    list_->setWordWrap(true);
    list_->setUniformItemSizes(false);
    list_->setResizeMode(QListView::Adjust);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // firstCode 0 keeps General entries and any other value keeps Schematic ones. Rows follow
    // registry order, which is how pictures_ pairs with them.
    for (const PracticeEntry& entry : PracticeRegistry()) {
        const bool inSection = firstCode == 0 ? entry.section == CatalogueSection::General
                                              : entry.section == CatalogueSection::Schematic;
        if (inSection)
            list_->addItem(QString::fromUtf8(entry.catalogueText));
    }
    // Room for a 220 x 270 example picture inside the area's margins of a twentieth.
    example_->setMinimumSize(250, 305);
    examples_->setObjectName("1076");
    examples_->setChecked(loadExamples);

    auto* listBox = new QGroupBox(listCaption, this);
    (new QVBoxLayout(listBox))->addWidget(list_);
    auto* exampleBox = new QGroupBox("Пример", this);
    exampleBox->setObjectName(exampleNumber);
    (new QVBoxLayout(exampleBox))->addWidget(example_);
    auto* right = new QVBoxLayout;
    right->addWidget(exampleBox, 1);
    right->addWidget(examples_);
    auto* columns = new QHBoxLayout;
    columns->addWidget(listBox, 3);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);

    setFocusProxy(list_); // the arrow keys move through the list, as the hint says
    // The constructor still calls ShowPictureOf itself after setting the row, because
    // setCurrentRow does not emit when the row does not change, for example on an empty list.
    connect(list_, &QListWidget::currentRowChanged, this, &CataloguePage::ShowPictureOf);
    // The clamp keeps a stored choice in range: 15 with 12 entries gives row 11, and an empty list
    // gives 0, which leaves no current row.
    list_->setCurrentRow(std::clamp(selected, 0, std::max(0, list_->count() - 1)));
    ShowPictureOf(list_->currentRow());
}

void CataloguePage::AddHint(const QString& hint)
{
    auto* label = new QLabel(hint, this);
    label->setWordWrap(true);
    // The hint goes under the columns. The cast relies on the constructor having given the page a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(label);
}

int CataloguePage::Selected() const
{
    return list_->currentRow();
}

bool CataloguePage::LoadExamples() const
{
    return examples_->isChecked();
}

void CataloguePage::ShowPictureOf(int row)
{
    // The example pictures are the dialog's own bitmaps, not pictures of the report page.
    QImage image;
    // A row with no paired picture number, or no current row, gets a null image, and the area goes
    // blank.
    if (row >= 0 && row < static_cast<int>(pictures_.size()))
        image.load(QStringLiteral(":/bitmaps/%1.bmp").arg(pictures_[row]));
    example_->SetPicture(image);
}

// The picture numbers pair with the general rows by position. The schematic page has one number,
// for its first row only.
CObRazd::CObRazd(int selected, bool loadExamples, QWidget* parent)
    : CataloguePage("312", "Выберите необходимый расчет", "1037", 0,
                    {149, 150, 151, 152, 153, 154, 155, 156, 157, 353, 374, 399}, selected,
                    loadExamples, parent)
{
    AddHint("Используйте клавиши управления (вверх ↑ и вниз ↓) для перемещения по списку.");
}

CSXRazd::CSXRazd(int selected, bool loadExamples, QWidget* parent)
    : CataloguePage("315", "Выберите необходимый расчет", "1040", 100, {159}, selected, loadExamples,
                    parent)
{
}

CatalogueDialog::CatalogueDialog(int code, bool loadExamples, QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)),
      general_(new CObRazd(code < kSchematicCodeBase ? code : 0, loadExamples, this)),
      schematic_(new CSXRazd(code < kSchematicCodeBase ? 0 : code - kSchematicCodeBase, loadExamples, this))
{
    setWindowTitle("Новый расчет");
    tabs_->addTab(general_, "Общий раздел");
    tabs_->addTab(schematic_, "Схемотехнический раздел");
    tabs_->setCurrentIndex(code < kSchematicCodeBase ? 0 : 1);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    resize(680, 480);
    // Focus goes to the current page, whose focus proxy is its list.
    tabs_->currentWidget()->setFocus();
}

void CatalogueDialog::accept()
{
    // If the dialog is rejected, chosen_ stays -1, so neither Chosen query is true.
    chosen_ = tabs_->currentIndex();
    QDialog::accept();
}

} // namespace qor
