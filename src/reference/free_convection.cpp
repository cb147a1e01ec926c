/*
 * Evaluates the page's own free-convection laws from one property row. The row gives a factor A or
 * B once, and the factor with the head then gives α, so the factor can be reused across surfaces.
 * The criterion and its cube decide which law holds for a given size.
 */
#include "reference/free_convection.h"

#include <cmath>

namespace qor {

double LawCriterion(double size)
{
    // Example: a determining size of 0.1 m gives c = 8.4, and so a threshold of about 592.7 K.
    return 0.84 / size;
}

double LawThreshold(double size)
{
    const double c = LawCriterion(size);
    // The cube is a product of c with itself rather than a pow call.
    return c * c * c;
}

double QuarterLawFactor(const PropertyRow& row)
{
    return 0.63 * std::pow(kGravity * row.beta * row.Pr, 0.25) * row.lambda / std::sqrt(row.nu);
}

double ThirdLawFactor(const PropertyRow& row)
{
    return 0.157 * std::cbrt(kGravity * row.beta * row.Pr) * row.lambda / std::cbrt(row.nu * row.nu);
}

double GrashofPrandtl(const PropertyRow& row, double head, double size)
{
    // The head enters to the first power, and callers pass its absolute value.
    return kGravity * row.beta * head * size * size * size / (row.nu * row.nu) * row.Pr;
}

double QuarterLawAlpha(double factor, double head, double size)
{
    // Under this law a larger surface gives a smaller α, whereas the 1/3 law below takes no size
    // at all.
    return factor * std::pow(head / size, 0.25);
}

double ThirdLawAlpha(double factor, double head)
{
    return factor * std::cbrt(head);
}

} // namespace qor
