/*
 * Turns a chosen zip into a season folder and makes that folder the active league. The name
 * helpers reduce a zip's file name to a folder name. InstallSeason checks the name and the zip,
 * unpacks into a temporary folder, carries team sounds over, rewrites rules and players there, and
 * passes the folder to MoveLeagueIntoPlace. The session switches leagues only after that move,
 * through OpenRecentLeague. Every exit of InstallSeason goes through Stop, which completes the one
 * result that gathers the folder and notes on the way.
 */
#include "league/SeasonInstall.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include "data/Cp1252.h"
#include "data/DataFolders.h"
#include "data/RecordFile.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ZipArchive.h"
#include "league/LeagueFolderMove.h"
#include "league/NewLeague.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTeamSounds = "ZoTeamSounds";
constexpr const char* kSavedTeamSounds = "SaveZoTeamSounds";
// Team sounds of at most this many bytes are an empty list, not worth keeping.
constexpr std::uintmax_t kTeamSoundsKeptAbove = 100;

// The league files, unpacked first in this order; every other entry follows.
constexpr const char* kLeagueEntries[] = {
    "ZOCOACHES", "ZOPLAYER", "ZORECORDS", "ZoPlayoff", "ZOGameplan", "ZORULES", "ZOTEAMS", "", "Sked.skd",
    "ZO2019-Original-Schedule.skd", "ZO2019-As-Played-Schedule.skd", "Sked", "SCORES", "DRAFTLOG",
    "ZoDraftRegister", "ZoTicker", "ZoInjuryHistory", "ZOTop40"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool HoldsNoCase(std::string_view text, std::string_view part) {
  return UCase(text).find(UCase(part)) != std::string::npos;
}

// The file of that name in `folder` (any case) when it is larger than an empty list of sounds.
std::optional<fs::path> KeptTeamSounds(const fs::path& folder, const char* name) {
  std::error_code ec;
  const fs::path path = ResolveInFolder(folder, name);
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  // A size that cannot be read counts as no sounds, just like a file of 100 bytes or fewer; 101
  // bytes is the smallest that is kept.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size <= kTeamSoundsKeptAbove) return std::nullopt;
  return path;
}

SeasonInstallResult Stop(SeasonInstallResult r, SeasonInstallOutcome outcome, std::string message,
                         std::string title = {}) {
  r.Outcome = outcome;
  // The title must be set before the message is moved away, because an empty title falls back to
  // the message text.
  r.Title = title.empty() ? message : std::move(title);
  r.Message = std::move(message);
  return r;
}

// The entries in unpacking order: the league files first, the rest as the zip holds them.
std::vector<const ZipReader::Entry*> UnpackOrder(const ZipReader& zip, const std::string& scheduleFile) {
  // The result points into the reader's own entries, so the reader must outlive it.
  std::vector<const ZipReader::Entry*> order;
  for (const char* name : kLeagueEntries) {
    // The empty name in the list marks the place of the schedule file given by the caller; without
    // one, that place is skipped.
    const std::string wanted = *name ? std::string(name) : scheduleFile;
    if (wanted.empty()) continue;
    if (const ZipReader::Entry* e = zip.Find(wanted);
        e && std::find(order.begin(), order.end(), e) == order.end())
      order.push_back(e);
  }
  for (const ZipReader::Entry& e : zip.Entries())
    if (std::find(order.begin(), order.end(), &e) == order.end()) order.push_back(&e);
  return order;
}

// What the installation changes in the unpacked league before it is moved into place: the
// rules' roster warning and player-file check set back, and every player's default photo name.
void PrepareUnpackedLeague(const Settings& settings, const fs::path& folder) {
  // The unpacked folder gets a League of its own and a copy of the settings, so the session's
  // league stays as it is while these files are rewritten.
  auto league = std::make_unique<League>();
  league->LeagueFolder = FolderText(folder);
  Settings own = settings;
  // The exception ends in InstallSeason's handler, so a league that does not load is not moved
  // over the target.
  if (LeagueLoadResult loaded = LoadLeague(own, *league); !loaded.loaded) throw FileError(loaded.message);
  league->RulesRecord.RosterWarningEdition = 0;
  league->RulesRecord.PlayerFileCheckedMarker = 0;
  SaveRules(*league);
  LoadPlayerDatabase(*league);
  // Players count from 1, so the last index is PlayerCount itself. Whatever photo names came with
  // the zip are replaced.
  for (int i = 1; i <= league->PlayerCount; ++i) {
    PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(i)];
    p.PhotoFile = DefaultPhotoName(p.FirstName, p.LastName);
  }
  SavePlayerDatabase(*league);
}

}  // namespace

std::vector<std::string> SeasonZipList(const fs::path& folder, bool all) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error on opening the folder or stepping through it ends the loop, and the names gathered so
  // far are still returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (!HoldsNoCase(name, ".zip") && !HoldsNoCase(name, ".exe")) continue;
    if (all || StartsWithNoCase(name, "ZO")) names.push_back(name);
  }
  // Names that differ only in case fall back to a plain comparison, which gives them a fixed
  // order: "ZO.zip" stands before "zo.zip".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UCase(a), ub = UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

// One call tests for the date first and the copy mark second. "ZO2020-01-15-2021(1)" therefore
// loses only "(1)" in one call, and the date goes when CleanSeasonFolderName calls again. The cut
// at n - 10 keeps the separator, which leaves "ZO2020-".
std::string RemoveDate(std::string_view text) {
  std::string t = Trim(text);
  if (t.size() < 7) return t;
  const std::size_t n = t.size();
  // " MM-DD-YYYY" or "-MM-DD-YYYY" at the end: the dashes at n-8 and n-5, the separator at n-11.
  if (n >= 12 && t[n - 8] == '-' && t[n - 5] == '-' && (t[n - 11] == ' ' || t[n - 11] == '-')) t.resize(n - 10);
  if (t.size() < 4) return t;
  const std::size_t m = t.size();
  if (t[m - 3] == '(' && t[m - 2] >= '1' && t[m - 2] <= '9' && t[m - 1] == ')') t.resize(m - 3);
  return t;
}

std::string CleanSeasonFolderName(std::string_view text, bool removeDate) {
  std::string t(text);
  // Each pass drops at most one leading character. Every change shortens the text, so the loop
  // must end.
  for (;;) {
    const std::string before = t;
    if (!t.empty() && std::strchr("/\\*- =%#", t.front()) != nullptr) t.erase(0, 1);
    if (removeDate) t = RemoveDate(t);
    if (t == before) return t;
  }
}

std::string SeasonFolderFromZip(std::string_view zipName, bool removeDate) {
  // "ZO2020.zip" gives "ZO2020"; a name of four characters or fewer gives an empty text.
  const std::string_view stem = zipName.size() > 4 ? zipName.substr(0, zipName.size() - 4) : std::string_view{};
  return CleanSeasonFolderName(stem, removeDate);
}

std::string DefaultPhotoName(std::string_view firstName, std::string_view lastName) {
  // The cut is made on Cp1252 bytes, where one character is one byte; cutting UTF-8 could split an
  // accented letter. Long names lose the end of the extension: when both names and the underscore
  // fill 24 characters, only the dot remains.
  std::string bytes = Utf8ToCp1252(Trim(firstName) + "_" + Trim(lastName) + ".jpg");
  if (bytes.size() > 25) bytes.resize(25);
  return Cp1252ToUtf8(bytes);
}

SeasonInstallResult InstallSeason(Session& s, const SeasonInstallRequest& request) {
  SeasonInstallResult r;
  // The boards are built again for whatever league is active afterwards.
  s.app.LeaderBoardsLoaded = 0;
  std::string name = Trim(request.FolderText);
  if (name.empty()) return Stop(r, SeasonInstallOutcome::Refused, kNoSeasonChosenMessage);
  // A dash left over from a removed date is dropped here, so "ZO2020-" installs as "ZO2020".
  if (name.back() == '-') name.pop_back();
  // The name goes into a path: one plain folder name only.
  std::string problem;
  name = NewLeagueFolderName(name, &problem);
  if (name.empty()) return Stop(r, SeasonInstallOutcome::Refused, problem);

  const fs::path seasons(SeasonsFolder());
  const fs::path target = seasons / name;
  r.LeagueFolder = FolderText(target);
  if (request.ZipFile.empty()) return Stop(r, SeasonInstallOutcome::Refused, kNoSeasonChosenMessage);

  ZipReader zip(request.ZipFile, kSeasonEntryLimit);
  const std::string zipName = request.ZipFile.filename().string();
  if (!zip.IsOpen())
    return Stop(r, SeasonInstallOutcome::Failed,
                zip.Error() + " Nothing was installed.", "Season Not Installed");
  // Only these two reasons stop the installation. They are matched by exact text, so they must
  // agree with the reader's wording; entries refused for other reasons become notes after the
  // unpacking.
  for (const ZipReader::Refusal& refused : zip.Refused())
    if (refused.reason == "is too large" || refused.reason == "cannot be read")
      return Stop(r, SeasonInstallOutcome::Failed,
                  "The entry " + refused.name + " of " + zipName + " " + refused.reason + ". Nothing was installed.",
                  "Season Not Installed");
  if (!zip.Find(kPlayerFile) || !zip.Find(kTeamFile))
    return Stop(r, SeasonInstallOutcome::Failed,
                zipName + " holds no league (it needs ZOPLAYER and ZOTEAMS). Nothing was installed.",
                "Season Not Installed");

  // The question comes before anything is unpacked, so the caller can repeat the whole call once
  // it is answered.
  if (FolderHoldsPlainFiles(target) && !request.OverwriteConfirmed)
    return Stop(r, SeasonInstallOutcome::NeedsOverwrite, kSeasonFolderExistsQuestion);

  // Unpacked beside its final place, hidden, so an interrupted installation is never taken for
  // a league and the target is only touched by the move.
  const fs::path temp = seasons / ("." + name + ".install~");
  std::error_code ec;
  try {
    fs::create_directories(seasons);
    // Files left by an interrupted installation of the same name would otherwise mix with the new
    // ones.
    fs::remove_all(temp);
    fs::create_directories(temp);
    // The schedule name comes from the league active now, as the zip's own rules have not been
    // loaded yet.
    for (const ZipReader::Entry* e : UnpackOrder(zip, Trim(s.league.RulesRecord.ScheduleFile))) {
      std::string why;
      if (!zip.StageTo(*e, temp, &why)) throw FileError(e->name + " could not be unpacked: " + why);
    }
    for (const ZipReader::Refusal& refused : zip.Refused())
      r.Notes.push_back("The entry " + refused.name + " of " + zipName + " " + refused.reason + " and was left out.");
    // The league's own team sounds outlive a new installation over it.
    if (const auto own = KeptTeamSounds(target, kTeamSounds))
      fs::copy_file(*own, ResolveInFolder(temp, kSavedTeamSounds), fs::copy_options::overwrite_existing);
    // The saved copy in the unpacked folder comes first, whether just made from the target's
    // sounds or brought by the zip; the target's older saved copy is the second choice. The one
    // found replaces the zip's live list, and with neither the zip's list stays.
    std::optional<fs::path> saved = KeptTeamSounds(temp, kSavedTeamSounds);
    if (!saved) saved = KeptTeamSounds(target, kSavedTeamSounds);
    if (saved) fs::copy_file(*saved, ResolveInFolder(temp, kTeamSounds), fs::copy_options::overwrite_existing);
    // This must come before the move, so that a failure here leaves the target as it was.
    PrepareUnpackedLeague(s.settings, temp);
    MoveLeagueIntoPlace(temp, target);
  } catch (const std::exception& e) {
    // With an error code the clean-up does not throw for a file error, so the message below still
    // reports the first failure.
    fs::remove_all(temp, ec);
    return Stop(r, SeasonInstallOutcome::Failed,
                "The season could not be installed in " + r.LeagueFolder + ": " + e.what() +
                    " The league that was active stays active.",
                "Season Not Installed");
  }
  fs::remove_all(temp, ec);

  // From here on the files are in place: a failure to open is reported, but the installed folder
  // stays.
  const LeagueSwitchResult opened = OpenRecentLeague(s, r.LeagueFolder);
  if (!opened.switched)
    return Stop(r, SeasonInstallOutcome::Failed,
                "The season was installed in " + r.LeagueFolder + " but could not be opened: " + opened.message,
                "Season Not Installed");
  if (!opened.message.empty()) r.Notes.push_back(opened.message);
  // These are set only after a successful switch, so a failed installation leaves the news and
  // game state alone.
  s.app.RebuildNews = true;
  s.app.SkipNewsPaint = 0;
  s.game.GameSessionOpen = false;
  return Stop(r, SeasonInstallOutcome::Installed, kSeasonInstalledMessage, kSeasonInstalledTitle);
}

}  // namespace zo
