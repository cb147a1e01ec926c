#include "note/odt_title_block.h"

#include "note/odt_page.h"
#include "note/xml_text.h"

namespace qor {
namespace {

// The columns of the changes: изм., лист, № докум., подп., дата.
const std::vector<double> kChangeColumnsMm = {7, 10, 23, 15, 10};
const char* const kChangeLabels[] = {"Изм.", "Лист", "№ докум.", "Подп.", "Дата"};

void AddChangeLabels(FormTable& form, int row)
{
    for (int c = 0; c < 5; ++c)
        form.cells.push_back({row, c, 1, 1, "TitleLabel", XmlEscaped(kChangeLabels[c])});
}

// The frame's lines on either side take their width off the widest column, so the block fits
// within them.
constexpr double kWithinFrameMm = 2 * kOdtFrameLineMm;

std::vector<double> ChangeColumnsThen(std::vector<double> rest)
{
    std::vector<double> columns = kChangeColumnsMm;
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

} // namespace

FormTable TitleBlockForm2(const TitleBlockFields& fields)
{
    FormTable form{"Form2", ChangeColumnsThen({70 - kWithinFrameMm, 5, 5, 5, 15, 20}), std::vector<double>(8, 5.0), {}};
    AddChangeLabels(form, 2);
    const char* const roles[] = {"Разраб.", "Пров.", "Т. контр.", "Н. контр.", "Утв."};
    for (int r = 0; r < 5; ++r)
        form.cells.push_back({3 + r, 0, 1, 2, "TitleLabel", XmlEscaped(roles[r])});
    form.cells.push_back({3, 2, 1, 1, "TitleField", XmlEscaped(fields.developer)});
    form.cells.push_back({4, 2, 1, 1, "TitleField", XmlEscaped(fields.checker)});
    form.cells.push_back({0, 5, 3, 6, "TitleDesignation", XmlEscaped(fields.designation)});
    form.cells.push_back({3, 5, 5, 1, "TitleName", XmlEscaped(fields.title)});
    form.cells.push_back({3, 6, 1, 3, "TitleLabel", XmlEscaped("Лит.")});
    form.cells.push_back({3, 9, 1, 1, "TitleLabel", XmlEscaped("Лист")});
    form.cells.push_back({3, 10, 1, 1, "TitleLabel", XmlEscaped("Листов")});
    form.cells.push_back({4, 9, 1, 1, "TitleField", kOdtPageNumber});
    form.cells.push_back({4, 10, 1, 1, "TitleField", kOdtPageCount});
    form.cells.push_back({5, 6, 3, 5, "TitleName", XmlEscaped(fields.organisation)});
    return form;
}

FormTable TitleBlockForm2a(const TitleBlockFields& fields)
{
    // Rows of 5, 2, 3 and 5 mm: the second change row takes the middle two, the sheet's label
    // the top 7 mm of the last column and its number the lower 8 mm.
    FormTable form{"Form2a", ChangeColumnsThen({110 - kWithinFrameMm, 10}), {5, 2, 3, 5}, {}};
    for (int c = 0; c < 5; ++c)
        form.cells.push_back({1, c, 2, 1, "TitleLabel", ""});
    AddChangeLabels(form, 3);
    form.cells.push_back({0, 5, 4, 1, "TitleDesignation", XmlEscaped(fields.designation)});
    form.cells.push_back({0, 6, 2, 1, "TitleLabel", XmlEscaped("Лист")});
    form.cells.push_back({2, 6, 2, 1, "TitleField", kOdtPageNumber});
    return form;
}

} // namespace qor
