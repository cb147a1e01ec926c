#pragma once
// How the core asks and tells the user. The desktop program answers with message boxes and
// dialogs, qor-render prints and takes each dialog's default, tests script the answers.
#include <optional>
#include <string>
#include <string_view>

namespace qor {

enum class MessageIcon { Information, Error };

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
};

} // namespace qor
