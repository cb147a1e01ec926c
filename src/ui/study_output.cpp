/*
 * Sends a study out of its window: to a file whose suffix picks the form, to the printer, or to
 * the clipboard. Every picture is drawn by DrawStudyChart into the same fixed area of
 * kStudyChartSize. Printing scales that area to the page, and copying renders it at its own size.
 */
#include "ui/study_output.h"

#include "document/file_io.h"
#include "study/qt_study_chart.h"
#include "ui/chart_window_parts.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

namespace qor {

namespace {

// Anchored at the origin and shared by printing and copying.
const QRectF kChartArea(QPointF(0, 0), QSizeF(kStudyChartSize));

} // namespace

const char* const kStudyFileFilters =
    "Таблица CSV (*.csv);;Таблица CSV для Excel (;) (*.csv);;Рисунок PNG (*.png);;Рисунок SVG (*.svg);;"
    "Документ PDF (*.pdf)";

QString WithStudySuffix(const QString& path, const QString& filter)
{
    // A path already ending in a study's suffix, in any case, is kept. So "a.PNG" saved under a
    // CSV filter stays a picture.
    if (IsStudySuffix(QFileInfo(path).suffix().toLower()))
        return path;
    // Otherwise the first "*.ext" in the filter is appended; for example, "Рисунок PNG (*.png)"
    // turns "name" into "name.png". A filter without one falls back to ".csv".
    const QRegularExpressionMatch suffix = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return suffix.hasMatch() ? path + "." + suffix.captured(1) : path + ".csv";
}

std::optional<QString> SaveStudyFile(const QString& path, const CsvForm& csv, const Study& study,
                                     const StudyMarks& marks)
{
    // The lowercased suffix picks the form of the bytes, and SaveChartFile writes them.
    return SaveChartFile(path, "исследование", StudyFileBytes(QFileInfo(path).suffix().toLower(), study, marks, csv));
}

void PrintStudyChart(QPrinter& printer, const Study& study, const StudyMarks& marks)
{
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // The smaller ratio keeps the proportions. For example, a page twice as wide as the chart but
    // just as high gives a scale of 1, and the chart is drawn at the page's top left.
    const double scale = std::min(page.width() / kChartArea.width(), page.height() / kChartArea.height());
    painter.scale(scale, scale);
    DrawStudyChart(painter, kChartArea, study, marks);
}

void CopyStudyChart(const Study& study, const StudyMarks& marks)
{
    QImage image(kStudyChartSize, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawStudyChart(painter, kChartArea, study, marks);
    // Ending the painter finishes the drawing before the image is handed to the clipboard.
    painter.end();
    // Without a clipboard nothing is copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}

} // namespace qor
