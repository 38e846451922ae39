#pragma once
// The two mailings of the game-finished window, composed for the user's own mail program: the
// report (normally the box score) to the league members who asked for game reports, and the
// game's box record as a zipped `.zox` file to the league statistician. Nothing is sent from
// here and no mail account is kept: the desktop opens a message the user sends.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;
struct AddressBookRecord;

inline constexpr std::string_view kUnableToSendBox = "Unable to send boxscore!";
inline constexpr std::string_view kNoStatistician = "You must specify a statistician in your league address book!";

struct MailMessage {
  std::string Subject;
  std::string Body;
  std::vector<std::string> Recipients;  // addresses, in member order
  std::string Attachment;               // full path, or empty
};

struct MailComposition {
  enum class Status {
    Ready,            // `message` is ready for the mail program
    NobodyQualifies,  // nothing to send; `problem` holds a message only for the statistician
    Failed,           // nothing to send: "Unable to send boxscore!"
  };
  Status status = Status::Failed;
  MailMessage message;
  std::string problem;  // the message to show (empty: none)
  std::string detail;   // what went wrong, for the box log
};

// "Avalon 98 Brookfield 95": each city without trailing blanks followed by its points with a
// blank in front.
std::string GameMailTitle(const Session& s);
// The same as the game-data files are named after it: the cities without separators and
// control characters.
std::string GameFileTitle(const Session& s);

// The addresses of the members 1..50 in use whose flag (game reports, or statistician) is set,
// whose trimmed name is longer than 2 characters and trimmed address longer than 6, in member
// order; each address without trailing blanks.
std::vector<std::string> MailRecipients(const AddressBookRecord& book, bool statistician);

// Send Box To League Members: sets `BoxSentOnce`; the report file's lines (each after a line
// break; more than 10000 lines fail) followed by 12 blanks as the body, the game title as the
// subject, the members who want game reports as the recipients.
MailComposition ComposeBoxMail(Session& s);

// Send Game Data To Statistician: sets `StatisticianUsed`; copies record 1 of the game's box
// file into "<title>.zox" in the league folder and zips it into "<title>.zip" (the file under
// its bare name); the message carries the zip. The file names are built from the cities with
// separators and control characters removed; a name that is still not plain, a box file that
// cannot be read and a zip that cannot be made fail.
MailComposition ComposeStatisticianMail(Session& s);

}  // namespace zo
