// The game and shot clocks, the players' time and energy, the ends of periods and of the game.
#include "engine/GameClock.h"
#include "engine/ClockText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/AfterResult.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"

namespace zo {

namespace {

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// Whether `slot` of `side` is on the court; the position (1..5) or 0.
int CourtPosition(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return p;
  return 0;
}

template <class F>
void ForEachOwnPlayer(Session& s, F&& f) {
  for (int side = 1; side <= 2; ++side)
    for (const int slot : OwnPlayerSlots(s, side)) f(side, slot);
}

// The simulate-to targets: the period they stop in and the clock they stop under.
struct SimulateTarget {
  const char* name;
  int period;
  int clockBelow;
};
constexpr std::array<SimulateTarget, 17> kSimulateTargets = {{
    {"End 1st Period", 1, 1},
    {"End 2nd Period", 2, 1},
    {"End 3rd Period", 3, 1},
    {"End 4th Period", 4, 1},
    {"1st Period - Six Minutes", 1, 3600},
    {"2nd Period - Six Minutes", 2, 3600},
    {"3rd Period - Six Minutes", 3, 3600},
    {"4th Period - Six Minutes", 4, 3600},
    {"1st Period - Two Minutes", 1, 1200},
    {"2nd Period - Two Minutes", 2, 1200},
    {"3rd Period - Two Minutes", 3, 1200},
    {"4th Period - Two Minutes", 4, 1200},
    {"1st Period - One Minute", 1, 600},
    {"2nd Period - One Minute", 2, 600},
    {"3rd Period - One Minute", 3, 600},
    {"4th Period - One Minute", 4, 600},
    {"4th Period - 30 Seconds", 4, 300},
}};

void StopSimulateAtTarget(Session& s) {
  Game& g = s.game;
  for (const SimulateTarget& t : kSimulateTargets) {
    if (g.SimulateToTarget != t.name) continue;
    if (g.Period == t.period && g.GameClock < t.clockBelow) {
      g.SimulateToTarget = "NONE";
      if (g.InternetHost) Run(s.services.SendUpdate, s);
      s.gameView().SetGameScreenEnabled(true);
    }
    return;
  }
}

// `a + b` held within the field's range, told by the addition's own overflow flag: the clock
// adds the play's time to some forty fields a play.
[[gnu::always_inline]] inline std::int16_t AddHeld(std::int16_t a, std::int16_t b) {
  std::int16_t sum;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT16_MAX : INT16_MIN;
  return sum;
}

// A player's energy from his fatigue against his playing stretch, before any rest.
[[gnu::always_inline]] inline int EnergyFromFatigue(std::int16_t fatigueTimes, std::int16_t playingStretches) {
  int energy = 100;
  // A player without fatigue against a stretch of at least six tenths fails both tests below
  // (the rounded tenth of the stretch is at least 1), so he is fresh without the arithmetic;
  // most of the bench is, after every play.
  if (fatigueTimes != 0 || playingStretches < 6) {
    const double fatigue = fatigueTimes;
    const double stretch = playingStretches;
    // The tests compare whole numbers: in whole numbers, as the doubles would.
    if (fatigueTimes >= playingStretches + 30) {
      energy = std::clamp<int>(StoreRounded<int>(80 - (fatigue - stretch + 30) / 60), 0, 79);
    } else if (fatigueTimes >= StoreRounded<int>(stretch * 0.1)) {
      energy = std::clamp<int>(StoreRounded<int>(100 - (fatigue - 0.1 * stretch) * 20 / (stretch + 30 - 0.1 * stretch)), 80, 99);
    }
  }
  return energy;
}

// A player's energy from his fatigue; a player on the bench who has rested long enough is
// fresh again. Inlined: every player of both sides runs it after every play.
[[gnu::always_inline]] inline void SetPlayerEnergy(GamePlayer& gp, bool onCourt) {
  int energy = EnergyFromFatigue(gp.FatigueTimes, gp.PlayingStretches);
  if (!onCourt) {
    if (gp.BenchTimes >= gp.RestLengths) {
      energy = 100;
      gp.FatigueTimes = 0;
      gp.BenchTimes = 0;
    } else if (gp.BenchTimes >= gp.RestLengths - 900) {
      gp.FatigueTimes = Saturate<std::int16_t>(gp.FatigueTimes - 300);
    }
  }
  gp.PlayerEnergy = static_cast<std::int16_t>(std::clamp(energy, 0, 100));
  gp.FatigueTimes = std::max<std::int16_t>(gp.FatigueTimes, 0);
  gp.BenchTimes = std::min<std::int16_t>(gp.BenchTimes, 4800);
}

// A player ejected during the play was on the court for its time: he is charged it at the
// position he left, unless someone already stands there.
[[gnu::noinline]] void ChargeSentOffPlayers(Session& s, std::int16_t counted) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.PlayerSentOff = false;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = play.SentOffSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
      if (slot < 1 || slot > 30 || g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)] != 0) continue;
      GamePlayer& gp = g.Player(side, slot);
      gp.PlayingTimes += counted;
      gp.PeriodPlayingTimes[static_cast<std::size_t>(p)] += counted;
    }
}

// Charges the play's time to every player (on the court or on the bench) and then updates
// his energy; one player's charge and energy touch no other player, so they may go in any
// order: the five on the court of each side first, then its bench. The court's playing times
// gain `counted`, the time the clock ran; fatigue and rest the play's whole time.
void ChargeTimeAndEnergy(Session& s, std::int16_t counted) {
  Game& g = s.game;
  const std::int16_t t = g.PlayTime;
  if (g.Play.PlayerSentOff) [[unlikely]]
    ChargeSentOffPlayers(s, counted);
  // The defence's extra fatigue a tenth of play by its pressure: the same for each defender.
  const int defense = g.DefenseSide;
  // By the pressure's code (0 none .. 4): codes 1 and 3 tire at a quarter, 2 and 4 at a half.
  static constexpr double kPressureRates[5] = {0, 0.25, 0.5, 0.25, 0.5};
  const int pressure = defense == 1 || defense == 2 ? g.Side(defense).DefensePressures : 0;
  const double pressureRate = pressure >= 0 && pressure <= 4 ? kPressureRates[pressure] : 0;
  for (int side = 1; side <= 2; ++side) {
    const OwnPlayerSlotList& own = OwnPlayerList(s, side);
    const auto& inactive = s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags;
    GameSide& gs = g.Side(side);
    const bool pressed = side == defense && pressureRate != 0;
    // Each own player on the court once, at the first position that lists him: he leaves the
    // own players not yet charged, and those left after the five are the bench.
    std::uint32_t notCharged = own.ownBits;
    for (int p = 1; p <= 5; ++p) {
      const int slot = gs.OnCourtLineups[static_cast<std::size_t>(p)];
      if (slot < 1 || slot > 30 || (notCharged >> slot & 1u) == 0) continue;
      notCharged &= ~(1u << slot);
      GamePlayer& gp = gs.Players[static_cast<std::size_t>(slot)];
      if (inactive[static_cast<std::size_t>(slot)] == 0) {
        gp.PlayingTimes += counted;
        gp.FatigueTimes = AddHeld(gp.FatigueTimes, t);
        gp.PeriodPlayingTimes[static_cast<std::size_t>(p)] += counted;
        if (pressed) gp.FatigueTimes = StoreRounded<std::int16_t>(gp.FatigueTimes + t * pressureRate);
        gp.BenchTimes = 0;
      } else {
        gp.BenchTimes = std::min<std::int16_t>(gp.BenchTimes, 4800);
      }
      // What SetPlayerEnergy leaves for a player on the court, his bench time settled above.
      gp.PlayerEnergy = static_cast<std::int16_t>(EnergyFromFatigue(gp.FatigueTimes, gp.PlayingStretches));
      gp.FatigueTimes = std::max<std::int16_t>(gp.FatigueTimes, 0);
    }
    // The bench: the own players not on the court, ascending.
    for (std::uint32_t bench = notCharged; bench != 0; bench &= bench - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(bench));
      GamePlayer& gp = gs.Players[slot];
      const bool active = inactive[slot] == 0;
      if (gp.FatigueTimes == 0 && gp.PlayingStretches >= 6) {
        // Most of the bench after every play: a player without fatigue stays fresh and only his
        // bench time moves (what SetPlayerEnergy leaves for him, without its arithmetic).
        std::int16_t benchTime = gp.BenchTimes;
        if (active) benchTime = AddHeld(benchTime, t);
        gp.PlayerEnergy = 100;
        gp.BenchTimes = benchTime >= gp.RestLengths ? std::int16_t{0} : std::min<std::int16_t>(benchTime, 4800);
        continue;
      }
      if (active) gp.BenchTimes = AddHeld(gp.BenchTimes, t);
      SetPlayerEnergy(gp, false);
    }
  }
}

bool PeriodEnds(const Session& s) {
  const Game& g = s.game;
  int e = 0;
  if (g.GameClock == 0) {
    if (g.ResultCode.IsOneOf({"F1", "F2", "F1-1", "F3-2", "GF", "MF", "G3F", "M3F"}) ||
        (g.PlayKind.starts_with("SHOOT") && g.PlayKind.size() > 5) || g.GameState.starts_with("FREETHROW"))
      e = 1;
    if (g.ResultCode == "NOSHOT" || g.NoShotPlay == 1) e = 0;
  }
  return g.GameClock + e <= 0;
}

// The six statistics kept per period, with their half and best values.
struct PeriodStat {
  std::int16_t GamePlayer::*current;
  std::int16_t GamePlayer::*halfFirst;
  std::int16_t GamePlayer::*bestPeriod;
  std::int16_t GamePlayer::*bestHalf;
};
constexpr std::array<PeriodStat, 6> kPeriodStats = {{
    {&GamePlayer::CurrentPeriodPoints, &GamePlayer::HalfFirstPeriodPoints, &GamePlayer::BestPeriodPoints,
     &GamePlayer::BestHalfPoints},
    {&GamePlayer::CurrentPeriodRebounds, &GamePlayer::HalfFirstPeriodRebounds, &GamePlayer::BestPeriodRebounds,
     &GamePlayer::BestHalfRebounds},
    {&GamePlayer::CurrentPeriodAssists, &GamePlayer::HalfFirstPeriodAssists, &GamePlayer::BestPeriodAssists,
     &GamePlayer::BestHalfAssists},
    {&GamePlayer::CurrentPeriodSteals, &GamePlayer::HalfFirstPeriodSteals, &GamePlayer::BestPeriodSteals,
     &GamePlayer::BestHalfSteals},
    {&GamePlayer::CurrentPeriodBlocks, &GamePlayer::HalfFirstPeriodBlocks, &GamePlayer::BestPeriodBlocks,
     &GamePlayer::BestHalfBlocks},
    {&GamePlayer::CurrentPeriodTurnovers, &GamePlayer::HalfFirstPeriodTurnovers, &GamePlayer::BestPeriodTurnovers,
     &GamePlayer::BestHalfTurnovers},
}};

void RecordPeriodStatistics(Game& g) {
  const int period = g.Period;
  if (period > 5) return;  // a later overtime keeps nothing per period
  const bool halfStarts = period == 1 || period == 3 || period == 5;
  const bool halfEnds = period == 2 || period == 4;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      GamePlayer& gp = g.Player(side, slot);
      for (const PeriodStat& st : kPeriodStats) {
        std::int16_t& current = gp.*st.current;
        std::int16_t& first = gp.*st.halfFirst;
        if (halfStarts || halfEnds) gp.*st.bestPeriod = std::max(gp.*st.bestPeriod, current);
        if (halfStarts) {
          first = current;
        } else if (halfEnds) {
          gp.*st.bestHalf = std::max(gp.*st.bestHalf, Saturate<std::int16_t>(first + current));
          first = 0;
        }
        current = 0;
      }
    }
}

bool TeamFoulsCleared(const RulesRecord& rules, int period) {
  if (rules.PeriodsPerGame == 2) return period == 1;
  if (rules.MinutesPerPeriod < 10) return false;
  if (rules.PenaltyCountingMethod == 0) return true;
  if (rules.PenaltyCountingMethod == 1) return period == 2 || period >= 4;
  return false;
}

// The side with the ball at the start of `period` when periods start by alternating possession.
int AlternatingSide(const Session& s, int period) {
  const int winner = s.game.OpeningTipWinner == 2 ? 2 : 1;
  const int loser = OtherSide(winner);
  if (Rules(s).PeriodsPerGame == 2) return loser;
  return period == 2 || period == 3 ? loser : winner;
}

// A few times a game: out of line, away from the charge of every play.
[[gnu::noinline]] void EndPeriod(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  if (TeamFoulsCleared(rules, g.Period))
    for (int side = 1; side <= 2; ++side) g.Side(side).TeamFouls = 0;
  if ((rules.PeriodsPerGame == 2 && g.Period == 1) || (rules.PeriodsPerGame != 2 && g.Period == 2))
    for (int side = 1; side <= 2; ++side) g.Side(side).HalftimeScores = g.Side(side).GameScores;
  RecordPeriodStatistics(g);
  g.ShotClock = Saturate<std::int16_t>(rules.ShotClockSeconds * 10);

  if (g.Period < rules.PeriodsPerGame) {
    const int ended = g.Period;
    ForEachOwnPlayer(s, [&](int side, int slot) {
      GamePlayer& gp = g.Player(side, slot);
      gp.FatigueTimes = Saturate<std::int16_t>(std::max(gp.FatigueTimes - 900, 0));
      gp.BenchTimes = Saturate<std::int16_t>(gp.BenchTimes + 600);
      if (ended == 2) gp.FatigueTimes = 0;
      UpdatePlayerEnergy(s, side, slot);
    });
    g.PlayKind.clear();
    g.ResultCode.clear();
    ++g.Period;
    g.GameClock = Saturate<std::int16_t>(rules.MinutesPerPeriod * 600);
    g.LastSubstitutionClock = g.GameClock;
    WriteGameTicker(s);
    const bool secondHalf = (rules.PeriodsPerGame == 2 && g.Period == 2) || (rules.PeriodsPerGame == 4 && g.Period == 3);
    if (secondHalf) {
      WriteGameTicker(s);
      WriteGameTicker(s);
    }
    if (rules.PeriodJumpBall == 1) {
      g.GameState = "JUMPBALL-1";
      g.Side(1).JumpBallPlayers = g.Side(2).JumpBallPlayers = 0;
    } else {
      g.OffenseSide = static_cast<std::int16_t>(AlternatingSide(s, g.Period));
      g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
      g.PossessionArrow = g.DefenseSide;
      g.GameState = "QUARTER-DEFENSE";
    }
    Run(s.services.ComputerSubstitutions, s);
    // The between-plays driver goes on from this state when its caller returns to it. The
    // play that ran out the period sets no next state over it: its result code is cleared.
  } else if (!g.GameState.IsOneOf({"FREETHROW-SHOOT", "FREETHROW-WAIT"})) {
    if (g.Side(1).GameScores != g.Side(2).GameScores) {
      g.GameOver = true;
    } else {
      ++g.Period;
      g.GameClock = Saturate<std::int16_t>(std::max(rules.OvertimeMinutes * 600, 600));
      g.GameState = "JUMPBALL-1";
      g.Side(1).JumpBallPlayers = g.Side(2).JumpBallPlayers = 0;
      ForEachOwnPlayer(s, [&](int side, int slot) {
        GamePlayer& gp = g.Player(side, slot);
        gp.PlayerEnergy = 100;
        gp.FatigueTimes = 0;
        gp.BenchTimes = 0;
      });
      // The overtime's tip comes before any play's lineup check: a player who fouled out or was
      // sent off on regulation's last play is replaced now.
      CheckLineups(s);
    }
  }
  if (g.InternetHost && !g.GameOver) Run(s.services.SendUpdate, s);
}

// `text` in a field of `width` characters, blanks before it (RightIn) or after it (LeftIn);
// a longer text keeps its last (RightIn) or first (LeftIn) `width` characters. Appended to
// `out`: a game's scoring list writes a few hundred of these.
void AppendRightIn(std::string& out, std::string_view text, int width) {
  const auto n = static_cast<long long>(Len(text));
  if (n >= width) {
    out += Right(text, width);
  } else {
    out.append(static_cast<std::size_t>(width - n), ' ');
    out += text;
  }
}
void AppendLeftIn(std::string& out, std::string_view text, int width) {
  const auto n = static_cast<long long>(Len(text));
  if (n >= width) {
    out += Left(text, width);
  } else {
    out += text;
    out.append(static_cast<std::size_t>(width - n), ' ');
  }
}
std::string RightIn(const std::string& text, int width) {
  std::string out;
  AppendRightIn(out, text, width);
  return out;
}
std::string LeftIn(const std::string& text, int width) {
  std::string out;
  AppendLeftIn(out, text, width);
  return out;
}

}  // namespace

void UpdatePlayerEnergy(Session& s, int side, int slot) {
  SetPlayerEnergy(s.game.Player(side, slot), CourtPosition(s, side, slot) != 0);
}

void RunGameClock(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);

  if (rules.PenaltyUnderTwoMinutes == 1 && g.GameClock <= 1200)
    for (int side = 1; side <= 2; ++side) {
      GameSide& gs = g.Side(side);
      if (gs.TeamFouls < rules.FoulLimit1 - 2) {
        gs.TeamFouls = Saturate<std::uint8_t>(rules.FoulLimit1 - 2);
        gs.TwoMinuteFoulFlags = 1;
      }
    }
  if (g.Period >= rules.PeriodsPerGame && g.GameClock < 1800 && rules.LastThreeMinutesTimeouts > 0)
    for (int side = 1; side <= 2; ++side)
      g.Side(side).TimeoutsLeft = std::min<std::int16_t>(g.Side(side).TimeoutsLeft, rules.LastThreeMinutesTimeouts);
  WriteEventScore(s);

  // The players' minutes count only the time the clock ran: a tip at the end of a period may
  // take longer than the clock has left.
  const std::int16_t counted = std::min<std::int16_t>(g.PlayTime, std::max<std::int16_t>(g.GameClock, 0));
  g.GameClock = Saturate<std::int16_t>(g.GameClock - g.PlayTime);
  g.ShotClock = Saturate<std::int16_t>(std::max(g.ShotClock - g.PlayTime, 10));
  if (g.PlayKind == "OFFREB" && g.Play.AirBall == 0 && !g.Play.ShotBlocked)
    g.ShotClock = Saturate<std::int16_t>(rules.ShotClockSeconds * 10);

  StopSimulateAtTarget(s);
  ChargeTimeAndEnergy(s, counted);
  if (g.GameClock < 0) g.GameClock = 0;

  if (PeriodEnds(s)) EndPeriod(s);
  FinishGame(s);
}

namespace {

// The game's end, once: out of line, so the test the clock makes after every play is a few
// inline instructions.
[[gnu::noinline]] void ProcessFinishedGame(Session& s) {
  Game& g = s.game;
  Run(s.services.ProcessGameResults, s);
  g.GameResultsProcessed = true;

  GameView& view = s.gameView();
  const bool bothComputer = g.Side(1).ComputerCoached() && g.Side(2).ComputerCoached();
  bool show = !(bothComputer && g.ScheduledGame && g.QuickPlayMode == 1);
  if ((g.GameMode == "E" && g.QuickPlayMode == 1) || g.GameRunning == 1 || view.GameScreenVisible()) show = true;
  if (!show) return;

  if (g.InternetHost) Run(s.services.SendGameDone, s);
  g.QuickPlayMode = 0;
  view.DisplayScoreboard(s);
  view.DisplayBoxScorePanel(s);
  view.TurnOffAllSounds();
  if (Setup(s).Narrator == 1) Run(s.services.SpeakFinalScore, s);

  if (Setup(s).AutoBoxAfterGame == 1) {
    g.BoxFileName = "TempBox";
    Run(s.services.WriteBoxScore, s);
    Run(s.services.SaveGameBox, s);
    g.BoxSaved = 1;
    // The scoring summary goes only into the box report: none is made without one.
    if (s.services.WriteBoxReport) {
      std::vector<std::string> summary;
      if (Setup(s).BoxScoringPlays == 1 && g.ScoringLogCount > 0) summary = ScoringSummaryLines(s);
      s.services.WriteBoxReport(s, summary);
    }
    s.settings.SettingsRecord.BoxScoreView = 1;
    g.ReportKind = "BOX";
    if (!(g.PlayoffGame && g.PlayoffAutoPlay == 1)) view.ShowBoxReport(s);
  } else {
    g.GameDoneFormShown = 1;
    view.ShowGameDoneWindow(s);
  }
  g.GameSessionOpen = false;
  g.RebuildNews = true;
  g.GameDoneFormShown = 0;
  view.HideGameScreen();
  g.GameRunning = 0;
}

}  // namespace

void FinishGame(Session& s) {
  if (s.game.GameOver && !s.game.GameResultsProcessed) [[unlikely]]
    ProcessFinishedGame(s);
}

std::string ScoringShotText(char kind) {
  switch (kind) {
    case 'O': return "Outside     ";
    case 'I': return "Inside      ";
    case 'D': return "Drive       ";
    case 'B': return "Fastbreak   ";
    case 'K': return "Dunk        ";
    case 'k': return "Off-Reb-Dunk";
    case 'F': return "Free Throw  ";
    case '3': return "Three       ";
    case '+': return "Fastbreak(3)";
    case '-': return "Off-Reb(3)  ";
    case 'R': return "Off-Reb     ";
    default: return std::string(1, kind);
  }
}

std::string ScoringSummaryHeader(const std::string& visitor, const std::string& home) {
  return " Q   Time " + RightIn(visitor, 3) + "-" + LeftIn(home, 3) + " Scoring";
}

std::string ScoringSummaryLine(int period, const std::string& clock, int visitorScore, int homeScore,
                               const std::string& team, const std::string& scorer, int points, char shotLetter,
                               bool tightHomeScore) {
  std::string line;
  line.reserve(64);
  AppendRightIn(line, std::to_string(period), 2);
  AppendRightIn(line, clock, 7);
  line += ' ';
  AppendRightIn(line, std::to_string(visitorScore), 3);
  line += '-';
  if (tightHomeScore) line += Left(std::to_string(homeScore) + " ", 3);
  else AppendLeftIn(line, std::to_string(homeScore), 3);
  line += ' ';
  AppendRightIn(line, team, 3);
  line += ' ';
  AppendLeftIn(line, scorer + " " + std::to_string(points), 18);
  line += ' ';
  line += ScoringShotText(shotLetter);
  return line;
}

std::vector<std::string> ScoringSummaryLines(const Session& s, ScoringListKind kind) {
  const Game& g = s.game;
  const bool finished = kind != ScoringListKind::BoxReport;
  const bool tenths = kind == ScoringListKind::FinishedScoring || Rules(s).DisplayTenths != 0;
  const GameBoxRecord& box = s.box.GameBox;
  std::array<std::string, 3> teams{};
  for (int side = 1; side <= 2; ++side) {
    const std::string& stored =
        kind == ScoringListKind::FinishedBox ? box.TeamAbbreviations[static_cast<std::size_t>(side - 1)] : SideTeam(s, side).Abbreviation;
    teams[static_cast<std::size_t>(side)] = finished ? FixedText(Left(stored, 3), 3) : Trim(stored);
  }
  std::vector<std::string> lines{ScoringSummaryHeader(teams[1], teams[2])};
  const int count = std::clamp<int>(g.ScoringLogCount, 0, kScoringLogEntries);
  for (int k = 1; k <= count; ++k) {
    const ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(k)];
    const int side = e.Side == 2 ? 2 : 1;
    const PlayerRecord& player = SidePlayer(s, side, std::min<int>(e.Scorer, 30));
    std::string name;
    if (kind == ScoringListKind::FinishedBox) {
      const int slot = std::clamp<int>(e.Scorer, 1, 30);
      name = Trim(box.PlayerNames[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot - 1)]);
    } else if (kind == ScoringListKind::FinishedScoring) {
      name = Trim(player.LastName);
    } else {
      name = Trim(player.ShortName);
      if (name.empty()) name = Trim(player.LastName);
    }
    lines.push_back(ScoringSummaryLine(e.Period, GameClockText(e.Clock, tenths), e.VisitorScore, e.HomeScore,
                                       teams[static_cast<std::size_t>(side)], name, e.Points, e.ShotLetter, finished));
  }
  return lines;
}

}  // namespace zo
