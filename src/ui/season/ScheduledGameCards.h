#pragma once
// The scheduled-games window's day of games: a card a game in a scroll area, over the grid of
// the day's games. The panel keeps the day it shows and tells the window which card or cell
// was clicked; the window decides what a click does.
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "season/ScheduledGamesModel.h"

class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class QTableWidget;

namespace zo {
struct League;
}  // namespace zo

namespace zo::ui {

// A push button that tells when the mouse comes over it (the card's Box command).
class HoverButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
 signals:
  void Hovered();

 protected:
  void enterEvent(QEnterEvent* event) override;
};

// A side's caption on a card: its city and its points, bold. A city too long for the bar takes a
// smaller type, down to four fifths of the card's, then ends in "..." before the points, which
// always show whole; the whole caption is the tip. It never asks the card for the city's width.
class CardCaption : public QLabel {
 public:
  CardCaption(const QFont& font, QWidget* parent);
  void SetCaption(const QString& city, const QString& score);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  QFont font_;
  QString city_, score_;
};

// One game card: the two teams in road colours with their coach buttons, records or scores
// and logos, Play and Auto (unplayed) or Box (played), and the game line.
class GameCardWidget : public QFrame {
  Q_OBJECT
 public:
  explicit GameCardWidget(QWidget* parent = nullptr);
  void Show(const GameCardModel& card, const std::string& logoFolder, const std::array<std::string, 2>& logos);
  // The card of the game being played: pale yellow, its line "***** Now Playing *****", no
  // Play or Auto, its Box shown and disabled. The next `Show` draws it plainly again.
  void MarkNowPlaying();
  bool NowPlayingMarked() const { return marked_; }

  QPushButton* CoachButton(int side) const { return coach_[side]; }
  QLabel* TeamLabel(int side) const { return team_[side]; }
  QLabel* RecordLabel(int side) const { return record_[side]; }
  QLabel* GameLabel() const { return line_; }
  QPushButton* PlayButton() const { return play_; }
  QPushButton* AutoButton() const { return auto_; }
  HoverButton* BoxButton() const { return box_; }

 private:
  QFrame* bar_[2] = {};
  QPushButton* coach_[2] = {};
  CardCaption* team_[2] = {};
  QLabel* record_[2] = {};
  QLabel* logo_[2] = {};
  std::string logoKey_[2];  // the logo each side shows (folder and file)
  QPushButton* play_ = nullptr;
  QPushButton* auto_ = nullptr;
  HoverButton* box_ = nullptr;
  QLabel* line_ = nullptr;
  bool marked_ = false;
};

namespace scheduled_games {

// The cards (up to three to a row, as many as the area shows whole) over the games grid, in a
// vertical splitter.
class GameCardsPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the splitter out in `top`, stretching.
  GameCardsPanel(QWidget* window, QHBoxLayout* top);

  // Draws `day`: the grid's rows and a card a game. Cards are made when first needed, kept and
  // hidden when a day has fewer games. The logos are the teams' in `league`.
  void Show(DayView day, const League& league, const std::string& logoFolder);
  // Marks the card of schedule entry `entry` (the first card when it has none) and scrolls the
  // cards to it; true when another card was marked.
  bool MarkNowPlaying(int entry, const League& league, const std::string& logoFolder);
  // The card (0-based) marked as the game now playing, or -1.
  int NowPlayingCard() const;
  // Play, Auto, Box, the coach buttons of unplayed games and the grid are offered only while
  // no run is under way.
  void SetIdle(bool idle);
  // The schedule entry of card `card` (0-based); 0 when there is none.
  int EntryOf(int card) const;
  // The status cell of grid row `row` (1-based), before the day is drawn again.
  void ShowStatus(int row, const QString& text);

  const DayView& Day() const { return day_; }
  GameCardWidget* Card(int k) const { return k >= 0 && k < int(cards_.size()) ? cards_[size_t(k)] : nullptr; }
  QTableWidget* Grid() const { return grid_; }
  QScrollArea* Area() const { return area_; }

 signals:
  void PlayClicked(int card, bool manual);
  void BoxClicked(int card);
  void BoxHovered(int card);
  void CoachClicked(int card, int side);
  // A cell of the grid: `row` 1-based, as the day's games are counted; `column` 0-based.
  void CellClicked(int row, int column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCard(size_t k, const League& league, const std::string& logoFolder);
  GameCardWidget* MakeCard();
  // As many cards to a row as the area shows whole (one to three).
  int Columns() const;
  void LayOut();

  DayView day_;
  QScrollArea* area_ = nullptr;
  QWidget* canvas_ = nullptr;
  QGridLayout* layout_ = nullptr;
  std::vector<GameCardWidget*> cards_;
  int columns_ = 0;
  QTableWidget* grid_ = nullptr;
};

}  // namespace scheduled_games
}  // namespace zo::ui
