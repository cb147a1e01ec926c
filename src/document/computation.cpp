#include "document/computation.h"

#include <cmath>
#include <limits>

namespace qor {

PropertyRow Computation::RowAt(double temperature, int medium)
{
    if (std::isnan(temperature)) {
        constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
        return {unknown, unknown, unknown, unknown, unknown, unknown, unknown};
    }
    PropertyRowList rows;
    if (medium == kMediumWater)
        rows.LoadWaterRows();
    else
        rows.LoadAirRows();
    return rows.Row(rows.FindPropertyRow(temperature, medium, Search, Ask));
}

} // namespace qor
