#pragma once
// How the core asks and tells the user. The desktop program answers with message boxes and
// dialogs, qor-render prints and takes each dialog's default, tests script the answers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct MaterialRecord;

enum class MessageIcon {
    Information,
    Error,
    // A calculation's own check refusing its data: the box "Ошибка", without an icon.
    PlainError,
};

// What the bend question (CRadius_4) gives back: whether the pipe is bent, and its radius, mm.
struct BendAnswer {
    bool bent;
    double radius;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Lines of the text are separated by '\r', as in the program's message texts.
    virtual void Message(MessageIcon icon, const std::string& text) = 0;
    // The calculation cannot take the answer just given to a question (by its name, see
    // questions.h): it says why, then asks the same question again.
    virtual void RefuseAnswer(std::string_view /*question*/, MessageIcon icon, const std::string& text)
    {
        Message(icon, text);
    }

    // The notice "Поиск температуры" (CShearshTemp): the sought temperature lies above the
    // table (medium 1 = water, 0 = air). Returns the check box state when closed with OK,
    // nothing when closed otherwise. By default nothing is shown and nothing changes.
    virtual std::optional<bool> TemperatureSearchNotice(double /*sought*/, double /*selected*/, int /*medium*/,
                                                        bool /*hide*/)
    {
        return std::nullopt;
    }

    // The prompts "Нет стандартных значений": a value that the tables lack. Each returns the
    // value in the edit box when closed with OK, nothing when closed otherwise. By default
    // they answer as OK without changes: the proposed value.
    // CErrorEL_4: laminar length factor for l/d beyond the table.
    virtual std::optional<double> AskLaminarLengthFactor(double /*lengthRatio*/, double proposed)
    {
        return proposed;
    }
    // CErrorK_4: factor K0 of transitional flow for Re beyond the table.
    virtual std::optional<double> AskTransitionalFactorK(double /*reynolds*/, double proposed)
    {
        return proposed;
    }
    // CErrorELTUR_4: turbulent length factor beyond the table.
    virtual std::optional<double> AskTurbulentLengthFactor(double /*reynolds*/, double /*lengthRatio*/,
                                                           double proposed)
    {
        return proposed;
    }
    // CErrorKP_5: pressure factor Kp of a perforated case for H (10⁵ Pa) beyond the table.
    virtual std::optional<double> AskPressureFactor(double /*pressure*/, double proposed)
    {
        return proposed;
    }

    // CRadius_4 "Дополнительные данные": is the pipe bent, and with which radius. It opens with
    // the box clear and the radius given. Returns the answer after OK, nothing otherwise; by
    // default OK without changes: a straight pipe, the radius as it was.
    virtual std::optional<BendAnswer> AskBend(double radius) { return BendAnswer{false, radius}; }
    // The stage dialogs of the radiator selection. Each returns what the dialog holds when it
    // is closed, however it is closed; by default the state it opens with.
    // CSelectL1L2: the base sides and thickness in whole millimetres, for the element's contact area.
    struct RadiatorBase {
        int L1 = 40;
        int L2 = 40;
        int delta = 1;
    };
    // The sliders' ranges.
    struct SliderRange {
        int min;
        int max;
    };
    static constexpr SliderRange kL1Range{40, 80};
    static constexpr SliderRange kL2Range{40, 125};
    static constexpr SliderRange kDeltaRange{1, 50};
    virtual RadiatorBase SelectRadiatorBase(double /*contactArea*/) { return {}; }
    // CTypeRadiator: 0 plate, 1 ribbed, 2 pin, read off the chart for an overheat and Ф/A.
    virtual int SelectRadiatorType(double /*overheat*/, double /*heatFlux*/) { return 0; }
    // CAfsv: the profile 1..12, read off the chart for an overheat and αэф.
    virtual int SelectRadiatorProfile(double /*overheat*/, double /*alpha*/) { return 1; }
    // CMaterRad: the index of the chosen record, −1 when none is chosen.
    virtual int SelectRadiatorMaterial(const std::vector<MaterialRecord>& /*records*/) { return 0; }
    // CGrafB: β″ read off the chart for B and Аи/А; the edit opens with the proposed value.
    virtual double AskRadiatorBeta(double /*B*/, double /*areaRatio*/, double proposed) { return proposed; }
};

} // namespace qor
