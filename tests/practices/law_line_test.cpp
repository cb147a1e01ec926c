// A page names the law of convection only when the condition choosing it was compared: with an
// input outside its field the condition is not a number, and the page says the law is unknown
// instead of falling to the 1/3 law.
#include "document/document_fields.h"
#include "practices/flat_surface/input.h"
#include "practices/sealed_case_approx/input.h"
#include "practices/sealed_case_char/input.h"
#include "report/law_condition.h"
#include "report/recording_surface.h"
#include "support/calculation_pages.h"
#include "support/fake_pictures.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct LawCase {
    PracticeCode code;
    const char* field; // its key
    double value;      // outside the field, or the example's own
    bool known;
};

// The statements of the 1/3 law a page makes once it has compared the condition.
constexpr const char* kThirdLawStated[] = {"теплообмен подчиняется закону - 1/3.", "Теплообмен подчиняется закону 1/3 степени."};

std::vector<std::string> PageTexts(CQORDoc doc)
{
    std::vector<std::string> texts;
    test::FakePictures pictures;
    test::ForEachPage(doc, pictures, [&](ReportView& view) {
        RecordingSurface surface(16);
        view.DrawPage(surface, 16, 0);
        for (const DrawnItem& item : surface.Items())
            texts.push_back(item.text);
    });
    return texts;
}

class LawLine : public ::testing::TestWithParam<LawCase> {};

TEST_P(LawLine, IsStatedOnlyWhenItsConditionIsKnown)
{
    const LawCase& c = GetParam();
    CQORDoc doc;
    doc.PracticeType = c.code;
    FindPractice(c.code)->loadExample(doc);
    const std::vector<DocumentField> fields = DocumentFieldsOf(c.code);
    const auto field = std::ranges::find_if(fields, [&](const DocumentField& f) { return std::string(f.info.key) == c.field; });
    ASSERT_NE(field, fields.end()) << c.field;
    field->value(doc) = c.value;

    const std::vector<std::string> texts = PageTexts(doc);
    const auto says = [&](const char* part) {
        return std::ranges::any_of(texts, [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    EXPECT_EQ(says(kLawUnknown), !c.known) << c.code << " " << c.field;
    if (!c.known) {
        EXPECT_FALSE(std::ranges::any_of(kThirdLawStated, says)) << c.code << " " << c.field;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, LawLine,
    ::testing::Values(LawCase{kFlatSurfaceCode, "t", -300, false}, LawCase{kSealedCaseApproxCode, "h", -1, false},
                      LawCase{kSealedCaseCharCode, "h", -1, false}, LawCase{kFlatSurfaceCode, "t", 80, true},
                      LawCase{kSealedCaseApproxCode, "h", 100, true}, LawCase{kSealedCaseCharCode, "h", 100, true}));

} // namespace
} // namespace qor
