#pragma once
// Games exchanged between copies of a league: the exported-games file (".ZOX") that one copy
// writes from its box files and another imports, the settings copy GAMEPSECS written with each
// export, and what the Export Games window shows and does.
//
// The exported-games file is a plain file of 20,000-byte slots with no header and no count:
// slot k holds the box record of the k-th exported game byte for byte as its box file holds
// it, games in ascending results order. A reader counts the slots with one of two roundings
// (the import's and the grid's); both give the number of slots of every file written here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "season/GameMail.h"

namespace zo {

struct Session;
struct League;
struct Settings;

inline constexpr std::size_t kExportedGameSlot = 20000;
inline constexpr std::string_view kExportedGamesExtension = ".ZOX";
inline constexpr std::string_view kGamePsecsFile = "GAMEPSECS";

// The games a reader takes from a file of `length` bytes: Int(length / 20000 + 0.75) when
// importing, Int(length / 20000 + 0.5) for the count the import grid shows.
int ExportedGamesToImport(std::uint64_t length);
int ExportedGamesShown(std::uint64_t length);

// One row of the export grid: a results record whose visitor is a team 1..720, newest first.
struct ExportGameRow {
  int resultNumber = 0;  // column 0, hidden
  std::string score;     // "Game Score": "Avalon 98  Brookfield 95 "
  std::string date;      // "Game Date": calendar month "/" day, "11/3"
  std::string played;    // "Played": the results record's saved date, right-trimmed
};
std::vector<ExportGameRow> ExportGameRows(const Session& s);

// The export name the window starts with: the league folder's name, the trimmed screen name
// and `today` ("MM-DD-YYYY"), a blank between each.
std::string DefaultExportName(const Session& s, std::string_view today);

inline constexpr std::string_view kNoGamesToExport = "No games are available for export!";
inline constexpr std::string_view kNoExportFile = "You must specify an export file!";
inline constexpr std::string_view kNoGamesExported = "No Games Selected For Export!";
inline constexpr std::string_view kGamesExportedTo = "Games Exported To:";
inline constexpr std::string_view kExportCompleteTitle = "Export Games Complete!";
inline constexpr std::string_view kAskMailStatistician = "Would you like to send the boxes to the league statistician?";
inline constexpr std::string_view kScreenNameReminder = "To change your screen name (MyName) go to the setup sceen.";
inline constexpr std::string_view kScreenNameReminderTitle = "Change Your Screen Name?";
inline constexpr std::uint8_t kScreenNameReminded = 144;

// The file name Begin Export writes: the typed text right-trimmed, ".ZOX" added unless it ends
// so in any letter case. Empty when nothing was typed; `problem` tells a name that is not one
// plain file name (a folder part, "..", a control character) and the result is then empty.
std::string ExportFileNameFor(std::string_view typed, std::string* problem = nullptr);

struct ExportResult {
  enum class Status {
    NoName,      // "You must specify an export file!": nothing written
    Exported,    // `count` games written to `path`
    NoneMarked,  // "No Games Selected For Export!" (GAMEPSECS written, an older file removed)
    Failed,      // `message` says what could not be read or written
  };
  Status status = Status::Failed;
  int count = 0;
  std::filesystem::path path;
  std::string message;  // the text to show
  std::string title;    // its title (the text itself when empty)
};

// Begin Export: the games of the marked results records (any order; each once) whose box file
// name begins "BOX" go into `folder`/`typed name` in ascending results order, each the first
// 20,000 bytes of its box file unchanged; then the settings record, with `ExportFileName` the
// typed text right-trimmed, is written as record 1 of GAMEPSECS in the program folder. A box
// file that cannot be read stops the export before anything is written.
ExportResult ExportGames(Session& s, const std::filesystem::path& folder, std::string_view typed,
                         const std::vector<int>& markedResults);

// The settings record in its file form as record 1 of GAMEPSECS (30,000-byte slot, the rest
// blank) in the program folder. Throws FileError.
void WriteGamePsecs(const Settings& settings);

// The statisticians of the address book (members 1..50 in use, marked, with a name of more than
// 2 and an address of more than 6 characters), loaded afresh; empty when the book cannot be read.
std::vector<std::string> ExportStatisticians(Session& s);

// The mail step: the exported file zipped under its own name into "<city> <points> <city>
// <points>.zip" in the league folder (from the game sides 1 and 2 last held; cities reduced to
// what a file name may hold), and the message with that attachment for every statistician.
// `Failed` with "Unable to send boxscore!" when the zip cannot be made.
MailComposition ComposeExportMail(Session& s, const std::filesystem::path& exportPath);

}  // namespace zo
