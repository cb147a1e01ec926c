/*
 * Checks that SplitMathMl separates the keys of a leading "where:" comment from the math element.
 * The cases cover an empty key list, no comment at all, an XML declaration with CRLF line ends, an
 * unrelated comment, and text with no formula, which gives empty math.
 */
#include "note/mathml_source.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(MathMlSource, SplitsTheWhereKeysFromTheMathElement)
{
    const struct {
        std::string text;
        std::vector<std::string> where;
        std::string math;
    } cases[] = {
        {"<!-- where: tc dt -->\n<math><mi>t</mi></math>\n", {"tc", "dt"}, "<math><mi>t</mi></math>"},
        {"<math display=\"block\"><mn>1</mn></math>", {}, "<math display=\"block\"><mn>1</mn></math>"},
        {"<!-- where: -->\n<math/>", {}, "<math/>"},
        {"<?xml version=\"1.0\"?>\n<!-- where: a -->\r\n<math/>\r\n", {"a"}, "<math/>"},
        {"<!-- other -->\n<math/>", {}, "<math/>"},
        {"no formula here", {}, ""},
    };
    // Each failure is streamed with its input text, so the failing case is named.
    for (const auto& c : cases) {
        const MathMlSource source = SplitMathMl(c.text);
        EXPECT_EQ(source.where, c.where) << c.text;
        EXPECT_EQ(source.math, c.math) << c.text;
    }
}

} // namespace
} // namespace qor
