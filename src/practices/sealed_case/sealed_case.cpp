#include "practices/sealed_case/sealed_case.h"

#include "reference/radiation_function.h"
#include "report/report_view.h"

#include <cmath>

namespace qor {

CaseSurfaces SurfacesOf(const CaseSize& size)
{
    const double L1 = size.L1 / 1000;
    const double L2 = size.L2 / 1000;
    const double h = size.h / 1000;
    CaseSurfaces s;
    s.side = 2 * h * (L1 + L2);
    s.top = L1 * L2;
    s.bottom = s.top;
    s.total = 2 * s.top + s.side;
    return s;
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
    r.LawThreshold = std::pow(0.84 / h, 3);
    r.AirRow = air;
    const double head = std::abs(r.DeltaTk);
    const double physical = air.beta * air.Pr;
    r.QuarterLaw = r.LawThreshold >= head;
    if (r.QuarterLaw) {
        r.A2 = 0.63 * std::pow(physical, 0.25) * air.lambda / std::pow(air.nu, 0.5);
        r.AlphaSide = r.A2 * std::pow(head / h, 0.25);
        const double lMin = L2 > L1 ? L1 : L2;
        const double base = r.A2 * std::pow(head / lMin, 0.25);
        r.AlphaTop = 1.3 * base;
        r.AlphaBottom = 0.7 * base;
    } else {
        // The "1/3" law with the exponents 0.3 and 0.6, as the method states it.
        r.A3 = 0.157 * std::pow(physical, 0.3) * air.lambda / std::pow(air.nu, 0.6);
        r.AlphaSide = r.A3 * std::pow(head, 0.3);
        r.AlphaTop = 1.3 * r.AlphaSide;
        r.AlphaBottom = 0.7 * r.AlphaSide;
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

PropertyRow AirRowAt(ReportView& view, double temperature)
{
    view.PropertyRows.ClearRows();
    view.PropertyRows.LoadAirRows();
    return view.PropertyRows.Row(view.FindPropertyRow(temperature, kMediumAir));
}

} // namespace qor
