#pragma once
// The game screen's manual-entry panel (`ManualEntryPicture`): a raised frame laid over the
// play box with the eight choice lists and their labels, GO, the play-time box, "O/D", the two
// "TO" and "Team Bench" buttons and the clock buttons; the "ME: On"/"ME: Off" switch over the
// play box; "Manual Play Entry" at the foot of the play-by-play panel.
// It only shows and forwards: the lists are the core `ManualEntryPanelModel`, the handlers the
// core `ManualEntryController`; after each of them the panel shows the model again. GO runs
// the entered play; "Reset" and the two "Edit" buttons open the dialogs the game screen
// gives (`OpenReset`, `OpenEditStats`). The game screen enables "Rules" and answers it.
// Alt+L opens the panel for a developer.
#include <QObject>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

#include "game/manualentry/ManualEntryPanel.h"
#include "ui/app/WindowDeclarations.h"

class QShortcut;

namespace zo::ui {

class ManualEntryPanel : public QObject {
  Q_OBJECT
 public:
  using PlaceFn = std::function<void(QWidget*, int, int, int, int)>;
  using DriveFn = std::function<void(const std::function<void()>&)>;

  ManualEntryPanel(QWidget* screen, Session& s, ManualEntryController& controller, PlaceFn place, DriveFn drive,
                   bool developer);

  // Rebuilds the lists for the game's state and shows the panel over the play box, in front.
  void Show();
  void Hide();
  bool Shown() const;
  // Shows the model again (after a handler changed it).
  void Apply();
  // A shown panel goes back over the play box (after the screen's layout moved it), in front;
  // the lists keep the entry.
  void FollowPlayBox();
  // The switch over the play box: shown when the league allows manual entry, captioned by the
  // game's mode.
  void ShowSwitch();

  // Where the panel goes (the play box) and where the "Manual Play Entry" label goes (the foot
  // of the play-by-play panel), in the screen's pixels; empty rectangles leave them in place.
  std::function<QRect()> PlayBoxRect;
  std::function<QRect()> PlayByPlayRect;
  // The chosen shooter's player card: shown pinned for court position and side, and closed.
  std::function<void(int position, int side)> ShowPlayerCard;
  std::function<void()> ClosePlayerCard;
  // The engine is running: clicks in the lists are ignored.
  std::function<bool()> Busy;
  // "Reset": the reset dialog, modal; the index chosen (-1 after "Cancel").
  std::function<int()> OpenReset;
  // "Edit" of side 1 or 2: the statistics dialog, modal.
  std::function<void(int side)> OpenEditStats;

  QFrame* panel = nullptr;
  QLabel* title = nullptr;        // `Label9(7)` "Manual Play Entry"
  QLabel* moreChoices = nullptr;  // `Label9(8)` "More Choices Required"
  QLabel* prompt = nullptr;       // `ManualEntryPendingPlayboxLabel`
  QLineEdit* timeText = nullptr;  // `ManualEntryTimeText`
  std::array<QListWidget*, kManualEntryLists> lists{};  // `ManualEntryList(0..7)`
  std::array<QLabel*, kManualEntryLabels> labels{};     // `ManualEntryLabel(0..6)`
  // `ManualEntryCommand(i)`, i = 0..12 (1 unused).
  std::array<QPushButton*, 13> commands{};
  std::array<QLabel*, 3> teamLabels{};  // [1], [2]: the sides' cities over their buttons
  QPushButton* onOff = nullptr;        // `ManualEntryOnOffCommand`
  QShortcut* altL = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Layout();
  void TimeChanged(const QString& text);
  void ShowCard();
  void ResetClicked();

  Session& s_;
  ManualEntryController& c_;
  DriveFn drive_;
  int cardRequests_ = 0;
  bool cardShown_ = false;
};

}  // namespace zo::ui
