#pragma once
// Practice 7 as the registry binds it.
#include "practices/characteristic_chart/chart_scale.h"
#include "practices/sealed_case_char/input.h"
#include "practices/sealed_case_char/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

#include <array>

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

// Stages 0 to 2 show a calculation page, stage 3 the chart; stages 1 to 3 store their point.
inline constexpr int kChartStage = 3;
// The step that gives the power the case gives off at its assumed temperature.
inline constexpr int kCasePowerStep = 20;

SealedCaseCharInput SealedCaseCharExample();
void LoadSealedCaseCharExample(CQORDoc& doc);

// The mean of the assumed case temperature and the medium's, where the air row is taken.
double MeanTemperature(const SealedCaseCharInput& in);
// The calculation at tc + TemperatureOffset; air is the row at the mean of the case and the
// medium temperature.
SealedCaseCharResults CalculateSealedCase(const SealedCaseCharInput& in, const PropertyRow& air);
// The characteristic: from the case at the medium's temperature tc, giving off nothing, through
// the three stored calculations.
std::array<ChartPoint, 4> CharacteristicOf(const std::array<CharacteristicPoint, 3>& stored, double tc);
// The characteristic read at the given power, as the chart page shows it.
CharacteristicReading ReadCharacteristic(const SealedCaseCharInput& in);
// Where the convection laws and the air table hold.
std::span<const DeclaredRange<SealedCaseCharInput, SealedCaseCharResults>> SealedCaseCharRanges();

// The page of the stage; the continue command takes the next overheat, and after the chart the
// first again.
SealedCaseCharResults ComputeSealedCaseChar(const SealedCaseCharInput& in, const SealedCaseCharResults& previous,
                                            Computation& c);
// The first page assumes one step of overheat, whatever the pages before assumed.
void StartFromFirstStep(SealedCaseCharInput& in);
// The input keeps the overheat reached and the points stored.
void KeepCharacteristicPoint(SealedCaseCharInput& in, const SealedCaseCharResults& r);
// The chart of the three points is drawn, and the case temperature read off it.
bool SealedCaseCharDrawn(const SealedCaseCharInput& in, const SealedCaseCharResults& r, int stage);

void ReportSealedCaseChar(ReportView& view, ReportCursor cursor);

void StoreSealedCaseCharBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadSealedCaseCharBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
