#include "ui/season/ScheduledGamesControls.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui::scheduled_games {

// ---------------------------------------------------------------------------------------
// The calendar

CalendarPanel::CalendarPanel(QWidget* panel, QVBoxLayout* column) : QObject(panel) {
  leagueName_ = new QLabel(panel);
  leagueName_->setObjectName(QStringLiteral("LeagueNameLabel"));
  leagueName_->setAlignment(Qt::AlignCenter);
  leagueName_->setStyleSheet(QStringLiteral("background:#004080;color:white;font-weight:bold"));
  column->addWidget(leagueName_);
  calendar_ = new QCalendarWidget(panel);
  calendar_->setObjectName(QStringLiteral("MonthView"));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { emit DayClicked(d.month(), d.day()); });
  column->addWidget(calendar_);
  dateLabel_ = new QLabel(QStringLiteral("Today"), panel);
  dateLabel_->setObjectName(QStringLiteral("DateLabel"));
  dateLabel_->setAlignment(Qt::AlignCenter);
  column->addWidget(dateLabel_);
  seasonComplete_ = new QLabel(QString::fromLatin1(kSeasonCompleteText), panel);
  seasonComplete_->setObjectName(QStringLiteral("SeasonCompleteLabel"));
  seasonComplete_->setAlignment(Qt::AlignCenter);
  seasonComplete_->setStyleSheet(QStringLiteral("background:red;color:white;font-weight:bold"));
  seasonComplete_->hide();
}

void CalendarPanel::ShowLeagueName(const QString& name) { leagueName_->setText(name); }

void CalendarPanel::ShowDate(int year, int month, int day) {
  month_ = month;
  day_ = day;
  const QDate date(year, month, day);
  if (calendar_->selectedDate() != date) {
    const QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(date);
  }
  dateLabel_->setText(date.toString(QStringLiteral("dddd, MMMM d")));
}

void CalendarPanel::ShowSeasonComplete(bool shown) { seasonComplete_->setVisible(shown); }

void CalendarPanel::SetEnabled(bool enabled) { calendar_->setEnabled(enabled); }

}  // namespace zo::ui::scheduled_games
