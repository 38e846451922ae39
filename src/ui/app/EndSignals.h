#pragma once
// Ending the program from outside: a plain `kill` (SIGTERM), Ctrl+C in the terminal (SIGINT), a
// closed terminal (SIGHUP) and the end of the desktop session all end the program the way the
// main window's close box does, so the run-status file reads "Closed" afterwards.
#include <QObject>

class QGuiApplication;
class QSocketNotifier;

namespace zo::ui {

class MainWindow;

// Catches SIGTERM, SIGINT and SIGHUP for the life of the object and reports each one on the Qt
// event loop (a signal handler may do almost nothing itself: it writes the signal's number
// into a pipe that the loop watches). Only one may exist at a time.
class EndSignals : public QObject {
  Q_OBJECT
 public:
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;

  // False when the signals could not be caught (no pipe); the program then ends on them the
  // ordinary way.
  bool Watching() const { return notifier_ != nullptr; }

 signals:
  void EndRequested(int signalNumber);

 private:
  void ReadPipe();

  int fds_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

// Connects every outside ending to the main window: the signals above and the application
// quitting on its own (the desktop session ending) close the window as its close box does,
// unless the window has already ended the program. When the session asks the program to save
// its work before a logout, the run is marked closed at once.
void EndWithTheWindow(QGuiApplication& app, EndSignals& watcher, MainWindow& window);

}  // namespace zo::ui
