#pragma once
// The width a small window needs so the window manager can show its whole title: the title's
// text in the window's font (title bars use a bold one about as large) and room for the frame's
// icon and its three buttons. A progress window sized to its label alone gets its title cut.
#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace zo::ui {

inline int TitleRoom(const QWidget& window, const QString& title) {
  QFont bold = window.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // Title bars often use a larger face than the window's; a quarter more keeps the title whole.
  return metrics.horizontalAdvance(title) * 5 / 4 + 6 * metrics.height() + 40;
}

// Widens `window` to its title's room (never narrows it).
inline void FitTitle(QWidget& window) {
  window.setMinimumWidth(std::max(window.minimumWidth(), TitleRoom(window, window.windowTitle())));
}

}  // namespace zo::ui
