#pragma once
#include "document/result_fields.h"
#include "practices/bolted_joint/input.h"

#include <array>

namespace qor {

inline constexpr std::size_t kJointParts = 4; // the bolt, the nut, the washer, the insulating washer

struct BoltedJointResults {
    // In that order; a part of no diameter and no length is not in the joint.
    std::array<bool, kJointParts> held{true, true, true, true};
    double S_b = 0, S_n = 0, S_w = 0, S_i = 0; // cross-sections, m²
    double R_b = 0, R_n = 0, R_w = 0, R_i = 0; // K/W
    double R1 = 0; // branch of the two washers
    double R2 = 0; // branch of the bolt, the nut and both washers
    double R = 0;  // both branches in parallel
    double sigma = 0; // thermal conductance, W/K
    double P = 0;     // heat flow, W
};

inline constexpr ResultField<BoltedJointInput, BoltedJointResults> kBoltedJointResults[] = {
    {{"R1", "R1", "К/Вт", "тепловое сопротивление ветви шайбы и изоляционной шайбы"}, &BoltedJointResults::R1},
    {{"R2", "R2", "К/Вт", "тепловое сопротивление ветви болта, гайки и шайб"}, &BoltedJointResults::R2},
    {{"R", "R", "К/Вт", "общее тепловое сопротивление соединения"}, &BoltedJointResults::R},
    {{"sigma", "σ", "Вт/К", "тепловая проводимость соединения"}, &BoltedJointResults::sigma},
    {{"P", "P", "Вт", "тепловая мощность, пропущенная через соединение"}, &BoltedJointResults::P},
};

} // namespace qor
