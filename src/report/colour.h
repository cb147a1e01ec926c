#pragma once
// Colours as 0x00BBGGRR values, the form in which the settings file keeps them.
#include <cstdint>

namespace qor {

using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b)
{
    return static_cast<ColorRef>(r & 0xFF) | (static_cast<ColorRef>(g & 0xFF) << 8) |
           (static_cast<ColorRef>(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

// The colour roles of the report page; the user may change all but FormulaColour.
struct ColourRoles {
    ColorRef HeadingColour = Rgb(0, 0, 128);
    ColorRef CommentColour = Rgb(0, 128, 0);
    ColorRef AnswerColour = Rgb(128, 0, 0);
    ColorRef FormulaColour = Rgb(0, 0, 0);
    ColorRef DimensionColour = Rgb(255, 128, 127);
    ColorRef WarningColour = Rgb(204, 85, 0); // dark orange: a step outside its formula's range
};

} // namespace qor
