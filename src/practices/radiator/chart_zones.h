#pragma once
// The zones of the two charts the radiator's type and fin profile are read off, as the charts
// draw them (tools/artwork/charts/radiator-charts.js): αэф of each profile in free convection as
// a power fit of its model over ϑs = 10…50 °C, a band being 0.85…1.15 of its fit; on the type
// chart a type's zone is q = αэф·ϑs between the lowest and the highest αэф of its profiles.

#include <optional>

namespace qor {

// No zone holds the point: it lies between them.
inline constexpr int kNoZone = -1;

// The type (PlateRadiator, RibbedRadiator, PinRadiator) whose zone of the type chart holds the
// point of the overheat ϑs and the heat-flux density q; kNoZone between the zones, none off the chart.
std::optional<int> TypeZoneAt(double overheat, double heatFlux);

// The profile 1…12 whose zone of the fin chart holds the point of ϑs and αэф. A pin curve is read
// with the same 0.85…1.15 as a band, so zones may overlap: the one nearest its curve is given;
// kNoZone outside every zone, none off the chart.
std::optional<int> ProfileZoneAt(double overheat, double alpha);

// A choice read off a chart against the point the dialog marked on it.
struct ZoneCheck {
    bool holds = true;   // the chosen zone holds the point, or the point lies off the chart
    int found = kNoZone; // the zone that holds the point where the chosen one does not
};

ZoneCheck CheckTypeChoice(int type, double overheat, double heatFlux);
ZoneCheck CheckProfileChoice(int profile, double overheat, double alpha);

} // namespace qor
