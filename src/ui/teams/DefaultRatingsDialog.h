#pragma once
// zoratings, "Generate Default Player Data": the boxes of the default ratings and estimated
// statistics to generate, and the two confirmations before a run. The run itself is in core
// (teams/DefaultRatingsRun.h); a run over every league team shows its progress and can be
// stopped between teams.
#include <QDialog>
#include <string>
#include <string_view>

#include "teams/DefaultRatingsRun.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class DefaultRatingsDialog : public QDialog {
  Q_OBJECT
 public:
  DefaultRatingsDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The scope of the next run, set by whoever opens the window: "ONE" rates the players of
  // club `team` loaded in roster block `side`; "ALL" every league team. Any other mode makes
  // "&Generate Data" do nothing after its questions.
  void SetMode(std::string_view mode, int side = 1, int team = 0);
  const std::string& Mode() const { return mode_; }

  // The ticked boxes.
  DefaultRatingChoices Choices() const;
  QCheckBox* Box(const char* name) const;

  // "&Generate Data": asks twice, then runs and hides the window.
  void GenerateData();

 private:
  void RunAllTeams(const DefaultRatingChoices& choices);

  Session& s_;
  Desktop& desktop_;
  std::string mode_;
  int side_ = 1;
  int team_ = 0;
  QString messageText_;
};

// The main window's "Generate Default Player Data": reads the team table again and shows the
// window for every league team. The window is kept between showings, so its ticks stay.
void ShowGenerateDefaultData(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
