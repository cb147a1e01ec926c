/*
 * Encodes a caller's drawing function into PNG, PDF or SVG bytes in memory, and writes bytes to a
 * file atomically. EncodeDrawing chooses the writer by suffix. Each writer hands the drawing a
 * painter in which one unit is a PNG pixel times scale, a PDF point or an SVG unit.
 */
#include "report/qt_drawing_file.h"

#include "document/file_io.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>

namespace qor {

namespace {

bool DrawOnDevice(QPaintDevice& device, const Drawing& draw)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    draw(painter);
    return painter.end();
}

bool WritePng(QIODevice& file, QSize size, const Drawing& draw, double scale)
{
    QImage image(qCeil(size.width() * scale), qCeil(size.height() * scale), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter);
    // The painter is ended before saving, so the encoder sees every stroke.
    painter.end();
    return image.save(&file, "PNG");
}

bool WritePdf(QIODevice& file, QSize size, const Drawing& draw)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72); // one unit is one point
    pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return DrawOnDevice(pdf, draw);
}

bool WriteSvg(QIODevice& file, QSize size, const Drawing& draw)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    return DrawOnDevice(svg, draw);
}

} // namespace

bool IsDrawingSuffix(const QString& suffix)
{
    return suffix == "png" || suffix == "pdf" || suffix == "svg";
}

std::optional<QByteArray> EncodeDrawing(const QString& suffix, QSize size, const Drawing& draw, double scale)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // Any other suffix makes the last branch false and returns nullopt without drawing.
    const bool drawn = suffix == "png"   ? WritePng(bytes, size, draw, scale)
                       : suffix == "pdf" ? WritePdf(bytes, size, draw)
                       : suffix == "svg" && WriteSvg(bytes, size, draw);
    if (!drawn)
        return std::nullopt;
    return bytes.data();
}

std::optional<QString> WriteWhole(const QString& path, const QByteArray& data)
{
    // The error from WriteFileAtomically comes back as the reason, together with the path.
    if (const auto error = WriteFileAtomically(path.toStdString(), Bytes(data.begin(), data.end())))
        return QStringLiteral("\"%1\" was not written: %2").arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace qor
