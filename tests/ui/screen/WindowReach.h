#pragma once
// A window as a 1366 x 768 screen shows it: no larger than the room the screen leaves a window
// (its frame and title bar, a panel), and every control inside the part of its parent that
// shows it; what a scroll area holds is reached by scrolling and counts as inside. A maximized
// window is the screen's size with its frame.
#include <QAbstractScrollArea>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/app/ScreenRoom.h"

namespace zo::test {

inline std::string SizeText(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// "window: ..." when the window is larger than its screen leaves it.
inline std::vector<std::string> LargerThanTheScreen(const QWidget* window) {
  const std::string name = window->objectName().toStdString();
  const QRect screen = window->screen()->availableGeometry();
  if (window->isMaximized() || window->isFullScreen()) {
    // The window manager fits a maximized window, its frame with it, to the screen.
    if (!screen.contains(window->frameGeometry()))
      return {name + ": maximized to " + SizeText(window->frameGeometry().size()) + " on a screen of " +
              SizeText(screen.size())};
    return {};
  }
  const QSize room = screen.size() - ui::kWindowFrameRoom;
  if (window->width() > room.width() || window->height() > room.height())
    return {name + ": " + SizeText(window->size()) + " on a screen that leaves " + SizeText(room)};
  return {};
}

// "window > control: ..." for each shown control its parent does not show whole.
inline std::vector<std::string> ControlsOutOfReach(const QWidget* window) {
  std::vector<std::string> out;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
    const QWidget* parent = w->parentWidget();
    // A scroll area's contents and the cells' own controls scroll into view.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        area && area->viewport() == parent)
      continue;
    if (parent->rect().contains(w->geometry())) continue;
    const QString own = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QRect g = w->geometry();
    out.push_back(window->objectName().toStdString() + " > " + own.toStdString() + ": at " + std::to_string(g.x()) +
                  "," + std::to_string(g.y()) + " " + SizeText(g.size()) + " in " + SizeText(parent->size()));
  }
  return out;
}

}  // namespace zo::test
