#include "note/odt_symbol.h"

#include "note/xml_text.h"

#include <algorithm>

namespace qor {
namespace {

// Where a subscript ends: a space, a closing bracket, a prime or a double prime, or the end.
std::size_t SubscriptEnd(const std::string& symbol, std::size_t from)
{
    std::size_t end = symbol.size();
    for (const char* stop : {" ", ")", "′", "″"})
        end = std::min(end, symbol.find(stop, from));
    return end;
}

} // namespace

std::string OdtSymbol(const std::string& symbol)
{
    return SymbolMarkup(symbol, "<text:span text:style-name=\"Subscript\">", "</text:span>");
}

std::string SymbolMarkup(const std::string& symbol, const std::string& open, const std::string& close)
{
    std::string xml;
    std::size_t at = 0;
    for (std::size_t mark; (mark = symbol.find('_', at)) != std::string::npos;) {
        const std::size_t end = SubscriptEnd(symbol, mark + 1);
        xml += XmlEscaped(symbol.substr(at, mark - at)) + open + XmlEscaped(symbol.substr(mark + 1, end - mark - 1)) + close;
        at = end;
    }
    return xml + XmlEscaped(symbol.substr(at));
}

} // namespace qor
