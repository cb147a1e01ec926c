#pragma once
// The vector form of a picture (the SVG the artwork pipeline writes beside each bitmap), drawn
// instead of the pixels whenever the page is scaled, so formulas stay as sharp as the text.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <map>
#include <memory>
#include <optional>

class QPainter;
class QSvgRenderer;

namespace qor {

class VectorForm {
public:
    VectorForm();
    // Parsed when first drawn, so start-up only reads the files.
    explicit VectorForm(QByteArray svg);
    ~VectorForm();
    VectorForm(VectorForm&&) noexcept;
    VectorForm& operator=(VectorForm&&) noexcept;

    bool IsEmpty() const { return svg_.isEmpty(); }

    // Paper white under the whole picture, then the drawing; `ink` recolours the black of a
    // one-colour picture as the bitmap's ink would be. On a pixel device the drawing is
    // rasterised once per scale and ink, so a repaint only copies pixels. False, drawing
    // nothing, when the SVG does not parse: the picture is then drawn from its pixels.
    bool Draw(QPainter& painter, const QRectF& target, std::optional<QColor> ink) const;

private:
    QSvgRenderer& Renderer(std::optional<QColor> ink) const;
    const QImage& Rasterised(std::optional<QColor> ink, const QSizeF& size, qreal scale) const;

    QByteArray svg_;
    mutable std::map<QRgb, std::unique_ptr<QSvgRenderer>> renderers_; // by ink; 0 = as drawn
    mutable QHash<QPair<QRgb, int>, QImage> rasters_;                  // by ink and scale step
};

} // namespace qor
