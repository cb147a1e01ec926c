#pragma once
// A formula's MathML as shipped: an optional first line "<!-- where: k1 k2 -->" naming the keys of
// the symbols it explains, then the <math> element.
#include <string>
#include <vector>

namespace qor {

struct MathMlSource {
    std::vector<std::string> where;
    std::string math; // the <math …> element, from "<math" to the end
};

MathMlSource SplitMathMl(const std::string& text);

} // namespace qor
