#pragma once
// Setting a style sheet polishes the widget again even when the text is the same; the game
// screen restyles on every refresh, so it sets only what changed.
#include <QString>
#include <QWidget>

namespace zo::ui {

inline void SetStyleSheetIfChanged(QWidget* w, const QString& css) {
  if (w->styleSheet() != css) w->setStyleSheet(css);
}

}  // namespace zo::ui
