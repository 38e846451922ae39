#include "ui/season/ScheduleWindow.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "season/BoxViewReport.h"
#include "data/ScheduleTables.h"
#include "season/TournamentSetup.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/ScreenRoom.h"
#include "ui/season/EditGameDialog.h"
#include "ui/season/ScheduleMessages.h"
#include "ui/season/ScheduleTools.h"
#include "ui/season/TournamentSetupWindow.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

const QString kClickToEdit =
    QStringLiteral(" Click to view BOX of played game, C/H to toggle coach, Home, Road, or Status to edit game. ");
constexpr double kGridShares[kScheduleGridColumns] = {0.06, 0.14, 0.015, 0.14, 0.015, 0.1, 0.1, 0.1, 0.19, 0.14};
constexpr double kTeamGridShares[8] = {0.28, 0.08, 0.07, 0.07, 0.07, 0.07, 0.07, 0.21};
// A cell's text keeps this much room beside it, for the cell's margins and its grid line.
constexpr int kCellTextRoom = 12;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The widest texts a game's status cell shows: its words and an overtime score.
const QString kStatusTexts[] = {QStringLiteral("Unplayed"), QStringLiteral("Play Now"), QStringLiteral(" 188-188 (ot)")};

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

ScheduleWindow::ScheduleWindow(Session& session, Desktop& desktop, ReportPresenter& reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName(QStringLiteral("ZOSCHEDULE"));
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Zandor! PC Basketball Schedule"));
  setMouseTracking(true);
  runEditDialog = [](EditGameDialog& dialog) { return dialog.exec(); };
  runTournamentWindow = [](TournamentSetupWindow& window) { return window.exec(); };
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* bar = new QMenuBar(this);
  BuildMenus(bar);

  // The game-type panel.
  InSeasonTournamentFrame_ = new QGroupBox(QStringLiteral("Scheduled Games Type"), this);
  InSeasonTournamentFrame_->setObjectName(QStringLiteral("InSeasonTournamentFrame"));
  InSeasonTournamentCommand_ = new QPushButton(QStringLiteral("Setup In-Season Tournament"), InSeasonTournamentFrame_);
  InSeasonTournamentCommand_->setObjectName(QStringLiteral("InSeasonTournamentCommand"));
  connect(InSeasonTournamentCommand_, &QPushButton::clicked, this, &ScheduleWindow::SetupTournament);
  InSeasonTournamentLabel_ = new QLabel(InSeasonTournamentFrame_);
  InSeasonTournamentLabel_->setObjectName(QStringLiteral("InSeasonTournamentLabel"));
  InSeasonTournamentLabel_->setWordWrap(true);
  KeyLabel_ = new QLabel(QStringLiteral("<a href=\"help\"> Help </a>"), InSeasonTournamentFrame_);
  KeyLabel_->setObjectName(QStringLiteral("KeyLabel"));
  connect(KeyLabel_, &QLabel::linkActivated, this, [this] { Help(); });
  auto* panel = new QVBoxLayout(InSeasonTournamentFrame_);
  panel->addWidget(InSeasonTournamentCommand_);
  panel->addWidget(InSeasonTournamentLabel_);
  panel->addWidget(KeyLabel_);
  for (int k = 0; k <= kGameTypes; ++k) {
    auto* line = new QLabel(InSeasonTournamentFrame_);
    line->setObjectName(QStringLiteral("GameTypeListLabel%1").arg(k));
    line->setFont(fixed);
    panel->addWidget(line);
    GameTypeListLabel_.push_back(line);
  }
  QFont header = fixed;
  header.setBold(true);
  header.setUnderline(true);
  GameTypeListLabel_[0]->setFont(header);
  GameTypeLabel_ = new QLabel(QStringLiteral("Regular Season"), InSeasonTournamentFrame_);
  GameTypeLabel_->setObjectName(QStringLiteral("GameTypeLabel"));
  panel->addWidget(GameTypeLabel_);
  panel->addStretch();

  MonthView_ = new QCalendarWidget(this);
  MonthView_->setObjectName(QStringLiteral("MonthView"));
  connect(MonthView_, &QCalendarWidget::selectionChanged, this, [this] {
    if (movingCalendar_ || !isVisible()) return;
    const QDate d = MonthView_->selectedDate();
    PickDate(d.month(), d.day());
  });

  Grid_ = new QTableWidget(0, kScheduleGridColumns, this);
  Grid_->setObjectName(QStringLiteral("Grid"));
  QStringList headers;
  for (const auto& h : ScheduleGridHeaders()) headers << Q(h);
  Grid_->setHorizontalHeaderLabels(headers);
  Grid_->verticalHeader()->hide();
  Grid_->setSelectionMode(QAbstractItemView::NoSelection);
  connect(Grid_, &QTableWidget::cellClicked, this, &ScheduleWindow::GridClicked);
  ClickToEditLabel_ = new QLabel(kClickToEdit, this);
  ClickToEditLabel_->setObjectName(QStringLiteral("ClickToEditLabel"));
  ClickToEditLabel_->setAlignment(Qt::AlignHCenter);

  TeamGrid_ = new QTableWidget(0, 8, this);
  TeamGrid_->setObjectName(QStringLiteral("TeamGrid"));
  TeamGrid_->verticalHeader()->hide();
  TeamGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  TeamGrid_->setFont(fixed);
  Grid_->viewport()->installEventFilter(this);
  TeamGrid_->viewport()->installEventFilter(this);

  auto* buildFrame = new QGroupBox(QStringLiteral("Build Game"), this);
  buildFrame->setObjectName(QStringLiteral("Frame2"));
  VisitorList_ = new QListWidget(buildFrame);
  VisitorList_->setObjectName(QStringLiteral("TEAMList1"));
  HomeList_ = new QListWidget(buildFrame);
  HomeList_->setObjectName(QStringLiteral("TEAMList2"));
  AddGameCommand_ = new QPushButton(QStringLiteral("&Add Game"), buildFrame);
  AddGameCommand_->setObjectName(QStringLiteral("AddGameCommand"));
  connect(AddGameCommand_, &QPushButton::clicked, this, &ScheduleWindow::AddGame);
  auto* build = new QGridLayout(buildFrame);
  build->addWidget(new QLabel(QStringLiteral("Visitor"), buildFrame), 0, 0);
  build->addWidget(new QLabel(QStringLiteral("Home"), buildFrame), 0, 1);
  build->addWidget(VisitorList_, 1, 0);
  build->addWidget(HomeList_, 1, 1);
  build->addWidget(AddGameCommand_, 2, 0, 1, 2);

  auto* viewFrame = new QGroupBox(QStringLiteral("View Schedule"), this);
  viewFrame->setObjectName(QStringLiteral("Frame1"));
  SkedTeamList_ = new QComboBox(viewFrame);
  SkedTeamList_->setObjectName(QStringLiteral("SkedTeamList"));
  connect(SkedTeamList_, qOverload<int>(&QComboBox::activated), this, &ScheduleWindow::ChooseSkedTeam);
  BoxList_ = new QListWidget(viewFrame);
  BoxList_->setObjectName(QStringLiteral("BoxList"));
  BoxList_->setFont(fixed);
  connect(BoxList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { BoxListDoubleClicked(BoxList_->row(item)); });
  Label4_ = new QLabel(viewFrame);
  Label4_->setObjectName(QStringLiteral("Label4"));
  PrintCommand_ = new QPushButton(QStringLiteral("Print"), viewFrame);
  PrintCommand_->setObjectName(QStringLiteral("PrintCommand"));
  connect(PrintCommand_, &QPushButton::clicked, this, &ScheduleWindow::PrintTeamList);
  auto* view = new QVBoxLayout(viewFrame);
  view->addWidget(SkedTeamList_);
  view->addWidget(BoxList_);
  auto* viewBottom = new QHBoxLayout;
  viewBottom->addWidget(Label4_, 1);
  viewBottom->addWidget(PrintCommand_);
  view->addLayout(viewBottom);

  ScheduleFileLabel_ = new QLabel(QStringLiteral("Schedule File"), this);
  ScheduleFileLabel_->setObjectName(QStringLiteral("ScheduleFileLabel"));
  ScheduleFileList_ = new QComboBox(this);
  ScheduleFileList_->setObjectName(QStringLiteral("ScheduleFileList"));
  connect(ScheduleFileList_, qOverload<int>(&QComboBox::activated), this, &ScheduleWindow::ChooseScheduleFile);
  FavoriteTeamList_ = new QComboBox(this);
  FavoriteTeamList_->setObjectName(QStringLiteral("FavoriteTeamList"));
  connect(FavoriteTeamList_, qOverload<int>(&QComboBox::activated), this, &ScheduleWindow::ChooseFavoriteTeam);
  SAVECommand_ = new QPushButton(QStringLiteral("&Save"), this);
  SAVECommand_->setObjectName(QStringLiteral("SAVECommand"));
  connect(SAVECommand_, &QPushButton::clicked, this, &ScheduleWindow::Save);
  CANCELCOMMAND_ = new QPushButton(QStringLiteral("&Cancel"), this);
  CANCELCOMMAND_->setObjectName(QStringLiteral("CANCELCOMMAND"));
  connect(CANCELCOMMAND_, &QPushButton::clicked, this, &ScheduleWindow::Cancel);

  // Layout: the panel and the calendar on the left, the grid in the middle, the team grid on
  // the right; the build and view frames and the file and favourite lists below.
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(InSeasonTournamentFrame_);
  left->addWidget(MonthView_);
  top->addLayout(left);
  auto* middle = new QVBoxLayout;
  middle->addWidget(Grid_, 1);
  middle->addWidget(ClickToEditLabel_);
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildFrame, 1);
  lower->addWidget(viewFrame, 1);
  auto* files = new QVBoxLayout;
  files->addWidget(ScheduleFileLabel_);
  files->addWidget(ScheduleFileList_);
  files->addWidget(new QLabel(QStringLiteral("Favorite Team - Human Coached"), this));
  files->addWidget(FavoriteTeamList_);
  files->addStretch();
  files->addWidget(SAVECommand_);
  files->addWidget(CANCELCOMMAND_);
  lower->addLayout(files);
  middle->addLayout(lower, 1);
  top->addLayout(middle, 5);
  top->addWidget(TeamGrid_, 2);
  layout->addLayout(top);
  resize(SizeOnScreen(*this, QSize(1400, 820)));
}

void ScheduleWindow::BuildMenus(QMenuBar* bar) {
  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("TOOLSMENU"));
  auto add = [this](QMenu* menu, const char* name, const char* caption, void (ScheduleWindow::*slot)()) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(tools, "ERASESCHEDULE", "Delete All Scheduled Games", &ScheduleWindow::DeleteAllGames);
  add(tools, "ShuffleCurrentScheduleMENU", "Shuffle Current Schedule To Create New Schedule",
      &ScheduleWindow::ShuffleCommand);
  add(tools, "InSeasonTournamentCommandMenu", "Setup In-Season Tournament", &ScheduleWindow::SetupTournament);
  add(tools, "PRINTSCHEDULE", "View/Print Schedule", &ScheduleWindow::ViewPrintSchedule);
  add(tools, "DeleteInSeasonTournamentMenu", "Delete In-Season Tournament", &ScheduleWindow::DeleteTournament);
  tools->addSeparator();
  // The name, generator, import and export commands; a command that wrote the file makes the
  // table the kept one, since Cancel cannot undo it.
  AddScheduleTools(tools, this, desktop_, s_, [this](bool written) {
    if (written) {
      KeepTable();
      UpdateScheduleLists();
    }
    DisplaySked();
  });

  QMenu* coaches = bar->addMenu(QStringLiteral("C&oaches"));
  coaches->setObjectName(QStringLiteral("CoachesMenu"));
  connect(add(coaches, "SETALLCOMPUTER", "Set All Coaches Computer", nullptr), &QAction::triggered, this,
          [this] { SetAllCoaches(false); });
  connect(add(coaches, "SETALLHUMAN", "Set All Coaches Human", nullptr), &QAction::triggered, this,
          [this] { SetAllCoaches(true); });
}

QAction* ScheduleWindow::MenuCommand(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void ScheduleWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ScheduleWindow::Activate() {
  if (activated_) return;
  activated_ = true;
  Label4_->clear();
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  MenuCommand("ShuffleCurrentScheduleMENU")->setEnabled(!ScheduleHasPlayedGame(s_.league));
  UpdateScheduleLists();
  KeepTable();
  BuildTeamLists();
  DisplaySked();

  SettingsRecord& settings = s_.settings.SettingsRecord;
  if (settings.ScheduleEditTipMarker != 99) {
    settings.ScheduleEditTipMarker = 99;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(),
                    QStringLiteral("Settings Not Saved"), Desktop::Icon::Critical);
    }
    desktop_.Tell(this, kClickToEdit.trimmed(), QStringLiteral("Did you know?"), Desktop::Icon::Information);
  }
}

void ScheduleWindow::KeepTable() {
  keptTable_ = s_.league.ScheduleTable;
  keptCount_ = s_.league.ScheduleCount;
}

void ScheduleWindow::TellNotes(const ScheduleNotes& notes) {
  for (const auto& note : notes) desktop_.Tell(this, Q(note), QStringLiteral("Schedule"), Desktop::Icon::Warning);
}

void ScheduleWindow::UpdateScheduleLists() {
  ScheduleFileList_->clear();
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(s_.league.LeagueFolder, ec)) {
    const std::string name = entry.path().filename().string();
    // Not the temporary files of whole-file saves ("Sked.skd.tmp~", the old schedule a league
    // commit keeps to write over).
    if (entry.is_regular_file(ec) && InStr(LCase(name), ".skd") > 0 && !name.ends_with('~')) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const auto& name : names) ScheduleFileList_->addItem(Q(name));
  ScheduleFileList_->setEnabled(!ScheduleFileLocked(s_.league));
  const std::string current = Trim(s_.league.RulesRecord.ScheduleFile);
  ScheduleFileList_->setCurrentIndex(ScheduleFileList_->findText(Q(current)));
  try {
    TellNotes(LoadSchedule(s_.league, s_.rng()));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be loaded.\n\n") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
  }
  ScheduleFileLabel_->setText(QStringLiteral("File: ") + Q(UCase(current)));
  MoveCalendar(FirstUnplayedDate(s_.league));
  DisplaySked();
}

void ScheduleWindow::MoveCalendar(ScheduleDay date) {
  picked_ = date;
  const int year = ScheduleLeagueYear(s_.league);
  const QDate target(year > 0 ? ScheduleCalendarYear(year, date.Month) : MonthView_->selectedDate().year(), date.Month,
                     date.Day);
  movingCalendar_ = true;
  if (target.isValid()) {
    MonthView_->setCurrentPage(target.year(), target.month());
    MonthView_->setSelectedDate(target);
  }
  movingCalendar_ = false;
}

void ScheduleWindow::BuildTeamLists() {
  teamListTeams_ = ScheduleTeamListTeams(s_.league);
  SkedTeamList_->clear();
  FavoriteTeamList_->clear();
  VisitorList_->clear();
  HomeList_->clear();
  for (int t : teamListTeams_) {
    const QString city = Q(s_.league.TeamTable[static_cast<std::size_t>(t)].City);
    VisitorList_->addItem(city);
    HomeList_->addItem(city);
    SkedTeamList_->addItem(city);
    FavoriteTeamList_->addItem(city);
  }
  SkedTeamList_->setCurrentIndex(-1);
  FavoriteTeamList_->setCurrentIndex(-1);
}

void ScheduleWindow::DisplaySked() {
  if (picked_.Month == 0) picked_ = {10, 1};
  const auto rows = ScheduleGridRows(s_.league, picked_);
  Grid_->setRowCount(0);
  Grid_->setRowCount(static_cast<int>(rows.size()));
  gridGameIndex_.clear();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    gridGameIndex_.push_back(rows[r].GameIndex);
    for (int c = 0; c < kScheduleGridColumns; ++c) {
      QTableWidgetItem* item = Cell(rows[r].Cells[static_cast<std::size_t>(c)]);
      if (c == 1 || c == 3) item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      Grid_->setItem(static_cast<int>(r), c, item);
    }
  }
  // The columns are as wide as the day's texts.
  ColumnWidths();

  // The calendar year follows the league's season; entry 1 carries it.
  const int year = ScheduleLeagueYear(s_.league);
  if (year > 0) {
    if (s_.league.ScheduleCount >= 1 && s_.league.ScheduleTable.size() > 1)
      s_.league.ScheduleTable[1].Year = static_cast<std::int16_t>(year);
    const QDate shown(ScheduleCalendarYear(year, picked_.Month), picked_.Month, picked_.Day);
    if (shown.isValid() && shown != MonthView_->selectedDate()) {
      movingCalendar_ = true;
      MonthView_->setSelectedDate(shown);
      movingCalendar_ = false;
    }
  }

  const ScheduleTypePanel panel = BuildScheduleTypePanel(s_.league, static_cast<int>(teamListTeams_.size()), picked_);
  GameTypeLabel_->setText(Q(panel.TypeLabel));
  InSeasonTournamentLabel_->setText(Q(panel.TournamentLabel));
  AddGameCommand_->setEnabled(panel.AddGameEnabled);
  for (int k = 0; k <= kGameTypes; ++k) {
    QLabel* line = GameTypeListLabel_[static_cast<std::size_t>(k)];
    line->setText(Q(panel.Lines[static_cast<std::size_t>(k)].Caption));
    line->setStyleSheet(panel.Lines[static_cast<std::size_t>(k)].Red ? QStringLiteral("color: red;") : QString());
    if (k >= 2) line->setVisible(panel.TournamentAvailable);
  }
  // The tournament's commands and the team grid's pool column follow whether the league could
  // have the tournament.
  tournamentEnabled_ = panel.TournamentAvailable;
  InSeasonTournamentCommand_->setEnabled(panel.TournamentAvailable);
  MenuCommand("InSeasonTournamentCommandMenu")->setEnabled(panel.TournamentAvailable);
  DisplayTeamGrid();
}

void ScheduleWindow::DisplayTeamGrid() {
  const auto rows = ScheduleTeamGrid(s_.league, teamListTeams_, tournamentEnabled_);
  TeamGrid_->setRowCount(0);
  QStringList headers;
  for (const auto& h : rows.front()) headers << Q(h);
  TeamGrid_->setHorizontalHeaderLabels(headers);
  TeamGrid_->setRowCount(static_cast<int>(rows.size()) - 1);
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (int c = 0; c < 8; ++c) TeamGrid_->setItem(static_cast<int>(r) - 1, c, Cell(rows[r][static_cast<std::size_t>(c)]));
  WidenColumnsToTheirTexts({TeamGrid_});
}

void ScheduleWindow::ColumnWidths() {
  // Each game column takes its share of the grid's width. A heading too long for its share
  // ("Location - click for 'neutral'") goes on two lines, and no column is narrower than its
  // heading's longest line, its widest cell or the header's least section; what that costs comes
  // out of the other columns' room to spare, and a grid too narrow for even that scrolls
  // sideways.
  const int w = Grid_->viewport()->width();
  const QHeaderView* header = Grid_->horizontalHeader();
  const QFontMetrics metrics = header->fontMetrics(), cells(Grid_->font());
  const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
  const auto widest = [&metrics](const QString& text) {
    int most = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) most = std::max(most, metrics.horizontalAdvance(line));
    return most;
  };
  std::array<int, kScheduleGridColumns> width{}, least{};
  for (int c = 0; c < kScheduleGridColumns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const int share = static_cast<int>(w * kGridShares[c]);
    const QString caption = Q(ScheduleGridHeaders()[i]);
    QString shown = caption;
    if (!caption.isEmpty() && metrics.horizontalAdvance(caption) + margins > share) {
      // The blank nearest the middle breaks the heading.
      int at = -1;
      for (int k = 0; k < caption.size(); ++k)
        if (caption[k] == QLatin1Char(' ') && (at < 0 || std::abs(k - caption.size() / 2) < std::abs(at - caption.size() / 2)))
          at = k;
      if (at > 0) shown = caption.left(at) + QLatin1Char('\n') + caption.mid(at + 1);
    }
    QTableWidgetItem* heading = Grid_->horizontalHeaderItem(c);
    if (heading && heading->text() != shown) heading->setText(shown);
    int need = std::max(header->minimumSectionSize(), shown.isEmpty() ? 0 : widest(shown) + margins);
    // The status holds words and scores wider than its heading.
    if (c == 0)
      for (const QString& status : kStatusTexts)
        need = std::max(need, cells.horizontalAdvance(status) + kCellTextRoom);
    // No cell is cut: a long city or a leader's name with his figure ("Hamilton-Wright 41") keeps
    // its whole line. The visitors' and the home teams' columns stay alike.
    const int partner = c == 1 ? 3 : c == 3 ? 1 : c;
    for (int r = 0; r < Grid_->rowCount(); ++r)
      for (const int column : {c, partner})
        if (const QTableWidgetItem* item = Grid_->item(r, column))
          need = std::max(need, cells.horizontalAdvance(item->text().trimmed()) + kCellTextRoom);
    width[i] = std::max(share, need);
    // The status, the two cities and the game type keep their room: their cells are full.
    least[i] = c == 0 || c == 1 || c == 3 || c == 9 ? width[i] : need;
  }
  int total = 0, slack = 0;
  for (std::size_t i = 0; i < width.size(); ++i) total += width[i], slack += width[i] - least[i];
  if (total > w && slack > 0) {
    const int take = std::min(total - w, slack);
    int taken = 0;
    for (std::size_t i = 0; i < width.size(); ++i) {
      const int cut = (width[i] - least[i]) * take / slack;
      width[i] -= cut;
      taken += cut;
    }
    for (std::size_t i = 0; taken < take && i < width.size(); ++i)
      if (width[i] > least[i]) --width[i], ++taken;
    total -= taken;
  }
  if (total < w) width.back() += w - total;  // the shares' rounding
  for (int c = 0; c < kScheduleGridColumns; ++c) Grid_->setColumnWidth(c, width[static_cast<std::size_t>(c)]);
  // Each column keeps its share of the grid's width, and a count column holds three figures
  // whatever that width, so a team's 82 games show as figures and not as "..." (two figures and
  // the margins are more than a narrow share); a grid too narrow for all scrolls sideways.
  const int tw = TeamGrid_->viewport()->width();
  const int figures = QFontMetrics(TeamGrid_->font()).horizontalAdvance(QStringLiteral("999")) + kCellTextRoom;
  for (int c = 0; c < 8; ++c)
    TeamGrid_->setColumnWidth(c, std::max(static_cast<int>(tw * kTeamGridShares[c] + 0.5), figures));
  WidenColumnsToTheirTexts({TeamGrid_});
}

void ScheduleWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ColumnWidths();
}

bool ScheduleWindow::eventFilter(QObject* watched, QEvent* event) {
  // The column widths are shares of each grid's own width, so they follow the grids' sizes.
  if (event->type() == QEvent::Resize && (watched == Grid_->viewport() || watched == TeamGrid_->viewport()))
    ColumnWidths();
  return QDialog::eventFilter(watched, event);
}

void ScheduleWindow::mouseMoveEvent(QMouseEvent* event) {
  if (focusVisitorList_) {
    focusVisitorList_ = false;
    VisitorList_->setFocus();
  }
  QDialog::mouseMoveEvent(event);
}

void ScheduleWindow::PickDate(int month, int day) {
  picked_ = {month, day};
  DisplaySked();
  focusVisitorList_ = true;
}

void ScheduleWindow::GridClicked(int row, int column) {
  if (row < 0 || row >= static_cast<int>(gridGameIndex_.size())) return;
  const int index = gridGameIndex_[static_cast<std::size_t>(row)];
  if (index < 1 || index > s_.league.ScheduleCount) return;
  ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(index)];
  if (Trim(game.Status) == "P") {
    ShowBox(index);
    return;
  }
  if (column == 2 || column == 4) {
    std::string& coach = game.CoachTypes[column == 2 ? 0 : 1];
    coach = ToggledCoach(coach);
  } else if (column == 8) {
    if (game.NeutralCourt <= 1) game.NeutralCourt = static_cast<std::uint8_t>(1 - game.NeutralCourt);
  } else {
    EditGame(index);
  }
  DisplaySked();
}

void ScheduleWindow::EditGame(int index) {
  SettingsRecord& settings = s_.settings.SettingsRecord;
  if (ScheduleSeasonBegun(s_.league) && settings.ScheduleWarningMarker != 99) {
    // Stored before the answer: the warning is shown once, whatever the answer.
    settings.ScheduleWarningMarker = 99;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const FileError& e) {
      desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(),
                    QStringLiteral("Settings Not Saved"), Desktop::Icon::Critical);
    }
    if (!desktop_.Ask(this,
                      QStringLiteral("Editing games after the season has begun can impact leagues with multiple users. "
                                     "Changes should only be made by the commissoner prior to sending league file!\n\n"
                                     "Continue?"),
                      QStringLiteral("WARNING: Editing Games During Season!"), Desktop::Icon::Warning))
      return;
  }
  EditGameDialog dialog(s_, desktop_, index, this);
  runEditDialog(dialog);
}

void ScheduleWindow::ShowReportLines(const std::vector<std::string>& lines, const char* kind) {
  try {
    WriteReportFile(s_.league, lines);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
    return;
  }
  s_.game.ReportKind = kind;
  StatReportXXX(s_, reports_);
}

void ScheduleWindow::ShowBox(int index) {
  const BoxViewReport report =
      BuildBoxViewReport(s_, s_.league.ScheduleTable[static_cast<std::size_t>(index)].BoxFileName);
  if (!report.Loaded) {
    desktop_.Tell(this, Q(report.Message), QStringLiteral("Box Score"), Desktop::Icon::Warning);
    return;
  }
  ShowReportLines(report.Lines, "BOX");
}

void ScheduleWindow::AddGame() {
  auto position = [](QListWidget* list) { return list->selectedItems().isEmpty() ? -1 : list->currentRow(); };
  const int v = position(VisitorList_);
  const int h = position(HomeList_);
  if (!PassScheduleCheck(this, desktop_, CheckAddGame(s_.league, teamListTeams_, v, h, picked_))) return;
  AddScheduledGame(s_.league, teamListTeams_[static_cast<std::size_t>(v)], teamListTeams_[static_cast<std::size_t>(h)],
                   picked_);
  DisplaySked();
}

void ScheduleWindow::ChooseSkedTeam(int position) {
  if (position < 0 || position >= static_cast<int>(teamListTeams_.size())) return;
  const ScheduleTeamGames list = ScheduleTeamGameList(s_.league, teamListTeams_[static_cast<std::size_t>(position)]);
  BoxList_->clear();
  for (const auto& entry : list.Entries) BoxList_->addItem(Q(entry));
  boxListGameIndex_ = list.GameIndexes;
  Label4_->setText(Q(list.CountLine));
}

void ScheduleWindow::BoxListDoubleClicked(int entry) {
  if (entry < 0 || entry >= static_cast<int>(boxListGameIndex_.size())) return;
  const int index = boxListGameIndex_[static_cast<std::size_t>(entry)];
  if (index < 1 || index > s_.league.ScheduleCount) return;
  if (Trim(s_.league.ScheduleTable[static_cast<std::size_t>(index)].Status) != "P") {
    desktop_.Tell(this, QStringLiteral("This game has not been played"),
                  QStringLiteral("This game has not been played"), Desktop::Icon::Warning);
    return;
  }
  ShowBox(index);
}

void ScheduleWindow::ChooseFavoriteTeam(int position) {
  if (position < 0 || position >= static_cast<int>(teamListTeams_.size())) return;
  MarkFavoriteTeam(s_.league, teamListTeams_[static_cast<std::size_t>(position)]);
  DisplaySked();
}

void ScheduleWindow::ChooseScheduleFile(int position) {
  const std::string name = ScheduleFileList_->itemText(position).toStdString();
  if (name.empty()) return;
  s_.league.RulesRecord.ScheduleFile = FixedText(name, 30);
  s_.league.ScheduleNameText = name;
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The rules could not be saved: ") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
  }
  // Another file is another schedule: what it holds is the kept table.
  UpdateScheduleLists();
  KeepTable();
  DisplaySked();
}

void ScheduleWindow::SetAllCoaches(bool human) {
  zo::SetAllCoaches(s_.league, human ? "H" : "C");
  DisplaySked();
}

void ScheduleWindow::Help() {
  desktop_.Tell(this, Q(ScheduleHelpText(s_.league, static_cast<int>(teamListTeams_.size()))),
                QStringLiteral("Zandor! PC Basketball"), Desktop::Icon::Information);
}

void ScheduleWindow::Save() {
  try {
    TellNotes(UnloadSortedSchedule(s_.league));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be saved.\n\n") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
    return;
  }
  KeepTable();
  accept();
}

void ScheduleWindow::Cancel() {
  if (!desktop_.Ask(this, QStringLiteral("Cancel without saving?"), QStringLiteral("Cancel without saving?"),
                    Desktop::Icon::Warning))
    return;
  s_.league.ScheduleTable = keptTable_;
  s_.league.ScheduleCount = keptCount_;
  CountGameTypeDates(s_.league);
  QDialog::reject();
}

void ScheduleWindow::reject() { Cancel(); }

void ScheduleWindow::DeleteAllGames() {
  if (!desktop_.Ask(this, QStringLiteral("Delete All Games From The Schedule?"),
                    QStringLiteral("Delete All Games From The Schedule?"), Desktop::Icon::Warning))
    return;
  if (!desktop_.Ask(this, QStringLiteral("Please confirm! Delete All Games From The Schedule?"),
                    QStringLiteral("Please confirm! Delete All Games From The Schedule?"), Desktop::Icon::Warning))
    return;
  s_.league.ScheduleCount = 0;
  try {
    TellNotes(SaveSchedule(s_.league, s_.rng()));
    TellNotes(LoadSchedule(s_.league, s_.rng()));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be saved.\n\n") + e.what(), QStringLiteral("Schedule"),
                  Desktop::Icon::Critical);
  }
  KeepTable();
  DisplaySked();
}

void ScheduleWindow::ShuffleCommand() {
  if (!desktop_.Ask(this, QStringLiteral("Create new schedule by shuffling the current schedule?"),
                    QStringLiteral("Create New Schedule?"), Desktop::Icon::Warning))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ShuffleSchedule(s_.league, s_.rng());
  QApplication::restoreOverrideCursor();
  DisplaySked();
  desktop_.Tell(this, QStringLiteral("New Schedule Complete!"), QStringLiteral("New Schedule Complete!"),
                Desktop::Icon::Information);
}

void ScheduleWindow::ViewPrintSchedule() { ShowReportLines(ScheduleReportLines(s_.league), "SCHEDULE"); }

void ScheduleWindow::PrintTeamList() {
  if (BoxList_->count() == 0) {
    desktop_.Beep();
    return;
  }
  std::vector<std::string> entries;
  for (int k = 0; k < BoxList_->count(); ++k) entries.push_back(BoxList_->item(k)->text().toStdString());
  BoxList_->setCurrentRow(BoxList_->count() - 1);
  ShowReportLines(TeamGameListReportLines(entries), "SCHEDULE");
}

void ScheduleWindow::SetupTournament() {
  if (!InSeasonTournamentCommand_->isEnabled()) return;
  TournamentSetupWindow window(s_, desktop_, this);
  runTournamentWindow(window);
  // A tool that wrote the schedule file made the table the kept one: Cancel cannot undo it.
  if (window.ScheduleWritten()) KeepTable();
  DisplaySked();
}

void ScheduleWindow::DeleteTournament() {
  if (!desktop_.Ask(this, QStringLiteral("Delete In-Season Tournament?"), QStringLiteral("Please Confirm"),
                    Desktop::Icon::Warning))
    return;
  try {
    TellNotes(RemoveInSeasonTournament(s_.league));
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The tournament could not be removed from the files.\n\n") + e.what(),
                  QStringLiteral("Schedule"), Desktop::Icon::Critical);
    return;
  }
  // Written at once: Cancel cannot bring the tournament back.
  KeepTable();
  DisplaySked();
  desktop_.Tell(this, QStringLiteral("Tournament Removed!"), QStringLiteral("Tournament Removed!"),
                Desktop::Icon::Information);
}

}  // namespace zo::ui
