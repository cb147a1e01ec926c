#pragma once
// Practice 5: choice of the cooling method of a perforated case at an early design stage.
#include <array>

namespace qor {

// Elements of one kind mounted on every board.
struct ElementGroup {
    int Enabled = 0; // the group is present on the board
    int Count = 0;   // pieces per board
    double Power = 0;  // mW, one element
    double Volume = 0; // mm³, one element
};

enum ElementKind { kTransistors = 0, kResistors = 1, kMicrocircuits = 2 };
inline constexpr int kElementKindCount = 3;

struct CoolingChoiceInput {
    double L1 = 0; // mm, case length
    double L2 = 0; // mm, case width
    double L3 = 0; // mm, case height
    int BoardCount = 0;
    std::array<ElementGroup, kElementKindCount> Groups{}; // by ElementKind
    double t_el = 0;  // °C, case of the least heat-resistant element
    double t_amb = 0; // °C, ambient
    double H = 0;     // 10⁵ Pa, ambient pressure
};

} // namespace qor
