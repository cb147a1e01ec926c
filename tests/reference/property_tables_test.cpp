/*
 * Tests the water and air property tables and the row lookup FindPropertyRow. Chosen rows are
 * compared field by field with tabulated values, and every column is checked against its trend
 * with temperature. The air grid is checked with β = 1/(t + 273). The lookup takes the first row
 * at or above the sought temperature, silently inside the table. Above the table it takes the last
 * row after a notice, whose tick sets HideTemperatureSearch and whose OK saves the setting once
 * through the callback.
 */
#include "reference/property_tables.h"

#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ScriptedPrompts;

// Compares all seven fields for exact equality. The table must hold the same values as these
// literals, including quotients such as 1.0/223.
void ExpectRow(const PropertyRow& row, const PropertyRow& expected)
{
    EXPECT_EQ(row.t, expected.t);
    EXPECT_EQ(row.rho, expected.rho) << "t = " << expected.t;
    EXPECT_EQ(row.cp, expected.cp) << "t = " << expected.t;
    EXPECT_EQ(row.lambda, expected.lambda) << "t = " << expected.t;
    EXPECT_EQ(row.nu, expected.nu) << "t = " << expected.t;
    EXPECT_EQ(row.beta, expected.beta) << "t = " << expected.t;
    EXPECT_EQ(row.Pr, expected.Pr) << "t = " << expected.t;
}

TEST(PropertyTables, WaterRowsAsTabulated)
{
    const auto water = WaterPropertyTable();
    ASSERT_EQ(water.size(), 11u);
    const std::pair<int, PropertyRow> cases[] = {
        {0, {0, 998.8, 4230, 0.552, 1.79e-6, -0.63e-4, 13.7}},
        {3, {30, 995.6, 4200, 0.618, 0.805e-6, 3.04e-4, 5.5}},
        {4, {40, 992.2, 4200, 0.635, 0.659e-6, 3.86e-4, 4.3}},
        {9, {90, 965.3, 4225, 0.68, 0.326e-6, 7e-4, 1.95}},
        {10, {100, 958.3, 4230, 0.682, 0.295e-6, 7.5e-4, 1.75}},
    };
    for (const auto& [index, row] : cases)
        ExpectRow(water[static_cast<std::size_t>(index)], row);
    // Water rows lie every 10 degrees from 0, so index i holds 10·i and the eleven rows end at
    // 100.
    for (std::size_t i = 0; i < water.size(); ++i)
        EXPECT_EQ(water[i].t, 10.0 * static_cast<double>(i));
}

TEST(PropertyTables, AirRowsAsTabulated)
{
    const auto air = AirPropertyTable();
    ASSERT_EQ(air.size(), 67u);
    const std::pair<int, PropertyRow> cases[] = {
        {0, {-50, 1.584, 1010, 0.0204, 9.23e-6, 1.0 / 223, 0.728}},
        {1, {-20, 1.395, 1010, 0.0228, 11.61e-6, 1.0 / 253, 0.716}},
        {4, {14, 1.2302, 1000, 0.02542, 14.52e-6, 1.0 / 287, 0.7042}},
        {7, {20, 1.205, 1000, 0.0259, 15.06e-6, 1.0 / 293, 0.703}},
        {10, {26, 1.181, 1000, 0.02638, 15.624e-6, 1.0 / 299, 0.7018}},
        {11, {30, 1.165, 1000, 0.0267, 16e-6, 1.0 / 303, 0.701}},
        {23, {54, 1.079, 1000, 0.02853, 18.358e-6, 1.0 / 327, 0.6972}},
        {54, {116, 0.9076, 1000, 0.03314, 24.989e-6, 1.0 / 389, 0.6864}},
        {66, {140, 0.854, 1000, 0.0349, 27.8e-6, 1.0 / 413, 0.684}},
    };
    for (const auto& [index, row] : cases)
        ExpectRow(air[static_cast<std::size_t>(index)], row);
}

// A misprinted entry shows as a step against the trend of its column.
TEST(PropertyTables, EveryColumnFollowsItsTrendWithTemperature)
{
    // One column to check. value is a pointer to a PropertyRow member, so one loop can walk any
    // field of either table.
    struct Column {
        const char* name;
        std::span<const PropertyRow> table;
        double PropertyRow::*value;
        int sign; // +1 grows with temperature, −1 falls
    };
    const Column columns[] = {
        {"water λ", WaterPropertyTable(), &PropertyRow::lambda, +1},
        {"water ν", WaterPropertyTable(), &PropertyRow::nu, -1},
        {"water β", WaterPropertyTable(), &PropertyRow::beta, +1},
        {"water Pr", WaterPropertyTable(), &PropertyRow::Pr, -1},
        {"air ρ", AirPropertyTable(), &PropertyRow::rho, -1},
        {"air λ", AirPropertyTable(), &PropertyRow::lambda, +1},
        {"air ν", AirPropertyTable(), &PropertyRow::nu, +1},
        {"air Pr", AirPropertyTable(), &PropertyRow::Pr, -1},
    };
    for (const Column& column : columns)
        for (std::size_t i = 1; i < column.table.size(); ++i)
            EXPECT_GT(column.sign * (column.table[i].*column.value - column.table[i - 1].*column.value), 0)
                << column.name << " at " << column.table[i].t;
}

TEST(PropertyTables, AirTemperaturesSkip12And28AndBetaFollowsT)
{
    // The grid is 4 scattered rows, then 14 to 26 in steps of 2 (7 rows), then 30 to 140 in steps
    // of 2 (56 rows), giving the 67 rows counted above.
    std::vector<double> expected = {-50, -20, 0, 10};
    for (int t = 14; t <= 26; t += 2)
        expected.push_back(t);
    for (int t = 30; t <= 140; t += 2)
        expected.push_back(t);
    const auto air = AirPropertyTable();
    ASSERT_EQ(air.size(), expected.size());
    for (std::size_t i = 0; i < air.size(); ++i) {
        EXPECT_EQ(air[i].t, expected[i]);
        EXPECT_EQ(air[i].beta, 1.0 / (expected[i] + 273)) << i;
        // Only the first two rows, −50 and −20, have a cp of 1010.
        EXPECT_EQ(air[i].cp, i < 2 ? 1010 : 1000) << i;
    }
}

struct LookupCase {
    int medium;
    double sought;
    int row;
    double rowTemperature;
};

class FindPropertyRowTest : public ::testing::TestWithParam<LookupCase> {};

// Inside the table the lookup returns the first row at or above the sought temperature, and a
// value below the table takes row 0. For example 27 takes row 11 at 30 because 28 is absent, and
// −80 takes the −50 row.
TEST_P(FindPropertyRowTest, TakesTheRowAtOrAboveWithoutNotice)
{
    const LookupCase c = GetParam();
    const std::span<const PropertyRow> list = PropertyTable(c.medium);
    TemperatureSearchSetting setting;
    ScriptedPrompts prompts;
    const int row = FindPropertyRow(list, c.sought, c.medium, setting, prompts);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(list[static_cast<std::size_t>(row)].t, c.rowTemperature);
    EXPECT_TRUE(prompts.Asked(kSearchNoticeQuestion).empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, FindPropertyRowTest,
                         ::testing::Values(LookupCase{kMediumAir, 20, 7, 20}, LookupCase{kMediumAir, 20.5, 8, 22},
                                           LookupCase{kMediumAir, 35, 14, 36}, LookupCase{kMediumAir, 27, 11, 30},
                                           LookupCase{kMediumAir, 12, 4, 14}, LookupCase{kMediumAir, 11, 4, 14},
                                           LookupCase{kMediumAir, -50, 0, -50}, LookupCase{kMediumAir, -80, 0, -50},
                                           LookupCase{kMediumAir, 139.5, 66, 140}, LookupCase{kMediumAir, 140, 66, 140},
                                           LookupCase{kMediumWater, -5, 0, 0}, LookupCase{kMediumWater, 0, 0, 0},
                                           LookupCase{kMediumWater, 25, 3, 30}, LookupCase{kMediumWater, 99.9, 10, 100},
                                           LookupCase{kMediumWater, 100, 10, 100}));

struct AboveCase {
    int medium;
    double sought;
    int lastRow;
    double lastTemperature;
};

class AboveTheTableTest : public ::testing::TestWithParam<AboveCase> {};

// One notice is shown with the sought temperature, the last row's temperature and the medium, and
// its tick opens at 0. Unscripted, it closes without changing the setting, and the last row is
// still returned.
TEST_P(AboveTheTableTest, TakesTheLastRowAfterOneNotice)
{
    const AboveCase c = GetParam();
    const std::span<const PropertyRow> list = PropertyTable(c.medium);
    TemperatureSearchSetting setting;
    ScriptedPrompts prompts;
    EXPECT_EQ(FindPropertyRow(list, c.sought, c.medium, setting, prompts), c.lastRow);
    ASSERT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion)[0].shown[0], c.sought);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion)[0].shown[1], c.lastTemperature);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion)[0].shown[2], c.medium);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion)[0].values[0].opening, 0);
    EXPECT_EQ(setting.HideTemperatureSearch, 0); // closed with Esc: nothing changes
}

INSTANTIATE_TEST_SUITE_P(Notice, AboveTheTableTest,
                         ::testing::Values(AboveCase{kMediumWater, 101, 10, 100}, AboveCase{kMediumAir, 150, 66, 140},
                                           AboveCase{kMediumAir, 140.01, 66, 140}));

TEST(TemperatureSearch, HiddenNoticeStaysSilent)
{
    const std::span<const PropertyRow> list = WaterPropertyTable();
    int saved = 0;
    // The setting already hides the notice. The lookup still returns the last row but neither asks
    // nor calls the save callback.
    TemperatureSearchSetting setting{1, [&](int) { ++saved; }};
    ScriptedPrompts prompts;
    EXPECT_EQ(FindPropertyRow(list, 250, kMediumWater, setting, prompts), 10);
    EXPECT_TRUE(prompts.Asked(kSearchNoticeQuestion).empty());
    EXPECT_EQ(saved, 0);
}

TEST(TemperatureSearch, TickedAndOkHidesLaterNoticesAndSavesOnce)
{
    const std::span<const PropertyRow> list = AirPropertyTable();
    int saved = 0;
    TemperatureSearchSetting setting{0, [&](int) { ++saved; }};
    ScriptedPrompts prompts;
    // Ticking and pressing OK sets the hide flag and saves once. The lookup at 160 is then silent
    // and saves nothing more.
    prompts.Script(kSearchNoticeQuestion, {test::Given(1)});
    EXPECT_EQ(FindPropertyRow(list, 150, kMediumAir, setting, prompts), 66);
    EXPECT_EQ(setting.HideTemperatureSearch, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(FindPropertyRow(list, 160, kMediumAir, setting, prompts), 66);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
    EXPECT_EQ(saved, 1);
}

TEST(TemperatureSearch, OkWithoutTickStoresAndSavesButKeepsShowing)
{
    const std::span<const PropertyRow> list = WaterPropertyTable();
    int saved = 0;
    TemperatureSearchSetting setting{0, [&](int) { ++saved; }};
    ScriptedPrompts prompts;
    // The first notice is OK without the tick and saves. The second gets the scripted Answer() and
    // saves nothing, so both notices are shown but only one save happens.
    prompts.Script(kSearchNoticeQuestion, {test::Given(0), Answer()});
    FindPropertyRow(list, 101, kMediumWater, setting, prompts);
    FindPropertyRow(list, 101, kMediumWater, setting, prompts);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 2u);
    EXPECT_EQ(setting.HideTemperatureSearch, 0);
    EXPECT_EQ(saved, 1); // only OK writes the settings
}

} // namespace
} // namespace qor
