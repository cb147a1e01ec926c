#pragma once
#include "document/result_fields.h"
#include "practices/sealed_case/sealed_case.h"
#include "practices/sealed_case_char/input.h"

#include <limits>
#include <optional>

namespace qor {

// The chart page: the characteristic through the stored calculations, read at the given power.
struct CharacteristicReading {
    double tc = 0;               // °C, where the characteristic starts
    double PGiven = 0;           // W
    std::optional<double> found; // °C, where the characteristic reaches PGiven
    bool known = true;           // every point and the power are numbers
};

// The calculation at one assumed case temperature.
struct SealedCaseCharResults {
    double tk = 0; // °C, tc + the assumed overheat
    double tm = 0; // °C, (tk + tc)/2: the air row is taken there
    CaseSurfaces Surfaces;
    CaseHeatTransfer Heat;
    CaseConductance Conductance;
    double P = 0; // W, σ · Δt_k
    double PCheck = 0; // W, the same by the case's balance
    CharacteristicReading Chart; // at the chart stage
    // What the input keeps: the overheat computed and the points stored so far.
    double TemperatureOffset = 0;
    std::array<CharacteristicPoint, 3> Points{};
};

double CasePowerCheck(const SealedCaseCharInput& in, double tk);

// The power of a stored point as its calculation found it.
template <std::size_t point>
double PointPower(const SealedCaseCharInput& in, const SealedCaseCharResults&)
{
    return in.CharacteristicPoints[point].P;
}

// The power of a stored point by the second method, at the point's temperature.
template <std::size_t point>
double PointCheck(const SealedCaseCharInput& in, const SealedCaseCharResults&)
{
    return CasePowerCheck(in, in.CharacteristicPoints[point].t);
}

inline constexpr ResultField<SealedCaseCharInput, SealedCaseCharResults> kSealedCaseCharResults[] = {
    // Read off the chart: not a number where the characteristic does not reach the power.
    {{"tk", "t_к", "°C", "температура корпуса, найденная по тепловой характеристике"},
     [](const SealedCaseCharInput&, const SealedCaseCharResults& r) {
         return r.Chart.found.value_or(std::numeric_limits<double>::quiet_NaN());
     }},
    {{"P1", "P1", "Вт", "мощность, рассеиваемая корпусом, в первом расчете"}, PointPower<0>},
    {{"P2", "P2", "Вт", "мощность, рассеиваемая корпусом, во втором расчете"}, PointPower<1>},
    {{"P3", "P3", "Вт", "мощность, рассеиваемая корпусом, в третьем расчете"}, PointPower<2>},
    {{"P1_check", "P1 (другим методом)", "Вт", "мощность первого расчета, найденная методом баланса корпуса"},
     PointCheck<0>},
    {{"P2_check", "P2 (другим методом)", "Вт", "мощность второго расчета, найденная методом баланса корпуса"},
     PointCheck<1>},
    {{"P3_check", "P3 (другим методом)", "Вт", "мощность третьего расчета, найденная методом баланса корпуса"},
     PointCheck<2>},
};

} // namespace qor
