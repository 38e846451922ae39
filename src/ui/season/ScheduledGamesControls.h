#pragma once
// The scheduled-games window's menus, and its left panel's parts, top to bottom: the calendar,
// the play commands, the options and the developer's bulk-replay panel. The window lays each
// out and answers what it tells.
#include <QObject>
#include <vector>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace zo {
struct League;
}  // namespace zo

namespace zo::ui::scheduled_games {

// The menu bar: Display (the standings' record, the computer games' speed) and Tools (every
// coach to the computer or to humans); and Alt+L, which no menu lists.
class WindowMenus : public QObject {
  Q_OBJECT
 public:
  // The menu bar of `root`, the layout of `window`, which takes the Alt+L action.
  WindowMenus(QWidget* window, QVBoxLayout* root);

  // 0 the total record, 1 the conference record.
  void ShowStandingsRecord(int mode);
  // 0 Instant, 1 Regular.
  void ShowSpeed(int speed);
  // The speed and the coaches can be chosen (not while a bulk run owns the session).
  void SetEnabled(bool free);

  QAction* SpeedMenu(int index) const { return speed_[index]; }
  QAction* AltLAction() const { return altL_; }

 signals:
  void StandingsRecordChosen(int mode);
  void SpeedChosen(int index);
  void AllCoachesChosen(bool human);
  void AltLPressed();

 private:
  QAction* standings_[2] = {};
  QAction* speed_[2] = {};
  QAction* tools_[2] = {};
  QAction* altL_ = nullptr;
};

// The league's name over the calendar and the shown day's date; and the "Season Complete"
// notice, which the window lays out under the options.
class CalendarPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the name, the calendar and the date out in `column` of `panel`.
  CalendarPanel(QWidget* panel, QVBoxLayout* column);

  void ShowLeagueName(const QString& name);
  // The shown day: selected on the calendar (which does not tell it as a click) and written
  // under it.
  void ShowDate(int year, int month, int day);
  int Month() const { return month_; }
  int Day() const { return day_; }
  void ShowSeasonComplete(bool shown);
  // The calendar can be clicked (not while a bulk run owns the session).
  void SetEnabled(bool enabled);

  QCalendarWidget* Calendar() const { return calendar_; }
  QLabel* SeasonCompleteLabel() const { return seasonComplete_; }

 signals:
  void DayClicked(int month, int day);

 private:
  QLabel* leagueName_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* seasonComplete_ = nullptr;
  int month_ = 1, day_ = 1;
};

// The play commands (the day, the month, through the day, all games), Pause and Cancel, the
// run's progress, a team's games to play, the Select and Deselect lists with a team's games to
// deselect; and the pool-play warning that covers the commands until "Dismiss".
class PlayCommandsPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the commands out in `column` of `panel`.
  PlayCommandsPanel(QWidget* panel, QVBoxLayout* column);
  // The pool-play warning lies over the commands, outside the column, over whatever the panel
  // holds: it is made once the rest of the panel is.
  void AddPoolWarning();

  // The commands' captions and the lists' texts for the shown day.
  void ShowDate(int month, int day);
  // Both team lists: the league's teams by city, none chosen.
  void ShowTeams(const League& league);
  // The team of the team lists' entry `listIndex`; 0 when there is none.
  int TeamAt(int listIndex) const;
  void ShowProgress(const QString& text);
  QString Progress() const;
  // `play`: the four play commands; `idle`: the team lists and the Select and Deselect lists;
  // `pause`: Pause. Cancel is always offered.
  void SetEnabled(bool play, bool idle, bool pause);
  void ShowPoolWarning();

  QPushButton* PlayButton(int index) const { return playButtons_[size_t(index - 1)]; }  // 1..4
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* ProgressLabel() const { return progress_; }
  QListWidget* SelectList() const { return selectList_; }
  QListWidget* UnselectList() const { return unselectList_; }
  QComboBox* UnselectTeamList() const { return unselectTeamList_; }
  QFrame* PoolWarning() const { return poolWarning_; }

 signals:
  void PlayCommandClicked(int index);  // 1 Day, 2 Through, 3 Month, 4 All
  void PauseClicked();
  void CancelClicked();
  void PlayTeamChosen(int listIndex);
  void SelectChosen(int entry);
  void DeselectChosen(int entry);
  void DeselectTeamChosen(int listIndex);

 private:
  QWidget* panel_;
  std::vector<QPushButton*> playButtons_;
  QPushButton* pause_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* progress_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QListWidget* selectList_ = nullptr;
  QListWidget* unselectList_ = nullptr;
  QComboBox* unselectTeamList_ = nullptr;
  QFrame* poolWarning_ = nullptr;
  std::vector<int> teamNumbers_;  // the team lists' teams
};

// The options: the computer games' speed, the opening screen and the ticker.
class OptionsPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the options out in `column` of `panel`.
  OptionsPanel(QWidget* panel, QVBoxLayout* column);

  // 0 Instant, 1 Regular.
  void ShowSpeed(int speed);
  // The window is the opening screen (an opening screen another window chose is left unticked).
  void TickOpeningScreen();
  // The ticker as the league's rules have it; the toggle is told while `TickerLoading`.
  void ShowTicker(bool on);
  bool TickerLoading() const { return loadingTicker_; }
  bool TickerChecked() const;
  // `idle`: the speed and the ticker; `free`: the opening screen.
  void SetEnabled(bool idle, bool free);

  QRadioButton* SpeedOption(int index) const;  // 0 Instant, 1 Regular
  QCheckBox* TickerCheck() const { return ticker_; }

 signals:
  void SpeedChosen(int index);
  void OpeningScreenChosen(bool on);
  void TickerChosen(bool on);

 private:
  QRadioButton* instant_ = nullptr;
  QRadioButton* regular_ = nullptr;
  QCheckBox* opening_ = nullptr;
  QCheckBox* ticker_ = nullptr;
  bool loadingTicker_ = false;
};

// The developer's bulk-replay panel, hidden until Alt+L: how many seasons to replay, "Bulk Run!",
// how many replays are done, and X.
class BulkReplayPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the panel out, hidden, in `column` of `panel`.
  BulkReplayPanel(QWidget* panel, QVBoxLayout* column);

  bool Shown() const;
  // Shown, with "Bulk Run!" and the list offered when `runnable`.
  void Show(bool runnable);
  void Hide();
  // "Bulk Run!" and the list.
  void EnableRun(bool on);
  // The seasons chosen.
  int Replays() const;
  void ShowCompleted(const QString& text);

  QWidget* Frame() const;
  QComboBox* List() const { return list_; }
  QPushButton* RunCommand() const { return run_; }
  QLabel* CompletedLabel() const { return completed_; }

 signals:
  void RunClicked();
  void CloseClicked();

 private:
  QGroupBox* frame_ = nullptr;
  QComboBox* list_ = nullptr;
  QPushButton* run_ = nullptr;
  QLabel* completed_ = nullptr;
};

}  // namespace zo::ui::scheduled_games
