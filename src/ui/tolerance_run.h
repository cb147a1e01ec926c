#pragma once
// A tolerance analysis computed off the window's thread. A run longer than a moment shows its
// progress and may be cancelled; a cancelled run gives nothing.
#include "study/tolerance.h"

#include <chrono>
#include <optional>

class QWidget;

namespace qor {

// How long a run goes on before its progress shows.
inline constexpr std::chrono::milliseconds kProgressDelay{50};

std::optional<ToleranceAnalysis> RunWithProgress(const ToleranceSetup& setup, const ToleranceRequest& request,
                                                 QWidget* parent);

} // namespace qor
