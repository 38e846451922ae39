/*
 * Creates a draft league, copies the open league to another folder and deletes season folders,
 * each command reporting through a FolderCommandResult. Creation and copying first write under
 * temporary names and take the final names only once the writing has succeeded, then open the
 * result as the session's league and load its teams. The draft league is built in a separate work
 * session, so the caller's session is switched only after the new folder is in place. Deletion
 * leaves the session alone and refuses a folder that holds the active league.
 */
#include "league/LeagueFolders.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>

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
#include "league/LeagueReset.h"
#include "league/NewLeague.h"
#include "league/WorkSession.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// Thrown by the step callback when the caller declines to go on. It does not derive from
// std::exception, so the handler for failures cannot take a cancellation for an error.
struct StoppedByCaller {};

// The total handed to the progress callback. CreateDraftLeague reports steps 1 and 5,
// BuildDraftLeague 2 to 4; a step added in either must be counted here.
constexpr int kDraftSteps = 5;
constexpr int kFreeAgent = 999;

// Ends a command: the result is taken by value and returned, so the Folder, Notes and NotRemoved
// gathered so far travel with the outcome. Without a title the message serves as the title too.
FolderCommandResult Stop(FolderCommandResult r, FolderCommandResult::Outcome outcome, std::string message,
                         std::string title = {}) {
  r.Result = outcome;
  r.Message = std::move(message);
  r.Title = title.empty() ? r.Message : std::move(title);
  return r;
}

// A path such as "/s/ACC/" has an empty last component, and its parent path is "/s/ACC". A path
// without the final separator is returned unchanged.
fs::path WithoutTrailingSeparator(const std::string& folder) {
  fs::path p(folder);
  if (!p.has_filename()) p = p.parent_path();
  return p;
}

// For texts shown to the user. The size test keeps the root "/" from becoming empty.
std::string WithoutSeparator(const fs::path& folder) {
  std::string text = FolderText(folder);
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Files that live in a league folder only for the moment of a save.
bool IsWorkingFile(const std::string& name) {
  // The commit journal is matched without regard to letter case; a final "~" also marks the
  // temporary names that CopyLeagueFolder writes.
  return UCase(name) == UCase(kCommitJournalName) || std::string_view(name).ends_with("~");
}

// The plain files of a league folder a copy takes: hidden files and working files left out.
std::vector<fs::path> CopiedFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The name tests come first, so hidden and working files are passed over without asking for
    // their type. Subfolders fail the last test, so a copy is one level deep.
    if (name.front() == '.' || IsWorkingFile(name) || !it->is_regular_file(ec)) continue;
    files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the order of copying repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// True when `inner` is `outer` or lies below it (both resolved).
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  // Against "/s", the path "/s/a" gives "a", "/s" itself gives "." and "/t" gives "../t", so only
  // the last is outside. Comparing by component keeps "/s2" from passing as part of "/s", and an
  // empty result means that the two cannot be related.
  const fs::path rel = inner.lexically_relative(outer);
  return !rel.empty() && *rel.begin() != "..";
}

// Follows links and dot components for the part of the path that exists, so a target still to be
// created can be resolved too. If that fails, only the text is normalised. The final separator is
// dropped because it would make equal folders compare as different.
fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(p, ec);
  if (ec) r = p.lexically_normal();
  if (!r.has_filename()) r = r.parent_path();
  return r;
}

// Builds the league inside the staging folder, using the work session only. Problems are thrown,
// and CreateDraftLeague turns them into a result and removes the folder. The order matters: the
// team and player files must be written before LoadLeague reads the folder.
void BuildDraftLeague(Session& w, const fs::path& staging, const DraftLeagueChoices& c,
                      const std::function<void(int, const char*)>& step) {
  League& league = w.league;
  league.LeagueFolder = FolderText(staging);
  const fs::path seasons(SeasonsFolder());

  step(2, "Making the teams...");
  // Every slot is blanked first, so slots that neither an import nor the loop below fills hold no
  // team left over from the session.
  for (int t = 1; t <= kLeagueTeamSlots; ++t) league.TeamTable[static_cast<std::size_t>(t)] = TeamRecord{};
  if (c.Teams == DraftTeams::Import) {
    const fs::path from = ResolveInFolder(seasons / c.TeamSource, kTeamFile);
    if (!fs::is_regular_file(from)) throw std::runtime_error(c.TeamSource + " holds no team file (ZOTEAMS).");
    fs::copy_file(from, staging / std::string(kTeamFile));
    ReadTeamTable(league);
  }
  if (c.Teams == DraftTeams::New) {
    int i = 0;
    // Out-of-range choices are pulled to the nearest bound: 0 divisions become 1 and 40 become 32.
    const int divisions = std::clamp(c.Divisions, 1, 32), teams = std::clamp(c.TeamsPerDivision, 1, 10);
    for (int d = 1; d <= divisions; ++d)
      for (int t = 1; t <= teams; ++t) {
        ++i;
        // Each division owns 12 slots, of which at most 10 are filled. Division 2, team 3 goes to
        // slot 15; with 10 teams a division its running number is 13, hence "Team13". The highest
        // slot used is 12 * 31 + 10 = 382.
        TeamRecord& team = league.TeamTable[static_cast<std::size_t>(12 * (d - 1) + t)];
        team.InLeague = 1;
        team.City = team.Nickname = "Team" + std::to_string(i);
        team.Abbreviation = Left("T" + std::to_string(i), 3);
        team.BackColor = 0xFFFFFF;
        std::int32_t fore = 0;
        for (int draw = 0; draw < 4; ++draw) {
          const int n = w.rng().RandomNumber(32000);
          fore += n;
        }
        // The sum of the four draws is the home text colour on white; the away colours are the
        // same pair swapped.
        team.ForeColor = fore;
        team.AwayBackColor = fore;
        team.AwayForeColor = 0xFFFFFF;
        team.AccentColor = 0;
      }
  }
  // Applies to imported teams and unused slots as well. Rosters are emptied because no player
  // stays with a team: the next step makes the imported players free agents.
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.SeasonYear = static_cast<std::int16_t>(c.Year);
    team.Roster.fill(0);
  }
  SaveTeams(league);

  step(3, "Copying the players...");
  if (c.ImportPlayers) {
    const fs::path from = ResolveInFolder(seasons / c.PlayerSource, kPlayerFile);
    if (!fs::is_regular_file(from)) throw std::runtime_error(c.PlayerSource + " holds no player file (ZOPLAYER).");
    fs::copy_file(from, staging / std::string(kPlayerFile));
    LoadPlayerDatabase(league);
    // A name may occur in several records. Only those with the name's largest total become free
    // agents; the partial ones get team number 0.
    const std::vector<bool> partial = PartialPlayerRecords(league.PlayerDatabase, league.PlayerCount);
    for (int k = 1; k <= league.PlayerCount; ++k)
      league.PlayerDatabase[static_cast<std::size_t>(k)].TeamNumber =
          static_cast<std::int16_t>(partial[static_cast<std::size_t>(k)] ? 0 : kFreeAgent);
    SavePlayerDatabase(league);
    // The records have been saved, so the table is dropped before the league is loaded from the
    // folder.
    league.PlayerDatabase.clear();
    league.PlayerCount = 0;
  }

  step(4, "Resetting the league...");
  LeagueLoadResult loaded = LoadLeague(w.settings, league);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  LoadTeams(league);
  LeagueResetChoices reset;
  reset.statisticsToZero = true;
  reset.resetInjuries = true;
  reset.originalActiveStatus = false;
  reset.resetLeagueRecords = false;
  // The commit need not sync by itself: the folder is still a staging folder, and
  // MoveLeagueIntoPlace flushes it in one go before renaming it.
  ResetLeague(w, reset, CommitOptions{.sync = false});
  loaded = LoadLeague(w.settings, league);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  // Set after the second load, so the change is made to the rules as the reset left them, and then
  // saved.
  league.RulesRecord.HideRealStats = 0;
  SaveRules(league);
}

}  // namespace

// ---- new draft league ----

std::vector<std::string> DraftSourceFolders() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(SeasonsFolder()), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Names starting with a dot are left out, which also hides the staging folders of
    // CreateDraftLeague. An unreadable seasons folder simply gives an empty list.
    if (!name.empty() && name.front() != '.' && it->is_directory(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The result is indexed like the players, from 1; entry 0 is unused and stays false.
std::vector<bool> PartialPlayerRecords(const std::vector<PlayerRecord>& players, int count) {
  // The count is limited to the records present. The size is converted to int before the
  // subtraction, so an empty table gives -1 rather than a huge unsigned number, and the result is
  // then the single unused entry.
  count = std::min<int>(count, static_cast<int>(players.size()) - 1);
  std::vector<bool> partial(static_cast<std::size_t>(std::max(count, 0)) + 1, false);
  auto total = [&](int k) {
    const StatLine& s = players[static_cast<std::size_t>(k)].Stats[0];
    return static_cast<int>(s.Minutes) + static_cast<int>(s.FieldGoalsAttempted);
  };
  // The largest total of each name, then every record below it is partial.
  std::unordered_map<std::string, int> best;
  best.reserve(static_cast<std::size_t>(std::max(count, 0)));
  auto key = [&](int k) {
    const PlayerRecord& p = players[static_cast<std::size_t>(k)];
    std::string text = p.FirstName;
    // The line break keeps the two parts apart: without it "Jo" + "Anne" and "JoA" + "nne" would
    // be one key.
    text += '\n';
    text += p.LastName;
    return text;
  };
  for (int k = 1; k <= count; ++k) {
    auto [it, added] = best.try_emplace(key(k), total(k));
    if (!added) it->second = std::max(it->second, total(k));
  }
  // Totals of 900, 600 and 900 under one name mark only the 600. Ties for the largest are all
  // kept, and a name that occurs once is never partial.
  for (int k = 1; k <= count; ++k) partial[static_cast<std::size_t>(k)] = total(k) < best[key(k)];
  return partial;
}

// Checks the choices before touching the disk, then builds, moves and opens the league. Refused
// and Cancelled mean that no league was made; Failed can also mean that it was made but would not
// open.
FolderCommandResult CreateDraftLeague(Session& session, const DraftLeagueChoices& c, const DraftLeagueProgress& progress) {
  using O = FolderCommandResult::Outcome;
  FolderCommandResult r;
  const auto sources = DraftSourceFolders();
  // The source must equal a listed folder name exactly, so an empty text or a path with separators
  // does not match.
  auto known = [&](const std::string& name) { return std::find(sources.begin(), sources.end(), name) != sources.end(); };
  if (c.Teams == DraftTeams::Import && !known(c.TeamSource)) return Stop(r, O::Refused, kNoTeamFolderMessage, kMissingSelectionTitle);
  if (c.ImportPlayers && !known(c.PlayerSource)) return Stop(r, O::Refused, kNoPlayerFolderMessage, kMissingSelectionTitle);
  if (c.FolderText.empty()) return Stop(r, O::Refused, kNoNewFolderNameMessage, kInvalidSelectionTitle);
  std::string problem;
  const std::string name = NewLeagueFolderName(c.FolderText, &problem);
  const fs::path seasons(SeasonsFolder());
  if (name.empty()) {
    // Blanks only name the seasons folder itself, which exists.
    if (Trim(c.FolderText).empty())
      return Stop(r, O::Refused, WithoutSeparator(seasons) + " already exists!", kFolderExistsTitle);
    return Stop(r, O::Refused, problem, kInvalidSelectionTitle);
  }
  const fs::path target = seasons / name;
  r.Folder = FolderText(target);
  std::error_code ec;
  // The status is that of the entry itself, so a link whose target is gone still counts as a name
  // in use.
  if (fs::exists(fs::symlink_status(target, ec)))
    return Stop(r, O::Refused, WithoutSeparator(target) + " already exists!", kFolderExistsTitle);

  auto step = [&](int n, const char* caption) {
    if (progress && !progress(n, kDraftSteps, caption)) throw StoppedByCaller{};
  };
  // Next to the target, so the move can be a plain rename within one folder. "East" is built in
  // ".East.new~".
  const fs::path staging = seasons / ("." + name + ".new~");
  try {
    step(1, "Making the league folder...");
    // Clears what an interrupted earlier run may have left, since the file copies during the build
    // do not overwrite.
    fs::remove_all(staging);
    fs::create_directories(staging);
    {
      // The block ends the work session before its folder is moved away.
      WorkSession work(session);
      BuildDraftLeague(*work, staging, c, step);
    }
    // The last point at which the caller can stop; once the move begins there is no cancelling.
    step(5, "Opening the league...");
    MoveLeagueIntoPlace(staging, target);
  } catch (const StoppedByCaller&) {
    // The error code overload keeps a failed clean-up from throwing out of the handler and
    // replacing the result.
    fs::remove_all(staging, ec);
    return Stop(r, O::Cancelled, "The draft league was not created.");
  } catch (const std::exception& e) {
    fs::remove_all(staging, ec);
    return Stop(r, O::Failed, "The draft league " + r.Folder + " could not be created: " + e.what(), kInvalidSelectionTitle);
  }
  // The league is on disk from here on. If it cannot be opened it is kept, and the message says
  // so.
  const LeagueSwitchResult opened = OpenRecentLeague(session, r.Folder);
  if (!opened.switched)
    return Stop(r, O::Failed, "The draft league " + r.Folder + " was created but could not be opened: " + opened.message);
  if (!opened.message.empty()) r.Notes.push_back(opened.message);
  if (std::string teams = LoadLeagueTeams(session); !teams.empty()) r.Notes.push_back(teams);
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  return Stop(r, O::Done, kDraftLeagueCreatedMessage);
}

// ---- league copy ----

std::string DefaultCopyTarget(const std::string& leagueFolder) {
  // "/s/ACC/" gives "/s/ACCBackup/". The separator has to go first, or "Backup" would become a
  // folder inside the league.
  return WithoutSeparator(WithoutTrailingSeparator(Trim(leagueFolder))) + "Backup/";
}

// Copies the active league's plain files and opens the copy. When NeedsOverwrite comes back
// nothing has been written, and the caller repeats the call with overwriteConfirmed set once the
// user agrees.
FolderCommandResult CopyLeagueFolder(Session& session, const std::string& targetText, bool overwriteConfirmed) {
  using O = FolderCommandResult::Outcome;
  FolderCommandResult r;
  std::string t = RTrim(targetText);
  const fs::path source = WithoutTrailingSeparator(session.league.LeagueFolder);
  std::error_code ec;
  if (t.empty() || !fs::path(t).is_absolute())
    return Stop(r, O::Refused, "The copy needs a whole folder path (starting with /).", kInvalidSelectionTitle);
  // The final separator changes the answer for a folder that already holds files: "/s/B/" is
  // refused as existing, while "/s/B" leads to the overwrite question.
  const bool endsWithSeparator = t.back() == '/';
  const fs::path target = WithoutTrailingSeparator(t);
  // Both sides are resolved, so a link or ".." leading back into the league is caught. The test
  // also covers the league folder itself.
  if (IsWithin(Resolved(target), Resolved(source)))
    return Stop(r, O::Refused, "The league cannot be copied into its own folder.", kInvalidSelectionTitle);
  if (fs::is_regular_file(target, ec) || (endsWithSeparator && FolderHoldsPlainFiles(target)))
    return Stop(r, O::Refused, t + " already exists!", kFolderExistsTitle);
  r.Folder = FolderText(target);
  if (FolderHoldsPlainFiles(target) && !overwriteConfirmed) return Stop(r, O::NeedsOverwrite, kOverwriteQuestion);

  const std::vector<fs::path> files = CopiedFiles(source);
  // An empty league is only noted; the target folder is still made and opened.
  if (files.empty()) r.Notes.push_back(kNoFilesToCopyMessage);
  // All files are copied under temporary names before the first rename, so a failure while copying
  // leaves the target's own files as they were.
  std::vector<std::pair<fs::path, fs::path>> written;  // temporary name, final name
  std::string current;
  try {
    fs::create_directories(target);
    for (const fs::path& file : files) {
      current = file.filename().string();
      const fs::path temp = target / ("." + current + ".copy~");
      // Recorded before the copy starts, so a half-written file is removed as well when the copy
      // fails.
      written.emplace_back(temp, target / current);
      fs::copy_file(file, temp, fs::copy_options::overwrite_existing);
    }
    for (const auto& [temp, final] : written) {
      current = final.filename().string();
      fs::rename(temp, final);
    }
  } catch (const std::exception& e) {
    // Temporary names already renamed no longer exist, and removing them does nothing.
    for (const auto& [temp, final] : written) fs::remove(temp, ec);
    return Stop(r, O::Failed, "The league could not be copied: " + current + " failed (" + e.what() + ").",
                kInvalidSelectionTitle);
  }
  const LeagueSwitchResult opened = OpenRecentLeague(session, r.Folder);
  if (!opened.switched)
    return Stop(r, O::Failed, "The copy " + r.Folder + " was made but could not be opened: " + opened.message);
  if (!opened.message.empty()) r.Notes.push_back(opened.message);
  if (std::string teams = LoadLeagueTeams(session); !teams.empty()) r.Notes.push_back(teams);
  session.app.RebuildNews = true;
  return Stop(r, O::Done, "");
}

// ---- league folder deletion ----

std::vector<std::string> DeleteLeagueFolderQuestions(const fs::path& folder) {
  const std::string shown = WithoutSeparator(folder);
  return {"Delete?\r" + shown, "Please Confirm!\rDelete?\r" + shown};
}

// Gives the reason a folder may not be deleted, or an empty text when it may. It judges the
// resolved path, so links and ".." count by where they lead.
std::string DeleteLeagueFolderRefusal(const Session& session, const fs::path& folder) {
  const fs::path seasons = Resolved(fs::path(SeasonsFolder()));
  const fs::path target = Resolved(folder);
  // Only what lies strictly below the seasons folder qualifies; IsWithin also accepts the folder
  // itself, hence the extra comparison.
  if (folder.empty() || !IsWithin(target, seasons) || target == seasons) return kNotASeasonFolderMessage;
  const fs::path active = Resolved(fs::path(session.league.LeagueFolder));
  // Asks whether the active league lies within the target, so a parent folder of the league is
  // refused just like the league folder.
  if (!session.league.LeagueFolder.empty() && IsWithin(active, target)) return kActiveLeagueFolderMessage;
  return "";
}

FolderCommandResult DeleteLeagueFolder(const Session& session, const fs::path& folder) {
  using O = FolderCommandResult::Outcome;
  FolderCommandResult r;
  // The refusal is worked out again here, so a caller that skipped the check or asked earlier
  // cannot get past it.
  if (std::string refusal = DeleteLeagueFolderRefusal(session, folder); !refusal.empty())
    return Stop(r, O::Refused, refusal, kInvalidSelectionTitle);
  const fs::path target = Resolved(folder);
  r.Folder = FolderText(target);
  // Depth first; a link is removed as the link itself.
  std::function<bool(const fs::path&)> remove = [&](const fs::path& p) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    bool whole = true;
    if (!ec && st.type() == fs::file_type::directory) {
      std::vector<fs::path> entries;
      // The entries are collected before any is removed, because the iterator need not cope with a
      // folder that changes under it.
      for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
      if (ec) {
        r.NotRemoved.push_back(p.string());
        return false;
      }
      // The call stands before the "&&", so the remaining entries are still tried after one has
      // failed.
      for (const fs::path& e : entries) whole = remove(e) && whole;
    }
    // A folder that still holds something cannot be removed. It is not listed itself; NotRemoved
    // names the entries that caused it.
    if (!whole) return false;
    // An entry that has vanished in the meantime makes remove return false and is listed too.
    if (!fs::remove(p, ec) || ec) {
      r.NotRemoved.push_back(p.string());
      return false;
    }
    return true;
  };
  if (remove(target)) return Stop(r, O::Done, "");
  std::string names;
  for (const std::string& n : r.NotRemoved) names += "\n" + n;
  return Stop(r, O::Failed, "Some of " + WithoutSeparator(target) + " could not be deleted:" + names, "Delete Season Folder");
}

}  // namespace zo
