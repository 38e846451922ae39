#pragma once
// ZOCREATEBLANKLEAGUE, "Create New League": the new folder's name, the blank teams, the
// fictional players and the computer schedule of a new league. Create asks the two overwrite
// questions when the folder holds files and hands the rest to core (league/NewLeague.h), with a
// progress window. The window is kept between showings, so its choices stay as they were.
#include <functional>

#include <QDialog>

#include "league/NewLeague.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// Runs a creation with a progress window showing its steps; Cancel stops it while that is
// still possible, and so does `stopped` returning true (the program being ended). Used by the
// window and by the first start.
NewLeagueResult RunNewLeagueWithProgress(QWidget* parent, Session& session, const NewLeagueOptions& options,
                                         bool starter = false, const std::function<bool()>& stopped = {});

class NewLeagueDialog : public QDialog {
  Q_OBJECT
 public:
  NewLeagueDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Every showing: the seasons folder is worked out again for its label.
  void Activate();
  // The choices as they stand (a list left on typed text gives "no choice").
  NewLeagueOptions Choices() const;
  // "C&reate League": the questions, the creation and its messages; hides the window when the
  // league was created.
  void CreateCommandClick();

  QComboBox* List(const char* name) const;
  QLineEdit* FolderText() const { return folder_; }
  QCheckBox* ScheduleCheck() const { return schedule_; }
  QLabel* SeasonsLabel() const { return seasons_; }
  const NewLeagueResult& LastResult() const { return last_; }

 private:
  Session& s_;
  Desktop& desktop_;
  QLineEdit* folder_ = nullptr;
  QLabel* seasons_ = nullptr;
  QComboBox* year_ = nullptr;
  QComboBox* divisions_ = nullptr;
  QComboBox* teamsPerDivision_ = nullptr;
  QComboBox* names_ = nullptr;
  QComboBox* quantity_ = nullptr;
  QComboBox* position_ = nullptr;
  QComboBox* quality_ = nullptr;
  QComboBox* maxAssign_ = nullptr;
  QCheckBox* schedule_ = nullptr;
  NewLeagueResult last_;
};

// Shows the window modally, kept under `owner` between showings.
void ShowNewLeague(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
