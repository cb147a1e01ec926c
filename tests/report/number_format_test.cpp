/*
 * Tests that FormatNumber applies the printf conversion it is given, shows infinities and NaN as
 * one fixed text and puts very large fixed values in exponent form, and that FormatWhole keeps
 * only the integer part.
 */
#include "report/number_format.h"

#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

TEST(NumberFormat, UsesThePrintfConversions)
{
    EXPECT_EQ(FormatNumber("%f", 35000.0), "35000.000000");
    EXPECT_EQ(FormatNumber("%f", 1.0 / 3.0), "0.333333");
    EXPECT_EQ(FormatNumber("%G", 0.000012345), "1.2345E-05");
    EXPECT_EQ(FormatNumber("%E", 1225.0), "1.225000E+03");
    EXPECT_EQ(FormatNumber("%d", 12), "12");
    EXPECT_EQ(FormatNumber("%f", -0.0), "0.000000");
    EXPECT_EQ(FormatNumber("%f", -1e-9), "-0.000000"); // a negative value that rounds to zero keeps its sign
}

TEST(NumberFormat, NeverPrintsNanInfOrHundredsOfDigits)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"%f", "%G", "%E"})
        for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()})
            EXPECT_EQ(FormatNumber(format, value), "не определено") << format << value;
    // A fixed conversion of a very large value switches to %E form: 2.5e15 does, while
    // 999999999999999 still prints in full.
    EXPECT_EQ(FormatNumber("%f", 1e300), "1.000000E+300");
    EXPECT_EQ(FormatNumber("%f", -2.5e15), "-2.500000E+15");
    EXPECT_EQ(FormatNumber("%f", 999999999999999.0), "999999999999999.000000");
    EXPECT_EQ(FormatNumber("%G", 1e300), "1E+300");
}

TEST(NumberFormat, AWholeColumnShowsTheIntegerPartOrThatThereIsNone)
{
    const struct {
        double value;
        const char* shown;
    } cases[] = {{20, "20"}, {1005.9, "1005"}, {-5.7, "-5"}, {-0.5, "0"},
                 {std::numeric_limits<double>::quiet_NaN(), "не определено"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatWhole(c.value), c.shown) << c.value;
}

} // namespace
} // namespace qor
