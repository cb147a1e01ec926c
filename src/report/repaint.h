#pragma once
// The repaint rule without a window: one computation per recompute request, run before the
// page is drawn, and the visible part of the page with the scroll ranges it implies.

namespace qor {

class Prompts;
class ReportView;

// The page on the desk of the window: at the zoom, with a margin of desk around it, centred
// across a wider window; scrolled by whole steps of 10 page units.
struct VisiblePart {
    double zoom = 1;
    int pageX = 0;   // window point where the page's corner lands
    int pageY = 0;
    int pageWidth = 0; // of the page on the window, at the zoom
    int pageHeight = 0;
    int screenX = 1; // steps one window shows, for the bars and for Page Up/Down
    int screenY = 1;
};

inline constexpr int kDeskMargin = 16; // window pixels of desk around the page

// Computes the current calculation afresh when a recompute was requested, asking its questions
// of the prompts; the view keeps the outcome.
void RunPendingCompute(ReportView& view, Prompts& prompts);

// Stores the scroll ranges for this client area in the document, brings the positions inside
// them and returns where the page goes.
VisiblePart PlaceVisiblePart(ReportView& view, int clientWidth, int clientHeight, double zoom);

// The zoom that makes the page with its margins as wide as the client area.
double ZoomToWidth(const ReportView& view, int clientWidth);

// A finished repaint ends the start-up phase of the document.
void FinishRepaint(ReportView& view);

} // namespace qor
