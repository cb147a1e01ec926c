#pragma once
// Text put into XML: markup characters escaped, characters XML 1.0 forbids left out.
#include <string>

namespace qor {

std::string XmlEscaped(const std::string& text);

} // namespace qor
