/*
 * Writes and reads the practice's block of a saved file. Both functions share one fixed order: for
 * each part its two sizes and material index, then the temperature difference, then the four
 * names, then the four conductivities. Reading passes each index through ReadChoice with the
 * length of that part's built-in list. For files of the V2 version it converts the stored
 * centimetres to millimetres.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "materials/builtin_materials.h"
#include "practices/bolted_joint/bolted_joint.h"

#include <tuple>

namespace qor {

void StoreBoltedJointBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const BoltedJointInput& in = doc.In<BoltedJointInput>();
    // Each part: its two sizes in the order of the file, then its material.
    for (const auto& [first, second, material] :
         {std::tuple{in.l_b, in.d_b, in.m_b}, std::tuple{in.d_n, in.h_n, in.m_n},
          std::tuple{in.d_w, in.delta_w, in.m_w}, std::tuple{in.d_i, in.delta_i, in.m_i}}) {
        out.WriteDouble(first);
        out.WriteDouble(second);
        out.WriteInt(material);
    }
    // Stored after all four parts and before the names; LoadBoltedJointBlock reads it at the same
    // point.
    out.WriteDouble(in.delta_t);
    for (const std::string* name : {&in.name_b, &in.name_n, &in.name_w, &in.name_i})
        out.WriteText(*name);
    for (double lambda : {in.lambda_b, in.lambda_n, in.lambda_w, in.lambda_i})
        out.WriteDouble(lambda);
}

void LoadBoltedJointBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    BoltedJointInput& f = doc.In<BoltedJointInput>();
    // The computation takes the materials from the built-in lists by these indices.
    const int metals = BuiltinMaterialCount(MaterialLibraryKind::Conductivity);
    const int insulators = BuiltinMaterialCount(MaterialLibraryKind::InsulatorConductivity);
    // The insulating washer is checked against the insulators list and the other three parts
    // against the metals list, the same libraries their pages offer.
    for (const auto& [first, second, material, count] :
         {std::tuple{&f.l_b, &f.d_b, &f.m_b, metals}, std::tuple{&f.d_n, &f.h_n, &f.m_n, metals},
          std::tuple{&f.d_w, &f.delta_w, &f.m_w, metals}, std::tuple{&f.d_i, &f.delta_i, &f.m_i, insulators}}) {
        *first = in.ReadDouble();
        *second = in.ReadDouble();
        *material = in.ReadChoice(count);
    }
    f.delta_t = in.ReadDouble();
    for (std::string* name : {&f.name_b, &f.name_n, &f.name_w, &f.name_i})
        *name = in.ReadText();
    for (double* lambda : {&f.lambda_b, &f.lambda_n, &f.lambda_w, &f.lambda_i})
        *lambda = in.ReadDouble();
    // Only the eight sizes are scaled; the temperature and the conductivities keep their units.
    // For example, a bolt diameter stored as 0.5 becomes 5 mm.
    if (version == FileVersion::V2) // lengths in centimetres
        for (double* length : {&f.l_b, &f.d_b, &f.d_n, &f.h_n, &f.d_w, &f.delta_w, &f.d_i, &f.delta_i})
            *length *= 10;
}

} // namespace qor
