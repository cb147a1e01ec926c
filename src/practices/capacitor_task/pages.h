#pragma once
// Input of the schematic task: the two capacitors, then their connection.
#include "practices/capacitor_task/input.h"
#include "ui/input_sheet.h"

class QButtonGroup;
class QComboBox;

namespace qor {

struct InputContext;

class CZadacha_11 : public InputPage {
    Q_OBJECT
public:
    explicit CZadacha_11(QWidget* parent = nullptr);
    NumberEdit* C1;
    NumberEdit* TKE1;
    QComboBox* Group1;
    NumberEdit* C2;
    NumberEdit* TKE2;
    QComboBox* Group2;
};

class CZadacha_12 : public InputPage {
    Q_OBJECT
public:
    explicit CZadacha_12(QWidget* parent = nullptr);
    // −1 when no radio is checked (a file may hold another number).
    int Connection() const;
    void SetConnection(int connection);

private:
    QButtonGroup* connection_;
};

class CapacitorTaskSheet : public InputSheet {
    Q_OBJECT
public:
    CapacitorTaskSheet(const CapacitorTaskInput& shown, QWidget* parent = nullptr);
    void Apply(CapacitorTaskInput& input) const;

    CZadacha_11* Capacitors;
    CZadacha_12* Connections;
};

bool RunCapacitorTaskInput(InputContext& context);

} // namespace qor
