/*
 * Checks OdtSymbol. The text after an underscore becomes a Subscript span, ending at a space, a
 * closing parenthesis or a prime. Markup characters are escaped, and a symbol without an
 * underscore is written unchanged.
 */
#include "note/odt_symbol.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(OdtSymbol, WritesWhatFollowsTheUnderscoreAsASubscript)
{
    const std::string sub = "<text:span text:style-name=\"Subscript\">";
    const struct {
        const char* symbol;
        std::string xml;
    } cases[] = {
        {"Φ", "Φ"},
        {"t_с", "t" + sub + "с</text:span>"},
        {"Δt_к", "Δt" + sub + "к</text:span>"},
        {"t_З′", "t" + sub + "З</text:span>′"},
        {"t_к (другим методом)", "t" + sub + "к</text:span> (другим методом)"},
        {"R_<&>", "R" + sub + "&lt;&amp;&gt;</text:span>"},
        {"20 °C", "20 °C"},
        {"(t_р)_доп", "(t" + sub + "р</text:span>)" + sub + "доп</text:span>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OdtSymbol(c.symbol), c.xml) << c.symbol;
}

} // namespace
} // namespace qor
