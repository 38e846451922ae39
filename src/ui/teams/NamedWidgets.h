#pragma once
// Buttons and labels of the roster tools' windows, made with the object names the tests and
// the windows' own look-ups find them by.
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace zo::ui {

// A button that Enter does not press unless it has the focus.
inline QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

inline QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace zo::ui
