/*
 * Supplies the practice's worked example: input values in the order of RadiatorInput's fields, and
 * the stage answers that go with them.
 */
#include "document/CQORDoc.h"
#include "practices/radiator/radiator.h"

namespace qor {

RadiatorInput RadiatorExample()
{
    return {12, 0.000196, 0.8, 1.2, 100, 40};
}

std::span<const char* const> RadiatorExampleAnswers()
{
    static constexpr const char* kAnswers[] = {"L1=60", "L2=125", "delta=2", "type=1", "profile=9"};
    return kAnswers;
}

void LoadRadiatorExample(CQORDoc& doc)
{
    doc.In<RadiatorInput>() = RadiatorExample();
}

} // namespace qor
