/*
 * Ranks players from the leader-board grids and works out the layout, stored settings and photo
 * data that go with the lists. For a category tab, the caption picks a `BasicTab`,
 * `DisplayBasicGrids` turns it into plans, `FillGrid` runs each plan's request, `RelabelHeaders`
 * writes the tab's own headers and `SizeGrid` measures the result. The last two must run in that
 * order, because widths are chosen by header text. No state is kept between calls: changes go into
 * the list, settings record or session passed in.
 */
#include "reports/LeaderLists.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "session/Session.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/SettingsRecord.h"
#include "reports/TeamChoice.h"

namespace zo {

namespace {

// The cast to `unsigned char` matters: a `char` holding an accented letter can be negative, and
// `toupper` is undefined for such values.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

long Twips(double v) { return static_cast<long>(CInt(v)); }

}  // namespace

const std::array<std::string, kLeaderTabs>& LeaderTabCaptions() {
  static const std::array<std::string, kLeaderTabs> captions = {
      "Snapshot", "Offense", "Defense",  "Rebounds", "Totals", "Per Game", "Per 48",
      "Shooting", "Home/Road", "Highs", "Special",  "Misc",   "MVP Race"};
  return captions;
}

std::array<std::string, kLeaderTabs> ShownLeaderTabCaptions(int gameMinutes) {
  // `auto` copies the array, so naming the game length here leaves the shared static captions as
  // they are.
  auto captions = LeaderTabCaptions();
  captions[kPerLengthTab] = GameLengthCaption(gameMinutes);
  return captions;
}

TeamFilter TeamShown(const League& league, int statLine, int division) {
  // The filter starts all zero, so a team number not set below is refused.
  TeamFilter f;
  // Any `statLine` other than 1 counts as the replay line. This extra team is let in whatever the
  // division.
  f.Shown[statLine == 1 ? kFreeAgentTeam : kCombinedCareerTeam] = 1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (division == 0 || league.Structure.TeamDivisions[static_cast<std::size_t>(t)] == division)
      f.Shown[static_cast<std::size_t>(t)] = 1;
  return f;
}

// Settles the columns, collects the rows that qualify, then orders and copies only as many as
// asked for. A sort column outside the grid, or a `MaxRows` of 0 or less, gives headers without
// rows, so the list can still be titled and sized.
LeaderList FillGrid(const LeaderBoardGrids& boards, const League& league, int statLine, const FillRequest& request,
                    const TeamFilter& filter) {
  LeaderList list;
  list.Headers = {"", "", ""};
  const LeaderGrid& grid = boards.Grid(statLine, request.Family);
  std::vector<int> shown;
  for (int c : request.ShowColumns)
    if (c >= 1 && c < kLeaderGridColumns) shown.push_back(c);
  // Columns end up ascending whatever order the request used, and code that writes headers by
  // position relies on it: 4, 5 and 11 come out under headers 3, 4 and 5. Without `unique`, a sort
  // column also named among the extras would show twice.
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  for (int c : shown) {
    list.ColumnMap.push_back(c);
    list.Headers.emplace_back(grid.Header(c));
  }
  const int sort = request.SortColumn;
  if (sort < 1 || sort >= kLeaderGridColumns || request.MaxRows <= 0) return list;

  // The rows that can be listed: a value above 0 and a shown team.
  struct Candidate {
    std::int32_t units;
    int row;
  };
  std::vector<Candidate> candidates;
  // The smaller of the stored count and the last element's index bounds the lookups below. The
  // arithmetic is signed, so an empty database gives -1 and no index passes.
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  for (int r = 1; r < grid.Rows(); ++r) {
    const std::int32_t u = grid.Units(r, sort);
    if (u == LeaderGrid::kEmpty || u <= 0) continue;
    const int index = grid.PlayerIndex(r);
    if (index < 1 || index > count) continue;
    if (!filter.Passes(league.PlayerDatabase[static_cast<std::size_t>(index)].TeamNumber)) continue;
    candidates.push_back({u, r});
  }
  // Highest first; equal values in the grid's row order, the database order.
  const auto before = [](const Candidate& a, const Candidate& b) {
    // The row number as tie-break leaves no two candidates equal, which gives the stable result
    // although `partial_sort` itself is not stable: equal units in rows 7 and 3 come out as row 3,
    // then row 7.
    return a.units != b.units ? a.units > b.units : a.row < b.row;
  };
  // Capped by the candidates found, since `partial_sort` needs its middle inside the range.
  const std::size_t take = std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(request.MaxRows));
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(take), candidates.end(), before);

  // The inversion is for display only; ranking uses the stored value. A stored 0.6 ranks ahead of
  // 0.55, and they show as 0.4 and 0.45. It applies to each shown column, so such a request should
  // show column 18 alone.
  const bool stops = request.Family == LeaderFamily::Misc && sort == 18;
  for (std::size_t n = 0; n < take; ++n) {
    const int r = candidates[n].row;
    const int index = grid.PlayerIndex(r);
    LeaderListRow row;
    row.Rank = static_cast<int>(n) + 1;
    row.Name = Trim(league.PlayerDatabase[static_cast<std::size_t>(index)].LastName);
    // Team texts are held by player index; a table shorter than the database leaves the text blank
    // instead of being read past its end.
    row.Team = static_cast<std::size_t>(index) < boards.LeaderTeamAbbreviations.size()
                   ? boards.LeaderTeamAbbreviations[static_cast<std::size_t>(index)]
                   : std::string();
    row.PlayerIndex = index;
    for (int c : shown) {
      if (stops)
        row.Cells.push_back(grid.Has(r, c) ? Format(1 - grid.Value(r, c), kPatternThousandths) : std::string());
      else
        row.Cells.push_back(grid.Text(r, c));
    }
    list.Rows.push_back(std::move(row));
  }
  return list;
}

// Position 3 gives 15 and is raised to 20; position 6 gives 30 and position 10 gives 50.
int MaxGridRows(int secondary) { return std::max(5 * secondary, 20); }

// `gameMinutes` matters only once the fixed names have failed to match. A caption that names no
// category tab, such as "Offense", gives `None` and so no lists.
BasicTab BasicTabOf(std::string_view caption, int gameMinutes) {
  const std::string c = Upper(caption);
  if (c == "MISC") return BasicTab::Misc;
  if (c == "SPECIAL") return BasicTab::Special;
  if (c == "SHOOTING") return BasicTab::Shooting;
  if (c == "HOME/ROAD") return BasicTab::HomeRoad;
  if (c == "TOTALS") return BasicTab::Totals;
  if (c == "PER GAME") return BasicTab::PerGame;
  if (c == Upper(GameLengthCaption(gameMinutes))) return BasicTab::PerLength;
  return BasicTab::None;
}

namespace {

// One counting statistic and its sort column in three grid families. `k` fixes the place on the
// panel, and `columns` is indexed by tab: Rebounds sorts on 15 for totals and on 31 for both
// averages.
struct ListRow {
  int k;
  const char* title;
  int columns[3];  // Totals, Per Game, per game length (0: no list)
  bool threes;
};
constexpr ListRow kCountingLists[] = {
    {1, "Points", {22, 37, 37}, false},           {2, "Rebounds", {15, 31, 31}, false},
    {3, "Assists", {16, 32, 32}, false},          {4, "Steals", {17, 33, 33}, false},
    {5, "Offensive Reb", {13, 29, 29}, false},    {6, "Blocks", {18, 34, 34}, false},
    {7, "Turnovers", {19, 35, 35}, false},        {8, "Personal Fouls", {20, 36, 36}, false},
    {9, "Minutes", {3, 22, 0}, false},            {10, "Field Goals Made", {4, 23, 23}, false},
    {11, "Free Throws Made", {10, 27, 27}, false}, {12, "3-Pointers Made", {7, 25, 25}, true},
    {13, "Field Goal Attempts", {5, 24, 24}, false}, {14, "Free Throw Attempts", {11, 28, 28}, false},
    {15, "3-Point Attempts", {8, 26, 26}, true}};

// `extras` are shown beside the sort column. They must have lower numbers than `sort`, as they do
// here, to stand on its left, since `FillGrid` orders by column.
struct ShotList {
  int k;
  const char* title;
  int sort;
  std::vector<int> extras;
  bool threes;
};
// Numbers 10 and 13 are unused: both would fall in the first column, whose rows are set further
// apart for the ten-row lists 1, 4 and 7.
const ShotList kShotLists[] = {
    {1, "Field Goal%", 11, {4, 5}, false},   {2, "Two Point%", 14, {10}, false},   {3, "Inside Pts/G", 35, {}, false},
    {4, "Free Throw%", 13, {8, 9}, false},   {5, "Inside%", 27, {22}, false},      {6, "Outside Pts/G", 36, {}, false},
    {7, "Three Point%", 12, {6, 7}, true},   {8, "Outside%", 28, {23}, false},     {9, "Drive Pts/G", 37, {}, false},
    {11, "Drive%", 29, {24}, false},         {12, "Fastbreak Pts/G", 38, {}, false}, {14, "Fastbreak%", 30, {25}, false},
    {15, "Off Reb Pts/G", 39, {}, false}};

// A list that shows its sort column alone, with no extras.
struct SimpleList {
  int k;
  const char* title;
  int sort;
};
constexpr SimpleList kHomeRoadLists[] = {
    {1, "Home Scoring", 16}, {2, "Home Rebounds", 12}, {3, "Home Assists", 7}, {4, "Home Steals", 8},
    {5, "Home Blocks", 9},   {6, "Home FG%", 17},      {7, "Home FT%", 18},    {8, "Home 3PT%", 19},
    {10, "Road Scoring", 36}, {11, "Road Rebounds", 32}, {12, "Road Assists", 27}, {13, "Road Steals", 28},
    {14, "Road Blocks", 29}, {15, "Road FG%", 37},     {16, "Road FT%", 38},   {17, "Road 3PT%", 39}};
constexpr SimpleList kSpecialLists[] = {
    {1, "Player Efficiency", 2}, {2, "Plus Minus", 6}, {3, "Points/FGA", 5},      {4, "Tendex", 1},
    {5, "Plus Minus/", 7},       {6, "Free Throw Rate", 4}, {7, "Effective%", 16}, {8, "Points/36", 3}};
constexpr SimpleList kMiscLists[] = {
    {1, "Game MVPs", 21},        {2, "Long FT Streak", 22},    {3, "Long FG Streak", 23},
    {4, "Double-Doubles", 24},   {5, "Current FT Streak", 25}, {6, "Current FG Streak", 26},
    {7, "Triple-Doubles", 27},   {8, "Technicals", 28},        {9, "Dunks", 29}};

// The photo set's corner of list k.
void PlaceSlot(BasicTab tab, BasicListPlan& p, const LeaderLayoutInputs& in) {
  const double w = static_cast<double>(in.frameWidth), h = static_cast<double>(in.frameHeight);
  const long margin = PhotoMargin(in.frameWidth);
  const int k = p.Index;
  if (tab == BasicTab::HomeRoad) {
    // Number 9 is unused; the rows start at 1, 5, 10 and 14. List 12 is in the third row, so its
    // column is 12 - 10 = 2 and its corner lies at 0.5 of the width and 0.51 of the height.
    const int group = k <= 4 ? 0 : k <= 8 ? 1 : k <= 13 ? 2 : 3;
    const double tops[] = {0, 0.23, 0.51, 0.74};
    p.SlotTop = group == 0 ? margin : Twips(tops[group] * h);
    const int first[] = {1, 5, 10, 14};
    const int column = k - first[group];
    p.SlotLeft = column == 0 ? margin : Twips(column * 0.25 * w);
    return;
  }
  // The other tabs number across in threes: list 8 gives row 2, column 1.
  const int row = (k - 1) / 3, column = (k - 1) % 3;
  p.SlotLeft = column == 0 ? margin : column == 1 ? Twips((tab == BasicTab::Shooting ? 0.358 : 0.345) * w) : Twips(0.685 * w);
  p.SlotTop = margin + Twips(row * (static_cast<double>(margin) + 2.1 * static_cast<double>(in.labelHeight) +
                                   static_cast<double>(in.imageHeight)));
  // Ten-row lists need more height than the step above allows, so their second and third rows sit
  // at fixed shares of the frame. On Shooting only the first column is tall, and its rows need not
  // line up with the other two.
  const bool tallRows = tab == BasicTab::Special || tab == BasicTab::Misc || (tab == BasicTab::Shooting && column == 0);
  if (tallRows && row == 1) p.SlotTop = Twips(0.337 * h);
  if (tallRows && row == 2) p.SlotTop = Twips(0.67 * h);
}

}  // namespace

// Makes plans only and reads no grid, so a plan exists even when its list later turns out empty.
std::vector<BasicListPlan> DisplayBasicGrids(BasicTab tab, const std::string& caption, const LeaderLayoutInputs& in) {
  std::vector<BasicListPlan> out;
  if (tab == BasicTab::None) return out;
  if (tab == BasicTab::HomeRoad && in.statLine == 1) return out;  // the splits are the replay season's
  const int maxRows = MaxGridRows(in.secondary);
  auto add = [&](int k, std::string title, LeaderFamily family, int sort, std::vector<int> extras, int visible,
                 std::vector<std::string> last) {
    BasicListPlan p;
    p.Index = k;
    p.Title = std::move(title);
    p.Request.Family = family;
    p.Request.SortColumn = sort;
    p.Request.ShowColumns = std::move(extras);
    // The sort column must be among the shown ones, or the ranked figure itself would be missing
    // from the list.
    p.Request.ShowColumns.push_back(sort);
    p.Request.MaxRows = maxRows;
    p.VisibleRows = visible;
    p.LastHeaders = std::move(last);
    // `PlaceSlot` works from `Index`, so that must be set by now.
    PlaceSlot(tab, p, in);
    out.push_back(std::move(p));
  };
  switch (tab) {
    case BasicTab::Totals:
    case BasicTab::PerGame:
    case BasicTab::PerLength: {
      const int which = tab == BasicTab::Totals ? 0 : tab == BasicTab::PerGame ? 1 : 2;
      const LeaderFamily family = which == 0 ? LeaderFamily::Stat : which == 1 ? LeaderFamily::PerGame : LeaderFamily::Per48;
      // Written last header first: with five headers, "  Avg" lands on header 4 and "  G" on
      // header 3. Totals replaces only the value's header and keeps the grid's own for column 1.
      std::vector<std::string> last = which == 0   ? std::vector<std::string>{"   Tot"}
                                      : which == 1 ? std::vector<std::string>{"  Avg", "  G"}
                                                   : std::vector<std::string>{caption, "  G"};
      for (const ListRow& l : kCountingLists) {
        const int sort = l.columns[which];
        // A 0 means no list on that tab: Minutes has none per game length.
        if (sort == 0 || (l.threes && !in.threePointShot)) continue;
        add(l.k, l.title, family, sort, {1}, 5, last);
      }
      break;
    }
    case BasicTab::Shooting:
      for (const ShotList& l : kShotLists) {
        if (l.threes && !in.threePointShot) continue;
        std::vector<std::string> last;
        // Each set must match `extras` read from the right: list 1 shows columns 4, 5 and 11,
        // which become FGM, FGA and Pct.
        if (l.k == 1) last = {"  Pct", "FGA", "FGM"};
        else if (l.k == 4) last = {"  Pct", " FTA", " FTM"};
        else if (l.k == 7) last = {"  Pct", " F3A", " F3M"};
        else if (l.k % 3 == 2) last = {"  Pct", "   Tot"};
        else last = {"Avg"};
        add(l.k, l.title, LeaderFamily::Shot, l.sort, l.extras, l.k == 1 || l.k == 4 || l.k == 7 ? 10 : 5, last);
      }
      break;
    case BasicTab::HomeRoad:
      for (const SimpleList& l : kHomeRoadLists) add(l.k, l.title, LeaderFamily::HomeRoad, l.sort, {}, 5, {});
      break;
    case BasicTab::Special:
      for (const SimpleList& l : kSpecialLists) {
        std::string title = l.title;
        // With 48 minutes the title becomes "Plus Minus/48".
        if (l.k == 5) title += CStr(in.gameMinutes);
        add(l.k, title, LeaderFamily::Misc, l.sort, {}, 10, {});
      }
      break;
    case BasicTab::Misc:
      for (const SimpleList& l : kMiscLists) add(l.k, l.title, LeaderFamily::Misc, l.sort, {}, 10, {});
      break;
    case BasicTab::None:
      break;
  }
  return out;
}

void RelabelHeaders(const BasicListPlan& plan, LeaderList& list) {
  if (list.Headers.size() > 1) list.Headers[1] = plan.Title;
  if (list.Headers.size() <= 2 || list.Rows.empty()) return;
  // The bound protects the rank and title headers however many replacements a plan has: with four
  // headers `i` stops at 1, which is header 2.
  for (std::size_t i = 0; i < plan.LastHeaders.size() && i + 3 <= list.Headers.size(); ++i)
    list.Headers[list.Headers.size() - 1 - i] = plan.LastHeaders[i];
}

// Starts from a common share and adjusts each column by its trimmed, upper-case header, so headers
// need their final wording before this call.
ListWidths SizeGrid(LeaderList& list, std::string_view caption, long frameWidth) {
  ListWidths out;
  const double w = static_cast<double>(frameWidth);
  const std::string tab = Upper(caption);
  const std::size_t columns = list.Headers.size();
  std::vector<double> share(columns, 0.03);
  if (columns > 0) share[0] = tab == "HIGHS" ? 0.035 : 0.022;
  if (columns > 1) share[1] = Upper(Trim(list.Headers[1])) == "MVP RACE" ? 0.14 : 0.11;
  for (std::size_t c = 2; c < columns; ++c) {
    const std::string h = Upper(Trim(list.Headers[c]));
    double s = 0.03;
    if (h == "-") s = 0.01;
    else if (h == "G") s = 0.023;
    else if (h == "MVP" || h == "TEND" || h == "PER") s = 0.035;
    else if (h == "GAME INFO") s = 0.12;
    // Meant for a per-length header such as "Per 48"; the bare "PER" is too short and keeps 0.035.
    if (h.size() > 4 && h.rfind("PER", 0) == 0) s = 0.037;
    // A list with a single value column has four headers and loses the last, leaving the title to
    // name the figure. "Game Info" is exempt because it labels a text column.
    if (c == columns - 1 && columns < 5 && h != "GAME INFO") {
      s = 0.04;
      list.Headers[c].clear();
    }
    share[c] = s;
  }
  // These replace the shares set above. A four-column list takes 0.015 + 0.09 + 0.03 + 0.03, and
  // with the 0.0176 below comes to 0.1826, inside the quarter of the width between two slots.
  if (tab == "HOME/ROAD" && columns > 0) {
    share[0] = 0.015;
    if (columns > 1) share[1] = 0.09;
    share[columns - 1] = 0.03;
  }
  // The total sums the rounded columns, not the raw shares, so it agrees with the widths handed
  // out.
  out.Width = Twips(0.0176 * w);
  for (double s : share) {
    out.Columns.push_back(Twips(s * w));
    out.Width += out.Columns.back();
  }
  return out;
}

long PhotoMargin(long frameWidth) { return Twips(0.003 * static_cast<double>(frameWidth)); }

long PhotoHeight(long frameHeight, double screenAspect) {
  return Twips((screenAspect < 1.7 ? 0.11 : 0.14) * static_cast<double>(frameHeight));
}

bool CorrectLeaderSettings(SettingsRecord& r) {
  const SettingsRecord before = r;
  if (r.LeaderBoardTab > 12) r.LeaderBoardTab = 0;
  if (r.LeaderStatSet != 1 && r.LeaderStatSet != 2) r.LeaderStatSet = 1;
  // The division is cleared only while the marker differs from 99. Writing the marker is what lets
  // a later choice survive; without it the reset would repeat on each call.
  if (r.LeaderBoardDivisionMarker != 99) {
    r.LeaderBoardDivisionMarker = 99;
    r.LeaderBoardDivision = 0;
  }
  // Position 0 is refused here but kept for the secondary list, where it means "None".
  if (r.LeaderBoardPrimary == 0 || r.LeaderBoardPrimary > 10) r.LeaderBoardPrimary = 1;
  if (r.LeaderBoardSecondary > 10) r.LeaderBoardSecondary = 1;
  return r.LeaderBoardTab != before.LeaderBoardTab || r.LeaderStatSet != before.LeaderStatSet ||
         r.LeaderBoardDivisionMarker != before.LeaderBoardDivisionMarker ||
         r.LeaderBoardDivision != before.LeaderBoardDivision || r.LeaderBoardPrimary != before.LeaderBoardPrimary ||
         r.LeaderBoardSecondary != before.LeaderBoardSecondary;
}

int ShownDivision(const SettingsRecord& r, const RulesRecord& rules) {
  return ListedTeamChoice(r.LeaderBoardDivision, rules, 24);
}

// A failed test gives an empty path, not an error. The checks on the text come first and the disk
// is asked last.
std::filesystem::path LeaderPhotoFile(const std::string& photoFolder, std::string_view photoName) {
  const std::string f = Trim(photoName);
  if (f.empty() || PlainFileName(f) != f) return {};
  const std::size_t dot = f.rfind('.');
  // "face_.jpg" has `_` right before its dot and a three-letter ending, so it is refused;
  // "my_face.jpg" passes.
  if (dot != std::string::npos && dot > 0 && f.size() - dot - 1 >= 3 && f.size() - dot - 1 <= 4 && f[dot - 1] == '_')
    return {};
  // Must come before the `substr`, as `size() - 4` would wrap round for a shorter name.
  if (f.size() < 4) return {};
  const std::string ending = Upper(f.substr(f.size() - 4));
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return {};
  const std::filesystem::path path = ResolveInFolder(photoFolder, f);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  // The `error_code` form reports failure without throwing, even if the file disappears after the
  // check above. A file of 100 bytes is refused, one of 101 accepted.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size <= 100) return {};
  return path;
}

// A player index outside the database gives the default image, with `Shown` false.
LeaderImage DisplayLeaderImage(const LeaderBoardGrids& boards, const League& league, const std::string& photoFolder,
                               int player) {
  LeaderImage img;
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  if (player <= 0 || player > count) return img;
  const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(player)];
  const std::size_t at = static_cast<std::size_t>(player);
  img.Shown = true;
  img.Name = Trim(p.LastName);
  img.SmallName = Len(img.Name) >= 10;
  img.Team = at < boards.LeaderTeamAbbreviations.size() ? boards.LeaderTeamAbbreviations[at] : std::string();
  // Each table is checked against its own length, and a missing colour becomes 0.
  img.ForeColor = at < boards.LeaderForeColors.size() ? boards.LeaderForeColors[at] : 0;
  img.BackColor = at < boards.LeaderBackColors.size() ? boards.LeaderBackColors[at] : 0;
  img.Photo = LeaderPhotoFile(photoFolder, p.PhotoFile);
  img.Position = p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5 ? p.PrimaryPosition : 1;
  return img;
}

const std::vector<std::string>& RatingsKeyLines() {
  static const std::vector<std::string> lines = {
      "",
      "",
      " Tendex - Player efficiency formula (a long-standing public formula)",
      " Effective - (2-Point Field Goals Made + 1.5 times 3-Point Field Goals Made) / FGA",
      " Pts/FGA - Points scored per field goal attempt",
      " Two% - Shooting percentage on two point shots",
      " FT Rate - Free throw attempts per field goal attempt",
      " Pts/36 - Points per 36 minutes",
      " PER - Player Efficiency Rating (a widely published per-minute rating)",
      "",
      " Shot Chart",
      " Made - Shots made from the location",
      " Att - Shots attempted from the location",
      " Pct - Shooting percentage from the location",
      " Usage - Percentage of shots taken from the location",
      "",
      " Era Adjusted - Comparison of shooting% by era. Average is 100.",
      "",
      " Shot Share - Percentage of team shots taken while on the court",
      " Assist Share - Percentage of teammate field goals assisted while on the court",
      " Block% - Percentage of opponent shots blocked while on defense",
      " Offensive Reb% - Percentage of available rebounds grabbed while on offense",
      " Defensive Reb% - Percentage of available rebounds grabbed while on defense",
      "",
      " Overall - TZS overall player rating. Not used in game formulas to determine play results.",
      ""};
  return lines;
}

// An index out of range returns 0 before anything in the session is touched.
int PrepareLeaderCard(Session& s, int player) {
  const int count = std::min<int>(s.league.PlayerCount, static_cast<int>(s.league.PlayerDatabase.size()) - 1);
  if (player < 1 || player > count) return 0;
  const PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(player)];
  RosterBlock& block = s.Rosters[1];
  block[1] = p;
  // Whatever stood in this slot has just been replaced, so the nickname kept beside it is cleared
  // too; otherwise an earlier player's could stay with the new record.
  block.PlayerNicknames[1].clear();
  s.SideTeams[1] = p.TeamNumber;
  s.game.CurrentSide = 1;
  s.game.CurrentSlot = 1;
  return p.TeamNumber;
}

}  // namespace zo
