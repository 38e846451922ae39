#pragma once
// The game screen's waits: each runs a local event loop that a timer ends, so the window stays
// live (Pause, Start and closing work) while the engine waits between lines and plays. No
// worker thread and no sleep: the engine runs on the GUI thread between the waits.
#include <QElapsedTimer>
#include <functional>
#include <vector>

#include "session/GameView.h"

class QEventLoop;

namespace zo::ui {

class QtPacer final : public Pacer {
 public:
  QtPacer();
  void Wait(int milliseconds) override;
  // Checks `condition` every few milliseconds, running the event loop in between.
  void WaitWhile(const std::function<bool()>& condition) override;
  // The same, checking every `pollMs` (the autosave's writer is waited for at 1 ms).
  void WaitWhileEvery(int pollMs, const std::function<bool()>& condition);
  // Ends the wait under way and makes every later one return at once (the window closes).
  void Cancel();
  bool Cancelled() const override { return cancelled_; }
  // Ends the loop of the wait under way as something other than its timer, Cancel or a quit
  // would (the tests' stand-in for an exit meant for another loop): the wait goes on.
  void EndLoopFromOutside();
  // Called once when a wait finds the application quitting (its loop ended for good, every
  // later one returning at once); the pacer is cancelled by then.
  void SetQuitObserver(std::function<void()> observer) { quitObserver_ = std::move(observer); }
  // Scales every wait (tests and the benchmark watch whole games at 0: each wait then only
  // visits the event loop).
  void SetTimeScale(double scale) { timeScale_ = scale; }

  // The longest time the engine ran without a visit of the event loop since the last reset,
  // in milliseconds (the benchmark's figure).
  double LongestStretchMs() const { return longestMs_; }
  void ResetStretch();
  // Called at the start of every wait, before the event loop runs (the benchmark's pictures
  // of the screen at fixed points of a game).
  void SetWaitObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  // Called at the end of every wait, once the event loop has run (the benchmark starts timing
  // the next stretch there).
  void SetWaitEndObserver(std::function<void()> observer) { endObserver_ = std::move(observer); }

  // Named probes: the screen names the work it does between two waits, so the benchmark can
  // say which code ran in a long stretch. `Probe` names the work until the returned scope
  // ends, then the name before it is current again. Without an observer they cost nothing.
  class ProbeScope {
   public:
    explicit ProbeScope(QtPacer* pacer) : pacer_(pacer) {}
    ~ProbeScope() {
      if (pacer_ != nullptr) pacer_->LeaveProbe();
    }
    ProbeScope(const ProbeScope&) = delete;
    ProbeScope& operator=(const ProbeScope&) = delete;

   private:
    QtPacer* pacer_;
  };
  [[nodiscard]] ProbeScope Probe(const char* name);
  // Told the current probe's name at every change (nullptr when no probe is open).
  void SetProbeObserver(std::function<void(const char*)> observer) { probeObserver_ = std::move(observer); }

 private:
  void NoteStretchEnd();
  bool cancelled_ = false;
  QEventLoop* loop_ = nullptr;
  QElapsedTimer sinceLoop_;
  double longestMs_ = 0;
  double timeScale_ = 1.0;
  std::function<void()> observer_;
  std::function<void()> endObserver_;
  std::function<void()> quitObserver_;
  void LeaveProbe();
  std::function<void(const char*)> probeObserver_;
  std::vector<const char*> probes_;
};

}  // namespace zo::ui
