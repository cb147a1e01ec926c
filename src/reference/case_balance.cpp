#include "reference/case_balance.h"

#include "reference/bracketed_root.h"
#include "reference/convection_checks.h"
#include "reference/free_convection.h"
#include "reference/property_tables.h"
#include "reference/radiation_function.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qor {

namespace {

// The air row at the film temperature, interpolated between the table's rows, so that the
// balance is smooth in temperature and a bracketed root closes on it; the ends hold beyond the table.
PropertyRow AirAt(double t)
{
    const auto rows = AirPropertyTable();
    const auto above = std::ranges::find_if(rows, [t](const PropertyRow& r) { return r.t >= t; });
    if (above == rows.begin() || above == rows.end())
        return above == rows.end() ? rows.back() : rows.front();
    const PropertyRow& a = *std::prev(above);
    const PropertyRow& b = *above;
    const double w = (t - a.t) / (b.t - a.t);
    const auto mix = [w](double x, double y) { return x + (y - x) * w; };
    return {t, mix(a.rho, b.rho), mix(a.cp, b.cp), mix(a.lambda, b.lambda), mix(a.nu, b.nu), 1 / (t + 273),
            mix(a.Pr, b.Pr)};
}

double Alpha(double nusselt, const PropertyRow& air, double length)
{
    return nusselt * air.lambda / length;
}

} // namespace

double BoxHeatFlow(const BoxInAir& box, double surface)
{
    const double head = surface - box.ambient;
    const PropertyRow air = AirAt((surface + box.ambient) / 2);
    const double top = box.length * box.width;
    const double side = 2 * box.height * (box.length + box.width);
    const double plate = top / (2 * (box.length + box.width)); // area / perimeter
    const double ra = GrashofPrandtl(air, std::fabs(head), 1);
    const double sides = Alpha(ChurchillChuNu(ra * std::pow(box.height, 3), air.Pr), air, box.height) * side;
    const double upper = Alpha(HeatedUpNu(ra * std::pow(plate, 3)), air, plate) * top;
    const double lower = Alpha(HeatedDownNu(ra * std::pow(plate, 3)), air, plate) * top;
    const double radiation = box.emissivity * RadiationFunction(surface, box.ambient) * (side + 2 * top);
    return (sides + upper + lower + radiation) * head;
}

double BoxTemperature(const BoxInAir& box, double power)
{
    // The flow grows with the overheat on either side of the ambient: bracket it, then close in.
    const double sign = power < 0 ? -1 : 1;
    const auto excess = [&](double overheat) { return sign * BoxHeatFlow(box, box.ambient + sign * overheat) - sign * power; };
    if (!std::isfinite(power) || !std::isfinite(excess(1)))
        return std::nan("");
    double low = 0, high = 1;
    for (; excess(high) < 0; high *= 2)
        low = high;
    return box.ambient + sign * BracketedRoot(excess, low, high, 1e-6);
}

} // namespace qor
