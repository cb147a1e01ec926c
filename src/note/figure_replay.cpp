/*
 * Draws a recorded note figure, or a single formula picture, onto a ReportSurface. Each
 * DrawnItem's kind string selects one surface call, and any kind not matched falls to text.
 * Picture names ending in ".bmp" are taken from files through the catalogue, reloaded if not yet
 * loaded. Other picture names are parsed as built-in bitmap numbers. Text is always set black, and
 * the pen is reset to black, width 1, after a figure.
 */
#include "note/figure_replay.h"

#include "report/picture.h"


namespace qor {

namespace {

// A document is printed in black: the page's colours of values and units say nothing there.
void ReplayText(const DrawnItem& item, ReportSurface& surface)
{
    surface.SetTextColour(kBlack);
    // Only "text" uses TextOut. Every other kind reaching here is drawn on its baseline, and any
    // kind besides the left and centre ones is anchored right.
    if (item.kind == "text")
        surface.TextOut(item.x, item.y, item.text);
    else
        surface.TextOnBaseline(item.x, item.y, item.text,
                               item.kind == "baseline-left"     ? TextAnchor::Left
                               : item.kind == "baseline-centre" ? TextAnchor::Centre
                                                                : TextAnchor::Right);
}

int BitmapNumber(const std::string& name)
{
    try {
        // stoi reads leading digits, so "216x" gives 216. No digits, or a number too large, throws
        // a std::exception subclass.
        return std::stoi(name);
    } catch (const std::exception&) {
        return -1; // no built-in bitmap has it: drawn as an empty picture
    }
}

// Some pictures (the radiators' drawings) are read from the folder only when a page asks.
const Picture& FileImage(const PictureCatalogue& pictures, const std::string& name)
{
    const Picture& loaded = pictures.FormulaImage(name);
    // A picture already in the catalogue is returned as it is; only an empty one triggers a reload
    // from the folder.
    return loaded.IsEmpty() ? pictures.ReloadFormulaImage(name) : loaded;
}

} // namespace

const Picture& NotePicture(const std::string& picture, const PictureCatalogue& pictures)
{
    return picture.ends_with(".bmp") ? FileImage(pictures, picture) : pictures.ResourceBitmap(BitmapNumber(picture));
}

void DrawFormulaPicture(const std::string& picture, ReportSurface& surface, const PictureCatalogue& pictures)
{
    surface.SetTextColour(kBlack);
    // File pictures are drawn as colour images, built-in ones as monochrome bitmaps in the black
    // text colour set above.
    if (picture.ends_with(".bmp"))
        surface.DrawImage(NotePicture(picture, pictures), 0, 0);
    else
        surface.DrawMonochromeBitmap(NotePicture(picture, pictures), 0, 0);
}

void ReplayFigure(const NoteFigure& figure, ReportSurface& surface, const PictureCatalogue& pictures)
{
    for (const DrawnItem& item : figure.items) {
        // Computed for every item but used only by line, ellipse and fill.
        const auto [x, y] = FarCorner(item);
        if (item.kind == "image") {
            surface.DrawImage(FileImage(pictures, item.text), item.x, item.y);
        } else if (item.kind == "mono") {
            surface.SetTextColour(kBlack);
            surface.DrawMonochromeBitmap(pictures.ResourceBitmap(BitmapNumber(item.text)), item.x, item.y);
        } else if (item.kind == "bitmap") {
            surface.DrawBitmap(pictures.ResourceBitmap(BitmapNumber(item.text)), item.x, item.y);
        } else if (item.kind == "line") {
            surface.MoveTo(item.x, item.y);
            surface.LineTo(x, y);
        } else if (item.kind == "pen") {
            // For a pen item, x carries the pen width.
            surface.SetPen(item.colour, item.x);
        } else if (item.kind == "ellipse") {
            surface.Ellipse(item.x, item.y, x, y);
        } else if (item.kind == "fill") {
            surface.FillRect(item.x, item.y, x, y, item.colour);
        } else {
            ReplayText(item, surface);
        }
    }
    // Later drawing on the surface does not inherit the last pen item of the figure.
    surface.SetPen(kBlack, 1);
}

} // namespace qor
