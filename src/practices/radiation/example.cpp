/*
 * Builds the practice 2 example. It sets sizes and temperatures, then copies names and
 * emissivities of materials 4 and 0 from the library, or from the built-ins when the library lacks
 * them.
 */
#include "document/CQORDoc.h"
#include "materials/material_library.h"
#include "practices/radiation/radiation.h"

namespace qor {

RadiationInput RadiationExample(const std::filesystem::path& workDir)
{
    RadiationInput in;
    in.d1 = 50;
    in.t1 = 75;
    in.t2 = 20;
    in.m1 = 4;
    in.m2 = 0;
    const MaterialRecord first = LibraryRecordOrBuiltin(workDir, MaterialLibraryKind::Emissivity, in.m1);
    const MaterialRecord second = LibraryRecordOrBuiltin(workDir, MaterialLibraryKind::Emissivity, in.m2);
    in.name1 = first.name;
    in.eps1 = first.value;
    in.name2 = second.name;
    in.eps2 = second.value;
    return in;
}

void LoadRadiationExample(CQORDoc& doc)
{
    // Replaces the whole input, so every field the example leaves unset goes back to its default.
    doc.In<RadiationInput>() = RadiationExample(doc.WorkDir);
}

} // namespace qor
