#pragma once
// The mouse-over player card ("MouseOverPicture"): a small frame over the court that draws a
// core `PlayerCardText` at the rectangles of a `PlayerCardLayout` (twips, 15 to a pixel).
#include <QFrame>
#include <QPixmap>
#include <array>

#include "game/PlayerPopupCard.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class PlayerPopupCard : public QFrame {
  Q_OBJECT
 public:
  explicit PlayerPopupCard(QWidget* parent);

  // Sizes the frame to `size` (twips) and draws the card; `logo` is the team logo to show (null
  // for none). An unfilled card (no player at the position) only empties the text lines.
  void ShowCard(const PlayerCardText& card, const PlayerCardLayout& layout, const QPixmap& logo);
  QLabel* CloseMark() const { return closeMark_; }
  QLabel* StatLabel(int k) const { return stats_.at(static_cast<std::size_t>(k)); }
  QLabel* Header() const { return header_; }
  QLabel* Photo() const { return photo_; }

 signals:
  void closeClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* header_;
  QLabel* photo_;
  QLabel* footer_;
  QLabel* disc_;
  QLabel* logo_;
  QLabel* closeMark_;
  std::array<QLabel*, 22> stats_{};  // S0..S21
};

// The largest header font, at most `wanted` points, at which the card's lines fit their labels
// (the statistics rows, the ratings box, the bio and season about the right-hand column, the
// header beside the "X" mark); never below 4.
int FittingCardFont(const PlayerCardText& card, const PlayerCardLayout& layout, int popupWidthTwips, int wanted);

// The stock picture of a court position (1..5) for a player whose photo cannot be read.
QPixmap StockPlayerPicture(int position, const QSize& size);

}  // namespace zo::ui
