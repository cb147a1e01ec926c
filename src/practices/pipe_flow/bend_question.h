#pragma once
// The bend question (CRadius_4 "Дополнительные данные"): is the pipe bent, and with which
// radius. It opens with the box clear and the radius given.
#include "document/prompts.h"

#include <optional>

namespace qor {

inline constexpr const char* kBendQuestion = "bend";
inline constexpr const char* kBentPipeQuestion = "bent_pipe";
inline constexpr const char* kBendRadiusQuestion = "bend_radius";

// Whether the pipe is bent, and its radius, mm.
struct BendAnswer {
    bool bent;
    double radius;
};

Question BendQuestion(double radius);
// Nothing when the dialog was closed without OK.
std::optional<BendAnswer> AskBend(Prompts& prompts, double radius);

} // namespace qor
