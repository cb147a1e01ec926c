#include "document/CQORDoc.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/report_view.h"

#include <cmath>

namespace qor {

double MeanTemperature(const SealedCaseCharInput& in)
{
    return (in.tc + in.TemperatureOffset + in.tc) * 0.5;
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

std::array<ChartPoint, 4> CharacteristicOf(const std::array<CharacteristicPoint, 3>& stored, double tc)
{
    std::array<ChartPoint, 4> points{ChartPoint{tc, 0}};
    for (std::size_t i = 0; i < stored.size(); ++i)
        points[i + 1] = {stored[i].t, stored[i].P};
    return points;
}

CharacteristicReading ReadCharacteristic(const SealedCaseCharInput& in)
{
    CharacteristicReading chart{in.tc, in.PGiven, std::nullopt, std::isfinite(in.PGiven)};
    const std::array<ChartPoint, 4> points = CharacteristicOf(in.CharacteristicPoints, in.tc);
    for (const ChartPoint& point : points)
        chart.known = chart.known && std::isfinite(point.x) && std::isfinite(point.y);
    if (chart.known)
        chart.found = CrossingAt(points, in.PGiven);
    return chart;
}

void ComputeSealedCaseChar(ReportView& view)
{
    SealedCaseCharInput& in = view.Doc.SealedCaseChar;
    // The overheat is a whole number of steps: with the step unknown, so is the overheat.
    if (std::isnan(in.TemperatureStep))
        in.TemperatureOffset = in.TemperatureStep;
    SealedCaseCharResults& r = view.Results.SealedCaseChar =
        CalculateSealedCase(in, AirRowAt(view, MeanTemperature(in)));
    const int stage = view.Doc.Stage;
    if (stage < kChartStage) // the chart page shows no steps to mark
        view.Results.RangesLeft = RangesLeftOf(SealedCaseCharRanges(), in, r);
    if (stage >= 1 && stage <= kChartStage)
        in.CharacteristicPoints[static_cast<std::size_t>(stage - 1)] = {r.tk, r.P};
    if (stage == kChartStage)
        r.Chart = ReadCharacteristic(in);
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
