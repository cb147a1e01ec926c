#pragma once
// The command table of the main window: numbers, menu texts, keys, prompts and tooltips, and
// which commands the view allows at the moment.
#include <QString>
#include <span>

namespace qor {

enum Command : int {
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kFilePageSetup = 57606,
    kFilePrint = 57607,
    kFilePrintPreview = 57609,
    kFileRecent = 57616,
    kAppAbout = 57664,
    kAppExit = 57665,
    kHelpContents = 57667,
    kHelpContext = 57670,
    kViewToolbar = 59392,
    kViewStatusBar = 59393,
    kEditCopy = 132,
    kOptions = 133,
    kEditEmissivity = 135,
    kEditConductivity = 136,
    kEditInsulatorConductivity = 306,
    kEditSpecificHeat = 354,
    kContinueCalculation = 139,
    kStudy = 140,
    kTolerance = 141,
    kExportNote = 142,
    kEditInputs = 143,
};

struct CommandText {
    int id;
    const char* menuText; // what the menu shows, the key after a tab
    const char* key;      // in QKeySequence notation; empty when the command has no key
    const char* prompt;   // status-bar prompt
    const char* tooltip;
};

std::span<const CommandText> CommandTexts();
const CommandText& FindCommandText(int id);

// Toolbar buttons in order; 0 is a separator.
std::span<const int> ToolbarLayout();

// The view's decision for the commands it rules; the others are always enabled. The continue
// command also needs a calculation that can go on; a study, tolerances and the note a calculation
// chosen.
bool IsCommandEnabled(int id, int viewMode, bool canContinue, bool calculation);

} // namespace qor
