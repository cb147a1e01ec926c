// The order-one modified Bessel functions against the library's and against tabulated values
// (Abramowitz and Stegun, tables 9.8 and 9.11).
#include "reference/bessel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

TEST(Bessel, AgreeWithTheLibraryToTheLastDigits)
{
    for (const double x : {1e-6, 0.01, 0.1, 0.3, 0.5, 0.9, 1.0, 1.5, 1.99, 2.0, 2.01, 3.0, 7.5, 15.0, 19.9, 25.0}) {
        EXPECT_NEAR(BesselI1(x), std::cyl_bessel_i(1.0, x), 1e-14 * std::cyl_bessel_i(1.0, x)) << x;
        EXPECT_NEAR(BesselK1(x), std::cyl_bessel_k(1.0, x), 1e-13 * std::cyl_bessel_k(1.0, x)) << x;
    }
}

TEST(Bessel, TabulatedValues)
{
    const struct {
        double x, I1, K1;
    } table[] = {{0.5, 0.2578943054, 1.656441120}, {1.0, 0.5651591040, 0.6019072302}, {2.0, 1.590636855, 0.1398658818}};
    for (const auto& row : table) {
        EXPECT_NEAR(BesselI1(row.x), row.I1, 1e-9) << row.x;
        EXPECT_NEAR(BesselK1(row.x), row.K1, 1e-9) << row.x;
    }
}

} // namespace
} // namespace qor
