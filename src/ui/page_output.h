#pragma once
// The page as printed, previewed and copied: always the whole page, drawn for hard copy.
class QPrinter;

namespace qor {

class ReportView;

// One page: the report stretched to the printable width at (50, 50) device pixels.
void PrintReportPage(ReportView& view, QPrinter& printer);
// The whole page on the clipboard as an image, whatever part the window shows.
void CopyReportPage(ReportView& view);

} // namespace qor
