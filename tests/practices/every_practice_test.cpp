// Every calculation of the catalogue, the same way: its routines are all bound, and its
// example, an empty calculation and the values at the edges of its fields' domains give pages
// on which every number is a number.
#include "document/document_fields.h"
#include "report/number_format.h"
#include "report/recording_surface.h"
#include "support/calculation_pages.h"
#include "support/fake_pictures.h"
#include "support/stand_ins.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The example's results are all numbers. Elsewhere a page may say a result is not: values
// each inside its field can still not fit together (walls thicker than the case).
bool ReadsAsNumberOrWord(const std::string& text, bool allDefined)
{
    if (allDefined && text.find(kUndefinedValue) != std::string::npos)
        return false;
    for (const char* bad : {"nan", "inf", "NAN", "INF"})
        if (text.find(bad) != std::string::npos)
            return false;
    return text.size() < 60 || text.find_first_not_of("0123456789.-") != std::string::npos;
}

// Misspellings that pages once carried.
constexpr const char* kMisspellings[] = {"результатм", "Полощадь",   "ПЕРФАРИР",   "перфарир",
                                         "охлаждениея", "вотром",    "пересения",  "Tемпература",
                                         "выбираестя", "таблицичного", "табличчного"};

bool SpeltRight(const std::string& text)
{
    const auto in = [&](const char* wrong) { return text.find(wrong) != std::string::npos; };
    return std::ranges::none_of(kMisspellings, in) && test::StandInOf(text).empty();
}

// Computes, then draws the page of every stage the continue command reaches (and the
// printed page), checking each text drawn.
void ExpectReadablePages(CQORDoc doc, const std::string& what, bool allDefined)
{
    test::FakePictures pictures;
    test::ForEachPage(doc, pictures, [&](ReportView& view) {
        for (int hardCopy : {0, 1}) {
            RecordingSurface surface(16);
            view.DrawPage(surface, 16, hardCopy);
            for (const DrawnItem& item : surface.Items()) {
                EXPECT_TRUE(ReadsAsNumberOrWord(item.text, allDefined))
                    << what << ", code " << doc.PracticeType << ", stage " << doc.Stage << ": " << item.text;
                EXPECT_TRUE(SpeltRight(item.text)) << "code " << doc.PracticeType << ": " << item.text;
            }
        }
    });
}

class EveryPractice : public ::testing::TestWithParam<PracticeCode> {
protected:
    const PracticeEntry& practice = *FindPractice(GetParam());
};

TEST_P(EveryPractice, BindsEveryRoutine)
{
    EXPECT_TRUE(practice.loadExample && practice.compute && practice.report && practice.storeBlock &&
                practice.loadBlock)
        << practice.code;
}

TEST_P(EveryPractice, ItsPagesShowNumbersOrAReason)
{
    CQORDoc example;
    example.PracticeType = practice.code;
    practice.loadExample(example);
    ExpectReadablePages(example, "example", true);

    CQORDoc empty;
    empty.PracticeType = practice.code;
    ExpectReadablePages(empty, "all zero", false);
}

// The smallest and the largest value a field allows (a large one where its unit sets no bound).
std::vector<double> Edges(const FieldInfo& field)
{
    const double largest = UpperBound(field).value_or(1e6);
    switch (field.domain) {
    case Domain::Finite:
        return {-largest, largest};
    case Domain::Temperature:
        return {-273, largest};
    case Domain::Positive:
        return {1e-6, largest};
    case Domain::NonNegative:
        return {0, largest};
    case Domain::Fraction:
        return {1e-6, 1};
    }
    return {};
}

TEST_P(EveryPractice, EachFieldAtTheEdgesOfItsDomainGivesReadablePages)
{
    const std::vector<DocumentField> fields = DocumentFieldsOf(practice.code);
    EXPECT_FALSE(fields.empty());
    for (const DocumentField& field : fields) {
        for (double edge : Edges(field.info)) {
            CQORDoc doc;
            doc.PracticeType = practice.code;
            practice.loadExample(doc);
            field.value(doc) = edge;
            ExpectReadablePages(doc, std::string(field.info.name) + " = " + std::to_string(edge), false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPractice, ::testing::ValuesIn(test::CatalogueCodes()),
                         [](const ::testing::TestParamInfo<PracticeCode>& info) { return "code" + std::to_string(CodeNumber(info.param)); });

} // namespace
} // namespace qor
