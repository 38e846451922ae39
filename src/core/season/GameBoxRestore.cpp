// A box record put back into the game: its check before a resume, and the state, the players'
// values and the defensive settings it holds, as much as the load's mode asks for.
#include "season/GameBox.h"
#include "season/BoxDefenseRestore.h"

#include <cstdint>
#include <string>

#include "data/NumText.h"
#include "season/GameBoxCopy.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

using namespace game_box;

namespace {

void AddInto(std::int16_t& total, long long add) { total = Saturate<std::int16_t>(total + add); }

// The box's line of a game added into a replay-season line.
void AddStatLine(const StatLine& game, StatLine& season, bool flagrants) {
  AddInto(season.Games, game.Games);
  AddInto(season.GamesStarted, game.GamesStarted);
  AddInto(season.FieldGoalsAttempted, game.FieldGoalsAttempted);
  AddInto(season.FieldGoalsMade, game.FieldGoalsMade);
  AddInto(season.ThreesAttempted, game.ThreesAttempted);
  AddInto(season.ThreesMade, game.ThreesMade);
  AddInto(season.FreeThrowsAttempted, game.FreeThrowsAttempted);
  AddInto(season.FreeThrowsMade, game.FreeThrowsMade);
  AddInto(season.Rebounds, game.Rebounds);
  AddInto(season.OffensiveRebounds, game.OffensiveRebounds);
  AddInto(season.Assists, game.Assists);
  AddInto(season.Blocks, game.Blocks);
  AddInto(season.Steals, game.Steals);
  AddInto(season.Turnovers, game.Turnovers);
  AddInto(season.Disqualifications, game.Disqualifications);
  AddInto(season.PersonalFouls, game.PersonalFouls);
  AddInto(season.Minutes, game.Minutes);
  AddInto(season.Dunks, game.Dunks);
  if (flagrants) season.Flagrant2Fouls = Saturate<std::uint8_t>(season.Flagrant2Fouls + game.Flagrant2Fouls);
}
}  // namespace

std::string CheckGameBoxForRestore(const GameBoxRecord& box) {
  auto bad = [](const char* field, long long value) {
    return std::string(field) + " holds " + std::to_string(value);
  };
  if (!IsGameSide(box.OffenseSide)) return bad("OffenseSide", box.OffenseSide);
  if (!IsGameSide(box.DefenseSide) || box.DefenseSide == box.OffenseSide) return bad("DefenseSide", box.DefenseSide);
  if (box.PromptedSide > 2) return bad("PromptedSide", box.PromptedSide);
  if (box.FinalPeriod < 1) return bad("FinalPeriod", box.FinalPeriod);
  if (box.BallHandlerSlot > kSlots) return bad("BallHandlerSlot", box.BallHandlerSlot);
  for (int side = 0; side < kSides; ++side) {
    const int team = box.ShortTeamNumbers[At(side)] > 0 ? box.ShortTeamNumbers[At(side)] : box.Teams[At(side)];
    if (team < 0 || team >= kTeamTableSize) return bad("Teams", team);
    if (box.JumpBallPlayers[At(side)] > kSlots) return bad("JumpBallPlayers", box.JumpBallPlayers[At(side)]);
    for (int p = 0; p < kPositions; ++p) {
      if (box.Lineups[At(side)][At(p)] > kSlots) return bad("Lineups", box.Lineups[At(side)][At(p)]);
      if (box.StartingLineups[At(side)][At(p)] > kSlots) return bad("StartingLineups", box.StartingLineups[At(side)][At(p)]);
      if (box.DefensiveMatchups[At(side)][At(p)] > kPositions)
        return bad("DefensiveMatchups", box.DefensiveMatchups[At(side)][At(p)]);
    }
  }
  for (int p = 0; p < kPositions; ++p)
    if (box.DefenseMatchups[At(p)] > kPositions) return bad("DefenseMatchups", box.DefenseMatchups[At(p)]);
  return {};
}

namespace {

bool Marked(std::uint8_t marker) { return marker == GameBoxRecord::kMarker; }

void RestoreScoringLog(Game& g, const GameBoxRecord& box) {
  const int count = std::clamp<int>(box.ScoringLogCount, 0, GameBoxRecord::kScoringLogEntries);
  if (g.ScoringLog.size() <= At(count)) g.ScoringLog.resize(At(count) + 1);
  for (int k = 1; k <= count; ++k) {
    const ScoringEventRecord& in = box.ScoringLog[Index(k)];
    ScoringLogEntry& entry = g.ScoringLog[At(k)];
    entry.Scorer = in.Scorer;
    entry.Side = in.Side;
    entry.VisitorScore = in.VisitorScore;
    entry.HomeScore = in.HomeScore;
    entry.Period = in.Period;
    entry.Clock = in.Clock;
    entry.ShotLetter = in.ShotKind.empty() ? ' ' : in.ShotKind[0];
    entry.Points = in.Points;
  }
  g.ScoringLogCount = static_cast<std::int16_t>(count);
}

// The game state the record holds (everything a full load puts back, for a resumed game and
// an imported one alike).
void RestoreGameState(Session& s, GameBoxRecord& box) {
  Game& g = s.game;
  League& league = s.league;

  g.NeutralCourt = Marked(box.NeutralCourtMarker) && box.NeutralCourt == 1;
  g.OpeningTipWinner = Marked(box.OpeningTipMarker) ? box.OpeningTipWinner : std::int16_t{1};
  for (int side = 1; side <= kSides; ++side)
    for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p) {
      GameSide& gs = g.Side(side);
      const bool kept = Marked(box.PeriodShootingMarker);
      gs.PeriodFieldGoalsAttempted[At(p)] = kept ? box.PeriodFieldGoalsAttempted[Index(side)][Index(p)] : std::uint8_t{0};
      gs.PeriodFieldGoalsMade[At(p)] = kept ? box.PeriodFieldGoalsMade[Index(side)][Index(p)] : std::uint8_t{0};
    }

  g.InboundSpot = box.InboundSpot;
  g.MoveUpFlags[0] = box.MoveUpPending;
  g.TickerSequence = box.TickerSequence;
  g.InjuryNotes = RTrim(box.InjuryNotes);
  g.TechnicalNotes = RTrim(box.TechnicalNotes);
  g.EjectionNotes = RTrim(box.EjectionNotes);
  g.FlagrantFoulNotes = RTrim(box.FlagrantFoulNotes);
  g.PossessionArrow = box.PossessionArrow;
  for (int side = 1; side <= kSides; ++side) g.Side(side).JumpBallPlayers = box.JumpBallPlayers[Index(side)];

  g.GameMonth = box.GameMonth;
  g.SeasonMonth = box.SeasonMonth;
  g.TimesTied = box.TimesTied;
  g.GameDay = box.GameDay;
  g.GameYear = box.GameYear;
  // A game of January on is in the calendar year after the season's.
  if (g.SeasonMonth >= 5 && g.GameYear == league.TeamTable[1].SeasonYear) ++g.GameYear;

  for (int side = 1; side <= kSides; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    gs.TeamFouls = box.TeamFouls[i];
    gs.AutoSubFoulTroubleFlags = box.AutoSubFoulTroubleFlags[i];
    gs.AutoSubTiredFlags = box.AutoSubTiredFlags[i];
    gs.UseRotationGridFlags = box.UseRotationGridFlags[i];
    gs.TimeoutsLeft = box.TimeoutsLeft[i];
  }
  g.ScoringRunSide = box.ScoringRunSide;
  g.ScoringRunPoints = box.ScoringRunPoints;
  g.JumpBallWinner = box.JumpBallWinner;
  g.Period = box.FinalPeriod;
  g.GameClock = Saturate<std::int16_t>(box.GameClock);
  g.ShotClock = box.ShotClock;
  g.GameState = RTrim(box.GameState);
  g.GameMode = RTrim(box.GameMode);
  g.OffenseSide = box.OffenseSide;
  g.DefenseSide = box.DefenseSide;
  g.PromptedSide = box.PromptedSide;
  g.Play.BallHandlerSlot = box.BallHandlerSlot;
  g.ResultCode = RTrim(box.PlayResult);
  g.PreviousResultCode = RTrim(box.PreviousPlayResult);
  g.LeadChanges[0] = box.LeadChanges;

  for (int side = 1; side <= kSides; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    gs.FastbreakPoints = box.FastbreakPoints[i];
    gs.BenchPoints = box.BenchPoints[i];
    gs.BiggestLeads = box.BiggestLeads[i];
    gs.TeamTurnovers = Marked(box.TeamTurnoverMarker) ? box.TeamTurnovers[i] : std::uint8_t{0};
    for (int slot = 1; slot <= kSlots; ++slot) gs.Players[At(slot)].InGameInjuries = box.InGameInjuries[i][Index(slot)];
  }
  for (int p = 1; p <= kPositions; ++p) {
    g.Side(g.DefenseSide).CurrentMatchups[At(p)] = box.DefenseMatchups[Index(p)];
    g.OffenseCellColumns[At(p)] = box.OffenseCellColumns[Index(p)];
    g.OffenseCellRows[At(p)] = box.OffenseCellRows[Index(p)];
  }

  league.ScheduleIndex = 0;
  if (box.ScheduledGame == "Y") {
    g.ScheduledGame = true;
    league.ScheduleIndex = box.ScheduleIndex;
  }
  g.PlayoffGame = Trim(box.PlayoffGame) == "Y";
  if (g.PlayoffGame) {
    league.PlayoffSeries = box.PlayoffSeries;
    league.PlayoffRound = box.PlayoffRound;
    league.PlayoffGameNumber = box.PlayoffGameNumber;
  } else {
    league.PlayoffSeries = league.PlayoffRound = league.PlayoffGameNumber = 0;
  }

  for (int side = 1; side <= kSides; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    if (box.ShortTeamNumbers[i] > 0) box.Teams[i] = box.ShortTeamNumbers[i];
    gs.FastBreakPaintPoints = Marked(box.FastBreakPaintMarker) ? box.FastBreakPaintPoints[i] : std::uint8_t{0};
    gs.ReboundPassOutPoints = Marked(box.ResetSecondChanceMarker) ? box.ResetSecondChancePoints[i] : std::uint8_t{0};
    gs.HalftimeScores = box.HalftimeScores[i];
    gs.TeamRebounds = box.TeamRebounds[i];
    s.SideTeams[At(side)] = box.Teams[i];
    gs.GameScores = box.FinalScores[i];
    TeamRecord& team = SideTeam(s, side);
    team.TurnoverPctBases[1] = box.TeamPossessions[i];
    team.TurnoverPctBases[3] = box.OpponentPossessions[i];

    for (int p = 1; p <= kPositions; ++p) gs.OnCourtLineups[At(p)] = box.Lineups[i][Index(p)];
    if (side == g.OffenseSide)
      for (int p = 1; p <= kPositions; ++p) {
        const int slot = gs.OnCourtLineups[At(p)];
        gs.Players[At(slot)].ShotSpots = 0;
        if (slot > 0) gs.Players[At(slot)].ShotSpots = box.OffenseShotSpots[Index(p)];
      }
    for (int p = 1; p <= kPositions; ++p) gs.StartingLineups[At(p)] = box.StartingLineups[i][Index(p)];
    for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p) gs.PeriodScores[At(p)] = box.PeriodScores[i][Index(p)];
    gs.TeamTechnicals = box.TeamTechnicals[i];

    RosterBlock& roster = s.Rosters[At(side)];
    for (int slot = 1; slot <= kSlots; ++slot) {
      GamePlayer& gp = gs.Players[At(slot)];
      PlayerRecord& player = roster[slot];
      const std::size_t k = Index(slot);
      gp.PlayingTimes = box.PlayingTimes[i][k];
      gp.FatigueTimes = Saturate<std::int16_t>(box.FatigueTimes[i][k]);
      gp.BenchTimes = Saturate<std::int16_t>(box.BenchTimes[i][k]);
      gp.EjectedFlags = box.EjectedFlags[i][k];
      if (gp.EjectedFlags == 1) roster.InactivePlayerFlags[At(slot)] = 1;
      player.InjuryReturnMonth = box.InjuryReturnMonths[i][k];
      player.InjuryReturnDay = box.InjuryReturnDays[i][k];
      roster.InactivePlayerFlags[At(slot)] = box.InactiveFlagsCopy[i][k];
      for (int p = 1; p <= kPositions; ++p) player.GameMinutesByPosition[Index(p)] = box.GameMinutesByPosition[Index(p)][i][k];
    }
  }
}

// The per-player values a season load does not bring back: set straight from the record.
void RestoreOnCourtCounts(GamePlayer& gp, const GameBoxRecord& box, std::size_t i, std::size_t k) {
  gp.PlusMinus = box.PlusMinus[i][k];
  gp.OnCourtAssists = box.OnCourtAssists[i][k];
  gp.DefensivePossessionCounts = box.DefensivePossessionCounts[i][k];
  gp.OffensivePossessionCounts = box.OffensivePossessionCounts[i][k];
  gp.DefensiveReboundChances = box.DefensiveReboundChances[i][k];
  gp.OffensiveReboundChances = box.OffensiveReboundChances[i][k];
}

// An imported game: its player lines go into the replay-season lines of the loaded rosters.
void AddGameToSeasonLines(Session& s, const GameBoxRecord& box) {
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= kSlots; ++slot) {
      PlayerRecord& player = SidePlayer(s, side, slot);
      const std::size_t i = Index(side), k = Index(slot);
      if (player.Stats[1].Minutes >= 6000) continue;
      AddStatLine(box.PlayerStats[i][k], player.Stats[1], Marked(box.StatExtrasMarker));
      auto& third = player.SeasonBoxCounters[2][0];
      if (third > 25000) third = 25000;
      for (std::size_t c = 0; c < box.PlayerGameCounters.size(); ++c)
        AddInto(player.SeasonBoxCounters[c][0], box.PlayerGameCounters[c][i][k]);
      player.GameOpponentFga = box.OpponentFieldGoalsAttempted[i][k];
      player.GameOpponentFgm = box.OpponentFieldGoalsMade[i][k];
      RestoreOnCourtCounts(s.game.Player(side, slot), box, i, k);
    }
}

// A resumed game: the current-game values of the players and the sides, as they stood when
// the game was saved. Season values stay as the team load left them (the resume command adds
// the game's counts to them).
void RestoreGameValues(Session& s, const GameBoxRecord& box) {
  Game& g = s.game;
  g.SimToUsed = box.SimToUsed;
  if (g.PlayoffGame) s.league.PlayoffBracket = box.PlayoffBracket;
  for (int side = 1; side <= kSides; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    const std::string coach = RTrim(box.CoachTypeTexts[i]);
    gs.CoachTypes = coach.empty() ? RTrim(box.CoachTypes[i]) : coach;
    gs.WinLossTexts = RTrim(box.WinLossTexts[i]);
    StatLine& totals = gs.TeamGameStatLines;
    totals.FieldGoalsAttempted = box.TeamGameFGA[i];
    totals.FieldGoalsMade = box.TeamGameFGM[i];
    totals.ThreesAttempted = box.TeamGame3PA[i];
    totals.ThreesMade = box.TeamGame3PM[i];
    totals.FreeThrowsAttempted = box.TeamGameFTA[i];
    totals.FreeThrowsMade = box.TeamGameFTM[i];
    totals.Rebounds = box.TeamGameRebounds[i];
    totals.Assists = box.TeamGameAssists[i];
    totals.Turnovers = box.TeamGameTurnovers[i];
    totals.Steals = box.TeamGameSteals[i];
    totals.Blocks = box.TeamGameBlocks[i];
    totals.PersonalFouls = box.TeamGameFouls[i];

    const auto sd = At(side);
    for (std::size_t kind = 0; kind < box.PlayKindCounts.size() && kind < gs.PlayKindCounts.size(); ++kind)
      gs.PlayKindCounts[kind] = box.PlayKindCounts[kind][sd];
    for (std::size_t k = 0; k < box.HelpUsageCounts.size() && k < gs.HelpUsageCounts.size(); ++k)
      gs.HelpUsageCounts[k] = box.HelpUsageCounts[k][sd];
    for (std::size_t k = 0; k < box.PressureUsageCounts.size() && k < gs.PressureUsageCounts.size(); ++k)
      gs.PressureUsageCounts[k] = box.PressureUsageCounts[k][sd];
    for (std::size_t k = 0; k < box.DefenseTypeUsageCounts.size() && k < gs.DefenseTypeUsageCounts.size(); ++k)
      gs.DefenseTypeUsageCounts[k] = box.DefenseTypeUsageCounts[k][sd];
    for (std::size_t coverage = 1; coverage <= 6; ++coverage)
      for (std::size_t rating = 0; rating <= 10; ++rating)
        for (std::size_t type = 1; type <= 3; ++type)
          gs.CoverageUsageCounts[coverage][rating][type] = box.CoverageShotCounts[coverage - 1][rating][type - 1][sd];

    for (int slot = 1; slot <= kSlots; ++slot) {
      GamePlayer& gp = gs.Players[At(slot)];
      PlayerRecord& player = SidePlayer(s, side, slot);
      const std::size_t k = Index(slot);
      CopyStatLine(box.PlayerStats[i][k], player.Stats[2], Marked(box.StatExtrasMarker));
      for (std::size_t c = 0; c < box.PlayerGameCounters.size(); ++c)
        player.SeasonBoxCounters[c][1] = box.PlayerGameCounters[c][i][k];
      player.GameOpponentFga = box.OpponentFieldGoalsAttempted[i][k];
      player.GameOpponentFgm = box.OpponentFieldGoalsMade[i][k];
      for (int kind = 0; kind < GameBoxRecord::kShotKinds; ++kind) player.ShotCounts[1][At(kind)] = box.ShotCounts[At(kind)][i][k];
      player.FlagrantFouls[1] = box.FlagrantFouls[i][k];
      RestoreOnCourtCounts(gp, box, i, k);

    }
  }
  RestoreDefensiveSettings(s, box);
}

void RestorePeriodTallies(Session& s, const GameBoxRecord& box) {
  const bool kept = Marked(box.PeriodTallyMarker);
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= kSlots; ++slot) {
      GamePlayer& gp = s.game.Player(side, slot);
      for (int p = 1; p <= GameBoxRecord::kTallyPeriods; ++p) {
        gp.PeriodPlayingTimes[At(p)] = kept ? box.PeriodPlayingTimes[Index(p)][Index(side)][Index(slot)] : std::int16_t{0};
        gp.PeriodPoints[At(p)] = kept ? box.PeriodPoints[Index(p)][Index(side)][Index(slot)] : std::int16_t{0};
      }
    }
}

}  // namespace

void RestoreDefensiveSettings(Session& s, const GameBoxRecord& box) {
  Game& g = s.game;
  for (int side = 1; side <= kSides; ++side) {
    GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    for (int slot = 1; slot <= kSlots; ++slot) {
      GamePlayer& gp = gs.Players[At(slot)];
      const std::size_t k = Index(slot);
      gp.InsideCoverages = gp.BaseInsideCoverages = box.InsideCoverages[i][k];
      gp.OutsideCoverages = gp.BaseOutsideCoverages = box.OutsideCoverages[i][k];
      gp.ThreeCoverages = gp.BaseThreeCoverages = box.ThreeCoverages[i][k];
      gp.InsideDoubleTeams = gp.BaseInsideDoubleTeams = box.InsideDoubleTeams[i][k];
      gp.OutsideDoubleTeams = gp.BaseOutsideDoubleTeams = box.OutsideDoubleTeams[i][k];
      gp.ThreeDoubleTeams = gp.BaseThreeDoubleTeams = box.ThreeDoubleTeams[i][k];
      gp.PreferredPositionings = box.PreferredPositionings[i][k];
      gp.SafeDefenseFlags = box.SafeDefenseFlags[i][k];
    }
    gs.OffensePaces = box.OffensePaces[i];
    gs.DefenseTypes = box.DefenseTypes[i];
    gs.InsidePlayerCounts = box.InsidePlayerCounts[i];
    gs.HelpDefenses = gs.BaseHelpDefenses = box.HelpDefenses[i];
    gs.DefensePressures = box.DefensePressures[i];
    gs.OffenseCrashBoards = box.OffenseCrashBoards[i];
    gs.DefenseCrashBoards = box.DefenseCrashBoards[i];
    gs.LastShotFlags = box.LastShotFlags[i];
    gs.QuickShotFlags = box.QuickShotFlags[i];
    gs.StealFoulFlags = box.StealFoulFlags[i];
    gs.NoFoulsFlags = box.NoFoulsFlags[i];
    gs.TimeoutAfterScoreFlags = box.TimeoutAfterScoreFlags[i];
    gs.TimeoutAfterPossessionFlags = box.TimeoutAfterPossessionFlags[i];
    // A matchup of 0 (none kept) is the position's own defender.
    for (int p = 1; p <= kPositions; ++p) {
      const int matchup = box.DefensiveMatchups[i][Index(p)];
      gs.DefensiveMatchups[At(p)] = static_cast<std::int16_t>(matchup == 0 ? p : matchup);
    }
    gs.AutoSubFoulTroubleFlags = box.AutoSubFoulTroubleFlags[i];
    gs.AutoSubTiredFlags = box.AutoSubTiredFlags[i];
    gs.UseRotationGridFlags = box.UseRotationGridFlags[i];
  }
}

std::string ApplyGameBox(Session& s, BoxLoadMode mode) {
  GameBoxRecord& box = s.box.GameBox;
  Game& g = s.game;
  const bool restore = mode == BoxLoadMode::Resume || mode == BoxLoadMode::Import;
  if (restore) {
    const std::string problem = CheckGameBoxForRestore(box);
    if (!problem.empty()) return "The box record is damaged (" + problem + "); the game was not restored.";
    g.Caches.Invalidate();  // the values kept between plays belong to the game replaced here
  }

  if (Marked(box.InactiveMarker))
    for (int side = 1; side <= kSides; ++side)
      for (int slot = 1; slot <= kSlots; ++slot)
        s.Rosters[At(side)].InactivePlayerFlags[At(slot)] = box.InactiveFlags[Index(side)][Index(slot)];

  // A resumed game is its own game: it takes its scoring log back even though the session is
  // open; a view while a game is being played leaves none behind.
  const bool takeLog = Marked(box.ScoringLogMarker) && (mode == BoxLoadMode::Resume || !g.GameSessionOpen);
  if (takeLog) RestoreScoringLog(g, box);
  else g.ScoringLogCount = 0;

  if (!restore) {
    // Every box view reads its sides' teams (page captions and colours, the roster names, the
    // film's name) from the side teams: they become the box's own, or a box opened after
    // another game would show that game's teams. A game being played keeps its sides.
    if (!g.GameSessionOpen)
      for (int side = 1; side <= kSides; ++side) {
        const int team = box.Teams[Index(side)];
        if (team >= 1 && team < static_cast<int>(s.league.TeamTable.size())) s.SideTeams[At(side)] = team;
      }
    return {};
  }

  RestoreGameState(s, box);
  if (mode == BoxLoadMode::Import) AddGameToSeasonLines(s, box);
  else RestoreGameValues(s, box);
  RestorePeriodTallies(s, box);
  return {};
}
}  // namespace zo
