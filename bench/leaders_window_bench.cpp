// "Leaders" on the benchmark league of 720 teams and 50,000 players: the boards built, the
// window made, restored and shown on its first tab (Totals), until its first paint. The goal:
// under a second. Each run is one opening (the first one of a program run, the slowest).
//
// Usage: leaders_window_bench (QT_QPA_PLATFORM defaults to offscreen).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <memory>

#include "LeaderBenchLeague.h"
#include "session/Session.h"
#include "reports/LeaderLists.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/reports/LeaderBoardsWindow.h"

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
  double ms = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && ms < 0) ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zo::test::SetUpTestDataRoot();
  auto session = std::make_unique<zo::Session>();
  leader_bench::FillLeague(session->league);
  session->league.LeagueFolder = zo::test::FreshFolder("leaders-bench").string() + "/";
  session->settings.SettingsRecord.LeaderBoardTab = zo::kTotalsTab;
  session->settings.SettingsRecord.LeaderStatSet = 2;
  zo::ui::Desktop desktop;

  QElapsedTimer clock;
  clock.start();
  zo::LoadLeaderBoards(*session);
  const double built = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  zo::ui::LeaderBoardsWindow window(*session, desktop);
  window.resize(1600, 1000);
  const double made = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  FirstPaint paint(clock);
  window.installEventFilter(&paint);
  window.show();
  window.Activate();
  const double filled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  while (paint.ms < 0 && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  window.removeEventFilter(&paint);
  std::printf("leaders_window_bench: %d players; boards built %.1f ms, window made %.1f ms, first tab filled %.1f ms, "
              "first painted %.1f ms (goal under 1000 ms)\n",
              leader_bench::kPlayers, built, made, filled, paint.ms);
  return paint.ms >= 0 && paint.ms < 1000 ? 0 : 1;
}
