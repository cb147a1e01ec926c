/*
 * Builds the registry of calculation records from the single list QOR_CALCULATIONS and finds
 * records by code. The list is expanded twice: once to declare each <Name>Practice() and once to
 * call them all into a static vector built on the first call to PracticeRegistry. Every later call
 * and lookup reads that same vector.
 */
#include "document/practice_registry.h"

#include <algorithm>
#include <vector>

namespace qor {

// The calculations in the catalogue's order, one line each: the folder of <Name> exports its
// record as <Name>Practice().
#define QOR_CALCULATIONS(CALCULATION)                                                             \
    CALCULATION(FlatSurface)                                                                       \
    CALCULATION(Radiation)                                                                         \
    CALCULATION(BoltedJoint)                                                                       \
    CALCULATION(PipeFlow)                                                                          \
    CALCULATION(CoolingChoice)                                                                     \
    CALCULATION(SealedCaseApprox)                                                                  \
    CALCULATION(SealedCaseChar)                                                                    \
    CALCULATION(ForcedVentilation)                                                                 \
    CALCULATION(PerforatedCase)                                                                    \
    CALCULATION(Calorimetry)                                                                       \
    CALCULATION(Radiator)                                                                          \
    CALCULATION(ResistanceConversion)                                                              \
    CALCULATION(CapacitorTask)

// Each name listed must have its <Name>Practice() defined elsewhere, or linking fails.
#define QOR_DECLARE_RECORD(name) PracticeEntry name##Practice();
QOR_CALCULATIONS(QOR_DECLARE_RECORD)

std::span<const PracticeEntry> PracticeRegistry()
{
#define QOR_RECORD(name) name##Practice(),
    // The vector keeps the list's order, and the trailing comma each expansion leaves is allowed
    // in a braced initializer.
    static const std::vector<PracticeEntry> registry{QOR_CALCULATIONS(QOR_RECORD)};
    return registry;
}

const PracticeEntry* FindPractice(PracticeCode code)
{
    const std::span<const PracticeEntry> registry = PracticeRegistry();
    // This is a linear search by code; of two records with one code, the earlier in the list is
    // found.
    const auto row = std::ranges::find(registry, code, &PracticeEntry::code);
    return row == registry.end() ? nullptr : &*row;
}

std::vector<DocumentField> DocumentFieldsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    // Copies the record's table; a code outside the registry gives an empty one, as in the two
    // functions below.
    return practice ? practice->fields : std::vector<DocumentField>{};
}

std::vector<DocumentCount> DocumentCountsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? practice->counts : std::vector<DocumentCount>{};
}

std::vector<DocumentResult> DocumentResultsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? practice->results : std::vector<DocumentResult>{};
}

} // namespace qor
