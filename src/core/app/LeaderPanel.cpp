/*
 * Builds the front page's leader panel: a view is chosen by its name in the picture list, and it
 * fills a model with cells, frames and photos for the caller to show. In the Snapshot and Scoring
 * views, the player grid is first cut to qualified rows, those rows are ranked by a column, and
 * column 0 of each leads to the player record that supplies names and totals. Cells are taken
 * first and positioned afterwards, because placement works on the last cell taken and the one
 * before it. Row-wide clicks and colours go by a count of trailing cells, so a row must be
 * complete, and the next not begun, when they are applied.
 */
#include "app/LeaderPanel.h"
#include "app/LeaderPanelCells.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Settings.h"
#include "reports/league/LeagueRankings.h"
#include "session/FrontPageState.h"

namespace zo {

namespace {

using panel::Cell;
using panel::Favourite;
using panel::Round;
using panel::Share;

// The range is tested before the table is indexed, so a team number of 0 or beyond the slots gives
// " FA " instead of reading outside the league's teams.
std::string TeamCaption(const League& league, int team) {
  if (team < 1 || team > kLeagueTeamSlots) return " FA ";
  return " " + FixedText(league.TeamTable[static_cast<std::size_t>(team)].Abbreviation, 3) + " ";
}

std::string FullName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// A number of the player table (plain decimal texts the rebuild wrote); another text as Val reads it.
double Number(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, v);
  // from_chars must use up the whole text to be believed. It takes no leading blank, so " 12.5"
  // goes to Val, and so does "12.5x", where it stops before the end.
  return ec == std::errc() && at == end ? v : Val(text);
}

// The rows of the player table whose players may lead a box: a game at least, and 70 % of
// their team's games (times the league's factor).
std::vector<int> QualifiedRows(const FrontPageState& news) {
  const GridTable& grid = news.PlayerGrid;
  std::vector<int> rows;
  // The count is clamped because an empty grid would give -1, which as an unsigned size would be
  // an enormous reservation.
  rows.reserve(static_cast<std::size_t>(std::max(0, grid.Rows() - 1)));
  // Row 0 is passed over here and in every later use of these row numbers; they index the grid
  // itself, not a list of players.
  for (int r = 1; r < grid.Rows(); ++r) {
    const double games = Number(grid.Text(r, 4));
    const double teamGames = Number(grid.Text(r, 3));
    // With a factor of 1 and 15 team games the bar is 0.7 * 15 = 10.5: a player with 10 games is
    // left out, one with 11 stays. The separate test for one game matters when the team has no
    // games, as the bar is then 0.
    if (games < 1 || 0.7 * teamGames * news.QualifyingGamesFactor > games) continue;
    rows.push_back(r);
  }
  return rows;
}

// The best of those rows on `column`, highest first, equal values in the table's order; at
// most `limit`.
std::vector<int> Leaders(const FrontPageState& news, const std::vector<int>& qualified, int column, int limit) {
  // Each value is parsed once and kept beside its row number, so the sort compares numbers and not
  // grid texts.
  struct Row {
    double value;
    int row;
  };
  std::vector<Row> rows;
  rows.reserve(qualified.size());
  for (int r : qualified) rows.push_back({Number(news.PlayerGrid.Text(r, column)), r});
  // The row number settles equal values. partial_sort keeps no order among equals by itself, so
  // without it tied players could change places.
  const auto before = [](const Row& a, const Row& b) { return a.value != b.value ? a.value > b.value : a.row < b.row; };
  // Fewer rows than the limit means all of them are taken, and a negative limit counts as 0. Only
  // this leading part is put in order.
  const std::size_t take = std::min<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(0, limit)));
  std::partial_sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(take), rows.end(), before);
  std::vector<int> out;
  for (std::size_t i = 0; i < take; ++i) out.push_back(rows[i].row);
  return out;
}

// Index 0 is refused as well as anything past the end. The result points into the league's own
// table, so it holds only while that table stays put; callers skip the row on null.
const PlayerRecord* PlayerAt(const League& league, int index) {
  if (index < 1 || index >= static_cast<int>(league.PlayerDatabase.size())) return nullptr;
  return &league.PlayerDatabase[static_cast<std::size_t>(index)];
}

std::string Upper(std::string_view s) {
  std::string out(s);
  // toupper is defined only for unsigned char values and EOF, hence the cast for characters above
  // 127.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ---- the pool ----

PanelCell& LeaderPanelModel::Take() {
  // Once the pool is full each further request resets and returns the same spare cell, so a view
  // can go on drawing without checks. A reference got from here should not be kept across another
  // Take, since cells_ may move as it grows.
  if (static_cast<int>(cells_.size()) >= kCells) {
    overflowed_ = true;
    spare_ = PanelCell();
    return spare_;
  }
  cells_.emplace_back();
  return cells_.back();
}

// The overflow flag is not cleared again, so from then on this answers with the spare cell. Before
// the first Take it does so too.
PanelCell& LeaderPanelModel::Current() { return overflowed_ || cells_.empty() ? spare_ : cells_.back(); }

const PanelCell& LeaderPanelModel::Previous() const {
  // While the spare is the current cell, the one before it is the last stored cell, not the last
  // but one.
  if (overflowed_ && !cells_.empty()) return cells_.back();
  return cells_.size() >= 2 ? cells_[cells_.size() - 2] : spare_;
}

const PanelCell& LeaderPanelModel::Cell(int index) const {
  // An index outside 1..count yields the spare cell, so callers may read the result without
  // testing it.
  return index >= 1 && index <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(index - 1)] : spare_;
}

void LeaderPanelModel::Header(PanelCell& c) {
  c.BackColor = 0;
  c.ForeColor = 0xFFFFFF;
  c.Bold = true;
}

void LeaderPanelModel::Place(double left, double top) {
  PanelCell& c = Current();
  c.Left = left;
  c.Top = top;
}

void LeaderPanelModel::PlaceBeside() {
  const PanelCell& p = Previous();
  // The previous cell must already have its final place and width. One at 90 that is 540 wide puts
  // this one at 90 + 540 - 7 = 623.
  Place(p.Left + p.Width - 7, p.Top);
}

double LeaderPanelModel::NextRowTop() const {
  const PanelCell& p = Previous();
  // Meant to be read after the new row's first cell is taken, when the previous cell is the last
  // of the row above. A row at 298 and 229 high puts the next at 519, a pitch of 221.
  return p.Top + p.Height - 8;
}

void LeaderPanelModel::RowAdvance() {
  const PanelCell& c = overflowed_ || cells_.empty() ? spare_ : cells_.back();
  // Measured from the current cell, unlike NextRowTop, so it has to run before the next row's
  // first cell is taken. From a top of 298 it gives 229 + 298 - 6 = 521.
  LayoutTop = Round(c.Height + c.Top - 6);
}

void LeaderPanelModel::HeadingAdvance() {
  const PanelCell& c = overflowed_ || cells_.empty() ? spare_ : cells_.back();
  // From a top of 298 this is 343.5 + 298 - 6 = 635.5, which rounds to the even 636.
  LayoutTop = Round(1.5 * c.Height + c.Top - 6);
}

void LeaderPanelModel::FrameStart() {
  if (static_cast<int>(frames_.size()) >= kFrames) {
    // No frame is open after this, so the matching FrameStop does nothing instead of stretching an
    // earlier box's frame.
    frameOpen_ = -1;
    overflowed_ = true;
    return;
  }
  // The corner is copied, so the cell must be placed before the frame starts. The frame stays
  // hidden until FrameStop gives it its size.
  const PanelCell& c = Current();
  PanelFrame f;
  f.Left = c.Left;
  f.Top = c.Top;
  frames_.push_back(f);
  frameOpen_ = static_cast<int>(frames_.size()) - 1;
}

void LeaderPanelModel::FrameStop() {
  // One index holds the open frame, so frames do not nest, and a second stop has no effect.
  if (frameOpen_ < 0) return;
  PanelFrame& f = frames_[static_cast<std::size_t>(frameOpen_)];
  const PanelCell& c = Current();
  // The size runs to the far corner of the current cell, so the box's last cell must be placed
  // first. From a corner at top 298 to a last row at 740 the height is 740 + 229 - 298 = 671.
  f.Width = c.Left + c.Width - f.Left;
  f.Height = c.Top + c.Height - f.Top;
  f.Shown = true;
  frameOpen_ = -1;
}

void LeaderPanelModel::RowClick(int n, CellClick kind, std::int32_t target) {
  const int count = static_cast<int>(cells_.size());
  // A count larger than the cells taken so far is cut to begin at the first cell.
  for (int i = std::max(0, count - n); i < count; ++i) {
    cells_[static_cast<std::size_t>(i)].Click = kind;
    cells_[static_cast<std::size_t>(i)].Target = target;
  }
}

void LeaderPanelModel::RowBox(int n, const std::string& boxName) {
  // The target is 0 because the game is identified by the box name set on the same cells.
  RowClick(n, CellClick::Box, 0);
  const int count = static_cast<int>(cells_.size());
  for (int i = std::max(0, count - n); i < count; ++i) cells_[static_cast<std::size_t>(i)].BoxName = boxName;
}

void LeaderPanelModel::RowColors(int n, std::int32_t back, std::int32_t fore) {
  const int count = static_cast<int>(cells_.size());
  for (int i = std::max(0, count - n); i < count; ++i) {
    cells_[static_cast<std::size_t>(i)].BackColor = back;
    cells_[static_cast<std::size_t>(i)].ForeColor = fore;
  }
}

// ---- the stat line and the photos ----

int LeaderPanelStatLine(const League& league) {
  // The result counts from 1; the views subtract 1 to index a player's Stats and a box's row
  // limits.
  int line = 1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague == 1 && (team.Wins > 0 || team.Losses > 0)) line = 2;
  }
  if (league.RulesRecord.HideRealStats == 1) line = 2;
  return line;
}

bool UsableLeaderPhotoName(std::string_view storedName) {
  const std::string n = Trim(storedName);
  // The length test comes first because the substr calls below subtract 4 and 5 from the size. The
  // stored name is tested for a leading blank apart, since n has already lost it.
  if (n.size() < 6 || storedName.empty() || storedName.front() == ' ') return false;
  // Endings are compared in upper case, so "smith.jpg" and "SMITH.JPG" count alike.
  const std::string last4 = Upper(n.substr(n.size() - 4)), last5 = Upper(n.substr(n.size() - 5));
  if (last4 != ".JPG" && last4 != "JPEG" && last4 != ".GIF" && last4 != ".BMP" && last4 != ".WMF" && last5 != ".JPEG")
    return false;
  const unsigned char first = static_cast<unsigned char>(n.front());
  // A leading 0 is refused: "1smith.jpg" passes this test, "0smith.jpg" does not.
  if (!std::isalpha(first) && !(first >= '1' && first <= '9')) return false;
  // Only a plain name inside the photos folder.
  return n.find('/') == std::string::npos && n.find('\\') == std::string::npos && n.find("..") == std::string::npos;
}

std::string DefaultLeaderPhotoName(const PlayerRecord& p) {
  // Smith and John give "Smith_John.jpg". The whole name, ending included, is held to 25
  // characters.
  return Left(Trim(Left(Trim(p.LastName) + "_" + Trim(p.FirstName), 26)) + ".jpg", 25);
}

void ChooseLeaderPicture(PanelPhoto& photo, const PlayerRecord& p, const std::string& photoFolder) {
  // All three results are reset first, so a photo used before keeps nothing of its former player
  // when no picture is found.
  photo.File.clear();
  photo.StockPosition = 0;
  photo.Shown = false;
  const std::string name = UsableLeaderPhotoName(p.PhotoFile) ? Trim(p.PhotoFile) : DefaultLeaderPhotoName(p);
  // A default name has not been through UsableLeaderPhotoName, so this comparison is the check on
  // a name made from the player's own names.
  if (!photoFolder.empty() && PlainFileName(name) == name) {
    const fs::path path = ResolveInFolder(photoFolder, name);
    // The error_code forms report a failed look at the file without throwing; the leader then
    // falls through to the stock picture.
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
      const auto size = fs::file_size(path, ec);
      if (!ec && size >= 20) {
        photo.File = path;
        photo.Shown = true;
        return;
      }
    }
  }
  // A position outside 1..5 leaves the photo hidden.
  if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) {
    photo.StockPosition = p.PrimaryPosition;
    photo.Shown = true;
  }
}

// ---- the Snapshot view ----

LeaderPanelModel DisplayOpeningSnapshot(const FrontPageState& news, const League& league, const Settings& settings,
                                        const PanelGeometry& g) {
  LeaderPanelModel m;
  const double w = g.W, p = g.PanelWidth, h = LeaderPanelModel::kCellHeight;
  // The ratio is a divisor below, so zero or a negative value is replaced by 1.5.
  const double ratio = g.PhotoAspectRatio > 0 ? g.PhotoAspectRatio : 1.5;
  m.LayoutTop = 298;
  m.LayoutLeft = Round(g.Slab1Left);
  const int line = LeaderPanelStatLine(league);
  const double rightLeft = Round(0.51 * p);

  struct Box {
    const char* title;
    const char* value;
    // The player grid's column that ranks the box and is printed as its average; the total comes
    // from the player record instead.
    int column;
    const char* indent;
    int limits[2];
  };
  static const Box kBoxes[] = {{"          Scoring Leaders", "  Pts ", 5, "   ", {33, 25}},
                               {"           Rebounds", "  Reb ", 6, "    ", {7, 5}},
                               {"           Assists", "  Ast ", 7, "    ", {7, 5}},
                               {"           Steals", "   St ", 8, "    ", {7, 5}},
                               {"           Blocks", "   Bk ", 9, "    ", {7, 5}}};
  // The photo column of the right-hand boxes follows the rebounds photo; that one 0.8 of the
  // scoring photo, which is as tall as the first rows of its box allow.
  double scoringWidth = (0.8 * h + (298 + h - 8) - 20) / ratio;
  // These values stand when a box has no leader to set them. With a ratio of 1.5, the scoring
  // width is (183.2 + 519 - 20) / 1.5 = 454.8, and the right-hand one 0.8 of it, 363.84.
  double rightPhotoWidth = 0.8 * scoringWidth, rightPhotoLeft = rightLeft;
  const std::vector<int> qualified = QualifiedRows(news);

  for (int b = 0; b < 5; ++b) {
    const Box& box = kBoxes[b];
    if (b == 1) m.LayoutLeft = rightLeft, m.LayoutTop = g.Slab1Top;
    // The current cell is still the last one of the box above, so this must be read before the
    // title cell is taken. A last row at 1600 starts the next box at Round(1600 + 380.14) = 1980.
    if (b >= 2) m.LayoutLeft = rightLeft, m.LayoutTop = Round(m.Current().Top + 1.66 * m.Current().Height);
    Cell(m, box.title, b == 0 ? Share(0.32, w, 21) : Share(0.32, w), 0);
    LeaderPanelModel::Header(m.Current());
    m.Place(m.LayoutLeft, m.LayoutTop);
    m.FrameStart();
    const double boxLeft = m.LayoutLeft;
    // The title's 0.32 and these shares make 0.48 of W, as do the six shares of a player row. A
    // changed width needs its counterpart changed too, or the columns part from their captions.
    for (const auto& [caption, share] : {std::pair{"  G ", 0.04}, std::pair{box.value, 0.06}, std::pair{"  Avg ", 0.06}}) {
      Cell(m, caption, Share(share, w), 1);
      LeaderPanelModel::Header(m.Current());
      m.PlaceBeside();
    }
    int rank = 0;
    for (int r : Leaders(news, qualified, box.column, box.limits[line - 1])) {
      const int slot = static_cast<int>(Number(news.PlayerGrid.Text(r, 0)));
      const PlayerRecord* player = PlayerAt(league, slot);
      // A row without a player is passed over before the rank is raised, so the ranks shown have
      // no gap.
      if (!player) continue;
      ++rank;
      const StatLine& st = player->Stats[static_cast<std::size_t>(line - 1)];
      long long total = 0;
      switch (b) {
        case 0: total = st.Points(); break;
        case 1: total = st.Rebounds; break;
        case 2: total = st.Assists; break;
        case 3: total = st.Steals; break;
        default: total = st.Blocks; break;
      }
      Cell(m, " " + CStr(rank) + " ", Share(0.03, w), 1);
      // The rank cell has just been taken, so NextRowTop looks at the last cell of the row above,
      // or at the last caption for the first row.
      m.LayoutTop = Round(m.NextRowTop());
      m.LayoutLeft = Round(boxLeft);
      m.Place(m.LayoutLeft, m.LayoutTop);
      Cell(m, std::string(box.indent) + FullName(*player), Share(0.23, w), 0);
      m.PlaceBeside();
      Cell(m, TeamCaption(league, player->TeamNumber), Share(0.06, w), 0);
      m.PlaceBeside();
      Cell(m, Trim(news.PlayerGrid.Text(r, 4)) + " ", Share(0.04, w), 1);
      m.PlaceBeside();
      Cell(m, CStr(total) + " ", Share(0.06, w), 1);
      m.PlaceBeside();
      Cell(m, Format(Val(news.PlayerGrid.Text(r, box.column)), "#0.0") + " ", Share(0.06, w), 1);
      m.PlaceBeside();
      // Six is the number of cells in a row. The same count is used for the colours and, as
      // CellCount() - 5, to find the rank cell for the photo.
      m.RowClick(6, CellClick::Player, slot);
      Favourite(m, league, player->TeamNumber, 6);
      if (rank == 1) {
        // The leader's photo at the left end of his row, its bottom 0.003 of the panel above the row's.
        const PanelCell& first = m.Cell(m.CellCount() - 5);
        PanelPhoto& photo = m.Photos[static_cast<std::size_t>(b)];
        photo.Player = slot;
        photo.ToolTip = " " + FullName(*player) + " ";
        if (b == 0) {
          // Cell 5 is the first scorer's rank cell, after the title and three captions. At a top
          // of 519 the height is 183.2 + 519 - 20 = 682.2.
          photo.Height = 0.8 * h + m.Cell(5).Top - 20;
          photo.Width = photo.Height / ratio;
          photo.Left = first.Left - 0.009 * p;
          scoringWidth = photo.Width;
          // Boxes are drawn in order, so the later photos take their width from here and their
          // left edge from the rebounds photo.
          rightPhotoWidth = 0.8 * scoringWidth;
        } else if (b == 1) {
          photo.Width = rightPhotoWidth;
          photo.Height = photo.Width * ratio;
          photo.Left = first.Left;
          rightPhotoLeft = photo.Left;
        } else {
          photo.Width = rightPhotoWidth;
          photo.Height = photo.Width * ratio;
          photo.Left = rightPhotoLeft;
        }
        const double top = h + first.Top - photo.Height - 0.003 * p;
        // At the design size the scoring photo works out at 229 + 519 - 682.2 - 26.64 = 39.16 and
        // is held down to 100. The three lower boxes use their value as it is.
        photo.Top = b <= 1 ? std::max(100.0, Round(top)) : top;
        ChooseLeaderPicture(photo, *player, settings.PhotoFolder);
      }
    }
    // A box without leaders still gets its frame, around the title and captions alone.
    m.FrameStop();
  }
  DrawSnapshotTeamBoxes(m, news, league, g,
                        [&league] { return RankAllStars(league, {.ComputeOnly = true, .QuietReport = true}); });
  return m;
}

// ---- the Scoring view ----

LeaderPanelModel DisplayOpeningScoring(const FrontPageState& news, const League& league, const Settings& settings,
                                       const PanelGeometry& g) {
  LeaderPanelModel m;
  const double w = g.W, l = g.PanelWidth;
  const double ratio = g.PhotoAspectRatio > 0 ? g.PhotoAspectRatio : 1.5;
  // Decides the two three-point columns for the captions and for the rows below; both must follow
  // it or the columns shift.
  const bool threes = league.RulesRecord.ThreePointShot == 1;
  m.LayoutTop = 298;
  m.LayoutLeft = Round(g.Slab1Left);

  Cell(m, "          Scoring Leaders", Share(0.33, w, 21), 0);
  LeaderPanelModel::Header(m.Current());
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.FrameStart();
  struct Column {
    const char* caption;
    double share;
    bool three;
  };
  static const Column kTitles[] = {{"  G ", 0.04, false}, {"FGM ", 0.06, false}, {"FG% ", 0.06, false},
                                   {"F3M ", 0.06, true},  {"3P% ", 0.06, true},  {"FTM ", 0.06, false},
                                   {"FT% ", 0.06, false}, {"Reb ", 0.06, false}, {"Ast ", 0.05, false},
                                   {"  Pts ", 0.06, false}, {"  Avg ", 0.06, false}};
  for (const Column& c : kTitles) {
    if (c.three && !threes) continue;
    Cell(m, c.caption, Share(c.share, w), 1);
    LeaderPanelModel::Header(m.Current());
    m.PlaceBeside();
  }

  const int line = LeaderPanelStatLine(league);
  int rank = 0;
  for (int r : Leaders(news, QualifiedRows(news), 5, 30)) {
    const int slot = static_cast<int>(Number(news.PlayerGrid.Text(r, 0)));
    const PlayerRecord* player = PlayerAt(league, slot);
    if (!player) continue;
    ++rank;
    const StatLine& st = player->Stats[static_cast<std::size_t>(line - 1)];
    // Guards the divisions below. The games that qualified the player come from the grid, not from
    // this stat line, which may hold none.
    const double games = st.Games == 0 ? 1.0 : st.Games;
    auto perGame = [games](int v) { return Format(v / games, "#0.0") + " "; };
    auto share = [](int made, int tried) { return PercentageText(made, tried) + " "; };
    // The index the rank cell is about to get. With threes, 12 heading cells make it 13, and the
    // finished row ends at 26, giving 26 - 13 + 1 = 14 cells; without threes a row has 12. Thirty
    // full rows come to 432 cells, within the pool's 500.
    const int first = m.CellCount() + 1;
    Cell(m, " " + CStr(rank) + " ", Share(0.03, w), 1);
    // Each row goes back to the title cell's left edge.
    m.Place(Round(m.Cell(1).Left), Round(m.NextRowTop()));
    auto beside = [&m](std::string caption, double width, int align) {
      Cell(m, std::move(caption), width, align);
      m.PlaceBeside();
    };
    beside("    " + FullName(*player), Share(0.24, w), 0);
    beside(TeamCaption(league, player->TeamNumber), Share(0.06, w), 0);
    beside(Trim(news.PlayerGrid.Text(r, 4)) + " ", Share(0.04, w), 1);
    beside(perGame(st.FieldGoalsMade), Share(0.06, w), 1);
    beside(share(st.FieldGoalsMade, st.FieldGoalsAttempted), Share(0.06, w), 1);
    if (threes) {
      beside(perGame(st.ThreesMade), Share(0.06, w), 1);
      beside(share(st.ThreesMade, st.ThreesAttempted), Share(0.06, w), 1);
    }
    beside(perGame(st.FreeThrowsMade), Share(0.06, w), 1);
    beside(share(st.FreeThrowsMade, st.FreeThrowsAttempted), Share(0.06, w), 1);
    beside(perGame(st.Rebounds), Share(0.06, w), 1);
    beside(perGame(st.Assists), Share(0.05, w), 1);
    beside(CStr(st.Points()) + " ", Share(0.06, w), 1);
    beside(Format(Val(news.PlayerGrid.Text(r, 5)), "#0.0") + " ", Share(0.06, w), 1);
    const int cells = m.CellCount() - first + 1;
    m.RowClick(cells, CellClick::Player, slot);
    Favourite(m, league, player->TeamNumber, cells);
    if (rank == 1) {
      PanelPhoto& photo = m.Photos[kScoringPhoto];
      photo.Player = slot;
      photo.ToolTip = " " + FullName(*player) + " ";
      photo.Width = 0.041 * l;
      photo.Height = photo.Width * ratio;
      // At the design size with a ratio of 1.5 the photo is 364.08 by 546.12, so its top is
      // Round(229 + 519 - 546.12 - 26.64) = 175, clear of the floor of 100.
      photo.Top = std::max(100.0, Round(m.Cell(1).Height + m.Cell(first).Top - photo.Height - 0.003 * l));
      photo.Left = m.Cell(1).Left - 0.009 * l;
      ChooseLeaderPicture(photo, *player, settings.PhotoFolder);
    }
  }
  m.FrameStop();
  return m;
}

LeaderPanelModel LeaderPanelView(const FrontPageState& news, const League& league, const Settings& settings,
                                 const PanelGeometry& g) {
  if (news.RowCounter <= 0) return {};
  int index = settings.SettingsRecord.OpeningLeaderPicture;
  // A stored choice the list no longer covers becomes entry 0. The list may be empty, so the next
  // line tests that before indexing.
  if (index < 0 || index >= static_cast<int>(news.LeaderPictureList.size())) index = 0;
  const std::string view = news.LeaderPictureList.empty() ? "Snapshot" : news.LeaderPictureList[static_cast<std::size_t>(index)];
  if (view == "Snapshot") return DisplayOpeningSnapshot(news, league, settings, g);
  if (view == "Scoring") return DisplayOpeningScoring(news, league, settings, g);
  if (view == "Team Statistics" || view == "Team - Offense" || view == "Team - Defense")
    return DisplayOpeningTeams(news, league, g, view, ScoresFileBytes(league));
  if (view == "The Best") return DisplayOpeningBest(league, g);
  if (view == "League Analysis") return DisplayLeagueAnalysis(league, g);
  // Entry 7 on: the clubs in the order of their cities.
  const int club = index - 7;
  // The named views are matched by text first, so only other entries reach this point. Entry 9 is
  // NewsTeamOrder[2]; an entry with no club behind it shows the Snapshot.
  if (club < 0 || club >= static_cast<int>(news.NewsTeamOrder.size())) return DisplayOpeningSnapshot(news, league, settings, g);
  return FavoriteTeamView(league, news.NewsTeamOrder[static_cast<std::size_t>(club)], settings.TeamLogosFolder, g);
}

std::string DumpLeaderPanel(const LeaderPanelModel& m) {
  std::string out;
  // snprintf cuts what does not fit, so a very long caption loses the end of its line. Box and
  // file names are appended to the string directly and are not cut.
  char buf[160];
  for (int i = 1; i <= m.CellCount(); ++i) {
    const PanelCell& c = m.Cell(i);
    std::snprintf(buf, sizeof buf, "%3d [%s] L%.1f T%.1f W%.1f a%d%s bg%06X fg%06X", i, c.Caption.c_str(), c.Left, c.Top,
                  c.Width, c.Align, c.Bold ? " b" : "", static_cast<unsigned>(c.BackColor) & 0xFFFFFFu,
                  static_cast<unsigned>(c.ForeColor) & 0xFFFFFFu);
    out += buf;
    if (c.Click != CellClick::None) {
      std::snprintf(buf, sizeof buf, " k%d t%d", static_cast<int>(c.Click), c.Target);
      out += buf;
    }
    if (!c.BoxName.empty()) out += " " + c.BoxName;
    out += "\n";
  }
  // Hidden frames are listed and marked, whereas hidden photos are left out. The team and coach
  // labels and the logo are not part of the dump.
  for (const PanelFrame& f : m.Frames()) {
    std::snprintf(buf, sizeof buf, "frame L%.1f T%.1f W%.1f H%.1f%s\n", f.Left, f.Top, f.Width, f.Height,
                  f.Shown ? "" : " hidden");
    out += buf;
  }
  for (int k = 0; k < kLeaderPhotos; ++k) {
    const PanelPhoto& p = m.Photos[static_cast<std::size_t>(k)];
    if (!p.Shown) continue;
    std::snprintf(buf, sizeof buf, "photo %d L%.1f T%.1f W%.1f H%.1f player %d [%s] ", k, p.Left, p.Top, p.Width, p.Height,
                  p.Player, p.ToolTip.c_str());
    out += buf;
    // Only the file's name is written, so the text does not depend on where the photo folder lies.
    out += p.File.empty() ? "stock " + CStr(p.StockPosition) : "file " + p.File.filename().string();
    out += "\n";
  }
  return out;
}

}  // namespace zo
