#pragma once
// A symbol as formulas write it, "t_с", "t_З′", as ODF text: what follows "_" up to a space or a
// prime is a subscript.
#include <string>

namespace qor {

std::string OdtSymbol(const std::string& symbol);

// The same with each subscript between `open` and `close`, the rest XML-escaped: "<sub>", "</sub>".
std::string SymbolMarkup(const std::string& symbol, const std::string& open, const std::string& close);

} // namespace qor
