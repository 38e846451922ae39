#pragma once
// The older leader boards: the work lists of every accepted player (his 22-character label, five
// qualification marks per statistics line and his minutes in full games), the primary ladder of
// each of the eleven tabs into fixed-width ranked lines, and the highlight rule that colours one
// team's lines. Everything here works on the lists it is handed; the window only shows lines.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerRecord.h"
#include "data/Top40Performances.h"

namespace zo {

struct League;

// ---- the work lists ----
struct LeaderMarks {
  bool Games = false;       // played enough games to be ranked
  bool Minutes = false;     // averages at least 15 minutes a game
  bool FieldGoals = false;  // made enough field goals for the field-goal percentage
  bool FreeThrows = false;
  bool Threes = false;
};

// Index 0 of every vector is unused; player k (1..Count()) is the k-th accepted record.
struct LeaderLists {
  std::vector<PlayerRecord> Players{1};
  std::vector<int> RecordNumbers{0};       // his record number in the player file
  std::vector<std::string> Labels{""};     // name (18) + blank + team (3)
  std::vector<std::array<LeaderMarks, 3>> Marks{1};  // [k][line 1..2]
  std::vector<std::array<double, 3>> Values{1};      // [k][line]: minutes / game length, 9999.0 for none
  int Count() const { return static_cast<int>(Players.size()) - 1; }
};

// Keeps the records of `records` (index 0 unused, record order) whose team is 1..720 or 999
// and whose lines are plausible (real games 0..199, real and home field goals made at most
// 3000), and works out their labels, marks and full-games values. Reads the league's team
// table, rules and era table.
LeaderLists FillLeaderLists(const League& league, const std::vector<PlayerRecord>& records,
                            double qualifyingGamesFactor = 1.0);
// The same over the league's player database (1..PlayerCount).
LeaderLists FillLeaderLists(const League& league, double qualifyingGamesFactor = 1.0);
// The same over every record of the league's player file, read afresh (the database is left
// as it is). Throws FileError when the file cannot be read.
LeaderLists FillLeaderListsFromFile(const League& league, double qualifyingGamesFactor = 1.0);

// ---- the tabs ----
inline constexpr int kLeaders2010Tabs = 11;
enum class Leaders2010Tab { Basic = 0, PerLength, PerGame, Scoring, Defense, High, Home, Road, Shooting, Misc, Special, None };
// The captions as shown: tab 1 names the game length ("Per 48").
std::array<std::string, kLeaders2010Tabs> Leaders2010Captions(int gameMinutes);
// The tab a caption names (exact texts), None for any other.
Leaders2010Tab Leaders2010TabOf(std::string_view caption, int gameMinutes);
// High, Home and Road list replay statistics only.
inline bool ReplayOnlyTab(Leaders2010Tab t) {
  return t == Leaders2010Tab::High || t == Leaders2010Tab::Home || t == Leaders2010Tab::Road;
}

// ---- the list set-up ----
struct LeaderChoices {
  int StatLine = 2;          // 1 real season, 2 replay season
  int Division = 0;          // 0 all teams, else the division's position
  int PrimarySetting = 1;    // SettingsRecord.LeaderBoardPrimary: 0..9 "Top 5".."Top 50", above 9 "All"
};

struct PrimarySetup {
  std::array<std::uint8_t, 1000> TeamIncluded{};
  int RowCount = 0;
  std::vector<int> Eligible;  // [i - 1]: player i when he may be ranked, else 0
  bool Included(int team) const { return team >= 0 && team <= 999 && TeamIncluded[static_cast<std::size_t>(team)] == 1; }
};
PrimarySetup SetUpPrimary(const League& league, const LeaderLists& lists, const LeaderChoices& choices);

// ---- the primary ladder ----
struct PrimaryBoard {
  std::string Title;     // the tab's caption
  std::string Heading;   // the column headings
  std::vector<std::string> Lines;          // ranked lines, best first
  std::vector<std::string> SecondaryNames; // the tab's secondary categories, in display order
  int RowCount = 0;
};
// `top40` is read by the High tab only.
PrimaryBoard SortOptionMain(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                            Leaders2010Tab tab, const Top40Record& top40);

// ---- the secondary ladder ----
// How a secondary category's value is keyed and shown: "TOTAL", "PER", "%", "BLOCK%",
// "FREE THROW RATE", "PLAYER-PER" or "OPP FG%".
std::string SecondaryDisplayKind(std::string_view category, int gameMinutes);
// The lines a secondary setting keeps: 5 for "None" (0), 5k for "Top 5k", 999 above 10.
int SecondaryRowCount(int secondarySetting);
// The ranked lines of one secondary category: rank (2), blank, label, value (6). The totals,
// per game, per game length, home and road families, the single-game highs and the special
// categories (percentages, shot types, Tendex, efficiency and rate figures, plus/minus,
// opponents' shooting, block and rebound shares, the season counters). The categories read
// from replay-only counters list nobody with the real statistics.
std::vector<std::string> SortOptionSecondary(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                                             std::string_view category, int secondarySetting, const Top40Record& top40);

// ---- the report ----
inline constexpr const char* kLeaders2010ReportKind = "LEADERS";
inline constexpr const char* kNoLeadersMessage = "You must print more than zero leaders!";
inline constexpr const char* kNoLeadersTitle = "Invalid request";

struct Leaders2010Report {
  std::vector<std::string> Lines;
  std::vector<std::string> Messages;  // one per ticked tab that had no rows to print
};
// The ticked tabs (0..9, by tab) in tab order: each tab's line, its primary list in two
// columns, then, unless the secondary setting is "None", every secondary category's lines.
Leaders2010Report Leaders2010ReportLines(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                                         const std::array<bool, 10>& ticked, int secondarySetting,
                                         const Top40Record& top40);

// ---- the highlight rule ----
// The team abbreviation a ranked line carries: characters 25-27 of a primary line, 22-24 of a
// secondary line once its leading blanks are gone.
std::string LineTeam(std::string_view line, bool primary);
struct HighlightColors {
  std::int32_t Back = 0, Fore = 0;
};
// The colours of a line whose team is the highlighted one ("-----" is none): those of the
// highest-numbered slot 1..720 with that abbreviation.
std::optional<HighlightColors> HighlightOf(const League& league, std::string_view line, bool primary,
                                           std::string_view highlight);

// Right-aligns `text` in `width` characters, keeping its last characters when longer.
std::string RightIn(std::string_view text, int width);

}  // namespace zo
