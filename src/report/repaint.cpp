#include "report/repaint.h"

#include "document/CQORDoc.h"
#include "document/calculation_run.h"
#include "report/continue_command.h"
#include "report/report_view.h"
#include "report/start_page.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {
constexpr int kScrollStep = 10; // page units per scroll step
}

void RunPendingCompute(ReportView& view, Prompts& prompts)
{
    if (view.Doc.RecomputeNeeded == 0)
        return;
    view.Doc.RecomputeNeeded = 0;
    ComputeCalculation(view.Doc, view.Results, prompts, SearchSetting(view), ComputeStart::Afresh);
}

namespace {

struct AxisPlace {
    int page;   // page extent on the window
    int offset; // window coordinate of the page's edge
    int range;  // steps beyond the first screen
    int screen; // steps one screen shows
};

// One axis: the page and its two margins scroll through the client extent; a page narrower
// than the client is centred instead.
AxisPlace PlaceAxis(int pageUnits, int client, double zoom, int& position, bool centre)
{
    const double step = kScrollStep * zoom;
    const int page = static_cast<int>(std::lround(pageUnits * zoom));
    const int desk = page + 2 * kDeskMargin;
    const int excess = std::max(0, desk - client);
    const int range = static_cast<int>(std::ceil(excess / step));
    position = std::clamp(position, 0, range);
    const int shift = std::min(static_cast<int>(std::lround(position * step)), excess);
    const int offset = centre && excess == 0 ? (client - page) / 2 : kDeskMargin - shift;
    return {page, offset, range, std::max(1, static_cast<int>(client / step))};
}

} // namespace

VisiblePart PlaceVisiblePart(ReportView& view, int clientWidth, int clientHeight, double zoom)
{
    CQORDoc& doc = view.Doc;
    const AxisPlace x = PlaceAxis(view.PageWidth, clientWidth, zoom, doc.ScrollPosX, true);
    const int height = view.ViewMode == kStartPageMode ? kStartPageHeight : view.PageHeight;
    const AxisPlace y = PlaceAxis(height, clientHeight, zoom, doc.ScrollPosY, false);
    doc.ScrollRangeX = x.range;
    doc.ScrollRangeY = y.range;
    return {zoom, x.offset, y.offset, x.page, y.page, x.screen, y.screen};
}

double ZoomToWidth(const ReportView& view, int clientWidth)
{
    return std::max(1, clientWidth - 2 * kDeskMargin) / static_cast<double>(view.PageWidth);
}

void FinishRepaint(ReportView& view)
{
    view.Doc.StartupPending = 0;
}

} // namespace qor
