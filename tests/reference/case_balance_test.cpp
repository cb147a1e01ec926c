#include "reference/case_balance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

// The balance as an engineer checks it: no flow at the ambient, more power hotter, a brighter
// case cooler, and the temperature found gives back its power.
TEST(CaseBalance, BehavesAsABalance)
{
    const BoxInAir cube{0.3, 0.3, 0.3, 0.9, 25};
    EXPECT_EQ(BoxHeatFlow(cube, 25), 0);
    double previous = 25;
    for (const double power : {0.1, 1.0, 10.0, 131.0, 1000.0, 5600.0}) {
        const double t = BoxTemperature(cube, power);
        EXPECT_GT(t, previous) << power << " W";
        EXPECT_NEAR(BoxHeatFlow(cube, t), power, 1e-4 * power) << power << " W";
        BoxInAir dull = cube;
        dull.emissivity = 0.1;
        EXPECT_GT(BoxTemperature(dull, power), t) << power << " W";
        previous = t;
    }
}

// Hand-worked: the 300 mm cube at 50 °C in air at 25 °C, film 37.5 °C (λ 0.02738, ν 16.72·10⁻⁶,
// Pr 0.6995, β 1/310.5): Ra on 0.3 m = 5.34·10⁷, sides 4.62 W/(m²·K) × 0.36 m², top (l 0.075 m)
// 5.96 and bottom 2.90 W/(m²·K) × 0.09 m², radiation 0.9 × 6.80 W/(m²·K) × 0.54 m²: 144 W.
TEST(CaseBalance, AgreesWithAHandWorkedCube)
{
    EXPECT_NEAR(BoxHeatFlow({0.3, 0.3, 0.3, 0.9, 25}, 50), 144.1, 0.5);
}

TEST(CaseBalance, AnUnknownGivesAnUnknown)
{
    EXPECT_TRUE(std::isnan(BoxTemperature({0.3, 0.3, std::nan(""), 0.9, 25}, 10)));
    EXPECT_TRUE(std::isnan(BoxTemperature({0.3, 0.3, 0.3, 0.9, 25}, std::nan(""))));
}

} // namespace
} // namespace qor
