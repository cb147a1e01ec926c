// Files that hold inputs outside their fields, of several calculations: the file opens, the
// page names each such input and its rule under the title, what depends on it reads
// "не определено" and no number on any page is absurd; saving writes the file back as it was.
// Inputs a calculation does not take, and values at their bounds, are named nowhere.
#include "document/calculation_file.h"
#include "document/document_fields.h"
#include "document/inputs_outside.h"
#include "document/practice_registry.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/radiation/input.h"
#include "report/number_format.h"
#include "report/recording_surface.h"
#include "support/calculation_pages.h"
#include "support/fake_pictures.h"
#include "support/scripted_prompts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr const char* kHeading = "Исходные данные вне допустимых значений, зависящие от них величины не определены:";

// Sets the field or count of that name, as a file may hold it.
void Spoil(CQORDoc& doc, const std::string& name, double value)
{
    for (const DocumentField& field : DocumentFieldsOf(doc.PracticeType))
        if (field.info.name == name) {
            field.value(doc) = value;
            return;
        }
    for (const DocumentCount& count : DocumentCountsOf(doc.PracticeType))
        if (count.info.name == name) {
            count.value(doc) = static_cast<int>(value);
            return;
        }
    ADD_FAILURE() << "no field " << name;
}

struct FileCase {
    const char* what;
    int code;
    const char* field;
    double value;
    // The notice's line; nullptr where the calculation takes the value as it is.
    const char* line;
    std::function<void(CQORDoc&)> choose = [](CQORDoc&) {}; // the choices the file holds
};

std::ostream& operator<<(std::ostream& out, const FileCase& c)
{
    return out << c.what;
}

// A number a page shows that no calculation within the fields comes near.
bool Absurd(const std::string& text)
{
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::fabs(number) >= 1e9;
}

std::vector<std::string> AnswersOf(const RecordingSurface& surface, const ReportView& view)
{
    std::vector<std::string> answers;
    for (const DrawnItem& item : surface.Items())
        if (item.colour == view.Colours.AnswerColour && item.kind == "text")
            answers.push_back(item.text);
    return answers;
}

// Every text but the notices, which write the values as the file has them.
std::vector<std::string> NumbersOf(const RecordingSurface& surface, const ReportView& view)
{
    std::vector<std::string> texts;
    for (const DrawnItem& item : surface.Items())
        if (item.colour != view.Colours.WarningColour && item.kind == "text")
            texts.push_back(item.text);
    return texts;
}

// The example as the program saves it once computed (which fills in what the calculation
// takes from its lists), with the value spoilt.
Bytes FileOf(const FileCase& c)
{
    CQORDoc doc;
    doc.PracticeType = PracticeCode{c.code};
    FindPractice(PracticeCode{c.code})->loadExample(doc);
    c.choose(doc);
    test::ForEachPage(doc, test::FakePictures(), [](ReportView&) {});
    doc.Stage = 0;
    Spoil(doc, c.field, c.value);
    return StoreCalculation(doc);
}

std::size_t UndefinedAmong(const std::vector<std::string>& answers)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        answers, [](const std::string& answer) { return answer.find(kUndefinedValue) != std::string::npos; }));
}

class InputsOutside : public ::testing::TestWithParam<FileCase> {};

TEST_P(InputsOutside, TheFileOpensAndItsPageSaysWhatItCannotCompute)
{
    const FileCase& c = GetParam();
    const Bytes file = FileOf(c);
    CQORDoc doc;
    test::ScriptedPrompts opening;
    ASSERT_EQ(LoadCalculation(doc, file, opening, "spoilt.qor"), LoadOutcome::Loaded);

    test::FakePictures pictures;
    NamedAnswers none;
    test::QuietPrompts prompts(none);
    ReportView view(doc, pictures);
    view.ViewMode = kReportMode;
    RunPendingCompute(view, prompts);
    RecordingSurface surface(16);
    view.DrawPage(surface, 16, 0);

    if (c.line) {
        // The heading just under the title, then the line indented under it, both in the
        // warning colour; a line wider than the page goes on below.
        const auto& items = surface.Items();
        const auto heading = std::ranges::find(items, std::string(kHeading), &DrawnItem::text);
        ASSERT_NE(heading, items.end());
        EXPECT_EQ(heading->colour, view.Colours.WarningColour);
        std::string line;
        for (auto item = heading + 1;
             item != items.end() && item->colour == view.Colours.WarningColour && item->x > heading->x; ++item)
            line += (line.empty() ? "" : " ") + item->text;
        EXPECT_EQ(line, c.line);
    } else {
        EXPECT_TRUE(view.Results.InputsOutside.empty());
    }
    // The document keeps the value as the file has it, and saving writes the file back.
    EXPECT_EQ(StoreCalculation(doc), file);

    // Whatever depends on the value, on any page the continue command reaches, is undefined;
    // nothing reads as an absurd number.
    std::size_t undefined = 0;
    test::ForEachPage(doc, pictures, [&](ReportView& page) {
        RecordingSurface drawn(16);
        page.DrawPage(drawn, 16, 0);
        undefined += UndefinedAmong(AnswersOf(drawn, page));
        for (const std::string& text : NumbersOf(drawn, page))
            EXPECT_FALSE(Absurd(text)) << "stage " << page.Doc.Stage << ": " << text;
    });
    if (c.line)
        EXPECT_GT(undefined, 0u);
    else
        EXPECT_EQ(undefined, 0u);
}

const auto InAreas = [](CQORDoc& doc) { doc.In<RadiationInput>().SizeMode = kAreas; };

INSTANTIATE_TEST_SUITE_P(
    Files, InputsOutside,
    ::testing::Values(
        FileCase{"a chassis of negative area", 8, "Площадь шасси", -1,
                 "Площадь шасси = -1 мм²: должно быть число больше нуля и не больше 100\u00a0000\u00a0000 мм²."},
        FileCase{"a surface higher than any", 0, "H", 1e300,
                 "H = 1E+300 мм: должно быть число больше нуля и не больше 100\u00a0000 мм."},
        FileCase{"a final temperature below absolute zero", 9, "Конечная температура", -300,
                 "Конечная температура = -300 °C: должно быть число выше абсолютного нуля (-273.15 °C) и не выше "
                 "2000 °C."},
        FileCase{"a mass beyond its bound", 9, "Масса тела", 2e9,
                 "Масса тела = 2000000000 г: должно быть число больше нуля и не больше 1\u00a0000\u00a0000\u00a0000 г."},
        FileCase{"a temperature difference beyond its bound below zero", 2, "Разность температур", -1e6,
                 "Разность температур = -1000000 °C: должно быть число от -2000 до 2000 °C."},
        FileCase{"no boards", 4, "Число плат", -2, "Число плат = -2 шт.: должно быть число больше нуля."},
        FileCase{"a negative count of parts", 7, "Количество деталей с одной стороны шасси", -1,
                 "Количество деталей с одной стороны шасси = -1 шт.: должно быть число не меньше нуля."},
        FileCase{"a power beyond its bound", 7, "Мощность внутренних источников", 1e300,
                 "Мощность внутренних источников = 1E+300 Вт: должно быть число больше нуля и не больше 10\u00a0000\u00a0000 "
                 "Вт."},
        FileCase{"an area beyond its bound", 1, "Диаметр/площадь 1 тела", 2e8,
                 "Диаметр/площадь 1 тела = 200000000 мм²: должно быть число больше нуля и не больше 100\u00a0000\u00a0000 мм².",
                 InAreas},
        FileCase{"a pipe of no diameter", 3, "Диаметр трубы", 0,
                 "Диаметр трубы = 0 мм: должно быть число больше нуля и не больше 100\u00a0000 мм."},
        FileCase{"a wall below absolute zero, which leaves the mean row unknown", 3, "Температура стенки", -300,
                 "Температура стенки = -300 °C: должно быть число выше абсолютного нуля (-273.15 °C) и не выше 2000 "
                 "°C."},
        FileCase{"a zero star resistance", 11, "R1", 0, "R1 = 0 К/Вт: должно быть число больше нуля."},
        FileCase{"a negative capacitance", 100, "Емкость C1", -5, "Емкость C1 = -5 пФ: должно быть число больше нуля."},
        FileCase{"a negative power of a sealed case", 5, "Суммарная мощность внутренних источников", -38,
                 "Суммарная мощность внутренних источников = -38 Вт: должно быть число не меньше нуля и не больше "
                 "10\u00a0000\u00a0000 Вт."},
        FileCase{"a characteristic of no step", 6, "Δt_к", 0,
                 "Δt_к = 0 °C: должно быть число больше нуля и не больше 2000 °C."},
        FileCase{"an air temperature below absolute zero, its line too long for the page", 10,
                 "Температура воздуха в блоке - tс", -300,
                 "Температура воздуха в блоке - tс = -300 °C: должно быть число выше абсолютного нуля (-273.15 °C) и "
                 "не выше 2000 °C."},
        // Taken as they are.
        FileCase{"a height at its bound", 0, "H", 1e5, nullptr},
        FileCase{"an area above the bound of a diameter", 1, "Диаметр/площадь 1 тела", 1e8, nullptr, InAreas},
        FileCase{"no second body in radiation into the medium", 1, "Диаметр/площадь 2 тела", 0, nullptr},
        FileCase{"a zero resistance of the network not converted from", 11, "R12", 0, nullptr},
        FileCase{"a negative count of an absent kind", 4, "Резисторы: количество", -5, nullptr,
                 [](CQORDoc& doc) { doc.In<CoolingChoiceInput>().Groups[kResistors].Enabled = 0; }}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace qor
