/*
 * Draws the practice's report: a heading, the inputs, and one section per part with its
 * resistance, cross-section and material. Then come the thermal scheme with both branch
 * resistances and their parallel sum, the conductance and the heat flow. The input comes from the
 * document and the values from the computed results. Each drawing step moves the cursor's y down
 * so the next starts below it, and a part left out of the joint gets a note instead of formulas.
 */
#include "document/CQORDoc.h"
#include "practices/bolted_joint/bolted_joint.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <algorithm>
#include <array>
#include <functional>

namespace qor {

namespace {

constexpr int kPartResistance = 216;
constexpr int kPartSection = 249;
constexpr int kThermalScheme = 160;
constexpr int kJointDrawing = 227;
constexpr int kBranchResistances = 243;
constexpr int kConductance = 253;
constexpr int kHeatFlow = 237;

// Holds the name by reference, so a PartLines must not outlive the input it was built from. In
// ReportBoltedJoint each one lives only within the loop's list.
struct PartLines {
    const char* caption;
    bool held;
    double R;
    double S;
    const std::string& name;
    double lambda;
};

constexpr std::array<const char*, kJointParts> kPartNames{"болт", "гайка", "шайба", "изоляционная шайба"};

void DrawPart(ReportView& view, ReportCursor& c, const PartLines& part)
{
    DrawStepCaption(view, c, part.caption);
    c.y += c.lineStep;
    // An absent part has zero R and S, so its formulas give way to a note with the same two line
    // steps of spacing.
    if (!part.held) {
        DrawTextAt(c, view.Colours.CommentColour, 10, c.y, "Нет в соединении: размеры равны нулю.");
        c.y += 2 * c.lineStep;
        return;
    }
    DrawBitmapWithValue(view, c, kPartResistance, part.R);
    DrawBitmapWithValue(view, c, kPartSection, part.S);
    DrawTextAt(c, view.Colours.CommentColour, 10, c.y,
               "Материал - " + part.name + ". Коэффициент теплопроводности - " + FormatNumber("%G", part.lambda));
    c.y += 2 * c.lineStep;
}

// Where a part is left out, the parts the scheme holds: the picture shows all four.
void DrawPartsHeld(ReportView& view, ReportCursor& c, const std::array<bool, kJointParts>& held)
{
    // Nothing is written when all four parts are present. Otherwise, held = {true, false, true,
    // true} gives «болт, шайба, изоляционная шайба».
    if (std::ranges::all_of(held, std::identity{}))
        return;
    std::string parts;
    for (std::size_t i = 0; i < kJointParts; ++i)
        if (held[i])
            parts += (parts.empty() ? "" : ", ") + std::string(kPartNames[i]);
    DrawTextAt(c, view.Colours.CommentColour, 10, c.y, "В соединении: " + (parts.empty() ? "нет деталей" : parts) + ".");
    c.y += c.lineStep;
}

// The scheme and the drawing of the joint side by side, then the branches with their values,
// placed by the width of the scheme.
void DrawScheme(ReportView& view, ReportCursor& c, const BoltedJointResults& r)
{
    DrawStepCaption(view, c, "5) Тепловая схема");
    c.y += c.lineStep;
    DrawPartsHeld(view, c, r.held);
    const Picture& scheme = view.Pictures.ResourceBitmap(kThermalScheme);
    // The joint drawing and the three branch values are positioned from this width.
    const int w = scheme.Width();
    c.surface.SetTextColour(kBlack);
    c.surface.DrawMonochromeBitmap(scheme, 0, c.y);
    c.surface.DrawBitmap(view.Pictures.ResourceBitmap(kJointDrawing), w + 150, c.y);
    c.y += scheme.Height();

    // The branch bitmap starts at x = 10 below the pictures. The three values sit at fixed offsets
    // from the scheme width over it, and y then moves down by the bitmap's returned height.
    const PictureSize branches =
        view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(kBranchResistances), c.surface, 10, c.y);
    const ColorRef answer = view.Colours.AnswerColour;
    DrawTextAt(c, answer, w - 30, c.y + 10, FormatNumber("%f", r.R1));
    DrawTextAt(c, answer, w + 70, c.y + 35, FormatNumber("%f", r.R2));
    DrawTextAt(c, answer, w - 80, c.y + 65, FormatNumber("%f", r.R));
    c.y += branches.height;
}

} // namespace

// The cursor is taken by value and advanced here; the caller's copy does not move.
void ReportBoltedJoint(ReportView& view, ReportCursor c)
{
    const BoltedJointInput& in = view.Doc.In<BoltedJointInput>();
    const BoltedJointResults& r = view.Results.Of<BoltedJointResults>();

    DrawTextAt(c, view.Colours.HeadingColour, 100, c.y, "ПРОХОЖДЕНИЕ ТЕПЛА ЧЕРЕЗ ТВЕРДЫЕ ТЕЛА");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    for (const PartLines& part :
         {PartLines{"1) Для болта", r.held[0], r.R_b, r.S_b, in.name_b, in.lambda_b},
          PartLines{"2) Для гайки", r.held[1], r.R_n, r.S_n, in.name_n, in.lambda_n},
          PartLines{"3) Для шайбы", r.held[2], r.R_w, r.S_w, in.name_w, in.lambda_w},
          PartLines{"4) Для изоляционной шайбы", r.held[3], r.R_i, r.S_i, in.name_i, in.lambda_i}})
        DrawPart(view, c, part);

    DrawScheme(view, c, r);
    DrawBitmapWithValue(view, c, kConductance, r.sigma);
    c.y += c.lineStep;

    DrawStepCaption(view, c, "6) Тепловая мощность пропущенная через соединение");
    c.y += 2 * c.lineStep;
    DrawBitmapWithValue(view, c, kHeatFlow, r.P);
    // The unit goes right of the last formula image, using the width it recorded, and 20 above the
    // cursor that formula advanced.
    DrawUnitText(view, c, view.FormulaX + view.LastImageWidth + 90, c.y - 20, "Вт");
}

} // namespace qor
