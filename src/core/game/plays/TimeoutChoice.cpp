// A timeout called by the human coach of the prompted side.
#include <algorithm>

#include "data/NumText.h"
#include "data/Paths.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayChoicesCommon.h"

namespace zo {

using choices::Run;

namespace {

// Late in a half the ball is inbounded in the frontcourt after a timeout: with 2:00 or less
// in a league of halves, and in the second and fourth quarters and overtime of a league of
// quarters.
void AdvanceBall(Session& s) {
  Game& g = s.game;
  const int periods = Rules(s).PeriodsPerGame;
  const bool lateInHalf = periods == 2 || (periods == 4 && (g.Period == 2 || g.Period >= 4));
  if (g.GameClock <= 1200 && lateInHalf && g.InboundSpot > 2) {
    g.InboundSpot = 2;
    g.TimeoutInboundSpot = 2;
  }
}

void ChargeTimeout(Session& s, int side) {
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  gs.TimeoutsLeft = static_cast<std::int16_t>(std::max(gs.TimeoutsLeft - 1, 0));
  std::int16_t& inPeriod = gs.PeriodTimeouts[static_cast<std::size_t>(std::clamp<int>(g.Period, 0, kPeriodSlots - 1))];
  inPeriod = Saturate<std::int16_t>(inPeriod + 1);
  std::int16_t& bucket = gs.TimeoutsByClockBucket[static_cast<std::size_t>(TimeoutClockBucket(g.GameClock))];
  bucket = Saturate<std::int16_t>(bucket + 1);
}

// The home team's timeout music (whichever side called the timeout), when timeout sounds and
// sound effects are on. An empty entry plays nothing; a name is a plain file name in the
// sounds folder.
void PlayTimeoutMusic(Session& s, RandomSource& displayRandom) {
  const SettingsRecord& set = Setup(s);
  if (set.TimeoutVolume == 0 || set.SoundEffects != 1) return;
  const int k = displayRandom.RandomNumber(10) - 1;
  const int home = s.SideTeams[2];
  if (home < 0 || static_cast<std::size_t>(home) >= s.league.GamePlans.size()) return;
  const std::string name = PlainFileName(Trim(s.league.GamePlans[static_cast<std::size_t>(home)].TimeoutMusicFiles[static_cast<std::size_t>(k)]));
  if (name.empty()) return;
  const fs::path path = SafePathInFolder(s.settings.SoundsFolder, name);
  if (!path.empty()) s.gameView().PlayTeamMusic(path.string());
}

}  // namespace

int TimeoutClockBucket(int gameClock) { return std::clamp(gameClock / 60, 0, 20); }

bool TimeoutChosen(Session& s, RandomSource& displayRandom, const ChoiceRoutines& r) {
  Game& g = s.game;
  const int side = g.PromptedSide;
  if (side != 1 && side != 2) return false;
  GameView& view = s.gameView();
  g.CurrentSide = static_cast<std::int16_t>(side);
  g.TimeoutFocusTime = 600;
  g.TimeoutPending = 1;
  AdvanceBall(s);
  ChargeTimeout(s, side);
  g.Play.AfterTimeout = 1;
  view.SetPlayButtonEnabled(PlayButton::Timeout, false);
  Run(r.RestPlayersDuringTimeout, s);
  view.RefreshGameScreen(s);
  g.TimeoutTeamAbbreviation = Trim(SideTeam(s, side).Abbreviation);

  // A timeout in live play becomes a timeout dead ball in which the defense decides first; one
  // at free throws, a dead ball or a period break keeps that state and its coach's decision.
  if (!g.GameState.IsOneOf({"FREETHROW-SHOOT", "FREETHROW-WAIT", "DEADBALL-DEFENSE", "DEADBALL-OFFENSE",
                            "QUARTER-DEFENSE", "QUARTER-OFFENSE"})) {
    g.GameState = "TIMEOUT-DEFENSE";
    g.PromptedSide = g.DefenseSide;
  }
  PlayTimeoutMusic(s, displayRandom);
  if (g.InternetHost && s.services.SendUpdate) s.services.SendUpdate(s);
  return true;
}

void AfterTimeoutDriver(Session& s) { s.game.Play.TimeoutCalledFlag = 1; }

}  // namespace zo
