#pragma once
// The coach file: one game-plan record (15000 bytes, the layout of ZOgameplan) that carries a
// team's coaching from one league or one user to another. Before it is written the players'
// own coaching choices (depth chart, lineups, rotation plan, preferences, inactive dates) are
// copied into the plan's per-slot blocks, by roster slot; an import gives them back.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/GamePlanRecord.h"

namespace zo {

struct AddressBookRecord;
struct MailMessage;
struct RosterBlock;
namespace fs = std::filesystem;

inline constexpr std::string_view kCoachFileExtension = ".coa";
// A coach file holds the record's own bytes, alone or in its 15,000-byte slot.
inline constexpr std::size_t kCoachRecordBytes = 13671;
inline constexpr std::string_view kAddressBookEmpty = "Your address book is empty!";

// Fills the plan's export blocks from the players of `block` on `team`: the team number, the
// rotation and depth-chart slots (cleared first; a higher slot wins a shared entry), the
// per-slot preferences of the team's players (other slots keep what they held), and the
// inactive status and inactive dates of all 30 slots.
void BuildExportCoach(GamePlanRecord& plan, const RosterBlock& block, int team);

// Gives the per-slot blocks of an imported plan back to the players of the same slots that
// belong to `team`: rotation plan, depth chart, preferences, lineups, flags, inactive status
// and dates. The record comes from another user, so every entry outside its range (a slot
// outside 1..30, a position outside 0..5, a depth outside 0..6, a flag not 0 or 1, a date
// that is no season date) is left out and the player keeps his own value.
void ApplyImportedCoach(const GamePlanRecord& plan, RosterBlock& block, int team);

struct CoachFileDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
};

// "<league folder name> <CITY> Coach MM-DD-YYYY.coa", reduced to a plain file name: path
// separators, ".." and control characters are dropped, so the name stays in the chosen folder.
std::string CoachFileName(std::string_view leagueFolderName, std::string_view city, const CoachFileDate& date);

// Writes the plan as record 1 of a coach file, whole, through a temporary file and a rename
// (an older, longer file leaves no tail). Throws FileError.
void WriteCoachFile(const fs::path& path, const GamePlanRecord& plan);

// Reads a coach file: false (and `plan` untouched) unless the file holds exactly the record's
// own bytes or one whole slot. Throws FileError when the file cannot be read.
bool ReadCoachFile(const fs::path& path, GamePlanRecord& plan);

// The members of the league's address book a coach file is mailed to: in use, trimmed name
// longer than 2 characters, trimmed address longer than 6; their addresses in member order.
std::vector<std::string> CoachMailRecipients(const AddressBookRecord& book);

// The message that carries an exported coach file to those members.
MailMessage CoachMail(std::string_view city, const fs::path& coachFile, const std::vector<std::string>& recipients);

}  // namespace zo
