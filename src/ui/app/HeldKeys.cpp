#include "ui/app/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace zo::ui {

namespace {

constexpr const char* kGuardProperty = "zoFreshKeysOnly";
constexpr const char* kWatcherName = "zoHeldKeys";

// The widget window an event goes to: key events reach a window's `QWindow` first, then its
// focus widget and that widget's parents.
const QWidget* WindowOf(QObject* receiver) {
  if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window();
  if (auto* win = qobject_cast<QWindow*>(receiver)) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == win) return top;
  }
  return nullptr;
}

}  // namespace

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
  setObjectName(QString::fromLatin1(kWatcherName));
  qApp->installEventFilter(this);
}

// The watcher belongs to the application object, so it lives exactly as long as the events it
// watches.
HeldKeys* HeldKeys::Instance() {
  if (qApp == nullptr) return nullptr;
  if (auto* found = qApp->findChild<HeldKeys*>(QString::fromLatin1(kWatcherName), Qt::FindDirectChildrenOnly)) return found;
  return new HeldKeys(qApp);
}

void HeldKeys::Watch() { Instance(); }

bool HeldKeys::Repeats(const QKeyEvent& press) const {
  if (press.isAutoRepeat()) return true;
  // Events made inside the program (and tests) carry no time: such a press is never a repeat.
  if (press.timestamp() == 0) return false;
  const auto last = lastRelease_.constFind(press.key());
  return last != lastRelease_.constEnd() && *last == press.timestamp();
}

bool HeldKeys::IsRepeat(const QKeyEvent& press) {
  const HeldKeys* keys = Instance();
  return keys != nullptr ? keys->Repeats(press) : press.isAutoRepeat();
}

void HeldKeys::GuardWindow(QWidget* window) {
  Watch();
  if (window != nullptr) window->setProperty(kGuardProperty, true);
}

bool HeldKeys::Guarded(const QWidget* window) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w->property(kGuardProperty).toBool()) return true;
  return false;
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* e) {
  // A key event is seen here once for each object it is offered to (the window, then the focus
  // widget and its parents): recording a release again and judging a press again give the same.
  if (e->type() == QEvent::KeyRelease) {
    const auto* release = static_cast<const QKeyEvent*>(e);
    if (release->timestamp() != 0) lastRelease_.insert(release->key(), release->timestamp());
    return false;
  }
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
  const auto* press = static_cast<const QKeyEvent*>(e);
  if (!Repeats(*press) || !Guarded(WindowOf(watched))) return false;
  // A shortcut of a guarded window does not take it either.
  if (e->type() == QEvent::ShortcutOverride) e->accept();
  return true;
}

}  // namespace zo::ui
