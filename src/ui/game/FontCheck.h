#pragma once
// Whether the window system has a font of a given name, as the core's font checks ask it.
// Answers are kept: the font list does not change while the program runs.
#include "data/TeamFont.h"

namespace zo::ui {

FontNameCheck InstalledFontCheck();

}  // namespace zo::ui
