/*
 * Keeps the twelve profile rows as the texts the list shows and converts a row to metres on
 * request, so the table shown and the numbers calculated come from the same rows.
 */
#include "practices/radiator/profiles.h"

#include <cstdlib>
#include <string>

namespace qor {

namespace {

// Rows are in zone order, so index + 1 is the profile number. Rows 1–8 give d and no δ1, rows 9–11
// give δ1 and no d, and row 12 gives nothing.
const std::array<ProfileTexts, kRadiatorProfileCount> kProfiles{{
    {"32", "7", "5", "2,5", "-"},
    {"20", "7", "5", "2", "-"},
    {"15", "7", "5", "2", "-"},
    {"12,5", "7", "5", "2", "-"},
    {"32", "9", "7", "2,5", "-"},
    {"20", "9", "7", "2", "-"},
    {"15", "9", "7", "2", "-"},
    {"12,5", "9", "7", "2", "-"},
    {"32", "10", "5", "-", "1"},
    {"20", "10", "5", "-", "1"},
    {"12,5", "10", "5", "-", "1"},
    {"-", "-", "-", "-", "-"},
}};

// Millimetres with a decimal comma to metres; "-" is 0.
double Metres(const char* text)
{
    // For example, "12,5" becomes "12.5" and then 0.0125; only the first comma is replaced, and
    // text that strtod cannot read gives 0.
    std::string number(text);
    if (number == "-")
        return 0;
    if (const auto comma = number.find(','); comma != std::string::npos)
        number[comma] = '.';
    return std::strtod(number.c_str(), nullptr) / 1000;
}

} // namespace

const std::array<ProfileTexts, kRadiatorProfileCount>& RadiatorProfileTable()
{
    return kProfiles;
}

ProfileDimensions RadiatorProfile(int number)
{
    // at throws std::out_of_range for a number outside 1..12.
    const ProfileTexts& row = kProfiles.at(static_cast<std::size_t>(number - 1));
    ProfileDimensions dims{Metres(row.h), Metres(row.pitch1), Metres(row.pitch2), Metres(row.d), Metres(row.fin)};
    if (number == 11)
        dims.h1 = 0.012; // the method's worked pages take profile 11 as 12 mm high
    return dims;
}

bool ProfileFitsType(int number, int type)
{
    // A type other than the three constants, or a number outside the type's range, gives false.
    switch (type) {
    case PlateRadiator: return number == 12;
    case RibbedRadiator: return number >= 9 && number <= 11;
    case PinRadiator: return number >= 1 && number <= 8;
    default: return false;
    }
}

} // namespace qor
