/*
 * Helpers for form grids: a caption in column 0, one or more number edits joined by "x" in column
 * 1, and an optional unit in column 2, plus labels named by a number.
 */
#include "ui/field_rows.h"

#include "ui/input_sheet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace qor {

void AddFieldRow(QGridLayout* grid, const QString& label, std::initializer_list<NumberEdit*> edits,
                 const QString& unit)
{
    QWidget* page = grid->parentWidget();
    const int row = grid->rowCount();
    auto* caption = new QLabel(label, page);
    // The caption's buddy is the first edit, so there must be at least one.
    caption->setBuddy(*edits.begin());
    grid->addWidget(caption, row, 0);
    auto* fields = new QHBoxLayout;
    bool first = true;
    for (NumberEdit* edit : edits) {
        // A separator goes between each pair of edits: three edits give edit x edit x edit.
        if (!first)
            fields->addWidget(new QLabel("x", page));
        fields->addWidget(edit);
        first = false;
    }
    grid->addLayout(fields, row, 1);
    // An empty unit leaves column 2 of the row empty.
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, page), row, 2);
}

QLabel* NumberedLabel(const QString& number, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(number);
    return label;
}

} // namespace qor
