#pragma once
// Practice 11 as the registry binds it.
#include "practices/radiator/input.h"
#include "practices/radiator/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
enum class FileVersion;

RadiatorInput RadiatorExample();
void LoadRadiatorExample(CQORDoc& doc);

// The results that belong to the stage; the others stay as they are.
void ComputeRadiatorStage(const RadiatorInput& input, int stage, RadiatorResults& results);
// The results of the document's stage and the ranges of the charts that they left: the
// repaint's compute (a new calculation starts at the first stage) and the continue command's.
void ComputeRadiator(ReportView& view);
// Where the points that the stage dialogs mark lie on their charts.
std::span<const DeclaredRange<RadiatorInput, RadiatorResults>> RadiatorRanges();
// The continue command: the checks and the question of the next stage, then its results.
void ContinueRadiator(ReportView& view);
// The last stage is reached: the radiator is chosen and checked.
bool RadiatorSelected(const ReportView& view);

void ReportRadiator(ReportView& view, ReportCursor cursor);

void StoreRadiatorBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadRadiatorBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
