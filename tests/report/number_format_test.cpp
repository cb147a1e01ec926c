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
    EXPECT_EQ(FormatNumber("%f", std::numeric_limits<double>::infinity()), "inf");
}

} // namespace
} // namespace qor
