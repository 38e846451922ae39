#pragma once
// Window tests drive a modal window from inside its own event loop: `drive` runs on the modal
// window of type W once it is shown, and the window is closed after if still open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zo::test {

template <class W>
void WhenShown(std::function<void(W&)> drive) {
  QTimer::singleShot(0, [drive] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "the window was not shown";
      // Another window waiting for input would hold the test forever.
      if (QWidget* other = QApplication::activeModalWidget()) other->close();
      return;
    }
    drive(*w);
    if (w->isVisible()) w->reject();
  });
}

}  // namespace zo::test
