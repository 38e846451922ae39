#include "ui/game/GameScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <thread>
#include <type_traits>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "ui/app/Desktop.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/PlayCallingGuide.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameScreenCommands.h"
#include "ui/game/GameScreenCourt.h"
#include "ui/game/GameScreenPlayByPlay.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/GameScreenPrompts.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameChatPanel.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/GamePopups.h"
#include "season/BackgroundGameSave.h"
#include "ui/game/GameSoundPlayers.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/StyleSheet.h"
#include "game/GameDisplay.h"
#include "ui/game/TeamStrategyWindow.h"

namespace zo::ui {

namespace {

// Turns of 1 ms the opening waits for a shown window's first drawing before it goes on.
constexpr int kMostExposeWaits = 50;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

using game_screen::kGreen;

}  // namespace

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
  // A finished game's screen may still be open (hidden) when this one opens, and be deleted
  // first: the entries it (and its autosave) replaced are taken, never that screen's own, which
  // would call into it once it has gone.
  const auto original = [](auto entry, auto GameScreen::*previous) {
    for (;;) {
      if (const OffThread* other = entry.template target<OffThread>()) {
        entry = other->owner->*previous;
      } else if constexpr (std::is_same_v<decltype(entry), std::function<void(Session&)>>) {
        const std::function<void(Session&)>* before = BackgroundGameSave::Replaced(entry);
        if (before == nullptr) return entry;
        entry = *before;
      } else {
        return entry;
      }
    }
  };
  previousResults_ = original(services.ProcessGameResults, &GameScreen::previousResults_);
  previousWriteBox_ = original(services.WriteBoxScore, &GameScreen::previousWriteBox_);
  previousSaveBox_ = original(services.SaveGameBox, &GameScreen::previousSaveBox_);
  previousBoxReport_ = original(services.WriteBoxReport, &GameScreen::previousBoxReport_);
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
  // A finished game's screen still open (hidden) gives back what it took over, not itself: it
  // may be deleted before this one.
  if (auto* other = dynamic_cast<GameScreen*>(previousView_)) {
    if (previousPacer_ == &other->pacer_) previousPacer_ = other->previousPacer_;
    previousView_ = other->previousView_;
  }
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
    Court()->SetBackground(layout_->Court()->pixmap());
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
  screen->controller_.MirrorHostGame();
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
    if (!prompt.shown) playByPlay_->HidePrompt();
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

void GameScreen::ShowHostPlay(const std::function<void()>& show) {
  if (closed_) return;
  if (engineRunning_) {
    show();
    return;
  }
  // Run as the engine's steps are: a close meanwhile ends the play's waits, and the window
  // goes once the play has returned.
  RunEngine(true);
  pacer_.WaitWhile([this] { return !ready_; });
  if (ready_ && !closePending_) show();
  RunEngine(false);
  if (closePending_) FinishClose();
}

void GameScreen::OfferChoicesAgain() {
  if (ready_ && isVisible() && !engineRunning_ && !Closing()) OfferChoices();
}

void GameScreen::CloseWithoutQuestion() {
  if (Closing()) return;
  closeWithoutQuestion_ = true;
  close();
}

// A game takes the whole screen it opens on, as the layout is made for; it can still be resized.
void GameScreen::ShowOnItsScreen() {
  if (const QScreen* where = screen()) setGeometry(where->availableGeometry());
  showMaximized();
}

QPushButton* GameScreen::Button(PlayButton b) const { return commands_ != nullptr ? commands_->Button(b) : nullptr; }

CourtWidget* GameScreen::Court() const { return courtPanel_ != nullptr ? courtPanel_->Court() : nullptr; }
QLabel* GameScreen::PaceLabel(int side) const { return courtPanel_ != nullptr ? courtPanel_->Pace(side) : nullptr; }
QLabel* GameScreen::DeadballLabel() const { return courtPanel_ != nullptr ? courtPanel_->Deadball() : nullptr; }
QLabel* GameScreen::DefenseLabel() const { return courtPanel_ != nullptr ? courtPanel_->Defense() : nullptr; }
QLabel* GameScreen::KeyPlayerImage() const { return courtPanel_ != nullptr ? courtPanel_->KeyPicture() : nullptr; }
QLabel* GameScreen::ExtraKeyPlayerImage() const {
  return courtPanel_ != nullptr ? courtPanel_->ExtraKeyPicture() : nullptr;
}

QPushButton* GameScreen::PauseButton() const { return commands_ != nullptr ? commands_->PauseButton() : nullptr; }

QLabel* GameScreen::NarrationRow(int row) const { return playByPlay_ != nullptr ? playByPlay_->Row(row) : nullptr; }

QString GameScreen::Prompt() const { return playByPlay_ != nullptr ? playByPlay_->Prompt() : QString(); }

ReplayPanel* GameScreen::Replay() const { return playByPlay_ != nullptr ? playByPlay_->Replay() : nullptr; }

void GameScreen::Drive(const std::function<void()>& step) {
  if (closed_) return;
  if (!ready_) {
    WhenOpen([this, step] { Drive(step); });
    return;
  }
  if (engineRunning_) return;
  RunEngine(true);
  step();
  RunEngine(false);
  if (closePending_) {
    FinishClose();
    return;
  }
  OfferChoices();
}

void GameScreen::RunEngine(bool running) {
  engineRunning_ = running;
  // The play buttons and the bench could not act meanwhile: they show as off until the next
  // decision offers them again.
  if (commands_ != nullptr) commands_->HoldPlays(running);
  if (running && bench_ != nullptr) bench_->teamBench->setEnabled(false);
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
  // The other coach's decision in an internet game: this screen's buttons would refuse it.
  const bool mine = !controller_.NotMyTurn();
  commands_->OfferPlays(
      [&](PlayButton b) {
        const bool extra = (b == PlayButton::Timeout || b == PlayButton::QuickPass) &&
                           std::find(offered.begin(), offered.end(), b) != offered.end();
        return (prompt.Enabled(b) || extra) && mine;
      },
      prompt.markGreen);
  commands_->SetPlayCallsEnabled(mine);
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
  commands_->SetStrategyEnabled(!prompt.shown || prompt.strategyEnabled);
  playBox_->Show(prompt, layout_->Court());
  // Without a human decision the captions go back to their plain words.
  commands_->ShowCaptions(prompt);
  playByPlay_->SetBallVisible(!prompt.ballHidden);
  if (!prompt.shown) return;
  // Before the opening tip the pre-game line stays.
  if (!s_.game.GameStarted) return;
  playByPlay_->ShowQuestion(prompt.playLabelVisible, prompt.playLabel);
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
  playByPlay_->SetBallStyle(ball);
  if (g.GameOver) return;
  sounds_->Activated();
  if (!g.GameStarted) {
    RefreshGameScreen(s_);
    commands_->OffenseFrame()->hide();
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
  if (closePending_ || (!closeWithoutQuestion_ && !controller_.ConfirmClose())) {
    e->ignore();
    return;
  }
  closing_ = true;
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

}  // namespace zo::ui
