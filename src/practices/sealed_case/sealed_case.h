#pragma once
// The sealed rectangular case in an unbounded still medium, as both of its calculations see it:
// its surfaces, and its heat exchange with the medium at one case temperature.
#include "reference/case_balance.h"
#include "reference/property_tables.h"

namespace qor {


struct CaseSize {
    double L1 = 0; // mm
    double L2 = 0; // mm
    double h = 0;  // mm
};

struct CaseSurfaces {
    double side = 0;   // 2·h·(L1 + L2), m²
    double top = 0;    // L1·L2
    double bottom = 0; // equal to the top
    double total = 0;  // 2·top + side
};

// Heat exchange of the case at temperature tk in a medium at tc.
struct CaseHeatTransfer {
    double DeltaTk = 0;      // tk − tc
    double F = 0;            // radiation function f(tk, tc), W/(m²·K)
    double AlphaR = 0;       // ε · F · 1
    double LawThreshold = 0; // c³ = (0.84/h)³: the 1/4-power law holds while the head is at most c³
    PropertyRow AirRow{};
    bool QuarterLaw = false;
    double A2 = 0;     // factor of the 1/4-power law, when it holds
    double A3 = 0;     // factor of the "1/3" law, when it holds
    double GrPr = 0;        // g·β·Δt·h³/ν²·Pr of the side faces
    double AlphaSide = 0;   // convective, W/(m²·K)
    double AlphaTop = 0;
    double AlphaBottom = 0;
};

// Each face's whole coefficient (convection plus radiation) and its conductance to the medium.
struct CaseConductance {
    double alphaSide = 0, alphaTop = 0, alphaBottom = 0; // W/(m²·K)
    double side = 0, top = 0, bottom = 0;                // W/K
    double total = 0;                                    // W/K
};

CaseSurfaces SurfacesOf(const CaseSize& size);

// The air row is that of the temperature the calculation determines the properties at. A case
// colder than the medium takes the coefficients of the same head the other way round.
CaseHeatTransfer HeatTransferOf(const CaseSize& size, double tk, double tc, double emissivity, const PropertyRow& air);

// The second method of both calculations, as the pages name it: the case's balance solved
// directly by Churchill–Chu on the sides and Lloyd–Moran on the top; the case as it sees it, in
// metres.
inline constexpr const char* kCaseBalanceMethod = "баланса корпуса";
BoxInAir CaseInAir(const CaseSize& size, double emissivity, double tc);

CaseConductance ConductanceOf(const CaseSurfaces& surfaces, const CaseHeatTransfer& heat);

} // namespace qor
