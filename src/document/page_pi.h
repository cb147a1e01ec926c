#pragma once
namespace qor {

// π to ten decimals, as the worked examples computed with it: pages print numbers to six
// figures, and the full π moves the last of them.
inline constexpr double kPagePi = 3.1415926535;

} // namespace qor
