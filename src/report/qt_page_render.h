#pragma once
// Whole pages drawn with Qt: on a QImage, into PNG, PDF and SVG files, or as a text listing.
#include <QImage>
#include <QString>
#include <optional>

class QPainter;

namespace qor {

class ReportView;

// The line height of the page font on this machine.
int MeasureLineStep();

// Fills the page (blue under the start page, white under a report) and draws it.
void PaintPage(ReportView& view, QPainter& painter, int hardCopy);
// `scale` enlarges the image: the page keeps its layout, text and pictures are drawn larger.
QImage RenderPageImage(ReportView& view, int hardCopy, double scale = 1);

// The extension of the path picks PNG, PDF, SVG or TXT. The file is replaced only when the
// whole page was written; returns the reason on failure. `scale` applies to PNG.
std::optional<QString> WritePage(ReportView& view, const QString& path, int hardCopy, double scale = 1);

} // namespace qor
