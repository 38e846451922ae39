#pragma once
#include <QFont>
#include <QObject>
#include <functional>
#include <thread>
#include <vector>

namespace zo::ui {

// The program's first font lookup loads fontconfig's configuration and font caches and fills
// Qt's font database, tens of milliseconds in one piece. Both are shared by every thread, so a
// worker does it while the main window loads the program's data, and looks up the given fonts
// (their fallback families are shared too). Font engines are kept per thread: once the worker
// is done, the GUI thread loads its own engine for each font in a turn of its own (a fraction
// of a millisecond then), so the window that measures them first finds them ready.
class FontWarmUp : public QObject {
  Q_OBJECT
 public:
  // `fonts` is called on the GUI thread twice, for the worker and for the GUI thread's own
  // lookups: each call makes fonts of their own (a QFont shares its data with its copies, and
  // a lookup writes into it), not copies of a font kept elsewhere.
  explicit FontWarmUp(std::function<std::vector<QFont>()> fonts, QObject* parent = nullptr);
  // Waits for the worker.
  ~FontWarmUp() override;

  // Both parts are done.
  bool Done() const { return done_; }

 signals:
  void done();

 private:
  void OnGuiThread();

  std::function<std::vector<QFont>()> fonts_;
  std::thread worker_;
  bool done_ = false;
};

// The fonts the game screen measures first: the box panels' type.
std::vector<QFont> GameScreenFonts();

}  // namespace zo::ui
