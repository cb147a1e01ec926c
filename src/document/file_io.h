#pragma once
// Whole-file reads and safe replacement of a file: the target is replaced only once the new
// content is completely on disk, so a failed save never leaves a half-written file.
#include "document/archive.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qor {

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

// Writes a temporary file beside the target and renames it over the target. On failure the
// old file is untouched, the temporary file removed, and the reason returned.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

} // namespace qor
