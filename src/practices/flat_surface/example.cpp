/*
 * Gives the sample input, a vertical 500×700 mm plate at 50 °C in 20 °C air, and loads it into the
 * document.
 */
#include "document/CQORDoc.h"
#include "practices/flat_surface/flat_surface.h"

namespace qor {

FlatSurfaceInput FlatSurfaceExample()
{
    return {500, 700, 50, 20, kVertical, kMediumAirText};
}

void LoadFlatSurfaceExample(CQORDoc& doc)
{
    doc.In<FlatSurfaceInput>() = FlatSurfaceExample();
}

} // namespace qor
