#pragma once
// Physical properties of water and air by temperature. Lookups never interpolate: a
// calculation works with one whole tabulated row and prints that row's temperature.
#include "document/prompts.h"

#include <functional>
#include <span>

namespace qor {

// SI units: °C, kg/m³, J/(kg·K), W/(m·K), m²/s, 1/K, —.
struct PropertyRow {
    double t;
    double rho;
    double cp;
    double lambda;
    double nu;
    double beta;
    double Pr;
};

inline constexpr int kWaterRowCount = 11;
// The temperatures the tables span; a lookup outside them takes the nearest row.
inline constexpr double kAirTableFirst = -50, kAirTableLast = 140;
inline constexpr double kWaterTableFirst = 0, kWaterTableLast = 100;
inline constexpr int kAirRowCount = 67;

// The medium flag of a lookup; it only chooses the notice's caption.
inline constexpr int kMediumAir = 0;
inline constexpr int kMediumWater = 1;

// The general option that silences the notice above the top of a table, and how to keep it:
// SaveSettings keeps the check box's state and writes the settings file after the notice was
// closed with OK (may be empty).
struct TemperatureSearchSetting {
    int HideTemperatureSearch = 0;
    std::function<void(int hide)> SaveSettings;
};

std::span<const PropertyRow> WaterPropertyTable();
std::span<const PropertyRow> AirPropertyTable(); // β already 1/(t + 273)

// The rows of the medium (kMediumWater, kMediumAir).
std::span<const PropertyRow> PropertyTable(int medium);

// The first row of the table at or above the sought temperature; above the last row, the last
// row, after the notice "Поиск температуры" unless the setting hides it.
int FindPropertyRow(std::span<const PropertyRow> rows, double temperature, int medium,
                    TemperatureSearchSetting& setting, Prompts& prompts);

} // namespace qor
