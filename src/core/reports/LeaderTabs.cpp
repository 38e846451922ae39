/*
 * Builds a Leaders tab as a model of lists and photos with their places, headers and widths.
 * `DisplayLeaderTab` is the way in: it settles the statistics line, makes the team filter and
 * picks a builder by caption. Offense, Defense, Rebounds and Snapshot lay out main lists through
 * `PhotoRow`, then small ones through `AddSmall`, with one running photo number across both. Each
 * builder fills and relabels its lists before calling `Size`, because the widths depend on the
 * final headers and the model's caption.
 */
#include "reports/LeaderTabs.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

long Twips(double v) { return static_cast<long>(CInt(v)); }

// Left to right under columns {1, total, average}. This fits only because each big list's total
// column has a lower number than its average, and `FillGrid` puts columns in ascending order.
const std::vector<std::string> kBigHeaders = {"  G", "   Tot", "  Avg"};

// Writes the headers of the last columns, the last first (big lists: games, total, average).
void LastHeaders(LeaderList& list) {
  const std::size_t n = list.Headers.size();
  // Three fixed headers and three values make six; with fewer, the writes below would reach the
  // rank, title or team header.
  if (n < 6) return;
  list.Headers[n - 3] = kBigHeaders[0];
  list.Headers[n - 2] = kBigHeaders[1];
  list.Headers[n - 1] = kBigHeaders[2];
}

TabListModel MakeList(int k, LeaderList list, int visible) {
  TabListModel m;
  m.Index = k;
  m.List = std::move(list);
  m.VisibleRows = visible;
  return m;
}

// Puts the title over the names column even when no player qualifies, so an empty list still has
// its heading.
LeaderList Fill(const LeaderBoardGrids& boards, const League& league, int line, LeaderFamily family, int sort,
                std::vector<int> shown, int maxRows, const TeamFilter& filter, const std::string& title) {
  LeaderList list = FillGrid(boards, league, line, {family, sort, std::move(shown), maxRows}, filter);
  if (list.Headers.size() > 1) list.Headers[1] = title;
  return list;
}

// The team label's top under a photo row, and a list's top under it.
long TeamTop(const LeaderTabInputs& in) { return in.PhotoTop() + in.layout.labelHeight + in.layout.imageHeight; }
// With a photo top of 30, labels of 200 and photos of 1000, the team label starts at 1230 and the
// list 1.1 labels lower, at 1450.
long ListTopUnderPhotos(const LeaderTabInputs& in) {
  return Twips(static_cast<double>(TeamTop(in)) + 1.1 * static_cast<double>(in.layout.labelHeight));
}

// A row of photos of a list's first players, from `x0`; `count` is the photos placed on the
// tab so far (the gap term counts them all). The list goes under the row's first photo.
void PhotoRow(LeaderTabModel& model, TabListModel& list, long x0, int& count, int limitInRow, const LeaderTabInputs& in) {
  const int groupStart = count;
  const double w = static_cast<double>(in.layout.frameWidth);
  const long imageWidth = in.ImageWidth();
  // `n` is the tab-wide photo number. Image widths are counted from this row's start but gaps from
  // the tab's first photo: after a row of 4, photo 5 stands 0 widths and 4 gaps, or 0.016 of the
  // frame's width, right of `x0`.
  auto left = [&](int n) {
    return Twips(static_cast<double>(x0) + static_cast<double>(n - 1 - groupStart) * static_cast<double>(imageWidth) +
                 static_cast<double>(n - 1) * 0.004 * w);
  };
  // Where the list goes, with or without a photo above it.
  list.Left = left(groupStart + 1);
  list.Top = ListTopUnderPhotos(in);
  for (const LeaderListRow& row : list.List.Rows) {
    // A limit of 0 gives no photos, yet a list with rows is still placed.
    if (count == groupStart + limitInRow) break;
    ++count;
    model.Photos.push_back({count, row.PlayerIndex, left(count), in.PhotoTop()});
  }
  list.Placed = !list.List.Rows.empty();
}

// A small list of a tab: its place in the tab, its title, the grid it is filled from and the
// column it is sorted by; the columns it shows, where the tab does not show its own.
struct Small {
  // `k` is the list's number on the tab, from which its slot is worked out, so leaving one list
  // out doesn't move the others.
  int k;
  const char* title;
  LeaderFamily family;
  int sort;
  std::vector<int> shown = {};
};

// A small list added to the tab: with players, its leader's photo at its left and the name
// label at (left, top); without, unplaced.
void AddSmall(LeaderTabModel& model, TabListModel list, long left, long top, int& leaderIndex, const LeaderTabInputs& in) {
  if (!list.List.Rows.empty()) {
    ++leaderIndex;
    model.Photos.push_back({leaderIndex, list.List.Leader(), left, top});
    // The list starts 1.01 photo widths from the photo's left edge, which leaves a gap of a
    // hundredth of a photo.
    list.Left = Twips(static_cast<double>(left) + 1.01 * static_cast<double>(in.ImageWidth()));
    list.Top = top;
    list.Placed = true;
  }
  model.Lists.push_back(std::move(list));
}

// Column widths, and the last header of a short list erased as the widths say (lists with rows).
void Size(LeaderTabModel& model, const LeaderTabInputs& in) {
  for (TabListModel& l : model.Lists) {
    if (l.List.Rows.empty()) {
      // `SizeGrid` may erase the last header of the list it is given. An empty list is measured
      // through a copy, so it keeps its headers.
      LeaderList copy = l.List;
      l.Widths = SizeGrid(copy, model.Caption, in.layout.frameWidth);
    } else {
      l.Widths = SizeGrid(l.List, model.Caption, in.layout.frameWidth);
    }
  }
}

// `tab` indexes the captions directly and must be 0 to 12. The caption is set at once because
// `Size` reads it to choose widths.
LeaderTabModel NewModel(int tab) {
  LeaderTabModel m;
  m.Tab = tab;
  m.Caption = LeaderTabCaptions()[static_cast<std::size_t>(tab)];
  return m;
}

}  // namespace

// Row 0 is the header and row r is `Rows[r - 1]`, so a row equal to the number of rows is still
// valid. Positions outside the list give an empty text.
std::string TabListModel::Cell(int row, int col) const {
  if (col < 0 || col >= Columns() || row < 0 || row > static_cast<int>(List.Rows.size())) return {};
  if (row == 0) return List.Headers[static_cast<std::size_t>(col)];
  const LeaderListRow& r = List.Rows[static_cast<std::size_t>(row - 1)];
  // With `ValueFirst`, as on the Highs tab, the figure takes the place of the rank.
  if (col == 0) return ValueFirst ? (r.Cells.empty() ? std::string() : r.Cells.front()) : CStr(r.Rank);
  if (col == 1) return r.Name;
  if (col == 2) return r.Team;
  // The first three columns have fields of their own, so column 5 reads cell 2. A row with fewer
  // cells gives an empty text.
  const std::size_t at = static_cast<std::size_t>(col - 3);
  return at < r.Cells.size() ? r.Cells[at] : std::string();
}

// Searches by list number, not position: the two differ when a tab leaves a list out. The pointer
// goes into `Lists`, so adding a list can invalidate it; null means the tab has no such list.
const TabListModel* LeaderTabModel::List(int k) const {
  for (const TabListModel& l : Lists)
    if (l.Index == k) return &l;
  return nullptr;
}

long LeaderTabInputs::ImageWidth() const {
  // The ratio is height to width: a photo 1500 high at 1.5 is 1000 wide. A ratio of 0 or less
  // would break the division, so 1.5 stands in.
  const double ratio = photoAspectRatio > 0 ? photoAspectRatio : 1.5;
  return Twips(static_cast<double>(layout.imageHeight) / ratio);
}

int LeaderTabInputs::BigVisibleRows() const {
  if (rowHeight <= 0) return 0;
  // What is left under the photos and their labels. With a frame of 10000, photos of 1400, a photo
  // top of 30, labels of 200 and rows of 250, the room is 10000 - 1400 - 230 - 420 = 7950, or 31
  // whole rows.
  const double room = static_cast<double>(layout.frameHeight) - static_cast<double>(layout.imageHeight) -
                      static_cast<double>(PhotoTop() + layout.labelHeight) - 2.1 * static_cast<double>(layout.labelHeight);
  // A frame too low for the photos makes the room negative, which counts as no rows.
  return std::max(0, static_cast<int>(Int(room / static_cast<double>(rowHeight))));
}

// The three row lengths round to the nearest whole photo. At a ratio of 1.5 this one gives 3.75,
// so 4; the Snapshot gives 5.25, so 5; the MVP race gives 15, cut to 10.
int BigPhotoRow(double ratio) { return static_cast<int>(Int(ratio * 2.5 + 0.5)); }
int SnapshotPhotoRow(double ratio) { return static_cast<int>(Int(ratio * 3.5 + 0.5)); }
int MvpPhotoRow(double ratio) { return static_cast<int>(std::min<long long>(10, Int(ratio * 10 + 0.5))); }

LeaderTabModel DisplayBigGrids(int tab, const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                               const LeaderTabInputs& in) {
  LeaderTabModel model = NewModel(tab);
  // The choices below treat whatever isn't Offense or Defense as Rebounds, so other tabs must
  // leave here with an empty model.
  if (tab != kOffenseTab && tab != kDefenseTab && tab != kReboundsTab) return model;
  const int line = in.layout.statLine;
  const double w = static_cast<double>(in.layout.frameWidth);

  struct Big {
    const char* title;
    int total, average;
  };
  static const Big kOffense[] = {{"Scoring", 19, 37}, {"Assists", 14, 32}};
  static const Big kDefense[] = {{"Steals", 15, 33}, {"Blocks", 16, 34}};
  static const Big kRebounds[] = {{"Rebounds", 13, 31}, {"Defensive Rebs", 12, 30}, {"Offensive Rebs", 11, 29}};
  const Big* bigs = tab == kOffenseTab ? kOffense : tab == kDefenseTab ? kDefense : kRebounds;
  const int bigCount = tab == kReboundsTab ? 3 : 2;

  int photoCount = 0;
  const int inRow = BigPhotoRow(in.photoAspectRatio);
  for (int k = 1; k <= bigCount; ++k) {
    const Big& b = bigs[k - 1];
    LeaderList list = Fill(boards, league, line, LeaderFamily::PerGame, b.average, {1, b.total, b.average}, 100, filter, b.title);
    if (!list.Rows.empty()) LastHeaders(list);
    // The second and third Rebounds lists stop at 15 rows because a small list goes under each of
    // them; the other big lists run down the frame.
    const int visible = tab == kReboundsTab && k >= 2 ? 15 : in.BigVisibleRows();
    TabListModel m = MakeList(k, std::move(list), visible);
    // The big lists start at the margin, at 0.31 and at 0.62 of the width.
    const long x0 = k == 1 ? in.PhotoLeft() : Twips((k == 2 ? 0.31 : 0.62) * w);
    // `photoCount` is carried from list to list, so the next row's photo numbers follow on.
    PhotoRow(model, m, x0, photoCount, inRow, in);
    model.Lists.push_back(std::move(m));
  }

  static const Small kOffenseSmall[] = {{3, "Ast/To", LeaderFamily::Stat, 24},
                                        {4, "Turnovers", LeaderFamily::PerGame, 35},
                                        {5, "Field Goal%", LeaderFamily::Shot, 11},
                                        {6, "Free Throw%", LeaderFamily::Shot, 13},
                                        {7, "Three Point%", LeaderFamily::Shot, 12}};
  // Misc column 18 is the one `FillGrid` shows as 1 - x, so this list reads as the opponents'
  // percentage with the lowest at the top.
  static const Small kDefenseSmall[] = {{3, "Opp Field Goal%", LeaderFamily::Misc, 18},
                                        {4, "Block%", LeaderFamily::Misc, 19},
                                        {5, "Personal Fouls", LeaderFamily::Stat, 20},
                                        {6, "Personal Fouls/", LeaderFamily::Per48, 36},
                                        {7, "Disqualified", LeaderFamily::Stat, 21}};
  static const Small kReboundsSmall[] = {{4, "Defensive Reb%", LeaderFamily::Misc, 37},
                                         {5, "Offensive Reb%", LeaderFamily::Misc, 36}};
  const Small* smalls = tab == kOffenseTab ? kOffenseSmall : tab == kDefenseTab ? kDefenseSmall : kReboundsSmall;
  const int smallCount = tab == kReboundsTab ? 2 : 5;
  const int maxRows = MaxGridRows(in.layout.secondary);
  // Small lists go on numbering where the big lists' photos stopped.
  int leaderIndex = photoCount;
  for (int i = 0; i < smallCount; ++i) {
    const Small& s = smalls[i];
    if (tab == kOffenseTab && s.k == 7 && !in.layout.threePointShot) continue;
    std::string title = s.title;
    // With 48 minutes the title reads "Personal Fouls/48".
    if (tab == kDefenseTab && s.k == 6) title += CStr(in.layout.gameMinutes);
    TabListModel m = MakeList(s.k, Fill(boards, league, line, s.family, s.sort, {s.sort}, maxRows, filter, title),
                              tab == kReboundsTab ? 10 : 5);
    long left = 0, top = 0;
    if (tab == kReboundsTab) {
      // Small list 4 goes under big list 2 and list 5 under list 3. Those are added to the model
      // even when empty, so the lookup finds them. The pointer is used up before `AddSmall`
      // extends `Lists`.
      const TabListModel* above = model.List(s.k - 2);
      left = above->Left;
      // Below the 15 drawn rows and their header come two free rows: 18 row heights under the big
      // list's top, or 4500 with rows of 250.
      top = above->Top + in.rowHeight * (above->VisibleRows + 1) + 2 * in.rowHeight;
    } else {
      const int slot = s.k - 3;
      left = Twips(0.685 * w);
      // Slots 0 to 4 run down the right side, each a photo, 2.1 labels and a margin below the
      // last. List 5 is slot 2, two such steps down.
      top = in.PhotoTop() +
            Twips(slot * (2.1 * static_cast<double>(in.layout.labelHeight) + static_cast<double>(in.layout.imageHeight) +
                          static_cast<double>(in.PhotoTop())));
    }
    AddSmall(model, std::move(m), left, top, leaderIndex, in);
  }
  Size(model, in);
  return model;
}

LeaderTabModel DisplaySnapShotGrids(const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                                    const LeaderTabInputs& in) {
  LeaderTabModel model = NewModel(kSnapshotTab);
  const int line = in.layout.statLine;
  const double w = static_cast<double>(in.layout.frameWidth), h = static_cast<double>(in.layout.frameHeight);

  int photoCount = 0;
  {
    // The builder's headers stay: "  G", "FGM", " F3M", " FTM", "  Pts", " Avg".
    TabListModel m = MakeList(
        1, Fill(boards, league, line, LeaderFamily::Stat, 23, {1, 4, 7, 10, 22, 23}, 100, filter, "Scoring"),
        in.BigVisibleRows());
    PhotoRow(model, m, in.PhotoLeft(), photoCount, SnapshotPhotoRow(in.photoAspectRatio), in);
    model.Lists.push_back(std::move(m));
  }

  static const Small kSmall[] = {{2, "Rebounds", LeaderFamily::PerGame, 31, {1, 13, 31}},
                                 {3, "Assists", LeaderFamily::PerGame, 32, {1, 14, 32}},
                                 {4, "Steals", LeaderFamily::PerGame, 33, {1, 15, 33}},
                                 {5, "Blocks", LeaderFamily::PerGame, 34, {1, 16, 34}},
                                 {6, "Minutes", LeaderFamily::PerGame, 22, {1, 3, 22}},
                                 {7, "Field Goal%", LeaderFamily::Shot, 11, {4, 11}},
                                 {8, "Three Point%", LeaderFamily::Shot, 12, {6, 12}},
                                 {9, "Free Throw%", LeaderFamily::Shot, 13, {8, 13}},
                                 {10, "Assist/TO", LeaderFamily::Stat, 24, {24}},
                                 {11, "Player Efficiency", LeaderFamily::Misc, 2, {2}}};
  const int maxRows = MaxGridRows(in.layout.secondary);
  int leaderIndex = photoCount;
  for (const Small& s : kSmall) {
    if (s.k == 8 && !in.layout.threePointShot) continue;  // no list: its slot stays empty
    LeaderList list = Fill(boards, league, line, s.family, s.sort, s.shown, maxRows, filter, s.title);
    // The value headers at fixed columns, whether or not the list has players.
    auto put = [&list](std::size_t c, const char* text) {
      if (c < list.Headers.size()) list.Headers[c] = text;
    };
    // The number of headers written matches the columns each group shows: three for lists 2 to 6,
    // two for 7 to 9. Lists 10 and 11 show one value, and `Size` erases its header once they have
    // rows.
    if (s.k <= 6) put(3, "  G"), put(4, "   Tot"), put(5, "  Avg");
    else if (s.k <= 9) put(3, "   Tot"), put(4, "  Pct");
    TabListModel m = MakeList(s.k, std::move(list), 5);
    // Two columns of five slots: lists 2 to 6 at 0.37 of the width, 7 to 11 at 0.7. List 9 is slot
    // 2 on the right, at 0.4 of the height.
    const int slot = s.k <= 6 ? s.k - 2 : s.k - 7;
    const long left = Twips((s.k <= 6 ? 0.37 : 0.7) * w);
    // The top slot uses the photo margin, as 0.2 * 0 would put it on the frame's edge.
    const long top = slot == 0 ? in.PhotoTop() : Twips(0.2 * slot * h);
    AddSmall(model, std::move(m), left, top, leaderIndex, in);
  }
  Size(model, in);
  return model;
}

// Fills its rows from the players' own statistics and takes only the score and two ratings from
// the Misc grid, so it doesn't use `FillGrid`. A score of 0 or below is listed too, as long as the
// grid holds one.
LeaderTabModel DisplayMVPGrid(const LeaderBoardGrids& boards, const League& league, const TeamFilter& filter,
                              const LeaderTabInputs& in) {
  LeaderTabModel model = NewModel(kMvpRaceTab);
  const int line = in.layout.statLine;
  const LeaderGrid& grid = boards.Grid(line, LeaderFamily::Misc);
  constexpr int kScore = 35;

  LeaderList list;
  // The first three headers belong to rank, name and team; the other 26 must stay in step with the
  // 26 cells built for each row.
  list.Headers = {"",     "MVP Race", "",     "   G", "  Min", "FGM",   "FGA",   "FG%",   " F3M", " F3A",
                  "3P%",  " FTM",     " FTA", "FT%",  "Oreb",  " Reb",  "  Ast", "   St", "   Bk", "   To",
                  "   Pf", "   Dq",   "  Pts", "  Avg", "-",    " Tend", "  PER", "-",     " MVP"};
  // The scored rows, highest first; equal scores in database order.
  std::vector<int> rows;
  for (int r = 1; r < grid.Rows(); ++r)
    if (grid.Has(r, kScore) && grid.PlayerIndex(r) > 0) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(),
                   [&grid](int a, int b) { return grid.Units(a, kScore) > grid.Units(b, kScore); });
  // The best score is taken before the team filter, so shares are measured against the whole
  // league. In a division without the leader, the first player can show less than 100.
  const double best = rows.empty() ? 0 : grid.Value(rows.front(), kScore);
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);

  // The limit of 100 counts listed players, so rows refused by the filter don't use it up.
  for (std::size_t n = 0; n < rows.size() && list.Rows.size() < 100; ++n) {
    const int r = rows[n];
    const int index = grid.PlayerIndex(r);
    if (index > count) continue;
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(index)];
    if (!filter.Passes(p.TeamNumber)) continue;
    const StatLine& st = p.Stats[static_cast<std::size_t>(line - 1)];
    LeaderListRow row;
    // Ranks count the listed rows, so they run on without gaps after a filtered player.
    row.Rank = static_cast<int>(list.Rows.size()) + 1;
    row.Name = Trim(p.FirstName) + " " + Trim(p.LastName);
    row.Team = static_cast<std::size_t>(index) < boards.LeaderTeamAbbreviations.size()
                   ? boards.LeaderTeamAbbreviations[static_cast<std::size_t>(index)]
                   : std::string();
    row.PlayerIndex = index;
    const long long points = st.Points();
    const double v = grid.Value(r, kScore);
    // The leader is 100; with a best of 0 or less a share means nothing, so each shows his own.
    const double mvp = best <= 0 ? v : n == 0 ? 100.0 : v / best * 100;
    // The two empty cells stand under the "-" headers, which `SizeGrid` makes narrow separators.
    row.Cells = {CStr(st.Games),
                 CStr(st.Minutes),
                 CStr(st.FieldGoalsMade),
                 CStr(st.FieldGoalsAttempted),
                 PercentageText(st.FieldGoalsMade, st.FieldGoalsAttempted),
                 CStr(st.ThreesMade),
                 CStr(st.ThreesAttempted),
                 PercentageText(st.ThreesMade, st.ThreesAttempted),
                 CStr(st.FreeThrowsMade),
                 CStr(st.FreeThrowsAttempted),
                 PercentageText(st.FreeThrowsMade, st.FreeThrowsAttempted),
                 CStr(st.OffensiveRebounds),
                 CStr(st.Rebounds),
                 CStr(st.Assists),
                 CStr(st.Steals),
                 CStr(st.Blocks),
                 CStr(st.Turnovers),
                 CStr(st.PersonalFouls),
                 CStr(st.Disqualifications),
                 CStr(points),
                 Format(PerGame(points, st.Games), "#0.0"),
                 "",
                 grid.Text(r, 1),
                 grid.Text(r, 2),
                 "",
                 Format(mvp, kPatternTenths)};
    list.Rows.push_back(std::move(row));
  }
  TabListModel m = MakeList(1, std::move(list), in.BigVisibleRows());
  int photoCount = 0;
  PhotoRow(model, m, in.PhotoLeft(), photoCount, MvpPhotoRow(in.photoAspectRatio), in);
  model.Lists.push_back(std::move(m));
  Size(model, in);
  return model;
}

// Reads stored single-game bests and takes no team filter, so the division choice has no effect
// here. Rows carry no player index, and the tab has no photos.
LeaderTabModel DisplayHighGrid(const LeaderBoardGrids& boards, const LeaderTabInputs& in) {
  LeaderTabModel model = NewModel(kHighsTab);
  const Top40Record& top = boards.Top40Performances;
  const double w = static_cast<double>(in.layout.frameWidth), h = static_cast<double>(in.layout.frameHeight);
  struct High {
    const char* title;
    int category;
    double left;  // share of the width (0: the margin)
    double top;   // share of the height (0: the margin)
  };
  // A row's position is the list number, which differs from its category: list 7 is category 11.
  // The two numbers must not be swapped, as the category picks the stored figures.
  static const High kHighs[] = {
      {"Points", 1, 0, 0},           {"Rebounds", 2, 0.34, 0},         {"Assists", 3, 0.34, 0.165},
      {"Steals", 4, 0.34, 0.33},     {"Blocks", 5, 0.34, 0.495},       {"Game Score", 6, 0.34, 0.825},
      {"Field Goal Attempts", 11, 0.68, 0.495}, {"Field Goals", 7, 0.68, 0}, {"Free Throw Attempts", 12, 0.68, 0.66},
      {"Free Throws", 9, 0.68, 0.165}, {"Turnovers", 10, 0.34, 0.66}, {"Three Pointers", 8, 0.68, 0.33},
      {"Three Point Attempts", 13, 0.68, 0.825}};
  for (int k = 1; k <= 13; ++k) {
    const High& hi = kHighs[k - 1];
    LeaderList list;
    list.Headers = {"", hi.title, "Game Info"};
    for (int rank = 1; rank <= kTop40Ranks; ++rank) {
      // Category 13 has arrays of its own, indexed from rank 1 at 0; the other twelve share arrays
      // through `Top40Record::Index`.
      const std::size_t at = hi.category == 13 ? static_cast<std::size_t>(rank - 1) : Top40Record::Index(hi.category, rank);
      const float value = hi.category == 13 ? top.ThreeAttemptValues[at] : top.Values[at];
      // Unused ranks are skipped, and written this way the test also drops a NaN. The rank kept in
      // the row is the stored one.
      if (!(value > 0)) continue;
      LeaderListRow row;
      row.Rank = rank;
      // The figure is cell 0, which `Cell` shows in column 0 through `ValueFirst`. The game text
      // travels in `Team` and so appears in column 2.
      row.Cells = {hi.category == 6 ? Format(value, kPatternBareTenths) : CStr(value)};
      row.Name = RTrim(hi.category == 13 ? top.ThreeAttemptNames[at] : top.PlayerNames[at]);
      row.Team = RTrim(hi.category == 13 ? top.ThreeAttemptTexts[at] : top.GameTexts[at]);
      list.Rows.push_back(std::move(row));
    }
    const int rowsThatFit = in.rowHeight > 0 ? static_cast<int>(Int(h / static_cast<double>(in.rowHeight))) : 1;
    // The points list takes the whole height less its header: a frame of 10000 with rows of 250
    // fits 40, so 39 are drawn. A row height of 0 gives none.
    TabListModel m = MakeList(k, std::move(list), k == 1 ? std::max(0, rowsThatFit - 1) : 5);
    m.Left = hi.left == 0 ? in.PhotoLeft() : Twips(hi.left * w);
    m.Top = hi.top == 0 ? in.PhotoTop() : Twips(hi.top * h);
    m.ValueFirst = true;
    m.Placed = true;  // shown with its header even without a game
    model.Lists.push_back(std::move(m));
  }
  Size(model, in);
  return model;
}

LeaderTabModel DisplayLeaderTab(const LeaderBoardGrids& boards, const League& league, const LeaderTabRequest& request) {
  LeaderTabModel model;
  model.Tab = request.tab;
  model.Caption = request.caption;
  // Anything but 1 becomes 2, so the index into `LeaderNoGames` and the builders' `line - 1` stay
  // in range.
  const int line = request.statLine == 1 ? 1 : 2;
  // Leaves before any list is built, with the tab and caption set so the empty tab can still be
  // named.
  if (boards.LeaderNoGames[static_cast<std::size_t>(line)] == 1) {
    model.NoGames = true;
    return model;
  }
  LeaderTabInputs in = request.inputs;
  // The builders read the line from the layout inputs, so the copy must carry the corrected value.
  in.layout.statLine = line;
  const TeamFilter filter = TeamShown(league, line, request.division);
  const std::string caption = UCase(request.caption);
  LeaderTabModel built;
  // The builder is chosen by caption, not by `request.tab`; the two must agree, since the tab
  // number is only stored in the result.
  if (caption == "SNAPSHOT") built = DisplaySnapShotGrids(boards, league, filter, in);
  else if (caption == "MVP RACE") built = DisplayMVPGrid(boards, league, filter, in);
  else if (caption == "HIGHS") built = DisplayHighGrid(boards, in);
  else if (caption == "OFFENSE") built = DisplayBigGrids(kOffenseTab, boards, league, filter, in);
  else if (caption == "DEFENSE") built = DisplayBigGrids(kDefenseTab, boards, league, filter, in);
  else if (caption == "REBOUNDS") built = DisplayBigGrids(kReboundsTab, boards, league, filter, in);
  else {
    const BasicTab tab = BasicTabOf(request.caption, boards.GameMinutes);
    for (BasicListPlan& plan : DisplayBasicGrids(tab, request.caption, in.layout)) {
      LeaderList list = FillGrid(boards, league, line, plan.Request, filter);
      // Must come before `Size`, which measures by header text and may erase the last header just
      // written.
      RelabelHeaders(plan, list);
      TabListModel m = MakeList(plan.Index, std::move(list), plan.VisibleRows);
      if (!m.List.Rows.empty()) {
        // Here a photo takes its list's number, not a running count, so numbers can have gaps when
        // a list is empty. The leader is read before the list is moved into the model.
        built.Photos.push_back({plan.Index, m.List.Leader(), plan.SlotLeft, plan.SlotTop});
        m.Left = Twips(static_cast<double>(plan.SlotLeft) + 1.01 * static_cast<double>(in.ImageWidth()));
        m.Top = plan.SlotTop;
        m.Placed = true;
      }
      built.Lists.push_back(std::move(m));
    }
    // Needed before `Size`: without the caption, the Home/Road lists would get the general widths.
    built.Caption = request.caption;
    Size(built, in);
  }
  built.Tab = request.tab;
  built.Caption = request.caption;
  return built;
}

}  // namespace zo
