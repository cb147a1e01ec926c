/*
 * Draws a ReportView page through Qt: as paint on any QPainter, as an image at a scale, or encoded
 * as PNG, PDF, SVG or a text listing. WritePage picks the form by the path's extension and encodes
 * the whole page into a memory buffer. Only then does it hand the bytes to WriteFileAtomically, so
 * a failed drawing never touches the file. Every drawn form goes through PaintPage, which lays
 * paper under the page before the view draws.
 */
#include "report/page_render.h"

#include "document/file_io.h"
#include "report/page_fonts.h"
#include "report/qt_report_surface.h"
#include "report/recording_surface.h"
#include "report/report_view.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QSvgGenerator>
#include <QtMath>

namespace qor {

namespace {

constexpr ColorRef kStartPageBlue = Rgb(0, 0, 190);

// Both begin and end can fail, and either one makes the form count as not drawn.
bool DrawOnDevice(ReportView& view, QPaintDevice& device, int hardCopy)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintPage(view, painter, hardCopy);
    return painter.end();
}

bool WritePdf(ReportView& view, QIODevice& file, int hardCopy)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72); // one page unit is one point
    pdf.setPageSize(QPageSize(QSizeF(view.PageWidth, view.PageHeight), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return DrawOnDevice(view, pdf, hardCopy);
}

bool WriteSvg(ReportView& view, QIODevice& file, int hardCopy)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(view.PageWidth, view.PageHeight));
    svg.setViewBox(QRect(0, 0, view.PageWidth, view.PageHeight));
    return DrawOnDevice(view, svg, hardCopy);
}

bool WriteListing(ReportView& view, QIODevice& file, int hardCopy)
{
    RecordingSurface recording(view.LineStep, PageTextWidth); // so the listing places things as the page does
    view.DrawPage(recording, view.LineStep, hardCopy);
    const std::string listing = recording.Listing();
    // A short write counts as failure, so a partial listing is never kept.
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
    // The fill goes first so the paper colour lies under everything the view draws.
    const QColor paper = ToQColor(view.ViewMode == kStartPageMode ? kStartPageBlue : kWhite);
    painter.fillRect(QRect(0, 0, view.PageWidth, view.PageHeight), paper);
    QtReportSurface surface(painter);
    view.DrawPage(surface, view.LineStep, hardCopy);
}

QImage RenderPageImage(ReportView& view, int hardCopy, double scale)
{
    // Rounded up so a fractional scale never crops the last row or column: a page 595 wide at
    // scale 1.5 becomes 893 pixels wide.
    QImage page(qCeil(view.PageWidth * scale), qCeil(view.PageHeight * scale), QImage::Format_RGB32);
    QPainter painter(&page);
    painter.scale(scale, scale);
    PaintPage(view, painter, hardCopy);
    return page;
}

std::optional<QString> WritePage(ReportView& view, const QString& path, int hardCopy, double scale)
{
    // Lower-cased, so PAGE.PDF is accepted as PDF. An unknown type is refused before anything is
    // drawn.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "pdf" && suffix != "svg" && suffix != "txt")
        return QStringLiteral("unknown output type \"%1\": use .png, .pdf, .svg or .txt").arg(suffix);
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (suffix == "png")
        drawn = RenderPageImage(view, hardCopy, scale).save(&page, "PNG");
    else if (suffix == "pdf")
        drawn = WritePdf(view, page, hardCopy);
    else if (suffix == "svg")
        drawn = WriteSvg(view, page, hardCopy);
    else
        drawn = WriteListing(view, page, hardCopy);
    if (!drawn)
        return QStringLiteral("the page could not be drawn into %1").arg(path);
    const QByteArray& data = page.data();
    // WriteFileAtomically returns a reason only on failure, and that reason is passed on with the
    // path.
    if (const auto error = WriteFileAtomically(path.toStdString(), Bytes(data.begin(), data.end())))
        return QStringLiteral("\"%1\" was not written: %2").arg(path, QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace qor
