/*
 * Reads the tolerance and limit texts a request is built from, and writes tolerances back.
 * ParseTolerance splits off the name at the first '='. SpreadOf reads the rest as a range "A..B"
 * or as a "±"/"+-" width with an optional '%'. BoundsOf turns a tolerance and a nominal value into
 * the interval an input is drawn from. Every refused text comes back as a reason that quotes it.
 */
#include "study/tolerance_request.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qor {

namespace {

std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one finite number: leading spaces, trailing text, "inf" and "nan" all
    // give no value.
    if (error != std::errc() || last != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string Plain(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::variant<Tolerance, std::string> SpreadOf(std::string field, std::string_view spread)
{
    Tolerance tolerance{std::move(field)};
    // A range is tried first, so "1..2" never reaches the width branch; an equal or reversed pair
    // such as "5..5" is refused.
    if (const auto dots = spread.find(".."); dots != std::string_view::npos) {
        const auto from = Number(spread.substr(0, dots));
        const auto to = Number(spread.substr(dots + 2));
        if (!from || !to || !(*from < *to))
            return "Диапазон допуска пишется ОТ..ДО, ОТ меньше ДО: «" + std::string(spread) + "».";
        return Tolerance{tolerance.field, ToleranceKind::Range, *from, *to};
    }
    // "±" is compared as its UTF-8 bytes.
    if (!TakePrefix(spread, "±") && !TakePrefix(spread, "+-"))
        return "Допуск пишется ±ЧИСЛО, ±ЧИСЛО% или ОТ..ДО: «" + std::string(spread) + "».";
    const bool percent = spread.ends_with('%');
    if (percent)
        spread.remove_suffix(1);
    tolerance.kind = percent ? ToleranceKind::Percent : ToleranceKind::Absolute;
    const auto width = Number(spread);
    // A zero width is allowed and gives bounds equal to the nominal.
    if (!width || *width < 0)
        return "Ширина допуска — число не меньше нуля: «" + std::string(spread) + "».";
    tolerance.a = *width;
    return tolerance;
}

} // namespace

ToleranceBounds BoundsOf(const Tolerance& tolerance, double nominal)
{
    switch (tolerance.kind) {
    case ToleranceKind::Range: return {tolerance.a, tolerance.b};
    case ToleranceKind::Percent: {
        // The magnitude keeps low ≤ high for a negative nominal: −20 at ±5 % gives width 1 and
        // bounds −21..−19. A zero nominal gives zero width.
        const double width = std::abs(nominal) * tolerance.a / 100;
        return {nominal - width, nominal + width};
    }
    case ToleranceKind::Absolute: break;
    }
    return {nominal - tolerance.a, nominal + tolerance.a};
}

std::variant<Tolerance, std::string> ParseTolerance(std::string_view text)
{
    const auto equals = text.find('=');
    // The name is everything before the first '=', so it can hold none; an empty name is refused.
    if (equals == std::string_view::npos || equals == 0)
        return "Допуск пишется ИМЯ=±ЧИСЛО, ИМЯ=±ЧИСЛО% или ИМЯ=ОТ..ДО: «" + std::string(text) + "».";
    return SpreadOf(std::string(text.substr(0, equals)), text.substr(equals + 1));
}

std::variant<ResultLimit, std::string> ParseLimit(std::string_view text)
{
    // "<=" is tried before ">="; if one sign is found but the rest is not a number, the other sign
    // is still tried before the text is refused.
    for (const auto& [sign, upper] : {std::pair{"<=", true}, std::pair{">=", false}}) {
        const auto at = text.find(sign);
        if (at == std::string_view::npos || at == 0)
            continue;
        if (const auto value = Number(text.substr(at + 2)))
            return ResultLimit{std::string(text.substr(0, at)), upper, *value};
    }
    return "Предел пишется ИМЯ<=ЧИСЛО или ИМЯ>=ЧИСЛО: «" + std::string(text) + "».";
}

std::string ToleranceText(const Tolerance& tolerance)
{
    switch (tolerance.kind) {
    // %g keeps six significant digits, so 15..35 writes back as "15..35".
    case ToleranceKind::Range: return Plain(tolerance.a) + ".." + Plain(tolerance.b);
    case ToleranceKind::Percent: return "±" + Plain(tolerance.a) + " %";
    case ToleranceKind::Absolute: break;
    }
    return "±" + Plain(tolerance.a);
}

} // namespace qor
