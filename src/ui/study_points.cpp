/*
 * Fills a read-only table with a study's points. The first column holds the input, followed by one
 * column per result. The last two columns mark points outside a formula's range and give the
 * reason a point was skipped. Numbers show in %.7G form and non-finite values as the gap text.
 * Each warned row is tinted across all its columns.
 */
#include "ui/study_points.h"

#include "report/number_format.h"
#include "study/shown_names.h"
#include "study/study_table.h"
#include "study/study_units.h"

#include <QHeaderView>
#include <QTableWidget>
#include <cmath>

namespace qor {

namespace {

// Background given to each cell of a warned point's row.
const QColor kWarnedRow(255, 232, 210);

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled and selectable but never editable, since ItemIsEditable is left out.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString Number(double value)
{
    // NaN or infinity shows as kGapText, so a gap's missing values read "—".
    return std::isfinite(value) ? QString::fromStdString(FormatNumber("%.7G", value)) : QString(kGapText);
}

} // namespace

void FillStudyTable(QTableWidget& table, const Study& study)
{
    // Symbols over the columns, the whole names in their tips.
    std::vector<std::pair<std::string, std::string>> titles{
        {ColumnTitle(ShownSymbol(study.field).c_str(), DisplayUnit(study.field.unit)), ShownName(study.field)}};
    for (const ResultInfo& result : study.results)
        titles.emplace_back(ColumnTitle(ShownSymbol(result).c_str(), result.unit), ShownName(result));
    // These two columns have no tip; below they are addressed as columnCount() - 2 and
    // columnCount() - 1.
    titles.emplace_back("Вне области применимости", "");
    titles.emplace_back("Причина пропуска", "");
    // The count is one input column, plus one per result, plus two; for example, three results
    // give six columns.
    table.setColumnCount(static_cast<int>(titles.size()));
    for (int column = 0; column < table.columnCount(); ++column) {
        auto* header = new QTableWidgetItem(QString::fromStdString(titles[column].first));
        header->setToolTip(QString::fromStdString(titles[column].second));
        table.setHorizontalHeaderItem(column, header);
    }
    table.setRowCount(static_cast<int>(study.points.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const StudyPoint& point = study.points[row];
        table.setItem(row, 0, Cell(Number(point.input)));
        // Values go into columns 1 onward, in the order of study.results.
        for (std::size_t r = 0; r < point.values.size(); ++r)
            table.setItem(row, static_cast<int>(r) + 1, Cell(Number(point.values[r])));
        table.setItem(row, table.columnCount() - 2, Cell(point.warned ? "да" : ""));
        table.setItem(row, table.columnCount() - 1, Cell(QString::fromStdString(point.gap)));
        // The reason is text, so it reads left-aligned, unlike the numeric cells.
        table.item(row, table.columnCount() - 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (point.warned)
            for (int column = 0; column < table.columnCount(); ++column)
                table.item(row, column)->setBackground(kWarnedRow);
    }
    table.verticalHeader()->setVisible(false);
    // Rows are six pixels taller than the font's height.
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    // Sized after filling, so the widths fit the texts just set.
    table.resizeColumnsToContents();
}

} // namespace qor
