#pragma once
// The game in progress: clocks, scores, the state machine's codes, the two sides' in-game
// values and their players' in-game values, the current play, the narration line buffer and
// the game's logs and flags. The players themselves are the `PlayerRecord`s of the session's
// two game roster blocks (1 visitor, 2 home); their current-game statistics are stat line 3.
//
// Grouping (see ARCHITECTURE.md, "Engine"):
//   Game            values of the whole game (flow, clocks, flags, factors, logs)
//   Game::Sides[s]  GameSide: the values one side has in this game, s = 1 visitor, 2 home
//   .Players[k]     GamePlayer: the in-game values of roster slot k (1..30) of that side
//   Game::Play      PlayState: the current play (its players, codes and per-play values)
//   Game::Lines     PlayByPlayBuffer: the narration lines of the play being recorded
// A value kept per side, `Name[side]`, is `Sides[side].Name`; one kept per side and roster slot,
// `Name[side][slot]`, is `Sides[side].Players[slot].Name`; the names stay the same, so they can
// be searched for.
//
// "Y"/"N" flags are bool (true = "Y"). Codes compared as texts are GameCode. Court
// positions index arrays of 6 (1..5 used); periods arrays of 11 (slot 1..10).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/GameCode.h"
#include "session/GameLogs.h"
#include "session/GameSide.h"
#include "session/PlayByPlay.h"
#include "session/PlayState.h"
#include "session/NarrationFlags.h"
#include "session/PresentationPlan.h"

namespace zo {

// Values the engine works out from inputs that change only at a substitution, an injury, a
// foul or a new game, kept between plays with the inputs they came from (engine/PlayCaches.h).
// They are not part of the game: a copy starts empty and works them out again, and two games
// never differ by them. Made on first use, once per game object, never per play.
struct PlayCaches;
class PlayCacheHolder {
 public:
  PlayCacheHolder() = default;
  PlayCacheHolder(const PlayCacheHolder&) {}
  PlayCacheHolder& operator=(const PlayCacheHolder&) {
    Invalidate();
    return *this;
  }
  PlayCacheHolder(PlayCacheHolder&&) noexcept = default;
  PlayCacheHolder& operator=(PlayCacheHolder&&) noexcept = default;
  ~PlayCacheHolder() = default;
  bool operator==(const PlayCacheHolder&) const { return true; }

  // Inline: the kept values are looked up several times a play, and made only once.
  PlayCaches& Get() { return caches_ ? *caches_ : Make(); }
  // Forgets every kept value: a new game, or rosters replaced under the game.
  void Invalidate();

 private:
  PlayCaches& Make();
  static void Delete(PlayCaches* caches);
  std::unique_ptr<PlayCaches, void (*)(PlayCaches*)> caches_{nullptr, &PlayCacheHolder::Delete};
};

struct Game {
  // ---- what kind of game (set by the caller before InitializeGame; the scheduled game and a
  // playoff game's series are the league's ScheduleIndex and PlayoffBracket/Series/Round) ----
  GameCode GameMode = "E";  // "L" league, "E" exhibition (the caller sets it)
  bool PlayoffGame = false;
  bool ScheduledGame = false;
  bool GameResumed = false;
  std::int16_t QuickPlayMode = 0;  // 1 = played instantly without the game screen
  GameCode SimulateToTarget = "NONE";
  bool InternetHost = false;
  bool InternetClient = false;
  std::int16_t RemoteHostSide = 0;
  std::int16_t RemoteClientSide = 0;
  // The game date: season month (1 September .. 12 August) and day of the month.
  std::int16_t SeasonMonth = 0;
  std::int16_t GameDay = 0;
  std::int16_t GameYear = 0;   // calendar year of the game date
  std::int16_t GameMonth = 0;  // calendar month of the game date (set when the box is saved)

  // ---- state of play ----
  GameCode GameState;
  GameCode ResultCode;
  GameCode PlayKind;
  GameCode PlayStartState;  // the state in which the current possession began
  GameCode ShownPlayState;  // GameState at the start of the recorded play
  GameCode LastPlayKind;
  std::int16_t OffenseSide = 2;
  std::int16_t DefenseSide = 1;
  std::int16_t PromptedSide = 1;  // the side whose coach decides next
  std::int16_t LocalSide = 0;     // the side this program coaches in an internet game
  std::int16_t SubstitutionSide = 0;
  std::int16_t InboundSpot = 0;
  std::int16_t PreviousInboundSpot = 0;
  std::array<std::int16_t, 2> MoveUpFlags{};  // [1] = the next play is the bring-up step
  std::int16_t PossessionArrow = 0;  // the side of the next alternating possession
  std::int16_t JumpBallSide = 0;
  std::int16_t JumpBallWinner = 0;
  std::int16_t OpeningTipWinner = 0;
  std::int16_t ManualJumpBallWinner = 0;
  // The tip's path, for the full-court animation.
  std::int16_t TipReceiverPosition = 0;
  std::int16_t TipTouchSide = 0;
  std::int16_t TipTouchPosition = 0;
  std::int16_t EasyTip = 0;

  // ---- clocks (tenths of a second) ----
  std::int16_t Period = 1;
  std::int16_t GameClock = 0;
  std::int16_t ShotClock = 0;
  std::int16_t PlayTime = 0;  // time used by the current play

  // ---- flags of the game ----
  bool GameSessionOpen = false;
  bool GameStarted = false;
  bool GameOver = false;
  bool GameResultsProcessed = false;
  bool NeutralCourt = false;
  std::int16_t ManualEntryMode = 0;
  GameCode ManualEntryResultCode;
  std::int16_t ManualEntryTimeIsDefault = 0;  // 1 = each rebuild refills the play-time box with the default
  std::int16_t CrunchTimeFlag = 0;
  std::int16_t BlowoutFlag = 0;
  std::int16_t ScoreMargin = 0;
  std::int16_t RotationNoticeShown = 0;
  std::int16_t TimeoutPending = 0;

  // ---- per-game numbers ----
  std::int16_t MixedSeasonLeague = 0;  // 1 = teams of two or more seasons: era corrections off
  double PointSpread = 0;
  std::int16_t SpreadFavorite = 0;  // 0 even, 1 visitor, 2 home
  std::int16_t RunTimeoutOffset = 0;
  std::int16_t TickerSequence = 0;
  double EraShootingFactor = 1.0;
  double EraThreePointFactor = 1.0;
  double EraTurnoverFactor = 1.0;
  double EraFoulFactor = 1.0;
  double EraStealFactor = 1.0;
  double EraBlockFactor = 1.0;
  double FgaGoalFactor = 1.0;
  double LeagueSizeFactor = 1.0;

  // ---- play calls, passes and possessions ----
  std::int16_t PassCommandUsed = 0;
  std::int16_t SimToUsed = 0;
  std::int16_t SecondChancePending = 0;
  std::int16_t NoShotPlay = 0;
  std::int16_t PlayFinished = 0;
  std::int16_t QuickPasserSlot = 0;
  std::int16_t QuickPasserSide = 0;
  std::int16_t QuickPassReceiverSlot = 0;
  std::int16_t QuickPassReceiverSide = 0;
  std::int16_t QuickPassMade = 0;
  std::int16_t PassCalled = 0;
  std::array<std::int16_t, 2> PossessionPassCounts{};  // the two pass counters of a possession
  std::int16_t QuickPassTarget = 0;
  std::int16_t AlleyOopCall = 0;
  std::int16_t ForceToPlayerCall = 0;
  std::int16_t ForcedPlayerPosition = 0;
  std::int16_t CustomPlayCall = 0;
  std::int16_t MoveUpOutOfBounds = 0;
  std::int16_t RegainAfterTurnover = 0;  // 1 = a rebound lost at once gave the ball to the side that had defended
  std::int16_t FreeThrowsAwarded = 0;
  std::int16_t FreeThrowsTaken = 0;
  // ---- free throws as the narration tells them ----
  std::int16_t IntentionalMissFT = 0;  // the coach asked for a missed free throw
  std::string FreeThrowText;           // one-line summary of the last attempt told
  std::int16_t PoorShooterSlot = 0;
  std::int16_t OutletPasserSlot = 0;
  std::string OutletPasserName;
  std::int16_t SelectedMatchupRow = 0;
  std::int16_t LastSubstitutionClock = 0;
  std::int16_t WordsExchangedCount = 0;
  std::array<std::int16_t, 2> CourtFocus{};  // [0] 0 = the next jump ball at the centre circle

  // ---- presentation of the game ----
  double AmbienceLevel = 1.0;
  std::int16_t PlayLinesShowing = 0;
  std::int16_t PlayBeingShown = 0;
  std::int16_t OpeningSpeechDone = 0;
  std::int16_t FinalScoreSpoken = 0;
  std::int16_t LastShotRemarkMade = 0;
  std::array<std::int16_t, 2> PeriodEndRemarkFlags{};
  std::array<std::int16_t, 2> CannotFoulRemarkFlags{};
  std::int16_t AutoPlayStopRequested = 0;
  std::int16_t LateCloseGameStopDone = 0;
  std::int16_t NextPlayRequested = 0;

  // ---- scoring ----
  std::int16_t ScoringRunSide = 0;
  std::int16_t ScoringRunPoints = 0;
  std::array<std::int16_t, 2> LeadChanges{};  // [0] count, [1] the side leading
  std::int16_t TimesTied = 0;
  std::int16_t BlowoutRemarkMade = 0;
  std::int16_t CloseGameNoted = 0;
  std::int16_t GameEventCount = 0;
  std::int16_t PlayHistoryIndex = 0;
  std::int16_t ShownPlayCount = 0;
  std::int16_t ShownLineCount = 0;
  std::int16_t ScoringLogCount = 0;
  std::vector<GameEventRecord> GameEventLog = std::vector<GameEventRecord>(kGameEventRows + 1);
  std::vector<ScoringLogEntry> ScoringLog = std::vector<ScoringLogEntry>(kScoringLogEntries + 1);

  // ---- notes and speech of the game ----
  std::string InjuryNotes;
  std::string TechnicalNotes;
  std::string EjectionNotes;
  std::string FlagrantFoulNotes;
  std::string InjuryDuration;
  std::string ScoreSpeech;
  std::string FoulSpeech;
  std::string PeriodEndSpeech;
  std::string SubstitutionSpeech;
  std::string PossessionSpeech;
  std::string FinalScoreSpeech;

  // ---- game records ----
  std::int16_t FilmPlayCount = 0;
  bool ImportedBoxTotals = false;
  // The finished league game's totals are in the clubs' season statistics, and its MVP has
  // his award: each happens once a game, however many box scores are written. Only game
  // preparation clears them.
  bool TeamTotalsPosted = false;
  bool GameMvpCredited = false;
  std::int16_t GameMvpSlot = 0;  // roster slot of the game's MVP on the side with more points; 0 none
  std::int16_t BoxSaved = 0;
  std::int16_t BoxSentOnce = 0;
  // Highlight-log lines of this game (buzzer beaters) kept for the game's results commit, as
  // they go on file; game preparation clears them.
  std::string PendingHighlights;
  std::int16_t StatisticianUsed = 0;

  // ---- the two sides, the current play, its narration ----
  std::array<GameSide, kGameSides> Sides{};
  PlayState Play;
  PlayByPlayBuffer Lines;
  NarrationGameState Narration;  // what the narration keeps from play to play

  // ---- narration of the other plays: what it leaves for the engine ----
  std::int16_t MoveUpStolen = 0;      // 1 = the ball was stolen in the bring-up step
  // [0] the side that had the ball before an out-of-bounds play decided the possession (the
  // full-court animation notices a change of possession by it).
  std::array<std::int16_t, 2> LastDrawnSides{};

  // ---- kept across games ----
  CalibrationTallies Calibration;

  // ---- play resolution: engine switches and estimate mode ----
  std::int16_t EstimateMode = 0;  // 1 while the play-option estimate runs the resolution routines
  std::int16_t TimeoutFocusTime = 0;  // tenths during which the sides' TimeoutFocuses still apply
  bool PlayAnalysisShown = false;     // the play-analysis window is open
  bool DefenseRatingsAdjustment = true;  // an engine setting no window changes
  ResolutionTallies ResolutionCalibration;

  // ---- play runner ----
  std::int16_t CurrentSide = 0;  // the side and slot the engine's routines work on
  std::int16_t CurrentSlot = 0;
  GameCode PreviousGameState;   // GameState when the current play began
  GameCode PreviousResultCode;  // the result of the play before
  bool LineupChanged = false;
  std::int16_t UniformEraLineups = 0;  // 1 = a draft league whose ten on court share one season, type and sex
  std::int16_t ScenarioGame = 0;
  std::int16_t FreeThrowSubstitute = 0;  // a substitute waiting to come in after the free throws
  bool CrossFolderExhibition = false;
  std::string SaveGameTag;  // tag of the names of the game-in-progress save
  std::string BoxFileName;
  std::string AssistSpeech;

  // ---- game loop: possession set-up, driver, play calling, clocks and game end ----
  // The offense's shot kinds this possession, counted by kind (1 inside, 2 outside, 3 three).
  std::int16_t InsideShotCount = 0;
  std::int16_t OutsideShotCount = 0;
  std::int16_t ThreeShotCount = 0;
  std::array<std::int16_t, 310> TakenShotSpots{};  // [floor spot 0..309] 1 = given to a player
  // The offense's half-court cells: [court position] column 0..6 and row 0..5, and the
  // occupancy of the 42 cells (row * 7 + column).
  std::array<std::int16_t, kCourtPositions> OffenseCellColumns{};
  std::array<std::int16_t, kCourtPositions> OffenseCellRows{};
  std::array<std::int16_t, 42> OffenseCellOccupancy{};
  std::int16_t CourtIconStyle = 0;  // court markers: 0 position .. 3 names in large icons, 4 photos
  std::int16_t PasserPosition = 0;      // court position of the player who made the quick pass
  std::int16_t MatchupSwitchFlag = 0;   // 1 = two defenders switched for this possession
  std::int16_t TimeoutInboundSpot = 0;  // inbound spot to apply after a timeout
  std::int16_t FreeThrowWaitDone = 0;   // 1 = the defense had its turn before the free throw
  std::int16_t ChosenPlayOption = 0;    // the human's chosen play option and player
  std::int16_t ChosenPlayPlayer = 0;
  // The play-option estimate: text by court position, the open factor used, the estimated
  // position, the defender's season; outside a game the analysis window's row, its open-list
  // choice per row (0 "0" .. 3 "***", 4 "Ball") and whether its "Drive" tab is shown.
  std::array<std::string, kCourtPositions> PlayEstimateTexts{};
  double EstimateOpenFactor = 0;
  std::int16_t EstimatePosition = 0;
  std::int16_t DefenderEraSeason = 0;
  std::int16_t AnalysisPosition = 0;
  std::array<std::int16_t, kCourtPositions> AnalysisOpenChoices{};
  bool AnalysisDriveTab = false;
  // The game's end: the game is being played on the screen (1), the news needs rebuilding,
  // the game-done window is up, the tournament window plays its games by itself, the report
  // the viewer shows.
  std::int16_t GameRunning = 0;
  bool RebuildNews = false;
  std::int16_t GameDoneFormShown = 0;
  std::int16_t PlayoffAutoPlay = 0;
  GameCode ReportKind;
  // ---- player pickers, computer coach and incidents ----
  // 1 = the computer sets the coverages and double teams even of a human-coached side.
  std::int16_t ForceComputerDefense = 0;
  std::int16_t GamePlanIndex = 0;  // the game plan the computer's defense used last, 0..10
  std::int16_t ComplainingPlayerSide = 0;  // the player who argued the last call
  std::int16_t ComplainingPlayerSlot = 0;
  std::int16_t TechnicalPending = 0;  // 1 = the head coach argued the last call
  std::int16_t ManualReboundSide = 0;  // the rebound as picked on the manual-entry panel
  std::int16_t ManualTeamRebound = 0;
  std::string MessageText;  // the injured player's last name

  // ---- game loop: computer substitutions, timeouts, the ends of periods ----
  // The sides the current substitution pass works on (1..2).
  std::int16_t FirstSubstitutionSide = 1;
  std::int16_t LastSubstitutionSide = 2;
  // Period and clock of the last lineup narration; kept across games (none before the first).
  std::optional<std::array<int, 2>> LastLineupNarrationMoment;
  // Media timeouts of a league of halves: [mark / 4][period 1..4] 1 = taken; the mark (0, 4, 8,
  // 12, 16 minutes) of the window the current pass is in.
  std::array<std::array<std::int16_t, 5>, 5> MediaTimeoutsTaken{};
  std::int16_t MediaTimeoutMark = 0;
  std::int16_t MediaTimeoutJustCalled = 0;  // the Timeout button charges no second timeout
  std::int16_t TimeoutSide = 0;             // the side whose coach goes with the timeout line
  std::string TimeoutTeamAbbreviation;      // of the side charged with the latest timeout
  std::array<std::int16_t, 100> PeriodEndNarratedFlags{};  // [period 0..99] 1 = its end is narrated
  GameCode PlayKindBeforeEnd;  // PlayKind of the play that ended the period
  // ---- play-by-play presentation, film and play history, announcements ----
  // The presentation of the play being shown (rebuilt in place for every shown play).
  PresentationPlan Presentation;
  // The current-game lines of the ten on the court as the watched play being shown began, by
  // side and court position (slot 0: nobody): a card shown while a shot waits for its click
  // reads these, so nothing of the shot's result shows before the click.
  struct CourtLineBefore {
    std::int16_t Slot = 0;
    TeamGameLine Line;
    bool operator==(const CourtLineBefore&) const = default;
  };
  std::array<std::array<CourtLineBefore, kCourtPositions>, 3> CourtLinesBeforePlay{};
  std::int16_t ShownLineIndex = 0;       // the line being shown
  std::int16_t SkipGameInfoPanel = 0;    // 1 while the announcer's refresh redraws the screen
  std::int16_t ReboundOrStealOnPlay = 0;  // the full court lays out a rebound or steal anew
  std::int16_t FastBreakFormationHold = 0;
  std::int16_t SkipBenchScreenOnce = 0;
  std::int16_t EventSoundPlayed = 0;
  std::int16_t ShotSoundPlayed = 0;
  std::int16_t AnimateOffensiveSet = 0;
  bool PlayLinesRedisplay = false;  // the game screen shows the current lines a second time
  // An internet host's wait for the client's answers to a shown play.
  std::int16_t ClientReceivedPbp = 0;
  std::int16_t ClientViewedPbp = 0;
  // The client's answers the host waited out (the play went on without them).
  int ClientAnswersWaitedOut = 0;
  // An internet client has told the host it has shown the current play.
  bool ClientViewedPbpSent = false;
  // 1 when the host's dead-ball bench panel was due for the client's side (the host shows none
  // then; the client's screen opens it). Every stop of the driver clears it.
  std::int16_t ClientBenchPanelDue = 0;
  // The film being recorded: frames 1..FilmPlayCount (entry 0 unused; frames past the count
  // are left from an earlier game and reused) and the texts of frames 1..FilmPlayCount.
  std::vector<FilmFrame> FilmFrames = std::vector<FilmFrame>(1);
  std::string FilmText;
  // The lines of every play shown on the game screen: plays 1..ShownPlayCount, lines 0..50.
  std::vector<std::array<std::string, PlayByPlayBuffer::kMaxLines + 1>> PlayByPlayHistory =
      std::vector<std::array<std::string, PlayByPlayBuffer::kMaxLines + 1>>(1);
  std::string FoulOrdinalText;  // the fouler's personal-foul ordinal ("3rd") for the foul call

  GameSide& Side(int side) { return Sides[static_cast<std::size_t>(side)]; }
  const GameSide& Side(int side) const { return Sides[static_cast<std::size_t>(side)]; }
  GamePlayer& Player(int side, int slot) { return Side(side).Players[static_cast<std::size_t>(slot)]; }
  const GamePlayer& Player(int side, int slot) const {
    return Side(side).Players[static_cast<std::size_t>(slot)];
  }

  PlayCacheHolder Caches;

  bool operator==(const Game&) const = default;
};

}  // namespace zo
