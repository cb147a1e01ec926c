#include "report/qt_page_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace qor {

namespace {

const char* const kFamily = "Liberation Sans";
const char* const kFontDir = "/usr/share/fonts/truetype/liberation2/";

int HeightAt(QFont& font, int pixels)
{
    font.setPixelSize(pixels);
    return QFontMetrics(font).height();
}

// The largest font whose cell (ascent + descent) fits the given height, as the old page asked
// for its fonts. Each size measured loads a font engine: start from the proportional guess.
QFont WithCellHeight(int cellHeight, bool bold)
{
    QFont font(kFamily);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    const int full = HeightAt(font, cellHeight);
    int pixels = std::clamp(cellHeight * cellHeight / std::max(full, 1), 1, cellHeight);
    while (pixels < cellHeight && HeightAt(font, pixels + 1) <= cellHeight)
        ++pixels;
    while (pixels > 1 && HeightAt(font, pixels) > cellHeight)
        --pixels;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

void LoadPageFonts()
{
    static const bool loaded = [] {
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromUtf8(kFontDir) + QString::fromUtf8(file));
        return true;
    }();
    (void)loaded;
}

namespace {

QFont MakePageFont(PageFont font)
{
    switch (font) {
    case PageFont::StartLarge: return WithCellHeight(72, true);
    case PageFont::StartMiddle: {
        QFont middle = WithCellHeight(36, true);
        middle.setUnderline(true);
        return middle;
    }
    case PageFont::StartSmall: return WithCellHeight(22, true);
    case PageFont::Default: break;
    }
    return WithCellHeight(16, false);
}

} // namespace

QFont PageQFont(PageFont font)
{
    // Sizing a font takes several metric queries; every page repaint needs them all.
    LoadPageFonts();
    static const QFont fonts[] = {MakePageFont(PageFont::Default), MakePageFont(PageFont::StartLarge),
                                  MakePageFont(PageFont::StartMiddle), MakePageFont(PageFont::StartSmall)};
    return fonts[static_cast<int>(font)];
}

} // namespace qor
