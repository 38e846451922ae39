#pragma once
// The league organiser's four team dialogs: moving a team by pressing its row and releasing on
// an open slot's row (ZoMoveTeams2021), creating teams on a page of six divisions
// (ZoCreateNewTeams2021), deleting teams that have not played (ZODeleteTeams2021) and
// importing teams of another league folder (ZoImportTeams2021). Rows, captions and the
// commands themselves are league/TeamSlots.h; these only show and collect.
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "league/TeamSlots.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class MoveTeamsDialog : public QDialog {
  Q_OBJECT
 public:
  // `singleTeamTarget` > 0: that team's row is selected, and the dialog closes after one move.
  MoveTeamsDialog(Session& s, Desktop& desktop, int singleTeamTarget, QWidget* parent = nullptr);
  void BuildTeamList();
  // A button going down and coming up on the rows of teams `team` (any mouse button).
  void Press(int team);
  void Release(int team);
  QListWidget* TeamList() const { return list_; }
  int Pressed() const { return pressed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int TeamOfRow(int row) const;
  Session& s_;
  Desktop& desktop_;
  int single_ = 0;
  int pressed_ = 0;
  std::vector<SlotRow> rows_;
  QListWidget* list_ = nullptr;
};

class CreateNewTeamsDialog : public QDialog {
  Q_OBJECT
 public:
  CreateNewTeamsDialog(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  void DisplaySixDivisions();
  void StepPage(int delta);
  void PressCreate();
  QComboBox* CountList(int k) const { return counts_[static_cast<std::size_t>(k)]; }
  QLabel* TeamsLabel(int k) const { return teams_[static_cast<std::size_t>(k)]; }
  QLabel* DivisionLabel(int k) const { return divisions_[static_cast<std::size_t>(k)]; }

 private:
  Session& s_;
  Desktop& desktop_;
  std::array<QLabel*, 6> divisions_{};
  std::array<QComboBox*, 6> counts_{};
  std::array<QLabel*, 6> teams_{};
};

class DeleteTeamsDialog : public QDialog {
  Q_OBJECT
 public:
  DeleteTeamsDialog(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  void FillList();
  void PressDelete();
  QListWidget* TeamList() const { return list_; }

 private:
  Session& s_;
  Desktop& desktop_;
  std::vector<SlotRow> rows_;
  QListWidget* list_ = nullptr;
};

class ImportTeamsDialog : public QDialog {
  Q_OBJECT
 public:
  ImportTeamsDialog(Session& s, Desktop& desktop, int singleTeamTarget, QWidget* parent = nullptr);
  // The folder shown (the folder list's choice): the list is filled from it.
  void ShowFolder(const QString& folder);
  void PressImport();
  void SelectAll();
  QListWidget* TeamList() const { return list_; }
  QLabel* MaximumLabel() const { return maximum_; }

 private:
  void SetMaximumCaption();
  Session& s_;
  Desktop& desktop_;
  int single_ = 0;
  QString folder_;
  std::vector<SlotRow> rows_;
  QFileSystemModel* dirModel_ = nullptr;
  QTreeView* dir_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* maximum_ = nullptr;
};

}  // namespace zo::ui
