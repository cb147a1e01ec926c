/*
 * Draws one page of the report view: either the start page, or the current practice's report
 * followed by the footer. Numbers are drawn through DrawValue so their rectangles land in
 * ValueRects, which the unit routines read; pictures drawn through DrawFormulaImage also record
 * their rectangles.
 */
#include "report/report_view.h"

#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/start_page.h"


namespace qor {

namespace {
constexpr int kFooterEmblem = 280;
}

void ReportView::DrawPage(ReportSurface& surface, int lineStep, int hardCopy)
{
    surface.SetTextColour(kBlack);
    // Cleared per page so units only move clear of numbers on this page; the start page returns
    // before the footer, and an unknown practice type leaves only the footer.
    ValueRects.clear();
    if (ViewMode == kStartPageMode) {
        DrawStartPage(*this, surface);
        return;
    }
    if (const PracticeEntry* practice = FindPractice(Doc.PracticeType); practice)
        practice->report(*this, ReportCursor{surface, lineStep, 0, hardCopy});
    DrawFooter(surface);
}

void ReportView::DrawFooter(ReportSurface& surface)
{
    surface.DrawBitmap(Pictures.ResourceBitmap(kFooterEmblem), 0, 1130);
    surface.SetTextColour(kBlack);
    surface.TextOut(635, 1152, "Страница: " + FormatNumber("%d", Doc.Stage + 1));
    surface.TextOut(100, 1152, "Программа QOR. Версия 4.32");
    surface.MoveTo(100, 1150);
    surface.LineTo(700, 1150);
}

PictureSize ReportView::DrawFormulaImage(const Picture& image, ReportSurface& surface, int x, int y)
{
    const int w = image.Width();
    const int h = image.Height();
    LastImageRect = {x, y, x + w, y + h};
    LastImageSource = {0, 0, w, h};
    surface.DrawImage(image, x, y);
    return {w, h};
}

PictureSize ReportView::DrawSchemeBitmap(const Picture& bitmap, ReportSurface& surface, int x, int y)
{
    surface.SetTextColour(Colours.FormulaColour);
    surface.DrawMonochromeBitmap(bitmap, x, y);
    return {bitmap.Width(), bitmap.Height()};
}

void ReportView::DrawValueBesideImage(int lineStep, ReportSurface& surface, int w, int h, double value, int x, int& y)
{
    NumberText = FormatNumber("%f", value);
    TextLine = NumberText;
    // Centres the number on the picture: with h 40 and lineStep 16 its top is y + 12, so a 16-high
    // line is centred at y + 20.
    DrawValue(surface, x + w, y + h / 2 - lineStep / 2, TextLine);
    y += h;
}

void ReportView::DrawValue(ReportSurface& surface, int x, int y, const std::string& number)
{
    surface.SetTextColour(Colours.AnswerColour);
    surface.TextOut(x, y, number);
    ValueRects.push_back({x, y, x + surface.TextWidth(number), y + surface.LineHeight()});
}

} // namespace qor
