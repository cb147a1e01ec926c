#pragma once
// What a report needs from the drawing platform. Page units, origin top left, y downwards.
#include "report/colour.h"

#include <string>

namespace qor {

class Picture;

// The page font, and the three bold fonts of the start page.
enum class PageFont { Default, StartLarge, StartMiddle, StartSmall };

// Where text written on a baseline lies from its x.
enum class TextAnchor { Left, Centre, Right };

struct PictureSize {
    int width = 0;
    int height = 0;
};

class ReportSurface {
public:
    virtual ~ReportSurface() = default;
    // Colour of following text and ink of following monochrome bitmaps.
    virtual void SetTextColour(ColorRef colour) = 0;
    // Text in the page font, top-left of the first character cell at (x, y); it erases nothing.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Ink pixels in the text colour, paper white.
    virtual PictureSize DrawMonochromeBitmap(const Picture& bitmap, int x, int y) = 0;
    virtual PictureSize DrawBitmap(const Picture& bitmap, int x, int y) = 0;
    // A picture loaded from a file, 1:1.
    virtual PictureSize DrawImage(const Picture& image, int x, int y) = 0;
    // Lines with the default pen: black, one unit wide.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // The pen of following lines and ellipses; whoever changes it sets the default back.
    virtual void SetPen(ColorRef colour, int width) = 0;
    // An ellipse outlined with the pen and filled white, in the box from (left, top) up to
    // but not including (right, bottom).
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Text in the page font with its baseline at y, starting at, centred on or ending at x.
    virtual void TextOnBaseline(int x, int y, const std::string& text, TextAnchor anchor) = 0;
    virtual void FillRect(int left, int top, int right, int bottom, ColorRef colour) = 0;
    // Cell height of the font selected now.
    virtual int LineHeight() const = 0;
    // How far text in the font selected now reaches from its x: the width TextOut covers.
    virtual int TextWidth(const std::string& text) const = 0;
    // Used by the start page only; reports keep the default font.
    virtual void SetFont(PageFont font) = 0;
};

// The record handed by value to every report routine.
struct ReportCursor {
    ReportSurface& surface;
    int lineStep;
    int y;
    int hardCopy; // 1 when drawn for the printer or the clipboard
};

} // namespace qor
