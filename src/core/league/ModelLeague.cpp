/*
 * Builds a new league from an original league's teams and rules and another folder's player file,
 * matching players to teams by name. The original is read in a session of its own, the result is
 * assembled in memory, written by a second session to a hidden folder and then moved into place.
 * Until the new league is opened, the caller's session changes only in its news flag. Cancelling
 * and errors travel as exceptions to one place that removes the hidden folder. Problems after the
 * opening become notes on a finished result.
 */
#include "league/ModelLeague.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "data/DataFolders.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/LeagueFolderMove.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// The total passed to the progress callback; it must equal the number of the last step call in the
// build.
constexpr int kSteps = 6;
constexpr int kLeagueSlots = 720;
constexpr int kRosterSlots = 30;
constexpr std::size_t kLastNameLength = 20;

// Surnames the 15-character field cut short, and the letters that complete them. Empty: the
// names of real persons are not shipped.
struct CutSurname {
  const char* cut;
  const char* rest;
};
constexpr std::array<CutSurname, 0> kCutSurnames{};

// Not derived from std::exception, so a cancel cannot be caught by the handler that reports
// failures.
struct CancelledByUser {};

// Takes the result by value and hands it back, so figures gathered before the stop, such as the
// team count, are still in it.
ModelLeagueResult Stop(ModelLeagueResult r, ModelLeagueOutcome outcome, std::string message, std::string title = {}) {
  r.Outcome = outcome;
  r.Message = std::move(message);
  r.Title = std::move(title);
  return r;
}

std::string FolderOf(std::string_view text) { return RTrim(text); }

// weakly_canonical resolves links in the part of the path that exists, so it also works for a new
// folder not yet made. On an error the path is only normalised as text.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

// A session of its own for one source folder: the caller's settings and era tables, nothing
// else of the active league.
std::unique_ptr<Session> FolderSession(const Session& owner, const fs::path& folder) {
  auto s = std::make_unique<Session>();
  s->settings = owner.settings;
  s->league.ProEraTable = owner.league.ProEraTable;
  s->league.CollegeEraTable = owner.league.CollegeEraTable;
  s->league.LeagueFolder = FolderText(folder);
  return s;
}

// The new data's players, made ready (steps of reading and long names).
std::vector<PlayerRecord> ReadNewPlayers(const fs::path& file, long long count) {
  // Element 0 stays unused, so the index of a player is also the record number. With no players
  // the vector still holds that one element.
  std::vector<PlayerRecord> players(static_cast<std::size_t>(count) + 1);
  if (count == 0) return players;
  const std::string bytes = ReadWholeFile(file, static_cast<std::uint64_t>(count) * PlayerRecord::kFileLength);
  for (long long i = 1; i <= count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * PlayerRecord::kFileLength;
    // The last record may be cut short in the file; only the bytes that are there are passed to
    // the decoder.
    const std::size_t avail = at < bytes.size() ? std::min(PlayerRecord::kFileLength, bytes.size() - at) : 0;
    PlayerRecord& p = players[static_cast<std::size_t>(i)];
    DecodeRecord(p, reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, avail);
    PrepareModelPlayer(p);
  }
  return players;
}

}  // namespace

long long ModelPlayerCount(std::uint64_t bytes) {
  // Rounds up once a quarter of a record is present: 10.25 records count as 11, 10.2 as 10.
  return Int(static_cast<double>(bytes) / static_cast<double>(PlayerRecord::kFileLength) + 0.75);
}

// Each player starts as a free agent with no depth chart or rotation, whatever team the new data
// gave; the name match later is what puts a player on a team. The two marker checks make a second
// run harmless: original team and long last name are changed only while their marker is not yet
// set.
void PrepareModelPlayer(PlayerRecord& p) {
  p.TeamNumber = kFreeAgentTeam;
  if (p.OriginalTeamMarker != kModelOriginalTeamMarker) {
    p.OriginalTeamMarker = kModelOriginalTeamMarker;
    p.OriginalTeam = std::string(3, ' ');
  }
  p.DepthChart.fill(0);
  for (auto& slice : p.RotationGrid) slice.fill(0);
  if (p.LongNameFixMarker != PlayerRecord::kLongNameFixDone) {
    p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
    // The long last name is rebuilt from the 15-character field and padded to its full 20. A
    // record already marked keeps the long name it has.
    std::string last = Trim(p.LastName15);
    for (const CutSurname& c : kCutSurnames)
      if (last == c.cut) last += c.rest;
    p.LastName = FixedText(last, kLastNameLength);
  }
}

// Both the index and the lookup must use this same key. It is case-sensitive and has nothing
// between the names: "John" and "Smith" give "JohnSmith".
std::string ModelNameKey(const PlayerRecord& p) { return Trim(p.FirstName) + Trim(p.LastName); }

void ModelNameIndex::Add(const std::string& key, int team) {
  // Records without a name would otherwise all share the empty key and match one another.
  if (key.empty()) return;
  int& t = teams_[key];
  // A new key starts at 0, so the first team is stored as is. For a name found on teams 3 and 17
  // the answer is 17, whatever the order of the calls.
  t = std::max(t, team);
}

int ModelNameIndex::TeamFor(const std::string& candidate) const {
  int team = 0;
  auto look = [&](const std::string& key) {
    if (auto it = teams_.find(key); it != teams_.end()) team = std::max(team, it->second);
  };
  // A trailing full stop is ignored in both directions: "JohnSmith Jr" also finds "JohnSmith Jr."
  // and the reverse. If several spellings are known, the highest team number wins; 0 means no
  // match.
  look(candidate);
  look(candidate + ".");
  if (!candidate.empty() && candidate.back() == '.') look(candidate.substr(0, candidate.size() - 1));
  return team;
}

std::string ModelOverwriteQuestion(std::string_view newFolder) { return FolderOf(newFolder) + " already exists, overwrite?"; }

// Returns an empty string when the folders can be used, and writes the title only on a refusal.
// The checks run from plain text to the disk, so each can rely on the earlier ones. An existing
// target folder is not refused here; asking about the overwrite is left to the caller.
std::string CheckModelFolders(std::string_view original, std::string_view newData, std::string_view newFolder,
                              std::string* title) {
  auto refuse = [&](std::string message, const char* t) {
    if (title) *title = t;
    return message;
  };
  const std::string texts[] = {FolderOf(original), FolderOf(newData), FolderOf(newFolder)};
  const char* const missing[] = {kNoOriginalFolderMessage, kNoDataFolderMessage, kNoNewFolderMessage};
  for (int k = 0; k < 3; ++k)
    if (texts[k].empty()) return refuse(missing[k], kMissingFolderTitle);
  for (const std::string& t : texts)
    if (!fs::path(t).is_absolute()) return refuse(t + " is not a full folder path!", kModelLeagueTitle);
  std::error_code ec;
  for (int k = 0; k < 2; ++k)
    if (!fs::is_directory(texts[k], ec)) return refuse(texts[k] + " is not available!", kModelLeagueTitle);
  fs::path target = fs::path(texts[2]).lexically_normal();
  // "/leagues/new/" has an empty last part; stepping to its parent gives "/leagues/new", whose own
  // parent is then the right folder to test.
  if (!target.has_filename()) target = target.parent_path();
  if (!fs::is_directory(target.parent_path(), ec))
    return refuse("The folder " + FolderText(target.parent_path()) + " does not exist!", kModelLeagueTitle);
  if (fs::exists(target, ec) && !fs::is_directory(target, ec))
    return refuse(texts[2] + " is not a folder!", kModelLeagueTitle);
  // Compared after links and ".." are resolved, so another spelling of a source folder is still
  // recognised and not replaced by the new league.
  const fs::path t = Canonical(target);
  if (t == Canonical(texts[0]) || t == Canonical(texts[1]))
    return refuse("The new league folder must not be the original league folder or the new data folder!",
                  kModelLeagueTitle);
  return {};
}

ModelLeagueResult BuildModelLeague(Session& session, std::string_view original, std::string_view newData,
                                   std::string_view newFolder, const ModelLeagueProgress& progress) {
  ModelLeagueResult r;
  session.app.RebuildNews = true;
  std::string title;
  if (std::string problem = CheckModelFolders(original, newData, newFolder, &title); !problem.empty())
    return Stop(r, ModelLeagueOutcome::Refused, problem, title);

  const fs::path originalFolder = fs::path(FolderOf(original));
  const fs::path dataFolder = fs::path(FolderOf(newData));
  fs::path target = fs::path(FolderOf(newFolder)).lexically_normal();
  if (!target.has_filename()) target = target.parent_path();
  r.LeagueFolder = FolderText(target);

  std::error_code ec;
  const fs::path dataFile = ResolveInFolder(dataFolder, kPlayerFile);
  const std::uint64_t dataBytes = fs::is_regular_file(dataFile, ec) ? fs::file_size(dataFile, ec) : 0;
  // A player file that is missing or cannot be measured counts as 0 players, and the league is
  // then built with teams and rules but nobody in it.
  const long long count = ModelPlayerCount(ec ? 0 : dataBytes);
  // Tested before anything is read or written: record numbers and roster entries are 16-bit signed
  // values, so a larger number would not fit.
  if (count > kModelMaxPlayers)
    return Stop(r, ModelLeagueOutcome::Refused,
                "The new data holds " + CStr(count) + " players; a league holds at most 32,767!", kModelLeagueTitle);

  // Called before each stage. A false answer leaves the build by exception, so the cleanup is the
  // same at every step.
  auto step = [&](int n, const char* caption) {
    if (progress && !progress(n, kSteps, caption)) throw CancelledByUser{};
  };
  // Beside its final place and hidden, so an interrupted model is never taken for a league.
  const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".model~");
  try {
    step(1, "Reading the original league's teams...");
    auto old = FolderSession(session, originalFolder);
    League& o = old->league;
    LoadTeams(o);
    // Every slot empty, then the original teams a season on, as draft teams with empty rosters.
    std::vector<TeamRecord> teams = o.TeamTable;
    for (int t = 1; t <= kLeagueSlots; ++t) {
      TeamRecord& team = teams[static_cast<std::size_t>(t)];
      const bool inLeague = team.InLeague == 1;
      if (inLeague) {
        ++r.Teams;
        team.SeasonYear = static_cast<std::int16_t>(team.SeasonYear + 1);
        team.DraftType = "D";
      } else {
        team.InLeague = 0;
        team.Abbreviation = std::string(3, ' ');
        team.City = std::string(20, ' ');
        team.Nickname = std::string(20, ' ');
      }
      team.Roster.fill(0);
    }

    step(2, "Reading the original league's rules...");
    // The loader gets a copy of the settings, so nothing it might change reaches the session's
    // own.
    Settings settings = old->settings;
    if (LeagueLoadResult loaded = LoadLeague(settings, o); !loaded.loaded) throw FileError(loaded.message);
    RulesRecord rules = o.RulesRecord;
    RulesCalendarRecord calendar = o.RulesCalendarRecord;
    rules.PlayerFileCheckedMarker = 0;

    step(3, "Reading the new players...");
    std::vector<PlayerRecord> players = ReadNewPlayers(dataFile, count);

    step(4, "Matching the players to their teams...");
    ModelNameIndex index;
    for (int t = 1; t <= kLeagueSlots; ++t) {
      if (o.TeamTable[static_cast<std::size_t>(t)].InLeague != 1) continue;
      LoadTeam(*old, 1, t);
      for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const PlayerRecord& p = old->Rosters[1][slot];
        // A slot counts only when its record names this team, which keeps anything else the slot
        // may hold out of the index.
        if (p.TeamNumber == t) index.Add(ModelNameKey(p), t);
      }
    }
    for (long long i = 1; i <= count; ++i) {
      PlayerRecord& p = players[static_cast<std::size_t>(i)];
      p.RecordNumber = static_cast<std::int16_t>(i);
      // Without a match the player keeps the free-agent number set while reading.
      if (const int team = index.TeamFor(ModelNameKey(p)); team > 0) p.TeamNumber = static_cast<std::int16_t>(team);
    }
    // Rosters in record-number order; a full roster leaves the player on the team without a slot.
    for (long long i = 1; i <= count; ++i) {
      const int team = players[static_cast<std::size_t>(i)].TeamNumber;
      // Free agents lie outside 1..720 and are passed over, so they are not counted as on a team.
      if (team < 1 || team > kLeagueSlots) continue;
      ++r.OnTeams;
      auto& roster = teams[static_cast<std::size_t>(team)].Roster;
      // Zero marks an empty slot. The rosters were cleared above, so the matched players fill them
      // from the front: if records 5, 12 and 40 match one team, its first three entries are 5, 12,
      // 40.
      auto free = std::find(roster.begin(), roster.end(), std::int16_t{0});
      if (free == roster.end())
        ++r.WithoutSlot;
      else
        *free = static_cast<std::int16_t>(i);
    }
    // Releases the original league before writing. The reference to it must not be used below this
    // point.
    old.reset();

    step(5, "Writing the new league...");
    // Clears what an interrupted build may have left under the same name, so old files cannot mix
    // with the new league.
    fs::remove_all(temp);
    fs::create_directories(temp);
    {
      // The writing session lives only in this block and is gone before its folder is moved. Teams
      // and players are moved into it, so the local vectors must not be read afterwards; the count
      // is kept separately.
      auto made = FolderSession(session, temp);
      League& n = made->league;
      n.TeamTable = std::move(teams);
      SaveTeams(n);
      n.RulesRecord = rules;
      n.RulesCalendarRecord = calendar;
      SaveRules(n);
      n.PlayerDatabase = std::move(players);
      n.PlayerCount = static_cast<int>(count);
      n.PlayerFileRecords = static_cast<int>(count);
      SavePlayerDatabase(n);
    }
    r.Players = static_cast<int>(count);

    // The last point where a cancel is possible, since the callback is asked before the move.
    step(6, "Opening the league...");
    MoveLeagueIntoPlace(temp, target);
  } catch (const CancelledByUser&) {
    // The error-code form is used so that a failing cleanup does not throw and hide the outcome
    // being reported.
    fs::remove_all(temp, ec);
    return Stop(r, ModelLeagueOutcome::Cancelled, "The model league was not built.", kModelLeagueTitle);
  } catch (const std::exception& e) {
    fs::remove_all(temp, ec);
    return Stop(r, ModelLeagueOutcome::Failed, "The model league " + r.LeagueFolder + " could not be built: " + e.what(),
                kModelLeagueTitle);
  }

  // Only now, with every file in place, does the new league become the active one.
  const LeagueSwitchResult opened = OpenRecentLeague(session, r.LeagueFolder);
  // The files are already in place by now, so this failure leaves the new league on disk and the
  // message says that it was built.
  if (!opened.switched)
    return Stop(r, ModelLeagueOutcome::Failed,
                "The model league " + r.LeagueFolder + " was built but could not be opened: " + opened.message,
                kModelLeagueTitle);
  // From here on the league is open, so trouble loading its teams or players is noted and the
  // outcome stays Built.
  if (!opened.message.empty()) r.Notes.push_back(opened.message);
  if (std::string t = LoadLeagueTeams(session); !t.empty()) r.Notes.push_back(t);
  try {
    LoadPlayerDatabase(session.league);
  } catch (const FileError& e) {
    r.Notes.push_back(std::string("The players could not be loaded: ") + e.what());
  }
  session.app.RebuildNews = true;
  return Stop(r, ModelLeagueOutcome::Built, kModelCompleteMessage, kModelCompleteMessage);
}

}  // namespace zo
