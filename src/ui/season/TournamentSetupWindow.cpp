#include "ui/season/TournamentSetupWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/RecordFile.h"
#include "season/ScheduleCsv.h"
#include "data/ScheduleTables.h"
#include "season/TournamentSetup.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/season/ChangeGameTypeDialog.h"
#include "ui/season/ScheduleMessages.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

const QString kRed = QStringLiteral("color: red;");

}  // namespace

TournamentSetupWindow::TournamentSetupWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), kept_(session.league.RulesCalendarRecord) {
  setObjectName(QStringLiteral("ZoScheduleInSeasonTournament"));
  setWindowTitle(QStringLiteral("In-Season Tournament Setup"));
  if (parent) setWindowIcon(parent->windowIcon());
  runChangeTypeDialog = [](ChangeGameTypeDialog& dialog) { return dialog.exec(); };
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* bar = new QMenuBar(this);
  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("ToolsMainMenu"));
  QAction* remove = tools->addAction(QStringLiteral("Delete In-Season Tournament"));
  remove->setObjectName(QStringLiteral("DeletInSeasonTournamentMENU"));
  connect(remove, &QAction::triggered, this, &TournamentSetupWindow::DeleteTournament);
  tools->addSeparator();
  for (int tool = 0; tool < kTournamentTools; ++tool) {
    QAction* a = tools->addAction(Q(TournamentToolCaptions()[static_cast<std::size_t>(tool)]));
    a->setObjectName(QStringLiteral("ToolsSubMenu%1").arg(tool));
    connect(a, &QAction::triggered, this, [this, tool] { RunTool(tool); });
    ToolsSubMenu_.push_back(a);
  }

  // The game-type rows.
  auto* typeFrame = new QGroupBox(QStringLiteral("Scheduled Games Type"), this);
  typeFrame->setObjectName(QStringLiteral("InSeasonTournamentFrame"));
  auto* typeBox = new QVBoxLayout(typeFrame);
  KeyLabel_ = new QLabel(QStringLiteral("<a href=\"help\"> Help </a>"), typeFrame);
  KeyLabel_->setObjectName(QStringLiteral("KeyLabel"));
  connect(KeyLabel_, &QLabel::linkActivated, this, [this] { Help(); });
  typeBox->addWidget(KeyLabel_);
  for (int k = 0; k <= kGameTypes; ++k) {
    auto* line = new QLabel(typeFrame);
    line->setObjectName(QStringLiteral("GameTypeListLabel%1").arg(k));
    line->setFont(fixed);
    typeBox->addWidget(line);
    GameTypeListLabel_.push_back(line);
  }
  QFont header = fixed;
  header.setBold(true);
  header.setUnderline(true);
  GameTypeListLabel_[0]->setFont(header);
  GameTypeListLabel_[0]->setText(QStringLiteral("G Dates  Sch  Ply    Setup"));

  InSeasonTournamentCheck_ = new QCheckBox(QStringLiteral("Include In-Season Tournament As Part Of Schedule"), this);
  InSeasonTournamentCheck_->setObjectName(QStringLiteral("InSeasonTournamentCheck"));
  // The box is only enabled while the setup is complete and the season has not begun: a tick
  // then is the user's choice and goes into the calendar record with the rest of the set-up.
  connect(InSeasonTournamentCheck_, &QCheckBox::clicked, this, [this](bool on) {
    s_.league.RulesCalendarRecord.TournamentEnabled = on ? 1 : 0;
  });

  // The dates.
  auto* datesFrame = new QGroupBox(QStringLiteral("Tournament Dates"), this);
  datesFrame->setObjectName(QStringLiteral("TournamentDatesFrame"));
  ChangeGameTypeCommand_ = new QPushButton(QStringLiteral("Change Game Type"), datesFrame);
  ChangeGameTypeCommand_->setObjectName(QStringLiteral("ChangeGameTypeCommand"));
  connect(ChangeGameTypeCommand_, &QPushButton::clicked, this, &TournamentSetupWindow::ChangeGameType);
  MonthList_ = new QComboBox(datesFrame);
  MonthList_->setObjectName(QStringLiteral("MonthList"));
  for (int i = 0; i < 12; ++i) MonthList_->addItem(Q(ScheduleMonthName(s_.league, TournamentListMonth(i))));
  DateList_ = new QListWidget(datesFrame);
  DateList_->setObjectName(QStringLiteral("DateList"));
  DateList_->setFont(fixed);
  TodaysGamesGrid_ = new QTableWidget(0, 1, datesFrame);
  TodaysGamesGrid_->setObjectName(QStringLiteral("TodaysGamesGrid"));
  TodaysGamesGrid_->horizontalHeader()->hide();
  TodaysGamesGrid_->verticalHeader()->hide();
  TodaysGamesGrid_->horizontalHeader()->setStretchLastSection(true);
  TodaysGamesGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  Label4_ = new QLabel(QStringLiteral("Click Date To View Scheduled Games"), datesFrame);
  Label4_->setObjectName(QStringLiteral("Label4"));
  auto* datesBox = new QGridLayout(datesFrame);
  datesBox->addWidget(ChangeGameTypeCommand_, 0, 0, 1, 2);
  datesBox->addWidget(MonthList_, 1, 0);
  datesBox->addWidget(Label4_, 1, 1);
  datesBox->addWidget(DateList_, 2, 0);
  datesBox->addWidget(TodaysGamesGrid_, 2, 1);
  datesBox->setColumnStretch(0, 1);
  datesBox->setColumnStretch(1, 1);
  connect(MonthList_, &QComboBox::activated, this, &TournamentSetupWindow::ChooseMonth);
  connect(DateList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseDate(DateList_->row(item)); });

  SaveCommand_ = new QPushButton(QStringLiteral("Save"), this);
  SaveCommand_->setObjectName(QStringLiteral("SaveCommand"));
  connect(SaveCommand_, &QPushButton::clicked, this, &TournamentSetupWindow::Save);
  CancelCommand_ = new QPushButton(QStringLiteral("Cancel"), this);
  CancelCommand_->setObjectName(QStringLiteral("CancelCommand"));
  connect(CancelCommand_, &QPushButton::clicked, this, &TournamentSetupWindow::Cancel);

  // The teams and the pools.
  Label2_ = new QLabel(QStringLiteral("In-Season Tournament setup may not be edited after the season begins."), this);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label1_ = new QLabel(QStringLiteral("Round Robin Assignments (Click to change pool)"), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label3_ = new QLabel(QStringLiteral("In-Season tournaments require all teams assigned to a pool, all pools with the "
                                      "same number of teams, and all tournament dates selected."),
                       this);
  Label3_->setObjectName(QStringLiteral("Label3"));
  Label3_->setWordWrap(true);
  TeamGrid_ = new QTableWidget(0, 2, this);
  TeamGrid_->setObjectName(QStringLiteral("TeamGrid"));
  TeamGrid_->setHorizontalHeaderLabels({QStringLiteral("Team"), QStringLiteral("Pool")});
  // A team without a pool shows a line of dashes: cut at the cell's edge, not ended by "...".
  TeamGrid_->setTextElideMode(Qt::ElideNone);
  TeamGrid_->verticalHeader()->hide();
  TeamGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  TeamGrid_->setFont(fixed);
  connect(TeamGrid_, &QTableWidget::cellClicked, this, [this](int row, int) { TeamClicked(row); });
  PoolGrid_ = new QTableWidget(8, 3, this);
  PoolGrid_->setObjectName(QStringLiteral("PoolGrid"));
  PoolGrid_->horizontalHeader()->hide();
  PoolGrid_->verticalHeader()->hide();
  PoolGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  PoolGrid_->setWordWrap(true);
  PoolGrid_->setTextElideMode(Qt::ElideNone);

  auto* left = new QVBoxLayout;
  left->addWidget(typeFrame);
  left->addWidget(InSeasonTournamentCheck_);
  left->addWidget(datesFrame, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SaveCommand_);
  buttons->addWidget(CancelCommand_);
  left->addLayout(buttons);
  auto* right = new QVBoxLayout;
  right->addWidget(Label2_);
  right->addWidget(Label1_);
  auto* grids = new QHBoxLayout;
  grids->addWidget(TeamGrid_, 2);
  grids->addWidget(PoolGrid_, 5);
  right->addLayout(grids, 1);
  right->addWidget(Label3_);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 2);
  top->addLayout(right, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(top);
  resize(SizeOnScreen(*this, QSize(1300, 760)));

  teams_ = ScheduleTeamListTeams(s_.league);
  MonthList_->setCurrentIndex(1);  // October
  ChooseMonth(1);
  Activate();
}

void TournamentSetupWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void TournamentSetupWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void TournamentSetupWindow::Activate() {
  const RulesCalendarRecord& cal = s_.league.RulesCalendarRecord;
  InSeasonTournamentCheck_->setChecked(cal.TournamentEnabled != 0);
  InSeasonTournamentCheck_->setEnabled(true);
  Label2_->setStyleSheet(QString());
  TeamGrid_->setEnabled(true);
  teams_ = ScheduleTeamListTeams(s_.league);
  if (ScheduleSeasonBegun(s_.league)) {
    Label2_->setStyleSheet(kRed);
    InSeasonTournamentCheck_->setEnabled(false);
  }
  DisplayPools();
}

void TournamentSetupWindow::DisplayPools() {
  League& league = s_.league;
  const TournamentSetupState state = CheckTournamentSetup(league, static_cast<int>(teams_.size()));
  league.ScheduleTables.TeamsPerPool = static_cast<std::int16_t>(state.TeamsPerPool);
  league.ScheduleTables.PoolPlayMinimumDates = static_cast<std::int16_t>(state.MinimumDates);
  Label3_->setStyleSheet(QString());
  // A date must be chosen: the change addresses the chosen day.
  ChangeGameTypeCommand_->setEnabled(state.Complete && DateList_->currentRow() >= 0);
  InSeasonTournamentCheck_->setEnabled(state.Complete && !ScheduleSeasonBegun(league));
  if (!state.Complete) {
    league.RulesCalendarRecord.TournamentEnabled = 0;
    InSeasonTournamentCheck_->setEnabled(false);
    InSeasonTournamentCheck_->setChecked(false);
    Label3_->setStyleSheet(kRed);
  }

  const auto pools = TournamentPoolGrid(league, teams_);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 3; ++c) PoolGrid_->setItem(r, c, Cell(pools[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
  const auto rows = TournamentTeamGrid(league, teams_);
  TeamGrid_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 2; ++c) TeamGrid_->setItem(static_cast<int>(r), c, Cell(rows[r][static_cast<std::size_t>(c)]));
  TeamGrid_->setEnabled(!TournamentPlayStarted(league));
  ColumnWidths();
}

ScheduleDay TournamentSetupWindow::Chosen() const {
  return {TournamentListMonth(std::max(0, MonthList_->currentIndex())), DateList_->currentRow() + 1};
}

void TournamentSetupWindow::DisplayDateList() {
  DateList_->clear();
  for (const auto& line : TournamentDateList(s_.league, Chosen().Month)) DateList_->addItem(Q(line));
  DateList_->setCurrentRow(-1);
  ChangeGameTypeCommand_->setEnabled(false);
}

void TournamentSetupWindow::DisplayTodaysGamesGrid() {
  if (DateList_->currentRow() < 0 && DateList_->count() > 0) DateList_->setCurrentRow(0);
  const ScheduleDay date = Chosen();
  const TournamentDateGames games = TournamentGamesOfDate(s_.league, date);
  TodaysGamesGrid_->setRowCount(static_cast<int>(games.Rows.size()));
  for (std::size_t r = 0; r < games.Rows.size(); ++r) {
    QTableWidgetItem* item = Cell(games.Rows[r]);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TodaysGamesGrid_->setItem(static_cast<int>(r), 0, item);
  }
  ChangeGameTypeCommand_->setText(Q(games.CommandCaption));
  const auto rows = TournamentGameTypeRows(s_.league, s_.league.ScheduleTables.PoolPlayMinimumDates);
  for (int k = 1; k <= kGameTypes; ++k) {
    QLabel* line = GameTypeListLabel_[static_cast<std::size_t>(k)];
    line->setText(Q(rows[static_cast<std::size_t>(k)].Caption));
    line->setStyleSheet(rows[static_cast<std::size_t>(k)].Red ? kRed : QString());
  }
  DisplayPools();
}

void TournamentSetupWindow::ChooseMonth(int monthIndex) {
  if (MonthList_->currentIndex() != monthIndex) MonthList_->setCurrentIndex(monthIndex);
  DisplayDateList();
  ChooseDate(0);
}

void TournamentSetupWindow::ChooseDate(int dayIndex) {
  if (dayIndex < 0 || dayIndex >= DateList_->count()) return;
  DateList_->setCurrentRow(dayIndex);
  DisplayTodaysGamesGrid();
}

void TournamentSetupWindow::TeamClicked(int row) {
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  if (const auto refusal = ChangeTeamPool(s_.league, teams_[static_cast<std::size_t>(row)])) {
    Tell(refusal->Text, Q(refusal->Title));
    return;
  }
  DisplayPools();
}

void TournamentSetupWindow::ChangeGameType() {
  const ScheduleDay date = Chosen();
  if (date.Day < 1) return;
  if (const auto question = PlayedDateQuestion(s_.league, date)) {
    if (!desktop_.Ask(this, Q(question->Text), Q(question->Title), Desktop::Icon::Warning)) return;
  }
  ChangeGameTypeDialog dialog(s_.league, desktop_, date, this);
  runChangeTypeDialog(dialog);
  CountGameTypeDates(s_.league);
  DisplayTodaysGamesGrid();
  DisplayDateList();
}

void TournamentSetupWindow::Help() {
  desktop_.Tell(this, Q(ScheduleHelpText(s_.league, static_cast<int>(teams_.size()))),
                QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Information);
}

void TournamentSetupWindow::Save() {
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The tournament set-up could not be saved.\n\n") + e.what(),
                  QStringLiteral("In-Season Tournament Setup"), Desktop::Icon::Critical);
    return;
  }
  kept_ = s_.league.RulesCalendarRecord;
  accept();
}

void TournamentSetupWindow::Cancel() {
  if (!desktop_.Ask(this, QStringLiteral("Exit Without Saving?"), QStringLiteral("Exit Without Saving?"),
                    Desktop::Icon::Warning))
    return;
  s_.league.RulesCalendarRecord = kept_;
  CountGameTypeDates(s_.league);
  QDialog::reject();
}

void TournamentSetupWindow::reject() { Cancel(); }

void TournamentSetupWindow::DeleteTournament() {
  if (!desktop_.Ask(this, QStringLiteral("Delete In-Season Tournament?"), QStringLiteral("Please Confirm"),
                    Desktop::Icon::Warning))
    return;
  try {
    for (const auto& note : RemoveInSeasonTournament(s_.league)) Tell(note, QStringLiteral("Schedule"));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The tournament could not be removed from the files.\n\n") + e.what(),
                  QStringLiteral("Schedule"), Desktop::Icon::Critical);
    return;
  }
  // Written at once: Cancel cannot bring the tournament back.
  kept_ = s_.league.RulesCalendarRecord;
  scheduleWritten_ = true;
  desktop_.Tell(this, QStringLiteral("Tournament Removed!"), QStringLiteral("Tournament Removed!"),
                Desktop::Icon::Information);
}

void TournamentSetupWindow::WriteSchedule() {
  try {
    for (const auto& note : UnloadSortedSchedule(s_.league)) Tell(note, QStringLiteral("Schedule"));
    scheduleWritten_ = true;
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be saved.\n\n") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
  }
}

void TournamentSetupWindow::RunTool(int tool) {
  if (tool < 0 || tool >= kTournamentTools) return;
  League& league = s_.league;
  const int n = league.ScheduleTables.TeamsPerPool;
  if (const auto refusal = TournamentToolRefusal(league, tool)) {
    Tell(refusal->Text, Q(refusal->Title));
    return;
  }
  if (!AskScheduleQuestions(this, desktop_, TournamentToolQuestions(tool))) return;
  switch (tool) {
    case kClearPoolsTool: ClearPools(league); break;
    case kRandomPoolsTool: CreateRandomPools(league, static_cast<int>(teams_.size()), s_.rng()); break;
    case kGeneratePoolPlayTool:
      if (const auto refusal = PoolPlayGenerationRefusal(league, n)) {
        Tell(refusal->Text, Q(refusal->Title));
        return;
      }
      ComputerGeneratePoolPlayGames(league, n, s_.rng());
      WriteSchedule();
      break;
    case kClearPoolPlayTool:
      ClearPoolPlayGames(league);
      DisplayTodaysGamesGrid();
      break;
    case kClearPostPoolTool:
      ClearPostPoolGames(league);
      WriteSchedule();
      break;
    default: break;
  }
  CountGameTypeDates(league);
  DisplayPools();
  desktop_.Tell(this, QStringLiteral("Done!"), QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Information);
}

// The window's refusals and the schedule's notes on what it could not keep: both warn.
void TournamentSetupWindow::Tell(const std::string& text, const QString& title) {
  desktop_.Tell(this, Q(text), title, Desktop::Icon::Warning);
}

void TournamentSetupWindow::ColumnWidths() {
  // Shares of the grid's width, but never narrower than the names and counts they hold.
  const int w = PoolGrid_->viewport()->width();
  const QFontMetrics metrics(PoolGrid_->font());
  const int first = std::max(static_cast<int>(w * 0.10 + 0.5), metrics.horizontalAdvance(QStringLiteral("Bracket 1")) + 12);
  const int second = std::max(static_cast<int>(w * 0.04 + 0.5), metrics.horizontalAdvance(QStringLiteral(" Tot")) + 12);
  PoolGrid_->setColumnWidth(0, first);
  PoolGrid_->setColumnWidth(1, second);
  PoolGrid_->setColumnWidth(2, std::max(0, w - first - second));
  const int tw = TeamGrid_->viewport()->width();
  TeamGrid_->setColumnWidth(0, static_cast<int>(tw * 0.70 + 0.5));
  TeamGrid_->setColumnWidth(1, static_cast<int>(tw * 0.30 * 0.60 + 0.5));
  WidenColumnsToTheirTexts({TeamGrid_});
}

void TournamentSetupWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ColumnWidths();
}

}  // namespace zo::ui
