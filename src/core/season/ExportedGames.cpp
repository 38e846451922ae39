/*
 * Lists finished games, packs the box files of the marked ones into one export file and prepares
 * the mail that carries it. The grid rows give the results numbers that `ExportGames` takes back
 * as its marks. The path it returns is then the input of `ComposeExportMail`, so the export must
 * have succeeded before the mail is composed. Failures to read or write files along the way come
 * back as a status and text for the window, but `WriteGamePsecs` called directly throws.
 */
#include "season/ExportedGames.h"

#include <algorithm>
#include <set>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/Settings.h"
#include "data/ZipArchive.h"
#include "data/SettingsRecord.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr std::string_view kExportMailSubject = "Exported game(s).";
constexpr std::string_view kExportMailBody = "Attached please find .zox files in zipped format. ";
constexpr int kLastLeagueTeam = 720;

std::string CityOf(const Session& s, int team) { return RTrim(TeamOf(s, team).City); }

ExportResult Outcome(ExportResult::Status status, std::string message, std::string title = {}) {
  ExportResult r;
  r.status = status;
  r.message = std::move(message);
  r.title = std::move(title);
  return r;
}

}  // namespace

int ExportedGamesToImport(std::uint64_t length) {
  // A last slot counts once it is a quarter full: 45,000 bytes give 2.25 + 0.75 = 3 games.
  return static_cast<int>(Int(static_cast<double>(length) / kExportedGameSlot + 0.75));
}

int ExportedGamesShown(std::uint64_t length) {
  // Here the last slot must be half full, so the same 45,000 bytes show as 2 games; on whole slots
  // both counts agree.
  return static_cast<int>(Int(static_cast<double>(length) / kExportedGameSlot + 0.5));
}

std::vector<ExportGameRow> ExportGameRows(const Session& s) {
  const League& league = s.league;
  std::vector<ExportGameRow> rows;
  // Entry 0 of the table is not used, and an empty table gives -1, so the loop does not run.
  const int last = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int n = last; n >= 1; --n) {
    const ScheduleGameRecord& r = league.ScoresTable[static_cast<std::size_t>(n)];
    if (r.Teams[0] < 1 || r.Teams[0] > kLastLeagueTeam) continue;
    ExportGameRow row;
    row.resultNumber = n;
    // `Str` puts a blank before a number that is not negative, which separates city and score.
    row.score = CityOf(s, r.Teams[0]) + Str(static_cast<int>(r.Scores[0])) + "  " + CityOf(s, r.Teams[1]) +
                Str(static_cast<int>(r.Scores[1])) + " ";
    row.date = CStr(static_cast<int>(r.Month)) + "/" + CStr(static_cast<int>(r.Day));
    row.played = RTrim(r.SavedDate);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string DefaultExportName(const Session& s, std::string_view today) {
  return s.league.LeagueFolderName + " " + Trim(s.settings.SettingsRecord.ScreenName) + " " + std::string(today);
}

std::string ExportFileNameFor(std::string_view typed, std::string* problem) {
  std::string name = RTrim(typed);
  // Leaves `problem` untouched: that is how `ExportGames` tells an empty entry from a name it must
  // refuse.
  if (name.empty()) return {};
  if (UCase(Right(name, 4)) != kExportedGamesExtension) name += kExportedGamesExtension;
  // The name is typed by the user but names a file of the chosen folder only: no folder part.
  if (PlainFileName(name) != name || name.front() == ' ' || name == std::string(kExportedGamesExtension)) {
    if (problem) *problem = "\"" + RTrim(typed) + "\" cannot name a file: type a file name without a folder.";
    return {};
  }
  return name;
}

void WriteGamePsecs(const Settings& settings) {
  const std::vector<std::uint8_t> record = EncodeRecord(settings.SettingsRecord);
  // The slot starts out all blanks and the record is copied over its front, so the encoded record
  // must not be longer than `kSettingsRecordLength`.
  std::string bytes(kSettingsRecordLength, ' ');
  std::copy(record.begin(), record.end(), bytes.begin());
  SaveWholeFile(ProgramFolder() / kGamePsecsFile, bytes);
}

ExportResult ExportGames(Session& s, const std::filesystem::path& folder, std::string_view typed,
                         const std::vector<int>& markedResults) {
  std::string problem;
  const std::string name = ExportFileNameFor(typed, &problem);
  if (name.empty()) {
    if (problem.empty()) return Outcome(ExportResult::Status::NoName, std::string(kNoExportFile));
    return Outcome(ExportResult::Status::Failed, problem);
  }
  const League& league = s.league;
  const std::filesystem::path path = folder / name;

  // Every box first, so a box that cannot be read leaves the folder as it was.
  std::string bytes;
  int count = 0;
  // The set drops repeated marks and sorts the rest: 7, 3, 7 is exported as 3, 7.
  const std::set<int> marked(markedResults.begin(), markedResults.end());
  for (const int n : marked) {
    if (n < 1 || n > league.ScoresCount || n >= static_cast<int>(league.ScoresTable.size())) continue;
    const std::string boxName = Trim(league.ScoresTable[static_cast<std::size_t>(n)].BoxFileName);
    // A result without a box file name is passed over and not counted, whereas a named box that is
    // missing ends the whole export.
    if (UCase(Left(boxName, 3)) != "BOX") continue;
    const std::filesystem::path box = SafePathInFolder(league.LeagueFolder, boxName);
    std::error_code ec;
    if (box.empty() || PlainFileName(boxName) != boxName || !std::filesystem::is_regular_file(box, ec))
      return Outcome(ExportResult::Status::Failed,
                     "The box file \"" + boxName + "\" of game " + CStr(n) + " cannot be found; nothing was exported.");
    try {
      std::string record = ReadWholeFile(box, kExportedGameSlot);
      // Each record is brought to exactly one slot, a short one filled with zero bytes; otherwise
      // every later game would start off its multiple of 20,000.
      record.resize(kExportedGameSlot, '\0');
      bytes += record;
    } catch (const std::exception& e) {
      return Outcome(ExportResult::Status::Failed, std::string(e.what()) + " Nothing was exported.");
    }
    ++count;
  }

  try {
    std::error_code ec;
    // Done even when no game qualified, so an earlier export of that name is not left to pass for
    // this one. The error code keeps a failed removal from throwing.
    std::filesystem::remove(path, ec);
    if (count > 0) SaveWholeFile(path, bytes);
    // Set before the settings are written, so that GAMEPSECS carries the new name.
    s.settings.SettingsRecord.ExportDescription = RTrim(typed);
    WriteGamePsecs(s.settings);
  } catch (const std::exception& e) {
    return Outcome(ExportResult::Status::Failed, std::string("The games were not exported: ") + e.what());
  }
  if (count == 0) return Outcome(ExportResult::Status::NoneMarked, std::string(kNoGamesExported));
  ExportResult r = Outcome(ExportResult::Status::Exported, std::string(kGamesExportedTo) + path.string(),
                           std::string(kExportCompleteTitle));
  r.count = count;
  r.path = path;
  return r;
}

std::vector<std::string> ExportStatisticians(Session& s) {
  try {
    LoadAddressBook(s.league);
  } catch (const std::exception&) {
    // An unreadable book looks the same as one with no statistician, so the mail step reports
    // `NobodyQualifies`.
    return {};
  }
  return MailRecipients(s.league.AddressBook[1], true);
}

MailComposition ComposeExportMail(Session& s, const std::filesystem::path& exportPath) {
  MailComposition c;
  // Failure is the starting state: an early return need only add its detail, and success has to
  // set `Ready` and clear the problem.
  c.status = MailComposition::Status::Failed;
  c.problem = std::string(kUnableToSendBox);
  c.message.Recipients = ExportStatisticians(s);
  if (c.message.Recipients.empty()) {
    c.status = MailComposition::Status::NobodyQualifies;
    c.problem.clear();
    return c;
  }
  const std::string zip = GameFileTitle(s) + ".zip";
  if (PlainFileName(zip) != zip) {
    c.detail = "\"" + zip + "\" cannot name a file.";
    return c;
  }
  try {
    const std::filesystem::path zipPath = std::filesystem::path(s.league.LeagueFolder) / zip;
    // The entry inside the zip takes the export's file name without its folder. The attachment is
    // set only after the zip call has returned without throwing.
    ZipOneFile(zipPath.string(), exportPath.filename().string(), ReadWholeFile(exportPath));
    c.message.Attachment = zipPath.string();
  } catch (const std::exception& e) {
    c.detail = e.what();
    return c;
  }
  c.message.Subject = std::string(kExportMailSubject);
  c.message.Body = std::string(kExportMailBody);
  c.status = MailComposition::Status::Ready;
  c.problem.clear();
  return c;
}

}  // namespace zo
