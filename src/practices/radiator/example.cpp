#include "document/CQORDoc.h"
#include "practices/radiator/radiator.h"

namespace qor {

RadiatorInput RadiatorExample()
{
    return {12, 0.000196, 0.8, 1.2, 100, 40};
}

void LoadRadiatorExample(CQORDoc& doc)
{
    doc.In<RadiatorInput>() = RadiatorExample();
}

} // namespace qor
