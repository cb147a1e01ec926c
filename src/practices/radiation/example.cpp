#include "document/CQORDoc.h"
#include "materials/material_library.h"
#include "practices/radiation/radiation.h"

namespace qor {

namespace {

MaterialRecord RecordAt(const MaterialLibrary& library, int index)
{
    const MaterialLibrary builtin = BuiltinMaterialLibrary(MaterialLibraryKind::Emissivity);
    const auto inside = [index](const MaterialLibrary& l) {
        return index >= 0 && static_cast<std::size_t>(index) < l.records.size();
    };
    if (inside(library))
        return library.records[static_cast<std::size_t>(index)];
    return inside(builtin) ? builtin.records[static_cast<std::size_t>(index)] : MaterialRecord{};
}

} // namespace

RadiationInput RadiationExample(const std::filesystem::path& workDir)
{
    RadiationInput in;
    in.d1 = 50;
    in.t1 = 75;
    in.t2 = 20;
    in.m1 = 4;
    in.m2 = 0;
    const LibraryReadResult file =
        ReadMaterialLibrary(MaterialLibraryPath(workDir, MaterialLibraryKind::Emissivity));
    const MaterialRecord first = RecordAt(file.library, in.m1);
    const MaterialRecord second = RecordAt(file.library, in.m2);
    in.name1 = first.name;
    in.eps1 = first.value;
    in.name2 = second.name;
    in.eps2 = second.value;
    return in;
}

void LoadRadiationExample(CQORDoc& doc)
{
    doc.Radiation = RadiationExample(doc.WorkDir);
}

} // namespace qor
