#pragma once
// The team strategy window (`ZODEFENSE`): one side's defense, offense, special instructions,
// player grids and defensive matchups during a game. It shows the core `TeamStrategy` and hands
// it the user's clicks; filling the controls never runs a handler. Kept for the game: Ok (and
// the close box, which runs Ok) hides it.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "game/plays/TeamStrategy.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class TeamStrategyWindow : public QDialog {
  Q_OBJECT
 public:
  TeamStrategyWindow(Session& s, Desktop& desktop, QWidget* parent = nullptr);

  // The game screen's opener ("Strategy" when `strategyButton`): the window for the side that
  // decides, made once into `kept` and shown modally over `screen`; `afterClose` runs when it
  // closes. Nothing in an internet game when it is the other coach's turn.
  static TeamStrategyWindow* Open(TeamStrategyWindow*& kept, Session& s, Desktop& desktop, QWidget* screen,
                                  bool strategyButton, const std::function<void()>& afterClose);
  // The same for a given side (the court's defence label); nothing without one.
  static TeamStrategyWindow* OpenForSide(TeamStrategyWindow*& kept, Session& s, Desktop& desktop, QWidget* screen,
                                         std::optional<int> side, const std::function<void()>& afterClose);

  // Activation: fills every control for `side` from the game's settings.
  void Activate(int side);
  // Places the window below the game screen's scoreboard, centred a little left of the screen.
  void PlaceOver(QWidget* gameScreen);

  TeamStrategy& model() { return model_; }

  QLabel* title = nullptr;  // `Label1`
  QLabel* logo = nullptr;   // `LogoImage`
  QLabel* coach = nullptr;  // `CoachImage`
  QPushButton* ok = nullptr;               // `Command1`
  QPushButton* computerDefense = nullptr;  // `Command2`
  QPushButton* clearDefense = nullptr;     // `Command4`
  QPushButton* matchByPosition = nullptr;
  QPushButton* computerSuggest = nullptr;
  QCheckBox* computerMatchups = nullptr;
  std::array<QComboBox*, kStrategyOptions> lists{};
  std::array<QCheckBox*, kStrategyChecks> checks{};
  QTableWidget* grid = nullptr;         // `Grid`, the opposing players' coverage
  QTableWidget* offenseGrid = nullptr;  // `OffenseGrid`
  QTableWidget* safeGrid = nullptr;     // `SafeGrid`
  QListWidget* offenseMatchups = nullptr;  // `OffenseMatchupList`
  QListWidget* defenseMatchups = nullptr;  // `DefenseMatchupList`

  QComboBox* List(StrategyOption list) const { return lists[static_cast<std::size_t>(list)]; }
  QCheckBox* Check(StrategyCheck check) const { return checks[static_cast<std::size_t>(check)]; }

  // Ok: applies and hides the window, or tells why not and stays. True when it closed.
  bool OkClicked();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QComboBox* AddList(StrategyOption list, const char* name);
  QCheckBox* AddCheck(StrategyCheck check, const char* name, const QString& caption);
  void Redraw(unsigned what);
  void FillLists();
  void DrawGrid(QTableWidget* table, const StrategyGridView& view);
  void DrawCoverageRow(int row);
  void DrawMatchups();
  void ShowPictures();
  void LoadBackground();

  Session& s_;
  Desktop& desktop_;
  TeamStrategy model_;
};

}  // namespace zo::ui
