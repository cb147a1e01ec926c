#pragma once
// The command "Исследование…": the dialog, opened with the calculation's last study; the study
// remembered in the settings, computed and shown in a window of its own.
class QWidget;

namespace qor {

class ReportView;
class StudyWindow;

// The window shown, or null when the dialog was cancelled or the study could not be made.
StudyWindow* OpenStudy(ReportView& view, QWidget* parent);

} // namespace qor
