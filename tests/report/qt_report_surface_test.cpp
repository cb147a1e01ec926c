/*
 * Draws on QImage pages and a PDF through QtReportSurface and reads the result back pixel by
 * pixel. A page is filled with a colour no drawing uses, so untouched pixels can be told from
 * drawn ones, white included. The tests cover the page font's line step, monochrome bitmaps inked
 * in the text colour, pens, anchored and underlined text, and one-to-one colour pictures. They
 * also check that scaled pages and PDFs take a picture's vector form, that text keeps its page
 * width at any scale, and that text cells are transparent and kept apart by colour and scale.
 */
#include "report/qt_page_fonts.h"
#include "report/qt_page_render.h"
#include "report/qt_picture.h"
#include "report/qt_report_surface.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The dark blue background is a colour the surface never paints, so any pixel still that colour
// was left untouched.
QImage Page()
{
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(QColor(0, 0, 190));
    return page;
}

TEST(QtReportSurface, PageFontLineIsSixteenUnits)
{
    // The test expects one line of the page font to step 16 page units.
    EXPECT_EQ(MeasureLineStep(), 16);
}

TEST(QtReportSurface, MonochromeBitmapTakesTheTextColourOnWhitePaper)
{
    QImage mono(4, 2, QImage::Format_Mono);
    // Colour index 0 is black ink and index 1 white; filling with 1 makes the whole bitmap white
    // before the one ink pixel is set.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(1);
    mono.setPixel(0, 0, 0); // one ink pixel
    QtPicture bitmap("m", mono);

    QImage page = Page();
    {
        QPainter painter(&page);
        QtReportSurface surface(painter);
        surface.SetTextColour(Rgb(255, 128, 127));
        // The returned size is the bitmap's own, 4 × 2, with no scaling on this page.
        const PictureSize size = surface.DrawMonochromeBitmap(bitmap, 10, 20);
        EXPECT_EQ(size.width, 4);
        EXPECT_EQ(size.height, 2);
    }
    // The ink pixel takes the text colour, while the white bits are painted as white paper rather
    // than left transparent.
    EXPECT_EQ(page.pixelColor(10, 20), QColor(255, 128, 127));
    EXPECT_EQ(page.pixelColor(11, 20), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(13, 21), QColor(Qt::white));
    // The bitmap drawn at x = 10 and 4 wide covers columns 10…13, so column 14 must keep the
    // background.
    EXPECT_EQ(page.pixelColor(14, 21), QColor(0, 0, 190)); // nothing drawn beyond the bitmap
}

TEST(QtReportSurface, PensDrawLinesAndEllipsesUntilTheDefaultIsSetBack)
{
    QImage page = Page();
    {
        QPainter painter(&page);
        QtReportSurface surface(painter);
        // A 2-unit blue pen for the first line; the later SetPen calls replace it.
        surface.SetPen(Rgb(0, 0, 255), 2);
        surface.MoveTo(10, 10);
        surface.LineTo(60, 10);
        surface.SetPen(Rgb(128, 0, 0), 1);
        // The box spans 100…105 by 40…45; the outline takes the current dark red pen and the
        // inside is filled white.
        surface.Ellipse(100, 40, 105, 45);
        // Setting black of width 1 back is what the last line is drawn with.
        surface.SetPen(kBlack, 1);
        surface.MoveTo(10, 80);
        surface.LineTo(60, 80);
    }
    int blueRows = 0; // the line is two units wide
    // Rows 8…12 at x = 30 straddle the line at y = 10, and exactly two of them must be blue for a
    // 2-unit pen.
    for (int y = 8; y <= 12; ++y)
        blueRows += page.pixelColor(30, y) == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blueRows, 2);
    // (100, 42) lies on the left edge of the ellipse's box, where the outline runs.
    EXPECT_EQ(page.pixelColor(100, 42), QColor(128, 0, 0));
    EXPECT_EQ(page.pixelColor(102, 42), QColor(Qt::white)); // filled white inside
    // Column 106 is past the box's right edge at 105, so the background shows there.
    EXPECT_EQ(page.pixelColor(106, 42), QColor(0, 0, 190));
    EXPECT_EQ(page.pixelColor(30, 80), QColor(Qt::black));
}

TEST(QtReportSurface, TextOnABaselineStartsEndsOrCentresAtItsX)
{
    QImage page(300, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Returns the first and last non-white columns in rows top to bottom − 1; when nothing is
    // inked it returns (page width, −1).
    const auto inkColumns = [&page](int top, int bottom) {
        int first = page.width(), last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) != QColor(Qt::white)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    {
        QPainter painter(&page);
        QtReportSurface surface(painter);
        // The three baselines at y = 20, 50 and 80 keep the three texts in separate bands for
        // inkColumns.
        surface.TextOnBaseline(150, 20, "45", TextAnchor::Left);
        surface.TextOnBaseline(150, 50, "45", TextAnchor::Right);
        surface.TextOnBaseline(150, 80, "45", TextAnchor::Centre);
    }
    const auto [leftStart, leftEnd] = inkColumns(5, 25);
    EXPECT_GE(leftStart, 150);
    // A glyph's side bearing may leave up to two blank columns after the anchor.
    EXPECT_LE(leftStart, 152);
    const auto [rightStart, rightEnd] = inkColumns(35, 55);
    EXPECT_LE(rightEnd, 150);
    EXPECT_GE(rightEnd, 147);
    const auto [centreStart, centreEnd] = inkColumns(65, 85);
    // The midpoint of the centred ink must lie within 2 columns of the anchor at 150.
    EXPECT_LE(std::abs((centreStart + centreEnd) / 2 - 150), 2);
    // The baseline: no ink of the digits below it.
    const auto [belowStart, belowEnd] = inkColumns(21, 30);
    // A last column of −1 is inkColumns' value for an empty band.
    EXPECT_EQ(belowEnd, -1);
}

// The start page's headings are underlined; the page lies on the desk wherever the window puts it.
TEST(QtReportSurface, AnUnderlineStaysUnderItsTextWhereverThePageLies)
{
    // Each pass shifts the painter by another offset, including odd ones like 41.
    for (const int desk : {0, 16, 41}) {
        QImage window(500, 60, QImage::Format_RGB32);
        window.fill(Qt::white);
        {
            QPainter painter(&window);
            painter.translate(desk, 0);
            QtReportSurface surface(painter);
            surface.SetFont(PageFont::StartMiddle);
            surface.TextOut(100, 0, "ВОЗМОЖНОСТИ");
        }
        int first = window.width();
        int last = -1;
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                if (window.pixelColor(x, y) != QColor(Qt::white)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        // If any part of the heading, its underline for one, were drawn without the painter's
        // translation, it would start near x = 100 and fail this bound for offsets 16 and 41.
        EXPECT_GE(first, desk + 100) << desk;
        EXPECT_LE(first, desk + 104) << desk;
        // The ink may end at most 2 columns past the text's advance measured with the same page
        // font.
        EXPECT_LE(last, desk + 100 + QFontMetrics(PageQFont(PageFont::StartMiddle)).horizontalAdvance("ВОЗМОЖНОСТИ") + 2)
            << desk;
    }
}

TEST(QtReportSurface, ColourPicturesAreCopiedOneToOne)
{
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QtPicture picture("c", image);
    // A picture with a null QImage, to check that drawing it paints nothing.
    QtPicture empty("e", QImage());
    QImage page = Page();
    {
        QPainter painter(&page);
        QtReportSurface surface(painter);
        surface.DrawImage(picture, 5, 5);
        const PictureSize none = surface.DrawImage(empty, 50, 50);
        // An empty picture reports a zero width and paints nothing at (50, 50).
        EXPECT_EQ(none.width, 0);
    }
    EXPECT_EQ(page.pixelColor(7, 7), QColor(10, 200, 30));
    // The 3 × 3 picture at (5, 5) covers 5…7, so (8, 8) keeps the background; no scaling widens
    // it.
    EXPECT_EQ(page.pixelColor(8, 8), QColor(0, 0, 190));
    EXPECT_EQ(page.pixelColor(50, 50), QColor(0, 0, 190));
}

// A 4 x 2 picture: its pixels mark the left half, its vector form the right half, so a test
// sees which of the two was drawn.
QtPicture TwoFormPicture(QImage::Format format)
{
    // The two left columns are set black, so the bitmap inks only the left half.
    QImage pixels(4, 2, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            pixels.setPixelColor(x, y, Qt::black);
    if (format == QImage::Format_Mono)
        pixels = pixels.convertToFormat(QImage::Format_Mono);
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2" viewBox="0 0 4 2">)"
                           R"(<path fill="#000000" stroke="none" d="M 2 0 L 4 0 L 4 2 L 2 2 Z"/></svg>)";
    return QtPicture("v", pixels, VectorForm(svg));
}

struct ScaledCase {
    const char* what;
    qreal zoom;       // painter scale
    qreal pixelRatio; // of the page image
};

class ScaledPicture : public ::testing::TestWithParam<ScaledCase> {};

// At 100 % on a plain image the pixels are drawn; scaled, the vector form, inked like the bitmap.
TEST_P(ScaledPicture, IsDrawnFromTheVectorFormInTheInkOfTheBitmap)
{
    const ScaledCase c = GetParam();
    const QtPicture mono = TwoFormPicture(QImage::Format_Mono);
    const QtPicture colour = TwoFormPicture(QImage::Format_RGB32);
    // Device pixels per page unit; for example zoom 1.5 makes a 60 × 30 page for 40 × 20 units.
    const qreal factor = c.zoom * c.pixelRatio;
    QImage page(qRound(40 * factor), qRound(20 * factor), QImage::Format_RGB32);
    page.setDevicePixelRatio(c.pixelRatio);
    page.fill(QColor(0, 0, 190));
    {
        QPainter painter(&page);
        painter.scale(c.zoom, c.zoom);
        QtReportSurface surface(painter);
        surface.SetTextColour(Rgb(200, 0, 0));
        surface.DrawMonochromeBitmap(mono, 10, 10);
        surface.DrawImage(colour, 20, 10);
    }
    // Only the 100 % case has a factor of exactly 1; every other case is expected to draw the
    // vector form.
    const bool vector = factor != 1;
    // Maps a page-unit point to its device pixel; for example 12.5 at factor 1.5 gives column 18.
    const auto at = [&](qreal x, qreal y) { return page.pixelColor(qFloor(x * factor), qFloor(y * factor)); };
    const QColor paper(Qt::white);
    // The mono picture at (10, 10) has its left half at 10…12 and right half at 12…14; only one
    // half may carry the red text ink, and the other shows white paper.
    EXPECT_EQ(at(10.5, 10.5), vector ? paper : QColor(200, 0, 0)) << c.what;
    EXPECT_EQ(at(12.5, 10.5), vector ? QColor(200, 0, 0) : paper) << c.what;
    // The colour picture at (20, 10) keeps its own black ink, in the left half from pixels or the
    // right half from the vector form.
    EXPECT_EQ(at(20.5, 11.5), vector ? paper : QColor(Qt::black)) << c.what;
    EXPECT_EQ(at(23.5, 11.5), vector ? QColor(Qt::black) : paper) << c.what;
    // Both pictures end by x = 24, so x = 30.5 must still show the background.
    EXPECT_EQ(at(30.5, 10.5), QColor(0, 0, 190)) << c.what; // nothing beyond the picture
}

INSTANTIATE_TEST_SUITE_P(QtReportSurface, ScaledPicture,
                         ::testing::Values(ScaledCase{"100 %", 1, 1}, ScaledCase{"zoom 200 %", 2, 1},
                                           ScaledCase{"zoom 150 %", 1.5, 1}, ScaledCase{"pixel ratio 2", 1, 2}));

// The rightmost inked column of a line of text drawn at (0, 0) on a page of that scale.
int TextRightEdge(qreal zoom, qreal pixelRatio)
{
    const qreal factor = zoom * pixelRatio;
    // The page holds 400 × 20 page units at every scale, so the line fits at each factor.
    QImage page(qRound(400 * factor), qRound(20 * factor), QImage::Format_RGB32);
    page.setDevicePixelRatio(pixelRatio);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.scale(zoom, zoom);
        QtReportSurface surface(painter);
        surface.TextOut(0, 0, "ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ");
    }
    int right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                right = std::max(right, x);
    return right;
}

// Text keeps its width in page units at every scale: twice the pixels at 200 % or a ratio of 2.
TEST(QtReportSurface, ScaledTextKeepsItsWidthOnThePage)
{
    const int plain = TextRightEdge(1, 1);
    // The unscaled line must reach past column 200 for the 4-pixel tolerance below to be small
    // beside its width.
    ASSERT_GT(plain, 200);
    // At zoom 2 and at a pixel ratio of 2 the line must span twice the device pixels, within 4.
    EXPECT_NEAR(TextRightEdge(2, 1), 2 * plain, 4);
    EXPECT_NEAR(TextRightEdge(1, 2), 2 * plain, 4);
}

TEST(QtReportSurface, PdfKeepsPicturesAsVectors)
{
    const QtPicture mono = TwoFormPicture(QImage::Format_Mono);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&file);
        // At 72 dpi one page unit is one point, on a 40 × 20 point page with no margins.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(40, 20), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
        QPainter painter(&pdf);
        QtReportSurface surface(painter);
        // At this scale each page unit is one point, yet the PDF must still receive the vector
        // form.
        surface.DrawMonochromeBitmap(mono, 10, 10);
    }
    // The pixels would be an embedded image; the vector form is a path and no image at all.
    EXPECT_FALSE(file.data().contains("/Subtype /Image"));
}

// Text erases nothing: a line under a number stays whole between its glyphs, at 100 % and zoomed.
TEST(QtReportSurface, TextErasesNothingBeneathItAndLinesAreBlack)
{
    for (const qreal zoom : {1.0, 2.0}) {
        QImage page(qRound(200 * zoom), qRound(100 * zoom), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            painter.scale(zoom, zoom);
            QtReportSurface surface(painter);
            // No pen is set before this line, so it is drawn with the surface's default pen,
            // expected black.
            surface.MoveTo(0, 20);
            surface.LineTo(199, 20);
            surface.SetTextColour(Rgb(128, 0, 0));
            // The text's band, rows 10…26 as scanned below, contains the line at y = 20.
            surface.TextOut(10, 10, "1.1");
            surface.MoveTo(0, 90);
            surface.LineTo(199, 90);
            // The filled rectangle spans 100…110 by 0…10, and its middle (105, 5) is checked
            // below.
            surface.FillRect(100, 0, 110, 10, Rgb(0, 51, 153));
        }
        // Under the text, the line shows between the glyphs; the ink is the text colour.
        int lineShown = 0;
        bool inked = false;
        // Columns 10…40 in page units cover the text "1.1" drawn from x = 10.
        for (int x = qRound(10 * zoom); x < qRound(40 * zoom); ++x) {
            lineShown += page.pixelColor(x, qRound(20 * zoom)) == QColor(Qt::black);
            for (int y = qRound(10 * zoom); y < qRound(26 * zoom); ++y)
                inked = inked || page.pixelColor(x, y) == QColor(128, 0, 0);
        }
        // More than 5 page units of the line stay black under the text, so its cell erased
        // nothing.
        EXPECT_GT(lineShown, 5 * zoom) << zoom;
        EXPECT_TRUE(inked) << zoom;
        // The line drawn after setting a dark red text colour is still black, so the text colour
        // does not change the pen.
        EXPECT_EQ(page.pixelColor(qRound(150 * zoom), qRound(90 * zoom)), QColor(Qt::black)) << zoom;
        EXPECT_EQ(page.pixelColor(qRound(105 * zoom), qRound(5 * zoom)), QColor(0, 51, 153)) << zoom;
    }
}

// Text is kept as a drawn cell per text, colour and scale: the same words in another colour or at
// another zoom are not the cell drawn before.
TEST(QtReportSurface, TextCellsFollowTheirColourAndScale)
{
    for (const qreal zoom : {1.0, 2.0}) {
        QImage page(qRound(200 * zoom), qRound(100 * zoom), QImage::Format_RGB32);
        page.fill(QColor(0, 0, 190));
        {
            QPainter painter(&page);
            painter.scale(zoom, zoom);
            QtReportSurface surface(painter);
            surface.SetTextColour(Rgb(128, 0, 0));
            // The same words are drawn twice, in dark red and then in green, on each zoom.
            surface.TextOut(10, 10, "ТТ");
            surface.SetTextColour(Rgb(0, 128, 0));
            surface.TextOut(10, 50, "ТТ");
        }
        // Looks for the exact colour in a 16-unit band from the given top, columns 10…30.
        const auto inkedIn = [&](int top, const QColor& ink) {
            for (int y = qRound(top * zoom); y < qRound((top + 16) * zoom); ++y)
                for (int x = qRound(10 * zoom); x < qRound(30 * zoom); ++x)
                    if (page.pixelColor(x, y) == ink)
                        return true;
            return false;
        };
        EXPECT_TRUE(inkedIn(10, QColor(128, 0, 0))) << zoom;
        EXPECT_TRUE(inkedIn(50, QColor(0, 128, 0))) << zoom;
        // The second text must not reuse the dark red cell drawn for the same words above it.
        EXPECT_FALSE(inkedIn(50, QColor(128, 0, 0))) << zoom;
        // The cell is transparent: the page shows at its top left and bottom left pixels.
        EXPECT_EQ(page.pixelColor(qRound(10 * zoom), qRound(50 * zoom)), QColor(0, 0, 190)) << zoom;
        // Row 66 · zoom − 1 is the last device row of the 16-unit band that starts at y = 50.
        EXPECT_EQ(page.pixelColor(qRound(10 * zoom), qRound(66 * zoom) - 1), QColor(0, 0, 190)) << zoom;
    }
}

} // namespace
} // namespace qor
