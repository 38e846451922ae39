/*
 * Builds the dashboard's grid, limit lists and captions from the loaded league, and turns its
 * clicks and menu choices into changes in the session and the league files. A change to game
 * plans, coach letters or rosters is made in memory first, gathered into one LeagueCommit, and
 * undone in memory if the commit fails. The two limit lists save the rules directly, with their
 * own restore. The roster and coaching tools share RunOverTeams, which uses roster block 1 as the
 * work area for one team after another, so a finished run leaves its last team there.
 */
#include "league/Dashboard.h"

#include <memory>
#include <utility>

#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Schedule.h"
#include "league/ActiveRoster.h"
#include "league/LeagueReset.h"
#include "league/RosterNeeds.h"
#include "league/RotationGrid.h"
#include "rosters/CoachingDefaults.h"
#include "rosters/ComputerGamePlan.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamPayroll.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "season/PostGameUpdate.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int v) { return static_cast<std::size_t>(v); }

// Team numbers start at 1, so entry 0 is refused, and a number past the end of the table is simply
// not a league team. Callers go on to index GamePlans with the same number, so that table has to
// reach as far.
bool LeagueTeam(const League& league, int t) {
  return t >= 1 && t <= kLeagueTeamSlots && At(t) < league.TeamTable.size() && league.TeamTable[At(t)].InLeague == 1;
}

// The 20-character field as the file holds it: padded with blanks, cut at 20.
std::string Field20(const std::string& text) {
  std::string s = text.substr(0, 20);
  s.resize(20, ' ');
  return s;
}

// 1 alone means computer; another byte shows as human. The toggles and ToolRunTeams read the byte
// the same way.
const char* Who(std::uint8_t computer) { return computer == 1 ? "Computer" : "Human"; }

std::string PlayersItem(int n) { return std::to_string(n) + " Players"; }

// Takes the record from memory, so the caller must change league.GamePlans before calling.
void WritePlan(const League& league, int team, LeagueCommit& commit) {
  commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, league.GamePlans[At(team)]);
}

// The schedule read into the commit (a load that rewrites the file writes there too), each of
// the coaches' letters set by `letter`, and saved into the same commit.
void RewriteCoachLetters(Session& s, LeagueCommit& commit,
                         const std::function<void(ScheduleGameRecord&)>& letter) {
  // A view of the bytes, not a copy: it is valid only while the vector lives and stays unchanged.
  const auto text = [](const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  // The load works on the session's own schedule table, which is why callers keep a
  // PlansAndSchedule before they come here.
  LoadSchedule(s.league, s.rng(), [&](const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    commit.ReplaceFile(path.filename().string(), text(bytes));
  });
  // Games are numbered from 1; the second test guards against a count larger than the table.
  for (int g = 1; g <= s.league.ScheduleCount && At(g) < s.league.ScheduleTable.size(); ++g)
    letter(s.league.ScheduleTable[At(g)]);
  SaveScheduleInto(s, commit);
}

// The schedule and the game plans in memory, put back when a change fails before its commit.
struct PlansAndSchedule {
  explicit PlansAndSchedule(const League& league)
      : plans(league.GamePlans), schedule(league.ScheduleTable), count(league.ScheduleCount) {}
  // Moves the copies out, so it can be used once. References into the old tables must not be used
  // afterwards.
  void Restore(League& league) {
    league.GamePlans = std::move(plans);
    league.ScheduleTable = std::move(schedule);
    league.ScheduleCount = count;
  }
  GamePlanTable plans;
  std::vector<ScheduleGameRecord> schedule;
  int count;
};

}  // namespace

// ---- the grid ----

std::vector<int> DashboardTeamOrder(const League& league) {
  std::vector<int> order;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (LeagueTeam(league, t)) order.push_back(t);
  std::vector<std::string> cities;
  for (int t : order) cities.push_back(Field20(league.TeamTable[At(t)].City));
  const std::size_t n = order.size();
  // The two lists are swapped together so that cities[i] stays the city of order[i]. The sort does
  // not keep equal cities in team order: with teams 1 and 2 in city B and team 3 in city A, the
  // first pass swaps 1 and 3, giving 3, 2, 1, and the equal pair then stays that way. A library
  // sort could change the rows' order.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      if (cities[i].compare(cities[j]) > 0) {
        std::swap(cities[i], cities[j]);
        std::swap(order[i], order[j]);
      }
  return order;
}

std::vector<DashboardRow> DashboardRows(const League& league) {
  std::vector<DashboardRow> rows;
  for (int t : DashboardTeamOrder(league)) {
    const TeamRecord& team = league.TeamTable[At(t)];
    const GamePlanRecord& plan = league.GamePlans[At(t)];
    int roster = 0, active = 0;
    for (std::int16_t p : team.Roster) {
      // Zero or a negative number is an empty slot; a number past the database is skipped too.
      if (p <= 0 || At(p) >= league.PlayerDatabase.size()) continue;
      const PlayerRecord& player = league.PlayerDatabase[At(p)];
      // A slot can list a player whose own record names another team; such a player counts neither
      // as roster nor as active.
      if (player.TeamNumber != t) continue;
      ++roster;
      if (player.InactiveStatus == 0) ++active;
    }
    DashboardRow row;
    row.team = t;
    // The cells must stay in the order of DashboardColumn, with the empty third one as the spacer.
    row.cells = {" " + Field20(team.City), " " + Field20(team.CoachName), "", std::to_string(roster),
                 std::to_string(active), Who(plan.ComputerGm), Who(plan.ComputerCoach)};
    rows.push_back(std::move(row));
  }
  return rows;
}

// ---- the limit lists ----

std::vector<std::string> ActiveLimitItems() {
  std::vector<std::string> items{"No Limit"};
  for (int n = 8; n <= 20; ++n) items.push_back(PlayersItem(n));
  return items;
}

std::vector<std::string> MaxLimitItems() {
  std::vector<std::string> items{"No Limit"};
  for (int n = 10; n <= 30; ++n) items.push_back(PlayersItem(n));
  return items;
}

DashboardLimits DashboardActivation(const League& league) {
  const RulesRecord& rules = league.RulesRecord;
  DashboardLimits d;
  const int max = rules.MaxRosterLimit, active = rules.ActiveRosterLimit;
  // 0 and 30 both mean no limit. ChooseMaxLimit stores 30 for "No Limit", so choosing "30 Players"
  // comes back as the first item on the next activation.
  const bool noMax = max == 0 || max == 30;
  // The lists begin at 10 and 8 players in item 1: a maximum of 15 selects item 6, an active limit
  // of 12 selects item 5.
  d.maxIndex = noMax ? 0 : max - 9;
  d.activeIndex = active == 0 ? 0 : active - 7;
  if (active == 0) d.activeCheck = {"Set ACTIVE Rosters To League Limit (N/A)", false};
  else d.activeCheck = {"Set ACTIVE Rosters To League Limit (" + std::to_string(active) + ")", true};
  // The window has always shown these two captions differently from the list clicks' ones.
  if (noMax) d.maxCheck = {"Reduce FULL Rosters To League Limit(30)", false};
  else d.maxCheck = {"Reduce FULL Rosters To League Limit (" + std::to_string(max) + ")", true};
  return d;
}

namespace {
// The caller has already changed the rules and passes the copy it took before. Putting that back
// on any exception keeps the rules in memory equal to what was last saved.
void SaveRulesOrRestore(League& league, const RulesRecord& before) {
  try {
    SaveRules(league);
  } catch (...) {
    league.RulesRecord = before;
    throw;
  }
}
}  // namespace

LimitCheck ChooseActiveLimit(Session& s, int index) {
  // An index outside the list counts as "No Limit". The last item, 13, is 20 players.
  if (index < 0 || index > 13) index = 0;
  RulesRecord& rules = s.league.RulesRecord;
  // A copy, not a reference: it must be taken before the limit is changed below.
  const RulesRecord before = rules;
  const int limit = index == 0 ? 0 : index + 7;
  rules.ActiveRosterLimit = static_cast<std::uint8_t>(limit);
  SaveRulesOrRestore(s.league, before);
  if (limit == 0) return {"Set ACTIVE Rosters To League Limit (N/A)", false};
  return {"Set ACTIVE Rosters To League Limit(" + std::to_string(limit) + ")", true};
}

LimitCheck ChooseMaxLimit(Session& s, int index) {
  if (index < 0 || index > 21) index = 0;
  RulesRecord& rules = s.league.RulesRecord;
  const RulesRecord before = rules;
  // Item 1 gives 10 and item 21 gives 30. Item 0 also gives 30, so both leave the check box
  // disabled.
  const int limit = index == 0 ? 30 : index + 9;
  rules.MaxRosterLimit = static_cast<std::uint8_t>(limit);
  SaveRulesOrRestore(s.league, before);
  return {"Reduce Rosters To MAX League Limit(" + std::to_string(limit) + ")", limit < 30};
}

// ---- toggles ----

DashboardClick DashboardDoubleClick(Session& s, const std::vector<DashboardRow>& rows, int row, int column,
                                    const CommitOptions& options) {
  // Grid row 2 is rows[0]; the headers and the spacer above it do nothing.
  if (row < 2 || At(row - 2) >= rows.size()) return DashboardClick::Nothing;
  const int team = rows[At(row - 2)].team;
  // The rows are the grid as it was shown, so the team is checked again against the league as it
  // is now.
  if (!LeagueTeam(s.league, team)) return DashboardClick::Nothing;
  League& league = s.league;
  GamePlanRecord& plan = league.GamePlans[At(team)];
  switch (column) {
    case kTeamColumn:
      // SideTeams[1] names the team in roster block 1, so the two are changed together.
      s.SideTeams[1] = team;
      LoadTeam(s, 1, team);
      return DashboardClick::OpenRoster;
    case kGmColumn: {
      // Just one byte changes here, so the old value is enough to undo it, even if it was neither
      // 0 nor 1.
      const std::uint8_t before = plan.ComputerGm;
      plan.ComputerGm = before == 1 ? 0 : 1;
      try {
        LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
        WritePlan(league, team, commit);
        commit.Commit();
      } catch (...) {
        plan.ComputerGm = before;
        throw;
      }
      return DashboardClick::Toggled;
    }
    case kCoachColumn: {
      // Copied before the plan changes, because the letters' rewrite also reloads and edits the
      // whole schedule. After Restore, `plan` refers to a table that has been replaced.
      PlansAndSchedule kept(league);
      const std::uint8_t now = plan.ComputerCoach == 1 ? 0 : 1;
      plan.ComputerCoach = now;
      const std::string letter = now == 1 ? "C" : "H";
      try {
        LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
        WritePlan(league, team, commit);
        RewriteCoachLetters(s, commit, [&](ScheduleGameRecord& g) {
          // Either side can be this team; the opponent's letter is left alone.
          for (int side = 0; side < 2; ++side)
            if (g.Teams[At(side)] == team) g.CoachTypes[At(side)] = letter;
        });
        commit.Commit();
      } catch (...) {
        kept.Restore(league);
        throw;
      }
      return DashboardClick::Toggled;
    }
    default:
      return DashboardClick::Nothing;
  }
}

void SetAllGeneralManagers(Session& s, bool computer, const CommitOptions& options) {
  League& league = s.league;
  PlansAndSchedule kept(league);
  try {
    LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
    // Plans are changed one by one ahead of the single commit, so a failure at a later team needs
    // Restore for those before it.
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      if (!LeagueTeam(league, t)) continue;
      league.GamePlans[At(t)].ComputerGm = computer ? 1 : 0;
      WritePlan(league, t, commit);
    }
    commit.Commit();
  } catch (...) {
    kept.Restore(league);
    throw;
  }
}

void SetAllCoaches(Session& s, bool computer, const CommitOptions& options) {
  League& league = s.league;
  PlansAndSchedule kept(league);
  const std::string letter = computer ? "C" : "H";
  try {
    LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      if (!LeagueTeam(league, t)) continue;
      league.GamePlans[At(t)].ComputerCoach = computer ? 1 : 0;
      WritePlan(league, t, commit);
    }
    // Both letters are set without looking at the teams, so no game keeps an old one.
    RewriteCoachLetters(s, commit, [&](ScheduleGameRecord& g) { g.CoachTypes = {letter, letter}; });
    commit.Commit();
  } catch (...) {
    kept.Restore(league);
    throw;
  }
}

// ---- the tool runs ----

std::string RosterToolsQuestion(const RosterTools& tools) {
  if (!tools.setActive && !tools.reduceToMax) return kNoRosterToolsText;
  if (tools.reduceToMax) return kReduceRostersQuestion;
  return {};
}

std::vector<int> ToolRunTeams(const League& league, ApplyTo applyTo, bool byGm) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    if (!LeagueTeam(league, t)) continue;
    const GamePlanRecord& plan = league.GamePlans[At(t)];
    // Roster tools choose teams by their GM and coaching tools by their coach, so one team can be
    // taken by one run and passed over by the other.
    const bool computer = (byGm ? plan.ComputerGm : plan.ComputerCoach) == 1;
    if (applyTo == ApplyTo::ComputerTeams && !computer) continue;
    if (applyTo == ApplyTo::HumanTeams && computer) continue;
    teams.push_back(t);
  }
  return teams;
}

namespace {

// The text a finished run shows, with what went wrong after its commit was marked.
std::string Outcome(const char* done, const std::string& note) {
  return note.empty() ? std::string(done) : std::string(done) + "\n\n" + note;
}

}  // namespace

// For each team: ask progress, keep the old records, load, work, add the save to the commit. The
// files are committed once, after the last team. `teams` must hold no number twice: the restore
// runs forward, so a second copy, taken after the first turn's work, would win over the true
// original.
ToolRunResult RunOverTeams(Session& s, const std::vector<int>& teams, const std::function<void(int)>& work,
                           const ToolRunProgress& progress, const CommitOptions& options) {
  League& league = s.league;
  // What the loads change in the session: each team's record and game plan as they were before
  // its load, block 1 and its team. Held on the heap: a roster block is big.
  struct Kept {
    std::vector<std::pair<TeamRecord, GamePlanRecord>> teams;
    RosterBlock block;
    int sideTeam;
  };
  auto kept = std::make_unique<Kept>(Kept{{}, s.Rosters[1], s.SideTeams[1]});
  const auto restore = [&] {
    // Goes by the copies kept, not by `teams`, so a run stopped at its third team puts back just
    // the teams it reached. Copy i belongs to teams[i].
    for (std::size_t i = 0; i < kept->teams.size(); ++i) {
      league.TeamTable[At(teams[i])] = std::move(kept->teams[i].first);
      league.GamePlans[At(teams[i])] = std::move(kept->teams[i].second);
    }
    s.Rosters[1] = kept->block;
    s.SideTeams[1] = kept->sideTeam;
  };
  const int total = static_cast<int>(teams.size());
  const auto stopped = [&](ToolRunResult::Status status, std::string message) {
    restore();
    return ToolRunResult{status, 0, std::move(message)};
  };
  // Declared outside the try so that the handlers can still ask whether the commit was marked; it
  // is null if its constructor threw.
  std::unique_ptr<LeagueCommit> made;
  const auto marked = [&] { return made && made->Marked(); };
  try {
    made = std::make_unique<LeagueCommit>(league.LeagueFolder, WithCaches(options, league.Commits.get()));
    LeagueCommit& commit = *made;
    for (int done = 0; done < total; ++done) {
      const int team = teams[At(done)];
      if (progress && !progress(done, total, team)) return stopped(ToolRunResult::Status::Cancelled, {});
      // Has to come before LoadTeam, which can change both records.
      kept->teams.emplace_back(league.TeamTable[At(team)], league.GamePlans[At(team)]);
      s.SideTeams[1] = team;
      LoadTeam(s, 1, team);
      work(team);
      const SaveTeamResult saved = AddTeamSave(s, 1, team, commit);
      // One refused save ends the run, and the teams already added are not written either.
      if (!saved.saved()) return stopped(ToolRunResult::Status::Failed, saved.message);
    }
    // A last chance to cancel before the files change, told by done equal to total and team 0. A
    // run of two teams calls progress with 0, 1 and then 2 done.
    if (progress && !progress(total, total, 0)) return stopped(ToolRunResult::Status::Cancelled, {});
    commit.Commit();
  } catch (const FileError& e) {
    // Once the commit is marked its writes count as made: the next opening of the league
    // finishes them, so the session keeps what it saved.
    if (!marked()) return stopped(ToolRunResult::Status::Failed, e.what());
    // Reported as Done with the error text as the message, which the callers append to their own
    // finishing text.
    return {ToolRunResult::Status::Done, total, e.what()};
  } catch (...) {
    if (!marked()) restore();
    throw;
  }
  return {ToolRunResult::Status::Done, total, {}};
}

ToolRunResult RunRosterTools(Session& s, const RosterTools& tools, const ToolRunProgress& progress,
                             const CommitOptions& options) {
  if (!tools.setActive && !tools.reduceToMax) return {ToolRunResult::Status::NothingChosen, 0, kNoRosterToolsText};
  const std::vector<int> teams = ToolRunTeams(s.league, tools.applyTo, true);
  ToolRunResult result = RunOverTeams(
      s, teams,
      [&](int team) {
        RosterBlock& block = s.Rosters[1];
        if (tools.setActive) {
          // Every slot starts inactive, so the computer's choice below does not depend on who was
          // active before.
          for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) {
            block[k].InactiveStatus = 99;
            block.InactivePlayerFlags[At(k)] = 1;
          }
          UpdateTeamPayroll(s, 1);
          SetComputerActiveRoster(s, 1, true);
        }
        if (tools.reduceToMax) ReduceRosterToMaxLimit(s, 1, team);
      },
      progress, options);
  if (!result.ok()) return result;
  try {
    // DashboardRows counts from the player database in memory, which would otherwise still show
    // the rosters from before the run.
    LoadPlayerDatabase(s.league);
  } catch (const FileError& e) {
    // The rosters are saved; only the grid's counts could not be read again.
    result.message = Outcome(kRostersUpdatedText, result.message + e.what());
    return result;
  }
  result.message = Outcome(kRostersUpdatedText, result.message);
  return result;
}

ToolRunResult RunCoachingTools(Session& s, const CoachingTools& tools, const ToolRunProgress& progress,
                               const CommitOptions& options) {
  const std::vector<int> teams = ToolRunTeams(s.league, tools.applyTo, false);
  const auto& on = tools.checked;
  ToolRunResult result = RunOverTeams(
      s, teams,
      [&](int team) {
        RosterBlock& block = s.Rosters[1];
        // The tools run in the enum's order. Each clearing step comes before its computer
        // counterpart, so with "Clear Rotations" and "Computer Rotations" both checked, the
        // computer's rotations are what is saved.
        if (on[kSetAllPlayersActive])
          for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) block[k].InactiveStatus = 0;
        if (on[kClearDepthCharts]) ClearDepthChart(s, 1);
        if (on[kComputerDepthCharts]) SetComputerDepthChart(s, 1, team);
        if (on[kClearRotations]) ClearRotations(s, 1, team);
        if (on[kComputerRotations]) SetComputerRotations(s, 1, team);
        if (on[kComputerGamePlans]) SetComputerGamePlan(s, 1, team);
        if (on[kComputerSpecialtyLineups]) SetComputerSpecialtyLineups(s, 1, team);
        if (on[kAvailableAllSeason]) SetPlayersAvailableAllSeason(s, 1);
        if (on[kRealLifeUsage]) SetRealLifeUsage(s, 1, team);
      },
      progress, options);
  // A cancelled or failed run keeps its own message.
  if (result.ok()) result.message = Outcome(kCoachingToolsCompleteText, result.message);
  return result;
}

}  // namespace zo
