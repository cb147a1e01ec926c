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
struct Computation;
enum class FileVersion;

BoltedJointInput BoltedJointExample();
void LoadBoltedJointExample(CQORDoc& doc);

// The names and conductivities of the built-in rows the indices name: the metals for the bolt,
// the nut and the washer, the insulators for the insulating washer. The indices must lie in the
// lists (the file reader and the pages see to it).
BoltedJointInput WithBuiltinMaterials(BoltedJointInput in);
BoltedJointResults ComputeBoltedJointResults(const BoltedJointInput& in);
BoltedJointResults ComputeBoltedJoint(const BoltedJointInput& in, const BoltedJointResults& previous, Computation& c);
// The joint keeps the names and conductivities of the materials the program carries.
void KeepBoltedJointMaterials(BoltedJointInput& in, const BoltedJointResults& r);
void ReportBoltedJoint(ReportView& view, ReportCursor cursor);

void StoreBoltedJointBlock(const CQORDoc& doc, ArchiveWriter& out);
// An index outside its built-in list makes the file damaged.
void LoadBoltedJointBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
