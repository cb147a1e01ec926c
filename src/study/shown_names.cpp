/*
 * Builds the names a person reads for inputs and results: a plain symbol, falling back to a
 * field's name when it has none, then the meaning and the display unit joined by Named.
 */
#include "study/shown_names.h"

#include "document/input_fields.h"
#include "document/result_fields.h"
#include "study/study_units.h"

namespace qor {

namespace {

std::string Named(const std::string& symbol, const char* meaning, const char* unit)
{
    const std::string shownUnit = DisplayUnit(unit);
    // Each part is added only when it is present: symbol "Φ" with an empty meaning and a unit
    // shown as "Вт" gives "Φ, Вт".
    return symbol + (*meaning ? std::string(" — ") + meaning : "") + (shownUnit.empty() ? "" : ", " + shownUnit);
}

} // namespace

std::string ShownSymbol(const FieldInfo& field)
{
    return *field.symbol ? PlainSymbol(field.symbol) : field.name;
}

std::string ShownSymbol(const ResultInfo& result)
{
    return PlainSymbol(result.name);
}

std::string ShownName(const FieldInfo& field)
{
    return Named(ShownSymbol(field), field.meaning, field.unit);
}

std::string ShownName(const ResultInfo& result)
{
    return Named(ShownSymbol(result), result.meaning, result.unit);
}

} // namespace qor
