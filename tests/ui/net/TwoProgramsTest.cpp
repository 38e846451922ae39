// Head-to-head as two people play it: two copies of the program, each a process of its own with
// a data root of its own and a screen of its own size, over 127.0.0.1 (the copy is the program
// tests/peer/HeadToHeadPeer.cpp: the program's session windows, sockets, game screens and engine,
// with a scripted coach who presses what his screen offers and clicks his shots).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "net/HeadToHead.h"
#include "support/TestEnv.h"
#include "ui/net/VirtualDisplay.h"

namespace {

using Lines = std::vector<std::string>;
using zo::test::VirtualDisplay;

struct ScreenSize {
  int width, height;
};

constexpr ScreenSize kLargeScreen{1920, 1080};
constexpr ScreenSize kSmallScreen{1366, 768};

std::string Text(std::string_view s) { return std::string(s); }

// A copy of the program: it is told what to do on its standard input and says what happened,
// one event a line, on its standard output. Its windows open on a screen of the size given, or
// on a virtual display (whose screen is the display's).
class Copy {
 public:
  Copy(const char* role, ScreenSize screen, const VirtualDisplay* display = nullptr) : role_(role) {
    const std::filesystem::path folder = zo::test::FreshFolder(role);
    const QString config = QString::fromStdString((folder / "screen.json").string());
    QFile file(config);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .toUtf8());
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    if (display != nullptr) {
      env.insert("QT_QPA_PLATFORM", "xcb");
      env.insert("DISPLAY", display->Name());
      // On a real display Qt's platform reaches the session bus, whose library keeps a buffer to
      // the end: no leak of the program's (the sanitizer build's leak check would say one).
      const std::filesystem::path suppressions = folder / "leaks.supp";
      std::ofstream(suppressions) << "leak:libdbus-1.so\n";
      const QString lsan = env.value("LSAN_OPTIONS");
      env.insert("LSAN_OPTIONS", (lsan.isEmpty() ? QString() : lsan + ":") + "suppressions=" +
                                     QString::fromStdString(suppressions.string()));
    }
    // Its data root is made under a folder of this test's.
    env.insert("TMPDIR", QString::fromStdString(folder.string()));
    process_.setProcessEnvironment(env);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { Read(); });
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this] { errors_ += process_.readAllStandardError().toStdString(); });
    process_.start(QStringLiteral(ZO_H2H_PEER), {QString::fromUtf8(role)});
    EXPECT_TRUE(process_.waitForStarted(10000)) << role;
  }
  ~Copy() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10000);
  }

  void Send(const std::string& command) { process_.write((command + "\n").c_str()); }

  // The first event not yet taken that begins with `prefix` (events are taken in any order),
  // waiting up to `ms` for it; empty when none came.
  std::string Await(const std::string& prefix, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    const int limit = zo::test::WaitLimitMs(ms);
    for (;;) {
      const auto it =
          std::find_if(events_.begin(), events_.end(), [&](const std::string& e) { return e.starts_with(prefix); });
      if (it != events_.end()) {
        std::string event = *it;
        events_.erase(it);
        return event;
      }
      if (clock.elapsed() > limit || process_.state() == QProcess::NotRunning) return {};
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
  // The first event not yet taken that begins with `prefix`, without waiting; empty when none.
  std::string Take(const std::string& prefix) {
    const auto it =
        std::find_if(events_.begin(), events_.end(), [&](const std::string& e) { return e.starts_with(prefix); });
    if (it == events_.end()) return {};
    std::string event = *it;
    events_.erase(it);
    return event;
  }
  bool Has(const std::string& prefix) const {
    return std::any_of(events_.begin(), events_.end(), [&](const std::string& e) { return e.starts_with(prefix); });
  }
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // Waits for an event; its time in milliseconds, or -1 when it did not come.
  qint64 MsUntil(const std::string& prefix, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    return Await(prefix, ms).empty() ? -1 : clock.elapsed();
  }
  // The game's end as this copy has it: its "R" lines without the mark.
  Lines Result(int ms) {
    Lines lines;
    for (;;) {
      const std::string line = Await("R ", ms);
      if (line.empty() || line == "R end") return lines;
      lines.push_back(line.substr(2));
    }
  }
  // Sets the host listening and has the client join it: true once both are in the session.
  static bool Connect(Copy& host, Copy& client) {
    host.Send("host");
    const std::string listening = host.Await("listening ");
    if (listening.empty()) return false;
    client.Send("join " + listening.substr(10));
    return !client.Await("joined").empty() && !host.Await("accepted").empty();
  }
  // Ends the copy: its exit code, or -1 when it did not end of itself.
  int Quit() {
    Send("quit");
    if (!process_.waitForFinished(zo::test::WaitLimitMs(30000))) return -1;
    Drain();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // What the sanitizers (in a build with them) reported.
  bool SanitizerReported() const {
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
      if (errors_.find(report) != std::string::npos) return true;
    return false;
  }
  const std::string& Errors() const { return errors_; }

 private:
  void Read() {
    partial_ += process_.readAllStandardOutput().toStdString();
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
      events_.push_back(partial_.substr(0, end));
      if (qEnvironmentVariableIsSet("ZO_PEER_ECHO")) std::cerr << role_ << ": " << events_.back() << std::endl;
      partial_.erase(0, end + 1);
    }
  }
  void Drain() {
    Read();
    errors_ += process_.readAllStandardError().toStdString();
  }

  const char* role_;
  QProcess process_;
  std::string partial_;
  Lines events_;
  std::string errors_;
};

Lines Starting(const Lines& lines, std::string_view prefix) {
  Lines out;
  for (const std::string& line : lines)
    if (line.starts_with(prefix)) out.push_back(line.substr(prefix.size()));
  return out;
}

// The box score's players and team totals: the team extras below them (second-chance and paint
// points, team rebounds, the players who did not play) come from the host's whole event log,
// which no message carries.
Lines BoxWithoutExtras(const Lines& result) {
  Lines box = Starting(result, "box ");
  box.erase(std::find_if(box.begin(), box.end(), [](const std::string& l) { return l.starts_with(" Second Chance"); }),
            box.end());
  return box;
}

// What the two copies said of a game's shots while it was played.
struct ShotWatch {
  // A shot that waited for its coach's click, and what the other copy showed meanwhile (once
  // it stood still): the play's number and its lines shown, the card over the court, the
  // controls that looked live.
  struct Shot {
    int play = 0, lines = 0;
    std::string card;
    int otherPlay = -1, otherLines = -1;
    std::string otherCard, otherLive;
  };
  std::vector<Shot> shots[2];  // [0] the host's coach's, [1] the client's coach's
  // The result captions each copy showed, by play.
  std::map<int, Lines> captions[2];
  // The host's plays: the side that had the ball, and whether its shot is a click-to-shoot one.
  std::map<int, std::pair<int, bool>> plays;
};

// "P L|REST": the play's number, its lines shown and what follows.
std::string ReadPlace(const std::string& text, int& play, int& lines) {
  std::istringstream in(text);
  in >> play >> lines;
  const std::size_t bar = text.find('|');
  return bar == std::string::npos ? "" : text.substr(bar + 1);
}

// Plays the game the host has been told to start to its end (the host's "R end"): each coach's
// shot that waits for his click is looked at on the other copy, whose coach meanwhile clicks
// whatever it shows live, and only then clicked. With the copies on virtual displays, the
// click-to-shoot tip that a copy shows there is closed by Return pressed on its display.
ShotWatch PlayRelayed(Copy& host, Copy& client, int limitMs, const VirtualDisplay* displays[2] = nullptr) {
  ShotWatch watch;
  Copy* copies[2] = {&host, &client};
  QElapsedTimer clock;
  clock.start();
  while (!host.Has("R end") && clock.elapsed() < zo::test::WaitLimitMs(limitMs) && host.Running() && client.Running()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int c = 0; c < 2; ++c) {
      const std::string shot = copies[c]->Take("shot ");
      if (!shot.empty()) {
        ShotWatch::Shot s;
        s.card = ReadPlace(shot.substr(5), s.play, s.lines);
        Copy& other = *copies[1 - c];
        // The other copy is looked at once it stands where it should (the host at the client's
        // shot, the client before the host's play), however long the machine takes to get there.
        other.Send("peek " + std::to_string(s.play) + " " + std::to_string(c == 1 ? s.lines : 0));
        const std::string seen = other.Await("peek ", 30000);
        if (!seen.empty()) {
          const std::string rest = ReadPlace(seen.substr(5), s.otherPlay, s.otherLines);
          s.otherCard = rest.substr(0, rest.find('|'));
          s.otherLive = rest.substr(rest.find('|') + 1);
        }
        watch.shots[c].push_back(s);
        copies[c]->Send("click");
      }
      if (displays != nullptr) {
        if (const std::string tip = copies[c]->Take("tip "); !tip.empty()) {
          EXPECT_TRUE(displays[c]->PressKey(tip.substr(4), "Return")) << "xdotool pressed no key";
        }
      }
      for (std::string e; !(e = copies[c]->Take("caption ")).empty();) {
        int play = 0;
        std::istringstream in(e.substr(8));
        in >> play;
        std::string text;
        std::getline(in >> std::ws, text);
        watch.captions[c][play].push_back(text);
      }
    }
    for (std::string e; !(e = host.Take("play ")).empty();) {
      int play = 0, side = 0;
      std::string kind;
      std::istringstream(e.substr(5)) >> play >> side >> kind;
      watch.plays[play] = {side, kind == "click"};
    }
  }
  return watch;
}

// The captions that name a shot's player: a three, a dunk, a block.
Lines ShotCaptions(const Lines& captions) {
  Lines out;
  for (const std::string& c : captions)
    if (c.starts_with("3 ") || c.starts_with("DUNK - ") || c.starts_with("BLOCKED - ")) out.push_back(c);
  return out;
}

// The name a three's caption gives ("3 NAME!" or "3 NAME And 1!"), or empty.
std::string ThreeShooter(const Lines& captions) {
  for (const std::string& c : captions) {
    if (!c.starts_with("3 ")) continue;
    std::string name = c.substr(2);
    if (const std::size_t and1 = name.find(" And 1"); and1 != std::string::npos) name.resize(and1);
    if (name.ends_with('!')) name.pop_back();
    return name;
  }
  return {};
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Each coach's click-to-shoot shots (by the host's account of the plays) all waited for his
// click; during each wait the other copy showed nothing of the shot (the host the client's play
// up to it, the client none of the host's play), no control live and no other player's card; both copies named the same players in their captions, and
// the waiting coach's card the three's shooter.
void ExpectShotsWaitedOnTheirOwnScreens(const ShotWatch& watch, int clientSide) {
  const char* coaches[2] = {"the host's coach", "the client's coach"};
  for (int c = 0; c < 2; ++c) {
    const int side = c == 1 ? clientSide : 3 - clientSide;
    std::set<int> waited;
    for (const ShotWatch::Shot& s : watch.shots[c]) waited.insert(s.play);
    int clickShots = 0;
    for (const auto& [play, what] : watch.plays) {
      if (what.first == side && what.second) {
        ++clickShots;
        EXPECT_TRUE(waited.contains(play)) << coaches[c] << ": the shot of play " << play << " did not wait for his click";
      }
    }
    EXPECT_GE(clickShots, 3) << coaches[c] << ": too few click-to-shoot shots to tell";
    for (const ShotWatch::Shot& s : watch.shots[c]) {
      const auto play = watch.plays.find(s.play);
      if (play != watch.plays.end()) {
        EXPECT_EQ(play->second.first, side) << coaches[c] << " clicked a shot of the other side's (play " << s.play << ")";
      }
      EXPECT_NE(s.card, "-") << coaches[c] << ": no shooter card at play " << s.play;
      // The host shows the client's play up to the shot; the client is sent the host's play
      // once its coach has clicked.
      const int otherLines = c == 1 ? s.lines : 0;
      EXPECT_EQ(s.otherPlay, s.play) << coaches[c] << "'s wait, play " << s.play << ": the other copy at play " << s.otherPlay;
      EXPECT_EQ(s.otherLines, otherLines) << coaches[c] << "'s wait, play " << s.play << ": the other copy showed "
                                          << s.otherLines << " of its lines, he " << s.lines;
      EXPECT_EQ(s.otherLive, "-") << coaches[c] << "'s wait, play " << s.play << ": live on the other copy";
      EXPECT_TRUE(s.otherCard == "-" || s.otherCard == s.card)
          << coaches[c] << "'s wait, play " << s.play << ": the other copy's card names " << s.otherCard << ", his "
          << s.card;
      const std::string shooter = ThreeShooter(watch.captions[c].contains(s.play) ? watch.captions[c].at(s.play) : Lines{});
      if (!shooter.empty()) {
        EXPECT_NE(Upper(s.card).find(shooter), std::string::npos)
            << coaches[c] << ", play " << s.play << ": his card " << s.card << ", the caption's three " << shooter;
      }
    }
  }
  std::set<int> captioned;
  for (const auto& byPlay : watch.captions)
    for (const auto& [play, captions] : byPlay) captioned.insert(play);
  for (int play : captioned) {
    const auto of = [&](int c) {
      const auto it = watch.captions[c].find(play);
      return it == watch.captions[c].end() ? Lines{} : ShotCaptions(it->second);
    };
    EXPECT_EQ(of(1), of(0)) << "the captions of play " << play;
  }
}

// Both copies ended the game with the same score, clock (the last period run out), box score and
// play-by-play.
void ExpectTheGameEndedAlike(Copy& host, const Lines& hosts, Copy& client, const Lines& clients) {
  ASSERT_FALSE(hosts.empty()) << host.Errors();
  ASSERT_FALSE(clients.empty()) << client.Errors();
  EXPECT_EQ(Starting(clients, "score "), Starting(hosts, "score "));
  EXPECT_EQ(Starting(clients, "clock "), Starting(hosts, "clock "));
  EXPECT_EQ(Starting(hosts, "clock "), Lines{"2 0"}) << "the last period, run out";
  const Lines hostBox = BoxWithoutExtras(hosts);
  EXPECT_GT(hostBox.size(), 20u);
  EXPECT_EQ(BoxWithoutExtras(clients), hostBox);
  const Lines hostPlays = Starting(hosts, "pbp ");
  EXPECT_GT(hostPlays.size(), 50u);
  EXPECT_EQ(Starting(clients, "pbp "), hostPlays);
}

// A whole game, each coach clicking his own shots and closing the one-time click-to-shoot tip
// `tipClosedBy` ("enter", "mouse"): both copies end it with the same score, clock, box score and
// play-by-play, and each coach's shots waited for him alone, those after the tip too.
void PlayWholeGame(ScreenSize clientScreen, int clientSide, int minutes, const std::string& tipClosedBy) {
  Copy host("host", kLargeScreen);
  Copy client("client", clientScreen);
  EXPECT_EQ(client.Await("screen-size "),
            "screen-size " + std::to_string(clientScreen.width) + " " + std::to_string(clientScreen.height));
  ASSERT_TRUE(Copy::Connect(host, client));
  for (Copy* copy : {&host, &client}) {
    copy->Send("minutes " + std::to_string(minutes));
    copy->Send("shots relay");
    copy->Send("tip " + tipClosedBy);
  }
  host.Send("start " + std::to_string(clientSide));
  const ShotWatch watch = PlayRelayed(host, client, 120000 * minutes);
  const Lines hosts = host.Result(30000);
  const Lines clients = client.Result(30000);
  ExpectTheGameEndedAlike(host, hosts, client, clients);
  for (Copy* copy : {&host, &client}) {
    EXPECT_FALSE(copy->Take("tip-closed").empty()) << "the tip was shown and closed by " << tipClosedBy;
  }
  ExpectShotsWaitedOnTheirOwnScreens(watch, clientSide);
  EXPECT_EQ(host.Take("stale-prompt"), "") << "the host's line still asked for the Continue to begin the game";
  EXPECT_EQ(client.Take("stale-prompt"), "") << "the client's line still asked for the Continue to begin the game";

  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// The tip closed by Enter on one, by the mouse on the other.
TEST(TwoPrograms, AWholeGameEndsAlikeOnBothCopiesWithTheClientOnASmallScreen) {
  PlayWholeGame(kSmallScreen, 1, 4, "enter");
}

TEST(TwoPrograms, AWholeGameEndsAlikeOnBothCopiesWithTheClientOnALargeScreen) {
  PlayWholeGame(kLargeScreen, 2, 2, "mouse");
}

// Two whole games in a row, each copy on a virtual display of its own as two people play at two
// keyboards: each coach closes the click-to-shoot tip with Return pressed and released on his
// display, and each game ends in the program's own Game Finished window on both copies, which
// each coach closes with Return on his display before the host starts the next game. Both games
// end alike on both copies, each coach's shots waiting for him.
TEST(TwoPrograms, TwoGamesInARowOnTwoDisplaysEachEndInBothCopiesGameFinishedWindows) {
  const VirtualDisplay hostDisplay(kLargeScreen.width, kLargeScreen.height);
  const VirtualDisplay clientDisplay(kSmallScreen.width, kSmallScreen.height);
  for (const VirtualDisplay* d : {&hostDisplay, &clientDisplay})
    if (!d->Ready()) GTEST_SKIP() << "The games on virtual displays are not played here: " << d->WhyNot();
  const VirtualDisplay* displays[2] = {&hostDisplay, &clientDisplay};
  Copy host("host", kLargeScreen, &hostDisplay);
  Copy client("client", kSmallScreen, &clientDisplay);
  EXPECT_EQ(client.Await("screen-size "), "screen-size 1366 768");
  ASSERT_TRUE(Copy::Connect(host, client));
  for (Copy* copy : {&host, &client}) {
    copy->Send("minutes 2");
    copy->Send("shots relay");
    copy->Send("tip display");
    copy->Send("gamedone real");
  }
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    const int clientSide = game == 1 ? 2 : 1;
    host.Send("start " + std::to_string(clientSide));
    const ShotWatch watch = PlayRelayed(host, client, 240000, displays);
    const Lines hosts = host.Result(30000);
    const Lines clients = client.Result(30000);
    ExpectTheGameEndedAlike(host, hosts, client, clients);
    ExpectShotsWaitedOnTheirOwnScreens(watch, clientSide);
    if (game == 1) {
      for (Copy* copy : {&host, &client})
        EXPECT_FALSE(copy->Take("tip-closed").empty()) << "the tip was shown and closed by Return on its display";
    }
    for (int c = 0; c < 2; ++c) {
      Copy& copy = c == 0 ? host : client;
      const std::string done = copy.Await("gamedone ");
      ASSERT_FALSE(done.empty()) << (c == 0 ? "the host's" : "the client's") << " Game Finished window" << copy.Errors();
      EXPECT_TRUE(displays[c]->PressKey(done.substr(9), "Return"));
      EXPECT_FALSE(copy.Await("gamedone-closed").empty()) << "Return on its display closed it";
    }
  }
  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// Three sessions in a row, neither copy started again: the client's coach ends the first game
// while his shot waits for his click, the host's coach the second; the host's program is killed
// during the third. Each time the other copy is told at once, and its screen goes.
TEST(TwoPrograms, SessionsEndedFromEitherSideWhileAShotWaitsAndByAKilledHost) {
  constexpr int kToldWithinMs = 5000;
  Copy host("host", kLargeScreen);
  Copy client("client", kSmallScreen);

  ASSERT_TRUE(Copy::Connect(host, client));
  client.Send("shots hold");
  host.Send("start 1");
  ASSERT_FALSE(client.Await("shot", 60000).empty()) << client.Errors();
  client.Send("close");
  const qint64 hostTold = host.MsUntil("told " + Text(zo::net::kClientLeftMessage), kToldWithinMs);
  EXPECT_GE(hostTold, 0) << "the host is told that the client has gone";
  EXPECT_FALSE(client.Await("closed").empty());
  EXPECT_FALSE(client.Await("ended").empty());
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_TRUE(client.Await("told", 0).empty()) << "the client ended the session itself";

  ASSERT_TRUE(Copy::Connect(host, client)) << "a second session";
  // The host's coach went on with the first game alone, where the shot its client left may have
  // waited for him: this session's shot is the one to wait for.
  while (!host.Take("shot").empty()) {
  }
  client.Send("shots take");
  host.Send("shots hold");
  host.Send("start 2");
  ASSERT_FALSE(host.Await("shot", 60000).empty()) << host.Errors();
  host.Send("close");
  EXPECT_GE(client.MsUntil("told " + Text(zo::net::kHostLeftMessage), kToldWithinMs), 0)
      << "the client is told that the host has gone";
  EXPECT_FALSE(client.Await("closed").empty()) << "the host's game has gone from the client's screen";
  EXPECT_FALSE(host.Await("closed").empty());
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_FALSE(client.Await("ended").empty());

  ASSERT_TRUE(Copy::Connect(host, client)) << "a third session";
  host.Send("shots take");
  host.Send("start 1");
  ASSERT_FALSE(client.Await("shot", 60000).empty()) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  host.Kill();
  EXPECT_GE(client.MsUntil("told " + Text(zo::net::kHostLeftMessage), kToldWithinMs), 0)
      << "the client is told that the host has gone";
  EXPECT_FALSE(client.Await("closed").empty());
  EXPECT_FALSE(client.Await("ended").empty());

  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// The host's coach closes his game while the client is between plays (its coach's decision
// waits, nothing is shown): the client is told at once, its screen goes, and its main window is
// usable.
TEST(TwoPrograms, TheHostsGameClosedWhileTheClientIsBetweenPlaysIsToldOnTheClient) {
  constexpr int kToldWithinMs = 5000;
  Copy host("host", kLargeScreen);
  Copy client("client", kSmallScreen);
  ASSERT_TRUE(Copy::Connect(host, client));
  client.Send("decide hold");
  host.Send("start 1");
  ASSERT_FALSE(client.Await("deciding", 60000).empty()) << client.Errors();
  host.Send("close");
  EXPECT_GE(client.MsUntil("told " + Text(zo::net::kHostLeftMessage), kToldWithinMs), 0)
      << "the client is told that the host has gone";
  EXPECT_FALSE(client.Await("closed").empty()) << "the host's game has gone from the client's screen";
  EXPECT_FALSE(client.Await("ended").empty());
  EXPECT_EQ(client.Await("main-window "), "main-window usable");
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// The host's coach closes his game while the client's shot waits for its coach's click (the
// host shows the play up to the shot and waits for the client): he is asked first, the client
// is told at once, both screens go and both main windows are usable.
TEST(TwoPrograms, TheHostsGameClosedWhileTheClientsShotWaitsIsToldOnTheClient) {
  constexpr int kToldWithinMs = 5000;
  Copy host("host", kLargeScreen);
  Copy client("client", kSmallScreen);
  ASSERT_TRUE(Copy::Connect(host, client));
  client.Send("shots hold");
  host.Send("start 1");
  ASSERT_FALSE(client.Await("shot", 60000).empty()) << client.Errors();
  host.Send("close");
  EXPECT_EQ(host.Await("asked ", kToldWithinMs), "asked End The Game In Progress?");
  EXPECT_GE(client.MsUntil("told " + Text(zo::net::kHostLeftMessage), kToldWithinMs), 0)
      << "the client is told that the host has gone";
  EXPECT_FALSE(client.Await("closed").empty()) << "the host's game has gone from the client's screen";
  EXPECT_FALSE(host.Await("closed", kToldWithinMs).empty()) << "the host's game screen has gone";
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_EQ(host.Await("main-window "), "main-window usable");
  EXPECT_FALSE(client.Await("ended").empty());
  EXPECT_EQ(client.Await("main-window "), "main-window usable");
  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// The host's Internet > Disconnect once a game has been played to its end: the client, whose
// game has finished too, is told, both sessions end and the client's main window is usable.
TEST(TwoPrograms, TheHostsDisconnectAfterAFinishedGameIsToldOnTheClient) {
  Copy host("host", kLargeScreen);
  Copy client("client", kSmallScreen);
  ASSERT_TRUE(Copy::Connect(host, client));
  for (Copy* copy : {&host, &client}) copy->Send("minutes 1");
  host.Send("start 1");
  ASSERT_FALSE(host.Result(120000).empty()) << host.Errors();
  ASSERT_FALSE(client.Result(30000).empty()) << client.Errors();
  host.Send("disconnect");
  EXPECT_FALSE(client.Await("told " + Text(zo::net::kHostLeftMessage)).empty()) << "the client is told";
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_FALSE(client.Await("ended").empty());
  EXPECT_EQ(client.Await("main-window "), "main-window usable");
  EXPECT_TRUE(host.Await("told " + Text(zo::net::kClientLeftMessage), 0).empty()) << "the host ended it itself";
  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

// The client's game played to its end opens the program's own Game Finished window; the host's
// Disconnect while it is up is told on the client within 5 s, and the coach's Enter closes it.
TEST(TwoPrograms, TheHostsDisconnectWhileTheClientsGameFinishedWindowIsUpIsToldOnTheClient) {
  constexpr int kToldWithinMs = 5000;
  Copy host("host", kLargeScreen);
  Copy client("client", kSmallScreen);
  ASSERT_TRUE(Copy::Connect(host, client));
  for (Copy* copy : {&host, &client}) copy->Send("minutes 1");
  client.Send("gamedone real");
  host.Send("start 1");
  ASSERT_FALSE(host.Result(120000).empty()) << host.Errors();
  ASSERT_FALSE(client.Result(30000).empty()) << client.Errors();
  ASSERT_FALSE(client.Await("gamedone").empty()) << client.Errors();
  host.Send("disconnect");
  EXPECT_GE(client.MsUntil("told " + Text(zo::net::kHostLeftMessage), kToldWithinMs), 0) << "the client is told";
  EXPECT_FALSE(client.Await("ended").empty());
  // The finished game's window is gone once its coach has pressed Enter.
  client.Send("exit");
  EXPECT_FALSE(client.Await("gamedone-closed").empty()) << "Enter closes it";
  EXPECT_FALSE(host.Await("ended").empty());
  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

}  // namespace
