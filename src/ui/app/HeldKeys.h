#pragma once
// A key held down repeats: the window system sends its repeats either as presses that Qt flags
// as auto-repeated or as a release and a press of one timestamp that Qt does not flag (it
// flags the pair only when the press is already queued as the release is read). A key that was
// held down before a window or button appeared is never that window's or button's press: only
// a fresh press acts there.
//
// `HeldKeys` watches every key release the program gets (an event filter on the application,
// installed once by the first call below) to tell the second kind of repeat.
#include <QHash>
#include <QObject>

class QKeyEvent;
class QWidget;

namespace zo::ui {

class HeldKeys : public QObject {
  Q_OBJECT

 public:
  // Starts watching the keys (once per application); every other call does this too.
  static void Watch();
  // True when the press repeats a key held down (either kind of repeat).
  static bool IsRepeat(const QKeyEvent& press);
  // The window, and every window opened over it while it is up, takes no repeated key: a key
  // held down when it opened acts there only once it has been released and pressed again.
  static void GuardWindow(QWidget* window);
  static bool Guarded(const QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  explicit HeldKeys(QObject* parent);
  static HeldKeys* Instance();
  bool Repeats(const QKeyEvent& press) const;

  QHash<int, quint64> lastRelease_;  // each key's last release's timestamp
};

}  // namespace zo::ui
