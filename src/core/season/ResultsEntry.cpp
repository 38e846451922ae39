#include "season/ResultsEntry.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "season/PostGameUpdate.h"
#include "data/ScheduleCalendar.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr std::size_t kLeaderWidth = 20;
constexpr std::size_t kWinLossWidth = 7;

ScheduleGameRecord* PlayedEntry(Session& s) {
  League& league = s.league;
  const int i = league.ScheduleIndex;
  if (i < 1 || i > league.ScheduleCount || i >= static_cast<int>(league.ScheduleTable.size())) return nullptr;
  return &league.ScheduleTable[At(i)];
}

}  // namespace

int LeaderValue(const StatLine& l, LeaderStat stat) {
  switch (stat) {
    case LeaderStat::Points: return l.Points();
    case LeaderStat::Rebounds: return l.Rebounds;
    case LeaderStat::Assists: return l.Assists;
    case LeaderStat::Steals: return l.Steals;
    case LeaderStat::Blocks: return l.Blocks;
  }
  return 0;
}

std::string GameLeaderText(const Session& s, LeaderStat stat) {
  int best = 0;
  const PlayerRecord* leader = nullptr;
  for (int side = 1; side <= 2; ++side)
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = SidePlayer(s, side, slot);
      const int v = LeaderValue(p.Stats[2], stat);
      if (v > best) {
        best = v;
        leader = &p;
      }
    }
  if (!leader) return FixedText("", kLeaderWidth);
  return FixedText(RTrim(leader->ShortName) + " " + CStr(best), kLeaderWidth);
}

std::string PaddedWinLossText(int wins, int losses) {
  std::string w = CStr(wins), l = CStr(losses);
  if (w.size() < 3) w.insert(0, 3 - w.size(), ' ');
  if (l.size() < 3) l.append(3 - l.size(), ' ');
  return FixedText(w + "-" + l, kWinLossWidth);
}

std::string PlainWinLossText(int wins, int losses) { return CStr(wins) + "-" + CStr(losses); }

void FillScheduleEntry(Session& s, PostGameWork& work) {
  ScheduleGameRecord* entry = PlayedEntry(s);
  if (!entry) return;
  const Game& g = s.game;
  ScheduleGameRecord& e = *entry;
  e.Status = "P";
  for (int side = 1; side <= 2; ++side) {
    e.CoachTypes[At(side - 1)] = FixedText(g.Side(side).CoachTypes, 1);
    e.Scores[At(side - 1)] = g.Side(side).GameScores;
    const TeamRecord& t = SideTeam(s, side);
    e.WinLossRecords[At(side - 1)] = PaddedWinLossText(t.Wins, t.Losses);
  }
  if (g.Period > Rules(s).PeriodsPerGame) e.Overtime = 1;
  e.PointsLeader = GameLeaderText(s, LeaderStat::Points);
  e.ReboundsLeader = GameLeaderText(s, LeaderStat::Rebounds);
  e.AssistsLeader = GameLeaderText(s, LeaderStat::Assists);
  e.StealsLeader = GameLeaderText(s, LeaderStat::Steals);
  e.BlocksLeader = GameLeaderText(s, LeaderStat::Blocks);
  e.PlayoffGame = g.PlayoffGame ? "Y" : "N";

  // After a game somebody coached or watched, the scheduled-games run starts no further
  // selected game by itself.
  const bool watched = g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H" || Setup(s).ViewComputerGames == 1;
  if (!watched) return;
  League& league = s.league;
  const int last = std::min(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int i = 1; i <= last; ++i)
    if (TrimView(league.ScheduleTable[At(i)].Status) == "N") {
      league.ScheduleTable[At(i)].Status = "U";
      work.releasedSelections.push_back(i);
    }
}

void FillResultsRecord(Session& s, PostGameWork& work) {
  Game& g = s.game;
  ScheduleGameRecord& r = work.result;
  const int month = CalendarMonthAtPosition(g.SeasonMonth);
  r.Month = static_cast<std::uint8_t>(month);
  r.Day = static_cast<std::uint8_t>(g.GameDay);
  r.SavedDate = FixedText(work.savedDate, 12);
  r.GameType = "R";
  if (const ScheduleGameRecord* entry = PlayedEntry(s)) r.GameType = FixedText(entry->GameType, 1);
  r.Overtime = g.Period > Rules(s).PeriodsPerGame ? 1 : 0;
  r.PlayoffGame = g.PlayoffGame ? "Y" : "N";
  r.PointsLeader = GameLeaderText(s, LeaderStat::Points);
  r.ReboundsLeader = GameLeaderText(s, LeaderStat::Rebounds);
  r.AssistsLeader = GameLeaderText(s, LeaderStat::Assists);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = SideTeam(s, side);
    const std::string text = PlainWinLossText(t.Wins, t.Losses);
    r.WinLossRecords[At(side - 1)] = FixedText(text, kWinLossWidth);
    g.Side(side).WinLossTexts = text;
    r.Teams[At(side - 1)] = static_cast<std::int16_t>(s.SideTeams[At(side)]);
    r.Scores[At(side - 1)] = g.Side(side).GameScores;

    const GameSide& gs = g.Side(side);
    const StatLine& t2 = gs.TeamGameStatLines;
    const int totals[12] = {t2.FieldGoalsAttempted, t2.FieldGoalsMade,  t2.ThreesAttempted,
                            t2.ThreesMade,          t2.FreeThrowsAttempted, t2.FreeThrowsMade,
                            t2.Rebounds + gs.TeamRebounds, t2.Assists, t2.Turnovers + gs.TeamTurnovers,
                            t2.Steals,              t2.Blocks,          t2.PersonalFouls};
    for (int stat = 1; stat <= 12; ++stat) {
      std::uint8_t& field = r.TeamTotals[At(2 * (stat - 1) + side)];
      SetHeld(field, totals[stat - 1] < 0 ? 0 : totals[stat - 1], "A team total of the results record", work);
    }
  }
  r.BoxFileName = FixedText(g.BoxFileName, 15);
}

}  // namespace zo
