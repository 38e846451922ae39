#include "ui/app/WindowTexture.h"

#include <QBrush>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "data/Paths.h"

namespace zo::ui {

QPixmap WindowTexturePicture() {
  QPixmap texture;
  texture.load(QString::fromStdString(ResolveInFolder(ProgramFolder(), "BasketballTexture.jpg").string()));
  return texture;
}

bool ApplyWindowTexture(QWidget* window) {
  const QPixmap texture = WindowTexturePicture();
  if (texture.isNull()) return false;
  QPalette palette = window->palette();
  // The brush keeps the window's colour beside the picture: styles that shade controls from the
  // window's colour (a tab bar's tabs) would take a picture's brush for black.
  palette.setBrush(QPalette::Window, QBrush(palette.color(QPalette::Window), texture));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  return true;
}

}  // namespace zo::ui
