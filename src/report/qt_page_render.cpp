/*
 * Draws a ReportView page with Qt. The page goes either through EncodeDrawing into PNG, PDF or SVG
 * bytes, or through a RecordingSurface into a text listing. WritePage then hands the bytes to
 * WriteWhole. PaintPage is the drawing step all image forms share, and MeasureLineStep gives the
 * page font's height.
 */
#include "report/qt_page_render.h"

#include "report/qt_drawing_file.h"
#include "report/qt_page_fonts.h"
#include "report/qt_report_surface.h"
#include "report/recording_surface.h"
#include "report/report_view.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QBuffer>
#include <QtMath>

namespace qor {

namespace {

constexpr ColorRef kStartPageBlue = Rgb(0, 0, 190);

bool WriteListing(ReportView& view, QIODevice& file, int hardCopy)
{
    RecordingSurface recording(view.LineStep, PageTextWidth); // so the listing places things as the page does
    view.DrawPage(recording, view.LineStep, hardCopy);
    const std::string listing = recording.Listing();
    return file.write(listing.data(), static_cast<qint64>(listing.size())) == static_cast<qint64>(listing.size());
}

} // namespace

int MeasureLineStep()
{
    LoadPageFonts();
    return QFontMetrics(PageQFont(PageFont::Default)).height();
}

void PaintPage(ReportView& view, QPainter& painter, int hardCopy)
{
    const QColor paper = ToQColor(view.ViewMode == kStartPageMode ? kStartPageBlue : kWhite);
    painter.fillRect(QRect(0, 0, view.PageWidth, view.PageHeight), paper);
    QtReportSurface surface(painter);
    view.DrawPage(surface, view.LineStep, hardCopy);
}

QImage RenderPageImage(ReportView& view, int hardCopy, double scale)
{
    // qCeil keeps a fractional scale from cropping the edge, and the painter is scaled so the view
    // still draws in page units.
    QImage page(qCeil(view.PageWidth * scale), qCeil(view.PageHeight * scale), QImage::Format_RGB32);
    QPainter painter(&page);
    painter.scale(scale, scale);
    PaintPage(view, painter, hardCopy);
    return page;
}

std::optional<QString> WritePage(ReportView& view, const QString& path, int hardCopy, double scale)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!IsDrawingSuffix(suffix) && suffix != "txt")
        return QStringLiteral("unknown output type \"%1\": use .png, .pdf, .svg or .txt").arg(suffix);
    std::optional<QByteArray> data;
    // The listing needs no painter, so it bypasses EncodeDrawing and writes into its own buffer.
    if (suffix == "txt") {
        QBuffer page;
        page.open(QIODevice::WriteOnly);
        if (WriteListing(view, page, hardCopy))
            data = page.data();
    } else {
        // The lambda runs inside EncodeDrawing, so its references to view and hardCopy stay valid;
        // scale affects PNG only.
        data = EncodeDrawing(suffix, QSize(view.PageWidth, view.PageHeight),
                             [&](QPainter& painter) { PaintPage(view, painter, hardCopy); }, scale);
    }
    // A failed listing and a failed drawing both end here, before the file is touched.
    if (!data)
        return QStringLiteral("the page could not be drawn into %1").arg(path);
    return WriteWhole(path, *data);
}

} // namespace qor
