#pragma once
// The active league: everything loaded from one league folder. Filled by the loaders of
// the data area and passed by reference; no league data lives in globals.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/AddressBook.h"
#include "data/CommitCaches.h"
#include "data/DraftLog.h"
#include "data/LeagueDamage.h"
#include "data/PhraseTable.h"
#include "data/PlayoffRecord.h"
#include "data/RecordsBook.h"
#include "data/Ticker.h"
#include "data/ScheduleTables.h"
#include "data/GamePlanTable.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

#include "data/EraTable.h"
#include "data/LeagueStructure.h"
#include "data/RulesRecord.h"

namespace zo {

// The player file as a whole load of the player database found it, and the database the load
// left (see PlayerDatabaseCurrent, data/LeagueTables.h). A copy of the league holds its own
// database, so a copied stamp names another table's storage and never matches.
struct PlayerFileStamp {
  bool taken = false;
  std::string path;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified = 0, changed = 0;  // nanoseconds since 1970
  std::uint64_t commits = 0;               // the league's marked commits before the load
  const void* storage = nullptr;           // PlayerDatabase.data() and .size() after the load
  std::size_t entries = 0;
  int fileRecords = 0, count = 0;
};

// The team and game-plan files as a load of the team table found them: the tables that load
// made, repairs included, kept aside so a load of the same files again copies them instead of
// decoding 11 MB of game plans (see RefreshTeams, rosters/TeamTableLoad.h). Never changed once
// made: copies of the league share it.
struct TeamFilesKept {
  std::string teamPath, planPath;
  FileStamp teams, plans;
  std::uint64_t commits = 0;            // the league's marked commits at the load
  std::vector<TeamRecord> table;          // slots 1..720 of the team table (0 unused)
  std::vector<GamePlanRecord> gamePlans;  // slots 1..720 of the game plans (0 unused)
  LeagueStructure structure;
};

struct League {
  // The active league folder, always ending in exactly one '/'.
  std::string LeagueFolder;
  // What the league's commits keep from one to the next (data/CommitCaches.h), shared by the
  // copies of this state.
  std::shared_ptr<CommitCaches> Commits = std::make_shared<CommitCaches>();
  // What the checks of the league's files found and told (data/LeagueDamage.h).
  LeagueDamage Damage;
  // Counts the times the league was opened again from its files after a damaged file of it was
  // put back (ReopenLeague, rosters/LeagueSwitch.h): a window's model made at another count holds
  // what was read before that, and saves nothing.
  std::uint64_t Opening = 0;

  // --- team table, game plans, player database, roster blocks ---
  // Team records by team number 0..999: 1..720 the league's slots, 999 the free-agent pool.
  std::vector<TeamRecord> TeamTable = std::vector<TeamRecord>(kTeamTableSize);
  // Game plans by team number, sized like the team table (see GamePlanTable.h).
  GamePlanTable GamePlans;
  // Player records by record number (element 0 unused), filled by the player-file load.
  std::vector<PlayerRecord> PlayerDatabase;
  // The youth value of each database entry, by its index, as its last full valuation left it
  // (the draft adds it to a free agent's salary); sized by the first valuation that needs it.
  std::vector<std::int32_t> DatabaseSalaries;
  int PlayerFileRecords = 0;
  int PlayerCount = 0;
  // What the last whole load of the database read; a change in memory alone forgets it.
  PlayerFileStamp PlayerFileLoaded;
  // The team and game-plan files' tables of the last load that may be kept (RefreshTeams).
  std::shared_ptr<const TeamFilesKept> TeamFilesLoaded;
  // Divisions, conferences and the other values derived from the team table by LoadTeams.
  LeagueStructure Structure;

  // --- rules, calendar, league header values, era table ---
  // Records 1 and 2 of ZORULES; change them here and save them with SaveRules.
  zo::RulesRecord RulesRecord;
  zo::RulesCalendarRecord RulesCalendarRecord;
  // The league folder's own name (its last path component).
  std::string LeagueFolderName;
  // "PG".."C" (or "G", "G", "F", "F", "C") at 1..5; long names at 1..5, index 0 empty.
  std::array<std::string, 6> PositionAbbreviations;
  std::array<std::string, 6> PositionNames;
  // Player photo height divided by width.
  double PhotoAspectRatio = 1.5;
  // The division page the league organiser shows first.
  int RostersDivisionView = 1;
  // The schedule file name of the rules, trimmed.
  std::string ScheduleNameText;
  // League averages by season: professional, and college or other 40-minute leagues.
  EraTable ProEraTable;
  EraTable CollegeEraTable;

  // --- results, records book, playoffs, draft, address book, ticker, phrases ---
  // Results of the games played (SCORES): entries 1..ScoresCount, entry 0 unused.
  std::vector<ScheduleGameRecord> ScoresTable;
  int ScoresCount = 0;
  // Opponents' wins, losses and strength totals per team (power rankings), [team 0..720].
  std::array<std::int32_t, 721> OpponentWinsTotals{};
  std::array<std::int32_t, 721> OpponentLossesTotals{};
  std::array<std::int32_t, 721> OpponentStrengthTotals{};
  // The records book being worked on and its folder ("" = the league folder).
  RecordsBookTable RecordsBook;
  // The post-game update's other book (the all-time book while the league's is in
  // `RecordsBook`), kept decoded between games rather than read into `RecordsBook` every game.
  RecordsBookTable OtherRecordsBook;
  std::array<std::string, kRecordCategories + 1> RecordCategoryNames{};
  // ZoLeaders and ZoTop40 as the commit of a season run's day plans them, kept by their steps
  // between the day's games (see PostGameUpdate.h, `PlannedFileKept`).
  PlannedFileKept LeadersPlanned, Top40Planned;
  std::string RecordsFolder;
  PlayoffRecord Playoffs;
  int PlayoffBracket = 1;
  int PlayoffSeries = 0;
  int PlayoffRound = 0;
  int PlayoffGameNumber = 0;  // the game's number in its series
  DraftSettingsBlock DraftSettings;
  DraftPicksBlock DraftPicks;
  std::vector<DraftRegisterRecord> DraftRegister = std::vector<DraftRegisterRecord>(21);  // rounds 0..20
  AddressBookBlocks AddressBook;
  TickerBuffer Ticker;
  NarrationPhraseTables Phrases;

  // --- schedule ---
  // Entries 1..ScheduleCount, entry 0 unused.
  std::vector<ScheduleGameRecord> ScheduleTable;
  int ScheduleCount = 0;
  int ScheduleIndex = 0;  // the scheduled game being played or shown; 0 or below: none
  int ScheduleYear = 0;
  int ScheduleHasAugust = 0;
  int ScheduleHasSeptember = 0;
  // Game-type counts, pool size and scheduled pool games, rebuilt by every load and save.
  zo::ScheduleTables ScheduleTables;
  // The games and bytes the last schedule save wrote, for the next save (emptied by a load).
  ScheduleSaveKept ScheduleSaved;
};

}  // namespace zo
