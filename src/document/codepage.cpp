#include "document/codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace qor {

namespace {

// Converts with iconv; an input byte sequence the source set cannot hold is replaced by '?'.
std::string Convert(const char* to, const char* from, const std::string& in, std::size_t unit)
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
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // Skip one unit of the input that cannot be converted.
            const std::size_t skip = std::min(left, errno == EILSEQ ? unit : left);
            src += skip;
            left -= skip;
            out.push_back('?');
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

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

std::string ToCp1251Skipping(const std::string& utf8)
{
    // Convert character by character so that one foreign character costs one '?'.
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(utf8[i])),
                                       utf8.size() - i);
        out += Convert("CP1251", "UTF-8", utf8.substr(i, n), n);
        i += n;
    }
    return out;
}

} // namespace

std::string Utf8ToCp1251(const std::string& utf8)
{
    return ToCp1251Skipping(utf8);
}

std::string Cp1251ToUtf8(const std::string& cp1251)
{
    return Convert("UTF-8", "CP1251", cp1251, 1);
}

std::string Utf16LeToUtf8(const std::string& utf16le)
{
    return Cp1251ToUtf8(ToCp1251Skipping(Convert("UTF-8", "UTF-16LE", utf16le, 2)));
}

} // namespace qor
