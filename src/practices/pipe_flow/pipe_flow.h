#pragma once
// Practice 4 as the registry binds it.
#include "practices/pipe_flow/input.h"
#include "practices/pipe_flow/results.h"
#include "report/method_check.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

PipeFlowInput PipeFlowExample();
void LoadPipeFlowExample(CQORDoc& doc);

// The Reynolds-number column of the turbulent length table; each range holds its lower bound,
// Re = 10⁵ goes to the 10⁶ column, and from 10⁶ on there is none (−1).
int TurbulentColumn(double reynolds);

// α by a textbook correlation from the page's row of the medium, d in m: Gnielinski beyond
// Re 2300, Hausen's developing laminar flow below; the page's bend factor multiplies it too.
double SecondMethodAlpha(const PipeFlowResults& r, double d);
// The page's α against it, under the step that gives α.
MethodCheck PipeFlowCheck(const PipeFlowResults& r);

// Where the laws and tables of the page hold.
std::span<const DeclaredRange<PipeFlowInput, PipeFlowResults>> PipeFlowRanges();

// May ask for the bend (and keeps the answer in the document's input) and for table values.
PipeFlowResults ComputePipeFlow(const PipeFlowInput& in, const PipeFlowResults& previous, Computation& c);
// The pipe keeps the bend question's answer.
void KeepPipeBend(PipeFlowInput& in, const PipeFlowResults& r);
void ReportPipeFlow(ReportView& view, ReportCursor cursor);

void StorePipeFlowBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadPipeFlowBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
