/*
 * Turns a stock pack into files on disk, and points the league's teams at the pictures it holds.
 * Reinstalling looks up the pack's archive name and target folder, then extracts the archive
 * there; the list of install folders uses the same lookup, so the two agree on where a pack goes.
 * Assigning is separate: it changes names in the team records through one shared runner and does
 * not check that the pictures exist.
 */
#include "league/MediaPacks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>
#include <system_error>
#include <utility>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Settings.h"
#include "data/ZipArchive.h"
#include "league/Dashboard.h"
#include "league/ImagePacks.h"
#include "rosters/CourtImages.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// Sounds leaves the switch and is answered by the last return, so a value is returned on every
// path.
std::pair<const char*, fs::path> PackAndFolder(const Settings& settings, StockPack pack) {
  switch (pack) {
    case StockPack::Courts:
      return {kCourtPackName, fs::path(settings.CourtsFolder)};
    case StockPack::Logos:
      return {kLogoPackName, StockLogoFolder()};
    case StockPack::Sounds:
      break;
  }
  return {kSoundPackName, fs::path(settings.SoundsFolder)};
}

std::vector<int> LeagueTeams(const League& league) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);
  return teams;
}

// A run that is not ok reports only its own message. One that is ok can still carry a message,
// which is appended after a blank line, so done stays true and the user still reads the warning.
PackResult Assign(Session& s, const std::function<void(int)>& work) {
  const ToolRunResult run = RunOverTeams(s, LeagueTeams(s.league), work);
  if (!run.ok()) return {false, run.message};
  // A failure after the commit was marked still saved every team: it is told after the outcome.
  return {true, run.message.empty() ? std::string(kAssignmentDoneMessage)
                                    : std::string(kAssignmentDoneMessage) + "\n\n" + run.message};
}

}  // namespace

std::vector<fs::path> PackInstallFolders(const Settings& settings) {
  std::vector<fs::path> folders;
  const auto add = [&](const fs::path& folder) {
    // Trailing slashes are cut before the comparison, so "/a/Logos/" and "/a/Logos" count as one
    // folder. A lone "/" is kept and an empty setting is dropped.
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (!text.empty() && std::find(folders.begin(), folders.end(), fs::path(text)) == folders.end())
      folders.emplace_back(std::move(text));
  };
  for (const ImagePackKind& kind : kImagePackKinds) add(MediaFolderPath(settings, kind.folder));
  // The photo packs' folder is the league's own one when the rules ask for photos by league.
  add(PlayerPhotosFolder());
  for (const StockPack pack : {StockPack::Courts, StockPack::Logos, StockPack::Sounds})
    add(PackAndFolder(settings, pack).second);
  return folders;
}

PackResult ReinstallPack(const Settings& settings, StockPack pack) {
  const auto [name, folder] = PackAndFolder(settings, pack);
  const fs::path file = ResolveInFolder(ProgramFolder(), name);
  std::error_code ec;
  // Checked before the folder is made, so a missing or unreadable pack leaves no new empty folder
  // behind.
  if (!fs::is_regular_file(file, ec)) return {false, std::string(name) + " is not in the program folder: nothing was reinstalled."};
  ZipReader zip(file);
  if (!zip.IsOpen()) return {false, zip.Error() + " Nothing was reinstalled."};
  MakeFolder(folder);
  const ZipReader::Extraction out = zip.ExtractAll(folder);
  std::string message = kReinstallDoneMessage;
  // Files that could not be extracted do not turn the result into a failure: done stays true and
  // each one adds a line with its reason.
  for (const ZipReader::Refusal& failed : out.failed)
    message += "\n" + failed.name + " " + failed.reason + ".";
  return {true, message};
}

std::string StockLogoName(std::string_view city) {
  static constexpr std::array<std::pair<const char*, const char*>, 7> kSpelt = {{
      {"Los Angeles L", "LosAngelesL.jpg"},
      {"Los Angeles C", "LosAngelesC.jpg"},
      {"San Antonio", "SanAntonio.jpg"},
      {"Oklahoma City", "OklahomaCity.jpg"},
      {"New York", "NewYorkK.jpg"},
      {"Golden State", "GoldenState.jpg"},
      {"New Orleans", "NewOrleans.jpg"},
  }};
  const std::string trimmed = Trim(city);
  // The match is exact, capitals included. "New York " is trimmed and gives "NewYorkK.jpg", while
  // a city not in the table, such as "Boston", gives "Boston.jpg".
  for (const auto& [c, logo] : kSpelt)
    if (trimmed == c) return logo;
  return PlainFileName(trimmed + ".jpg");
}

PackResult AssignStockCourts(Session& s) {
  return Assign(s, [&s](int team) {
    SetHomeCourtImageName(s, team);
    SetCourtImageName(s, team);
  });
}

PackResult AssignStockLogos(Session& s) {
  return Assign(s, [&s](int team) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    t.LogoFile = StockLogoName(t.City);
  });
}

}  // namespace zo
