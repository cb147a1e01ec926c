#pragma once
// The air row a calculation takes for a temperature inside the table, for tests that call a
// calculation's pure routine without a view.
#include "reference/property_tables.h"

#include <algorithm>

namespace qor::test {

inline PropertyRow AirRowAtOrAbove(double temperature)
{
    const auto rows = AirPropertyTable();
    return *std::ranges::find_if(rows, [&](const PropertyRow& row) { return row.t >= temperature; });
}

} // namespace qor::test
