#include "league/ImagePacks.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/FolderFiles.h"
#include "data/Paths.h"
#include "data/ZipArchive.h"
#include "rosters/TeamLoad.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool KindOk(int kind) { return kind >= 0 && kind < static_cast<int>(kImagePackKinds.size()); }

}  // namespace

std::string ImagePackName(int kind, std::string_view description) {
  if (!KindOk(kind)) return {};
  std::string part;
  for (char c : Trim(description)) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    part += c;
  }
  return "Basketball-" + std::string(kImagePackKinds[At(kind)].word) + "-" + part + ".zip";
}

fs::path MediaFolderPath(const Settings& settings, MediaFolder folder) {
  auto pick = [](const std::string& set, const char* fallback) {
    return set.empty() ? DataRoot() / fallback : fs::path(set);
  };
  switch (folder) {
    case MediaFolder::TeamLogos: return pick(settings.TeamLogosFolder, "TeamLogos");
    case MediaFolder::Uniforms: return pick(settings.UniformsFolder, "Uniforms");
    case MediaFolder::Photos: return pick(settings.PhotoFolder, "PlayerPhotos");
    case MediaFolder::Sounds: return pick(settings.SoundsFolder, "Sounds");
    case MediaFolder::Courts: return pick(settings.CourtsFolder, "Courts");
  }
  return DataRoot();
}

std::vector<std::string> TeamMediaNames(const Session& s, int kind, int team) {
  std::vector<std::string> names;
  if (!KindOk(kind) || team < 1 || team > kLeagueTeamSlots) return names;
  const TeamRecord& t = s.league.TeamTable[At(team)];
  const GamePlanRecord& plan = s.league.GamePlans[At(team)];
  auto add = [&](std::string_view name) {
    std::string n = Trim(name);
    if (!n.empty()) names.push_back(std::move(n));
  };
  switch (kind) {
    case 0: add(t.LogoFile); break;
    case 1:
      add(plan.UniformFiles[0]);
      add(plan.UniformFiles[1]);
      break;
    case 2:
      for (int slot = 1; slot <= 30; ++slot) add(s.Rosters[1][slot].PhotoFile);
      break;
    case 3: add(plan.CoachPhotoFile); break;
    case 4: add(plan.FightSongFile); break;
    case 5:
      for (const auto* list : {&plan.OrganMusicFiles, &plan.TimeoutMusicFiles, &plan.DefenseChantFiles})
        for (const std::string& n : *list) add(n);
      break;
    case 6:
      add(t.FullCourtFile);
      add(t.HalfCourtFile);
      break;
  }
  return names;
}

ImagePacksResult MakeImagePacks(Session& s, const fs::path& folder, const std::vector<int>& teams,
                                const std::vector<int>& kinds, std::string_view description) {
  ImagePacksResult r;
  if (teams.empty()) {
    r.message = r.title = std::string(kSelectTeams);
    return r;
  }
  if (kinds.empty()) {
    r.message = r.title = std::string(kSelectZipFiles);
    return r;
  }
  r.made = true;
  for (int kind : kinds) {
    if (!KindOk(kind)) continue;
    const std::string packName = ImagePackName(kind, description);
    const fs::path media = MediaFolderPath(s.settings, kImagePackKinds[At(kind)].folder);
    ZipWriter zip(folder / packName);
    try {
      for (int team : teams) {
        s.SideTeams[1] = team;
        LoadTeam(s, 1, team);
        // Names come from league records another user may have made: plain names only.
        for (const std::string& name : TeamMediaNames(s, kind, team))
          if (PlainFileName(name) == name) zip.AddFile(ResolveInFolder(media, name), name);
      }
      if (zip.Added().empty()) {
        r.notWritten.push_back(packName + ": none of its files was found");
        continue;
      }
      zip.Write();
      ++r.packs;
    } catch (const std::exception& e) {
      r.notWritten.push_back(packName + ": " + e.what());
    }
  }
  r.title = "Zip Files Created!";
  r.message = "Zip Files Created: " + std::to_string(r.packs) + "\n\nTeams Included: " + std::to_string(teams.size()) +
              "\n\nLocation: " + folder.string();
  if (!r.notWritten.empty()) {
    r.message += "\n\nNot written:";
    for (const std::string& n : r.notWritten) r.message += "\n" + n;
  }
  return r;
}

int ImagePackKindOf(std::string_view fileName) {
  const std::string upper = Upper(fileName);
  // "BASKETBALL-COURTS" and the others never start one another, so the first match is the kind.
  for (std::size_t k = 0; k < kImagePackKinds.size(); ++k)
    if (upper.rfind(kImagePackKinds[k].prefix, 0) == 0) return static_cast<int>(k);
  return -1;
}

std::vector<std::string> InstallablePacks(const fs::path& folder) {
  const auto keep = [](const std::string& name) {
    return Upper(name).find(".ZIP") != std::string::npos && ImagePackKindOf(name) >= 0;
  };
  return FolderFileNames(folder, keep, Upper);
}

InstallResult InstallImagePacks(const Settings& settings, const fs::path& folder, const std::vector<std::string>& names) {
  InstallResult r;
  if (names.empty()) {
    r.message = std::string(kSelectFileToInstall);
    return r;
  }
  std::vector<std::string> problems;
  for (const std::string& name : names) {
    const int kind = ImagePackKindOf(name);
    const fs::path pack = PlainFileName(name) == name ? folder / name : fs::path();
    if (kind < 0 || pack.empty()) {
      problems.push_back(name + ": not a user zip pack");
      continue;
    }
    const fs::path into = MediaFolderPath(settings, kImagePackKinds[At(kind)].folder);
    std::error_code ec;
    fs::create_directories(into, ec);
    ZipReader zip(pack);
    if (!zip.IsOpen()) {
      problems.push_back(name + ": " + zip.Error());
      continue;
    }
    const ZipReader::Extraction got = zip.ExtractAll(into);
    for (const std::string& w : got.written) r.written.push_back((into / w).string());
    for (const ZipReader::Refusal& f : got.failed) problems.push_back(name + ": " + f.name + " " + f.reason);
  }
  r.allInstalled = problems.empty();
  if (r.allInstalled) {
    r.message = std::string(kZipsInstalled);
  } else {
    r.message = "Not everything was installed:";
    for (const std::string& p : problems) r.message += "\n" + p;
  }
  return r;
}

}  // namespace zo
