#pragma once
// ZOManualEntryEditGameStats, "Edit Game Stats": one side's statistics of the game in
// progress, a player at a time, with a minus and a plus per column (core:
// game/manualentry/EditGameStats.h). Changes go into the game at once; "Done" only closes it.
// A refused change beeps.
#include <QDialog>
#include <array>
#include <functional>

#include "game/manualentry/EditGameStats.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class EditGameStatsDialog : public QDialog {
  Q_OBJECT
 public:
  EditGameStatsDialog(Session& s, Desktop& desktop, int side, QWidget* parent = nullptr);

  // Fills the dialog for its side. False (after "Game Has Not Started!") when nobody of the
  // side has played.
  bool Activate();
  const EditGameStats& Model() const { return model_; }

  QLabel* teamLabel = nullptr;
  QComboBox* playerList = nullptr;
  std::array<QLabel*, kEditStatColumns> headers{};
  std::array<QLabel*, kEditStatColumns> values{};
  std::array<QPushButton*, kEditStatColumns> minus{};
  std::array<QPushButton*, kEditStatColumns> plus{};
  QPushButton* done = nullptr;

 private:
  void DisplayPlayer();
  void Clicked(int k, bool up);

  Session& s_;
  Desktop& desktop_;
  EditGameStats model_;
};

// "Edit" of side `side` on the manual-entry panel: the dialog, modal, for that side.
void ShowEditGameStats(QWidget* parent, Session& s, Desktop& desktop, int side);

}  // namespace zo::ui
