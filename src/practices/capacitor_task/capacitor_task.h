#pragma once
// The schematic task as the registry binds it.
#include "practices/capacitor_task/input.h"
#include "practices/capacitor_task/results.h"
#include "report/report_surface.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

inline constexpr const char* kNegativeGroup = "М";
inline constexpr const char* kPositiveGroup = "П";

CapacitorTaskInput CapacitorTaskExample();
void LoadCapacitorTaskExample(CQORDoc& doc);

// Results of the previous run that this connection does not compute stay as they were.
CapacitorTaskResults ComputeCapacitorTaskResults(const CapacitorTaskInput& in, CapacitorTaskResults previous);
CapacitorTaskResults ComputeCapacitorTask(const CapacitorTaskInput& in, const CapacitorTaskResults& previous,
                                          Computation& c);
void ReportCapacitorTask(ReportView& view, ReportCursor cursor);

void StoreCapacitorTaskBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadCapacitorTaskBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
