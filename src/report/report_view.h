#pragma once
// The report view without its window: the outcome it draws, the colour roles, the layout
// fields the report routines share, and the drawing of one page. It computes nothing.
#include "report/colour.h"
#include "report/display_options.h"
#include "report/practice_results.h"
#include "report/report_surface.h"

#include <functional>
#include <string>
#include <vector>

namespace qor {

class CQORDoc;
class PictureCatalogue;
class Picture;

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum ViewModes { kStartPageMode = 0, kReportMode = 10 };

class ReportView {
public:
    ReportView(CQORDoc& doc, const PictureCatalogue& pictures) : Doc(doc), Pictures(pictures) {}

    // Start page or the current report with its footer, on a page-sized surface.
    void DrawPage(ReportSurface& surface, int lineStep, int hardCopy);

    PictureSize DrawFormulaImage(const Picture& image, ReportSurface& surface, int x, int y);
    PictureSize DrawSchemeBitmap(const Picture& bitmap, ReportSurface& surface, int x, int y);
    // The number of a formula picture just drawn at (x, y): right of it, centred on it;
    // y moves below the picture.
    void DrawValueBesideImage(int lineStep, ReportSurface& surface, int w, int h, double value, int x, int& y);
    // A number in the answer colour with its top left at (x, y); where it lies is kept in
    // ValueRects.
    void DrawValue(ReportSurface& surface, int x, int y, const std::string& number);

    CQORDoc& Doc;
    const PictureCatalogue& Pictures;

    DisplayOptions Options;
    ColourRoles& Colours = Options.Colours;
    PracticeResults Results;
    // Writes the settings file; set by the program, empty where nothing is kept.
    std::function<void()> SaveSettings;

    int ViewMode = kStartPageMode;
    int StartButtonX = 730;
    int StartButtonY = 530;
    int StartButtonState = 1;
    int PageWidth = 800;
    int PageHeight = 1200;
    int LineStep = 16;
    int StepX = 0;
    int FormulaX = 10;
    int LastImageWidth = 0;
    int LastImageHeight = 0;
    int MarkY = 0;
    int ValueWidth = 0;
    PageRect LastImageRect;
    std::vector<PageRect> ValueRects; // the numbers drawn on the page: a unit on their line starts past them
    PageRect LastImageSource;
    std::string NumberText;
    std::string TextLine;

private:
    void DrawFooter(ReportSurface& surface);
};

} // namespace qor
