#pragma once
// ZoCreateFictionalPlayer, "Create Fictional Player": how many fictional players to make, of
// which position, quality and season, and how many players a team may hold to receive one.
// Create runs the creation in core (teams/FictionalPlayers.h) and reports it. The window is
// kept between showings, so its choices stay as they were.
#include <QDialog>

#include "teams/FictionalPlayers.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// How the window is opened: from the main window (every league team, team 999), or for the
// team of a shown roster window, whose open roster slots limit the quantity.
struct FictionWindowOpening {
  int CurrentTeam = kFreeAgentTeam;
  bool RosterShown = false;
  int RosterSide = 1;
  int RosterOpenSlots = 0;
  // The developer tools keep the window open after a run, for the next test.
  bool DeveloperToolsShown = false;
};

class CreateFictionalPlayerDialog : public QDialog {
  Q_OBJECT
 public:
  CreateFictionalPlayerDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Sets how the window is opened and brings its lists up to date (every showing).
  void Activate(const FictionWindowOpening& opening);

  // Create: checks the choices (each refusal is a message, and the window stays open), runs
  // the creation with a progress window that can stop it, reports, and hides the window.
  void CreateCommandClick();

  QComboBox* List(const char* name) const;
  QPushButton* CreateButton() const { return create_; }
  // The outcome of the last run (Refused before any run).
  const FictionRunResult& LastRun() const { return lastRun_; }

 private:
  void PositionClick(int index);
  void QuantityClick(int index);
  // Runs the creation; the progress window shows for runs long enough to need it.
  FictionRunResult Run(const FictionRunRequest& request);
  void Report(const FictionRunResult& result);

  Session& s_;
  Desktop& desktop_;
  FictionWindowOpening opening_;
  QComboBox* quantity_ = nullptr;
  QComboBox* quality_ = nullptr;
  QComboBox* position_ = nullptr;
  QComboBox* year_ = nullptr;
  QComboBox* maxAssign_ = nullptr;
  QPushButton* create_ = nullptr;
  FictionRunResult lastRun_;
};

// The main window's "Create Fictional Players": the window for the whole league (team 999).
// True when players were created (the front page is then to be rebuilt).
bool ShowCreateFictionalPlayers(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
