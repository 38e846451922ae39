// One copy of the program for the two-program head-to-head tests (tests/ui/net/TwoProgramsTest):
// the program's own session windows, sockets, game screens, engine and presentation, on a test
// league in a data root of its own, with a scripted coach who presses what the screen offers.
//
// It is told what to do on its standard input, one command a line, and says what happened on
// its standard output, one event a line:
//   host                 shows the host window on a free port: "listening PORT"; a call that
//                        arrives is accepted at once ("accepted"). A game of the last session
//                        still on the screen is closed first, as its user would.
//   join PORT            connects to 127.0.0.1:PORT ("joined" once the call is accepted)
//   start SIDE           (host) a new game whose side SIDE the client coaches: "started"
//   minutes N            the periods of the games to come last N minutes (two by default)
//   shots take|hold|relay  whether the coach clicks the click-to-shoot button at once (taken
//                        by default), never, or when told ("click")
//   click                (relay) the coach clicks the shot that waits
//   decide take|hold     whether the coach makes his decisions (by default) or leaves them
//                        ("deciding" once one waits for him)
//   tip enter|space|escape|mouse|display|read  how the coach closes the one-time click-to-
//                        shoot tip, shown in its own box ("tip", then "tip-closed" once it has
//                        gone); only read by default ("told ..."). With "display" the box is made
//                        the display's active window and left for the test to close through the
//                        display ("tip WINDOW-ID").
//   peek [PLAY LINES]    once the screen has shown no new line for a moment (at the place
//                        given, once it has reached it), says what it
//                        shows ("peek ...") and clicks every control it shows live, as a
//                        coach does who waits for the other coach's shot
//   gamedone real|stub   whether the game's end opens the program's own Game Finished window
//                        ("gamedone" once it is up, "gamedone-closed" once it has gone) or only
//                        says the result (by default; the host then shows the box report)
//   exit                 the coach presses Enter on the Game Finished window
//   close                the coach closes the game screen, saying Yes to its question
//   disconnect           the main window's Internet > Disconnect
//   quit                 ends the program
// Events: "screen-size W H" (the screen the windows open on), "screen" (a game screen is
// complete), "shot PLAY SHOWN|CARD" (a shot waits for this coach's click: the play's number in the
// replay list, the lines of it shown so far, the card over the court), "peek PLAY SHOWN|CARD|LIVE"
// (the play shown, the card, the live controls), "caption PLAY TEXT" (a result caption on the
// court), "play PLAY SIDE KIND" (a play of SIDE's that ended, with what the shot was: a click-to-
// shoot shot "click" or "other"), "stale-prompt PLAY LINES" (a play is shown under the line that
// asked for the game's first Continue), "closed" (the game screen has gone),
// "told TEXT" (a message for the user), "asked TITLE" (a question, answered Yes), "ended" (the session has ended) with "main-window
// usable|greyed" (whether a game is still open there), and at a game's end
// "R ..." lines (score, clock, box score and play-by-play as this copy has them) closed by
// "R end".
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/NumText.h"
#include "net/GameStart.h"
#include "season/BoxScore.h"
#include "session/EngineServices.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/ScreenPlay.h"
#include "ui/net/ClientWindow.h"
#include "ui/net/HostWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/net/TcpLink.h"
#include "ui/season/GameDoneDialog.h"

namespace zo::test {
namespace {

// The box score of either copy is dated alike.
constexpr const char* kBoxDate = "01-15-2021";

void Say(const std::string& line) {
  std::cout << line << std::endl;
}

// A desktop with a user who answers every question Yes and reads every message.
class PeerDesktop : public ui::Desktop {
 public:
  void Tell(QWidget*, const QString& text, const QString&, Icon) override {
    QString oneLine = text;
    oneLine.replace('\n', ' ');
    Say("told " + oneLine.toStdString());
  }
  bool Ask(QWidget*, const QString&, const QString& title, Icon) override {
    Say("asked " + title.toStdString());
    return true;
  }
  bool AskDefaultNo(QWidget*, const QString&, const QString& title, Icon) override {
    Say("asked " + title.toStdString());
    return true;
  }
  void Beep() override {}
  bool OpenWebPage(const QString&) override { return true; }
  bool OpenLocalFile(const QString&) override { return true; }
  bool ComposeMail(const MailMessage&) override { return true; }
  void EndProgram() override {}
  void ListSpeechVoices(QObject*, std::function<void(std::vector<std::string>)> done) override { done({}); }
  // The one-time click-to-shoot tip: by default only read; with a way to close it set, shown in
  // its own box, which the coach closes with that key or the mouse.
  void TellWithoutWaiting(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    if (tipClose_ == TipClose::Read) {
      Tell(parent, text, title, icon);
      return;
    }
    ui::Desktop::TellWithoutWaiting(parent, text, title, icon);
    auto* box = parent != nullptr ? parent->findChild<QMessageBox*>("TellWithoutWaiting") : nullptr;
    if (box == nullptr) return;
    QObject::connect(box, &QObject::destroyed, [] { Say("tip-closed"); });
    if (tipClose_ == TipClose::Display) {
      // The display's user reads it where it opened: its window gets the keyboard.
      box->activateWindow();
      Say("tip " + std::to_string(box->winId()));
      return;
    }
    Say("tip");
    QTimer::singleShot(kTipReadMs, box, [this, box] { CloseTip(*box); });
  }
  enum class TipClose { Read, Enter, Space, Escape, Mouse, Display };
  TipClose tipClose_ = TipClose::Read;

 private:
  static constexpr int kTipReadMs = 200;
  void CloseTip(QMessageBox& box) {
    if (tipClose_ == TipClose::Mouse) {
      QPushButton* ok = box.findChild<QPushButton*>();
      if (ok == nullptr) return;
      const QPoint centre = ok->rect().center();
      QMouseEvent press(QEvent::MouseButtonPress, centre, ok->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, centre, ok->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(ok, &press);
      QApplication::sendEvent(ok, &release);
      return;
    }
    const int key = tipClose_ == TipClose::Enter ? Qt::Key_Return : tipClose_ == TipClose::Space ? Qt::Key_Space : Qt::Key_Escape;
    // The key goes where the user's would: the box's focused button; a key held down repeats.
    QPointer<QWidget> target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (target.isNull()) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
};

class Peer {
 public:
  explicit Peer(bool host)
      : host_(host),
        games_(TestLeagueOptions{.teams = 2, .seed = host ? 1u : 2u}),
        s_(games_.Prepare(host ? 7 : 3, host ? "H" : "C", host ? "H" : "C")) {
    // A short game: two periods of two minutes.
    s_.league.RulesRecord.PeriodsPerGame = 2;
    s_.league.RulesRecord.MinutesPerPeriod = 2;
    SettingsRecord& set = s_.settings.SettingsRecord;
    QuietGameSettings(set);
    // The full court with its chalkboard, where a coach's own shots wait for his click.
    set.CourtSize = 1;
    set.VideoChalkboard = 1;
    set.BallMovement = 0;
    set.ClickToShoot = 1;
    set.ClickToShootTeams = 0;
    // The box score and the play-by-play each copy ends the game with.
    s_.services.ProcessGameResults = [this](Session& s) { box_ = BoxScoreLines(s, kBoxDate); };
    s_.services.WriteBoxScore = [this](Session& s) {
      if (!host_) box_ = BoxScoreLines(s, kBoxDate);
    };
    s_.services.SaveGameBox = nullptr;
    s_.services.WriteBoxReport = nullptr;
    s_.services.SpeakFinalScore = nullptr;
    ui::InternetMainWindow main;
    main.OpenClientGameScreen = [this] { return ui::GameScreen::OpenClient(s_, desktop_); };
    main.ShowGameDone = [this] {
      Result();
      if (realGameDone_) ui::ShowGameDoneDialog(s_, desktop_, nullptr);
    };
    main.Tell = [this](const QString& text) { desktop_.Tell(nullptr, text, {}, ui::Desktop::Icon::Warning); };
    net_ = std::make_unique<ui::InternetSession>(s_, nullptr, std::move(main));
    net_->SetPort(0);
    QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
    tick_.start(5);
    input_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(input_.get(), &QSocketNotifier::activated, [this] { ReadCommands(); });
  }

  ~Peer() {
    tick_.stop();
    delete hostScreen_.data();
    net_.reset();
  }

 private:
  ui::GameScreen* Screen() const { return host_ ? hostScreen_.data() : net_->clientScreen(); }

  void ReadCommands() {
    char buffer[512];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      // The test has gone: so does this copy.
      input_->setEnabled(false);
      QApplication::quit();
      return;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      commands_.push_back(pending_.substr(0, end));
      pending_.erase(0, end + 1);
    }
  }

  // The commands in the order given; one that starts a session or a game waits until the last
  // game is put away.
  void RunCommands() {
    while (!commands_.empty()) {
      const std::string& line = commands_.front();
      if ((line == "host" || line.starts_with("start ")) && !LastGamePutAway()) return;
      const std::string command = line;
      commands_.pop_front();
      Command(command);
    }
  }

  void Command(const std::string& line) {
    const std::string word = line.substr(0, line.find(' '));
    const std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
    if (word == "host") {
      ui::HostWindow* window = net_->ShowHostWindow();
      Say("listening " + std::to_string(window->link().ListeningPort()));
    } else if (word == "join") {
      net_->SetPort(static_cast<quint16>(std::stoi(rest)));
      ui::ClientWindow* window = net_->ShowClientWindow();
      window->IPText()->setText("127.0.0.1");
      window->ConnectButton()->click();
    } else if (word == "start") {
      Start(std::stoi(rest));
    } else if (word == "minutes") {
      s_.league.RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(std::stoi(rest));
    } else if (word == "shots") {
      shots_ = rest == "take" ? Shots::Take : rest == "relay" ? Shots::Relay : Shots::Hold;
    } else if (word == "tip") {
      using Close = PeerDesktop::TipClose;
      desktop_.tipClose_ = rest == "enter"    ? Close::Enter
                           : rest == "space"  ? Close::Space
                           : rest == "escape" ? Close::Escape
                           : rest == "mouse"  ? Close::Mouse
                           : rest == "display" ? Close::Display
                                              : Close::Read;
    } else if (word == "decide") {
      holdDecisions_ = rest == "hold";
      decidingSaid_ = false;
    } else if (word == "click") {
      clickTold_ = true;
    } else if (word == "peek") {
      peekAsked_ = true;
      peekShown_.clear();
      peekAt_ = rest;
    } else if (word == "gamedone") {
      realGameDone_ = rest == "real";
      // The host's game ends in the window its settings name (the box report by default).
      if (host_) s_.settings.SettingsRecord.AutoBoxAfterGame = realGameDone_ ? 0 : 1;
    } else if (word == "exit") {
      // A fresh press of the user's, through the window's own window as the display sends it.
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "ZOGAMEDONE" || !top->isVisible() || top->windowHandle() == nullptr) continue;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &press);
        break;
      }
    } else if (word == "close") {
      if (ui::GameScreen* screen = Screen()) screen->close();
    } else if (word == "disconnect") {
      net_->Disconnect();
    } else if (word == "quit") {
      QApplication::quit();
    }
  }

  // The game the host's user went on with after its session ended is closed (as its user would
  // before hosting again: closing a game screen ends the session it belongs to), once its
  // engine has stopped; one played to its end is only put away. False until it has gone.
  bool LastGamePutAway() {
    if (hostScreen_.isNull()) return true;
    if (hostScreen_->isHidden()) {
      hostScreen_->deleteLater();
      hostScreen_ = nullptr;
      return true;
    }
    if (!hostScreen_->Closing()) hostScreen_->close();
    return false;
  }

  // The host's user sets up the next game: the two teams again, the opponent's side, the game's
  // start sent, the screen opened.
  void Start(int clientSide) {
    games_.Prepare(7, "H", "H");
    net::SetInternetHost(s_, s_.app.InternetHost);
    resultSaid_ = false;
    box_.clear();
    net::ChooseOpponentSide(s_, clientSide);
    s_.app.SendGameToClient();
    hostScreen_ = ui::GameScreen::Open(s_, desktop_);
    Say("started");
  }

  void Tick() {
    RunCommands();
    WatchGameDone();
    if (host_ && net_->core().hostState() == net::HostState::CallWaiting) {
      net_->hostWindow()->AcceptButton()->click();
      Say("accepted");
    }
    const bool inSession = s_.app.InternetHost || s_.app.InternetClient;
    if (!host_ && inSession && !joined_) Say("joined");
    if (!host_) joined_ = inSession;
    if (wasInSession_ && !inSession) {
      Say("ended");
      // What the main window's commands go by: a game still open greys them.
      Say(std::string("main-window ") + (s_.game.GameSessionOpen ? "greyed" : "usable"));
    }
    wasInSession_ = inSession;

    ui::GameScreen* screen = Screen();
    // The screen last shown is watched until it is deleted (the client's is put away at the
    // game's end first).
    if (screen != nullptr && screen != shownScreen_) {
      shownScreen_ = screen;
      // (The host's next game is set up by "start"; the client's comes with its screen.)
      if (!host_) resultSaid_ = false;
      screenSaid_ = false;
      staleSaid_ = false;
      closedSaid_ = false;
    }
    if (shownScreen_.isNull() && !closedSaid_) {
      closedSaid_ = true;
      if (screenSaid_) Say("closed");
    }
    if (screen == nullptr || !screen->Ready() || screen->Closing()) return;
    if (!screenSaid_) {
      screenSaid_ = true;
      // The game's waits pass twenty times as fast (the host's longest wait for its client's
      // answer still some thirty seconds).
      screen->pacer().SetTimeScale(0.05);
      Say("screen");
    }
    WatchCourt(*screen);
    WatchPlays(*screen);
    if (peekAsked_) PeekOnceStill(*screen);
    if (screen->ClickToShootShown()) {
      if (!shotSaid_) {
        shotSaid_ = true;
        clickTold_ = false;
        Say("shot " + Shown(*screen) + "|" + CardShown(*screen));
      }
      if (shots_ == Shots::Take || (shots_ == Shots::Relay && clickTold_)) screen->ClickToShootButton()->click();
      return;
    }
    shotSaid_ = false;
    if (host_ && s_.game.GameOver && screen->isHidden() && !resultSaid_) Result();
    if (!screen->EngineRunning() && !decisionQueued_) {
      decisionQueued_ = true;
      QTimer::singleShot(0, [this] {
        decisionQueued_ = false;
        Decide();
      });
    }
  }

  // The Game Finished window, said as it comes up and as it goes.
  void WatchGameDone() {
    bool up = false;
    for (QWidget* top : QApplication::topLevelWidgets())
      up = up || (top->objectName() == "ZOGAMEDONE" && top->isVisible());
    if (up == gameDoneUp_) return;
    gameDoneUp_ = up;
    if (up && host_) Result();  // the host's game is over once its window is up
    if (!up) {
      Say("gamedone-closed");
      return;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "ZOGAMEDONE" && top->isVisible()) Say("gamedone " + std::to_string(top->winId()));
  }

  // Presses what the screen offers this copy's coach (nothing while the other coach decides:
  // the buttons are off then).
  void Decide() {
    ui::GameScreen* screen = Screen();
    if (screen == nullptr || !screen->Ready() || screen->EngineRunning() || screen->Closing() || !screen->isVisible())
      return;
    const Game& g = s_.game;
    if (g.GameOver || g.LocalSide == 0 || g.PromptedSide != g.LocalSide) return;
    if (holdDecisions_) {
      if (!decidingSaid_) Say("deciding");
      decidingSaid_ = true;
      return;
    }
    if (g.GameState == "DEFENSE-CALL") {
      QPushButton* ok = screen->PlayBox()->defenseOk;
      if (ok->isVisible() && ok->isEnabled()) ok->click();
      return;
    }
    // Every other offense shoots, so there are shots for the click.
    const bool shoot = g.GameState == "OFFENSE" && offenses_++ % 2 == 0;
    for (PlayButton b : {PlayButton::Shoot, PlayButton::Computer, PlayButton::Continue, PlayButton::FreeThrow}) {
      if (b == PlayButton::Shoot && !shoot) continue;
      QPushButton* button = screen->Button(b);
      if (button != nullptr && button->isEnabled()) {
        button->click();
        return;
      }
    }
  }

  // The play being shown as the replay list has it: its number (the plays before it) and the
  // lines of it shown so far.
  static std::string Shown(const ui::GameScreen& screen) {
    int plays = 0, lines = 0;
    for (const std::string& line : screen.ReplayListLines()) {
      if (line.starts_with("-----")) {
        ++plays;
        lines = 0;
      } else {
        ++lines;
      }
    }
    return std::to_string(plays) + " " + std::to_string(lines);
  }
  static int PlayNumber(const ui::GameScreen& screen) { return std::stoi(Shown(screen)); }

  // The player card over the court: its header, or "-".
  static std::string CardShown(const ui::GameScreen& screen) {
    const ui::PlayerPopupCard* card = screen.Popups() != nullptr ? screen.Popups()->Card() : nullptr;
    if (card == nullptr || !card->isVisible()) return "-";
    return Trim(card->Header()->text().toStdString());
  }

  // The result captions on the court, each said once as it appears.
  void WatchCourt(const ui::GameScreen& screen) {
    const ui::CourtWidget* court = screen.Court();
    if (court == nullptr) return;
    const CourtLabel& label = court->Scene().PopupPlayResultLabel;
    const std::string caption = label.Visible ? Trim(label.Caption) : "";
    if (caption == lastCaption_) return;
    lastCaption_ = caption;
    if (!caption.empty()) Say("caption " + std::to_string(PlayNumber(screen)) + " " + caption);
  }

  // Each play as it is shown, said once it has ended: the side that had the ball and whether
  // its shot is one that the click-to-shoot settings ("In,Out,Three" for every coach) make wait
  // for that side's coach: a jump shot at the basket or the shot after a kick-out pass, not a
  // dunk, a layup or a play that ends in a turnover, a steal or a foul before the shot.
  void WatchPlays(const ui::GameScreen& screen) {
    const Game& g = s_.game;
    const std::string shown = Shown(screen);
    const int play = PlayNumber(screen);
    if (play != watchedPlay_) {
      if (watchedSide_ != 0)
        Say("play " + std::to_string(watchedPlay_) + " " + std::to_string(watchedSide_) + " " +
            (watchedClick_ ? "click" : "other"));
      watchedPlay_ = play;
      watchedSide_ = 0;
    }
    if (g.PlayBeingShown != 1 || shown.ends_with(" 0")) return;
    // (The line that asked for the game's first Continue is over once a play is shown.)
    const QLabel* prompt = screen.findChild<QLabel*>("PlayLabel");
    if (prompt != nullptr && prompt->isVisible() && screen.Prompt() == "Click 'Continue' To Begin Game." && !staleSaid_) {
      staleSaid_ = true;
      Say("stale-prompt " + shown);
    }
    const std::string kind = Trim(g.Play.ShownPlayKind.str());
    const std::string r = Trim(g.ResultCode.str());
    const auto oneOf = [](const std::string& v, std::initializer_list<const char*> set) {
      return std::any_of(set.begin(), set.end(), [&v](const char* e) { return v == e; });
    };
    bool atBasket = false;
    for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line) atBasket = atBasket || g.Lines.BallPosition(line) == 6;
    const bool shot = oneOf(kind, {"INSIDE", "OUTSIDE", "THREE"}) ||
                      (g.Play.KickOutShooterPosition > 0 && oneOf(r, {"G", "GF", "G3F", "M", "MF", "M3F"}));
    watchedSide_ = g.Play.PreviousOffenseSide;
    watchedClick_ = shot && atBasket && !oneOf(r, {"TO", "ST", "F0", "F1", "F2", "F2-1", "F1-1", "OF"}) &&
                    !g.Play.DunkShot && g.Play.LayupNarrated != 1;
  }

  // The look is taken once the screen has stood still for a while (has shown as much of the play
  // as it will before the other coach's click).
  void PeekOnceStill(ui::GameScreen& screen) {
    const std::string shown = Shown(screen);
    // Asked for a place: the look waits until the screen has reached it (however busy the
    // machine is), and is taken at once should the screen move on past it.
    if (!peekAt_.empty()) {
      if (shown == peekAt_) peekReached_ = true;
      if (!peekReached_) return;
      if (shown != peekAt_) {
        peekAsked_ = false;
        peekAt_.clear();
        peekReached_ = false;
        Peek(screen);
        return;
      }
    }
    if (shown != peekShown_) {
      peekShown_ = shown;
      peekStill_.start();
      return;
    }
    if (peekStill_.elapsed() < kStillMs) return;
    peekAsked_ = false;
    peekAt_.clear();
    peekReached_ = false;
    Peek(screen);
  }

  // What a coach sees while the other coach's shot waits, and his clicks on every control that
  // looks live.
  void Peek(ui::GameScreen& screen) {
    std::string live;
    const auto note = [&live](QPushButton* b, const char* name) {
      if (b == nullptr || !b->isVisible() || !b->isEnabled() || !b->window()->isEnabled()) return false;
      live += std::string(live.empty() ? "" : ",") + name;
      return true;
    };
    std::vector<QPushButton*> clicks;
    const struct {
      PlayButton b;
      const char* name;
    } plays[] = {{PlayButton::Computer, "CPU"},        {PlayButton::Shoot, "Shoot"},
                 {PlayButton::Continue, "Continue"},   {PlayButton::Drive, "Drive"},
                 {PlayButton::Pass, "Pass"},           {PlayButton::FreeThrow, "FreeThrow"},
                 {PlayButton::Fastbreak, "Fastbreak"}, {PlayButton::QuickPass, "QuickPass"},
                 {PlayButton::Timeout, "Timeout"}};
    for (const auto& p : plays)
      if (note(screen.Button(p.b), p.name)) clicks.push_back(screen.Button(p.b));
    for (const char* call : {"BurnCommand", "Force3Command", "HoldBallCommand", "BenchCommand"})
      if (QPushButton* b = screen.findChild<QPushButton*>(call); note(b, call)) clicks.push_back(b);
    if (note(screen.PlayBox()->defenseOk, "DefenseOk")) clicks.push_back(screen.PlayBox()->defenseOk);
    if (note(screen.ClickToShootButton(), "ClickToShoot")) clicks.push_back(screen.ClickToShootButton());
    Say("peek " + Shown(screen) + "|" + CardShown(screen) + "|" + (live.empty() ? "-" : live));
    // (A timeout would stop the game for its dialog: its button is only noted.)
    for (QPushButton* b : clicks)
      if (b != screen.Button(PlayButton::Timeout)) b->click();
  }

  void Result() {
    if (resultSaid_) return;
    resultSaid_ = true;
    const Game& g = s_.game;
    Say("R score " + std::to_string(g.Side(1).GameScores) + " " + std::to_string(g.Side(2).GameScores));
    Say("R clock " + std::to_string(g.Period) + " " + std::to_string(g.GameClock));
    for (const std::string& line : box_) Say("R box " + RTrim(line));
    // (The client's screen has been put away by now, not yet deleted.)
    if (ui::GameScreen* screen = shownScreen_)
      for (const std::string& line : screen->ReplayListLines()) Say("R pbp " + RTrim(line));
    Say("R end");
  }

  bool host_;
  HeadlessGames games_;
  Session& s_;
  PeerDesktop desktop_;
  std::unique_ptr<ui::InternetSession> net_;
  QPointer<ui::GameScreen> hostScreen_;
  QPointer<ui::GameScreen> shownScreen_;
  QTimer tick_;
  std::unique_ptr<QSocketNotifier> input_;
  std::string pending_;
  std::deque<std::string> commands_;
  std::vector<std::string> box_;
  enum class Shots { Take, Hold, Relay };
  Shots shots_ = Shots::Take;
  bool clickTold_ = false;
  // A look asked for: taken once the screen's play has shown no new line for `kStillMs`.
  static constexpr int kStillMs = 250;
  bool peekAsked_ = false;
  std::string peekShown_;
  std::string peekAt_;  // "PLAY LINES" the look waits for; empty: any place
  bool peekReached_ = false;
  QElapsedTimer peekStill_;
  std::string lastCaption_;
  int watchedPlay_ = -1;
  int watchedSide_ = 0;
  bool watchedClick_ = false;
  bool staleSaid_ = false;
  bool joined_ = false;
  bool wasInSession_ = false;
  bool screenSaid_ = false;
  bool closedSaid_ = true;
  bool shotSaid_ = false;
  bool resultSaid_ = false;
  bool decisionQueued_ = false;
  bool holdDecisions_ = false;
  bool realGameDone_ = false;  // the program's own Game Finished window at the end
  bool gameDoneUp_ = false;
  bool decidingSaid_ = false;
  int offenses_ = 0;
};

}  // namespace
}  // namespace zo::test

int main(int argc, char** argv) {
  const std::string role = argc > 1 ? argv[1] : "";
  if (role != "host" && role != "client") {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "peer") << " host|client\n";
    return 2;
  }
  // A data root of its own under the test's temporary folder, removed at the end.
  zo::test::SetUpTestDataRoot();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int rc = 0;
  {
    QApplication app(argc, argv);
    // (The program's main window would keep it running between its windows.)
    QApplication::setQuitOnLastWindowClosed(false);
    // The screen the windows open on, as the test asked for it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::cout << "screen-size " << screen.width() << " " << screen.height() << std::endl;
    zo::test::Peer peer(role == "host");
    rc = QApplication::exec();
  }
  zo::test::TearDownTestDataRoot();
  return rc;
}
