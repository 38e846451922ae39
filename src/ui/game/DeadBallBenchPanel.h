#pragma once
// The dead-ball bench panel of the game screen (`DeadBallBenchPicture`): the bench grid, the
// eight quick-lineup buttons, the automatic-substitution boxes, the strategy lists, the
// free-throw substitute list, the player details pop-up and the " X " that closes the panel
// after the lineup checks; and the "Team Bench" button that opens it, framed in the deciding
// side's colours, with the Options menu's "Bench". It shows the core `DeadBallBenchGrid`, lays
// its controls out by core's `BenchPanelLayout` over the court and forwards the clicks to the
// controller.
#include <QObject>
#include <array>
#include <functional>

#include "game/benchpanel/BenchPanel.h"
#include "game/benchpanel/DeadBallBench.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class GameScreenController;
class RandomSource;
}  // namespace zo

namespace zo::ui {

class CaptionFitter;

class DeadBallBenchPanel : public QObject {
  Q_OBJECT
 public:
  using PlaceFn = std::function<void(QWidget*, int, int, int, int)>;

  DeadBallBenchPanel(QWidget* screen, Session& s, GameScreenController& controller, PlaceFn place);
  // Runs first at every click of " X " (the screen silences the fight song), whether or not
  // the lineup lets the panel close.
  std::function<void()> BeforeClose;

  // Fills the panel for the side that must decide and shows it; a game state or internet role in
  // which it may not show leaves it untouched.
  void Show();
  void Hide();
  bool Shown() const;
  // Fills it again when it is up (after a lineup change elsewhere).
  void RefreshIfShown();

  // Opens the quick substitution of a court position (the screen's Coach dialog).
  std::function<void(int position)> OpenQuickSub;

  // `SetBenchCommandColor`: the frame around "Team Bench" in the deciding side's scoreboard
  // colours, shown exactly when the button is.
  void SetBenchCommandColor();
  // A quick-lineup button: its five on the court, then the panel again.
  void QuickLineupClicked(int index);

  QFrame* panel = nullptr;
  QLabel* teamLabel = nullptr;  // `DeadBallTeamLabel`
  QTableWidget* grid = nullptr;
  QCheckBox* autoSubFoulTrouble = nullptr;
  QCheckBox* autoSubTired = nullptr;
  QCheckBox* useRotationGrid = nullptr;
  QComboBox* freeThrowSubs = nullptr;
  QPushButton* close = nullptr;       // `DeadballBenchXlabel`
  QPushButton* teamBench = nullptr;   // `BenchCommand`, on the screen
  QFrame* teamBenchFrame = nullptr;   // `BenchCommandShape`, on the screen
  QAction* benchMenu = nullptr;       // `BenchMenu`, the Options menu's "Bench"
  std::array<QPushButton*, 8> quickLineups{};  // `QuickLineup`(0..7)
  QFrame* frameShape = nullptr;       // `DeadballThirdColorShapeShape`
  QFrame* bannerLine = nullptr;       // `ThirdColorAccentLine1`
  QLabel* freeThrowLabel = nullptr;   // `Label9`(3)
  QFrame* popup = nullptr;            // `MouseOverGridPicture`
  QLabel* popupName = nullptr;        // `BenchMouseOverGridLabel`
  std::array<QLabel*, 13> statLabels{};
  QLabel* playingTime = nullptr;
  QLabel* photo = nullptr;            // `BenchGridImage`
  QFrame* accentLine = nullptr;
  QFrame* defenseFrame = nullptr;  // `Frame3`
  QFrame* offenseFrame = nullptr;  // `Frame4`
  // `TypeList`, `PressureList`, `HelpList`, `InsideOffenseList`, `OffPaceCombo`, `CrashBoardsList`
  std::array<QComboBox*, kBenchLists> strategyLists{};
  std::array<QLabel*, kBenchLists> strategyCaptions{};
  QLabel* defenseTitle = nullptr;
  QLabel* offenseTitle = nullptr;
  QLabel* timeoutFocusLabel = nullptr;
  QComboBox* timeoutFocus = nullptr;  // `TimeoutFocusList`
  QLabel* fatigueWarning = nullptr;   // `FatigueWarningLabel`
  // The screen's display random stream (period-start music); a private one when unset.
  RandomSource* displayRandom = nullptr;

  const DeadBallBenchGrid& Grid() const { return model_; }
  const BenchPanelView& View() const { return view_; }
  // The pop-up for the grid cell (`row`, `column`); -1 hides it.
  void HoverCell(int row, int column);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  // Places the panel's controls for its present size.
  void LayOut();
  double TwipsPerPixel() const;
  void ShowPopup(const BenchPopup& p);

  Session& s_;
  GameScreenController& c_;
  DeadBallBenchGrid model_;
  BenchPanelView view_;
  int hoverSlot_ = 0;  // `BenchHoverSlot`
  int hoverSide_ = 0;  // `BenchGridHoverSide`
  CaptionFitter* benchFit_ = nullptr;  // the bench command's caption to its button
};

}  // namespace zo::ui
