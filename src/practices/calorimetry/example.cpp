/*
 * Makes the practice's example in two stages. The first gives the sizes and material index alone,
 * for the input page that fills the rest from its list. The second gives the full input, with the
 * name and specific heat looked up in the library in the working directory.
 */
#include "document/CQORDoc.h"
#include "materials/material_library.h"
#include "practices/calorimetry/calorimetry.h"

namespace qor {

CalorimetryInput CalorimetryExampleFields()
{
    CalorimetryInput in;
    in.m = 100;
    in.t1 = 15;
    in.t2 = 30;
    in.MaterialIndex = 6; // iron in the built-in list
    return in;
}

CalorimetryInput CalorimetryExample(const std::filesystem::path& workDir)
{
    CalorimetryInput in = CalorimetryExampleFields();
    const MaterialRecord material = LibraryRecordOrBuiltin(workDir, MaterialLibraryKind::SpecificHeat, in.MaterialIndex);
    in.MaterialName = material.name;
    in.c = material.value;
    return in;
}

void LoadCalorimetryExample(CQORDoc& doc)
{
    doc.In<CalorimetryInput>() = CalorimetryExample(doc.WorkDir);
}

} // namespace qor
