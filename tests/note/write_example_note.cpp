// Writes the explanatory note of every worked example into the .odt or .pdf given, and prints
// what its text must hold in order: every formula's number and every key result's value.
#include "note/example_note.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: write_example_note NOTE.(odt|pdf)\n";
        return 2;
    }
    const qor::ExplanatoryNote note = qor::test::ExampleNote(qor::test::EveryCode());
    if (const auto error = qor::WriteNote(note, {}, qor::test::SourcePictures(), argv[1])) {
        std::cerr << *error << '\n';
        return 1;
    }
    for (const qor::NoteFormula* formula : qor::NoteFormulas(note))
        std::cout << formula->number << '\n';
    // A value of several words may wrap in its cell.
    for (const std::vector<std::string>& row : note.keyResults.rows)
        if (row.at(3).find(' ') == std::string::npos)
            std::cout << row.at(3) << '\n';
    return 0;
}
