#pragma once
// The game screen's small dialogs: the quick substitution through the rotation grid, the
// one-player substitution, the quick strategy and the team ratings. Each is made once for the
// game and kept (Ok hides it), so its choices stay between uses; `Activate` fills it from the
// game again. What they list and check is core (game/InGameDialogs.h); filling a control never
// runs its handler.
#include <QDialog>
#include <QString>

#include "game/InGameDialogs.h"
#include "ui/app/WindowDeclarations.h"

class QFormLayout;

namespace zo::ui {

// A label with a core caption and, when it has them, its colours; `extra` is added to the
// style (bold).
void ShowColored(QLabel* label, const ColoredText& text, const QString& extra = {});

// "Quick Sub": plans the next minutes of one side's positions through the rotation grid.
class QuickSubDialog : public QDialog {
  Q_OBJECT
 public:
  QuickSubDialog(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  // Fills the dialog for `side`; the picked player stays from the last use.
  void Activate(int side);
  int SelectedSlot() const { return selectedSlot_; }

  QLabel* title = nullptr;
  QTableWidget* lineupGrid = nullptr;
  QComboBox* minuteList = nullptr;
  QCheckBox* autoSubTired = nullptr;
  QCheckBox* autoSubFoulTrouble = nullptr;
  QTableWidget* rosterGrid = nullptr;
  QPushButton* ok = nullptr;

 private:
  void LineupClicked(int row, int column);
  void OkClicked();

  Session& s_;
  Desktop& desktop_;
  QuickSubModel model_;
  int selectedSlot_ = 0;
};

// "Quick Sub" at one court position: a double click on a bench player brings him in.
class OnePlayerSubDialog : public QDialog {
  Q_OBJECT
 public:
  OnePlayerSubDialog(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  void Activate(int side, int position);
  // The double click on list row `row` (also what the list's double click runs).
  void RowChosen(int row);

  QLabel* instruction = nullptr;
  QCheckBox* autoSubTired = nullptr;
  QCheckBox* autoSubFoulTrouble = nullptr;
  QListWidget* playerList = nullptr;
  QPushButton* ok = nullptr;

 private:
  Session& s_;
  Desktop& desktop_;
  OnePlayerSubModel model_;
};

// "Quick Strategy": one side's in-game strategy; each list's pick is stored at once.
class QuickStrategyDialog : public QDialog {
  Q_OBJECT
 public:
  QuickStrategyDialog(Session& s, QWidget* parent = nullptr);
  void Activate(int side);

  QLabel* title = nullptr;
  QComboBox* typeList = nullptr;
  QComboBox* helpList = nullptr;
  QComboBox* pressureList = nullptr;
  QComboBox* paceList = nullptr;
  QComboBox* insideOffenseList = nullptr;
  QComboBox* crashBoardsList = nullptr;
  QCheckBox* autoSubTired = nullptr;
  QCheckBox* autoSubFoulTrouble = nullptr;
  QCheckBox* useRotationGrid = nullptr;
  QPushButton* ok = nullptr;

 private:
  QComboBox* AddList(const char* name, const char* label, StrategyList list, QFormLayout* form);
  void Fill(QComboBox* box, const std::vector<ListItem>& items, int selection);

  Session& s_;
  int side_ = 0;
};

// "Team Ratings": the two lineups on the court compared in words.
class TeamRatingsWindow : public QDialog {
  Q_OBJECT
 public:
  TeamRatingsWindow(Session& s, QWidget* parent = nullptr);
  void Activate();

  QTableWidget* grid = nullptr;
  QPushButton* ok = nullptr;

 private:
  Session& s_;
};

}  // namespace zo::ui
