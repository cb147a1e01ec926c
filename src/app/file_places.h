#pragma once
// Where the program finds its formula pictures and keeps its material libraries and QOR.ini.
// Run from the build folder it works in the current directory, as it always did; installed
// (a share/qor folder beside its bin folder) it reads the pictures from share/qor and keeps the
// libraries and settings in the user's data folder, since a menu may start it anywhere.
#include <QString>

namespace qor {

struct FilePlaces {
    bool installed = false;
    QString grafDir;  // the formula pictures, read only
    QString filesDir; // the four material libraries and QOR.ini
};

// programDir is the folder of the running program file.
FilePlaces FindFilePlaces(const QString& programDir);

// The identity the desktop knows the program by: its settings, data folder and desktop entry.
void SetProgramIdentity();

} // namespace qor
