#pragma once
// The replay list of the game screen: every narration line shown in this game, with a rule of
// dashes after each play, in a frame "Replay" laid over the play-by-play panel by the
// "Replay" button (and the "R" key) and hidden by its "Hide" button or the next play.
#include <QFrame>
#include <string>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ReplayPanel : public QFrame {
  Q_OBJECT
 public:
  // The frame lies over `panel` (the play-by-play panel) and is hidden until shown.
  explicit ReplayPanel(QWidget* panel);

  // A shown narration line (its caption as the panel shows it); the rule after a play.
  void AddLine(const QString& caption);
  void AddRule();
  // Emptied at the start of a game; filled again from a saved game's lines.
  void Clear();
  void SetLines(const std::vector<std::string>& lines);
  std::vector<std::string> Lines() const;

  // Shows the frame over the whole panel with its last line selected.
  void ShowOverPanel();

  QListWidget* List() const { return list_; }
  QPushButton* HideButton() const { return hide_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The panel it lies over was resized: a shown frame keeps covering it.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Arrange();
  QListWidget* list_;
  QPushButton* hide_;
};

}  // namespace zo::ui
