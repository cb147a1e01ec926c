/*
 * Writes and reads the practice 6 input as eight doubles in one fixed order. The archive holds no
 * field names, so the store loop and the load loop must list the same fields in the same order, or
 * every value after a mismatch lands in the wrong field.
 */
#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

namespace qor {

void StoreSealedCaseApproxBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const SealedCaseApproxInput& in = doc.In<SealedCaseApproxInput>();
    for (double value : {in.L1, in.L2, in.h, in.tc, in.P, in.eps, in.AccuracyLow, in.AccuracyHigh})
        out.WriteDouble(value);
}

void LoadSealedCaseApproxBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    SealedCaseApproxInput& f = doc.In<SealedCaseApproxInput>();
    for (double* value : {&f.L1, &f.L2, &f.h, &f.tc, &f.P, &f.eps, &f.AccuracyLow, &f.AccuracyHigh})
        *value = in.ReadDouble();
    if (version == FileVersion::V2) // sizes in metres
        for (double* size : {&f.L1, &f.L2, &f.h})
            *size *= 1000;
    doc.Continued = 0; // a loaded calculation starts again from the zero approximation
}

} // namespace qor
