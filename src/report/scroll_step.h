#pragma once
// Scrolling the report page in steps of 10 page units: what one request from a scroll bar,
// a key or the wheel does to the document's scroll position. Steps are page units, so the
// same line stays on top whatever the zoom.
#include <optional>

namespace qor {

class CQORDoc;

enum class ScrollAxis { Vertical, Horizontal };

enum class ScrollRequest {
    LineBack,     // line-up / line-left
    LineForward,  // line-down / line-right
    PageBack,     // page-up / page-left: one screen
    PageForward,  // page-down / page-right: one screen
    ToStart,      // Home: the top of the page
    ToEnd,        // End: the bottom of the page
    ThumbTrack,   // the thumb is being dragged
    ThumbRelease, // the thumb was let go at its final position
    Other,
};

// The position after one request; `screen` is the number of steps one screen shows. Only
// line and page steps look at the bounds, so a position beyond a range that shrank stays
// until the user scrolls back.
int NextScrollPosition(ScrollAxis axis, int position, int minimum, int range, ScrollRequest request, int thumb,
                       int screen);

// Applies one request to the document's position of that axis.
void ApplyScrollStep(CQORDoc& doc, ScrollAxis axis, ScrollRequest request, int thumb, int screen);

// The wheel scrolls the report by one line per turn, whatever its size; the start page ignores it.
std::optional<ScrollRequest> WheelRequest(int viewMode, int delta);

} // namespace qor
