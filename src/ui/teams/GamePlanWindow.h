#pragma once
// ZOGAMEPLAN, the game plan window: one team's coaching record as `teams/GamePlanModel.h`
// builds it: the seventeen strategy sliders in three frames, the pace and the matchups flag,
// the plan list, and the grid of the plan's opponent's players. Opened by the roster window,
// which writes the record to its file once the window has closed.
#include <QDialog>
#include <array>
#include <memory>

#include "teams/GamePlanModel.h"
#include "ui/app/WindowDeclarations.h"

class QSlider;

namespace zo::ui {

class GamePlanWindow : public QDialog {
  Q_OBJECT
 public:
  GamePlanWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~GamePlanWindow() override;

  // The roster's opening: the general plan of `team`, whose players are in block `side`.
  void Open(int team, int side);
  GamePlanModel& model() { return model_; }

  // By the control's index (OffScroll(index)).
  QSlider* Slider(int control) const { return sliders_[static_cast<std::size_t>(control)]; }
  QTableWidget* Grid() const { return grid_; }
  QListWidget* PlanList() const { return planList_; }
  QComboBox* PaceList() const { return paceList_; }
  QComboBox* DefaultUsageList() const { return usageList_; }
  QCheckBox* MatchupCheck() const { return matchupCheck_; }
  QGroupBox* PlanFrame() const { return planFrame_; }
  QLabel* TeamLabel() const { return teamLabel_; }

  // The list's double-click on entry k: the refusal, or the opponent chooser.
  void DoubleClickPlan(int k);
  // "Save": the pace and the matchups flag stored, the window hidden.
  void SaveClicked();
  void ExportClicked();
  // Tools > "Import Game Plan": the league folder's coach files, this team's only.
  void ImportClicked();
  // True when the last showing ended by the close box: the window is then made afresh next time.
  bool ClosedByBox() const { return closedByBox_; }

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Paint();
  void PaintGrid();
  void PaintPictures();
  void SizeColumns();
  void ClickPlan(int k);
  void Tell(const std::optional<GamePlanMessage>& message);

  Session& s_;
  Desktop& desktop_;
  GamePlanModel model_;
  int side_ = 1;  // the roster block the team's players are in
  std::array<QSlider*, GamePlanRecord::kSliders> sliders_{};
  QLabel* teamLabel_ = nullptr;
  QLabel* coachImage_ = nullptr;
  QLabel* logoImage_ = nullptr;
  QComboBox* paceList_ = nullptr;
  QCheckBox* matchupCheck_ = nullptr;
  QComboBox* usageList_ = nullptr;
  QGroupBox* planFrame_ = nullptr;
  QListWidget* planList_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  bool painting_ = false;
  bool closedByBox_ = false;
};

// Shows the window modally for `team` (players in block `side`), keeping it between showings
// that end with "Save", then writes the team's record to ZOgameplan.
void ShowGamePlanWindow(QWidget* owner, Session& session, Desktop& desktop, int team, int side);

}  // namespace zo::ui
