#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/sealed_case_char/sealed_case_char.h"

namespace qor {

void StoreSealedCaseCharBlock(const CQORDoc& doc, ArchiveWriter& out)
{
    const SealedCaseCharInput& in = doc.In<SealedCaseCharInput>();
    for (double value : {in.L1, in.L2, in.h, in.tc, in.PGiven, in.eps, in.AccuracyLow, in.AccuracyHigh,
                         in.TemperatureStep})
        out.WriteDouble(value);
    out.WriteInt(doc.Stage);
    for (const CharacteristicPoint& point : in.CharacteristicPoints)
        out.WriteDouble(point.t);
    for (const CharacteristicPoint& point : in.CharacteristicPoints)
        out.WriteDouble(point.P);
}

void LoadSealedCaseCharBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version)
{
    SealedCaseCharInput& f = doc.In<SealedCaseCharInput>();
    for (double* value : {&f.L1, &f.L2, &f.h, &f.tc, &f.PGiven, &f.eps, &f.AccuracyLow, &f.AccuracyHigh,
                          &f.TemperatureStep})
        *value = in.ReadDouble();
    const int stage = in.ReadInt();
    for (CharacteristicPoint& point : f.CharacteristicPoints)
        point.t = in.ReadDouble();
    for (CharacteristicPoint& point : f.CharacteristicPoints)
        point.P = in.ReadDouble();
    // Files of version 2 went on at the stage they were saved at, with sizes in metres; later
    // ones start again at the first calculation.
    doc.Stage = version == FileVersion::V2 && stage >= 0 && stage <= kChartStage ? stage : 0;
    if (version == FileVersion::V2)
        for (double* size : {&f.L1, &f.L2, &f.h})
            *size *= 1000;
    // The overheat that belongs to the stage, so that its calculation gives its own point again.
    f.TemperatureOffset = (doc.Stage + 1) * f.TemperatureStep;
}

} // namespace qor
