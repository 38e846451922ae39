// The program's start as its main() runs it, on a fresh data root: the main window constructed
// (its data steps), shown and first painted, and when the start-up's font warm-up is done. The
// process's first font lookup is one of the slowest steps of a start, so each run is one start:
// run it several times.
//
// Usage: main_window_start_bench (QT_QPA_PLATFORM defaults to offscreen).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>

#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/app/MainWindow.h"

namespace {

// Notes the time of the window's first paint.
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
  QElapsedTimer clock;
  clock.start();
  double constructed = 0;
  double painted = 0;
  double warmed = -1;
  {
    zo::Session session;
    zo::ui::Desktop desktop;
    zo::ui::MainWindow window(session, desktop);
    constructed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    FirstPaint paint(clock);
    window.installEventFilter(&paint);
    window.show();
    while (paint.ms < 0 && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    painted = paint.ms;
    while (!window.FontsWarmed() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (window.FontsWarmed()) warmed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&paint);
  }
  std::printf("main window: constructed %.3f ms, first painted %.3f ms, fonts warmed %.3f ms\n", constructed, painted,
              warmed);
  zo::test::TearDownTestDataRoot();
  return 0;
}
