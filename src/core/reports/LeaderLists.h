#pragma once
// What the Leaders window shows, worked out without a window: the ranked lists it fills from the
// leader-board grids, the team filter of its division and statistics choices, the category tabs'
// lists with their titles, headers, lengths and places on the leaders panel (in twips of the
// panel's size), the lists' column widths, the stored settings it corrects, and the content of a
// leader's photo set.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reports/LeaderBoardBuilder.h"

namespace zo {

struct League;
struct SettingsRecord;

// ---- tabs ----
inline constexpr int kLeaderTabs = 13;
enum LeaderTabIndex : int {
  kSnapshotTab = 0, kOffenseTab, kDefenseTab, kReboundsTab, kTotalsTab, kPerGameTab, kPerLengthTab,
  kShootingTab, kHomeRoadTab, kHighsTab, kSpecialTab, kMiscTab, kMvpRaceTab
};
// The tab captions as the window is made ("Per 48" at 6).
const std::array<std::string, kLeaderTabs>& LeaderTabCaptions();
// The captions as shown once the boards are built: tab 6 names the league's game length.
std::array<std::string, kLeaderTabs> ShownLeaderTabCaptions(int gameMinutes);

// ---- team filter ----
// By team number 0..999: 1 when the team's players may be listed. Real statistics add the free
// agents (999), replay statistics the combined-career players (777); division 0 is every league
// team, division d the teams of division d.
struct TeamFilter {
  std::array<std::uint8_t, 1000> Shown{};
  bool Passes(int team) const { return team >= 0 && team <= 999 && Shown[static_cast<std::size_t>(team)] == 1; }
};
TeamFilter TeamShown(const League& league, int statLine, int division);

// ---- one ranked list ----
struct LeaderListRow {
  int Rank = 0;
  std::string Name;   // last name, trimmed
  std::string Team;   // the team text of the boards
  std::vector<std::string> Cells;  // the shown columns' texts, in the order of their columns
  int PlayerIndex = 0;             // his database index
};

struct LeaderList {
  // Column 0 the rank, 1 the name, 2 the team, then one per shown grid column.
  std::vector<std::string> Headers;
  std::vector<int> ColumnMap;  // the grid column of each shown column (Headers[3 + i])
  std::vector<LeaderListRow> Rows;
  int Leader() const { return Rows.empty() ? 0 : Rows.front().PlayerIndex; }
};

struct FillRequest {
  LeaderFamily Family = LeaderFamily::Stat;
  int SortColumn = 0;
  std::vector<int> ShowColumns;  // grid columns 1..39 to copy, in any order
  int MaxRows = 20;
};

// Ranks one grid of line `statLine` on the sort column, highest first, and copies the best
// rows whose value is above 0 and whose player's team passes the filter, at most `MaxRows`.
// Equal values keep the grid's row order (database order): the sort is stable, and ranks are
// plain row numbers, so tied players get consecutive ranks. The opponents' field-goal stops
// of the Misc grid (column 18) show as the percentage itself, 1 - x.
LeaderList FillGrid(const LeaderBoardGrids& boards, const League& league, int statLine, const FillRequest& request,
                    const TeamFilter& filter);

// 5 x the secondary list's position, at least 20.
int MaxGridRows(int secondary);

// ---- the category tabs ----
enum class BasicTab { None, Totals, PerGame, PerLength, Shooting, HomeRoad, Special, Misc };
// The category tab a caption names (upper case compared; "Per " and the game length).
BasicTab BasicTabOf(std::string_view caption, int gameMinutes);

struct LeaderLayoutInputs {
  int statLine = 2;
  int secondary = 0;            // SettingsRecord.LeaderBoardSecondary
  bool threePointShot = true;   // RulesRecord.ThreePointShot == 1
  int gameMinutes = 48;
  long frameWidth = 0;          // LeaderFrame's size, twips
  long frameHeight = 0;
  long labelHeight = 0;         // a name label's height, twips
  long imageHeight = 0;         // a photo's height, twips
};

struct BasicListPlan {
  int Index = 0;               // list k, 1..18
  std::string Title;           // above the names column
  FillRequest Request;
  int VisibleRows = 5;         // rows drawn (and a header row)
  // Headers written over the last columns, the last first, once the list has rows.
  std::vector<std::string> LastHeaders;
  long SlotLeft = 0, SlotTop = 0;  // the photo set's corner, twips
};

// The lists of a category tab (none on Home/Road with real statistics), each with its fill
// request, title, headers, drawn rows and slot.
std::vector<BasicListPlan> DisplayBasicGrids(BasicTab tab, const std::string& caption, const LeaderLayoutInputs& in);

// The headers of a filled list as the tab shows them: its title, then the last columns
// relabelled when the list has more than two columns and a row.
void RelabelHeaders(const BasicListPlan& plan, LeaderList& list);

// Column widths of a list in twips (column 0 first) and the list's width: the frame's width
// shares by the headers. `caption` is the selected tab's; the last header of a short list is
// erased (in `list`) as the widths say.
struct ListWidths {
  std::vector<long> Columns;
  long Width = 0;
};
ListWidths SizeGrid(LeaderList& list, std::string_view caption, long frameWidth);

// A photo set's margin: 0.003 of the frame's width.
long PhotoMargin(long frameWidth);
// A photo's height in twips: 0.14 of the frame's height, 0.11 on screens narrower than 1.7 : 1.
long PhotoHeight(long frameHeight, double screenAspect);

// ---- stored settings ----
// Brings the window's settings into range as it opens: the tab (above 12 -> 0), the statistics
// (other than 1 or 2 -> 1), the division's one-time reset (marker 99), the primary list (0 or
// above 10 -> 1) and the secondary list (above 10 -> 1). True when anything changed.
bool CorrectLeaderSettings(SettingsRecord& r);
// The division list's position for the stored division: one of the 24 listed divisions that
// has a name, else all teams (`ListedTeamChoice`).
int ShownDivision(const SettingsRecord& r, const RulesRecord& rules);

// ---- a leader's photo set ----
// The photo file of a record's photo name, or empty for the stock picture: a plain name in the
// photos folder, with no "_" just before its extension, ending ".bmp", ".jpg", "jpeg" or ".gif"
// (any case), that exists and holds more than 100 bytes.
std::filesystem::path LeaderPhotoFile(const std::string& photoFolder, std::string_view photoName);

struct LeaderImage {
  bool Shown = false;
  std::string Name, Team;
  std::int32_t ForeColor = 0, BackColor = 0;  // 24-bit, red in the low byte
  bool SmallName = false;                      // ten characters or more: 0.8 of the team's font
  std::filesystem::path Photo;                 // empty: the stock picture of `Position`
  int Position = 1;
};
LeaderImage DisplayLeaderImage(const LeaderBoardGrids& boards, const League& league, const std::string& photoFolder,
                               int player);

// The ratings key's lines, as the leader boards and the player card show them; the leading
// blank of each belongs to it.
const std::vector<std::string>& RatingsKeyLines();

// The card a double-click opens: the leader's record copied into roster block 1, slot 1 (in
// memory), with side 1 his team. Gives his team number.
struct Session;
int PrepareLeaderCard(Session& session, int player);

}  // namespace zo
