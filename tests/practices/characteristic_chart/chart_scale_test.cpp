#include "practices/characteristic_chart/chart_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qor {
namespace {

struct Scaling {
    const char* name;
    std::vector<ChartPoint> points;
    int E;
    double step;
    double low;
    double high;
    std::vector<std::string> labels; // every labelled tick, from low
};

class ChartScaling : public ::testing::TestWithParam<Scaling> {};

TEST_P(ChartScaling, BothAxesShareOneRangeAndLabelEachTickExactly)
{
    const Scaling& s = GetParam();
    const ChartAxis a = ScaleChartAxis(s.points);
    EXPECT_EQ(a.E, s.E);
    EXPECT_NEAR(a.step, s.step, 1e-12 * s.step);
    EXPECT_NEAR(a.low, s.low, 1e-9 * s.step);
    EXPECT_NEAR(a.high, s.high, 1e-9 * s.step);
    EXPECT_NEAR(a.lowAbs, s.low * a.scale, 1e-9 * a.scale);
    EXPECT_NEAR(a.highAbs, s.high * a.scale, 1e-9 * a.scale);
    // Every point lies inside the range.
    for (const ChartPoint& p : s.points)
        for (double coordinate : {p.x, p.y})
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                EXPECT_LE(a.lowAbs, coordinate);
                EXPECT_GE(a.highAbs, coordinate);
            }
    std::vector<std::string> labels;
    for (int tick = 0; tick < a.steps; ++tick)
        labels.push_back(FormatTickLabel(a, tick));
    EXPECT_EQ(labels, s.labels);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartScaling,
    ::testing::Values(
        // The example's characteristic from the medium's temperature: both axes 0 to 45.
        Scaling{"Example", {{25, 0}, {29, 18.799083}, {31, 29.681734}, {33, 41.1553}}, 0, 5, 0, 45,
                {"0", "5", "10", "15", "20", "25", "30", "35", "40"}},
        // A step of 0.25: two decimals on both axes.
        Scaling{"QuarterStep", {{0, 0}, {1.2, 0.8}, {2.2, 1.5}}, 0, 0.25, 0, 2.25,
                {"0.00", "0.25", "0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00"}},
        // A step of 2.5 keeps its half.
        Scaling{"TwoAndAHalf", {{0, 0}, {10, 12}, {22, 20}}, 0, 2.5, 0, 22.5,
                {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5", "15.0", "17.5", "20.0"}},
        // All points in one place: a range of 0.5 around it.
        Scaling{"AllAtTheOrigin", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 0, 0.1, 0, 0.5, {"0.0", "0.1", "0.2", "0.3", "0.4"}},
        Scaling{"AllAtOnePlace", {{25, 25}, {25, 25}}, 0, 0.1, 25, 25.5, {"25.0", "25.1", "25.2", "25.3", "25.4"}},
        // From 10 000 on the labels carry the exponent.
        Scaling{"Large", {{0, 0}, {20000, 41000}}, 4, 0.5, 0, 4.5,
                {"0.0", "0.5·e+4", "1.0·e+4", "1.5·e+4", "2.0·e+4", "2.5·e+4", "3.0·e+4", "3.5·e+4", "4.0·e+4"}},
        // Below zero the range takes in the ambient: the curve stays in the frame.
        Scaling{"FrostyMedium", {{-20, 0}, {-16, 15}, {-14, 25}, {-12, 35}}, 0, 10, -20, 40,
                {"-20", "-10", "0", "10", "20", "30"}},
        // Points that are not numbers are left out.
        Scaling{"NotANumber", {{25, 0}, {kNan, 3}, {33, 41}}, 0, 5, 0, 45,
                {"0", "5", "10", "15", "20", "25", "30", "35", "40"}}),
    [](const ::testing::TestParamInfo<Scaling>& info) { return info.param.name; });

TEST(NiceStep, StepsOfTwoTwoAndAHalfFiveAndTenTenths)
{
    const std::pair<double, double> cases[] = {{1.5, 0.2}, {1.99, 0.25}, {2.2, 0.25}, {2.49, 0.5}, {4.1, 0.5},
                                               {4.99, 1},  {9.9, 1},     {41, 5},     {0.5, 0.1},  {1000, 200}};
    for (const auto& [range, step] : cases)
        EXPECT_NEAR(NiceStep(range), step, 1e-12 * step) << range;
}

TEST(ChartCrossing, LinearBetweenTheFirstPairThatEnclosesTheLevel)
{
    const std::vector<ChartPoint> curve{{25, 0}, {29, 18}, {31, 29}, {33, 41}};
    EXPECT_DOUBLE_EQ(*CrossingAt(curve, 0), 25);
    EXPECT_DOUBLE_EQ(*CrossingAt(curve, 9), 27);
    EXPECT_DOUBLE_EQ(*CrossingAt(curve, 29), 31);
    EXPECT_DOUBLE_EQ(*CrossingAt(curve, 35), 32);
    EXPECT_DOUBLE_EQ(*CrossingAt(curve, 41), 33);
    EXPECT_FALSE(CrossingAt(curve, 41.5));
    EXPECT_FALSE(CrossingAt(curve, -1));
    EXPECT_FALSE(CrossingAt(curve, kNan));
    EXPECT_DOUBLE_EQ(*CrossingAt(std::vector<ChartPoint>{{25, 5}, {29, 5}}, 5), 25); // a flat piece
}

} // namespace
} // namespace qor
