/*
 * Draws the start page straight onto the surface at fixed page coordinates: a top band with its
 * title, a picture, a lower band holding the start button, and two columns of text. The button
 * bitmap follows StartButtonState, and IsOnStartButton hit-tests against the button's position.
 * Each column steps down by the line height of the font just selected, and DrawStartPage sets the
 * default font back at the end.
 */
#include "report/start_page.h"

#include "report/picture.h"
#include "report/report_view.h"

#include <initializer_list>

namespace qor {

namespace {

constexpr ColorRef kBandColour = Rgb(0, 51, 153);

int ButtonBitmap(int state)
{
    switch (state) {
    // kButtonNormal and any unlisted state fall to the default bitmap.
    case kButtonPressed: return 370;
    case kButtonHover: return 372;
    case kButtonState0: return 371;
    default: return 373;
    }
}

void DrawLeftColumn(ReportSurface& surface)
{
    int y = 250;
    surface.SetFont(PageFont::StartLarge);
    surface.TextOut(50, y, "Q O R");
    // Each step down uses the height of the font that just drew, before the next font is chosen.
    y += surface.LineHeight();
    surface.SetFont(PageFont::StartMiddle);
    surface.TextOut(50, y, "     4.32      ");
    y += surface.LineHeight() + 20;
    surface.SetFont(PageFont::StartSmall);
    surface.TextOut(20, y, "КВОРАН");
    y += surface.LineHeight();
    surface.TextOut(0, y, "РЭС");
}

void DrawLines(ReportSurface& surface, int x, int& y, std::initializer_list<const char*> lines)
{
    for (const char* line : lines) {
        surface.TextOut(x, y, line);
        y += surface.LineHeight();
    }
}

void DrawRightColumn(ReportSurface& surface)
{
    int y = 70;
    surface.SetFont(PageFont::StartMiddle);
    surface.TextOut(260, y, "НОВЫЕ ВОЗМОЖНОСТИ");
    y += surface.LineHeight() + 20;
    surface.SetFont(PageFont::Default);
    // Measured once after the default font is set; the lists below use the same font, so the
    // stored height stays right.
    const int line = surface.LineHeight();
    surface.TextOut(270, y, "ОТ РАСЧЕТА К ПРОЕКТНОМУ РЕШЕНИЮ");
    y += 2 * line;
    DrawLines(surface, 290, y,
              {"- Исследование: результаты в зависимости от исходных данных",
               "- Допуски: разброс результата и доля изделий за пределом",
               "- Предупреждения: формула вне области применимости",
               "- Проверка ключевых результатов вторым методом",
               "- Экспорт отчета: пояснительная записка в ODT и PDF"});
    y += line;
    surface.TextOut(270, y, "МОДИФИКАЦИЯ ПРОГРАММЫ (ОБЩИЙ РАЗДЕЛ)");
    y += 2 * line;
    DrawLines(surface, 290, y,
              {"2. ПЕРЕНОС ТЕПЛА ИЗЛУЧЕНИЕМ: подробные комментарии,",
               "  размерности, угловые коэффициенты и площади"});
    y += line;
    surface.TextOut(270, y, "НОВАЯ ЗАДАЧА");
    y += 2 * line;
    DrawLines(surface, 290, y, {"12. ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ", "- Звезда → Треугольник, Треугольник → Звезда"});
}

} // namespace

void DrawStartPage(const ReportView& view, ReportSurface& surface)
{
    const PictureCatalogue& pictures = view.Pictures;
    // White is set first so the title written over the top band shows; the lower band is filled
    // before the button so the button lies on top of it.
    surface.SetTextColour(kWhite);
    surface.DrawBitmap(pictures.ResourceBitmap(138), 50, 100);
    surface.FillRect(0, 0, 800, 50, kBandColour);
    surface.SetFont(PageFont::StartSmall);
    surface.TextOut(0, 10, "СТАРТОВАЯ СТРАНИЦА");
    surface.FillRect(0, 520, 800, 600, kBandColour);
    surface.DrawBitmap(pictures.ResourceBitmap(ButtonBitmap(view.StartButtonState)), view.StartButtonX,
                       view.StartButtonY);
    surface.DrawBitmap(pictures.ResourceBitmap(143), 250, 70);
    DrawLeftColumn(surface);
    DrawRightColumn(surface);
    surface.TextOut(320, 490, "Подробнее читайте справочный раздел «НОВЫЕ ВОЗМОЖНОСТИ»");
    // Back to the page font, which reports expect to find selected.
    surface.SetFont(PageFont::Default);
}

bool IsOnStartButton(const ReportView& view, int x, int y)
{
    // The size of bitmap 373 stands for every state, and the comparisons are strict, so the
    // button's edge pixels miss.
    const Picture& button = view.Pictures.ResourceBitmap(373);
    return view.StartButtonX < x && x < view.StartButtonX + button.Width() && view.StartButtonY < y &&
           y < view.StartButtonY + button.Height();
}

} // namespace qor
