#pragma once
// Where a calculation's empirical laws and tables hold. Each calculation declares its ranges in
// one table beside its compute routine; the computation records the ranges its numbers left,
// computing them as before, and the page marks the steps that left one.
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qor {

inline constexpr double kOpenBound = std::numeric_limits<double>::infinity();
inline constexpr int kEveryPage = -1;

struct ValidityRange {
    int step;             // its number on the page
    const char* quantity; // as the page writes it: "Gr·Pr", "Re", "t_m"
    double low;           // -kOpenBound: open below
    double high;          // kOpenBound: open above
    const char* reason;   // a few words: "формула вязкостно-гравитационного режима"
    int page = kEveryPage; // the stage whose page shows the step, where pages number their own steps
    // What the page says instead of the bounds, where leaving them is a plain fact of the model
    // ("нагрев воздуха отрицателен: …") rather than a formula stretched.
    const char* statement = nullptr;
    // A chart the user reads a choice off: outside its field there is nothing to read, and a
    // study's point there gives no value.
    bool readOff = false;
};

struct RangeLeft {
    ValidityRange range;
    double value;
};

// A declared range with the quantity it holds; nullopt where the step is not taken (the other
// law, the other regime).
template <class Input, class Results>
struct DeclaredRange {
    ValidityRange range;
    std::optional<double> (*value)(const Input&, const Results&);
};

// The value of a step that is taken: the step of the law or regime the calculation chose.
inline std::optional<double> When(bool taken, double value)
{
    return taken ? std::optional(value) : std::nullopt;
}

bool Holds(const ValidityRange& range, double value);

template <class Input, class Results>
std::vector<RangeLeft> RangesLeftOf(std::span<const DeclaredRange<Input, Results>> table, const Input& in,
                                    const Results& r)
{
    std::vector<RangeLeft> left;
    for (const DeclaredRange<Input, Results>& declared : table) {
        const std::optional<double> value = declared.value(in, r);
        // An undefined value (an input taken as unknown, say) lies in no range, yet leaves none:
        // the page already says it is undefined.
        if (value && !std::isnan(*value) && !Holds(declared.range, *value))
            left.push_back({declared.range, *value});
    }
    return left;
}

// The ranges left that a page of the given stage shows.
std::vector<RangeLeft> RangesOnPage(const std::vector<RangeLeft>& left, int stage);

// "Вне области применимости: Gr·Pr = 66 (формула ... для Gr·Pr ≥ 8·10⁵)", or the range's statement
std::string WarningLine(const RangeLeft& left);
// "Внимание: шагов вне области применимости формул — 2 (см. отметки)."
std::string WarningCountLine(std::size_t steps);
// "step 5: Gr·Pr = 66 outside [8e5, inf)", for a console
std::string ConsoleWarning(const RangeLeft& left);

} // namespace qor
