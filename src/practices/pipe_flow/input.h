#pragma once
// Practice 4: heat transfer between a fluid flowing in a round pipe and the pipe wall.
#include "document/input_fields.h"
#include "document/practice_code.h"
#include "practices/flat_surface/input.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kPipeFlowCode{3};

enum FlowModes { kFlowGiven = 0, kVelocityGiven = 1 };

struct PipeFlowInput {
    int FlowMode = kFlowGiven;
    double G = 0;    // l/h, volume flow (FlowMode 0)
    double w_in = 0; // m/s, velocity (FlowMode 1)
    double d = 0;    // mm, inner diameter
    double L = 0;    // mm, length
    double t = 0;    // °C, fluid
    double t_w = 0;  // °C, wall
    std::string Medium = kMediumWaterText; // the text of the chosen list item
    double R = 0;    // mm, bend radius; 0: the computation asks when it needs it
    // Set by the bend question, and for a radius entered on the input page; not kept in files.
    int BentPipe = 0;
};

inline constexpr InputField<PipeFlowInput> kPipeFlowFields[] = {
    {{"Расход жидкости", "л/ч", Domain::Positive, "G", "G", "объемный расход жидкости"}, &PipeFlowInput::G},
    {{"Скорость", "м/c", Domain::Positive, "w", "w", "среднерасходная скорость жидкости"}, &PipeFlowInput::w_in},
    {{"Диаметр трубы", "мм", Domain::Positive, "d", "d", "внутренний диаметр трубы"}, &PipeFlowInput::d},
    {{"Длина трубы", "мм", Domain::Positive, "L", "l", "длина трубы"}, &PipeFlowInput::L},
    {{"Температура", "°C", Domain::Temperature, "t", "t_ж", "температура жидкости"}, &PipeFlowInput::t},
    {{"Температура стенки", "°C", Domain::Temperature, "t_w", "t_с", "температура стенки трубы"}, &PipeFlowInput::t_w},
    {{"Радиус закругления трубы", "мм", Domain::NonNegative, "R", "R", "радиус закругления трубы"}, &PipeFlowInput::R},
};
// The page's one edit holds the flow or the velocity, as the mode says.
inline constexpr FieldInfo kFlowOrVelocityField{"Расход/скорость", "", Domain::Positive};

} // namespace qor
