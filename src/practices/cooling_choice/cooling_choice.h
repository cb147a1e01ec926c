#pragma once
// Practice 5 as the registry binds it.
#include "practices/cooling_choice/input.h"
#include "practices/cooling_choice/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class Prompts;
class ReportView;
struct Computation;
enum class FileVersion;

CoolingChoiceInput CoolingChoiceExample();
void LoadCoolingChoiceExample(CQORDoc& doc);

CoolingChoiceResults ComputeCoolingChoiceResults(const CoolingChoiceInput& input, Prompts& prompts);
CoolingChoiceResults ComputeCoolingChoice(const CoolingChoiceInput& in, const CoolingChoiceResults& previous,
                                          Computation& c);

// Where the Kp table and the chart of the cooling methods hold.
std::span<const DeclaredRange<CoolingChoiceInput, CoolingChoiceResults>> CoolingChoiceRanges();

// The elements' volume on all boards over the case's: more than 1 cannot be.
double FillFactor(const CoolingChoiceInput& input);
void ReportCoolingChoice(ReportView& view, ReportCursor cursor);

void StoreCoolingChoiceBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadCoolingChoiceBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
