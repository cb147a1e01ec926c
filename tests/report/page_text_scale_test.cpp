// Text at every zoom and device pixel ratio: each text of every example page, drawn as the
// report view or the print preview draws it, has the ink of the whole text drawn at that
// scale, no less, no more.
#include "document/practice_registry.h"
#include "report/qt_page_fonts.h"
#include "report/qt_picture_catalogue.h"
#include "report/qt_report_surface.h"
#include "support/calculation_pages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct PlacedText {
    int x;
    int y;
    std::string text;
};

// Keeps the texts of a page where the surface places them (text on a baseline included) and
// draws nothing else that matters: the pictures of the catalogue below are empty.
class TextCollector : public QtReportSurface {
public:
    using QtReportSurface::QtReportSurface;
    void TextOut(int x, int y, const std::string& text) override { texts.push_back({x, y, text}); }
    std::vector<PlacedText> texts;
};

std::vector<PlacedText> ExampleTexts(PracticeCode code)
{
    CQORDoc doc;
    doc.PracticeType = code;
    FindPractice(code)->loadExample(doc);
    const QtPictureCatalogue none("/nonexistent", "/nonexistent");
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TextCollector collector(painter);
    test::ForEachPage(doc, none, [&](ReportView& view) {
        for (int hardCopy : {0, 1})
            view.DrawPage(collector, view.LineStep, hardCopy);
    });
    return collector.texts;
}

struct Scale {
    const char* what;
    double zoom;
    double pixelRatio;
};

constexpr int kMargin = 4; // device pixels of paper around the text

// The ink drawn on a page of that scale, on a pixel device as the view draws: what `draw`
// puts there with the painter set up for page units. In device pixels of the page, right and
// bottom exclusive.
template <typename Draw>
QRect InkOnPage(const PlacedText& placed, const Scale& scale, Draw draw)
{
    const double factor = scale.zoom * scale.pixelRatio;
    // The image starts a few pixels before the text's cell, which keeps its fraction of a pixel.
    const QPoint origin(static_cast<int>(std::floor(placed.x * factor)) - kMargin,
                        static_cast<int>(std::floor(placed.y * factor)) - kMargin);
    QImage image(static_cast<int>(std::ceil((PageTextWidth(placed.text) + 1) * factor)) + 2 * kMargin,
                 static_cast<int>(std::ceil(17 * factor)) + 2 * kMargin, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale.pixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-QPointF(origin) / scale.pixelRatio);
        painter.scale(scale.zoom, scale.zoom);
        draw(painter);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(origin);
}

// The text as the report view draws it, through the surface.
QRect InkOfSurfaceText(const PlacedText& placed, const Scale& scale)
{
    return InkOnPage(placed, scale, [&](QPainter& painter) {
        QtReportSurface surface(painter);
        surface.TextOut(placed.x, placed.y, placed.text);
    });
}

// The text as the print preview shows it: drawn through the surface for the printer, which
// the preview keeps as a picture and plays back at its zoom.
QRect InkOfPreviewedText(const PlacedText& placed, const Scale& scale)
{
    QPicture printed;
    {
        QPainter printer(&printed);
        QtReportSurface surface(printer);
        surface.TextOut(placed.x, placed.y, placed.text);
    }
    return InkOnPage(placed, scale, [&](QPainter& painter) { painter.drawPicture(0, 0, printed); });
}

// The glyphs of the whole text drawn straight by the painter at that scale: where its ink
// belongs.
QRect InkOfWholeText(const PlacedText& placed, const Scale& scale)
{
    return InkOnPage(placed, scale, [&](QPainter& painter) {
        painter.setFont(PageQFont(PageFont::Default));
        painter.drawText(QPointF(placed.x, placed.y + QFontMetricsF(painter.font()).ascent()),
                         QString::fromStdString(placed.text));
    });
}

std::string Shown(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

class PageTextScale : public ::testing::TestWithParam<PracticeCode> {};

TEST_P(PageTextScale, EveryTextIsDrawnWholeAtTheScaleOfThePage)
{
    const Scale scales[] = {{"50 %", 0.5, 1}, {"75 %", 0.75, 1}, {"150 %", 1.5, 1},
                            {"90 % at a device pixel ratio of 1.25", 0.9, 1.25}};
    const struct {
        const char* what;
        QRect (*ink)(const PlacedText&, const Scale&);
    } ways[] = {{"on the screen", InkOfSurfaceText}, {"in the print preview", InkOfPreviewedText}};
    const std::vector<PlacedText> texts = ExampleTexts(GetParam());
    ASSERT_FALSE(texts.empty());
    for (const auto& way : ways)
        for (const Scale& scale : scales) {
            // A glyph may land a pixel to either side of where the painter alone puts it.
            const auto same = [](int a, int b) { return std::abs(a - b) <= 1; };
            const auto cut = std::ranges::find_if(texts, [&](const PlacedText& placed) {
                const QRect ink = way.ink(placed, scale);
                const QRect whole = InkOfWholeText(placed, scale);
                return !(same(ink.left(), whole.left()) && same(ink.right(), whole.right()) &&
                         same(ink.top(), whole.top()) && same(ink.bottom(), whole.bottom()));
            });
            if (cut != texts.end())
                ADD_FAILURE() << way.what << " at " << scale.what << ": \"" << cut->text << "\" at (" << cut->x
                              << ", " << cut->y << ") has ink in " << Shown(way.ink(*cut, scale))
                              << ", the whole text in " << Shown(InkOfWholeText(*cut, scale));
        }
}

INSTANTIATE_TEST_SUITE_P(Examples, PageTextScale, ::testing::ValuesIn(test::CatalogueCodes()),
                         [](const ::testing::TestParamInfo<PracticeCode>& info) { return "code" + std::to_string(CodeNumber(info.param)); });

} // namespace
} // namespace qor
