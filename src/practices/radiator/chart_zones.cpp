/*
 * Sorts a point of the type chart or the fin chart into a zone. Zones are built from power fits of
 * five tables of model values. PowerFit turns a table into a·ϑ^n, ProfileAlpha maps profiles 1…12
 * onto these fits, and TypeSpan turns profile curves into αэф bounds for each radiator type.
 * TypeZoneAt and ProfileZoneAt find the zone holding a point, and the Check functions compare a
 * chosen type or profile with it.
 */
#include "practices/radiator/chart_zones.h"

#include "practices/radiator/chart_frames.h"
#include "practices/radiator/profiles.h"

#include <array>
#include <cmath>

namespace qor {

namespace {

// αэф of a profile at ϑs = 10, 20, 30, 40, 50 °C, W/(m²·K), as the fin chart's models give it.
using ModelValues = std::array<double, 5>;
constexpr ModelValues kPlate{9.8, 10.8, 11.6, 12.3, 13.0};
constexpr ModelValues kFin12{20, 24, 27, 29, 31};
constexpr ModelValues kFin20{26, 32, 36, 39, 41};
constexpr ModelValues kFin32{35, 44, 50, 53, 57};
constexpr ModelValues kPin32{102, 113, 120, 126, 131};

constexpr double kBandLow = 0.85;
constexpr double kBandHigh = 1.15;
// The index is curve % 4: profile 6 is curve 5, which reads 20 mm and also takes the 0.8 of the
// wider pitch.
constexpr std::array<double, 4> kPinHeights{32, 20, 15, 12.5}; // mm: curves 1–4, and 5–8 at the wider pitch
constexpr double kWidePitch = 0.8;

// αэф = a·ϑ^n, least squares in logarithms, as the chart draws it.
class PowerFit {
public:
    // Takes the means of ln ϑ and ln αэф, sets the slope n to sxy/sxx, and sets a to exp(my −
    // n·mx). Theta(i) gives 10…50 °C for the five values in order.
    explicit PowerFit(const ModelValues& values)
    {
        const double count = static_cast<double>(values.size());
        double mx = 0, my = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            mx += std::log(Theta(i)) / count;
            my += std::log(values[i]) / count;
        }
        double sxy = 0, sxx = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double dx = std::log(Theta(i)) - mx;
            sxy += dx * (std::log(values[i]) - my);
            sxx += dx * dx;
        }
        n_ = sxy / sxx;
        a_ = std::exp(my - n_ * mx);
    }
    double operator()(double overheat) const { return a_ * std::pow(overheat, n_); }

private:
    static double Theta(std::size_t i) { return 10.0 * static_cast<double>(i + 1); }
    double a_ = 0;
    double n_ = 0;
};

// αэф of profile 1…12 at ϑs: pins scale the finned part of the 32 mm pin by the root of their
// height and by the wider pitch.
double ProfileAlpha(int profile, double overheat)
{
    // The five fits are built once, on the first call.
    static const PowerFit plate(kPlate), fin12(kFin12), fin20(kFin20), fin32(kFin32), pin32(kPin32);
    switch (profile) {
    case 9: return fin32(overheat);
    case 10: return fin20(overheat);
    case 11: return fin12(overheat);
    case 12: return plate(overheat);
    default: break;
    }
    // Pin profiles 1–8 lie between the plate fit and the 32 mm pin fit. For example, profile 3 is
    // curve 2 at 15 mm, so its scale is √(15/32) ≈ 0.685, while profile 1 gets scale 1 and equals
    // the 32 mm pin fit.
    const std::size_t curve = static_cast<std::size_t>(profile - 1);
    const double scale = std::sqrt(kPinHeights[curve % 4] / 32) * (curve >= 4 ? kWidePitch : 1);
    return plate(overheat) + (pin32(overheat) - plate(overheat)) * scale;
}

bool ProfileZoneHolds(int profile, double overheat, double alpha)
{
    const double model = ProfileAlpha(profile, overheat);
    // The zone is the band from 0.85 to 1.15 of the profile's model αэф, inclusive.
    return alpha >= kBandLow * model && alpha <= kBandHigh * model;
}

// The lowest and highest αэф of a type's zone on the type chart.
struct AlphaSpan {
    double low;
    double high;
};

// The plate zone is profile 12's band. The ribbed zone runs from the low edge of profile 11 to the
// high edge of profile 9. The pin zone runs between the bare curves of profiles 8 and 1, with no
// band.
AlphaSpan TypeSpan(int type, double overheat)
{
    switch (type) {
    case PlateRadiator: return {kBandLow * ProfileAlpha(12, overheat), kBandHigh * ProfileAlpha(12, overheat)};
    case RibbedRadiator: return {kBandLow * ProfileAlpha(11, overheat), kBandHigh * ProfileAlpha(9, overheat)};
    default: return {ProfileAlpha(8, overheat), ProfileAlpha(1, overheat)};
    }
}

bool OnChart(const ChartFrame& frame, double x, double y)
{
    return x >= frame.x0 && x <= frame.x1 && y >= frame.y0 && y <= frame.y1;
}

ZoneCheck Checked(bool holds, std::optional<int> found)
{
    // A holding choice, or a point off the chart (found empty), gives the default: holds, with
    // kNoZone.
    return holds || !found ? ZoneCheck{} : ZoneCheck{false, *found};
}

} // namespace

std::optional<int> TypeZoneAt(double overheat, double heatFlux)
{
    // A non-positive overheat is refused before it becomes a divisor. The chart's x is q and its y
    // is ϑs.
    if (!OnChart(kTypeChart, heatFlux, overheat) || overheat <= 0)
        return std::nullopt;
    const double alpha = heatFlux / overheat;
    // Types are tried in this order, so if two spans overlap the first one wins. For example, ϑs
    // 20 and q 500 test αэф = 25.
    for (int type : {PlateRadiator, RibbedRadiator, PinRadiator}) {
        const AlphaSpan span = TypeSpan(type, overheat);
        if (alpha >= span.low && alpha <= span.high)
            return type;
    }
    return kNoZone;
}

std::optional<int> ProfileZoneAt(double overheat, double alpha)
{
    if (!OnChart(kAlphaChart, overheat, alpha))
        return std::nullopt;
    int nearest = kNoZone;
    double nearestDistance = 0;
    for (int profile = 1; profile <= kRadiatorProfileCount; ++profile) {
        // |ln(αэф/model)| weighs a point above a curve and a point below it alike. With a strict
        // <, a tie keeps the lower profile number.
        const double distance = std::abs(std::log(alpha / ProfileAlpha(profile, overheat)));
        if (ProfileZoneHolds(profile, overheat, alpha) && (nearest == kNoZone || distance < nearestDistance)) {
            nearest = profile;
            nearestDistance = distance;
        }
    }
    return nearest;
}

ZoneCheck CheckTypeChoice(int type, double overheat, double heatFlux)
{
    const std::optional<int> found = TypeZoneAt(overheat, heatFlux);
    // A found kNoZone never equals a type, so that point fails the choice and reports kNoZone.
    return Checked(found == type, found);
}

ZoneCheck CheckProfileChoice(int profile, double overheat, double alpha)
{
    const bool known = profile >= 1 && profile <= kRadiatorProfileCount;
    const std::optional<int> found = ProfileZoneAt(overheat, alpha);
    // A choice holds when its own band contains the point, even if another zone lies nearer. A
    // number outside 1…12 fails unless the point is off the chart.
    return Checked(known && found && ProfileZoneHolds(profile, overheat, alpha), found);
}

} // namespace qor
