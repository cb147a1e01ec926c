#include "report/report_steps.h"

#include "report/picture.h"
#include "report/report_view.h"

namespace qor {

void DrawStepCaption(ReportView& view, ReportCursor& cursor, const std::string& caption)
{
    DrawTextAt(cursor, view.Colours.CommentColour, view.StepX, cursor.y, caption);
}

void DrawPictureWithValue(ReportView& view, ReportCursor& cursor, std::string_view picture, double value,
                          int linesBefore)
{
    cursor.y += linesBefore * cursor.lineStep;
    DrawPictureAt(view, cursor, picture, view.FormulaX);
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, view.LastImageWidth, view.LastImageHeight, value,
                              view.FormulaX, cursor.y);
}

void DrawCaptionAndValue(ReportView& view, ReportCursor& cursor, const std::string& caption, std::string_view picture,
                         double value)
{
    DrawStepCaption(view, cursor, caption);
    DrawPictureWithValue(view, cursor, picture, value);
}

} // namespace qor

namespace qor {

void DrawPictureAt(ReportView& view, ReportCursor& cursor, std::string_view picture, int x)
{
    const PictureSize size = view.DrawFormulaImage(view.Pictures.FormulaImage(picture), cursor.surface, x, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
}

void DrawSchemeAt(ReportView& view, ReportCursor& cursor, int bitmap, int x)
{
    const PictureSize size = view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), cursor.surface, x, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
}

void DrawSchemeWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value, int x)
{
    DrawSchemeAt(view, cursor, bitmap, x);
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, view.LastImageWidth, view.LastImageHeight, value, x,
                              cursor.y);
}

void DrawTextAt(ReportCursor& cursor, ColorRef colour, int x, int y, const std::string& text)
{
    cursor.surface.SetTextColour(colour);
    cursor.surface.TextOut(x, y, text);
}

void DrawBitmapWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value)
{
    const PictureSize size =
        view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), cursor.surface, view.FormulaX, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, size.width, size.height, value, view.FormulaX,
                              cursor.y);
}

void DrawUnit(ReportView& view, ReportCursor& cursor, int bitmap, int x, int y)
{
    cursor.surface.SetTextColour(view.Colours.DimensionColour);
    cursor.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(bitmap), x, y);
}

} // namespace qor
