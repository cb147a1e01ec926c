#pragma once
// The twelve fin profiles of the free-convection chart of αэф (its zones), and which radiator
// type each belongs to.
#include "practices/radiator/results.h"

#include <array>

namespace qor {

inline constexpr int kRadiatorProfileCount = 12;

// As the profile list shows them, in millimetres; "-" where the profile lacks the dimension.
struct ProfileTexts {
    const char* h;
    const char* pitch1; // S′ш
    const char* pitch2; // S″ш
    const char* d;
    const char* fin;    // δ1
};
const std::array<ProfileTexts, kRadiatorProfileCount>& RadiatorProfileTable();

// In metres; a missing dimension is 0.
struct ProfileDimensions {
    double h1 = 0;
    double pitch1 = 0;
    double pitch2 = 0;
    double d = 0;
    double fin = 0;
};
// number in 1..12.
ProfileDimensions RadiatorProfile(int number);

bool ProfileFitsType(int number, int type);

} // namespace qor
