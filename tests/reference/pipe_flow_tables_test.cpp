/*
 * Tests the pipe-flow correction tables: the laminar length factor by l/d and medium, the
 * transitional K by Re, and the turbulent length factor by l/d and column. Each step is probed at
 * its bounds and just past them. Beyond the laminar and transitional tables the lookup asks a
 * scripted question and returns the typed value, or the proposed opening value when none is typed.
 * An unknown (NaN) argument gives NaN without any question.
 */
#include "reference/pipe_flow_tables.h"

#include "reference/property_tables.h"
#include "support/scripted_prompts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

using test::ScriptedPrompts;

// One probe: the table's argument and the factor expected for it.
struct Case {
    double argument;
    double factor;
};

TEST(LaminarLengthFactor, EachStepAtItsBounds)
{
    // l/d at, just above and just below the step bounds; d = 1 so that l is l/d.
    const Case cases[] = {{0.5, 1.9},  {1, 1.9},     {1.01, 1.7},  {2, 1.7},   {2.01, 1.44}, {5, 1.44},
                          {5.01, 1.28}, {10, 1.28},  {10.01, 1.17}, {15, 1.17}, {15.01, 1.13}, {20, 1.13},
                          {20.01, 1.05}, {30, 1.05}, {30.01, 1},   {50, 1},    {0, 1.9},     {-3, 1.9}};
    ScriptedPrompts prompts;
    for (const Case& c : cases)
        EXPECT_EQ(LaminarLengthFactor(c.argument, 1, kMediumWater, prompts), c.factor) << "l/d = " << c.argument;
    // A length of 400 over a diameter of 4 gives l/d = 100, above the table's 50. The unscripted
    // question is answered OK, so it returns the proposed 1.
    EXPECT_EQ(LaminarLengthFactor(400, 4, kMediumWater, prompts), 1); // l/d = 100: OK without changes
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].name, kLaminarFactorQuestion);
    EXPECT_EQ(prompts.asked[0].shown, (std::vector<double>{100, kMediumWater}));
}

TEST(LaminarLengthFactor, BeyondTheTableAsks)
{
    ScriptedPrompts prompts;
    prompts.Script(kLaminarFactorQuestion, {test::Given(1.25), Answer()});
    EXPECT_EQ(LaminarLengthFactor(50.5, 1, kMediumWater, prompts), 1.25); // OK with a typed value
    EXPECT_EQ(LaminarLengthFactor(60, 1, kMediumWater, prompts), 1);      // Esc keeps the proposed value
    EXPECT_EQ(LaminarLengthFactor(70, 1, kMediumAir, prompts), 1);        // OK without changes
    ASSERT_EQ(prompts.asked.size(), 3u);
    // The dialog is shown l/d and the medium it names.
    EXPECT_EQ(prompts.asked[0].shown, (std::vector<double>{50.5, kMediumWater}));
    EXPECT_EQ(prompts.asked[2].shown, (std::vector<double>{70, kMediumAir}));
    EXPECT_EQ(prompts.asked[0].values[0].opening, 1);
}

TEST(TransitionalFactorK, EachStepAtItsBounds)
{
    // Re steps also include their upper bound. 10000 is still in the table and asks nothing, while
    // 10001 is the first value beyond it.
    const Case cases[] = {{1, 1.9},     {2100, 1.9},  {2101, 2.2},  {2200, 2.2},  {2201, 3.3}, {2300, 3.3},
                          {2301, 3.8},  {2400, 3.8},  {2401, 4.4},  {2500, 4.4},  {2501, 6},   {3000, 6},
                          {3001, 10.3}, {4000, 10.3}, {4001, 15.5}, {5000, 15.5}, {5001, 19.5}, {6000, 19.5},
                          {6001, 27},   {8000, 27},   {8001, 33.3}, {9999, 33.3}, {10000, 33.3}, {0, 1.9}};
    ScriptedPrompts prompts;
    for (const Case& c : cases)
        EXPECT_EQ(TransitionalFactorK(c.argument, prompts), c.factor) << "Re = " << c.argument;
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(TransitionalFactorK, BeyondTheTableAsks)
{
    ScriptedPrompts prompts;
    prompts.Script(kTransitionalFactorQuestion, {test::Given(40), Answer()});
    EXPECT_EQ(TransitionalFactorK(12000, prompts), 40);
    EXPECT_EQ(TransitionalFactorK(10001, prompts), 33.3);
    EXPECT_EQ(TransitionalFactorK(20000, prompts), 33.3);
    ASSERT_EQ(prompts.asked.size(), 3u);
    EXPECT_EQ(prompts.asked[0].name, kTransitionalFactorQuestion);
    EXPECT_EQ(prompts.asked[0].shown, std::vector<double>{12000});
    // The question opens with 33.3, the last tabulated value, which is also what an answer without
    // a typed value returns.
    EXPECT_EQ(prompts.asked[0].values[0].opening, 33.3);
}

TEST(TurbulentLengthFactor, RowsAtTheirBoundsInEveryColumn)
{
    struct RowCase {
        double lengthRatio;
        std::array<double, 5> factors;
    };
    const RowCase cases[] = {
        {0.5, {1.65, 1.51, 1.34, 1.28, 1.14}}, {1.01, {1.5, 1.4, 1.27, 1.22, 1.11}},
        {1.99, {1.5, 1.4, 1.27, 1.22, 1.11}},  {2, {1.34, 1.27, 1.18, 1.15, 1.08}},
        {4.99, {1.34, 1.27, 1.18, 1.15, 1.08}}, {5, {1.23, 1.18, 1.13, 1.1, 1.05}},
        {10, {1.17, 1.13, 1.1, 1.08, 1.04}},   {15, {1.13, 1.1, 1.08, 1.06, 1.03}},
        {19.99, {1.13, 1.1, 1.08, 1.06, 1.03}}, {20, {1.07, 1.05, 1.04, 1.03, 1.02}},
        {30, {1, 1, 1, 1, 1}},                 {49.9, {1, 1, 1, 1, 1}},
        {50, {-1, -1, -1, -1, -1}},            {80, {-1, -1, -1, -1, -1}},
        // No row holds l/d = 1 or l/d ≤ 0: the nearest row, the first.
        {1, {1.65, 1.51, 1.34, 1.28, 1.14}},   {0, {1.65, 1.51, 1.34, 1.28, 1.14}},
    };
    for (const RowCase& c : cases)
        for (int column = 0; column < kTurbulentColumnCount; ++column)
            EXPECT_EQ(TurbulentLengthFactor(c.lengthRatio * 4, 4, column), c.factors[static_cast<std::size_t>(column)])
                << "l/d = " << c.lengthRatio << ", column " << column;
}

TEST(TurbulentLengthFactor, AColumnOutsideTheTableHasNoValue)
{
    // Only columns 0 to 4 exist. Anything else gives −1 for any length.
    EXPECT_EQ(TurbulentLengthFactor(10, 1, -1), -1);
    EXPECT_EQ(TurbulentLengthFactor(10, 1, 5), -1);
}

TEST(PipeFlowTables, HoldTheTabulatedSteps)
{
    EXPECT_EQ(LaminarLengthTable().size(), 8u);
    EXPECT_EQ(TransitionalKTable().size(), 11u);
    ASSERT_EQ(TurbulentLengthTable().size(), 8u);
    EXPECT_EQ(TurbulentLengthTable()[7].upper, 50);
}

// What an input taken as unknown leaves unknown finds no value in a table and asks nobody.
TEST(PipeFlowTables, AnUnknownArgumentHasAnUnknownFactorWithoutAQuestion)
{
    ScriptedPrompts prompts;
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(LaminarLengthFactor(unknown, 1, kMediumWater, prompts)));
    EXPECT_TRUE(std::isnan(LaminarLengthFactor(100, unknown, kMediumWater, prompts)));
    EXPECT_TRUE(std::isnan(TransitionalFactorK(unknown, prompts)));
    EXPECT_TRUE(prompts.asked.empty());
}

} // namespace
} // namespace qor
