#pragma once
// The player card's two small dialogs: "Edit Injury Status For ..." (the suspension left and
// the date of the return from injury) and "Change Original Team For ..." (the abbreviation of
// the team he came from). Both change the card's player record in the roster block only; the
// window that loaded the block saves it.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct PlayerRecord;

// ---- ZoEditInjuryStatus ----
inline constexpr const char* kNoInjury = "No Injury";

// The lists' items: "No Injury" then the season's months (September first), and "No Injury"
// then "1" to "31"; a list position is the stored number.
std::vector<std::string> ReturnMonthItems();
std::vector<std::string> ReturnDayItems();

struct InjuryStatusView {
  std::string caption;         // "Edit Injury Status For First Last"
  std::string suspensionText;  // the games left, as a number
  int month = 0;               // list positions
  int day = 0;
};
InjuryStatusView InjuryStatusFor(const PlayerRecord& player);

// "Ok": a suspension text reading 0 to 99 is stored (rounded), any other is ignored; the date
// is held to the month's length; "No Injury" in either list clears the date and the injury.
void SaveInjuryStatus(PlayerRecord& player, std::string_view suspensionText, int month, int day);

// ---- ZoChangeOriginalTeamForm ----
struct OriginalTeamView {
  std::string caption;  // "Change Original Team For First Last"
  std::string text;     // the stored abbreviation trimmed
};
OriginalTeamView OriginalTeamFor(const PlayerRecord& player);
// "Save": the trimmed text, left in the 3-character field.
void SaveOriginalTeam(PlayerRecord& player, std::string_view text);

}  // namespace zo
