/*
 * Edits, pages and the tabbed dialog that every input form is built from. NumberEdit turns its
 * text into a double, accepting a point or a comma, and can be limited to whole numbers. InputPage
 * registers its edits and reports the first bad one. InputSheet keeps the user from leaving a page
 * that holds a non-number. On OK it checks, in order: numbers on all pages, domains on the pages
 * that take part, conflicts between values, and missing choices. shownPage_ follows the page being
 * worked on, and returning_ stops tab switches made by the code from being checked again.
 */
#include "ui/input_sheet.h"

#include "note/odt_symbol.h"

#include "ui/message_box.h"
#include "ui/ok_cancel.h"

#include <QDialogButtonBox>
#include <QIntValidator>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace qor {

NumberEdit::NumberEdit(const QString& number, const FieldInfo& field, QWidget* parent)
    : QLineEdit(parent), field_(field)
{
    setObjectName(number);
}

QString NumberEdit::Label() const
{
    // The last " - " counts. With a non-empty symbol, the label is the text before the dash plus
    // the symbol marked up with <sub> tags. Without one, a name that contains '_' is marked up as
    // a whole, and any other name is shown plain.
    const std::string name = field_.name;
    const std::size_t dash = name.rfind(" - ");
    if (dash != std::string::npos && *field_.symbol)
        return QString::fromStdString(name.substr(0, dash) + " " + SymbolMarkup(field_.symbol, "<sub>", "</sub>"));
    return name.find('_') == std::string::npos ? FieldName() : QString::fromStdString(SymbolMarkup(name, "<sub>", "</sub>"));
}

void NumberEdit::SetValue(double value)
{
    // Fifteen significant digits show every entered value as it was typed.
    setText(QString::number(value, 'g', 15));
}

std::optional<double> NumberEdit::Value() const
{
    QString shown = text().trimmed();
    shown.replace(',', '.');
    bool ok = false;
    const double value = shown.toDouble(&ok);
    // Texts that parse to infinity or NaN count as non-numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // When whole numbers are required, 2.5 is rejected, and so is 3e9 because it is larger than
    // the int maximum.
    if (whole_ && (value != std::trunc(value) || std::fabs(value) > std::numeric_limits<int>::max()))
        return std::nullopt;
    return value;
}

QString NumberEdit::Problem(bool checkDomain) const
{
    const std::optional<double> value = Value();
    if (!value)
        return InputSheet::NotANumberMessage(FieldName());
    if (checkDomain && !InDomain(field_, *value))
        return QString::fromStdString(OutOfDomainMessage(field_));
    return {};
}

void NumberEdit::RequireWhole()
{
    whole_ = true;
    // The validator only limits typing; Value still enforces the whole-number rule on whatever
    // text is there. The validator is a child of the edit.
    setValidator(new QIntValidator(this));
}

std::optional<int> NumberEdit::WholeValue() const
{
    const std::optional<double> value = Value();
    if (!whole_ || !value)
        return std::nullopt;
    // Value has already limited the number to whole values within int range, so the cast does not
    // truncate.
    return static_cast<int>(*value);
}

InputPage::InputPage(const QString& number, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setObjectName(number);
}

NumberEdit* InputPage::AddNumber(const QString& number, const FieldInfo& field)
{
    auto* edit = new NumberEdit(number, field, this);
    numbers_.push_back(edit);
    return edit;
}

NumberEdit* InputPage::FirstInvalid(bool checkDomain) const
{
    // A disabled edit's value takes no part in the calculation, whatever its domain.
    for (NumberEdit* edit : numbers_)
        if (!edit->Problem(checkDomain && edit->isEnabled()).isEmpty())
            return edit;
    return nullptr;
}

InputSheet::InputSheet(const QString& caption, QWidget* parent) : QDialog(parent), tabs_(new QTabWidget(this))
{
    setWindowTitle(caption);
    tabs_->setUsesScrollButtons(false); // every page caption stays readable
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    connect(tabs_, &QTabWidget::currentChanged, this, &InputSheet::PageChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

InputSheet::~InputSheet()
{
    // The pages go before the tabs do; no page change may be checked on the way.
    disconnect(tabs_, nullptr, this, nullptr);
}

void InputSheet::AddPage(InputPage* page)
{
    tabs_->addTab(page, page->Caption());
    // The tab bar is hidden while the sheet has only one page.
    tabs_->tabBar()->setVisible(tabs_->count() > 1);
}

void InputSheet::SetCurrentPage(int index)
{
    tabs_->setCurrentIndex(index);
}

int InputSheet::CurrentPage() const
{
    return tabs_->currentIndex();
}

InputPage* InputSheet::Page(int index) const
{
    // For an index with no tab, widget() gives null and the cast passes it on; CheckPage handles a
    // null page.
    return qobject_cast<InputPage*>(tabs_->widget(index));
}

QString InputSheet::NotANumberMessage(const QString& fieldName)
{
    return QString("В поле «%1» должно быть число.").arg(fieldName);
}

bool InputSheet::CheckPage(int index, bool checkDomain)
{
    InputPage* page = Page(index);
    NumberEdit* bad = page ? page->FirstInvalid(checkDomain) : nullptr;
    if (!bad)
        return true;
    bad->setFocus();
    bad->selectAll();
    ShowMessage(this, QMessageBox::Warning, windowTitle(), bad->Problem(checkDomain));
    return false;
}

bool InputSheet::Refuse(int index, bool checkDomain)
{
    if (!Page(index)->FirstInvalid(checkDomain))
        return false;
    if (index != tabs_->currentIndex()) {
        // With returning_ set, PageChanged records the switch without checking the page being
        // left, so the page with the bad field can be shown.
        returning_ = true;
        tabs_->setCurrentIndex(index);
        shownPage_ = index;
        returning_ = false;
    }
    CheckPage(index, checkDomain);
    return true;
}

void InputSheet::PageChanged(int index)
{
    // Switches made while the dialog is hidden, during setup, or by the sheet itself are recorded
    // without any check.
    if (returning_ || !isVisible()) {
        shownPage_ = index;
        return;
    }
    // A page with a bad number cannot be left, so the values of every other page are numbers.
    if (Page(shownPage_) && Page(shownPage_)->FirstInvalid()) {
        // Goes back to the page being left, under the guard so that this switch does not check
        // again, and then names its bad field.
        returning_ = true;
        tabs_->setCurrentIndex(shownPage_);
        returning_ = false;
        CheckPage(shownPage_);
        return;
    }
    shownPage_ = index;
}

void InputSheet::accept()
{
    // First pass, over all pages: numbers only. Every text must be a number before any domain is
    // checked.
    for (int i = 0; i < tabs_->count(); ++i)
        if (Refuse(i, false))
            return;
    // Second pass: domains, only on the pages that take part in the calculation.
    for (int i = 0; i < tabs_->count(); ++i)
        if (TakesPart(i) && Refuse(i, true))
            return;
    // Impossible runs only once every value is a number inside its domain.
    if (const std::optional<Conflict> conflict = Impossible()) {
        tabs_->setCurrentIndex(conflict->page);
        ShowMessage(this, QMessageBox::Warning, windowTitle(), conflict->message);
        return;
    }
    for (int i = 0; i < tabs_->count(); ++i) {
        if (const QString missing = Page(i)->MissingChoice(); !missing.isEmpty()) {
            tabs_->setCurrentIndex(i);
            ShowMessage(this, QMessageBox::Warning, windowTitle(), missing);
            return;
        }
    }
    // The page that is current at OK is recorded before the dialog closes, so BroughtForward can
    // report it.
    broughtForward_ = tabs_->currentIndex();
    QDialog::accept();
}

} // namespace qor
