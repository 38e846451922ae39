#include "ui/league/DashboardWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString L(const char* s) { return QString::fromLatin1(s); }

// Twips to pixels at the screen's usual 15 twips a pixel.
int Pixels(int twips) { return std::max(2, twips / 15); }

// The room a cell's text needs beside it (the view's margins and grid line).
constexpr int kCellPadding = 12;

QComboBox* List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

void Fill(QComboBox* list, const std::vector<std::string>& items) {
  list->clear();
  for (const auto& item : items) list->addItem(Q(item));
}

}  // namespace

DashboardWindow::DashboardWindow(Session& session, Desktop& desktop, DashboardHooks hooks, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), hooks_(std::move(hooks)) {
  setObjectName("ZoGeneralManagerDashboard");
  ApplyWindowTexture(this);
  setWindowTitle(L(kDashboardCaption));
  Build();
}

void DashboardWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  QMenu* gm = bar->addMenu(QStringLiteral("General Managers"));
  gm->setObjectName("GeneralManagerMENU");
  QMenu* coach = bar->addMenu(QStringLiteral("Coaches"));
  coach->setObjectName("CoachMENU");
  const auto item = [this](QMenu* menu, const char* name, const char* caption, bool coaches, bool computer) {
    QAction* a = menu->addAction(L(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, coaches, computer] { SetAll(coaches, computer); });
  };
  item(gm, "SetAllGMComputer", "Set All To Computer", false, true);
  item(gm, "SetAllGMHuman", "Set All To Human", false, false);
  item(coach, "SetAllComputerCoach", "Set All To Computer", true, true);
  item(coach, "SetAllHumanCoach", "Set All To Human", true, false);

  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  // Roster Status: the grid.
  auto* teamFrame = new QGroupBox(QStringLiteral("Roster Status"), this);
  teamFrame->setObjectName("TeamFrame");
  auto* teamLayout = new QVBoxLayout(teamFrame);
  model_ = new QStandardItemModel(this);
  grid_ = new QTableView(teamFrame);
  grid_->setObjectName("TeamGrid");
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setMinimumSectionSize(2);
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->setAlternatingRowColors(true);
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { DoubleClickCell(index.row(), index.column()); });
  teamLayout->addWidget(grid_, 1);
  for (const char* text : {"Click computer/human to toggle between computer or human GM or coach.",
                           "Double click team name to view roster."})
    teamLayout->addWidget(new QLabel(L(text), teamFrame));
  int width = 30;
  for (int w : kDashboardWidths) width += Pixels(w);
  teamFrame->setMinimumWidth(width);
  body->addWidget(teamFrame, 1);

  auto* side = new QVBoxLayout;
  body->addLayout(side);

  // Roster Limit Tools.
  auto* limits = new QGroupBox(QStringLiteral("Roster Limit Tools"), this);
  limits->setObjectName("Frame6");
  auto* limitLayout = new QGridLayout(limits);
  activeList_ = List(limits, "RosterLimitList");
  maxList_ = List(limits, "RosterLimitFULLlist");
  limitLayout->addWidget(new QLabel(QStringLiteral("ACTIVE Roster Limit"), limits), 0, 0);
  limitLayout->addWidget(new QLabel(QStringLiteral("MAX Roster Limit"), limits), 0, 1);
  limitLayout->addWidget(activeList_, 1, 0);
  limitLayout->addWidget(maxList_, 1, 1);
  maxCheck_ = Check(limits, "ReduceRostersToFULLimitCheck", QStringLiteral("Reduce Rosters To MAX League Limit"));
  activeCheck_ = Check(limits, "SetAllRostersToLeagueLimitCheck", QStringLiteral("Set ACTIVE Rosters To League Limit"));
  limitLayout->addWidget(maxCheck_, 2, 0, 1, 2);
  limitLayout->addWidget(activeCheck_, 3, 0, 1, 2);
  limitLayout->addWidget(new QLabel(QStringLiteral("Apply Roster Tools To:"), limits), 4, 0, 1, 2);
  rosterApply_ = List(limits, "ApplyRosterToolsList");
  limitLayout->addWidget(rosterApply_, 5, 0, 1, 2);
  auto* rosterRun = new QPushButton(QStringLiteral("Execute Roster Tools"), limits);
  rosterRun->setObjectName("ExecuteRosterToolsCommand");
  limitLayout->addWidget(rosterRun, 6, 0, 1, 2);
  connect(activeList_, &QComboBox::activated, this, &DashboardWindow::ChooseActive);
  connect(maxList_, &QComboBox::activated, this, &DashboardWindow::ChooseMax);
  connect(rosterRun, &QPushButton::clicked, this, &DashboardWindow::ExecuteRosterTools);
  side->addWidget(limits);

  // Coaching Tools.
  auto* tools = new QGroupBox(QStringLiteral("Coaching Tools"), this);
  tools->setObjectName("Frame3");
  auto* toolLayout = new QVBoxLayout(tools);
  for (int t = 0; t < kCoachingToolCount; ++t) {
    coaching_[static_cast<std::size_t>(t)] =
        Check(tools, kCoachingToolControls[static_cast<std::size_t>(t)], L(kCoachingToolCaptions[static_cast<std::size_t>(t)]));
    toolLayout->addWidget(coaching_[static_cast<std::size_t>(t)]);
  }
  toolLayout->addWidget(new QLabel(QStringLiteral("Apply Coaching Tools To:"), tools));
  coachingApply_ = List(tools, "ApplyCoachingToolsList");
  toolLayout->addWidget(coachingApply_);
  toolLayout->addWidget(new QLabel(QStringLiteral("Player usage default settings?!"), tools));
  auto* coachingRun = new QPushButton(QStringLiteral("Execute Coaching Tools"), tools);
  coachingRun->setObjectName("Command2");
  toolLayout->addWidget(coachingRun);
  connect(coachingRun, &QPushButton::clicked, this, &DashboardWindow::ExecuteCoachingTools);
  for (QComboBox* list : {rosterApply_, coachingApply_})
    for (const char* text : kApplyToItems) list->addItem(L(text));
  side->addWidget(tools);
  side->addStretch(1);

  // The buttons.
  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const char* caption, const char* window) {
    auto* b = new QPushButton(L(caption), this);
    b->setObjectName(name);
    buttons->addWidget(b);
    if (window) {
      b->setEnabled(hooks_.hasWindow && hooks_.hasWindow(window));
      connect(b, &QPushButton::clicked, this, [this, window] { Open(window); });
    }
    return b;
  };
  button("DraftCommand", "Draft", "ZODRAFTFORM");
  button("RostersCommand", "Rosters", "ZoRosters2021");
  buttons->addStretch(1);
  QPushButton* exit = button("ExitCommand", "Exit", nullptr);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  side->addLayout(buttons);
}

void DashboardWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void DashboardWindow::Activate() {
  const QSignalBlocker a(activeList_), m(maxList_), r(rosterApply_), c(coachingApply_);
  Fill(activeList_, ActiveLimitItems());
  Fill(maxList_, MaxLimitItems());
  rosterApply_->setCurrentIndex(static_cast<int>(ApplyTo::ComputerTeams));
  coachingApply_->setCurrentIndex(static_cast<int>(ApplyTo::ComputerTeams));
  const DashboardLimits limits = DashboardActivation(s_.league);
  maxList_->setCurrentIndex(limits.maxIndex);
  activeList_->setCurrentIndex(limits.activeIndex);
  for (QCheckBox* box : coaching_) box->setChecked(false);
  activeCheck_->setChecked(false);
  activeCheck_->setText(Q(limits.activeCheck.caption));
  activeCheck_->setEnabled(limits.activeCheck.enabled);
  maxCheck_->setText(Q(limits.maxCheck.caption));
  maxCheck_->setEnabled(limits.maxCheck.enabled);
  if (!limits.maxCheck.enabled) maxCheck_->setChecked(false);
  DisplayTeams();
}

void DashboardWindow::DisplayTeams() {
  rows_ = DashboardRows(s_.league);
  model_->clear();
  model_->setColumnCount(kDashboardColumns);
  model_->setRowCount(static_cast<int>(rows_.size()));
  for (int c = 0; c < kDashboardColumns; ++c)
    model_->setHeaderData(c, Qt::Horizontal, L(kDashboardHeaders[static_cast<std::size_t>(c)]));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
    for (int c = 0; c < kDashboardColumns; ++c) {
      auto* cell = new QStandardItem(Q(rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]));
      if (c == kRosterColumn || c == kActiveColumn) cell->setTextAlignment(Qt::AlignCenter);
      model_->setItem(r, c, cell);
    }
  // Each column its layout width, or more when its heading or a cell needs it (a city of 20
  // characters is wider than the layout's team column in most fonts).
  const QFontMetrics metrics = grid_->fontMetrics();
  for (int c = 0; c < kDashboardColumns; ++c) {
    int width = Pixels(kDashboardWidths[static_cast<std::size_t>(c)]);
    if (kDashboardWidths[static_cast<std::size_t>(c)] > 100) {  // not the spacer
      for (int r = 0; r < model_->rowCount(); ++r)
        width = std::max(width, metrics.horizontalAdvance(model_->item(r, c)->text()) + kCellPadding);
    }
    grid_->setColumnWidth(c, width);
  }
}

void DashboardWindow::DoubleClickCell(int viewRow, int column) {
  try {
    // The grid's own rows: 0 the headers, 1 the spacer, the teams from 2.
    switch (DashboardDoubleClick(s_, rows_, viewRow + 2, column)) {
      case DashboardClick::Nothing:
        return;
      case DashboardClick::OpenRoster:
        if (hooks_.openWindow) hooks_.openWindow("ZOROSTER");
        LoadTeams(s_.league);
        Activate();  // the dashboard is active again: lists, check boxes and grid anew
        return;
      case DashboardClick::Toggled:
        break;
    }
  } catch (const FileError& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
  DisplayTeams();
}

void DashboardWindow::ChooseActive(int index) {
  try {
    const LimitCheck check = ChooseActiveLimit(s_, index);
    activeCheck_->setText(Q(check.caption));
    activeCheck_->setEnabled(check.enabled);
    if (!check.enabled) activeCheck_->setChecked(false);
  } catch (const FileError& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
}

void DashboardWindow::ChooseMax(int index) {
  try {
    const LimitCheck check = ChooseMaxLimit(s_, index);
    maxCheck_->setText(Q(check.caption));
    maxCheck_->setEnabled(check.enabled);
    if (!check.enabled) maxCheck_->setChecked(false);
  } catch (const FileError& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
}

void DashboardWindow::SetAll(bool coaches, bool computer) {
  try {
    if (coaches) SetAllCoaches(s_, computer);
    else SetAllGeneralManagers(s_, computer);
  } catch (const FileError& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
  DisplayTeams();
}

ToolRunResult DashboardWindow::RunWithProgress(const std::function<ToolRunResult(const ToolRunProgress&)>& run) {
  QProgressDialog progress(QStringLiteral("Working..."), QStringLiteral("&Cancel"), 0, 1, this);
  progress.setObjectName("DashboardProgress");
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ToolRunResult result = run([&](int done, int total, int team) {
    progress.setMaximum(std::max(1, total));
    if (team > 0 && static_cast<std::size_t>(team) < s_.league.TeamTable.size())
      progress.setLabelText(Q(s_.league.TeamTable[static_cast<std::size_t>(team)].City));
    progress.setValue(done);
    QCoreApplication::processEvents();  // the team is shown and Cancel is seen
    return !progress.wasCanceled();
  });
  QApplication::restoreOverrideCursor();
  progress.reset();
  return result;
}

void DashboardWindow::ExecuteRosterTools() {
  RosterTools tools;
  tools.setActive = activeCheck_->isEnabled() && activeCheck_->isChecked();
  tools.reduceToMax = maxCheck_->isEnabled() && maxCheck_->isChecked();
  tools.applyTo = static_cast<ApplyTo>(std::max(0, rosterApply_->currentIndex()));
  const std::string question = RosterToolsQuestion(tools);
  if (question == kNoRosterToolsText) {
    desktop_.Ask(this, L(kNoRosterToolsText), L(kNoRosterToolsText), Desktop::Icon::Warning);
    return;
  }
  if (!question.empty() && !desktop_.Ask(this, Q(question), L(kReduceRostersTitle), Desktop::Icon::Warning)) return;
  const ToolRunResult r = RunWithProgress([&](const ToolRunProgress& p) { return RunRosterTools(s_, tools, p); });
  DisplayTeams();
  if (r.status == ToolRunResult::Status::Cancelled) return;
  if (!r.ok()) {
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  maxCheck_->setChecked(false);
  activeCheck_->setChecked(false);
  desktop_.Tell(this, Q(r.message), Q(r.message), Desktop::Icon::Information);
}

void DashboardWindow::ExecuteCoachingTools() {
  CoachingTools tools;
  for (int t = 0; t < kCoachingToolCount; ++t) tools.checked[static_cast<std::size_t>(t)] = coaching_[static_cast<std::size_t>(t)]->isChecked();
  tools.applyTo = static_cast<ApplyTo>(std::max(0, coachingApply_->currentIndex()));
  const ToolRunResult r = RunWithProgress([&](const ToolRunProgress& p) { return RunCoachingTools(s_, tools, p); });
  if (r.status == ToolRunResult::Status::Cancelled) return;
  if (!r.ok()) {
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  for (QCheckBox* box : coaching_) box->setChecked(false);
  activeCheck_->setChecked(false);
  desktop_.Tell(this, Q(r.message), Q(r.message), Desktop::Icon::Information);
}

void DashboardWindow::Open(const char* window) {
  const bool organiser = std::string_view(window) == "ZoRosters2021";
  if (organiser) {
    // The organiser in whole-league mode; the front page is built again afterwards.
    s_.app.SkipNewsPaint = 0;
    s_.app.RebuildNews = true;
    s_.game.GameSessionOpen = false;
    s_.SideTeams[1] = s_.SideTeams[2] = 0;
  }
  if (hooks_.openWindow) hooks_.openWindow(window);
  if (organiser) {
    s_.app.SkipNewsPaint = 0;
    s_.app.RebuildNews = true;
  }
  Activate();
}

void ShowDashboardWindow(QWidget* parent, Session& session, Desktop& desktop, DashboardHooks hooks) {
  DashboardWindow window(session, desktop, std::move(hooks), parent);
  window.resize(SizeOnScreen(window, QSize(1200, 760)));
  window.exec();
}

}  // namespace zo::ui
