#include "document/CQORDoc.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/report_view.h"

#include <limits>

namespace qor {

double MeanTemperature(const SealedCaseCharInput& in)
{
    return (in.tc + in.TemperatureOffset + in.tc) * 0.5;
}

std::array<ChartPoint, 4> CharacteristicOf(const SealedCaseCharInput& in)
{
    std::array<ChartPoint, 4> points{ChartPoint{in.tc, 0}};
    for (std::size_t i = 0; i < in.CharacteristicPoints.size(); ++i)
        points[i + 1] = {in.CharacteristicPoints[i].t, in.CharacteristicPoints[i].P};
    return points;
}

double CaseTemperatureOf(const SealedCaseCharInput& in, const SealedCaseCharResults&)
{
    return CrossingAt(CharacteristicOf(in), in.PGiven).value_or(std::numeric_limits<double>::quiet_NaN());
}

SealedCaseCharResults CalculateSealedCase(const SealedCaseCharInput& in, const PropertyRow& air)
{
    const CaseSize size{in.L1, in.L2, in.h};
    SealedCaseCharResults r;
    r.tk = in.tc + in.TemperatureOffset;
    r.tm = MeanTemperature(in);
    r.Surfaces = SurfacesOf(size);
    r.Heat = HeatTransferOf(size, r.tk, in.tc, in.eps, air);
    r.Conductance = ConductanceOf(r.Surfaces, r.Heat);
    r.P = r.Conductance.total * r.Heat.DeltaTk;
    return r;
}

void ComputeSealedCaseChar(ReportView& view)
{
    SealedCaseCharInput& in = view.Doc.SealedCaseChar;
    const SealedCaseCharResults& r = view.Results.SealedCaseChar =
        CalculateSealedCase(in, AirRowAt(view, MeanTemperature(in)));
    const int stage = view.Doc.Stage;
    if (stage < kChartStage) // the chart page shows no steps to mark
        view.Results.RangesLeft = RangesLeftOf(SealedCaseCharRanges(), in, r);
    if (stage >= 1 && stage <= kChartStage)
        in.CharacteristicPoints[static_cast<std::size_t>(stage - 1)] = {r.tk, r.P};
}

void ContinueSealedCaseChar(ReportView& view)
{
    CQORDoc& doc = view.Doc;
    SealedCaseCharInput& in = doc.SealedCaseChar;
    in.TemperatureOffset += in.TemperatureStep;
    if (doc.Stage >= kChartStage) {
        doc.Stage = 0;
        in.TemperatureOffset = in.TemperatureStep;
    } else {
        ++doc.Stage;
    }
    ComputeSealedCaseChar(view);
}

bool SealedCaseCharDrawn(const ReportView& view)
{
    return view.Doc.Stage == kChartStage;
}

} // namespace qor
