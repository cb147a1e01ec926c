#pragma once
// Texts are UTF-8 inside the program; files speak Windows-1251.
#include <string>

namespace qor {

// Characters that Windows-1251 lacks become '?'.
std::string Utf8ToCp1251(const std::string& utf8);
std::string Cp1251ToUtf8(const std::string& cp1251);
// Two-byte texts of the files are read into the one-byte set, as the old reader did.
std::string Utf16LeToUtf8(const std::string& utf16le);

} // namespace qor
