#pragma once
// The one document of the program: which calculation is current, the inputs of every
// calculation met in the session and the control fields shared by the view and the commands.
#include "document/practice_code.h"

#include <any>
#include <map>
#include <string>
#include <typeindex>

namespace qor {

class CQORDoc {
public:
    CQORDoc();

    void ClearScroll();

    // A calculation's input record, by its type; a record not met yet is the empty one.
    template <class Input>
    Input& In()
    {
        std::any& held = inputs_[std::type_index(typeid(Input))];
        if (!held.has_value())
            held.emplace<Input>();
        return std::any_cast<Input&>(held);
    }
    template <class Input>
    const Input& In() const
    {
        static const Input kEmpty{};
        const auto held = inputs_.find(std::type_index(typeid(Input)));
        return held == inputs_.end() ? kEmpty : std::any_cast<const Input&>(held->second);
    }

    int ScrollMinY = 0;
    int ScrollRangeY = 0;
    int ScrollMinX = 0;
    int ScrollRangeX = 0;
    int ScrollPosY = 0;
    int ScrollPosX = 0;
    int StartupPending = 1;
    PracticeCode PracticeType = kNoPractice;
    std::string WorkDir; // the working directory at construction, at most 255 bytes
    int LoadExamples = 0;
    int Continued = 0;
    int Stage = 0;
    int RecomputeNeeded = 0;

private:
    std::map<std::type_index, std::any> inputs_;
};

} // namespace qor
