#pragma once
// A study as it leaves its window: a file, the printer, the clipboard. The chart goes out as
// the window shows it, at the size of exported pictures.
#include <QString>
#include <optional>

class QPrinter;

namespace qor {

struct Study;
struct StudyMarks;
struct CsvForm;

// The filters of the save dialog: the table, plain and for a Russian spreadsheet, then the pictures.
extern const char* const kStudyFileFilters;

// The path with the suffix of the filter chosen, unless it already ends in a study's suffix.
QString WithStudySuffix(const QString& path, const QString& filter);

// Writes the file whose suffix picks the form, a table in the given CSV form; on failure the
// message to show, and the old file stays as it was.
std::optional<QString> SaveStudyFile(const QString& path, const CsvForm& csv, const Study& study,
                                     const StudyMarks& marks);

// The chart as large as the page's printable area allows, keeping its proportions.
void PrintStudyChart(QPrinter& printer, const Study& study, const StudyMarks& marks);
void CopyStudyChart(const Study& study, const StudyMarks& marks);

} // namespace qor
