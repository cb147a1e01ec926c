#pragma once
// The display options and their settings file QOR.ini: a binary archive despite its name.
#include "document/archive.h"
#include "report/colour.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qor {

class Prompts;

// The last study of a calculation, as its dialog opens again.
struct RememberedStudy {
    int code = -1;
    std::string field; // the input's ASCII name
    double from = 0;
    double to = 0;
    int count = 0;
    int log = 0;
    std::string results;    // ASCII names joined by commas
    std::string goalResult; // empty: no goal
    double goalTarget = 0;

    bool operator==(const RememberedStudy&) const = default;
};

// The last tolerance analysis of a calculation, as its dialog opens again.
struct RememberedTolerance {
    int code = -1;
    std::string tolerances; // "KEY=TEXT" joined by ';': "P=±10 %;tc=15..35"
    int normal = 0;         // the spread: 0 uniform, 1 normal
    int samples = 10'000;
    std::string seed = "1"; // a whole number of up to 64 bits, as typed
    std::string result;     // ASCII name
    int limit = 0;          // 0 none, 1 result <= limitValue, 2 result >= limitValue
    double limitValue = 0;

    bool operator==(const RememberedTolerance&) const = default;
};

// The last choices of the explanatory note's export, as its dialog opens again.
struct RememberedNote {
    int bySections = 0; // formulas numbered (2.1) rather than (4)
    int oneAndHalfSpacing = 1;
    int frame = 0; // the frame and the title block
    std::string designation;
    std::string title;
    std::string developer;
    std::string checker;
    std::string organisation;
    int pdf = 0; // the format: 0 ODT, 1 PDF

    bool operator==(const RememberedNote&) const = default;
};

struct DisplayOptions {
    ColourRoles Colours;
    int HideTemperatureSearch = 0;
    // Entries kept for the file's sake: read back and written out again unchanged.
    std::array<std::string, 4> ReservedTexts;
    std::array<double, 4> ReservedDoubles{};
    std::array<int, 4> ReservedInts{};
    std::array<ColorRef, 4> ReservedColours{};
    std::array<int, 4> ReservedFlags{};
    std::vector<RememberedStudy> Studies; // one per calculation at most
    std::vector<RememberedTolerance> Tolerances; // one per calculation at most
    std::optional<RememberedNote> Note; // none until a note was exported
};

// The remembered study of a calculation, if any; remembering replaces the calculation's last.
const RememberedStudy* FindRememberedStudy(const DisplayOptions& options, int code);
void RememberStudy(DisplayOptions& options, const RememberedStudy& study);
const RememberedTolerance* FindRememberedTolerance(const DisplayOptions& options, int code);
void RememberTolerance(DisplayOptions& options, const RememberedTolerance& tolerance);

Bytes StoreDisplayOptions(const DisplayOptions& options);

// What a settings file gave: the options, each part read as far as it could be and the
// defaults for the rest; damaged when any part could not be read or a record cannot be right
// (each remembered record is dropped by itself, the colours stay).
struct ParsedDisplayOptions {
    DisplayOptions options = {};
    bool damaged = false;
};
ParsedDisplayOptions ParseDisplayOptions(const Bytes& bytes);

// The defaults when the file is missing. A damaged file is copied beside itself as QOR.ini.bak
// before anything is written over it, then holds what could be read, and the user is told once
// through prompts.
DisplayOptions ReadDisplayOptions(const std::filesystem::path& file, Prompts& prompts);
// Replaces the file only when written whole; a failure is reported through prompts.
bool WriteDisplayOptions(const std::filesystem::path& file, const DisplayOptions& options, Prompts& prompts);

} // namespace qor
