#pragma once
// An input or a result as a person reads it in the studies and tolerances: its symbol, what it
// is and its unit, "Φ — мощность, рассеиваемая элементом, Вт". The ASCII keys name them on the
// command line and in the settings only.
#include <string>

namespace qor {

struct FieldInfo;
struct ResultInfo;

// The symbol as plain text; a field without one goes by its input page's label.
std::string ShownSymbol(const FieldInfo& field);
std::string ShownSymbol(const ResultInfo& result);

// The symbol, what it is, and the unit as a study writes it.
std::string ShownName(const FieldInfo& field);
std::string ShownName(const ResultInfo& result);

} // namespace qor
