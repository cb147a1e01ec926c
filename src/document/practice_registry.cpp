#include "document/practice_registry.h"

#include <algorithm>
#include <vector>

namespace qor {

// Each calculation's folder exports its record.
PracticeEntry FlatSurfacePractice();
PracticeEntry RadiationPractice();
PracticeEntry BoltedJointPractice();
PracticeEntry PipeFlowPractice();
PracticeEntry CoolingChoicePractice();
PracticeEntry SealedCaseApproxPractice();
PracticeEntry SealedCaseCharPractice();
PracticeEntry ForcedVentilationPractice();
PracticeEntry PerforatedCasePractice();
PracticeEntry CalorimetryPractice();
PracticeEntry RadiatorPractice();
PracticeEntry ResistanceConversionPractice();
PracticeEntry CapacitorTaskPractice();

std::span<const PracticeEntry> PracticeRegistry()
{
    // In the catalogue's order.
    static const std::vector<PracticeEntry> registry{
        FlatSurfacePractice(),      RadiationPractice(),        BoltedJointPractice(),
        PipeFlowPractice(),         CoolingChoicePractice(),    SealedCaseApproxPractice(),
        SealedCaseCharPractice(),   ForcedVentilationPractice(), PerforatedCasePractice(),
        CalorimetryPractice(),      RadiatorPractice(),         ResistanceConversionPractice(),
        CapacitorTaskPractice(),
    };
    return registry;
}

const PracticeEntry* FindPractice(PracticeCode code)
{
    const std::span<const PracticeEntry> registry = PracticeRegistry();
    const auto row = std::ranges::find(registry, code, &PracticeEntry::code);
    return row == registry.end() ? nullptr : &*row;
}

std::vector<DocumentField> DocumentFieldsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? practice->fields() : std::vector<DocumentField>{};
}

std::vector<DocumentCount> DocumentCountsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? practice->counts() : std::vector<DocumentCount>{};
}

std::vector<DocumentResult> DocumentResultsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? practice->results() : std::vector<DocumentResult>{};
}

} // namespace qor
