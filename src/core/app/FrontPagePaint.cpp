/*
 * Works out what the front page shows as plain data: labels with captions and places, logos,
 * borders, button states and menu flags. StandingsPanel and PlayoffPanel build their tables as one
 * run of labels, each placed from the label before it, so the order of the calls is the layout.
 * The top of the last label and the scroll bar's place are among the figures PlaceGamesGrids needs
 * to fit the games grids underneath. The league and settings are only read; UsableLogoFile alone
 * goes to the disk.
 */
#include "app/FrontPagePaint.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "session/FrontPageState.h"
#include "season/Standings.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Settings.h"

namespace zo {

namespace {

constexpr double kPanelMargin = 298;  // top of the first group, and the playoff title's corner
constexpr int kMaxGroupsShown = 8;
// As many as one division can hold: 12 of the first slots and 8 of the later ones. Further teams
// of a conference are not listed.
constexpr int kMaxGroupRows = 20;
constexpr double kGridsGap = 60;  // between the games grids and what lies above and below them

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Round(double v) { return RoundHalfEven(v); }

bool IsLeagueTeam(const TeamRecord& t) { return t.InLeague == 1; }

// A number outside the table gives an empty name.
std::string City(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return {};
  return Trim(league.TeamTable[static_cast<std::size_t>(team)].City);
}

// Starts a row of labels at (left, top).
SlabLabel& StartRow(std::vector<SlabLabel>& slabs, std::string caption, double left, double top, double width,
                    double height) {
  // The reference returned holds only until the next label is added, since the vector may then
  // move; callers use it at once.
  SlabLabel& s = slabs.emplace_back();
  s.Caption = std::move(caption);
  s.Left = left;
  s.Top = top;
  s.Width = width;
  s.Height = height;
  return s;
}

// Adds a label right of the previous one, overlapping its edge a little.
SlabLabel& NextInRow(std::vector<SlabLabel>& slabs, std::string caption, double width) {
  // A copy on purpose: adding the new label may move the vector, and a reference to the previous
  // one would then dangle. The row must have been begun with StartRow, as there has to be a last
  // label.
  const SlabLabel prev = slabs.back();
  SlabLabel& s = slabs.emplace_back();
  s.Caption = std::move(caption);
  // A label at 100 with width 50 is followed by one at 143.
  s.Left = prev.Left + prev.Width - 7;
  s.Top = prev.Top;
  s.Width = width;
  s.Height = prev.Height;
  s.RightAligned = true;
  return s;
}

// Top of the next row, overlapping the last one by 8. Needs at least one label.
double Below(const std::vector<SlabLabel>& slabs) { return slabs.back().Top + slabs.back().Height - 8; }

// The largest top of all, not that of the last label, because a second column can end higher than
// the first. Without labels it is 0.
double LastTop(const std::vector<SlabLabel>& slabs) {
  double top = 0;
  for (const auto& s : slabs) top = std::max(top, s.Top);
  return top;
}

// The division of each team slot: slots 1..432 twelve to a division, 433..720 eight.
int DivisionOfSlot(int t) {
  // Adding 0.999 before Int rounds up: slot 12 gives 1, slot 13 gives 2, slot 432 gives 36. The
  // second range starts again at 1, slot 433 giving 1 and 441 giving 2, so a division's teams come
  // from two separate stretches of slots.
  return static_cast<int>(t <= 432 ? Int(t / 12.0 + 0.999) : Int((t - 432) / 8.0 + 0.999));
}

}  // namespace

ShownRecords ShownRecordsOf(const League& league, const FrontPageState& news) {
  ShownRecords shown;
  // Real records are shown while no result is stored, when the replay standings are switched off,
  // or when the real ones are asked for.
  const bool real = league.ScoresCount == 0 || news.ReplayStandingsShown == 0 || news.ShowRealStandings == 1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (!IsLeagueTeam(team)) continue;
    shown.Wins[static_cast<std::size_t>(t)] = real ? team.RealWins : team.Wins;
    shown.Losses[static_cast<std::size_t>(t)] = real ? team.RealLosses : team.Losses;
  }
  return shown;
}

// Goes over the teams twice before placing anything: first to see which divisions are in use, then
// to count each group. After that the groups are laid down the left column and then the right one,
// from the scroll position on, with the rows in the order of the team grid.
NewsPanel StandingsPanel(const League& league, const Settings& settings, const FrontPageState& news,
                         const ShownRecords& shown, const NewsMeasures& m) {
  NewsPanel out;
  out.SetsMessageAndScroll = true;
  const RulesRecord& rules = league.RulesRecord;
  const double W = m.W, H = m.H, h = m.h, L = m.L, S = m.S;
  auto team = [&](int t) -> const TeamRecord& { return league.TeamTable[static_cast<std::size_t>(t)]; };

  // Teams and divisions.
  std::array<int, kLeagueTeamSlots + 1> group{};
  std::array<bool, 37> divisionInUse{};
  int n = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    group[static_cast<std::size_t>(t)] = DivisionOfSlot(t);
    if (!IsLeagueTeam(team(t))) continue;
    ++n;
    divisionInUse[static_cast<std::size_t>(group[static_cast<std::size_t>(t)])] = true;
  }
  // Element 0 is left out, as divisions count from 1.
  const int d = static_cast<int>(std::count(divisionInUse.begin() + 1, divisionInUse.end(), true));
  int split = 0;
  for (int v = 1, c = 0; v <= 36; ++v) {
    if (!divisionInUse[static_cast<std::size_t>(v)]) continue;
    // The first division in use past the halfway mark starts the second conference. With divisions
    // 2, 5, 7 and 9 in use, the third exceeds 4 / 2, so `split` is 7 and 2 and 5 form the first
    // conference.
    if (++c > d / 2.0) {
      split = v;
      break;
    }
  }
  // No group is below 0, so with more than 50 teams a conference table becomes one single group,
  // number 2.
  if (n > 50) split = 0;

  // Groups: the divisions, or two conferences in leagues of quarters with division standings.
  std::array<bool, 37> inUse{};
  // One element longer than the others because the layout looks at the count of group g + 1, also
  // when g is 36.
  std::array<int, 38> counts{};
  std::array<bool, 37> hasGames{};
  const bool divisions = rules.StandingsMode == 0 || (rules.StandingsMode == 1 && rules.PeriodsPerGame != 4);
  const bool conferences = rules.StandingsMode == 1 && rules.PeriodsPerGame == 4;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const auto ti = static_cast<std::size_t>(t);
    if (!IsLeagueTeam(team(t)) || (!divisions && !conferences)) continue;
    // Overwrites the division number; from here on `group` holds the number of the table the team
    // is listed in.
    if (conferences) group[ti] = group[ti] < split ? 1 : 2;
    const auto g = static_cast<std::size_t>(group[ti]);
    inUse[g] = true;
    ++counts[g];
    // Either kind of record counts, the shown one or the replay one. It decides whether the group
    // gets a logo.
    if (shown.Wins[ti] + shown.Losses[ti] > 0 || team(t).Wins + team(t).Losses > 0) hasGames[g] = true;
  }
  out.RowCounter = n;
  out.NoTeamsShown = n == 0;

  // The team table's rows in their order (the standings order once sorted on its key).
  std::vector<int> order;
  for (int r = 1; r < news.TeamGrid.Rows(); ++r) {
    // Column 0 holds the team number. Text that gives no number reads as 0 and is dropped by the
    // range test.
    const int t = static_cast<int>(Val(news.TeamGrid.Text(r, 0)));
    if (t >= 1 && t <= kLeagueTeamSlots) order.push_back(t);
  }

  const bool conferenceRecord = ConferenceRecordMode(rules.StandingsMode, rules.PeriodsPerGame);
  auto& slabs = out.Slabs;
  int k = 0;
  bool secondColumn = false;
  double left = 0, top = kPanelMargin;
  std::array<bool, 37> shownGroup{};
  bool end = false;
  // 37 values so that a scroll position of 0 still reaches division 36. Past 36 the numbers wrap:
  // from 30 the loop runs to 36 and goes on with 1. `shownGroup` stops the starting group from
  // coming up a second time.
  for (int v = rules.StandingsScroll; v <= rules.StandingsScroll + 36 && !end; ++v) {
    if (k == kMaxGroupsShown) break;
    const int g = v > 36 ? v - 36 : v;
    if (g < 1 || !inUse[static_cast<std::size_t>(g)] || shownGroup[static_cast<std::size_t>(g)]) continue;
    ++k;
    shownGroup[static_cast<std::size_t>(g)] = true;
    top = kPanelMargin;
    // 0 means that no group has been placed yet.
    if (left == 0) left = Round(0.013 * W);
    if (!slabs.empty()) top = Round(Below(slabs) + 0.3 * L);

    // Whether the group opens the second column; each rule overrides the ones before.
    const double count = counts[static_cast<std::size_t>(g)];
    const double nextCount = counts[static_cast<std::size_t>(g + 1)];
    bool newColumn = false;
    // The added 1 is the heading row. In a league of more than 8 divisions a group that does not
    // fit in the right half ends the table.
    if (d > 8 && (count + 1) * h + top > 0.8 * H) {
      if (left > 0.4 * W) break;  // no room left in the right half
      newColumn = true;
    }
    if (d <= 8 && ((d == 2 && k == 2) || (d > 4 && k == 4))) newColumn = true;
    if (top > 350) top += Round(0.3 * L);
    if ((count + 1) * h + top > 0.72 * H) newColumn = true;
    if ((nextCount + 1) * h + top > 0.72 * H) newColumn = true;
    if (d == 4 && k == 3) newColumn = true;
    if (d >= 8 && n >= 32 && k == 4) newColumn = true;
    // Once a group would start below 0.72 H in a large league, the tests above no longer count: it
    // stays in the column unless it would run into the space kept at the foot.
    if (top > 0.72 * H && (d >= 8 || n > 40)) newColumn = top > H - 1200 - 2 * S;
    if (top < 0.72 * H && k == 4 && d >= 8) newColumn = false;
    // The right column is opened only once; later groups continue below one another in it.
    if (newColumn && !secondColumn) {
      if (left >= 1000) {
        --k;
        break;
      }
      secondColumn = true;
      top = kPanelMargin;
      left = Round(0.51 * W);
    }
    const double columnLeft = left;

    // Header row.
    // A division the rules leave unnamed (a new league's) is headed by its number, as the
    // scheduled-games window's standings are, so each table says which division it is.
    const std::string& divisionName = rules.DivisionNames[static_cast<std::size_t>(g - 1)];
    std::string title = rules.StandingsMode != 0 ? Space(10) + "Conference"
                        : Trim(divisionName).empty() ? Space(10) + FixedText("Division " + std::to_string(g), 15)
                                                     : Space(10) + FixedText(divisionName, 15);
    // The five widths add up to 0.48 W, so a group begun at 0.013 W ends before the second column
    // at 0.51 W.
    StartRow(slabs, std::move(title), columnLeft, top, 0.24 * W, h).Heading = true;
    NextInRow(slabs, "  W ", 0.05 * W).Heading = true;
    NextInRow(slabs, "  L ", 0.05 * W).Heading = true;
    NextInRow(slabs, "  Pct ", 0.07 * W).Heading = true;
    NextInRow(slabs, "  GB  ", 0.07 * W).Heading = true;
    // Right and bottom are filled in by each team row, so they end up on the last one; a group
    // without rows gets no border.
    GroupBorder border{g, columnLeft, top, 0, 0};
    bool bordered = false;

    // Team rows.
    int rows = 0;
    int leaderBalance = 0;
    bool logoHandled = false;
    for (int t : order) {
      const auto ti = static_cast<std::size_t>(t);
      if (group[ti] != g) continue;
      ++rows;
      const TeamRecord& r = team(t);
      // Conference standings count the games inside the division or conference, where
      // ConferenceRecordMode says so, in place of the shown records.
      const int wins = conferenceRecord ? r.DivisionWins : shown.Wins[ti];
      const int losses = conferenceRecord ? r.DivisionLosses : shown.Losses[ti];
      const int balance = wins - losses;
      // Half the difference in wins minus losses: a leader at 10-2 has 8, a team at 7-4 has 3, so
      // it is 2.5 behind. The leader is whoever comes first in the grid, so the figure can be
      // negative if the grid is not in standings order.
      double behind = 0;
      if (rows == 1) leaderBalance = balance;
      else behind = (leaderBalance - balance) / 2.0;
      const std::string& name = settings.SettingsRecord.StandingsTeamName == 1 ? r.Nickname : r.City;
      // A team without games gets .000 and no division by zero.
      const double pct = wins + losses == 0 ? 0.0 : static_cast<double>(wins) / (wins + losses);
      const std::size_t first = slabs.size();
      const double rowTop = Below(slabs);
      StartRow(slabs, Space(10) + FixedText(name, 20), columnLeft, rowTop, 0.24 * W, h);
      NextInRow(slabs, std::to_string(wins) + " ", 0.05 * W);
      NextInRow(slabs, std::to_string(losses) + " ", 0.05 * W);
      NextInRow(slabs, Format(pct, "#.000") + " ", 0.07 * W);
      // The leader and teams level with him get a dash; more than 9 games ahead of the first row
      // leaves the field blank.
      NextInRow(slabs, behind == 0 ? std::string("-  ") : behind < -9 ? std::string() : Format(behind, "#0.0") + "  ",
                0.07 * W);
      const bool colored = rules.FavoriteTeams[ti] != 0 || rules.HighlightAllTeams == 1;
      // All five labels of the row carry the team's number, and its colours if it is a favourite
      // or all teams are highlighted.
      for (std::size_t i = first; i < slabs.size(); ++i) {
        slabs[i].Team = t;
        if (colored) {
          slabs[i].TeamColors = true;
          slabs[i].BackColor = r.BackColor;
          slabs[i].ForeColor = r.ForeColor;
        }
      }
      // Taken after the row is complete and used before another label is added, so the reference
      // still holds.
      const SlabLabel& behindLabel = slabs.back();
      border.Right = behindLabel.Left + behindLabel.Width;
      border.Bottom = behindLabel.Top + behindLabel.Height;
      bordered = true;
      // One logo a group, that of its first listed team. It is 1.5 rows high and ends where that
      // first row starts, so it reaches over the heading.
      if (hasGames[static_cast<std::size_t>(g)] && !logoHandled) {
        logoHandled = true;
        const double size = 1.5 * h;
        out.Logos.push_back({g, t, slabs[first].Left, rowTop - size, size, size});
      }
      if (rows == kMaxGroupRows) {
        // A full group in the right half ends the whole table; in the left half the next group may
        // still follow.
        if (behindLabel.Left > 0.4 * W) end = true;
        break;
      }
    }
    if (bordered) out.Borders.push_back(border);
  }
  out.GroupsShown = k;
  out.LastTop = LastTop(slabs);

  out.ScrollLeft = 0.5 * W - 0.5 * m.ScrollWidth;
  out.ScrollTop = H - 1.2 * S;
  out.ScrollMax = d;
  // The bar appears only when fewer groups are shown than there are divisions in use.
  out.ScrollShown = k < d && n > 0;
  return out;
}

// Lists the series as one label each below a title, round after round, in up to four columns.
// Series without both teams are passed over and take no place.
NewsPanel PlayoffPanel(const League& league, const NewsMeasures& m) {
  NewsPanel out;
  const PlayoffRecord& p = league.Playoffs;
  const double W = m.W;
  auto& slabs = out.Slabs;
  StartRow(slabs, league.RulesRecord.PeriodsPerGame == 2 ? "   Tournament " : "   Playoffs ", kPanelMargin,
           kPanelMargin, 0.32 * W, m.h)
      .Heading = true;
  double columnLeft = kPanelMargin;
  for (int s = 1; s <= 15; ++s) {
    // Fifteen series in a bracket of 8, 4, 2 and 1: numbers 1 to 8 are round 1, 9 to 12 round 2,
    // 13 and 14 round 3, 15 round 4.
    const int round = s <= 8 ? 1 : s <= 12 ? 2 : s <= 14 ? 3 : 4;
    for (int b = 1; b <= 5; ++b) {
      const int road = p.RoadTeams[b][s], home = p.HomeTeams[b][s];
      if (road <= 0 || home <= 0) continue;
      const std::size_t number = slabs.size() + 1;
      double top = Below(slabs);
      // The title counts as label 1, so the first column holds 23 series and each later one starts
      // 23 labels further on. New columns begin level with the first series, slabs[1], beside the
      // title's row.
      if (number == 25 || number == 48 || number == 71) {
        top = slabs[1].Top;
        columnLeft = slabs.back().Left + slabs.back().Width + 35;
      }
      const std::string r = City(league, road), hCity = City(league, home);
      const int roadWins = p.RoadWins[b][s], homeWins = p.HomeWins[b][s];
      std::string caption;
      if (roadWins + homeWins == 0) {
        caption = "   " + r + " @ " + hCity;
      } else if (p.WinsNeeded[static_cast<std::size_t>(round)] == 1) {
        // In a round decided by one game the points of that game are shown, as wins would only
        // read 1 and 0.
        const int roadPoints = p.LastGameScores[0][b][s], homePoints = p.LastGameScores[1][b][s];
        caption = homeWins > roadWins ? "   " + hCity + Str(homePoints) + " " + r + Str(roadPoints)
                                      : "   " + r + Str(roadPoints) + " " + hCity + Str(homePoints);
      } else {
        // The side with more wins comes first; at level wins it is the road team.
        caption = homeWins > roadWins ? "   " + hCity + Str(homeWins) + " " + r + Str(roadWins)
                                      : "   " + r + Str(roadWins) + " " + hCity + Str(homeWins);
      }
      StartRow(slabs, std::move(caption), columnLeft, top, 0.32 * W, m.h);
    }
  }
  out.LastTop = LastTop(slabs);
  return out;
}

// An empty path means no logo, whichever test failed. The name is read from the team file and not
// from the table in memory.
std::filesystem::path UsableLogoFile(const League& league, const Settings& settings, int team) {
  if (team < 1 || team > kLeagueTeamSlots || settings.TeamLogosFolder.empty()) return {};
  std::string name;
  try {
    RecordFile file(LeagueFile(league, kTeamFile), TeamRecord::kFileLength);
    name = Trim(file.Read<TeamRecord>(team).LogoFile);
  } catch (const FileError&) {
    return {};
  }
  const std::string upper = UCase(name);
  const std::string last4 = Right(upper, 4);
  const bool picture = last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
                       Right(upper, 5) == ".JPEG";
  // The shortest name accepted has two characters before a three-letter ending: "ab.jpg" passes,
  // "a.jpg" does not. A slash is refused so that the name stays one inside the logos folder.
  if (!picture || name.find('/') != std::string::npos || Len(name) < 6) return {};
  const std::filesystem::path path = SafePathInFolder(settings.TeamLogosFolder, name);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
  const auto size = std::filesystem::file_size(path, ec);
  // On failure file_size returns the largest possible number, which would pass the size test, so
  // the error has to be checked as well.
  if (ec || size < 50) return {};
  return path;
}

// The button shows only when there is a schedule and no game in it still has status "U". An empty
// schedule hides it.
PlayoffFolderButton PlayoffFolderButtonOf(const League& league) {
  PlayoffFolderButton button;
  const int count = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  bool waiting = false;
  for (int i = 1; i <= count && !waiting; ++i) waiting = TrimView(league.ScheduleTable[static_cast<std::size_t>(i)].Status) == "U";
  button.Visible = count >= 1 && !waiting && league.RulesRecord.PlayoffModuleExists != 1;
  if (button.Visible)
    button.Caption = league.RulesRecord.PlayoffMode == 1 ? "Switch To Regular Season Folder" : "Create Playoff Folder";
  return button;
}

// The menus are set for modes 0 and 1 only; with another value `MenusSet` is not turned on here,
// though the playoff commands still count as shown.
SeasonModeControls SeasonModeControlsOf(const League& league) {
  const RulesRecord& rules = league.RulesRecord;
  SeasonModeControls c;
  c.PlayoffCommandsShown = rules.PlayoffMode != 0;
  c.AlternateRealityShown = rules.AlternateReality != 0;
  c.SwitchMenuCaption = rules.PlayoffMode == 1 ? "Switch To Regular Season" : "Switch To Playoffs";
  if (rules.PlayoffMode == 1) {
    c.MenusSet = true;
    c.PlayoffGameMenus = true;
  } else if (rules.PlayoffMode == 0) {
    c.MenusSet = true;
    c.LeagueGameMenus = true;
    c.CreatePlayoffFolderMenu = rules.PlayoffModuleExists != 1;
  }
  return c;
}

// Names only the ways marked in `ways`; the opening line and the advice on opening another league
// are always there.
std::string NoTeamsMessage(const NoTeamsWays& ways) {
  std::string text = "\nThis league only contains free agents.\n\n";
  if (ways.InstallSeason) text += "To install a new season select Install\\Season.\n\n";
  if (ways.Rosters) text += "To create or import teams select Rosters.\n\n";
  if (ways.CreateLeague) text += "To start a new league select Utilities\\Create New League.\n\n";
  text +=
      "To open a league that has teams, choose it in the list of recent leagues (top right) or of "
      "Seasons (bottom right), or select Setup\\Active Season.\n\n"
      "Help\\Basketball Manual tells how to begin. ";
  return text;
}

GamesGridsPlace PlaceGamesGrids(const GamesGridsInput& in, const NewsMeasures& m) {
  const double W = m.W, H = m.H, S = m.S;
  GamesGridsPlace place;
  double top = Round(in.LastTop + S + m.h);
  // Long standings give the grids room from 0.55 of the panel down, but never by covering the
  // standings' last rows: the grids start below them while that leaves the grids their least
  // height (only then, with no room left, do they overlap).
  if (top > 0.55 * H) top = std::max(0.55 * H, Round(in.LastTop + m.h + kGridsGap));
  // The buttons at the panel's foot are placed 1.25 of their height above its bottom; a grid
  // over them would hide them.
  const double buttonsTop = in.FootButtonsShown ? Round(H - 1.25 * m.ButtonHeight) : H;
  const double bottom = in.ScrollShown ? std::min(in.ScrollTop, buttonsTop) : buttonsTop;
  // Keeps the grids from starting too low. With a foot at 9000 and no scroll bar the limit is
  // 7700, which leaves 1300.
  const double limit = bottom - 1300 + (in.ScrollShown ? S : 0);
  if (top > limit) top = limit;
  double height = in.ScrollShown        ? bottom - top - 0.7 * S
                  : in.FootButtonsShown ? bottom - top - kGridsGap
                                        : H - top - 0.008 * W;
  height = std::max(Round(height), 1200.0);
  // In that example, with foot buttons shown, the height is 1300 - 60 = 1240, and the top comes
  // out at 9000 - 60 - 1240 = 7700. It is reckoned from the foot, so when the minimum of 1200
  // applies the grid grows upward.
  place.Height = height;
  // Bottom-aligned 60 twips above the scroll bar, the foot's buttons or the panel's bottom.
  place.Top = bottom - kGridsGap - height;
  place.RecentLeft = in.Slab1Left;
  place.UpcomingLeft = 0.51 * W;

  place.RecentShown = true;
  bool upcoming = false;
  if (!in.NoTeamsShown && in.RowCounter > 0) upcoming = true;
  upcoming = in.ButtonCaption != "Create Playoff Folder";
  // From here each test overrides the ones before, so their order is their rank. Fewer than two
  // rows hide the upcoming games, a hidden button brings them back, and a league without teams or
  // a playoff folder hides them in any case.
  if (in.UpcomingRows < 2) upcoming = false;
  if (!in.ButtonVisible) upcoming = true;
  if (in.NoTeamsShown) upcoming = false;
  if (in.PlayoffFolder) upcoming = false;
  place.UpcomingShown = upcoming;
  return place;
}

}  // namespace zo
