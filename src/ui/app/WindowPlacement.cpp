#include "ui/app/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zo::ui {

void CentreOverParent(QWidget* window) {
  const QWidget* parent = window != nullptr ? window->parentWidget() : nullptr;
  if (parent == nullptr) return;
  const QRect over = parent->window()->frameGeometry();
  QRect placed = window->frameGeometry();
  placed.moveCenter(over.center());
  if (const QScreen* screen = parent->window()->screen()) {
    const QRect room = screen->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
  }
  window->move(placed.topLeft());
}

}  // namespace zo::ui
