#pragma once
// Every window that shows while a command runs, looked at as the user sees it: a modal one from
// inside its own event loop, after which it is hidden so that the command goes on as after a
// cancel. Menus, lists dropped down and tips are no windows of the program and are passed over.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zo::test {

class ShownWindows {
 public:
  using Look = std::function<void(QWidget*)>;
  // `skip`: the window the commands are run from, which is looked at on its own.
  ShownWindows(Look look, const QWidget* skip) : look_(std::move(look)), skip_(skip) {
    // Windows are looked for on a timer rather than by their show events: a command may show
    // (or run the loop of) a window that was already shown.
    QObject::connect(&poll_, &QTimer::timeout, [this] { LookAtShownWindows(); });
  }

  // Runs `open` and looks at each window it shows, the ones it leaves open too: the object
  // names of the windows looked at, in their order.
  std::vector<std::string> Run(const std::function<void()>& open) {
    seen_.clear();
    looked_.clear();
    poll_.start(5);
    open();
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      LookAtShownWindows();
    }
    poll_.stop();
    return seen_;
  }

 private:
  void LookAtShownWindows() {
    if (looking_) return;
    looking_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (w == skip_ || !w->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
      const QPointer<QWidget> shown(w);
      // Shown again by the command that was cancelled: it is hidden once more.
      if (looked_.insert(w).second) {
        // Its layout settles first, as before the user's first look.
        QApplication::processEvents();
        if (!shown) continue;
        seen_.push_back(shown->objectName().toStdString());
        look_(shown);
      }
      // Hiding a dialog ends its event loop as a cancel does, without the questions a close
      // may ask.
      if (shown) shown->hide();
      // The first window hidden may let its command go on, which changes the list.
      break;
    }
    looking_ = false;
  }

  Look look_;
  const QWidget* skip_;
  QTimer poll_;
  bool looking_ = false;
  std::set<const QWidget*> looked_;
  std::vector<std::string> seen_;
};

}  // namespace zo::test
