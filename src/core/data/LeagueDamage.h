#pragma once
// Whether a league's files are whole. Each file a season reads and writes (the teams, game plans,
// players, daily records, rules, schedule, results, the results' box files and the records book)
// is judged by its own length and against what the other files say of it: a player file is held
// against the rosters, the results against the games the schedule marks played. A damaged file
// (empty, cut, shifted, swollen) is told once an open, kept beside it as "<name>.damaged"
// (data/DamagedFile.h), and while one is damaged no day of the league is played and no repair is
// written to any of its files: putting the file back from a copy gives the league back whole.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
  // Set by the first finding of a damaged file: everything the program holds of the league was
  // read while it was damaged, until the league is opened again from its files (a fresh state).
  bool readWhileDamaged = false;
};

using DamageTell = std::function<void(const std::string&)>;

// Judges the files of `league.LeagueFolder` (its rules loaded: they name the schedule). A file
// found damaged for the first time is kept beside it; each damaged file not told since the
// league was opened is told to `tell`, when given. While every file the last check read stands
// as it was, its finding is taken again without reading them; the results' box files are each
// judged once an open, when their result is first met. True when the league is whole.
// Nothing here throws; a folder without a team file holds no league and is whole.
// While the finding is of damaged files, the league's commit caches hold its saves
// (CommitCaches::HoldSaves): every commit of the league that writes a file judged here is
// refused with DamagedLeagueSaveMessage's text (DamagedLeagueRefusal, data/LeagueCommit.h), and
// so is a whole-table save (RefuseSaveWhileDamaged). Files the check does not judge (the ticker,
// logs, films, photos, the draft's settings) may still be written.
// Once a file was found damaged, everything held of the league counts as read while it was
// damaged: the saves stay held, and this says false, also once the files are whole again, until
// the league is opened again from its files (ReopenLeague, rosters/LeagueSwitch.h). Nothing read
// then is merged with the files: the user makes his change again on the league opened again.
bool CheckLeagueFiles(League& league, const DamageTell& tell = {});

// Whether the league was read while a file of it was damaged and its files are whole again: it
// is to be opened again from them before anything of it is saved or played.
bool LeagueWholeAgain(League& league);

// What a save of anything read before the league was opened again is refused with.
inline constexpr const char* kReadBeforeReopenMessage =
    "Nothing was saved: the league's files are whole again, but this was read while one of them was damaged. "
    "The league is opened again from its files; make your change again.";

// Why no game of the league may be played (for a run or a game about to start): the messages of
// its damaged files, ending "No game was played."; empty when the league is whole.
std::string DamagedLeagueMessage(League& league);

// The title of a refusal because a file of the league is damaged.
inline constexpr const char* kLeagueFilesGoneTitle = "League files damaged";

// Why nothing read from the league may be saved over its files now: `lead`, then each damaged
// file's message (the file, what is lost, what to do); empty when the league is whole. The one
// refusal of every save of the league: a window's team save gives its own lead.
inline constexpr std::string_view kDamagedLeagueSaveLead =
    "Nothing was saved: a file of the league is damaged, and what was read from it would be saved over the "
    "league's other files.";
std::string DamagedLeagueSaveMessage(League& league, std::string_view lead = kDamagedLeagueSaveLead);

// Throws DamagedLeagueRefusal, saying why, when the league's saves are held and `file` is one
// the check judges: for the saves that write a whole table of the league without a commit.
void RefuseSaveWhileDamaged(const League& league, std::string_view file);
// The same, the files checked first, for a command that changes the session's tables before its
// commit refuses (a reset, the league tools): refused before it changes anything.
void RefuseSavesWhileDamaged(League& league);

// A folder whose team file is empty while its player file holds players is a league whose teams
// are lost, not a folder without a league: the message telling it (the file kept beside it), or
// empty. For the opens that pass over a folder without a team file.
std::string EmptiedTeamFileMessage(const std::string& folder);

}  // namespace zo
