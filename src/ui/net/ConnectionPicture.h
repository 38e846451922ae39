#pragma once
// The decorative picture of the two connection windows: a ball drawn at the given size.
#include <QPixmap>

namespace zo::ui {

QPixmap ConnectionPicture(int size);

}  // namespace zo::ui
