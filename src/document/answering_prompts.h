#pragma once
// Prompts that answer every question by its name from answers given in advance, or as the
// dialog stands when it opens. A refused answer that would only be given again stops the
// calculation with UnsettledQuestion instead of asking for ever.
#include "document/named_answers.h"
#include "document/prompts.h"

namespace qor {

class AnsweringPrompts : public Prompts {
public:
    explicit AnsweringPrompts(NamedAnswers& answers) : Answers(answers) {}

    void RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text) override;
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

    NamedAnswers& Answers;
};

} // namespace qor
