#pragma once
// The repaint rule without a window: one computation per recompute request, run before the
// page is drawn, and the visible part of the page with the scroll ranges it implies.

namespace qor {

class ReportView;

struct VisiblePart {
    int width = 0;   // of the copied rectangle, at window point (0, 0)
    int height = 0;
    int sourceX = 0; // page point the copy starts from
    int sourceY = 0;
};

// Runs the compute routine of the current calculation when a recompute was requested.
void RunPendingCompute(ReportView& view);

// Stores the scroll ranges for this client area in the document and returns what to copy.
VisiblePart PlaceVisiblePart(ReportView& view, int clientWidth, int clientHeight);

// A finished repaint ends the start-up phase of the document.
void FinishRepaint(ReportView& view);

} // namespace qor
