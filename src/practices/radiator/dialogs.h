#pragma once
// The stage dialogs of the radiator selection. Each has only OK; the chart dialogs mark where
// the calculation stands on their chart.
#include "practices/radiator/chart_frames.h"
#include "practices/radiator/questions.h"

#include <QDialog>
#include <QLabel>
#include <QPolygonF>
#include <vector>

class QButtonGroup;
class QSlider;

namespace qor {

class MaterialLibraryList;
class NumberEdit;

// A chart bitmap with the calculation's point and, optionally, a curve drawn over it.
class MarkedChart : public QLabel {
    Q_OBJECT
public:
    MarkedChart(int bitmap, const ChartFrame& frame, QWidget* parent = nullptr);
    void Mark(double x, double y);
    // A curve in axis values, cut at the plot frame.
    void AddCurve(const std::vector<ChartPoint>& points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartFrame frame_;
    QPointF point_;
    bool marked_ = false;
    QPolygonF curve_;
};

// Dialog 379: the base sides and thickness on sliders.
class CSelectL1L2 : public QDialog {
    Q_OBJECT
public:
    explicit CSelectL1L2(double contactArea, QWidget* parent = nullptr);
    RadiatorBase Base() const;

private:
    void ShowValues();
    QSlider* L1_;
    QSlider* L2_;
    QSlider* delta_;
    QLabel* L1Value_;
    QLabel* L2Value_;
    QLabel* deltaValue_;
    QLabel* area_;
};

// Dialog 382: the radiator type read off chart 383.
class CTypeRadiator : public QDialog {
    Q_OBJECT
public:
    CTypeRadiator(double overheat, double heatFlux, QWidget* parent = nullptr);
    // The choice made with OK; 0 when closed otherwise.
    int Type() const;

private:
    QButtonGroup* types_;
};

// Dialog 384: the profile read off chart 385.
class CAfsv : public QDialog {
    Q_OBJECT
public:
    CAfsv(double overheat, double alpha, QWidget* parent = nullptr);
    int Profile() const;

private:
    QSlider* profile_;
};

// Dialog 386: a record of the conductivity library.
class CMaterRad : public QDialog {
    Q_OBJECT
public:
    explicit CMaterRad(const std::vector<MaterialRecord>& records, QWidget* parent = nullptr);
    int Index() const;

private:
    MaterialLibraryList* list_;
};

// Dialog 388: β″ read off chart 387.
class CGrafB : public QDialog {
    Q_OBJECT
public:
    CGrafB(double B, double areaRatio, double proposed, QWidget* parent = nullptr);
    // The value typed when OK was pressed; 0 when closed otherwise.
    double Beta() const { return beta_; }

public slots:
    void accept() override;

private:
    NumberEdit* edit_;
    double beta_ = 0;
};

} // namespace qor
