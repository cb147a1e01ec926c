#pragma once
// Scrolling the report page in steps of 10 page units: what one request from a scroll bar,
// an arrow key or the wheel does to the document's scroll position.
#include <optional>

namespace qor {

class CQORDoc;

enum class ScrollAxis { Vertical, Horizontal };

enum class ScrollRequest {
    LineBack,     // line-up / line-left
    LineForward,  // line-down / line-right
    PageBack,     // page-up / page-left
    PageForward,  // page-down / page-right
    ThumbTrack,   // the thumb is being dragged
    ThumbRelease, // the thumb was let go at its final position
    Other,
};

// The position after one request. Only line and page steps look at the bounds, so a
// position beyond a range that shrank stays until the user scrolls back.
int NextScrollPosition(ScrollAxis axis, int position, int minimum, int range, ScrollRequest request, int thumb);

// Applies one request to the document's position of that axis.
void ApplyScrollStep(CQORDoc& doc, ScrollAxis axis, ScrollRequest request, int thumb = 0);

// The wheel scrolls the report by one line per turn, whatever its size; the start page ignores it.
std::optional<ScrollRequest> WheelRequest(int viewMode, int delta);

} // namespace qor
