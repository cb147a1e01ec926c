#pragma once
// Practice 8 as the registry binds it.
#include "practices/forced_ventilation/input.h"
#include "practices/forced_ventilation/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
enum class FileVersion;

// The report's three pages, by the document's Stage.
inline constexpr int kForcedVentilationPages = 3;

ForcedVentilationInput ForcedVentilationExample();
void LoadForcedVentilationExample(CQORDoc& doc);

// airRow: the air row at the inlet temperature; pi: the view's π.
ForcedVentilationResults ComputeForcedVentilationResults(const ForcedVentilationInput& in, const PropertyRow& airRow,
                                                         double pi);
void ComputeForcedVentilation(ReportView& view);

// Where the air table and the heat balance of the air hold.
std::span<const DeclaredRange<ForcedVentilationInput, ForcedVentilationResults>> ForcedVentilationRanges();
void ReportForcedVentilation(ReportView& view, ReportCursor cursor);
// "Продолжить расчет": the next page, after the third the first; nothing is recomputed.
void AdvanceForcedVentilationStage(ReportView& view);

void StoreForcedVentilationBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadForcedVentilationBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
