// The chat window and the game window's chat: captions, an arriving line popping the window up
// as plain text, the coach panels, the narration switch, and the game window's Chat menu and
// chat panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "data/NumText.h"
#include "net/Chat.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/TestGame.h"
#include "ui/game/GameChatPanel.h"
#include "ui/net/ChatWindow.h"
#include "ui/net/InternetSession.h"

using namespace zo;

namespace {

struct Wire : net::Link {
  std::vector<std::string> sent;
  bool Send(std::string_view bytes) override {
    sent.emplace_back(bytes);
    return true;
  }
  void Close() override {}
};

// A host in session with a client that coaches side 1.
struct Host {
  std::unique_ptr<Session> owned = test::MakeTestGame();
  Session& s = *owned;
  ui::InternetSession internet{s, nullptr};
  Wire wire;
  Host() {
    SideTeam(s, 1).CoachName = "Hank Iba";
    SideTeam(s, 2).CoachName = "Dean Smith";
    SideTeam(s, 1).Wins = 30;
    SideTeam(s, 1).Losses = 12;
    SideTeam(s, 1).BackColor = 0x0000ff;  // red
    SideTeam(s, 1).ForeColor = 0xffffff;  // white
    s.game.GameMode = "L";
    s.game.RemoteClientSide = 1;
    s.game.RemoteHostSide = 2;
    s.game.LocalSide = 2;
    internet.core().SetHostLink(&wire);
    internet.core().HostListening();
    internet.core().CallArrived();
    internet.core().AcceptCall();
    wire.sent.clear();
  }
  void Take(std::string_view text) {
    internet.core().Received(net::Role::Host, net::ChatFrame(text));
    internet.core().Dispatch(net::Role::Host);
  }
};

TEST(ChatWindow, CaptionsAndTheCoachesBeforeActivation) {
  Host h;
  ui::ChatWindow window(h.s, h.internet.chat());
  EXPECT_EQ(window.objectName(), "ZoInternetChat");
  EXPECT_EQ(window.windowTitle(), "Zandor! PC Basketball Chat");
  const std::vector<std::pair<QPushButton*, QString>> buttons = {
      {window.SendButton(), "&Send"}, {window.ClearButton(), "&Clear"}, {window.HideButton(), "&Hide"}};
  for (const auto& [button, caption] : buttons) EXPECT_EQ(button->text(), caption);
  EXPECT_EQ(window.SendButton()->objectName(), "SENDCommand");
  EXPECT_EQ(window.NarratorCheck()->text(), "Narrate Incoming Messages");
  EXPECT_EQ(window.ManagerName(1)->text(), "Coach");
  EXPECT_EQ(window.ManagerName(2)->text(), "Coach");
  EXPECT_EQ(window.ChatList()->objectName(), "ChatList");
  EXPECT_EQ(window.ChatText()->objectName(), "ChatText");
}

TEST(ChatWindow, AnArrivingLinePopsTheWindowUpWithTheLineAsPlainText) {
  Host h;
  ASSERT_EQ(h.internet.chatWindow(), nullptr);
  h.Take("<b>Nice</b> &amp; shot");
  ui::ChatWindow* window = h.internet.chatWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(window->ChatList()->count(), 1);
  // The window had never been activated: the first line has no name.
  EXPECT_EQ(window->ChatList()->item(0)->text(), "><b>Nice</b> &amp; shot");
  h.Take("again");
  EXPECT_EQ(window->ChatList()->item(1)->text(), "Hank>again");
  // The coach panels: the name, a line break and the record, in the team's colours reversed.
  EXPECT_EQ(window->ManagerName(1)->text(), "Hank Iba\n30-12");
  EXPECT_EQ(window->ManagerName(1)->textFormat(), Qt::PlainText);
  EXPECT_EQ(window->ManagerName(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(window->ManagerName(1)->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_FALSE(window->ManagerImage(1)->pixmap().isNull()) << "the generic picture";

  // Six lines: the last is selected, so it is in view.
  for (int i = 0; i < 4; ++i) h.Take("line " + std::to_string(i));
  QApplication::processEvents();
  EXPECT_EQ(window->ChatList()->currentRow(), 5);

  // Typing sends one CHAT and lists it under the host coach's name.
  window->ChatText()->setText("  Thanks  ");
  window->SendButton()->click();
  ASSERT_EQ(h.wire.sent.size(), 1u);
  EXPECT_EQ(h.wire.sent[0], net::ChatFrame("Thanks"));
  EXPECT_EQ(window->ChatList()->item(window->ChatList()->count() - 1)->text(), "Dean>Thanks");
  EXPECT_EQ(window->ChatText()->text(), "");

  // A screenshot for a look, when a folder is given.
  const QByteArray folder = qgetenv("ZO_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    window->resize(640, 360);
    window->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("chat-window.png"));
  }

  window->ClearButton()->click();
  EXPECT_EQ(window->ChatList()->count(), 0);
}

// A peer sending line after line: each arriving line is added to the list, the lines already
// listed stay as they are (rebuilding the list for every line made a flood cost its square).
TEST(ChatWindow, AnArrivingLineAddsItselfAndLeavesTheListedLinesAlone) {
  Host h;
  h.Take("first");
  ui::ChatWindow* window = h.internet.chatWindow();
  ASSERT_NE(window, nullptr);
  QListWidgetItem* first = window->ChatList()->item(0);
  for (int i = 0; i < 200; ++i) h.Take("line " + std::to_string(i));
  ASSERT_EQ(window->ChatList()->count(), 201);
  EXPECT_EQ(window->ChatList()->item(0), first);
  EXPECT_EQ(window->ChatList()->item(200)->text(), "Hank>line 199");
  QApplication::processEvents();
  EXPECT_EQ(window->ChatList()->currentRow(), 200);

  // Cleared, then two lines: the list holds just those, even when the window did not see the
  // clear (it was shut meanwhile).
  window->ClearButton()->click();
  ASSERT_EQ(window->ChatList()->count(), 0);
  h.Take("a");
  window->hide();
  h.internet.chat().hooks.LinesChanged = nullptr;
  h.internet.chat().hooks.Show = nullptr;
  h.internet.chat().Clear();
  h.Take("b");
  h.Take("c");
  window->ShowLines();
  ASSERT_EQ(window->ChatList()->count(), 2);
  EXPECT_EQ(window->ChatList()->item(0)->text(), "Hank>b");
  EXPECT_EQ(window->ChatList()->item(1)->text(), "Hank>c");
}

TEST(ChatWindow, TheNarrationSwitchIsKeptInTheSettings) {
  Host h;
  h.s.settings.SettingsRecord.NarrateChatMessages = 0;
  ui::ChatWindow* window = h.internet.ShowChatWindow();
  EXPECT_FALSE(window->NarratorCheck()->isChecked());
  window->NarratorCheck()->click();
  EXPECT_EQ(h.s.settings.SettingsRecord.NarrateChatMessages, 1);
  window->NarratorCheck()->setChecked(false);
  window->HideButton()->click();
  EXPECT_EQ(h.s.settings.SettingsRecord.NarrateChatMessages, 0);
  EXPECT_FALSE(window->isVisible());
}

TEST(GameChatPanel, TheChatMenuOnlyInAnInternetGameAndThePanelSendsTheAbbreviatedLine) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  SideTeam(s, 1).Abbreviation = "BOS";
  QWidget screen;
  ui::GameChatPanel chat(&screen, s);
  EXPECT_EQ(chat.ChatMenu()->text(), "Chat");
  s.game.LocalSide = 0;
  chat.Refresh();
  EXPECT_FALSE(chat.ChatMenu()->isEnabled());
  s.game.LocalSide = 1;
  chat.Refresh();
  EXPECT_TRUE(chat.ChatMenu()->isEnabled());

  int shown = 0;
  s.app.ShowChatWindow = [&shown] { ++shown; };
  chat.ChatMenu()->trigger();
  EXPECT_EQ(shown, 1);

  std::vector<std::string> sent;
  s.app.SendChatText = [&sent](Session&, std::string_view text) {
    sent.emplace_back(text);
    return true;
  };
  const std::string longText(70, 'x');
  chat.ChatSendText()->setText(QString::fromStdString(longText + "  "));
  chat.SendClicked();
  // Outside a session the line is only listed.
  EXPECT_TRUE(sent.empty());
  s.app.InternetClient = true;
  chat.ChatSendText()->setText("Good game");
  chat.SendClicked();
  EXPECT_EQ(sent, std::vector<std::string>{"BOS>Good game"});
  ASSERT_EQ(chat.ChatList()->count(), 2);
  EXPECT_EQ(chat.ChatList()->item(0)->text().toStdString(), "BOS>" + longText) << "kept whole in the list";
  EXPECT_EQ(chat.ChatSendText()->text(), "");
  // The message itself carries 65 characters of it.
  EXPECT_EQ(net::ChatText(net::ChatFrame("BOS>" + longText).substr(20)), "BOS>" + std::string(61, 'x'));
}

}  // namespace
