#include "ui/season/ScheduledGamesWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QFontMetrics>
#include <QScrollBar>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ui/app/Desktop.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/StyleSheet.h"
#include "ui/teams/RosterWindow.h"
#include "app/GameLaunch.h"
#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "game/GameSetup.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "rosters/TeamTableLoad.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "season/BoxScore.h"
#include "season/KeyPlay.h"
#include "data/Schedule.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are stored with red in the low byte.
QColor Colour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString ColourCss(int bgr) { return Colour(bgr).name(); }

constexpr const char* kTitle = "Zandor! PC Basketball Scheduled Games";

// The season year the calendar shows for a month: the league's season year, one more from
// January to June.
int CalendarYear(const League& league, int month) {
  int year = 0;
  for (int t = kLeagueTeamSlots; t >= 1; --t) {
    const TeamRecord& team = league.TeamTable[size_t(t)];
    if (team.InLeague == 1 && team.SeasonYear > 1900) year = team.SeasonYear;
  }
  if (year == 0) year = QDate::currentDate().year();
  return month >= 1 && month <= 6 ? year + 1 : year;
}

const TeamRecord& TeamOrNone(const League& league, int team) {
  static const TeamRecord kNone{};
  return team >= 1 && team <= kLeagueTeamSlots ? league.TeamTable[size_t(team)] : kNone;
}

QPixmap LogoPixmap(const std::string& folder, const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.size() < 5 || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return {};
  QString up = Q(name).toUpper();
  if (!(up.endsWith(".BMP") || up.endsWith(".JPG") || up.endsWith("JPEG") || up.endsWith(".GIF"))) return {};
  const QString path = Q((std::filesystem::path(folder) / name).string());
  if (QFileInfo(path).size() <= 10) return {};
  return QPixmap(path);
}

}  // namespace

void HoverButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  emit Hovered();
}

// ---------------------------------------------------------------------------------------
// The card

GameCardWidget::GameCardWidget(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("GameShape"));
  setFixedSize(262, 100);
  setAutoFillBackground(true);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 2);
  layout->setSpacing(2);
  QFont bold = font();
  bold.setBold(true);
  for (int side = 0; side < 2; ++side) {
    coach_[side] = new QPushButton(this);
    coach_[side]->setFixedSize(19, 19);
    coach_[side]->setToolTip(QStringLiteral(" Computer\\Human Coach "));
    bar_[side] = new QFrame(this);
    bar_[side]->setAutoFillBackground(true);
    auto* barLayout = new QVBoxLayout(bar_[side]);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->setSpacing(0);
    team_[side] = new QLabel(bar_[side]);
    team_[side]->setFont(bold);
    team_[side]->setAlignment(Qt::AlignCenter);
    record_[side] = new QLabel(bar_[side]);
    record_[side]->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(team_[side]);
    barLayout->addWidget(record_[side]);
    logo_[side] = new QLabel(this);
    logo_[side]->setFixedSize(31, 31);
    logo_[side]->setScaledContents(true);
    layout->addWidget(coach_[side], side, 0);
    layout->addWidget(bar_[side], side, 1);
    layout->addWidget(logo_[side], side, 2);
  }
  auto* buttons = new QVBoxLayout;
  play_ = new QPushButton(QStringLiteral("Play"), this);
  play_->setToolTip(QStringLiteral(" Play This Game Manually. "));
  auto_ = new QPushButton(QStringLiteral("Auto"), this);
  auto_->setToolTip(QStringLiteral(" Quick-Play This Game. "));
  box_ = new HoverButton(QStringLiteral("Box"), this);
  for (QPushButton* b : {play_, auto_, static_cast<QPushButton*>(box_)}) {
    b->setFont(bold);
    b->setFixedWidth(44);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons, 0, 3, 2, 1);
  line_ = new QLabel(this);
  line_->setAlignment(Qt::AlignCenter);
  layout->addWidget(line_, 2, 0, 1, 4);
}

void GameCardWidget::Show(const GameCardModel& card, const std::string& logoFolder,
                          const std::array<std::string, 2>& logos) {
  for (int side = 0; side < 2; ++side) {
    const GameCardSide& c = card.sides[size_t(side)];
    team_[side]->setText(Q(c.caption));
    team_[side]->setToolTip(Q("  " + c.caption + "  "));
    record_[side]->setText(Q(c.record));
    // Style sheets, fonts and logos are set only when they change: a day's cards are redrawn
    // over and over while a run plays, and each of these costs a restyle or a file read.
    SetStyleSheetIfChanged(bar_[side],
                           QStringLiteral("QFrame{background:%1;border:1px solid %2;} QLabel{color:%3;border:none;}")
                               .arg(ColourCss(c.back), ColourCss(c.barBorder), ColourCss(c.fore)));
    coach_[side]->setText(Q(c.coach));
    coach_[side]->setEnabled(!card.played);
    if (coach_[side]->font().bold() != (c.coach != "C")) {
      QFont f = coach_[side]->font();
      f.setBold(c.coach != "C");
      coach_[side]->setFont(f);
    }
    SetStyleSheetIfChanged(coach_[side], c.coach == "C" ? QStringLiteral("background:#E0E0E0") : QStringLiteral("background:#FFFFC0"));
    const std::string logoKey = logoFolder + "/" + logos[size_t(side)];
    if (logoKey != logoKey_[side]) {
      logoKey_[side] = logoKey;
      const QPixmap logo = LogoPixmap(logoFolder, logos[size_t(side)]);
      logo_[side]->setPixmap(logo);
      logo_[side]->setVisible(!logo.isNull());
    }
  }
  play_->setVisible(!card.played);
  auto_->setVisible(!card.played);
  box_->setVisible(card.played);
  box_->setEnabled(card.played);
  SetStyleSheetIfChanged(this, card.played ? QStringLiteral("QFrame#GameShape{background:#C0C0C0;border:2px solid #808080;}")
                                            : QStringLiteral("QFrame#GameShape{background:#FFFFFF;border:2px solid #000000;}"));
  line_->setText(Q(card.line));
  line_->setVisible(card.lineVisible);
  line_->setStyleSheet(QString());
  QFont plain = line_->font();
  plain.setBold(false);
  line_->setFont(plain);
  marked_ = false;
}

void GameCardWidget::MarkNowPlaying() {
  setStyleSheet(QStringLiteral("QFrame#GameShape{background:#FFFFC0;border:1px solid #000000;}"));
  QFont bold = line_->font();
  bold.setBold(true);
  line_->setFont(bold);
  line_->setStyleSheet(QStringLiteral("background:#FFFFC0;color:black"));
  line_->setText(QString::fromLatin1(kNowPlayingCardText));
  line_->show();
  play_->hide();
  auto_->hide();
  box_->setEnabled(false);
  box_->show();
  marked_ = true;
}

// ---------------------------------------------------------------------------------------
// The worker's side: what the runner tells, handed to the window's thread.

class ScheduledGamesWindow::Observer : public SeasonObserver {
 public:
  explicit Observer(ScheduledGamesWindow* w) : w_(w) {}

  // Games followed on "Live" are played one at a time, play by play; otherwise a day's games are
  // played together and the window redraws between days.
  bool FollowsGames() const override { return live.load(); }

  void Progress(int done, int selected) override {
    std::unique_lock lock(m_);
    go_ = false;
    QMetaObject::invokeMethod(w_, [w = w_, done, selected] { w->BetweenGames(done, selected); }, Qt::QueuedConnection);
    cv_.wait(lock, [this] { return go_ || stopping_; });
  }

  void PlayShown(const Session& s) override {
    if (!live.load()) return;
    NowPlayingView v = NowPlayingOf(s);
    std::lock_guard lock(m_);
    pending_.push_back(std::move(v));
    if (!flushPosted_) {
      flushPosted_ = true;
      QMetaObject::invokeMethod(w_, [w = w_] { w->FlushLive(); }, Qt::QueuedConnection);
    }
  }

  void KeyPlay(Session& s, const KeyPlayDecision&) override {
    // Stops are made only while the game is followed on "Live", and none after Cancel.
    if (!live.load() || noStops.load()) return;
    std::unique_lock lock(m_);
    if (stopping_) return;
    released_ = false;
    heldSession_ = &s;
    const bool lastPeriodEnd = s.game.Play.PeriodEndedOnPlay == 1 && s.game.Period >= 4 &&
                               s.game.Side(1).GameScores != s.game.Side(2).GameScores;
    QMetaObject::invokeMethod(w_, [w = w_, lastPeriodEnd] { w->HoldStarted(lastPeriodEnd); }, Qt::QueuedConnection);
    cv_.wait(lock, [this] { return released_ || stopping_; });
    heldSession_ = nullptr;
  }

  // ---- the window's thread ----
  void Go() {
    std::lock_guard lock(m_);
    go_ = true;
    cv_.notify_all();
  }
  void Release() {
    std::lock_guard lock(m_);
    released_ = true;
    cv_.notify_all();
  }
  void Stop() {
    std::lock_guard lock(m_);
    stopping_ = true;
    cv_.notify_all();
  }
  void Reset() {
    std::lock_guard lock(m_);
    stopping_ = false;
    noStops = false;
    go_ = released_ = false;
    pending_.clear();
  }
  std::vector<NowPlayingView> TakePending() {
    std::lock_guard lock(m_);
    flushPosted_ = false;
    return std::exchange(pending_, {});
  }
  // The held game's session: the worker waits while the window looks at it.
  Session* HeldSession() {
    std::lock_guard lock(m_);
    return heldSession_;
  }

  std::atomic<bool> live{false};
  std::atomic<bool> noStops{false};

 private:
  ScheduledGamesWindow* w_;
  std::mutex m_;
  std::condition_variable cv_;
  bool go_ = false, released_ = false, stopping_ = false, flushPosted_ = false;
  std::vector<NowPlayingView> pending_;
  Session* heldSession_ = nullptr;
};

// What a bulk run tells, handed to the window's thread: the latest progress is kept and one
// redraw is queued at a time, so a fast run does not flood the event queue.
class ScheduledGamesWindow::BulkObserver : public BulkReplayObserver {
 public:
  explicit BulkObserver(ScheduledGamesWindow* w) : w_(w) {}

  void Progress(int replay, int replays, int done, int selected) override {
    std::lock_guard lock(m_);
    state_ = {replay, replays, done, selected, state_.completed};
    Post();
  }
  void ReplayDone(int completed, int) override {
    std::lock_guard lock(m_);
    state_.completed = completed;
    Post();
  }
  bool CancelRequested() const override { return cancel.load(); }

  struct State {
    int replay = 0, replays = 0, done = 0, selected = 0, completed = 0;
  };
  State Take() {
    std::lock_guard lock(m_);
    posted_ = false;
    return state_;
  }
  void Reset() {
    std::lock_guard lock(m_);
    state_ = {};
    cancel = false;
  }

  std::atomic<bool> cancel{false};

 private:
  void Post() {
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(w_, [w = w_] { w->BulkProgress(); }, Qt::QueuedConnection);
  }

  ScheduledGamesWindow* w_;
  std::mutex m_;
  State state_;
  bool posted_ = false;
};

// ---------------------------------------------------------------------------------------
// The window

ScheduledGamesWindow::ScheduledGamesWindow(Session& session, Desktop& desktop, ReportPresenter* reports,
                                           QWidget* parent, bool developer)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      reports_(reports),
      observer_(std::make_unique<Observer>(this)),
      developer_(developer),
      bulkObserver_(std::make_unique<BulkObserver>(this)) {
  setObjectName(QStringLiteral("ZOAUTOPLAY"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setMouseTracking(true);
  BuildWindow();
}

ScheduledGamesWindow::~ScheduledGamesWindow() { StopWorker(); }

void ScheduledGamesWindow::StopWorker() {
  if (runner_) runner_->RequestCancel();
  bulkObserver_->cancel = true;
  observer_->Stop();
  if (worker_.joinable()) worker_.join();
  running_ = false;
}

void ScheduledGamesWindow::BuildWindow() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  BuildMenus(root);

  auto* top = new QHBoxLayout;
  root->addLayout(top, 3);
  BuildLeftPanel(top);
  BuildCardsAndGrid(top);
  BuildRightTabs(top);
  BuildStandings(root);

  countdownTimer_ = new QTimer(this);
  countdownTimer_->setInterval(1000);
  connect(countdownTimer_, &QTimer::timeout, this, &ScheduledGamesWindow::CountdownTick);
  // As large as it was laid out for, but never larger than the screen it opens on.
  QSize size(1500, 900);
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
  resize(size);
}

void ScheduledGamesWindow::BuildMenus(QVBoxLayout* root) {
  auto* menus = new QMenuBar(this);
  root->setMenuBar(menus);
  QMenu* display = menus->addMenu(QStringLiteral("Display"));
  const char* recordNames[2] = {"Display Total Record", "Display Conference Record"};
  for (int i = 0; i < 2; ++i) {
    standingsMenu_[i] = display->addAction(QString::fromLatin1(recordNames[i]));
    standingsMenu_[i]->setObjectName(QStringLiteral("StandingsTypeMenu%1").arg(i));
    standingsMenu_[i]->setCheckable(true);
    connect(standingsMenu_[i], &QAction::triggered, this, [this, i] { ChooseStandingsRecord(i); });
  }
  QMenu* speed = display->addMenu(QStringLiteral("Computer Vs Computer Speed"));
  const char* speedNames[2] = {"Instant", "Regular - View Plays"};
  for (int i = 0; i < 2; ++i) {
    speedMenu_[i] = speed->addAction(QString::fromLatin1(speedNames[i]));
    speedMenu_[i]->setObjectName(QStringLiteral("ComputerVsComputerSubMenu%1").arg(i));
    speedMenu_[i]->setCheckable(true);
    connect(speedMenu_[i], &QAction::triggered, this, [this, i] { ChooseSpeed(i); });
  }
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  QAction* allComputer = tools->addAction(QStringLiteral("Set All Coaches To Computer"));
  allComputer->setObjectName(QStringLiteral("SetAAllCoachesComputerMenu"));
  connect(allComputer, &QAction::triggered, this, [this] { SetAllCoaches("C"); });
  QAction* allHuman = tools->addAction(QStringLiteral("Set All Coaches To Human"));
  allHuman->setObjectName(QStringLiteral("SetAllCoachesHumanMenu"));
  connect(allHuman, &QAction::triggered, this, [this] { SetAllCoaches("H"); });
  toolsMenu_[0] = allComputer;
  toolsMenu_[1] = allHuman;
  // The developer panel has no button of its own: only its access key reaches it.
  altL_ = new QAction(this);
  altL_->setObjectName(QStringLiteral("AltLCommand"));
  altL_->setShortcut(QKeySequence(QStringLiteral("Alt+L")));
  connect(altL_, &QAction::triggered, this, &ScheduledGamesWindow::AltLCommand);
  addAction(altL_);
}

void ScheduledGamesWindow::BuildLeftPanel(QHBoxLayout* top) {
  // ---- left panel ----
  frame1_ = new QFrame(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setFixedWidth(236);
  auto* left = new QVBoxLayout(frame1_);
  left->setContentsMargins(2, 2, 2, 2);
  leagueName_ = new QLabel(frame1_);
  leagueName_->setObjectName(QStringLiteral("LeagueNameLabel"));
  leagueName_->setAlignment(Qt::AlignCenter);
  leagueName_->setStyleSheet(QStringLiteral("background:#004080;color:white;font-weight:bold"));
  left->addWidget(leagueName_);
  calendar_ = new QCalendarWidget(frame1_);
  calendar_->setObjectName(QStringLiteral("MonthView"));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { ShowDate(d.month(), d.day()); });
  left->addWidget(calendar_);
  dateLabel_ = new QLabel(QStringLiteral("Today"), frame1_);
  dateLabel_->setObjectName(QStringLiteral("DateLabel"));
  dateLabel_->setAlignment(Qt::AlignCenter);
  left->addWidget(dateLabel_);
  auto* buttons = new QGridLayout;
  const int order[4] = {1, 3, 2, 4};  // Day, Month / Through, All
  for (int k = 1; k <= 4; ++k) {
    auto* b = new QPushButton(frame1_);
    b->setObjectName(QStringLiteral("PlayDayCommand%1").arg(k));
    b->setMinimumHeight(34);
    connect(b, &QPushButton::clicked, this, [this, k] { PlayDayCommand(k); });
    playButtons_.push_back(b);
  }
  for (int i = 0; i < 4; ++i) buttons->addWidget(playButtons_[size_t(order[i] - 1)], i / 2, i % 2);
  pause_ = new QPushButton(QStringLiteral("Pause"), frame1_);
  pause_->setObjectName(QStringLiteral("PauseCommand"));
  connect(pause_, &QPushButton::clicked, this, &ScheduledGamesWindow::PauseRun);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), frame1_);
  cancel_->setObjectName(QStringLiteral("Command1"));
  connect(cancel_, &QPushButton::clicked, this, &ScheduledGamesWindow::CancelRun);
  buttons->addWidget(pause_, 2, 0);
  buttons->addWidget(cancel_, 2, 1);
  left->addLayout(buttons);
  progress_ = new QLabel(frame1_);
  progress_->setObjectName(QStringLiteral("ProgressLabel"));
  progress_->setWordWrap(true);
  left->addWidget(progress_);
  auto* playTeam = new QLabel(QStringLiteral("Play All Games For:"), frame1_);
  playTeam->setObjectName(QStringLiteral("Label2"));
  left->addWidget(playTeam);
  teamList_ = new QComboBox(frame1_);
  teamList_->setObjectName(QStringLiteral("SelectTeamList"));
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, &ScheduledGamesWindow::PlayTeam);
  left->addWidget(teamList_);
  // Selecting games without playing them yet: a play command then plays them with its own.
  auto* lists = new QHBoxLayout;
  const auto selectionList = [&](QListWidget*& list, const char* frame, const char* title, const char* name, int rows) {
    auto* box = new QGroupBox(QString::fromLatin1(title), frame1_);
    box->setObjectName(QString::fromLatin1(frame));
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(2, 2, 2, 2);
    list = new QListWidget(box);
    list->setObjectName(QString::fromLatin1(name));
    list->setFixedHeight(rows * 17 + 6);
    QFont small = list->font();
    small.setPointSizeF(7.5);
    list->setFont(small);
    l->addWidget(list);
    lists->addWidget(box);
  };
  selectionList(selectList_, "Select", "Select", "SelectList", 4);
  selectionList(unselectList_, "Frame2", "Deselect", "UnselectList", 4);
  // The texts before the first date is applied.
  for (const char* t : {"Play Entire Day", "Play Entire Month", "Play Entire Season"}) selectList_->addItem(QString::fromLatin1(t));
  for (const char* t : {"Deselect Entire Day", "Deselect Entire Month", "Deselect Entire Season"})
    unselectList_->addItem(QString::fromLatin1(t));
  connect(selectList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SelectListClicked(selectList_->row(item)); });
  connect(unselectList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { UnselectListClicked(unselectList_->row(item)); });
  left->addLayout(lists);
  auto* deselectTeam = new QLabel(QStringLiteral("Deselect All Games For:"), frame1_);
  deselectTeam->setObjectName(QStringLiteral("Label3"));
  left->addWidget(deselectTeam);
  unselectTeamList_ = new QComboBox(frame1_);
  unselectTeamList_->setObjectName(QStringLiteral("UnselectTeamList"));
  connect(unselectTeamList_, qOverload<int>(&QComboBox::activated), this, &ScheduledGamesWindow::UnselectTeamClicked);
  left->addWidget(unselectTeamList_);
  auto* speedBox = new QGroupBox(QStringLiteral("Comp vs Comp Speed"), frame1_);
  auto* speedLayout = new QHBoxLayout(speedBox);
  speedBox->setObjectName(QStringLiteral("Frame4"));
  instant_ = new QRadioButton(QStringLiteral("Instant"), speedBox);
  instant_->setObjectName(QStringLiteral("InstantOption"));
  regular_ = new QRadioButton(QStringLiteral("Regular"), speedBox);
  regular_->setObjectName(QStringLiteral("RegularOption"));
  speedLayout->addWidget(instant_);
  speedLayout->addWidget(regular_);
  connect(instant_, &QRadioButton::clicked, this, [this] { ChooseSpeed(0); });
  connect(regular_, &QRadioButton::clicked, this, [this] { ChooseSpeed(1); });
  left->addWidget(speedBox);
  opening_ = new QCheckBox(QStringLiteral("Opening Screen"), frame1_);
  opening_->setObjectName(QStringLiteral("OpeningCheck"));
  opening_->setToolTip(QStringLiteral(" Display this screen when starting the program.  "));
  connect(opening_, &QCheckBox::clicked, this, &ScheduledGamesWindow::SetOpeningScreen);
  left->addWidget(opening_);
  ticker_ = new QCheckBox(QStringLiteral("Ticker (Hide Scores)"), frame1_);
  ticker_->setObjectName(QStringLiteral("TickerCheck"));
  connect(ticker_, &QCheckBox::toggled, this, &ScheduledGamesWindow::SetTicker);
  left->addWidget(ticker_);
  seasonComplete_ = new QLabel(QString::fromLatin1(kSeasonCompleteText), frame1_);
  seasonComplete_->setObjectName(QStringLiteral("SeasonCompleteLabel"));
  seasonComplete_->setAlignment(Qt::AlignCenter);
  seasonComplete_->setStyleSheet(QStringLiteral("background:red;color:white;font-weight:bold"));
  seasonComplete_->hide();
  left->addWidget(seasonComplete_);

  bulkFrame_ = new QGroupBox(QStringLiteral("Bulk Testing"), frame1_);
  bulkFrame_->setObjectName(QStringLiteral("BulkFrame"));
  auto* bulk = new QGridLayout(bulkFrame_);
  bulkList_ = new QComboBox(bulkFrame_);
  bulkList_->setObjectName(QStringLiteral("BulkList"));
  for (int k = 1; k <= kBulkReplayMax; ++k) bulkList_->addItem(QStringLiteral("%1 Seasons").arg(k));
  bulkList_->setCurrentIndex(0);
  bulkRun_ = new QPushButton(QStringLiteral("Bulk Run!"), bulkFrame_);
  bulkRun_->setObjectName(QStringLiteral("BulkRunCommand"));
  connect(bulkRun_, &QPushButton::clicked, this, &ScheduledGamesWindow::BulkRun);
  auto* bulkX = new QPushButton(QStringLiteral("X"), bulkFrame_);
  bulkX->setObjectName(QStringLiteral("BulkXLabel"));
  bulkX->setFixedWidth(24);
  connect(bulkX, &QPushButton::clicked, this, &ScheduledGamesWindow::CloseBulkFrame);
  bulkCompleted_ = new QLabel(QStringLiteral("Bulk Completed: "), bulkFrame_);
  bulkCompleted_->setObjectName(QStringLiteral("BulkCompletedLabel"));
  bulk->addWidget(bulkList_, 0, 0);
  bulk->addWidget(bulkX, 0, 1);
  bulk->addWidget(bulkRun_, 1, 0, 1, 2);
  bulk->addWidget(bulkCompleted_, 2, 0, 1, 2);
  bulk->addWidget(new QLabel(QStringLiteral("Averages saved in ") + QString::fromLatin1(kBulkReplayFile), bulkFrame_), 3, 0,
                  1, 2);
  bulkFrame_->hide();
  left->addWidget(bulkFrame_);
  left->addStretch();
  top->addWidget(frame1_);

  // The pool-play warning lies over the play commands, outside the panel's layout.
  poolWarning_ = new QFrame(frame1_);
  poolWarning_->setObjectName(QStringLiteral("IncompletePoolPicture"));
  poolWarning_->setFrameShape(QFrame::Box);
  poolWarning_->setAutoFillBackground(true);
  poolWarning_->setStyleSheet(QStringLiteral("#IncompletePoolPicture{background:#FFFFC0;border:2px solid #C00000}"));
  auto* warning = new QVBoxLayout(poolWarning_);
  auto* note = new QLabel(QString::fromLatin1(kIncompletePoolText), poolWarning_);
  note->setObjectName(QStringLiteral("IncompletePoolLabel"));
  note->setWordWrap(true);
  QFont noteFont = note->font();
  noteFont.setBold(true);
  note->setFont(noteFont);
  warning->addWidget(note, 1);
  auto* dismiss = new QPushButton(QStringLiteral("Dismiss"), poolWarning_);
  dismiss->setObjectName(QStringLiteral("DismessPoolWarningCommand"));
  connect(dismiss, &QPushButton::clicked, poolWarning_, &QWidget::hide);
  warning->addWidget(dismiss, 0, Qt::AlignHCenter);
  poolWarning_->hide();
}

void ScheduledGamesWindow::BuildCardsAndGrid(QHBoxLayout* top) {
  // ---- cards over the games grid ----
  auto* middle = new QSplitter(Qt::Vertical, this);
  cardArea_ = new QScrollArea(middle);
  cardArea_->setObjectName(QStringLiteral("AutoplayOutsidePicture"));
  cardArea_->setWidgetResizable(true);
  cardCanvas_ = new QWidget;
  cardCanvas_->setObjectName(QStringLiteral("AutoplayInsidePicture"));
  cardCanvas_->setStyleSheet(QStringLiteral("#AutoplayInsidePicture{background:#C0C0C0}"));
  cardLayout_ = new QGridLayout(cardCanvas_);
  cardLayout_->setSpacing(8);
  cardLayout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  cardArea_->setWidget(cardCanvas_);
  // Up to three cards to a row, as many as the area shows whole: a card is never cut at the
  // area's edge (the area scrolls down instead).
  cardArea_->setMinimumWidth(262 + 60);
  cardArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cardArea_->viewport()->installEventFilter(this);
  grid_ = new QTableWidget(0, kDayGridColumns, middle);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  QStringList headers;
  for (const char* h : kDayGridHeaders) headers << QString::fromLatin1(h);
  grid_->setHorizontalHeaderLabels(headers);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { GridClicked(row + 1, column); });
  middle->addWidget(cardArea_);
  middle->addWidget(grid_);
  middle->setStretchFactor(0, 3);
  middle->setStretchFactor(1, 1);
  middle->setSizes({430, 160});
  top->addWidget(middle, 1);
}

void ScheduledGamesWindow::BuildRightTabs(QHBoxLayout* top) {
  // ---- the right-hand tabs ----
  auto* right = new QWidget(this);
  right->setFixedWidth(440);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget(right);
  tabs_->setObjectName(QStringLiteral("SSTab2"));
  rightLayout->addWidget(tabs_);
  auto* leaders = new QWidget(tabs_);
  auto* leadersLayout = new QVBoxLayout(leaders);
  auto* pictures = new QHBoxLayout;
  for (int k = 0; k < 5; ++k) {
    auto* p = new QLabel(leaders);
    p->setFixedSize(55, 76);
    p->setScaledContents(true);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->hide();
    pictures->addWidget(p);
    leaderPictures_.push_back(p);
  }
  leadersLayout->addLayout(pictures);
  auto* leaderGrids = new QGridLayout;
  for (int k = 1; k <= 8; ++k) {
    auto* g = new QTableWidget(6, 3, leaders);
    g->setObjectName(QStringLiteral("LeaderGrid%1").arg(k));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(17);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Name, team and value take 0.52, 0.21 and 0.25 of the grid's width.
    g->setColumnWidth(0, 106);
    g->setColumnWidth(1, 43);
    g->setColumnWidth(2, 51);
    g->setFixedSize(204, 6 * 17 + 4);
    QFont small = g->font();
    small.setPointSizeF(7.5);
    g->setFont(small);
    leaderGrids->addWidget(g, (k - 1) % 4, (k - 1) / 4);
    leaderGrids_.push_back(g);
  }
  leadersLayout->addLayout(leaderGrids);
  leadersLayout->addStretch();
  tabs_->addTab(leaders, QStringLiteral("Leaders"));

  auto* live = new QWidget(tabs_);
  auto* liveLayout = new QVBoxLayout(live);
  notAvailable_ = new QLabel(QStringLiteral("  No Games Selected  "), live);
  notAvailable_->setStyleSheet(QStringLiteral("background:black;color:white"));
  notAvailable_->setAlignment(Qt::AlignCenter);
  liveLayout->addWidget(notAvailable_);
  nowPlaying_ = new QGroupBox(QStringLiteral("Now Playing"), live);
  nowPlaying_->setObjectName(QStringLiteral("NowPlayingFrame"));
  auto* np = new QGridLayout(nowPlaying_);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  possession_ = new QLabel(QStringLiteral("\u25B6"), nowPlaying_);
  possession_->setObjectName(QStringLiteral("ScoreboardBK"));
  for (int side = 0; side < 2; ++side) {
    teamLabel_[side] = new QLabel(nowPlaying_);
    teamLabel_[side]->setFont(big);
    teamLabel_[side]->setAutoFillBackground(true);
    scoreLabel_[side] = new QLabel(nowPlaying_);
    scoreLabel_[side]->setObjectName(QStringLiteral("ScoreLabel%1").arg(side + 1));
    scoreLabel_[side]->setFont(big);
    scoreLabel_[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    np->addWidget(teamLabel_[side], side, 1);
    np->addWidget(scoreLabel_[side], side, 2);
  }
  np->addWidget(possession_, 0, 0);
  quarter_ = new QLabel(QStringLiteral(" 1 "), nowPlaying_);
  clock_ = new QLabel(QStringLiteral(" 15:00 "), nowPlaying_);
  quarter_->setFont(big);
  clock_->setFont(big);
  np->addWidget(quarter_, 2, 1);
  np->addWidget(clock_, 2, 2);
  pbp_ = new QListWidget(nowPlaying_);
  pbp_->setObjectName(QStringLiteral("PbpList"));
  np->addWidget(pbp_, 3, 0, 1, 3);
  countdown_ = new QLabel(QStringLiteral("0"), nowPlaying_);
  countdown_->setObjectName(QStringLiteral("NowPlayingTimerLabel"));
  countdown_->setFont(big);
  countdown_->hide();
  np->addWidget(countdown_, 4, 0);
  auto* commands = new QGridLayout;
  const auto command = [&](QPushButton*& b, const char* name, const char* caption, const char* tip, int row, int column,
                           auto slot) {
    b = new QPushButton(QString::fromLatin1(caption), nowPlaying_);
    b->setObjectName(QString::fromLatin1(name));
    if (*tip) b->setToolTip(QString::fromLatin1(tip));
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, slot);
    commands->addWidget(b, row, column);
  };
  command(continue_, "ContinueCommand", "Continue", " Continue To Next Pause Situation. ", 0, 0, &ScheduledGamesWindow::ContinueHold);
  command(next_, "NextPlayCommand", "Next", " Move  Forward to next play. ", 0, 1, &ScheduledGamesWindow::NextPlay);
  command(finish_, "FinishGameCommand", "Finish", " Finish This Game Without Pausing. ", 0, 2, &ScheduledGamesWindow::FinishGame);
  command(liveBox_, "BoxCommand", "Box", " View Boxscore. ", 1, 0, &ScheduledGamesWindow::LiveBox);
  command(join_, "JoinGameCommand", "Join", " Join the current game in progress. ", 1, 1, [this] { JoinGame(); });
  command(exit_, "ExitCommand", "Exit", "", 1, 2, &ScheduledGamesWindow::ExitHold);
  np->addLayout(commands, 4, 1, 1, 2);
  nowPlaying_->hide();
  liveLayout->addWidget(nowPlaying_, 1);
  tabs_->addTab(live, QStringLiteral("Live"));

  highlights_ = new QListWidget(tabs_);
  highlights_->setObjectName(QStringLiteral("HighlightGrid"));
  highlights_->setFont(QFont(QStringLiteral("Courier New"), 8));
  tabs_->addTab(highlights_, QStringLiteral("Highlights"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    observer_->live = index == 1;
    if (s_.settings.SettingsRecord.ScheduledGamesTab != index && index >= 0 && index <= 2) {
      s_.settings.SettingsRecord.ScheduledGamesTab = static_cast<std::uint8_t>(index);
      if (!running_) SaveSetup(s_.settings, s_.league);
    }
  });
  top->addWidget(right);

  // The mouse-over box lies over the tabs when shown.
  mouseBox_ = new QFrame(right);
  mouseBox_->setObjectName(QStringLiteral("MouseBox"));
  mouseBox_->setAutoFillBackground(true);
  mouseBox_->setStyleSheet(QStringLiteral("#MouseBox{background:#E0E0E0}"));
  auto* mb = new QVBoxLayout(mouseBox_);
  mb->setSpacing(0);
  for (int side = 0; side < 2; ++side) {
    mouseTeam_[side] = new QLabel(mouseBox_);
    mouseTeam_[side]->setFont(big);
    mouseTeam_[side]->setAutoFillBackground(true);
    mouseRecord_[side] = new QLabel(mouseBox_);
    mb->addWidget(mouseTeam_[side]);
    mb->addWidget(mouseRecord_[side]);
  }
  QFont fixed(QStringLiteral("Courier New"), 8);
  fixed.setStyleHint(QFont::Monospace);
  fixed.setBold(true);
  for (int k = 0; k < 30; ++k) {
    auto* l = new QLabel(mouseBox_);
    l->setObjectName(QStringLiteral("GameBoxStatLabel%1").arg(k + 1));
    l->setFont(fixed);
    l->hide();
    mb->addWidget(l);
    mouseLines_.push_back(l);
  }
  mb->addStretch();
  auto* x = new QPushButton(QStringLiteral(" X"), mouseBox_);
  x->setObjectName(QStringLiteral("MouseBoxX"));
  x->setFixedWidth(24);
  connect(x, &QPushButton::clicked, this, &ScheduledGamesWindow::HideMouseBox);
  mb->addWidget(x, 0, Qt::AlignRight);
  mouseBox_->hide();
}

void ScheduledGamesWindow::BuildStandings(QVBoxLayout* root) {
  // ---- standings ----
  standingsTabs_ = new QTabBar(this);
  standingsTabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const char* t : {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24", "Divisions 25-30",
                        "Divisions 31-36"})
    standingsTabs_->addTab(QString::fromLatin1(t));
  connect(standingsTabs_, &QTabBar::currentChanged, this, [this] {
    if (!running_) DisplayStandings();
  });
  root->addWidget(standingsTabs_);
  standings_ = new QTableWidget(0, kStandingsColumns, this);
  standings_->setObjectName(QStringLiteral("StandingsGrid"));
  standings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  standings_->horizontalHeader()->hide();
  // The W, L and GB columns are narrow by design: their headers are clipped, never elided to "...".
  standings_->setTextElideMode(Qt::ElideNone);
  standings_->verticalHeader()->hide();
  standings_->verticalHeader()->setDefaultSectionSize(17);
  root->addWidget(standings_, 1);
}

// ---------------------------------------------------------------------------------------
// Activation and the day

void ScheduledGamesWindow::Activate() {
  if (running_) return;
  // Games played here change the leaders: the boards are built again at their next opening.
  s_.app.LeaderBoardsLoaded = 0;
  League& league = s_.league;
  LoadLeague(s_.settings, league);
  if (s_.settings.SettingsRecord.OpeningScreen == 1) opening_->setChecked(true);
  loadingTicker_ = true;
  ticker_->setChecked(league.RulesRecord.ScoreTicker == 1);
  loadingTicker_ = false;
  const int tab = s_.settings.SettingsRecord.ScheduledGamesTab;
  tabs_->setCurrentIndex(tab <= 2 ? tab : 0);
  observer_->live = tabs_->currentIndex() == 1;
  ShowSpeed();
  leagueName_->setText(Q(Trim(league.RulesRecord.LeagueName)));
  seasonComplete_->hide();
  try {
    for (const std::string& note : LoadSchedule(league, s_.rng())) (void)note;
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  LoadTeams(league);
  teamListNumbers_.clear();
  teamList_->clear();
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[size_t(t)].InLeague == 1) {
      teamListNumbers_.push_back(t);
      teamList_->addItem(Q(league.TeamTable[size_t(t)].City));
    }
  teamList_->setCurrentIndex(-1);
  unselectTeamList_->clear();
  for (int t : teamListNumbers_) unselectTeamList_->addItem(Q(league.TeamTable[size_t(t)].City));
  unselectTeamList_->setCurrentIndex(-1);
  const ShownDate shown = ChooseShownDate(league);
  seasonComplete_->setVisible(shown.seasonComplete);
  ShowDate(shown.month, shown.day);
}

void ScheduledGamesWindow::ShowDate(int month, int day) {
  month_ = month;
  day_n_ = day;
  const QDate date(CalendarYear(s_.league, month), month, day);
  if (calendar_->selectedDate() != date) {
    const QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(date);
  }
  s_.game.GameMonth = month;
  s_.game.GameDay = day;
  for (int k = 1; k <= 4; ++k) playButtons_[size_t(k - 1)]->setText(Q(PlayCommandCaption(static_cast<PlayCommand>(k), month, day)));
  dateLabel_->setText(date.toString(QStringLiteral("dddd, MMMM d")));
  SetSelectLists();
  if (running_) return;  // the day is redrawn after the game under way
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::DisplaySked() {
  // The bulk panel's runs replay the whole season: the day stays as it was meanwhile.
  if (!bulkFrame_->isHidden()) return;
  day_ = BuildDayView(s_.league, month_, day_n_);
  grid_->setRowCount(int(day_.rows.size()));
  for (int r = 0; r < int(day_.rows.size()); ++r)
    for (int c = 0; c < kDayGridColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(day_.rows[size_t(r)].cells[size_t(c)]));
      grid_->setItem(r, c, item);
    }
  grid_->resizeColumnsToContents();
  // Cards: made when first needed, kept and hidden when the day has fewer games.
  while (cards_.size() < day_.cards.size()) {
    const int k = int(cards_.size());
    auto* card = new GameCardWidget(cardCanvas_);
    cardLayout_->addWidget(card, k / 3, k % 3);  // placed again by LayOutCards
    connect(card->PlayButton(), &QPushButton::clicked, this, [this, k] { PlayCard(k, true); });
    connect(card->AutoButton(), &QPushButton::clicked, this, [this, k] { PlayCard(k, false); });
    connect(card->BoxButton(), &QPushButton::clicked, this, [this, k] { ShowCardBox(k); });
    connect(card->BoxButton(), &HoverButton::Hovered, this, [this, k] { ShowMouseBox(k); });
    for (int side = 0; side < 2; ++side)
      connect(card->CoachButton(side), &QPushButton::clicked, this, [this, k, side] { ToggleCardCoach(k, side); });
    cards_.push_back(card);
  }
  const std::string& logos = s_.settings.TeamLogosFolder;
  for (size_t k = 0; k < cards_.size(); ++k) {
    if (k >= day_.cards.size()) {
      cards_[k]->hide();
      continue;
    }
    const GameCardModel& card = day_.cards[k];
    const std::array<std::string, 2> names = {TeamOrNone(s_.league, card.sides[0].team).LogoFile,
                                              TeamOrNone(s_.league, card.sides[1].team).LogoFile};
    cards_[k]->Show(card, logos, names);
    cards_[k]->show();
  }
  LayOutCards();
  DrawLeaders();
  DrawHighlights();
  UpdateCommands();
}

int ScheduledGamesWindow::CardColumns() const {
  if (cards_.empty()) return 3;
  // A card has a fixed width; its layout's hint is narrower and would cut the last column.
  const int card = std::max(cards_.front()->sizeHint().width(), cards_.front()->minimumWidth());
  const int spacing = cardLayout_->spacing();
  const QMargins m = cardLayout_->contentsMargins();
  const int room = cardArea_->viewport()->width() - m.left() - m.right() - cardArea_->verticalScrollBar()->sizeHint().width();
  return std::clamp((room + spacing) / std::max(1, card + spacing), 1, 3);
}

void ScheduledGamesWindow::LayOutCards() {
  const int columns = CardColumns();
  if (columns == cardColumns_) return;
  cardColumns_ = columns;
  for (GameCardWidget* card : cards_) cardLayout_->removeWidget(card);
  for (int k = 0; k < int(cards_.size()); ++k) cardLayout_->addWidget(cards_[size_t(k)], k / columns, k % columns);
}

bool ScheduledGamesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cardArea_->viewport() && event->type() == QEvent::Resize) {
    cardColumns_ = 0;
    LayOutCards();
  }
  return QDialog::eventFilter(watched, event);
}

void ScheduledGamesWindow::DrawLeaders() {
  LeaderBoardRecord boards;
  try {
    boards = LoadLeaderBoards(s_.league.LeagueFolder);
  } catch (const std::exception&) {
    // A boards file that cannot be read shows empty grids.
  }
  const LeadersPanel panel = BuildLeadersPanel(s_.league, boards, day_.hideScores, s_.settings.PhotoFolder);
  for (int k = 0; k < 8; ++k) {
    QTableWidget* g = leaderGrids_[size_t(k)];
    g->clearContents();
    auto* title = new QTableWidgetItem(Q(panel.grids[size_t(k)].title));
    title->setBackground(QColor(0xC0, 0xC0, 0xC0));
    QFont f = g->font();
    f.setBold(true);
    title->setFont(f);
    g->setItem(0, 0, title);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) g->setItem(r + 1, c, new QTableWidgetItem(Q(Trim(panel.grids[size_t(k)].rows[size_t(r)][size_t(c)]))));
  }
  static const char* kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 5; ++k) {
    const LeaderPictureModel& p = panel.pictures[size_t(k)];
    QLabel* l = leaderPictures_[size_t(k)];
    l->setToolTip(Q(p.tooltip));
    if (p.player == 0) {
      l->hide();
    } else if (!p.photo.empty() && !QPixmap(Q(p.photo)).isNull()) {
      l->setPixmap(QPixmap(Q(p.photo)));
      l->show();
    } else if (p.position >= 1) {
      // The generic picture of the position.
      l->setPixmap({});
      l->setText(QString::fromLatin1(kPositions[p.position]));
      l->setStyleSheet(QStringLiteral("background:#808080;color:white;font-weight:bold"));
      l->show();
    } else {
      l->hide();
    }
  }
}

void ScheduledGamesWindow::DrawHighlights() {
  // Read again at every redraw, so a game's new highlights come in at the top.
  try {
    TextReport report = HighlightsReport(s_.league);
    // An emptied file (a league reset) empties the list too.
    highlights_->clear();
    for (size_t i = 1; i < report.lines.size(); ++i) highlights_->addItem(Q(report.lines[i]));
  } catch (const std::exception&) {
  }
}

void ScheduledGamesWindow::ChooseStandingsRecord(int mode) {
  s_.league.RulesRecord.StandingsMode = static_cast<std::uint8_t>(mode);
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The league rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
  }
  DisplayStandings();
}

void ScheduledGamesWindow::DisplayStandings() {
  if (!bulkFrame_->isHidden()) return;
  for (int i = 0; i < 2; ++i) standingsMenu_[i]->setChecked(s_.league.RulesRecord.StandingsMode == i);
  const bool hide = HideScoresFor(CountDayGames(s_.league, month_, day_n_), s_.league.RulesRecord.ScoreTicker);
  const zo::StandingsGrid grid = BuildStandingsGrid(s_.league.TeamTable, s_.league.RulesRecord,
                                                s_.settings.SettingsRecord.StandingsTeamName,
                                                std::max(0, standingsTabs_->currentIndex()), hide);
  standings_->setRowCount(grid.TeamRows() + 1);
  for (int r = 0; r <= grid.TeamRows(); ++r)
    for (int c = 0; c < kStandingsColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(grid.Cell(r, c)));
      if (r == 0) item->setBackground(QColor(0xC0, 0xC0, 0xC0));
      standings_->setItem(r, c, item);
    }
  SizeStandingsColumns();
}

void ScheduledGamesWindow::SizeStandingsColumns() {
  // The designed shares of the grid's width: six blocks of team, W, L and GB.
  const int w = std::max(600, standings_->viewport()->width());
  // The figures' columns are never narrower than their widest text ("GB", "12.5"), which the
  // shares alone cut on a narrow window; the team column gives up the difference.
  const QFontMetrics fm(standings_->font());
  const int pad = 2 * fm.horizontalAdvance(QLatin1Char(' ')) + 4;
  const int figures[4] = {0, fm.horizontalAdvance(QStringLiteral("999")) + pad, fm.horizontalAdvance(QStringLiteral("999")) + pad,
                          fm.horizontalAdvance(QStringLiteral("99.5")) + pad};
  int widths[4];
  int used = 0;
  for (int k = 1; k < 4; ++k) {
    widths[k] = std::max(figures[k], w * kStandingsColumnWidths[size_t(k)] / kStandingsWidthWhole);
    used += widths[k];
  }
  widths[0] = std::max(fm.horizontalAdvance(QStringLiteral("Philadelphia")), w / kStandingsBlocks - used);
  for (int c = 0; c < kStandingsColumns; ++c) standings_->setColumnWidth(c, widths[c % 4]);
}

void ScheduledGamesWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  SizeStandingsColumns();
  // The grid gets its new width only when the layout runs, after this event: size it again then.
  QTimer::singleShot(0, this, [this] { SizeStandingsColumns(); });
  if (mouseBox_->isVisible()) mouseBox_->setGeometry(tabs_->geometry());
}

int ScheduledGamesWindow::CardGame(int card) const {
  return card >= 0 && card < int(day_.rows.size()) ? day_.rows[size_t(card)].entry : 0;
}

void ScheduledGamesWindow::UpdateCommands() {
  // Nothing starts while a game runs or is held.
  const bool idle = !running_;
  for (QPushButton* b : playButtons_) b->setEnabled(idle || waitingAfterFinish_);
  teamList_->setEnabled(idle);
  selectList_->setEnabled(idle);
  unselectList_->setEnabled(idle);
  unselectTeamList_->setEnabled(idle);
  ticker_->setEnabled(idle);
  instant_->setEnabled(idle);
  regular_->setEnabled(idle);
  pause_->setEnabled(running_ && !bulkRunning_);
  // A bulk run owns the session: nothing that reads or writes it is offered meanwhile.
  const bool free = !bulkRunning_;
  calendar_->setEnabled(free);
  opening_->setEnabled(free);
  standingsTabs_->setEnabled(free);
  tabs_->setEnabled(free);
  for (QAction* a : {speedMenu_[0], speedMenu_[1], toolsMenu_[0], toolsMenu_[1]}) a->setEnabled(free);
  for (size_t k = 0; k < cards_.size(); ++k) {
    GameCardWidget* c = cards_[k];
    const bool played = k < day_.cards.size() && day_.cards[k].played;
    c->PlayButton()->setEnabled(idle);
    c->AutoButton()->setEnabled(idle);
    c->BoxButton()->setEnabled(idle);
    for (int side = 0; side < 2; ++side) c->CoachButton(side)->setEnabled(idle && !played);
  }
  grid_->setEnabled(idle);
  const bool held = held_;
  for (QPushButton* b : {continue_, next_, finish_, liveBox_, exit_, join_}) b->setEnabled(held);
}

// ---------------------------------------------------------------------------------------
// Runs

void ScheduledGamesWindow::PlayDayCommand(int index) {
  if (index < 1 || index > 4) return;
  if (running_ && !waitingAfterFinish_) return;
  SelectForPlayCommand(s_.league, static_cast<PlayCommand>(index), month_, day_n_);
  if (waitingAfterFinish_) {
    // The run waiting after Finish goes on with the games now selected.
    waitingAfterFinish_ = false;
    runner_->FrameFlags().finishRequested = false;
    UpdateCommands();
    observer_->Go();
    return;
  }
  StartRun();
}

void ScheduledGamesWindow::PlayCard(int card, bool manual) {
  const int entry = CardGame(card);
  if (running_ || entry == 0) return;
  ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  if (StatusOf(e) == 'P' || StatusOf(e) == 'D') return;
  e.Status = "N";
  if (manual && ComputerGame(e)) e.CoachTypes = {"H", "H"};
  StartRun();
}

void ScheduledGamesWindow::PlayTeam(int listIndex) {
  if (running_ || listIndex < 0 || listIndex >= int(teamListNumbers_.size())) return;
  SelectTeamGames(s_.league, teamListNumbers_[size_t(listIndex)]);
  StartRun();
}

int ScheduledGamesWindow::RunJobs() { return std::clamp(QThread::idealThreadCount() - 1, 1, 4); }

void ScheduledGamesWindow::StartRun() {
  if (running_) return;
  if (!AnySelected(s_.league)) {
    desktop_.Tell(this, QStringLiteral("No games are marked to play"), QStringLiteral("No games are marked to play"));
    return;
  }
  if (worker_.joinable()) worker_.join();
  SeasonRunOptions options;
  options.seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  // A day's independent games on a few threads, as the command line plays them; each game has
  // its own random stream, so the threads change no result.
  options.jobs = RunJobs();
  runner_ = std::make_unique<SeasonRunner>(s_, options, observer_.get());
  redrawClock_.invalidate();
  observer_->Reset();
  running_ = true;
  cancelAsked_ = false;
  HideMouseBox();
  pbp_->clear();
  followed_.Clear();
  progress_->setText(QStringLiteral("Starting..."));
  UpdateCommands();
  worker_ = std::thread([this] {
    SeasonRunResult r;
    try {
      r = runner_->Run();
    } catch (const std::exception& e) {
      r.end = RunEnd::Failed;
      r.title = "Results not saved";
      r.message = e.what();
    }
    QMetaObject::invokeMethod(this, [this, r] { RunFinished(r); }, Qt::QueuedConnection);
  });
}

void ScheduledGamesWindow::BetweenGames(int done, int selected) {
  // The worker waits: the session is the window's until the next game is queued.
  played_ = done;
  progress_->setText(QStringLiteral("Played %1 of %2 games").arg(done).arg(selected));
  nowPlaying_->setVisible(done > 0 || nowPlaying_->isVisible());
  // The day of the game the run plays next is shown, with its card marked. The cards, grid and
  // standings are redrawn a few times a second at most, and when the day changes: redrawn after
  // every game of a season they took far longer than the games (the run's end redraws them anyway).
  const NextGame next = ChooseNextGame(s_.league);
  const bool nextGame = next.index > 0 && !next.tbdStop;
  bool dayChanges = false;
  if (nextGame) {
    const ScheduleGameRecord& entry = s_.league.ScheduleTable[size_t(next.index)];
    dayChanges = (entry.Month != month_ || entry.Day != day_n_) && entry.Month >= 1 && entry.Month <= 12 && entry.Day >= 1;
  }
  const bool redraw = observer_->live.load() || !redrawClock_.isValid() ||
                      redrawClock_.elapsed() >= kRunRedrawMilliseconds || done >= selected || dayChanges;
  if (redraw) {
    if (dayChanges) {
      const ScheduleGameRecord& entry = s_.league.ScheduleTable[size_t(next.index)];
      ShowDate(entry.Month, std::min<int>(entry.Day, QDate(CalendarYear(s_.league, entry.Month), entry.Month, 1).daysInMonth()));
    }
    DisplaySked();
    DisplayStandings();
    redrawClock_.restart();
  }
  if (runner_ && runner_->FrameFlags().finishRequested && AnySelected(s_.league)) {
    // After Finish the next game waits for a play command.
    waitingAfterFinish_ = true;
    progress_->setText(progress_->text() + QStringLiteral(" - finished; choose a play command to go on"));
    UpdateCommands();
    return;
  }
  const bool marked = nextGame && MarkNowPlaying(next.index);
  // Drawn (or another card marked): the next game waits a turn for the drawing to reach the
  // screen. Not drawn: it goes on.
  if (redraw || marked) QTimer::singleShot(0, this, [this] { observer_->Go(); });
  else observer_->Go();
}

bool ScheduledGamesWindow::MarkNowPlaying(int entry) {
  int card = -1;
  for (size_t k = 0; k < day_.rows.size() && k < cards_.size(); ++k)
    if (day_.rows[k].entry == entry) card = int(k);
  // A card beyond the ones drawn: the first card is marked.
  if (card < 0) {
    if (cards_.empty() || day_.cards.empty()) return false;
    card = 0;
  }
  // Between redraws the card of the game played before is still marked: it is shown as its day
  // has it again (the next redraw brings its score).
  for (size_t k = 0; k < cards_.size() && k < day_.cards.size(); ++k) {
    if (int(k) == card || !cards_[k]->NowPlayingMarked()) continue;
    const GameCardModel& shown = day_.cards[k];
    cards_[k]->Show(shown, s_.settings.TeamLogosFolder,
                    {TeamOrNone(s_.league, shown.sides[0].team).LogoFile, TeamOrNone(s_.league, shown.sides[1].team).LogoFile});
  }
  const bool changed = !cards_[size_t(card)]->NowPlayingMarked();
  if (changed) cards_[size_t(card)]->MarkNowPlaying();
  // One scroll step is one row of three cards.
  QScrollBar* bar = cardArea_->verticalScrollBar();
  const int rowHeight = cards_[0]->height() + cardLayout_->verticalSpacing();
  const int value = rowHeight > 0 ? bar->value() / rowHeight : 0;
  const int wanted = NowPlayingScroll(value, card, day_.scrollMaximum);
  if (wanted != value) bar->setValue(std::min(wanted * rowHeight, bar->maximum()));
  // Rows taller than the area: the card itself is brought into view.
  cardArea_->ensureWidgetVisible(cards_[size_t(card)], 0, 0);
  return changed;
}

int ScheduledGamesWindow::NowPlayingCard() const {
  for (size_t k = 0; k < cards_.size(); ++k)
    if (cards_[k]->isVisibleTo(cardCanvas_) && cards_[k]->NowPlayingMarked()) return int(k);
  return -1;
}

void ScheduledGamesWindow::SetSelectLists() {
  selectList_->clear();
  for (const std::string& t : SelectListTexts(month_, day_n_)) selectList_->addItem(Q(t));
  unselectList_->clear();
  for (const std::string& t : DeselectListTexts(month_, day_n_)) unselectList_->addItem(Q(t));
}

void ScheduledGamesWindow::SelectListClicked(int entry) {
  if (running_ || entry < 0) return;
  SelectListChosen(s_.league, entry, month_, day_n_);
  const bool any = AnySelected(s_.league);
  if (!s_.game.GameSessionOpen && nowPlaying_->isHidden() && any) {
    notAvailable_->hide();
    nowPlaying_->show();
  }
  if (!any) nowPlaying_->hide();
  DisplaySked();
}

void ScheduledGamesWindow::UnselectListClicked(int entry) {
  if (running_ || entry < 0) return;
  DeselectListChosen(s_.league, entry, month_, day_n_);
  DisplaySked();
}

void ScheduledGamesWindow::UnselectTeamClicked(int listIndex) {
  if (running_ || listIndex < 0 || listIndex >= int(teamListNumbers_.size())) return;
  DeselectTeamGames(s_.league, teamListNumbers_[size_t(listIndex)]);
  DisplaySked();
}

void ScheduledGamesWindow::ShowIncompletePoolWarning() {
  PlacePoolWarning();
  poolWarning_->raise();
  poolWarning_->show();
}

void ScheduledGamesWindow::PlacePoolWarning() {
  // Over the play, pause and cancel commands and the team list below them.
  frame1_->layout()->activate();
  const QPoint topLeft = playButtons_[0]->mapTo(frame1_, QPoint(0, 0));
  const QPoint bottom = teamList_->mapTo(frame1_, QPoint(0, teamList_->height()));
  const int width = frame1_->width() - 2 * std::max(2, topLeft.x());
  poolWarning_->setGeometry(topLeft.x(), topLeft.y(), std::max(width, 200), std::max(bottom.y() - topLeft.y(), 120));
}

void ScheduledGamesWindow::RunFinished(const SeasonRunResult& result) {
  if (worker_.joinable()) worker_.join();
  running_ = false;
  held_ = false;
  waitingAfterFinish_ = false;
  countdownTimer_->stop();
  countdown_->hide();
  lastEnd_ = result.end;
  played_ = result.played;
  progress_->setText(QStringLiteral("Played %1 games").arg(result.played));
  DisplaySked();
  DisplayStandings();
  switch (result.end) {
    case RunEnd::AllPlayed:
      // A Cancel pressed as the last game ended reaches the run after its last look: the games
      // are all played and saved, and the window closes as asked.
      if (cancelAsked_) {
        Leave();
        break;
      }
      desktop_.Tell(this, Q(result.message), Q(result.title));
      break;
    case RunEnd::TbdStop:
      desktop_.Tell(this, Q(result.message), Q(result.title), Desktop::Icon::Critical);
      break;
    case RunEnd::Failed:
      desktop_.Tell(this, Q(result.message), Q(result.title), Desktop::Icon::Critical);
      break;
    case RunEnd::HumanGame:
      runner_.reset();
      PlayOnGameScreen(result.entry);
      return;
    case RunEnd::Joined: {
      // The game under way goes on on the game screen, which opens once this window closes.
      nowPlaying_->hide();
      s_.game.GameRunning = 1;
      s_.league.ScheduleTable.at(static_cast<std::size_t>(result.entry)).Status = "U";
      screenGameEntry_ = result.entry;
      screenGameJoined_ = true;
      hide();
      break;
    }
    case RunEnd::Exited:
    case RunEnd::Cancelled:
      Leave();
      break;
    default:
      break;
  }
  runner_.reset();
}

void ScheduledGamesWindow::PlayOnGameScreen(int entry) {
  bool watched = false;
  try {
    watched = SetUpScreenGame(s_, entry);
  } catch (const std::exception& e) {
    s_.game.GameSessionOpen = false;
    desktop_.Tell(this, QStringLiteral("The game could not be loaded: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Critical);
    return;
  }
  s_.game.GameRunning = 1;
  // The game under way is no longer selected; its update marks it played.
  ScheduleGameRecord& e = s_.league.ScheduleTable.at(static_cast<std::size_t>(entry));
  if (!watched) {
    if (!s_.game.GameOver) e.Status = "U";
    screenGameEntry_ = entry;
    hide();
    return;
  }
  // A watched game is played over this window; the run ends with it.
  QEventLoop loop;
  GameScreen* screen = GameScreen::Open(s_, desktop_, this);
  screen->setWindowModality(Qt::WindowModal);
  connect(screen, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  if (!s_.game.GameOver && StatusOf(e) == 'N') e.Status = "U";
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::PauseRun() {
  if (!running_ || !runner_) return;
  runner_->RequestPause();
  if (waitingAfterFinish_) {
    waitingAfterFinish_ = false;
    observer_->Go();
  }
}

void ScheduledGamesWindow::CancelRun() {
  if (bulkRunning_) {
    // The bulk run stops after the game under way; the replays finished stay in the file.
    bulkObserver_->cancel = true;
    progress_->setText(QStringLiteral("Cancelling..."));
    return;
  }
  if (!running_) {
    DropSelections(s_.league);
    SaveSchedule(s_.league, s_.rng());
    Leave();
    return;
  }
  runner_->RequestCancel();
  cancelAsked_ = true;
  // The game under way runs to its end without stops; a waiting run goes on to its stop.
  observer_->noStops = true;
  if (held_) ReleaseHold();
  if (waitingAfterFinish_) {
    waitingAfterFinish_ = false;
    observer_->Go();
  }
  nowPlaying_->hide();
}

// ---------------------------------------------------------------------------------------
// The developer's bulk-replay panel

void ScheduledGamesWindow::AltLCommand() {
  if (!developer_) return;  // shows nothing and says nothing
  if (!bulkFrame_->isHidden()) {
    desktop_.Beep();
    return;
  }
  bulkFrame_->show();
  bulkRun_->setEnabled(!running_);
  bulkList_->setEnabled(!running_);
}

void ScheduledGamesWindow::BulkRun() {
  if (running_ || bulkFrame_->isHidden()) return;
  const int replays = bulkList_->currentIndex() + 1;
  const QString question = Q(BulkReplayQuestion(replays));
  if (!desktop_.Ask(this, question, question)) return;
  // The button and the list stay disabled until the panel is closed and shown again.
  bulkRun_->setEnabled(false);
  bulkList_->setEnabled(false);
  bulkCompleted_->setText(Q(BulkCompletedText(0)));
  if (worker_.joinable()) worker_.join();
  HideMouseBox();
  bulkObserver_->Reset();
  bulkRunning_ = true;
  running_ = true;
  progress_->setText(QStringLiteral("Starting..."));
  UpdateCommands();
  BulkReplayOptions options;
  options.replays = replays;
  options.run.seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  options.run.jobs = 1;
  worker_ = std::thread([this, options] {
    BulkReplayResult r;
    try {
      r = RunBulkReplay(s_, options, bulkObserver_.get());
    } catch (const std::exception& e) {
      r.end = BulkReplayEnd::Failed;
      r.message = e.what();
    }
    QMetaObject::invokeMethod(this, [this, r] { BulkFinished(r); }, Qt::QueuedConnection);
  });
}

void ScheduledGamesWindow::BulkProgress() {
  const BulkObserver::State st = bulkObserver_->Take();
  if (!bulkRunning_) return;
  if (st.replays > 0 && !bulkObserver_->cancel.load())
    progress_->setText(QStringLiteral("Replay %1 of %2: played %3 of %4 games")
                           .arg(st.replay)
                           .arg(st.replays)
                           .arg(st.done)
                           .arg(st.selected));
  if (st.completed > 0) {
    const QString completed = Q(BulkCompletedText(st.completed));
    bulkCompleted_->setText(completed);
    setWindowTitle(completed);
  }
}

void ScheduledGamesWindow::BulkFinished(const BulkReplayResult& result) {
  if (worker_.joinable()) worker_.join();
  bulkRunning_ = false;
  running_ = false;
  bulkResult_ = result;
  bulkCompleted_->setText(Q(BulkCompletedText(result.completed)));
  progress_->setText(result.end == BulkReplayEnd::Cancelled ? QStringLiteral("Bulk run cancelled") : QString());
  UpdateCommands();
  QString message = Q(result.message);
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  switch (result.end) {
    case BulkReplayEnd::Done:
      desktop_.Tell(this, message, QString::fromLatin1(kTitle));
      break;
    case BulkReplayEnd::Cancelled:
      break;  // the panel's label tells how many replays are in the file
    case BulkReplayEnd::Stopped:
    case BulkReplayEnd::Failed:
      desktop_.Tell(this, message, QString::fromLatin1(kTitle), Desktop::Icon::Critical);
      break;
  }
}

void ScheduledGamesWindow::CloseBulkFrame() {
  if (bulkRunning_) return;
  bulkFrame_->hide();
  setWindowTitle(QString::fromLatin1(kTitle));
  // The league is as the last replay left it: read it again and redraw.
  Activate();
}

// ---------------------------------------------------------------------------------------
// The now-playing frame

void ScheduledGamesWindow::FlushLive() {
  for (const NowPlayingView& v : observer_->TakePending()) {
    notAvailable_->hide();
    nowPlaying_->show();
    for (int side = 0; side < 2; ++side) {
      const QString css = QStringLiteral("background:%1;color:%2").arg(ColourCss(v.back[size_t(side)]), ColourCss(v.fore[size_t(side)]));
      teamLabel_[side]->setStyleSheet(css);
      scoreLabel_[side]->setStyleSheet(css);
      teamLabel_[side]->setText(Q(v.teams[size_t(side)]));
      scoreLabel_[side]->setText(Q(v.scores[size_t(side)]));
    }
    quarter_->setText(Q(v.quarter));
    clock_->setText(Q(v.clock));
    auto* layout = static_cast<QGridLayout*>(nowPlaying_->layout());
    layout->removeWidget(possession_);
    layout->addWidget(possession_, v.offenseSide == 1 ? 0 : 1, 0);
    for (const std::string& line : v.lines) pbp_->addItem(Q(line));
    pbp_->addItem(QString(kNowPlayingSeparatorLength, '-'));
    followed_.Add(v);
  }
  pbp_->scrollToBottom();
}

void ScheduledGamesWindow::HoldStarted(bool lastPeriodEnd) {
  FlushLive();
  held_ = true;
  const int pause = s_.league.RulesRecord.KeyPlayPauseTime;
  UpdateCommands();
  heldAtLastPeriodEnd_ = lastPeriodEnd;
  if (lastPeriodEnd) {
    // At the end of the last period only Continue, Box and Finish are offered.
    next_->setEnabled(false);
    exit_->setEnabled(false);
    join_->setEnabled(false);
  }
  frame1_->setEnabled(false);
  if (pause > 0) {
    countdownLeft_ = pause;
    countdown_->setText(Q(CountdownCaption(pause)));
    countdown_->show();
    countdownTimer_->start();
  }
}

void ScheduledGamesWindow::ReleaseHold() {
  countdownTimer_->stop();
  countdown_->hide();
  held_ = false;
  frame1_->setEnabled(true);
  UpdateCommands();
  observer_->Release();
}

void ScheduledGamesWindow::CountdownTick() {
  if (!held_ || countdownLeft_ <= 0) {
    countdown_->hide();
    countdownTimer_->stop();
    return;
  }
  --countdownLeft_;
  countdown_->setText(Q(CountdownCaption(countdownLeft_)));
  if (countdownLeft_ == 0) {
    ++countdownReleases_;
    ReleaseHold();
  }
}

void ScheduledGamesWindow::ContinueHold() {
  if (held_) ReleaseHold();
}

void ScheduledGamesWindow::NextPlay() {
  if (!held_) return;
  runner_->FrameFlags().nextRequested = true;
  ReleaseHold();
}

void ScheduledGamesWindow::FinishGame() {
  if (!held_) return;
  runner_->FrameFlags().finishRequested = true;
  ReleaseHold();
}

void ScheduledGamesWindow::ExitHold() {
  if (!held_) return;
  runner_->RequestExit();
  nowPlaying_->hide();
  ReleaseHold();
}

void ScheduledGamesWindow::JoinGame() {
  if (!held_) return;
  if (heldAtLastPeriodEnd_) {
    desktop_.Beep();
    return;
  }
  runner_->RequestJoin();
  ReleaseHold();
}

void ScheduledGamesWindow::LiveBox() {
  Session* held = observer_->HeldSession();
  if (!held_ || !held) return;
  // The worker waits at the key play: its game is the box so far.
  ShowReportLines(BoxScoreLines(*held, QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString()));
}

void ScheduledGamesWindow::ShowReportLines(const std::vector<std::string>& lines) {
  if (!reports_) return;
  try {
    WriteReportFile(s_.league, lines);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The box score could not be written: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Warning);
    return;
  }
  s_.game.ReportKind = "BOX";
  StatReportXXX(s_, *reports_);
}

// ---------------------------------------------------------------------------------------
// Cards, grid and tools

void ScheduledGamesWindow::ToggleCardCoach(int card, int side) {
  const int entry = CardGame(card);
  if (running_ || entry == 0 || side < 0 || side > 1) return;
  ToggleCoachType(s_.league.ScheduleTable[size_t(entry)].CoachTypes[size_t(side)]);
  SaveSchedule(s_.league, s_.rng());
  DisplaySked();
}

void ScheduledGamesWindow::ShowCardBox(int card) {
  const int entry = CardGame(card);
  if (running_ || entry == 0) return;
  std::string problem;
  std::vector<std::string> lines = ScheduledGameBoxLines(s_, entry, problem);
  if (!problem.empty()) {
    desktop_.Tell(this, Q(problem), QString::fromLatin1(kTitle), Desktop::Icon::Warning);
    return;
  }
  ShowReportLines(lines);
}

void ScheduledGamesWindow::ShowMouseBox(int card) {
  const int entry = CardGame(card);
  // Only a played game's card has a box.
  if (running_ || entry == 0 || !day_.cards[size_t(card)].played) return;
  if (ticker_->isChecked()) {
    HideMouseBox();
    return;
  }
  const ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  std::array<std::string, 2> cities;
  for (int side = 0; side < 2; ++side) {
    const TeamRecord& t = TeamOrNone(s_.league, e.Teams[size_t(side)]);
    cities[size_t(side)] = t.City;
    mouseTeam_[side]->setText(Q(Trim(t.City) + " " + std::to_string(e.Scores[size_t(side)])));
    mouseTeam_[side]->setStyleSheet(QStringLiteral("background:%1;color:%2").arg(ColourCss(t.BackColor), ColourCss(t.ForeColor)));
    mouseRecord_[side]->setText(Q(Trim(e.WinLossRecords[size_t(side)])));
  }
  for (QLabel* l : mouseLines_) {
    l->clear();
    l->hide();
    l->setStyleSheet({});
  }
  // The box is loaded view-only: the game in memory is left alone.
  const std::string name = Trim(e.BoxFileName);
  if (!LoadGameBox(s_, name, BoxLoadMode::ViewOnly).Loaded) return;
  const GameBoxRecord& box = s_.box.GameBox;
  std::vector<std::string> text(box.TextLines.begin(), box.TextLines.end());
  const std::vector<MouseBoxTable> tables = MouseBoxTables(text, cities, s_.league.PositionAbbreviations);
  if (tables.empty()) return;
  size_t n = 0;
  for (size_t side = 0; side < tables.size() && side < 2; ++side) {
    const TeamRecord& t = TeamOrNone(s_.league, e.Teams[side]);
    QLabel* header = mouseLines_[n++];
    header->setText(Q(tables[side].header));
    header->setStyleSheet(QStringLiteral("background:%1;color:%2").arg(ColourCss(t.BackColor), ColourCss(t.ForeColor)));
    header->show();
    for (const std::string& line : tables[side].lines) {
      if (n >= mouseLines_.size()) break;
      mouseLines_[n]->setText(Q(line));
      mouseLines_[n++]->show();
    }
  }
  mouseBox_->setGeometry(tabs_->geometry());
  mouseBox_->raise();
  mouseBox_->show();
}

void ScheduledGamesWindow::HideMouseBox() { mouseBox_->hide(); }

void ScheduledGamesWindow::mouseMoveEvent(QMouseEvent* event) {
  HideMouseBox();
  QDialog::mouseMoveEvent(event);
}

void ScheduledGamesWindow::GridClicked(int row, int column) {
  if (running_ || row < 1 || row > int(day_.rows.size())) return;
  const int entry = day_.rows[size_t(row - 1)].entry;
  if (entry == 0) return;
  ScheduleGameRecord& e = s_.league.ScheduleTable[size_t(entry)];
  const char status = StatusOf(e);
  const auto tell = [this](const char* text) { desktop_.Tell(this, QString::fromLatin1(text), QString::fromLatin1(text)); };
  if (column == 0) {
    if (status == 'U') {
      e.Status = "N";
      grid_->item(row - 1, 0)->setText(QStringLiteral("Play Next"));
    } else if (status == 'N') {
      e.Status = "U";
      grid_->item(row - 1, 0)->setText(QStringLiteral("Unplayed"));
    } else if (status == 'P') {
      tell("This game has been played");
    }
  } else if (column == 1 || column == 3) {
    // The team named in the cell, on the roster window.
    const int team = e.Teams[column == 1 ? 0 : 1];
    if (team >= 1 && team <= kLeagueTeamSlots) ShowRosterWindow(this, s_, desktop_, {1, team, false});
  } else if (column == 2 || column == 4) {
    if (status == 'P') {
      tell("This game has been played");
      return;
    }
    ToggleCoachType(e.CoachTypes[column == 2 ? 0 : 1]);
    DisplaySked();
    SaveSchedule(s_.league, s_.rng());
  } else if (column >= 5) {
    if (status != 'P') {
      tell("This game has not been played");
      return;
    }
    std::string problem;
    std::vector<std::string> lines = ScheduledGameBoxLines(s_, entry, problem);
    if (!problem.empty())
      desktop_.Tell(this, Q(problem), QString::fromLatin1(kTitle), Desktop::Icon::Warning);
    else
      ShowReportLines(lines);
  }
}

void ScheduledGamesWindow::SetAllCoaches(const char* type) {
  if (running_) return;
  zo::SetAllCoaches(s_.league, type);
  SaveSchedule(s_.league, s_.rng());
  DisplaySked();
}

// ---------------------------------------------------------------------------------------
// Options

void ScheduledGamesWindow::SetTicker(bool on) {
  if (running_) return;
  s_.league.RulesRecord.ScoreTicker = on ? 1 : 0;
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QStringLiteral("The rules could not be saved: ") + e.what(), QString::fromLatin1(kTitle),
                  Desktop::Icon::Warning);
  }
  if (loadingTicker_) return;
  DisplaySked();
  DisplayStandings();
}

void ScheduledGamesWindow::SetOpeningScreen(bool on) {
  auto& opening = s_.settings.SettingsRecord.OpeningScreen;
  if (on && opening != 1) {
    opening = 1;
  } else if (!on && opening == 1) {
    opening = 0;
  } else {
    return;  // another window's choice stays
  }
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ChooseSpeed(int index) {
  if (held_ || running_) {
    QApplication::beep();
    ShowSpeed();
    return;
  }
  s_.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(index);
  ShowSpeed();
  SaveSetup(s_.settings, s_.league);
}

void ScheduledGamesWindow::ShowSpeed() {
  // The option pair and the Display menu show the one setting the preferences window shows too.
  const int speed = s_.settings.SettingsRecord.ViewComputerGames == 1 ? 1 : 0;
  for (int i = 0; i < 2; ++i) speedMenu_[i]->setChecked(i == speed);
  (speed == 1 ? regular_ : instant_)->setChecked(true);
}

void ScheduledGamesWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The game under way ends first; the window closes when the run has stopped.
    CancelRun();
    event->ignore();
    return;
  }
  EndVisit();
  QDialog::closeEvent(event);
}

void ScheduledGamesWindow::reject() {
  if (running_) {
    CancelRun();
    return;
  }
  EndVisit();
  QDialog::reject();
}

void ScheduledGamesWindow::EndVisit() {
  // The games the run played opened the session one after another; only a game handed on to
  // the game screen keeps it open.
  if (screenGameEntry_ == 0) s_.game.GameSessionOpen = false;
  // The front page is rebuilt and painted after every run, however it ended: a game screen
  // closed earlier (a game saved to be resumed) leaves its paint held back.
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
}

void ScheduledGamesWindow::Leave() {
  EndVisit();
  hide();
}

bool ShowScheduledGames(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports,
                        bool poolWarning) {
  if (session.game.GameSessionOpen) return false;
  try {
    LoadSchedule(session.league, session.rng());
    if (DropSelections(session.league) > 0) SaveSchedule(session.league, session.rng());
  } catch (const std::exception& e) {
    desktop.Tell(parent, QStringLiteral("The schedule could not be read: ") + e.what(), QString::fromLatin1(kTitle),
                 Desktop::Icon::Critical);
    return false;
  }
  ScheduledGamesWindow window(session, desktop, reports, parent, DeveloperToolsAllowed());
  window.Activate();
  // Once the window is up and laid out: the warning lies over its play commands.
  if (poolWarning) QTimer::singleShot(0, &window, [&window] { window.ShowIncompletePoolWarning(); });
  window.exec();
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  if (window.ScreenGameEntry() == 0) return false;
  if (window.ScreenGameJoined()) {
    GameScreen::OpenResumed(session, desktop, parent, window.JoinedReplayLines());
    return true;
  }
  // The human game's coaches and options, then the game screen (or, if the user handed both
  // sides to the computer unwatched, the game at once, counted by its own update).
  ShowGamePreferences(parent, session, desktop);
  if (PlayPreparedGame(session) == PlayOutcome::PlayedAtOnce) return false;
  GameScreen::Open(session, desktop, parent);
  return true;
}

}  // namespace zo::ui
