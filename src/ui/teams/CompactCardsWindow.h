#pragma once
// ZoPlayerCardsALL, the compact player cards: two rows of five small cards over the front
// page's picture, of one team's players or of the ten players on the court. It paints what
// `teams/CompactCards.h` builds; a click on a card's name opens the full card. Kept between
// openings; the mode lives in the window, not in any game or roster state.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "teams/CompactCards.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
struct RosterView;
}

namespace zo::ui {

class Desktop;

class CompactCardsWindow : public QDialog {
  Q_OBJECT
 public:
  CompactCardsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  Session& session() const { return s_; }

  // Sets what the next fill shows. `roster` is the roster screen's view when it opens the
  // window (its rows, colours and logo), else null (the game screen). Outside a game the mode
  // is always TEAM.
  void Activate(CardsMode mode, int side, const RosterView* roster);
  // Chooses and fills the ten cards, places the buttons and shows the one-time tip once.
  void Fill();

  CardsMode mode() const { return mode_; }
  QWidget* Card(int k) const { return cards_[static_cast<std::size_t>(k)].frame; }
  QLabel* NameLabel(int k) const { return cards_[static_cast<std::size_t>(k)].name; }
  int CardSlot(int k) const { return choices_[static_cast<std::size_t>(k)].slot; }
  // The tip is shown by a message box, which tests replace.
  void SetTipShower(std::function<void()> shower) { showTip_ = std::move(shower); }
  // The full card opener, which tests replace: block and slot of the clicked card.
  void SetCardOpener(std::function<void(int side, int slot)> opener) { openCard_ = std::move(opener); }
  void ClickName(int k);

 private:
  struct CardWidgets {
    QWidget* frame = nullptr;
    QLabel* name = nullptr;
    QLabel* photo = nullptr;
    QLabel* season = nullptr;
    QLabel* bio = nullptr;
    QLabel* school = nullptr;
    QLabel* overall = nullptr;
    QLabel* ratings = nullptr;
    QLabel* pctTable = nullptr;
    QLabel* statTable = nullptr;
    QLabel* career = nullptr;
    QLabel* team = nullptr;
    QLabel* logo = nullptr;
  };
  void BuildCard(int k);
  void FillCard(int k);
  void PlaceButtons();

  Session& s_;
  Desktop& desktop_;
  CardsMode mode_ = CardsMode::Court;
  int side_ = 1;
  std::vector<int> rosterRows_;
  bool fromRoster_ = false;
  std::int32_t rosterFore_ = 0xFFFFFF, rosterBack_ = 0;
  int rosterTeam_ = 0;
  std::array<CompactCardChoice, 10> choices_{};
  std::array<CardWidgets, 10> cards_{};
  CompactCareerCache career_;
  QLabel* background_ = nullptr;
  QPushButton* team1_ = nullptr;
  QPushButton* team2_ = nullptr;
  QPushButton* court_ = nullptr;
  QPushButton* close_ = nullptr;
  std::function<void()> showTip_;
  std::function<void(int, int)> openCard_;
};

// Opens the window modally over `owner` (kept under the program's top window between openings).
void ShowCompactCards(QWidget* owner, Session& session, Desktop& desktop, CardsMode mode, int side,
                      const RosterView* roster);
// The same from the game screen's court picture: the window keeps the mode it last showed.
void ShowCompactCardsInLastMode(QWidget* owner, Session& session, Desktop& desktop, int side);

}  // namespace zo::ui
