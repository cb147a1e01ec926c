#pragma once
// A drawing written to a file whose extension picks the form: PNG, PDF or SVG.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace qor {

using Drawing = std::function<void(QPainter&)>;

bool IsDrawingSuffix(const QString& suffix);

// The bytes of a drawing `size` units large (one unit a point in PDF, a pixel in SVG; PNG is
// `scale` times larger); nullopt when it could not be drawn.
std::optional<QByteArray> EncodeDrawing(const QString& suffix, QSize size, const Drawing& draw, double scale = 1);

// Replaces the file only when all the bytes were written; the reason on failure.
std::optional<QString> WriteWhole(const QString& path, const QByteArray& data);

} // namespace qor
