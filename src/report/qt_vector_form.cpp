/*
 * Keeps a picture's SVG text and draws it in one of two ways: rendered straight onto vector
 * devices, or copied onto pixel devices from a raster cached per ink and scale step. Each ink key
 * gets its own renderer, parsed only when first needed, and the rasters are built through those
 * renderers. Both caches are mutable so that Draw stays const.
 */
#include "report/qt_vector_form.h"

#include "report/qt_pixel_device.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qor {

namespace {

constexpr QRgb kAsDrawn = 0;
constexpr int kRasterLimit = 8;   // a few zoom levels and inks per picture

QRgb KeyOf(std::optional<QColor> ink)
{
    // Full alpha keeps every ink key nonzero, so no ink, black included, collides with kAsDrawn.
    return ink ? (ink->rgb() | 0xff000000u) : kAsDrawn;
}

} // namespace

VectorForm::VectorForm() = default;
VectorForm::~VectorForm() = default;
VectorForm::VectorForm(VectorForm&&) noexcept = default;
VectorForm& VectorForm::operator=(VectorForm&&) noexcept = default;

VectorForm::VectorForm(QByteArray svg) : svg_(std::move(svg)) {}

QSvgRenderer& VectorForm::Renderer(std::optional<QColor> ink) const
{
    auto& renderer = renderers_[KeyOf(ink)];
    if (!renderer) {
        QByteArray svg = svg_;
        if (ink) // the artwork writes every colour as #rrggbb: black is the ink of a one-colour picture
            svg.replace("\"#000000\"", '"' + ink->name(QColor::HexRgb).toLatin1() + '"');
        renderer = std::make_unique<QSvgRenderer>(svg);
    }
    return *renderer;
}

const QImage& VectorForm::Rasterised(std::optional<QColor> ink, const QSizeF& size, qreal scale) const
{
    const auto key = qMakePair(KeyOf(ink), ScaleStep(scale));
    if (const auto found = rasters_.constFind(key); found != rasters_.constEnd())
        return *found;
    // At the limit every raster is dropped at once and rebuilt when asked for again.
    if (rasters_.size() >= kRasterLimit)
        rasters_.clear();
    // Example: a 40 by 20 box at scale 1.5 gives 60 by 30 pixels, and the device pixel ratio set
    // below draws it back at 40 by 20 page units.
    const QSize pixels(qCeil(size.width() * scale), qCeil(size.height() * scale));
    QImage raster(pixels, QImage::Format_RGB32);
    raster.fill(Qt::white);
    {
        QPainter painter(&raster);
        painter.setRenderHint(QPainter::Antialiasing);
        Renderer(ink).render(&painter, QRectF(QPointF(0, 0), size * scale));
    }
    raster.setDevicePixelRatio(scale);
    return *rasters_.insert(key, raster);
}

bool VectorForm::Draw(QPainter& painter, const QRectF& target, std::optional<QColor> ink) const
{
    // An SVG that does not parse returns false before the painter is touched, so the caller can
    // still draw the pixels.
    if (!Renderer(ink).isValid())
        return false;
    if (IsPixelDevice(painter.device())) {
        painter.drawImage(target, Rasterised(ink, target.size(), DeviceScale(painter)));
        return true;
    }
    // Qt's SVG renderer ignores clip paths: the picture's box is the clip, as for its bitmap.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, Qt::white);
    Renderer(ink).render(&painter, target);
    painter.restore();
    return true;
}

} // namespace qor
