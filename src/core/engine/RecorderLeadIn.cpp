// The lines before the play itself and the decision whether the shot counts as assisted.
#include <cstdint>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/JumpBall.h"
#include "engine/PlayCaches.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using recorder::InFreeThrowState;
using recorder::IsHalfCourtShotKind;
using recorder::PlayerAt;

namespace {

// A player known by a single name: when his first name is on this list the narration calls him
// by it alone. The list is data and ships empty: the program carries no real persons' names.
std::string_view SingleName(const PlayerRecord& player) {
  static constexpr std::string_view kSingleNames[] = {""};
  for (std::string_view name : kSingleNames)
    if (!name.empty() && TrimmedEquals(player.FirstName, name)) return name;
  return {};
}

// The name the narration calls the ball handler for the rest of the play.
void SetBallHandlerDisplayName(NarrationContext& n) {
  PlayState& p = n.play;
  const PlayerRecord& player = PlayerAt(n.s, n.g.OffenseSide, p.BallHandlerSlot);
  p.BallHandlerName.assign(RTrimPaddedView(player.ShortName));
  if (const std::string_view single = SingleName(player); !single.empty()) p.BallHandlerName.assign(single);
  CompleteCutSurname(p.BallHandlerName);
  const int firstNameDraw = n.R(3);
  // A completed surname stays as it is: only a first name put in its place is looked up again.
  if (player.UseFirstNameInPbp == 1 && firstNameDraw <= 2) {
    p.BallHandlerName.assign(TrimView(player.FirstName));
    CompleteCutSurname(p.BallHandlerName);
  }
  CompleteCutSurname(p.AssisterName);
}

// What the lead-in asks of the play's kind and how the possession began, tested once: the kind
// is the draws' and several lines look at it.
struct LeadInKind {
  explicit LeadInKind(const Game& g)
      : halfCourt(IsHalfCourtShotKind(g.PlayKind)),
        fastBreak(g.PlayKind == "FASTBREAK"),
        offensiveRebound(g.PlayKind == "OFFREB"),
        afterOffensiveRebound(g.GameState == "OFFREB" || g.PlayStartState == "OFFREB") {}
  bool halfCourt;              // INSIDE, OUTSIDE, DRIVE or THREE
  bool fastBreak;
  bool offensiveRebound;       // the play's kind
  bool afterOffensiveRebound;  // the state now or at the play's start
};

// The defense's press and the trouble it gives, before a half-court shot.
void NarratePress(NarrationContext& n, const LeadInKind& kind) {
  Game& g = n.g;
  const PlayState& p = n.play;
  const RulesRecord& rules = Rules(n.s);
  // No press line right after a time-out in the last two minutes of a half.
  if (p.TimeoutCalledFlag == 1 && (g.Period == 2 || g.Period >= rules.PeriodsPerGame) && g.GameClock <= 1200) return;
  if (!kind.halfCourt) return;

  bool shown = false;
  const int pressure = g.Side(g.DefenseSide).DefensePressures;
  if (pressure == 1 || pressure == 2) {
    const int halfCourtDraw = n.R(2);
    shown = halfCourtDraw == 1;
  } else if (pressure == 3 || pressure == 4) {
    shown = true;
  }
  const int clockDraw = n.R(50);
  const int fullClock = rules.ShotClockSeconds * 10;
  // Not once the shot clock has run (by the draw), nor on a play that did not start in the back
  // court. The clock and the flags are the play's: the tests are joined into one.
  const bool clockRun = (rules.ShotClockSeconds > 0) & (g.ShotClock < fullClock - 30 - clockDraw);
  const bool hidden =
      clockRun | (g.ShotClock < 150) | (p.UsePlayNow == 1) | (p.BallPassedOut == 1) | kind.afterOffensiveRebound;
  if (shown & !hidden) n.Run(&NarrationRoutines::DescribePressureTrouble);
}

// Bringing the ball up and setting up the offense (not after an offensive rebound or a
// turnover regained, nor on a called lob).
void NarrateBringUp(NarrationContext& n, const LeadInKind& kind) {
  Game& g = n.g;
  PlayState& p = n.play;
  const RulesRecord& rules = Rules(n.s);
  // The play's facts here are cheap and the draws': each group is joined into one test.
  if (kind.afterOffensiveRebound | kind.offensiveRebound | (g.RegainAfterTurnover == 1) | (p.LobReceiverPosition != 0))
    return;

  const bool longStyle = n.LongStyle();
  const bool halfCourt = kind.halfCourt;
  if ((g.ShotClock == rules.ShotClockSeconds * 10) & longStyle & halfCourt) {
    const int bringUpDraw = n.R(3);
    const bool called = (g.Side(g.DefenseSide).HelpDefenses != 0) | (p.EarlyOffense == 1) | (bringUpDraw == 1);
    const bool passedOver = (p.OffensiveReboundReset == 1) | (p.BallPassedOut == 1) | (p.PlayOptionHandler > 0);
    if ((called & !passedOver) && n.s.services.DescribeBringBallUp) n.s.services.DescribeBringBallUp(n.s);
  }

  const int setUpDraw = n.R(15);
  // One play in fifteen: the draw's test comes first and mostly ends it.
  if (!(setUpDraw == 1 && longStyle && p.EarlyOffense != 1 && p.OffensiveReboundReset != 1 &&
        p.Narration.BringUpLineIndex == 0 && p.PlayOptionHandler == 0 && halfCourt))
    return;
  const int nameDraw = n.R(5);
  const int offense = g.OffenseSide;
  const std::string_view name = nameDraw == 1 ? TrimView(PlayerAt(n.s, offense, OnCourt(n.s, offense, 1)).ShortName)
                                              : std::string_view(g.Side(offense).NarrationTeamNames);
  const int line = n.Open(name, " ", n.Phrase(128));
  const int againDraw = n.R(3);
  if (againDraw == 1) n.Set(name, " ", n.Phrase(128));
  p.LeadInLineIndexes[0] = static_cast<std::int16_t>(line);
  p.AdvancePasserSlot = 0;
  if (g.Side(offense).LastShotFlags == 1 && g.ShotClock > 150) n.Open(n.Phrase(166));
}

// The overrides of the assist decision by how the play came about: no assist on a solo break,
// an offensive rebound or with under 1.5 seconds left, unless an extra pass or the called play
// made one. Worked out as one value: these facts come from the draws and are cheap to test.
void OverrideAssist(Game& g, const LeadInKind& kind) {
  PlayState& p = g.Play;
  const bool ruledOut = (kind.fastBreak & (p.SoloFastbreak == 1)) | kind.offensiveRebound | (g.GameClock < 15);
  const bool assisted = (p.AssistedShot & !ruledOut) | (p.ExtraPassMade == 1) | (p.UsePlayNowAssist == 1);
  p.AssistedShot = assisted;
  p.OffBallFoul = assisted ? p.OffBallFoul : std::int16_t{0};
}

}  // namespace

void DecideDefenseBackOnBreak(Session& s) {
  Game& g = s.game;
  if (g.PlayKind != "FASTBREAK") return;
  RandomSource& rng = s.rng();
  const int backDraw = rng.RandomNumber(10);
  std::int16_t back = backDraw == 1 ? 1 : 0;
  if (g.ResultCode == "G3" || g.ResultCode == "M3") {
    back = 1;
  } else if (g.ResultCode == "M") {
    const int missDraw = rng.RandomNumber(5);
    if (missDraw == 1) back = 1;
  } else if (g.ResultCode == "TO") {
    const int turnoverDraw = rng.RandomNumber(3);
    if (turnoverDraw == 1) back = 1;
  }
  g.Play.DefenseBackOnBreak = back;
}

namespace {

// The assisted-shot chance of a ball handler before the play's kind: his era's assists per
// made shot against his passing.
long long HandlerAssistChance(const Session& s, const PlayerRecord& handler) {
  int year = handler.SeasonYear;
  if (year < 1946) year = 1946;
  else if (year > 2050) year = 2013;
  const EraTable& table = handler.PlayerType == "C" ? s.league.CollegeEraTable : s.league.ProEraTable;
  const EraSeasonRecord& era = EraRow(table, year);
  const long long assistShare = CInt(era.Assists / era.Fgm * 100.0f);
  return CInt(static_cast<double>(assistShare) - (handler.PassingRating - assistShare / 14.5));
}

// The same, kept for the game by side and slot (engine/PlayCaches.h).
long long KeptHandlerAssistChance(Session& s, int side, int slot) {
  PlayCaches& caches = s.game.Caches.Get();
  const std::size_t at = static_cast<std::size_t>(recorder::SideIndex(side));
  const std::size_t slotAt = static_cast<std::size_t>(recorder::SlotIndex(slot));
  if (caches.handlerAssistChanceKept[at][slotAt]) return caches.handlerAssistChances[at][slotAt];
  const long long chance = HandlerAssistChance(s, PlayerAt(s, side, slot));
  if (chance >= INT32_MIN && chance <= INT32_MAX) {
    caches.handlerAssistChances[at][slotAt] = static_cast<std::int32_t>(chance);
    caches.handlerAssistChanceKept[at][slotAt] = true;
  }
  return chance;
}

}  // namespace

void DecideAssistedShot(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  const bool manual = g.ManualEntryMode == 1;
  if (!manual) p.AssistedShot = false;

  long long chance = KeptHandlerAssistChance(s, g.OffenseSide, p.BallHandlerSlot);
  chance += g.PlayKind == "FASTBREAK" ? 22 : -3;

  // A teammate's replay assists pull the chance toward his real rate.
  const int teammatePosition = s.rng().RandomNumber(5);
  const int teammate = OnCourt(s, g.OffenseSide, teammatePosition);
  if (g.GameMode != "E" && teammate > 0) {
    const PlayerRecord& t = PlayerAt(s, g.OffenseSide, teammate);
    const StatLine& real = t.Stats[0];
    const StatLine& replay = t.Stats[1];
    if (replay.Minutes > 100) {
      const double realRate = real.Assists / (real.Minutes + 1.0);
      const double replayRate = replay.Assists / (replay.Minutes + 1.0);
      if (realRate > 0 && replay.Assists > 10) {
        const double q = replayRate / realRate;
        if (q >= 1.1) chance -= 10;
        else if (q >= 1.01) chance -= 5;
        else if (q > 0.99) chance += 0;
        else if (q > 0.89) chance += 5;
        else chance += 10;
      }
    }
  }

  if (manual) return;
  const int assistDraw = s.rng().RandomNumber(100);
  p.AssistedShot = (assistDraw <= chance) | (p.PlayOptionHandler > 0);  // no branch on the draw
}

StageExit RecordLeadIn(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = g.Play;

  if (Setup(s).PlayByPlayStartingLineups != 0 && g.Period > 1 && p.FirstPlayOfPeriod == 1) AnnounceStartingLineups(s);

  // A substitution the play runner held over comes first, in the defense's colours.
  if (!p.PendingEntryLine.empty()) {
    n.Open(p.PendingEntryLine, "..");
    n.Side(g.DefenseSide);
    p.PendingEntryLine.clear();
  }
  n.flags.AssistPassNarrated = 0;

  SetBallHandlerDisplayName(n);
  const LeadInKind kind(g);
  NarratePress(n, kind);
  if (kind.fastBreak) n.Run(&NarrationRoutines::DescribeOutletAndBreak);
  DecideAssistedShot(s);

  // Once the game has 30 points the scoring run is always looked at.
  const int runDraw = n.R(30);
  if (runDraw <= g.Side(1).GameScores + g.Side(2).GameScores) n.Run(&NarrationRoutines::DescribeScoringRun);

  NarrateBringUp(n, kind);
  g.RegainAfterTurnover = 0;
  OverrideAssist(g, kind);
  return StageExit::Next();
}

void NarrateClockAndPass(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = g.Play;
  if (p.PlayCallAssistFlag == 1) p.AssistedShot = true;
  if (!p.AssistedShot || p.PlayOptionHandler > 0 || p.LobReceiverPosition > 0) p.OffBallFoul = 0;

  if (g.GameClock >= 1 && g.GameClock <= 9) {
    n.Open();
    const int wordingDraw = n.R(10);
    if (wordingDraw <= 3) n.Set("point ", Num{g.GameClock}, " on the clock");
    else n.Set(Num{g.GameClock}, g.GameClock == 1 ? " tenth of a second on the clock" : " tenths of a second on the clock");
    if (g.Period == Rules(s).PeriodsPerGame && recorder::Margin(g) > 4) n.Set("less than a second to play");
  }

  if (p.EarlyOffense != 0) return;
  if (!p.AssistedShot) {
    n.Run(&NarrationRoutines::DescribePassToShooter);
  } else if (g.ManualEntryMode != 1) {
    if (s.services.FindAssister) s.services.FindAssister(s);
    n.Run(&NarrationRoutines::DescribeAssistPass);
  }
}

}  // namespace zo
