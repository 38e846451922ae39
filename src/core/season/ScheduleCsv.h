#pragma once
// The schedule as comma-separated text: the export's four columns (month name, day, visitor,
// home; no title row) and the import that reads them back and replaces the whole schedule.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/CsvExport.h"
#include "data/Schedule.h"

namespace zo {

struct League;
class RandomSource;

// The most games one import reads.
inline constexpr int kCsvImportMaxGames = 9999;

// The export grid: 4 columns 1000 wide, no title row, one row per game of the table that is
// not deleted, in table order.
CsvGrid ScheduleExportGrid(const League& league);

// The name of calendar month 1..12 as the schedule shows it ("" outside 1..12).
std::string ScheduleMonthName(const League& league, int calendarMonth);

// Splits the text of an import file into its fields: commas and line breaks separate fields
// (an empty line gives none), blanks before a field are skipped, a field in double quotes may
// hold commas and line breaks ("" inside stands for one quote). Returns the reason the text is
// refused (a quote left open, a field too long to be a month, day or city), or "".
std::string ReadCsvFields(std::string_view text, std::vector<std::string>& fields);

// The calendar month (1 January) a month text names: a month name or its first three letters
// in any case, or a number 1..12 counted from September; 0 when it names none.
int ImportMonth(const League& league, std::string_view text);

// What the import reads, told before the file is chosen.
inline constexpr const char* kScheduleImportFormatNote =
    "Required File Format:\n Month, Day, Visitor, Home\n\nFile Format Notes:\nNote: Month may be a number (1-12), "
    "full name (April) or three letter abbreviation (Apr). Team name must be the full city name used in your game "
    "folder.";

// The question asked before an import.
std::string ImportQuestion(const std::filesystem::path& file);

struct ScheduleImportResult {
  bool Imported = false;
  int Games = 0;
  // "Imported n games!" after an import, else why nothing changed.
  std::string Message;
  ScheduleNotes Notes;  // of the save
};

// Reads `file`, checks every game (all months and days first, then the teams), and when all
// pass replaces the schedule table with the games, stamped with the league's season year, and
// saves it. Teams are matched by city among the league's teams (the highest team number wins).
// A refused, unreadable or malformed file, or a failed save, changes nothing.
ScheduleImportResult ImportCsvSchedule(League& league, const std::filesystem::path& file, RandomSource& rng,
                                       const ScheduleFileWriter& write = WriteScheduleFileDirect);

}  // namespace zo
