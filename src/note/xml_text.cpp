/*
 * Escapes the five XML markup characters and drops bytes below 0x20 other than tab and newline.
 * Bytes of 0x80 and above pass through, so multi-byte UTF-8 stays intact.
 */
#include "note/xml_text.h"

namespace qor {

std::string XmlEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out += c;
        }
    }
    return out;
}

} // namespace qor
