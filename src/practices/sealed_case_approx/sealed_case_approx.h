#pragma once
// Practice 6 as the registry binds it.
#include "practices/sealed_case_approx/input.h"
#include "practices/sealed_case_approx/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

// The step that gives the case temperature the approximation comes to.
inline constexpr int kCaseTemperatureStep = 14;

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

SealedCaseApproxInput SealedCaseApproxExample();
void LoadSealedCaseApproxExample(CQORDoc& doc);

// The zero approximation when not continued, else the next one from previous.tNext; air is
// the row at the medium's temperature.
SealedCaseApproxResults ApproximateSealedCase(const SealedCaseApproxInput& in, bool continued,
                                              const SealedCaseApproxResults& previous, const PropertyRow& air);
// Where the convection laws and the air table hold.
std::span<const DeclaredRange<SealedCaseApproxInput, SealedCaseApproxResults>> SealedCaseApproxRanges();

// Afresh the zero approximation; the continue command makes one more.
SealedCaseApproxResults ComputeSealedCaseApprox(const SealedCaseApproxInput& in,
                                                const SealedCaseApproxResults& previous, Computation& c);
// The approximations have settled: ε′ within the upper accuracy entered.
bool SealedCaseApproxSettled(const SealedCaseApproxInput& in, const SealedCaseApproxResults& r, int stage);

void ReportSealedCaseApprox(ReportView& view, ReportCursor cursor);

void StoreSealedCaseApproxBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadSealedCaseApproxBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
