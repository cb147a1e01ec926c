#pragma once
// The frame of a sheet and its title block (основная надпись) of a text document: form 2 on
// the first sheet, form 2а on the following ones, on A4 in millimetres from the sheet's top left.
#include "note/note.h"

#include <string>
#include <vector>

namespace qor {

struct SheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline constexpr double kSheetWidth = 210;
inline constexpr double kSheetHeight = 297;

// The frame's line: 20 mm from the left edge, 5 mm from the others.
SheetRect FrameRect();

struct TitleCell {
    SheetRect rect;
    std::string text; // a caption printed in the cell, or the field's text
    bool field = false; // filled by the user, or counted (sheet, sheets)
    bool large = false; // обозначение and наименование are written larger
};

// The cells of the title block of a sheet; `sheet` and `sheets` count from 1.
std::vector<TitleCell> TitleBlockCells(const TitleBlockFields& fields, int sheet, int sheets);

// How far the title block reaches up from the frame's bottom line.
double TitleBlockHeight(int sheet);

} // namespace qor
