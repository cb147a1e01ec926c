/*
 * Collects the settings of a study: an input of the calculation to vary, a from/to range with
 * point count and scale, the results to follow, and an optional goal of reaching a target value
 * for one result. The constructor builds the three sections, fills them from a remembered study
 * with Show, and only then connects the combo boxes, so the opening values are not overwritten.
 * accept runs the checks in FirstRefusal order and stays open on the first failure; Chosen packs
 * the accepted state into a RememberedStudy. Combo and list rows match inputs_ and results_ by
 * index.
 */
#include "ui/study_dialog.h"

#include "study/shown_names.h"
#include "study/study_units.h"
#include "ui/input_sheet.h"
#include "ui/message_box.h"
#include "ui/ok_cancel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// These edits accept any finite number; RangeRefusal checks from and to against the stricter
// domain of the input studied.
constexpr FieldInfo kFromField{"От", "", Domain::Finite};
constexpr FieldInfo kToField{"До", "", Domain::Finite};
constexpr FieldInfo kCountField{"Число точек", "", Domain::Finite};
constexpr FieldInfo kTargetField{"Значение результата", "", Domain::Finite};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString NumberText(double value)
{
    // Fifteen significant digits show the current value close to full double precision.
    return QString::number(value, 'g', 15);
}

NumberEdit* Edit(const char* name, const FieldInfo& field, QWidget* parent)
{
    auto* edit = new NumberEdit(name, field, parent);
    edit->setMaximumWidth(120);
    return edit;
}

} // namespace

StudyDialog::StudyDialog(const CQORDoc& doc, const RememberedStudy& opening, QWidget* parent)
    : QDialog(parent), code_(doc.PracticeType), inputs_(StudyInputsOf(doc))
{
    setWindowTitle("Исследование");
    // results_ must be filled before MakeResultsBox and MakeGoalRow, which build their rows from
    // it.
    for (const DocumentResult& result : DocumentResultsOf(code_))
        results_.push_back(result.info);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeInputBox());
    layout->addWidget(MakeResultsBox(), 1);
    layout->addWidget(MakeGoalRow());
    layout->addWidget(buttons);
    // If InputChosen(true) ran during Show, the proposed range would replace the remembered from
    // and to, so the connections come after it.
    Show(opening);
    connect(input_, &QComboBox::currentIndexChanged, this, [this] { InputChosen(true); });
    connect(goalResult_, &QComboBox::currentIndexChanged, this, &StudyDialog::GoalResultChosen);
}

QWidget* StudyDialog::MakeInputBox()
{
    auto* box = new QGroupBox("Изменяемый параметр", this);
    input_ = new QComboBox(box);
    input_->setObjectName("input");
    // Each item carries the input's key as data, which Show finds again with findData; item order
    // equals inputs_ order.
    for (const StudyInput& input : inputs_)
        input_->addItem(Text(ShownName(input.info)), QString(input.info.key));
    current_ = new QLabel(box);
    current_->setObjectName("current");
    from_ = Edit("from", kFromField, box);
    to_ = Edit("to", kToField, box);
    fromUnit_ = new QLabel(box);
    toUnit_ = new QLabel(box);
    count_ = Edit("count", kCountField, box);
    count_->RequireWhole();
    scale_ = new QComboBox(box);
    scale_->setObjectName("scale");
    scale_->addItems({"линейная", "логарифмическая"});

    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Параметр:", box), 0, 0);
    grid->addWidget(input_, 0, 1, 1, 5);
    grid->addWidget(new QLabel("Значение в расчете:", box), 1, 0);
    grid->addWidget(current_, 1, 1, 1, 5);
    grid->addWidget(new QLabel("От:", box), 2, 0);
    grid->addWidget(from_, 2, 1);
    grid->addWidget(fromUnit_, 2, 2);
    grid->addWidget(new QLabel("До:", box), 2, 3);
    grid->addWidget(to_, 2, 4);
    grid->addWidget(toUnit_, 2, 5);
    grid->addWidget(new QLabel("Число точек:", box), 3, 0);
    grid->addWidget(count_, 3, 1);
    grid->addWidget(new QLabel("Шкала:", box), 3, 3);
    grid->addWidget(scale_, 3, 4, 1, 2);
    grid->setColumnStretch(5, 1);
    return box;
}

QWidget* StudyDialog::MakeResultsBox()
{
    auto* box = new QGroupBox("Результаты", this);
    resultList_ = new QListWidget(box);
    resultList_->setObjectName("results");
    for (const ResultInfo& result : results_) {
        auto* item = new QListWidgetItem(Text(ShownName(result)), resultList_);
        // Items can be checked but not selected, so the check state alone marks what is followed.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Room for up to eight rows plus 12 pixels; with 3 results and a 16-pixel line this is 3 × 16
    // + 12 = 60 pixels.
    resultList_->setMinimumHeight(std::min<int>(results_.size(), 8) * resultList_->fontMetrics().height() + 12);
    (new QVBoxLayout(box))->addWidget(resultList_);
    return box;
}

QWidget* StudyDialog::MakeGoalRow()
{
    auto* row = new QWidget(this);
    goal_ = new QCheckBox("Найти значение параметра, при котором", row);
    goal_->setObjectName("goal");
    goalResult_ = new QComboBox(row);
    goalResult_->setObjectName("goalResult");
    // The unit follows the target; the whole name is the item's tip.
    for (const ResultInfo& result : results_) {
        // The item index equals the index in results_, which GoalResultChosen and Chosen rely on.
        goalResult_->addItem(Text(ShownSymbol(result)));
        goalResult_->setItemData(goalResult_->count() - 1, Text(ShownName(result)), Qt::ToolTipRole);
    }
    target_ = Edit("target", kTargetField, row);
    targetUnit_ = new QLabel(row);
    for (QWidget* part : std::initializer_list<QWidget*>{goalResult_, target_})
        connect(goal_, &QCheckBox::toggled, part, &QWidget::setEnabled);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(goal_);
    layout->addWidget(goalResult_);
    layout->addWidget(new QLabel("=", row));
    layout->addWidget(target_);
    layout->addWidget(targetUnit_);
    layout->addStretch(1);
    return row;
}

void StudyDialog::Show(const RememberedStudy& study)
{
    // findData gives -1 for a key that is not among the inputs, and the first input is taken
    // instead.
    input_->setCurrentIndex(std::max(0, input_->findData(QString::fromStdString(study.field))));
    // No range is proposed here, so the units follow the input while the remembered from and to
    // set next stay.
    InputChosen(false);
    from_->SetValue(study.from);
    to_->SetValue(study.to);
    count_->setText(QString::number(study.count));
    scale_->setCurrentIndex(study.log ? 1 : 0);
    const std::vector<std::string> chosen = RequestOf(study).results;
    for (int i = 0; i < resultList_->count(); ++i)
        if (std::ranges::find(chosen, results_[i].key) != chosen.end())
            resultList_->item(i)->setCheckState(Qt::Checked);
    // A goal result that is not among the results leaves the goal unchecked, the first result
    // chosen and the target edit untouched.
    const auto goal = std::ranges::find(results_, study.goalResult, [](const ResultInfo& r) { return std::string(r.key); });
    goal_->setChecked(goal != results_.end());
    goalResult_->setCurrentIndex(goal != results_.end() ? static_cast<int>(goal - results_.begin()) : 0);
    if (goal != results_.end())
        target_->SetValue(study.goalTarget);
    // Set directly because toggled fires only on a change, and an unchanged check state would
    // leave both widgets enabled.
    goalResult_->setEnabled(goal_->isChecked());
    target_->setEnabled(goal_->isChecked());
    // Called directly since the currentIndexChanged connection is made only after Show.
    GoalResultChosen();
}

void StudyDialog::InputChosen(bool propose)
{
    // The combo has no current item when the calculation has no inputs.
    if (input_->currentIndex() < 0)
        return;
    const StudyInput& input = inputs_[input_->currentIndex()];
    const QString unit = Text(DisplayUnit(input.info.unit));
    // A value of 0.5 reads "0.5" followed by a space and the unit, or just "0.5" when the unit is
    // empty.
    current_->setText(NumberText(input.current) + (unit.isEmpty() ? "" : " " + unit));
    fromUnit_->setText(unit);
    toUnit_->setText(unit);
    if (!propose)
        return;
    const StudyRange range = ProposedRange(input.current, input.info.domain);
    from_->SetValue(range.from);
    to_->SetValue(range.to);
}

void StudyDialog::GoalResultChosen()
{
    const int index = goalResult_->currentIndex();
    // The unit text comes straight from results_ as UTF-8, without DisplayUnit.
    targetUnit_->setText(index < 0 ? QString() : QString::fromUtf8(results_[index].unit));
}

StudyRange StudyDialog::Range() const
{
    // An unreadable from or to becomes NaN and an unreadable count becomes 0; RangeRefusal checks
    // each edit's Problem before using these.
    return {from_->Value().value_or(std::nan("")), to_->Value().value_or(std::nan("")),
            count_->WholeValue().value_or(0), scale_->currentIndex() == 1 ? StudyScale::Logarithmic : StudyScale::Linear};
}

std::optional<StudyDialog::Refusal> StudyDialog::RangeRefusal() const
{
    for (NumberEdit* edit : {from_, to_, count_})
        if (const QString problem = edit->Problem(false); !problem.isEmpty())
            return Refusal{edit, problem};
    const StudyRange range = Range();
    if (const auto fault = RangeFault(range)) {
        // A count outside kFewestStudyPoints to kMostStudyPoints points the message at the count
        // edit; any other range fault points at from.
        const bool count = range.count < kFewestStudyPoints || range.count > kMostStudyPoints;
        return Refusal{count ? count_ : from_, Text(*fault)};
    }
    const FieldInfo& field = inputs_[input_->currentIndex()].info;
    // Value() is dereferenced on the strength of the empty Problem found above for both edits.
    for (NumberEdit* edit : {from_, to_})
        if (!InDomain(field, *edit->Value())) {
            // The message names the edit at fault, with the rule of the input studied.
            const std::string name = edit->FieldName().toStdString();
            FieldInfo named = field;
            // named.name points into the local string, which lives until the message is built on
            // the next line.
            named.name = name.c_str();
            return Refusal{edit, Text(OutOfDomainMessage(named))};
        }
    return std::nullopt;
}

std::optional<StudyDialog::Refusal> StudyDialog::ResultsRefusal() const
{
    // A goal counts as a followed result, so a study with only a goal passes.
    bool any = goal_->isChecked();
    for (int i = 0; i < resultList_->count(); ++i)
        any = any || resultList_->item(i)->checkState() == Qt::Checked;
    if (!any)
        return Refusal{resultList_, "Отметьте хотя бы один результат."};
    if (goal_->isChecked())
        if (const QString problem = target_->Problem(false); !problem.isEmpty())
            return Refusal{target_, problem};
    return std::nullopt;
}

std::optional<StudyDialog::Refusal> StudyDialog::FirstRefusal() const
{
    // Checked first, so RangeRefusal and Chosen can index inputs_ by the combo's current index.
    if (inputs_.empty())
        return Refusal{input_, "У этого расчета нет исходных данных для исследования."};
    if (auto refusal = RangeRefusal())
        return refusal;
    return ResultsRefusal();
}

void StudyDialog::accept()
{
    if (const std::optional<Refusal> refusal = FirstRefusal()) {
        refusal->where->setFocus();
        // A line edit also gets its text selected, so typing replaces the faulty value.
        if (auto* edit = qobject_cast<QLineEdit*>(refusal->where))
            edit->selectAll();
        ShowMessage(this, QMessageBox::Warning, windowTitle(), refusal->message);
        return;
    }
    QDialog::accept();
}

RememberedStudy StudyDialog::Chosen() const
{
    const StudyRange range = Range();
    RememberedStudy study;
    study.code = CodeNumber(code_);
    study.field = inputs_[input_->currentIndex()].info.key;
    study.from = range.from;
    study.to = range.to;
    study.count = range.count;
    study.log = range.scale == StudyScale::Logarithmic ? 1 : 0;
    // The result sought is followed too, checked or not.
    const int sought = goal_->isChecked() ? goalResult_->currentIndex() : -1;
    std::vector<std::string> chosen;
    for (int i = 0; i < resultList_->count(); ++i)
        if (resultList_->item(i)->checkState() == Qt::Checked || i == sought)
            chosen.emplace_back(results_[i].key);
    study.results = JoinedNames(chosen);
    if (goal_->isChecked()) {
        // Without a goal, goalResult and goalTarget keep the RememberedStudy defaults.
        study.goalResult = results_[goalResult_->currentIndex()].key;
        // The target value was checked by ResultsRefusal before accept could succeed.
        study.goalTarget = *target_->Value();
    }
    return study;
}

} // namespace qor
