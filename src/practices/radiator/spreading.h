#pragma once
// The spreading factor β of a radiator base: how much hotter the element's contact spot is
// than the base's mean temperature.

namespace qor {

// The base as an equivalent disc of area A with a concentric source of area Aи, uniform flux
// from the source, one heat-transfer coefficient over the disc, adiabatic rim; the mean over
// the source. B = αэф·A / (λ·δ), areaRatio = Aи / A. A source covering the whole base
// (areaRatio ≥ 1) or a base that gives off nothing (B ≤ 0) has β = 1; areaRatio ≤ 0 has no
// finite β (infinity).
double SpreadingFactor(double B, double areaRatio);

// The β that gives back the B it is found for, where B grows in proportion to β (B = bPerBeta·β,
// as the overheat (tи − tс)/β of a fixed power sets αэф): the root of
// β = SpreadingFactor(bPerBeta·β, areaRatio), which lies between 1 and 1/areaRatio.
double ConsistentSpreadingFactor(double bPerBeta, double areaRatio);

} // namespace qor
