#pragma once
// The human coach's play choices on the game screen, without the screen: a shot, a line of the
// play-calling grid, a quick pass, a custom play run at once and a timeout. Each routine sets
// the play and runs it through the play runner (or hands it to the defense's call) and then
// stops: its caller runs the between-plays driver (`SetPlayBox`) next, and does what the
// routine's result asks after that. Nothing here calls the driver.
//
// A call's values (the grid line, the pass target, the custom play's option, player, "Force"
// and "Lob") are handed in and range-checked; every draw is made into a named local in the
// order the play is decided, so a scripted random source can follow a choice draw by draw.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zo {

struct Session;
class RandomSource;

// The engine routines the choices call. The defaults are the engine's own (through the
// session's services where the engine has an entry); tests put stand-ins in their place.
struct ChoiceRoutines {
  using Routine = std::function<void(Session&)>;
  Routine RunPlay;
  Routine FindShooter;  // leaves its pick in `BallHandlerSlot`
  Routine SetShotOptions;
  Routine CalculateShotSelectionWeight;
  Routine DecideLateGameFoul;  // for `CurrentSide`
  Routine RestPlayersDuringTimeout;
  Routine CalculatePlayTime;
  Routine RunGameClock;
  Routine AnnounceEndOfPeriod;
  Routine ShowPlayByPlay;
  Routine RunJumpBall;
  Routine SetComputerDefense;
  Routine ComputerSubstitutions;
};

// The engine's routines (one shared, unchanging table).
const ChoiceRoutines& EngineChoiceRoutines();

// ---- shot and play grid ----

// Withdraws the offered choices while one is processed: nobody is prompted any more, the play
// buttons lose their highlight and the play frames close (repainted at once unless nobody
// watches the game).
void GrayButtons(Session& s);

// A shot by the ball handler: the shot kind from his shot option ("OFFREB" after an offensive
// rebound), then either the play runs or, in crunch time (last regulation period and overtime
// with 3:00 or less, any period with 1:00 or less), the game waits for the defense's call
// ("DEFENSE-CALL").
void ShootChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());

// The play of grid line `playerChoice` (the offense's court position 1..5): a "Quick Shot"
// offense late in a period may be overruled by the shooter choice; the ball handler shoots
// himself, or passes to the picked player with a chance set by how open he is (else the
// shooter choice decides). `shootOffered`: the "Shoot" button was offered with the grid, which
// makes the ball handler's own shot a called shot. In the last 2:00 of the last regulation
// period and of overtime the defense calls first. False (nothing done) for a line outside 1..5.
bool PlayGridChosen(Session& s, int playerChoice, bool shootOffered,
                    const ChoiceRoutines& r = EngineChoiceRoutines());

// ---- quick pass ----

enum class QuickPassOutcome { Pass, NoPass, Shoot, Turnover, Foul };

struct QuickPassResult {
  QuickPassOutcome outcome = QuickPassOutcome::NoPass;
  // The pass took time and the offense decides again: after the driver the scoreboard is
  // redrawn. False when the pass used up the period, and after a shot, turnover or foul.
  bool scoreboardAfterDriver = false;
};

// The quick pass from the ball handler to court position `target` (a value outside 1..5 is
// replaced by a drawn position): the pass arrives, the ball handler keeps the ball, shoots at
// once, loses it, or the defense fouls. A pass that arrives or is not made takes its time off
// the clock; when it uses up the period the period ends.
QuickPassResult QuickPassChosen(Session& s, int target, const ChoiceRoutines& r = EngineChoiceRoutines());

// The engine's `QuickPassChosen` service: the computer coach's quick pass to `QuickPassTarget`.
void QuickPassService(Session& s);

// The five pass-target captions of the quick-pass panel ([1..5]; [0] empty): openness mark,
// position, name, shot kind and the rating for it ("10+" above 10).
std::array<std::string, 6> QuickPassTargetCaptions(const Session& s);

// ---- custom play run at once ----

// A custom play call: the option (0 the computer chooses, 1 inside, 2 outside, 3 three,
// 4 drive, 5 go-to player, 6 the ball handler's two-man play with the player, 7 forced three,
// 8 hold the ball), the player (court position 1..5, 6 the computer chooses, 0 none), the
// "Force" box with its player and the "Lob" box. Values out of range count as none.
struct CustomPlayCall {
  int option = 0;
  int player = 0;
  bool force = false;
  int forcedPosition = 0;
  bool lob = false;
};

// The option values of the play-call texts.
inline constexpr int kForceThreeOption = 7;
inline constexpr int kHoldBallOption = 8;
// The option of a custom-play button's kind ("INSIDE" 1 .. "HOLD BALL" 8); -1 for "QUICK-PASS"
// and any other text.
int CustomPlayOption(std::string_view customPlayKind);
// The option of an entry of the "Call Play!" list (compared in capitals): "COMPUTER" 0 ..
// "DRIVE" 4, "CREATE" 5, "FORCE THREE" 7, "HOLD BALL" 8; any other text keeps `current`.
int PlayListOption(std::string_view text, int current);

// How the defense answers a custom play.
enum class DefenseAnswer {
  RunAtOnce,  // a lob: the defense's current call runs the play now
  Prompted,   // the driver asks the defense for its call (a computer defense calls at once)
};

// Turns the call into the coming play's shooter, shot kind and options, and leaves the game
// waiting for the defense's call ("DEFENSE-CALL"). `defenseCallChoice` is the defense's last
// call (2 "Loose" mostly cancels a pass-out and the go-to pass).
DefenseAnswer UsePlayNowRoutine(Session& s, const CustomPlayCall& call, int defenseCallChoice,
                                const ChoiceRoutines& r = EngineChoiceRoutines());

// ---- timeouts ----

// The prompted side takes a timeout: charged, its players rested, the inbound moved up late in
// a half, the state that follows, the home team's music (drawn from `displayRandom`). False
// (nothing done) when no side is prompted.
bool TimeoutChosen(Session& s, RandomSource& displayRandom, const ChoiceRoutines& r = EngineChoiceRoutines());
// What follows the driver after a timeout: the coming play is marked as after a timeout.
void AfterTimeoutDriver(Session& s);

// The 6-second band of the game clock that counts a timeout (0..20; 20 is 2:00 or more).
int TimeoutClockBucket(int gameClock);

// ---- the offense's commands ----

// A drive by the ball handler, called by the coach.
void DriveChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());
// A fast break: the shooter choice picks the finisher.
void FastBreakChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());
// A free throw of the waiting free-throw state.
void FreeThrowChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());
// Running time off the clock: leaves the game waiting for the defense's call ("DEFENSE-CALL").
void BurnChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());

// What follows the driver after a reset of the offense.
struct PassResult {
  bool forcedShot = false;   // the reset became a shot (run as `ShootChosen`)
  bool periodEnded = false;  // the reset used up the period
  // The reset took time and the offense decides again: after the driver the scoreboard is
  // redrawn and the pass-command mark is cleared.
  bool scoreboardAfterDriver = false;
};

// The reset of the offense (the Pass button): the more passes on this possession, the more
// likely it becomes a shot (or a turnover, or a foul); otherwise it takes its time off the
// clock and the offense decides again. `PossessionPassCounts[1]` counts the possession's
// resets.
PassResult PassChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());

// ---- Continue and the computer's choice ----

// The pre-game flags of one game.
struct OpeningFlags {
  std::array<std::int16_t, 3> AnthemPlayed{};  // [side] 1 = that team's anthem was played
  std::int16_t LineupsAnnounced = 0;
};

// Who runs the opening ceremony: the line-up setting that allows the announcement differs
// ("Short" only for the Continue click).
enum class CeremonyCaller { ContinueClick, ComputerClick, ContinueChosen };

// The anthems and the starting line-ups before the opening tip. True when an anthem played:
// each anthem takes one click, which ends there.
bool OpeningCeremony(Session& s, OpeningFlags& flags, CeremonyCaller caller);

// Continue: moves a dead ball, timeout, period break, jump ball or free-throw set-up to its
// next state (in "JUMPBALL-2" the opening ceremony first, and the tip-off). True when the
// caller runs the driver next; false when nothing moved or an anthem ended the step.
bool ContinueChosen(Session& s, OpeningFlags& flags, const ChoiceRoutines& r = EngineChoiceRoutines());

// The computer chooses and runs the human side's offensive play (a fast break or an
// offensive rebound may instead be reset through `PassChosen`, whose result is returned).
PassResult ComputerChosen(Session& s, const ChoiceRoutines& r = EngineChoiceRoutines());

// ---- simulate-to ----

inline constexpr int kZoomItems = 17;
// The caption of zoom menu item 0..16 ("End 1st Period" .. "4th Period - 30 Seconds"); empty
// outside the menu.
std::string_view ZoomMenuCaption(int index);

}  // namespace zo
