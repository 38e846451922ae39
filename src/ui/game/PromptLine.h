#pragma once
// The game screen's prompt line shown in a caption's own colours.
#include <QLabel>

#include "game/plays/DecisionPrompt.h"

namespace zo::ui {

// Sets the caption and its colours (restyling only when they change: the computer calls a
// play on every pass) and shows the line.
void ShowPromptLine(QLabel* label, const ColoredText& text);

}  // namespace zo::ui
