#pragma once
// The "Ticker" tab: the day's other league games as lines of the core ticker list, scrolled by
// the bar on the right.
#include <QWidget>

#include "game/ScoreTicker.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TickerPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TickerPanel(QWidget* parent = nullptr);
  // Rebuilds the list (reads the ticker file) when the "Ticker" tab is showing.
  void Show(const Session& s, int tabShown);
  const ScoreTickerView& View() const { return view_; }
  QScrollBar* Scroll() const { return scroll_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int LineHeightTwips() const;
  QScrollBar* scroll_ = nullptr;
  ScoreTickerView view_;
  const Session* session_ = nullptr;
  int tab_ = 0;
};

}  // namespace zo::ui
