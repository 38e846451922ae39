/*
 * Prepares a league's files for a new season: scales real statistics to 82 games, merges a
 * player's rows from several teams into one free agent, prints check lists and applies repairs to
 * every team. The statistics and combination tools change a LeagueFiles copy in memory and pass it
 * to CommitLeague at the end, so an early return writes nothing. The repairs go through
 * SaveEveryTeam, which passes the teams one at a time through the session's roster block 1 and
 * gathers their saves in a single commit. Combining has a fixed order: CreateComboPlayers appends
 * the merged records, then GenerateComboPlayerRatings rates them from their team rows. CopyBios
 * works on two folders and needs no session.
 */
#include "devtools/SeasonTools.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/Colleges.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "rosters/CoachingDefaults.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// Team numbers from 1 to this one count as teams in the loops and tests below; free agents are
// recognised by kFreeAgentTeam instead.
constexpr int kLastLeagueTeam = 720;

// Converting a double outside T's range to an integer is undefined, so the value is clamped first:
// 300 becomes 255 in a std::uint8_t field. A fraction is cut off, so callers that want rounding do
// it beforehand.
template <class T>
T Held(double v) {
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  return static_cast<T>(std::clamp(v, lo, hi));
}

// Rounds to the nearest whole number by adding 0.5 before Int: 41 at a factor of 1.64 is 67.24,
// stored as 67.
template <class T>
void Scale(T& field, double factor) {
  field = Held<T>(static_cast<double>(Int(field * factor + 0.5)));
}

// Sums in double, so a narrow field stops at its largest value instead of wrapping round.
template <class T>
void Add(T& field, double more) {
  field = Held<T>(static_cast<double>(field) + more);
}

int RealGames(const TeamRecord& t) { return t.RealWins + t.RealLosses; }

// Compares the stored text exactly, case and padding included, so any code that writes a name must
// pad it to the same width as the others.
bool SameName(const PlayerRecord& a, const PlayerRecord& b) {
  return a.LastName == b.LastName && a.FirstName == b.FirstName;
}

std::string FullName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// The range tests stand first so that InLeague is asked only about a number that has a team
// record.
bool LeagueTeam(const LeagueFiles& l, int team) {
  return team >= 1 && team <= kLastLeagueTeam && static_cast<std::size_t>(team) < l.teams.size() && l.InLeague(team);
}

// The free-agent totals of the 82-game tool: the first team record gives, the later ones add.
void AddFreeAgentLine(StatLine& to, const StatLine& from, bool first) {
  // Assigning on the first row discards the free agent's old totals; without it they would be
  // counted on top of the sum of his team rows.
  auto put = [first](auto& field, auto value) {
    if (first) field = value;
    else Add(field, static_cast<double>(value));
  };
  put(to.Games, from.Games);
  put(to.GamesStarted, from.GamesStarted);
  put(to.Minutes, from.Minutes);
  put(to.Assists, from.Assists);
  put(to.Rebounds, from.Rebounds);
  put(to.OffensiveRebounds, from.OffensiveRebounds);
  put(to.Steals, from.Steals);
  put(to.Blocks, from.Blocks);
  put(to.Turnovers, from.Turnovers);
  put(to.PersonalFouls, from.PersonalFouls);
  put(to.Disqualifications, from.Disqualifications);
  put(to.FieldGoalsAttempted, from.FieldGoalsAttempted);
  put(to.FieldGoalsMade, from.FieldGoalsMade);
  put(to.ThreesAttempted, from.ThreesAttempted);
  put(to.ThreesMade, from.ThreesMade);
  put(to.FreeThrowsAttempted, from.FreeThrowsAttempted);
  put(to.FreeThrowsMade, from.FreeThrowsMade);
  put(to.Dunks, from.Dunks);
  put(to.Technicals, from.Technicals);
  put(to.Flagrant2Fouls, from.Flagrant2Fouls);
  put(to.Ejections, from.Ejections);
}

// Each total is rounded on its own. With one shared factor the rounding keeps order, so shots made
// cannot pass shots attempted unless they did before.
void ScaleLine(StatLine& line, double f) {
  Scale(line.Games, f);
  Scale(line.GamesStarted, f);
  Scale(line.Assists, f);
  Scale(line.Rebounds, f);
  Scale(line.OffensiveRebounds, f);
  Scale(line.Minutes, f);
  Scale(line.Steals, f);
  Scale(line.Blocks, f);
  Scale(line.PersonalFouls, f);
  Scale(line.FieldGoalsAttempted, f);
  Scale(line.FieldGoalsMade, f);
  Scale(line.ThreesAttempted, f);
  Scale(line.ThreesMade, f);
  Scale(line.FreeThrowsAttempted, f);
  Scale(line.FreeThrowsMade, f);
  Scale(line.Disqualifications, f);
  Scale(line.Turnovers, f);
  Scale(line.Technicals, f);
  Scale(line.Dunks, f);
  Scale(line.Flagrant2Fouls, f);
  Scale(line.Ejections, f);
  // A player can have more games than his team's real record: 41 games with a team at 40 gives a
  // factor of 2.05 and 84 games, held here to 82.
  line.Games = std::min<std::int16_t>(line.Games, 82);
  line.GamesStarted = std::min<std::int16_t>(line.GamesStarted, 82);
}

std::vector<int> LeagueTeams(const LeagueFiles& l) {
  std::vector<int> teams;
  for (int t = 1; t <= kLastLeagueTeam && static_cast<std::size_t>(t) < l.teams.size(); ++t)
    if (l.InLeague(t)) teams.push_back(t);
  return teams;
}

// The records of team `t`'s roster list that still belong to it.
std::vector<const PlayerRecord*> TeamPlayers(const LeagueFiles& l, int t) {
  // The pointers lead into l.players, so they hold only while `l` lives and its player vector is
  // not resized.
  std::vector<const PlayerRecord*> players;
  for (std::int16_t r : l.teams[static_cast<std::size_t>(t)].Roster) {
    // Empty roster places and numbers beyond the player file are passed over before the record is
    // looked up.
    if (r <= 0 || static_cast<std::size_t>(r) >= l.players.size()) continue;
    const PlayerRecord& p = l.players[static_cast<std::size_t>(r)];
    if (p.TeamNumber == t) players.push_back(&p);
  }
  return players;
}

// Every league team loaded into roster block 1, changed by `work` and saved, all in one commit.
template <class Work>
ImportOutcome SaveEveryTeam(Session& s, const CommitOptions& options, Work work, const std::string& done) {
  // The team table is reloaded first because the list of league teams below is taken from it.
  LoadTeams(s.league);
  std::vector<int> teams;
  for (int t = 1; t <= kLastLeagueTeam; ++t)
    if (s.league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);
  LeagueCommit commit(fs::path(s.league.LeagueFolder), WithCaches(options, s.league.Commits.get()));
  for (int t : teams) {
    // Block 1 is reused for every team, so whatever was loaded there before is replaced, and
    // `work` must be finished with it when it returns.
    s.SideTeams[1] = t;
    LoadTeam(s, 1, t);
    work(t, s.Rosters[1]);
    const SaveTeamResult saved = AddTeamSave(s, 1, t, commit);
    if (!saved.saved()) {
      // Returning before commit.Commit() leaves out the teams already gathered too. The table is
      // reloaded because `work` may have changed it in memory, as SetSeasonYear2022 does.
      LoadTeams(s.league);
      return {false, saved.message};
    }
  }
  commit.Commit();
  // The in-memory tables are read again after the commit so that they match the files just
  // written.
  LoadTeams(s.league);
  LoadPlayerDatabase(s.league);
  s.app.RebuildNews = true;
  return {true, done};
}

}  // namespace

// ---- 82-game scaling ----

ImportOutcome Base82Stats(Session& s, const SheetQuestion& ask, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  // Tested before the question is asked: any win or loss in team 1's own record, as opposed to its
  // real-season record, ends the tool.
  if (l.teams.size() > 1 && l.teams[1].Wins + l.teams[1].Losses != 0) return {false, kBase82AlreadyDone};
  if (!ask(kBase82Question, true)) return {false, ""};

  // The identity tests read the records as they stood before any was scaled; scaling leaves
  // names, ages and teams as they are, so one copy serves.
  const std::vector<PlayerRecord> before = l.players;
  auto teamGames = [&](int team) {
    return team >= 1 && team <= kLastLeagueTeam ? RealGames(l.teams[static_cast<std::size_t>(team)]) : 0;
  };
  for (std::size_t k = 1; k < l.players.size(); ++k) {
    PlayerRecord& p = l.players[k];
    if (p.TeamNumber < 1 || p.TeamNumber > kLastLeagueTeam) continue;
    const int games = teamGames(p.TeamNumber);
    if (games == 0) continue;  // no factor: the line stays
    // A player with rows on several teams gets the smallest of their factors on each row that is
    // scaled. With teams at 50 and 41 real games the factors are 1.64 and 2.0, and both rows use
    // 1.64, which keeps their proportions.
    double factor = 82.0 / games;
    for (std::size_t j = 1; j < before.size(); ++j) {
      const PlayerRecord& o = before[j];
      if (j == k || o.TeamNumber < 1 || o.TeamNumber > kLastLeagueTeam) continue;
      if (!SameName(o, p) || o.Age != p.Age) continue;
      const int other = teamGames(o.TeamNumber);
      if (other > 0) factor = std::min(factor, 82.0 / other);
    }
    ScaleLine(p.Stats[0], factor);
  }

  // Runs after the scaling loop because free agents are built from the scaled team rows. Here a
  // match needs the same name and height, where the loop above needs name and age.
  for (std::size_t k = 1; k < l.players.size(); ++k) {
    PlayerRecord& fa = l.players[k];
    if (fa.TeamNumber != kFreeAgentTeam) continue;
    // Stays true when no team row matches; the free agent's line is then left as it was.
    bool first = true;
    for (std::size_t j = 1; j < l.players.size(); ++j) {
      const PlayerRecord& o = l.players[j];
      if (j == k || o.TeamNumber <= 0 || o.TeamNumber == kFreeAgentTeam) continue;
      if (!SameName(o, fa) || o.HeightFeet != fa.HeightFeet || o.HeightInches != fa.HeightInches) continue;
      AddFreeAgentLine(fa.Stats[0], o.Stats[0], first);
      first = false;
    }
  }

  // The teams' real records change only now, since the factors above are computed from them;
  // scaled earlier, they would give 82 / 82 and leave the players' lines unscaled.
  const std::vector<int> teams = LeagueTeams(l);
  std::string unscaled;
  for (int t : teams) {
    TeamRecord& team = l.teams[static_cast<std::size_t>(t)];
    const int games = RealGames(team);
    if (games == 0) {
      unscaled += "\n" + Trim(team.City);
      continue;
    }
    // Only wins are rounded and losses take the rest, so the two always make 82: 33-17 gives
    // 54.12, hence 54-28.
    const int wins = static_cast<int>(std::min<long long>(82, Int(team.RealWins * 82.0 / games + 0.5)));
    team.RealWins = static_cast<std::uint8_t>(wins);
    team.RealLosses = static_cast<std::uint8_t>(82 - wins);
  }
  CommitLeague(s, l, teams, {}, options);
  std::string message = kBase82Done;
  if (!unscaled.empty()) message += "\nNo real games, not scaled:" + unscaled;
  return {true, message};
}

// ---- combined free agents ----

std::vector<int> CreateComboPlayers(LeagueFiles& l) {
  // Fixed before anything is appended, so the merged records are never scanned as sources
  // themselves.
  const std::size_t original = l.players.size();  // records 1..original-1
  // Marks rows already merged into an earlier one, so a player with three rows yields one combined
  // record, not a second from his last two.
  std::vector<bool> used(original, false);
  std::vector<int> appended;
  // Both rows must be on league teams, which keeps free agents out of the merge.
  auto identity = [&](const PlayerRecord& a, const PlayerRecord& b) {
    return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Weight == b.Weight && a.Age == b.Age &&
           LeagueTeam(l, a.TeamNumber) && LeagueTeam(l, b.TeamNumber);
  };
  for (std::size_t s = 1; s < original; ++s) {
    if (used[s]) continue;
    std::vector<std::size_t> others;
    for (std::size_t i = s + 1; i < original; ++i)
      if (!used[i] && identity(l.players[s], l.players[i])) others.push_back(i);
    if (others.empty()) continue;
    // A copy, not a reference, because the push_back below may move the vector. Biography and
    // ratings come from the player's first row, whose statistics are already in the line, so only
    // the other rows are added.
    PlayerRecord combo = l.players[s];
    // The size before the append is the index the record will take, so number and place agree:
    // with records 1 to 500 the vector's size is 501, and so is the new number.
    combo.RecordNumber = static_cast<std::int16_t>(l.players.size());
    combo.TeamNumber = kFreeAgentTeam;
    combo.OriginalTeam = Space(3);
    StatLine& line = combo.Stats[0];
    for (std::size_t i : others) {
      used[i] = true;
      const StatLine& add = l.players[i].Stats[0];
      Add(line.Games, add.Games);
      Add(line.GamesStarted, add.GamesStarted);
      Add(line.Minutes, add.Minutes);
      Add(line.FieldGoalsMade, add.FieldGoalsMade);
      Add(line.FieldGoalsAttempted, add.FieldGoalsAttempted);
      Add(line.FreeThrowsMade, add.FreeThrowsMade);
      Add(line.FreeThrowsAttempted, add.FreeThrowsAttempted);
      Add(line.ThreesMade, add.ThreesMade);
      Add(line.ThreesAttempted, add.ThreesAttempted);
      Add(line.Rebounds, add.Rebounds);
      Add(line.OffensiveRebounds, add.OffensiveRebounds);
      Add(line.Assists, add.Assists);
      Add(line.Steals, add.Steals);
      Add(line.Blocks, add.Blocks);
      Add(line.PersonalFouls, add.PersonalFouls);
      Add(line.Disqualifications, add.Disqualifications);
    }
    appended.push_back(combo.RecordNumber);
    l.players.push_back(std::move(combo));
  }
  return appended;
}

// Takes the largest remaining entry three times. The strict comparison gives a tie to the lower
// position and never picks one without minutes: {100, 300, 300, 0, 0} gives 2, 3, 1, and {0, 500,
// 0, 0, 0} gives 2, 0, 0.
PositionPicks PickComboPositions(const std::array<double, 5>& minutes) {
  int picks[3] = {0, 0, 0};
  bool chosen[5] = {false, false, false, false, false};
  for (int& pick : picks) {
    double best = 0;
    for (int p = 0; p < 5; ++p)
      if (!chosen[p] && minutes[static_cast<std::size_t>(p)] > best) {
        best = minutes[static_cast<std::size_t>(p)];
        pick = p + 1;
      }
    if (pick > 0) chosen[pick - 1] = true;
  }
  return {picks[0], picks[1], picks[2]};
}

// Rates every free agent in `l`, not just newly combined ones, from the team rows of the same name
// and age, weighted by minutes. A No to `missing` ends the pass with false; free agents handled
// before it keep their new values in `l`.
bool GenerateComboPlayerRatings(LeagueFiles& l, const MissingQuestion& missing, bool justCreatingRookies) {
  using Rating = std::uint8_t PlayerRecord::*;
  // RealInsidePct must stay last: the averaging loop below stops one short of the end, and the
  // last entry is rounded to tens separately.
  static constexpr Rating kRatings[] = {
      &PlayerRecord::OffenseRating,          &PlayerRecord::PassingRating,          &PlayerRecord::InsideRating,
      &PlayerRecord::OutsideRating,          &PlayerRecord::ThreeRating,            &PlayerRecord::FastbreakRating,
      &PlayerRecord::DriveRating,            &PlayerRecord::DefensiveReboundRating, &PlayerRecord::OffensiveReboundRating,
      &PlayerRecord::ForceTurnoverRating,    &PlayerRecord::DefenseInsideRating,    &PlayerRecord::DefenseOutsideRating,
      &PlayerRecord::RealInsidePct};
  constexpr std::size_t kCount = std::size(kRatings);
  for (std::size_t b = 1; b < l.players.size(); ++b) {
    if (l.players[b].TeamNumber != kFreeAgentTeam) continue;
    // Works on a copy that is stored only at the end, so a free agent passed over midway keeps his
    // positions and ratings.
    PlayerRecord fa = l.players[b];
    fa.PrimaryPosition = fa.SecondaryPosition = fa.SpotPosition = 0;
    std::array<double, 5> at{};
    std::array<double, kCount> sums{};
    double total = 0;
    bool matched = false;
    for (const PlayerRecord& i : l.players) {
      if (i.TeamNumber < 1 || i.TeamNumber > kLastLeagueTeam) continue;
      if (!SameName(i, fa) || i.Age != fa.Age) continue;
      matched = true;
      const double w = i.Stats[0].Minutes;
      // Splits a row's minutes 80, 15 and 5 percent over its three positions: 1000 minutes with
      // primary 2 and secondary 3 add 800 and 150. A position outside 1 to 5 adds nothing.
      auto share = [&](std::uint8_t position, double part) {
        if (position >= 1 && position <= 5) at[position - 1u] += part * w;
      };
      share(i.PrimaryPosition, 0.8);
      share(i.SecondaryPosition, 0.15);
      share(i.SpotPosition, 0.05);
      total += w;
      for (std::size_t r = 0; r < kCount; ++r) sums[r] += static_cast<double>(i.*kRatings[r]) * w;
    }
    if (!matched) {
      if (justCreatingRookies) continue;
      if (!missing("Missing:" + FixedText(fa.FirstName, 15) + FixedText(fa.LastName, 20))) return false;
    }
    // Reached without minutes when the rows have none or when `missing` was answered Yes; going on
    // would divide by zero.
    if (total == 0) continue;
    // An 8 over 1000 minutes and a 6 over 500 average 7.33, stored as 7.
    for (std::size_t r = 0; r + 1 < kCount; ++r) fa.*kRatings[r] = Held<std::uint8_t>(static_cast<double>(Int(sums[r] / total + 0.5)));
    // Rounded to the nearest ten: an average of 47 becomes 50, one of 44 becomes 40.
    fa.RealInsidePct = Held<std::uint8_t>(static_cast<double>(Int(sums[kCount - 1] / total / 10 + 0.5) * 10));
    fa.DefenseRatingsMarker = PlayerRecord::kDefenseRatingsDone;
    const PositionPicks picks = PickComboPositions(at);
    fa.PrimaryPosition = static_cast<std::uint8_t>(picks.primary);
    fa.SecondaryPosition = static_cast<std::uint8_t>(picks.secondary);
    fa.SpotPosition = static_cast<std::uint8_t>(picks.spot);
    l.players[b] = std::move(fa);
  }
  return true;
}

ImportOutcome CreateComboPlayersTool(Session& s, const SheetQuestion& ask, const MissingQuestion& missing,
                                     CommitOptions options) {
  if (!ask(kComboQuestion, true)) return {false, ""};
  LeagueFiles l = ReadLeague(s);
  // Existing free agents are detached first, so the rating pass below meets only the records
  // appended here. Those always find their own source rows, so `missing` is not called on this
  // path.
  for (PlayerRecord& p : l.players)
    if (p.TeamNumber == kFreeAgentTeam) p.TeamNumber = 0;
  // Must be taken before CreateComboPlayers lengthens the vector.
  const int original = static_cast<int>(l.players.size()) - 1;  // records 1..original
  const std::vector<int> appended = CreateComboPlayers(l);
  GenerateComboPlayerRatings(l, missing);
  CommitLeague(s, l, {}, appended, options);
  // The season statistics import checks the players it adds against the records that were
  // there before the combinations.
  s.devTools.OriginalPlayerCount = original;
  return {true, kComboDone};
}

ImportOutcome ComboPlayerRatingsTool(Session& s, const MissingQuestion& missing, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  // Names are corrected before rating because rows are matched by exact name. The fixes apply in
  // table order, so a later one sees the names an earlier one has already changed.
  for (const ComboNameFix& fix : kComboNameFixes)
    for (PlayerRecord& p : l.players) {
      if (FullName(p) != fix.fullName) continue;
      // A null part leaves that half of the name alone; the new text is brought to the field's
      // width so that SameName can match it.
      if (fix.firstName) p.FirstName = FixedText(fix.firstName, 15);
      if (fix.lastName) p.LastName = FixedText(fix.lastName, 20);
    }
  GenerateComboPlayerRatings(l, missing);
  CommitLeague(s, l, {}, {}, options);
  return {true, kComboDone};
}

// ---- check lists ----

TextReport MissingPositionsOrHeightsList(const Session& s) {
  const LeagueFiles l = ReadLeague(s);
  TextReport report;
  report.kind = kDataReportKind;
  for (int t : LeagueTeams(l)) {
    const auto players = TeamPlayers(l, t);
    // One player without a height or primary position is enough to list the team, once; a team
    // with no players is not listed.
    if (std::any_of(players.begin(), players.end(),
                    [](const PlayerRecord* p) { return p->HeightFeet == 0 || p->PrimaryPosition == 0; }))
      report.lines.push_back(FixedText(l.teams[static_cast<std::size_t>(t)].City, 20));
  }
  return report;
}

TextReport MissingCollegeList(Session& s) {
  EnsureCollegeList(s.colleges);
  // Keys and player names are both upper-cased, so case does not matter, but the whole "First
  // Last" must agree.
  std::vector<std::string> keys;
  for (int k = 0; k < s.colleges.CollegeCount && static_cast<std::size_t>(k) < s.colleges.Entries.size(); ++k)
    keys.push_back(UCase(s.colleges.Entries[static_cast<std::size_t>(k)].Key));
  const LeagueFiles l = ReadLeague(s);
  TextReport report;
  report.kind = kDataReportKind;
  for (int t : LeagueTeams(l))
    for (const PlayerRecord* p : TeamPlayers(l, t)) {
      const std::string name = FullName(*p);
      if (std::find(keys.begin(), keys.end(), UCase(name)) == keys.end())
        report.lines.push_back(name + "," + "Year, null, none");
    }
  return report;
}

TextReport DebutPlayersList(const Session& s, int& count) {
  const LeagueFiles l = ReadLeague(s);
  TextReport report;
  count = 0;
  for (int t : LeagueTeams(l)) {
    const int year = l.teams[static_cast<std::size_t>(t)].SeasonYear;
    for (const PlayerRecord* p : TeamPlayers(l, t)) {
      // A debut year of 0 counts as a debut too: in a 2022 season, players with 2022 or 0 are
      // listed and one with 2019 is not. The line shows the team's season year in either case.
      if (p->DebutYear != year && p->DebutYear != 0) continue;
      ++count;
      report.lines.push_back(FullName(*p) + "," + std::to_string(year) + ", null,");
    }
  }
  return report;
}

// ---- league repairs ----

ImportOutcome DefaultRatingsAllTeams(Session& s, DefaultRatingChoices choices, CommitOptions options) {
  // `choices` is a copy, and these flags are switched on whatever the caller passed; its other
  // settings go through unchanged.
  choices.Scoring = choices.RealInsidePct = choices.Shooting = choices.Passing = choices.Rebounding = true;
  choices.Defense = choices.AllSeason = choices.Durability = choices.Sportsmanship = true;
  choices.Salary = choices.Clutch = choices.Dunk = true;
  return SaveEveryTeam(
      s, options, [&](int team, RosterBlock&) { RateLoadedTeam(s, 1, team, choices); }, kRatingsDefaulted);
}

ImportOutcome ClearSchools(Session& s, const SheetQuestion& ask, CommitOptions options) {
  if (!ask(kClearSchoolsQuestion, true)) return {false, ""};
  return SaveEveryTeam(
      s, options,
      [](int, RosterBlock& block) {
        // The slots count from 1, and the blank is spaces rather than an empty string.
        for (int slot = 1; slot <= 30; ++slot) block[slot].School = Space(25);
      },
      kComboDone);
}

ImportOutcome RebuildDepthCharts(Session& s, const SheetQuestion& ask, CommitOptions options) {
  if (!ask(kDepthChartsQuestion, false)) return {false, ""};
  return SaveEveryTeam(
      s, options,
      [&](int team, RosterBlock& block) {
        // Cleared first so that no place from the old chart remains where the computer's chart
        // sets none.
        for (int slot = 1; slot <= 30; ++slot) block[slot].DepthChart.fill(0);
        SetComputerDepthChart(s, 1, team);
      },
      kDepthChartsDone);
}

ImportOutcome SetSeasonYear2022(Session& s, CommitOptions options) {
  return SaveEveryTeam(
      s, options,
      [&](int team, RosterBlock& block) {
        // The year is kept both in the team table and in each player's record, so both are set
        // before SaveEveryTeam saves the team.
        s.league.TeamTable[static_cast<std::size_t>(team)].SeasonYear = kToolSeasonYear;
        for (int slot = 1; slot <= 30; ++slot) block[slot].SeasonYear = kToolSeasonYear;
      },
      kComboDone);
}

ImportOutcome CopyBios(const fs::path& sourceFolder, const fs::path& targetFolder, CommitOptions options) {
  const fs::path sourceFile = ResolveInFolder(sourceFolder, kPlayerFile);
  const fs::path targetFile = ResolveInFolder(targetFolder, kPlayerFile);
  std::error_code ec;
  if (!fs::exists(sourceFile, ec)) return {false, "No player file in " + sourceFolder.string()};
  if (!fs::exists(targetFile, ec)) return {false, "No player file in " + targetFolder.string()};
  const auto source = ReadRecords<PlayerRecord>(sourceFile, PlayerRecord::kFileLength, 0.5);
  auto target = ReadRecords<PlayerRecord>(targetFile, PlayerRecord::kFileLength, 0.5);
  // Records are paired by their place in the file, not by name, so both files must list the same
  // players in the same order. With 480 source and 500 target records, the last 20 of the target
  // stay as they are.
  const std::size_t n = std::min(source.size(), target.size());
  for (std::size_t k = 0; k < n; ++k) {
    target[k].FirstName = source[k].FirstName;
    target[k].LastName = source[k].LastName;
    target[k].ShortName = source[k].ShortName;
    target[k].Uniform = source[k].Uniform;
    target[k].School = source[k].School;
    target[k].DebutYear = source[k].DebutYear;
  }
  LeagueCommit commit(targetFolder, options);
  // The whole target file is encoded again; everything but the six copied fields keeps the
  // target's own values.
  const std::vector<std::uint8_t> bytes = EncodeRecords(target, PlayerRecord::kFileLength);
  commit.ReplaceFile(kPlayerFile, std::string(bytes.begin(), bytes.end()));
  commit.Commit();
  return {true, "Bios copied:" + Str(static_cast<long long>(n))};
}

}  // namespace zo
