#pragma once
// What a tolerance analysis is asked: the spread of some inputs, how their values are
// distributed, how many samples, and a limit a result must keep to.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qor {

enum class ToleranceKind {
    Absolute, // ± width, in the input's unit
    Percent,  // ± width, per cent of the nominal value
    Range,    // from .. to
};

struct Tolerance {
    std::string field; // the input's ASCII name
    ToleranceKind kind = ToleranceKind::Absolute;
    double a = 0; // the width, or where the range begins
    double b = 0; // where the range ends
};

// The values an input takes: [low, high], and its centre, about which a normal spread lies.
struct ToleranceBounds {
    double low = 0, high = 0;
    double Centre() const { return (low + high) / 2; }
};
ToleranceBounds BoundsOf(const Tolerance& tolerance, double nominal);

enum class Spread {
    Uniform, // every value of the bounds alike
    Normal,  // the bounds are ±3σ about their centre
};

struct ResultLimit {
    std::string result; // ASCII name
    bool upper = true;  // result <= value; otherwise result >= value
    double value = 0;
    bool Passed(double result) const { return upper ? result > value : result < value; }
};

inline constexpr std::size_t kMostSamples = 1'000'000;

struct ToleranceRequest {
    std::vector<Tolerance> tolerances;
    Spread spread = Spread::Uniform;
    std::size_t samples = 10'000;
    std::uint64_t seed = 1;
    std::string result; // ASCII name; empty: the limit's, or the calculation's first
    std::optional<ResultLimit> limit;
    std::vector<std::string> answers; // "NAME=VALUE[,VALUE...]" for staged calculations
};

// "NAME=±5%", "NAME=+-5%", "NAME=±1", "NAME=A..B"; the reason when the text is none of them.
std::variant<Tolerance, std::string> ParseTolerance(std::string_view text);
// "NAME<=V" or "NAME>=V".
std::variant<ResultLimit, std::string> ParseLimit(std::string_view text);
// As a person writes it back: "±5 %", "±1", "15..35".
std::string ToleranceText(const Tolerance& tolerance);

} // namespace qor
