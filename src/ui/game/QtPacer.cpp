#include "ui/game/QtPacer.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace zo::ui {

namespace {
constexpr int kConditionPollMs = 10;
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
    loop.exec();
    loop_ = outer;
    // Only the timer and Cancel end this loop; anything else is the application quitting
    // (which ends every loop, and makes each later one return at once). Waiting on would spin
    // without ever reaching the main loop, so every wait ends from here on.
    if (!timedOut && !cancelled_) {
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

void QtPacer::Cancel() {
  cancelled_ = true;
  if (loop_ != nullptr) loop_->quit();
}

}  // namespace zo::ui
