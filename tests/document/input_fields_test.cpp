#include "document/input_fields.h"
#include "practices/resistance_conversion/input.h"

#include <gtest/gtest.h>
#include <limits>

namespace qor {
namespace {

TEST(InputFields, EachDomainTakesItsValuesAndNeverNanOrInf)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        Domain domain;
        std::vector<double> in, out;
    } cases[] = {
        {Domain::Temperature, {-273, 0, 1e6}, {-273.15, -300}},
        {Domain::Positive, {1e-9, 5}, {0, -1}},
        {Domain::NonNegative, {0, 5}, {-1e-9}},
        {Domain::Fraction, {1e-3, 1}, {0, 1.01}},
    };
    for (const auto& c : cases) {
        for (double value : c.in)
            EXPECT_TRUE(InDomain(c.domain, value)) << value;
        for (double value : c.out)
            EXPECT_FALSE(InDomain(c.domain, value)) << value;
        for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN()})
            EXPECT_FALSE(InDomain(c.domain, value));
        EXPECT_STRNE(DomainRule(c.domain), "число");
    }
}

TEST(InputFields, AFieldIsFoundByItsMember)
{
    EXPECT_STREQ(FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R23).name, "R23");
}

} // namespace
} // namespace qor
