#include "engine/FinishPlay.h"

#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/ZeroValues.h"
#include "data/ShortText.h"

namespace zo {

namespace {

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// Empties the spoken lines and keeps their buffers. A spoken line is written only on entry 0
// and on lines opened since the texts were last cleared, so the lines past the highest one
// opened are empty already (this runs on every play, and a play opens a few lines). How many is
// the draws' to say: the first few entries are emptied whatever it is (an empty text costs two
// stores), so a play of the usual length takes no jump on it.
void ClearSpokenLines(PlayByPlayBuffer& lines) {
  auto& texts = lines.PlayByPlaySpeechLines;
  constexpr std::size_t kUsualEntries = 8;
  static_assert(kUsualEntries <= PlayByPlayBuffer::kCodeEntries);
  for (std::size_t i = 0; i < kUsualEntries; ++i) texts[i].clear();
  const auto opened = static_cast<std::size_t>(std::clamp(lines.HighestLineOpened(), 0, PlayByPlayBuffer::kMaxLines));
  for (std::size_t i = kUsualEntries; i <= opened; ++i) texts[i].clear();
}

// The court position of `slot` on `side` (the last one when he is listed twice); `position`
// stays when he is not on the court. Which position is chosen without a branch, as where he
// stands differs from play to play; that he stands somewhere is nearly certain.
template <class T>
void SetCourtPosition(const Session& s, int side, int slot, T& position) {
  int found = 0;
  for (int p = 1; p <= 5; ++p) found = OnCourt(s, side, p) == slot ? p : found;
  if (found != 0) position = static_cast<T>(found);
}

// The steps below that run only on the game screen, on rare results or on a rare draw are kept
// out of line, away from the steps every play runs (the engine is bound by fetching its code).

// Shows the inbounded ball in play before the narration starts.
[[gnu::cold]] [[gnu::noinline]] void RedrawInboundAsLiveBall(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.QuickPlayMode != 0 || g.InboundSpot <= 0 || g.ResultCode.IsOneOf({"TO", "OB", "SHOTCLOCK", "NOSHOT"})) return;
  const std::int16_t spot = g.InboundSpot;
  const GameCode state = g.GameState;
  g.GameState = "OFFENSE";
  play.OffenseSetDisplay = 1;
  g.InboundSpot = 0;
  play.InboundRedraw = 1;
  s.gameView().RefreshGameScreen(s);
  g.InboundSpot = spot;
  g.GameState = state;
  play.OffenseSetDisplay = 0;
  play.InboundRedraw = 0;
}

// Points scored on a possession kept alive by an offensive rebound passed back out. The mark is
// tested first: it is mostly off, and then the state and the result need not be read.
void CountSecondChancePoints(Session& s) {
  Game& g = s.game;
  const bool counted = g.SecondChancePending == 1 && g.GameState == "OFFENSE" &&
                       !g.ResultCode.IsOneOf({"TO", "ST", "MF", "M3F"}) && !g.ResultCode.starts_with("F");
  if (counted) {
    std::int16_t& points = g.Side(g.OffenseSide).ReboundPassOutPoints;
    if (g.ResultCode.IsOneOf({"G", "GF"})) points = Saturate<std::int16_t>(points + 2);
    if (g.ResultCode.IsOneOf({"G3", "G3F"})) points = Saturate<std::int16_t>(points + 3);
  }
  g.SecondChancePending = 0;
}

// A stolen lob is often only a lost ball, and now and then an interception.
[[gnu::cold]] [[gnu::noinline]] void DecideInterceptedLob(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.ResultCode != "ST" || play.LobReceiverPosition <= 0 || play.PassOrigin[0] <= 0) return;
  RandomSource& rng = s.rng();
  const int lostDraw = rng.RandomNumber(10);
  if (lostDraw <= 7) {
    g.ResultCode = "TO";
    return;
  }
  const int interceptDraw = rng.RandomNumber(5);
  const int passerDraw = rng.RandomNumber(3);
  const int ratingDraw = rng.RandomNumber(9);
  const int assister = std::clamp<int>(play.AssisterSlot, 0, kGameSlots - 1);
  const int passing = SidePlayer(s, g.OffenseSide, assister).PassingRating;
  if (interceptDraw == 1 || (passerDraw == 1 && passing <= ratingDraw)) play.PassOrigin[1] = 1;
}

// The players on court find or lose their shooting touch (one play in thirty).
[[gnu::cold]] [[gnu::noinline]] void RedrawEveryShootingForm(Session& s) {
  RandomSource& rng = s.rng();
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      double& form = s.Rosters[static_cast<std::size_t>(side)].ShootingForms[static_cast<std::size_t>(OnCourt(s, side, p))];
      form = 0;
      const int mild = rng.RandomNumber(5);
      if (mild == 1) {
        const float u1 = rng.Next();
        const float u2 = rng.Next();
        form = (static_cast<double>(u1) - u2) * 0.035;
      }
      const int strong = rng.RandomNumber(15);
      if (strong == 1) {
        const float u1 = rng.Next();
        const float u2 = rng.Next();
        form = (static_cast<double>(u1) - u2) * 0.055;
      }
    }
}

// Now and then the players on court find or lose their shooting touch.
void RedrawShootingForm(Session& s) {
  const int draw = s.rng().RandomNumber(30);
  if (draw == 1) RedrawEveryShootingForm(s);
}

// The court players drawn again after a lob or a two-man play on the game screen.
[[gnu::cold]] [[gnu::noinline]] void ShowCourtAfterPassPlay(Session& s, bool twoManOption) {
  s.gameView().DisplayCourtPlayers(s);
  if (twoManOption) s.gameView().MoveShooterTowardBasket(s);
}

[[gnu::cold]] [[gnu::noinline]] void ClearResultPopup(Session& s) { s.gameView().ClearPlayResultPopup(); }

// The saves before the play outside instant play: the previous play, and the period's start.
[[gnu::cold]] [[gnu::noinline]] void SaveBeforePlay(Session& s) {
  Game& g = s.game;
  g.SaveGameTag = " Previous Play";
  Run(s.services.SaveGameInProgress, s);
  if (g.GameClock == Rules(s).MinutesPerPeriod * 600 && g.Period > 1) {
    g.SaveGameTag = "TIME";
    Run(s.services.SaveGameInProgress, s);
  }
}

// A late shot that would tie the game or put the offense ahead.
void MarkLateShot(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.TyingShot = 0;
  play.GoAheadShot = 0;
  if (g.Period < Rules(s).PeriodsPerGame || g.GameClock >= 150) return;
  int n = 0;
  if (g.ResultCode.IsOneOf({"G", "M", "GF", "MF"})) n = 2;
  if (g.ResultCode.IsOneOf({"G3", "M3", "G3F", "M3F"})) n = 3;
  if (n == 0) return;
  const int m = g.Side(g.OffenseSide).GameScores - g.Side(g.DefenseSide).GameScores;
  if (m == -n) play.TyingShot = 1;
  else if (-n < m && m < 1) play.GoAheadShot = 1;
}

// The team names the narration uses: the cities, without a final " C" or " L" unless the two
// names would then read the same. Out of line: the names are made again only when a city
// changes.
[[gnu::noinline]] void MakeNarrationTeamNames(const Session& s, NarrationTeamNamesMemo& memo) {
  std::string_view full[3];
  std::string_view shortName[3];
  for (int side = 1; side <= 2; ++side) full[side] = shortName[side] = TrimView(RTrimPaddedView(SideTeam(s, side).City));
  for (std::string_view suffix : {" C", " L"})
    for (int side = 1; side <= 2; ++side)
      if (shortName[side].ends_with(suffix)) shortName[side].remove_suffix(suffix.size());
  const bool same = shortName[1] == shortName[2];
  for (int side = 1; side <= 2; ++side) {
    memo.names[static_cast<std::size_t>(side)].assign(same ? full[side] : shortName[side]);
    memo.cities[static_cast<std::size_t>(side)] = SideTeam(s, side).City;
  }
  memo.kept = true;
}

void SetNarrationTeamNames(Session& s) {
  Game& g = s.game;
  NarrationTeamNamesMemo& memo = g.Caches.Get().narrationTeamNames;
  if (!memo.kept || !SameText(memo.cities[1], SideTeam(s, 1).City) || !SameText(memo.cities[2], SideTeam(s, 2).City))
    MakeNarrationTeamNames(s, memo);
  // The names are nearly always the ones the last play left: then nothing is copied.
  for (int side = 1; side <= 2; ++side) {
    std::string& name = g.Side(side).NarrationTeamNames;
    const std::string& wanted = memo.names[static_cast<std::size_t>(side)];
    if (!SameText(name, wanted)) name.assign(wanted);
  }
}

}  // namespace

void FinishPlay(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);

  play.AnimationPopupOpen = 0;
  play.PopupPinned = 0;
  g.GameSessionOpen = true;

  if (g.QuickPlayMode == 0 && g.InboundSpot > 0) RedrawInboundAsLiveBall(s);

  play.OffenseSetDisplay = 0;
  play.ShownResultCode = g.ResultCode;
  play.PutBackResult.clear();
  play.PutBackLine = 0;
  play.PutBackShooterPosition = 0;
  g.PlayFinished = 1;
  g.NoShotPlay = 0;

  if (g.ResultCode == "NOSHOT") {
    g.NoShotPlay = 1;
    if (g.GameClock == 0) {  // the period ran out without a shot
      if (g.Side(1).GameScores != g.Side(2).GameScores && g.Period >= rules.PeriodsPerGame) g.GameOver = true;
      Run(s.services.AnnounceEndOfPeriod, s);
      return;
    }
  }

  CountSecondChancePoints(s);

  if (play.AssisterSlot > 0) SetCourtPosition(s, g.OffenseSide, play.AssisterSlot, play.AssisterPosition);
  if (play.BallHandlerSlot > 0) SetCourtPosition(s, g.OffenseSide, play.BallHandlerSlot, play.BallHandlerPosition);
  if (play.AssistedShot && play.AssisterSlot > 0)
    play.AssisterName.assign(
        TrimView(RTrimPaddedView(SidePlayer(s, g.OffenseSide, std::min<int>(play.AssisterSlot, kGameSlots - 1)).ShortName)));

  const bool twoManOption = play.PlayOptionHandler > 0 && play.PlayOptionPartner > 0;
  if (g.QuickPlayMode == 0 && (play.LobReceiverPosition > 0 || twoManOption) && g.SimulateToTarget == "NONE")
    ShowCourtAfterPassPlay(s, twoManOption);
  if (g.QuickPlayMode != 1) ClearResultPopup(s);

  ZeroValues(g.Lines.PlayByPlaySpeechCodes);
  ClearSpokenLines(g.Lines);
  play.ShotLocationText.assign(
      g.Player(g.OffenseSide, std::clamp<int>(play.BallHandlerSlot, 0, kGameSlots - 1)).ShotLocationWords);
  g.PlayLinesShowing = 0;

  if (g.ResultCode == "ST") DecideInterceptedLob(s);

  play.ShownPlayKind = g.PlayKind;
  play.ShownShotBlocked = play.ShotBlocked;
  play.ShownBlockerSlot = play.BlockerSlot;
  play.PreviousDefenseSide = g.DefenseSide;
  play.PreviousOffenseSide = g.OffenseSide;

  if (g.QuickPlayMode != 1) SaveBeforePlay(s);

  if (g.PlayKind == "FASTBREAK")
    play.PassAnimationPositions[1] = play.AssisterPosition > 0 ? play.AssisterPosition : play.BallHandlerPosition;

  play.MatchupDefenderPosition = 0;
  if (g.QuickPlayMode == 0 && g.GameState == "OFFENSE") Run(s.services.FindMatchupDefender, s);

  RedrawShootingForm(s);

  if (g.GameState == "OFFREB" && play.OffensiveReboundKind > 0 && g.ManualEntryMode != 1) play.AssistedShot = false;

  play.FirstHalfPlay = (g.Period == 1 || (rules.PeriodsPerGame == 4 && g.Period == 2)) ? 1 : 0;
  for (int side = 1; side <= 2; ++side) g.Side(side).PreviousScoringDroughts = g.Side(side).TimeSinceLastScore;

  MarkLateShot(s);

  play.Narration.WhistleSoundQueued = 0;
  play.PeriodEndAnnounced = 0;
  play.RimBounceIn = 0;
  play.ShotTypeText.clear();
  play.ReboundPossessionSet = 0;
  play.BallBringerPosition = 0;
  play.StarPlayer = {};
  play.StarPlayerText.clear();
  // The narration's own markers of the play are cleared with the rest of the per-play state
  // right after this bookkeeping.

  if (g.ResultCode.starts_with("G")) Run(s.services.BuildPlayerGameLine, s);

  SetNarrationTeamNames(s);
}

}  // namespace zo
