#pragma once
// The command "Допуски…": the dialog, opened with the calculation's last tolerances; the
// analysis remembered in the settings, computed with its progress shown and shown in a window
// of its own.
class QWidget;

namespace qor {

class ReportView;
class ToleranceWindow;

// The window shown, or null when the dialog or the run was cancelled or the analysis could
// not be made.
ToleranceWindow* OpenTolerance(ReportView& view, QWidget* parent);

} // namespace qor
