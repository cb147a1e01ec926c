/*
 * Sorts a painter's target and transform so that callers copy cached rasters onto image, pixmap
 * and widget devices and draw vector forms everywhere else; a null device counts as no pixel
 * device.
 */
#include "report/qt_pixel_device.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace qor {

bool IsPixelDevice(const QPaintDevice* device)
{
    const int type = device ? device->devType() : 0;
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

bool DrawsPixelForPixel(const QPainter& painter)
{
    return IsPixelDevice(painter.device()) && painter.deviceTransform().type() <= QTransform::TxTranslate;
}

double DeviceScale(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    // The length of the transformed x unit vector, so a rotation does not shrink the scale.
    return std::hypot(t.m11(), t.m12());
}

bool DrawsScaledPixels(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return IsPixelDevice(painter.device()) && t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0;
}

int ScaleStep(double scale)
{
    // Example: 1.5 gives step 96 and 1.51 gives 97.
    return static_cast<int>(std::lround(scale * 64));
}

} // namespace qor
