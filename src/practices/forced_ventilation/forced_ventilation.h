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
struct Computation;
enum class FileVersion;

// The report's three pages, by the document's Stage.
inline constexpr int kForcedVentilationPages = 3;

ForcedVentilationInput ForcedVentilationExample();
void LoadForcedVentilationExample(CQORDoc& doc);

// airRow: the air row at the inlet temperature.
ForcedVentilationResults ComputeForcedVentilationResults(const ForcedVentilationInput& in, const PropertyRow& airRow);
// "Продолжить расчет" turns to the next page, after the third the first; nothing is recomputed.
ForcedVentilationResults ComputeForcedVentilation(const ForcedVentilationInput& in,
                                                  const ForcedVentilationResults& previous, Computation& c);

// Where the air table and the heat balance of the air hold.
std::span<const DeclaredRange<ForcedVentilationInput, ForcedVentilationResults>> ForcedVentilationRanges();
void ReportForcedVentilation(ReportView& view, ReportCursor cursor);

void StoreForcedVentilationBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadForcedVentilationBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
