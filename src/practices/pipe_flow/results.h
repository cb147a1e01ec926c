#pragma once
#include "document/result_fields.h"
#include "practices/pipe_flow/bend_question.h"
#include "practices/pipe_flow/input.h"
#include "reference/property_tables.h"

#include <limits>
#include <optional>

namespace qor {

enum FlowRegimes { kLaminar = 0, kTransitional = 1, kTurbulent = 2 };
// The step that gives α on the page of each regime.
inline constexpr int kAlphaStep[] = {10, 9, 6};

struct PipeFlowResults {
    double G_s = 0;                    // m³/s
    double w = 0;                      // m/s
    double DeterminingTemperature = 0; // (t + t_w) / 2
    PropertyRow MeanRow{};             // at the determining temperature
    PropertyRow SecondRow{};           // at the wall, for Pr_с (laminar water, transitional)
    double Re = 0;
    double LengthRatio = 0; // l/d
    int FlowRegime = kLaminar;
    double Gr = 0;
    double EpsL = 1; // length factor
    double EpsR = 1; // bend factor
    std::optional<BendAnswer> Bend; // the bend question's answer, when it was asked
    double EpsT = 1; // non-isothermality factor
    double M = 0;    // Prandtl term of the transitional formula
    double Nu = 0;
    double Z = 0;    // turbulent coefficient
    double Alpha = 0;          // W/(m²·K), laminar and transitional
    double AlphaTurbulent = 0; // W/(m²·K)
    double AlphaCheck = std::numeric_limits<double>::quiet_NaN(); // W/(m²·K), by the second method
};

// The page's α, whichever formula of its regime gave it.
inline double PageAlpha(const PipeFlowResults& r)
{
    return r.FlowRegime == kTurbulent ? r.AlphaTurbulent : r.Alpha;
}

inline constexpr ResultField<PipeFlowInput, PipeFlowResults> kPipeFlowResults[] = {
    {{"w", "w", "м/с", "среднерасходная скорость жидкости"}, &PipeFlowResults::w},
    {{"tm", "t_m", "°C", "средняя арифметическая температура жидкости и стенки"},
     &PipeFlowResults::DeterminingTemperature},
    {{"Re", "Re", "", "критерий Рейнольдса"}, &PipeFlowResults::Re},
    // The turbulent page gives α by its own formula, without Nu.
    {{"Nu", "Nu", "", "критерий Нуссельта"},
     [](const PipeFlowInput&, const PipeFlowResults& r) {
         return r.FlowRegime == kTurbulent ? std::numeric_limits<double>::quiet_NaN() : r.Nu;
     }},
    {{"alpha", "α", "Вт/(м²·К)", "коэффициент теплоотдачи"},
     [](const PipeFlowInput&, const PipeFlowResults& r) { return PageAlpha(r); }},
    {{"alpha_check", "α (другим методом)", "Вт/(м²·К)", "коэффициент теплоотдачи, найденный другим методом"},
     &PipeFlowResults::AlphaCheck},
};

} // namespace qor
