#pragma once
// The 16 x 15 pictures of the toolbar buttons, drawn in code.
#include <QIcon>

namespace qor {

// An empty icon for a command without a button.
QIcon ToolbarIcon(int command);

} // namespace qor
