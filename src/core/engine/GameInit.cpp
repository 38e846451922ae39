#include "engine/GameInit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>

#include "data/NumText.h"
#include "engine/EraCorrection.h"
#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "engine/StandingCoverages.h"
#include "rosters/TeamPayroll.h"

namespace zo {

namespace {

// Whether an event-log row is as GameEventRecord::Clear leaves it.
bool EmptyEventRow(const GameEventRecord& row) {
  return (row.Period | row.ClockText.size() | row.TeamAbbreviation.size() | row.PlayerName.size() |
          row.PlayKind.size() | row.EventCode.size() | row.ScoreText.size() | row.Detail.size()) == 0;
}

template <class F>
void ForEachGamePlayer(F&& f) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) f(side, slot);
}

void ResetMatchups(GameSide& gs) {
  for (int p = 0; p < kCourtPositions; ++p) {
    gs.DefensiveMatchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
    gs.CurrentMatchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
  }
}

// The play, pass, display and narration state of a game's start.
void ResetPlayAndPassState(Game& g) {
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.PeriodFieldGoalsMade.fill(0);
    gs.PeriodFieldGoalsAttempted.fill(0);
    gs.QuickPassCounts = 0;
    gs.TimeoutFocuses = "None";
    gs.IllegalDefenseCounts = 0;
    gs.JumpBallPlayers = 0;
    gs.TeamTurnovers = 0;
    gs.FastBreakPaintPoints = 0;
    // Kept through the game like the paint points: a new game starts it again, or the box's
    // second-chance figure would carry every earlier game of the session.
    gs.ReboundPassOutPoints = 0;
  }
  g.PassCommandUsed = 0;
  g.SimToUsed = 0;
  g.SecondChancePending = 0;
  g.NoShotPlay = 0;
  g.Play.AssisterSlot = 0;
  g.PlayFinished = 0;
  g.QuickPasserSlot = 0;
  g.QuickPasserSide = 0;
  g.QuickPassReceiverSlot = 0;
  g.QuickPassReceiverSide = 0;
  g.Play.PassOrigin = {};
  g.AmbienceLevel = 1.0;
  g.Lines.ClearTipLines();
  g.QuickPassMade = 0;
  g.Play.PassTurnover = 0;
  g.Play.PassFoul = 0;
  g.PassCalled = 0;
  g.PossessionPassCounts = {};
  g.QuickPassTarget = 0;
  g.AlleyOopCall = 0;
  g.ForceToPlayerCall = 0;
  g.ForcedPlayerPosition = 0;
  g.CustomPlayCall = 0;
  g.Play.PlayOptionHandler = 0;
  g.Play.PlayOptionPartner = 0;
  g.MoveUpOutOfBounds = 0;
  g.PlayLinesShowing = 0;
  g.FinalScoreSpoken = 0;
  g.Narration.FouledTailSpoken = 0;
  g.Narration.LastShotRemarkAtPeriodEnd = 0;
  g.Narration.JumpersAnnounced = 0;
  g.Narration.BallLeftWithSlot = 0;
  g.FinalScoreSpeech.clear();
  g.PlayBeingShown = 0;
  g.OpeningSpeechDone = 0;
  g.CloseGameNoted = 0;
  g.PeriodEndRemarkFlags = {};
  g.CannotFoulRemarkFlags[1] = 0;
  g.LastShotRemarkMade = 0;
  g.CourtFocus[0] = 0;
  g.JumpBallSide = 0;
  g.WordsExchangedCount = 0;
  g.RegainAfterTurnover = 0;
  g.LastSubstitutionClock = 0;
  g.AutoPlayStopRequested = 0;
  g.LateCloseGameStopDone = 0;
  g.NextPlayRequested = 0;
}

// The possession, free-throw and scoring state of a game's start.
void ResetPossessionAndScoringState(Game& g) {
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (auto& gp : gs.Players) {
      gp.ShootingStreaks = 0;
      gp.InGameInjuries = 0;
      gp.LastGameRemarked = 0;
    }
    gs.TeamTechnicals = 0;
    gs.TeamRebounds = 0;
    gs.LastPossessionClocks = 999;  // no possession yet
  }
  g.ScoringLogCount = 0;
  for (auto& entry : g.ScoringLog) entry = ScoringLogEntry{};
  g.FreeThrowsAwarded = 0;
  g.FreeThrowsTaken = 0;
  g.PossessionArrow = 0;
  g.InboundSpot = 0;
  g.MoveUpFlags[0] = 0;
  g.MoveUpStolen = 0;
  g.Play.OffenseKeepsBall = 0;
  g.PoorShooterSlot = 0;
  g.Lines.PlayByPlayTeamSoundSides.fill(0);
  g.Lines.PlayByPlaySpeechCodes.fill(0);
  for (auto& line : g.Lines.PlayByPlaySpeechLines) line.clear();
  g.SelectedMatchupRow = 0;
  g.Play.BallPassedOut = 0;
  g.Play.FlagrantFoulLevel = 0;
  g.ShownLineCount = 0;
  g.InjuryDuration.clear();
  g.ScoringRunSide = 0;
  g.ScoringRunPoints = 0;
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  g.FlagrantFoulNotes.clear();
  g.OutletPasserName.clear();
  g.OutletPasserSlot = 0;
}

// The clocks' and the game's tallies at the start.
void ResetGameTallies(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  g.Period = 1;
  g.GameClock = Saturate<std::int16_t>(rules.MinutesPerPeriod * 600);
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (auto& gp : gs.Players) {
      gp.PlusMinus = 0;
      gp.DefensiveReboundChances = 0;
      gp.OffensiveReboundChances = 0;
      gp.OnCourtAssists = 0;
      gp.DefensivePossessionCounts = 0;
      gp.OffensivePossessionCounts = 0;
      gp.FatigueTimes = 0;
      gp.PlayingTimes = 0;
      gp.EjectedFlags = 0;
      gp.CurrentPeriodTurnovers = gp.CurrentPeriodBlocks = gp.CurrentPeriodSteals = 0;
      gp.CurrentPeriodAssists = gp.CurrentPeriodRebounds = gp.CurrentPeriodPoints = 0;
      gp.HalfFirstPeriodTurnovers = gp.HalfFirstPeriodBlocks = gp.HalfFirstPeriodSteals = 0;
      gp.HalfFirstPeriodAssists = gp.HalfFirstPeriodRebounds = gp.HalfFirstPeriodPoints = 0;
      gp.BestPeriodTurnovers = gp.BestPeriodBlocks = gp.BestPeriodSteals = 0;
      gp.BestPeriodAssists = gp.BestPeriodRebounds = gp.BestPeriodPoints = 0;
      gp.BestHalfTurnovers = gp.BestHalfBlocks = gp.BestHalfSteals = 0;
      gp.BestHalfAssists = gp.BestHalfRebounds = gp.BestHalfPoints = 0;
    }
    gs.TurnoverTally = 0;
    gs.PeriodScores.fill(0);
    gs.GameScores = 0;
    gs.TeamFouls = 0;
    gs.DefenseCrashBoards = 0;
    gs.OffenseCrashBoards = 0;
    gs.PeriodTimeouts.fill(0);
    gs.BiggestLeads = 0;
    gs.FastbreakPoints = 0;
    for (auto& byCoverage : gs.CoverageUsageCounts)
      for (auto& byRating : byCoverage) byRating.fill(0);
    gs.DefenseTypeUsageCounts.fill(0);
    gs.PressureUsageCounts.fill(0);
    gs.HelpUsageCounts.fill(0);
    gs.PlayKindCounts.fill(0);

    // The counting fields of the side's game line; games, starts, minutes and the byte
    // fields stay as they are.
    StatLine& line = gs.TeamGameStatLines;
    line.FieldGoalsAttempted = line.FieldGoalsMade = line.ThreesAttempted = line.ThreesMade = 0;
    line.FreeThrowsAttempted = line.FreeThrowsMade = line.Rebounds = line.OffensiveRebounds = 0;
    line.Assists = line.Steals = line.Blocks = line.Turnovers = line.PersonalFouls = 0;
    line.Disqualifications = 0;

    gs.OffensePaces = 2;        // Normal
    gs.InsidePlayerCounts = 3;  // "1-2 Players"
    gs.TimeoutsLeft = rules.RegulationTimeouts;
    gs.DefensePressures = 0;  // None
    gs.DefenseTypes = 0;      // Man
    gs.HelpDefenses = 0;      // Normal
    ResetMatchups(gs);
  }
  g.Lines.LineSides.fill(0);
  g.LeadChanges = {};
  g.TimesTied = 0;
  g.PlayHistoryIndex = 0;
  g.GameEventLog.resize(kGameEventRows + 1);  // the rows a long game added go
  // Most rows of the log were never written in the game before: they are passed over.
  for (auto& row : g.GameEventLog)
    if (!EmptyEventRow(row)) row.Clear();
  g.GameEventCount = 0;
  g.ShownPlayCount = 0;
  g.BlowoutRemarkMade = 0;
}

// A player's current-game statistics: his game line and game splits, the game values of his
// shot, box and flagrant counters, his opponents' shots against him. Labels stay.
void ClearCurrentGameStatistics(PlayerRecord& player) {
  auto clearLine = [](StatLine& line) {
    std::string label = std::move(line.Label);
    line = StatLine{};
    line.Label = std::move(label);
  };
  clearLine(player.Stats[2]);
  clearLine(player.HomeStats[2]);
  clearLine(player.RoadStats[2]);
  player.ShotCounts[1].fill(0);
  for (auto& pair : player.SeasonBoxCounters) pair[1] = 0;
  player.FlagrantFouls[1] = 0;
  player.GameOpponentFga = 0;
  player.GameOpponentFgm = 0;
}

// An injured player whose return date has not come is kept out of the game; the check never
// clears a flag the loader set.
bool StillInjured(const Game& g, const PlayerRecord& player) {
  return g.SeasonMonth < player.InjuryReturnMonth ||
         (player.InjuryReturnMonth == g.SeasonMonth && g.GameDay < player.InjuryReturnDay);
}

}  // namespace

double LeagueSizeFactorOf(int proLeagueOnly, int historicalTeamCount, int leagueTeamCount) {
  // A league without teams has no size to compare (and nothing to divide by).
  if (proLeagueOnly != 1 || historicalTeamCount == leagueTeamCount || leagueTeamCount == 0) return 1.0;
  return static_cast<double>(historicalTeamCount) / leagueTeamCount * 0.16 + 1;
}

int MixedSeasonLeagueOf(const Session& s) {
  // The distinct years 1850..2100 counted as they are marked: two of them decide it, and the
  // league's 720 team slots need no second pass over a bitset of years.
  std::bitset<2101 - 1850> seen;
  int distinct = 0;
  auto mark = [&](int year) {
    if (year < 1850 || year > 2100) return;
    const auto at = static_cast<std::size_t>(year - 1850);
    distinct += seen.test(at) ? 0 : 1;
    seen.set(at);
  };
  for (int team = 1; team <= kLeagueTeamSlots && distinct < 2; ++team) {
    const TeamRecord& rec = TeamOf(s, team);
    if (rec.InLeague == 1) mark(rec.SeasonYear);
  }
  ForEachGamePlayer([&](int side, int slot) {
    if (distinct < 2 && IsOwnPlayer(s, side, slot)) mark(SidePlayer(s, side, slot).SeasonYear);
  });
  return distinct >= 2 ? 1 : 0;
}

// Sets every value of a game's start. A value of the game that must start afresh is reset here
// (the game keeps no bench-points, late-foul rule, opening-ceremony or free-throw remark
// tallies, so none is reset).
void InitializeGame(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const SettingsRecord& setup = Setup(s);
  GameView& view = s.gameView();

  // Values kept between plays of the last game belong to its players.
  g.Caches.Invalidate();

  // Per-play flags.
  g.Play.DeadBallAfterPlay = 0;
  g.Play.FouledPhraseAdded = 0;
  g.Play.SkipBallUpNarration = 0;
  g.Play.PossessionChangedOnPlay = 0;
  g.Play.BallMarkerShown = 0;
  g.Play.DefenseGainedBall = 0;

  // Manual entry.
  g.ManualEntryMode = (rules.ManualEntryAtStart == 1 && rules.AllowManualEntry == 1) ? 1 : 0;
  g.ManualEntryResultCode.clear();
  g.ManualEntryTimeIsDefault = 1;  // the play-time box takes the default time again

  g.LeagueSizeFactor =
      LeagueSizeFactorOf(s.league.Structure.ProLeagueOnly, s.league.Structure.HistoricalTeamCount, s.league.Structure.LeagueTeamCount);

  ResetPlayAndPassState(g);
  g.MixedSeasonLeague = 0;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (auto& gp : gs.Players) {
      gp.PeriodPoints.fill(0);
      gp.PeriodPlayingTimes.fill(0);
    }
    gs.TimeSinceLastScore = 0;
  }

  g.MixedSeasonLeague = static_cast<std::int16_t>(MixedSeasonLeagueOf(s));

  CalculatePointSpread(s);  // with the neutral court the caller left

  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const int played = team.Wins + team.Losses;
    g.Side(side).SideWinPercentages = played > 0 ? static_cast<double>(team.Wins) / played : 0.0;
  }

  const int first = s.rng().RandomNumber(4);
  const int second = s.rng().RandomNumber(4);
  g.RunTimeoutOffset = static_cast<std::int16_t>(first - second);

  g.TickerSequence = Saturate<std::int16_t>(SideTeam(s, 2).TimeZone * 12 + 1);

  for (int side = 1; side <= 2; ++side) g.Side(side).TimeoutsByClockBucket.fill(0);
  g.MediaTimeoutsTaken = {};
  g.PeriodEndNarratedFlags.fill(0);
  g.EraShootingFactor = g.EraThreePointFactor = g.EraTurnoverFactor = 1.0;
  g.EraFoulFactor = g.EraStealFactor = g.EraBlockFactor = 1.0;

  // Passing baseline: the side's passing weighted by its own players' real-season minutes.
  for (int side = 1; side <= 2; ++side) {
    double minutes = 0, weighted = 0;
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& player = SidePlayer(s, side, slot);
      minutes += player.Stats[0].Minutes;
      weighted += static_cast<double>(player.Stats[0].Minutes) * player.PassingRating;
    }
    g.Side(side).BaselinePassing = weighted / (minutes + 1) * 5;
    g.Side(side).HalftimeScores = 0;
  }

  const LeagueTotals totals = ApplyEraCorrection(s);
  ApplyFgaGoal(s, totals);

  ResetPossessionAndScoringState(g);

  if (g.QuickPlayMode != 1) view.ResetNarrationPanel();
  view.ClearReplayList();

  // Rosters: both sides counted, then a computer general manager sets its active roster when
  // the league limits it.
  for (int side = 1; side <= 2; ++side) UpdateTeamPayroll(s, side);
  for (int side = 1; side <= 2; ++side)
    if (g.Side(side).ComputerCoached() && rules.ActiveRosterLimit != 0 && s.services.SetComputerActiveRoster)
      s.services.SetComputerActiveRoster(s, side);

  // A human coach's automatic substitutions follow the preferences; a computer keeps its own.
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    if (!gs.HumanCoached()) continue;
    gs.AutoSubTiredFlags = setup.AutoSubWhenTired;
    gs.AutoSubFoulTroubleFlags = setup.AutoSubInFoulTrouble;
    gs.UseRotationGridFlags = setup.AutoSubRotationGrid;
  }

  // The current game's possessions of both teams.
  for (int side = 1; side <= 2; ++side) {
    if (!IsTeamNumber(s, s.SideTeams[static_cast<std::size_t>(side)])) continue;
    TeamRecord& team = SideTeam(s, side);
    team.TurnoverPctBases[1] = 0;  // own possessions, this game
    team.TurnoverPctBases[3] = 0;  // opponents' possessions, this game
  }

  ForEachGamePlayer([&](int side, int slot) {
    GamePlayer& gp = g.Player(side, slot);
    PlayerRecord& player = SidePlayer(s, side, slot);
    gp.PlayerEnergy = 100;
    player.GameMinutesByPosition.fill(0);
    // Standing copies of the defense's settings, taken before the live ones are reset below.
    SaveStandingCoverages(gp);
  });
  for (int side = 1; side <= 2; ++side) g.Side(side).BaseHelpDefenses = g.Side(side).HelpDefenses;

  // A new game is neither decided nor in crunch time (the last game's marks would otherwise
  // reach the starting lineups, which are chosen before the driver's first pass).
  g.BlowoutFlag = 0;
  g.ScoreMargin = 0;
  g.CrunchTimeFlag = 0;

  g.FilmPlayCount = 0;
  g.ImportedBoxTotals = false;
  g.TeamTotalsPosted = false;
  g.GameMvpCredited = false;
  g.GameMvpSlot = 0;
  g.BoxSaved = 0;
  g.GameOver = false;
  g.BoxSentOnce = 0;
  g.StatisticianUsed = 0;
  g.TimeoutPending = 0;
  g.LastPlayKind.clear();

  // Neutral court by the rules or by the scheduled game's own mark.
  const League& league = s.league;
  const int index = league.ScheduleIndex;
  const bool scheduledNeutral = index > 0 && index <= league.ScheduleCount &&
                                static_cast<std::size_t>(index) < league.ScheduleTable.size() &&
                                league.ScheduleTable[static_cast<std::size_t>(index)].NeutralCourt == 1;
  g.NeutralCourt = rules.NeutralCourts == 1 || scheduledNeutral;
  g.GameStarted = false;
  for (int side = 1; side <= 2; ++side) g.Side(side).OnCourtLineups.fill(0);

  g.LocalSide = 0;
  if (g.InternetHost) g.LocalSide = g.RemoteHostSide;
  if (g.InternetClient) g.LocalSide = g.RemoteClientSide;

  view.SetShotClockVisible(rules.ShotClockSeconds != 0);
  g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);

  ForEachGamePlayer([&](int side, int slot) {
    const PlayerRecord& player = SidePlayer(s, side, slot);
    if (StillInjured(g, player)) InactiveFlag(s, side, slot) = 1;
    GamePlayer& gp = g.Player(side, slot);
    // The grid widened as one block (in vector registers), then laid out row by row: the
    // game's rows start at position 1, after the unused 0.
    std::array<std::int16_t, 100> wide{};
    std::ranges::copy(std::bit_cast<std::array<std::uint8_t, 100>>(player.RotationGrid), wide.begin());
    for (std::size_t slice = 1; slice <= 20; ++slice)
      std::copy_n(wide.begin() + static_cast<std::ptrdiff_t>(5 * (slice - 1)), 5, gp.GameRotationGrids[slice].begin() + 1);
    gp.PlayerHeights = static_cast<std::int16_t>(player.HeightFeet * 12 + player.HeightInches);
  });

  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.LastShotFlags = gs.QuickShotFlags = gs.QuickFoulChoices = gs.StealFoulFlags = 0;
    gs.TimeoutAfterScoreFlags = gs.TimeoutAfterPossessionFlags = 0;
  }

  ResetGameTallies(s);

  ForEachGamePlayer([&](int side, int slot) { ClearCurrentGameStatistics(SidePlayer(s, side, slot)); });

  ForEachGamePlayer([&](int side, int slot) {
    GamePlayer& gp = g.Player(side, slot);
    gp.PreferredPositionings = 0;  // Normal
    gp.InsideCoverages = gp.OutsideCoverages = gp.ThreeCoverages = 3;  // Normal
    gp.InsideDoubleTeams = gp.OutsideDoubleTeams = gp.ThreeDoubleTeams = 0;
    gp.BenchTimes = 200;
  });

  g.ScoreSpeech.clear();
  g.FoulSpeech.clear();
  g.PeriodEndSpeech.clear();
  g.SubstitutionSpeech.clear();
  g.PossessionSpeech.clear();

  // The sides' names (captions such as "<team> Bench" and the narration) are this game's from
  // the start, before the first play names them again: never the last game's teams.
  SetSideNames(s);
}

void SetSideNames(Session& s) {
  std::string names[3];
  for (int side = 1; side <= 2; ++side) {
    names[side] = Trim(SideTeam(s, side).City);
    if (names[side].ends_with(" C") || names[side].ends_with(" L")) names[side].resize(names[side].size() - 2);
  }
  for (int side = 1; side <= 2; ++side)
    s.game.Side(side).NarrationTeamNames = names[1] == names[2] ? Trim(SideTeam(s, side).City) : names[side];
}

void StartGame(Session& s) {
  Game& g = s.game;
  if (g.GameOver) return;
  GameView& view = s.gameView();
  const bool shown = g.QuickPlayMode != 1;

  g.GameSessionOpen = true;
  g.RotationNoticeShown = 0;
  g.InjuryNotes.clear();
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  g.GameResultsProcessed = false;
  g.PendingHighlights.clear();
  if (shown) view.SetPrompt("Click 'Continue' To Begin Game.");

  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PromptedSide = g.LocalSide > 0 ? g.RemoteClientSide : static_cast<std::int16_t>(1);
  if (shown) {
    view.SetStrategyEnabled(true);
    if (g.LocalSide > 0) view.SetContinueEnabled(false);
  }

  g.SubstitutionSide = 0;
  if (s.services.ComputerSubstitutions) s.services.ComputerSubstitutions(s);  // the starting fives
  if (shown) view.DisplayScoreboard(s);
  g.GameState = "JUMPBALL-1";
  if (shown) view.HidePauseButton();

  // A game of two computer coaches that the user watches waits for his Start.
  if (g.Side(1).ComputerCoached() && g.Side(2).ComputerCoached() && Setup(s).ViewComputerGames == 1) {
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.GameOver = false;
    g.QuickPlayMode = 0;
    g.SimulateToTarget = "NONE";
    g.GameStarted = false;
    view.RefreshGameScreen(s);
    g.PromptedSide = 1;
    view.RefreshGameScreen(s);
    view.SetPlayFramesVisible(false);
    view.ShowStartButton();
    s.gamePacer().WaitWhile([&view] { return view.StartButtonShown(); });
  }
}

}  // namespace zo
