/*
 * Tests the rules on input fields. InDomain checks a value against a Domain and, for a FieldInfo,
 * against an upper bound that UpperBound takes from the field's unit; FieldRule and
 * OutOfDomainMessage word that rule. KnownCount turns a count outside its field into NaN, UnitText
 * writes units as a page shows them, and FieldOf finds a field by its member.
 */
#include "document/input_fields.h"
#include "practices/resistance_conversion/input.h"

#include <cmath>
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
        // Every domain refuses both infinities and NaN, even Temperature, which takes 1e6.
        for (double value : {inf, -inf, std::numeric_limits<double>::quiet_NaN()})
            EXPECT_FALSE(InDomain(c.domain, value));
        // Only checks that each domain words its own rule rather than the bare word for a number.
        EXPECT_STRNE(DomainRule(c.domain), "число");
    }
}

// Each unit bounds its field from above; the bound itself is taken, the rule states it with
// its digits grouped.
TEST(InputFields, AUnitBoundsItsFieldAndTheRuleSaysSo)
{
    // For every unit, the bound itself is taken and the value just above it is refused. The
    // milliwatt bound of 1e10 is the 1e7 W bound in milliwatts, and digits are grouped by threes
    // with non-breaking spaces, so 1e5 reads "100 000" while 2000 stays whole.
    const struct {
        FieldInfo field;
        double bound;
        double above;
        const char* rule;
    } cases[] = {
        {{"H", "мм", Domain::Positive}, 1e5, 100000.001, "число больше нуля и не больше 100\u00a0000 мм"},
        {{"t", "°C", Domain::Temperature}, 2000, 2000.01,
         "число выше абсолютного нуля (-273.15 °C) и не выше 2000 °C"},
        {{"P", "Вт", Domain::NonNegative}, 1e7, 1.0000001e7, "число не меньше нуля и не больше 10\u00a0000\u00a0000 Вт"},
        {{"p", "мВт", Domain::NonNegative}, 1e10, 1.0000001e10,
         "число не меньше нуля и не больше 10\u00a0000\u00a0000\u00a0000 мВт"},
        {{"m", "г", Domain::Positive}, 1e9, 1.0000001e9, "число больше нуля и не больше 1\u00a0000\u00a0000\u00a0000 г"},
        {{"F", "мм2", Domain::Positive}, 1e8, 1.0000001e8, "число больше нуля и не больше 100\u00a0000\u00a0000 мм²"},
        {{"A", "м2", Domain::Positive}, 100, 100.001, "число больше нуля и не больше 100 м²"},
        {{"Δt", "°C", Domain::Finite}, 2000, -2000.01, "число от -2000 до 2000 °C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpperBound(c.field), c.bound) << c.field.name;
        EXPECT_TRUE(InDomain(c.field, c.bound)) << c.field.name;
        EXPECT_FALSE(InDomain(c.field, c.above)) << c.field.name;
        // -1e300 lies below every domain's lower end, including Finite's -2000.
        EXPECT_FALSE(InDomain(c.field, -1e300)) << c.field.name; // below every domain or bound
        EXPECT_EQ(FieldRule(c.field), c.rule);
        EXPECT_EQ(OutOfDomainMessage(c.field), std::string("В поле «") + c.field.name + "» должно быть " + c.rule + ".");
    }
    // Finite is bounded at both ends, so -2000 is taken and 2000.01 refused.
    const FieldInfo difference{"Δt", "°C", Domain::Finite};
    EXPECT_TRUE(InDomain(difference, -2000));
    EXPECT_FALSE(InDomain(difference, 2000.01));
}

TEST(InputFields, OtherUnitsBoundNothingBeyondTheDomain)
{
    // These units carry no bound: UpperBound is empty, 1e300 passes, and the rule is the domain's
    // alone.
    for (const FieldInfo& field : {FieldInfo{"R1", "К/Вт", Domain::Positive}, FieldInfo{"Расход", "л/ч", Domain::Positive},
                                   FieldInfo{"Объем", "мм3", Domain::NonNegative}}) {
        EXPECT_FALSE(UpperBound(field)) << field.name;
        EXPECT_TRUE(InDomain(field, 1e300)) << field.name;
        EXPECT_EQ(FieldRule(field), DomainRule(field.domain));
    }
    EXPECT_EQ(OutOfDomainMessage({"R1", "К/Вт", Domain::Positive}), "В поле «R1» должно быть число больше нуля.");
}

TEST(InputFields, ACountOutsideItsFieldIsUnknown)
{
    const FieldInfo boards{"Число плат", "шт.", Domain::Positive};
    const FieldInfo parts{"Количество деталей", "шт.", Domain::NonNegative};
    EXPECT_EQ(KnownCount(3, boards), 3);
    // Zero boards is unknown because the field is Positive; zero parts is known because its field
    // is NonNegative.
    EXPECT_TRUE(std::isnan(KnownCount(0, boards)));
    EXPECT_EQ(KnownCount(0, parts), 0);
    EXPECT_TRUE(std::isnan(KnownCount(-1, parts)));
}

TEST(InputFields, UnitsAsAPageWritesThem)
{
    EXPECT_EQ(UnitText("мм2"), "мм²");
    EXPECT_EQ(UnitText("м2"), "м²");
    EXPECT_EQ(UnitText("мм3"), "мм³");
    // Only a trailing 2 or 3 is raised; any other text, and the empty string, comes back
    // unchanged.
    EXPECT_EQ(UnitText("x10^5 Па"), "x10^5 Па");
    EXPECT_EQ(UnitText(""), "");
}

TEST(InputFields, AFieldIsFoundByItsMember)
{
    EXPECT_STREQ(FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R23).name, "R23");
}

} // namespace
} // namespace qor
