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
struct DamagedRead;
struct DamagedBlockRead;

// One damaged league file as a check found it.
struct DamagedLeagueFile {
  std::string name;     // its plain name in the league folder
  std::string message;  // what the user is told: the file, what is wrong, what to do
  std::string key;      // the file as it was found (its length and times): told once while so
};

// The league as its held saves reach it (to have it read its tables again): made by the league's
// own check, never copied with it, and gone with it.
class LeagueHandle {
 public:
  LeagueHandle() = default;
  LeagueHandle(const LeagueHandle&) {}
  LeagueHandle& operator=(const LeagueHandle&) { return *this; }
  std::weak_ptr<League* const> Of(League& league) {
    if (!self_ || *self_ != &league) self_ = std::make_shared<League* const>(&league);
    return self_;
  }

 private:
  std::shared_ptr<League* const> self_;
};

// What the checks of the active league found, kept with it (League::Damage).
struct LeagueDamage {
  std::string folder;                   // the league these are of; another league starts afresh
  std::vector<DamagedLeagueFile> files;  // the damaged files of the last check
  std::vector<std::string> told;         // the keys told since the league was opened
  std::string inputs;                    // the files the last check read, as they stood
  std::size_t boxesJudged = 0;           // the results whose box files were judged this open
  std::vector<DamagedLeagueFile> damagedBoxes;  // those found damaged
  // The tables as read while a file was damaged (data/DamagedRead.h): kept from the first finding
  // of damage until the files are whole again and the tables are read again from them.
  std::shared_ptr<DamagedRead> read;
  // Each roster block as a team load read it while a file was damaged, until that team's next
  // save lays the block over the team read again (or the next load of a whole league replaces it).
  std::array<std::shared_ptr<const DamagedBlockRead>, 4> blocksRead;
  LeagueHandle handle;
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
// The first finding of damage keeps the tables as read (LeagueDamage::read); once the files are
// whole again the tables are read again from them with the user's changes laid over them
// (data/DamagedRead.h) before the saves are let go, so a held save tried again never writes what
// was read from the damaged file. Should that read fail, the saves stay held.
bool CheckLeagueFiles(League& league, const DamageTell& tell = {});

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
