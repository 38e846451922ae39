// The creation run: many fictional players for one roster or spread over the league's teams,
// stored together at the end.
#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/FictionNames.h"
#include "teams/FictionalPlayers.h"
#include "teams/Namesakes.h"

namespace zo {

namespace {

using Roster = std::array<std::int16_t, 30>;

// Where a league-wide run makes its players before they have a team; the player is only lent
// there for the salary routine and the slot is left as it was.
constexpr int kLeagueRunSide = 1;
constexpr int kLeagueRunSlot = 1;
// No team's score can reach this; a team is picked only by a strictly lower score.
constexpr long long kNoTeamScore = 99999999;

// The lowest empty roster slot 1..30, or 0 when the roster is full.
int FirstEmptySlot(const Roster& roster) {
  for (int k = 1; k <= 30; ++k)
    if (roster[static_cast<std::size_t>(k - 1)] == 0) return k;
  return 0;
}

void AddMinutes(std::int32_t& entry, double minutes) { entry = Saturate<std::int32_t>(CInt(entry + minutes)); }

// The player as the file holds him once written (texts padded to their fields), so the
// database entry and the file agree.
void AsWritten(PlayerRecord& p) {
  const std::vector<std::uint8_t> bytes = EncodeRecord(p);
  DecodeRecord(p, bytes.data(), bytes.size());
}

// Takes the players made after `Keep` out of the database again unless they were stored.
struct UnsavedPlayers {
  std::vector<PlayerRecord>& Database;
  std::size_t Keep;
  bool Stored = false;
  ~UnsavedPlayers() {
    if (!Stored) Database.resize(Keep);
  }
};

// The older players' short names a run changed, as they were, to put back while the run is
// not stored.
struct OlderShortNames {
  std::vector<PlayerRecord>& Database;
  std::vector<ShortNameChange> Before;
  void PutBack() {
    for (const ShortNameChange& c : Before) Database[static_cast<std::size_t>(c.record)].ShortName = c.shortName;
  }
};

// The made players and their namesakes in the league take the short names that tell them
// apart. Returns the older players' names as they were.
OlderShortNames TellNamesakesApart(std::vector<PlayerRecord>& db, int firstRecord, int made) {
  std::vector<int> madeRecords;
  for (int record = firstRecord; record < firstRecord + made; ++record) madeRecords.push_back(record);
  OlderShortNames older{db, {}};
  for (const ShortNameChange& c : NamesakeShortNames(db, firstRecord + made - 1, madeRecords)) {
    PlayerRecord& p = db[static_cast<std::size_t>(c.record)];
    if (c.record < firstRecord) older.Before.push_back({c.record, p.ShortName});
    p.ShortName = c.shortName;
  }
  return older;
}

// A renamed older player loaded in a roster block takes his new short name there too, so the
// team's next save does not write the old one back.
void RenameLoaded(Session& session, const OlderShortNames& older) {
  for (const ShortNameChange& c : older.Before) {
    const PlayerRecord& renamed = session.league.PlayerDatabase[static_cast<std::size_t>(c.record)];
    for (std::size_t side = 0; side < session.Rosters.size(); ++side)
      for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
        PlayerRecord& loaded = session.Rosters[side][slot];
        if (session.LoadedPlayerRecords[side][static_cast<std::size_t>(slot)] == c.record && loaded.RecordNumber == c.record)
          loaded.ShortName = renamed.ShortName;
      }
  }
}

FictionRunResult Stop(FictionRunResult out, FictionRunOutcome outcome, std::string problem) {
  out.Outcome = outcome;
  out.Problem = std::move(problem);
  out.Made = out.Assigned = out.FreeAgents = 0;
  return out;
}

}  // namespace

void FictionTeamTally::Add(int team, const PlayerRecord& p) {
  if (team < 1 || team > kLeagueTeamSlots) return;
  const auto t = static_cast<std::size_t>(team);
  PlayerCounts[t] = Saturate<std::int16_t>(PlayerCounts[t] + 1);
  const double m = p.Stats[0].Minutes;
  auto& minutes = PositionMinutes[t];
  if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) AddMinutes(minutes[p.PrimaryPosition], 0.75 * m);
  if (p.SecondaryPosition >= 1 && p.SecondaryPosition <= 5) AddMinutes(minutes[p.SecondaryPosition], 0.2 * m);
  if (p.SpotPosition >= 1 && p.SpotPosition <= 5) AddMinutes(minutes[p.SpotPosition], 0.05 * m);
}

FictionTeamTally TallyTeamRosters(const League& league) {
  FictionTeamTally tally;
  const auto& db = league.PlayerDatabase;
  const int last = std::min<int>(league.PlayerCount, static_cast<int>(db.size()) - 1);
  for (int team = 1; team <= kLeagueTeamSlots && static_cast<std::size_t>(team) < league.TeamTable.size(); ++team) {
    const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    if (t.InLeague != 1) continue;
    for (const std::int16_t record : t.Roster) {
      if (record < 1 || record > last) continue;
      const PlayerRecord& p = db[static_cast<std::size_t>(record)];
      if (p.TeamNumber == team) tally.Add(team, p);
    }
  }
  return tally;
}

FictionRunResult CreateFictionalPlayers(Session& session, const FictionRunRequest& rq,
                                        const FictionRunProgress& progress) {
  League& league = session.league;
  FictionRunResult out;
  out.Wanted = rq.Wanted;
  out.RosterMode = rq.RosterTeam != 0;
  const bool rosterMode = out.RosterMode;

  if (rq.Wanted < 1) return Stop(out, FictionRunOutcome::Refused, "Select A Quantity Of Players To Create!");
  if (rq.PositionChoice < 0 || rq.PositionChoice > 5)
    return Stop(out, FictionRunOutcome::Refused, "Please Select A Position!");
  if (rq.Quality < kFictionReplacementValue || rq.Quality > kFictionVeteranRookieMix)
    return Stop(out, FictionRunOutcome::Refused, "Please Select A Player Quality!");
  if (rosterMode && (rq.RosterTeam < 1 || rq.RosterTeam > kLeagueTeamSlots || rq.RosterSide < 0 || rq.RosterSide > 3))
    return Stop(out, FictionRunOutcome::Refused,
                "Team " + std::to_string(rq.RosterTeam) + " is not a league team; no players were created.");
  const int maxAssign = std::clamp(rq.MaxAssign, 0, 30);
  if (league.TeamTable.size() < kTeamTableSize) league.TeamTable.resize(kTeamTableSize);
  if (rosterMode) out.RosterCity = Trim(league.TeamTable[static_cast<std::size_t>(rq.RosterTeam)].City);

  // A caller without a start-up (a new league made headless) may not have read the lists yet.
  if (session.fictionNames.FictionLastNames.size() < static_cast<std::size_t>(kFictionMinLastNames))
    LoadFictionNameLists(session.fictionNames);
  if (session.fictionNames.FictionLastNames.size() < static_cast<std::size_t>(kFictionMinLastNames))
    return Stop(out, FictionRunOutcome::MissingWordLists, kMissingFictionDataMessage);

  // The league as its files hold it: the player file, and for a league-wide run the team
  // table. A roster run keeps the roster window's team record as it is in memory.
  try {
    const long long onFile = PlayerFileRecordCount(league);
    if (onFile + rq.Wanted > kFictionLastRecordNumber) {
      const long long room = std::max(0LL, kFictionLastRecordNumber - onFile);
      return Stop(out, FictionRunOutcome::Refused,
                  "The player file holds " + std::to_string(onFile) + " players; at most " + std::to_string(room) +
                      " more can be created.");
    }
    if (!rosterMode) ReadTeamTable(league);
    LoadPlayerDatabase(league);
  } catch (const std::exception& e) {
    return Stop(out, FictionRunOutcome::Failed, std::string("The league files could not be read: ") + e.what());
  }

  // Rosters as the run fills them; the team table itself changes only once everything is stored.
  std::vector<int> leagueTeams;
  std::array<Roster, kLeagueTeamSlots + 1> rosters{};
  Roster rosterOfRun{};
  FictionTeamTally tally;
  if (rosterMode) {
    rosterOfRun = league.TeamTable[static_cast<std::size_t>(rq.RosterTeam)].Roster;
  } else {
    for (int team = 1; team <= kLeagueTeamSlots; ++team) {
      const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
      rosters[static_cast<std::size_t>(team)] = t.Roster;
      if (t.InLeague == 1) leagueTeams.push_back(team);
    }
    tally = TallyTeamRosters(league);
  }

  // The players are made in place at the end of the database; until they are stored the
  // database's count stays as it was, and any way out of the run before that (a stop, a
  // failed save, an exception from the progress callback) takes them away again.
  const int oldCount = league.PlayerCount;
  const int firstRecord = oldCount + 1;
  auto& db = league.PlayerDatabase;
  db.reserve(static_cast<std::size_t>(firstRecord + rq.Wanted));
  db.resize(static_cast<std::size_t>(firstRecord));
  UnsavedPlayers unsaved{db, static_cast<std::size_t>(firstRecord)};
  std::vector<int> slots;  // roster slot of each player made, 0 for a free agent
  slots.reserve(static_cast<std::size_t>(rq.Wanted));
  int assigned = 0;
  int freeAgents = 0;
  bool rosterFull = false;

  for (int n = 1; n <= rq.Wanted; ++n) {
    int position = rq.PositionChoice;
    if (position == 0) position = session.rng().RandomNumber(5);

    int team = kFreeAgentTeam;
    int slot = 0;
    int lendSide = kLeagueRunSide;
    int lendSlot = kLeagueRunSlot;
    if (rosterMode) {
      slot = FirstEmptySlot(rosterOfRun);
      if (slot == 0) {  // no roster entry is ever overwritten
        rosterFull = true;
        break;
      }
      team = rq.RosterTeam;
      lendSide = rq.RosterSide;
      lendSlot = slot;
    } else {
      // The team that needs a player at his position most, among those below the maximum with
      // room on their roster; equal scores go to the lower team number.
      long long best = kNoTeamScore;
      for (const int candidate : leagueTeams) {
        const auto c = static_cast<std::size_t>(candidate);
        const int count = tally.PlayerCounts[c];
        if (count >= maxAssign || FirstEmptySlot(rosters[c]) == 0) continue;
        const long long score = 100LL * tally.PositionMinutes[c][static_cast<std::size_t>(position)] + count;
        if (score < best) {
          best = score;
          team = candidate;
        }
      }
    }

    const int record = firstRecord + static_cast<int>(slots.size());
    PlayerRecord& player = db.emplace_back();
    const FictionalPlayerInputs inputs{team, rq.Year, position, rq.Quality};
    if (!GenerateFictionalPlayer(session, inputs, player, lendSide, lendSlot)) {
      return Stop(out, FictionRunOutcome::MissingWordLists, kMissingFictionDataMessage);
    }
    player.TeamNumber = static_cast<std::int16_t>(team);
    player.RecordNumber = static_cast<std::int16_t>(record);
    AsWritten(player);

    if (team != kFreeAgentTeam) {
      if (!rosterMode) {
        Roster& roster = rosters[static_cast<std::size_t>(team)];
        slot = FirstEmptySlot(roster);
        roster[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(record);
        tally.Add(team, player);
      } else {
        rosterOfRun[static_cast<std::size_t>(slot - 1)] = static_cast<std::int16_t>(record);
      }
      ++assigned;
    } else {
      ++freeAgents;
    }
    slots.push_back(slot);

    if (progress && !progress(n, rq.Wanted)) {
      return Stop(out, FictionRunOutcome::Cancelled, "The run was stopped; no players were created.");
    }
  }

  const int made = static_cast<int>(slots.size());
  if (made == 0) {
    return Stop(out, FictionRunOutcome::RosterFull,
                "The roster of " + out.RosterCity + " is full; no players were created.");
  }

  OlderShortNames older = TellNamesakesApart(db, firstRecord, made);

  // Store: the player file first, so a roster never names a record the file lacks.
  league.PlayerCount = league.PlayerFileRecords = oldCount + made;
  try {
    SavePlayerDatabase(league);
  } catch (const std::exception& e) {
    league.PlayerCount = league.PlayerFileRecords = oldCount;
    older.PutBack();
    return Stop(out, FictionRunOutcome::Failed, SaveFailureText(e, "The new players could not be saved: "));
  }
  unsaved.Stored = true;
  RenameLoaded(session, older);

  if (rosterMode) {
    // The roster window saves the team; until then the players live in its block and roster.
    const auto side = static_cast<std::size_t>(rq.RosterSide);
    RosterBlock& block = session.Rosters[side];
    league.TeamTable[static_cast<std::size_t>(rq.RosterTeam)].Roster = rosterOfRun;
    for (int i = 0; i < made; ++i) {
      const int slot = slots[static_cast<std::size_t>(i)];
      const auto s = static_cast<std::size_t>(slot);
      const PlayerRecord& p = db[static_cast<std::size_t>(firstRecord + i)];
      block[slot] = p;
      block.InactivePlayerFlags[s] = 0;
      block.DateUnavailable[s] = 0;
      block.PlayerNicknames[s].clear();
      block.ShootingForms[s] = 0;
      block.DailyRecords[s] = DailyRecord{};
      session.LoadedPlayerRecords[side][s] = p.RecordNumber;
    }
  } else {
    std::array<Roster, kLeagueTeamSlots + 1> before{};
    for (int team = 1; team <= kLeagueTeamSlots; ++team) {
      auto& roster = league.TeamTable[static_cast<std::size_t>(team)].Roster;
      before[static_cast<std::size_t>(team)] = roster;
      roster = rosters[static_cast<std::size_t>(team)];
    }
    try {
      SaveTeams(league);
    } catch (const std::exception& e) {
      for (int team = 1; team <= kLeagueTeamSlots; ++team)
        league.TeamTable[static_cast<std::size_t>(team)].Roster = before[static_cast<std::size_t>(team)];
      out.Made = made;
      out.Outcome = FictionRunOutcome::Failed;
      out.Problem = "The new players were saved as records " + std::to_string(firstRecord) + " to " +
                    std::to_string(league.PlayerCount) +
                    ", but the team rosters could not be saved, so no team lists them: " + e.what();
      return out;
    }
  }

  out.Outcome = rosterFull ? FictionRunOutcome::RosterFull : FictionRunOutcome::Created;
  if (rosterFull)
    out.Problem = "The roster of " + out.RosterCity + " is full; " + std::to_string(made) + " of " +
                  std::to_string(rq.Wanted) + " players were created.";
  out.Made = made;
  out.Assigned = assigned;
  out.FreeAgents = freeAgents;
  out.LastPlayer = db.back();
  out.LastTeam = out.LastPlayer.TeamNumber;
  out.LastSlot = slots.back();
  return out;
}

FictionRunReport MakeFictionRunReport(const FictionRunResult& r) {
  FictionRunReport report;
  const std::string count = CStr(r.Made);
  report.Title = count + " Players Created!";
  report.Text = count + " Players Created:\n\nAssigned To Teams:" + Str(r.Assigned);
  if (r.RosterMode) report.Text += " (" + r.RosterCity + ")";
  report.Text += "\nFree Agents:" + Str(r.FreeAgents);
  return report;
}

}  // namespace zo
