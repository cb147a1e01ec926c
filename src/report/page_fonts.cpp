#include "report/page_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace qor {

namespace {

const char* const kFamily = "Liberation Sans";
const char* const kFontDir = "/usr/share/fonts/truetype/liberation2/";

// A font of the given cell height (ascent + descent), as the old page asked for its fonts.
QFont WithCellHeight(int cellHeight, bool bold)
{
    QFont font(kFamily);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    int pixels = cellHeight;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cellHeight)
        font.setPixelSize(--pixels);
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
