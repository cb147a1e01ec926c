#pragma once
// The dialog "Исследование": which input to step and through what range, which results to
// follow, and an optional goal. It only collects the study; the window computes and shows it.
#include "study/opening_study.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace qor {

class NumberEdit;

class StudyDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with `opening` (see OpeningStudy) on the inputs and results of the calculation.
    StudyDialog(const CQORDoc& doc, const RememberedStudy& opening, QWidget* parent = nullptr);

    // The study as set, once the dialog was accepted.
    RememberedStudy Chosen() const;

    void accept() override;

private:
    struct Refusal {
        QWidget* where;
        QString message;
    };

    QWidget* MakeInputBox();
    QWidget* MakeResultsBox();
    QWidget* MakeGoalRow();
    void Show(const RememberedStudy& study);
    // The value and unit of the input chosen; with `propose`, a range around its value too.
    void InputChosen(bool propose);
    void GoalResultChosen();
    StudyRange Range() const;
    // The first thing the study cannot be made with, in the order the dialog reads.
    std::optional<Refusal> FirstRefusal() const;
    std::optional<Refusal> RangeRefusal() const;
    std::optional<Refusal> ResultsRefusal() const;

    PracticeCode code_;
    std::vector<StudyInput> inputs_;
    std::vector<ResultInfo> results_;
    QComboBox* input_;
    QLabel* current_;
    NumberEdit* from_;
    NumberEdit* to_;
    QLabel* fromUnit_;
    QLabel* toUnit_;
    NumberEdit* count_;
    QComboBox* scale_;
    QListWidget* resultList_;
    QCheckBox* goal_;
    QComboBox* goalResult_;
    NumberEdit* target_;
    QLabel* targetUnit_;
};

} // namespace qor
