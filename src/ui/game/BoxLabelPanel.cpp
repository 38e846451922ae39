#include "ui/game/BoxLabelPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <tuple>

#include "session/Session.h"
#include "game/GameDisplay.h"

namespace zo::ui {

namespace {
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
QRectF PixelsOf(const BoxLabelRow& r) { return QRectF(r.Left / 15.0, r.Top / 15.0, r.Width / 15.0, r.Height / 15.0); }
bool SameRows(const std::vector<BoxLabelRow>& a, const std::vector<BoxLabelRow>& b) {
  const auto fields = [](const BoxLabelRow& r) {
    return std::tie(r.Label, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Bold, r.Italic, r.Centred, r.Border,
                    r.ForeColor, r.BackColor, r.Slot, r.OpensRoster);
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](const BoxLabelRow& x, const BoxLabelRow& y) { return fields(x) == fields(y); });
}
}  // namespace

BoxLabelPanel::BoxLabelPanel(int side, QWidget* parent) : QWidget(parent), side_(side) {
  setObjectName(side == 1 ? "StatLabels1" : "StatLabels2");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoxLabelPanel::Show(const Session& s, const BoxPanel& panel) {
  if (!BoxScorePanelsDrawn(s)) return;
  const BoxLabelPlace grid{0, 0, width() * 15, height() * 15};
  std::vector<BoxLabelRow> rows = BuildBoxLabelRows(s, side_, panel, grid, ScoreboardTeamName(s, side_));
  const QColor background = ColorOf(panel.colors.emptyBack);
  // Most refreshes change nothing on the panel: it is painted again only when a row did.
  if (background == background_ && SameRows(rows, rows_)) return;
  rows_ = std::move(rows);
  background_ = background;
  update();
}

void BoxLabelPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  for (const BoxLabelRow& row : rows_) {
    const QRectF r = PixelsOf(row);
    p.fillRect(r, ColorOf(row.BackColor));
    if (row.Border) {
      p.setPen(Qt::black);
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    QFont f = font();
    f.setBold(row.Bold);
    f.setItalic(row.Italic);
    p.setFont(f);
    p.setPen(ColorOf(row.ForeColor));
    p.drawText(r, (row.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, QString::fromStdString(row.Caption));
  }
}

void BoxLabelPanel::mousePressEvent(QMouseEvent* e) {
  // The topmost row under the click: later rows are drawn over earlier ones.
  for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
    if (!PixelsOf(*it).contains(e->position())) continue;
    if (it->OpensRoster)
      emit teamClicked(side_);
    else if (it->Slot > 0)
      emit playerClicked(side_, it->Slot);
    return;
  }
}

}  // namespace zo::ui
