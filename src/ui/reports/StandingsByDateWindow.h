#pragma once
// ZoStandingsByDate, "Standings By Date": a double-click on a day of the calendar shows the
// league standings as they stood on it, a double-click on a month of the list the records of
// that month's games alone (reports/StandingsByDate.h). The counters are rebuilt in a copy of
// the team table, so the league's own stays as it is. "Cancel" hides the window.
#include <QDialog>
#include <functional>

#include "reports/LeagueTextReports.h"
#include "reports/StandingsByDate.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class StandingsByDateWindow : public QDialog {
  Q_OBJECT
 public:
  // `showReport` makes a report and shows it the way the settings choose (the main window's).
  StandingsByDateWindow(Session& session, Desktop& desktop,
                        std::function<void(std::function<TextReport()>)> showReport, QWidget* parent = nullptr);

  // Each showing: the calendar turned to the league's year.
  void Activate();
  // The user's inputs, also for tests.
  void ChooseDate(int month, int day);
  void ChooseMonth(int position);

  QCalendarWidget* Calendar() const { return calendar_; }
  QListWidget* MonthList() const { return months_; }
  QPushButton* CancelButton() const { return cancel_; }
  bool DatePicked() const { return datePicked_; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Build(const ByDateChoice& choice);

  Session& s_;
  Desktop& desktop_;
  std::function<void(std::function<TextReport()>)> showReport_;
  bool datePicked_ = false;
  QCalendarWidget* calendar_ = nullptr;
  QListWidget* months_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The main window's menu entry: the window, made at its first opening and kept under `owner`,
// activated and shown modally.
void ShowStandingsByDate(QWidget* owner, Session& session, Desktop& desktop,
                         std::function<void(std::function<TextReport()>)> showReport);

}  // namespace zo::ui
