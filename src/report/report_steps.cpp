#include "report/report_steps.h"

#include "report/picture.h"
#include "report/report_view.h"

namespace qor {

void DrawStepCaption(ReportView& view, ReportCursor& cursor, const std::string& caption)
{
    cursor.surface.SetTextColour(view.Colours.CommentColour);
    cursor.surface.TextOut(view.StepX, cursor.y, caption);
}

void DrawPictureWithValue(ReportView& view, ReportCursor& cursor, std::string_view picture, double value)
{
    cursor.y += cursor.lineStep;
    const PictureSize size =
        view.DrawFormulaImage(view.Pictures.FormulaImage(picture), cursor.surface, view.FormulaX, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, view.LastImageWidth, view.LastImageHeight, value,
                              view.FormulaX, cursor.y);
}

} // namespace qor
