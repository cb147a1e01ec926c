#pragma once
// The number fields both sealed-case calculations enter alike.
#include "document/input_fields.h"

namespace qor {

inline constexpr FieldInfo kCaseLengthField{"L1", "мм", Domain::Positive, "L1"};
inline constexpr FieldInfo kCaseWidthField{"L2", "мм", Domain::Positive, "L2"};
inline constexpr FieldInfo kCaseHeightField{"h", "мм", Domain::Positive, "h"};
// No power leaves the case at the medium's temperature, which the calculations handle.
inline constexpr FieldInfo kCasePowerField{"Суммарная мощность внутренних источников", "Вт", Domain::NonNegative, "P"};
inline constexpr FieldInfo kMediumTemperatureField{"Температура среды", "'C", Domain::Temperature, "tc"};
inline constexpr FieldInfo kCaseEmissivityField{"Степень черноты поверхности корпуса", "", Domain::Fraction, "eps"};
inline constexpr FieldInfo kAccuracyLowField{"Точность расчета", "'C", Domain::NonNegative, "acc_low"};
inline constexpr FieldInfo kAccuracyHighField{"Точность расчета", "'C", Domain::NonNegative, "acc_high"};

} // namespace qor
