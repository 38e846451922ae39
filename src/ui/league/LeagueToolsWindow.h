#pragma once
// ZOLEAGUETOOLS, "Zandor! PC Basketball League Tools": the draft, team set-up and photo tools
// and the league reset (league/LeagueTools.h). Each button asks its questions, runs its tool in
// one league commit, tells its message and hides the window. The window is kept between
// showings; each showing unticks every box but "Release INACTIVE Players" and "Set All Players
// To Original Active\Inactive Status".
#include <string>

#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class LeagueToolsWindow : public QDialog {
  Q_OBJECT
 public:
  LeagueToolsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // What each showing does: the progress label emptied, the playoff folder button enabled only
  // where it may be used, the boxes unticked but the two that keep their state.
  void Activate();

  void PerformDraftTools();      // "Perform Draft Tools"
  void PerformTeamSetupTools();  // "Perform Team Setup Tools"
  void DefaultPhotoNames();      // "Default Photo Names"
  void BeginReset();             // "Begin Reset"
  void DeletePlayoffFolder();    // "Delete Playoff Folder For This League"

  QCheckBox* Check(const char* name) const;
  QPushButton* Button(const char* name) const;
  QListWidget* List(const char* name) const;
  QLabel* Progress() const { return progress_; }

 signals:
  // The progress label has just been given `text` and repainted.
  void ProgressShown(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QCheckBox* AddCheck(QWidget* frame, const char* name, const char* caption);
  bool Ask(const char* text);
  // Runs a tool; a file error is told and false returned.
  template <class F>
  bool Run(F&& tool);

  Session& s_;
  Desktop& desktop_;
  QLabel* progress_ = nullptr;
  QComboBox* photoType_ = nullptr;
};

// Shows the window modally, made at its first showing and kept under `owner` after.
void ShowLeagueTools(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
