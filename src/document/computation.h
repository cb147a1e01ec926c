#pragma once
// What one computation of a calculation works with besides its inputs: where a staged
// calculation stands, whom it asks, the tables it reads; and what it leaves besides its
// results: whether a check abandoned it and the ranges of validity it left.
#include "reference/property_tables.h"
#include "report/method_check.h"

#include <string>
#include <vector>

namespace qor {

class Prompts;

struct Computation {
    // The folder is the document's: a computation lives no longer than one call.
    Computation(Prompts& ask, const std::string& workDir) : Ask(ask), WorkDir(workDir) {}
    Computation(Prompts& ask, std::string&& workDir) = delete;

    // The row of the water or air table (kMediumWater, kMediumAir) at a temperature, after the
    // notice above the table where the setting shows it. An unknown temperature finds a row of
    // unknowns and asks nothing.
    PropertyRow RowAt(double temperature, int medium);

    Prompts& Ask;
    const std::string& WorkDir; // the material libraries' folder
    TemperatureSearchSetting Search;

    int Stage = 0;           // the page shown; the continue command moves it
    bool Continued = false;  // the calculation was continued since new input
    bool Continuing = false; // this computation is the continue command's

    bool Abandoned = false; // a check stopped the calculation: its page says where, no continuing
    std::vector<RangeLeft> RangesLeft;
    std::vector<MethodCheck> Checks; // the key results against their second methods
};

} // namespace qor
