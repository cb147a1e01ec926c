// The chart picture's source against the program's model of it: the axes the report marks the
// point with, every vertex of every boundary curve, and the region each number stands in.
#include "practices/cooling_choice/cooling_chart.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace qor {
namespace {

// Reads the whole chart source into one string through the stream buffer. A missing file gives an
// empty string; the first test stops on that, and the other tests then find nothing to match.
std::string ChartSource()
{
    std::ifstream file(QOR_SOURCE_DIR "/resources/artwork/practice5/OBLAST_OXLAGD.svg");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The numbers of a declaration line "key: n n ..." of the source's head.
std::vector<double> Declared(const std::string& source, const std::string& key)
{
    std::smatch found;
    // The pattern needs a newline before the key, so the key must start its line. The capture runs
    // to the end of that line, and only the first matching line is read.
    const std::regex line("\n" + key + ":([^\n]*)");
    if (!std::regex_search(source, found, line))
        return {};
    std::vector<double> numbers;
    std::istringstream values(found[1].str());
    // Reading stops at the first token that is not a number, so any text after the numbers is
    // ignored.
    for (double value; values >> value;)
        numbers.push_back(value);
    return numbers;
}

TEST(CoolingChart, TheSourceDeclaresTheAxesTheReportMarksWith)
{
    const std::string source = ChartSource();
    ASSERT_FALSE(source.empty());
    const ChartAxes& a = kCoolingChartAxes;
    // The plot rectangle is declared as left, top, right, bottom in pixels. The axes' integer
    // edges are widened to double so the vectors compare exactly.
    EXPECT_EQ(Declared(source, "plot"), (std::vector<double>{1.0 * a.left, 1.0 * a.top, 1.0 * a.right, 1.0 * a.bottom}));
    EXPECT_EQ(Declared(source, "x-axis"), (std::vector<double>{a.xFrom, a.xTo}));
    EXPECT_EQ(Declared(source, "y-axis"), (std::vector<double>{a.yFrom, a.yTo}));
    // The top-right corner of the value range must land exactly on the plot's right and top edges,
    // so pixel y grows downward as lg q grows upward.
    const ChartPixel corner = CoolingChartPixel(a.xTo, a.yTo);
    EXPECT_EQ(corner.x, a.right);
    EXPECT_EQ(corner.y, a.top);
}

TEST(CoolingChart, EveryCurveOfThePictureFollowsTheModel)
{
    const std::string source = ChartSource();
    // Each boundary path carries its family and a one-digit boundary index. Only elements whose
    // attributes come in this order match.
    const std::regex curve(R"re(class="(lower|upper)" data-boundary="(\d)" d="([^"]*)")re");
    // Only absolute move and line commands written as "x y" count as vertices.
    const std::regex vertex(R"([ML]([\d.]+) ([\d.]+))");
    const ChartAxes& a = kCoolingChartAxes;
    std::set<std::pair<std::string, int>> seen;
    // The same default-constructed end iterator also ends the inner vertex loop.
    for (std::sregex_iterator c(source.begin(), source.end(), curve), end; c != end; ++c) {
        const std::string family = (*c)[1];
        const int boundary = std::stoi((*c)[2]);
        seen.insert({family, boundary});
        const std::string path = (*c)[3];
        int vertices = 0;
        for (std::sregex_iterator v(path.begin(), path.end(), vertex); v != end; ++v, ++vertices) {
            const double x = std::stod((*v)[1]);
            const double y = std::stod((*v)[2]);
            // Where the curve is steep, x written to two decimals moves y: the vertex must lie
            // between the curve's heights half a hundredth of a pixel either side.
            const auto curveY = [&](double atX) {
                // Turns a pixel column back into Δt by linear interpolation between the plot's
                // left and right edges and the x-axis range.
                const double deltaT = a.xFrom + (atX - a.left) / (a.right - a.left) * (a.xTo - a.xFrom);
                return CoolingChartPixel(deltaT, CoolingBoundaryLgQ(family == "lower" ? CurveFamily::Lower
                                                                                    : CurveFamily::Upper,
                                                                 boundary, deltaT))
                    .y;
            };
            const double left = curveY(x - 0.005);
            const double right = curveY(x + 0.005);
            // The extra 0.01 pixel allows for y itself being written to two decimals.
            EXPECT_GE(y, std::min(left, right) - 0.01) << family << " " << boundary << " at " << x;
            EXPECT_LE(y, std::max(left, right) + 0.01) << family << " " << boundary << " at " << x;
        }
        // A curve needs more than 50 vertices, so a path of a few straight segments fails.
        EXPECT_GT(vertices, 50) << family << " " << boundary;
    }
    // Each boundary index must appear in both families. The set counts a repeated pair only once.
    EXPECT_EQ(seen.size(), 2u * kCoolingBoundaryCount);
}

TEST(CoolingChart, EachNumberStandsInItsOwnRegion)
{
    const std::string source = ChartSource();
    const std::regex label(R"re(class="region" x="([\d.]+)" y="([\d.]+)">(\d)<)re");
    const ChartAxes& a = kCoolingChartAxes;
    std::set<int> numbers;
    for (std::sregex_iterator l(source.begin(), source.end(), label), end; l != end; ++l) {
        const double x = std::stod((*l)[1]);
        const double centreY = std::stod((*l)[2]) - 4; // the digits' middle, above the baseline
        const int number = std::stoi((*l)[3]);
        numbers.insert(number);
        // Both axis mappings are inverted. lg q grows upward, so it is measured from the bottom
        // edge.
        const double deltaT = a.xFrom + (x - a.left) / (a.right - a.left) * (a.xTo - a.xFrom);
        const double lgQ = a.yFrom + (a.bottom - centreY) / (a.bottom - a.top) * (a.yTo - a.yFrom);
        EXPECT_EQ(CoolingRegion(deltaT, lgQ), number) << "at " << x << ", " << centreY;
    }
    // Every region from 1 to 9 has at least one label, and no other number does.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// One point of the chart and the region expected there.
struct RegionCase {
    double deltaT;
    double lgQ;
    int region;
};

class CoolingRegionOf : public ::testing::TestWithParam<RegionCase> {};

TEST_P(CoolingRegionOf, APointLiesBetweenTheLowerCurves)
{
    // As the cases show, CoolingRegion gives 0 where no region applies: Δt of 0 or below, or lg q
    // that is NaN or −∞.
    EXPECT_EQ(CoolingRegion(GetParam().deltaT, GetParam().lgQ), GetParam().region);
}

// At 10 °C the lower curves stand at lg q 1.67 (free air), then at lg (α·10) for
// α = 25, 50, 150, 500, 2500, 5000, 20000.
INSTANTIATE_TEST_SUITE_P(
    Points, CoolingRegionOf,
    ::testing::Values(RegionCase{10, 1.66, 1}, RegionCase{10, 1.675, 2}, RegionCase{10, 2.39, 2},
                      RegionCase{10, 2.4, 3}, RegionCase{10, 2.8, 4}, RegionCase{10, 3.2, 6},
                      RegionCase{10, 3.7, 7}, RegionCase{10, 4.5, 8}, RegionCase{10, 4.8, 9},
                      RegionCase{10, 5.4, 5}, RegionCase{50, 0.5, 1}, RegionCase{50, -3, 1},
                      RegionCase{0, 2, 0}, RegionCase{-5, 2, 0}, RegionCase{10, NAN, 0},
                      RegionCase{10, -INFINITY, 0}));

} // namespace
} // namespace qor
