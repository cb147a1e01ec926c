#include "report/qt_report_surface.h"

#include "report/page_fonts.h"
#include "report/qt_picture.h"

#include <QFontMetrics>

namespace qor {

namespace {

const QImage* PixelsOf(const Picture& picture)
{
    const auto* qt = dynamic_cast<const QtPicture*>(&picture);
    return qt && !qt->Image().isNull() ? &qt->Image() : nullptr;
}

// The dark entries of a one-bit palette are ink, the light ones paper.
QImage Inked(const QImage& bitmap, const QColor& ink)
{
    QImage mono = bitmap.convertToFormat(QImage::Format_Mono);
    QList<QRgb> table = mono.colorTable();
    for (QRgb& entry : table)
        entry = qGray(entry) < 128 ? ink.rgb() : qRgb(255, 255, 255);
    mono.setColorTable(table);
    return mono;
}

} // namespace

QColor ToQColor(ColorRef colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QtReportSurface::QtReportSurface(QPainter& painter) : painter_(painter)
{
    LoadPageFonts();
    painter_.setFont(PageQFont(PageFont::Default));
    painter_.setBackground(Qt::white);
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setPen(QPen(Qt::black, 1));
}

void QtReportSurface::SetTextColour(ColorRef colour)
{
    textColour_ = ToQColor(colour);
}

void QtReportSurface::TextOut(int x, int y, const std::string& text)
{
    painter_.save();
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, y + QFontMetrics(painter_.font()).ascent()), QString::fromStdString(text));
    painter_.restore();
}

PictureSize QtReportSurface::DrawMonochromeBitmap(const Picture& bitmap, int x, int y)
{
    if (const QImage* pixels = PixelsOf(bitmap))
        painter_.drawImage(x, y, Inked(*pixels, textColour_));
    return {bitmap.Width(), bitmap.Height()};
}

PictureSize QtReportSurface::DrawAsIs(const Picture& picture, int x, int y)
{
    if (const QImage* pixels = PixelsOf(picture))
        painter_.drawImage(x, y, *pixels);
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
    painter_.drawLine(pen_, QPoint(x, y));
    pen_ = QPoint(x, y);
}

void QtReportSurface::FillRect(int left, int top, int right, int bottom, ColorRef colour)
{
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

int QtReportSurface::LineHeight() const
{
    return QFontMetrics(painter_.font()).height();
}

void QtReportSurface::SetFont(PageFont font)
{
    painter_.setFont(PageQFont(font));
}

void QtReportSurface::SetTransparentText(bool transparent)
{
    painter_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

} // namespace qor
