/*
 * Supplies the example input of practice 8, listed in the member order of ForcedVentilationInput,
 * and copies it into a document.
 */
#include "document/CQORDoc.h"
#include "practices/forced_ventilation/forced_ventilation.h"

namespace qor {

ForcedVentilationInput ForcedVentilationExample()
{
    return {170, 240, 350, 0.4, 2, 150, 0.75, 20, 30, 90, 20, 0.025, 150, 200, 25};
}

void LoadForcedVentilationExample(CQORDoc& doc)
{
    doc.In<ForcedVentilationInput>() = ForcedVentilationExample();
}

} // namespace qor
