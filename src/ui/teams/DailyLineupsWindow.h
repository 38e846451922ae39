#pragma once
// ZoDailyLineups, "Daily Lineups": a calendar, the grid of the team's players for its date and
// the tools that set dates inactive. It shows and asks; the rules and every change are in core
// (teams/DailyLineups.h), and the dates stay in the roster block until the roster saves its team.
#include <QDialog>

#include "teams/DailyLineups.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

class DailyLineupsWindow : public QDialog {
  Q_OBJECT
 public:
  DailyLineupsWindow(Session& session, Desktop& desktop, int side, int team, QWidget* parent = nullptr);

  // Each showing: the calendar on the opening date of the team's year, then the grid.
  void Activate();
  // Rebuilds everything for the calendar's date.
  void DisplayDailyGrid();
  void ClickCell(int row, int column);  // grid row 0 is the header
  void AllInactiveSeason();
  void AllActiveSeason();
  void Ok();

  DailyLineups& model() { return model_; }
  QCalendarWidget* Calendar() const { return calendar_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* Label(const char* name) const;
  QPushButton* Button(const char* name) const;
  QComboBox* List(const char* name) const;
  QCheckBox* Check(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;  // runs Activate

 private:
  void ShowCell(int row);

  Session& s_;
  Desktop& desktop_;
  int side_;
  DailyLineups model_;
  QCalendarWidget* calendar_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QCheckBox* computerGm_ = nullptr;
  QCheckBox* useDaily_ = nullptr;
  QComboBox* inactivate_ = nullptr;
  QComboBox* activate_ = nullptr;
  bool filling_ = false;  // the lists are being filled: their changes are not the user's
};

}  // namespace zo::ui
