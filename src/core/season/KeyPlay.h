#pragma once
// Whether a play of an instant game followed live is a key play that holds the game. The
// decision is a pure function of the play's facts; `KeyPlayFactsOf` gathers them from a game.
#include <array>
#include <string>

namespace zo {

struct RulesRecord;
struct Session;

// A player's current-game totals, this play included.
struct PlayerTotals {
  int points = 0, rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0;
};

struct KeyPlayFacts {
  std::string resultCode;       // "G", "G3", "FTG", "ST", "TO", ...
  bool gameOver = false;
  int period = 1;
  int gameClock = 0;            // tenths left before the play's time is taken
  int playTime = 0;             // tenths the play used
  std::array<int, 3> scores{};  // [side]
  int periodEndedOnPlay = 0;
  int blowoutFlag = 0;
  bool injuryOnPlay = false;
  bool incidentOnPlay = false;
  // The players of the play, each 0 when there is none.
  int shooterSlot = 0;          // ball handler of the offense
  int rebounderSlot = 0, rebounderSide = 0;
  bool assistedShot = false;
  int assisterSlot = 0;
  bool shownShotBlocked = false;
  int shownBlockerSlot = 0;
  bool shotBlocked = false;
  int blockerSlot = 0;
  int stealerSlot = 0;
  int turnoverSlot = 0;         // the play's ball handler
  PlayerTotals shooter, rebounder, assister, shownBlocker, blocker, stealer, turnoverPlayer;
  // The play's last narration line, and the 20 variants of the phrase that closes a period
  // ending with the scores different.
  std::string lastLine;
  std::array<std::string, 20> periodEndPhrases{};
  int visitorTeam = 0, homeTeam = 0;
};

// The frame's own flags of the game being followed.
struct NowPlayingFlags {
  bool finishRequested = false;  // Finish: no more stops in this game
  bool nextRequested = false;    // Next: stop again after the next play
  bool latePeriodPauseTaken = false;
};

struct KeyPlayDecision {
  bool hold = false;
  const char* reason = "";  // the last test that decided, for the observer and the tests
};

// Runs the tests in their order; consumes `nextRequested` and may set `latePeriodPauseTaken`.
KeyPlayDecision DecideKeyPlay(const KeyPlayFacts& facts, const RulesRecord& rules, NowPlayingFlags& flags);

// The facts of the play just recorded in the session's game.
KeyPlayFacts KeyPlayFactsOf(const Session& s);

// The countdown caption of a timed stop (":05", ":15").
std::string CountdownCaption(int seconds);

}  // namespace zo
