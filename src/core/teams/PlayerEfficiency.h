#pragma once
// The player efficiency rating: a player's contributions less his misses, turnovers and
// fouls, weighted by what a possession and a rebound are worth in his league, per 48
// minutes, corrected for his team's pace and scaled so that an average player rates 15.
// Line 1 measures his real season against the era averages of his season; line 2 his
// replay season against the league's replay totals.
//
// A list rates many players against the same league: build one `PlayerEfficiency` for the
// list (it adds up the 720 team slots once) and rate each player with it.
#include <array>
#include <string_view>
#include <vector>

#include "data/EraTable.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;
struct Session;

// Element 1 the real-season rating, element 2 the replay-season rating; element 0 unused.
// A rating that cannot be computed is 0.
using PerValues = std::array<double, 3>;

// The replay season of the league: the own totals of every league team that has played.
struct ReplayLeagueTotals {
  double Games = 0;  // wins plus losses
  double Fga = 0, Fgm = 0, ThreesMade = 0, Fta = 0, Ftm = 0;
  double Rebounds = 0, OffensiveRebounds = 0;  // estimated for a team that kept no rebounds
  double Assists = 0, Steals = 0, Blocks = 0, Turnovers = 0, PersonalFouls = 0;
};
ReplayLeagueTotals SumReplayLeague(const std::vector<TeamRecord>& teamTable);

// The season whose era row rates a player of `seasonYear`: before 1946 the 1946 row, after
// 2050 the 2012 row.
int PerSeasonYear(int seasonYear);

class PlayerEfficiency {
 public:
  // Adds up the league's replay season once; the league must outlive this object.
  explicit PlayerEfficiency(const League& league);
  PlayerEfficiency(const std::vector<TeamRecord>& teamTable, const EraTable& pro, const EraTable& college);

  // Rates `player`: `mode` "PLAYER" for a roster player, "DATA" for a database player (whose
  // real-team totals stand in when he is on no league team); any other mode gives zeros.
  PerValues Rate(const PlayerRecord& player, std::string_view mode) const;

  // What a league value of the replay season holds; zero values when no game was played.
  struct Baseline {
    bool Valid = false;
    double Points = 0;          // P
    double AssistFactor = 0;    // f
    double PossessionValue = 0;  // V
    double DefensiveShare = 0;  // D
    double FoulCost = 0;        // league free throws made and attempted per personal foul
    double Possessions = 0;     // per game
    double Average = 0;         // the league's own rating
  };
  const Baseline& ReplayBaseline() const { return replay_; }

 private:
  const std::vector<TeamRecord>& teams_;
  const EraTable& pro_;
  const EraTable& college_;
  Baseline replay_;
};

// `CalculatePlayerPer`: rates the player a mode names ("PLAYER": roster block `side`, slot
// `slot`; "DATA": `PlayerDatabase` entry `slot`) against the session's league. Adds up the
// league again on every call: lists use a `PlayerEfficiency` instead.
PerValues CalculatePlayerPer(Session& session, std::string_view mode, int side, int slot);

}  // namespace zo
