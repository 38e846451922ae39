#include "ui/teams/DailyLineupsWindow.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/Session.h"
#include "teams/PlayerCardModel.h"
#include "ui/app/Desktop.h"
#include "ui/teams/NamedWidgets.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {
namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

DailyLineupsWindow::DailyLineupsWindow(Session& session, Desktop& desktop, int side, int team, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), side_(side), model_(session, side, team) {
  setObjectName("ZoDailyLineups");
  ApplyWindowTexture(this);
  setWindowTitle("Daily Lineups");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName("Calendar");
  left->addWidget(calendar_);
  auto* opponent = NamedLabel("OpponentLabel", QString(), this);
  opponent->setAlignment(Qt::AlignCenter);
  left->addWidget(opponent);
  auto* dressed = NamedLabel("DressedLabel", QString(), this);
  dressed->setAlignment(Qt::AlignCenter);
  left->addWidget(dressed);

  auto* tools = new QGroupBox("Daily Lineup Tools", this);
  tools->setObjectName("Frame1");
  auto* t = new QGridLayout(tools);
  t->addWidget(NamedButton("AllActiveDateCommand", "All Active - Date", tools), 0, 0);
  t->addWidget(NamedButton("AllInactiveDateCommand", "All Inactive - Date", tools), 0, 1);
  t->addWidget(NamedButton("AllActiveSeasonCommand", "All Active - Season", tools), 1, 0);
  t->addWidget(NamedButton("AllInactiveSeasonCommand", "All Inactive - Season", tools), 1, 1);
  t->addWidget(new QLabel("Inactivate Player - Season", tools), 2, 0);
  t->addWidget(new QLabel("Activate Player - Season", tools), 2, 1);
  inactivate_ = new QComboBox(tools);
  inactivate_->setObjectName("InactivatePlayerList");
  activate_ = new QComboBox(tools);
  activate_->setObjectName("ActivatePlayerList");
  t->addWidget(inactivate_, 3, 0);
  t->addWidget(activate_, 3, 1);
  left->addWidget(tools);
  computerGm_ = new QCheckBox("Allow Computer GM To Make Roster Changes", this);
  computerGm_->setObjectName("ActivateAdditionalPlayersCheck");
  left->addWidget(computerGm_);
  useDaily_ = new QCheckBox("Use Daily Lineups (If Available)", this);
  useDaily_->setObjectName("UseDailyLinesIfAvailableCheck");
  left->addWidget(useDaily_);
  auto* ok = NamedButton("Command1", "Ok", this);
  left->addWidget(ok);
  left->addStretch(1);
  outer->addLayout(left);

  auto* right = new QVBoxLayout;
  right->addWidget(NamedLabel("Label3", kDailyHint, this));
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->setWordWrap(false);
  grid_->horizontalHeader()->hide();  // row 0 of the grid is its header, as the clicks count it
  right->addWidget(grid_, 1);
  outer->addLayout(right, 1);
  resize(1000, 560);

  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (isVisible()) DisplayDailyGrid();
  });
  connect(grid_, &QTableWidget::cellClicked, this, &DailyLineupsWindow::ClickCell);
  connect(Button("AllActiveDateCommand"), &QPushButton::clicked, this, [this] {
    model_.AllActiveDate();
    DisplayDailyGrid();
  });
  connect(Button("AllInactiveDateCommand"), &QPushButton::clicked, this, [this] {
    model_.AllInactiveDate();
    DisplayDailyGrid();
  });
  connect(Button("AllActiveSeasonCommand"), &QPushButton::clicked, this, &DailyLineupsWindow::AllActiveSeason);
  connect(Button("AllInactiveSeasonCommand"), &QPushButton::clicked, this, &DailyLineupsWindow::AllInactiveSeason);
  // A choice in a list is the click: `activated` comes only from the user.
  connect(inactivate_, &QComboBox::activated, this, [this](int item) {
    model_.InactivatePlayer(item);
    DisplayDailyGrid();
  });
  connect(activate_, &QComboBox::activated, this, [this](int item) {
    model_.ActivatePlayer(item);
    DisplayDailyGrid();
  });
  connect(computerGm_, &QCheckBox::clicked, this, [this](bool on) { model_.SetComputerGm(on); });
  connect(ok, &QPushButton::clicked, this, &DailyLineupsWindow::Ok);
}

QLabel* DailyLineupsWindow::Label(const char* name) const { return findChild<QLabel*>(name); }
QPushButton* DailyLineupsWindow::Button(const char* name) const { return findChild<QPushButton*>(name); }
QComboBox* DailyLineupsWindow::List(const char* name) const { return findChild<QComboBox*>(name); }
QCheckBox* DailyLineupsWindow::Check(const char* name) const { return findChild<QCheckBox*>(name); }

void DailyLineupsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void DailyLineupsWindow::Activate() {
  const CalendarDay day = model_.OpeningDate();
  const int year = model_.CalendarYear() > 0 ? model_.CalendarYear() : QDate::currentDate().year();
  {
    const QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(QDate(year, day.month, day.day));
  }
  DisplayDailyGrid();
  useDaily_->setChecked(model_.UseDailyLineups());
}

void DailyLineupsWindow::DisplayDailyGrid() {
  const QDate date = calendar_->selectedDate();
  const DailyLineupsView& v = model_.Display(date.month(), date.day());
  setWindowTitle(Q(v.caption));
  computerGm_->setChecked(v.computerGm);
  Label("OpponentLabel")->setText(Q(v.opponent));
  Label("DressedLabel")->setText(Q(v.available));
  Button("AllActiveDateCommand")->setText(Q(v.activeDateCaption));
  Button("AllInactiveDateCommand")->setText(Q(v.inactiveDateCaption));

  grid_->clear();
  grid_->setColumnCount(kDailyColumns);
  grid_->setRowCount(static_cast<int>(v.rows.size()) + 1);
  for (int c = 0; c < kDailyColumns; ++c) {
    auto* head = new QTableWidgetItem(kDailyHeaders[static_cast<std::size_t>(c)]);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    // The set widths, or the header's own when this font needs more.
    grid_->setColumnWidth(c, std::max(kDailyColumnTwips[static_cast<std::size_t>(c)] / kTwipsPerPixel,
                                      QFontMetrics(bold).horizontalAdvance(head->text()) + 12));
    grid_->setItem(0, c, head);
  }
  for (int r = 1; r <= static_cast<int>(v.rows.size()); ++r) {
    for (int c = 0; c < kDailyColumns; ++c) grid_->setItem(r, c, new QTableWidgetItem);
    ShowCell(r);
    for (int c = 1; c < kDailyColumns; ++c)
      grid_->item(r, c)->setText(Q(v.rows[static_cast<std::size_t>(r - 1)].cells[static_cast<std::size_t>(c)]));
  }

  for (QComboBox* list : {inactivate_, activate_}) {
    list->clear();
    for (const std::string& item : v.playerItems) list->addItem(Q(item));
    list->setCurrentIndex(-1);
  }
}

void DailyLineupsWindow::ShowCell(int row) {
  const DailyGridRow& r = model_.view().rows[static_cast<std::size_t>(row - 1)];
  grid_->item(row, 0)->setText(Q(r.cells[0]));
  grid_->item(row, 0)->setTextAlignment(Qt::AlignCenter);
}

void DailyLineupsWindow::ClickCell(int row, int column) {
  const DailyCellClick click = model_.Click(row, column);
  switch (click.kind) {
    case DailyCellClick::Kind::None:
      break;
    case DailyCellClick::Kind::OpenCard: {
      std::vector<int> rows;
      for (const DailyGridRow& r : model_.view().rows) rows.push_back(r.slot);
      ShowPlayerCard(this, s_, desktop_, CardForLeaguePlayer(s_, side_, click.slot, rows));
      break;
    }
    case DailyCellClick::Kind::Refused:
      desktop_.Tell(this, Q(click.message), Q(click.message), Desktop::Icon::Warning);
      break;
    case DailyCellClick::Kind::Changed:
      ShowCell(row);
      Label("DressedLabel")->setText(Q(model_.view().available));
      break;
  }
}

void DailyLineupsWindow::AllActiveSeason() {
  if (!desktop_.Ask(this, kActivateSeasonQuestion, kActivateSeasonQuestion)) return;
  model_.AllActiveSeason();
  DisplayDailyGrid();
}

void DailyLineupsWindow::AllInactiveSeason() {
  if (!desktop_.Ask(this, kInactivateSeasonQuestion, kInactivateSeasonQuestion)) return;
  model_.AllInactiveSeason();
  DisplayDailyGrid();
}

void DailyLineupsWindow::Ok() {
  model_.StoreUseDailyLineups(useDaily_->isChecked());
  hide();
  accept();
}

}  // namespace zo::ui
