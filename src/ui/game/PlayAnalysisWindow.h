#pragma once
// The play analysis window: any league team on offense against any league team on defense,
// with the engine's odds for each offensive player (`game/PlayAnalysis.h` computes; this
// window shows the model and passes the user's choices to it). Made once, then hidden and
// shown again; while it is shown the session's game and the first two roster blocks are the
// analysis's, and hiding it puts the game back.
#include <QDialog>
#include <array>

#include "game/PlayAnalysis.h"
#include "ui/app/WindowDeclarations.h"

class QTabBar;

namespace zo::ui {

class PlayAnalysisWindow : public QDialog {
  Q_OBJECT
 public:
  PlayAnalysisWindow(Session& s, QWidget* parent = nullptr);
  PlayAnalysis& Model() { return model_; }
  // The desktop the player card it opens reports through; without one no card opens.
  void SetDesktop(Desktop* desktop) { desktop_ = desktop; }
  // Shows the current model in every control.
  void Refresh();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Build();
  // Runs a model handler, then shows the result and any file problem it met.
  template <class F>
  void Do(F&& handler);
  void ReportError();
  void SizeGridColumns();

  Session& session_;
  PlayAnalysis model_;
  Desktop* desktop_ = nullptr;
  bool shown_ = false;
  QComboBox* offenseTeams_ = nullptr;
  QComboBox* defenseTeams_ = nullptr;
  std::array<QLabel*, 2> teamLabels_{};
  std::array<std::array<QComboBox*, 5>, 2> players_{};
  std::array<QComboBox*, 5> locations_{};
  std::array<QComboBox*, 5> opens_{};
  std::array<std::array<QComboBox*, 5>, 2> tired_{};
  std::array<std::array<QComboBox*, 5>, 2> usage_{};
  QComboBox* pace_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* pressure_ = nullptr;
  QComboBox* help_ = nullptr;
  std::array<QComboBox*, 3> coverage_{};
  std::array<QComboBox*, 3> doubles_{};
  QTableWidget* resultGrid_ = nullptr;
  QTableWidget* defGrid_ = nullptr;
  QTabBar* playTab_ = nullptr;
  QLabel* warning_ = nullptr;
  QListWidget* offenseMatchups_ = nullptr;
  QListWidget* defenseMatchups_ = nullptr;
  QPushButton* matchByPosition_ = nullptr;
  QPushButton* suggest_ = nullptr;
};

// The main window's "Play Analysis": shows the window (made once, kept as a hidden child of
// `parent`) modally.
void ShowPlayAnalysis(QWidget* parent, Session& s, Desktop* desktop = nullptr);

}  // namespace zo::ui
