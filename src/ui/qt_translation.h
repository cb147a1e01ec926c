#pragma once
// Qt's own texts (the buttons and captions of the file, colour, print and preview dialogs) in
// Russian, like the rest of the program.

class QCoreApplication;

namespace qor {

// Installs Qt's Russian translation when the system has it; the dialogs stay English otherwise.
bool InstallQtTranslation(QCoreApplication& app);
// Makes Russian the program's locale, so that Qt's dialogs write dates, numbers and paper sizes
// as Russian users read them.
void UseRussianLocale();

} // namespace qor
