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
struct Computation;
enum class FileVersion;

RadiatorInput RadiatorExample();
void LoadRadiatorExample(CQORDoc& doc);
// The choices of the worked example: a ribbed radiator of profile 9 on a 60 × 125 × 2 mm base.
std::span<const char* const> RadiatorExampleAnswers();

// The results that belong to the stage; the others stay as they are.
void ComputeRadiatorStage(const RadiatorInput& input, int stage, RadiatorResults& results);
// The stages of the selection: page 1 is stage 0, the radiator is chosen and checked on the last.
inline constexpr int kRadiatorLastStage = 7;

// The results of the page's stage and the ranges of the charts that they left; the continue
// command first asks what the next stage needs.
RadiatorResults ComputeRadiator(const RadiatorInput& in, const RadiatorResults& previous, Computation& c);
// The checks and the question of the continue command's stage, the answers kept in the
// results; false when the calculation goes back to page 1, abandoned there or to start again.
bool AskForRadiatorStage(const RadiatorInput& in, RadiatorResults& r, Computation& c);
// Where the points that the stage dialogs mark lie on their charts.
std::span<const DeclaredRange<RadiatorInput, RadiatorResults>> RadiatorRanges();
// The last stage is reached with a β″ that its pass gives back (or ten passes did not settle):
// the radiator is chosen and checked.
bool RadiatorSelected(const RadiatorInput& in, const RadiatorResults& r, int stage);

void ReportRadiator(ReportView& view, ReportCursor cursor);

void StoreRadiatorBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadRadiatorBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
