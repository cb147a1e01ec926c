/*
 * Records each drawing call as a DrawnItem in call order instead of drawing, so a test can read
 * Items or a text Listing. Text and pictures carry the text colour set last, lines and ellipses
 * the pen colour, and fills their own colour. MoveTo only moves the pen; LineTo records from the
 * pen's place and then moves the pen on. The far corners of lines, fills and ellipses are kept as
 * two numbers in the text field, which FarCorner reads back.
 */
#include "report/recording_surface.h"

#include "report/picture.h"

#include <cstdio>
#include <sstream>

namespace qor {

int NominalTextWidth(const std::string& text)
{
    constexpr int kAdvance = 7;
    // UTF-8: every byte but the continuation bytes starts a character.
    int characters = 0;
    // Example: "né" is three bytes, since é takes two, so it counts as two characters and measures
    // 14 units.
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return characters * kAdvance;
}

void RecordingSurface::TextOut(int x, int y, const std::string& text)
{
    items_.push_back({"text", x, y, colour_, text});
}

PictureSize RecordingSurface::Record(const char* kind, const Picture& picture, int x, int y)
{
    items_.push_back({kind, x, y, colour_, picture.Name(), {picture.Width(), picture.Height()}});
    return {picture.Width(), picture.Height()};
}

PictureSize RecordingSurface::DrawMonochromeBitmap(const Picture& bitmap, int x, int y)
{
    return Record("mono", bitmap, x, y);
}

PictureSize RecordingSurface::DrawBitmap(const Picture& bitmap, int x, int y)
{
    return Record("bitmap", bitmap, x, y);
}

PictureSize RecordingSurface::DrawImage(const Picture& image, int x, int y)
{
    return Record("image", image, x, y);
}

void RecordingSurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void RecordingSurface::LineTo(int x, int y)
{
    // The item's x and y are where the line starts, and its text is the end point.
    items_.push_back({"line", penX_, penY_, penColour_, std::to_string(x) + " " + std::to_string(y)});
    MoveTo(x, y);
}

void RecordingSurface::SetPen(ColorRef colour, int width)
{
    penColour_ = colour;
    items_.push_back({"pen", width, 0, colour, ""});
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom)
{
    items_.push_back({"ellipse", left, top, penColour_, std::to_string(right) + " " + std::to_string(bottom)});
}

void RecordingSurface::TextOnBaseline(int x, int y, const std::string& text, TextAnchor anchor)
{
    const char* kind = anchor == TextAnchor::Left     ? "baseline-left"
                       : anchor == TextAnchor::Centre ? "baseline-centre"
                                                      : "baseline-right";
    items_.push_back({kind, x, y, colour_, text});
}

void RecordingSurface::FillRect(int left, int top, int right, int bottom, ColorRef colour)
{
    items_.push_back({"fill", left, top, colour, std::to_string(right) + " " + std::to_string(bottom)});
}

std::pair<int, int> FarCorner(const DrawnItem& item)
{
    std::istringstream in(item.text);
    int x = item.x;
    // With empty text, the item's own x and y are returned.
    int y = item.y;
    in >> x >> y;
    return {x, y};
}

std::string RecordingSurface::Listing() const
{
    std::string out;
    for (const DrawnItem& item : items_) {
        // Eight bytes hold the '#', six hex digits and the terminator.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", RedOf(item.colour), GreenOf(item.colour),
                      BlueOf(item.colour));
        out += item.kind + " " + std::to_string(item.x) + " " + std::to_string(item.y) + " " + colour + " " +
               item.text + "\n";
    }
    return out;
}

} // namespace qor
