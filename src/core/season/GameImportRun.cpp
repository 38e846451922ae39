/*
 * Cuts each marked file into fixed-length slots, tests every slot's box record against the league
 * in the session, and stores an accepted game through one LeagueCommit. ImportExportedGames loads
 * the schedule once, feeds the slots one by one to ImportExportedGame and then decides which files
 * to delete from the outcomes it got back. ImportExportedGame has DamagedExportedGame look at the
 * slot first, then matches the schedule, loads both teams, and builds results, box, team, schedule
 * and playoff writes in that order. The session is changed along the way, so a Before copy taken
 * at the start is put back when a later step refuses or throws.
 */
#include "season/GameImportRun.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "data/GameBoxRecord.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/Schedule.h"
#include "data/ScheduleCalendar.h"
#include "data/Scores.h"
#include "rosters/TeamLoad.h"
#include "season/ExportedGames.h"
#include "season/GameImport.h"
#include "season/PlayoffSeriesUpdate.h"
#include "season/PostGameUpdate.h"
#include "season/ResultsEntry.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

using Status = ImportGameOutcome::Status;

// Upper bound tested before a team number is given to TeamOf.
constexpr int kLastLeagueTeam = 720;
// Offset in the slot of the first text's two-byte count; its characters follow, and the second
// text's count comes right after them.
constexpr std::size_t kCoachTypeTextsAt = 15539;
// The record's bytes besides its three counted texts' characters.
constexpr std::size_t kFixedBoxBytes = 19996;
// From the coach-type texts' first count to the game type's count, less their characters.
constexpr std::size_t kGameTypeCountAfterCoachTypes = 19967 - kCoachTypeTextsAt;
constexpr char kBreak = '\r';

// A negative value would turn into a huge index, so numbers taken from a file must be
// range-checked before they come here.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Reads a low-byte-first count. A position past the end gives 0 instead of a read outside the
// slot, which matters because a corrupt first count can push the second one's position anywhere.
std::uint16_t U16At(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  // The casts to unsigned char keep bytes of 128 and above from being sign-extended: bytes 2C 01
  // (hex) give 300.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// An out-of-range number gives an empty name, so a message can still be put together for a team 0.
std::string City(const Session& s, int team) {
  return team >= 1 && team <= kLastLeagueTeam ? Trim(TeamOf(s, team).City) : std::string();
}

// Takes a position in the season, not a calendar month: callers holding a calendar month convert
// it with SeasonPositionOfMonth first.
std::string MonthName(int seasonMonth) {
  return seasonMonth >= 1 && seasonMonth <= 12 ? SeasonMonthNames()[At(seasonMonth)] : std::string();
}

std::string Teams(const Session& s, int visitor, int home) { return City(s, visitor) + " @ " + City(s, home); }

// The kind follows from the status: Failed gives a Failure box, every other status a Warning.
ImportGameOutcome Outcome(Status status, std::string message = {}, std::string title = {}) {
  ImportGameOutcome o;
  o.status = status;
  o.message = std::move(message);
  o.title = std::move(title);
  o.kind = status == Status::Failed ? MessageKind::Failure : MessageKind::Warning;
  return o;
}

// The closing sentence serves twice, as the last line of the message and as the title of the box.
ImportGameOutcome NotImported(Status status, const std::string& text) {
  return Outcome(status, text + kBreak + kBreak + std::string(kGameWillNotBeImported),
                 std::string(kGameWillNotBeImported));
}

// The leader text of the first player with the most: side 1 then side 2, slots 1..30, each
// line given by `line`. Points and rebounds always have a text (" 0" for nobody); the others
// are empty when nobody has one.
template <class LineOf>
std::string LeaderText(const Session& s, LeaderStat stat, LineOf line) {
  // Starting at 0 with a strict comparison means that a player with nothing never leads, and that
  // a tie stays with the one met first: 20 in side 1 slot 4 beats 20 in side 2 slot 3.
  int best = 0;
  const PlayerRecord* leader = nullptr;
  for (int side = 1; side <= 2; ++side)
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const int v = LeaderValue(line(side, slot), stat);
      if (v > best) {
        best = v;
        // The name comes from the loaded rosters even when the values come from a box, so both
        // teams must be in place and in the same slot order.
        leader = &SidePlayer(s, side, slot);
      }
    }
  if (!leader && stat != LeaderStat::Points && stat != LeaderStat::Rebounds) return {};
  return (leader ? RTrim(leader->ShortName) : std::string()) + " " + CStr(best);
}

// Takes its values from the loaded rosters, whereas ResultsRecord passes the box's own lines to
// the same template.
std::string RosterLeader(const Session& s, LeaderStat stat) {
  return LeaderText(s, stat, [&](int side, int slot) -> const StatLine& { return SidePlayer(s, side, slot).Stats[2]; });
}

// Schedule entries 1..ScheduleCount not played, on the box's date and between its teams; the
// last such entry, or 0. With `gameMonth` the entry's month must also be the box's calendar
// month of the game.
int MatchedEntry(const Session& s, const GameBoxRecord& box, bool gameMonth) {
  const League& league = s.league;
  // Entry 0 is not used, so a table of size 100 ends at entry 99; the smaller bound keeps a larger
  // ScheduleCount from reading past the table.
  const int last = std::min(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  // The box holds a season position and the schedule a calendar month, so one must be converted
  // before they are compared.
  const int month = CalendarMonthAtPosition(box.SeasonMonth);
  int found = 0;
  for (int i = 1; i <= last; ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    // Played entries are passed over, so a game that was stored earlier finds no match here and is
    // recognised by its own schedule number in the caller.
    if (TrimView(e.Status) == "P" || e.Month != month || e.Day != box.GameDay) continue;
    if (gameMonth && e.Month != box.GameMonth) continue;
    if (e.Teams[0] != box.Teams[0] || e.Teams[1] != box.Teams[1]) continue;
    // The search goes on after a hit: with entries 40 and 41 both fitting, 41 is returned.
    found = i;
  }
  return found;
}

// Builds the results entry from the box; the session supplies just the game type and the leader's
// name. Both teams must be loaded first.
ScheduleGameRecord ResultsRecord(const Session& s, const GameBoxRecord& box, int n, int scheduleIndex) {
  ScheduleGameRecord r;
  // Number 57 gives BOX57.BOX. The caller builds the same name for the file it stores, and the two
  // must stay alike or the entry points at no box.
  r.BoxFileName = "BOX" + std::to_string(n) + ".BOX";
  r.Day = box.GameDay;
  r.Month = box.GameMonth;
  r.Year = box.GameYear;
  r.SavedDate = Left(box.SavedDate, 12);
  r.Overtime = box.Overtime;
  // Without a matched entry there is nothing to take the type from, so "R" is used.
  r.GameType = scheduleIndex > 0 ? s.league.ScheduleTable[At(scheduleIndex)].GameType : std::string("R");
  for (int side = 0; side < 2; ++side) {
    r.Teams[At(side)] = box.Teams[At(side)];
    r.Scores[At(side)] = box.FinalScores[At(side)];
    r.WinLossRecords[At(side)] = Left(box.WinLossTexts[At(side)], 7);
  }
  // The order of these pointers fixes where each total lands in the results entry; moving one
  // would shift the meaning of the stored columns.
  const std::array<const GameBoxRecord::SideBytes*, 12> totals = {
      &box.TeamGameFGA, &box.TeamGameFGM,      &box.TeamGame3PA,       &box.TeamGame3PM,
      &box.TeamGameFTA, &box.TeamGameFTM,      &box.TeamGameRebounds,  &box.TeamGameAssists,
      &box.TeamGameTurnovers, &box.TeamGameSteals, &box.TeamGameBlocks, &box.TeamGameFouls};
  // Totals are stored from index 1 in visitor and home pairs: stat 1 goes to 1 and 2, stat 3 to 5
  // and 6, stat 12 to 23 and 24.
  for (int stat = 1; stat <= 12; ++stat)
    for (int side = 1; side <= 2; ++side) r.TeamTotals[At(2 * (stat - 1) + side)] = (*totals[At(stat - 1)])[At(side - 1)];
  r.PointsLeader = LeaderText(s, LeaderStat::Points, [&](int side, int slot) -> const StatLine& {
    return box.PlayerStats[At(side - 1)][At(slot - 1)];
  });
  return r;
}

// The game into its series (the playoff record loaded), and the record into the commit.
void AdvancePlayoffSeries(Session& s, const GameBoxRecord& box, const std::string& boxFile, PostGameWork& work) {
  // The session's record is changed in place and handed to the commit at the end. The indices
  // below rely on the bracket, series and round tests in DamagedExportedGame.
  PlayoffRecord& p = s.league.Playoffs;
  const std::size_t b = box.PlayoffBracket, sr = box.PlayoffSeries;
  const int visitor = box.Teams[0], home = box.Teams[1];
  p.LastGameScores[0][b][sr] = box.FinalScores[0];
  p.LastGameScores[1][b][sr] = box.FinalScores[1];
  const int winner = box.FinalScores[0] < box.FinalScores[1] ? home : visitor;
  const int needed = p.WinsNeeded[box.PlayoffRound];
  bool won = false;
  // The win is credited by team number, not by side of the game, since the series' road team may
  // be the home side in a single game. A winner that is neither team of the series adds no win.
  if (winner == p.RoadTeams[b][sr]) {
    if (p.RoadWins[b][sr] < 255) ++p.RoadWins[b][sr];
    // Equality makes just the deciding game count as winning the series, so a further win would
    // not send the team on a second time.
    won = p.RoadWins[b][sr] == needed;
  } else if (winner == p.HomeTeams[b][sr]) {
    if (p.HomeWins[b][sr] < 255) ++p.HomeWins[b][sr];
    won = p.HomeWins[b][sr] == needed;
  }
  // The wins after this game give its place in the series: a 2-1 standing puts the result in place
  // 3. The floor of 1 covers a game that added no win to an empty series.
  const int games = std::max(1, p.RoadWins[b][sr] + p.HomeWins[b][sr]);
  if (games <= 7) {
    p.Results[b][sr][At(games)] = Trim(TeamOf(s, visitor).Abbreviation) + Str(static_cast<int>(box.FinalScores[0])) + " " +
                                  Trim(TeamOf(s, home).Abbreviation) + Str(static_cast<int>(box.FinalScores[1]));
    p.BoxFiles[b][sr][At(games)] = boxFile;
    p.GameMonths[b][sr][At(games)] = box.SeasonMonth;
    p.GameDays[b][sr][At(games)] = box.GameDay;
  } else {
    // The win has been counted already, so a missing place is reported as a note and does not fail
    // the import.
    work.notes.push_back("Game " + std::to_string(games) + " of a series has no place for its result.");
  }
  p.LastGameMonth[b][sr] = box.SeasonMonth;
  p.LastGameDay[b][sr] = box.GameDay;
  if (won) {
    // A result of 0 or less means there is no following series to enter.
    if (const int next = NextPlayoffSeries(static_cast<int>(sr)); next > 0) {
      // The first winner to arrive takes the empty home place, the second the road place.
      auto& place = p.HomeTeams[b][At(next)] == 0 ? p.HomeTeams[b][At(next)] : p.RoadTeams[b][At(next)];
      place = static_cast<std::int16_t>(winner);
    }
  }
  work.commit.WriteRecord(kPlayoffFile, kPlayoffRecordLength, 1, p);
}

// What a failed game puts back: the league, the roster blocks, the sides' teams and the game.
struct Before {
  // Full copies are taken, so Restore does not depend on which fields a step touched. Session
  // parts not listed here, such as s.app, are not put back.
  explicit Before(const Session& s) : league(s.league), rosters(s.Rosters), sideTeams(s.SideTeams), game(std::make_unique<Game>(s.game)) {}
  void Restore(Session& s) const {
    s.league = league;
    s.Rosters = rosters;
    s.SideTeams = sideTeams;
    s.game = *game;
  }
  League league;
  decltype(Session::Rosters) rosters;
  decltype(Session::SideTeams) sideTeams;
  std::unique_ptr<Game> game;
};

}  // namespace

std::vector<ImportFileRow> ExportedGamesFiles(const fs::path& folder) {
  std::vector<ImportFileRow> rows;
  std::error_code ec;
  // The error_code forms report instead of throwing, so a folder that cannot be opened yields an
  // empty list. Each increment sets ec afresh, so trouble with one file does not end the listing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || UCase(Right(name, 4)) != kExportedGamesExtension) continue;
    const std::uintmax_t length = fs::file_size(it->path(), ec);
    // A file whose size cannot be read is still listed, with 0 games.
    rows.push_back({name, ec ? 0 : ExportedGamesShown(length)});
  }
  // Directory order is unspecified, so the rows are sorted; the comparison is by character code,
  // which puts capitals before small letters.
  std::sort(rows.begin(), rows.end(), [](const ImportFileRow& a, const ImportFileRow& b) { return a.name < b.name; });
  return rows;
}

// The text lengths are tested before the record is decoded, and the decoded fields afterwards.
// Returns the first problem found, or an empty string.
std::string DamagedExportedGame(const Session& s, std::string_view slot, std::string_view file, int game) {
  const std::string which = "Game " + std::to_string(game) + " of " + std::string(file);
  const std::size_t first = U16At(slot, kCoachTypeTextsAt);
  const std::size_t second = U16At(slot, kCoachTypeTextsAt + 2 + first);
  const std::size_t coach = first + second;
  // The third count moves by the length of the two texts before it: lengths 1 and 1 put it at
  // 19967 + 2 = 19969. In a slot of 20000 bytes the three texts may total 4 characters, so lengths
  // 2, 1 and 2 make 20001 and are refused.
  const std::size_t gameType = U16At(slot, kCoachTypeTextsAt + kGameTypeCountAfterCoachTypes + coach);
  if (kFixedBoxBytes + coach + gameType > kExportedGameSlot)
    return which + " is damaged: its texts run past the end of its record.";
  const GameBoxRecord box = DecodeGameBox(reinterpret_cast<const std::uint8_t*>(slot.data()), slot.size());
  for (int side = 0; side < 2; ++side) {
    const int team = box.Teams[At(side)];
    if (team == 0) continue;  // skipped with the rest of its file
    // The tests run from left to right, so TeamOf is reached just for a number already in range
    // and known as a team.
    if (team < 1 || team > kLastLeagueTeam || !IsTeamNumber(s, team) || TeamOf(s, team).InLeague != 1)
      return which + " names team " + std::to_string(team) + ", which is no team of this league.";
  }
  // 0 passes: it means the game carries no schedule number, and ImportExportedGame then tries to
  // match it by date and teams.
  if (box.ScheduleIndex < 0 || box.ScheduleIndex > s.league.ScheduleCount)
    return which + " names schedule game " + std::to_string(box.ScheduleIndex) + ", which this schedule does not have.";
  if (box.PlayoffSeries > 15) return which + " names playoff series " + std::to_string(box.PlayoffSeries) + ".";
  // The same condition as `playoff` in ImportExportedGame, so the bracket, round and game number
  // are held to their ranges exactly when they will be used as indices or compared.
  if (box.PlayoffGame == "Y" && box.PlayoffSeries != 0) {
    if (box.PlayoffBracket < 1 || box.PlayoffBracket > 5)
      return which + " names playoff bracket " + std::to_string(box.PlayoffBracket) + ".";
    if (box.PlayoffRound < 1 || box.PlayoffRound > 4)
      return which + " names playoff round " + std::to_string(box.PlayoffRound) + ".";
    if (box.PlayoffGameNumber < 1 || box.PlayoffGameNumber > 7)
      return which + " names game " + std::to_string(box.PlayoffGameNumber) + " of a playoff series.";
  }
  if (box.SeasonMonth < 1 || box.SeasonMonth > 12 || box.GameMonth < 1 || box.GameMonth > 12)
    return which + " has no month of the year for its date.";
  if (box.GameDay < 1 || box.GameDay > 31) return which + " has no day of the month for its date.";
  return {};
}

ImportGameOutcome ImportExportedGame(Session& s, std::string_view slot, std::string_view file, int game,
                                     const CommitOptions& options) {
  League& league = s.league;
  if (const std::string damage = DamagedExportedGame(s, slot, file, game); !damage.empty())
    return NotImported(Status::Refused, damage);
  std::string bytes(slot);
  // The last slot of a file may be short; zeros fill it to full length so that the box file has
  // its whole size and bytes 52 and 53 exist.
  bytes.resize(kExportedGameSlot, '\0');
  GameBoxRecord box = DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const int visitor = box.Teams[0], home = box.Teams[1];
  const bool playoff = box.PlayoffGame == "Y" && box.PlayoffSeries != 0;

  // Before anything changes, so a failed game leaves the session as it found it.
  const Before before(s);
  try {
    // Playoff re-import.
    if (playoff) {
      // Must come before the comparison below, which reads the series' wins from memory.
      LoadPlayoffs(league);
      const PlayoffRecord& p = league.Playoffs;
      // Wins of 2 and 1 mean three games are in: a box for game 3 is already played, one for game
      // 4 goes on.
      if (p.RoadWins[box.PlayoffBracket][box.PlayoffSeries] + p.HomeWins[box.PlayoffBracket][box.PlayoffSeries] >=
          box.PlayoffGameNumber)
        return Outcome(Status::AlreadyPlayed,
                       "Unable to import! This game has already been played! Game " +
                           std::to_string(box.PlayoffGameNumber) + ": " + Teams(s, visitor, home));
    }
    // The matched schedule entry.
    int scheduleIndex = box.ScheduleIndex;
    if (!(box.PlayoffGame == "Y") && box.ScheduleIndex == 0) {
      // A match for a non-playoff game without a number goes into scheduleIndex, which feeds the
      // team test and the game type of the results entry.
      if (const int found = MatchedEntry(s, box, false); found > 0) {
        s.game.ScheduledGame = true;
        scheduleIndex = found;
      }
    } else if (box.ScheduleIndex > 0) {
      // A fresh match replaces the file's number, so a schedule whose entries have been renumbered
      // still gets the right one. Without a match the file's number stays and must pass the tests
      // below.
      if (const int found = MatchedEntry(s, box, true); found > 0) {
        scheduleIndex = found;
        box.ScheduleIndex = static_cast<std::int16_t>(found);
      }
    }
    if (scheduleIndex > 0) {
      const ScheduleGameRecord& entry = league.ScheduleTable[At(scheduleIndex)];
      const bool otherTeams = entry.Teams[0] != visitor || entry.Teams[1] != home;
      // Already played.
      if (box.ScheduleIndex > 0 && TrimView(league.ScheduleTable[At(box.ScheduleIndex)].Status) == "P") {
        if (otherTeams)
          return NotImported(Status::Refused, std::string("Game Mismatch!") + kBreak + "Master Schedule: " +
                                                  Teams(s, entry.Teams[0], entry.Teams[1]) + kBreak + kBreak +
                                                  "Import Game: " + Teams(s, visitor, home) + kBreak + kBreak +
                                                  "Game ID: " + Str(scheduleIndex));
        // AlreadyPlayed instead of Refused matters to the run: it lets the file be deleted once
        // its other games are in.
        return NotImported(Status::AlreadyPlayed, "Game Already Played:  " + MonthName(SeasonPositionOfMonth(entry.Month)) +
                                                      Str(static_cast<int>(box.GameDay)) + ", " + Teams(s, visitor, home));
      }
      // Other teams.
      if (otherTeams)
        return NotImported(Status::Refused,
                           std::string("Teams for the game to be imported do not match the schedule!") + kBreak + kBreak +
                               "Schedule: " + MonthName(SeasonPositionOfMonth(entry.Month)) +
                               Str(static_cast<int>(entry.Day)) + ", " + Teams(s, entry.Teams[0], entry.Teams[1]) +
                               kBreak + "Import: " + MonthName(SeasonPositionOfMonth(box.GameMonth)) +
                               Str(static_cast<int>(box.GameDay)) + ", " + Teams(s, visitor, home));
    }
    // The teams; a team 0 ends the file here.
    if (visitor == 0 || home == 0) {
      // Matching may already have changed the session. The outcome has no message, so the run
      // shows no box for it.
      before.Restore(s);
      return Outcome(Status::RestSkipped);
    }
    // Side 1 is the visitor, as in box.Teams[0]. The leader names in ResultsRecord and the updates
    // below read these rosters.
    LoadTeam(s, 1, visitor);
    LoadTeam(s, 2, home);

    // The writes below are gathered here and take effect together at Commit, which is why the
    // refusals further down need to put back just the session.
    LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
    PostGameWork work(commit);
    // Results record and box file.
    const int n = NextResultNumber(league.LeagueFolder, commit.PlannedLength(kScoresFile));
    const std::string boxFile = "BOX" + std::to_string(n) + ".BOX";
    const ScheduleGameRecord result = ResultsRecord(s, box, n, scheduleIndex);
    commit.WriteRecord(kScoresFile, kScoresRecordLength, n, result);
    // The box as read, with the schedule number it was matched to.
    const auto stored = static_cast<std::uint16_t>(box.ScheduleIndex);
    // Low byte first: schedule number 300 is stored as 2C 01 (hex). Every other byte of the record
    // stays as it was in the file.
    bytes[52] = static_cast<char>(stored & 0xFF);
    bytes[53] = static_cast<char>(stored >> 8);
    commit.ReplaceFile(boxFile, bytes);

    // The update of teams and players, then both teams.
    league.ScoresCount = n;
    s.game.BoxFileName = boxFile;
    if (playoff) {
      // Set before the update, which is given the session and so sees which series the game
      // belongs to.
      league.PlayoffBracket = box.PlayoffBracket;
      league.PlayoffSeries = box.PlayoffSeries;
      league.PlayoffRound = box.PlayoffRound;
      league.PlayoffGameNumber = box.PlayoffGameNumber;
    }
    // A refusal here rejects this game alone and the run goes on; a refusal from the team saves
    // below is Failed and stops the run.
    if (const std::string refused = UpdateTeamAndPlayerData(s, box, work); !refused.empty()) {
      before.Restore(s);
      return NotImported(Status::Refused, "Game " + std::to_string(game) + " of " + std::string(file) + ": " + refused);
    }
    if (const std::vector<std::string> refused = AddImportedTeamSaves(s, box, work); !refused.empty()) {
      before.Restore(s);
      return Outcome(Status::Failed, "Game " + std::to_string(game) + " of " + std::string(file) +
                                         " was not imported: " + refused.front());
    }
    // The schedule entry.
    s.game.ScheduledGame = box.ScheduledGame == "Y";
    league.ScheduleIndex = box.ScheduleIndex;
    if (s.game.ScheduledGame && box.ScheduleIndex > 0) {
      ScheduleGameRecord& e = league.ScheduleTable[At(box.ScheduleIndex)];
      e.Status = "P";
      for (int side = 0; side < 2; ++side) {
        e.Scores[At(side)] = box.FinalScores[At(side)];
        // These texts come from the team records after the update above, while the results entry
        // copies the ones held in the box.
        const TeamRecord& t = TeamOf(s, box.Teams[At(side)]);
        e.WinLossRecords[At(side)] = PlainWinLossText(t.Wins, t.Losses);
      }
      // Set but not cleared: without overtime the entry keeps its value.
      if (box.Overtime == 1) e.Overtime = 1;
      e.PlayoffGame = box.PlayoffGame == "Y" ? "Y" : "N";
      e.PointsLeader = RosterLeader(s, LeaderStat::Points);
      e.ReboundsLeader = RosterLeader(s, LeaderStat::Rebounds);
      e.AssistsLeader = RosterLeader(s, LeaderStat::Assists);
      e.StealsLeader = RosterLeader(s, LeaderStat::Steals);
      e.BlocksLeader = RosterLeader(s, LeaderStat::Blocks);
      e.BoxFileName = boxFile;
      // Problems met while saving the schedule are collected as notes and do not undo the game.
      for (std::string& note : SaveScheduleInto(s, commit)) work.notes.push_back(std::move(note));
    }
    if (playoff) AdvancePlayoffSeries(s, box, boxFile, work);
    commit.Commit();
    // Added after Commit, so the results in memory never gain a game whose commit threw.
    AppendScore(league, result);
    league.ScoresCount = n;
    return Outcome(Status::Imported);
  } catch (const CommitInterrupted&) {
    // This handler stands before the general one so that an interrupted commit leaves without
    // Restore and without becoming an outcome.
    throw;
  } catch (const std::exception& e) {
    before.Restore(s);
    return Outcome(Status::Failed,
                   "Game " + std::to_string(game) + " of " + std::string(file) + " was not imported: " + e.what());
  }
}

ImportRunResult ImportExportedGames(Session& s, const fs::path& folder, const std::vector<std::string>& markedFiles,
                                    const ImportCallbacks& callbacks, const CommitOptions& options) {
  ImportRunResult run;
  League& league = s.league;
  if (markedFiles.empty()) {
    run.message = std::string(kNothingMarkedForImport);
    return run;
  }
  // Every outcome is recorded, but the callback hears just those with text, so imported and
  // skipped games pass silently.
  const auto tell = [&](const ImportGameOutcome& o) {
    run.outcomes.push_back(o);
    if (callbacks.tell && !o.message.empty()) callbacks.tell(o);
  };
  try {
    // Loaded once for the run. Stored games mark their entries "P" in memory, so a later copy of
    // the same scheduled game is met as already played.
    LoadSchedule(league, s.rng());
  } catch (const std::exception& e) {
    run.status = ImportRunResult::Status::Stopped;
    run.message = std::string("The schedule could not be read, so no game was imported: ") + e.what();
    return run;
  }
  run.status = ImportRunResult::Status::Completed;
  std::vector<std::string> done;  // files whose every game was stored or played already
  bool stopped = false;
  for (const std::string& name : markedFiles) {
    if (stopped) {
      // After a stop, the names not yet reached are still listed as kept.
      run.kept.push_back(name);
      continue;
    }
    const fs::path path = folder / name;
    std::string bytes;
    try {
      bytes = ReadWholeFile(path);
    } catch (const std::exception& e) {
      // An unreadable file is passed over and the run goes on, unlike a game that fails to be
      // stored.
      tell(Outcome(Status::Failed, e.what()));
      run.kept.push_back(name);
      continue;
    }
    const int games = ExportedGamesToImport(bytes.size());
    bool removable = true;
    for (int k = 1; k <= games; ++k) {
      if (callbacks.cancelled && callbacks.cancelled()) {
        stopped = true;
        // Some of the file's games may be stored by now, but the rest are not, so it must stay.
        removable = false;
        break;
      }
      if (callbacks.progress) callbacks.progress(name, k, games);
      // Game 3 of a file starts at 2 * 20000 = 40000. The view is cut off at the end of the file,
      // so the last slot can be short.
      const std::size_t from = static_cast<std::size_t>(k - 1) * kExportedGameSlot;
      const std::string_view slot = std::string_view(bytes).substr(from, kExportedGameSlot);
      const ImportGameOutcome o = ImportExportedGame(s, slot, name, k, options);
      tell(o);
      if (o.status != Status::Imported && o.status != Status::AlreadyPlayed) removable = false;
      // Ends this file but not the run: the file is kept and the next one is tried.
      if (o.status == Status::RestSkipped) break;
      if (o.status == Status::Failed) {
        stopped = true;
        break;
      }
    }
    (removable ? done : run.kept).push_back(name);
  }
  // Deleted from the last marked file to the first.
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    std::error_code ec;
    fs::remove(folder / *it, ec);
    // Removing a file that is already gone is no error and counts as deleted. Inserting at the
    // front undoes the backward walk, so the list is in marked order.
    if (ec) run.kept.push_back(*it);
    else run.deleted.insert(run.deleted.begin(), *it);
  }
  if (stopped) run.status = ImportRunResult::Status::Stopped;
  // The old files the games' commits kept to write over (the schedule's, its backup's) go with
  // the run, as a season run's do.
  if (league.Commits) league.Commits->RemoveSpares();
  try {
    LoadScores(league);
  } catch (const std::exception&) {
    // The results in memory hold every game stored: the front page reloads them.
  }
  s.app.RebuildNews = true;
  run.message = std::string(kImportComplete);
  if (!run.kept.empty()) {
    // Names reach the list from several places, including failed deletions, so they are sorted for
    // the message.
    std::sort(run.kept.begin(), run.kept.end());
    run.message += "\r\rThese files were kept, since not all of their games were imported:";
    for (const std::string& kept : run.kept) run.message += "\r" + kept;
  }
  return run;
}

}  // namespace zo
