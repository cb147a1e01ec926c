#pragma once
// The window of a computed tolerance analysis: the histogram with the limit and the
// percentiles, the tornado of the sensitivities and the figures, how many samples gave no
// result, and saving, printing and copying it. It stays open beside the main window.
#include "study/tolerance.h"

#include <QDialog>
#include <memory>

class QPrinter;

namespace qor {

class ToleranceChartView;

class ToleranceWindow : public QDialog {
    Q_OBJECT
public:
    explicit ToleranceWindow(ToleranceAnalysis analysis, QWidget* parent = nullptr);
    ~ToleranceWindow() override;

    ToleranceChartView* Chart() const { return chart_; }

    // "Сохранить…", "Печать…", "Копировать".
    void Save();
    void Print();
    void Copy();

private:

    ToleranceChartView* chart_;
    std::unique_ptr<QPrinter> printer_;
};

// "Выборок: 10000. Без результата: 3. Вне области применимости формул: 0."
QString ToleranceTally(const ToleranceAnalysis& analysis);

} // namespace qor
