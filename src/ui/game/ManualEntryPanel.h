#pragma once
// The game screen's manual-entry panel (`ManualEntryPicture`): a raised frame laid over the
// play-by-play panel with the play-time box, "O/D", the two "TO" buttons and the clock buttons.
// It only shows and forwards: the handlers are the core `ManualEntryController`. Not built yet:
// the result lists and "GO!" with its dialogs (manual result entry) and the statistics editor;
// their buttons stay disabled. The game screen enables "Rules" and answers it. Alt+L opens the panel for a developer.
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "game/ManualEntryPanel.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QWidget;

namespace zo {
struct Session;
}

namespace zo::ui {

class ManualEntryPanel : public QObject {
  Q_OBJECT
 public:
  using PlaceFn = std::function<void(QWidget*, int, int, int, int)>;
  using DriveFn = std::function<void(const std::function<void()>&)>;

  ManualEntryPanel(QWidget* screen, Session& s, ManualEntryController& controller, PlaceFn place, DriveFn drive,
                   bool developer);

  // Places the panel over the play-by-play panel, in front, and fills it.
  void Show();
  void Hide();
  bool Shown() const;

  QFrame* panel = nullptr;
  QLabel* title = nullptr;        // "Manual Play Entry"
  QLineEdit* timeText = nullptr;  // `ManualEntryTimeText`
  // `ManualEntryCommand(i)`, i = 0..12 (1 unused).
  std::array<QPushButton*, 13> commands{};
  std::array<QLabel*, 3> teamLabels{};  // [1], [2]: the sides' cities over their buttons
  QShortcut* altL = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Fill();
  void TimeChanged(const QString& text);

  Session& s_;
  ManualEntryController& c_;
  DriveFn drive_;
};

}  // namespace zo::ui
