/*
 * Builds two mails about the session's game: the report text for members who take reports, and the
 * zipped box file for statisticians. Both composers set their flag in the game, load the address
 * book, pick addresses through MailRecipients and return a MailComposition; sending is left to the
 * caller. Exceptions thrown while composing are turned into a Failed composition with the reason
 * in its detail.
 */
#include "season/GameMail.h"

#include <algorithm>

#include "session/Session.h"
#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "data/GameBoxRecord.h"
#include "data/ZipArchive.h"

namespace zo {

namespace {

constexpr std::size_t kMostReportLines = 10000;
constexpr std::string_view kStatisticianBodyStart = "Attached please find the following .zox file in zipped format:";

// Characters, not bytes: names and addresses are UTF-8 in memory.
std::size_t Characters(std::string_view text) {
  // Counts the bytes that do not continue a UTF-8 character: "é" is C3 A9 (hex), and A9 is passed
  // over, so it counts as one.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A city as it goes into the game-data file names: no separators, no control characters.
std::string FileNameCity(std::string_view city) {
  std::string clean;
  for (const char c : RTrim(city)) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes of 128 and above are kept, so accented UTF-8 letters survive whole; "A/B" becomes
    // "AB".
    if (u < 32 || u == 127 || c == '/' || c == '\\') continue;
    clean += c;
  }
  return clean;
}

}  // namespace

std::string GameFileTitle(const Session& s) {
  return FileNameCity(SideTeam(s, 1).City) + Str(static_cast<int>(s.game.Side(1).GameScores)) + " " +
         FileNameCity(SideTeam(s, 2).City) + Str(static_cast<int>(s.game.Side(2).GameScores));
}

namespace {

MailComposition Failure(std::string detail) {
  MailComposition c;
  c.status = MailComposition::Status::Failed;
  c.problem = std::string(kUnableToSendBox);
  c.detail = std::move(detail);
  return c;
}

}  // namespace

// Same layout as GameFileTitle, but the cities keep their separators because this text goes into a
// subject and body, not a file name.
std::string GameMailTitle(const Session& s) {
  return RTrim(SideTeam(s, 1).City) + Str(static_cast<int>(s.game.Side(1).GameScores)) + " " +
         RTrim(SideTeam(s, 2).City) + Str(static_cast<int>(s.game.Side(2).GameScores));
}

std::vector<std::string> MailRecipients(const AddressBookRecord& book, bool statistician) {
  std::vector<std::string> addresses;
  // Members are numbered from 1; entry 0 is not read.
  for (std::size_t m = 1; m <= static_cast<std::size_t>(kAddressBookMembers); ++m) {
    const std::uint8_t flag = statistician ? book.Statistician[m] : book.AutoReports[m];
    if (book.InUse[m] != 1 || flag != 1) continue;
    if (Characters(TrimView(book.Names[m])) <= 2 || Characters(TrimView(book.Emails[m])) <= 6) continue;
    addresses.push_back(RTrim(book.Emails[m]));
  }
  return addresses;
}

MailComposition ComposeBoxMail(Session& s) {
  // Set before anything can fail, so it stays 1 even when no mail comes of it.
  s.game.BoxSentOnce = 1;
  MailComposition c;
  try {
    // Asks for one line more than allowed, so that a report over the limit can be told from one of
    // exactly 10000 lines.
    const std::vector<std::string> lines = ReadReportLines(ReportFilePath(s.league), kMostReportLines + 1);
    if (lines.size() > kMostReportLines) return Failure("The report holds more than 10000 lines.");
    LoadAddressBook(s.league);
    c.message.Recipients = MailRecipients(s.league.AddressBook[1], false);
    if (c.message.Recipients.empty()) {
      c.status = MailComposition::Status::NobodyQualifies;
      return c;
    }
    c.message.Subject = GameMailTitle(s);
    // The break goes before each line, so the body opens with an empty line.
    for (const std::string& line : lines) c.message.Body += "\r\n" + line;
    c.message.Body += std::string(12, ' ');
  } catch (const std::exception& e) {
    return Failure(e.what());
  }
  c.status = MailComposition::Status::Ready;
  return c;
}

MailComposition ComposeStatisticianMail(Session& s) {
  s.game.StatisticianUsed = 1;
  MailComposition c;
  try {
    LoadAddressBook(s.league);
    c.message.Recipients = MailRecipients(s.league.AddressBook[1], true);
    if (c.message.Recipients.empty()) {
      c.status = MailComposition::Status::NobodyQualifies;
      c.problem = std::string(kNoStatistician);
      return c;
    }
    const fs::path folder = s.league.LeagueFolder;
    const std::string boxName = Trim(s.game.BoxFileName);
    const fs::path box = SafePathInFolder(folder, boxName);
    // The name must be a plain file name inside the league folder and belong to an existing
    // regular file; otherwise nothing is read.
    if (box.empty() || PlainFileName(boxName) != boxName || !fs::is_regular_file(box))
      return Failure("The game's box file \"" + boxName + "\" cannot be read.");
    std::string record = ReadWholeFile(box, GameBoxRecord::kFileLength);
    // Brings the record to its exact length, filling a short one with zeros.
    record.resize(GameBoxRecord::kFileLength, '\0');

    const std::string title = GameFileTitle(s);
    const std::string zox = title + ".zox";
    const std::string zip = title + ".zip";
    // Dropping separators does not make every title a valid name, so both names are compared with
    // their plain form before any file is written.
    if (PlainFileName(zox) != zox || PlainFileName(zip) != zip)
      return Failure("\"" + title + "\" cannot name a file.");
    SaveWholeFile(folder / zox, record);
    const fs::path zipPath = folder / zip;
    // The archive is packed from the record in memory, the same bytes as in the .zox file. Both
    // files remain in the league folder afterwards.
    ZipOneFile(zipPath.string(), zox, record);

    const std::string mailTitle = GameMailTitle(s);
    c.message.Subject = mailTitle + " .zox game file";
    c.message.Body = std::string(kStatisticianBodyStart) + "\r\n" + mailTitle + std::string(4, ' ');
    // The attachment is a path, not the data, so the archive must still be there when the mail is
    // sent.
    c.message.Attachment = zipPath.string();
  } catch (const std::exception& e) {
    return Failure(e.what());
  }
  c.status = MailComposition::Status::Ready;
  return c;
}

}  // namespace zo
