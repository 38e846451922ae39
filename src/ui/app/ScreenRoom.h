#pragma once
// A window's designed size held to the screen it opens on: what the screen offers less what a
// window manager's frame and title bar take around it. Its layout then shrinks the contents;
// it never grows past its minimum size.
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace zo::ui {

inline constexpr QSize kWindowFrameRoom(16, 48);

inline QSize SizeOnScreen(const QWidget& window, QSize designed) {
  if (const QScreen* shown = window.screen()) designed = designed.boundedTo(shown->availableGeometry().size() - kWindowFrameRoom);
  return designed.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
}

}  // namespace zo::ui
