/*
 * Declares the field descriptions the two sealed-case calculations share: the case's sizes, the
 * internal power, the medium's temperature, the surface emissivity and the two accuracy bounds.
 * Each description carries a caption, unit, domain, symbols and a description.
 */
#pragma once
// The number fields both sealed-case calculations enter alike.
#include "document/input_fields.h"

namespace qor {

// Sizes are entered in millimetres; SurfacesOf and HeatTransferOf divide them by 1000 to work in
// metres.
inline constexpr FieldInfo kCaseLengthField{"L1", "мм", Domain::Positive, "L1", "L_1", "длина корпуса"};
inline constexpr FieldInfo kCaseWidthField{"L2", "мм", Domain::Positive, "L2", "L_2", "ширина корпуса"};
inline constexpr FieldInfo kCaseHeightField{"h", "мм", Domain::Positive, "h", "h", "высота корпуса"};
// No power leaves the case at the medium's temperature, which the calculations handle.
inline constexpr FieldInfo kCasePowerField{"Суммарная мощность внутренних источников", "Вт", Domain::NonNegative,
                                            "P", "P", "суммарная мощность внутренних источников тепла"};
// Entered in °C, and passed as tc to the heat-exchange functions.
inline constexpr FieldInfo kMediumTemperatureField{"Температура среды", "°C", Domain::Temperature, "tc", "t_с",
                                                   "температура окружающей среды"};
// A unitless fraction; HeatTransferOf multiplies it by the radiation function to get the radiative
// coefficient.
inline constexpr FieldInfo kCaseEmissivityField{"Степень черноты поверхности корпуса", "", Domain::Fraction, "eps", "ε",
                                                "степень черноты поверхности корпуса"};
// Both bounds are in °C and may be zero under the NonNegative domain.
inline constexpr FieldInfo kAccuracyLowField{"Точность расчета от", "°C", Domain::NonNegative, "acc_low", "[ε′]_min",
                                              "нижняя граница заданной точности расчета"};
inline constexpr FieldInfo kAccuracyHighField{"Точность расчета до", "°C", Domain::NonNegative, "acc_high", "[ε′]_max",
                                               "верхняя граница заданной точности расчета"};

} // namespace qor
