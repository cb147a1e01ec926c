#pragma once
// Practice 12 as the registry binds it.
#include "practices/resistance_conversion/input.h"
#include "practices/resistance_conversion/results.h"
#include "report/report_surface.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

ResistanceConversionInput ResistanceConversionExample();
void LoadResistanceConversionExample(CQORDoc& doc);

// Pure conversion: previous holds the results of the kind that does not run.
ResistanceConversionResults ConvertResistances(const ResistanceConversionInput& input,
                                               ResistanceConversionResults previous);
ResistanceConversionResults ComputeResistanceConversion(const ResistanceConversionInput& in,
                                                        const ResistanceConversionResults& previous, Computation& c);

void ReportResistanceConversion(ReportView& view, ReportCursor cursor);

void StoreResistanceConversionBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadResistanceConversionBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
