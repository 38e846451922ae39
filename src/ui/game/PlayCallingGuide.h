#pragma once
// The play-calling guide (`ZoPlayCallingGuide`, "Play Calling Guide"): a help window of the game
// screen's Help menu that explains the play box's commands, with "Close" only (Esc presses it).
// It is made once and hidden when closed; its text scales with the window.
#include <QDialog>
#include <functional>

#include "ui/app/WindowDeclarations.h"

class QTextBrowser;

namespace zo::ui {

class PlayCallingGuide : public QDialog {
  Q_OBJECT
 public:
  explicit PlayCallingGuide(QWidget* parent = nullptr);

  // The guide's text, as the window shows it (HTML).
  static QString GuideText();

  QTextBrowser* text = nullptr;
  QPushButton* closeButton = nullptr;  // `Command1`

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  int Pixels(double twips) const;
  void LayOut();
};

// The guide of `screen` (made the first time), shown modally.
void ShowPlayCallingGuide(QWidget* screen);
// The game screen's Help menu item "Play Calling": opens the guide when no internet game is on
// or this program's side must act (else a beep); nothing while the engine runs (`busy`).
QAction* AddPlayCallingGuideItem(QWidget* screen, Session& s, Desktop& desktop, std::function<bool()> busy);

}  // namespace zo::ui
