#include "ui/game/TickerPanel.h"

#include <QPainter>
#include <QScrollBar>

#include "session/Session.h"

namespace zo::ui {

namespace {
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
constexpr std::int32_t kAreaColor = 0xE0E0E0;  // 0x00BBGGRR
}  // namespace

TickerPanel::TickerPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("TickerPicture");
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName("TickerScroll");
  scroll_->setRange(0, 200);
  scroll_->setPageStep(5);
  connect(scroll_, &QScrollBar::valueChanged, this, [this] {
    if (session_ != nullptr) Show(*session_, tab_);
  });
}

int TickerPanel::LineHeightTwips() const { return (fontMetrics().height() + 2) * 15; }

void TickerPanel::Show(const Session& s, int tabShown) {
  session_ = &s;
  tab_ = tabShown;
  ScoreTickerArea area;
  area.TabShown = tabShown;
  area.LineHeight = LineHeightTwips();
  area.ScrollValue = scroll_->value();
  area.BackColor = kAreaColor;
  ScoreTickerView view = DisplayScoreTicker(s, area);
  if (!view.Drawn && view.Shown) return;  // another tab: the list stays as it was
  view_ = std::move(view);
  update();
}

void TickerPanel::resizeEvent(QResizeEvent*) {
  const int w = scroll_->sizeHint().width();
  scroll_->setGeometry(width() - w - 2, 3, w, std::max(1, height() - 8));
}

void TickerPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorOf(kAreaColor));
  if (!view_.Shown) return;
  const int lineHeight = fontMetrics().height() + 2;
  // Lines are 2130 / 2490 of the area wide, all from the same left edge.
  const int lineWidth = static_cast<int>((width() - scroll_->width()) * 2130.0 / 2490.0);
  const int left = 4;
  QFont plain = font();
  QFont bold = font();
  bold.setBold(true);
  for (const TickerLine& line : view_.Lines) {
    const QRect r(left, line.Top / 15, lineWidth, lineHeight);
    if (r.bottom() < 0 || r.top() > height()) continue;
    p.fillRect(r, ColorOf(line.BackColor));
    p.setFont(line.Bold ? bold : plain);
    p.setPen(ColorOf(line.ForeColor));
    p.drawText(r, (line.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, QString::fromStdString(line.Caption));
  }
}

}  // namespace zo::ui
