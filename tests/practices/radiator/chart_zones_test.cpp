// Which zone of the radiator's charts holds a point, against the values the charts are drawn
// from (at ϑs = 30 °C: plate 11.73, fins 49.18, 35.77, 26.91, pins 66.14 to 120.55 W/(m²·K)).
#include "practices/radiator/chart_zones.h"
#include "practices/radiator/results.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qor {
namespace {

// One point on a chart and the zone the lookup should give: std::nullopt means the point lies off
// the chart's axes, while kNoZone means it is on the chart but in the gap between two zones.
struct ZonePoint {
    const char* where;
    double x; // the chart's first axis: ϑs for both, given first
    double y; // q on the type chart, αэф on the fin chart
    std::optional<int> zone;
};

// Parameterised over ZonePoint so that each point on the type chart runs as its own test case.
class TypeZone : public ::testing::TestWithParam<ZonePoint> {};

TEST_P(TypeZone, HoldsThePoint)
{
    // The lookup's std::optional is compared whole, so a case expecting std::nullopt fails if the
    // lookup returns kNoZone, and the other way round.
    EXPECT_EQ(TypeZoneAt(GetParam().x, GetParam().y), GetParam().zone);
}

// On this chart y is q, so several points are ϑs times a coefficient: 30 × 80 = 2400 falls in the
// pin band (66.14 to 120.55), and 30 × 60 = 1800 falls between fins (49.18) and pins. Cases are
// named by index because gtest names may not hold the spaces in `where`.
INSTANTIATE_TEST_SUITE_P(
    Chart, TypeZone,
    ::testing::Values(ZonePoint{"plate", 30, 30 * 11.7, PlateRadiator},
                      ZonePoint{"ribbed, the worked example", 30, 1600, RibbedRadiator},
                      ZonePoint{"pins", 30, 30 * 80, PinRadiator},
                      ZonePoint{"between plate and fins", 30, 30 * 20, kNoZone},
                      ZonePoint{"between fins and pins", 30, 30 * 60, kNoZone},
                      ZonePoint{"above the overheat axis", 46, 1000, std::nullopt},
                      ZonePoint{"beyond the flux axis", 30, 60000, std::nullopt},
                      ZonePoint{"before the flux axis", 30, 50, std::nullopt},
                      ZonePoint{"unknown", std::nan(""), 1600, std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Points on the fin chart, where y is αэф itself rather than q, so it is compared directly against
// the coefficients in the header comment.
class ProfileZone : public ::testing::TestWithParam<ZonePoint> {};

TEST_P(ProfileZone, HoldsThePoint)
{
    // Where zones overlap, these cases expect the lookup to return a single zone, the one the
    // description calls nearer.
    EXPECT_EQ(ProfileZoneAt(GetParam().x, GetParam().y), GetParam().zone);
}

// These cases cover ϑs = 10 at the chart's left edge, which is still inside zone 9, and ϑs of 5
// and 55, which lie outside the overheat axis and give std::nullopt.
INSTANTIATE_TEST_SUITE_P(
    Chart, ProfileZone,
    ::testing::Values(ZonePoint{"plate band", 30, 11.7, 12}, ZonePoint{"32 mm fins", 30, 49, 9},
                      ZonePoint{"20 mm fins", 30, 36, 10}, ZonePoint{"12.5 mm fins", 30, 27, 11},
                      ZonePoint{"between plate and fins", 30, 18, kNoZone},
                      ZonePoint{"pins 8 and 7 overlap: 8 is nearer", 30, 61, 8},
                      ZonePoint{"pins 3, 4 and 6 overlap: 3 is nearer", 30, 86, 3},
                      ZonePoint{"pin 2 just under 5", 30, 97.5, 2},
                      ZonePoint{"32 mm fins at the chart's left edge", 10, 40, 9},
                      ZonePoint{"above the chart", 30, 120, std::nullopt},
                      ZonePoint{"before the overheat axis", 5, 30, std::nullopt},
                      ZonePoint{"beyond the overheat axis", 55, 30, std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A chart choice and its expected verdict: `holds` says whether the check accepts the choice, and
// `found` is the zone the point lies in when the choice is refused, or kNoZone otherwise.
struct Choice {
    const char* what;
    bool type; // the type chart, else the fin chart
    int chosen;
    double overheat;
    double y;
    bool holds;
    int found;
};

class ZoneOfChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(ZoneOfChoice, NamesTheZoneOfThePointWhereTheChoiceIsNotIt)
{
    const Choice& c = GetParam();
    // Both checks return a ZoneCheck, so one test body covers either chart depending on `type`.
    const ZoneCheck check = c.type ? CheckTypeChoice(c.chosen, c.overheat, c.y)
                                   : CheckProfileChoice(c.chosen, c.overheat, c.y);
    EXPECT_EQ(check.holds, c.holds);
    EXPECT_EQ(check.found, c.found);
}

// From these cases: a point off the chart accepts any choice; a choice whose zone contains the
// point holds even when another zone is nearer (5 at 97.5); and a refusal names the nearest zone,
// or kNoZone when the point falls between zones.
INSTANTIATE_TEST_SUITE_P(
    Choices, ZoneOfChoice,
    ::testing::Values(Choice{"ribbed where ribbed", true, RibbedRadiator, 30, 1600, true, kNoZone},
                      Choice{"plate where ribbed", true, PlateRadiator, 30, 1600, false, RibbedRadiator},
                      Choice{"plate between zones", true, PlateRadiator, 30, 600, false, kNoZone},
                      Choice{"pins off the chart", true, PinRadiator, 46, 1600, true, kNoZone},
                      Choice{"10 where 10", false, 10, 30, 36, true, kNoZone},
                      Choice{"9 where 10", false, 9, 30, 36, false, 10},
                      Choice{"5 where its zone overlaps the nearer 2", false, 5, 30, 97.5, true, kNoZone},
                      Choice{"1 where 2 is the nearest", false, 1, 30, 97.5, false, 2},
                      Choice{"12 between zones", false, 12, 30, 18, false, kNoZone},
                      Choice{"9 off the chart", false, 9, 55, 30, true, kNoZone}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace qor
