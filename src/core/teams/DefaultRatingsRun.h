#pragma once
// The run of the "Generate Default Player Data" window: the chosen default routines for every
// qualifying player (at least one real minute, on the club being processed) of one loaded
// team, or of every league team, loaded and saved one after another.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;

// The scope of a run: the team loaded in a roster block, or every league team.
inline constexpr std::string_view kRateOneTeam = "ONE";
inline constexpr std::string_view kRateAllTeams = "ALL";

// The window's boxes.
struct DefaultRatingChoices {
  bool Scoring = false;        // "Offense"
  bool Shooting = false;       // "Shooting"
  bool RealInsidePct = false;  // "Real Play Inside %"
  bool Passing = false;
  bool Rebounding = false;
  bool Defense = false;
  bool Durability = false;
  bool Sportsmanship = false;
  bool Salary = false;
  bool Clutch = false;
  bool Dunk = false;
  bool Turnovers = false;      // estimated statistics
  bool Steals = false;
  bool BlockedShots = false;
  bool AllSeason = false;      // "Available Entire Season (Sept 1 - Aug 31)"
  bool MissingDataOnly = false;  // "Create Missing Data Only!"
};

// Rates the player in roster block `side`, slot `slot` as a member of club `team`, with the
// ticked routines in their fixed order (offense, real inside, shooting, passing, rebounding,
// defense, availability, durability, sportsmanship, salary, clutch, dunk, turnovers, steals,
// blocked shots). Does not check that he qualifies.
void RateRosterPlayer(Session& session, int side, int slot, int team, const DefaultRatingChoices& choices);

// "ONE": rates the qualifying players of roster block `side` (slots 1..30) for club `team`.
// Writes no file; returns how many players were rated.
int RateLoadedTeam(Session& session, int side, int team, const DefaultRatingChoices& choices);

// "ALL", one team at a time so that a window can show progress and stop between teams: each
// league team is loaded into roster block 1, rated and saved before the next is touched, so
// a run that stops leaves the teams after it as they were.
class AllTeamsRatingRun {
 public:
  // Takes the league teams from the session's team table as it stands (in use: `InLeague` 1).
  AllTeamsRatingRun(Session& session, const DefaultRatingChoices& choices);

  int TeamCount() const { return static_cast<int>(teams_.size()); }
  int TeamsDone() const { return done_; }
  int PlayersRated() const { return rated_; }
  bool Finished() const { return done_ >= TeamCount() || !problem_.empty(); }
  // Loads, rates and saves the next team; false once the run is finished. A team that cannot
  // be loaded or saved ends the run with `Problem()` saying why; the teams before it are saved.
  bool Next();
  const std::string& Problem() const { return problem_; }

 private:
  Session& session_;
  DefaultRatingChoices choices_;
  std::vector<int> teams_;
  int done_ = 0;
  int rated_ = 0;
  std::string problem_;
};

}  // namespace zo
