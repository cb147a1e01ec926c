#pragma once
// The rows of the plain input pages: a label, one edit or several joined by "x", a unit.
#include <QString>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

namespace qor {

class NumberEdit;

// Adds a row at the bottom of the grid; the label takes the first edit as its buddy.
void AddFieldRow(QGridLayout* grid, const QString& label, std::initializer_list<NumberEdit*> edits,
                 const QString& unit = {});

// A label with the number the tests and the help find it by, for labels whose text changes.
QLabel* NumberedLabel(const QString& number, const QString& text, QWidget* parent);

} // namespace qor
