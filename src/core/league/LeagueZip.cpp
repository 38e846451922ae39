/*
 * Builds the zip of a league, from the lists a window offers to the finished archive.
 * LeagueZipRows and MostRecentItems supply the games to pick from, and DefaultZipName and
 * LeagueZipFileName shape the archive's name. MakeLeagueZip then loads the league into the
 * session, has LeagueZipEntries turn the choices into pairs of disk path and archive name, and
 * hands those to a ZipWriter. Files that cannot be found do not stop the zip; they are listed in
 * the result with the names that were refused. Progress is reported along the way, and a false
 * answer from the callback cancels the work.
 */
#include "league/LeagueZip.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <unordered_map>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"
#include "data/LeagueLoad.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Team numbers start at 1. A number outside the table gives an empty city, so a game with a bad
// team still gets its row.
std::string CityOf(const League& league, int team) {
  if (team < 1 || team >= static_cast<int>(league.TeamTable.size())) return {};
  return RTrim(league.TeamTable[At(team)].City);
}

// The season month of a calendar month: September is 1, August 12.
int SeasonMonth(int month) { return month >= 1 && month <= 8 ? month + 4 : month - 8; }

constexpr const char* kPlayerAndTeamFiles[] = {"ZoHighlights.txt", "ZOPLAYER",        "ZOTEAMS", "SCORES",
                                               "ZoPlayoff",        "Zoleaders",       "ZoTop40", "DraftLog",
                                               "ZoDraftRegister",  "ZoTicker",        "ZoDaily", "ZOgameplan"};

// A folder's files found by name letter case aside (A to Z only), as ResolveInFolder finds
// them, from one listing of the folder: a season's films not saved would each read the whole
// folder of tens of thousands of boxes again.
class FolderNames {
 public:
  // The exact path is tried on disk first, and the listing is used only when that fails. When
  // nothing matches, the exact path comes back anyway, so the caller still has a path to report as
  // missing.
  fs::path Resolve(const fs::path& folder, const std::string& name) {
    fs::path exact = folder / name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    auto [listed, fresh] = folders_.try_emplace(folder.string());
    // Only the first request for a folder reads it. If two names differ only in case, the one
    // listed first is kept.
    if (fresh)
      for (const auto& entry : fs::directory_iterator(folder, ec))
        listed->second.try_emplace(Upper(entry.path().filename().string()), entry.path());
    const auto found = listed->second.find(Upper(name));
    return found == listed->second.end() ? exact : found->second;
  }

 private:
  static std::string Upper(std::string name) {
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return name;
  }
  // Folder path to its files, each keyed by upper-case name. The listing is not refreshed, so an
  // object should live no longer than one gathering of files.
  std::unordered_map<std::string, std::unordered_map<std::string, fs::path>> folders_;
};

}  // namespace

// Rows run from the highest record down to 1. Record 0 is not used, so the count is held to the
// table's size less one even if ScoresCount says more. The row's record number is the one
// LeagueZipEntries expects in `choice.games`.
std::vector<LeagueZipRow> LeagueZipRows(const League& league) {
  std::vector<LeagueZipRow> rows;
  const int count = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int r = count; r >= 1; --r) {
    const ScheduleGameRecord& g = league.ScoresTable[At(r)];
    LeagueZipRow row;
    row.record = r;
    row.score = CityOf(league, g.Teams[0]) + Str(g.Scores[0]) + "  " + CityOf(league, g.Teams[1]) + Str(g.Scores[1]) + " ";
    row.date = std::to_string(g.Month) + "/" + std::to_string(g.Day);
    row.played = RTrim(g.SavedDate);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The first item is a line of dashes, then steps of 25 that the league has fully reached: 60
// scores give "25 Games" and "50 Games", and fewer than 25 give the dashes alone.
std::vector<std::string> MostRecentItems(int scoresCount) {
  std::vector<std::string> items{std::string(99, '-')};
  for (int n = 25; n <= 100000 && n <= scoresCount; n += 25) items.push_back(std::to_string(n) + " Games");
  return items;
}

// Relies on MostRecentItems putting the number first: "50 Games" gives 50.
int MostRecentCount(std::string_view item) { return static_cast<int>(Val(item)); }

// The cut to kZipNameLength comes after the date is added, so a long folder name can lose part or
// all of its date. 3 July 2024 adds " 07-03-2024". The extension is left to LeagueZipFileName.
std::string DefaultZipName(std::string_view leagueFolderName, bool withDate, const ZipDay& today) {
  std::string name(leagueFolderName);
  if (withDate) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month, today.day, today.year);
    name += std::string(" ") + date;
  }
  return name.substr(0, std::min(name.size(), kZipNameLength));
}

// "East" becomes "East.zip", while "East.ZIP" is kept as typed because the ending is compared in
// lower case. A blank name stays empty, which MakeLeagueZip answers with a request for a name.
std::string LeagueZipFileName(std::string_view typed) {
  std::string name = Trim(typed);
  if (name.empty()) return {};
  std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (tail != ".zip") name += ".zip";
  return name;
}

// Nothing here checks that a file exists: an entry may point to a missing file, and the ZipWriter
// sorts those out. `refused` may be null when the caller does not want the rejected names.
std::vector<LeagueZipEntry> LeagueZipEntries(const Session& s, const LeagueZipChoice& choice,
                                             const fs::path& logosFolder, std::vector<std::string>* refused) {
  const League& league = s.league;
  const fs::path folder(league.LeagueFolder);
  std::vector<LeagueZipEntry> out;
  FolderNames names;
  auto add = [&](const fs::path& from, std::string_view name) {
    const std::string plain = PlainFileName(name);
    // Names from league records come from other users: nothing but a plain name may enter.
    if (plain.empty() || plain != name) {
      // Blank names, such as a team without a logo, are dropped silently; only real text that is
      // not a plain name is told to the user.
      if (refused && !Trim(name).empty()) refused->push_back(std::string(name));
      return;
    }
    // The path may differ in letter case from the name asked for; the archive gets the spelling
    // asked for.
    out.push_back({names.Resolve(from, plain), plain});
  };
  if (choice.players)
    for (const char* name : kPlayerAndTeamFiles) add(folder, name);
  if (choice.schedule) {
    add(folder, Trim(league.RulesRecord.ScheduleFile));
    add(folder, "SKED");
  }
  add(folder, "ZOgameplan");
  if (choice.rules) add(folder, kRulesFile);
  if (choice.records) add(folder, "ZORECORDS");
  if (choice.boxScores) {
    GameFilmLookup films(folder);
    for (int r : choice.games) {
      // Game numbers come from the caller, so those outside the count or the table are skipped,
      // not read.
      if (r < 1 || r > league.ScoresCount || r >= static_cast<int>(league.ScoresTable.size())) continue;
      const ScheduleGameRecord& g = league.ScoresTable[At(r)];
      add(folder, RTrim(g.BoxFileName));
      const int month = SeasonMonth(g.Month);
      const std::string visitor = CityOf(league, g.Teams[0]), home = CityOf(league, g.Teams[1]);
      // A film made before a team was renamed keeps the city it had: found by date and scores.
      const std::string film = films.Find(month, g.Day, visitor, g.Scores[0], home, g.Scores[1]);
      // When no film is found, the name it would have had is added, so the list of missing files
      // can show it.
      add(folder, film.empty() ? FilmFileNameFor(month, g.Day, visitor, g.Scores[0], home, g.Scores[1]) : film);
    }
  }
  if (choice.logos)
    for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t)
      if (league.TeamTable[At(t)].InLeague == 1) add(logosFolder, RTrim(league.TeamTable[At(t)].LogoFile));
  if (choice.addressBook) add(folder, kAddressBookFile);
  return out;
}

std::string LeagueZipMissingText(std::size_t count) {
  return count == 1 ? std::string("1 file was not found, so it is not in it:")
                    : std::to_string(count) + " files were not found, so they are not in it:";
}

// A file under 10 bytes is replaced without asking. The error code is tested last because a failed
// file_size returns a huge number that would pass the size test.
bool LeagueZipAsksToOverwrite(const fs::path& folder, const std::string& archiveName) {
  std::error_code ec;
  const fs::path file = folder / archiveName;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) >= 10 && !ec;
}

// The folder must end in its separator, as the two texts are simply joined.
std::string LeagueZipOverwriteQuestion(const std::string& folder, const std::string& archiveName) {
  return folder + archiveName + " already exists!\r\rOverwrite?";
}

namespace {

// The share of the steps that taking the files has; writing them has the rest.
constexpr int kTakingSteps = kLeagueZipSteps / 10;
// Files taken between two reports: a report is a look at the window.
constexpr std::size_t kFilesAReport = 256;

}  // namespace

// Problems come back as a message with `written` still false, and a cancel also sets `cancelled`.
// Exceptions from loading, gathering or writing are turned into a failure message here.
LeagueZipResult MakeLeagueZip(Session& s, const std::string& folder, const std::string& archiveName,
                              const LeagueZipChoice& choice, const fs::path& logosFolder,
                              const LeagueZipProgress& progress) {
  LeagueZipResult r;
  // Without a callback the answer is always to go on. The step is clamped, so rounding cannot take
  // it outside 1 to kLeagueZipSteps.
  auto report = [&](int step, const std::string& caption) {
    return !progress || progress(std::clamp(step, 1, kLeagueZipSteps), kLeagueZipSteps, caption);
  };
  auto stop = [&] {
    r.cancelled = true;
    r.kind = MessageKind::Information;
    r.message = "The file '" + archiveName + "' was not saved: the zip was cancelled.";
    return r;
  };
  if (archiveName.empty()) {
    r.message = std::string(kSpecifyZipFile);
    return r;
  }
  if (PlainFileName(archiveName) != archiveName) {
    r.message = "\"" + archiveName + "\" cannot name a file: a zip file name holds no folder.";
    return r;
  }
  try {
    const LeagueLoadResult loaded = LoadLeague(s.settings, s.league);
    if (!loaded.loaded) {
      r.message = loaded.message;
      r.kind = MessageKind::Failure;
      return r;
    }
    // A league opened from this archive warns again at its first roster change.
    s.league.RulesRecord.RosterWarningEdition = 0;
    // Must come before the files are gathered, because the archive takes them from the disk and
    // not from `s.league`.
    SaveRules(s.league);
    const std::string taking = "Gathering the league's files...";
    if (!report(1, taking)) return stop();
    std::vector<std::string> refused;
    ZipWriter zip(fs::path(folder) / archiveName);
    const std::vector<LeagueZipEntry> entries = LeagueZipEntries(s, choice, logosFolder, &refused);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The first report in the loop comes at index 255, so a smaller zip makes none here. Were
      // kTakingSteps 100, index 255 of 1000 files would report step 1 + 25 = 26.
      if (i % kFilesAReport == kFilesAReport - 1 &&
          !report(1 + static_cast<int>(static_cast<double>(kTakingSteps - 1) * static_cast<double>(i) /
                                       static_cast<double>(entries.size())),
                  taking))
        return stop();
      zip.AddFile(entries[i].file, entries[i].name);
    }
    const std::string writing = "Writing " + archiveName + "...";
    // The share written, `done`, is spread over the steps left after gathering. A false answer
    // from the callback makes Write return false, which is treated as a cancel.
    if (!zip.Write([&](double done) {
          return report(kTakingSteps + static_cast<int>(done * (kLeagueZipSteps - kTakingSteps)), writing);
        }))
      return stop();
    r.written = true;
    r.added = zip.Added();
    r.missing = zip.Missing();
    // Refused names join the missing ones, so the count in the message covers both.
    r.missing.insert(r.missing.end(), refused.begin(), refused.end());
  } catch (const std::exception& e) {
    r.message = "The file '" + archiveName + "' could not be saved: " + e.what();
    r.kind = MessageKind::Failure;
    return r;
  }
  r.message = "The file '" + archiveName + "' has been saved in the folder " + folder;
  // The names go in a list beside the message: a season's missing films are hundreds of lines.
  if (!r.missing.empty()) r.message += "\n\n" + LeagueZipMissingText(r.missing.size());
  return r;
}

}  // namespace zo
