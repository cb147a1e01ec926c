#pragma once
// A tolerance analysis as it leaves its window: a file, the printer, the clipboard. The chart
// goes out at the size of exported pictures.
#include <QImage>
#include <QString>
#include <optional>

class QPrinter;

namespace qor {

struct CsvForm;
struct ToleranceAnalysis;

// The filters of the save dialog: every sample (plain and for a Russian spreadsheet), the
// listing, then the pictures.
extern const char* const kToleranceFileFilters;

// The path with the suffix of the filter chosen, unless it already ends in one of the filters'.
QString WithToleranceSuffix(const QString& path, const QString& filter);

// Writes the file whose suffix picks the form, the samples in the given CSV form; on failure the
// message to show, and the old file stays as it was.
std::optional<QString> SaveToleranceFile(const QString& path, const CsvForm& csv, const ToleranceAnalysis& analysis);

QImage ToleranceImage(const ToleranceAnalysis& analysis);
// The chart as large as the page's printable area allows, keeping its proportions.
void PrintToleranceChart(QPrinter& printer, const ToleranceAnalysis& analysis);
void CopyToleranceChart(const ToleranceAnalysis& analysis);

} // namespace qor
