#pragma once
// Practice 5: choice of the cooling method of a perforated case at an early design stage.
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <array>

namespace qor {

inline constexpr PracticeCode kCoolingChoiceCode{4};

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

inline constexpr InputField<CoolingChoiceInput> kCoolingChoiceFields[] = {
    {{"L1", "мм", Domain::Positive, "L1", "L_1", "длина корпуса"}, &CoolingChoiceInput::L1},
    {{"L2", "мм", Domain::Positive, "L2", "L_2", "ширина корпуса"}, &CoolingChoiceInput::L2},
    {{"L3", "мм", Domain::Positive, "L3", "L_3", "высота корпуса"}, &CoolingChoiceInput::L3},
    {{"Температура корпуса элементов", "°C", Domain::Temperature, "t_el", "t_imin",
      "допустимая температура корпуса наименее теплостойкого элемента"},
     &CoolingChoiceInput::t_el},
    {{"Температура среды", "°C", Domain::Temperature, "t_amb", "t_ср", "температура окружающей среды"},
     &CoolingChoiceInput::t_amb},
    {{"Давление среды", "x10^5 Па", Domain::Positive, "H", "H", "давление окружающей среды"}, &CoolingChoiceInput::H},
};

// The fields of a kind's row: the count (a whole number), the power and the volume of one
// element; a kind may be absent and an element may dissipate nothing.
struct ElementGroupFields {
    FieldInfo count;
    FieldInfo power;
    FieldInfo volume;
};
inline constexpr std::array<ElementGroupFields, kElementKindCount> kElementGroupFields{{
    {{"Транзисторы: количество", "шт.", Domain::NonNegative, "", "n_тр", "число транзисторов на плате"},
     {"Транзисторы: мощность", "мВт", Domain::NonNegative, "P_tr", "p_тр", "мощность одного транзистора"},
     {"Транзисторы: объем", "мм3", Domain::NonNegative, "V_tr", "v_тр", "объем одного транзистора"}},
    {{"Резисторы: количество", "шт.", Domain::NonNegative, "", "n_р", "число резисторов на плате"},
     {"Резисторы: мощность", "мВт", Domain::NonNegative, "P_res", "p_р", "мощность одного резистора"},
     {"Резисторы: объем", "мм3", Domain::NonNegative, "V_res", "v_р", "объем одного резистора"}},
    {{"Микросхемы: количество", "шт.", Domain::NonNegative, "", "n_мс", "число микросхем на плате"},
     {"Микросхемы: мощность", "мВт", Domain::NonNegative, "P_ic", "p_мс", "мощность одной микросхемы"},
     {"Микросхемы: объем", "мм3", Domain::NonNegative, "V_ic", "v_мс", "объем одной микросхемы"}},
}};
// A whole number.
inline constexpr FieldInfo kBoardCountField{"Число плат", "шт.", Domain::Positive, "", "N", "число плат"};

} // namespace qor
