#include "reference/convection_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

struct Worked {
    const char* source;
    double computed;
    double published;
};

// Worked values of the textbooks, each to 1 %.
TEST(ConvectionChecks, AgreeWithWorkedExamples)
{
    const Worked cases[] = {
        // Incropera, Example 9.2: glass door of a fireplace, Ra 1.813·10⁹, Pr 0.690.
        {"Churchill-Chu, vertical door", ChurchillChuNu(1.813e9, 0.690), 147},
        // Incropera, Example 9.3: top of a heating duct, L = A/P = 0.375 m, Ra 1.38·10⁸.
        {"Lloyd-Moran, duct top", HeatedUpNu(1.38e8), 77.5},
        // The same duct's bottom by the lower-surface law.
        {"heated side down, duct bottom", HeatedDownNu(1.38e8), 22.1},
        // Gnielinski's correlation worked by hand (Incropera eq. 8.62 with eq. 8.21).
        {"Gnielinski, Re 1e4 Pr 0.7", GnielinskiNu(1e4, 0.7), 29.8},
        {"Gnielinski, Re 1e4 Pr 7", GnielinskiNu(1e4, 7), 79.5},
        {"Gnielinski, Re 1e5 Pr 0.7", GnielinskiNu(1e5, 0.7), 178.6},
        {"Gnielinski, Re 1e5 Pr 7", GnielinskiNu(1e5, 7), 599},
        // Hausen worked by hand: Gz = 7 gives 3.66 + 0.4676/1.146.
        {"Hausen, Gz 7", HausenNu(1000, 0.7, 0.01), 4.07},
        {"fin, mL = 1", FinEfficiency(1), 0.7616},
    };
    for (const Worked& w : cases)
        EXPECT_NEAR(w.computed, w.published, 0.01 * w.published) << w.source;
}

// The limits a correlation must reach on either side.
TEST(ConvectionChecks, ReachTheirLimits)
{
    EXPECT_NEAR(HausenNu(1, 1, 1e-12), 3.66, 1e-9) << "fully developed laminar flow";
    EXPECT_EQ(FinEfficiency(0), 1.0) << "a fin of no length";
    // Narrow channels: fully developed flow between plates, Nu = El/24.
    EXPECT_NEAR(ParallelPlatesNu(0.1), 0.1 / 24, 0.001 * 0.1 / 24);
    // Wide channels: single isolated plates, Nu = 0.59·El^1/4.
    EXPECT_NEAR(ParallelPlatesNu(1e4), 0.59 * std::pow(1e4, 0.25), 0.01 * 0.59 * 10);
    // Gnielinski meets Dittus–Boelter where both hold (Re 10⁴…10⁵, gases): within 10 %.
    EXPECT_NEAR(GnielinskiNu(1e4, 0.7) / (0.023 * std::pow(1e4, 0.8) * std::pow(0.7, 0.4)), 1, 0.1);
}

} // namespace
} // namespace qor
