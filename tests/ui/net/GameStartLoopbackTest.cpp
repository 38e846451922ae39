// A head-to-head game's start between two copies in one process over real sockets on
// 127.0.0.1: the host's team choice, the four start messages and the play boxes of the first
// period, shown on the client's game screen. The host's coach decides for both sides here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "../app/ScriptedDesktop.h"
#include "data/NumText.h"
#include "net/GameStart.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "game/setup/GameSetup.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/ScreenPlay.h"
#include "ui/net/ChooseTeamDialog.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/net/TcpLink.h"

using namespace zo;

namespace {

namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

struct Copy {
  test::HeadlessGames games;
  Session& s;
  test::ScriptedDesktop desktop;
  std::unique_ptr<ui::InternetSession> net;
  int gameDoneShown = 0;

  Copy(unsigned leagueSeed, unsigned gameSeed, const char* visitor, const char* home)
      : games(test::TestLeagueOptions{.teams = 2, .seed = leagueSeed}), s(games.Prepare(gameSeed, visitor, home)) {
    test::QuietGameSettings(s.settings.SettingsRecord);
    // Neither court moves its players or ball: what the tests follow is the decisions, and each
    // animated play would wait for its frames.
    s.settings.SettingsRecord.BallMovement = 0;
    s.settings.SettingsRecord.VideoChalkboard = 0;
    ui::InternetMainWindow main;
    main.OpenClientGameScreen = [this] { return ui::GameScreen::OpenClient(s, desktop); };
    main.ShowGameDone = [this] { ++gameDoneShown; };
    net = std::make_unique<ui::InternetSession>(s, nullptr, std::move(main));
  }
};

struct Pair {
  Copy host{1, 7, "H", "H"};
  Copy client{2, 3, "C", "C"};
  // The host's game screen goes before the sessions it shows (a later test's event loop must
  // not find it waiting for deletion).
  QPointer<ui::GameScreen> hostScreen;
  ~Pair() { delete hostScreen.data(); }

  bool Connect() {
    host.net->SetPort(0);
    ui::HostWindow* hw = host.net->ShowHostWindow();
    client.net->SetPort(hw->link().ListeningPort());
    ui::ClientWindow* cw = client.net->ShowClientWindow();
    cw->IPText()->setText("127.0.0.1");
    cw->ConnectButton()->click();
    if (!WaitFor([&] { return hw->AcceptButton()->isEnabled(); })) return false;
    hw->AcceptButton()->click();
    return WaitFor([&] { return client.s.app.InternetClient; });
  }
  // The host's user lets the client coach the visitor and starts the game: the host's screen,
  // once both screens are open (null when either is not).
  ui::GameScreen* StartGame() {
    net::ChooseOpponentSide(host.s, 1);
    host.s.app.SendGameToClient();
    ui::GameScreen* screen = ui::GameScreen::Open(host.s, host.desktop);
    hostScreen = screen;
    if (!test::WaitUntilReady(*screen)) return nullptr;
    if (!WaitFor([&] { return client.net->clientScreen() && client.net->clientScreen()->Ready(); }, 30000)) return nullptr;
    return screen;
  }
};

// The host's screen as it would be shown: each play button on when the play box offers it.
bool HostShows(const Session& s, const GameScreenController& c, PlayButton b) {
  const std::vector<PlayButton> offered = OfferedButtons(s, c.LastStop());
  const bool extra = (b == PlayButton::Timeout || b == PlayButton::QuickPass) &&
                     std::find(offered.begin(), offered.end(), b) != offered.end();
  return c.LastPrompt().Enabled(b) || extra;
}

void Shot(QWidget* w, const char* name) {
  const char* dir = std::getenv("ZO_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

TEST(ChooseTeamWindow, TheOpponentsSideIsChosenOrNoGameStarts) {
  Copy host{1, 7, "H", "H"};
  host.s.league.TeamTable[static_cast<std::size_t>(host.s.SideTeams[1])].City = "Harbor City  ";
  host.s.league.TeamTable[static_cast<std::size_t>(host.s.SideTeams[2])].City = "Elm";
  host.s.game.RemoteClientSide = 1;
  ui::ChooseTeamDialog dialog(host.s);
  EXPECT_EQ(dialog.objectName(), "ZOINTCHOOSETEAM");
  EXPECT_EQ(dialog.windowTitle(), "Choose Team For Internet Opponent");
  EXPECT_EQ(dialog.Heading()->text(), " Choose team for internet opponent");
  EXPECT_EQ(dialog.TeamCommand(1)->text(), "Opponent coach Harbor City");
  EXPECT_EQ(dialog.TeamCommand(2)->text(), "Opponent coach Elm");
  EXPECT_EQ(dialog.CancelButton()->text(), "&Cancel");
  // Wide enough for its title in a title bar's larger bold face, beside the bar's buttons.
  QFont bold = dialog.font();
  bold.setBold(true);
  const QFontMetrics title(bold);
  EXPECT_GE(dialog.minimumWidth(), title.horizontalAdvance(dialog.windowTitle()) * 5 / 4 + 3 * title.height());
  // The activation clears both sides; Cancel leaves them so.
  EXPECT_EQ(host.s.game.RemoteClientSide, 0);
  dialog.CancelButton()->click();
  EXPECT_EQ(host.s.game.RemoteClientSide, 0);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  dialog.Activate();
  dialog.TeamCommand(2)->click();
  EXPECT_EQ(host.s.game.RemoteClientSide, 2);
  EXPECT_EQ(host.s.game.RemoteHostSide, 1);
  EXPECT_EQ(host.s.game.LocalSide, 1);
  EXPECT_EQ(host.s.game.PromptedSide, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The session gives the game set-up both steps.
  EXPECT_TRUE(host.s.app.ChooseInternetOpponent);
  EXPECT_TRUE(host.s.app.SendGameToClient);
}

// The host's user, asked for the opponent's side at the preferences' Ok, Escape or close box,
// changes his mind: Cancel beeps, the preferences close, the game set up is called off (no
// screen opens, nothing reaches the client) and nothing asks again.
TEST(ChooseTeamWindow, CancelCallsTheGameOffAtEveryWayOutOfThePreferences) {
  enum class Way { Ok, Escape, CloseBox };
  for (Way way : {Way::Ok, Way::Escape, Way::CloseBox}) {
    SCOPED_TRACE(way == Way::Ok ? "Ok" : way == Way::Escape ? "Escape" : "the close box");
    Pair p;
    ASSERT_TRUE(p.Connect());
    Session& h = p.host.s;
    h.settings.SettingsRecord.ScreenName = "Host";
    h.game.GameSessionOpen = true;  // a game set up, not begun
    int asked = 0;
    int preferencesShown = 0;
    bool stuck = false;
    // Each turn of the event loop: what the user does with the window in front.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* choose = qobject_cast<ui::ChooseTeamDialog*>(modal)) {
        ++asked;
        choose->CancelButton()->click();
        return;
      }
      auto* prefs = qobject_cast<QDialog*>(modal);
      if (!prefs || prefs->objectName() != "ZOGAMEsetup") return;
      if (++preferencesShown > 1) {
        // Still open after its way out was taken: the test ends the window itself.
        stuck = true;
        prefs->done(QDialog::Rejected);
        return;
      }
      // Done after this turn: the window asked next waits in an event loop of its own, where
      // this timer must tick again.
      QTimer::singleShot(0, prefs, [prefs, way] {
        if (way == Way::Ok) {
          for (auto* b : prefs->findChildren<QPushButton*>())
            if (b->text() == "&Ok") b->click();
        } else if (way == Way::Escape) {
          QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(prefs, &escape);
        } else {
          prefs->close();
        }
      });
    });
    user.start(20);
    const int beepsBefore = p.host.desktop.beeps;
    ui::ShowGamePreferences(nullptr, h, p.host.desktop);
    user.stop();
    EXPECT_FALSE(stuck) << "the preferences stayed open";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(p.host.desktop.beeps - beepsBefore, 1);
    EXPECT_FALSE(h.game.GameSessionOpen);
    EXPECT_EQ(h.game.RemoteClientSide, 0);
    EXPECT_EQ(h.game.RemoteHostSide, 0);
    EXPECT_EQ(PlayPreparedGame(h), PlayOutcome::Refused);
    // The session goes on, and the client was sent no game.
    WaitFor([] { return false; }, 200);
    EXPECT_TRUE(h.app.InternetHost);
    EXPECT_TRUE(p.client.s.app.InternetClient);
    EXPECT_FALSE(p.client.s.game.GameSessionOpen);
    EXPECT_EQ(p.client.net->clientScreen(), nullptr);
  }
}

TEST(GameStartLoopback, TheClientsScreenShowsTheHostsDecisions) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  Session& h = p.host.s;
  Session& c = p.client.s;
  // The client's own league calls its teams otherwise (in memory: its files stay as they are).
  for (TeamRecord& team : c.league.TeamTable)
    if (!Trim(team.City).empty()) team.City = "Fort Lauderdale";
  const auto clientFilesBefore = FolderBytes(p.client.games.league().folder);

  ui::GameScreen* hostScreen = p.StartGame();
  ASSERT_NE(hostScreen, nullptr);
  ui::GameScreen* clientScreen = p.client.net->clientScreen();
  EXPECT_TRUE(c.game.GameStarted);
  EXPECT_EQ(c.game.GameRunning, 1);
  EXPECT_EQ(c.game.LocalSide, 1);

  GameScreenController& hc = hostScreen->controller();
  bool offenseShot = false;
  bool defenseCallShot = false;
  int stops = 0;
  // The host's plays are shown as they are played: the test follows the first few stops, on
  // until the client has had an offense decision of its own.
  while (!h.game.GameOver && (stops < 6 || !offenseShot) && stops < 40) {
    ++stops;
    // The client has shown this stop's play box.
    ASSERT_TRUE(WaitFor([&] {
      return p.client.net->core().Untaken(net::Role::Client) == 0 && c.game.GameState == h.game.GameState &&
             c.game.GameClock == h.game.GameClock && c.game.PromptedSide == h.game.PromptedSide &&
             clientScreen->controller().LastStop().state == h.game.GameState && !clientScreen->EngineRunning();
    })) << "stop " << stops << " " << h.game.GameState.str();
    QApplication::processEvents();
    const bool clientDecides = h.game.PromptedSide == h.game.RemoteClientSide;
    // The client's buttons are the host's for the client's own decision, and all off for the
    // host's (they would refuse the click).
    for (PlayButton b : {PlayButton::Shoot, PlayButton::Drive, PlayButton::Pass, PlayButton::Fastbreak,
                         PlayButton::FreeThrow, PlayButton::Continue, PlayButton::Computer, PlayButton::Timeout})
      EXPECT_EQ(clientScreen->Button(b)->isEnabled(), HostShows(h, hc, b) && clientDecides)
          << static_cast<int>(b) << " at stop " << stops << " " << h.game.GameState.str();
    // Burn, Force 3 and Hold too are off while the host's side decides.
    for (const char* call : {"BurnCommand", "Force3Command", "HoldBallCommand"})
      EXPECT_EQ(clientScreen->findChild<QPushButton*>(call)->isEnabled(), clientDecides)
          << call << " at stop " << stops << " " << h.game.GameState.str();
    // Green only for the client's own decision.
    const QPushButton* go = clientScreen->Button(PlayButton::Continue);
    if (go->isEnabled()) { EXPECT_EQ(go->styleSheet().contains("rgb(0, 192, 0)"), clientDecides) << "stop " << stops; }
    if (clientDecides && h.game.GameState == "OFFENSE" && !offenseShot) {
      Shot(clientScreen, "h-h2h-client-offense.png");
      offenseShot = true;
    }
    if (clientDecides && h.game.GameState == "DEFENSE-CALL" && !defenseCallShot) {
      EXPECT_TRUE(clientScreen->PlayBox()->defenseFrame->isVisible());
      Shot(clientScreen, "h-h2h-client-defense-call.png");
      defenseCallShot = true;
    }
    if (!clientDecides) {
      // The client's buttons do nothing while the host's side decides.
      const std::size_t untaken = p.host.net->core().Untaken(net::Role::Host);
      clientScreen->Button(PlayButton::Continue)->click();
      clientScreen->Button(PlayButton::Computer)->click();
      QApplication::processEvents();
      EXPECT_EQ(p.host.net->core().Untaken(net::Role::Host), untaken);
      EXPECT_EQ(c.game.GameState, h.game.GameState);
    }
    // The host's coach decides.
    Game& g = h.game;
    if (g.GameState == "DEFENSE-CALL") {
      const std::int16_t local = g.LocalSide;
      g.LocalSide = g.PromptedSide;
      hc.DefenseOkClicked(2, 0);
      g.LocalSide = local;
    } else if (!clientDecides && g.GameState == "OFFENSE" && hc.LastPrompt().Enabled(PlayButton::Shoot)) {
      hc.ShootClicked();
    } else {
      const std::vector<PlayButton> offered = OfferedButtons(h, hc.LastStop());
      if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end()) hc.RunComputerChosen();
      else hc.RunContinueChosen();
    }
  }
  EXPECT_GT(stops, 5);
  EXPECT_TRUE(offenseShot);
  // The client's title and Match tab name the host's two teams, not its own league's.
  const QString visitor = QString::fromStdString(Trim(SideTeam(h, 1).City));
  const QString home = QString::fromStdString(Trim(SideTeam(h, 2).City));
  EXPECT_NE(clientScreen->windowTitle().indexOf(visitor + " ("), -1) << clientScreen->windowTitle().toStdString();
  EXPECT_NE(clientScreen->windowTitle().indexOf(" vs " + home + " ("), -1) << clientScreen->windowTitle().toStdString();
  for (const char* name : {"MatchOffenseTeamLabel", "MatchDefenseTeamLabel"}) {
    const QLabel* label = clientScreen->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(label->text() == visitor || label->text() == home) << name << " " << label->text().toStdString();
  }

  // A defence call of the client's side, as the host's play box of one would bring it.
  if (!defenseCallShot) {
    Game& g = h.game;
    ASSERT_TRUE(WaitFor([&] { return !hostScreen->EngineRunning(); }));
    g.GameState = "DEFENSE-CALL";
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    g.PromptedSide = 1;
    DriverStop stop;
    stop.reason = DriverExit::HumanDecision;
    stop.promptedSide = 1;
    stop.state = "DEFENSE-CALL";
    DecisionPrompt prompt;
    prompt.shown = true;
    prompt.promptedSide = 1;
    prompt.playLabelVisible = false;
    DefenseCallPanel panel;
    panel.defenseSelection = 3;
    panel.helpSelection = 1;
    panel.shooterLabel.text = "Shooter: " + RTrim(h.Rosters[2][1].ShortName);
    panel.ratingLabel = "Outside: 7  Drive: 5";
    prompt.defenseCall = panel;
    p.host.net->core().Send(net::HostPlayBoxFrame(h, stop, prompt));
    ASSERT_TRUE(WaitFor([&] { return c.game.GameState == "DEFENSE-CALL" && clientScreen->PlayBox()->defenseFrame->isVisible(); }));
    QApplication::processEvents();
    EXPECT_EQ(clientScreen->PlayBox()->defenseList->currentRow(), 3);
    EXPECT_FALSE(clientScreen->PlayBox()->offenseFrame->isVisible());
    Shot(clientScreen, "h-h2h-client-defense-call.png");
  }
  EXPECT_EQ(FolderBytes(p.client.games.league().folder), clientFilesBefore);
}


// The client's coach closes the window while a play of the host's is being shown on it (as when
// his shot waits for his click): the play's waits end at once, and the window goes once the
// play is over, not under it.
TEST(ClientGameScreen, ClosedDuringAHostsPlayGoesWhenThePlayIsOver) {
  Copy client{2, 3, "H", "H"};
  client.s.game.LocalSide = 1;
  QPointer<ui::GameScreen> screen = ui::GameScreen::OpenClient(client.s, client.desktop);
  test::DeleteScreenWhenLeaving leaving{screen};
  ASSERT_TRUE(test::WaitUntilReady(*screen));
  client.desktop.Answer(true);  // "End The Game In Progress?"
  bool stillThere = false;
  bool waitsOver = false;
  screen->ShowHostPlay([&] {
    // The click on the close box comes during one of the play's waits.
    QTimer::singleShot(0, screen.data(), [&] { screen->close(); });
    screen->pacer().Wait(200);
    screen->pacer().Wait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stillThere = !screen.isNull();
    waitsOver = stillThere && screen->pacer().Cancelled();
  });
  EXPECT_TRUE(stillThere);
  EXPECT_TRUE(waitsOver);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(screen.isNull());
  EXPECT_EQ(client.desktop.asked.size(), 1u);
}

// The client's decisions go to the host as calls; once the host has run one, its screen offers
// the decision that came next (its own play buttons as its play box has them), not the
// buttons of the decision the call answered. Both coaches press their screens' buttons.
TEST(GameStartLoopback, AfterTheClientsCallTheHostsScreenOffersTheNextDecision) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  Session& h = p.host.s;
  Session& c = p.client.s;
  ui::GameScreen* hostScreen = p.StartGame();
  ASSERT_NE(hostScreen, nullptr);
  ui::GameScreen* clientScreen = p.client.net->clientScreen();
  GameScreenController& hc = hostScreen->controller();
  const auto press = [&h](ui::GameScreen* screen) {
    if (h.game.GameState == "DEFENSE-CALL") {
      screen->PlayBox()->defenseOk->click();
      return;
    }
    for (PlayButton b : {PlayButton::Computer, PlayButton::Continue, PlayButton::FreeThrow})
      if (screen->Button(b)->isEnabled()) {
        screen->Button(b)->click();
        return;
      }
  };
  int afterCalls = 0;
  for (int stop = 0; stop < 60 && afterCalls < 3 && !h.game.GameOver; ++stop) {
    ASSERT_TRUE(WaitFor([&] {
      return p.client.net->core().Untaken(net::Role::Client) == 0 && !hostScreen->EngineRunning() &&
             !clientScreen->EngineRunning() && hc.LastStop().reason == DriverExit::HumanDecision &&
             (h.game.PromptedSide == h.game.RemoteHostSide ||
              (c.game.GameState == h.game.GameState && c.game.PromptedSide == c.game.LocalSide));
    })) << "stop " << stop;
    QApplication::processEvents();
    if (h.game.PromptedSide == h.game.RemoteHostSide) {
      press(hostScreen);
      continue;
    }
    // The host's buttons are off while the client's coach decides.
    for (PlayButton b : {PlayButton::Shoot, PlayButton::Drive, PlayButton::Pass, PlayButton::Fastbreak,
                         PlayButton::FreeThrow, PlayButton::Continue, PlayButton::Computer, PlayButton::Timeout})
      EXPECT_FALSE(hostScreen->Button(b)->isEnabled()) << static_cast<int>(b) << " at stop " << stop;
    const GameCode before = h.game.GameState;
    const std::int16_t clock = h.game.GameClock;
    press(clientScreen);
    // The host runs the call, and stops at the next decision.
    ASSERT_TRUE(WaitFor([&] {
      return !hostScreen->EngineRunning() &&
             (h.game.PromptedSide != h.game.RemoteClientSide || h.game.GameState != before || h.game.GameClock != clock);
    })) << "stop " << stop;
    QApplication::processEvents();
    if (h.game.PromptedSide != h.game.RemoteHostSide) continue;
    ++afterCalls;
    for (PlayButton b : {PlayButton::Shoot, PlayButton::Drive, PlayButton::Pass, PlayButton::Fastbreak,
                         PlayButton::FreeThrow, PlayButton::Continue, PlayButton::Computer})
      EXPECT_EQ(hostScreen->Button(b)->isEnabled(), HostShows(h, hc, b))
          << static_cast<int>(b) << " after the client's call at stop " << stop << " " << h.game.GameState.str();
  }
  EXPECT_GT(afterCalls, 0);
}

}  // namespace
