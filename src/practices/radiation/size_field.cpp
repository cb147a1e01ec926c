#include "practices/radiation/radiation.h"

namespace qor {

FieldInfo SizeField(double RadiationInput::*body, int sizeMode)
{
    FieldInfo field = FieldOf(kRadiationFields, body);
    if (sizeMode == kAreas)
        field.unit = "мм2";
    return field;
}

} // namespace qor
