#pragma once
// Practice 1: convective heat transfer of a flat H x L surface in still air or water.
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kFlatSurfaceCode{0};

inline const std::string kMediumAirText = "Воздух";
inline const std::string kMediumWaterText = "Вода";

// The steps of α on the page: air has a step for β before it.
inline constexpr int kWaterAlphaStep = 4;
inline constexpr int kAirAlphaStep = 5;

enum SurfaceOrientation { kVertical = 0, kHorizontalFacingUp = 1, kHorizontalFacingDown = 2 };

struct FlatSurfaceInput {
    double H = 0;  // mm, height
    double L = 0;  // mm, length
    double t = 0;  // °C, surface
    double tc = 0; // °C, medium
    int Orientation = kVertical;
    std::string Medium = kMediumAirText; // the text of the chosen list item
};

inline constexpr InputField<FlatSurfaceInput> kFlatSurfaceFields[] = {
    {{"H", "мм", Domain::Positive, "H", "H", "высота поверхности"}, &FlatSurfaceInput::H},
    {{"L", "мм", Domain::Positive, "L", "L", "длина поверхности"}, &FlatSurfaceInput::L},
    {{"Температура (°C)", "°C", Domain::Temperature, "t", "t_с", "температура поверхности"}, &FlatSurfaceInput::t},
    {{"Температура среды (°C)", "°C", Domain::Temperature, "tc", "t_ж", "температура среды"}, &FlatSurfaceInput::tc},
};

} // namespace qor
