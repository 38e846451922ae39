#pragma once
// The scheduled-games window's left panel, top to bottom: the calendar, the play commands, the
// options and the developer's bulk-replay panel. Each is laid out in the panel's column by the
// window, which answers what they tell.
#include <QObject>

class QCalendarWidget;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace zo::ui::scheduled_games {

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

}  // namespace zo::ui::scheduled_games
