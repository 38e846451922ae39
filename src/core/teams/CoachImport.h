#pragma once
// Importing coach files into their teams: a coach file written by another user (or by this
// one, from another copy of the league) carries one team's whole game plan and its players'
// coaching choices by roster slot. An import replaces the team's plan with the file's, gives
// the choices back to the players of the same slots, saves the team in one league commit and
// then deletes the file, which is consumed.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GamePlanRecord.h"
#include "teams/CoachFile.h"

namespace zo {

struct Session;
namespace fs = std::filesystem;

inline constexpr std::string_view kInvalidTeamChoice = "Invalid Team Choice!";

struct CoachFileRead {
  std::optional<GamePlanRecord> plan;
  std::string problem;  // why not, fit to show; empty when read
};

// Reads a coach file: its plan, or why not (missing, unreadable, not the size of a coach
// file). Nothing is checked of the plan's contents here.
CoachFileRead ReadCoachFile(const fs::path& path);

// The files of `folder` a coach import lists: names matching "*.COA*" ignoring case, in
// alphabetical order (letter case aside). Empty when the folder cannot be read.
std::vector<std::string> CoachFilesIn(const fs::path& folder);

struct CoachImportResult {
  enum class Status {
    Imported,
    Refused,     // another team's file while a window shows one team: the file stays
    NotOurs,     // not a coach file, or not one of a team of this league: the file stays
    NotSaved,    // the team could not be saved: nothing changed, the file stays
  };
  Status status = Status::NotOurs;
  int team = 0;         // the file's team when it names one
  std::string message;  // what the user is told (refusals and failures); empty on success
  std::string title;    // its title
  // Imported, but the file could not be deleted: says which file and why.
  std::string deleteProblem;

  bool imported() const { return status == Status::Imported; }
};

// Imports the coach file `name` (a plain name) of `folder`. `shownTeam` is the team a window
// shows that limits imports to itself (the roster or game-plan window, or the team of roster
// block 2 while that block is current); 0 when none does, and then any league team's file is
// taken. An import loads the team into roster block 1 (`SideTeams` entry 1 becomes it), puts the
// file's plan in place of the team's whole, stamps it for the team's season so the load keeps
// it, gives the slots' choices back (`ApplyImportedCoach`), saves the team in one league
// commit and deletes the file. A refused or failed import changes nothing in memory or on disk.
CoachImportResult ImportCoach(Session& session, const fs::path& folder, std::string_view name, int shownTeam);

// "<City> game plan is updated.", the message of one import by double-click.
std::string CoachUpdatedMessage(const Session& session, int team);

struct CoachImportAll {
  int imported = 0;
  std::vector<CoachImportResult> results;  // one per name, in order
  std::string message;                     // the closing message
  std::string title;                       // its title: the count alone
};

// Imports each of `names` in turn (a refusal does not stop the rest). The message counts the
// files imported ("1 game plan is updated.", "<n> game plans are updated.") and names the
// files that were not.
CoachImportAll ImportAllCoaches(Session& session, const fs::path& folder, const std::vector<std::string>& names,
                                int shownTeam);

}  // namespace zo
