#include "ui/reports/StandingsByDateWindow.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "data/NameTables.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

StandingsByDateWindow::StandingsByDateWindow(Session& session, Desktop& desktop,
                                             std::function<void(std::function<TextReport()>)> showReport,
                                             QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), showReport_(std::move(showReport)) {
  setObjectName("ZoStandingsByDate");
  setWindowTitle(QStringLiteral("Standings By Date"));
  if (parent) setWindowIcon(parent->windowIcon());
  setMouseTracking(true);

  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("MonthView");
  calendar_->setGridVisible(true);
  months_ = new QListWidget(this);
  months_->setObjectName("MonthList");
  const auto& names = SeasonMonthNames();
  for (int m = 1; m <= 12; ++m) months_->addItem(QString::fromStdString(names[static_cast<std::size_t>(m)]));
  months_->setFixedWidth(months_->sizeHintForColumn(0) + 40);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName("Command2");
  cancel_->setAutoDefault(false);
  auto* dateHint = new QLabel(QStringLiteral("Double-click date to view standings on date selected."), this);
  dateHint->setObjectName("Label1");
  auto* monthHint = new QLabel(QStringLiteral("Double-click month to view records by month."), this);
  monthHint->setObjectName("Label2");
  for (QLabel* l : {dateHint, monthHint}) l->setWordWrap(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(dateHint, 0, 0);
  layout->addWidget(monthHint, 0, 1);
  layout->addWidget(calendar_, 1, 0);
  layout->addWidget(months_, 1, 1);
  layout->addWidget(cancel_, 2, 1, Qt::AlignRight);

  // The calendar's "activated" is its double-click (or Enter) on a day.
  connect(calendar_, &QCalendarWidget::activated, this, [this](QDate d) { ChooseDate(d.month(), d.day()); });
  connect(months_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseMonth(months_->row(item)); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    datePicked_ = false;
    hide();
  });
}

void StandingsByDateWindow::Activate() {
  const int year = StandingsByDateYear(s_.league, s_.settings.EditionYear);
  QDate shown = calendar_->selectedDate();
  const QDate first(year, shown.month(), 1);
  shown = QDate(year, shown.month(), std::min(shown.day(), first.daysInMonth()));
  calendar_->setSelectedDate(shown);
  calendar_->setCurrentPage(year, shown.month());
}

void StandingsByDateWindow::ChooseDate(int month, int day) {
  datePicked_ = true;
  if (ByDateOutOfRange(month, day)) {
    desktop_.Tell(this, QString::fromLatin1(kByDateNoDate), QString::fromLatin1(kByDateNoDate), Desktop::Icon::Warning);
    return;
  }
  Build({ByDateMode::Date, month, day});
}

void StandingsByDateWindow::ChooseMonth(int position) {
  if (position < 0 || position >= 12) return;  // no month chosen
  Build({ByDateMode::Month, ByDateListMonth(position), 0});
}

void StandingsByDateWindow::Build(const ByDateChoice& choice) {
  if (!showReport_) return;
  showReport_([this, choice] { return StandingsByDateReport(s_, choice).report; });
}

void StandingsByDateWindow::mouseMoveEvent(QMouseEvent* event) {
  if (datePicked_) {
    datePicked_ = false;
    cancel_->setFocus();
  }
  QDialog::mouseMoveEvent(event);
}

void ShowStandingsByDate(QWidget* owner, Session& session, Desktop& desktop,
                         std::function<void(std::function<TextReport()>)> showReport) {
  auto* window = owner->findChild<StandingsByDateWindow*>("ZoStandingsByDate", Qt::FindDirectChildrenOnly);
  if (!window) window = new StandingsByDateWindow(session, desktop, std::move(showReport), owner);
  window->Activate();
  window->exec();
}

}  // namespace zo::ui
