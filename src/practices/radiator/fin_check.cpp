#include "practices/radiator/fin_check.h"

#include "materials/builtin_materials.h"
#include "practices/radiator/profiles.h"
#include "practices/radiator/radiator.h"
#include "reference/fin_array.h"

#include <cmath>
#include <string_view>

namespace qor {

namespace {

constexpr std::string_view kRadiatorFinish = "Краски эмалевые;лаки различных цветов";

// The method takes no emissivity: a radiator of equipment is painted or lacquered, so the
// emissivity list's enamels and lacquers.
double RadiatorEmissivity()
{
    constexpr auto kind = MaterialLibraryKind::Emissivity;
    for (int i = 0; i < BuiltinMaterialCount(kind); ++i)
        if (BuiltinMaterialName(kind, i) == kRadiatorFinish)
            return BuiltinMaterialValue(kind, i);
    return std::nan("");
}

// The profile as page 8 lists it: fins h2 = h1 − δ above the base, δ1 thick, at the pitch
// Sш = S′ш (the page does not show a ribbed profile's S″ш, nor is it taken). As the base dialog
// draws a ribbed radiator, the fins stand across L1 and run along L2; the radiator hangs with
// its fins vertical, so L2 is the height of the channels between them. The element sits on the
// flat back, which is taken to give off nothing.
FinArray RibbedArray(const RadiatorResults& r)
{
    const ProfileDimensions p = RadiatorProfile(r.ProfileNumber);
    return {r.L1, r.L2, p.h1 - r.delta, p.fin, p.pitch1, r.lambda, RadiatorEmissivity()};
}

} // namespace

double RibbedFilmTemperature(const RadiatorInput& in, const RadiatorResults& r)
{
    return in.tc + r.tsTc2 / 2;
}

double RibbedAlphaCheck(const RadiatorInput& in, const RadiatorResults& r, const PropertyRow& air)
{
    if (r.Type != RibbedRadiator || !ProfileFitsType(r.ProfileNumber, RibbedRadiator))
        return std::nan("");
    const FinArray fins = RibbedArray(r);
    return fins.finHeight > 0 ? FinArrayAlpha(fins, r.tsTc2, in.tc, air) : std::nan("");
}

MethodCheck RibbedCheck(const RadiatorResults& r)
{
    return {1, "Бар-Коэна–Розенау", "αэф″", "Вт/(м²·К)", r.alpha2, r.alphaCheck, kRadiatorLastStage};
}

} // namespace qor
