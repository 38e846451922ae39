/*
 * Puts a "Chat" entry in the game window's menu bar and a small chat frame in its tab strip, or in
 * the window's corner where there is no strip. Refresh decides from LocalSide and hiddenByUser_
 * whether the frame is present; the constructor ends with it, and later redraws may repeat it
 * freely. Typed text runs through BuildChatLine into the list and, when this is an internet host
 * or client with a send function set, on to s_.app.SendChatText.
 */
#include "ui/game/GameChatPanel.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "game/GameDisplay.h"
#include "session/Session.h"
#include "ui/game/GameScreenMenus.h"

namespace zo::ui {

GameChatPanel::GameChatPanel(QWidget* screen, Session& s) : QObject(screen), s_(s) {
  menu_ = GameMenuBar(screen)->addAction(QStringLiteral("Chat"));
  menu_->setObjectName("ChatMenu");
  connect(menu_, &QAction::triggered, this, &GameChatPanel::ChatMenuClicked);

  frame_ = new QFrame(screen);
  frame_->setObjectName("ChatFrame");
  frame_->setFrameShape(QFrame::Panel);
  frame_->setAutoFillBackground(true);
  auto* layout = new QGridLayout(frame_);
  layout->setContentsMargins(3, 3, 3, 3);
  list_ = new QListWidget(frame_);
  list_->setObjectName("ChatList");
  text_ = new QLineEdit(frame_);
  text_->setObjectName("ChatSendText");
  auto* send = new QPushButton(QStringLiteral("Send"), frame_);
  send->setObjectName("SendCommand");
  auto* clear = new QPushButton(QStringLiteral("Clear"), frame_);
  clear->setObjectName("ClearCommand");
  auto* hide = new QPushButton(QStringLiteral("Hide"), frame_);
  hide->setObjectName("HideCommand");
  layout->addWidget(list_, 0, 0, 1, 3);
  layout->addWidget(text_, 1, 0, 1, 3);
  layout->addWidget(send, 2, 0);
  layout->addWidget(clear, 2, 1);
  layout->addWidget(hide, 2, 2);
  // A page of the window's tab strip, so the panel covers none of the window; a window without
  // the strip has it in its top left corner, below the menu bar.
  tabs_ = screen->findChild<QTabWidget*>(QStringLiteral("GamescreenTab"));
  // The strip is looked up once, so it must already be a child of the screen when this object is
  // built.
  if (tabs_ == nullptr) {
    frame_->resize(300, 140);
    frame_->move(1, GameMenuBar(screen)->sizeHint().height() + 1);
  }
  frame_->hide();
  connect(send, &QPushButton::clicked, this, &GameChatPanel::SendClicked);
  connect(text_, &QLineEdit::returnPressed, this, &GameChatPanel::SendClicked);
  connect(clear, &QPushButton::clicked, this, &GameChatPanel::ClearClicked);
  connect(hide, &QPushButton::clicked, this, &GameChatPanel::HideClicked);
  Refresh();
}

void GameChatPanel::Refresh() {
  const bool internet = s_.game.LocalSide >= 1;
  menu_->setEnabled(internet);
  const bool shown = internet && !hiddenByUser_;
  if (tabs_ != nullptr) {
    const int at = tabs_->indexOf(frame_);
    // indexOf gives -1 while the frame is no page, so repeated calls neither add it twice nor
    // remove it twice. removeTab does not delete the page, which lets frame_ come back later.
    if (shown && at < 0) tabs_->addTab(frame_, QStringLiteral("Chat"));
    if (!shown && at >= 0) tabs_->removeTab(at);
    return;
  }
  frame_->setVisible(shown);
  if (frame_->isVisible()) frame_->raise();
}

// With a strip the page's presence counts, so this stays true while another tab is in front.
bool GameChatPanel::Shown() const { return tabs_ != nullptr ? tabs_->indexOf(frame_) >= 0 : frame_->isVisible(); }

void GameChatPanel::ChatMenuClicked() {
  if (s_.app.ShowChatWindow) s_.app.ShowChatWindow();
}

void GameChatPanel::SendClicked() {
  const QByteArray typed = text_->text().toUtf8();
  const ChatLine line = BuildChatLine(s_, std::string(typed.constData(), static_cast<std::size_t>(typed.size())));
  text_->clear();
  // Plain text, as typed.
  list_->addItem(QString::fromUtf8(line.listLine.data(), static_cast<qsizetype>(line.listLine.size())));
  list_->scrollToBottom();
  // The line is already in the list by now, so it shows there even when nothing is sent.
  if ((s_.app.InternetHost || s_.app.InternetClient) && s_.app.SendChatText) s_.app.SendChatText(s_, line.listLine);
}

void GameChatPanel::ClearClicked() { list_->clear(); }

void GameChatPanel::HideClicked() {
  // Refresh tests this flag, so the next redraw does not bring the frame back.
  hiddenByUser_ = true;
  if (tabs_ != nullptr) {
    if (const int at = tabs_->indexOf(frame_); at >= 0) tabs_->removeTab(at);
  }
  frame_->hide();
}

}  // namespace zo::ui
