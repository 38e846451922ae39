#include "teams/CoachImport.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/FolderFiles.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/CoachFile.h"
#include "teams/RosterBooks.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

CoachImportResult Outcome(CoachImportResult::Status status, int team, std::string message, std::string title) {
  CoachImportResult r;
  r.status = status;
  r.team = team;
  r.message = std::move(message);
  r.title = std::move(title);
  return r;
}

}  // namespace

CoachFileRead ReadCoachFile(const fs::path& path) {
  CoachFileRead out;
  const std::string name = path.filename().string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    out.problem = name + " is not there.";
    return out;
  }
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, GamePlanRecord::kFileLength + 1);
  } catch (const FileError& e) {
    out.problem = e.what();
    return out;
  }
  if (bytes.size() != kCoachRecordBytes && bytes.size() != GamePlanRecord::kFileLength) {
    out.problem = name + " is not a coach file!";
    return out;
  }
  GamePlanRecord plan;
  DecodeRecord(plan, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  out.plan = std::move(plan);
  return out;
}

std::vector<std::string> CoachFilesIn(const fs::path& folder) {
  const auto keep = [](const std::string& name) {
    return Lower(name).find(".coa") != std::string::npos;
  };
  return FolderFileNames(folder, keep, Lower);
}

std::string CoachUpdatedMessage(const Session& session, int team) {
  return RTrim(TeamOf(session, team).City) + " game plan is updated.";
}

CoachImportResult ImportCoach(Session& s, const fs::path& folder, std::string_view name, int shownTeam) {
  using Status = CoachImportResult::Status;
  const std::string fileName(name);
  const fs::path path = PlainFileName(name) == name ? SafePathInFolder(folder, name) : fs::path();
  if (path.empty()) return Outcome(Status::NotOurs, 0, "\"" + fileName + "\" is no file name.", "Import Coaches");

  const CoachFileRead read = ReadCoachFile(path);
  if (!read.plan) return Outcome(Status::NotOurs, 0, read.problem, "Import Coaches");
  const int team = read.plan->ExportTeamNumber;
  // The file comes from another user: its team must be one this league has.
  if (team < 1 || team > kLeagueTeamSlots || s.league.TeamTable[At(team)].InLeague != 1)
    return Outcome(Status::NotOurs, team, fileName + " is not a coach file of this league!", "Import Coaches");
  if (shownTeam != 0 && team != shownTeam)
    return Outcome(Status::Refused, team,
                   "You may only import a game plan for " + Trim(TeamOf(s, shownTeam).City) + "!",
                   std::string(kInvalidTeamChoice));

  RosterUndo undo(s, {1}, {team});
  const GamePlanRecord planBefore = s.league.GamePlans[At(team)];
  auto putBack = [&] {
    undo.Restore();
    s.league.GamePlans[At(team)] = planBefore;
  };
  const std::string notImported = "The coach file " + fileName + " was not imported: ";
  const std::string kept = "\n\nThe file is kept.";
  std::optional<LeagueCommit> commit;
  try {
    s.SideTeams[1] = team;
    LoadTeam(s, 1, team);
    GamePlanRecord& plan = s.league.GamePlans[At(team)];
    plan = *read.plan;
    plan.VersionMarker = GamePlanRecord::VersionFor(s.league.TeamTable[At(team)].SeasonYear);
    ApplyImportedCoach(plan, s.Rosters[1], team);
    commit.emplace(fs::path(s.league.LeagueFolder), WithCaches({}, s.league.Commits.get()));
    const SaveTeamResult saved = AddTeamSave(s, 1, team, *commit);
    if (!saved.saved()) {
      putBack();
      return Outcome(Status::NotSaved, team, notImported + saved.message + kept, "Import Coaches");
    }
    commit->Commit();
  } catch (const std::exception& e) {
    // Past its mark the commit counts as made: opening the league finishes it.
    if (!(commit && commit->Marked())) {
      putBack();
      return Outcome(Status::NotSaved, team, notImported + e.what() + kept, "Import Coaches");
    }
  }

  CoachImportResult r = Outcome(Status::Imported, team, {}, {});
  std::error_code ec;
  if (!fs::remove(path, ec) || ec)
    r.deleteProblem = "The coach file " + path.string() + " could not be deleted" +
                      (ec ? ": " + ec.message() : std::string()) + ".";
  return r;
}

CoachImportAll ImportAllCoaches(Session& s, const fs::path& folder, const std::vector<std::string>& names,
                                int shownTeam) {
  CoachImportAll all;
  std::vector<std::string> refused;
  for (const std::string& name : names) {
    all.results.push_back(ImportCoach(s, folder, name, shownTeam));
    if (all.results.back().imported())
      ++all.imported;
    else
      refused.push_back(name);
  }
  all.title = all.imported == 1 ? "1 game plan is updated."
                                : std::to_string(all.imported) + " game plans are updated.";
  all.message = all.title;
  if (!refused.empty()) {
    all.message += "\n\nNot imported:";
    for (const std::string& name : refused) all.message += "\n" + name;
  }
  return all;
}

}  // namespace zo
