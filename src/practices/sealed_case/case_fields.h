#pragma once
// The number fields both sealed-case calculations enter alike.
#include "document/input_fields.h"

namespace qor {

inline constexpr FieldInfo kCaseLengthField{"L1", "мм", Domain::Positive};
inline constexpr FieldInfo kCaseWidthField{"L2", "мм", Domain::Positive};
inline constexpr FieldInfo kCaseHeightField{"h", "мм", Domain::Positive};
// No power leaves the case at the medium's temperature, which the calculations handle.
inline constexpr FieldInfo kCasePowerField{"Суммарная мощность внутренних источников", "Вт", Domain::NonNegative};
inline constexpr FieldInfo kMediumTemperatureField{"Температура среды", "'C", Domain::Temperature};
inline constexpr FieldInfo kCaseEmissivityField{"Степень черноты поверхности корпуса", "", Domain::Fraction};
inline constexpr FieldInfo kAccuracyLowField{"Точность расчета", "'C", Domain::NonNegative};
inline constexpr FieldInfo kAccuracyHighField{"Точность расчета", "'C", Domain::NonNegative};

} // namespace qor
