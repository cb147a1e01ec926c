/*
 * Evaluates the radiation function from two Celsius temperatures, each turned into (t + 273)/100.
 */
#include "reference/radiation_function.h"

namespace qor {

double RadiationFunction(double t1, double t2)
{
    const double a = (t1 + 273) / 100;
    const double b = (t2 + 273) / 100;
    return 5.67 * (a * a + b * b) * (a + b) / 100;
}

} // namespace qor
