#pragma once
// How a painter's page units land on the device: screens and images have pixels that cached
// rasters can be copied onto; printers, PDF and SVG take the drawing itself.
class QPainter;
class QPaintDevice;

namespace qor {

bool IsPixelDevice(const QPaintDevice* device);

// Whether the painter maps page units onto device pixels one to one (a plain screen or image at
// 100 %); otherwise pictures are drawn from their vector form.
bool DrawsPixelForPixel(const QPainter& painter);

// How many device pixels one page unit takes, along x.
double DeviceScale(const QPainter& painter);

// A pixel device with the page only scaled, the same along both axes: a zoomed window or a
// display with a device pixel ratio, where a raster made at DeviceScale lands pixel on pixel.
bool DrawsScaledPixels(const QPainter& painter);

// Rasters kept per scale: scales closer than 1/64 share one.
int ScaleStep(double scale);

} // namespace qor
