#include "ui/league/DraftWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "data/DraftLog.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "league/DraftReports.h"
#include "league/DraftState.h"
#include "league/FolderMaintenance.h"
#include "league/LeagueTools.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/GridFit.h"
#include "ui/app/ScreenRoom.h"
#include "ui/league/DraftEligibilityDialog.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/GeneralManagersWindow.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// Shows the loop's progress and lets the window repaint between computer picks.
struct ProgressLine : DraftObserver {
  QLabel* label;
  explicit ProgressLine(QLabel* l) : label(l) {}
  void Scanning(int round) override {
    label->setText(QStringLiteral("Round:%1").arg(round));
    label->repaint();
  }
  bool StopRequested() override {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return false;
  }
};

}  // namespace

DraftWindow::DraftWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), draft_(session) {
  setObjectName("ZODRAFTFORM");
  ApplyWindowTexture(this);
  setWindowTitle("Zandor! PC Basketball Draft");
  Build();
  // The stored view and columns, when they are valid entries.
  const SettingsRecord& r = s_.settings.SettingsRecord;
  if (r.DraftView <= 3 && r.DraftPositionFilter <= 7) {
    displayList_->setCurrentIndex(r.DraftView);
    positionList_->setCurrentIndex(r.DraftPositionFilter);
    tendex_->setChecked(r.DraftShowTendex != 0);
    salary_->setChecked(r.DraftShowSalary != 0);
    rating_->setChecked(r.DraftShowRating != 0);
    per_->setChecked(r.DraftShowPer != 0);
  }
}

DraftWindow::~DraftWindow() = default;

void DraftWindow::Build() {
  auto* top = new QHBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* tools = menuBar->addMenu("Tools");
  tools->setObjectName("TOOLS");
  tools->addAction("Delete Partial Players", this, &DraftWindow::DeletePartialPlayersTool)
      ->setObjectName("DELETEPARTIALPLAYERS");
  tools->addAction("Clear Original Team Abbreviations", this, &DraftWindow::ClearOriginalTeams)
      ->setObjectName("ClearOrignalTeamMenu");
  tools->addAction("Draft Eligibility Rules", this, &DraftWindow::ChooseEligibility)->setObjectName("SetDraftEligibilityMenu");
  top->setMenuBar(menuBar);
  auto* left = new QVBoxLayout;
  top->addLayout(left);

  auto* draftFrame = new QGroupBox("Draft Specifications");
  draftFrame->setObjectName("Frame2");
  auto* sl = new QGridLayout(draftFrame);
  manual_ = new QRadioButton("Manual Draft");
  manual_->setObjectName("DraftOption1");
  roundByRound_ = new QRadioButton("Round-By-Round");
  roundByRound_->setObjectName("DraftOption2");
  sl->addWidget(manual_, 0, 0);
  sl->addWidget(roundByRound_, 1, 0);
  connect(manual_, &QRadioButton::clicked, this, [this] { SetOption(1); });
  connect(roundByRound_, &QRadioButton::clicked, this, [this] { SetOption(2); });
  auto* pauseFrame = new QGroupBox("Pause");
  pauseFrame->setObjectName("Frame3");
  auto* pl = new QVBoxLayout(pauseFrame);
  pause_ = new QButtonGroup(this);
  int id = 1;
  for (const char* caption : {"After Each Pick", "After Each Round", "After Draft"}) {
    auto* b = new QRadioButton(caption);
    b->setObjectName(QStringLiteral("PauseOption%1").arg(id));
    pause_->addButton(b, id++);
    pl->addWidget(b);
  }
  connect(pause_, &QButtonGroup::idClicked, this, [this](int i) { s_.league.DraftSettings.PauseOption = static_cast<std::uint8_t>(i); });
  sl->addWidget(pauseFrame, 0, 1, 2, 1);
  teamList_ = new QComboBox;
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Draft Team");
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, &DraftWindow::ChooseTeam);
  sl->addWidget(teamList_, 2, 0, 1, 2);
  pickLabel_ = new QLabel;
  pickLabel_->setObjectName("PickLabel");
  sl->addWidget(new QLabel("On The Clock"), 3, 0);
  sl->addWidget(pickLabel_, 3, 1);
  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(28);
  sl->addWidget(teamLabel_, 4, 0, 1, 2);
  auto button = [this](const char* name, const char* caption, void (DraftWindow::*press)()) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, press);
    return b;
  };
  continueButton_ = button("ContinueCommand", "Continue Draft", &DraftWindow::PressContinue);
  draftButton_ = button("DraftCommand", "&Draft", &DraftWindow::PressDraft);
  viewButton_ = button("Command4", "&View", &DraftWindow::PressView);
  viewButton_->setEnabled(false);  // until a player card opener is set
  sl->addWidget(continueButton_, 5, 0);
  sl->addWidget(draftButton_, 5, 1);
  sl->addWidget(button("Command5", "Computer Suggest", &DraftWindow::PressSuggest), 6, 0);
  sl->addWidget(button("Command8", "Delete", &DraftWindow::PressDelete), 6, 1);
  sl->addWidget(viewButton_, 7, 0);
  sl->addWidget(button("Command2", "Draft Chart", &DraftWindow::PressDraftChart), 8, 0);
  sl->addWidget(button("Command3", "General Managers", &DraftWindow::PressGeneralManagers), 8, 1);
  left->addWidget(draftFrame);

  playerFrame_ = new QGroupBox;
  playerFrame_->setObjectName("PlayerFrame");
  auto* pfl = new QVBoxLayout(playerFrame_);
  ratings_ = new QTableWidget(15, 2);
  ratings_->setObjectName("RatingsGrid");
  ratings_->horizontalHeader()->hide();
  ratings_->verticalHeader()->hide();
  ratings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ratings_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ratings_->verticalHeader()->setDefaultSectionSize(18);
  pfl->addWidget(ratings_);
  left->addWidget(playerFrame_, 1);
  left->addWidget(button("Command1", "Exit", &DraftWindow::PressExit));

  auto* display = new QGroupBox("Free Agent Display");
  display->setObjectName("FreeAgentDisplay");
  auto* dl = new QVBoxLayout(display);
  auto* row1 = new QHBoxLayout;
  displayList_ = new QComboBox;
  displayList_->setObjectName("DisplayList");
  for (const char* v : kAgentViewNames) displayList_->addItem(v);
  positionList_ = new QComboBox;
  positionList_->setObjectName("PositionList");
  positionList_->addItem("All Players");
  for (int p = 1; p <= 5; ++p) positionList_->addItem(Q(s_.league.PositionNames[static_cast<std::size_t>(p)]));
  positionList_->addItem("Guards");
  positionList_->addItem("Forwards");
  connect(displayList_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    s_.league.DraftSettings.DisplayChoice = static_cast<std::uint8_t>(i);
    DisplayAgents();
  });
  connect(positionList_, qOverload<int>(&QComboBox::activated), this, [this] { DisplayAgents(); });
  search_ = new QLineEdit;
  search_->setObjectName("SearchText");
  search_->setPlaceholderText("Name");
  connect(search_, &QLineEdit::textEdited, this, [this] { DisplayAgents(); });
  row1->addWidget(displayList_);
  row1->addWidget(positionList_);
  row1->addWidget(search_);
  row1->addWidget(button("Command6", "&Refresh", &DraftWindow::PressRefresh));
  viewPrint_ = button("Command7", "View/Print", &DraftWindow::PressViewPrint);
  viewPrint_->setEnabled(false);  // until a report window is set
  row1->addWidget(viewPrint_);
  row1->addWidget(button("CsvCommand", "CSV", &DraftWindow::PressCsv));
  dl->addLayout(row1);

  auto* row2 = new QHBoxLayout;
  auto box = [&](QLineEdit*& edit, const char* name, const char* label, bool redraw, bool stored) {
    edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
    row2->addWidget(new QLabel(label));
    row2->addWidget(edit);
    connect(edit, &QLineEdit::textEdited, this, [this, redraw, stored] {
      if (stored) StoreFilters();
      if (redraw) DisplayAgents();
    });
  };
  box(maxAge_, "MaxAgeText", "Max Age", false, true);
  box(minGames_, "MinGamesText", "G", true, true);
  box(minMinutes_, "MinMinutesText", "Min", true, true);
  box(minPerGame_, "MinMinutesPerGameText", "Min/G", true, true);
  box(minTzs_, "MinTZSText", "TZS", true, true);
  box(originalTeam_, "OriginalTeamText", "Team", false, false);
  box(college_, "CollegeText", "College", false, false);
  box(firstYear_, "FirstYearText", "From", false, false);
  box(lastYear_, "LastYearText", "To", false, false);
  dl->addLayout(row2);

  auto* row3 = new QHBoxLayout;
  auto check = [&](QCheckBox*& c, const char* name, const char* caption) {
    c = new QCheckBox(caption);
    c->setObjectName(name);
    row3->addWidget(c);
    connect(c, &QCheckBox::clicked, this, [this] { DisplayAgents(); });
  };
  check(combo_, "ComboSearchCheck", "Combo Search");
  check(tendex_, "TendexCheck", "Tendex");
  check(per_, "PerCheck", "PER");
  check(rating_, "OverallRatingCheck", "TZS Rating");
  check(salary_, "SalaryCheck", "Salary");
  check(collegeCheck_, "CollegeCheck", "College");
  row3->addStretch();
  dl->addLayout(row3);

  table_ = new QTableWidget;
  table_->setObjectName("Grid");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // One line a player: a long name ends in "..." rather than breaking out of its row.
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(18);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setObjectName("HeaderGrid");
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    grid_.ClickHeading(column);
    ShowGrid();
  });
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) { SelectRow(row); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    SelectRow(row);
    PressView();
  });
  table_->viewport()->installEventFilter(this);
  dl->addWidget(table_, 1);

  auto* bottom = new QHBoxLayout;
  auto* picks = new QGroupBox("View Draft Report");
  picks->setObjectName("ViewDraftReportFrame");
  auto* pkl = new QVBoxLayout(picks);
  viewPicksList_ = new QComboBox;
  viewPicksList_->setObjectName("ViewPicksList");
  viewPicksList_->setPlaceholderText("View Team Picks");
  viewPicksList_->setEnabled(false);  // until a report window is set
  connect(viewPicksList_, qOverload<int>(&QComboBox::activated), this, &DraftWindow::ViewTeamPicks);
  auto* pickHint = new QLabel("Click a team to view draft picks.");
  pickHint->setObjectName("ViewPicksLabel");
  pkl->addWidget(pickHint);
  pkl->addWidget(viewPicksList_);
  pkl->addStretch();
  bottom->addWidget(picks);
  auto* snapshot = new QGroupBox("Team Snapshot");
  snapshot->setObjectName("TeamSnapshotFrame");
  auto* snl = new QGridLayout(snapshot);
  viewTeamList_ = new QComboBox;
  viewTeamList_->setObjectName("ViewTeamList");
  connect(viewTeamList_, qOverload<int>(&QComboBox::activated), this, &DraftWindow::ShowSnapshot);
  QFont fixed("Monospace");
  fixed.setStyleHint(QFont::TypeWriter);
  auto* heading = new QLabel("G   Min   Reb   Ast   Avg");
  heading->setObjectName("SnapshotHeading");
  heading->setFont(fixed);
  // "G" over the games column's last digit (21 characters in), as the label's own margins
  // and the list's frame and item margins place it.
  heading->setContentsMargins(QFontMetrics(fixed).horizontalAdvance(QString(16, ' ')), 0, 0, 0);
  rosterList_ = new QListWidget;
  rosterList_->setObjectName("RosterList");
  rosterList_->setFont(fixed);
  rosterList_->setMinimumHeight(150);
  snl->addWidget(viewTeamList_, 0, 0);
  snl->addWidget(heading, 1, 0);
  snl->addWidget(rosterList_, 2, 0);
  bottom->addWidget(snapshot, 1);
  dl->addLayout(bottom);
  top->addWidget(display, 1);
  resize(SizeOnScreen(*this, QSize(1400, 820)));
}

QWidget* DraftWindow::Control(const char* name) const { return findChild<QWidget*>(name); }

void DraftWindow::SetCardOpener(std::function<void(QWidget*, const PlayerRecord&)> opener) {
  cardOpener_ = std::move(opener);
  viewButton_->setEnabled(static_cast<bool>(cardOpener_));
}

void DraftWindow::SetReportPresenter(ReportPresenter* presenter) {
  reports_ = presenter;
  viewPrint_->setEnabled(reports_ != nullptr);
  viewPicksList_->setEnabled(reports_ != nullptr);
}

void DraftWindow::Activate() {
  draft_.Activate();
  pickLabel_->clear();
  selected_ = 0;
  const SettingsRecord& r = s_.settings.SettingsRecord;
  maxAge_->setText(QString::number(r.DraftMaxAgeFilter));
  minGames_->setText(QString::number(r.DraftMinGamesFilter));
  minMinutes_->setText(QString::number(r.DraftMinMinutesFilter));
  minPerGame_->setText(Q(CStr(r.DraftMinMinutesPerGameFilter)));
  minTzs_->setText(QString::number(r.DraftMinRatingFilter));
  teamIndex_ = DraftTeamIndex(s_.league);
  for (QComboBox* list : {teamList_, viewPicksList_, viewTeamList_}) {
    list->clear();
    for (int t : teamIndex_) list->addItem(Q(Trim(s_.league.TeamTable[static_cast<std::size_t>(t)].City)));
    list->setCurrentIndex(-1);
  }
  pause_->button(s_.league.DraftSettings.PauseOption)->setChecked(true);
  suppress_ = false;
  SetOption(s_.league.DraftSettings.DraftOption);
  if (s_.league.DraftSettings.DraftOption == 1 && team_ > 0) {
    for (std::size_t k = 0; k < teamIndex_.size(); ++k)
      if (teamIndex_[k] == team_) ChooseTeam(static_cast<int>(k));
  }
  DisplayAgents();
  DisplayPlayer();
}

void DraftWindow::SetOption(int option) {
  s_.league.DraftSettings.DraftOption = static_cast<std::uint8_t>(option);
  (option == 1 ? manual_ : roundByRound_)->setChecked(true);
  draftButton_->setEnabled(true);
  teamList_->setEnabled(option == 1);
  continueButton_->setEnabled(option != 1);
}

void DraftWindow::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(teamIndex_.size())) return;
  team_ = teamIndex_[static_cast<std::size_t>(row)];
  teamList_->setCurrentIndex(row);
  ShowTeamLabel(team_, false);
  if (s_.league.TeamTable[static_cast<std::size_t>(team_)].InLeague == 1) LoadTeam(s_, 1, team_);
}

void DraftWindow::ShowTeamLabel(int team, bool reversed) {
  const TeamRecord& t = s_.league.TeamTable[static_cast<std::size_t>(team)];
  QPalette pal = teamLabel_->palette();
  pal.setColor(QPalette::Window, ColorOf(reversed ? t.ForeColor : t.BackColor));
  pal.setColor(QPalette::WindowText, ColorOf(reversed ? t.BackColor : t.ForeColor));
  teamLabel_->setPalette(pal);
  teamLabel_->setText(Q(Trim(t.City)));
  teamLabel_->repaint();
}

AgentFilters DraftWindow::Filters() const {
  AgentFilters f;
  f.view = static_cast<AgentView>(std::max(0, displayList_->currentIndex()));
  f.position = std::max(0, positionList_->currentIndex());
  f.positionCaption = positionList_->currentText().toStdString();
  f.search = search_->text().toStdString();
  f.originalTeam = originalTeam_->text().toStdString();
  f.college = college_->text().toStdString();
  f.maxAge = maxAge_->text().toStdString();
  f.minGames = minGames_->text().toStdString();
  f.minMinutes = minMinutes_->text().toStdString();
  f.minMinutesPerGame = minPerGame_->text().toStdString();
  f.minTzs = minTzs_->text().toStdString();
  f.firstYear = firstYear_->text().toStdString();
  f.lastYear = lastYear_->text().toStdString();
  f.combo = combo_->isChecked();
  f.tendex = tendex_->isChecked();
  f.per = per_->isChecked();
  f.rating = rating_->isChecked();
  f.salary = salary_->isChecked();
  f.collegeColumn = collegeCheck_->isChecked();
  return f;
}

void DraftWindow::StoreFilters() {
  StoreDraftFilters(s_.settings.SettingsRecord, Filters());
  SaveSetup(s_.settings, s_.league);
}

void DraftWindow::DisplayAgents(bool refresh) {
  if (suppress_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool filled = grid_.DisplayAgents(s_, Filters(), refresh);
  QApplication::restoreOverrideCursor();
  if (filled) ShowGrid();
}

void DraftWindow::ShowGrid() {
  table_->setUpdatesEnabled(false);
  table_->clear();
  const int columns = grid_.ColumnCount();
  const auto& rows = grid_.rows();
  table_->setColumnCount(columns);
  table_->setRowCount(static_cast<int>(rows.size()));
  QStringList headings;
  for (const std::string& h : grid_.headings()) headings << Q(h);
  table_->setHorizontalHeaderLabels(headings);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      // A long name or college ends in "..." and shows whole in its tip.
      if (ElidesWithTip(c)) item->setToolTip(item->text().trimmed());
      table_->setItem(r, c, item);
    }
  FitFigures();
  SizeColumns();
  table_->setUpdatesEnabled(true);
}

bool DraftWindow::ElidesWithTip(int column) const {
  return column == 1 || (grid_.CollegeColumn != 0 && column == grid_.CollegeColumn);
}

// The width each column needs for its widest figure and its heading. Digits are as wide as one
// another in the grid's type, so each shape of a figure ("00.0", ".000") is measured once
// however many players the pool lists.
void DraftWindow::FitFigures() {
  const int columns = grid_.ColumnCount();
  fit_.assign(static_cast<std::size_t>(columns), 0);
  const QFontMetricsF fm(table_->font());
  const int margin = ColumnTextMargins(*table_) + 1;
  const QHeaderView* header = table_->horizontalHeader();
  const QFontMetricsF headingFm(header->font());
  const int headingMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
  for (int c = 0; c < columns; ++c) {
    if (ElidesWithTip(c)) continue;
    std::set<std::string> shapes;
    for (const std::vector<std::string>& row : grid_.rows()) {
      std::string shape = row[static_cast<std::size_t>(c)];
      for (char& ch : shape)
        if (ch >= '0' && ch <= '9') ch = '0';
      shapes.insert(std::move(shape));
    }
    qreal widest = 0;
    for (const std::string& shape : shapes)
      if (!TrimView(shape).empty()) widest = std::max(widest, fm.horizontalAdvance(Q(shape)));
    int need = widest > 0 ? static_cast<int>(std::ceil(widest)) + margin : 0;
    const QString heading = Q(Trim(grid_.headings()[static_cast<std::size_t>(c)]));
    if (!heading.isEmpty())
      need = std::max(need, static_cast<int>(std::ceil(headingFm.horizontalAdvance(heading))) + headingMargin);
    fit_[static_cast<std::size_t>(c)] = need;
  }
}

// The design is 12,500 units wide; the grid's own width in pixels takes its place, at every
// change of that width (the first showing of a wide window included). No shown column is
// narrower than its figures: on a small screen "13.6" would be cut to "1...".
void DraftWindow::SizeColumns() {
  const double width = std::max(600, table_->viewport()->width());
  const int columns = std::min(grid_.ColumnCount(), table_->columnCount());
  std::vector<int> widths(static_cast<std::size_t>(columns));
  int used = 0;
  for (int c = 0; c < columns; ++c) {
    int w = grid_.Width(c, width);
    if (w > 0 && static_cast<std::size_t>(c) < fit_.size()) w = std::max(w, fit_[static_cast<std::size_t>(c)]);
    widths[static_cast<std::size_t>(c)] = w;
    used += w;
  }
  // The room the columns leave at the grid's right goes to the names, which show more of
  // themselves before "...".
  if (columns > 1 && widths[1] > 0 && used < table_->viewport()->width())
    widths[1] += table_->viewport()->width() - used;
  for (int c = 0; c < columns; ++c) {
    table_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    table_->setColumnHidden(c, widths[static_cast<std::size_t>(c)] == 0);
  }
}

bool DraftWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  return QDialog::eventFilter(watched, event);
}

void DraftWindow::SelectRow(int row) {
  selected_ = grid_.RecordOfRow(row);
  DisplayPlayer();
}

void DraftWindow::DisplayPlayer() {
  ratings_->clearContents();
  const auto& db = s_.league.PlayerDatabase;
  if (selected_ <= 0 || selected_ >= static_cast<int>(db.size())) {
    playerFrame_->setTitle("");
    return;
  }
  const PlayerFrameView v = zo::DisplayPlayer(db[static_cast<std::size_t>(selected_)], s_.league.PositionAbbreviations);
  playerFrame_->setTitle(Q(v.caption));
  for (int r = 0; r < static_cast<int>(v.rows.size()); ++r) {
    ratings_->setItem(r, 0, new QTableWidgetItem(Q(v.rows[static_cast<std::size_t>(r)].first)));
    ratings_->setItem(r, 1, new QTableWidgetItem(Q(v.rows[static_cast<std::size_t>(r)].second)));
  }
}

void DraftWindow::ShowStop(DraftStop stop) {
  const DraftClock& clock = draft_.clock();
  if (clock.found()) ShowTeamLabel(clock.team, true);
  draftButton_->setEnabled(stop == DraftStop::HumanOnTheClock);
  DisplayAgents();
  const QString message = DraftStopMessage(stop);
  if (!message.isEmpty()) desktop_.Tell(this, message, message, Desktop::Icon::Information);
}

void DraftWindow::PressContinue() {
  SaveDraftLog(s_.league);
  team_ = 0;
  draftButton_->setEnabled(false);
  ProgressLine progress(pickLabel_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DraftStop stop = DraftStop::Complete;
  try {
    stop = draft_.Continue(&progress);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Draft", Desktop::IconOf(e));
    DisplayAgents();
    return;
  }
  QApplication::restoreOverrideCursor();
  ShowStop(stop);
}

void DraftWindow::PressDraft() {
  const bool roundByRound = s_.league.DraftSettings.DraftOption == 2;
  ProgressLine progress(pickLabel_);
  DraftStop stop = DraftStop::Stopped;
  std::string message;
  bool failed = false;
  Desktop::Icon failure = Desktop::Icon::Critical;
  try {
    message = draft_.Draft(team_, selected_, &progress, &stop);
  } catch (const std::exception& e) {
    message = e.what();
    failed = true;
    failure = Desktop::IconOf(e);
  }
  const bool signedPlayer = message.empty() || (roundByRound && stop != DraftStop::Stopped && message == DraftStopMessage(stop));
  // Round by round, a full team's pick was recorded and the draft went on: say why the player
  // stayed a free agent, then where the draft stopped.
  const bool fullTeamPick = roundByRound && message == SigningMessage(SigningResult::TeamFull);
  if (fullTeamPick) desktop_.Tell(this, Q(message), Q(message), Desktop::Icon::Warning);
  if (roundByRound && (signedPlayer || fullTeamPick)) {
    selected_ = 0;
    ShowStop(stop);
    DisplayPlayer();
    return;
  }
  if (!message.empty()) {
    desktop_.Tell(this, Q(message), failed ? QStringLiteral("Draft") : Q(message), failed ? failure : Desktop::Icon::Warning);
    // Round by round with no pick on the clock the player has joined the team all the same.
    if (message != kNoRoundsMessage) return;
  }
  SaveDraftLog(s_.league);
  DisplayAgents();
  selected_ = 0;
  DisplayPlayer();
}

void DraftWindow::PressSuggest() {
  if (team_ == 0) {
    desktop_.Tell(this, kNoDraftTeamMessage, kNoDraftTeamMessage, Desktop::Icon::Warning);
    return;
  }
  selected_ = draft_.Suggest(team_);
  DisplayPlayer();
}

void DraftWindow::PressDelete() {
  if (selected_ == 0) {
    desktop_.Tell(this, kNoDraftPlayerMessage, kNoDraftPlayerMessage, Desktop::Icon::Warning);
    return;
  }
  PlayerRecord& p = s_.league.PlayerDatabase.at(static_cast<std::size_t>(selected_));
  const QString name = Q(Trim(p.ShortName));
  if (!desktop_.Ask(this, "Delete " + name + "?", "Delete " + name + "?", Desktop::Icon::Warning)) return;
  if (!desktop_.Ask(this, "Please Confirm..Delete " + name + "?", "Please Confirm..Delete " + name + "?",
                    Desktop::Icon::Warning))
    return;
  try {
    DeleteDraftAgent(s_, draft_.pool(), selected_);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Delete", Desktop::IconOf(e));
    return;
  }
  DisplayAgents();
}

void DraftWindow::PressView() {
  SaveDraftLog(s_.league);
  if (selected_ == 0) {
    desktop_.Tell(this, kNoDraftPlayerMessage, kNoDraftPlayerMessage, Desktop::Icon::Warning);
    return;
  }
  if (!cardOpener_) return;
  cardOpener_(this, s_.league.PlayerDatabase.at(static_cast<std::size_t>(selected_)));
  LoadDraftLog(s_.league);
}

void DraftWindow::PressRefresh() { DisplayAgents(true); }

void DraftWindow::PressDraftChart() {
  try {
    SaveDraftLog(s_.league);
    ShowDraftOrderWindow(this, s_, desktop_);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Draft Chart", Desktop::IconOf(e));
  }
}

void DraftWindow::PressGeneralManagers() {
  try {
    SaveDraftLog(s_.league);
    ShowGeneralManagersWindow(this, s_, desktop_);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "General Managers", Desktop::IconOf(e));
  }
}

void DraftWindow::ChooseEligibility() {
  ShowDraftEligibility(this, s_, desktop_);
  DisplayAgents();
}

void DraftWindow::DeletePartialPlayersTool() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    for (const std::string& note : DeletePartialPlayers(s_))
      desktop_.Tell(this, Q(note), "Delete Partial Players", Desktop::Icon::Warning);
    // The teams' own duplicate or damaged entries go too; the pool is then built from what is left.
    CleanLeagueFolderRoutine(s_);
    draft_.pool() = LoadAgents(s_);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Delete Partial Players", Desktop::IconOf(e));
    return;
  }
  QApplication::restoreOverrideCursor();
  selected_ = 0;
  DisplayAgents(true);
  DisplayPlayer();
  desktop_.Tell(this, kPartialPlayersDeleted, "", Desktop::Icon::Information);
}

void DraftWindow::ClearOriginalTeams() {
  try {
    for (const std::string& note : ClearFreeAgentOriginalTeams(s_))
      desktop_.Tell(this, Q(note), "Clear Original Team Abbreviations", Desktop::Icon::Warning);
    draft_.pool() = LoadAgents(s_);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Clear Original Team Abbreviations", Desktop::IconOf(e));
    return;
  }
  DisplayAgents(true);
}

void DraftWindow::PressViewPrint() {
  if (!reports_) return;
  try {
    SaveSetup(s_.settings, s_.league);
    ShowDraftReport(s_, *reports_, FreeAgentGridReport(grid_));
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "View/Print", Desktop::IconOf(e));
  }
}

void DraftWindow::PressCsv() {
  CsvGrid csv = FreeAgentCsvGrid(grid_);
  ExportGridAsCsv(this, desktop_, s_.league.LeagueFolder, csv);
}

void DraftWindow::ViewTeamPicks(int row) {
  if (!reports_ || row < 0 || row >= static_cast<int>(teamIndex_.size())) return;
  try {
    ShowDraftReport(s_, *reports_, TeamDraftReport(s_.league, teamIndex_[static_cast<std::size_t>(row)]));
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "View Draft Report", Desktop::IconOf(e));
  }
}

void DraftWindow::ShowSnapshot(int row) {
  if (row < 0 || row >= static_cast<int>(teamIndex_.size())) return;
  rosterList_->clear();
  try {
    for (const std::string& line : LoadTeamSnapshot(s_, teamIndex_[static_cast<std::size_t>(row)]).lines)
      rosterList_->addItem(Q(line));
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "Team Snapshot", Desktop::IconOf(e));
  }
}

void DraftWindow::PressExit() {
  team_ = 0;
  draft_.Exit();
  SettingsRecord& r = s_.settings.SettingsRecord;
  r.DraftView = static_cast<std::uint8_t>(std::max(0, displayList_->currentIndex()));
  r.DraftPositionFilter = static_cast<std::uint8_t>(std::max(0, positionList_->currentIndex()));
  r.DraftShowTendex = tendex_->isChecked();
  r.DraftShowSalary = salary_->isChecked();
  r.DraftShowRating = rating_->isChecked();
  r.DraftShowPer = per_->isChecked();
  SaveSetup(s_.settings, s_.league);
  hide();
  accept();
}

void DraftWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  PressExit();
}

DraftWindow& DraftWindow::KeptUnder(QWidget* owner, Session& session, Desktop& desktop) {
  QWidget* top = owner;
  while (top && top->parentWidget()) top = top->parentWidget();
  if (auto* kept = top ? top->findChild<DraftWindow*>("ZODRAFTFORM", Qt::FindDirectChildrenOnly) : nullptr)
    return *kept;
  return *new DraftWindow(session, desktop, top);
}

void ShowDraftWindow(QWidget* parent, Session& session, Desktop& desktop, std::function<void(QWidget*, const PlayerRecord&)> cardOpener,
                     ReportPresenter* reports) {
  auto* window = parent ? parent->findChild<DraftWindow*>("ZODRAFTFORM", Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new DraftWindow(session, desktop, parent);
  window->SetCardOpener(std::move(cardOpener));
  window->SetReportPresenter(reports);
  window->Activate();
  window->exec();
  if (!parent) delete window;
}

}  // namespace zo::ui
