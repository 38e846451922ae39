/*
 * Rebuilds both sides' game totals from the players' lines and, for a finished league game, adds
 * them to the clubs' season totals. The rebuild starts from zero each time, so it can be repeated
 * freely; the season posting adds on top, so a flag on the game lets it through once. That flag is
 * checked and set by the summing step, not by the posting itself, so a direct call to the posting
 * adds again. Every addition is held at the limits of its field and reported in the box notes.
 */
#include "season/TeamGameTotals.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/StatLine.h"

namespace zo {

namespace {

// Adds into a field and holds the sum at the field's limits; a held field is noted once, with
// what it belongs to.
class LimitedAdder {
 public:
  // The text heads each note, and the list of fields already noted lives with the adder, so a new
  // adder may note the same field again.
  LimitedAdder(Session& s, std::string what) : s_(s), what_(std::move(what)) {}

  // Inline: a box adds some fifteen figures of every player, and nearly none is ever held.
  template <class T>
  void operator()(T& field, long long add, const char* name) {
    // Summed in a wider type so that an overflow shows before it is stored: a byte at 250 plus 10
    // gives 260 and is held at 255 instead of wrapping to 4.
    const long long sum = static_cast<long long>(field) + add;
    constexpr long long lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    if (sum < lo || sum > hi) [[unlikely]] {
      field = static_cast<T>(sum < lo ? lo : hi);
      Noted(name, field);
      return;
    }
    field = static_cast<T>(sum);
  }

 private:
  // Kept out of line so that the text building does not swell every inlined addition.
  [[gnu::noinline]] void Noted(const char* name, long long held) {
    // Compares the pointers, not the text. That works while a field's name comes from the same
    // literal on each call to one adder; names built at run time would be noted repeatedly.
    if (std::find(noted_.begin(), noted_.end(), name) != noted_.end()) return;
    noted_.push_back(name);
    s_.box.Note(what_ + ": " + name + " held at " + std::to_string(held));
  }

  // A reference, so an adder must not outlive its session.
  Session& s_;
  std::string what_;
  std::vector<const char*> noted_;
};

// The counting fields the game totals carry, technicals last (the caller decides their hold);
// the disqualifications are the caller's count (a game line's are worked out from its fouls).
void AddCounts(StatLine& to, const StatLine& add, int disqualifications, LimitedAdder& adder) {
  adder(to.FieldGoalsAttempted, add.FieldGoalsAttempted, "field-goal attempts");
  adder(to.FieldGoalsMade, add.FieldGoalsMade, "field goals made");
  adder(to.ThreesAttempted, add.ThreesAttempted, "three-point attempts");
  adder(to.ThreesMade, add.ThreesMade, "threes made");
  adder(to.FreeThrowsAttempted, add.FreeThrowsAttempted, "free-throw attempts");
  adder(to.FreeThrowsMade, add.FreeThrowsMade, "free throws made");
  adder(to.Rebounds, add.Rebounds, "rebounds");
  adder(to.OffensiveRebounds, add.OffensiveRebounds, "offensive rebounds");
  adder(to.Assists, add.Assists, "assists");
  adder(to.Turnovers, add.Turnovers, "turnovers");
  adder(to.Steals, add.Steals, "steals");
  adder(to.Blocks, add.Blocks, "blocks");
  adder(to.Disqualifications, disqualifications, "disqualifications");
  adder(to.PersonalFouls, add.PersonalFouls, "personal fouls");
}

// The season technicals of a club's own and opponents' lines stay within their byte for any
// one game's addition.
constexpr std::uint8_t kSeasonTechnicalsHold = 240;

void AddSeasonLine(StatLine& to, const StatLine& game, LimitedAdder& adder) {
  AddCounts(to, game, game.Disqualifications, adder);
  // Cut back before the addition, so a count of 250 and a game with 3 end at 243. This is the one
  // season count here that can go down.
  if (to.Technicals > kSeasonTechnicalsHold) to.Technicals = kSeasonTechnicalsHold;
  adder(to.Technicals, game.Technicals, "technicals");
}

// Checks the table's bounds only, not whether the slot holds a team of the league.
bool ValidTeam(const Session& s, int team) {
  return team >= 0 && static_cast<std::size_t>(team) < s.league.TeamTable.size();
}

}  // namespace

// Works in three steps per side: clear a copy, add every rostered player's line, write the counted
// fields back. Posting follows only after both sides are done, because each club also receives the
// other side's totals.
void SumTeamGameTotals(Session& s) {
  Game& g = s.game;
  if (g.GameOver) g.ImportedBoxTotals = true;
  const int foulOutLimit = s.league.RulesRecord.FoulOutLimit;
  for (int side = 1; side <= 2; ++side) {
    StatLine& totals = g.Side(side).TeamGameStatLines;
    StatLine counted = totals;  // the fields the totals do not rebuild keep their values
    // The fields cleared here, those added below and those written back must stay the same set.
    // One not cleared would grow with each call, and one not written back would be lost.
    counted.FieldGoalsAttempted = counted.FieldGoalsMade = counted.ThreesAttempted = counted.ThreesMade = 0;
    counted.FreeThrowsAttempted = counted.FreeThrowsMade = counted.Rebounds = counted.OffensiveRebounds = 0;
    counted.Assists = counted.Steals = counted.Blocks = counted.Turnovers = counted.PersonalFouls = 0;
    counted.Disqualifications = 0;
    counted.Technicals = 0;
    LimitedAdder adder(s, "Game totals of side " + std::to_string(side));
    const RosterBlock& roster = s.Rosters[static_cast<std::size_t>(side)];
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& player = roster[slot];
      // Team number 0 marks an empty roster slot.
      if (player.TeamNumber == 0) continue;
      const StatLine& line = player.Stats[2];
      // Disqualifications are worked out anew from the fouls: with a limit of 6, a line of 6 fouls
      // counts one and a line of 5 none. A limit of 0 means nobody fouls out.
      AddCounts(counted, line, foulOutLimit != 0 && line.PersonalFouls == foulOutLimit ? 1 : 0, adder);
      adder(counted.Technicals, line.Technicals, "technicals");
    }
    totals.FieldGoalsAttempted = counted.FieldGoalsAttempted;
    totals.FieldGoalsMade = counted.FieldGoalsMade;
    totals.ThreesAttempted = counted.ThreesAttempted;
    totals.ThreesMade = counted.ThreesMade;
    totals.FreeThrowsAttempted = counted.FreeThrowsAttempted;
    totals.FreeThrowsMade = counted.FreeThrowsMade;
    totals.Rebounds = counted.Rebounds;
    totals.OffensiveRebounds = counted.OffensiveRebounds;
    totals.Assists = counted.Assists;
    totals.Steals = counted.Steals;
    totals.Blocks = counted.Blocks;
    totals.Turnovers = counted.Turnovers;
    totals.PersonalFouls = counted.PersonalFouls;
    totals.Disqualifications = counted.Disqualifications;
    totals.Technicals = counted.Technicals;
  }
  // Later calls for a posted game still refresh the game totals above but leave the season totals
  // alone.
  if (!g.GameOver || g.GameMode != "L" || g.TeamTotalsPosted) return;
  PostTeamGameTotals(s);
  g.TeamTotalsPosted = true;
}

// Each club gets its own line in Stats[0] and the other side's in Stats[1], so both sides' game
// totals must be complete before this runs.
void PostTeamGameTotals(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    const int team = s.SideTeams[static_cast<std::size_t>(side)];
    if (!ValidTeam(s, team)) {
      s.box.Note("Game totals of side " + std::to_string(side) + " not posted: team number " +
                 std::to_string(team) + " is outside the team table");
      // Only this side is skipped; the other club still gets both of its lines.
      continue;
    }
    TeamRecord& club = s.league.TeamTable[static_cast<std::size_t>(team)];
    const StatLine& own = g.Side(side).TeamGameStatLines;
    const StatLine& other = g.Side(OtherSide(side)).TeamGameStatLines;
    const std::string who = "Season totals of team " + std::to_string(team);
    LimitedAdder adder(s, who);
    AddSeasonLine(club.Stats[0], own, adder);
    // A separate adder, so that a held field is noted for the opponents' line even when the club's
    // own line has already noted the same one.
    LimitedAdder opponents(s, who + " (opponents)");
    AddSeasonLine(club.Stats[1], other, opponents);
    // Side 2 is the home side. Its line goes into the home totals in addition to the season totals
    // above.
    if (side == 2) {
      LimitedAdder home(s, who + " (home games)");
      AddCounts(club.HomeStats[0], own, own.Disqualifications, home);
      // Added directly, without the cut to 240 that the season lines get, so only the field's own
      // limit holds it.
      home(club.HomeStats[0].Technicals, own.Technicals, "technicals");
    }
  }
}

}  // namespace zo
