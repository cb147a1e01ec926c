#pragma once
// A surface that keeps every item drawn on it, in order: for tests and for text listings.
#include "report/report_surface.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qor {

struct DrawnItem {
    // text, mono, bitmap, image, line, fill, pen (x = width), ellipse, and text on a baseline:
    // baseline-left, baseline-centre, baseline-right
    std::string kind;
    int x = 0;
    int y = 0;
    ColorRef colour = kBlack;
    std::string text; // the text, the picture's name, or the far corner of a line or fill
    PictureSize size = {}; // of a picture
};

// Where a line or fill drawn from (x, y) ends, or an ellipse's box: the numbers in its text.
std::pair<int, int> FarCorner(const DrawnItem& item);

// The width of a text on the page, in page units.
using TextMeasure = std::function<int(const std::string&)>;

// Without the page font at hand: 7 units a character, about the page font's mean advance.
int NominalTextWidth(const std::string& text);

class RecordingSurface : public ReportSurface {
public:
    explicit RecordingSurface(int lineHeight = 16, TextMeasure measure = NominalTextWidth)
        : lineHeight_(lineHeight), measure_(std::move(measure))
    {
    }

    void SetTextColour(ColorRef colour) override { colour_ = colour; }
    void TextOut(int x, int y, const std::string& text) override;
    PictureSize DrawMonochromeBitmap(const Picture& bitmap, int x, int y) override;
    PictureSize DrawBitmap(const Picture& bitmap, int x, int y) override;
    PictureSize DrawImage(const Picture& image, int x, int y) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPen(ColorRef colour, int width) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOnBaseline(int x, int y, const std::string& text, TextAnchor anchor) override;
    void FillRect(int left, int top, int right, int bottom, ColorRef colour) override;
    int LineHeight() const override { return lineHeight_; }
    int TextWidth(const std::string& text) const override { return measure_(text); }
    void SetFont(PageFont) override {}

    const std::vector<DrawnItem>& Items() const { return items_; }
    // One line per item: kind, x, y, #RRGGBB and the text or name.
    std::string Listing() const;

private:
    PictureSize Record(const char* kind, const Picture& picture, int x, int y);
    int lineHeight_;
    TextMeasure measure_;
    ColorRef colour_ = kBlack;
    ColorRef penColour_ = kBlack;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<DrawnItem> items_;
};

} // namespace qor
