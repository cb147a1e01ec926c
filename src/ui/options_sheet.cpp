/*
 * Builds the "Опции" dialog from two pages: one with five colour buttons, each opening a colour
 * picker and showing a sample text painted in its colour beside it, and one with a single check
 * box. OptionsSheet fills both pages from the DisplayOptions it is given and keeps a copy of them;
 * Options lays the pages' current values over that copy. The colours live in colours_, indexed by
 * Role in the order of kButtons.
 */
#include "ui/options_sheet.h"

#include "report/qt_report_surface.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// The object name, caption and sample text of one colour button; the table's order must match the
// Role enum, because the button at index i edits colours_[i] as Role i.
struct ColourButton {
    const char* number;
    const char* caption;
    const char* sample;
};

constexpr std::array<ColourButton, 5> kButtons{{
    {"1158", "Цвет &заголовка", "ЗАГОЛОВОК РАСЧЕТА"},
    {"1159", "Цвет &комментария", "КОММЕНТАРИЙ К ФОРМУЛАМ"},
    {"1160", "Цвет &ответа", "3.141592654"},
    {"1162", "Цвет &размерности", "Вт"},
    {"warning", "Цвет &предупреждения", "Вне области применимости"},
}};

constexpr int kSampleWidth = 220; // room for the longest sample beside its button

// Only red, green and blue cross between ColorRef and QColor; an alpha chosen in the picker is
// dropped.
QColor FromColorRef(ColorRef c)
{
    return ToQColor(c);
}

ColorRef ToColorRef(const QColor& c)
{
    return Rgb(c.red(), c.green(), c.blue());
}

} // namespace

COptionColor::COptionColor(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
        button->setObjectName(kButtons[i].number);
        // The index is captured by value and cast to Role, so the third button, index 2, edits
        // Answer.
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(static_cast<Role>(i)); });
        grid->addWidget(button, static_cast<int>(i), 0);
        grid->setRowMinimumHeight(static_cast<int>(i), 28);
        buttons_[i] = button;
    }
    // Column 1 holds no widget: it is reserved for the samples paintEvent draws.
    grid->setColumnMinimumWidth(1, kSampleWidth);
    auto* defaults = new QPushButton(QStringLiteral("&Восстановить значения по умолчанию"), this);
    defaults->setObjectName("1194");
    connect(defaults, &QPushButton::clicked, this, &COptionColor::RestoreDefaults);
    // The defaults button spans both columns on the row after the last colour button.
    grid->addWidget(defaults, static_cast<int>(kButtons.size()), 0, 1, 2);
    // The page starts with the default colours; OptionsSheet then sets the ones in use with
    // SetColour.
    RestoreDefaults();
}

void COptionColor::SetColour(Role role, ColorRef colour)
{
    colours_[role] = colour;
    update();
}

void COptionColor::RestoreDefaults()
{
    const ColourRoles defaults;
    // A default-constructed ColourRoles holds the defaults, listed here in Role order.
    colours_ = {defaults.HeadingColour, defaults.CommentColour, defaults.AnswerColour, defaults.DimensionColour,
                defaults.WarningColour};
    update();
}

void COptionColor::Choose(Role role)
{
    // The picker opens at the current colour; a cancelled picker returns an invalid colour, which
    // leaves the colour unchanged.
    const QColor chosen = QColorDialog::getColor(FromColorRef(colours_[role]), this);
    if (chosen.isValid())
        colours_[role] = ToColorRef(chosen);
    update();
}

void COptionColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // Each sample is placed by its button's geometry, 10 pixels to its right: a button ending
        // at x 150 puts its sample at 160, 220 wide.
        const QRect button = buttons_[i]->geometry();
        painter.setPen(FromColorRef(colours_[i]));
        painter.drawText(QRect(button.right() + 10, button.top(), kSampleWidth, button.height()),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(kButtons[i].sample));
    }
}

COptionObsh::COptionObsh(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    hide_ = new QCheckBox(QStringLiteral("Не отображать меню «Поиск температуры»"), this);
    hide_->setObjectName("1196");
    layout->addWidget(hide_);
    layout->addStretch();
}

bool COptionObsh::HideTemperatureSearch() const
{
    return hide_->isChecked();
}

void COptionObsh::SetHideTemperatureSearch(bool hide)
{
    hide_->setChecked(hide);
}

// options_ is kept so Options can return the settings this sheet does not show unchanged.
OptionsSheet::OptionsSheet(const DisplayOptions& options, QWidget* parent) : QDialog(parent), options_(options)
{
    setWindowTitle(QStringLiteral("Опции"));
    auto* tabs = new QTabWidget(this);
    colourPage_ = new COptionColor(tabs);
    colourPage_->setObjectName("341");
    const ColourRoles& c = options.Colours;
    colourPage_->SetColour(COptionColor::Heading, c.HeadingColour);
    colourPage_->SetColour(COptionColor::Comment, c.CommentColour);
    colourPage_->SetColour(COptionColor::Answer, c.AnswerColour);
    colourPage_->SetColour(COptionColor::Dimension, c.DimensionColour);
    colourPage_->SetColour(COptionColor::Warning, c.WarningColour);
    generalPage_ = new COptionObsh(tabs);
    generalPage_->setObjectName("366");
    generalPage_->SetHideTemperatureSearch(options.HideTemperatureSearch != 0);
    tabs->addTab(colourPage_, QStringLiteral("Настройка цветов"));
    tabs->addTab(generalPage_, QStringLiteral("Общие настройки"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// Starts from the copy made in the constructor and replaces only the five colours and the check
// box, written back as 1 or 0.
DisplayOptions OptionsSheet::Options() const
{
    DisplayOptions o = options_;
    o.Colours.HeadingColour = colourPage_->Colour(COptionColor::Heading);
    o.Colours.CommentColour = colourPage_->Colour(COptionColor::Comment);
    o.Colours.AnswerColour = colourPage_->Colour(COptionColor::Answer);
    o.Colours.DimensionColour = colourPage_->Colour(COptionColor::Dimension);
    o.Colours.WarningColour = colourPage_->Colour(COptionColor::Warning);
    o.HideTemperatureSearch = generalPage_->HideTemperatureSearch() ? 1 : 0;
    return o;
}

} // namespace qor
