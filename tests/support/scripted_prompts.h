#pragma once
// Keeps every message the core shows, so tests can assert on texts and icons.
#include "document/prompts.h"
#include "materials/material_library.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qor::test {

struct ShownMessage {
    MessageIcon icon;
    std::string text;
};

class ScriptedPrompts : public Prompts {
public:
    void Message(MessageIcon icon, const std::string& text) override { shown.push_back({icon, text}); }
    std::vector<ShownMessage> shown;

    // Refused answers by question name; the message goes with the others. A script that keeps
    // giving a refused answer stops the test instead of looping.
    std::vector<std::string> refused;
    void RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text) override
    {
        refused.emplace_back(question);
        if (refused.size() > 20)
            throw std::runtime_error("the script keeps giving a refused answer");
        Message(icon, text);
    }

    // The notice "Поиск температуры": what it showed, and the scripted endings (OK with the
    // check box state, or nothing for Esc); without a script it closes with Esc.
    struct ShownNotice {
        double sought;
        double selected;
        int medium;
        bool hide;
    };
    std::vector<ShownNotice> notices;
    std::deque<std::optional<bool>> noticeAnswers;
    std::optional<bool> TemperatureSearchNotice(double sought, double selected, int medium, bool hide) override
    {
        notices.push_back({sought, selected, medium, hide});
        return Next(noticeAnswers, std::optional<bool>());
    }

    // The prompts "Нет стандартных значений": the dialog, the calculated values it showed and
    // the proposed value. A scripted ending is a typed value after OK, or nothing for Esc;
    // without a script OK is pressed without changes.
    struct AskedValue {
        std::string dialog;
        std::vector<double> shown;
        double proposed;
    };
    std::vector<AskedValue> asked;
    std::deque<std::optional<double>> valueAnswers;
    std::optional<double> AskLaminarLengthFactor(double lengthRatio, double proposed) override
    {
        return Ask("CErrorEL_4", {lengthRatio}, proposed);
    }
    std::optional<double> AskTransitionalFactorK(double reynolds, double proposed) override
    {
        return Ask("CErrorK_4", {reynolds}, proposed);
    }
    std::optional<double> AskTurbulentLengthFactor(double reynolds, double lengthRatio, double proposed) override
    {
        return Ask("CErrorELTUR_4", {reynolds, lengthRatio}, proposed);
    }
    std::optional<double> AskPressureFactor(double pressure, double proposed) override
    {
        return Ask("CErrorKP_5", {pressure}, proposed);
    }

    // The bend question: the radius it opened with; a scripted ending, or nothing for Esc;
    // without a script OK is pressed without changes.
    std::vector<double> bendAsked;
    std::deque<std::optional<BendAnswer>> bendAnswers;
    std::optional<BendAnswer> AskBend(double radius) override
    {
        bendAsked.push_back(radius);
        return Next(bendAnswers, std::optional<BendAnswer>(BendAnswer{false, radius}));
    }

    // The radiator selection's stage dialogs, kept in asked with the values they showed (and
    // the opening value of β″); scripted answers are taken in turn, without a script a dialog
    // closes as it opened.
    std::deque<RadiatorBase> baseAnswers;
    std::deque<int> typeAnswers, profileAnswers, materialAnswers;
    std::deque<double> betaAnswers;
    std::vector<MaterialRecord> offeredMaterials;
    RadiatorBase SelectRadiatorBase(double contactArea) override
    {
        asked.push_back({"CSelectL1L2", {contactArea}, 0});
        return Next(baseAnswers, RadiatorBase{});
    }
    int SelectRadiatorType(double overheat, double heatFlux) override
    {
        asked.push_back({"CTypeRadiator", {overheat, heatFlux}, 0});
        return Next(typeAnswers, 0);
    }
    int SelectRadiatorProfile(double overheat, double alpha) override
    {
        asked.push_back({"CAfsv", {overheat, alpha}, 0});
        return Next(profileAnswers, 1);
    }
    int SelectRadiatorMaterial(const std::vector<MaterialRecord>& records) override
    {
        asked.push_back({"CMaterRad", {}, 0});
        offeredMaterials = records;
        return Next(materialAnswers, 0);
    }
    double AskRadiatorBeta(double B, double areaRatio, double proposed) override
    {
        asked.push_back({"CGrafB", {B, areaRatio}, proposed});
        return Next(betaAnswers, proposed);
    }

private:
    template <typename T>
    static T Next(std::deque<T>& script, T unscripted)
    {
        if (script.empty())
            return unscripted;
        T answer = script.front();
        script.pop_front();
        return answer;
    }
    std::optional<double> Ask(const char* dialog, std::vector<double> values, double proposed)
    {
        asked.push_back({dialog, std::move(values), proposed});
        return Next(valueAnswers, std::optional<double>(proposed));
    }
};

} // namespace qor::test
