/*
 * Collects a tolerance analysis. A three-column table lists the document's tolerance inputs with
 * their values and an editable tolerance cell. Below it are the spread, the followed result, an
 * optional limit with the result's unit, the sample count and the seed, all filled from the
 * remembered analysis. accept checks in order: inputs and results exist, every tolerance cell is
 * understood and at least one is set, then the limit, samples and seed. The first refusal focuses
 * its widget and shows a warning. Chosen turns the widgets back into a RememberedTolerance.
 */
#include "ui/tolerance_dialog.h"

#include "document/practice_registry.h"
#include "study/shown_names.h"
#include "study/tolerance_cells.h"
#include "ui/input_sheet.h"
#include "ui/message_box.h"
#include "ui/ok_cancel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

constexpr FieldInfo kLimitField{"Предел", "", Domain::Finite};
constexpr FieldInfo kSamplesField{"Число выборок", "", Domain::Finite};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Selectable but not editable; used for the name and value columns.
QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ToleranceDialog::ToleranceDialog(const CQORDoc& doc, const RememberedTolerance& opening, QWidget* parent)
    : QDialog(parent), code_(doc.PracticeType), inputs_(ToleranceInputsOf(doc))
{
    setWindowTitle("Допуски");
    // The result combo's index maps straight into results_, in this order.
    for (const DocumentResult& result : DocumentResultsOf(code_))
        results_.push_back(result.info);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Допуск пишется ±5 %, ±1 (в единицах параметра) или 15..35; без допуска клетка пуста.", this));
    layout->addWidget(MakeTable(opening), 1);
    layout->addWidget(MakeSettings(opening));
    layout->addWidget(buttons);
    // Called once by hand so that the unit label matches the opening result before any change.
    ResultChosen();
    connect(result_, &QComboBox::currentIndexChanged, this, &ToleranceDialog::ResultChosen);
    // The limit value is editable only for a limit other than "нет" (index 0).
    connect(limit_, &QComboBox::currentIndexChanged, this, [this](int index) { limitValue_->setEnabled(index > 0); });
    limitValue_->setEnabled(limit_->currentIndex() > 0);
    // At least 720 pixels wide, keeping the height the layout gave.
    resize(std::max(width(), 720), height());
}

QWidget* ToleranceDialog::MakeTable(const RememberedTolerance& opening)
{
    table_ = new QTableWidget(static_cast<int>(inputs_.size()), 3, this);
    table_->setObjectName("tolerances");
    table_->setHorizontalHeaderLabels({"Исходные данные", "Значение в расчете", "Допуск"});
    table_->verticalHeader()->hide();
    // Remembered tolerances are split into key and text entries, and each row takes the entry with
    // its input's key. A row without one starts empty.
    const std::vector<ToleranceEntry> entries = SplitTolerances(opening.tolerances);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const ToleranceInput& input = inputs_[row];
        QTableWidgetItem* name = FixedItem(Text(ShownName(input.info)));
        name->setToolTip(QString("qor-render: %1").arg(input.info.key));
        // The input's key is kept in the item, so the row does not depend on the shown name.
        name->setData(Qt::UserRole, QString(input.info.key));
        table_->setItem(row, kInputColumn, name);
        // The value shows with up to 15 significant digits.
        table_->setItem(row, kNominalColumn, FixedItem(QString::number(input.nominal, 'g', 15)));
        const auto entry = std::ranges::find(entries, std::string(input.info.key), &ToleranceEntry::key);
        table_->setItem(row, kToleranceColumn, new QTableWidgetItem(entry == entries.end() ? QString() : Text(entry->text)));
    }
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(kInputColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kNominalColumn, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // The minimum height fits at most ten rows, plus the header and 4 pixels; 25 rows still ask
    // for room for ten.
    table_->setMinimumHeight(std::min(table_->rowCount(), 10) * table_->verticalHeader()->defaultSectionSize() +
                             header->sizeHint().height() + 4);
    return table_;
}

QWidget* ToleranceDialog::MakeSettings(const RememberedTolerance& opening)
{
    auto* box = new QWidget(this);
    spread_ = new QComboBox(box);
    spread_->setObjectName("spread");
    spread_->addItems({"равномерное в пределах допуска", "нормальное, допуск = 3σ"});
    // Index 1 means normal and 0 uniform; Chosen stores the index back as normal.
    spread_->setCurrentIndex(opening.normal ? 1 : 0);
    result_ = new QComboBox(box);
    result_->setObjectName("result");
    for (const ResultInfo& result : results_)
        result_->addItem(Text(ShownName(result)), QString(result.key));
    // findData gives -1 for a result no longer listed, and max turns that into the first result.
    result_->setCurrentIndex(std::max(0, result_->findData(Text(opening.result))));
    limit_ = new QComboBox(box);
    limit_->setObjectName("limit");
    limit_->addItems({"нет", "результат ≤", "результат ≥"});
    // The clamp keeps a remembered limit inside the three choices.
    limit_->setCurrentIndex(std::clamp(opening.limit, 0, 2));
    limitValue_ = new NumberEdit("limitValue", kLimitField, box);
    limitValue_->setMaximumWidth(120);
    // A remembered value is shown only along with a remembered limit.
    if (opening.limit != 0)
        limitValue_->SetValue(opening.limitValue);
    limitUnit_ = new QLabel(box);
    samples_ = new NumberEdit("samples", kSamplesField, box);
    samples_->RequireWhole();
    samples_->setMaximumWidth(120);
    samples_->setText(QString::number(opening.samples));
    seed_ = new QLineEdit(Text(opening.seed), box);
    seed_->setObjectName("seed");
    seed_->setMaximumWidth(200);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Распределение:", box), 0, 0);
    grid->addWidget(spread_, 0, 1, 1, 3);
    grid->addWidget(new QLabel("Результат:", box), 1, 0);
    grid->addWidget(result_, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Предел:", box), 2, 0);
    grid->addWidget(limit_, 2, 1);
    grid->addWidget(limitValue_, 2, 2);
    grid->addWidget(limitUnit_, 2, 3);
    grid->addWidget(new QLabel("Число выборок:", box), 3, 0);
    grid->addWidget(samples_, 3, 1);
    grid->addWidget(new QLabel("Начальное число генератора:", box), 4, 0);
    grid->addWidget(seed_, 4, 1);
    grid->setColumnStretch(4, 1);
    return box;
}

void ToleranceDialog::ResultChosen()
{
    const int index = result_->currentIndex();
    // With no current item (index -1), the unit is cleared.
    limitUnit_->setText(index < 0 ? QString() : QString::fromUtf8(results_[index].unit));
}

// Only rows with non-blank trimmed text become entries, in the table's order.
std::vector<ToleranceEntry> ToleranceDialog::Entries() const
{
    std::vector<ToleranceEntry> entries;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (const QString text = table_->item(row, kToleranceColumn)->text().trimmed(); !text.isEmpty())
            entries.push_back({inputs_[row].info.key, text.toStdString()});
    return entries;
}

std::optional<ToleranceDialog::Refusal> ToleranceDialog::TableRefusal() const
{
    bool any = false;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // ToleranceOfCell yields either a reason string or an optional tolerance that is empty for
        // a blank cell.
        const auto cell = ToleranceOfCell(inputs_[row].info.key, table_->item(row, kToleranceColumn)->text().toStdString());
        if (const auto* reason = std::get_if<std::string>(&cell))
            return Refusal{table_,
                           QString("Допуск в строке «%1» не понят. %2").arg(Text(ShownName(inputs_[row].info)), Text(*reason)),
                           row};
        any = any || std::get<std::optional<Tolerance>>(cell).has_value();
    }
    if (!any)
        return Refusal{table_, "Задайте допуск хотя бы одному из исходных данных.", 0};
    return std::nullopt;
}

std::optional<ToleranceDialog::Refusal> ToleranceDialog::SettingsRefusal() const
{
    // The limit value is checked only when a limit is chosen.
    if (limit_->currentIndex() > 0)
        if (const QString problem = limitValue_->Problem(false); !problem.isEmpty())
            return Refusal{limitValue_, problem};
    if (const QString problem = samples_->Problem(false); !problem.isEmpty())
        return Refusal{samples_, problem};
    // Value is read only after Problem found nothing. The count must lie between 1 and
    // kMostSamples inclusive.
    if (const double samples = *samples_->Value(); samples < 1 || samples > static_cast<double>(kMostSamples))
        return Refusal{samples_, QString("Число выборок должно быть от 1 до %1.").arg(kMostSamples)};
    if (!SeedOf(seed_->text().toStdString()))
        return Refusal{seed_, "Начальное число генератора — целое число от 0 до 18446744073709551615."};
    return std::nullopt;
}

std::optional<ToleranceDialog::Refusal> ToleranceDialog::FirstRefusal() const
{
    // Checked before the table, whose rows come from these inputs.
    if (inputs_.empty())
        return Refusal{table_, "У этого расчета нет исходных данных для допусков."};
    if (results_.empty())
        return Refusal{result_, "У этого расчета нет результатов."};
    if (auto refusal = TableRefusal())
        return refusal;
    return SettingsRefusal();
}

void ToleranceDialog::accept()
{
    if (const std::optional<Refusal> refusal = FirstRefusal()) {
        // Only table refusals carry a row, which makes that row's tolerance cell current.
        if (refusal->row >= 0)
            table_->setCurrentCell(refusal->row, kToleranceColumn);
        refusal->where->setFocus();
        // A line edit also has its text selected, so typing replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(refusal->where))
            edit->selectAll();
        ShowMessage(this, QMessageBox::Warning, windowTitle(), refusal->message);
        return;
    }
    // Reached only when nothing is refused, so Chosen reads values that passed every check.
    QDialog::accept();
}

RememberedTolerance ToleranceDialog::Chosen() const
{
    RememberedTolerance chosen;
    chosen.code = CodeNumber(code_);
    chosen.tolerances = JoinedTolerances(Entries());
    chosen.normal = spread_->currentIndex();
    // Without a whole value, the count is 0.
    chosen.samples = samples_->WholeValue().value_or(0);
    chosen.seed = seed_->text().trimmed().toStdString();
    chosen.result = results_.empty() ? std::string() : std::string(results_[result_->currentIndex()].key);
    chosen.limit = limit_->currentIndex();
    // The limit value is read only when a limit is set; otherwise it is 0.
    chosen.limitValue = chosen.limit ? *limitValue_->Value() : 0;
    return chosen;
}

} // namespace qor
