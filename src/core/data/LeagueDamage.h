#pragma once
// Whether a league's files are whole. Each file a season reads and writes (the teams, game plans,
// players, daily records, rules, schedule, results, the results' box files and the records book)
// is judged by its own length and against what the other files say of it: a player file is held
// against the rosters, the results against the games the schedule marks played. A damaged file
// (empty, cut, shifted, swollen) is told once an open, kept beside it as "<name>.damaged"
// (data/DamagedFile.h), and while one is damaged no day of the league is played and no repair is
// written to any of its files: putting the file back from a copy gives the league back whole.
#include <functional>
#include <string>
#include <vector>

namespace zo {

struct League;

// One damaged league file as a check found it.
struct DamagedLeagueFile {
  std::string name;     // its plain name in the league folder
  std::string message;  // what the user is told: the file, what is wrong, what to do
  std::string key;      // the file as it was found (its length and times): told once while so
};

// What the checks of the active league found, kept with it (League::Damage).
struct LeagueDamage {
  std::string folder;                   // the league these are of; another league starts afresh
  std::vector<DamagedLeagueFile> files;  // the damaged files of the last check
  std::vector<std::string> told;         // the keys told since the league was opened
  std::string inputs;                    // the files the last check read, as they stood
  std::size_t boxesJudged = 0;           // the results whose box files were judged this open
  std::vector<DamagedLeagueFile> damagedBoxes;  // those found damaged
};

using DamageTell = std::function<void(const std::string&)>;

// Judges the files of `league.LeagueFolder` (its rules loaded: they name the schedule). A file
// found damaged for the first time is kept beside it; each damaged file not told since the
// league was opened is told to `tell`, when given. While every file the last check read stands
// as it was, its finding is taken again without reading them; the results' box files are each
// judged once an open, when their result is first met. True when the league is whole.
// Nothing here throws; a folder without a team file holds no league and is whole.
bool CheckLeagueFiles(League& league, const DamageTell& tell = {});

// Why no game of the league may be played (for a run or a game about to start): the messages of
// its damaged files, ending "No game was played."; empty when the league is whole.
std::string DamagedLeagueMessage(League& league);

// A folder whose team file is empty while its player file holds players is a league whose teams
// are lost, not a folder without a league: the message telling it (the file kept beside it), or
// empty. For the opens that pass over a folder without a team file.
std::string EmptiedTeamFileMessage(const std::string& folder);

}  // namespace zo
