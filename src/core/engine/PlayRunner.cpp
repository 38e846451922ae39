#include "engine/PlayRunner.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "data/GameTicker.h"
#include "engine/AfterResult.h"
#include "session/GameAccess.h"
#include "engine/OutcomeDraw.h"
#include "engine/PlayRunnerPrep.h"
#include "engine/PlaySetup.h"
#include "narration/Presentation.h"

namespace zo {

namespace {

// A long game's log grows by a row now and then: out of line, away from every play's path.
[[gnu::cold]] [[gnu::noinline]] void GrowEventLog(Game& g, std::size_t row) { g.GameEventLog.resize(row + 1); }

// A watched play keeps the court's game lines as it begins (Game::CourtLinesBeforePlay).
[[gnu::noinline]] void KeepCourtLinesBeforePlay(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      Game::CourtLineBefore& kept = g.CourtLinesBeforePlay[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
      const int slot = OnCourt(s, side, p);
      kept.Slot = static_cast<std::int16_t>(slot >= 1 && slot <= 30 ? slot : 0);
      if (kept.Slot != 0) static_cast<StatLine&>(kept.Line) = SidePlayer(s, side, slot).Stats[2];
    }
}

}  // namespace

GameEventRecord& AddEventRow(Game& g) {
  // Past the last count the counter can hold, the last row is reused.
  if (g.GameEventCount < INT16_MAX) ++g.GameEventCount;
  if (g.GameEventCount < 1) g.GameEventCount = 1;
  const auto row = static_cast<std::size_t>(g.GameEventCount);
  if (row >= g.GameEventLog.size()) GrowEventLog(g, row);
  GameEventRecord& record = g.GameEventLog[row];
  record.Clear();
  return record;
}

void WriteGameTicker(Session& s) {
  Game& g = s.game;
  TickerGameState state;
  state.SeasonMonth = g.SeasonMonth;
  state.GameDay = g.GameDay;
  state.Period = g.Period;
  state.GameClock = g.GameClock;
  state.GameOver = g.GameOver;
  for (int side = 1; side <= 2; ++side) {
    state.SideTeams[static_cast<std::size_t>(side)] = s.SideTeams[static_cast<std::size_t>(side)];
    state.GameScores[static_cast<std::size_t>(side)] = g.Side(side).GameScores;
  }
  // The game keeps its own sequence (started by the home time zone); the ticker advances it.
  s.league.Ticker.TickerSequence = g.TickerSequence;
  WriteGameTicker(s.league, state, s.Rosters, true);
  g.TickerSequence = static_cast<std::int16_t>(s.league.Ticker.TickerSequence);
}

void ShowPlayByPlay(Session& s) {
  PresentPlayByPlay(s);
  PlayState& play = s.game.Play;
  play.PlayOptionHandler = 0;
  play.PlayOptionPartner = 0;
  play.LobReceiverPosition = 0;
}

void RunPlay(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const EngineServices& sv = s.services;
  // A pass's turnover or foul belongs to this play alone, whichever way the play ends.
  struct ClearPassOutcome {
    PlayState& play;
    ~ClearPassOutcome() {
      play.PassTurnover = 0;
      play.PassFoul = 0;
    }
  } clearPassOutcome{g.Play};

  g.Play.PutBackResult.clear();
  if ((g.Side(1).ComputerCoached() && g.Side(2).ComputerCoached()) || g.SimulateToTarget != "NONE")
    g.ManualEntryMode = 0;
  if (g.ManualEntryMode == 1) g.Lines.PlayByPlayLineCount = 0;
  g.Play.FirstPlayOfPeriod = g.GameClock == rules.MinutesPerPeriod * 600 ? 1 : 0;

  if (g.ManualEntryMode == 1 && g.EstimateMode != 1) {
    if (!TakeManualEntryResult(s)) return;
  } else {
    PreparePlayRun(s);
    if (g.InternetClient || g.GameOver || g.GameResultsProcessed) return;  // the host, or nobody, runs this play
    if (sv.InjuryStoppages && sv.InjuryStoppages(s)) return;
    if (sv.PrePlayStoppages && sv.PrePlayStoppages(s)) return;
    if (g.QuickPlayMode != 1) KeepCourtLinesBeforePlay(s);
    SetUpPlay(s);
    if (!DrawOutcome(s)) return;
    ApplyClockBurning(s);
  }
  RunAfterResult(s);
}

}  // namespace zo
