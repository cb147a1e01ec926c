#pragma once
// The window of a computed study: the chart with a slider on the input, the goal's answer, how
// many points are gaps or outside a formula's range, the table of the points, and saving,
// printing and copying the study. It stays open beside the main window.
#include "study/qt_study_chart.h"

#include <QDialog>
#include <memory>

class QPrinter;
class QSlider;
class QTableWidget;

namespace qor {

class StudyChartView;

// Steps of the slider across the input's axis.
inline constexpr int kStudySliderSteps = 1000;

class StudyWindow : public QDialog {
    Q_OBJECT
public:
    StudyWindow(Study study, StudyMarks marks, QWidget* parent = nullptr);
    ~StudyWindow() override;

    StudyChartView* Chart() const { return chart_; }
    QSlider* Slider() const { return slider_; }
    QTableWidget* Table() const { return table_; }

    // "Сохранить…", "Печать…", "Копировать".
    void Save();
    void Print();
    void Copy();

private:
    QWidget* MakeSliderRow();
    void SliderMoved(int position);
    // The slider follows the cursor the mouse moved.
    void PlaceSlider(double input);

    StudyChartView* chart_;
    QSlider* slider_ = nullptr;
    QTableWidget* table_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace qor
