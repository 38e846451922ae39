// Flagrant fouls: whether the play's foul is a flagrant 1 or 2, its call, its count, and the
// ejection after a flagrant 2 or a second flagrant of the game.
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The manual-entry panel's flagrant list (list 7): the level the user chose, or -1 while the
// list is not shown.
constexpr int kFlagrantList = 7;

void ReadManualLevel(Session& s) {
  if (s.game.ManualEntryMode != 1) return;
  const int chosen = s.gameView().ManualEntrySelectedIndex(kFlagrantList);
  if (chosen >= 0) s.game.Play.FlagrantFoulLevel = static_cast<std::int16_t>(chosen);
}

// The chance that a hard foul is flagrant grows with the fouler's real foul rate (fouls per 48
// minutes) and with poor sportsmanship.
int DrawFlagrantLevel(Session& s, const PlayerRecord& fouler, int level) {
  RandomSource& rng = s.rng();
  const StatLine& real = fouler.Stats[0];
  const double foulRate = real.PersonalFouls / (real.Minutes + 0.001) * 48;
  const int rareDraw = rng.RandomNumber(300);
  if (rareDraw == 1) level = 1;
  const float r1 = rng.Next();
  const int levelOneDraw = rng.RandomNumber(10);
  const int sportsmanshipDraw = rng.RandomNumber(8);
  if (levelOneDraw == 1 && (fouler.SportsmanshipRating <= sportsmanshipDraw || 12 * r1 < foulRate)) level = 1;
  const int levelTwoDraw = rng.RandomNumber(3);
  if (level == 1 && levelTwoDraw == 1) {
    const float r2 = rng.Next();
    const int worseDraw = rng.RandomNumber(10);
    if (8 * r2 < foulRate || fouler.SportsmanshipRating <= worseDraw) level = 2;
  }
  return level;
}

// Half of all flagrant calls are waved off, and one more in ten late in a close game.
int CancelFlagrant(Session& s, int level) {
  const Game& g = s.game;
  RandomSource& rng = s.rng();
  const int waveDraw = rng.RandomNumber(10);
  if (waveDraw <= 5) level = 0;
  const int marginDraw = rng.RandomNumber(5);
  const int lateDraw = rng.RandomNumber(10);
  if (g.Period >= Rules(s).PeriodsPerGame && g.GameClock < 1800 && recorder::Margin(g) < marginDraw + 5 && lateDraw <= 1)
    level = 0;
  return level;
}

// The replay review: one play in five, and most possible flagrants.
void ReviewFlagrant(Session& s, int level) {
  RandomSource& rng = s.rng();
  const int anyDraw = rng.RandomNumber(5);
  const int levelOneDraw = rng.RandomNumber(10);
  const int levelTwoDraw = rng.RandomNumber(10);
  if (Rules(s).ReplayReviews != 1) return;
  if (anyDraw == 1 || (level == 1 && levelOneDraw <= 7) || (level == 2 && levelTwoDraw <= 9))
    RunNarrationRoutine(s, &NarrationRoutines::DescribeFlagrantFoul);
}

void Eject(Session& s, int side, int slot, PlayerRecord& fouler) {
  Game& g = s.game;
  NarrationContext n(s);
  StatLine& game = fouler.Stats[2];
  game.Ejections = Saturate<std::uint8_t>(game.Ejections + 1);
  n.Open("he'll be ejected!");
  std::string notes = g.EjectionNotes;
  notes.append(RTrimView(fouler.ShortName)).append(" ");
  g.EjectionNotes = Trim(notes) + ", ";
  // The position stays empty until the substitutions fill it; the play's time is his all the
  // same (RunGameClock).
  PlayState& play = g.Play;
  if (!play.PlayerSentOff) play.SentOffSlots = {};
  play.PlayerSentOff = true;
  for (int position = 1; position <= 5; ++position)
    if (g.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] == slot) {
      g.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] = 0;
      play.SentOffSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)] = static_cast<std::int16_t>(slot);
    }
  InactiveFlag(s, side, slot) = 1;
  g.Player(side, slot).EjectedFlags = 1;
}

}  // namespace

void DecideFlagrantFoul(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  p.Narration.FlagrantLineWritten = 0;
  p.FlagrantFoulLevel = 0;
  ReadManualLevel(s);

  // A league without flagrant fouls has none, whatever was picked on the manual-entry panel:
  // the award lines read the level next.
  if (Rules(s).FlagrantFouls != 1) {
    p.FlagrantFoulLevel = 0;
    return;
  }
  const int side = g.DefenseSide;
  const int slot = recorder::SlotIndex(p.FoulerSlot);
  if (!(p.Narration.HardFoul == 1 || p.FlagrantFoulLevel >= 1) || slot == 0) return;
  PlayerRecord& fouler = recorder::PlayerAt(s, side, slot);

  int level = p.FlagrantFoulLevel;
  if (g.ResultCode.IsOneOf({"MF", "F0", "F1", "F2"})) level = DrawFlagrantLevel(s, fouler, level);
  level = CancelFlagrant(s, level);
  // The level is settled before the review, which tells it: a review that came before would
  // rule "a common foul" on a play about to be called flagrant.
  p.FlagrantFoulLevel = static_cast<std::int16_t>(level);
  ReadManualLevel(s);  // the user's choice stands over the draws
  level = p.FlagrantFoulLevel;
  ReviewFlagrant(s, level);
  if (level != 1 && level != 2) return;

  if (p.Narration.FlagrantLineWritten != 1)
    NarrationContext(s).Open(p.FoulerName, " ", level == 1 ? "is called for a flagrant 1!" : "is called for a flagrant 2!");
  fouler.FlagrantFouls[1] = Saturate<std::uint8_t>(fouler.FlagrantFouls[1] + 1);
  g.FlagrantFoulNotes.append(TrimView(fouler.ShortName)).append(", ");
  if (level == 2) fouler.Stats[2].Flagrant2Fouls = Saturate<std::uint8_t>(fouler.Stats[2].Flagrant2Fouls + 1);
  if (fouler.FlagrantFouls[1] >= 2 || level == 2) Eject(s, side, slot, fouler);
}

}  // namespace zo
