#pragma once
// Practice 9 as the registry binds it.
#include "practices/perforated_case/input.h"
#include "practices/perforated_case/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

PerforatedCaseInput PerforatedCaseExample();
void LoadPerforatedCaseExample(CQORDoc& doc);

// airRow: the air row at the inlet temperature.
PerforatedCaseResults ComputePerforatedCaseResults(const PerforatedCaseInput& in, const PropertyRow& airRow);
PerforatedCaseResults ComputePerforatedCase(const PerforatedCaseInput& in, const PerforatedCaseResults& previous,
                                            Computation& c);

// Where the air table holds.
std::span<const DeclaredRange<PerforatedCaseInput, PerforatedCaseResults>> PerforatedCaseRanges();
void ReportPerforatedCase(ReportView& view, ReportCursor cursor);

void StorePerforatedCaseBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadPerforatedCaseBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
