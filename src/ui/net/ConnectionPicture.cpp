#include "ui/net/ConnectionPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace zo::ui {

QPixmap ConnectionPicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ball(2, 2, size - 4, size - 4);
  p.setPen(QPen(QColor(60, 30, 10), size / 24.0));
  p.setBrush(QColor(222, 110, 30));
  p.drawEllipse(ball);
  // The seams, inside the ball.
  QPainterPath inside;
  inside.addEllipse(ball);
  p.setClipPath(inside);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
  p.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
  const double w = ball.width();
  p.drawArc(QRectF(ball.left() - w * 0.55, ball.top(), w * 0.8, w), -60 * 16, 120 * 16);
  p.drawArc(QRectF(ball.right() - w * 0.25, ball.top(), w * 0.8, w), 120 * 16, 120 * 16);
  return picture;
}

}  // namespace zo::ui
