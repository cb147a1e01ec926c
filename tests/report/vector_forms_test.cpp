// Every picture's vector form, drawn by Qt's SVG renderer as the program draws it on a scaled
// page, shows what its bitmap shows: a fill Qt cannot paint, a lost arrowhead or line fails.
#include "report/qt_vector_form.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace qor {
namespace {

struct PictureFiles {
    QString name;
    QString bitmap;
    QString vector;
};

// The Graf folder of the sources and the bitmaps built into the program.
std::vector<PictureFiles> PicturesWithVectorForms()
{
    std::vector<PictureFiles> pictures;
    for (const QDir& dir : {QDir(QOR_SOURCE_DIR "/resources/Graf"), QDir(":/bitmaps")}) {
        for (const QString& svg : dir.entryList({"*.svg"}, QDir::Files))
            pictures.push_back({svg, dir.filePath(svg.chopped(4) + ".bmp"), dir.filePath(svg)});
    }
    return pictures;
}

// What Qt's SVG renderer says while it reads and draws: it says something only about what it
// leaves out.
QStringList svgMessages;
QtMessageHandler previousHandler = nullptr;

void CollectSvgMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.svg"))
        svgMessages << message;
    else
        previousHandler(type, context, message);
}

QImage DrawnVectorForm(const QString& path, QSize size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!VectorForm(file.readAll()).Draw(painter, QRectF(QPointF(0, 0), size), std::nullopt))
        return {};
    return image;
}

using Colour = std::array<double, 3>;

Colour ColourOf(QRgb pixel)
{
    return {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
}

double Distance(const Colour& a, const Colour& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// How far `p` lies from the blends of `a` and `b`, and how much of `a` the nearest blend holds.
std::pair<double, double> FromBlend(const Colour& p, const Colour& a, const Colour& b)
{
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (p[i] - b[i]) * (a[i] - b[i]);
        length += (a[i] - b[i]) * (a[i] - b[i]);
    }
    const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 1.0;
    Colour blend;
    for (int i = 0; i < 3; ++i)
        blend[i] = b[i] + share * (a[i] - b[i]);
    return {Distance(p, blend), share};
}

constexpr double kNear = 40;      // colours closer than this are the same ink
constexpr double kMinShare = 0.1; // an edge pixel holding less of an ink than this does not show it
constexpr int kStrayPixels = 3;   // a patch this small is two renderers rounding an edge apart

const Colour kPaper{255, 255, 255};

// A pixel of one drawing is covered by the other when a pixel within `reach` of the same place
// there has its colour, or when one is an antialiased blend of the other's colour with a colour
// beside it.
bool Covered(const Colour& p, const QImage& other, QPoint at, int reach)
{
    std::vector<Colour> near;
    for (int y = std::max(0, at.y() - reach); y <= std::min(other.height() - 1, at.y() + reach); ++y) {
        for (int x = std::max(0, at.x() - reach); x <= std::min(other.width() - 1, at.x() + reach); ++x) {
            const Colour q = ColourOf(other.pixel(x, y));
            if (Distance(p, q) < kNear)
                return true;
            near.push_back(q);
        }
    }
    for (const Colour& a : near) {
        for (const Colour& b : near) {
            if (FromBlend(p, a, b).first < kNear)
                return true; // p is an edge between a and b
            const auto [off, share] = FromBlend(a, p, b);
            if (off < kNear && share >= kMinShare)
                return true; // a is an edge between p and b
        }
    }
    return false;
}

// The most pixels in one patch, touching by sides or corners.
int LargestPatch(std::set<std::pair<int, int>> pixels)
{
    int largest = 0;
    while (!pixels.empty()) {
        std::vector<std::pair<int, int>> todo{*pixels.begin()};
        pixels.erase(pixels.begin());
        int size = 0;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (pixels.erase({x + dx, y + dy}))
                        todo.push_back({x + dx, y + dy});
                }
            }
        }
        largest = std::max(largest, size);
    }
    return largest;
}

struct Coverage {
    int ink = 0;
    int uncovered = 0;
    int largestPatch = 0;
};

Coverage InkCoveredBy(const QImage& drawing, const QImage& other, int reach)
{
    Coverage coverage;
    std::set<std::pair<int, int>> uncovered;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const Colour p = ColourOf(drawing.pixel(x, y));
            if (Distance(p, kPaper) < kNear)
                continue;
            ++coverage.ink;
            if (!Covered(p, other, QPoint(x, y), reach))
                uncovered.insert({x, y});
        }
    }
    coverage.uncovered = static_cast<int>(uncovered.size());
    coverage.largestPatch = LargestPatch(std::move(uncovered));
    return coverage;
}

std::string Describe(const Coverage& coverage)
{
    return std::to_string(coverage.uncovered) + " of " + std::to_string(coverage.ink) +
           " ink pixels uncovered, " + std::to_string(coverage.largestPatch) + " of them in one patch";
}

TEST(VectorForms, QtDrawsEveryVectorFormAsItsBitmapShows)
{
    const auto pictures = PicturesWithVectorForms();
    ASSERT_GE(pictures.size(), 200u);
    previousHandler = qInstallMessageHandler(CollectSvgMessages);
    for (const PictureFiles& picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        svgMessages.clear();
        const QImage read(picture.bitmap);
        ASSERT_FALSE(read.isNull());
        const QImage bitmap = read.convertToFormat(QImage::Format_RGB32);
        const QImage drawn = DrawnVectorForm(picture.vector, bitmap.size());
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(svgMessages.join('\n').toStdString(), "");
        // One-bit pictures fit their text to the pixel grid, which moves a glyph a pixel more.
        const int reach = read.depth() == 1 ? 2 : 1;
        const Coverage ofBitmap = InkCoveredBy(bitmap, drawn, reach);
        const Coverage ofDrawn = InkCoveredBy(drawn, bitmap, reach);
        EXPECT_LE(ofBitmap.largestPatch, kStrayPixels) << "the bitmap's ink missing from the vector form: "
                                                       << Describe(ofBitmap);
        EXPECT_LE(ofDrawn.largestPatch, kStrayPixels) << "the vector form's ink not in the bitmap: "
                                                      << Describe(ofDrawn);
    }
    qInstallMessageHandler(previousHandler);
}

} // namespace
} // namespace qor
