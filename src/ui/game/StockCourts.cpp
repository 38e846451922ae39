#include "ui/game/StockCourts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zo::ui {

namespace {

const QColor kFloor(214, 168, 110);
const QColor kPlank(200, 152, 96);
const QColor kPaint(170, 40, 40);
const QColor kLine(255, 255, 255);

void PaintFloor(QPainter& p, const QSize& size) {
  p.fillRect(QRect(QPoint(0, 0), size), kFloor);
  p.setPen(QPen(kPlank, 1));
  const int planks = std::max(1, size.height() / 12);
  for (int k = 1; k < planks; ++k) {
    const int y = k * size.height() / planks;
    p.drawLine(0, y, size.width(), y);
  }
}

// One end of the court in feet: the basket at (0, 0), the court running along +x (the baseline
// at x = -basketFromBaseline), mapped to the picture by `toPicture`.
struct EndGeometry {
  QTransform toPicture;  // feet to pixels
  double basketFromBaseline;
};

void PaintEnd(QPainter& p, const EndGeometry& e, bool threePoint) {
  p.save();
  p.setTransform(e.toPicture, true);
  const double baseline = -e.basketFromBaseline;
  // The lane and the free-throw circle.
  const QRectF lane(baseline, -8, 19, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaint);
  p.drawRect(lane);
  QPen line(kLine);
  line.setWidthF(0.25);
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawRect(lane);
  p.drawEllipse(QPointF(baseline + 19, 0), 6, 6);
  // The three-point line: straight in the corners, then the arc.
  if (threePoint) {
    constexpr double radius = 23.75, corner = 22;
    const double cornerX = std::sqrt(radius * radius - corner * corner);
    QPainterPath arc;
    arc.moveTo(baseline, -corner);
    arc.lineTo(cornerX, -corner);
    // Qt's angles run counter-clockwise from +x with y up; the picture's y runs down.
    const double start = std::asin(corner / radius) * 180 / 3.14159265358979;
    arc.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), start, -2 * start);
    arc.lineTo(baseline, corner);
    p.drawPath(arc);
  }
  // The backboard and the ring.
  QPen board(kLine);
  board.setWidthF(0.5);
  p.setPen(board);
  p.drawLine(QPointF(-1.25, -3), QPointF(-1.25, 3));
  QPen ring(QColor(230, 90, 20));
  ring.setWidthF(0.35);
  p.setPen(ring);
  p.drawEllipse(QPointF(0, 0), 0.75, 0.75);
  p.restore();
}

}  // namespace

QImage StockCourtImage(StockCourt court, QSize size) {
  if (court == StockCourt::None || size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintFloor(p, size);
  const bool three = court == StockCourt::Half3 || court == StockCourt::Full3;
  const double w = size.width(), h = size.height();
  QPen line(kLine);
  line.setWidthF(std::max(1.0, w / 300));
  if (court == StockCourt::Half2 || court == StockCourt::Half3) {
    // 50 feet across, 47 deep; the basket at the top.
    const double fx = w / 50, fy = h / 47;
    EndGeometry end;
    end.basketFromBaseline = 5.25;
    // Feet (x along the court, y across) to the picture: the court runs down from the top.
    end.toPicture = QTransform(0, fy, fx, 0, w / 2, 5.25 * fy);
    PaintEnd(p, end, three);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    // The centre circle at the bottom edge.
    p.drawEllipse(QPointF(w / 2, h), 6 * fx, 6 * fy);
  } else {
    // The picture is 106 by 56 units: baselines at 6 and 100, sidelines at 3 and 53 (feet).
    const double ux = w / 106, uy = h / 56;
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6 * ux, 3 * uy, 94 * ux, 50 * uy));
    p.drawLine(QPointF(53 * ux, 3 * uy), QPointF(53 * ux, 53 * uy));
    p.drawEllipse(QPointF(53 * ux, 28 * uy), 6 * ux, 6 * uy);
    EndGeometry left;
    left.basketFromBaseline = 4;
    left.toPicture = QTransform(ux, 0, 0, uy, 10 * ux, 28 * uy);
    PaintEnd(p, left, three);
    EndGeometry right;
    right.basketFromBaseline = 4;
    right.toPicture = QTransform(-ux, 0, 0, uy, 96 * ux, 28 * uy);
    PaintEnd(p, right, three);
  }
  return image;
}

}  // namespace zo::ui
