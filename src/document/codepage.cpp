/*
 * Converts texts between UTF-8, Windows-1251 and UTF-16LE with iconv, opening one descriptor per
 * call. Each direction gives Convert a function telling how many input bytes to skip at a
 * character it cannot convert. Each such character becomes a single '?' and the rest of the text
 * still converts.
 */
#include "document/codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace qor {

namespace {

// How many input bytes make the character that starts at lead.
using UnitLength = std::size_t (*)(unsigned char lead);

std::size_t OneByte(unsigned char)
{
    return 1;
}

std::size_t TwoBytes(unsigned char)
{
    return 2;
}

// Sizes the character by its lead byte: 0xE2 gives 3 and 0xC3 gives 2. A stray continuation byte
// (0x80 to 0xBF) counts as one.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Converts with one iconv descriptor; a character the target set cannot hold, or a broken
// sequence, becomes one '?'.
std::string Convert(const char* to, const char* from, const std::string& in, UnitLength unitLength)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert between these character sets");
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // E2BIG only means the buffer filled; its bytes were already appended and the loop goes
        // on. An incomplete sequence at the end (EINVAL) drops everything that is left.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            const std::size_t skip =
                errno == EILSEQ ? std::min(left, unitLength(static_cast<unsigned char>(*src))) : left;
            src += skip;
            left -= skip;
            out.push_back('?');
            // Resets the descriptor's shift state before converting on.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf8ToCp1251(const std::string& utf8)
{
    return Convert("CP1251", "UTF-8", utf8, Utf8SequenceLength);
}

std::string Cp1251ToUtf8(const std::string& cp1251)
{
    return Convert("UTF-8", "CP1251", cp1251, OneByte);
}

std::string Utf16LeToUtf8(const std::string& utf16le)
{
    // Passing through Windows-1251 and back turns every character that set lacks into '?'.
    return Cp1251ToUtf8(Utf8ToCp1251(Convert("UTF-8", "UTF-16LE", utf16le, TwoBytes)));
}

} // namespace qor
