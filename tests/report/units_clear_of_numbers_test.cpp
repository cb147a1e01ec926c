// A number and the unit after it never share a place on the page, however wide the number
// comes out: every page of every calculation, with its example and with each number field at
// a huge value, measured with the page font and the real pictures.
#include "document/document_fields.h"
#include "report/number_format.h"
#include "report/qt_page_render.h"
#include "report/qt_picture_catalogue.h"
#include "report/qt_report_surface.h"
#include "report/recording_surface.h"
#include "support/calculation_pages.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// One way to fill a calculation: its example, or the example with one field changed.
struct Filling {
    PracticeCode code;
    std::string field; // empty: the example as it is
    double value = 0;
};

std::string Name(const Filling& filling)
{
    return filling.field.empty() ? "example" : filling.field + " = " + FormatNumber("%G", filling.value);
}

// A number field taken as far as its field lets it: the widest numbers a page can show.
std::vector<double> HugeValues(const FieldInfo& field)
{
    if (field.domain == Domain::Fraction)
        return {};
    const double largest = UpperBound(field).value_or(1e300);
    if (field.domain == Domain::Finite)
        return {largest, -largest};
    return {largest};
}

std::vector<Filling> Fillings()
{
    std::vector<Filling> fillings;
    for (const PracticeCode code : test::CatalogueCodes()) {
        fillings.push_back({code, {}});
        for (const DocumentField& field : DocumentFieldsOf(code))
            for (const double value : HugeValues(field.info))
                fillings.push_back({code, field.info.name, value});
    }
    return fillings;
}

struct Box {
    int left, top, right, bottom;
    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Where an item covers the page: a text its cell, a bitmap its size.
Box BoxOf(const DrawnItem& item, const PictureCatalogue& pictures, int lineHeight)
{
    if (item.kind == "mono") {
        const Picture& bitmap = pictures.ResourceBitmap(std::stoi(item.text));
        return {item.x, item.y, item.x + bitmap.Width(), item.y + bitmap.Height()};
    }
    return {item.x, item.y, item.x + PageTextWidth(item.text), item.y + lineHeight};
}

class UnitsClearOfNumbers : public ::testing::TestWithParam<Filling> {};

TEST_P(UnitsClearOfNumbers, NoUnitSharesItsPlaceWithANumber)
{
    const Filling& filling = GetParam();
    CQORDoc doc;
    doc.PracticeType = filling.code;
    FindPractice(filling.code)->loadExample(doc);
    for (const DocumentField& field : DocumentFieldsOf(filling.code))
        if (field.info.name == filling.field)
            field.value(doc) = filling.value;
    const QtPictureCatalogue pictures("/nonexistent", QOR_SOURCE_DIR "/resources/Graf");
    const int lineHeight = MeasureLineStep();
    test::ForEachPage(doc, pictures, [&](ReportView& view) {
        RecordingSurface surface(lineHeight, PageTextWidth);
        view.DrawPage(surface, lineHeight, 0);
        const ColourRoles& colours = view.Colours;
        std::vector<const DrawnItem*> numbers;
        for (const DrawnItem& item : surface.Items()) {
            const bool text = item.kind == "text";
            if (text && item.colour == colours.AnswerColour)
                numbers.push_back(&item);
            if (item.colour != colours.DimensionColour || !(text || item.kind == "mono"))
                continue;
            const Box unit = BoxOf(item, pictures, lineHeight);
            for (const DrawnItem* number : numbers)
                EXPECT_FALSE(BoxOf(*number, pictures, lineHeight).Meets(unit))
                    << "code " << filling.code << ", " << Name(filling) << ", stage " << view.Doc.Stage << ": the unit "
                    << item.text << " at (" << item.x << ", " << item.y << ") and the number " << number->text
                    << " at (" << number->x << ", " << number->y << ")";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, UnitsClearOfNumbers, ::testing::ValuesIn(Fillings()));

} // namespace
} // namespace qor
