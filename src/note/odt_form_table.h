#pragma once
// A table of fixed cells in millimetres, as the title block's forms are drawn: each cell where it
// starts, how many rows and columns it spans, and its paragraph's content as ODF markup.
#include <string>
#include <vector>

namespace qor {

struct FormCell {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    const char* paragraphStyle = "TitleLabel";
    std::string content; // ODF markup, escaped
};

struct FormTable {
    std::string name; // names its table and its styles
    std::vector<double> columnsMm;
    std::vector<double> rowsMm;
    std::vector<FormCell> cells;
};

// Automatic styles of the table, its columns and its rows.
std::string FormTableStyles(const FormTable& form);
std::string FormTableXml(const FormTable& form);

} // namespace qor
