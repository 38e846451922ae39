#pragma once
// Where a window of its own (not a dialog, which the toolkit centres by itself) first appears.
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// Centres `window` over the window of its parent (kept on the parent's screen); nothing without
// a parent.
void CentreOverParent(QWidget* window);

}  // namespace zo::ui
