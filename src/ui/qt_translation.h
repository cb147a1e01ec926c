#pragma once
// Qt's own texts (the buttons and captions of the file, colour, print and preview dialogs) in
// Russian, like the rest of the program.

class QCoreApplication;

namespace qor {

// Installs Qt's Russian translation when the system has it; the dialogs stay English otherwise.
bool InstallQtTranslation(QCoreApplication& app);

} // namespace qor
