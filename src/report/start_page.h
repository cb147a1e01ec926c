#pragma once
// The page shown when the program starts, with its start button.

namespace qor {

class ReportView;
class ReportSurface;

// The start page is as tall as the old program's window; the report page below it stays unused.
inline constexpr int kStartPageHeight = 600;

enum StartButtonStates { kButtonState0 = 0, kButtonNormal = 1, kButtonPressed = 2, kButtonHover = 3 };

void DrawStartPage(const ReportView& view, ReportSurface& surface);
// Strictly inside the button; window points are compared with page points unscrolled.
bool IsOnStartButton(const ReportView& view, int x, int y);

} // namespace qor
