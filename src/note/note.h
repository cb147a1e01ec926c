#pragma once
// An explanatory note of a design: the calculations as running text, ready for a word processor
// or a PDF. Built from the pages the report routines draw, so it says what the pages say.
#include "report/recording_surface.h"

#include <string>
#include <vector>

namespace qor {

// A symbol of a formula explained the first time it appears: "t_с — температура среды, 20 °C".
struct NoteTerm {
    std::string symbol;
    std::string meaning;
    std::string value; // as the page prints numbers; empty where the calculation has none
    std::string unit;
};

// A formula on its own line, centred, its number at the right margin.
struct NoteFormula {
    std::string picture;  // a Graf file name ("TM.bmp") or a built-in bitmap's number ("236")
    PictureSize size;     // in page units (1/96 inch at 100 %)
    std::string trailing; // what the page writes after it: "35 °C"
    std::string number;   // "(3)", or "(2.3)" numbered by sections
    std::vector<NoteTerm> where;
};

// Part of a page kept as drawn: a table of properties, a chart with the point read off it.
// Its items are moved so the region starts at (0, 0).
struct NoteFigure {
    PictureSize size;
    std::vector<DrawnItem> items;
};

// A study or tolerance chart the user attached to a calculation, as its file holds it: read
// once before the note is written, so the note does not depend on the file afterwards.
struct NoteChart {
    bool svg = false;   // an SVG drawing, else a PNG image
    std::string bytes;  // the file's
    PictureSize size;   // as it is drawn at 100 %: what its proportions come from
};

struct NoteTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct NoteBlock {
    enum class Kind {
        Heading,   // a step: "2) Средняя арифметическая температура"
        Paragraph, // running text, answers given in dialogs
        Warning,   // a validity note, a second method beyond its margin
        Comment,   // a second method within its margin
        Formula,
        Figure,
        Table,
        Chart, // its caption in `text`
    };
    Kind kind = Kind::Paragraph;
    std::string text = {};
    NoteFormula formula = {};
    NoteFigure figure = {};
    NoteTable table = {};
    NoteChart chart = {};
};

struct NoteSection {
    std::string title; // the calculation's title in the catalogue
    std::vector<NoteBlock> blocks;
};

struct ExplanatoryNote {
    std::vector<NoteSection> sections;
    NoteTable keyResults; // of every calculation, the last table of the note
};

// The fields of the title block (основная надпись); sheet numbers are counted when laid out.
struct TitleBlockFields {
    std::string designation;  // обозначение документа
    std::string title;        // наименование
    std::string developer;    // разработал
    std::string checker;      // проверил
    std::string organisation; // организация
};

struct NoteLayout {
    bool numberBySections = false; // (2.1) rather than (4)
    bool oneAndHalfSpacing = true;
    bool frame = false; // the frame with form 2 on the first sheet, 2а on the following
    TitleBlockFields fields;
};

// The share of a table's width each column takes: as wide as its longest word, or its longest
// text up to a short line's worth, so that numbers and symbols never break.
std::vector<double> ColumnShares(const NoteTable& table);

// A chart stands as wide as the text, lower where it would be taller than this: with its
// caption it then fits on any sheet, the first with its large title block too.
constexpr double kChartMostHeightMm = 180;

struct SizeMm {
    double width;
    double height;
};

// The chart's size on paper in its proportions, at most `widthMm` wide and kChartMostHeightMm high.
SizeMm ChartSizeMm(PictureSize size, double widthMm);

// Every formula of the note, in order.
std::vector<const NoteFormula*> NoteFormulas(const ExplanatoryNote& note);

} // namespace qor
