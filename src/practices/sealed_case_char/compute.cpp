/*
 * Computes practice 7, the thermal characteristic of a sealed case. Each stage assumes an overheat
 * above the medium, finds the power the case gives off at that temperature, and checks it by a
 * second method. On each continue command Advanced moves the overheat one step and the stage on by
 * one; after the chart stage both wrap back to the first step. Stages from 1 up to the chart stage
 * store their point. The chart stage then reads where the given power crosses the curve that runs
 * from the medium through the stored points. The overheat and the points travel back in the
 * results so KeepCharacteristicPoint can store them.
 */
#include "document/computation.h"
#include "practices/sealed_case_char/sealed_case_char.h"

#include <cmath>

namespace qor {

double MeanTemperature(const SealedCaseCharInput& in)
{
    // The mean of the case temperature and the medium: tc 25 with offset 2 gives (27 + 25)/2 = 26
    // °C, the temperature at which the air row is read.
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
    // The power given off is the total conductance times the temperature difference at the assumed
    // overheat.
    r.P = r.Conductance.total * r.Heat.DeltaTk;
    // The same power found by the box correlations; it is compared with P through c.Checks.
    r.PCheck = CasePowerCheck(in, r.tk);
    return r;
}

double CasePowerCheck(const SealedCaseCharInput& in, double tk)
{
    return BoxHeatFlow(CaseInAir({in.L1, in.L2, in.h}, in.eps, in.tc), tk);
}

std::array<ChartPoint, 4> CharacteristicOf(const std::array<CharacteristicPoint, 3>& stored, double tc)
{
    // The curve starts at the medium temperature with no power: tc 25 and points (27, 10), (29,
    // 22), (31, 35) give (25, 0), (27, 10), (29, 22), (31, 35).
    std::array<ChartPoint, 4> points{ChartPoint{tc, 0}};
    for (std::size_t i = 0; i < stored.size(); ++i)
        points[i + 1] = {stored[i].t, stored[i].P};
    return points;
}

CharacteristicReading ReadCharacteristic(const SealedCaseCharInput& in)
{
    // known starts as whether PGiven is finite and stays true only if every point is finite;
    // otherwise found stays empty and no crossing is searched.
    CharacteristicReading chart{in.tc, in.PGiven, std::nullopt, std::isfinite(in.PGiven)};
    const std::array<ChartPoint, 4> points = CharacteristicOf(in.CharacteristicPoints, in.tc);
    for (const ChartPoint& point : points)
        chart.known = chart.known && std::isfinite(point.x) && std::isfinite(point.y);
    if (chart.known)
        chart.found = CrossingAt(points, in.PGiven);
    return chart;
}

namespace {

// The input as the page computes it: the overheat the continue command moves on, and the
// point of the stage stored.
SealedCaseCharInput Advanced(const SealedCaseCharInput& in, Computation& c)
{
    SealedCaseCharInput now = in;
    if (c.Continuing) {
        // The offset moves on one step, but past the chart stage the cycle restarts at stage 0
        // with one step again: a step of 2 gives offsets 2, 4, 6 and so on, then 2.
        now.TemperatureOffset += now.TemperatureStep;
        if (c.Stage >= kChartStage) {
            c.Stage = 0;
            now.TemperatureOffset = now.TemperatureStep;
        } else {
            ++c.Stage;
        }
    }
    // The overheat is a whole number of steps: with the step unknown, so is the overheat.
    if (std::isnan(now.TemperatureStep))
        now.TemperatureOffset = now.TemperatureStep;
    return now;
}

} // namespace

SealedCaseCharResults ComputeSealedCaseChar(const SealedCaseCharInput& in, const SealedCaseCharResults&,
                                            Computation& c)
{
    SealedCaseCharInput now = Advanced(in, c);
    SealedCaseCharResults r = CalculateSealedCase(now, c.RowAt(MeanTemperature(now), kMediumAir));
    if (c.Stage < kChartStage) { // the chart page shows no steps to mark
        c.RangesLeft = RangesLeftOf(SealedCaseCharRanges(), now, r);
        c.Checks = {{kCasePowerStep, kCaseBalanceMethod, "P", "Вт", r.P, r.PCheck}};
    }
    // Stage k stores its point in slot k − 1, so stage 1 fills the first point.
    if (c.Stage >= 1 && c.Stage <= kChartStage)
        now.CharacteristicPoints[static_cast<std::size_t>(c.Stage - 1)] = {r.tk, r.P};
    if (c.Stage == kChartStage)
        r.Chart = ReadCharacteristic(now);
    // The input is const here, so the advanced offset and points return through the results.
    r.TemperatureOffset = now.TemperatureOffset;
    r.Points = now.CharacteristicPoints;
    return r;
}

void StartFromFirstStep(SealedCaseCharInput& in)
{
    // The first calculation assumes an overheat of exactly one step.
    in.TemperatureOffset = in.TemperatureStep;
}

void KeepCharacteristicPoint(SealedCaseCharInput& in, const SealedCaseCharResults& r)
{
    in.TemperatureOffset = r.TemperatureOffset;
    in.CharacteristicPoints = r.Points;
}

bool SealedCaseCharDrawn(const SealedCaseCharInput&, const SealedCaseCharResults&, int stage)
{
    // The calculation has its answer only at the chart stage, where the crossing is read.
    return stage == kChartStage;
}

} // namespace qor
