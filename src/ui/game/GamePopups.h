#pragma once
// The game screen's pop-ups and in-game reports: the mouse-over player card and the pop-up box
// score over the game clock, the mouse-move handlers that open and close them, and the Reports
// menu's "Scoring By Quarter", "Scoring Plays" and "Shot Chart" with the Options menu's "Box".
//
// It finds the screen's controls by object name, so it works with whatever the screen has
// built: the painted court (`CourtWidget`, whose scene says which marker or photo lies under
// the pointer), court labels "Olab1".."Olab5" and "Dlab1".."Dlab5", court photos carrying the
// properties "MouseOverCode" and "MouseOverSide", the court picture "CourtPicture" (the card
// lies inside it; the whole window until there is one), the scoreboard, the game clock
// "TIMELabel", the box grids, the play-by-play lines and panels. `Attach()` looks again for
// controls made since.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

#include "game/InGameReports.h"
#include "game/PlayerPopupCard.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class GameView;
}

namespace zo::ui {

class PlayerPopupCard;
class StatReportWindow;

class GamePopups : public QObject {
  Q_OBJECT
 public:
  // `benchShown` tells whether the dead-ball bench panel shows.
  GamePopups(Session& s, Desktop& desktop, QWidget* screen, GameView& view, std::function<bool()> benchShown);
  ~GamePopups() override;

  // Installs the mouse-move handlers on controls not yet handled.
  void Attach();

  // `DisplayMouseOverPicture`: the card of player code 1..10 of `side`. `pin` keeps it open
  // when the mouse moves elsewhere (the shooter card the driver asks for).
  void DisplayMouseOverPicture(int code, int side, bool pin = false);
  // `PossibleCloseMouseOverPicture`: closes both pop-ups unless the card is held open.
  void PossibleCloseMouseOverPicture();
  // The end of a play: the pin ends; the card stays until the next closer.
  void EndOfPlay() { hold_.pinned = false; }
  // The driver stopped: a pinned shooter card when the prompt asks for one.
  void AfterDriverStop(bool shooterCard, int position, int side);
  // Hides the card and its pin whatever holds it (the "X" mark, the court "Shoot" button).
  void CloseCard();
  // The end of a shown play: a card its pin held open (the shooter's) is closed.
  void CloseHeldCard();

  // The pop-up box score over the game clock (nothing when it already shows).
  // The play panel's "Box" (and the "B" key): the box score of the game in progress.
  void BoxCommand();
  void ShowBoxPopup();
  void HideBoxPopup();

  PlayerPopupCard* Card() const { return card_; }
  QFrame* BoxPopup() const { return boxPopup_; }
  bool Pinned() const { return hold_.pinned; }
  QAction* Action(const char* objectName) const;
  // The report viewer of the game's reports, made on first use.
  StatReportWindow& Reports();
  bool ReportsBuilt() const { return reports_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddMenus();
  QWidget* Court() const;
  void Report(const std::function<InGameReportResult()>& run);

  Session& s_;
  Desktop& desktop_;
  QWidget* screen_;
  GameView& view_;
  std::function<bool()> benchShown_;
  PlayerPopupCard* card_;
  QFrame* boxPopup_;
  QLabel* boxText_;
  MouseOverHold hold_;
  CareerLineCache careers_;
  int previousWidth_ = 0;
  QSet<QObject*> attached_;
  QSet<QObject*> examined_;  // the controls `Attach` has looked at
  StatReportWindow* reports_ = nullptr;
};

}  // namespace zo::ui
