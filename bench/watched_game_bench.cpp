// Watches seeded computer-versus-computer games on the game screen (offscreen), every wait at
// zero length, and prints the longest stretch without a visit of the event loop (the screen's
// responsiveness; goal under 16 ms) with the games' wall time.
//
// The stretches are told apart by phase: the opening (the window built and shown, up to the
// first play's lines), the play, and the closing (from the end of the game: the post-game
// update, the box report, the window deleted). Each phase's longest stretch is printed with the
// screen's named probes that ran in it (milliseconds each; "unprobed" is the engine and
// whatever the probes do not name). A stretch ends at a wait of the screen's pacer or at a tick
// of a 1 ms timer (any other visit of the event loop, a dialog's own loop among them), so a
// figure can be up to about a millisecond long. Each phase also gives its longest stretch by the
// GUI thread's own CPU time (a loaded machine's waits for a core left out). Each probe's largest
// share of any one stretch
// follows (what a probe costs where the longest stretch is another's). "engine from Start" is the pacer's own figure
// from the Start click on (the figure this benchmark printed before it had phases): the longest
// time between two of the pacer's waits, which can span another event loop (a dialog's); the
// benchmark prints how many visits of the event loop the longest spanned, so it can be told a
// stretch or not. The window opens in steps as the program opens it (`Opening::InSteps`), after the
// font warm-up the program starts with (`FontWarmUp`).
//
// Usage: watched_game_bench [games] (default 3). With ZO_SCREENSHOT_DIR set, pictures of the
// first game's screen at fixed points of the game are saved there (the same game gives the
// same pictures, so two builds can be compared); ZO_SCREEN_SIZE=<width>x<height> shows the
// window at that size; ZO_BENCH_STRETCHES=<ms> lists every stretch of at least that length;
// with ZO_BENCH_EVENTS set, the time outside the screen's probes is named by the event being
// delivered (its type number and receiver's class) and each widget's paint in it. The games are
// watched on the half court with the ball movement on; ZO_BENCH_BALL_MOVEMENT=0 turns it off,
// ZO_BENCH_COURT_SIZE=1 watches the full court's shot animation.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "session/Session.h"
#include "session/EngineServices.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/app/FontWarmUp.h"
#include "ui/game/GameScreen.h"

namespace {

enum Phase { kOpening, kPlay, kClosing, kPhases };
constexpr const char* kPhaseNames[kPhases] = {"opening", "play", "closing"};

struct Longest {
  double ms = 0;
  std::string where;
  // The longest stretch by the GUI thread's own CPU time: what a loaded machine's waits for a
  // core leave out.
  double cpuMs = 0;
};

// The calling thread's CPU time.
qint64 ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The stretches between visits of the event loop, with the time of each probe in them.
class StretchMeter {
 public:
  // With ZO_BENCH_STRETCHES=<ms>, every stretch of at least that many milliseconds is listed.
  StretchMeter() : listFromMs_(qEnvironmentVariableIntValue("ZO_BENCH_STRETCHES")) { clock_.start(); }

  void Begin(Phase phase) {
    start_ = segmentStart_ = clock_.nsecsElapsed();
    cpuStart_ = ThreadCpuNs();
    phase_ = phase;
    segments_.clear();
    running_ = true;
  }
  // The stretch ends; a stretch that ends after the game is over belongs to the closing.
  void End(bool gameOver) {
    if (!running_) return;
    CloseSegment();
    running_ = false;
    const double ms = static_cast<double>(clock_.nsecsElapsed() - start_) / 1e6;
    const double cpuMs = static_cast<double>(ThreadCpuNs() - cpuStart_) / 1e6;
    const Phase phase = gameOver ? kClosing : phase_;
    for (const auto& [name, ns] : segments_) {
      double& most = largestShare_[name];
      most = std::max(most, static_cast<double>(ns) / 1e6);
    }
    if (listFromMs_ > 0 && ms >= listFromMs_) {
      std::printf("    stretch %.1f ms (cpu %.1f) at %.0f ms (%s):", ms, cpuMs, static_cast<double>(start_) / 1e6,
                  kPhaseNames[phase]);
      for (const auto& [name, ns] : segments_)
        if (ns >= 100000) std::printf(" %s %.1f;", name.c_str(), static_cast<double>(ns) / 1e6);
      std::printf("\n");
    }
    Longest& l = longest_[phase];
    l.cpuMs = std::max(l.cpuMs, cpuMs);
    if (ms <= l.ms) return;
    l.ms = ms;
    std::vector<std::pair<double, std::string>> parts;
    for (const auto& [name, ns] : segments_) parts.emplace_back(static_cast<double>(ns) / 1e6, name);
    std::sort(parts.rbegin(), parts.rend());
    l.where.clear();
    for (std::size_t i = 0; i < parts.size() && i < 5; ++i) {
      if (parts[i].first < 0.05) break;
      char part[160];
      std::snprintf(part, sizeof part, "%s%s %.1f", i ? ", " : "", parts[i].second.c_str(), parts[i].first);
      l.where += part;
    }
  }
  void Probe(const char* name) {
    CloseSegment();
    current_ = name != nullptr ? name : outer_;
  }
  // The event being delivered outside any probe (named by ZO_BENCH_EVENTS).
  void Outer(std::string name) {
    CloseSegment();
    outer_ = std::move(name);
    current_ = outer_;
  }
  bool Running() const { return running_; }
  const Longest& Of(Phase phase) const { return longest_[phase]; }
  // Each probe's largest time within one stretch, largest first.
  std::string LargestShares() const {
    std::vector<std::pair<double, std::string>> parts;
    for (const auto& [name, ms] : largestShare_) parts.emplace_back(ms, name);
    std::sort(parts.rbegin(), parts.rend());
    std::string out;
    for (std::size_t i = 0; i < parts.size() && i < 10; ++i) {
      char part[160];
      std::snprintf(part, sizeof part, "%s%s %.1f", i ? ", " : "", parts[i].second.c_str(), parts[i].first);
      out += part;
    }
    return out;
  }

 private:
  void CloseSegment() {
    const qint64 now = clock_.nsecsElapsed();
    if (running_) segments_[current_] += now - segmentStart_;
    segmentStart_ = now;
  }

  QElapsedTimer clock_;
  int listFromMs_ = 0;
  qint64 start_ = 0;
  qint64 cpuStart_ = 0;
  qint64 segmentStart_ = 0;
  Phase phase_ = kOpening;
  bool running_ = false;
  std::string current_ = "unprobed";
  std::string outer_ = "unprobed";
  std::map<std::string, qint64> segments_;
  std::array<Longest, kPhases> longest_{};
  std::map<std::string, double> largestShare_;
};

StretchMeter* eventMeter = nullptr;

// With ZO_BENCH_EVENTS set, time outside the screen's probes is named by the event being
// delivered and its receiver's class.
class BenchApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    // The outermost event, and each widget's paint within it, are named.
    if (eventMeter == nullptr || (depth_ > 0 && e->type() != QEvent::Paint)) return QApplication::notify(receiver, e);
    ++depth_;
    const std::string previous = names_.empty() ? "unprobed" : names_.back();
    names_.push_back((e->type() == QEvent::Paint ? std::string("paint ") : std::string("event ") +
                      std::to_string(static_cast<int>(e->type())) + " ") + receiver->metaObject()->className() +
                     (receiver->parent() != nullptr ? std::string(" in ") + receiver->parent()->metaObject()->className()
                                                    : std::string()));
    eventMeter->Outer(names_.back());
    const bool r = QApplication::notify(receiver, e);
    names_.pop_back();
    eventMeter->Outer(previous);
    --depth_;
    return r;
  }

 private:
  int depth_ = 0;
  std::vector<std::string> names_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  BenchApplication app(argc, argv);
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  // The program's start-up warms the fonts first thing (`MainWindow`), while its data loads;
  // its main window is up long before a game is watched.
  QElapsedTimer sinceStart;
  sinceStart.start();
  zo::ui::FontWarmUp fontWarmUp(zo::ui::GameScreenFonts);
  zo::test::SetUpTestDataRoot();
  zo::test::HeadlessGames league({.teams = 4, .college = false, .seasonYear = 2010});
  zo::ui::Desktop desktop;
  while (!fontWarmUp.Done()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  std::printf("fonts warmed %lld ms after the start\n", static_cast<long long>(sinceStart.elapsed()));

  std::array<double, kPhases> longest{};
  double engineLongest = 0;
  long long totalMs = 0;
  for (int game = 1; game <= games; ++game) {
    zo::Session& s = league.Prepare(static_cast<unsigned>(game), "C", "C");
    s.settings.SettingsRecord.PlayByPlaySpeed = 0;
    s.settings.SettingsRecord.PlayByPlayPause = 0;
    s.settings.SettingsRecord.Narrator = 0;
    s.settings.SettingsRecord.SoundEffects = 0;
    // The half court's ball movement at the program's default speed, as a fresh setup has it
    // (ZO_BENCH_BALL_MOVEMENT=0 watches without it); ZO_BENCH_COURT_SIZE=1 watches the full
    // court with the video chalkboard and its shot animation instead.
    const bool fullCourt = qEnvironmentVariable("ZO_BENCH_COURT_SIZE", "0") == "1";
    s.settings.SettingsRecord.CourtSize = fullCourt ? 1 : 0;
    if (fullCourt) {
      s.settings.SettingsRecord.VideoChalkboard = 1;
      s.settings.SettingsRecord.ChalkboardSpeed = 10;
    }
    s.settings.SettingsRecord.BallMovement = qEnvironmentVariable("ZO_BENCH_BALL_MOVEMENT", "1") == "0" ? 0 : 1;
    s.settings.SettingsRecord.BallSpeed = 10;
    // The end of the game as the program runs it: the results counted and written, the box
    // file and the box report (the test league's games run without them).
    const zo::EngineServices defaults = zo::DefaultEngineServices();
    s.services.ProcessGameResults = defaults.ProcessGameResults;
    s.services.SaveGameBox = defaults.SaveGameBox;
    s.services.WriteBoxReport = defaults.WriteBoxReport;

    StretchMeter meter;
    if (qEnvironmentVariableIsSet("ZO_BENCH_EVENTS")) eventMeter = &meter;
    Phase phase = kOpening;
    bool inWait = false;
    // Any visit of the event loop outside the pacer's waits (the outer loop, a dialog's loop).
    // The pacer's own figure counts from the end of one wait to the start of the next; the
    // visits of the event loop outside the waits in between (a dialog's loop) are counted here,
    // so the figure's longest can be told a stretch or not.
    int outsideVisits = 0;
    QElapsedTimer sinceWait;
    sinceWait.start();
    struct {
      double ms = 0;
      int visits = 0;
      bool gameOver = false;
    } betweenWaits;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
      if (inWait) return;
      ++outsideVisits;
      meter.End(s.game.GameOver);
      meter.Begin(phase);
    });
    heartbeat.start(1);

    QElapsedTimer clock;
    clock.start();
    meter.Begin(kOpening);
    meter.Probe("build screen");
    // Built in steps on the event loop, as the program opens it.
    auto* screen = new zo::ui::GameScreen(s, desktop, nullptr, 1, zo::ui::GameScreen::Opening::InSteps);
    meter.Probe(nullptr);
    zo::ui::QtPacer& pacer = screen->pacer();
    pacer.SetTimeScale(0);
    pacer.SetProbeObserver([&](const char* name) {
      meter.Probe(name);
      if (phase == kOpening && name != nullptr && std::string(name) == "play display") phase = kPlay;
    });
    std::vector<int> shotsAt;
    if (game == 1 && qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) shotsAt = {20, 90, 200, 320};
    std::size_t nextShot = 0;
    pacer.SetWaitObserver([&] {
      meter.End(s.game.GameOver);
      inWait = true;
      if (const double ms = static_cast<double>(sinceWait.nsecsElapsed()) / 1e6; ms > betweenWaits.ms)
        betweenWaits = {ms, outsideVisits, s.game.GameOver};
      if (nextShot >= shotsAt.size() || s.game.GameEventCount < shotsAt[nextShot]) return;
      const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR");
      screen->grab().save(QString("%1/watched-event%2.png").arg(dir).arg(shotsAt[nextShot]));
      ++nextShot;
    });
    pacer.SetWaitEndObserver([&] {
      inWait = false;
      outsideVisits = 0;
      sinceWait.restart();
      meter.Begin(phase);
    });
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [&, screen] {
      // The finished game's box report (or the game-finished window) waits for the user.
      // Closed from the event loop, so a window that asks something on closing gets its own turn.
      if (QWidget* modal = QApplication::activeModalWidget()) QTimer::singleShot(0, modal, &QWidget::close);
      if (screen->StartButtonShown()) {
        screen->pacer().ResetStretch();
        betweenWaits = {};
        outsideVisits = 0;
        sinceWait.restart();
        screen->PauseButton()->click();
      }
    });
    starter.start(1);
    // ZO_SCREEN_SIZE=<width>x<height> shows the window at another size (pictures at that size).
    if (const QStringList size = qEnvironmentVariable("ZO_SCREEN_SIZE").split('x'); size.size() == 2)
      screen->resize(size[0].toInt(), size[1].toInt());
    meter.Probe("show");
    screen->show();
    meter.Probe(nullptr);
    while (!s.game.GameOver && clock.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double engineStretch = pacer.LongestStretchMs();
    // What the end left queued (the report window's first paint, deferred deletions) runs too.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const long long gameMs = clock.elapsed();
    // The window goes, as it does when its game is done: the last save written, the session's own
    // view back.
    meter.End(true);
    meter.Begin(kClosing);
    meter.Probe("delete screen");
    // The probe observer stays (the window names its parts of the deletion); it goes with it.
    pacer.SetWaitObserver({});
    pacer.SetWaitEndObserver({});
    delete screen;
    meter.Probe(nullptr);
    meter.End(true);
    heartbeat.stop();
    eventMeter = nullptr;

    std::printf("game %d: %d-%d, %lld ms; longest stretch without the event loop: engine from Start %.3f ms\n", game,
                s.game.Side(1).GameScores, s.game.Side(2).GameScores, gameMs, engineStretch);
    std::printf("  the longest time between two of the pacer's waits: %.3f ms, with %d visits of the event loop "
                "outside the waits in it (%s)\n",
                betweenWaits.ms, betweenWaits.visits, betweenWaits.gameOver ? "after the end of the game" : "in the game");
    for (int p = 0; p < kPhases; ++p) {
      const Longest& l = meter.Of(static_cast<Phase>(p));
      std::printf("  %-8s %8.3f ms  (%s); by CPU time %.3f ms\n", kPhaseNames[p], l.ms, l.where.c_str(), l.cpuMs);
      longest[p] = std::max(longest[p], l.ms);
    }
    std::printf("  each probe's largest share of one stretch: %s\n", meter.LargestShares().c_str());
    engineLongest = std::max(engineLongest, engineStretch);
    totalMs += gameMs;
  }
  const double all = std::max({longest[kOpening], longest[kPlay], longest[kClosing]});
  std::printf("watched games: %d, wall time %lld ms, longest stretch without the event loop %.3f ms (goal < 16 ms): "
              "opening %.3f, play %.3f, closing %.3f, engine from Start %.3f\n",
              games, totalMs, all, longest[kOpening], longest[kPlay], longest[kClosing], engineLongest);
  zo::test::TearDownTestDataRoot();
  return 0;
}
