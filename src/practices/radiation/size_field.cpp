#include "practices/radiation/radiation.h"

namespace qor {

FieldInfo SizeField(double RadiationInput::*body, int sizeMode)
{
    FieldInfo field = FieldOf(kRadiationFields, body);
    if (sizeMode == kAreas) {
        // An area entered is the body's surface, as the formulas write it.
        const bool first = body == &RadiationInput::d1;
        field.unit = "мм2";
        field.symbol = first ? "F_i" : "F_j";
        field.meaning = first ? "площадь поверхности первого тела" : "площадь поверхности второго тела";
    }
    return field;
}

} // namespace qor
