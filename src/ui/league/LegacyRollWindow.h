#pragma once
// ZoLegacyLeague, "Legacy Roll Tool": the roll of a finished season into the next season's
// league folder (league/LegacyRoll.h). The window collects the roll's choices (retirements, the
// rookies' source, the rookie draft's rounds), asks before it rolls and shows the roll's steps
// in a progress window whose Cancel stops it until the new league is moved into place. It is
// kept between showings, so the choices stay until the program ends; every showing refreshes the
// real rookies' season, whether they can be chosen and the unfinished-season warning.
#include <functional>

#include <QDialog>

#include "league/LegacyRoll.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

struct LegacyRollHooks {
  // The active league changed (the regular-season folder opened, or the new season): the main
  // window's label and front page follow it.
  std::function<void()> leagueChanged;
  // The general managers' dashboard, shown after a roll; none: nothing is shown.
  std::function<void()> dashboard;
};

class LegacyRollWindow : public QDialog {
  Q_OBJECT
 public:
  LegacyRollWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Every showing: the real rookies' caption and state and the warning label.
  void Activate();
  // "Roll To New Year!": the rookie source's check, the switch from a playoff folder, the
  // question, then the roll with its progress; hides the window when the new season is made.
  void RollClick();
  void SetHooks(LegacyRollHooks hooks) { hooks_ = std::move(hooks); }

  // The choices as the controls hold them.
  LegacyRollOptions Options() const;
  const LegacyRollResult& LastResult() const { return last_; }

 private:
  Session& s_;
  Desktop& desktop_;
  LegacyRollHooks hooks_;
  QLabel* notFinished_ = nullptr;
  QCheckBox* retire_ = nullptr;
  QRadioButton* fictional_ = nullptr;
  QRadioButton* real_ = nullptr;
  QComboBox* rounds_ = nullptr;
  LegacyRollResult last_;
};

// Shows the window modally, kept under `owner` between showings. True when a new season was
// made (it is then the active league).
bool ShowLegacyRoll(QWidget* owner, Session& session, Desktop& desktop, LegacyRollHooks hooks = {});

}  // namespace zo::ui
