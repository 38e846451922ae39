#include "ui/game/ReplayPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

namespace zo::ui {

namespace {

constexpr double kTwipsPerPixel = 15.0;
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

}  // namespace

ReplayPanel::ReplayPanel(QWidget* panel) : QFrame(panel) {
  setObjectName("ReplayFrame");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* caption = new QLabel("Replay", this);
  caption->setObjectName("ReplayFrameCaption");
  caption->move(Px(100), Px(60));
  list_ = new QListWidget(this);
  list_->setObjectName("ReplayList");
  list_->setUniformItemSizes(true);
  hide_ = new QPushButton("Hide", this);
  hide_->setObjectName("HideReplayCommand");
  hide_->resize(Px(1200), Px(360));
  connect(hide_, &QPushButton::clicked, this, &QWidget::hide);
  hide();
  if (panel != nullptr) panel->installEventFilter(this);
}

bool ReplayPanel::eventFilter(QObject* watched, QEvent* e) {
  if (watched == parentWidget() && e->type() == QEvent::Resize && isVisible()) setGeometry(parentWidget()->rect());
  return QFrame::eventFilter(watched, e);
}

void ReplayPanel::AddLine(const QString& caption) { list_->addItem(caption); }

void ReplayPanel::AddRule() { list_->addItem(QString(100, '-')); }

void ReplayPanel::Clear() { list_->clear(); }

void ReplayPanel::SetLines(const std::vector<std::string>& lines) {
  list_->clear();
  for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
}

std::vector<std::string> ReplayPanel::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(list_->count()));
  for (int i = 0; i < list_->count(); ++i) lines.push_back(list_->item(i)->text().toStdString());
  return lines;
}

void ReplayPanel::ShowOverPanel() {
  if (QWidget* panel = parentWidget()) setGeometry(panel->rect());
  Arrange();
  if (list_->count() > 0) {
    list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
  }
  show();
  raise();
}

void ReplayPanel::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Arrange();
}

// The list fills the frame under its caption; the "Hide" button is centred under the list
// (the panel is short, so the gaps are a few pixels rather than the taller design's).
void ReplayPanel::Arrange() {
  const int w = width(), h = height();
  const int hideW = hide_->width(), hideH = hide_->height();
  const int hideTop = std::max(0, h - hideH - 4);
  const int listTop = Px(350);
  list_->setGeometry(Px(100), listTop, std::max(1, w - Px(250)), std::max(1, hideTop - 4 - listTop));
  hide_->move(std::max(0, w / 2 - hideW / 2), hideTop);
}

}  // namespace zo::ui
