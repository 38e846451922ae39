#include "ui/app/EndSignals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "app/RunStatus.h"
#include "ui/app/MainWindow.h"

namespace zo::ui {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe. A POSIX signal handler can reach nothing but process-wide
// values, so this one stays outside any object; it is set while an EndSignals exists.
std::atomic<int> pipeWriteEnd{-1};

extern "C" void OnEndSignal(int signalNumber) {
  const int saved = errno;
  const int fd = pipeWriteEnd.load();
  if (fd >= 0) {
    const char number = static_cast<char>(signalNumber);
    // Nothing to do when the pipe is full: an ending is already waiting to be read.
    [[maybe_unused]] ssize_t written = ::write(fd, &number, 1);
  }
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  pipeWriteEnd.store(fds_[1]);
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::ReadPipe);
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kEndSignals) ::sigaction(number, &action, nullptr);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int number : kEndSignals) ::sigaction(number, &action, nullptr);
  pipeWriteEnd.store(-1);
  ::close(fds_[0]);
  ::close(fds_[1]);
}

void EndSignals::ReadPipe() {
  char numbers[16];
  ssize_t got = 0;
  while ((got = ::read(fds_[0], numbers, sizeof numbers)) > 0)
    for (ssize_t i = 0; i < got; ++i) emit EndRequested(numbers[i]);
}

void EndWithTheWindow(QGuiApplication& app, EndSignals& watcher, MainWindow& window) {
  QObject::connect(&watcher, &EndSignals::EndRequested, &window, [&window](int) {
    if (!window.Ended()) window.close();
  });
  // The application can be asked to quit without the window closing first (the session's
  // end): the window then closes the ordinary way before the event loop is left.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] {
    if (!window.Ended()) window.close();
  });
  // A logout asks the program to save its work and then ends it; the ending may come without
  // any event this program sees, so the run is marked closed now.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager&) {
    if (!window.Ended()) MarkRunClosed();
  });
}

}  // namespace zo::ui
