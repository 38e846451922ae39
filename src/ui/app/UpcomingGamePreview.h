#pragma once
#include <QDialog>

#include "app/GameLaunch.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// ZoUpcomingGamePreview: an upcoming game of the schedule with both teams in their colours and
// records, the arena, the betting line and the date; "Play Now!" or "Cancel". Opened modally;
// it reports only whether "Play Now!" was chosen.
class UpcomingGamePreview : public QDialog {
  Q_OBJECT
 public:
  explicit UpcomingGamePreview(const GamePreview& preview, QWidget* parent = nullptr);
  // 1 when the window was left through "Play Now!".
  int PreviewPlayNowChosen() const { return playNowChosen_; }

 private:
  int playNowChosen_ = 0;
};

}  // namespace zo::ui
