/*
 * Builds the fixed note, layout and assets that the ODT tests and write_sample_note use. The first
 * section holds a table, a heading, a paragraph, formulas (1) and (2) with terms, a warning, and a
 * chart last. The second holds a comment, formula (3) with trailing text, and an empty figure.
 * Titles, texts and fields carry <, >, & and quotes to exercise escaping.
 */
#include "sample_note.h"

namespace qor {
namespace {

// The length of 69 is given because the bytes include zeros, where a plain char pointer would end
// the string.
const std::string kPng("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x00\x00\x00\x00"
                       "\x57\xdd\x52\xf8\x00\x00\x00\x0bIDAT\x78\x9c\x63\x60\x00\x01\x00\x00\x06\x00\x01\xfe\x8c\x67"
                       "\xc8\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                       69);

NoteBlock Text(NoteBlock::Kind kind, const std::string& text)
{
    NoteBlock block;
    block.kind = kind;
    block.text = text;
    return block;
}

NoteBlock Formula(const std::string& picture, const std::string& number, std::vector<NoteTerm> where)
{
    NoteBlock block;
    block.kind = NoteBlock::Kind::Formula;
    // Every formula gets a 150 × 24 picture size along with the given number and terms.
    block.formula = {picture, {150, 24}, "", number, std::move(where)};
    return block;
}

NoteBlock Table(NoteTable table)
{
    NoteBlock block;
    block.kind = NoteBlock::Kind::Table;
    block.table = std::move(table);
    return block;
}

NoteBlock Chart(const std::string& caption, PictureSize size)
{
    NoteBlock block = Text(NoteBlock::Kind::Chart, caption);
    // The chart carries the PNG bytes that ChartImage hands back.
    block.chart = {false, kPng, size};
    return block;
}

} // namespace

ExplanatoryNote SampleNote()
{
    NoteBlock figure;
    figure.kind = NoteBlock::Kind::Figure;
    figure.figure.size = {200, 120};
    // Has no terms, so the writer emits no "where" paragraph for it; the ODT test expects only
    // two.
    NoteBlock withTrailing = Formula("tk.bmp", "(3)", {});
    withTrailing.formula.trailing = " = 35 °C";

    ExplanatoryNote note;
    note.sections.push_back(
        {"Расчет <радиатора> & \"ребер\"",
         {Table({{"Наименование", "Обозначение", "Значение", "Единица"},
                 {{"Температура среды", "t_с", "20", "°C"}, {"Мощность", "Φ", "10", "Вт"}}}),
          Text(NoteBlock::Kind::Heading, "1) Температура корпуса"),
          Text(NoteBlock::Kind::Paragraph, "Текст с <&>\" знаками"),
          Formula("tk.bmp", "(1)",
                  {{"t_с", "температура среды", "20", "°C"}, {"Δt_к", "перегрев корпуса", "15", "°C"}}),
          Text(NoteBlock::Kind::Warning, "Число Gr вне области формулы"),
          Formula("plain.bmp", "(2)", {{"K_З′", "коэффициент заполнения", "", ""}}),
          Chart("Рисунок — t_к от <P>", {800, 500})}});
    note.sections.push_back(
        {"Охлаждение", {Text(NoteBlock::Kind::Comment, "Другим методом: 34 °C"), withTrailing, figure}});
    note.keyResults = {{"Величина", "Значение"}, {{"Температура корпуса t_к", "35 °C"}}};
    return note;
}

NoteLayout SampleLayout()
{
    NoteLayout layout;
    layout.frame = true;
    // The markup characters here are checked as escaped in styles.xml and meta.xml.
    layout.fields = {"АБВГ.123456.001 ПЗ", "Тепловой расчет <блока>", "Иванов & Ко", "Петров", "\"Завод\""};
    return layout;
}

std::string SampleAssets::MathMl(const std::string& picture) const
{
    // An empty string means there is no MathML, and the picture is drawn instead.
    if (picture == "plain.bmp")
        return "";
    // The children sit directly in math, with no mrow; the writer test expects them wrapped in one
    // mrow in each object.
    return "<math display=\"block\"><msub><mi>t</mi><mi>к</mi></msub><mo>=</mo><msub><mi>t</mi><mi>с</mi></msub>"
           "<mo>+</mo><mi>Δ</mi><msub><mi>t</mi><mi>к</mi></msub></math>";
}

NoteImage SampleAssets::FormulaImage(const std::string&) const
{
    return {kPng, 30, 8};
}

NoteImage SampleAssets::FigureImage(const NoteFigure&) const
{
    return {kPng, 60, 40};
}

NoteImage SampleAssets::ChartImage(const NoteChart& chart) const
{
    // The chart's own bytes are returned as its image.
    return {chart.bytes, 200, 125};
}

std::vector<std::string> SampleNoteTextsInOrder()
{
    // The texts appear in the order the note writes them, so each one must follow the one before
    // it.
    return {"Расчет <радиатора> & \"ребер\"", "Температура среды", "Текст с <&>\" знаками", "(1)", "где",
            "перегрев корпуса, 15 °C.", "(2)", "коэффициент заполнения.",
            "Рисунок — t_к от <P>", "Охлаждение", "= 35 °C", "(3)",
            "Основные результаты расчета"};
}

} // namespace qor
