// The front page's The Best view: the players' single-game highs from the league's top
// performances, the teams' highs from the results in memory, the three All-Star teams and
// the first fifteen of the MVP race.
#include <algorithm>

#include "app/LeaderPanel.h"
#include "app/LeaderPanelCells.h"
#include "data/RecordFile.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Top40Performances.h"
#include "reports/league/LeagueRankings.h"

namespace zo {

namespace {

using panel::Cell;
using panel::Favourite;
using panel::Round;
using panel::Share;

// A box's title: box 1 at the column's top, a later one 0.4 of a cell below where the next
// row of the box above would go (exactly over the box above's title when that one is empty).
void BoxTitle(LeaderPanelModel& m, const char* caption, double width, bool first) {
  const double top = first ? m.LayoutTop : m.LayoutTop + 0.4 * m.Current().Height;
  Cell(m, caption, width, 2);
  LeaderPanelModel::Header(m.Current());
  m.Place(m.LayoutLeft, top);
  m.FrameStart();
}

// The league team a top performance's game text names: the last one whose abbreviation,
// trimmed, is the text's first three characters, trimmed; 0 when none.
int TeamByAbbreviation(const League& league, const std::string& gameText) {
  const std::string abbreviation = Trim(Left(gameText, 3));
  int found = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague == 1 && Trim(team.Abbreviation) == abbreviation) found = t;
  }
  return found;
}

void PlayerHighs(LeaderPanelModel& m, const League& league, const PanelGeometry& g, const Top40Record& top) {
  struct Box {
    const char* title;
    int limit;
  };
  static const Box kBoxes[] = {{"High Scoring Games", 10}, {"High Rebound Games", 5}, {"High Assist Games", 5},
                               {"High Steal Games", 5}, {"High Block Games", 5}};
  const double w = g.W;
  m.LayoutTop = 298;
  for (int b = 0; b < 5; ++b) {
    const int category = b + 1;
    m.LayoutLeft = Round(g.Slab1Left);
    BoxTitle(m, kBoxes[b].title, Share(0.34, w), b == 0);
    int rows = 0;
    for (int rank = 1; rank <= kTop40Ranks && rows < kBoxes[b].limit; ++rank) {
      const std::size_t at = Top40Record::Index(category, rank);
      const float value = top.Values[at];
      if (!(value > 0)) continue;
      ++rows;
      Cell(m, Str(value) + " ", Share(0.03, w), 1);
      m.LayoutTop = Round(m.NextRowTop());
      m.LayoutLeft = Round(m.Cell(1).Left);
      m.Place(m.LayoutLeft, m.LayoutTop);
      // Each cell leaves the corner where a next row would go, which the next box starts from.
      m.LayoutTop = Round(m.Current().Top + m.Current().Height - 8);
      Cell(m, " " + Trim(top.PlayerNames[at]) + " ", Share(0.15, w), 0);
      m.PlaceBeside();
      m.LayoutTop = Round(m.Current().Top + m.Current().Height - 8);
      Cell(m, Trim(top.GameTexts[at]) + " ", Share(0.16, w), 0);
      m.PlaceBeside();
      m.RowBox(3, top.BoxFiles[at]);
      Favourite(m, league, TeamByAbbreviation(league, top.GameTexts[at]), 3);
    }
    m.FrameStop();
  }
}

void TeamHighs(LeaderPanelModel& m, const League& league, const PanelGeometry& g) {
  struct Box {
    const char* title;
    int stat;  // 0 the final points, else the results record's team-totals statistic
    int start;
    int limit;
  };
  static const Box kBoxes[] = {{"High Scoring Games - Team", 0, 299, 10},
                               {"High Rebound Games - Team", 7, 199, 5},
                               {"High Assist Games - Team", 8, 99, 5},
                               {"High Steal Games - Team", 10, 199, 5},
                               {"High Block Games - Team", 11, 199, 5}};
  const double w = g.W;
  const int count = std::min(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  auto team = [&league](int t) -> const TeamRecord* {
    return t >= 1 && t <= kLeagueTeamSlots ? &league.TeamTable[static_cast<std::size_t>(t)] : nullptr;
  };
  m.LayoutTop = Round(g.Slab1Top);
  for (int b = 0; b < 5; ++b) {
    const Box& box = kBoxes[b];
    auto value = [&box](const ScheduleGameRecord& game, int side) -> int {
      if (box.stat == 0) return game.Scores[static_cast<std::size_t>(side)];
      return game.TeamTotals[static_cast<std::size_t>(2 * (box.stat - 1) + side + 1)];
    };
    m.LayoutLeft = Round(0.36 * g.PanelWidth);
    BoxTitle(m, box.title, Share(0.34, w), b == 0);
    // From the start value down, the results in the order they were saved; a value above
    // every game's is passed over at once rather than by a scan that finds nothing.
    int highest = 0;
    for (int r = 1; r <= count; ++r)
      for (int side = 0; side < 2; ++side) highest = std::max(highest, value(league.ScoresTable[static_cast<std::size_t>(r)], side));
    int rows = 0;
    for (int v = std::min(box.start, highest); v >= 1 && rows < box.limit; --v) {
      for (int r = 1; r <= count && rows < box.limit; ++r) {
        const ScheduleGameRecord& game = league.ScoresTable[static_cast<std::size_t>(r)];
        const int side = value(game, 0) == v ? 0 : value(game, 1) == v ? 1 : -1;
        if (side < 0) continue;
        // A results record's team numbers index the team table as stored: outside it, no row.
        const int rowTeam = game.Teams[static_cast<std::size_t>(side)];
        const TeamRecord* t = team(rowTeam);
        if (!t) continue;
        ++rows;
        const TeamRecord* visitor = team(game.Teams[0]);
        const TeamRecord* home = team(game.Teams[1]);
        Cell(m, Str(v) + " ", Share(0.04, w), 1);
        m.LayoutTop = Round(m.NextRowTop());
        m.LayoutLeft = Round(0.36 * g.PanelWidth);
        m.Place(m.LayoutLeft, m.LayoutTop);
        m.LayoutTop = Round(m.Current().Top + m.Current().Height - 8);
        Cell(m, " " + FixedText(t->City, 20) + " ", Share(0.14, w), 0);
        m.PlaceBeside();
        m.LayoutTop = Round(m.Current().Top + m.Current().Height - 8);
        Cell(m,
             (visitor ? Trim(visitor->Abbreviation) : "") + " vs " + (home ? Trim(home->Abbreviation) : "") + " " +
                 CStr(static_cast<int>(game.Month)) + "/" + CStr(static_cast<int>(game.Day)),
             Share(0.16, w), 0);
        m.PlaceBeside();
        m.RowBox(3, Trim(game.BoxFileName));
        Favourite(m, league, rowTeam, 3);
      }
    }
    m.FrameStop();
  }
}

void PlayerColours(LeaderPanelModel& m, const League& league, int player, int cells) {
  if (player < 1 || player >= static_cast<int>(league.PlayerDatabase.size())) return;
  Favourite(m, league, league.PlayerDatabase[static_cast<std::size_t>(player)].TeamNumber, cells);
}

void Awards(LeaderPanelModel& m, const League& league, const PanelGeometry& g, const BestViewInputs& in) {
  const double w = g.W, boxWidth = Share(0.275, w, 21);
  const AllStarResult allStars = in.RankAllStars ? in.RankAllStars() : AllStarResult{};
  m.LayoutLeft = Round(0.715 * g.PanelWidth);
  m.LayoutTop = Round(m.Cell(1).Top);
  panel::Title(m, "All-Stars", boxWidth, m.LayoutLeft, m.LayoutTop);
  m.FrameStart();
  static const char* const kTeams[] = {"First Team", "Second Team", "Third Team"};
  for (int k = 1; k <= 3; ++k) {
    panel::Title(m, kTeams[k - 1], boxWidth, m.LayoutLeft, 0);
    m.Place(m.LayoutLeft, m.NextRowTop());
    for (int p = 1; p <= 5; ++p) {
      const std::vector<AwardCandidate>& list = allStars.AllStarCandidates[static_cast<std::size_t>(p)];
      const AwardCandidate c = static_cast<int>(list.size()) >= k ? list[static_cast<std::size_t>(k - 1)] : AwardCandidate{};
      Cell(m, league.PositionAbbreviations[static_cast<std::size_t>(p)] + " ", Share(0.04, w, 7), 1);
      m.Place(m.LayoutLeft, m.NextRowTop());
      Cell(m, " " + c.text, Share(0.235, w, 7), 0);
      m.PlaceBeside();
      m.RowClick(2, CellClick::Player, c.player);
      PlayerColours(m, league, c.player, 2);
    }
  }
  m.FrameStop();

  const MvpResult mvp = in.RankMvp ? in.RankMvp() : MvpResult{};
  m.LayoutTop = Round(m.Current().Top + 1.4 * m.Cell(1).Height);
  panel::Title(m, "League MVP", boxWidth, m.LayoutLeft, m.LayoutTop);
  m.FrameStart();
  for (int k = 1; k <= 15 && k <= static_cast<int>(mvp.MvpCandidates.size()); ++k) {
    const AwardCandidate& c = mvp.MvpCandidates[static_cast<std::size_t>(k - 1)];
    // A place without a text holds no meaningful index: no row.
    if (c.text.size() <= 2) continue;
    Cell(m, CStr(k) + " ", Share(0.03, w, 7), 1);
    m.Place(m.LayoutLeft, m.NextRowTop());
    Cell(m, " " + c.text.substr(2), Share(0.245, w, 7), 0);
    m.PlaceBeside();
    m.RowClick(2, CellClick::Player, c.player);
    PlayerColours(m, league, c.player, 2);
  }
  m.FrameStop();
}

}  // namespace

LeaderPanelModel DrawOpeningBest(const League& league, const PanelGeometry& g, const BestViewInputs& in) {
  LeaderPanelModel m;
  if (in.ScoresBytes < 10) {
    Cell(m, "No Games Played", Share(0.33, g.W), 2);
    LeaderPanelModel::Header(m.Current());
    m.Place(Round(g.Slab1Left), 298);
    return m;
  }
  static const Top40Record kEmpty{};
  PlayerHighs(m, league, g, in.Top40 ? *in.Top40 : kEmpty);
  TeamHighs(m, league, g);
  Awards(m, league, g, in);
  return m;
}

LeaderPanelModel DisplayOpeningBest(const League& league, const PanelGeometry& g) {
  BestViewInputs in;
  in.ScoresBytes = ScoresFileBytes(league);
  Top40Record top;
  if (in.ScoresBytes >= 10) {
    try {
      top = LoadTop40Performances(league.LeagueFolder);
    } catch (const FileError&) {
      top = Top40Record{};  // unreadable: empty ranks
    }
  }
  in.Top40 = &top;
  in.RankAllStars = [&league] { return RankAllStars(league, {.ComputeOnly = true, .QuietReport = true}); };
  in.RankMvp = [&league] { return RankMvpCandidates(league, {.ComputeOnly = true, .QuietReport = true}); };
  return DrawOpeningBest(league, g, in);
}

}  // namespace zo
