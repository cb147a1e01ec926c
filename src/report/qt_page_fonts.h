#pragma once
// One page font on every machine: Liberation Sans, which has Arial's metrics, sized so that a
// text line is 16 page units high, as the page layout expects.
#include "report/report_surface.h"

#include <QFont>

namespace qor {

// Registers the font files with Qt; safe to call more than once.
void LoadPageFonts();
QFont PageQFont(PageFont font);

} // namespace qor
