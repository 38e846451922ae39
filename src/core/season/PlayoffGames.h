#pragma once
// Playing the playoffs from the bracket window: the checks before a series game (both the
// coached "Play" and the automatic "Auto"), the game's set-up (sides by the home-court rule,
// the playoff variables, the game date), the automatic game played to its end, the "Auto"
// button's series loop and the quick play of a round or of a whole bracket. The game-result
// processing records each game in the bracket. `Game::PlayoffAutoPlay` is 1 only while a loop
// runs and is 0 again on every way out.
#include <functional>
#include <string>

#include "data/LeagueCommit.h"
#include "session/MessageKind.h"

namespace zo {

struct PlayoffRecord;
struct Session;
class PlayoffPrompts;
class PlayoffWindow;

inline constexpr const char* kPreviousRoundPlay = "The Previous Round Has Not Finished!";
inline constexpr const char* kPreviousRoundAuto = "The previous round has not been completed!";
inline constexpr const char* kOneTeamListed = "Only one team is listed for this game!";
inline constexpr const char* kSeriesPlayed = "This series has been played!";
inline constexpr const char* kGamePlayed = "This game has been played!";
inline constexpr const char* kInvalidDatesTitle = "Invalid or incomplete game dates!";
inline constexpr const char* kInvalidDatesQuestion = "Invalid or incomplete game dates!\n\nContinue with this date?";
inline constexpr const char* kQuickPlaySeries = "Quick Play Entire Series?";
inline constexpr const char* kQuickPlayRound = "Quick Play Current Round?";
inline constexpr const char* kQuickPlayBracket = "Quick Play Entire Bracket?";
inline constexpr const char* kSeriesComplete = "Series Complete!";
inline constexpr const char* kBracketComplete = "Bracket Complete!";
inline constexpr const char* kScreenNotOpened = "The game screen could not be opened.";

// What a quick play cancelled between games tells in place of its "Complete!" message.
std::string QuickPlayCancelled(int gamesPlayed);

// The road team hosts game `game` (1..7) of a series of `winsNeeded` wins: game 2 of a best of
// three, 3 and 4 of a best of five, 3, 4 and 6 of a best of seven; never in one game.
bool RoadTeamHosts(int winsNeeded, int game);

// `PlayoffAutoPlay` 1 for the life of the guard (0 when not `on`), 0 afterwards, however the
// scope is left.
class PlayoffAutoPlayGuard {
 public:
  PlayoffAutoPlayGuard(Session& s, bool on);
  ~PlayoffAutoPlayGuard();
  PlayoffAutoPlayGuard(const PlayoffAutoPlayGuard&) = delete;
  PlayoffAutoPlayGuard& operator=(const PlayoffAutoPlayGuard&) = delete;

 private:
  Session& s_;
};

enum class PlayoffGameOutcome {
  Skipped,        // the series' "Auto" is disabled: nothing done, nothing said
  PreviousRound,  // a series of the round before is not finished (told)
  Refused,        // one team listed, or the series decided (told)
  DatesDeclined,  // the dates were questioned and No opened the series panel
  Ready,          // "Play": both teams loaded and initialised, for the game preferences
  Played,         // an automatic game played to its end (or watched to its end)
  NotWatched,     // the game screen for a watched game could not be opened (told)
};

// The game screen opened modally for a prepared game of two computer coaches; false when it
// could not be opened. Left empty, a watched game is played at once.
using WatchGame = std::function<bool(Session&)>;
// Between games of a loop: the games played so far. False cancels the loop.
using PlayoffProgress = std::function<bool(int gamesPlayed)>;

class PlayoffGames {
 public:
  PlayoffGames(Session& s, PlayoffWindow& window, PlayoffPrompts& prompts, CommitOptions options = {});

  void SetWatch(WatchGame watch) { watch_ = std::move(watch); }
  void SetProgress(PlayoffProgress progress) { progress_ = std::move(progress); }

  // "Play" of series `series` of the selected bracket: the checks and the set-up, both teams
  // loaded, the game initialised for the game preferences and the game screen.
  PlayoffGameOutcome PlayCommand(int series);
  // The next game of series `PlayoffSeries` of `PlayoffBracket`, coached by the computer on
  // both sides: played at once, or watched when the settings view computer games.
  PlayoffGameOutcome AutoPlayPlayoffGame();
  // "Auto": one game, or (Yes to the question) the series to its end.
  void AutoPlayCommand(int series);
  // "Quick Play Round" and "Quick Play Bracket" of the tools.
  void QuickPlayRound();
  void QuickPlayBracket();

  // The round the quick play would play: the lowest series whose "Play" is enabled, series 4
  // when none is.
  int CurrentQuickPlayRound() const;
  int GamesPlayed() const { return gamesPlayed_; }

 private:
  enum class Path { Play, Auto };
  PlayoffGameOutcome Check(Path path);
  // True, told, while a file of the league is damaged: a playoff game's update saves its teams
  // over the league's files, so none is played (a league game is refused the same way).
  bool RefusedWhileDamaged();
  void SetUp();
  bool PlayEnabled(int series) const;
  bool Cancelled();
  // A message whose text is its title.
  void Tell(const std::string& text, MessageKind kind);
  bool PlayRoundPasses(int round, int passes, bool stopAtChampion);

  Session& s_;
  PlayoffWindow& window_;
  PlayoffPrompts& prompts_;
  CommitOptions options_;
  WatchGame watch_;
  PlayoffProgress progress_;
  int gamesPlayed_ = 0;
  bool cancelled_ = false;
};

}  // namespace zo
