#pragma once
// The game screen ("PLAYING"): the window on which a game is watched and coached play by play.
// It only shows and forwards: every click goes to the core `GameScreenController`, every
// screen effect of the engine comes in through `GameView` and `PlayPresenter`, and every wait
// through its `QtPacer`. Controls keep design rectangles in twips, scaled with the window.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Random.h"
#include "session/GameView.h"
#include "game/GameScreenController.h"
#include "narration/Presentation.h"
#include "season/SavedGame.h"
#include "ui/game/GameScreenLayout.h"
#include "ui/game/GameScreenLook.h"
#include "ui/game/QtPacer.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui::game_screen {
class CourtPanel;
class PlayByPlayPanel;
class PlayCommandsPanel;
}

namespace zo::ui {
class CustomPlayPanel;
class DeadBallBenchPanel;
class ManualEntryPanel;
class PlayBoxPanels;
class TeamStrategyWindow;
}

namespace zo {
class BackgroundGameSave;
class ManualEntryController;
}

namespace zo::ui {

class CourtWidget;
class Desktop;
class GamePopups;
struct GameDisplayWidgets;
class GameScreenMenus;
class GameChatPanel;
class GameSoundPlayers;
class ReplayPanel;

class GameScreen : public QWidget, public GameView, public PlayPresenter, public ReplayListSource {
  Q_OBJECT
 public:
  static constexpr int kNarrationRows = game_screen::kNarrationRows;  // rows 0..50
  // The design size of the window, in twips (15 twips to a pixel at the design size).
  static constexpr int kDesignWidth = GameScreenLayout::kDesignWidth;
  static constexpr int kDesignHeight = GameScreenLayout::kDesignHeight;

  // How the window's controls are built: all in the constructor, or in short steps on the
  // event loop after it (the window can show a bare frame at once and stays live meanwhile).
  enum class Opening { AtOnce, InSteps };

  // The screen becomes the session's view and pacer until it is destroyed. `displaySeed`
  // seeds the display's own random stream (ball colours, music), never the game's.
  GameScreen(Session& s, Desktop& desktop, QWidget* parent = nullptr, unsigned displaySeed = 1,
             Opening opening = Opening::AtOnce);
  ~GameScreen() override;

  // Opens the window for a prepared game (`InitializeGame` done): the window shows at once and
  // is built in steps on the event loop; once it is complete (`ready`), a game with a human
  // coach starts (its first Continue is then offered) and a watched game of two computer
  // coaches starts with the green "Start". The window deletes itself when closed.
  static GameScreen* Open(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  // Opens the window on a resumed game (rebuilt from its saved files): once complete it goes on
  // from the saved situation, without a new tip, its replay list holding `replayLines` (the
  // saved game's earlier plays).
  static GameScreen* OpenResumed(Session& s, Desktop& desktop, QWidget* parent = nullptr,
                                 std::vector<std::string> replayLines = {});
  // Opens the window on an internet client's game: the host runs it, so nothing starts here;
  // the screen shows each play box the host sends (`ShowHostPlayBox`).
  static GameScreen* OpenClient(Session& s, Desktop& desktop, QWidget* parent = nullptr);
  // The internet client: shows the decision of the host's play box (once the window is
  // complete), with the client's bench button named after its team.
  void ShowHostPlayBox(const DriverStop& stop, const DecisionPrompt& prompt);
  // Host: the client's call, run as this screen runs its own user's click, so that the screen
  // then offers the decision that comes next (not the one the call answered).
  void RunPeerCall(const std::function<void()>& call);
  // The internet client: shows a play of the host's (`show`) once the window is complete; the
  // window is not torn down while it runs (a close meanwhile is finished after it).
  void ShowHostPlay(const std::function<void()>& show);
  // The decision shown again (after the internet session ended: the coach now decides for
  // both sides).
  void OfferChoicesAgain();
  // Closes the window without asking (the host's game it showed has gone: nothing is left to
  // end or save).
  void CloseWithoutQuestion();
  // The window is being closed, or has been.
  bool Closing() const { return closing_ || closed_; }
  // The information panel (the tabs under the scoreboard) drawn again for the game as it is now.
  void ShowGameInfoPanel();

  // Every control is built, laid out and drawn (and an opened game started); until then the
  // window shows a bare frame and takes no input but closing.
  bool Ready() const { return ready_; }
  // A click's work: at once when the window is complete, else kept and done, in order, right
  // after the game has started (so a click in the first moments is not lost).
  void WhenOpen(std::function<void()> step);

  GameScreenController& controller() { return controller_; }
  QtPacer& pacer() { return pacer_; }
  // The engine is running a choice or a watched game (clicks are ignored meanwhile).
  bool EngineRunning() const { return engineRunning_; }
  QPushButton* Button(PlayButton b) const;
  QPushButton* PauseButton() const;
  // The human coach's play box: the offense and defense panels and the coaching dialogs.
  PlayBoxPanels* PlayBox() const { return playBox_; }
  GamePopups* Popups() const { return popups_; }
  CustomPlayPanel* CustomPlay() const { return custom_; }
  DeadBallBenchPanel* Bench() const { return bench_; }
  ManualEntryPanel* ManualEntry() const { return manualPanel_; }
  TeamStrategyWindow* Strategy() const { return strategy_; }
  QLabel* NarrationRow(int row) const;
  QString Prompt() const;
  // The post-game update is running on its own thread (the window's input is ignored).
  bool SessionLent() const { return sessionLent_; }
  // Runs the window's activation steps (also run after every return to the window).
  void Activate();
  // The window's layout and pictures (the court's rectangle: `Layout().Court()`), and its menus.
  GameScreenLayout& Layout() { return *layout_; }
  GameScreenMenus& Menus() { return *menus_; }
  GameChatPanel& Chat() { return *chat_; }
  // The seven media players and the two sound timers.
  GameSoundPlayers& Sounds() { return *sounds_; }

  // ---- GameView ----
  void RefreshGameScreen(const Session&) override;
  // The pace labels, the dead-ball notice, the defence label and the window's caption.
  void ShowGameLabels();
  QLabel* PaceLabel(int side) const;
  QLabel* DeadballLabel() const;
  QLabel* DefenseLabel() const;
  // The pictures beside the play commands: the key player or logo, and the extra one.
  void ShowKeyPictures();
  QLabel* KeyPlayerImage() const;
  QLabel* ExtraKeyPlayerImage() const;
  void DisplayScoreboard(const Session&) override;
  void DisplayCourtPlayers(const Session&) override;
  void MoveShooterTowardBasket(const Session&) override;
  CourtWidget* Court() const;
  // The home team's court and arena pictures read again and the screen redrawn (after the
  // team editor changed a team during the game).
  void ReloadCourtPictures();
  // The replay list over the play-by-play panel ("Replay", the "R" key, "Hide").
  ReplayPanel* Replay() const;
  void ShowReplay();
  // ---- ReplayListSource: the lines a saved game keeps ----
  std::vector<std::string> ReplayListLines() const override;
  // The lines of a resumed game's list.
  void SetReplayLines(const std::vector<std::string>& lines);
  PlayPresenter* Presenter() override { return this; }
  void SetPrompt(std::string_view text) override;
  void SetPromptInverse(std::string_view text) override;
  void ShowComputerCall(const Session&) override;
  void SetContinueEnabled(bool on) override;
  void SetPlayFramesVisible(bool on) override;
  void ShowStartButton() override;
  bool StartButtonShown() const override;
  void ColorPlayButtons(bool markEnabled) override;
  bool GameScreenVisible() const override { return isVisible(); }
  // The click-to-shoot wait: the green button at the court's foot until it is clicked, or
  // space, Enter or Esc is pressed on it; then, once per edition, the tip. False once the
  // window has closed.
  bool WaitForShotClick(int position, int side);
  bool ClickToShootShown() const override;
  QPushButton* ClickToShootButton() const;
  void SetGameScreenEnabled(bool on) override;
  void ShowPauseButton() override;
  void HidePauseButton() override;
  std::string PauseCaption() const override;
  bool PauseButtonVisible() const override;
  void SetPauseCaption(std::string_view caption, bool green) override;
  void HideGameScreen() override;
  void ShowGameDoneWindow(Session& s) override;
  void ShowBoxReport(Session& s) override;
  void GrayButtons(bool repaintNow) override;
  void SetPlayButtonEnabled(PlayButton b, bool on) override;
  bool PlayButtonEnabled(PlayButton b) const override;
  void SetPlayButtonGreen(PlayButton b) override;
  void ShowCustomPlayerPanel(const CustomPlayerPanel& panel) override;
  void HideCustomPlayerPanel() override;
  bool DeadBallBenchShown() const override;
  void ShowDeadBallBench(Session&) override;
  void HideDeadBallBench() override;
  void TurnOffAllSounds() override;
  void PlayTeamMusic(const std::string& path) override;
  // Silences the fight song and stops its timer (closing the bench panel does).
  void StopFightSong();
  void StopGameAndCrowdSounds() override;
  void DisplayManualEntryChoices(Session&) override;
  // The engine's questions about the manual-entry lists, answered from their model.
  std::string ManualEntryResultText() const override;
  int ManualEntrySelectedIndex(int list) const override;
  std::string ManualEntryTimeText() const override;
  void HideManualEntryPanel() override;

  // ---- PlayPresenter ----
  void BeginPlayDisplay(const Session&, const PresentationPlan& plan) override;
  int VisibleNarrationRows() const override;
  void ShowNarrationLine(const Session&, const PresentedLine& line) override;
  void EndLines(const Session&) override;
  void ClearReplayList() override;
  void HideReplayFrame() override;
  void SetClockText(std::string_view text) override;
  void EndPlayDisplay(const Session&, bool keepDisabled) override;
  void SetAmbienceLevel(const Session&) override;
  void StopCrowdAmbience() override;
  void StartCrowdAmbience(Session& s) override;
  void StartFightSong(const std::string& path, int seconds) override;
  bool FightSongPlaying() const override;
  bool CrowdSoundPlaying() const override;
  void PlayActionSound(Session& s, int line) override;
  void PlayCrowdSound(Session& s, int line) override;
  RandomSource* SoundRandom() override;
  // The court animation of a shown line, on the half or the full court.
  void Animate(Session& s, Animation a, int line) override;
  void AwaitShotClick(Session& s, int line) override;
  void ShowResultPopup(const ResultPopup& popup) override;
  void HideResultPopup() override;
  bool ResultPopupVisible() const override;
  void SetBallRed() override;
  void ResetBall() override;
  void ClearPlayResultPopup() override;
  void PlaceBallWithHandler(const Session&) override;
  bool ShowStarPlayPopup(Session&) override;
  void HideCourtDetails(const Session&) override;
  void PlaceFormation(const Session&, Formation) override;

 signals:
  // The window became complete (`Ready`).
  void ready();
  // The game's end put the window away (it stays until closed): the page behind it is shown.
  void hiddenAtTheEnd();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // A press on the court picture: the compact cards (left), the Options menu (right).
  void CourtPictureClicked(Qt::MouseButton button);
  // A left click on the offense's marker k or on the marker of the defender of offensive
  // position k: that player's card.
  void CourtPlayerClicked(bool offense, int k);

 private:
  using Placed = DesignPlace;
  // The opening's steps, in order: each is short, so the event loop turns between them.
  void BuildDisplay();
  // A click on a side's name or box: that side's team on the roster window, from the game's
  // own block; nothing is loaded or saved.
  void OpenRoster(int side);
  // The beep for a refused click on a side's name or heading; true when the roster may open.
  bool RosterAllowed(GameScreenController::RosterAnswer answer);
  void OpenPlayerCard(int side, int slot);
  void BuildDisplayTabs();
  void BuildDisplayBoxFont();
  void BuildDisplayBoxPanel1();
  void BuildDisplayBoxPanels();
  void BuildControls();
  void BuildPlayBox();
  void BuildLayoutAndMenus();
  void RunNextOpeningStep();
  // Runs the steps still to come at once (a close during the opening).
  void FinishOpening();
  void CompleteOpening();
  // Shows the controls built while the window was already shown (as showing it would have).
  // `which` chooses among them (all without it); returns those it showed.
  std::vector<QWidget*> ShowControlsBuiltWhileShown(const std::function<bool(QWidget*)>& which = {});
  void ShowOnItsScreen();
  void CourtLayout();
  // The court's animation reaches the pacer, the action player and the stadium crowd.
  void ConnectCourtAnimation();
  // Runs one step of the engine; clicks meanwhile are ignored. A close asked for during the
  // step is finished once the engine has returned.
  void Drive(const std::function<void()>& step);
  // The engine starts or stops running a step (the play buttons held off meanwhile).
  void RunEngine(bool running);
  void OfferChoices();
  // True the first time the bench is due at this stop of the engine (see the definition).
  bool BenchDueAtThisStop(const DriverStop& stop);
  void ShowDecisionPrompt(const DecisionPrompt& prompt);
  void FinishClose();
  // A play button's click, run through the controller.
  void PlayClicked(PlayButton b);
  void Place(QWidget* w, int left, int top, int width, int height);
  // The one-letter keys press the offered buttons; true when the key acted.
  bool PlayKey(QKeyEvent* e);

  Session& s_;
  Desktop& desktop_;
  // The session's end-of-game file work while the screen lives, each entry run off this thread
  // (`OffThread`): the post-game update and the box file and report. The entries before.
  struct OffThread;
  std::function<void(Session&)> previousResults_;
  std::function<void(Session&)> previousWriteBox_;
  std::function<void(Session&)> previousSaveBox_;
  std::function<void(Session&, const std::vector<std::string>&)> previousBoxReport_;
  void InstallOffThreadServices();
  void RestoreOffThreadServices();
  // Runs `work` on a thread of its own while the event loop keeps turning; meanwhile the
  // session is the thread's: the screen neither reads it (refreshes wait) nor takes input.
  void RunOffThread(const std::function<void()>& work);
  bool sessionLent_ = false;
  // Why the box report file was not written (empty when it was): told instead of the report.
  std::string boxReportProblem_;
  bool reportFontReady_ = false;
  bool reportWindowDrawn_ = false;
  class Prompts;
  std::unique_ptr<Prompts> prompts_;
  SeededRandom displayRandom_;
  QtPacer pacer_;
  std::unique_ptr<BackgroundGameSave> autosave_;  // the per-play save, written off this thread
  GameScreenController controller_;
  GameView* previousView_;
  Pacer* previousPacer_;

  // The panels, in their layout order.
  std::unique_ptr<GameDisplayWidgets> display_;
  game_screen::CourtPanel* courtPanel_ = nullptr;
  game_screen::PlayByPlayPanel* playByPlay_ = nullptr;
  game_screen::PlayCommandsPanel* commands_ = nullptr;
  CustomPlayPanel* custom_ = nullptr;
  DeadBallBenchPanel* bench_ = nullptr;
  std::unique_ptr<ManualEntryController> manualEntry_;
  ManualEntryPanel* manualPanel_ = nullptr;
  std::vector<Placed> placed_;
  PlayBoxPanels* playBox_ = nullptr;
  TeamStrategyWindow* strategy_ = nullptr;  // `ZODEFENSE`, kept for the game
  // The strategy window closed: an internet game's other program hears of the side's strategy.
  void AfterStrategyWindow();
  std::unique_ptr<GameScreenLayout> layout_;
  GameScreenMenus* menus_ = nullptr;
  GameChatPanel* chat_ = nullptr;
  GamePopups* popups_ = nullptr;  // the player card, the box pop-up, the in-game reports
  GameSoundPlayers* sounds_ = nullptr;

  std::vector<std::function<void()>> openingSteps_;
  std::size_t nextOpeningStep_ = 0;
  // The shown window's first drawing on screen (its backing store filled) gets turns of its own,
  // apart from the opening's steps: turns waited for it so far, and whether it has been seen.
  int exposeWaits_ = 0;
  bool exposeSeen_ = false;
  bool settleTurn_ = false;
  // What runs once the window is complete: the start of an opened coached or resumed game.
  std::function<void()> afterOpening_;
  bool ready_ = false;
  std::string benchShownAtStop_;  // the stop the bench last opened by itself at
  std::vector<std::function<void()>> clickedWhileOpening_;

  bool engineRunning_ = false;
  bool closePending_ = false;
  bool closing_ = false;
  bool closeWithoutQuestion_ = false;
  bool closed_ = false;
  bool watchedStartQueued_ = false;
  std::int16_t stopFlagBeforeClose_ = 0;
};

}  // namespace zo::ui
