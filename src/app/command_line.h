#pragma once
// The program's own command line: --help and --version answer and end the run before any
// window (and so any display) is needed; everything else goes to the window.
#include <QStringList>
#include <optional>

namespace qor {

// The text to print and end with, or nothing when the program should start.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

} // namespace qor
