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
#include <csignal>
#include <string>
#include <vector>

#include "net/HeadToHead.h"
#include "support/TestEnv.h"

namespace {

using Lines = std::vector<std::string>;

struct ScreenSize {
  int width, height;
};

constexpr ScreenSize kLargeScreen{1920, 1080};
constexpr ScreenSize kSmallScreen{1366, 768};

std::string Text(std::string_view s) { return std::string(s); }

// A copy of the program: it is told what to do on its standard input and says what happened,
// one event a line, on its standard output.
class Copy {
 public:
  Copy(const char* role, ScreenSize screen) : role_(role) {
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

// A whole game, each coach clicking his own shots: both copies end it with the same score,
// clock, box score and play-by-play.
void PlayWholeGame(ScreenSize clientScreen, int clientSide) {
  Copy host("host", kLargeScreen);
  Copy client("client", clientScreen);
  EXPECT_EQ(client.Await("screen-size "),
            "screen-size " + std::to_string(clientScreen.width) + " " + std::to_string(clientScreen.height));
  ASSERT_TRUE(Copy::Connect(host, client));
  host.Send("start " + std::to_string(clientSide));
  const Lines hosts = host.Result(180000);
  const Lines clients = client.Result(30000);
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
  // Each coach's own shots waited for his click.
  EXPECT_FALSE(host.Await("shot", 0).empty());
  EXPECT_FALSE(client.Await("shot", 0).empty());

  EXPECT_EQ(host.Quit(), 0) << host.Errors();
  EXPECT_EQ(client.Quit(), 0) << client.Errors();
  EXPECT_FALSE(host.SanitizerReported()) << host.Errors();
  EXPECT_FALSE(client.SanitizerReported()) << client.Errors();
}

TEST(TwoPrograms, AWholeGameEndsAlikeOnBothCopiesWithTheClientOnASmallScreen) { PlayWholeGame(kSmallScreen, 1); }

TEST(TwoPrograms, AWholeGameEndsAlikeOnBothCopiesWithTheClientOnALargeScreen) { PlayWholeGame(kLargeScreen, 2); }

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

}  // namespace
