#pragma once
// Practice 3 as the registry binds it.
#include "practices/bolted_joint/input.h"
#include "practices/bolted_joint/results.h"
#include "report/report_surface.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
enum class FileVersion;

BoltedJointInput BoltedJointExample();
void LoadBoltedJointExample(CQORDoc& doc);

// The names and conductivities of the built-in rows the indices name: the metals for the bolt,
// the nut and the washer, the insulators for the insulating washer. The indices must lie in the
// lists (the file reader and the pages see to it).
BoltedJointInput WithBuiltinMaterials(BoltedJointInput in);
BoltedJointResults ComputeBoltedJointResults(const BoltedJointInput& in, double pi);
void ComputeBoltedJoint(ReportView& view);
void ReportBoltedJoint(ReportView& view, ReportCursor cursor);

void StoreBoltedJointBlock(const CQORDoc& doc, ArchiveWriter& out);
// An index outside its built-in list makes the file damaged.
void LoadBoltedJointBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
