/*
 * Takes a league back to the start of its season by staging file writes in one LeagueCommit and
 * changing the session's tables along the way. ResetLeague shows the whole path: AddLeagueReset
 * reads the player file and hands the records to AddReset, the commit is made, then
 * AfterLeagueReset brings the session up to date. AddLeagueResetInDatabase runs the same AddReset
 * over the session's loaded players and leaves writing them to its caller. The other entry points
 * heal or reactivate the players of the file in a commit of their own, or set availability and
 * usage in a roster block in memory.
 */
#include "league/LeagueReset.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "session/Session.h"
#include "data/FileLimits.h"
#include "data/LeaderBoards.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerStatReset.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Scores.h"
#include "rosters/TeamRepairs.h"
#include "data/Ticker.h"
#include "data/Top40Performances.h"
#include "season/PostGameUpdate.h"
#include "data/Schedule.h"

namespace zo {
namespace {

constexpr std::string_view kHighlightsFile = "ZoHighlights.txt";
constexpr std::string_view kInjuryHistoryFile = "ZoInjuryHistory";

// A team line keeps its games, starts and minutes: the counters from the attempts on, and the
// technicals, go.
void ClearTeamLine(StatLine& l) {
  // The whole line is copied first, so games, starts and minutes come back whatever the clear does
  // to them.
  const StatLine kept = l;
  ClearStatLineCounters(l);
  l.Games = kept.Games;
  l.GamesStarted = kept.GamesStarted;
  l.Minutes = kept.Minutes;
  l.Technicals = 0;
}

}  // namespace

void ResetTeamSeasonData(TeamRecord& t) {
  for (StatLine& l : t.Stats) ClearTeamLine(l);
  t.Wins = t.Losses = t.Streak = 0;
  t.HomeWins = t.HomeLosses = t.DivisionWins = t.DivisionLosses = 0;
  // This line loses its highs and nothing else, unlike the Stats and HomeStats lines, which go
  // through ClearTeamLine.
  ClearStatLineHighs(t.SpareStats);
  t.SpareCounter = 0;
  for (StatLine& l : t.HomeStats) ClearTeamLine(l);
  t.NeutralWins = t.NeutralLosses = 0;
  t.OffensePlayCounts.fill(0);
  t.Spare666.fill(0);
  t.DefenseHelpCounts.fill(0);
  t.DefensePressureCounts.fill(0);
  t.DefenseTypeCounts.fill(0);
  t.Spare704 = 0;
  for (auto& kind : t.CoverageCounts)
    for (auto& rating : kind) rating.fill(0);
  for (auto& row : t.PointsByPeriod) row.fill(0);
  t.PowerRating = 0;
  t.SpareFlag = 0;
  t.TurnoverPctBases[0] = 0;  // the game values stay
  t.TurnoverPctBases[2] = 0;
  t.SeasonCountersMarker = TeamRecord::kSeasonCountersDone;
  t.GameHighs.fill(0);
  t.TeamRebounds = 0;
  for (std::string& r : t.LastResults) r = " ";
  t.ConferenceWins = t.ConferenceLosses = 0;
  t.ShotCounts.fill(0);
  ClearSplitRecords(t);
  t.TeamTurnovers = t.OpponentTeamTurnovers = t.OpponentTeamRebounds = 0;
}

void ResetPlayerInjury(PlayerRecord& p) {
  p.InjuryReturnMonth = p.InjuryReturnDay = 0;
  p.SuspensionGames = 0;
}

void ResetPlayerActiveStatus(PlayerRecord& p) {
  // An original status other than 0 or kInactive is not copied: the player then becomes active,
  // with status 0.
  const std::uint8_t original = p.OriginalInactiveStatus;
  p.InactiveStatus = original == 0 || original == PlayerRecord::kInactive ? original : 0;
}

// Str puts a space before a number that is not negative, so the literals end without one: 3 and 40
// give "Deleting box 3 of 40...".
std::string DeletingBoxText(int box, int boxes) {
  return "Deleting box" + Str(box) + " of" + Str(boxes) + "...";
}

std::vector<std::string> ResetLeague(Session& s, const LeagueResetChoices& choices, const CommitOptions& options) {
  LeagueCommit commit(s.league.LeagueFolder, WithCaches(options, s.league.Commits.get()));
  std::vector<std::string> notes = AddLeagueReset(s, choices, commit);
  // The commit must come before AfterLeagueReset, which reads the player file again: the other way
  // round the session would get the old records back.
  commit.Commit();
  AfterLeagueReset(s, choices);
  return notes;
}

namespace {

// The reset's work on `players` (record n at players[n - 1]); their records go into the commit
// when `writePlayers` is set, else the caller writes them.
std::vector<std::string> AddReset(Session& s, const LeagueResetChoices& choices, LeagueCommit& commit, bool scheduleLoaded,
                                  std::span<PlayerRecord> players, bool writePlayers) {
  League& league = s.league;
  std::vector<std::string> notes;
  auto show = [&](const std::string& text) {
    if (choices.progress) choices.progress(text);
  };

  // The results table names the box files to remove.
  LoadScores(league);
  bool playersChanged = false, teamsChanged = false;

  if (choices.statisticsToZero) {
    show("Deleting player stats..");
    for (std::string_view file : {kHighlightsFile, std::string_view(kLeaderBoardsFile), std::string_view(kTop40File),
                                  std::string_view(kTickerFile), kInjuryHistoryFile})
      commit.ReplaceFile(file, "");
    for (PlayerRecord& p : players) ResetPlayerStatSet(p, 2, false);
    playersChanged = true;

    show("Deleting game scores..");
    // When the caller loaded the schedule, the table may hold changes that are not in the file
    // yet; loading here would throw them away.
    if (!scheduleLoaded)
      for (const std::string& note : LoadSchedule(league, s.rng())) notes.push_back(note);
    for (std::size_t g = 1; g < league.ScheduleTable.size(); ++g) {
      ScheduleGameRecord& game = league.ScheduleTable[g];
      if (game.Status == "D") continue;  // a deleted game is not saved
      game.Status = "U";
      game.Overtime = 0;
      game.PlayoffGame = "N";
      game.Scores = {0, 0};
      game.WinLossRecords = {std::string(7, ' '), std::string(7, ' ')};
    }
    for (std::string& note : SaveScheduleInto(s, commit)) notes.push_back(std::move(note));

    commit.ReplaceFile(kScoresFile, "");
    // Results count from 1, element 0 being unused. The second limit keeps the index inside the
    // table should ScoresCount be larger than what was loaded.
    for (int k = 1; k <= league.ScoresCount && k < static_cast<int>(league.ScoresTable.size()); ++k) {
      show(DeletingBoxText(k, league.ScoresCount));
      // A blank, unsafe or missing name is passed over, as an already deleted box is, and so is
      // a name of no box file (a damaged result's): the reset removes nothing else.
      const std::string name = RTrim(league.ScoresTable[static_cast<std::size_t>(k)].BoxFileName);
      if (name.empty() || PlainFileName(name) != name || SaveThatRemoves(name) == RemovedBy::NoSave ||
          !commit.NameOnDisk(name))
        continue;
      commit.RemoveFile(name);
    }

    show("Deleting team stats..");
    ReadTeamTable(league);
    // Every team slot is cleared, whether or not its InLeague mark is set.
    for (int t = 1; t <= kLeagueTeamSlots; ++t) ResetTeamSeasonData(league.TeamTable[static_cast<std::size_t>(t)]);
    teamsChanged = true;

    league.RulesCalendarRecord.PoolPointsFor.fill(0);
    league.RulesCalendarRecord.PoolPointsAgainst.fill(0);
    // The pool points are kept in the rules file, so that file is encoded again from the session
    // once they are zero.
    commit.ReplaceFile(kRulesFile, RulesFileBytes(league));
    show("");
  }
  if (choices.resetInjuries)
    for (PlayerRecord& p : players) ResetPlayerInjury(p);
  if (choices.originalActiveStatus)
    for (PlayerRecord& p : players) ResetPlayerActiveStatus(p);
  playersChanged = playersChanged || choices.resetInjuries || choices.originalActiveStatus;

  // The roster clean-up follows the player walks of the two steps above.
  if ((choices.resetInjuries || choices.originalActiveStatus) && league.RulesRecord.PlayoffMode != 1) {
    // teamsChanged also tells that the table was read and cleared above. Reading it a second time
    // would bring back the season data from the file, as the cleared teams are not committed yet.
    if (!teamsChanged) ReadTeamTable(league);
    teamsChanged = true;
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
      if (team.InLeague != 1) continue;
      for (std::int16_t& slot : team.Roster) {
        // An entry is a player number counted from 1, and 999 is no player here. In team 5, an
        // entry of 40 stays if players[39] has team number 5 and becomes 0 if he has 12; a number
        // past the last player becomes 0 as well.
        const bool known = slot > 0 && slot != 999 && slot <= static_cast<int>(players.size());
        if (!known || players[static_cast<std::size_t>(slot - 1)].TeamNumber != t) slot = 0;
      }
    }
  }

  if (playersChanged && writePlayers)
    for (std::size_t i = 0; i < players.size(); ++i)
      commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, static_cast<long long>(i + 1), players[i]);
  if (teamsChanged) {
    // Element 0 of the table is left out, so the file starts with team 1 and holds
    // kLeagueTeamSlots records.
    const std::vector<TeamRecord> slots(league.TeamTable.begin() + 1, league.TeamTable.begin() + 1 + kLeagueTeamSlots);
    const std::vector<std::uint8_t> bytes = EncodeRecords(slots, TeamRecord::kFileLength);
    commit.ReplaceFile(kTeamFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // A whole book without a mark: an emptied one is a damaged file.
  if (choices.resetLeagueRecords) {
    const std::vector<std::uint8_t> book = EmptyRecordsBookBytes();
    commit.ReplaceFile(kRecordsBookFile, std::string_view(reinterpret_cast<const char*>(book.data()), book.size()));
  }
  return notes;
}

}  // namespace

std::vector<std::string> AddLeagueReset(Session& s, const LeagueResetChoices& choices, LeagueCommit& commit,
                                        bool scheduleLoaded) {
  // The records are a local copy, so the player changes reach the league through the commit alone.
  std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(LeagueFile(s.league, kPlayerFile), PlayerRecord::kFileLength,
                                                                kPlayerFileRounding, -1, kMaxPlayerRecords);
  return AddReset(s, choices, commit, scheduleLoaded, players, true);
}

std::vector<std::string> AddLeagueResetInDatabase(Session& s, const LeagueResetChoices& choices, LeagueCommit& commit) {
  League& league = s.league;
  // The session's database leaves element 0 unused, hence the size less one and the span starting
  // at 1, which puts player n at players[n - 1]. With a PlayerCount of 500 and 451 elements the
  // count is 450; a negative PlayerCount or an empty database gives 0 and an empty span.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(league.PlayerCount, 0)),
                                     league.PlayerDatabase.empty() ? 0 : league.PlayerDatabase.size() - 1);
  const std::span<PlayerRecord> players = count > 0 ? std::span<PlayerRecord>(league.PlayerDatabase).subspan(1, count)
                                                    : std::span<PlayerRecord>();
  return AddReset(s, choices, commit, false, players, false);
}

void AfterLeagueReset(Session& s, const LeagueResetChoices& choices) {
  League& league = s.league;
  if (choices.statisticsToZero) {
    // One blank element remains because results count from 1; with the count at 0 this matches the
    // emptied results file.
    league.ScoresTable.assign(1, ScheduleGameRecord{});
    league.ScoresCount = 0;
  }
  if (league.PlayerCount > 0) LoadPlayerDatabase(league);
}

namespace {

// Every record of the player file through `change`, written back in one commit.
void WalkPlayerFile(Session& s, const CommitOptions& options, void (*change)(PlayerRecord&)) {
  League& league = s.league;
  std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength,
                                                                kPlayerFileRounding, -1, kMaxPlayerRecords);
  // With no records read, the function ends before a commit is opened.
  if (players.empty()) return;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    change(players[i]);
    commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, static_cast<long long>(i + 1), players[i]);
  }
  commit.Commit();
  if (league.PlayerCount > 0) LoadPlayerDatabase(league);
}

}  // namespace

void ResetInjuries(Session& s, const CommitOptions& options) { WalkPlayerFile(s, options, ResetPlayerInjury); }

void ResetActiveStatus(Session& s, const CommitOptions& options) { WalkPlayerFile(s, options, ResetPlayerActiveStatus); }

void SetPlayersAvailableAllSeason(Session& s, int side) {
  // A side that is no roster block is ignored without a message, here and in SetRealLifeUsage.
  if (side < 0 || side >= static_cast<int>(s.Rosters.size())) return;
  RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = block[slot];
    p.AvailableStartMonth = 1;
    p.AvailableStartDay = 1;
    p.AvailableEndMonth = 12;
    p.AvailableEndDay = 31;
  }
}

void SetRealLifeUsage(Session& s, int side, int team) {
  if (side < 0 || side >= static_cast<int>(s.Rosters.size())) return;
  RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    const StatLine& real = p.Stats[0];
    const double m = PerGame(real.Minutes, real.Games);
    // Rounded down and capped before the cast because the field is one byte: 31.8 minutes a game
    // gives 31.
    p.PreferredMinutes = static_cast<std::uint8_t>(std::min(255.0, std::floor(m)));
    p.PlayablePositions.fill(0);
    // Listed positions count from 1 and the flags from 0, so positions 2 and 3 set elements 1 and
    // 2. A position outside 1..5 is passed over.
    for (std::uint8_t position : {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition})
      if (position >= 1 && position <= 5) p.PlayablePositions[position - 1u] = 1;
    p.OnlyPlayInBlowouts = p.DontPlayInBlowouts = 0;
    p.PlayAtCrunchTime = p.DontPlayAtCrunchTime = 0;
    p.DontPlayWhenTired = 1;
    // g is the length of a game and m the player's minutes in it. At 38 of 48 his share is about
    // 0.79: kept out of blow-outs, used at crunch time, rested when tired. At 46 the gap is 2, so
    // he plays on when tired and is not kept out of blow-outs. At 9 the share is about 0.19:
    // blow-outs only, and no crunch time. Between 0.4 and 0.7 neither crunch-time flag is set.
    const double g = Trim(p.PlayerType) == "C" ? 40 : 48;
    if (g - m < 3) p.DontPlayWhenTired = 0;
    if (m / g > 0.75 && g - m > 3) p.DontPlayInBlowouts = 1;
    if (m / g < 0.2) p.OnlyPlayInBlowouts = 1;
    if (m / g < 0.4) p.DontPlayAtCrunchTime = 1;
    if (m / g > 0.7) p.PlayAtCrunchTime = 1;
  }
}

}  // namespace zo
