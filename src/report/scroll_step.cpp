#include "report/scroll_step.h"

#include "document/CQORDoc.h"
#include "report/report_view.h"

#include <algorithm>

namespace qor {

namespace {
constexpr int kPageStep = 4; // one page step is four line steps
}

int NextScrollPosition(ScrollAxis axis, int position, int minimum, int range, ScrollRequest request, int thumb)
{
    switch (request) {
    case ScrollRequest::LineForward:
        return position + 1 > range ? position : position + 1;
    case ScrollRequest::LineBack:
        return position - 1 < minimum ? position : position - 1;
    case ScrollRequest::PageForward:
        return std::min(position + kPageStep, range);
    case ScrollRequest::PageBack:
        return std::max(position - kPageStep, minimum);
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

void ApplyScrollStep(CQORDoc& doc, ScrollAxis axis, ScrollRequest request, int thumb)
{
    if (axis == ScrollAxis::Vertical)
        doc.ScrollPosY = NextScrollPosition(axis, doc.ScrollPosY, doc.ScrollMinY, doc.ScrollRangeY, request, thumb);
    else
        doc.ScrollPosX = NextScrollPosition(axis, doc.ScrollPosX, doc.ScrollMinX, doc.ScrollRangeX, request, thumb);
}

std::optional<ScrollRequest> WheelRequest(int viewMode, int delta)
{
    if (viewMode != kReportMode)
        return std::nullopt;
    return delta < 0 ? ScrollRequest::LineForward : ScrollRequest::LineBack;
}

} // namespace qor
