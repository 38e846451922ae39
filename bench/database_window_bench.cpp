// The player database window on the benchmark league of 720 teams and 50,000 players: made,
// activated on report 1 ("Expanded") for "All Teams" and shown until its first paint, then
// scrolled to the last row and painted again. The goal: the first paint under 0.5 s. Each run
// is one opening (the first of a program run, the slowest).
//
// Usage: database_window_bench (QT_QPA_PLATFORM defaults to offscreen).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>
#include <cstdio>
#include <memory>
#include <string>

#include "LeaderBenchLeague.h"
#include "reports/DatabaseSelection.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/reports/DatabaseWindow.h"

namespace {

class Paints : public QObject {
 public:
  explicit Paints(const QElapsedTimer& clock) : clock_(clock) {}
  double last = -1;
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      last = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      ++count;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
};

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zo::test::SetUpTestDataRoot();
  auto session = std::make_unique<zo::Session>();
  leader_bench::FillLeague(session->league);
  // Names and record numbers: a player without them is never listed.
  for (int k = 1; k <= leader_bench::kPlayers; ++k) {
    zo::PlayerRecord& p = session->league.PlayerDatabase[static_cast<std::size_t>(k)];
    p.LastName = "Last" + std::to_string((k * 7919) % 20000);
    p.FirstName = "First" + std::to_string(k % 500);
    p.RecordNumber = static_cast<std::int16_t>(k % 30000 + 1);
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + k % 5);
  }
  session->league.LeagueFolder = zo::test::FreshFolder("database-bench").string() + "/";
  session->settings.SettingsRecord.PlayerReportNumber = 1;
  session->settings.SettingsRecord.DatabaseTeamFilter = 0;
  zo::ui::Desktop desktop;
  zo::DatabaseListState list;

  QElapsedTimer clock;
  clock.start();
  zo::ui::DatabaseWindow window(*session, desktop, list, {});
  window.resize(1280, 820);
  const double made = Ms(clock);
  Paints paints(clock);
  window.Grid()->viewport()->installEventFilter(&paints);
  window.show();
  window.Activate();
  const double activated = Ms(clock);
  while (paints.count == 0 && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const double firstPaint = Ms(clock);  // the first paint done
  const int rows = window.Grid()->model()->rowCount();

  const double scrollStart = Ms(clock);
  const int before = paints.count;
  window.Grid()->scrollToBottom();
  while (paints.count == before && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const double scrolled = Ms(clock) - scrollStart;
  // A heading press on "Pts": every row's report cells worked out, then sorted.
  int points = -1;
  for (int c = 0; c < window.Grid()->model()->columnCount(); ++c)
    if (window.Grid()->model()->headerData(c, Qt::Horizontal).toString().trimmed() == "Pts") points = c;
  const double sortStart = Ms(clock);
  const int beforeSort = paints.count;
  window.PressHeading(points);
  while (paints.count == beforeSort && clock.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const double sorted = Ms(clock) - sortStart;
  window.Grid()->viewport()->removeEventFilter(&paints);
  std::printf("database_window_bench: %d players, %d rows listed; window made %.1f ms, activated (selected, sorted) "
              "%.1f ms, first painted %.1f ms (goal under 500 ms); scrolled to the last row and painted in %.1f ms; "
              "sorted by \"Pts\" and painted in %.1f ms\n",
              leader_bench::kPlayers, rows, made, activated, firstPaint, scrolled, sorted);
  return firstPaint >= 0 && firstPaint < 500 ? 0 : 1;
}
