#pragma once
// The display options and their settings file QOR.ini: a binary archive despite its name.
#include "document/archive.h"
#include "report/colour.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace qor {

class Prompts;

struct DisplayOptions {
    ColourRoles Colours;
    int HideTemperatureSearch = 0;
    // Entries kept for the file's sake: read back and written out again unchanged.
    std::array<std::string, 4> ReservedTexts;
    std::array<double, 4> ReservedDoubles{};
    std::array<int, 4> ReservedInts{};
    std::array<ColorRef, 4> ReservedColours{};
    std::array<int, 4> ReservedFlags{};
};

Bytes StoreDisplayOptions(const DisplayOptions& options);
// nullopt for a foreign tag or a file that ends early: the caller keeps what it had.
std::optional<DisplayOptions> ParseDisplayOptions(const Bytes& bytes);

// The defaults when the file is missing, foreign or damaged.
DisplayOptions ReadDisplayOptions(const std::filesystem::path& file);
// Replaces the file only when written whole; a failure is reported through prompts.
bool WriteDisplayOptions(const std::filesystem::path& file, const DisplayOptions& options, Prompts& prompts);

} // namespace qor
