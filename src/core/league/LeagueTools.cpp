/*
 * Carries out the league tools: draft clean-up, team set-up, photo names, the reset command, the
 * encyclopedia add and the deletion of a playoff folder. The player tools share one path: read the
 * player file into a vector, change records in memory and mark them, stage the marked ones in a
 * LeagueCommit, commit, then reload the session's database. Player n is element n - 1 of that
 * vector, while the session's TeamTable counts from 1. ResetCommandChosen puts its own steps
 * before and after AddLeagueReset within a single commit. DeletePlayoffFolder removes a folder
 * directly and then commits the league's changed rules.
 */
#include "league/LeagueTools.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>
#include <tuple>
#include <unordered_map>

#include "session/Session.h"
#include "data/DraftLog.h"
#include "data/FileLimits.h"
#include "data/LeagueDamage.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/LongLastName.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/Schedule.h"
#include "data/ScheduleTables.h"
#include "data/Scores.h"
#include "league/LeagueReset.h"
#include "league/PlayoffFolder.h"
#include "rosters/DefaultSalary.h"
#include "season/PlayoffWindow.h"
#include "season/PostGameUpdate.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// The view borrows the bytes, so the vector must outlive its use. A temporary passed straight into
// a call, as in WriteTeams, lives until that call has returned.
std::string_view View(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<PlayerRecord> ReadPlayers(const League& league) {
  return ReadRecords<PlayerRecord>(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength, kPlayerFileRounding, -1,
                                   kMaxPlayerRecords);
}

// The records marked changed, each as the bytes that differ from the file.
void WritePlayers(LeagueCommit& commit, const std::vector<PlayerRecord>& players, const std::vector<bool>& changed) {
  // `changed` needs one element for each player. Element i is written as record i + 1, since file
  // records count from 1.
  for (std::size_t i = 0; i < players.size(); ++i)
    if (changed[i])
      commit.WriteSlotChanges(kPlayerFile, PlayerRecord::kFileLength, static_cast<long long>(i + 1),
                              EncodeRecord(players[i]));
}

void WriteTeams(LeagueCommit& commit, const League& league) {
  const std::vector<TeamRecord> slots(league.TeamTable.begin() + 1, league.TeamTable.begin() + 1 + kLeagueTeamSlots);
  commit.ReplaceFile(kTeamFile, View(EncodeRecords(slots, TeamRecord::kFileLength)));
}

// What the session holds of the files once a tool's commit is made.
void ReloadAfter(Session& s) {
  // A session without a loaded player database stays without one.
  if (s.league.PlayerCount > 0) LoadPlayerDatabase(s.league);
}

// False for free agents and for deleted players, who have team number 0.
bool LeagueTeamNumber(int team) { return team >= 1 && team <= kLeagueTeamSlots; }

// The real-life team totals the player already holds pass the test a release makes before it
// copies the team's.
bool HoldsValidTeamTotals(const PlayerRecord& p) {
  // The first index is the figure (0 field goals attempted, 1 made, 2 free throws attempted) and
  // the second the side, as CopyTeamTotals fills them. Both sides must have attempts of both kinds
  // and fewer field goals made than attempted: 7000 attempts with 3300 made pass, 0 attempts fail.
  const auto& t = p.RealTeamTotals;
  return p.RealTeamTotalsMarker == PlayerRecord::kRealTeamTotalsDone && t[0][0] != 0 && t[1][0] < t[0][0] &&
         t[2][0] != 0 && t[0][1] != 0 && t[1][1] < t[0][1] && t[2][1] != 0;
}

// The team's real totals into the player, when the team has its own offense figures.
void CopyTeamTotals(PlayerRecord& p, const TeamRecord& team) {
  // Side 0 alone decides. If one of its four shooting figures is zero or negative, the player
  // keeps his totals and his marker unchanged.
  const TeamTotalsRecord& own = team.RealTotals[0];
  if (own.FieldGoalsAttempted <= 0 || own.FieldGoalsMade <= 0 || own.FreeThrowsAttempted <= 0 ||
      own.FreeThrowsMade <= 0)
    return;
  p.RealTeamTotalsMarker = kReleasedTotalsMarker;
  for (std::size_t side = 0; side < 2; ++side) {
    const TeamTotalsRecord& r = team.RealTotals[side];
    // The order of this list is the layout of RealTeamTotals, and HoldsValidTeamTotals reads its
    // first three rows by number. Changing the order here would break that test.
    const std::array<std::int16_t, 8> values = {r.FieldGoalsAttempted, r.FieldGoalsMade, r.FreeThrowsAttempted,
                                                r.FreeThrowsMade,      r.Rebounds,       r.OffensiveRebounds,
                                                r.Turnovers,           r.Assists};
    for (std::size_t i = 0; i < values.size(); ++i) p.RealTeamTotals[i][side] = values[i];
  }
}

// A blank or unknown draft type also counts as stock; "D" is what the team set-up tool stores for
// "Draft".
bool StockTeam(const TeamRecord& team) { return TrimView(team.DraftType) != "D"; }

void NoteOriginalTeam(PlayerRecord& p, const TeamRecord& team) {
  // The first team noted stays: once the marker is set, later releases leave the name alone until
  // ClearOriginalTeam resets it.
  if (p.OriginalTeamMarker == PlayerRecord::kOriginalTeamDone) return;
  p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
  p.OriginalTeam = Trim(team.Abbreviation);
}

void ToFreeAgency(PlayerRecord& p) {
  // The player's own record is all that changes here. His entry in the team's roster is emptied by
  // the caller, else the team would still list a free agent.
  p.TeamNumber = static_cast<std::int16_t>(kFreeAgentTeam);
  p.DepthChart.fill(0);
  for (auto& row : p.RotationGrid) row.fill(0);
}

void ClearOriginalTeam(PlayerRecord& p) {
  p.OriginalTeam.clear();
  // With the marker at 0, the next release can note a team again.
  p.OriginalTeamMarker = 0;
}

// Whether roster entry `entry` names a record of `players`, and which.
PlayerRecord* RosterPlayer(std::vector<PlayerRecord>& players, std::int16_t entry) {
  // Entries count from 1, so entry 1 is element 0; zero, negative and too large entries give null.
  // The pointer holds as long as the vector is not resized.
  if (entry <= 0 || entry > static_cast<int>(players.size())) return nullptr;
  return &players[static_cast<std::size_t>(entry - 1)];
}

// A name part of a file name: what could leave the folder or is no file-name character goes.
std::string PlainNamePart(std::string_view text) {
  // Separators go before the dots are looked at, because removing one can join two dots: "./."
  // becomes ".." and then nothing. A single dot stays, so "a...b" gives "a.b".
  std::string out;
  for (char c : text)
    if (c != '/' && c != '\\' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.erase(at, 2);
  return out;
}

}  // namespace

// ---- draft tools ----

std::vector<std::size_t> DeletePartialPlayersTool(std::vector<PlayerRecord>& players) {
  using Key = std::tuple<std::string, std::string, std::uint8_t, std::uint8_t>;
  // Records count as the same player when both names, without trailing spaces, and the height
  // agree. Two different players who share all four would be treated as one.
  const auto keyOf = [](const PlayerRecord& p) {
    return Key{RTrim(p.FirstName), RTrim(p.LastName), p.HeightInches, p.HeightFeet};
  };
  // The most real-season games of each key, then every record below its key's most.
  std::map<Key, std::int16_t> most;
  for (const PlayerRecord& p : players) {
    auto [it, added] = most.try_emplace(keyOf(p), p.Stats[0].Games);
    if (!added) it->second = std::max(it->second, p.Stats[0].Games);
  }
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    // Records with 82, 50 and 32 games under one key leave the 82 in place and move the other two
    // to team 0. Equal highest records all stay. Records already at team 0 are not reported again,
    // and the result holds vector indexes, not player numbers.
    if (p.Stats[0].Games >= most[keyOf(p)] || p.TeamNumber == 0) continue;
    p.TeamNumber = 0;
    changed.push_back(i);
  }
  return changed;
}

std::vector<std::string> PerformDraftTools(Session& s, const DraftToolChoices& choices, const CommitOptions& options) {
  League& league = s.league;
  // Comes before anything is read or changed. The steps below then run in a fixed order: partial
  // players go to team 0 first, so the release of all players passes them over, and the teams are
  // deleted last, because both releases still need their names and totals.
  RefuseSavesWhileDamaged(league);
  std::vector<std::string> notes;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  std::vector<PlayerRecord> players = ReadPlayers(league);
  std::vector<bool> changed(players.size(), false);
  ReadTeamTable(league);
  bool teamsChanged = false;

  if (choices.deletePartial)
    for (std::size_t i : DeletePartialPlayersTool(players)) changed[i] = true;

  if (choices.releaseAll) {
    for (std::size_t i = 0; i < players.size(); ++i) {
      PlayerRecord& p = players[i];
      if (!LeagueTeamNumber(p.TeamNumber)) continue;
      // The team must be looked up before ToFreeAgency overwrites the player's team number.
      const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)];
      NoteOriginalTeam(p, team);
      // Totals that are already valid are kept, and a drafted team's figures are never given to
      // its players.
      if (StockTeam(team) && !HoldsValidTeamTotals(p)) CopyTeamTotals(p, team);
      ToFreeAgency(p);
      changed[i] = true;
    }
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
      // Slots with a blank city keep their rosters as they are.
      if (!Trim(team.City).empty()) team.Roster.fill(0);
    }
    teamsChanged = true;
    // The drafted players of the register and the log go; the register's pick holders stay.
    // Read as they stand (a missing file reads empty): the commit makes whatever it writes.
    const auto register_ = ReadRecords<DraftRegisterRecord>(LeagueFolderFile(league.LeagueFolder, kDraftRegisterFile),
                                                            kDraftRegisterRecordLength, 0.5, kDraftRounds);
    for (int round = 1; round <= kDraftRounds; ++round) {
      // Round n is element n - 1. When the file holds fewer rounds than kDraftRounds, the missing
      // ones start as blank records, so a full register is written.
      DraftRegisterRecord r = static_cast<std::size_t>(round) <= register_.size()
                                  ? register_[static_cast<std::size_t>(round - 1)]
                                  : DraftRegisterRecord{};
      r.Players.fill(0);
      commit.WriteRecord(kDraftRegisterFile, kDraftRegisterRecordLength, round, r);
    }
    // Record 2 of the draft log is replaced by an empty block of picks.
    commit.WriteRecord(kDraftLogFile, kDraftLogRecordLength, 2, DraftPicksBlock{});
  }

  if (choices.releaseInactive) {
    for (int t = 1; t <= kLeagueTeamSlots; ++t) {
      TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
      if (team.InLeague != 1) continue;
      for (std::int16_t& entry : team.Roster) {
        PlayerRecord* p = RosterPlayer(players, entry);
        // The entry must name an inactive player who also has this team's number, so a stale entry
        // cannot release another team's player. After a release of all players no one passes, as
        // their team numbers have changed.
        if (!p || p->InactiveStatus != PlayerRecord::kInactive || p->TeamNumber != t) continue;
        p->InactiveStatus = 0;
        // Set here as well because CopyTeamTotals is not called for a drafted team, and returns
        // without setting it when the stock team lacks shooting figures.
        p->RealTeamTotalsMarker = kReleasedTotalsMarker;
        NoteOriginalTeam(*p, team);
        if (StockTeam(team)) CopyTeamTotals(*p, team);
        ToFreeAgency(*p);
        changed[static_cast<std::size_t>(entry - 1)] = true;
        // A free agent is on no team's roster.
        entry = 0;
        teamsChanged = true;
      }
    }
  }

  WritePlayers(commit, players, changed);
  if (choices.deleteAllTeams) {
    // Blank records take the place of the teams, so the team file keeps its full number of slots.
    for (int t = 1; t <= kLeagueTeamSlots; ++t) league.TeamTable[static_cast<std::size_t>(t)] = TeamRecord{};
    teamsChanged = true;
    league.ScheduleCount = 0;
    league.ScheduleTable.assign(1, ScheduleGameRecord{});
    // The schedule and its backup are emptied together: with a longer backup left beside it, the
    // next load would put the old games back.
    commit.ReplaceFiles({ScheduleFilePath(league).filename().string(), kScheduleBackupFile}, "");
  }
  if (teamsChanged) WriteTeams(commit, league);
  commit.Commit();

  ReloadAfter(s);
  // These follow the commit so that the draft log is read as just written and the game dates are
  // counted from the emptied schedule.
  if (choices.releaseAll) LoadDraftLog(league);
  if (choices.deleteAllTeams) CountGameTypeDates(league);
  s.app.RebuildNews = true;
  return notes;
}

std::vector<std::string> DeletePartialPlayers(Session& s, const CommitOptions& options) {
  League& league = s.league;
  std::vector<PlayerRecord> players = ReadPlayers(league);
  std::vector<bool> changed(players.size(), false);
  // The tool returns the indexes it moved to team 0; marking just those keeps the other records
  // out of the commit.
  for (std::size_t i : DeletePartialPlayersTool(players)) changed[i] = true;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  WritePlayers(commit, players, changed);
  commit.Commit();
  ReloadAfter(s);
  return {};
}

std::vector<std::string> ClearFreeAgentOriginalTeams(Session& s, const CommitOptions& options) {
  League& league = s.league;
  std::vector<PlayerRecord> players = ReadPlayers(league);
  std::vector<bool> changed(players.size(), false);
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Everyone outside the league's team slots loses his original team, deleted players at team 0
    // included. Players on a team keep theirs.
    if (LeagueTeamNumber(players[i].TeamNumber)) continue;
    ClearOriginalTeam(players[i]);
    changed[i] = true;
  }
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  WritePlayers(commit, players, changed);
  commit.Commit();
  ReloadAfter(s);
  return {};
}

// ---- team set-up tools ----

const std::array<const char*, 4>& TeamTypeEntries() {
  // The position in this list is the teamType of the choices, and the first letter is what a team
  // stores: "P", "C", "A" or "O". SetRealLifeUsage looks for that "C" in a player's type, so order
  // and first letters must not change.
  static const std::array<const char*, 4> entries = {"Pro", "College", "ABA", "Olympic"};
  return entries;
}
const std::array<const char*, 2>& TeamDraftEntries() {
  // Stored by first letter as well: StockTeam depends on "Draft" giving "D".
  static const std::array<const char*, 2> entries = {"Stock", "Draft"};
  return entries;
}
const std::array<const char*, 2>& TeamSexEntries() {
  static const std::array<const char*, 2> entries = {"Men", "Women"};
  return entries;
}

// Spaces inside the name stay: " New York " gives "New York", and so "New York.jpg" for the logo
// and "ZPC-COURT-New York.jpg" for the court.
std::string CityFileName(const std::string& city) { return PlainNamePart(Trim(city)); }

std::vector<std::string> PerformTeamSetupTools(Session& s, const TeamSetupChoices& c, const CommitOptions& options) {
  League& league = s.league;
  RefuseSavesWhileDamaged(league);
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  std::vector<PlayerRecord> players = ReadPlayers(league);
  std::vector<bool> changed(players.size(), false);
  ReadTeamTable(league);

  if (c.clearPreviousTeams)
    for (std::size_t i = 0; i < players.size(); ++i) {
      ClearOriginalTeam(players[i]);
      changed[i] = true;
    }
  const auto first = [](const char* entry) { return std::string(1, entry[0]); };
  // A team type outside the list switches off the whole group, so draft type and sex are left
  // alone too.
  const bool typeChosen = c.setTeamType && c.teamType >= 0 && c.teamType < 4;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    if (typeChosen) {
      team.TeamType = first(TeamTypeEntries()[static_cast<std::size_t>(c.teamType)]);
      // Choice 1 takes the second entry; any other value falls back to the first, here and for the
      // sex.
      team.DraftType = first(TeamDraftEntries()[c.draftType == 1 ? 1u : 0u]);
      team.Sex = first(TeamSexEntries()[c.sex == 1 ? 1u : 0u]);
      // The team's own players take its sex and type.
      for (std::int16_t entry : team.Roster) {
        PlayerRecord* p = RosterPlayer(players, entry);
        // A player listed on the roster but numbered for another team is not changed.
        if (!p || p->TeamNumber != t) continue;
        p->Sex = team.Sex;
        p->PlayerType = team.TeamType;
        changed[static_cast<std::size_t>(entry - 1)] = true;
      }
    }
    // The choice is an offset from kFirstListYear: 0 is that year itself, and the last one allowed
    // gives kLastListYear. A value outside the list leaves the team's year as it was.
    if (c.setTeamYear && c.year >= 0 && c.year <= kLastListYear - kFirstListYear)
      team.SeasonYear = static_cast<std::int16_t>(kFirstListYear + c.year);
    if (c.setStrength && c.strength >= 0 && c.strength <= 10)
      team.StrengthOfSchedule = static_cast<std::uint8_t>(c.strength);
    if (c.assignLogo) team.LogoFile = CityFileName(team.City) + ".jpg";
    if (c.assignCourt) team.HalfCourtFile = "ZPC-COURT-" + CityFileName(team.City) + ".jpg";
  }

  if (c.resetSalaries) {
    // Each player valued in slot 1 of block 1, as a loaded roster player is.
    PlayerRecord& work = s.Rosters[1][1];
    const PlayerRecord kept = work;
    for (std::size_t i = 0; i < players.size(); ++i) {
      work = players[i];
      SetDefaultSalary(s, "PLAYER", 1, 1);
      players[i] = work;
      changed[i] = true;
    }
    work = kept;
  }
  WritePlayers(commit, players, changed);
  // The team file is written on every run, even if no team choice was made.
  WriteTeams(commit, league);
  commit.Commit();
  ReloadAfter(s);
  return {};
}

// ---- player photo tools ----

std::string PhotoFormatProblem(const PhotoNameChoices& choices) {
  // The formats are separate check boxes, so none or several can be ticked; exactly one gives the
  // empty text that means no problem.
  const auto n = std::count(choices.formats.begin(), choices.formats.end(), true);
  if (n == 0) return kNoPhotoFormat;
  if (n > 1) return kOnePhotoFormat;
  return "";
}

namespace {

PhotoNameFormat ChosenFormat(const PhotoNameChoices& choices) {
  // The index of the ticked box is the PhotoNameFormat value, so the boxes must stand in the order
  // of that enum. The first ticked box wins, and with none ticked the name is FirstLast.
  for (std::size_t k = 0; k < choices.formats.size(); ++k)
    if (choices.formats[k]) return static_cast<PhotoNameFormat>(k);
  return PhotoNameFormat::FirstLast;
}

std::string JoinedName(PhotoNameFormat format, const std::string& first, const std::string& last) {
  switch (format) {
    case PhotoNameFormat::FirstLast: return first + "_" + last;
    case PhotoNameFormat::LastFirst: return last + "_" + first;
    case PhotoNameFormat::CommaFirstLast: return first + "," + last;
    case PhotoNameFormat::CommaLastFirst: return last + "," + first;
  }
  return first + "_" + last;
}

std::string PhotoName(const PhotoNameChoices& c, const std::string& first, const std::string& last,
                      const std::string& year) {
  // With both year boxes ticked, John Smith of 1957 becomes "1957-John_Smith-1957" before the type
  // is added. The name is cut to 25 characters and trimmed, so no space stands before the dot, and
  // the result with its type is again held to 25.
  std::string name = JoinedName(ChosenFormat(c), first, last);
  if (c.yearPrefix) name = year + "-" + name;
  if (c.yearSuffix) name += "-" + year;
  name = Left(name, 25);
  return Left(Trim(name) + "." + PlainNamePart(Trim(c.type)), 25);
}

}  // namespace

std::string PhotoNameQuestion(const PhotoNameChoices& choices) {
  // The sample goes through the same PhotoName as the real names, so the question shows the form
  // that will be stored.
  return "Assign photo names in the format: " + PhotoName(choices, "John", "Smith", "1957") + "?";
}

std::string ToolPhotoName(const PlayerRecord& p, const PhotoNameChoices& choices) {
  // Each part is cleaned by itself before the joining, so the separators come from the format
  // alone. Str leaves a space before the year, which Trim takes off.
  return PhotoName(choices, PlainNamePart(Trim(p.FirstName)), PlainNamePart(Trim(p.LastName)),
                   PlainNamePart(Trim(Str(static_cast<int>(p.SeasonYear)))));
}

std::vector<std::string> AssignDefaultPhotoNames(Session& s, const PhotoNameChoices& choices,
                                                 const CommitOptions& options) {
  League& league = s.league;
  std::vector<PlayerRecord> players = ReadPlayers(league);
  std::vector<bool> changed(players.size(), false);
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerRecord& p = players[i];
    // Players on a team and free agents get a name; deleted players keep the photo they had.
    if (!LeagueTeamNumber(p.TeamNumber) && p.TeamNumber != kFreeAgentTeam) continue;
    p.PhotoFile = ToolPhotoName(p, choices);
    changed[i] = true;
  }
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  WritePlayers(commit, players, changed);
  commit.Commit();
  ReloadAfter(s);
  return {};
}

// ---- league reset ----

bool IsSavedGameOrFilm(const std::string& name) { return SaveThatRemoves(name) == RemovedBy::AnySave; }

namespace {

// The in-season tournament's games after pool play that are not played: deleted, and the
// schedule file written in season order without them; the table then holds what the file does.
void ClearPostPoolGames(League& league, LeagueCommit& commit, std::vector<std::string>& notes) {
  // Both limits apply, so neither a count larger than the table nor elements beyond the count are
  // touched.
  for (std::size_t g = 1; g < league.ScheduleTable.size() && g <= static_cast<std::size_t>(league.ScheduleCount); ++g) {
    ScheduleGameRecord& game = league.ScheduleTable[g];
    const std::string_view type = TrimView(game.GameType);
    // Game types "P" and "R" stay whatever their status; a game of another type stays only while
    // its status is "P". Such a game goes once the statistics step has set it back to "U", which
    // is why ResetCommandChosen calls this function a second time.
    if (game.Status != "P" && type != "P" && type != "R") game.Status = "D";
  }
  const std::vector<std::uint8_t> bytes = SortedScheduleBytes(league, notes);
  // With its backup, as every save of the schedule: a schedule shorter than its backup is one
  // that was cut, and the next load puts the backup back.
  commit.ReplaceFiles({ScheduleFilePath(league).filename().string(), kScheduleBackupFile}, View(bytes));
  league.ScheduleTable.assign(1, ScheduleGameRecord{});
  // The table is rebuilt from the bytes just staged, so its order and numbering match the coming
  // file. Games start at element 1 after the blank one, hence the count of size less one.
  for (std::size_t at = 0; at + kScheduleRecordLength <= bytes.size(); at += kScheduleRecordLength) {
    ScheduleGameRecord game;
    DecodeRecord(game, bytes.data() + at, kScheduleRecordLength);
    league.ScheduleTable.push_back(std::move(game));
  }
  league.ScheduleCount = static_cast<int>(league.ScheduleTable.size()) - 1;
  CountGameTypeDates(league);
}

}  // namespace

namespace {
// The reset's question was the confirmation; the add's messages go to the user.
class ConfirmedPrompt : public EncyclopediaPrompt {
 public:
  // The user's prompt is held by reference and must outlive this object.
  explicit ConfirmedPrompt(EncyclopediaPrompt& user) : user_(user) {}
  bool Ask(const std::string&, const std::string&, bool) override { return true; }
  // The reset ends with its own completion message.
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    // The match is on the exact text: if the add's completion message is worded differently, it
    // will reach the user.
    if (text != "Encyclopedia Update Complete!") user_.Tell(text, title, kind);
  }

 private:
  EncyclopediaPrompt& user_;
};
}  // namespace

bool AddLeagueToEncyclopedia(Session& s, EncyclopediaPrompt& prompt, const UpkeepOptions& options) {
  // Without valid encyclopedia files the user is told so and the result is false, before anything
  // is added.
  const EncyclopediaFiles files = CurrentEncyclopediaFiles(s.settings);
  if (!files.Valid()) {
    prompt.Tell(kNoEncyclopediaForReset, "Add Data To Encyclopedia", MessageKind::Warning);
    return false;
  }
  ConfirmedPrompt confirmed(prompt);
  AddSeasonsRequest request;
  request.folders = {fs::path(s.league.LeagueFolder)};
  request.players = true;
  request.teams = false;
  const AddSeasonsResult r = AddDataToEncyclopedia(confirmed, files, request, LoadNameCompletions(), options);
  // True means that exactly one season of players was added, with no cancel and no problem
  // reported. An add that ran but took in no season is therefore false.
  return r.added && !r.cancelled && r.problem.empty() && r.playerSeasons == 1;
}

std::vector<std::string> ResetCommandChosen(Session& s, const LeagueToolsResetChoices& choices, bool windowShown,
                                            const CommitOptions& options) {
  League& league = s.league;
  RefuseSavesWhileDamaged(league);
  std::vector<std::string> notes;
  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  // Takes what LoadSchedule has to write while loading and puts it into this commit under the bare
  // file name, so that it is written together with the reset.
  const auto scheduleWriter = [&](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    commit.ReplaceFile(path.filename().string(), View(bytes));
  };

  if (choices.clearPostPoolGames) {
    for (std::string& note : LoadSchedule(league, s.rng(), scheduleWriter)) notes.push_back(std::move(note));
    ClearPostPoolGames(league, commit, notes);
  }
  if (windowShown) {
    // The names are listed before the removals begin. A file must pass both tests to be removed.
    const std::vector<std::string> files = commit.FolderFiles();
    for (const std::string& name : files)
      if (IsSavedGameOrFilm(name) && HoldsLeagueData(name)) commit.RemoveFile(name);
  }

  LeagueResetChoices reset;
  reset.statisticsToZero = choices.statisticsToZero;
  reset.resetInjuries = choices.resetInjuries;
  reset.originalActiveStatus = choices.originalActiveStatus;
  reset.resetLeagueRecords = choices.leagueRecords;
  reset.progress = choices.progress;
  // The last argument tells the reset that the schedule is loaded: a fresh load from the file
  // would bring back the games deleted above, whose removal is staged but not committed.
  for (std::string& note : AddLeagueReset(s, reset, commit, choices.clearPostPoolGames)) notes.push_back(std::move(note));
  // Worked out once, so the staging before the commit and the reload after it depend on the same
  // answer.
  const bool playoffFolder = league.RulesRecord.PlayoffMode == 1;
  if (choices.statisticsToZero && playoffFolder) {
    LoadPlayoffs(league);
    ClearPlayoffsInto(league, commit);
  }
  // This book is addressed under the data root, not in the league folder, yet it is emptied by the
  // same commit as the league's files.
  if (choices.allTimeRecords) commit.ReplaceFile(DataRootFile(kRecordsBookFile), "");
  // The statistics step may have turned played tournament games into unplayed ones, which now go
  // as well: a later-round game with status "P" survives the first pass, becomes "U" and is
  // deleted here. This must follow AddLeagueReset so that the shorter schedule is the last one
  // staged.
  if (choices.clearPostPoolGames) ClearPostPoolGames(league, commit, notes);
  commit.Commit();

  AfterLeagueReset(s, reset);
  if (choices.statisticsToZero && playoffFolder) LoadPlayoffs(league);
  // Read again after the commit, so the session holds the schedule the files now have; messages
  // from this load join the earlier ones.
  if (choices.statisticsToZero || choices.clearPostPoolGames)
    for (std::string& note : LoadSchedule(league, s.rng())) notes.push_back(std::move(note));
  s.app.RebuildNews = true;
  return notes;
}

bool PlayoffFolderDeletable(const Session& s) {
  // The league must record that a playoff folder was made and must not be that playoff league
  // itself.
  return s.league.RulesRecord.PlayoffModuleExists == 1 && s.league.RulesRecord.PlayoffMode == 0;
}

fs::path PlayoffFolderOf(const std::string& leagueFolder) {
  fs::path folder = fs::path(leagueFolder).lexically_normal();
  // A path ending in a separator has no file name: "Seasons/1996/" is first taken to
  // "Seasons/1996", so that the leaf is "1996" and the target its sibling, "1996" with the ending
  // added.
  if (!folder.has_filename()) folder = folder.parent_path();
  const std::string leaf = folder.filename().string();
  if (leaf.empty() || leaf == "." || leaf == ".." || folder == folder.root_path()) return {};
  const fs::path target = folder.parent_path() / (leaf + kPlayoffFolderEnding);
  // Never the data root, nor a folder the league or the data root lies in.
  const fs::path root = DataRoot().lexically_normal();
  for (const fs::path& kept : {root, folder}) {
    // A relative path that does not start with ".." means the kept folder is the target or lies
    // inside it, and deleting the target would take it along. A true sibling gives "../1996" and
    // passes. The check works on path text and does not resolve links.
    const auto rel = kept.lexically_relative(target);
    if (!rel.empty() && *rel.begin() != "..") return {};
  }
  return target;
}

PlayoffFolderDeletion DeletePlayoffFolder(Session& s, const CommitOptions& options) {
  League& league = s.league;
  PlayoffFolderDeletion result;
  if (league.RulesRecord.PlayoffMode == 1) {
    result.message = "This is the playoff folder itself: its league is not deleted here.";
    return result;
  }
  const fs::path target = PlayoffFolderOf(league.LeagueFolder);
  if (target.empty()) {
    result.message = "This league has no playoff folder of its own: nothing was deleted.";
    return result;
  }
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link is seen as a link and refused below
  // instead of being judged by the folder it points to.
  const fs::file_status status = fs::symlink_status(target, ec);
  const bool exists = !ec && fs::exists(status);
  if (exists) {
    const std::string where = target.string();
    if (fs::is_symlink(status) || !fs::is_directory(status)) {
      result.message = where + " is not a folder of its own: nothing was deleted.";
      return result;
    }
    // The folder's name is not proof enough: its rules file must exist and its first record must
    // say playoff mode 1, or nothing is deleted.
    const fs::path rules = ResolveInFolder(target, kRulesFile);
    std::vector<RulesRecord> r;
    if (!rules.empty() && fs::is_regular_file(rules, ec))
      r = ReadRecords<RulesRecord>(rules, kRulesRecordLength, 0.5, 1);
    if (r.empty() || r[0].PlayoffMode != 1) {
      result.message = where + " holds no playoff league: nothing was deleted.";
      return result;
    }
    // The folder goes first: a stop before the commit leaves the button to be pressed again.
    fs::remove_all(target, ec);
    if (ec) {
      result.message = "The playoff folder could not be deleted: " + ec.message();
      return result;
    }
  }
  // Reached also when the folder was already gone, so a deletion that stopped half-way can be
  // finished. The flag changes before the commit because RulesFileBytes encodes the session's
  // rules; if the commit throws, the copy is put back and the session again agrees with the file.
  RulesRecord kept = league.RulesRecord;
  league.RulesRecord.PlayoffModuleExists = 0;
  try {
    LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
    commit.ReplaceFile(kPlayoffFile, "");
    commit.ReplaceFile(kRulesFile, RulesFileBytes(league));
    commit.Commit();
  } catch (...) {
    league.RulesRecord = kept;
    throw;
  }
  // Reads the playoff data again, now that its file has been emptied.
  LoadPlayoffs(league);
  result.done = true;
  return result;
}

}  // namespace zo
