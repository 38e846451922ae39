#pragma once
// A new season's players, without a window: the retirements, the rookies, one season of
// development of every rostered player and the rookie draft order. These are steps of the roll
// to the next season, which calls them on the working session of the league it is building
// (a folder of its own, never the active league), in this order: the draft order from the
// season just played, then, after every player is a year older and last season's free agents
// have left, the retirements, the rookies, and team by team the development.
//
// Every chance comes from the context's random stream, drawn into named locals in the written
// order; a draw named in a condition is made whether or not the rest of the condition holds.
// Every value stored is held within its field (ratings, ages and the inside percentage 0..255,
// counts 0..32767), so no step wraps a field round.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/PlayerRecord.h"

namespace zo {

struct EraSeasonRecord;
struct EraTable;
class RandomSource;
struct Session;

inline constexpr const char* kRetirementsFile = "Retirements.csv";
inline constexpr const char* kRookiesFile = "BasketballRookies.dat";
inline constexpr int kMaxRookieDraftRounds = 10;
// The highest record number a player can carry: `RecordNumber` and roster entries are 16-bit.
inline constexpr int kLastNewPlayerRecord = 32767;

enum class RookieSource {
  Fictional,  // "Create Fictional Rookies": variations of the league's young players
  Real,       // "Add Real Rookies From": the new season's records of the rookies file
};

// The roll's choices.
struct NewSeasonOptions {
  bool RetirePlayers = true;  // "Retire Players": the roll calls RetirePlayers only then
  RookieSource Rookies = RookieSource::Real;
  int DraftRounds = 5;        // 0: no rookie draft is set up
  // Real rookies whose trimmed first name is this are left out; empty: nobody is.
  std::string ExcludedRookieFirstName;
  // The rookies file; empty: "BasketballRookies.dat" of the program folder.
  std::filesystem::path RookiesFile;
};

struct NewSeasonContext {
  NewSeasonContext(Session& working, int newSeasonYear, RandomSource& random)
      : Working(working), NewSeasonYear(newSeasonYear), Random(random) {}

  // The league being built: its folder, rules, team table, game plans, player database, era
  // tables and word lists. Its roster block 1 is the routines' work space.
  Session& Working;
  int NewSeasonYear = 0;  // the season year of the league being built
  RandomSource& Random;
  NewSeasonOptions Options;
  // The folder of the season just played, whose playoff folder ("<folder>-Playoffs") holds the
  // bracket the draft order reads; empty: the working league's folder.
  std::string PlayedLeagueFolder;
  CommitOptions Commit;
};

// ---- retirements ----

// What one player's retirement tests read.
struct RetirementInputs {
  int Age = 0;          // already the new season's age
  int ReplayGames = 0;  // games played in the season just played
  int RealGames = 0;    // games of his real season line
  int TeamGames = 0;    // his team's wins plus losses
  bool HumanGm = false;
};

// One `RandomNumber(10)`, then one round of the five tests (two for a human general manager's
// player on a 1): every threshold of every test draws its own numbers, and test E draws nothing
// when the team played fewer than 10 games. True when any test hits.
bool DecideRetirement(RandomSource& random, const RetirementInputs& in);

// The first line of "Retirements.csv": "Retirements Season 2025 ,Team".
std::string RetirementsHeading(int newSeasonYear);
// A retired player's line: "First Last," and his team's city padded to 20 characters.
std::string RetirementLine(const PlayerRecord& player, const std::string& city);

struct RetiredPlayer {
  int Team = 0;
  int Slot = 0;          // roster slot 1..30
  int RecordNumber = 0;
  std::string Name;      // "First Last"
};

struct RetirementResult {
  std::vector<RetiredPlayer> Retired;  // in team-number order, then roster-slot order
  std::vector<std::string> Lines;      // the file's lines, heading first, without line ends
};

// Every league team of the working league is loaded into roster block 1 in team-number order
// and each of its players (slots 1..30 whose team number is the team's) goes through
// DecideRetirement. A retired player gets team number 0 and leaves his team's roster list (a
// record the rookies reuse must not stay named there). One league commit writes the teams as
// saved, the retired players' records and "Retirements.csv" (CR LF after every line, heading
// only when nobody retires). Throws FileError when a file cannot be read or the commit cannot
// be made; before the commit's mark no file changes (the working session's tables may have).
RetirementResult RetirePlayers(NewSeasonContext& context);

// ---- rookies ----

// Whether a league player (team 1..720, age and season year of the new season) lends his record
// to a fictional rookie: young enough for his era, and mostly not a high scorer.
bool IsRookieSource(RandomSource& random, const PlayerRecord& player);

// The rookie made from `source` in pass 1 or 2 (the second plays less and is weaker): a new
// name and college from the word lists (a list that is empty leaves that name), an age of 18
// to 23, a varied body, drifted positions, varied ratings and a projected real-season line;
// then his offense, inside, shooting, durability and sportsmanship ratings are worked out from
// that line, so ratings and line agree. He is a men's pro free agent with record number
// `recordNumber`; every other field is the source's.
PlayerRecord MakeFictionalRookie(NewSeasonContext& context, const PlayerRecord& source, int pass, int recordNumber);

struct RookieResult {
  std::vector<int> Records;          // the record numbers given to the new players, in order
  std::vector<std::string> Notes;    // what the roll should tell (creation stopped, file short)
  int PlayersBefore = 0;             // the player count found on entry, before any rookie
};

// Adds the new season's rookies to the working league's player file as free agents (team 999).
// Fictional: two passes over records 1..(the count found on entry) in record order, a rookie for
// every source IsRookieSource picks. Real: the records of the rookies file whose season year is
// the new one, in file order, as stored. Each takes the lowest record whose team number is 0,
// else the next record after the file's last; creation stops before record 32,768 (a note says
// how many were made). Fictional rookies and their namesakes in the league then take the short
// names that tell them apart (`NamesakeShortNames`). One league commit; the working session's player database then holds the
// file with the new players. Throws FileError when a file cannot be read or the commit cannot
// be made (nothing is written before its mark).
RookieResult CreateRookies(NewSeasonContext& context);

// ---- development ----

// One season of development of `player`, whose `SeasonYear` is already the new season Y:
// positions, seven ratings and the inside percentage, and a real line projected by an age
// curve, quality, playing time and the change of the professional league averages from Y - 1 to
// Y (a factor whose old average is 0 counts 1), with floors and caps. Nothing else changes.
void DevelopPlayer(RandomSource& random, const EraTable& pro, PlayerRecord& player);

// The floors of a regular player's projected line (only when his new minutes exceed
// 20 + RandomNumber(20)), against `league`, the era row of his new season. A percentage test
// with 0 attempts keeps the line's made counts.
void ApplyRegularPlayerFloors(RandomSource& random, const EraSeasonRecord& league, StatLine& line);

// The player in roster block `side`, slot `slot` of the working session: his season year from
// his team's record, then DevelopPlayer. Writes no file.
void AgeExistingPlayer(NewSeasonContext& context, int side, int slot);

// ---- rookie draft order ----

// `teams` in the order of the exchange procedure: for i = 1..n, for j = 1..n, entries i and j
// change places when the score of i is below that of j. Ascending by score; among equal scores
// the order this procedure leaves (scores 3, 1, 3, 1, 3 for teams 1..5 give 2, 4, 3, 1, 5).
std::vector<int> ExchangeSortByScore(std::vector<int> teams, const std::array<long long, 721>& scores);

struct DraftOrderResult {
  std::vector<int> Order;               // league teams in pick order
  std::array<long long, 721> Scores{};  // by team number 0..720
  std::vector<std::string> Notes;       // a bracket that could not be read, and why
};

// The new season's round-by-round draft: every league team scores its wins plus, when the
// league played playoffs, 500 for every series of the first bracket it played and 500 more for
// every one it won (from the played league's playoff folder; a bracket that cannot be read, or a
// team number above 720 in it, ends the bonuses there). Rounds 1..`rounds` (at most 10) take
// the same order, standard style, option "Round-By-Round". The working session's draft
// settings, log and register are replaced in memory only (everything else 0); the roll writes
// them into the new folder.
DraftOrderResult RookieDraftOrder(NewSeasonContext& context, int rounds);

}  // namespace zo
