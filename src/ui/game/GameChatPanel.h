#pragma once
// The game window's chat with the internet opponent: the top-level "Chat" menu, which shows the
// chat window, and the small chat panel `ChatFrame` (its list, its box, "Send", "Clear" and
// "Hide"), whose line goes out as the same CHAT message, after the team's abbreviation and ">".
// The panel is a "Chat" page of the window's tab strip.
#include <QObject>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class GameChatPanel : public QObject {
 public:
  GameChatPanel(QWidget* screen, Session& s);

  // At every redraw: the menu is on only in an internet game, and the panel shows there until
  // its user hides it.
  void Refresh();
  void ChatMenuClicked();
  void SendClicked();
  void ClearClicked();
  void HideClicked();
  // The panel is there to be used: a page of the tab strip (or, without one, shown).
  bool Shown() const;

  QAction* ChatMenu() const { return menu_; }
  QFrame* ChatFrame() const { return frame_; }
  QListWidget* ChatList() const { return list_; }
  QLineEdit* ChatSendText() const { return text_; }

 private:
  Session& s_;
  QAction* menu_ = nullptr;
  QFrame* frame_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* text_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  bool hiddenByUser_ = false;
};

}  // namespace zo::ui
