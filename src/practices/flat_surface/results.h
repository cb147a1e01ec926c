#pragma once
#include "document/result_fields.h"
#include "practices/flat_surface/input.h"
#include "reference/property_tables.h"

#include <limits>

namespace qor {

// The water and the air results are kept apart: a run for one medium leaves the other's.
struct FlatSurfaceResults {
    double DeltaT = 0;                 // t − t_c
    double Size = 0;                   // m, the determining size l
    double C = 0;                      // 0.84 / l
    double LawThreshold = 0;           // c³: the 1/4 law holds while it is at least |Δt|
    bool QuarterLaw = false;
    double GrPr = 0; // of the medium computed with, at the determining size
    double DeterminingTemperature = 0; // (t + t_c) / 2
    PropertyRow WaterRow{};
    PropertyRow AirRow{};
    double Aw = 0, Aa = 0;         // coefficient of the 1/4 law
    double Bw = 0, Ba = 0;         // coefficient of the 1/3 law
    double AlphaW = 0, AlphaA = 0; // W/(m²·K)
    double S = 0;                  // m²
    double Pw = 0, Pa = 0;         // W
    // W/(m²·K), α of the medium computed with by the textbook correlation of the orientation
    double AlphaCheck = std::numeric_limits<double>::quiet_NaN();
};

// The numbers of the medium the surface is in.
inline constexpr ResultField<FlatSurfaceInput, FlatSurfaceResults> kFlatSurfaceResults[] = {
    {{"dt", "Δt", "°C", "разность температур поверхности и среды"}, &FlatSurfaceResults::DeltaT},
    {{"GrPr", "Gr·Pr", "", "произведение критериев Грасгофа и Прандтля"}, &FlatSurfaceResults::GrPr},
    {{"alpha", "α", "Вт/(м²·К)", "коэффициент теплоотдачи конвекцией"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return in.Medium == kMediumWaterText ? r.AlphaW : r.AlphaA; }},
    {{"alpha_check", "α (другим методом)", "Вт/(м²·К)", "коэффициент теплоотдачи конвекцией, найденный другим методом"},
     &FlatSurfaceResults::AlphaCheck},
    {{"S", "S", "м²", "площадь поверхности"}, &FlatSurfaceResults::S},
    {{"P", "P", "Вт", "мощность, рассеиваемая конвекцией"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return in.Medium == kMediumWaterText ? r.Pw : r.Pa; }},
};

} // namespace qor
