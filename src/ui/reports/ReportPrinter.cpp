#include "ui/reports/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zo::ui {

namespace {

double LineHeight(QPagedPaintDevice& device, int pointSize) {
  return QFontMetricsF(ReportFont(pointSize), &device).lineSpacing();
}

}  // namespace

QFont ReportFont(double pointSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(pointSize);
  return font;
}

void DrawPrintedLine(QPainter& painter, const QFont& normal, double baseline, const PrintedLine& line) {
  QFont font = normal;
  font.setBold(line.style.emphasis);
  font.setUnderline(line.style.underline);
  painter.setFont(font);
  painter.drawText(QPointF(0, baseline), QString::fromStdString(line.text));
}

int PrintedLinesPerPage(QPagedPaintDevice& device, int pointSize) {
  const double line = LineHeight(device, pointSize);
  if (line <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor(device.height() / line)));
}

double ReportPageScale(QPagedPaintDevice& device, const PrintPlan& plan) {
  QFont bold = ReportFont(plan.pointSize);
  bold.setBold(true);
  const QFontMetricsF metrics(bold, &device);
  double widest = 0;
  for (const PrintedLine& line : plan.lines)
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line.text)));
  return widest > device.width() && widest > 0 ? device.width() / widest : 1.0;
}

PrintOutcome PrintReportLines(QPagedPaintDevice& device, const PrintPlan& plan) {
  PrintOutcome outcome;
  if (plan.lines.empty()) {
    outcome.ok = true;
    return outcome;
  }
  // A report wider than the page is printed smaller, its lines whole; the smaller lines leave
  // room for more of them on a page.
  const double scale = ReportPageScale(device, plan);
  const double lineHeight = LineHeight(device, plan.pointSize);
  const int perPage =
      lineHeight > 0 ? std::max(1, static_cast<int>(std::floor(device.height() / (lineHeight * scale)))) : 1;
  QPainter painter;
  if (!painter.begin(&device)) return outcome;
  painter.scale(scale, scale);
  const QFont normal = ReportFont(plan.pointSize);
  const double ascent = QFontMetricsF(normal, &device).ascent();
  outcome.pages = 1;
  int onPage = 0;
  for (const PrintedLine& line : plan.lines) {
    if (onPage == perPage) {
      if (!device.newPage()) {
        painter.end();
        return outcome;
      }
      ++outcome.pages;
      onPage = 0;
    }
    DrawPrintedLine(painter, normal, ascent + onPage * lineHeight, line);
    ++onPage;
  }
  outcome.ok = painter.end();
  return outcome;
}

}  // namespace zo::ui
