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
  palette.setBrush(QPalette::Window, QBrush(texture));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  return true;
}

}  // namespace zo::ui
