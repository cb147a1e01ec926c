#pragma once
// Practice 10 as the registry binds it.
#include "practices/calorimetry/input.h"
#include "practices/calorimetry/results.h"
#include "report/report_surface.h"

#include <filesystem>

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

// The example's sizes and material index only: the input page takes the name and the specific
// heat from its list.
CalorimetryInput CalorimetryExampleFields();
// With the material of the specific-heat library in workDir, or of the built-in list when that
// file cannot be read.
CalorimetryInput CalorimetryExample(const std::filesystem::path& workDir);
void LoadCalorimetryExample(CQORDoc& doc);

double QuantityOfHeat(const CalorimetryInput& in);
CalorimetryResults ComputeCalorimetry(const CalorimetryInput& in, const CalorimetryResults& previous, Computation& c);
void ReportCalorimetry(ReportView& view, ReportCursor cursor);

void StoreCalorimetryBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadCalorimetryBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
