/*
 * Splits a shipped formula text into its "where" keys and its <math> element. Also strips a last
 * "=" that is followed by nothing but whitespace before </math>.
 */
#include "note/mathml_source.h"

#include <cctype>
#include <sstream>

namespace qor {
namespace {

constexpr const char* kWhereOpen = "<!-- where:";

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

MathMlSource SplitMathMl(const std::string& text)
{
    MathMlSource source;
    const std::size_t math = text.find("<math");
    // Without "<math" both where and math stay empty.
    if (math == std::string::npos)
        return source;
    source.math = text.substr(math);
    while (!source.math.empty() && std::isspace(static_cast<unsigned char>(source.math.back())))
        source.math.pop_back();
    const std::size_t open = text.find(kWhereOpen);
    // find returns npos when the marker is missing, which is greater than any position of "<math",
    // so this test also rejects a marker placed after the element.
    if (open < math) {
        const std::size_t keys = open + std::string(kWhereOpen).size();
        const std::size_t close = text.find("-->", keys);
        // A comment left unclosed before "<math" gives no keys.
        if (close < math)
            source.where = Words(text.substr(keys, close - keys));
    }
    return source;
}

std::optional<std::string> WithoutTrailingEquals(const std::string& math)
{
    const std::string equals = "<mo>=</mo>";
    const std::size_t close = math.rfind("</math>");
    const std::size_t last = math.rfind(equals, close);
    // Example: "…<mi>t</mi><mo>=</mo> </math>" gives "…<mi>t</mi> </math>". If anything but
    // whitespace follows the last "=", nothing is returned.
    if (close == std::string::npos || last == std::string::npos ||
        math.find_first_not_of(" \n\r\t", last + equals.size()) != close)
        return std::nullopt;
    return math.substr(0, last) + math.substr(last + equals.size());
}

} // namespace qor
