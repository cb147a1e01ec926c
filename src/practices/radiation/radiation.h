#pragma once
// Practice 2 as the registry binds it.
#include "practices/radiation/input.h"
#include "report/report_surface.h"
#include "report/validity.h"

#include <filesystem>

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

// The example takes its two materials from the emissivity library of the working directory,
// or from the built-in list when that file cannot be read.
RadiationInput RadiationExample(const std::filesystem::path& workDir);
void LoadRadiationExample(CQORDoc& doc);

// A body's size as the size mode reads it: a diameter in mm or an area in mm², each with the
// bound, symbol and meaning of its kind.
FieldInfo SizeField(double RadiationInput::*body, int sizeMode);

// Where the page's formulas hold.
std::span<const DeclaredRange<RadiationInput, RadiationResults>> RadiationRanges();

RadiationResults ComputeRadiationResults(const RadiationInput& in, RadiationResults previous);
RadiationResults ComputeRadiation(const RadiationInput& in, const RadiationResults& previous, Computation& c);
void ReportRadiation(ReportView& view, ReportCursor cursor);

void StoreRadiationBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadRadiationBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
