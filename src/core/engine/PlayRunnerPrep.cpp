#include "engine/PlayRunnerPrep.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"
#include "engine/GameRatings.h"
#include "engine/OutcomeWeights.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/ResolutionCommon.h"
#include "engine/SameValues.h"
#include "engine/ZeroValues.h"

namespace zo {

namespace {

// The court position (1..5) at which `slot` stands in the side's lineup, the last one when
// he is listed twice; 0 when he is not on the court. Chosen without a branch: where he stands
// differs from play to play.
int PositionOnCourt(const Session& s, int side, int slot) {
  int found = 0;
  for (int p = 1; p <= 5; ++p) found = OnCourt(s, side, p) == slot ? p : found;
  return slot != 0 ? found : 0;
}

bool SameEra(const PlayerRecord& a, const PlayerRecord& b) {
  return a.SeasonYear == b.SeasonYear && a.PlayerType == b.PlayerType && a.Sex == b.Sex;
}

// A draft league whose ten players on court come from one season, one league type and one sex.
void CheckUniformEra(Session& s) {
  Game& g = s.game;
  g.UniformEraLineups = 0;
  if (TeamOf(s, 1).TeamType != "D") return;
  g.UniformEraLineups = 1;
  const PlayerRecord* first = nullptr;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot < 1) continue;
      const PlayerRecord& player = SidePlayer(s, side, slot);
      if (first == nullptr) {
        first = &player;
      } else if (!SameEra(*first, player)) {
        g.UniformEraLineups = 0;
        return;
      }
    }
}

// The lob, the drive-and-dish and a pending play option, decided before the play is run.
void DecidePrePlayPasses(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  RandomSource& rng = s.rng();
  const int fullShotClock = rules.ShotClockSeconds * 10;
  // Every draw of the test is made, whatever the other terms give.
  const int shotClockDraw = rng.RandomNumber(30);
  const int fullClockDraw = rng.RandomNumber(2);
  const int humanDraw = rng.RandomNumber(4);
  const bool clockRunning = (rules.ShotClockSeconds == 0 && g.ShotClock > 100) || g.ShotClock < fullShotClock ||
                            (g.ShotClock == fullShotClock && fullClockDraw == 1);
  const GameSide& offense = g.Side(g.OffenseSide);
  const bool coachAsks = offense.ComputerCoached() || (offense.HumanCoached() && humanDraw == 1);
  bool driveAssistRan = false;
  if (g.GameState == "OFFENSE" && g.GameClock > 100 && g.ShotClock > shotClockDraw + 30 && clockRunning && coachAsks) {
    if (s.services.FindInsideAssist) s.services.FindInsideAssist(s);
    if (play.LobPassMade == 0) {
      if (s.services.FindDriveAssist) s.services.FindDriveAssist(s);
      driveAssistRan = true;
    }
  }
  if (!driveAssistRan && play.PlayOptionHandler >= 1 && play.PlayOptionPartner >= 1) {
    if (s.services.ChoosePlayOption) s.services.ChoosePlayOption(s);
    if (play.PlayOptionHandler <= 5 && play.BallHandlerSlot == OnCourt(s, g.OffenseSide, play.PlayOptionHandler))
      g.PlayKind = "DRIVE";
  }
}

// Average scoring margin per game of the side's team in the replay season.
std::int16_t ScoringMarginOf(const TeamRecord& team) {
  const int games = team.Wins + team.Losses;
  if (games < 1) return 0;
  const int margin = team.Stats[0].Points() - team.Stats[1].Points();
  return StoreRounded<std::int16_t>(static_cast<double>(margin) / games);
}

void SetScoringMargins(Session& s) {
  PlayCaches& caches = s.game.Caches.Get();
  for (int side = 1; side <= 2; ++side) {
    const std::size_t k = static_cast<std::size_t>(side);
    const int team = s.SideTeams[k];
    if (!caches.scoringMarginKept[k] || caches.scoringMarginTeam[k] != team) {
      caches.scoringMargin[k] = ScoringMarginOf(SideTeam(s, side));
      caches.scoringMarginTeam[k] = team;
      caches.scoringMarginKept[k] = true;
    }
    s.game.Side(side).SideScoringMargins = caches.scoringMargin[k];
  }
}

// A fast break taken from beyond the arc may be a three, by the ball handler's real share of
// threes and the numbers on the break.
void DecideFastBreakThree(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int handler = play.BallHandlerSlot;
  if (g.PlayKind != "FASTBREAK" || handler < 0 || handler >= kGameSlots) return;
  if (g.Player(g.OffenseSide, handler).CourtSpots < 300 || Rules(s).ThreePointShot != 1) return;
  const StatLine& real = SidePlayer(s, g.OffenseSide, handler).Stats[0];
  auto chance = static_cast<int>(RoundHalfEven(static_cast<double>(real.ThreesAttempted) /
                                               (real.FieldGoalsAttempted + 1) * 1000));
  if (play.FastbreakAttackers >= play.FastbreakDefenders + 2) chance = static_cast<int>(RoundHalfEven(chance * 0.3));
  if (play.FastbreakAttackers <= play.FastbreakDefenders) chance = static_cast<int>(RoundHalfEven(chance * 1.2));
  const int draw = s.rng().RandomNumber(1000);
  if (draw <= chance) {
    play.FastbreakThree = 1;
    play.ShotRange = "THREE";
  }
}

// The defender matched on the ball handler. Returns the handler's court position (0 when he
// is not on the court).
int FindBallHandlerDefender(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.DefenderSlot = 0;
  play.DefenderName.clear();
  const int p = PositionOnCourt(s, g.OffenseSide, play.BallHandlerSlot);
  if (p == 0) return 0;
  const int guard = g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(p)];
  if (guard < 1 || guard > 5) return p;
  play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, guard));
  play.DefenderName.assign(KeptCourtSurname(s, g.DefenseSide, play.DefenderSlot));
  return p;
}

// In a college or other amateur game, the schedule strength of the ball handler and of his man.
void SetScheduleStrengths(Session& s) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  // The team types are kept for the game: their text compares would run on every play.
  const TeamPairFacts& teams = TeamFactsOf(s);
  if (!teams.otherOrCollege[1] || !teams.otherOrCollege[2] || play.DefenderSlot < 1) return;
  auto level = [&](int side, int slot) {
    PlayerRecord& player = SidePlayer(s, side, slot);
    if (player.StrengthOfSchedule < 1 || player.StrengthOfSchedule > 10)
      player.StrengthOfSchedule = SideTeam(s, side).StrengthOfSchedule;
    return StoreRounded<std::int16_t>((player.StrengthOfSchedule * 1.5 + 7) / 3);
  };
  const int handler = std::clamp<int>(play.BallHandlerSlot, 0, kGameSlots - 1);
  g.Side(g.OffenseSide).SideScheduleStrengths = level(g.OffenseSide, handler);
  g.Side(g.DefenseSide).SideScheduleStrengths = level(g.DefenseSide, std::min<int>(play.DefenderSlot, kGameSlots - 1));
}

// Who throws the ball in and who takes it.
void SetInboundRoles(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.InboundSpot == 1 || g.InboundSpot == 2) {
    const int rating3 = SidePlayer(s, g.OffenseSide, OnCourt(s, g.OffenseSide, 3)).OffenseRating;
    const int rating4 = SidePlayer(s, g.OffenseSide, OnCourt(s, g.OffenseSide, 4)).OffenseRating;
    play.InboundPasserPosition = rating4 < rating3 ? 4 : 3;
    play.InbounderPosition = 1;
  } else if (g.InboundSpot == 3 || g.InboundSpot == 4) {
    play.InboundPasserPosition = 2;
    play.InbounderPosition = 1;
  }
}

std::int16_t UsageLevelOf(Session& s, int side, int slot, int base) {
  slot = std::clamp(slot, 0, kGameSlots - 1);
  const GamePlayer& gp = s.game.Side(side).Players[static_cast<std::size_t>(slot)];
  if (!s.game.GameSessionOpen) return gp.UsageOverLevels;  // the level kept for this game
  return static_cast<std::int16_t>(PlayUsageLevel(SidePlayer(s, side, slot), gp.PlayingTimes, base, Rules(s)));
}

void SetUsageLevels(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  play.BallHandlerUsageLevel = 0;
  play.DefenderUsageLevel = 0;
  const bool penalties = rules.UsagePenalties == 1 && play.BallHandlerSlot >= 1 && g.GameMode != "E";
  if (!penalties && g.GameSessionOpen) return;
  play.BallHandlerUsageLevel = UsageLevelOf(s, g.OffenseSide, play.BallHandlerSlot, rules.PlayoffMode == 1 ? 0 : 100);
  play.DefenderUsageLevel = UsageLevelOf(s, g.DefenseSide, play.DefenderSlot, 100);
}

// The clears of the display and narration markers of the previous play.
void ResetPlayMarkers(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  ZeroValues(g.Lines.LineEventCodes);
  g.Lines.ClearBallPositions();  // entries -1..kCodeEntries
  if (g.QuickPlayMode != 1) s.gameView().HideReplayFrame();
  play.ScoreboardDelayFlag = 0;
  play.LightsDelayFlag = 0;
  play.ShotBlocked = false;
  g.ScoreSpeech.clear();
  g.AssistSpeech.clear();
  g.FoulSpeech.clear();
  g.PeriodEndSpeech.clear();
  g.SubstitutionSpeech.clear();
  g.PossessionSpeech.clear();
  play.BringUpLineIndex = 0;
  play.ShotWavedOff = 0;
  play.EarlyOffense = 0;
  g.TimeoutPending = 0;
  play.ShotStuck = 0;
  play.ShotAlreadyNarrated = 0;
  play.RimBounceIn = 0;
}

// One field of every player of both sides back to zero, except on a side marked as all zero
// since the last reset: the reset stores into a cache line of each of the 62 players.
void ResetEveryPlayer(Game& g, std::int16_t GamePlayer::*field, std::array<bool, 3>& zero) {
  for (int side = 1; side <= 2; ++side) {
    const std::size_t k = static_cast<std::size_t>(side);
#ifndef NDEBUG
    if (zero[k])
      for (const GamePlayer& gp : g.Side(side).Players) assert(gp.*field == 0 && "a value set without dropping its mark");
#endif
    if (!zero[k]) SetEveryPlayer(g.Side(side).Players, field, std::int16_t{0});
    zero[k] = true;
  }
}

// Who of each side may still play on this play.
void CountAvailablePlayers(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  // Without partial-game injuries nobody's injury outlasts the play: all are cleared here, and
  // the count below need not read them.
  const bool injuriesCleared = rules.PartialGameInjuries != 1;
  if (injuriesCleared) ResetEveryPlayer(g, &GamePlayer::InGameInjuries, g.Caches.Get().inGameInjuriesZero);
  // The rules' limits read once: the flags stored in the loop would make the compiler read
  // them again for every player.
  const int foulOutLimit = rules.FoulOutLimit;
  const bool exemptionsAllowed = rules.AllowUsageExemptions == 1;
  for (int side = 1; side <= 2; ++side) {
    // The records' inactive and exempt marks come from the kept list: of a bench player's
    // record only his game's fouls are read, one cache line instead of three. The own players
    // not exempt are walked as the bits of one word.
    const OwnPlayerSlotList& own = OwnPlayerList(s, side);
    const std::uint32_t candidates = own.ownBits & ~(exemptionsAllowed ? own.exemptBits : 0u);
    RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
    // An inactive record's player is marked inactive for the game (mostly nobody).
    for (std::uint32_t bits = own.inactiveBits; bits != 0; bits &= bits - 1)
      block.InactivePlayerFlags[static_cast<std::size_t>(std::countr_zero(bits))] = 1;
    const auto& players = g.Side(side).Players;
    int count = 0;
    for (std::uint32_t bits = candidates; bits != 0; bits &= bits - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(bits));
      if (block.InactivePlayerFlags[slot] == 1) continue;
      if (foulOutLimit != 0 && block.Players[slot].Stats[2].PersonalFouls >= foulOutLimit) continue;
      if (!injuriesCleared && players[slot].InGameInjuries != 0) continue;
      ++count;
    }
    g.Side(side).AvailablePlayerCounts = static_cast<std::int16_t>(count);
  }
}

// A short-handed defense cannot foul on purpose; a computer defense far enough ahead or behind
// late in the game stops fouling.
void CheckLateGameFouling(Session& s) {
  Game& g = s.game;
  GameSide& defense = g.Side(g.DefenseSide);
  if (defense.AvailablePlayerCounts < 4) {
    defense.QuickFoulChoices = 0;
    defense.StealFoulFlags = 0;
  }
  if (!defense.ComputerCoached() || g.Period < Rules(s).PeriodsPerGame) return;
  if (defense.StealFoulFlags != 1 && defense.QuickFoulChoices < 1) return;
  g.ScoreMargin = Saturate<std::int16_t>(std::abs(g.Side(1).GameScores - g.Side(2).GameScores));
  const int m = g.ScoreMargin, c = g.GameClock;
  if ((m >= 10 && c < 600) || (m >= 9 && c < 450) || (m >= 8 && c < 350) || (m >= 7 && c < 200)) {
    defense.QuickFoulChoices = 0;
    defense.StealFoulFlags = 0;
  }
}

// The era averages of the lineups: for each side the mean over its players on court of their
// seasons' league figures.
void SetLineupEraMeans(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (play.DefenderSlot == 0) play.DefenderSlot = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, 5));
  const int handler = std::clamp<int>(play.BallHandlerSlot, 0, kGameSlots - 1);
  const int handlerSeason = SidePlayer(s, g.OffenseSide, handler).SeasonYear;
  play.EraSeason = static_cast<std::int16_t>(handlerSeason < 1940 ? 2005 : handlerSeason);
  PlayCaches& caches = g.Caches.Get();
  for (int side = 1; side <= 2; ++side) {
    // The means depend only on who is on the court: the players' seasons and the era tables
    // do not change within a game.
    const std::size_t k = static_cast<std::size_t>(side);
    std::array<std::int16_t, 5> slots{};
    for (int p = 1; p <= 5; ++p) slots[static_cast<std::size_t>(p - 1)] = static_cast<std::int16_t>(OnCourt(s, side, p));
    if (!caches.eraMeansKept[k] || !SameValues(caches.eraMeansSlots[k], slots)) {
      caches.eraMeans[k] = LineupEraMeansOf(s, side);
      caches.eraMeansSlots[k] = slots;
      caches.eraMeansKept[k] = true;
    }
    StoreEraMeans(g.Side(side), caches.eraMeans[k]);
  }
}

void SetGamePlanIndexes(Session& s) {
  PlayCaches& caches = s.game.Caches.Get();
  for (int side = 1; side <= 2; ++side) {
    const int team = s.SideTeams[static_cast<std::size_t>(side)];
    const int other = s.SideTeams[static_cast<std::size_t>(OtherSide(side))];
    std::int16_t index = 0;
    if (team >= 0 && static_cast<std::size_t>(team) < s.league.GamePlans.size()) {
      const auto& opponents = s.league.GamePlans[static_cast<std::size_t>(team)].OpponentTeams;
      GamePlanIndexKept& kept = caches.gamePlanIndexes[static_cast<std::size_t>(side)];
      if (!kept.kept || kept.other != other || !SameValues(kept.opponents, opponents)) {
        kept.index = 0;
        for (int k = 1; k <= 10 && kept.index == 0; ++k)
          if (opponents[static_cast<std::size_t>(k - 1)] == other) kept.index = static_cast<std::int16_t>(k);
        kept.other = other;
        kept.opponents = opponents;
        kept.kept = true;
      }
      index = kept.index;
    }
    s.game.Side(side).SideGamePlanIndexes = index;
  }
}

void SetAssisterFromPosition(Session& s) {
  PlayState& play = s.game.Play;
  play.AssisterSlot = play.AssisterPosition >= 1 && play.AssisterPosition <= 5
                          ? static_cast<std::int16_t>(OnCourt(s, s.game.OffenseSide, play.AssisterPosition))
                          : static_cast<std::int16_t>(0);
}

}  // namespace

int PlayUsageLevel(const PlayerRecord& player, int playingTimeTenths, int base, const RulesRecord& rules) {
  const StatLine& real = player.Stats[0];
  const StatLine& replay = player.Stats[1];
  int level = 0;
  const bool gamesExempt = rules.UsageExemptGames != 0 && real.Games >= rules.UsageExemptGames;
  if (!gamesExempt && real.Games >= 1) {
    const double r = (replay.Games + 1.0) / real.Games;
    for (int k = 1; k <= 3; ++k)
      if (r > (base + rules.UsagePenaltyGames[static_cast<std::size_t>(k - 1)]) / 100.0) level = k;
  }
  const bool minutesExempt = rules.UsageExemptMinutes != 0 && real.Minutes >= 100 * rules.UsageExemptMinutes;
  if (!minutesExempt && real.Minutes >= 1) {
    const double r = (playingTimeTenths / 600.0 + replay.Minutes) / real.Minutes;
    for (int k = 1; k <= 3; ++k)
      if (level < k && r > (base + rules.UsagePenaltyMinutes[static_cast<std::size_t>(k - 1)]) / 100.0) level = k;
  }
  if (rules.UsageExemptMinutesPerGame != 0 && replay.Games >= 1 &&
      static_cast<double>(replay.Minutes) / replay.Games < rules.UsageExemptMinutesPerGame)
    level = 0;
  return level;
}

LineupEraMeans LineupEraMeansOf(const Session& s, int side) {
  double fga = 0, twoPct = 0, ftPct = 0, threePct = 0, fouls = 0, fta = 0, turnovers = 0;
  int occupied = 0;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, side, p);
    if (slot < 1) continue;
    ++occupied;
    const PlayerRecord& player = SidePlayer(s, side, slot);
    // The row's figures are single precision, and so are their ratios.
    const EraSeasonRecord& e = resolution::EraOf(s, player, std::max<int>(player.SeasonYear, 1946));
    fga += e.Fga;
    twoPct += resolution::EraTwoPointPct(e);
    ftPct += e.Fta > 0 ? e.Ftm / e.Fta : 0.0f;
    threePct += e.ThreesMade / (e.ThreesAttempted + 1);
    fouls += e.PersonalFouls;
    fta += e.Fta;
    turnovers += e.Turnovers;
  }
  const double n = std::max(occupied, 1);
  LineupEraMeans m;
  m.fieldGoalAttempts = fga / n;
  m.twoPointPct = twoPct / n;
  m.freeThrowPct = ftPct / n;
  m.threePointPct = threePct / n;
  m.personalFouls = fouls / n;
  m.freeThrowAttempts = fta / n;
  m.turnovers = turnovers / n;
  return m;
}

void StoreEraMeans(GameSide& gs, const LineupEraMeans& m) {
  gs.SideEraFieldGoalAttempts = m.fieldGoalAttempts;
  gs.SideEraTwoPointPct = m.twoPointPct;
  gs.SideEraFreeThrowPct = m.freeThrowPct;
  gs.SideEraThreePointPct = m.threePointPct;
  gs.SideEraPersonalFouls = m.personalFouls;
  gs.SideEraFreeThrowAttempts = m.freeThrowAttempts;
  gs.SideEraTurnovers = m.turnovers;
}

void PreparePlayRun(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);

  CheckUniformEra(s);
  if (!g.SimulateToTarget.starts_with("N")) g.SimToUsed = 1;

  // A lob decided below belongs to this play: only the previous play's is cleared.
  play.LobPassMade = 0;
  DecidePrePlayPasses(s);

  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot < 1) continue;
      PlayerRecord& player = SidePlayer(s, side, slot);
      player.InjuryReturnMonth = 0;
      player.InjuryReturnDay = 0;
    }

  play.PeriodEndAnnounced = 0;
  play.AfterTimeout = 0;
  play.ShotLocationText.clear();
  g.PreviousGameState = g.GameState;
  ZeroValues(g.Lines.LineCrowdReactions);
  ZeroValues(g.Lines.LineSoundCodes);
  if (g.GameMode != "E") g.ScenarioGame = 0;

  if (rules.ScoreTicker == 1 && g.GameMode != "E") {
    const int tickerDraw = s.rng().RandomNumber(4);
    if (tickerDraw == 1) WriteGameTicker(s);
  }

  if (g.GameClock > 600)
    for (int side = 1; side <= 2; ++side) g.Side(side).LastPossessionClocks = 999;

  SetScoringMargins(s);

  play.EjectedPlayerSlot = 0;
  play.EjectedPlayerSide = 0;
  play.TechnicalPlayerSlot = 0;
  play.TechnicalPlayerSide = 0;
  play.PreviousOffenseSide = g.OffenseSide;
  play.ExtraPassMade = 0;
  play.ExtraPassSlot = 0;
  play.PeriodEndedOnPlay = 0;
  play.ShownShotBlocked = false;
  play.ShownBlockerSlot = 0;
  play.IncidentOnPlay = false;
  if (g.GameSessionOpen) ResetEveryPlayer(g, &GamePlayer::UsageOverLevels, g.Caches.Get().usageLevelsZero);

  play.FastbreakBase = StoreRounded<std::int16_t>(g.Side(g.OffenseSide).TeamFastbreakRatings / 25.0 * 42);

  play.FastbreakThree = 0;
  play.ShotRange = "TWO";
  if (g.PlayKind == "THREE" || (g.PlayKind == "OFFREB" && play.OffensiveReboundKind == 3 && rules.ThreePointShot == 1))
    play.ShotRange = "THREE";
  DecideFastBreakThree(s);

  const int handlerPosition = FindBallHandlerDefender(s);
  SetScheduleStrengths(s);
  if (!g.InternetClient) SetInboundRoles(s);
  SetUsageLevels(s);
  ResetPlayMarkers(s);

  if (g.GameState != "FREETHROW-WAIT" && g.GameState != "FREETHROW-SHOOT") play.LastFreeThrowPauseGiven = 0;

  if (play.BallHandlerSlot == 0) {
    const int position = s.rng().RandomNumber(5);
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, position));
  }

  CountAvailablePlayers(s);
  CheckLateGameFouling(s);
  SetLineupEraMeans(s);

  if (g.Side(g.OffenseSide).AvailablePlayerCounts < 4 && g.PlayKind == "FASTBREAK") g.PlayKind = "OUTSIDE";

  g.LineupChanged = false;
  play.StealerSlot = 0;
  play.BlockerSlot = 0;
  play.FoulerSlot = 0;
  play.FoulerPosition = 0;
  play.FoulerSide = 0;
  play.RebounderSide = 0;
  play.RebounderSlot = 0;
  play.RebounderPosition = 0;
  SetAssisterFromPosition(s);

  SetGamePlanIndexes(s);

  g.GameStarted = true;
  g.CurrentSide = g.OffenseSide;

  if (g.GameClock < 20 && g.PlayKind == "DRIVE") g.PlayKind = "OUTSIDE";  // no drive in the last two seconds

  CalculateGameRatings(s);
  g.PlayTime = 0;

  if (rules.ThreePointShot == 0 && g.PlayKind == "THREE") {
    g.PlayKind = "OUTSIDE";
    g.Player(g.OffenseSide, std::clamp<int>(play.BallHandlerSlot, 0, kGameSlots - 1)).ShotKinds = 2;
  }

  // A ball handler who has left the court is replaced by whoever now stands at his position.
  // The lineups have not changed since his position was found: only a handler drawn since (none
  // was on the court) is looked for again.
  if (const int p = handlerPosition != 0 ? handlerPosition : PositionOnCourt(s, g.OffenseSide, play.BallHandlerSlot); p != 0)
    play.BallHandlerPosition = static_cast<std::uint8_t>(p);
  if (play.BallHandlerPosition >= 1 && play.BallHandlerPosition <= 5)
    play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, play.BallHandlerPosition));

  g.PassCalled = 0;
  g.QuickPassMade = 0;
  play.StoppageTitle.clear();
  play.OffBallFoul = 0;
  play.DefenseResponseDue = 0;
  g.PreviousResultCode = g.ResultCode;
  g.ResultCode.clear();
  play.AirBall = 0;
}

}  // namespace zo
