#pragma once
// Runs a check inside a modal window: what the test does next opens the window and waits in its
// event loop, and the check runs there once the window shows. The wait is for the window, never
// for a time, so a slow run (pictures being saved, a busy machine) only takes longer. A check that
// returns with the window still open (a failed assertion) has it hidden, so the test goes on.
// The wait lasts as long as the object: one that never saw its window leaves no timer behind to
// fire in a later showing or a later test.
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zo::test {

class WhenVisible {
 public:
  WhenVisible(QWidget& w, std::function<void()> check) : poll_(std::make_unique<QTimer>()) {
    QTimer* poll = poll_.get();
    QObject::connect(poll, &QTimer::timeout, &w, [&w, poll, check = std::move(check)] {
      if (!w.isVisible()) return;
      poll->stop();
      check();
      if (w.isVisible()) w.hide();
    });
    poll->start(10);
  }
  WhenVisible(const WhenVisible&) = delete;
  WhenVisible& operator=(const WhenVisible&) = delete;

 private:
  std::unique_ptr<QTimer> poll_;
};

}  // namespace zo::test
