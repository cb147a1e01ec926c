/*
 * Reads what a person types into a tolerance cell or the seed field. Compact drops spaces, tabs
 * and no-break spaces and turns each comma into a point. ToleranceOfCell then parses the result as
 * "key=text", and SeedOf reads it as an unsigned whole number.
 */
#include "study/tolerance_cells.h"

#include <charconv>

namespace qor {

namespace {

// Without spaces (a no-break space among them), a comma as a point.
std::string Compact(const std::string& text)
{
    std::string compact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The no-break space is two UTF-8 bytes, so the extra step skips its second byte as well.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        if (text[i] != ' ' && text[i] != '\t')
            compact += text[i] == ',' ? '.' : text[i];
    }
    return compact;
}

} // namespace

std::variant<std::optional<Tolerance>, std::string> ToleranceOfCell(const std::string& key, const std::string& text)
{
    const std::string compact = Compact(text);
    if (compact.empty())
        return std::optional<Tolerance>();
    // Glued to the key so that a cell goes through the same parser as a NAME=SPREAD argument.
    auto parsed = ParseTolerance(key + "=" + compact);
    if (auto* reason = std::get_if<std::string>(&parsed))
        return std::move(*reason);
    return std::optional<Tolerance>(std::get<Tolerance>(std::move(parsed)));
}

std::optional<std::uint64_t> SeedOf(const std::string& text)
{
    const std::string compact = Compact(text);
    std::uint64_t seed = 0;
    const char* end = compact.data() + compact.size();
    // from_chars takes no sign, so "-1" is refused, as is "12x" by the end check; a value past 2⁶⁴
    // − 1 gives an error.
    const auto [last, error] = std::from_chars(compact.data(), end, seed);
    if (compact.empty() || error != std::errc() || last != end)
        return std::nullopt;
    return seed;
}

} // namespace qor
