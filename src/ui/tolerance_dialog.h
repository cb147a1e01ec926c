#pragma once
// The dialog "Допуски": a tolerance for any of the calculation's inputs, their spread, the
// result followed with an optional limit, the number of samples and the generator's seed. It
// only collects the analysis; the command computes it and the window shows it.
#include "document/result_fields.h"
#include "study/opening_tolerance.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace qor {

class NumberEdit;

class ToleranceDialog : public QDialog {
    Q_OBJECT
public:
    // The table's columns: the input, its value in the calculation, its tolerance.
    enum Column { kInputColumn, kNominalColumn, kToleranceColumn };

    // Opens with `opening` (see OpeningTolerance) on the inputs and results of the calculation.
    ToleranceDialog(const CQORDoc& doc, const RememberedTolerance& opening, QWidget* parent = nullptr);

    // The analysis as set, once the dialog was accepted.
    RememberedTolerance Chosen() const;

    void accept() override;

private:
    struct Refusal {
        QWidget* where;
        QString message;
        int row = -1; // the table's row at fault
    };

    QWidget* MakeTable(const RememberedTolerance& opening);
    QWidget* MakeSettings(const RememberedTolerance& opening);
    void ResultChosen();
    // The first thing the analysis cannot be made with, in the order the dialog reads.
    std::optional<Refusal> FirstRefusal() const;
    std::optional<Refusal> TableRefusal() const;
    std::optional<Refusal> SettingsRefusal() const;
    std::vector<ToleranceEntry> Entries() const;

    PracticeCode code_;
    std::vector<ToleranceInput> inputs_;
    std::vector<ResultInfo> results_;
    QTableWidget* table_;
    QComboBox* spread_;
    QComboBox* result_;
    QComboBox* limit_;
    NumberEdit* limitValue_;
    QLabel* limitUnit_;
    NumberEdit* samples_;
    QLineEdit* seed_;
};

} // namespace qor
