#pragma once
// The developer imports of a new season's sheets that set players' fields from a statistics
// spreadsheet: each works on a copy of the league's player file, asks its Yes/No questions
// through a callback, and writes the player file whole in one league commit or nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/LeagueCommit.h"
#include "devtools/StatsImports.h"

namespace zo {

struct Session;
struct DevPaths;

// A Yes/No question of an import; true is Yes. `warns`: it warns of a loss (the warning icon).
using SheetQuestion = std::function<bool(const std::string& text, bool warns)>;

// The three playing positions picked from shares of minutes at court positions 1..5.
struct PositionPicks {
  int primary = 0, secondary = 0, spot = 0;
  bool operator==(const PositionPicks&) const = default;
};

// "Import Position Estimates": whole percentages from 100 down to 7, positions 1 to 5 within
// each; the first three positions found become primary, secondary and spot.
PositionPicks RankPositionEstimates(const std::array<double, 5>& shares);

inline constexpr const char* kPositionEstimatesQuestion = "Import Position Estimates?";
// Sets the players' positions from "ZO<year>PositionEstimates.csv" (nine fields a row: team
// code, first name, last name, minutes, percentages at positions 1 to 5). A free agent's come
// from his team rows weighted by their minutes.
ImportOutcome ImportPositionEstimates(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                      CommitOptions options = {});

// "Import Player Positions", the older layout: the best three shares of at least 5 (a later
// position replaces the best so far only with a strictly larger share) among the positions not
// taken, then the player's previous positions (nonzero, not taken) filling the fields still 0.
PositionPicks PickPlayerPositions(const std::array<double, 5>& shares, const PositionPicks& previous);

// The older sheet's team code: upper-cased, then BRO and BRK BKN, NYK NY, NOP NO, PHO PHX,
// GSW GS, CHO CHA, SAS SA.
std::string TranslateOlderTeamCode(std::string_view code);

inline constexpr const char* kOtherToolNotice = "NOPE, other tool!";
inline constexpr const char* kPlayerPositionsQuestion = "Import Player Positions?";
// Sets the players' positions from the older layout of "ZO<year>PositionEstimates.csv" (eight
// fields a row: team code, "First Last", minutes, percentages at positions 1 to 5), a row
// serving one player only, and rebuilds the computer depth chart of every league team; the
// player file and the teams' game plans are written in one commit.
ImportOutcome ImportPlayerPositions(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                    CommitOptions options = {});

// ---- debut years, disqualifications and dunk ratings ----

// The dunk rating from the dunk share of a player's attempts and his dunks in `minutes`
// (above 0): share / 0.15 x 10 + dunks a 48 minutes / 2 x 10, rounded, held to 7, 8 or 9
// below 1.5, 2 and 2.5 dunks a 48 minutes, and to 0..10.
int DunkRating(double share, double dunks, int minutes);

// "Import Debut Year": each player's first season from "ZO<year>PlayerDebuts.csv" of the
// program folder (the first row whose name starts with his; the year from the first four
// characters of its debut). A player without a row is asked about: Yes passes him over.
ImportOutcome ImportDebutYears(Session& s, const DevPaths& paths, const SheetQuestion& ask, CommitOptions options = {});

// "Import DQ": real-season disqualifications from "ZO<year>DQs.csv": each row to every player
// of its team and names, else of its team, first initial and first five letters of the last
// name; a row matching nobody is asked about. A free agent takes his "TOT" row, else the sum
// of his rows.
ImportOutcome ImportDisqualifications(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                      CommitOptions options = {});

// "Import Dunk Stats - Create Dunk Ratings": dunk ratings from "ZO<year>Dunks.csv", each player
// from the row of his own team (a free agent from his "TOT" or "FA" row). A player without
// real minutes keeps his rating.
ImportOutcome ImportDunkRatings(Session& s, const DevPaths& paths, CommitOptions options = {});

// ---- uniform numbers and colleges ----

// A sheet's college in the program's short form: what follows the last "$" and one more
// character, the fixed names ("University of Texas at Austin" Texas, ...), then "University of "
// and "College of the " dropped at the front and a last word of University, however cut, at the
// end.
std::string NormalizeCollege(std::string_view college);

// "Import Uniform Numbers And Colleges": from "ZO<edition year - 1>Info.csv" of the program
// folder (four fields a row: unused, number, "First Last", college); a player the sheet does not
// cover takes his number, college and biography-check marker from the previous season's or the
// projection season's player file of the seasons folder. A missing season folder is passed over
// and named in the closing message.
ImportOutcome ImportUniformsAndColleges(Session& s, const DevPaths& paths, CommitOptions options = {});

// ---- base defense ratings from defensive win shares ----

// The outside base rating of a normalised value V: 10 from 1.0, 9 from 0.99, 8 from 0.97, 7 from
// 0.87, else the whole part of V x 10 held to 1..6.
int OutsideDefenseBaseOf(double v);
// V = win shares / (2 x the position average), less 0.01 a minute below 24 a game, less
// (force-turnover rating - 6) x 0.005 from a rating of 3.
double OutsideDefenseValue(double winShares, double average, int games, int minutes, int forceTurnoverRating);
// The inside base rating: 50, moved by 20 x (blocks a minute / the era's a player-minute - 1)
// above 100 minutes (not when the era has no blocks), halved below 80 inches and again below 76,
// held to 0..100, tenths rounded; at least 1.
int InsideDefenseBaseOf(int minutes, int blocks, double eraBlocksPerGame, int heightInches);

inline constexpr const char* kDefensiveWinSharesQuestion = "Import Defensive Win Shares?";
inline constexpr const char* kMissingDefensePlayersFile = "RPM-Missing-Or-Look-At.txt";
// Name corrections applied to every record the rating pass reads: a last name replaced (in the
// last and short names) and the first name of a player of a given last name. None are known.
struct DefenseNameCorrections {
  std::vector<std::pair<std::string, std::string>> lastNames;   // old last name, new one
  std::vector<std::pair<std::string, std::string>> firstNames;  // last name, his first name
};
// "Import Defensive Win Shares": the outside and inside base defense ratings from
// "ZO<year>DefensiveWinShares.csv" (four fields a row: first name, last name, team code, win
// shares) and the positional defense ratings derived from them; the players without a row are
// listed in "RPM-Missing-Or-Look-At.txt" of the program folder.
ImportOutcome ImportDefensiveWinShares(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                       CommitOptions options = {}, const DefenseNameCorrections& corrections = {});

}  // namespace zo
