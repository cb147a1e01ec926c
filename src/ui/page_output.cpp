#include "ui/page_output.h"

#include "report/print_layout.h"
#include "report/qt_page_render.h"
#include "report/report_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

namespace qor {

void PrintReportPage(ReportView& view, QPrinter& printer)
{
    const PrintedRect target = PrintedPageRect(printer.width(), printer.logicalDpiX(), printer.logicalDpiY());
    QPainter painter(&printer);
    // The page is drawn scaled into its place rather than as a stretched screen picture, so the
    // text stays sharp at the printer's resolution; the place and size are the same.
    painter.translate(target.x, target.y);
    painter.scale(static_cast<double>(target.width) / view.PageWidth,
                  static_cast<double>(target.height) / view.PageHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PaintPage(view, painter, 1);
}

void CopyReportPage(ReportView& view)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(RenderPageImage(view, 1));
}

} // namespace qor
