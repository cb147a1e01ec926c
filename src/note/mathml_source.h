#pragma once
// A formula's MathML as shipped: an optional first line "<!-- where: k1 k2 -->" naming the keys of
// the symbols it explains, then the <math> element.
#include <optional>
#include <string>
#include <vector>

namespace qor {

struct MathMlSource {
    std::vector<std::string> where;
    std::string math; // the <math …> element, from "<math" to the end
};

MathMlSource SplitMathMl(const std::string& text);

// A formula written up to its "=" before the value, without that last "=": a formula editor
// reads an "=" with nothing after it as an error. Nothing when it does not end so.
std::optional<std::string> WithoutTrailingEquals(const std::string& math);

} // namespace qor
