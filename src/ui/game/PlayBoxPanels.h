#pragma once
// The game screen's play box for a human coach: the offense panel with the play-calling grid
// and its call lists, the defense's call panel, the fast-break pop-up, and the "Coach" menu
// that opens the substitution, strategy and ratings dialogs. It shows a core
// `DecisionPrompt` as it is and forwards the clicks to the screen's controller; filling a
// control never runs its handler.
#include <QObject>
#include <functional>
#include <memory>

#include "game/plays/DecisionPrompt.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class GameScreenController;
}  // namespace zo

namespace zo::ui {

class CaptionFitter;
class Desktop;
class QuickSubDialog;
class OnePlayerSubDialog;
class QuickStrategyDialog;
class TeamRatingsWindow;

class PlayBoxPanels : public QObject {
  Q_OBJECT
 public:
  // Places a control by its design rectangle in twips (the screen scales it).
  using PlaceFn = std::function<void(QWidget*, int, int, int, int)>;
  // Runs a step of the engine the way the screen runs every click.
  using DriveFn = std::function<void(const std::function<void()>&)>;

  PlayBoxPanels(QWidget* screen, Session& s, Desktop& desktop, GameScreenController& controller, PlaceFn place,
                DriveFn drive);
  ~PlayBoxPanels() override;

  // Shows the panels of `prompt` (hides them when it shows nothing). `court` is the area the
  // fast-break pop-up is placed over.
  void Show(const DecisionPrompt& prompt, const QWidget* court);
  void Hide();

  // The dialogs, made once for the game and kept. A dialog works on the prompted side when a
  // human coaches it, else on the first side a human coaches.
  int CoachedSide() const;
  void OpenQuickSub();
  void OpenOnePlayerSub(int position);
  void OpenQuickStrategy();
  void OpenTeamRatings();
  QuickSubDialog* quickSub() const { return quickSub_; }
  OnePlayerSubDialog* onePlayerSub() const { return onePlayerSub_; }
  QuickStrategyDialog* quickStrategy() const { return quickStrategy_; }
  TeamRatingsWindow* teamRatings() const { return teamRatings_; }

  // After a dialog closed: the screen redraws the lineups.
  std::function<void()> AfterDialog;

  QPushButton* coachButton = nullptr;
  QMenu* coachMenu = nullptr;
  QFrame* offenseFrame = nullptr;
  QLabel* playerLabel = nullptr;
  QLabel* playCallHelpLabel = nullptr;  // the columns' heading above the grid
  QListWidget* playerChoiceList = nullptr;
  QComboBox* choosePlayList = nullptr;
  QComboBox* choosePlayerList = nullptr;
  QComboBox* paceList = nullptr;
  QPushButton* callPlay = nullptr;
  QCheckBox* timeoutOffenseCheck = nullptr;
  QCheckBox* quickShotCheck = nullptr;
  QFrame* defenseFrame = nullptr;
  QLabel* defCallLabel = nullptr;
  QLabel* shooterLabel = nullptr;
  QLabel* ratingLabel = nullptr;
  QListWidget* defenseList = nullptr;
  QComboBox* defenseHelpList = nullptr;
  QComboBox* quickFoulList = nullptr;
  QCheckBox* timeoutDefenseCheck = nullptr;
  QCheckBox* stealFoulCheck = nullptr;
  QPushButton* defenseOk = nullptr;
  QLabel* popup = nullptr;
  // The panels' captions sized to their controls.
  CaptionFitter* defenseLinesFit = nullptr;
  CaptionFitter* defenseFit = nullptr;
  CaptionFitter* defenseListFit = nullptr;
  CaptionFitter* gridFit = nullptr;
  CaptionFitter* offenseFit = nullptr;

 private:
  void BuildOffense(const PlaceFn& place);
  void BuildDefense(const PlaceFn& place);
  void ShowOffense(const OffensePlayGrid& grid);
  void ShowDefense(const DefenseCallPanel& panel);
  template <class D>
  void Opened(D* dialog);

  QWidget* screen_;
  Session& s_;
  Desktop& desktop_;
  GameScreenController& c_;
  DriveFn drive_;
  int offenseSide_ = 1;
  QuickSubDialog* quickSub_ = nullptr;
  OnePlayerSubDialog* onePlayerSub_ = nullptr;
  QuickStrategyDialog* quickStrategy_ = nullptr;
  TeamRatingsWindow* teamRatings_ = nullptr;
};

}  // namespace zo::ui
