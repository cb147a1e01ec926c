#pragma once
// The rows of the plain input pages: a label, one edit or several joined by "x", a unit.
#include <QString>
#include <initializer_list>
#include <optional>

class QGridLayout;
class QWidget;

namespace qor {

class NumberEdit;

// Adds a row at the bottom of the grid; the label takes the first edit as its buddy.
void AddFieldRow(QGridLayout* grid, const QString& label, std::initializer_list<NumberEdit*> edits,
                 const QString& unit = {});

// An edit that takes whole numbers only.
void AcceptWholeNumbers(NumberEdit* edit);
// The edit's value when it is a whole number that fits an int.
std::optional<int> WholeNumber(const NumberEdit* edit);

} // namespace qor
