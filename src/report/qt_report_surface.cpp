#include "report/qt_report_surface.h"

#include "report/qt_page_fonts.h"
#include "report/qt_picture.h"
#include "report/qt_pixel_device.h"

#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <algorithm>

namespace qor {

namespace {

const QtPicture* LoadedOf(const Picture& picture)
{
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    return qt && !qt->Image().isNull() ? qt : nullptr;
}

// Every repaint draws the same few texts and bitmaps again; laying out text and inking bitmaps
// are the costly parts, so their results are kept. A cache is bounded by a plain reset once its
// entries cost the limit: a count of entries, or bytes where entries differ much in size.
template <typename Key, typename Value>
class BoundedCache {
public:
    using Cost = qsizetype (*)(const Value&);
    explicit BoundedCache(qsizetype limit, Cost cost = [](const Value&) -> qsizetype { return 1; })
        : limit_(limit), cost_(cost)
    {
    }

    template <typename Make>
    const Value& Get(const Key& key, Make make)
    {
        if (const auto found = entries_.constFind(key); found != entries_.constEnd())
            return *found;
        if (spent_ >= limit_) {
            entries_.clear();
            spent_ = 0;
        }
        Value made = make();
        spent_ += cost_(made);
        return *entries_.insert(key, std::move(made));
    }

private:
    QHash<Key, Value> entries_;
    qsizetype limit_;
    Cost cost_;
    qsizetype spent_ = 0;
};

constexpr qsizetype kCacheLimit = 1024;

// The dark entries of a one-bit palette are ink, the light ones paper.
QImage MakeInked(const QImage& bitmap, const QColor& ink)
{
    QImage mono = bitmap.convertToFormat(QImage::Format_Mono);
    QList<QRgb> table = mono.colorTable();
    for (QRgb& entry : table)
        entry = qGray(entry) < 128 ? ink.rgb() : qRgb(255, 255, 255);
    mono.setColorTable(table);
    return mono.convertToFormat(QImage::Format_RGB32);
}

const QImage& Inked(const QImage& bitmap, const QColor& ink)
{
    static BoundedCache<QPair<qint64, QRgb>, QImage> cache(kCacheLimit);
    return cache.Get(qMakePair(bitmap.cacheKey(), ink.rgb()), [&] { return MakeInked(bitmap, ink); });
}

// A palette picture (4 or 8 bits) would be converted on every draw: convert it once.
const QImage& Displayable(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    static BoundedCache<qint64, QImage> cache(kCacheLimit);
    return cache.Get(picture.cacheKey(), [&] { return picture.convertToFormat(QImage::Format_RGB32); });
}

// fontKey is font.key(), which builds a string: the surface keeps it for its current font.
const QStaticText& LaidOut(const QString& text, const QFont& font, const QString& fontKey)
{
    static BoundedCache<QPair<QString, QString>, QStaticText> cache(kCacheLimit);
    return cache.Get(qMakePair(text, fontKey), [&] {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        return laid;
    });
}

// Whole page units, so that a cell holds the last glyph.
int WidthOf(const QStaticText& laid)
{
    return qCeil(laid.size().width());
}

// Laid-out text keeps the advances of the scale it was laid out for: a page scaled by a zoom or
// a device pixel ratio lays its text out at the scale it is drawn. Qt draws the underline of
// laid-out text where it would be without the painter's translation (the page's place on the
// desk), so underlined text is drawn as plain text.
void DrawLaidOut(QPainter& painter, const QPointF& at, const QStaticText& laid)
{
    if (painter.deviceTransform().type() <= QTransform::TxTranslate && !painter.font().underline())
        painter.drawStaticText(at, laid);
    else
        painter.drawText(at + QPointF(0, QFontMetricsF(painter.font()).ascent()), laid.text());
}

// On a screen a text is a transparent cell with its glyphs, drawn once per scale and then copied:
// drawing the glyphs again costs most of a page's repaint. The cell erases nothing beneath it, a
// table's border or a formula's glyph that a zoom brings under the text.
struct TextCellKey {
    QString text;
    QString font;
    QRgb ink;
    int height;
    int scaleStep;
    bool operator==(const TextCellKey&) const = default;
};

size_t qHash(const TextCellKey& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.font, key.ink, key.height, key.scaleStep);
}

QImage MakeTextCell(const QString& text, const QFont& font, const TextCellKey& key, qreal scale)
{
    const QStaticText& laid = LaidOut(text, font, key.font);
    QImage cell(qCeil(WidthOf(laid) * scale), qCeil(key.height * scale), QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    {
        // A painter takes an image's device pixel ratio only above 1: below it (a zoom under
        // 100 %) the glyphs would keep their full size and the cell would cut them off.
        QPainter painter(&cell);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(key.ink));
        DrawLaidOut(painter, QPointF(0, 0), laid);
    }
    cell.setDevicePixelRatio(scale); // so that it is drawn at its size in page units
    return cell;
}

const QImage& TextCell(const QString& text, const QFont& font, const QString& fontKey, const QColor& ink, int height,
                       qreal scale)
{
    // Cells of a zoomed page are large: the cache is bounded by its bytes, a few pages' worth.
    static BoundedCache<TextCellKey, QImage> cache(32 << 20, [](const QImage& cell) { return cell.sizeInBytes(); });
    const TextCellKey key{text, fontKey, ink.rgb(), height, ScaleStep(scale)};
    return cache.Get(key, [&] { return MakeTextCell(text, font, key, scale); });
}

} // namespace

QColor ToQColor(ColorRef colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

int PageTextWidth(const std::string& text)
{
    static const QFont font = PageQFont(PageFont::Default);
    static const QString key = font.key();
    return WidthOf(LaidOut(QString::fromStdString(text), font, key));
}

QtReportSurface::QtReportSurface(QPainter& painter) : painter_(painter)
{
    SetFont(PageFont::Default);
    painter_.setPen(QPen(Qt::black, 1));
}

void QtReportSurface::SetTextColour(ColorRef colour)
{
    textColour_ = ToQColor(colour);
}

void QtReportSurface::TextOut(int x, int y, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (DrawsScaledPixels(painter_)) {
        painter_.drawImage(QPointF(x, y),
                           TextCell(shown, painter_.font(), fontKey_, textColour_, lineHeight_, DeviceScale(painter_)));
        return;
    }
    const QStaticText& laid = LaidOut(shown, painter_.font(), fontKey_);
    painter_.setPen(textColour_);
    DrawLaidOut(painter_, QPointF(x, y), laid);
    painter_.setPen(Qt::black);
}

// Pixels at 100 % on a plain display; the vector form on a scaled page, a printer, PDF or SVG.
bool QtReportSurface::DrawVector(const QtPicture& picture, int x, int y, std::optional<QColor> ink)
{
    if (picture.Vector().IsEmpty() || DrawsPixelForPixel(painter_))
        return false;
    return picture.Vector().Draw(painter_, QRectF(x, y, picture.Width(), picture.Height()), ink);
}

PictureSize QtReportSurface::DrawMonochromeBitmap(const Picture& bitmap, int x, int y)
{
    if (const QtPicture* loaded = LoadedOf(bitmap); loaded && !DrawVector(*loaded, x, y, textColour_))
        painter_.drawImage(x, y, Inked(loaded->Image(), textColour_));
    return {bitmap.Width(), bitmap.Height()};
}

PictureSize QtReportSurface::DrawAsIs(const Picture& picture, int x, int y)
{
    if (const QtPicture* loaded = LoadedOf(picture); loaded && !DrawVector(*loaded, x, y, std::nullopt))
        painter_.drawImage(x, y, Displayable(loaded->Image()));
    return {picture.Width(), picture.Height()};
}

PictureSize QtReportSurface::DrawBitmap(const Picture& bitmap, int x, int y)
{
    return DrawAsIs(bitmap, x, y);
}

PictureSize QtReportSurface::DrawImage(const Picture& image, int x, int y)
{
    return DrawAsIs(image, x, y);
}

void QtReportSurface::MoveTo(int x, int y)
{
    pen_ = QPoint(x, y);
}

void QtReportSurface::LineTo(int x, int y)
{
    painter_.setPen(linePen_);
    painter_.drawLine(pen_, QPoint(x, y));
    painter_.setPen(Qt::black);
    pen_ = QPoint(x, y);
}

void QtReportSurface::SetPen(ColorRef colour, int width)
{
    linePen_ = QPen(ToQColor(colour), std::max(width, 1));
}

void QtReportSurface::Ellipse(int left, int top, int right, int bottom)
{
    painter_.save();
    painter_.setPen(linePen_);
    painter_.setBrush(Qt::white);
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    painter_.restore();
}

void QtReportSurface::TextOnBaseline(int x, int y, const std::string& text, TextAnchor anchor)
{
    const QFontMetrics metrics(painter_.font());
    const int width = TextWidth(text);
    const int left = anchor == TextAnchor::Left ? x : anchor == TextAnchor::Centre ? x - width / 2 : x - width;
    TextOut(left, y - metrics.ascent(), text);
}

void QtReportSurface::FillRect(int left, int top, int right, int bottom, ColorRef colour)
{
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

int QtReportSurface::LineHeight() const
{
    return lineHeight_;
}

int QtReportSurface::TextWidth(const std::string& text) const
{
    return WidthOf(LaidOut(QString::fromStdString(text), painter_.font(), fontKey_));
}

void QtReportSurface::SetFont(PageFont font)
{
    painter_.setFont(PageQFont(font));
    lineHeight_ = QFontMetrics(painter_.font()).height();
    fontKey_ = painter_.font().key();
}

} // namespace qor
