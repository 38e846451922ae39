// The update of an imported game: six steps over the box record and the two loaded teams.
#include "season/GameImport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/TeamRecord.h"
#include "session/GameAccess.h"
#include "season/GameBoxCopy.h"
#include "season/LeaderBoardsUpdate.h"
#include "season/PostGameUpdate.h"
#include "season/RecordsBookUpdate.h"
#include "season/StandingsUpdate.h"
#include "season/TeamGameTotals.h"
#include "rosters/TeamSave.h"
#include "season/Top40Update.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;
constexpr std::string_view kInjuryFile = "ZoInjuryHistory";

std::size_t At(int i) { return static_cast<std::size_t>(i); }
// The box's tables are indexed from 0: side 1 is [0], roster slot 1 is [0].
std::size_t Box(int i) { return static_cast<std::size_t>(i - 1); }

// The notes a step added, from `from` on.
std::vector<std::string> NotesSince(const PostGameWork& work, std::size_t from) {
  return {work.notes.begin() + static_cast<std::ptrdiff_t>(std::min(from, work.notes.size())), work.notes.end()};
}

int Points(const StatLine& line) { return line.Points(); }

bool FouledOut(const Session& s, const StatLine& line) {
  const int limit = Rules(s).FoulOutLimit;
  return limit != 0 && line.PersonalFouls == limit;
}

template <class T>
T Limited(T value, T low, T high) {
  return std::clamp(value, low, high);
}

// The player's game line of the box.
const StatLine& BoxLine(const GameBoxRecord& box, int side, int slot) { return box.PlayerStats[Box(side)][Box(slot)]; }

// The five additions to the rating bases, in the box's order.
std::array<std::uint8_t, 5> RatingBaseAdditions(const GameBoxRecord& box, int side, int slot) {
  const std::size_t i = Box(side), k = Box(slot);
  return {box.OffensivePossessionCounts[i][k], box.DefensivePossessionCounts[i][k], box.OnCourtAssists[i][k],
          box.OffensiveReboundChances[i][k], box.DefensiveReboundChances[i][k]};
}

void AddSeasonLine(StatLine& season, const StatLine& game, bool flagrants, PostGameWork& work) {
  const char* what = "A player's season total";
  AddHeld(season.Games, game.Games, what, work);
  AddHeld(season.GamesStarted, game.GamesStarted, what, work);
  AddHeld(season.FieldGoalsAttempted, game.FieldGoalsAttempted, what, work);
  AddHeld(season.FieldGoalsMade, game.FieldGoalsMade, what, work);
  AddHeld(season.ThreesAttempted, game.ThreesAttempted, what, work);
  AddHeld(season.ThreesMade, game.ThreesMade, what, work);
  AddHeld(season.FreeThrowsAttempted, game.FreeThrowsAttempted, what, work);
  AddHeld(season.FreeThrowsMade, game.FreeThrowsMade, what, work);
  AddHeld(season.Rebounds, game.Rebounds, what, work);
  AddHeld(season.OffensiveRebounds, game.OffensiveRebounds, what, work);
  AddHeld(season.Assists, game.Assists, what, work);
  AddHeld(season.Blocks, game.Blocks, what, work);
  AddHeld(season.Steals, game.Steals, what, work);
  AddHeld(season.Turnovers, game.Turnovers, what, work);
  AddHeld(season.Disqualifications, game.Disqualifications, what, work);
  AddHeld(season.PersonalFouls, game.PersonalFouls, what, work);
  AddHeld(season.Minutes, game.Minutes, what, work);
  AddHeld(season.Dunks, game.Dunks, what, work);
  AddHeld(season.Technicals, game.Technicals, "A player's technicals", work);
  AddHeld(season.GameMvps, game.GameMvps, "A player's game MVPs", work);
  if (flagrants) AddHeld(season.Flagrant2Fouls, game.Flagrant2Fouls, "A player's flagrant fouls", work);
}

void CountDoubles(PlayerRecord& p, const StatLine& game, PostGameWork& work) {
  const int tens = (Points(game) >= 10) + (game.Rebounds >= 10) + (game.Assists >= 10) + (game.Steals >= 10) +
                   (game.Blocks >= 10);
  if (tens == 2) AddHeld(p.DoubleDoubles, 1, "A player's double-doubles", work);
  if (tens == 3) AddHeld(p.TripleDoubles, 1, "A player's triple-doubles", work);
  if (tens == 4) AddHeld(p.QuadDoubles, 1, "A player's quadruple-doubles", work);
}

// The box's four signed tallies into the season values: each game value limited to
// -2000..2000 (and written back into the box), the second tally's season value first held
// within -20000..20000.
void AddSignedTallies(PlayerRecord& p, GameBoxRecord& box, int side, int slot, PostGameWork& work) {
  for (std::size_t c = 0; c < box.PlayerGameCounters.size(); ++c) {
    std::int16_t& game = box.PlayerGameCounters[c][Box(side)][Box(slot)];
    game = Limited<std::int16_t>(game, -2000, 2000);
    std::int16_t& season = p.SeasonBoxCounters[c][0];
    if (c == 1) season = Limited<std::int16_t>(season, -20000, 20000);
    AddHeld(season, game, "A player's season tally", work);
  }
}

void AddPeriodFigures(PlayerRecord& p, const GameBoxRecord& box, int side, int slot, bool won, PostGameWork& work) {
  for (int period = 1; period <= GameBoxRecord::kTallyPeriods; ++period) {
    const int tenths = box.PeriodPlayingTimes[Box(period)][Box(side)][Box(slot)];
    if (tenths <= 0) continue;
    const std::size_t k = Box(period);
    AddHeld(p.PeriodGames[k], 1, "A player's games in a period", work);
    AddHeld(p.PeriodMinutes[k], WholeMinutes(tenths), "A player's minutes in a period", work);
    AddHeld(p.PeriodScoring[k], box.PeriodPoints[Box(period)][Box(side)][Box(slot)], "A player's points in a period", work);
    AddHeld(won ? p.GamesWonByPosition[k] : p.GamesLostByPosition[k], 1, "A player's games won or lost in a period",
            work);
  }
}

void SetGameLine(StatLine& to, const StatLine& from) {
  game_box::CopyCounts(from, to);
  to.Technicals = from.Technicals;
  to.GameMvps = from.GameMvps;
}

// Team entry of the opponents' shots for each player shot kind 0..15.
constexpr std::array<int, 16> kOpponentShotEntry = {0, 1, 8, 3, 4, 5, 6, 7, 9, 10, 17, 12, 13, 14, 15, 16};

// A team record's play counts by kind 0..10 and its defense-type counts by setting 0..4: the
// file keeps them as one run of two-byte counts, the record here as the counted entries and
// the spare ones after them.
std::int16_t& PlayKindCount(TeamRecord& t, std::size_t kind) {
  return kind < t.OffensePlayCounts.size() ? t.OffensePlayCounts[kind] : t.Spare666[kind - t.OffensePlayCounts.size()];
}
std::int16_t& DefenseTypeCount(TeamRecord& t, std::size_t setting) {
  return setting < t.DefenseTypeCounts.size() ? t.DefenseTypeCounts[setting] : t.Spare704;
}

}  // namespace

std::vector<std::string> ImportPlayerSeasonStatistics(Session& s, GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  const Game& g = s.game;
  const bool suspensions = box.SuspensionMarker == GameBoxRecord::kMarker;
  const bool flagrants = box.StatExtrasMarker == GameBoxRecord::kMarker;
  const bool periods = box.PeriodTallyMarker == GameBoxRecord::kMarker;
  for (int side = 1; side <= 2; ++side) {
    const int own = g.Side(side).GameScores, opponent = g.Side(OtherSide(side)).GameScores;
    const bool won = own > opponent;  // a tie counts as lost
    const std::size_t i = Box(side);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      const std::size_t k = Box(slot);
      const StatLine& line = BoxLine(box, side, slot);
      for (int position = 1; position <= 5; ++position)
        AddHeld(p.MinutesByPosition[1][Box(position)], box.GameMinutesByPosition[Box(position)][i][k],
                "A player's minutes by position", work);
      AddHeld(p.PlusMinus, box.PlusMinus[i][k], "A player's plus-minus", work);
      if (suspensions) p.SuspensionGames = box.SuspensionGames[i][k];
      const auto bases = RatingBaseAdditions(box, side, slot);
      AddHeld(p.ShotShareBase, bases[0], "A player's shot-share base", work);
      AddHeld(p.BlockPctBase, bases[1], "A player's block base", work);
      AddHeld(p.AssistShareBase, bases[2], "A player's assist-share base", work);
      AddHeld(p.OffensiveReboundPctBase, bases[3], "A player's offensive-rebound base", work);
      AddHeld(p.DefensiveReboundPctBase, bases[4], "A player's defensive-rebound base", work);
      AddSeasonLine(p.Stats[1], line, flagrants, work);
      // A game played here counts a foul-out by the league's limit, not in the game line, so a
      // box of this program carries none there: the foul-out is counted once either way.
      if (line.Disqualifications == 0 && FouledOut(s, line))
        AddHeld(p.Stats[1].Disqualifications, 1, "A player's disqualifications", work);
      AddHeld(p.FlagrantFouls[0], box.FlagrantFouls[i][k], "A player's flagrant fouls", work);
      if (box.EjectedFlags[i][k] == 1) AddHeld(p.Stats[1].Ejections, 1, "A player's ejections", work);
      for (int kind = 0; kind < GameBoxRecord::kShotKinds; ++kind)
        AddHeld(p.ShotCounts[0][At(kind)], box.ShotCounts[At(kind)][i][k], "A player's season shots", work);
      AddSignedTallies(p, box, side, slot, work);
      if (line.Minutes > 0) AddHeld(won ? p.GamesWon : p.GamesLost, 1, "A player's games won or lost", work);
      if (periods) AddPeriodFigures(p, box, side, slot, won, work);
      RaiseGameHighs(p, line, work);
      CountDoubles(p, line, work);
      if (box.PlayingTimes[i][k] > 0) AddHomeOrRoadSplit(p, side, line, FouledOut(s, line), work);
    }
    s.SideTeams[At(side)] = box.Teams[i];
  }
  return NotesSince(work, from);
}

std::vector<std::string> ImportTeamSeasonTallies(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    const std::size_t own = Box(side), other = Box(OtherSide(side));
    AddHeld(t.TeamTurnovers, box.TeamTurnovers[own], "A team's season team turnovers", work);
    AddHeld(t.OpponentTeamTurnovers, box.TeamTurnovers[other], "A team's opponents' team turnovers", work);
    AddHeld(t.TeamRebounds, box.TeamRebounds[own], "A team's season team rebounds", work);
    AddHeld(t.OpponentTeamRebounds, box.TeamRebounds[other], "A team's opponents' team rebounds", work);
  }
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    const std::size_t other = Box(OtherSide(side));
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
      for (int kind = 0; kind < GameBoxRecord::kShotKinds; ++kind)
        AddHeld(t.ShotCounts[At(kOpponentShotEntry[At(kind)])], box.ShotCounts[At(kind)][other][Box(slot)],
                "A team's opponents' shots", work);
  }
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    const std::size_t column = At(side);  // column 0 of the box's usage tables is no side's
    for (std::size_t kind = 0; kind < box.PlayKindCounts.size(); ++kind)
      AddHeld(PlayKindCount(t, kind), box.PlayKindCounts[kind][column], "A team's plays by kind", work);
    for (std::size_t setting = 0; setting < 5; ++setting) {
      AddHeld(DefenseTypeCount(t, setting), box.DefenseTypeUsageCounts[setting][column], "A team's defense types used",
              work);
      AddHeld(t.DefensePressureCounts[setting], box.PressureUsageCounts[setting][column], "A team's pressure used", work);
      AddHeld(t.DefenseHelpCounts[setting], box.HelpUsageCounts[setting][column], "A team's help defense used", work);
    }
    for (std::size_t type = 0; type < 3; ++type)
      for (std::size_t rating = 0; rating <= 10; ++rating)
        for (std::size_t coverage = 0; coverage < 6; ++coverage)
          AddHeld(t.CoverageCounts[coverage][rating][type], box.CoverageShotCounts[coverage][rating][type][column],
                  "A team's coverage tallies", work);
  }
  return NotesSince(work, from);
}

std::vector<std::string> ImportCurrentGameLines(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  Game& g = s.game;
  League& league = s.league;
  g.PlayoffGame = box.PlayoffGame == "Y";
  if (g.PlayoffGame) {
    league.PlayoffBracket = box.PlayoffBracket;
    league.PlayoffSeries = box.PlayoffSeries;
    league.PlayoffRound = box.PlayoffRound;
    league.PlayoffGameNumber = box.PlayoffGameNumber;
    // A series' first game starts both rosters' series totals from nothing.
    ClearSeriesAtSeriesStart(s);
  }
  for (int side = 1; side <= 2; ++side)
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      const std::size_t i = Box(side), k = Box(slot);
      StatLine& game = p.Stats[2];
      SetGameLine(game, BoxLine(box, side, slot));
      for (std::size_t c = 0; c < box.PlayerGameCounters.size(); ++c) p.SeasonBoxCounters[c][1] = box.PlayerGameCounters[c][i][k];
      // The records book reads the game's shots by kind from here.
      for (int kind = 0; kind < GameBoxRecord::kShotKinds; ++kind) p.ShotCounts[1][At(kind)] = box.ShotCounts[At(kind)][i][k];
      if (g.PlayoffGame) AddGameToSeriesTotals(p, game, FouledOut(s, game), work);
    }
  return NotesSince(work, from);
}

std::vector<std::string> ImportTeamTotalsAndStandings(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  Game& g = s.game;
  // The team game totals into the season statistics, once. What the totals hold at a limit
  // they note in the box log, which is kept aside meanwhile (it drops its oldest lines when full).
  std::vector<std::string> log;
  log.swap(s.box.Log);
  g.GameOver = true;
  g.TeamTotalsPosted = false;
  SumTeamGameTotals(s);
  g.GameOver = false;
  log.swap(s.box.Log);
  for (std::string& note : log) {
    work.notes.push_back(note);
    s.box.Note(std::move(note));
  }
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    AddHeld(t.TurnoverPctBases[0], box.TeamPossessions[Box(side)], "A team's season possessions", work);
    AddHeld(t.TurnoverPctBases[2], box.OpponentPossessions[Box(side)], "A team's opponents' season possessions", work);
  }
  // The standings as a game played here counts them, over this game: overtime from the box,
  // neutral courts from the league's rules.
  const int periods = Rules(s).PeriodsPerGame;
  g.Period = static_cast<std::int16_t>(box.Overtime == 1 ? periods + 1 : periods);
  g.NeutralCourt = Rules(s).NeutralCourts == 1;
  for (int side = 1; side <= 2; ++side) g.Side(side).HalftimeScores = box.HalftimeScores[Box(side)];
  UpdateStandings(s, work);
  return NotesSince(work, from);
}

std::vector<std::string> ImportInjuriesAndGameDate(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  Game& g = s.game;
  // The date first: the history lines name it.
  g.SeasonMonth = box.SeasonMonth;
  g.GameDay = box.GameDay;
  g.GameYear = box.GameYear;
  g.GameMonth = box.GameMonth;
  std::string lines;
  for (int side = 1; side <= 2; ++side)
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      const std::size_t i = Box(side), k = Box(slot);
      SetHeld(g.Player(side, slot).PlayingTimes, box.PlayingTimes[i][k], "A player's playing time", work);
      PlayerRecord& p = SidePlayer(s, side, slot);
      p.InjuryReturnMonth = box.InjuryReturnMonths[i][k];
      p.InjuryReturnDay = box.InjuryReturnDays[i][k];
      if (box.PlayingTimes[i][k] > 0 && p.InjuryReturnMonth != 0) lines += InjuryLogLine(s, side, slot);
    }
  if (!lines.empty())
    work.commit.Append(kInjuryFile, reinterpret_cast<const std::uint8_t*>(lines.data()), lines.size());
  return NotesSince(work, from);
}

std::vector<std::string> ImportRecordsLeadersAndHighs(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  const std::size_t from = work.notes.size();
  Game& g = s.game;
  PostGameSteps books;
  books.UpdatePlayerRecords = UpdatePlayerRecords;
  books.UpdateTeamRecords = UpdateTeamRecords;
  UpdateRecordsBooks(s, books, work);
  UpdateLastGameSummary(s, work);
  UpdateLeaderBoards(s, work);
  UpdateTop40Performances(s, work);

  // The team game totals of the side's own players who played.
  for (int side = 1; side <= 2; ++side) {
    StatLine sum;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot) || g.Player(side, slot).PlayingTimes < 1) continue;
      const StatLine& line = SidePlayer(s, side, slot).Stats[2];
      const char* what = "A team's game total";
      AddHeld(sum.FieldGoalsAttempted, line.FieldGoalsAttempted, what, work);
      AddHeld(sum.FieldGoalsMade, line.FieldGoalsMade, what, work);
      AddHeld(sum.ThreesAttempted, line.ThreesAttempted, what, work);
      AddHeld(sum.ThreesMade, line.ThreesMade, what, work);
      AddHeld(sum.FreeThrowsAttempted, line.FreeThrowsAttempted, what, work);
      AddHeld(sum.FreeThrowsMade, line.FreeThrowsMade, what, work);
      AddHeld(sum.Rebounds, line.Rebounds, what, work);
      AddHeld(sum.Assists, line.Assists, what, work);
      AddHeld(sum.Turnovers, line.Turnovers, what, work);
      AddHeld(sum.Steals, line.Steals, what, work);
      AddHeld(sum.Blocks, line.Blocks, what, work);
      AddHeld(sum.PersonalFouls, line.PersonalFouls, what, work);
    }
    StatLine& total = g.Side(side).TeamGameStatLines;
    total.FieldGoalsAttempted = sum.FieldGoalsAttempted;
    total.FieldGoalsMade = sum.FieldGoalsMade;
    total.ThreesAttempted = sum.ThreesAttempted;
    total.ThreesMade = sum.ThreesMade;
    total.FreeThrowsAttempted = sum.FreeThrowsAttempted;
    total.FreeThrowsMade = sum.FreeThrowsMade;
    total.Rebounds = sum.Rebounds;
    total.Assists = sum.Assists;
    total.Turnovers = sum.Turnovers;
    total.Steals = sum.Steals;
    total.Blocks = sum.Blocks;
    total.PersonalFouls = sum.PersonalFouls;
  }
  for (int side = 1; side <= 2; ++side) {
    s.SideTeams[At(side)] = box.Teams[Box(side)];
    g.Side(side).GameScores = box.FinalScores[Box(side)];
  }
  RaiseTeamGameHighsAndLows(s, work);
  return NotesSince(work, from);
}

std::string UpdateTeamAndPlayerData(Session& s, GameBoxRecord& box, PostGameWork& work) {
  for (int side = 1; side <= 2; ++side) {
    const int team = box.Teams[Box(side)];
    if (team < 1 || team > kLeagueTeamSlots || !IsTeamNumber(s, team))
      return "The game's " + std::string(side == 1 ? "visitor" : "home team") + " is team number " +
             std::to_string(team) + ", which is no team of this league; the game was not counted.";
  }
  Game& g = s.game;
  // The imported game is the current game: nothing of the game before it stays.
  for (int side = 1; side <= 2; ++side) {
    g.Side(side) = GameSide{};
    g.Side(side).GameScores = box.FinalScores[Box(side)];
    for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p) g.Side(side).PeriodScores[At(p)] = box.PeriodScores[Box(side)][Box(p)];
    g.Side(side).TeamRebounds = box.TeamRebounds[Box(side)];
    g.Side(side).TeamTurnovers = box.TeamTurnovers[Box(side)];
  }
  g.GameMode = "L";
  // The winner (a tie goes to the visitor) is read from the final scores by every step
  // (`WinnerSideOf`). Each step's notes stay in `work.notes`.
  ImportPlayerSeasonStatistics(s, box, work);
  ImportTeamSeasonTallies(s, box, work);
  ImportCurrentGameLines(s, box, work);
  ImportTeamTotalsAndStandings(s, box, work);
  ImportInjuriesAndGameDate(s, box, work);
  ImportRecordsLeadersAndHighs(s, box, work);
  return {};
}

std::vector<std::string> AddImportedTeamSaves(Session& s, const GameBoxRecord& box, PostGameWork& work) {
  std::vector<std::string> refused;
  for (int side = 1; side <= 2; ++side) {
    const int team = box.Teams[Box(side)];
    s.SideTeams[At(side)] = team;
    const SaveTeamResult saved = AddTeamSave(s, side, team, work.commit);
    if (!saved.saved() && !saved.message.empty()) refused.push_back(saved.message);
  }
  return refused;
}

}  // namespace zo
