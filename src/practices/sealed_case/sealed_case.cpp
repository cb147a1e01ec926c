/*
 * Computes the sealed case's geometry and its heat exchange at one case temperature. Face areas
 * come in m² from millimetre sizes. HeatTransferOf chooses the 1/4-power or 1/3-power convection
 * law by comparing the temperature head with a threshold from the case height. ConductanceOf then
 * adds the radiative coefficient to each face's convective one and multiplies by the face's area.
 */
#include "practices/sealed_case/sealed_case.h"

#include "reference/free_convection.h"
#include "reference/radiation_function.h"

#include <algorithm>
#include <cmath>

namespace qor {

CaseSurfaces SurfacesOf(const CaseSize& size)
{
    const double L1 = size.L1 / 1000;
    const double L2 = size.L2 / 1000;
    const double h = size.h / 1000;
    CaseSurfaces s;
    // With L1 = 200, L2 = 100, h = 50 mm, side = 2·0.05·0.3 = 0.03 m², top = bottom = 0.02 m² and
    // total = 0.07 m².
    s.side = 2 * h * (L1 + L2);
    s.top = L1 * L2;
    s.bottom = s.top;
    s.total = 2 * s.top + s.side;
    return s;
}

BoxInAir CaseInAir(const CaseSize& size, double emissivity, double tc)
{
    return {size.L1 / 1000, size.L2 / 1000, size.h / 1000, emissivity, tc};
}

CaseHeatTransfer HeatTransferOf(const CaseSize& size, double tk, double tc, double emissivity, const PropertyRow& air)
{
    const double L1 = size.L1 / 1000;
    const double L2 = size.L2 / 1000;
    const double h = size.h / 1000;
    CaseHeatTransfer r;
    r.DeltaTk = tk - tc;
    r.F = RadiationFunction(tk, tc);
    r.AlphaR = emissivity * r.F * 1; // the case sees only the medium: φ = 1
    r.LawThreshold = LawThreshold(h);
    r.AirRow = air;
    // The absolute head gives a case colder than the medium the coefficients of the same
    // difference.
    const double head = std::abs(r.DeltaTk);
    // The 1/4-power law is chosen while the head is at most the threshold; equality still selects
    // it.
    r.QuarterLaw = r.LawThreshold >= head;
    r.GrPr = GrashofPrandtl(air, head, h);
    if (r.QuarterLaw) {
        r.A2 = QuarterLawFactor(air);
        r.AlphaSide = QuarterLawAlpha(r.A2, head, h);
        // Top and bottom use the smaller plan size as their length. The 1/3 law takes no length,
        // so in that case they scale the side coefficient instead.
        const double base = QuarterLawAlpha(r.A2, head, std::min(L1, L2));
        r.AlphaTop = kHeatedSideUpFactor * base;
        r.AlphaBottom = kHeatedSideDownFactor * base;
    } else {
        r.A3 = ThirdLawFactor(air);
        r.AlphaSide = ThirdLawAlpha(r.A3, head);
        r.AlphaTop = kHeatedSideUpFactor * r.AlphaSide;
        r.AlphaBottom = kHeatedSideDownFactor * r.AlphaSide;
    }
    return r;
}

CaseConductance ConductanceOf(const CaseSurfaces& surfaces, const CaseHeatTransfer& heat)
{
    CaseConductance c;
    c.alphaSide = heat.AlphaSide + heat.AlphaR;
    c.alphaTop = heat.AlphaTop + heat.AlphaR;
    c.alphaBottom = heat.AlphaBottom + heat.AlphaR;
    c.side = c.alphaSide * surfaces.side;
    c.top = c.alphaTop * surfaces.top;
    c.bottom = c.alphaBottom * surfaces.bottom;
    c.total = c.side + c.top + c.bottom;
    return c;
}

} // namespace qor
