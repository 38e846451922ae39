#include "ui/game/GameScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "session/PresentationPlan.h"
#include "ui/app/Desktop.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/PlayCallingGuide.h"
#include "ui/game/PromptLine.h"
#include "game/ComputerCallPrompt.h"
#include "game/GameScreenMenus.h"
#include "ui/game/EditGameStatsDialog.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/ManualEntryResetDialog.h"
#include "ui/league/RulesWindow.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameChatPanel.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/GamePopups.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "season/BackgroundGameSave.h"
#include "ui/reports/ReportPrinter.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/RosterWindow.h"
#include "ui/game/ReplayPanel.h"
#include "ui/game/StyleSheet.h"
#include "ui/app/TeamColor.h"
#include "game/GameDisplay.h"
#include "game/KeyPictures.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/TeamStrategyWindow.h"
#include "ui/season/GameDoneDialog.h"

namespace zo::ui {

namespace {

// Turns of 1 ms the opening waits for a shown window's first drawing before it goes on.
constexpr int kMostExposeWaits = 50;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Draws the printable characters of `font` into a scratch picture: its glyphs are then cached.
void WarmFontGlyphs(const QFont& font) {
  QString printable;
  for (char16_t c = 0x20; c < 0x7F; ++c) printable += QChar(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) printable += QChar(c);
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(0, 0, printable);
  QFont emphasised = font;
  emphasised.setUnderline(true);
  painter.setFont(emphasised);
  painter.drawText(0, 0, printable);
}

QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

Desktop::Icon DesktopIcon(ScreenPrompts::Icon icon) {
  switch (icon) {
    case ScreenPrompts::Icon::Critical: return Desktop::Icon::Critical;
    case ScreenPrompts::Icon::Warning: return Desktop::Icon::Warning;
    case ScreenPrompts::Icon::None: break;
  }
  return Desktop::Icon::Question;
}

constexpr int kRowHeight = 260;  // twips; rows overlap by 7
constexpr int kPanelHeight = 2100;  // the play box, then the box-score panels, lie below
constexpr int kCommandsTop = 4020;  // twips: the command buttons, under the play buttons' rows
constexpr const char* kGreen = "background-color: rgb(0, 192, 0);";
constexpr const char* kRed = "background-color: rgb(255, 0, 0);";

}  // namespace

// The controller's questions as the desktop's message boxes.
class GameScreen::Prompts final : public ScreenPrompts {
 public:
  Prompts(QWidget* owner, Desktop& desktop) : owner_(owner), desktop_(desktop) {}
  void Tell(std::string_view text, std::string_view title) override { desktop_.Tell(owner_, Q(text), Q(title)); }
  bool Ask(std::string_view text, std::string_view title, Icon icon) override {
    return desktop_.Ask(owner_, Q(text), Q(title), DesktopIcon(icon));
  }
  void Beep() override { desktop_.Beep(); }

 private:
  QWidget* owner_;
  Desktop& desktop_;
};

// The session's end-of-game entries while the screen lives: the post-game update (installed
// before the autosave's entry, which writes the last save first), the box file and the box
// report. Each runs the entry it replaced on a thread of its own (the results counted, the
// film, the books, the journal's and the box's writes), so the window stays live at the end of
// the game. A copy of the session (a season run's) gets the entry it had, on the caller's
// thread.
struct GameScreen::OffThread {
  GameScreen* owner;
  std::function<void(Session&)> GameScreen::*previous;
  const char* name;
  void operator()(Session& s) const {
    const auto& entry = owner->*previous;
    if (!entry) return;
    if (&s != &owner->s_) return entry(s);
    const auto probe = owner->pacer_.Probe(name);
    owner->RunOffThread([&s, &entry] { entry(s); });
  }
  void operator()(Session& s, const std::vector<std::string>& summary) const {
    const auto& entry = owner->previousBoxReport_;
    if (!entry) return;
    if (&s != &owner->s_) return entry(s, summary);
    const auto probe = owner->pacer_.Probe(name);
    // A failed write is noted in the box log and leaves the old file: it is told, not shown.
    const std::vector<std::string> logBefore = s.box.Log;
    owner->RunOffThread([&s, &entry, &summary] { entry(s, summary); });
    owner->boxReportProblem_ = s.box.Log != logBefore && !s.box.Log.empty() ? s.box.Log.back() : "";
  }
};

void GameScreen::InstallOffThreadServices() {
  EngineServices& services = s_.services;
  previousResults_ = services.ProcessGameResults;
  previousWriteBox_ = services.WriteBoxScore;
  previousSaveBox_ = services.SaveGameBox;
  previousBoxReport_ = services.WriteBoxReport;
  services.ProcessGameResults = OffThread{this, &GameScreen::previousResults_, "post-game update"};
  services.WriteBoxScore = OffThread{this, &GameScreen::previousWriteBox_, "box score"};
  services.SaveGameBox = OffThread{this, &GameScreen::previousSaveBox_, "box file"};
  services.WriteBoxReport = OffThread{this, nullptr, "box report file"};
}

void GameScreen::RestoreOffThreadServices() {
  EngineServices& services = s_.services;
  const auto restore = [this](auto& entry, const auto& previous) {
    if (const OffThread* mine = entry.template target<OffThread>(); mine != nullptr && mine->owner == this) entry = previous;
  };
  restore(services.ProcessGameResults, previousResults_);
  restore(services.WriteBoxScore, previousWriteBox_);
  restore(services.SaveGameBox, previousSaveBox_);
  restore(services.WriteBoxReport, previousBoxReport_);
}

void GameScreen::RunOffThread(const std::function<void()>& work) {
  sessionLent_ = true;
  qApp->installEventFilter(this);
  std::atomic<bool> done{false};
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done.store(true, std::memory_order_release);
  });
  // A window closing meanwhile cancels the wait: the thread is then waited for here.
  pacer_.WaitWhileEvery(1, [&done] { return !done.load(std::memory_order_acquire); });
  worker.join();
  qApp->removeEventFilter(this);
  sessionLent_ = false;
  if (failure) std::rethrow_exception(failure);
}

GameScreen::GameScreen(Session& s, Desktop& desktop, QWidget* parent, unsigned displaySeed, Opening opening)
    : QWidget(parent, Qt::Window),
      s_(s),
      desktop_(desktop),
      prompts_(std::make_unique<Prompts>(this, desktop)),
      displayRandom_(displaySeed),
      controller_(s, *prompts_, &displayRandom_),
      previousView_(s.view),
      previousPacer_(s.pacer) {
  setObjectName("ZoGameScreen");
  setWindowTitle("PLAYING");
  s_.view = this;
  s_.pacer = &pacer_;
  // The program told to quit during a wait (an outside ending: the waits can no longer run the
  // event loop) ends the game as the close box does, without its question: the driver stops at
  // its next pass, then the game is saved and the window closed.
  pacer_.SetQuitObserver([this] {
    if (!engineRunning_ || closePending_ || closed_) return;
    closePending_ = true;
    stopFlagBeforeClose_ = s_.game.AutoPlayStopRequested;
    s_.game.AutoPlayStopRequested = 1;
  });
  InstallOffThreadServices();
  // The engine waits for the previous save's writing on the event loop, checking every 1 ms.
  autosave_ = std::make_unique<BackgroundGameSave>(
      s_, [this](const std::function<bool()>& writing) { pacer_.WaitWhileEvery(1, writing); });
  resize(kDesignWidth / 15, kDesignHeight / 15);
  const auto step = [this](const char* name, void (GameScreen::*work)()) {
    openingSteps_.push_back([this, name, work] {
      const auto probe = pacer_.Probe(name);
      (this->*work)();
    });
  };
  step("build: scoreboard", &GameScreen::BuildDisplay);
  // The box panels before the tabs: the first grid of the program costs the most, and the
  // tabs hold several.
  step("build: box font", &GameScreen::BuildDisplayBoxFont);
  step("build: box panel 1", &GameScreen::BuildDisplayBoxPanel1);
  step("build: box panels", &GameScreen::BuildDisplayBoxPanels);
  step("build: tabs", &GameScreen::BuildDisplayTabs);
  step("build: controls", &GameScreen::BuildControls);
  step("build: play box", &GameScreen::BuildPlayBox);
  step("build: layout and menus", &GameScreen::BuildLayoutAndMenus);
  if (opening == Opening::AtOnce) {
    // The window is drawn when it is shown.
    FinishOpening();
    return;
  }
  // Stepped, the first drawing is done before the window is complete, each part in its own
  // turn (each is cached, so the window's activation finds little left to do).
  // The new controls' style is worked out here, in a turn of its own, not at their first paint.
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("polish");
    for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
  });
  openingSteps_.push_back([this] { CourtLayout(); });
  // The court is chosen and painted on a worker while the scoreboard and box panels are filled.
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("court: choice");
    layout_->LoadCourtPictures(GameScreenLayout::CourtDrawing::OnAWorker);
  });
  openingSteps_.push_back([this] { DisplayScoreboard(s_); });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("refresh: box panels");
    for (int side = 1; side <= 2; ++side) display_->boxPanels[static_cast<std::size_t>(side)]->Show(s_);
  });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("refresh: court pictures");
    layout_->Refresh();
    layout_->ShowCourtPicture();
    court_->SetBackground(layout_->Court()->pixmap());
  });
  // Shown and painted in five parts, each in its own turn: the scoreboard, the tabs, the box
  // panels, the court, the rest.
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("show: scoreboard");
    for (QWidget* w : ShowControlsBuiltWhileShown([this](QWidget* w) { return w == display_->scoreboard; }))
      w->repaint();
  });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("show: tabs");
    for (QWidget* w : ShowControlsBuiltWhileShown([this](QWidget* w) { return w == display_->tabs; })) w->repaint();
  });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("show: box panels");
    const std::array<QWidget*, 2> display{display_->boxPanels[1], display_->boxPanels[2]};
    for (QWidget* w : ShowControlsBuiltWhileShown([&](QWidget* w) { return std::ranges::count(display, w) != 0; }))
      w->repaint();
  });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("show: court");
    for (QWidget* w : ShowControlsBuiltWhileShown([this](QWidget* w) { return w == layout_->Court(); })) w->repaint();
  });
  openingSteps_.push_back([this] {
    const auto probe = pacer_.Probe("show: controls");
    for (QWidget* w : ShowControlsBuiltWhileShown()) w->repaint();
  });
  QTimer::singleShot(0, this, &GameScreen::RunNextOpeningStep);
}

void GameScreen::BuildLayoutAndMenus() {
  layout_ = std::make_unique<GameScreenLayout>(this, s_);
  menus_ = new GameScreenMenus(this, s_, desktop_,
                               {.busy = [this] { return engineRunning_; },
                                .relayout =
                                    [this] {
                                      layout_->LoadCourtPictures();
                                      CourtLayout();
                                    },
                                .redraw = [this] { RefreshGameScreen(s_); }});
  popups_ = new GamePopups(s_, desktop_, this, *this, [this] { return DeadBallBenchShown(); });
  sounds_ = new GameSoundPlayers(this, s_, displayRandom_, [this] { return isVisible(); });
  sounds_->AddMenuItems(this, desktop_, [this] { return engineRunning_; });
  AddPlayCallingGuideItem(this, s_, desktop_, [this] { return engineRunning_; });
  chat_ = new GameChatPanel(this, s_);
}

void GameScreen::ReloadCourtPictures() {
  if (!ready_ || layout_ == nullptr || sessionLent_) return;
  layout_->LoadCourtPictures();
  CourtLayout();
  RefreshGameScreen(s_);
}

void GameScreen::RunNextOpeningStep() {
  if (ready_) return;
  if (!exposeSeen_ && isVisible() && exposeWaits_ < kMostExposeWaits) {
    // Shown and not drawn on screen yet: the drawing comes first, and the next step a turn
    // after the one that drew it. A window never drawn (minimised) is waited for a while only.
    const QWindow* window = windowHandle();
    ++exposeWaits_;
    if (window != nullptr && window->isExposed()) exposeSeen_ = true;
    QTimer::singleShot(1, this, &GameScreen::RunNextOpeningStep);
    return;
  }
  if (settleTurn_) {
    // A turn between two steps for what the last one posted (its controls' layouts and caption
    // fits), so that work and the next step's do not run back to back.
    settleTurn_ = false;
    QTimer::singleShot(1, this, &GameScreen::RunNextOpeningStep);
    return;
  }
  if (nextOpeningStep_ < openingSteps_.size()) {
    settleTurn_ = true;
    openingSteps_[nextOpeningStep_++]();
    // A timer of 1 ms, not 0: the window's other timers (sounds, the user's clicks queued
    // behind posted work) get their turn between two steps.
    QTimer::singleShot(1, this, &GameScreen::RunNextOpeningStep);
    return;
  }
  CompleteOpening();
}

void GameScreen::FinishOpening() {
  clickedWhileOpening_.clear();  // the window closes: its clicks are not acted on
  while (!ready_ && nextOpeningStep_ < openingSteps_.size()) openingSteps_[nextOpeningStep_++]();
  if (!ready_) CompleteOpening();
}

void GameScreen::CompleteOpening() {
  ready_ = true;
  openingSteps_.clear();
  if (isVisible()) ShowControlsBuiltWhileShown();
  if (afterOpening_) {
    const std::function<void()> start = std::move(afterOpening_);
    afterOpening_ = nullptr;
    start();
  }
  // What showing the window did not do while it was incomplete: the layout, the drawing, the
  // start of a watched game.
  if (isVisible() && !closed_) Activate();
  // The clicks made while the window was being completed, now that the game has started.
  std::vector<std::function<void()>> clicked = std::move(clickedWhileOpening_);
  clickedWhileOpening_.clear();
  for (const auto& step : clicked)
    if (!closed_) step();
  emit ready();
}

void GameScreen::WhenOpen(std::function<void()> step) {
  if (ready_) {
    step();
    return;
  }
  clickedWhileOpening_.push_back(std::move(step));
}

// A child built while its window is shown stays hidden until shown itself; showing the window
// would have shown every child not hidden on purpose.
std::vector<QWidget*> GameScreen::ShowControlsBuiltWhileShown(const std::function<bool(QWidget*)>& which) {
  std::vector<QWidget*> shown;
  if (!isVisible()) return shown;
  for (QObject* child : children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow() || !w->isHidden() || w->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    if (which && !which(w)) continue;
    w->show();
    shown.push_back(w);
  }
  return shown;
}

GameScreen::~GameScreen() {
  {
    const auto probe = pacer_.Probe("delete: last save");
    autosave_.reset();  // its last save on disk, the session's own save back
  }
  RestoreOffThreadServices();
  if (s_.view == this) s_.view = previousView_;
  if (s_.pacer == &pacer_) s_.pacer = previousPacer_;
}

GameScreen* GameScreen::Open(Session& s, Desktop& desktop, QWidget* parent) {
  auto* screen = new GameScreen(s, desktop, parent, 1, Opening::InSteps);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  const Game& g = s.game;
  const bool watched = g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C";
  if (!watched) screen->afterOpening_ = [screen] { screen->Drive([screen] { screen->controller_.StartAndDrive(); }); };
  screen->ShowOnItsScreen();
  return screen;
}

GameScreen* GameScreen::OpenResumed(Session& s, Desktop& desktop, QWidget* parent,
                                    std::vector<std::string> replayLines) {
  auto* screen = new GameScreen(s, desktop, parent, 1, Opening::InSteps);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  // The replay panel is made by a step of the opening, so its lines go in once it is complete.
  screen->afterOpening_ = [screen, lines = std::move(replayLines)] {
    if (!lines.empty()) screen->SetReplayLines(lines);
    screen->RefreshGameScreen(screen->s_);
    screen->Drive([screen] { screen->controller_.ResumeAndDrive(); });
  };
  screen->ShowOnItsScreen();
  return screen;
}

GameScreen* GameScreen::OpenClient(Session& s, Desktop& desktop, QWidget* parent) {
  auto* screen = new GameScreen(s, desktop, parent, 1, Opening::InSteps);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->afterOpening_ = [screen] { screen->RefreshGameScreen(screen->s_); };
  screen->ShowOnItsScreen();
  return screen;
}

void GameScreen::ShowHostPlayBox(const DriverStop& stop, const DecisionPrompt& prompt) {
  WhenOpen([this, stop, prompt] {
    controller_.ShowHostPlayBox(stop, prompt);
    const Game& g = s_.game;
    bench_->teamBench->setText(Q(Trim(SideTeam(s_, g.RemoteClientSide == 2 ? 2 : 1).City) + " Bench"));
    OfferChoices();
    // The host is running a play: its question is no longer asked here.
    if (!prompt.shown) playLabel_->hide();
  });
}

void GameScreen::RunPeerCall(const std::function<void()>& call) {
  // Inside a run of the engine (never so while the host waits for the call) it runs at once.
  if (engineRunning_ || closed_) {
    call();
    return;
  }
  Drive(call);
}

// A game takes the whole screen it opens on, as the layout is made for; it can still be resized.
void GameScreen::ShowOnItsScreen() {
  if (const QScreen* where = screen()) setGeometry(where->availableGeometry());
  showMaximized();
}

QPushButton* GameScreen::AddButton(PlayButton b, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  buttons_[b] = button;
  return button;
}

QPushButton* GameScreen::AddCommand(const char* name, const QString& caption, const std::function<void()>& click) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, click] { Drive(click); });
  return button;
}

void GameScreen::Place(QWidget* w, int left, int top, int width, int height) {
  placed_.push_back({w, left, top, width, height});
}

void GameScreen::BuildDisplay() {
  display_ = std::make_unique<GameDisplayWidgets>(s_, this, GameDisplayWidgets::InSteps{});
  Place(display_->scoreboard, 120, 60, 13280, 600);
  connect(display_->scoreboard, &GameScoreboard::teamClicked, this, [this](int side) {
    if (RosterAllowed(controller_.ScoreNameClicked(side))) {
      OpenRoster(side);
      // The roster may have changed the five or the team's strategy: the play lists follow.
      if (ready_) RefreshGameScreen(s_);
    }
  });
}

bool GameScreen::RosterAllowed(GameScreenController::RosterAnswer answer) {
  if (answer == GameScreenController::RosterAnswer::Beep) desktop_.Beep();
  return answer == GameScreenController::RosterAnswer::Open;
}

void GameScreen::OpenRoster(int side) {
  if (side != 1 && side != 2) return;
  ShowRosterWindow(this, s_, desktop_, {side, s_.SideTeams[static_cast<std::size_t>(side)], true});
  if (display_ != nullptr && display_->tabs != nullptr && display_->boxPanels[1] != nullptr && display_->boxPanels[2] != nullptr)
    display_->Refresh(s_);
}

// A box line or a line-up row: the card of the side's player. On the other coach's turn of an
// internet game nothing opens.
void GameScreen::OpenPlayerCard(int side, int slot) {
  if (side != 1 && side != 2) return;
  if (s_.game.LocalSide > 0 && s_.game.LocalSide != s_.game.PromptedSide) return;
  ui::OpenPlayerCard(this, s_, desktop_, side, slot);
  if (display_ != nullptr && display_->tabs != nullptr && display_->boxPanels[1] != nullptr && display_->boxPanels[2] != nullptr)
    display_->Refresh(s_);
}

// The box panels' type looked up ahead of the first grid (the first use of a font is slow).
void GameScreen::BuildDisplayBoxFont() { QFontMetrics(GameBoxPanel::PanelFont()).height(); }

void GameScreen::BuildDisplayBoxPanel1() { display_->BuildBoxPanel(1); }

void GameScreen::BuildDisplayBoxPanels() {
  display_->BuildBoxPanels();
  Place(display_->boxPanels[1], 120, 5200, 4440, 5500);
  Place(display_->boxPanels[2], 4680, 5200, 4440, 5500);
  for (int side = 1; side <= 2; ++side)
    connect(display_->boxPanels[static_cast<std::size_t>(side)], &GameBoxPanel::teamClicked, this, [this](int clicked) {
      if (RosterAllowed(controller_.TeamHeadingClicked(clicked))) OpenRoster(clicked);
    });
  for (int side = 1; side <= 2; ++side)
    connect(display_->boxPanels[static_cast<std::size_t>(side)], &GameBoxPanel::playerClicked, this, &GameScreen::OpenPlayerCard);
}

void GameScreen::BuildDisplayTabs() {
  display_->BuildTabs();
  connect(display_->tabs, &GameInfoTabs::playerClicked, this, &GameScreen::OpenPlayerCard);
  Place(display_->tabs, 9300, 6300, 4980, 4400);
}

void GameScreen::BuildControls() {
  GameScreenController& c = controller_;
  // The court scene: laid over the court picture by the layout.
  court_ = new CourtWidget(this);
  court_->installEventFilter(this);  // a click on the court opens the compact cards
  ConnectCourtAnimation();
  // The labels drawn on the court by every refresh.
  for (int side = 1; side <= 2; ++side) {
    QLabel*& pace = paceLabels_[static_cast<std::size_t>(side - 1)];
    pace = new QLabel(court_);
    pace->setObjectName(QString("PaceLabel%1").arg(side));
    pace->hide();
  }
  deadballLabel_ = new QLabel(court_);
  deadballLabel_->setObjectName("DeadballLabel");
  deadballLabel_->hide();
  defenseLabel_ = new QLabel(court_);
  defenseLabel_->setObjectName("DefenseLabel");
  defenseLabel_->setCursor(Qt::PointingHandCursor);
  defenseLabel_->installEventFilter(this);  // a click opens the team strategy window
  defenseLabel_->hide();
  keyPicture_ = new QLabel(this);
  keyPicture_->setObjectName("KeyPlayerImage");
  extraKeyPicture_ = new QLabel(this);
  extraKeyPicture_->setObjectName("ExtraKeyPlayerImage");
  for (QLabel* l : {keyPicture_, extraKeyPicture_}) {
    l->setScaledContents(true);
    l->hide();
  }
  for (QLabel* l : {paceLabels_[0], paceLabels_[1], deadballLabel_, defenseLabel_}) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
  }
  ballLabel_ = new QLabel(this);
  ballLabel_->setObjectName("ZoBall");
  Place(ballLabel_, 13500, 120, 480, 480);

  playLabel_ = new QLabel(this);
  playLabel_->setObjectName("PlayLabel");
  Place(playLabel_, 120, 720, 14160, 420);

  narrationPanel_ = new QFrame(this);
  narrationPanel_->setObjectName("PlayByPlayPanel");
  narrationPanel_->setFrameShape(QFrame::Box);
  narrationPanel_->setStyleSheet("QFrame#PlayByPlayPanel { background-color: rgb(240, 230, 210); }");
  Place(narrationPanel_, 120, 1200, 9000, kPanelHeight);
  replay_ = new ReplayPanel(narrationPanel_);
  for (int row = 0; row < kNarrationRows; ++row) {
    auto* label = new QLabel(narrationPanel_);
    label->setObjectName(QString("PBPlabel%1").arg(row));
    label->setVisible(row == 0);
    rows_[static_cast<std::size_t>(row)] = label;
    // Each line lies 7 twips over the one above it.
    Place(label, 60, 80 + row * (kRowHeight - 7), 9000 - 126, kRowHeight);
  }

  offenseFrame_ = new QFrame(this);
  offenseFrame_->setObjectName("OffenseFrame");
  Place(offenseFrame_, 9300, 1200, 4980, 200);

  // The play buttons in two columns.
  const struct {
    PlayButton b;
    const char* name;
    const char* caption;
  } plays[] = {
      {PlayButton::Continue, "ContinueCommand", "Continue"}, {PlayButton::Computer, "ComputerCommand", "CPU"},
      {PlayButton::Shoot, "ShootCommand", "Shoot"},         {PlayButton::Drive, "DriveCommand", "Drive"},
      {PlayButton::Pass, "PASSCommand", "Pass"},            {PlayButton::Fastbreak, "FastbreakCommand", "Fastbreak"},
      {PlayButton::FreeThrow, "FreeThrowCommand", "Free Throw"},
      {PlayButton::QuickPass, "QuickPassCommand", "Q-Pass"}, {PlayButton::Timeout, "TimeoutCommand", "Timeout"},
  };
  int index = 0;
  for (const auto& p : plays) {
    QPushButton* button = AddButton(p.b, p.name, p.caption);
    Place(button, 9300 + (index % 2) * 2520, 1500 + (index / 2) * 480, 2460, 420);
    ++index;
  }
  connect(Button(PlayButton::Continue), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.ContinueClicked(); }); });
  connect(Button(PlayButton::Computer), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.ComputerClicked(); }); });
  connect(Button(PlayButton::Shoot), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.ShootClicked(); }); });
  connect(Button(PlayButton::Drive), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.DriveClicked(); }); });
  connect(Button(PlayButton::Pass), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.PassClicked(); }); });
  connect(Button(PlayButton::Fastbreak), &QPushButton::clicked, this,
          [this, &c] { Drive([&c] { c.FastbreakClicked(); }); });
  connect(Button(PlayButton::FreeThrow), &QPushButton::clicked, this,
          [this, &c] { Drive([this, &c] { c.FreeThrowClicked(missFtCheck_->isChecked()); }); });
  connect(Button(PlayButton::QuickPass), &QPushButton::clicked, this,
          [this, &c] { Drive([&c] { c.QuickPassClicked(); }); });
  connect(Button(PlayButton::Timeout), &QPushButton::clicked, this, [this, &c] { Drive([&c] { c.TimeoutClicked(); }); });
  // "Replay": the game's narration so far, over the play-by-play panel.
  auto* replay = new QPushButton("Replay", this);
  replay->setObjectName("ReplayCommand");
  replay->setToolTip(" Replay The Play-By-Play. ");
  connect(replay, &QPushButton::clicked, this, &GameScreen::ShowReplay);
  Place(replay, 9300 + (index % 2) * 2520, 1500 + (index / 2) * 480, 2460, 420);

  const int commandsTop = kCommandsTop;
  static_assert(kCommandsTop == 1500 + ((std::size(plays) + 1) / 2) * 480 + 120, "the commands lie under the play buttons");
  Place(AddCommand("BurnCommand", "Burn", [&c] { c.BurnClicked(); }), 9300, commandsTop, 1620, 420);
  Place(AddCommand("Force3Command", "Force 3", [&c] { c.ForceThreeClicked(); }), 10980, commandsTop, 1620, 420);
  Place(AddCommand("HoldBallCommand", "Hold", [&c] { c.HoldClicked(); }), 12660, commandsTop, 1620, 420);
  // "Strategy": the prompted side's strategy (the defense calls on the play box's own panel).
  defenseButton_ = new QPushButton("Strategy", this);
  defenseButton_->setObjectName("DefenseCommand");
  Place(defenseButton_, 9300, commandsTop + 480, 2460, 420);
  // "Box": the box score of the game so far, in the report viewer.
  auto* box = new QPushButton("Box", this);
  box->setObjectName("BoxCommand");
  box->setToolTip(" View Boxscore. ");
  connect(box, &QPushButton::clicked, this, [this] {
    if (popups_ != nullptr && !engineRunning_) popups_->BoxCommand();
  });
  Place(box, 9300, commandsTop + 2300, 2460, 420);
  // "Cards": the compact cards of the ten players on the court.
  auto* cards = new QPushButton("Cards", this);
  cards->setObjectName("PbpCommand");
  cards->setToolTip(" View Player Cards. ");
  connect(cards, &QPushButton::clicked, this, [this] {
    if (engineRunning_) return;
    if (controller_.CardsCommandClicked() == GameScreenController::CardsAnswer::Beep) {
      desktop_.Beep();
      return;
    }
    ShowCompactCards(this, s_, desktop_, CardsMode::Court, controller_.CardsSide(), nullptr);
  });
  Place(cards, 11820, commandsTop + 2300, 2460, 420);

  // Pause and Start stay live while the engine runs (they only change the caption it waits on).
  pauseButton_ = new QPushButton(this);
  pauseButton_->setObjectName("PauseCommand");
  pauseButton_->hide();
  connect(pauseButton_, &QPushButton::clicked, this, [&c] { c.PauseClicked(); });
  Place(pauseButton_, 11820, commandsTop + 480, 2460, 420);

  lastShotCheck_ = new QCheckBox("Last Shot", this);
  lastShotCheck_->setObjectName("LastShotCheck");
  noFoulCheck_ = new QCheckBox("No Fouls", this);
  noFoulCheck_->setObjectName("NoFoulCheck");
  missFtCheck_ = new QCheckBox("Intentionally Miss FT", this);
  missFtCheck_->setObjectName("IntentionalMissCheck");
  const auto strategyBoxes = [this, &c] {
    if (!engineRunning_) c.LastShotOrNoFoulsClicked(lastShotCheck_->isChecked(), noFoulCheck_->isChecked());
  };
  connect(lastShotCheck_, &QCheckBox::clicked, this, strategyBoxes);
  connect(noFoulCheck_, &QCheckBox::clicked, this, strategyBoxes);
  Place(lastShotCheck_, 9300, commandsTop + 1000, 2400, 360);
  Place(noFoulCheck_, 11820, commandsTop + 1000, 2400, 360);
  Place(missFtCheck_, 9300, commandsTop + 1400, 3300, 360);

  zoomButton_ = new QPushButton("Zoom", this);
  zoomButton_->setObjectName("ZoomCommand");
  zoomMenu_ = new QMenu(zoomButton_);
  for (int item = 0; item < kZoomItems; ++item) {
    QAction* action = zoomMenu_->addAction(Q(ZoomMenuCaption(item)));
    action->setObjectName(QString("ZoomMenu%1").arg(item));
    connect(action, &QAction::triggered, this, [this, &c, item] {
      if (!engineRunning_) c.ZoomClicked(item);
    });
  }
  zoomButton_->setMenu(zoomMenu_);
  Place(zoomButton_, 9300, commandsTop + 1800, 2460, 420);
}

void GameScreen::BuildPlayBox() {
  GameScreenController& c = controller_;
  playBox_ = new PlayBoxPanels(
      this, s_, desktop_, c, [this](QWidget* w, int l, int t, int wd, int h) { Place(w, l, t, wd, h); },
      [this](const std::function<void()>& step) { Drive(step); });
  playBox_->AfterDialog = [this] { RefreshGameScreen(s_); };
  constexpr int commandsTop = kCommandsTop;
  Place(playBox_->coachButton, 11820, commandsTop + 1800, 2460, 420);
  connect(defenseButton_, &QPushButton::clicked, this, [this] {
    if (!engineRunning_) TeamStrategyWindow::Open(strategy_, s_, desktop_, this, true, [this] { AfterStrategyWindow(); });
  });

  const auto place = [this](QWidget* w, int l, int t, int wd, int h) { Place(w, l, t, wd, h); };
  const auto drive = [this](const std::function<void()>& step) { Drive(step); };
  custom_ = new CustomPlayPanel(this, playBox_->offenseFrame, c, place, drive, [this] {
    const DecisionPrompt& prompt = controller_.LastPrompt();
    return prompt.grid && prompt.grid->ballShown;
  });
  bench_ = new DeadBallBenchPanel(this, s_, c, place);
  bench_->BeforeClose = [this] { StopFightSong(); };
  bench_->displayRandom = &displayRandom_;
  bench_->OpenQuickSub = [this](int position) { playBox_->OpenOnePlayerSub(position); };
  Place(bench_->teamBench, 12660, commandsTop + 1400, 1620, 360);
  manualEntry_ = std::make_unique<ManualEntryController>(
      s_, *prompts_, displayRandom_, [this] { controller_.DriveAfterTimeout(); }, DeveloperToolsAllowed());
  manualPanel_ = new ManualEntryPanel(this, s_, *manualEntry_, place, drive, DeveloperToolsAllowed());
  manualPanel_->Busy = [this] { return engineRunning_ || !ready_; };
  manualEntry_->RunDriver = [this] { controller_.DriveAfterManualEntry(); };
  manualPanel_->OpenReset = [this] { return ShowManualEntryReset(this, s_); };
  manualPanel_->OpenEditStats = [this](int side) { ShowEditGameStats(this, s_, desktop_, side); };
  manualPanel_->PlayBoxRect = [this] {
    // The play box: its prompt line and its play buttons.
    QRect box = playLabel_->geometry();
    for (const auto& [kind, button] : buttons_) box |= button->geometry();
    return box;
  };
  manualPanel_->PlayByPlayRect = [this] { return narrationPanel_->geometry(); };
  manualPanel_->ShowPlayerCard = [this](int position, int side) {
    if (popups_) popups_->DisplayMouseOverPicture(position, side, true);
  };
  manualPanel_->ClosePlayerCard = [this] {
    if (popups_) popups_->CloseCard();
  };
  manualPanel_->commands[8]->setEnabled(true);
  connect(manualPanel_->commands[8], &QPushButton::clicked, this, [this] {
    if (engineRunning_) return;
    const MenuOutcome out = RulesClicked(s_);
    if (out.beep) return desktop_.Beep();
    ShowRulesWindow(this, s_, desktop_);
    manualPanel_->Show();
    RefreshGameScreen(s_);
  });
  GameInfoTabs* tabs = display_->tabs;
  connect(tabs, &GameInfoTabs::matchByPositionClicked, this, [&c] { c.MatchByPositionClicked(); });
  connect(tabs, &GameInfoTabs::computerSuggestClicked, this, [&c] { c.ComputerSuggestClicked(); });
  connect(tabs, &GameInfoTabs::computerMatchupsClicked, this, [&c](bool on) { c.ComputerMatchupsChecked(on ? 1 : 0); });
  tabs->DefenseList()->viewport()->installEventFilter(this);
  playBox_->playerChoiceList->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  FitPlayBoxCommands(this);
  display_->Lower();
}

// Places every control for the window's size and court, the font by the width.
void GameScreen::CourtLayout() {
  const auto probe = pacer_.Probe("layout");
  layout_->Apply(placed_);
  // The scene fills the court picture and paints it under the players, so a pop-up card
  // opened over the court (a child of the picture) stays above the scene.
  QLabel* picture = layout_->Court();
  if (court_->parentWidget() != picture) court_->setParent(picture);
  court_->setGeometry(picture->rect());
  const TwipRect& courtTwips = layout_->Last().court;
  court_->SetDesignSize(static_cast<int>(std::lround(courtTwips.width)), static_cast<int>(std::lround(courtTwips.height)));
  court_->SetScreenFontSize(layout_->Last().ScreenFontSize);
  court_->SetBackground(picture->pixmap());
  court_->show();
  QFont f = font();
  f.setPointSize(std::max(4, static_cast<int>(std::lround(width() * 15 * 0.00058))));
  setFont(f);
  // The layout puts the manual-entry panel back at its first place: a shown panel goes back
  // over the play box, its entry kept.
  if (manualPanel_ != nullptr) manualPanel_->FollowPlayBox();
}

QPushButton* GameScreen::Button(PlayButton b) const {
  const auto it = buttons_.find(b);
  return it == buttons_.end() ? nullptr : it->second;
}

QLabel* GameScreen::NarrationRow(int row) const {
  return row >= 0 && row < kNarrationRows ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

QString GameScreen::Prompt() const { return playLabel_ != nullptr ? playLabel_->text() : QString(); }

void GameScreen::Paint(QPushButton* b, bool green) {
  if (b != nullptr) SetStyleSheetIfChanged(b, green ? kGreen : "");
}

void GameScreen::Drive(const std::function<void()>& step) {
  if (closed_) return;
  if (!ready_) {
    WhenOpen([this, step] { Drive(step); });
    return;
  }
  if (engineRunning_) return;
  engineRunning_ = true;
  step();
  engineRunning_ = false;
  if (closePending_) {
    FinishClose();
    return;
  }
  OfferChoices();
}

void GameScreen::AfterStrategyWindow() {
  if (s_.game.LocalSide > 0 && controller_.links().SendStrategy) controller_.links().SendStrategy(s_);
  RefreshGameScreen(s_);
}

bool GameScreen::BenchDueAtThisStop(const DriverStop& stop) {
  // The bench opens by itself once at a stop. A click that leaves the engine where it was (a
  // Continue that plays an anthem before the tip) finds the same stop, and a panel the coach
  // closed there stays closed.
  const Game& g = s_.game;
  const std::string stopKey = std::to_string(stop.promptedSide) + "|" + std::string(stop.state.view()) + "|" +
                              std::to_string(g.Period) + "|" + std::to_string(g.GameClock) + "|" +
                              std::to_string(g.Side(1).GameScores) + "|" + std::to_string(g.Side(2).GameScores) + "|" +
                              (g.GameStarted ? "1" : "0");
  if (stopKey == benchShownAtStop_) return false;
  benchShownAtStop_ = stopKey;
  return true;
}

void GameScreen::OfferChoices() {
  if (closed_) return;
  const DriverStop& stop = controller_.LastStop();
  const DecisionPrompt& prompt = controller_.LastPrompt();
  // Timeout and Q-Pass go with the decision's state; the play commands come from the play box.
  const std::vector<PlayButton> offered = OfferedButtons(s_, stop);
  for (auto& [b, button] : buttons_) {
    const bool extra = (b == PlayButton::Timeout || b == PlayButton::QuickPass) &&
                       std::find(offered.begin(), offered.end(), b) != offered.end();
    const bool on = prompt.Enabled(b) || extra;
    button->setEnabled(on);
    Paint(button, on && prompt.markGreen);
  }
  ShowDecisionPrompt(prompt);
  const bool offenseGrid = prompt.shown && prompt.grid && prompt.grid->built && prompt.offenseFrameShown;
  custom_->EnableOpeners(offenseGrid, offenseGrid && prompt.grid->customThreeEnabled);
  bench_->teamBench->setEnabled(stop.benchOffered);
  bench_->SetBenchCommandColor();
  if (stop.benchOffered && stop.benchScreenDue && BenchDueAtThisStop(stop)) controller_.BenchMenuClicked();
  RefreshGameScreen(s_);
  popups_->Attach();
  popups_->AfterDriverStop(prompt.shooterCard, prompt.shooterCardPosition, prompt.shooterCardSide);
  // The keys act without a click first (the play grid keeps its own focus and passes them on).
  if (!playBox_->playerChoiceList->isVisible()) setFocus();
  // The manual-entry panel lies over the play box and its frames.
  if (manualPanel_->Shown()) manualPanel_->panel->raise();
}

// The play box of a human decision: the question, the captions, the panels.
void GameScreen::ShowDecisionPrompt(const DecisionPrompt& prompt) {
  defenseButton_->setEnabled(!prompt.shown || prompt.strategyEnabled);
  playBox_->Show(prompt, layout_->Court());
  // Without a human decision the captions go back to their plain words.
  Button(PlayButton::Shoot)->setText(Q(prompt.shootCaption));
  Button(PlayButton::Drive)->setText(Q(prompt.driveCaption));
  Button(PlayButton::Pass)->setText(Q(prompt.passCaption));
  Button(PlayButton::FreeThrow)->setText(Q(prompt.freeThrowCaption));
  Button(PlayButton::Continue)->setText(Q(prompt.continueCaption));
  ballLabel_->setVisible(!prompt.ballHidden);
  if (!prompt.shown) return;
  // Before the opening tip the pre-game line stays.
  if (!s_.game.GameStarted) return;
  playLabel_->setVisible(prompt.playLabelVisible);
  ShowColored(playLabel_, prompt.playLabel);
}

void GameScreen::Activate() {
  if (sessionLent_ || !ready_) return;
  const auto probe = pacer_.Probe("activate");
  const Game& g = s_.game;
  CourtLayout();
  manualPanel_->ShowSwitch();
  DisplayScoreboard(s_);
  // The ball's colours of a fast-forward come from the display's stream: a seed plays alike
  // watched or not.
  const bool roadBall = Trim(SideTeam(s_, g.OffenseSide).TeamType) == "A";
  QString ball = roadBall ? "background-color: red;" : "background-color: rgb(128, 64, 0);";
  if (g.SimulateToTarget != "NONE" && roadBall) {
    ball = "background-color: red; border: 2px solid white;";
    if (displayRandom_.RandomNumber(2) == 1) ball = "background-color: red; border: 2px solid blue;";
    if (displayRandom_.RandomNumber(2) == 1) {
      ball = "background-color: blue; border: 2px solid white;";
      if (displayRandom_.RandomNumber(2) == 1) ball = "background-color: blue; border: 2px solid red;";
    }
  } else if (g.SimulateToTarget != "NONE") {
    ball = "background-color: rgb(192, 64, 0); border: 2px solid white;";
  }
  SetStyleSheetIfChanged(ballLabel_, ball);
  if (g.GameOver) return;
  sounds_->Activated();
  if (!g.GameStarted) {
    RefreshGameScreen(s_);
    offenseFrame_->hide();
  }
  const bool watched =
      g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && Setup(s_).ViewComputerGames == 1;
  if (watched && !g.GameStarted && !watchedStartQueued_ && !engineRunning_) {
    // The watched game starts once the window is up, from the event loop.
    watchedStartQueued_ = true;
    QTimer::singleShot(0, this, [this] { Drive([this] { controller_.StartAndDrive(); }); });
  }
  DisplayScoreboard(s_);
}

void GameScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Activate();
}

void GameScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!ready_) return;  // laid out once complete
  CourtLayout();
  RefreshGameScreen(s_);
}

void GameScreen::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !engineRunning_) Activate();
}

void GameScreen::closeEvent(QCloseEvent* e) {
  if (closed_) {
    e->accept();
    return;
  }
  if (closePending_ || !controller_.ConfirmClose()) {
    e->ignore();
    return;
  }
  // Closed while still opening: the rest is built at once (an opened game is then not started),
  // so the closing steps find the whole window.
  if (!ready_) {
    afterOpening_ = nullptr;
    closed_ = true;  // nothing is drawn or started any more
    FinishOpening();
    closed_ = false;
  }
  if (engineRunning_) {
    // Nothing is torn down inside a wait: the driver stops at its next pass, the waits return
    // at once, and the closing steps run when the engine is back.
    closePending_ = true;
    stopFlagBeforeClose_ = s_.game.AutoPlayStopRequested;
    s_.game.AutoPlayStopRequested = 1;
    pacer_.Cancel();
    e->ignore();
    return;
  }
  autosave_->Flush();  // no save of the writer's lands after the closing one
  controller_.EndGameSession();
  closed_ = true;
  e->accept();
}

void GameScreen::FinishClose() {
  s_.game.AutoPlayStopRequested = stopFlagBeforeClose_;
  autosave_->Flush();  // no save of the writer's lands after the closing one
  controller_.EndGameSession();
  closed_ = true;
  close();
}

// ---- GameView ----

void GameScreen::RefreshGameScreen(const Session&) {
  if (sessionLent_) return;  // the post-game update's thread has the session
  const auto probe = pacer_.Probe("refresh");
  {
    const auto part = pacer_.Probe("refresh: scoreboard and tabs");
    display_->RefreshScoreboard(s_);
  }
  {
    const auto part = pacer_.Probe("refresh: box panels");
    for (int side = 1; side <= 2; ++side) display_->boxPanels[static_cast<std::size_t>(side)]->Show(s_);
  }
  {
    const auto part = pacer_.Probe("refresh: court pictures");
    layout_->Refresh();
    court_->SetBackground(layout_->Court()->pixmap());
  }
  {
    const auto part = pacer_.Probe("refresh: menus");
    menus_->ShowMarks();
    chat_->Refresh();
  }
  court_->RedrawIfChanged(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
  const MenuMarks marks = BuildMenuMarks(s_);
  for (int item = 0; item < kZoomItems; ++item) zoomMenu_->actions().at(item)->setEnabled(ZoomItemEnabled(marks, item));
  ShowGameLabels();
  bench_->RefreshIfShown();
}

void GameScreen::ShowGameInfoPanel() {
  if (sessionLent_ || closed_ || !display_ || !display_->tabs) return;
  display_->tabs->Show(s_);
}

void GameScreen::ShowGameLabels() {
  const Game& g = s_.game;
  if (g.OffenseSide == 0 || g.DefenseSide == 0 || g.SimulateToTarget != "NONE" || g.QuickPlayMode == 1) return;
  const auto colors = [](QLabel* label, const TeamColors& c) {
    SetStyleSheetIfChanged(label, QStringLiteral("background-color: %1; color: %2; padding: 0 3px;")
                                      .arg(CssColor(c.back), CssColor(c.fore)));
  };
  // Each side's pace, either side of the court's centre line, near its top.
  const int courtWidth = court_->width(), courtHeight = court_->height();
  for (int side = 1; side <= 2; ++side) {
    const zo::PaceLabel pace = BuildPaceLabel(s_, side);
    QLabel* label = paceLabels_[static_cast<std::size_t>(side - 1)];
    label->setText(Q(pace.text));
    label->setToolTip(Q(pace.tip));
    colors(label, pace.colors);
    label->adjustSize();
    const int top = static_cast<int>(CInt(courtHeight * 0.05));
    const int left = side == 1 ? static_cast<int>(CInt(courtWidth * 0.495 - label->width()))
                               : static_cast<int>(CInt(courtWidth * 0.505));
    label->move(left, top);
    label->setVisible(pace.shown);
    label->raise();
  }
  // The dead-ball or inbound notice, at the top of the court between the pace labels.
  const DeadBallNotice notice = BuildDeadBallNotice(s_);
  if (notice.shown) {
    deadballLabel_->setText(Q(notice.caption));
    colors(deadballLabel_, notice.colors);
    deadballLabel_->adjustSize();
    deadballLabel_->move((courtWidth - deadballLabel_->width()) / 2,
                         static_cast<int>(CInt(courtHeight * 0.05)) + paceLabels_[0]->height() + 4);
    deadballLabel_->show();
    deadballLabel_->raise();
  } else {
    deadballLabel_->hide();
  }
  // The defending side's defence, in its corner of the court.
  const DefenseLabelView defenseView = BuildDefenseLabel(s_);
  if (!defenseView.shown) return;
  if (!defenseView.keepCaption) {
    defenseLabel_->setText(Q(defenseView.caption));
    colors(defenseLabel_, defenseView.colors);
    defenseLabel_->adjustSize();
  }
  const int margin = std::max(3, courtWidth / 240);
  defenseLabel_->move(defenseView.bottomRight ? courtWidth - defenseLabel_->width() - margin : margin,
                      courtHeight - defenseLabel_->height() - margin);
  defenseLabel_->setVisible(!defenseLabel_->text().isEmpty());
  defenseLabel_->raise();
  setWindowTitle(Q(GameWindowCaption(s_)));
  ShowKeyPictures();
}

void GameScreen::ShowKeyPictures() {
  // The two pictures at the "Box" command's height, at the play box's right and left edges
  // inside the offense panel's margin. Sizes are worked out in twips (15 a pixel).
  constexpr int kTwips = 15;
  const QPushButton* box = findChild<QPushButton*>("BoxCommand", Qt::FindDirectChildrenOnly);
  const QPushButton* pass = Button(PlayButton::Pass);
  if (box == nullptr || pass == nullptr || playBox_ == nullptr) return;
  const QRect play = playLabel_->geometry();
  const int margin = std::max(0, playBox_->offenseFrame->x() - play.left());
  const auto picture = [&](QLabel* label, const QPixmap& pixmap, int left, int top, int width, int height, bool shown) {
    label->setGeometry(left / kTwips, top / kTwips, std::max(1, width / kTwips), std::max(1, height / kTwips));
    label->setPixmap(pixmap);
    label->setVisible(shown && !pixmap.isNull());
    if (label->isVisible()) label->raise();
  };
  const auto file = [](const std::string& path) { return QPixmap::fromImage(ReadPictureFile(path)); };
  const int panelWidth = (play.left() + play.width()) * kTwips;
  if (s_.game.GameState.starts_with("JUMP")) {
    // The two jumpers: the visitor's on the right, the home team's on the left.
    for (int side = 1; side <= 2; ++side) {
      const JumpBallPhoto photo = BuildJumpBallPhoto(s_, side, pass->height() * kTwips, width() * kTwips, height() * kTwips);
      QLabel* label = side == 1 ? keyPicture_ : extraKeyPicture_;
      if (!photo.shown) continue;
      const int left = side == 1 ? panelWidth - photo.width - margin * kTwips : (play.left() + margin) * kTwips;
      picture(label, file(photo.file), left, box->y() * kTwips, photo.width, photo.height, true);
    }
    return;
  }
  KeyPictureLayout layout;
  layout.WindowWidth = width() * kTwips;
  layout.WindowHeight = height() * kTwips;
  layout.PassHeight = pass->height() * kTwips;
  layout.BoxTop = box->y() * kTwips;
  layout.PanelWidth = panelWidth;
  layout.OffenseFrameLeft = margin * kTwips;
  for (int side = 1; side <= 2; ++side) {
    const QLabel* logo = display_->scoreboard->LogoImage(side);
    layout.LogoShown[static_cast<std::size_t>(side)] = logo != nullptr && !logo->pixmap().isNull();
  }
  const KeyPictures pictures = BuildKeyPictures(s_, layout);
  if (pictures.Unchanged) return;
  const auto pixmapOf = [&](const KeyPicture& p) {
    if (p.Kind == KeyPictureKind::Logo) return display_->scoreboard->LogoImage(p.LogoSide)->pixmap();
    if (p.Kind == KeyPictureKind::Photo || p.Kind == KeyPictureKind::Uniform) return file(p.Path);
    return QPixmap();
  };
  picture(keyPicture_, pixmapOf(pictures.Key), pictures.Key.Left, pictures.Key.Top, pictures.Key.Width,
          pictures.Key.Height, pictures.Key.Visible);
  picture(extraKeyPicture_, pixmapOf(pictures.Extra), pictures.Extra.Left + play.left() * kTwips, pictures.Extra.Top,
          pictures.Extra.Width, pictures.Extra.Height, pictures.Extra.Visible);
}

void GameScreen::DisplayScoreboard(const Session&) {
  if (sessionLent_) return;
  const auto probe = pacer_.Probe("scoreboard");
  display_->RefreshScoreboard(s_);
}

void GameScreen::DisplayCourtPlayers(const Session&) {
  const auto probe = pacer_.Probe("court redraw");
  court_->Redraw(s_, Prompt().toStdString(), pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::MoveShooterTowardBasket(const Session&) {
  court_->MoveShooterTowardBasket(s_, pacer_, [this] { return !closed_ && !pacer_.Cancelled(); });
}

void GameScreen::SetPrompt(std::string_view text) {
  SetStyleSheetIfChanged(playLabel_, "");
  playLabel_->setText(Q(text));
  playLabel_->show();
  playLabel_->update();
}

void GameScreen::SetPromptInverse(std::string_view text) {
  SetStyleSheetIfChanged(playLabel_, "background-color: black; color: white;");
  playLabel_->setText(Q(text));
  playLabel_->show();
  playLabel_->update();
}

void GameScreen::ShowComputerCall(const Session&) { ShowPromptLine(playLabel_, ComputerCallPrompt(s_)); }

void GameScreen::SetContinueEnabled(bool on) { Button(PlayButton::Continue)->setEnabled(on); }

void GameScreen::SetPlayFramesVisible(bool on) { offenseFrame_->setVisible(on); }

void GameScreen::ShowStartButton() {
  pauseButton_->setText("Start");
  pauseButton_->setStyleSheet(kGreen);
  pauseButton_->show();
}

bool GameScreen::StartButtonShown() const {
  return pauseButton_ != nullptr && pauseButton_->isVisible() && pauseButton_->text() == "Start";
}

void GameScreen::ColorPlayButtons(bool markEnabled) {
  for (auto& [b, button] : buttons_) Paint(button, markEnabled && button->isEnabled());
}

void GameScreen::SetGameScreenEnabled(bool on) {
  // The pause button and closing stay live; the play buttons follow.
  for (auto& [b, button] : buttons_) button->setEnabled(on && button->isEnabled());
}

void GameScreen::ShowPauseButton() {
  pauseButton_->setText("Pause");
  pauseButton_->setStyleSheet(kRed);
  pauseButton_->show();
}

void GameScreen::HidePauseButton() { pauseButton_->hide(); }

std::string GameScreen::PauseCaption() const { return pauseButton_ != nullptr ? pauseButton_->text().toStdString() : ""; }

bool GameScreen::PauseButtonVisible() const { return pauseButton_ != nullptr && pauseButton_->isVisible(); }

void GameScreen::SetPauseCaption(std::string_view caption, bool green) {
  pauseButton_->setText(Q(caption));
  pauseButton_->setStyleSheet(green ? kGreen : "");
}

void GameScreen::HideGameScreen() {
  const auto probe = pacer_.Probe("hide");
  hide();
}

void GameScreen::ShowGameDoneWindow(Session& s) {
  const auto probe = pacer_.Probe("game done window");
  ShowGameDoneDialog(s, desktop_, this);
}

// The finished game's box report, written to the report file by the game's last step.
void GameScreen::ShowBoxReport(Session& s) {
  const auto probe = pacer_.Probe("box report");
  if (!boxReportProblem_.empty()) {
    // The file holds an earlier report: never shown as this game's.
    const QString problem = Q(boxReportProblem_);
    boxReportProblem_.clear();
    s.game.ReportKind.clear();
    desktop_.Tell(this, problem, "Box Score", Desktop::Icon::Warning);
    return;
  }
  if (!popups_->ReportsBuilt()) {
    // The report window is built in a turn of its own, before it is filled and shown.
    {
      const auto part = pacer_.Probe("box report: window");
      popups_->Reports().ensurePolished();
    }
    pacer_.Wait(0);
    {
      const auto part = pacer_.Probe("box report: native window");
      popups_->Reports().winId();
    }
    pacer_.Wait(0);
  }
  if (!reportFontReady_) {
    // The report's type is looked up and its printable characters drawn once in a turn of their
    // own too (the first use of a font and of each of its glyphs is slow), so the report's
    // first paint finds them cached.
    reportFontReady_ = true;
    {
      const auto part = pacer_.Probe("box report: font");
      WarmFontGlyphs(ReportFont(ReportRowPointSize(s.settings.SettingsRecord.ReportViewerFontSize)));
    }
    pacer_.Wait(0);
  }
  if (!reportWindowDrawn_) {
    // The window's frame, menus and scroll bars drawn once off screen in a turn of their own.
    reportWindowDrawn_ = true;
    {
      const auto part = pacer_.Probe("box report: first drawing");
      StatReportWindow& reports = popups_->Reports();
      QImage image(reports.size(), QImage::Format_ARGB32_Premultiplied);
      reports.render(&image);
    }
    pacer_.Wait(0);
  }
  if (ReportStyleFor(s.settings.SettingsRecord, s.game.ReportKind) == kReportStyleTraditional) {
    // The report read, filled and laid out in a turn before the one that shows it.
    {
      const auto part = pacer_.Probe("box report: text");
      popups_->Reports().Prefill();
    }
    pacer_.Wait(0);
  }
  StatReportXXX(s, popups_->Reports());
}

void GameScreen::GrayButtons(bool repaintNow) {
  custom_->Withdraw();
  offenseFrame_->hide();
  for (auto& [b, button] : buttons_) Paint(button, false);
  if (repaintNow) update();
}

void GameScreen::SetPlayButtonEnabled(PlayButton b, bool on) {
  if (QPushButton* button = Button(b)) button->setEnabled(on);
}

bool GameScreen::PlayButtonEnabled(PlayButton b) const {
  const QPushButton* button = Button(b);
  return button != nullptr && button->isEnabled();
}

void GameScreen::SetPlayButtonGreen(PlayButton b) { Paint(Button(b), true); }

void GameScreen::ShowCustomPlayerPanel(const CustomPlayerPanel& panel) { custom_->Show(panel); }

void GameScreen::HideCustomPlayerPanel() { custom_->Hide(); }

bool GameScreen::DeadBallBenchShown() const { return bench_->Shown(); }

void GameScreen::ShowDeadBallBench(Session&) { bench_->Show(); }

void GameScreen::HideDeadBallBench() { bench_->Hide(); }

// The panel rebuilds its lists for the game's state (game/ManualEntryChoices.h) and shows them.
void GameScreen::DisplayManualEntryChoices(Session&) { manualPanel_->Show(); }

std::string GameScreen::ManualEntryResultText() const { return manualEntry_ ? manualEntry_->ResultText() : std::string(); }

int GameScreen::ManualEntrySelectedIndex(int list) const { return manualEntry_ ? manualEntry_->SelectedIndex(list) : -1; }

std::string GameScreen::ManualEntryTimeText() const { return manualEntry_ ? manualEntry_->TimeText() : std::string(); }

void GameScreen::HideManualEntryPanel() { manualPanel_->Hide(); }

// ---- PlayPresenter ----

void GameScreen::BeginPlayDisplay(const Session&, const PresentationPlan& plan) {
  const auto probe = pacer_.Probe("play display");
  sounds_->Core().BeginPlay();
  if (court_ != nullptr) court_->Animation().BeginPlay(s_.game);
  fixedPitchLines_ = plan.ManualEntryFont;
  if (!plan.ClearPanel) return;
  for (int row = 1; row < kNarrationRows; ++row) {
    rows_[static_cast<std::size_t>(row)]->clear();
    rows_[static_cast<std::size_t>(row)]->hide();
  }
}

int GameScreen::VisibleNarrationRows() const {
  const int rowsThatFit = (kPanelHeight - 80) / (kRowHeight - 7);
  return std::clamp(rowsThatFit - 1, 1, kNarrationRows - 1);
}

void GameScreen::ShowNarrationLine(const Session&, const PresentedLine& line) {
  const auto probe = pacer_.Probe("narration line");
  if (line.ScrollFirst) {
    for (int row = 1; row + 1 < kNarrationRows; ++row) {
      QLabel* to = rows_[static_cast<std::size_t>(row)];
      const QLabel* from = rows_[static_cast<std::size_t>(row + 1)];
      to->setText(from->text());
      SetStyleSheetIfChanged(to, from->styleSheet());
      to->setVisible(from->isVisible());
    }
  }
  const int row = std::clamp<int>(line.Row, 0, kNarrationRows - 1);
  QLabel* label = rows_[static_cast<std::size_t>(row)];
  const QColor text = ColorOf(line.TextColor), back = ColorOf(line.BackColor);
  QString style = QString("color: %1; background-color: %2;").arg(text.name(), back.name());
  // The short lines of an entered play keep their labels in one column.
  if (fixedPitchLines_)
    style += QString(" font-family: \"%1\";").arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  SetStyleSheetIfChanged(label, style);
  label->setText(Q(line.Caption));
  label->setToolTip(Q(line.Tooltip));
  label->show();
  if (replay_ != nullptr) replay_->AddLine(Q(line.Caption));
}

void GameScreen::SetClockText(std::string_view text) { display_->SetClockText(Q(text)); }

void GameScreen::EndPlayDisplay(const Session&, bool) { DisplayScoreboard(s_); }

}  // namespace zo::ui
