// The front page's favourite-team view: one club's heading, logo, player rows, total and
// opponents' rows, recent results and upcoming games, and its coach. Read from the team
// table, the club's roster list, the player records, the results and the schedule in memory;
// nothing is loaded or changed (the point spreads come from the pure rule, not the game's).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/LeaderPanel.h"
#include "app/LeaderPanelCells.h"
#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "engine/GameTools.h"

namespace zo {

namespace {

using panel::Cell;
using panel::Round;
using panel::Share;

// Height of one table or list row; the room left for the lists is measured in it.
constexpr double kRowHeight = LeaderPanelModel::kCellHeight;

// The per-game and shooting columns after the name, position and height: width share and
// header caption.
struct Column {
  // Fraction of the width handed to DrawRow. The fifteen shares add up to 1: 0.21 + 0.08 + 0.05 +
  // 12 x 0.055.
  double Share;
  const char* Header;
  // 0 is used for the text columns and 1 for the figures.
  int Align;
};
// The order is that of the captions DrawPlayerRows and DrawSummaryRow pass, as DrawRow pairs them
// by position. A new column needs a change in all of these, in the array sizes and in the cell
// counts 15 and 14 used for the row's click and formatting.
constexpr std::array<Column, 15> kColumns = {{{0.21, "", 0},
                                               {0.08, "Pos ", 0},
                                               {0.05, "Ht ", 1},
                                               {0.055, "G ", 1},
                                               {0.055, "Min ", 1},
                                               {0.055, "FG% ", 1},
                                               {0.055, "3P% ", 1},
                                               {0.055, "FT% ", 1},
                                               {0.055, "Reb ", 1},
                                               {0.055, "Ast ", 1},
                                               {0.055, "St ", 1},
                                               {0.055, "Bk ", 1},
                                               {0.055, "To ", 1},
                                               {0.055, "Pf ", 1},
                                               {0.055, "Avg ", 1}}};

// Cuts one blank-and-letter ending, so "Lakers L" becomes "Lakers". The text has to be
// right-trimmed first, since a trailing blank would hide the mark.
std::string CutLeagueMark(std::string text) {
  static constexpr std::array<const char*, 5> kMarks = {" L", " C", " N", " A", " K"};
  if (text.size() >= 2) {
    const std::string last = text.substr(text.size() - 2);
    for (const char* mark : kMarks)
      if (last == mark) return text.substr(0, text.size() - 2);
  }
  return text;
}

// Divides without a check, so games must not be 0. DrawPlayerRows skips lines without games, and
// FavoriteTeamView returns before the summary rows when the club has none. 45 points in 2 games
// give "22.5 ".
std::string AverageText(double total, double games) { return Format(total / games, "##.0") + " "; }

// Dashes mean nothing was tried, which also avoids a division by zero; tries without a success
// still show a percentage. With `shown` false the figure is dashed whatever the numbers, as for
// three-pointers in a league without them.
std::string Rate(int made, int tried, bool shown = true) {
  if (!shown || tried < 1) return "--- ";
  return PercentageText(made, tried) + " ";
}


// The scoring key: points a game in tenths; a slot without games has key 0.
long long ScoringKey(const StatLine& s) { return Int(s.Points() / (s.Games + 0.1) * 10 + 0.5); }

// One row of the table: each cell in its column, the first at the row's start.
void DrawRow(LeaderPanelModel& m, const std::array<std::string, 15>& captions, double w) {
  for (std::size_t k = 0; k < captions.size(); ++k) {
    // The cell is added first because the placing calls below take no cell: they act on the one
    // just made.
    Cell(m, captions[k], Share(kColumns[k].Share, w), kColumns[k].Align);
    if (k == 0) m.Place(m.LayoutLeft, m.LayoutTop);
    else m.PlaceBeside();
  }
}

// Teams are numbered from 1, so 0 and numbers past the last slot give null. The pointer leads into
// the league's own table and is not a copy.
const TeamRecord* TeamAt(const League& league, int team) {
  if (team < 1 || team > kLeagueTeamSlots) return nullptr;
  return &league.TeamTable[static_cast<std::size_t>(team)];
}

// An unknown team gives an empty name, so a game's caption can still be put together.
std::string CityOf(const League& league, int team) {
  const TeamRecord* t = TeamAt(league, team);
  return t ? Trim(t->City) : std::string();
}

// Turns the calendar month into its place in a season: September (9 + 3) % 12 + 1 = 1, January 5,
// August 12. The month must be 1 to 12; OrderedGames has already dropped other records.
std::string GameDate(const ScheduleGameRecord& game) {
  const int season = (game.Month + 3) % 12 + 1;  // September is 1
  const std::string& month = SeasonMonthNames()[static_cast<std::size_t>(season)];
  return "  " + month.substr(0, 3) + " " + std::to_string(game.Day);
}

bool OfTeam(const ScheduleGameRecord& game, int team) { return game.Teams[0] == team || game.Teams[1] == team; }

// Guards the month lookup in GameDate; the day is not checked.
bool ValidDate(const ScheduleGameRecord& game) { return game.Month >= 1 && game.Month <= 12; }

// The records 1..count of `table` that `take` keeps, ordered by the month's place in
// `monthRank`, then by day (descending when `latestDayFirst`), then by record number.
template <class Keep>
std::vector<int> OrderedGames(const std::vector<ScheduleGameRecord>& table, int count, Keep keep, int (*monthRank)(int),
                              bool latestDayFirst) {
  std::vector<int> games;
  // Record 0 is not a game, and the count is held to what the table really contains.
  const int last = std::min(count, static_cast<int>(table.size()) - 1);
  for (int r = 1; r <= last; ++r)
    if (ValidDate(table[static_cast<std::size_t>(r)]) && keep(table[static_cast<std::size_t>(r)])) games.push_back(r);
  std::stable_sort(games.begin(), games.end(), [&](int a, int b) {
    const ScheduleGameRecord& x = table[static_cast<std::size_t>(a)];
    const ScheduleGameRecord& y = table[static_cast<std::size_t>(b)];
    if (monthRank(x.Month) != monthRank(y.Month)) return monthRank(x.Month) < monthRank(y.Month);
    if (x.Day != y.Day) return latestDayFirst ? x.Day > y.Day : x.Day < y.Day;
    // The record number settles games of the same date, so the order is fully determined.
    return a < b;
  });
  return games;
}

// Newest first within a season: April is 0, March 1, December 4, May 11. The added 12 keeps the
// dividend from going negative, as 4 - 12 would for December, because % would then give a negative
// rank.
int RecentMonthRank(int month) { return (4 - month + 12) % 12; }    // April, March, .. May
// The opposite direction: September is 0, January 4, August 11. The rank knows no year, so the
// records are taken to belong to one season.
int UpcomingMonthRank(int month) { return (month - 9 + 12) % 12; }  // September .. August

// Has to run before the table and the coach are laid out, since both take their left edge, and the
// coach his height, from this label. The width leaves 40 free on either side.
void DrawHeading(LeaderPanelModel& m, const TeamRecord& t, const PanelGeometry& g) {
  PanelLabel& label = m.TeamLabel;
  label.Caption = FavoriteTeamDisplayName(t) + "            " + std::to_string(t.Wins) + "-" +
                  std::to_string(t.Losses);
  label.BackColor = t.BackColor;
  label.ForeColor = t.ForeColor;
  label.Width = g.PanelWidth - 80;
  label.Left = 40;
  label.Top = 40;
  label.Height = 360;
  label.Shown = true;
}

// Sizes the square logo from the panel width and hangs it from the right edge and the top of the
// view list. The place is set even if no picture is found; `Shown` is set only once the file has
// passed the tests.
void DrawLogo(LeaderPanelModel& m, const TeamRecord& t, const std::string& logosFolder, const PanelGeometry& g) {
  PanelPhoto& logo = m.TeamImage;
  logo.Width = logo.Height = g.PanelWidth * 0.12;
  logo.Left = g.PanelWidth - logo.Width - 40;
  logo.Top = g.ViewListTop - logo.Height - 150;
  // Only a plain name inside the logos folder; the widget leaves an unreadable picture out.
  const std::string name = RTrim(t.LogoFile);
  // A name that PlainFileName would alter is refused, not shortened to its last part.
  if (logosFolder.empty() || name.empty() || PlainFileName(name) != name) return;
  const std::filesystem::path file = SafePathInFolder(logosFolder, name);
  // With an error code the file test reports a failure as false and does not throw, so a bad path
  // only leaves the logo out.
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  logo.File = file;
  logo.Shown = true;
}

// `line` counts from 1 and picks Stats[line - 1]: 1 is the real season, 2 the replay. `team` must
// already be checked, because the team table is indexed directly.
void DrawPlayerRows(LeaderPanelModel& m, const League& league, int team, int line, double w) {
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  const bool threes = league.RulesRecord.ThreePointShot == 1;
  struct Slot {
    long long key;
    int slot;
    int index;
  };
  std::vector<Slot> slots;
  for (int k = 1; k <= 30; ++k) {
    const int index = t.Roster[static_cast<std::size_t>(k - 1)];
    // An empty roster place or a number outside the player table is passed over.
    if (index < 1 || index >= static_cast<int>(league.PlayerDatabase.size())) continue;
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(index)];
    const StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    // A line without games would divide by zero in the averages. A player on the list whose own
    // record names another club is left out too.
    if (s.Games < 1 || p.TeamNumber != team) continue;
    // The 0.1 in the key favours more games at equal averages: 200 points in 10 games give 198, 20
    // points in one game 182, though both read as 20.0.
    slots.push_back({ScoringKey(s), k, index});
  }
  // Stable, so players with equal keys keep their roster order.
  std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.key > b.key; });
  for (const Slot& slot : slots) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(slot.index)];
    const StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    const double games = s.Games;
    std::string positions;
    // Up to three positions, each with a blank before it; a number outside 1 to 5 marks an unused
    // one and adds nothing.
    for (const std::uint8_t pos : {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition})
      if (pos >= 1 && pos <= 5) positions += " " + league.PositionAbbreviations[pos];
    DrawRow(m,
            {"   " + Trim(p.FirstName) + " " + Trim(p.LastName), positions,
             std::to_string(p.HeightFeet) + "-" + std::to_string(p.HeightInches), std::to_string(s.Games) + " ",
             AverageText(s.Minutes, games), Rate(s.FieldGoalsMade, s.FieldGoalsAttempted),
             Rate(s.ThreesMade, s.ThreesAttempted, threes && s.ThreesAttempted > 0),
             Rate(s.FreeThrowsMade, s.FreeThrowsAttempted), AverageText(s.Rebounds, games), AverageText(s.Assists, games),
             AverageText(s.Steals, games), AverageText(s.Blocks, games), AverageText(s.Turnovers, games),
             AverageText(s.PersonalFouls, games), AverageText(s.Points(), games)},
            w);
    // Ties the player's record number to the fifteen cells just drawn, so it has to come before
    // the row is closed.
    m.RowClick(15, CellClick::Player, slot.index);
    m.RowAdvance();
  }
}

// The averages are divided by the club's own games, passed in as `games`, and not by the stat
// line's count. Position, height and minutes stay blank.
void DrawSummaryRow(LeaderPanelModel& m, const char* caption, const StatLine& s, int games, bool threes, double w) {
  const double g = games;
  DrawRow(m,
          {caption, "", "", std::to_string(games) + " ", "", Rate(s.FieldGoalsMade, s.FieldGoalsAttempted),
           Rate(s.ThreesMade, s.ThreesAttempted, threes && s.ThreesAttempted > 0),
           Rate(s.FreeThrowsMade, s.FreeThrowsAttempted), AverageText(s.Rebounds, g), AverageText(s.Assists, g),
           AverageText(s.Steals, g), AverageText(s.Blocks, g), AverageText(s.Turnovers, g), AverageText(s.PersonalFouls, g),
           AverageText(s.Points(), g)},
          w);
  // Cells count from 1 and the row has 15: with 45 cells made, it is 31 to 45.
  const int first = m.CellCount() - 14;
  for (int i = first; i <= m.CellCount(); ++i) {
    // The model hands out cells as const; the cast may write because the model itself is not const
    // here.
    PanelCell& c = const_cast<PanelCell&>(m.Cell(i));
    LeaderPanelModel::Header(c);
    // Bold and alignment are set after Header so that its own formatting cannot replace them.
    c.Bold = false;
    if (i > first) c.Align = 1;
  }
  m.RowAdvance();
}

// Draws at the place given and leaves the layout position alone, so the caller has to move
// LayoutTop down by one row before the list begins.
void ListHeading(LeaderPanelModel& m, const char* caption, double left, double top, double w) {
  Cell(m, caption, Share(0.42, w), 2);
  PanelCell& c = m.Current();
  c.BackColor = 0;
  c.ForeColor = 0xFFFFFF;
  m.Place(left, top);
}

void DrawRecentGames(LeaderPanelModel& m, const League& league, int team, double w, double h, double bottom) {
  const auto order = OrderedGames(
      league.ScoresTable, league.ScoresCount, [&](const ScheduleGameRecord& g) { return OfTeam(g, team); },
      RecentMonthRank, true);
  for (const int r : order) {
    // A row starts only with at least 2.5 row heights left, so 1.5 stay free under the last one.
    // The games that no longer fit are dropped, here the oldest.
    if (bottom - 2.5 * h < m.LayoutTop) return;
    const ScheduleGameRecord& game = league.ScoresTable[static_cast<std::size_t>(r)];
    Cell(m, GameDate(game), Share(0.08, w), 0);
    m.Place(m.LayoutLeft, m.LayoutTop);
    Cell(m,
         CityOf(league, game.Teams[0]) + " " + std::to_string(game.Scores[0]) + " " + CityOf(league, game.Teams[1]) +
             " " + std::to_string(game.Scores[1]),
         Share(0.34, w) + 7, 0);
    m.PlaceBeside();
    // Hands the game's box file name to the row's two cells, date and result.
    m.RowBox(2, Trim(game.BoxFileName));
    m.RowAdvance();
  }
}

// "NL" stands for a game without a line: an unknown team, a power rating of 0 on either side, or
// no favourite. Teams[0] is the visitor and Teams[1] the home team, matching favourite 1 and the
// other value.
std::string SpreadCaption(const League& league, const ScheduleGameRecord& game) {
  const TeamRecord* visitor = TeamAt(league, game.Teams[0]);
  const TeamRecord* home = TeamAt(league, game.Teams[1]);
  if (!visitor || !home || visitor->PowerRating == 0 || home->PowerRating == 0) return "NL";
  const PointSpreadLine line = PointSpreadOf(visitor->PowerRating, home->PowerRating, game.NeutralCourt == 1);
  if (line.SpreadFavorite == 0) return "NL";
  const TeamRecord& favourite = line.SpreadFavorite == 1 ? *visitor : *home;
  // The side is told by the name, so the sign is dropped; the cast cuts off any fraction, 6.5
  // giving 6.
  return Trim(favourite.Abbreviation) + " by " + std::to_string(static_cast<long long>(std::abs(line.PointSpread)));
}

void DrawUpcomingGames(LeaderPanelModel& m, const League& league, int team, double w, double h, double bottom) {
  const auto order = OrderedGames(
      league.ScheduleTable, league.ScheduleCount,
      [&](const ScheduleGameRecord& g) { return g.Status == "U" && OfTeam(g, team); }, UpcomingMonthRank, false);
  for (const int r : order) {
    // The same limit as for the recent games; as the order is earliest first, the latest games are
    // the ones left out.
    if (bottom - 2.5 * h < m.LayoutTop) return;
    const ScheduleGameRecord& game = league.ScheduleTable[static_cast<std::size_t>(r)];
    Cell(m, GameDate(game), Share(0.08, w), 0);
    m.Place(m.LayoutLeft, m.LayoutTop);
    Cell(m, CityOf(league, game.Teams[0]) + (game.NeutralCourt == 1 ? " vs " : " @ ") + CityOf(league, game.Teams[1]),
         Share(0.25, w) + 7, 0);
    m.PlaceBeside();
    Cell(m, SpreadCaption(league, game), Share(0.09, w) + 7, 0);
    m.PlaceBeside();
    m.RowAdvance();
  }
}

// Hung from the foot of the panel, so the coach keeps his place however long the table is.
// Captions of three characters or fewer, an empty one included, are not shown.
void DrawCoach(LeaderPanelModel& m, const TeamRecord& t, const PanelGeometry& g) {
  PanelLabel& coach = m.CoachLabel;
  coach.Caption = Trim(t.CoachName);
  coach.BackColor = t.BackColor;
  coach.ForeColor = t.ForeColor;
  coach.Width = g.W * 0.42;
  coach.Height = m.TeamLabel.Height;
  coach.Left = m.TeamLabel.Left;
  coach.Top = g.PanelHeight - coach.Height - 60;
  coach.Shown = coach.Caption.size() > 3;
}

}  // namespace

std::string FavoriteTeamDisplayName(const TeamRecord& team) {
  const std::string city = CutLeagueMark(RTrim(team.City));
  const std::string nickname = CutLeagueMark(RTrim(team.Nickname));
  // "Chicago" and "Bulls" give "Chicago Bulls". The nickname stands alone when it equals the city
  // or when the city field starts with a number other than 0, such as "1986", which Val reads as
  // non-zero.
  if (city != nickname && Val(team.City) == 0) return city + " " + nickname;
  return nickname;
}

LeaderPanelModel FavoriteTeamView(const League& league, int team, const std::string& logosFolder,
                                  const PanelGeometry& g) {
  LeaderPanelModel m;
  const TeamRecord* club = TeamAt(league, team);
  // An unknown team gives an empty model.
  if (!club) return m;
  const TeamRecord& t = *club;
  DrawHeading(m, t, g);
  DrawLogo(m, t, logosFolder, g);

  const int games = t.Wins + t.Losses;
  // Replay figures are used as soon as the club has a replay game, or when real statistics are to
  // be hidden; otherwise the real season is shown, without the two summary rows.
  const int line = games > 0 || league.RulesRecord.HideRealStats == 1 ? 2 : 1;
  if (games == 0 && line == 2) return m;  // no replay games to show: heading and logo only

  const double w = g.W;
  m.LayoutLeft = m.TeamLabel.Left;
  m.LayoutTop = Round(m.TeamLabel.Top + m.TeamLabel.Height + 40);
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    Cell(m, kColumns[k].Header, Share(kColumns[k].Share, k == 0 ? w : g.PanelWidth), kColumns[k].Align);
    LeaderPanelModel::Header(m.Current());
    m.Current().Bold = false;
    if (k == 0) m.Place(m.LayoutLeft, m.LayoutTop);
    else m.PlaceBeside();
  }
  m.RowAdvance();
  DrawPlayerRows(m, league, team, line, w);

  if (line == 2) {
    const bool threes = league.RulesRecord.ThreePointShot == 1;
    DrawSummaryRow(m, "   Total", t.Stats[0], games, threes, w);
    DrawSummaryRow(m, "   Opponent", t.Stats[1], games, threes, w);
  }
  // An average that rounds to nothing reads as no figure; a percentage of .000 stays.
  for (int i = 1; i <= m.CellCount(); ++i) {
    PanelCell& c = const_cast<PanelCell&>(m.Cell(i));
    // Done before the lists are drawn, so only cells of the table are touched.
    if (Trim(c.Caption) == ".0") c.Caption = "--- ";
  }

  const double h = kRowHeight, bottom = g.PanelHeight;
  m.LayoutTop = Round(m.LayoutTop + h * 0.5);
  // Without room for three rows both lists are left out; the coach is still drawn.
  if (bottom - 3 * h >= m.LayoutTop) {
    // Kept because drawing the recent games moves LayoutTop, and the second list has to start
    // level with the first.
    const double listsTop = m.LayoutTop;
    ListHeading(m, "Recent Games", m.LayoutLeft, listsTop, w);
    m.LayoutTop = listsTop + h;
    DrawRecentGames(m, league, team, w, h, bottom);
    if (league.RulesRecord.PlayoffMode != 1) {
      m.LayoutLeft = Round(g.PanelWidth * 0.445);
      ListHeading(m, "Upcoming Games", m.LayoutLeft, listsTop, w);
      m.LayoutTop = listsTop + h;
      DrawUpcomingGames(m, league, team, w, h, bottom);
    }
  }
  DrawCoach(m, t, g);
  return m;
}

}  // namespace zo
