#pragma once
// Practice 1 as the registry binds it.
#include "practices/flat_surface/input.h"
#include "practices/flat_surface/results.h"
#include "report/report_surface.h"
#include "report/validity.h"

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
enum class FileVersion;

FlatSurfaceInput FlatSurfaceExample();
void LoadFlatSurfaceExample(CQORDoc& doc);

// The size the orientation's α formula uses, in metres: the height of a vertical surface, the
// smaller side of a horizontal one.
double DeterminingSize(const FlatSurfaceInput& in);

// α by the textbook correlation of the orientation (Churchill–Chu, Lloyd–Moran, 0.52·Ra^1/5),
// with the properties of the same row, and the method's name as the page writes it.
double AlphaCheck(const FlatSurfaceInput& in, const PropertyRow& row);
const char* AlphaCheckMethod(int orientation);

// Where the laws and tables of the page hold.
std::span<const DeclaredRange<FlatSurfaceInput, FlatSurfaceResults>> FlatSurfaceRanges();

FlatSurfaceResults ComputeFlatSurface(const FlatSurfaceInput& in, const FlatSurfaceResults& previous,
                                      Computation& c);
void ReportFlatSurface(ReportView& view, ReportCursor cursor);

void StoreFlatSurfaceBlock(const CQORDoc& doc, ArchiveWriter& out);
void LoadFlatSurfaceBlock(CQORDoc& doc, ArchiveReader& in, FileVersion version);

} // namespace qor
