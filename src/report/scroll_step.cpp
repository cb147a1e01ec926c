/*
 * Turns one scroll request into a new document scroll position for one axis. ApplyScrollStep picks
 * that axis's position, minimum and range from the document and writes the result back.
 */
#include "report/scroll_step.h"

#include "document/CQORDoc.h"
#include "report/report_view.h"

#include <algorithm>

namespace qor {

int NextScrollPosition(ScrollAxis axis, int position, int minimum, int range, ScrollRequest request, int thumb,
                       int screen)
{
    switch (request) {
    case ScrollRequest::LineForward:
        // A line step that would pass a bound leaves the position where it is, while page steps
        // clamp: position 5, range 8 and screen 4 give 8.
        return position + 1 > range ? position : position + 1;
    case ScrollRequest::LineBack:
        return position - 1 < minimum ? position : position - 1;
    case ScrollRequest::PageForward:
        return std::min(position + screen, range);
    case ScrollRequest::PageBack:
        return std::max(position - screen, minimum);
    case ScrollRequest::ToStart:
        return minimum;
    case ScrollRequest::ToEnd:
        return range;
    // Vertically the page waits for the thumb to be let go; horizontally it follows the drag.
    case ScrollRequest::ThumbTrack:
        return axis == ScrollAxis::Horizontal ? thumb : position;
    case ScrollRequest::ThumbRelease:
        return axis == ScrollAxis::Vertical ? thumb : position;
    case ScrollRequest::Other:
        break;
    }
    return position;
}

void ApplyScrollStep(CQORDoc& doc, ScrollAxis axis, ScrollRequest request, int thumb, int screen)
{
    if (axis == ScrollAxis::Vertical)
        doc.ScrollPosY =
            NextScrollPosition(axis, doc.ScrollPosY, doc.ScrollMinY, doc.ScrollRangeY, request, thumb, screen);
    else
        doc.ScrollPosX =
            NextScrollPosition(axis, doc.ScrollPosX, doc.ScrollMinX, doc.ScrollRangeX, request, thumb, screen);
}

std::optional<ScrollRequest> WheelRequest(int viewMode, int delta)
{
    if (viewMode != kReportMode)
        return std::nullopt;
    // A negative delta scrolls forward and every other delta back, one step each.
    return delta < 0 ? ScrollRequest::LineForward : ScrollRequest::LineBack;
}

} // namespace qor
