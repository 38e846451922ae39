#pragma once
// The program folder's background texture ("BasketballTexture.jpg") behind a window. Optional: a
// missing or unreadable picture leaves the window plain.
#include <QPixmap>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// The texture as a picture; null when there is none to be read.
QPixmap WindowTexturePicture();
// Sets the texture as `window`'s background; true when it was set.
bool ApplyWindowTexture(QWidget* window);

}  // namespace zo::ui
