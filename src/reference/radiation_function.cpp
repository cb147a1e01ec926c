#include "reference/radiation_function.h"

#include <cmath>

namespace qor {

double RadiationFunction(double t1, double t2)
{
    if (t1 == t2)
        return 4 * 5.67 * std::pow((t1 + 273) / 100, 3) / 100;
    return 5.67 * (std::pow((t1 + 273) / 100, 4) - std::pow((t2 + 273) / 100, 4)) / (t1 - t2);
}

} // namespace qor
