#pragma once
// Reading and writing the league's team table, game plans, player database and daily
// records through their record types. These move records only: the repairs and the
// league structure that the league load derives from them are built on top.
//
// Every function opens its file in `League.LeagueFolder` (looked up ignoring letter case),
// reads or writes, and closes it before returning. A missing file is created empty and
// reads as empty records; whatever lies beyond the end of a file reads as zeros and blanks.
// Failures to open, read or write throw FileError to the caller.
#include <filesystem>
#include <string_view>

#include "data/DailyRecord.h"
#include "data/League.h"

namespace zo {

inline constexpr std::string_view kTeamFile = "ZOTEAMS";
inline constexpr std::string_view kGamePlanFile = "ZOgameplan";
inline constexpr std::string_view kPlayerFile = "ZOPLAYER";
inline constexpr std::string_view kDailyFile = "ZoDaily";
// The record-count constant of the player file.
inline constexpr double kPlayerFileRounding = 0.5;
// The player database holds at most this many records.
inline constexpr int kMaxPlayerRecords = 50000;

// The saves here throw DamagedLeagueRefusal, writing nothing, while a file of the league is
// damaged (data/LeagueDamage.h: the check holds its saves).

// A league file's path; throws FileError when no league folder is set.
std::filesystem::path LeagueFile(const League& league, std::string_view name);

// ---- team table ----

// Reads records 1..720 of the team file into `TeamTable` elements 1..720. Element 0 and
// 721..999 (the free-agent pool among them) are neither read nor changed.
void ReadTeamTable(League& league);
// Writes `TeamTable` elements 1..720 as records 1..720; the file is rewritten whole, so it
// ends up exactly 720 records long.
void SaveTeams(const League& league);
// Reads or writes one team's record (team 1..720) in place; other numbers do nothing and
// give false.
bool ReadTeamRecord(League& league, int team);
bool WriteTeamRecord(const League& league, int team);

// ---- game plans ----

// Reads records 1..720 of the game-plan file into `GamePlans` elements 1..720.
void ReadGamePlans(League& league);
// Writes `GamePlans` elements 1..720 as records 1..720, rewriting the file whole.
void SaveGamePlans(const League& league);
bool ReadGamePlan(League& league, int team);
bool WriteGamePlan(const League& league, int team);

// ---- player database ----

// The number of records the player file holds: the whole part of (length / 1500 + 0.5).
long long PlayerFileRecordCount(const League& league);
// Reads every record of the player file into `PlayerDatabase` (record k at element k,
// element 0 empty) and sets `PlayerFileRecords` and `PlayerCount` to the number read, at
// most 50,000.
void LoadPlayerDatabase(League& league);
// True when the player database is the player file as it stands, so a reader that wants the
// file's players may keep it: a whole load read it; nothing said since that the database was
// changed in memory alone (ForgetPlayerFileLoad); the table is the one the load filled, of the
// same length and counts; no commit of the league was marked since; and the file is the same
// file, of the same size and times. A load of a file modified less than two seconds before
// never counts, since a write in the same tick of the file system's clock leaves the
// modification time as it was.
bool PlayerDatabaseCurrent(const League& league);
// LoadPlayerDatabase unless the database is current. True when it read the file.
bool RefreshPlayerDatabase(League& league);
// For code that changes players of the database in memory without writing them (the draft's
// repairs of its pool): the next refresh reads the file again.
void ForgetPlayerFileLoad(League& league);
// Writes `PlayerDatabase` elements 1..`PlayerCount` as records 1..`PlayerCount`,
// rewriting the file whole.
void SavePlayerDatabase(const League& league);
// Reads or writes one player record (1..50,000) between the file and the database entry of
// the same number; the database grows to hold the entry when needed. Other numbers do
// nothing and give false.
bool ReadPlayerRecord(League& league, int recordNumber);
bool WritePlayerRecord(const League& league, int recordNumber);

// ---- daily records ----

// The daily record of a player by his record number (a number below 1 gives an empty record).
DailyRecord ReadDailyRecord(const League& league, int recordNumber);
// Writes it in place; a record number below 1 writes nothing and gives false.
bool WriteDailyRecord(const League& league, int recordNumber, const DailyRecord& record);

}  // namespace zo
