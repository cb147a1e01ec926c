#pragma once
// The desktop program's answer to the core: message boxes and the dialogs of the tables.
#include "document/prompts.h"

#include <QWidget>

namespace qor {

class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Message(MessageIcon icon, const std::string& text) override;
    std::optional<bool> TemperatureSearchNotice(double sought, double selected, int medium, bool hide) override;
    std::optional<double> AskLaminarLengthFactor(double lengthRatio, double proposed) override;
    std::optional<double> AskTransitionalFactorK(double reynolds, double proposed) override;
    std::optional<double> AskTurbulentLengthFactor(double reynolds, double lengthRatio, double proposed) override;
    std::optional<double> AskPressureFactor(double pressure, double proposed) override;
    std::optional<BendAnswer> AskBend(double radius) override;
    RadiatorBase SelectRadiatorBase(double contactArea) override;
    int SelectRadiatorType(double overheat, double heatFlux) override;
    int SelectRadiatorProfile(double overheat, double alpha) override;
    int SelectRadiatorMaterial(const std::vector<MaterialRecord>& records) override;
    double AskRadiatorBeta(double B, double areaRatio, double proposed) override;

private:
    QWidget* parent_;
};

} // namespace qor
