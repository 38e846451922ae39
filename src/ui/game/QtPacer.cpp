#include "ui/game/QtPacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace zo::ui {

namespace {
constexpr int kConditionPollMs = 10;
// What QEventLoop::exec returns when entered after the program has begun to quit.
constexpr int kLoopQuitting = -1;
}

QtPacer::QtPacer() { sinceLoop_.start(); }

void QtPacer::ResetStretch() {
  longestMs_ = 0;
  sinceLoop_.restart();
}

void QtPacer::NoteStretchEnd() {
  longestMs_ = std::max(longestMs_, static_cast<double>(sinceLoop_.nsecsElapsed()) / 1e6);
}

void QtPacer::Wait(int milliseconds) {
  NoteStretchEnd();
  if (observer_) observer_();
  if (!cancelled_) {
    QEventLoop loop;
    QTimer timer;
    bool timedOut = false;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    timer.start(std::max(static_cast<int>(milliseconds * timeScale_), 0));
    QEventLoop* outer = loop_;
    loop_ = &loop;
    // Only the timer and Cancel are meant to end this loop. Another end (an exit meant for some
    // other loop) is no reason to stop: the wait goes on for the rest of its time. The program
    // quitting is told by the loop itself: once it has quit, every loop entered returns -1 at
    // once, and a wait that can no longer run the event loop ends here, with every later one.
    bool quitting = false;
    while (!timedOut && !cancelled_) {
      const int code = loop.exec();
      if (timedOut || cancelled_) break;
      if (code == kLoopQuitting || QCoreApplication::closingDown()) {
        quitting = true;
        break;
      }
    }
    loop_ = outer;
    if (quitting) {
      cancelled_ = true;
      if (quitObserver_) quitObserver_();
    }
  }
  if (endObserver_) endObserver_();
  sinceLoop_.restart();
}

QtPacer::ProbeScope QtPacer::Probe(const char* name) {
  if (!probeObserver_) return ProbeScope(nullptr);
  probes_.push_back(name);
  probeObserver_(name);
  return ProbeScope(this);
}

void QtPacer::LeaveProbe() {
  if (!probes_.empty()) probes_.pop_back();
  if (probeObserver_) probeObserver_(probes_.empty() ? nullptr : probes_.back());
}

void QtPacer::WaitWhile(const std::function<bool()>& condition) { WaitWhileEvery(kConditionPollMs, condition); }

void QtPacer::WaitWhileEvery(int pollMs, const std::function<bool()>& condition) {
  while (!cancelled_ && condition()) Wait(pollMs);
}

void QtPacer::EndLoopFromOutside() {
  if (loop_ != nullptr) loop_->quit();
}

void QtPacer::Cancel() {
  cancelled_ = true;
  if (loop_ != nullptr) loop_->quit();
}

}  // namespace zo::ui
