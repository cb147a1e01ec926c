// Writes the sample note's ODT to the file named and prints its texts in order, one a line, for
// the checks that read the file with other tools.
#include "note/odt_writer.h"
#include "sample_note.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_sample_note OUT.odt\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << qor::OdtOfNote(qor::SampleNote(), qor::SampleLayout(), qor::SampleAssets());
    if (!out)
        return 1;
    for (const std::string& text : qor::SampleNoteTextsInOrder())
        std::cout << text << '\n';
    return 0;
}
