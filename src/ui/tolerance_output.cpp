/*
 * Sends a tolerance analysis out: to a file whose suffix picks its form, to the printer, or to the
 * clipboard as an image. Every picture is drawn by DrawToleranceChart into a rectangle at the
 * origin of ToleranceChartSize. That size comes from the analysis itself, unlike a study's fixed
 * size.
 */
#include "ui/tolerance_output.h"

#include "document/file_io.h"
#include "study/qt_tolerance_chart.h"
#include "ui/chart_window_parts.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

namespace qor {

const char* const kToleranceFileFilters = "Выборки CSV (*.csv);;Выборки CSV для Excel (;) (*.csv);;Сводка TXT (*.txt);;"
                                          "Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)";

QString WithToleranceSuffix(const QString& path, const QString& filter)
{
    // A suffix counts as known when "*.ext)" appears among the filters. The closing parenthesis
    // demands the whole suffix, so "cs" is not taken for "csv", and a path without a suffix never
    // matches.
    if (QString(kToleranceFileFilters).contains("*." + QFileInfo(path).suffix().toLower() + ")"))
        return path;
    // Otherwise the first "*.ext" of the chosen filter is appended, with ".csv" as the fallback.
    const QRegularExpressionMatch suffix = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return suffix.hasMatch() ? path + "." + suffix.captured(1) : path + ".csv";
}

std::optional<QString> SaveToleranceFile(const QString& path, const CsvForm& csv, const ToleranceAnalysis& analysis)
{
    // The lowercased suffix picks the form of the bytes, and SaveChartFile writes them.
    return SaveChartFile(path, "допуски", ToleranceFileBytes(QFileInfo(path).suffix().toLower(), analysis, csv));
}

QImage ToleranceImage(const ToleranceAnalysis& analysis)
{
    const QSize size = ToleranceChartSize(analysis);
    // The image is made at the chart's natural size.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawToleranceChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), analysis);
    return image;
}

void PrintToleranceChart(QPrinter& printer, const ToleranceAnalysis& analysis)
{
    const QSizeF chart(ToleranceChartSize(analysis));
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // The smaller ratio keeps the proportions; the chart is drawn at the viewport's top left.
    const double scale = std::min(page.width() / chart.width(), page.height() / chart.height());
    painter.scale(scale, scale);
    DrawToleranceChart(painter, QRectF(QPointF(0, 0), chart), analysis);
}

void CopyToleranceChart(const ToleranceAnalysis& analysis)
{
    // Without a clipboard nothing is copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(ToleranceImage(analysis));
}

} // namespace qor
