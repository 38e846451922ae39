#pragma once
// A game's play-by-play read line by line as a fan holding the box score reads it: each play's
// lines against what the box kept after that play, the clock and the lines before. A play is
// taken from the session as the screen gets it (`TakePlay`), or written by hand in a test, and
// every stumble is counted by its kind with the first few plays that show it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/StatLine.h"

namespace zo {
struct Session;
}

namespace zo::test {

enum Stumble {
  kUntoldPeriodEnd,       // a period over with no end-of-period line
  kToldAfterPeriodEnd,    // a play told after its period's end line
  kNoGameOver,            // a game over with no "Game Over"
  kDroughtMiscounted,     // a scoring drought's time is not the time since the side last scored
  kUnnamedOffensiveFoul,  // "called for the offensive foul" after a line naming somebody else
  kAssistToUnnamed,       // an assist to a man the play never names
  kFoulerDrawsFoul,       // "draws" or "gets the foul" said of the man who fouled
  kScoreRepeated,         // a score said again with nothing scored since
  kUntoldPass,            // the ball changes hands with no pass told
  kMissWavedOff,          // a shot told missing, then waved off
  kArticleBeforeName,     // "a Upton", "an Fowler"
  kDriveWithoutResult,    // a play that ends on its drive
  kLineRepeated,          // the same line twice in a row
  kCountTakenBack,        // a count said that the box does not keep
  kNameFormsMixed,        // a player called by his bare surname though the box names him with an initial
  kTwoAwards,             // two free-throw award lines for one foul
  kShotInOffensiveFoul,   // a drive after the shot of an offensive foul
  kPartnerNeverReached,   // a play that ends on "pick and roll with"
  kAmbiguousSurname,      // a bare surname two players on the court share
  kTwoNamesBeforeScreen,  // two names run together before "sets a screen"
  kFirstNameBeforeShortName,  // "Hal Ellis,H"
  kTwoJumpAnnouncements,  // "will jump" twice in a row
  kAWithVowelNumber,      // "a 8", "a 11", "a 18"
  kTrailingBlank,         // a blank at an end of a line
  kAssistBesidePickAndRoll,  // an assist to a man only the assist line names, beside a pick and roll with another
  kBasketUntold,          // a basket in the box with no shot told
  kShotToldTwice,         // a second shot told before the first one's result
  kDribblersInTurn,       // two players of one side dribbling out the clock in turn
  kDribblingOutBehind,    // the side behind dribbling out the clock
  kHurtAgain,             // one player told hurt again in one period
  kPasserUnnamed,         // "he passes" with nobody named before it
  kBareNamesakes,         // a bare surname two players on the court are both called by (their records give no other)
  kStumbleKinds
};

const char* StumbleName(Stumble kind);

// The kinds the rules of the narration write as they are: counted, but a reading passes with them.
bool StumblePrescribed(Stumble kind);

struct ReadPlayer {
  int side = 0;
  std::string shortName, firstName, lastName;
  bool calledByFirstName = false;  // the narration may call him by his first name alone
  bool onCourt = false;
  StatLine before, after;  // this game's line before and after the play
};

struct ReadPlay {
  int period = 1;
  int clock = 0;       // tenths left in the period when the play starts
  int elapsed = 0;     // tenths played in the game when the play starts
  int playTime = 0;    // tenths the play takes (0 for a free throw)
  int offense = 1;     // the side with the ball
  std::array<int, 3> scoreBefore{}, scoreAfter{};  // [side]
  std::array<std::string, 3> cities;               // [side] the team's city as a drought names it
  std::vector<std::string> lines;
  std::vector<int> codes;  // each line's event code
  std::vector<ReadPlayer> players;
  std::string result;  // the play's result code
  std::string kind;    // and its play kind, for the examples
};

struct ReadingSetup {
  std::vector<std::string> periodEndTexts;  // the end-of-period lines of every period
  std::vector<std::string> gameOverTexts;   // the end line of a game
};

// The texts the session's phrase table gives the end of a period and of a game.
ReadingSetup ReadingSetupOf(const Session& s);

class NarrationReader {
 public:
  NarrationReader(ReadingSetup setup, std::string where);

  void Read(const ReadPlay& play);
  // After the last play: `gameOver` when the game ended.
  void EndGame(bool gameOver);

  // How many plays of each kind `examples` keeps (3 unless set).
  void KeepExamples(int plays) { keptExamples_ = plays; }

  const std::array<int, kStumbleKinds>& counts() const { return counts_; }
  // The first plays of each kind, with their lines.
  const std::array<std::string, kStumbleKinds>& examples() const { return examples_; }

 private:
  void Fault(Stumble kind, const ReadPlay& play, std::string_view what);
  void ReadClock(const ReadPlay& play);
  void ReadLines(const ReadPlay& play);
  void ReadCounts(const ReadPlay& play);
  void ReadScoreLines(const ReadPlay& play, std::size_t summaryFrom);
  // The ball from man to man, within a play and from one play to the next.
  void ReadBall(const ReadPlay& play);
  void ReadClockKilling(const ReadPlay& play, const std::string& line);
  void ReadShots(const ReadPlay& play);
  void ReadAssists(const ReadPlay& play);
  void ReadStoppages(const ReadPlay& play);

  ReadingSetup setup_;
  std::string where_;
  std::array<int, kStumbleKinds> counts_{};
  std::array<std::string, kStumbleKinds> examples_{};
  std::array<int, kStumbleKinds> exampleCount_{};
  int keptExamples_ = 3;

  int period_ = 0;
  int endToldPeriod_ = 0;     // the last period whose end line was told
  bool gameOverTold_ = false;
  ReadPlay lastPlay_;         // the last play with lines
  std::array<int, 3> lastScoreElapsed_{};  // [side] when the side last scored
  std::array<int, 3> tipsSinceScore_{};    // [side] tenths of jump-ball tips since then
  int jumpElapsed_ = -1;                   // when the jump ball of the last play was tossed
  int saidVisitor_ = -1, saidHome_ = -1;   // the score last said
  std::string holder_;                     // who had the ball when the last play ended ("" unknown)
  int holderSide_ = 0;
  std::string dribbler_;                   // who was last told dribbling out the clock
  int dribblerSide_ = 0;               // (kept from play to play while the ball stays live)
  std::vector<std::string> hurtInPeriod_;  // the players told hurt in period `hurtPeriod_`
  int hurtPeriod_ = 0;
};

// The play the screen has just been given, with each player's box line before it (`box`, kept
// from play to play, [side][slot]).
using BoxLines = std::array<std::array<StatLine, 31>, 3>;
ReadPlay TakePlay(const Session& s, BoxLines& box);

class HeadlessGames;
struct HeadlessGameResult;
// Plays seeded game `seed` of `games` and reads every play of it as the screen gets it.
HeadlessGameResult PlayAndRead(HeadlessGames& games, unsigned seed, NarrationReader& reader);

}  // namespace zo::test
