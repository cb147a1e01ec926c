/*
 * Finds the property row for a computation. A NaN temperature gives seven unknowns at once; any
 * other searches the medium's table with the computation's setting and prompts.
 */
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
    const std::span<const PropertyRow> rows = PropertyTable(medium);
    return rows[static_cast<std::size_t>(FindPropertyRow(rows, temperature, medium, Search, Ask))];
}

} // namespace qor
