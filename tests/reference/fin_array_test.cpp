#include "reference/fin_array.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Çengel, Heat and Mass Transfer, ch. 9, the example on the optimum fin spacing of a heat sink:
// a base 12 cm wide, 18 cm high, fins 2.4 cm high and 1 mm thick at the optimum spacing 7.45 mm
// (14 fins), base 80 °C in air at 30 °C, air at 55 °C. Nu_s = 1.307 gives α = 4.863 W/(m²·K)
// and 29.4 W from the 0.1210 m² of fins taken at the base temperature.
constexpr PropertyRow kAirAt55{55, 1.076, 1007, 0.02772, 1.847e-5, 1.0 / 328, 0.7215};
constexpr double kBase = 0.12 * 0.18;
constexpr double kOverheat = 50;
// The base between the fins, (0.12 − 14·0.001)·0.18 = 0.01908 m², at the same α: 4.64 W.
constexpr double kBetweenFins = 4.64;

struct Worked {
    const char* source;
    double conductivity;
    double emissivity;
    double heat; // W
};

TEST(FinArray, AgreesWithTheWorkedHeatSink)
{
    const Worked cases[] = {
        {"fins at the base temperature", 1e12, 0, 29.4 + kBetweenFins},
        // λ = 2·4.863·0.024²/0.001 = 5.602 W/(m·K) makes mL = 1: the fins give 0.7616 of it.
        {"fins of efficiency tanh 1", 5.602, 0, 29.4 * 0.7616 + kBetweenFins},
        // Black envelope 0.0216 + 2·0.024·0.30 = 0.0360 m² at 5.67·((3.53⁴ − 3.03⁴)/50) = 8.050
        // W/(m²·K): 14.49 W more.
        {"black envelope", 1e12, 1, 29.4 + kBetweenFins + 14.49},
    };
    for (const Worked& w : cases) {
        const FinArray sink{0.12, 0.18, 0.024, 0.001, 0.00745 + 0.001, w.conductivity, w.emissivity};
        EXPECT_NEAR(FinArrayAlpha(sink, kOverheat, 30, kAirAt55) * kBase * kOverheat, w.heat, 0.01 * w.heat)
            << w.source;
    }
}

} // namespace
} // namespace qor
