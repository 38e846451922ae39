#include "engine/PlaySetup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "data/NumText.h"
#include "data/PlayerNames.h"
#include "session/GameAccess.h"
#include "narration/NarrationContext.h"
#include "engine/LocalDraws.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderStages.h"
#include "data/ShortText.h"

namespace zo {

namespace {

// A shooter search that keeps failing ends by a 1-in-1,000 draw after a pick; this bound
// only stops a search that never finds anyone.
constexpr int kMaxShooterSearches = 200;

// Writes `text` cut to `width` into a fixed-width field of the event log, keeping the field's
// storage.
void SetField(std::string& field, std::string_view text, std::size_t width) {
  field.assign(text.substr(0, std::min(width, text.size())));
}

// The play's kind in lower case, cut to its field: lowered on the way (the codes are plain
// ASCII: no locale lookup per letter) and stored in one assignment.
void SetPlayKindField(std::string& field, const GameCode& kind) {
  const std::string_view text = kind.view();
  const std::size_t n = std::min(kEventPlayKindWidth, text.size());
  // Sixteen lowered whatever the length, one wide step for the compiler: a code's storage
  // always holds its whole capacity.
  constexpr std::size_t kLowered = 16;
  static_assert(GameCode::kCapacity >= kLowered && kLowered >= kEventPlayKindWidth);
  char lower[kLowered];
  for (std::size_t i = 0; i < kLowered; ++i) {
    const char c = text.data()[i];
    lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  field.assign(lower, n);
}

int HandlerSlot(const Game& g) { return std::clamp<int>(g.Play.BallHandlerSlot, 0, kGameSlots - 1); }

// The ball handler's trimmed last name, with the repair of surnames cut short by old files.
void SetBallHandlerName(Session& s) {
  Game& g = s.game;
  g.Play.BallHandlerName.assign(KeptCourtSurname(s, g.OffenseSide, HandlerSlot(g)));
  CompleteCutSurname(g.Play.BallHandlerName);
}

bool IsOnCourt(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}

// Whether the ball handler gives the ball up to a better-placed teammate.
bool ExtraPassWanted(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const GamePlayer& handler = g.Player(g.OffenseSide, HandlerSlot(g));
  const GameSide& defense = g.Side(g.DefenseSide);
  RandomSource& rng = s.rng();

  if (g.PlayKind.IsOneOf({"OUTSIDE", "DRIVE", "HOLD BALL"})) play.DefenderCoverage = handler.OutsideCoverages;
  else if (g.PlayKind == "INSIDE") play.DefenderCoverage = handler.InsideCoverages;
  else if (g.PlayKind == "THREE") play.DefenderCoverage = handler.ThreeCoverages;

  int bonus = 0;
  switch (play.DefenderCoverage) {
    case 0: bonus = -15; break;
    case 1: bonus = -10; break;
    case 3: bonus = 20; break;
    default: break;
  }
  if (play.DoubleTeamSkipped != 1) {
    int doubled = 0;
    if (g.PlayKind.IsOneOf({"OUTSIDE", "DRIVE"})) doubled = handler.OutsideDoubleTeams;
    else if (g.PlayKind == "INSIDE") doubled = handler.InsideDoubleTeams;
    else if (g.PlayKind == "THREE") doubled = handler.ThreeDoubleTeams;
    if (doubled == 1) bonus += 10;
  }
  int passing = SidePlayer(s, g.OffenseSide, HandlerSlot(g)).PassingRating;
  if (passing > 7 && play.BallHandlerPosition >= 2) passing = 7;

  const int wantDraw = rng.RandomNumber(100);
  const int passingDraw = rng.RandomNumber(10);
  bool wanted = wantDraw <= bonus + 35 && passing > passingDraw;

  const int gridDraw = rng.RandomNumber(10);
  if (play.PlayGridPassMade == 1 && gridDraw <= 8) wanted = false;
  if (play.ExtraPassCalled == 1) wanted = true;
  if (play.DefenderCoverage == 6 || defense.QuickFoulChoices >= 1 || defense.StealFoulFlags == 1 ||
      g.PlayKind == "HOLD BALL" || g.Side(g.OffenseSide).AvailablePlayerCounts < 5 || play.PlayOptionHandler > 0 ||
      play.LobPassMade == 1)
    wanted = false;
  return wanted;
}

// The first teammate on the court (in court-position order) who may take the pass; 0 when
// there is none.
int FallbackReceiver(Session& s, int passer) {
  const int offense = s.game.OffenseSide;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, offense, p);
    if (slot >= 1 && slot != passer && InactiveFlag(s, offense, slot) != 1) return slot;
  }
  return 0;
}

// The shot is resolved by its range and told by its play kind: the two must agree.
void MatchShotRangeToPlayKind(Session& s) {
  s.game.Play.ShotRange = s.game.PlayKind == "THREE" && Rules(s).ThreePointShot != 0 ? "THREE" : "TWO";
}

// The ball goes to a new shooter found by the shooter choice.
void MakeExtraPass(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.ExtraPassMade = 1;
  play.ExtraPassSlot = play.BallHandlerSlot;
  play.CalledShotFlag = 0;
  play.BallHandlerSlot = 0;

  int pick = 0;
  if (s.services.FindShooter) {
    for (int tries = 0; tries < kMaxShooterSearches && pick == 0; ++tries) {
      s.services.FindShooter(s);
      const int stopDraw = s.rng().RandomNumber(1000);
      if (stopDraw == 1) {  // the pass ends where the shooter choice left the ball
        // The shooter choice set the play kind for its pick: the shot is resolved as that kind,
        // so a three-point play is not scored (and left untold) as a two.
        MatchShotRangeToPlayKind(s);
        return;
      }
      const int candidate = play.BallHandlerSlot;
      if (candidate < 1 || candidate >= kGameSlots || candidate == play.ExtraPassSlot) continue;
      if (!IsOnCourt(s, g.OffenseSide, candidate) || InactiveFlag(s, g.OffenseSide, candidate) == 1) continue;
      pick = candidate;
    }
  }
  if (pick == 0) pick = FallbackReceiver(s, play.ExtraPassSlot);
  if (pick == 0) {  // nobody to pass to: the passer keeps the ball
    play.BallHandlerSlot = play.ExtraPassSlot;
    play.ExtraPassMade = 0;
    return;
  }

  if (g.SimulateToTarget == "NONE" && g.QuickPlayMode == 0) s.gameView().DisplayCourtPlayers(s);
  play.BallHandlerSlot = static_cast<std::int16_t>(pick);  // named by the set-up after the pass
  switch (g.Player(g.OffenseSide, pick).ShotKinds) {
    case 1: g.PlayKind = "INSIDE"; break;
    case 2: g.PlayKind = "OUTSIDE"; break;
    case 3:
      if (Rules(s).ThreePointShot == 0) {
        g.PlayKind = "OUTSIDE";
      } else {
        g.PlayKind = "THREE";
      }
      break;
    default: break;  // the kind the shooter choice left stands
  }
  MatchShotRangeToPlayKind(s);
}

void DecideExtraPass(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.InboundSpot >= 1 || g.MoveUpFlags[1] == 1 || play.PlayOptionHandler > 0 || play.LobPassMade > 0 ||
      g.PlayKind == "BURN")
    return;
  play.ExtraPassMade = 0;
  if (g.GameState != "OFFENSE" && g.GameState != "DEFENSE-CALL") return;
  if (ExtraPassWanted(s)) MakeExtraPass(s);
}

// The kinds of play the weights' part of the set-up tells apart, named once after the extra
// pass and again where the set-up changes the kind (the forced three); the weights' routines
// only read it.
enum class ShotKind : std::uint8_t { kOutside, kDrive, kInside, kThree, kOther };

// Told by the length first: one jump to the one text a kind of that length can be.
[[gnu::always_inline]] inline ShotKind ShotKindOf(const GameCode& kind) {
  switch (kind.size()) {
    case 5: return kind == "THREE" ? ShotKind::kThree : kind == "DRIVE" ? ShotKind::kDrive : ShotKind::kOther;
    case 6: return kind == "INSIDE" ? ShotKind::kInside : ShotKind::kOther;
    case 7: return kind == "OUTSIDE" ? ShotKind::kOutside : ShotKind::kOther;
    default: return ShotKind::kOther;
  }
}

// A point guard who cannot play the guard spots, or a centre who cannot play up front.
void SetOutOfPositionFlags(Session& s) {
  Game& g = s.game;
  const PlayerRecord& handler = SidePlayer(s, g.OffenseSide, HandlerSlot(g));
  auto plays = [&](int lo, int hi) {
    for (int pos : {handler.PrimaryPosition, handler.SecondaryPosition, handler.SpotPosition})
      if (pos >= lo && pos <= hi) return true;
    return false;
  };
  const int at = g.Play.BallHandlerPosition;
  const bool out = (at == 1 && !plays(1, 3)) || (at == 5 && !plays(3, 5));
  g.Side(g.OffenseSide).OutOfPositionFlags = out ? 1 : 0;
  g.Side(g.DefenseSide).OutOfPositionFlags = 0;
}

void Scale(std::int16_t& weight, double factor) { weight = StoreRounded<std::int16_t>(weight * factor); }

// The coverage on the shooter and the defense's choices to foul him.
void SetShooterCoverage(Session& s, ShotKind kind) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const GamePlayer& handler = g.Player(g.OffenseSide, HandlerSlot(g));
  const GameSide& defense = g.Side(g.DefenseSide);
  RandomSource& rng = s.rng();

  // Looked up by the kind (which varies from play to play) rather than tested; other kinds are
  // covered normally (their entry is read and not used).
  static constexpr std::int16_t GamePlayer::*kCoverageOf[] = {&GamePlayer::OutsideCoverages, &GamePlayer::OutsideCoverages,
                                                              &GamePlayer::InsideCoverages, &GamePlayer::ThreeCoverages,
                                                              &GamePlayer::OutsideCoverages};
  const std::int16_t coverage = handler.*kCoverageOf[static_cast<std::size_t>(kind)];
  play.DefenderCoverage = kind == ShotKind::kOther ? std::int16_t{3} : coverage;

  switch (defense.QuickFoulChoices) {
    case 1:
      play.DefenderCoverage = 6;
      break;
    case 2: {
      const StatLine& real = SidePlayer(s, g.OffenseSide, HandlerSlot(g)).Stats[0];
      const double rate = static_cast<double>(real.FreeThrowsMade) / (real.FreeThrowsAttempted + 1);
      const float u = rng.Next();
      const int draw = rng.RandomNumber(100);
      if (rate < 0.601 + 0.101 * u && draw <= 80) play.DefenderCoverage = 6;
      break;
    }
    case 3: {
      const int draw = rng.RandomNumber(100);
      if (play.BallHandlerSlot == g.PoorShooterSlot && draw <= 80) play.DefenderCoverage = 6;
      break;
    }
    default:
      break;
  }
  if (defense.StealFoulFlags == 1) {
    const int first = rng.RandomNumber(2);
    if (first == 1) play.DefenderCoverage = 6;
    const int second = rng.RandomNumber(2);
    if (second == 1) play.DefenderCoverage = 6;
  }
}

void ForceThree(Session& s, ShotKind& kind) {
  Game& g = s.game;
  if (Rules(s).ThreePointShot == 0) {
    g.PlayKind = "OUTSIDE";
    g.Play.ShotRange = "TWO";
    kind = ShotKind::kOutside;
  } else {
    g.PlayKind = "THREE";
    g.Play.ShotRange = "THREE";
    kind = ShotKind::kThree;
  }
}

// Late in the period the ball goes up from wherever it is. Before the last seconds, or on a
// called shot, no draw can make a heave: the draws are passed over.
template <class Rng>
void DrawLastSecondShot(Session& s, Rng& rng, ShotKind& kind) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (kind == ShotKind::kThree && play.TimeoutCalledFlag != 1 && g.GameState != "OFFREB" &&
      play.OffensiveReboundKind != 3) {
    if (g.GameClock >= 20 || play.CalledShotFlag != 0) {
      SkipNumbers(rng, {2, 10});
    } else {
      const int coin = rng.RandomNumber(2);
      const int clockDraw = rng.RandomNumber(10);
      if (coin == 1 && g.GameClock < 10 + clockDraw) play.HalfcourtHeave = 1;
    }
  }
  if (g.GameClock >= 40 || play.CalledShotFlag != 0 || play.TimeoutCalledFlag == 1) {
    SkipNumbers(rng, {2, 20});
  } else {
    const int coin = rng.RandomNumber(2);
    const int clockDraw = rng.RandomNumber(20);
    if (coin == 1 && g.GameClock < 20 + clockDraw) {
      ForceThree(s, kind);
      play.HalfcourtHeave = 1;
    }
  }
}

void DecideLastSecondShot(Session& s, ShotKind& kind) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.HalfcourtHeave = 0;
  WithLocalStream(s.rng(), [&](auto& rng) { DrawLastSecondShot(s, rng, kind); });
  // A heave is called off after an offensive rebound, by a leading side late or after a timeout
  // (tested only for a heave, which is rare).
  const bool offenseLeads = g.Side(g.OffenseSide).GameScores > g.Side(g.DefenseSide).GameScores;
  if (play.HalfcourtHeave == 1 && (play.TimeoutCalledFlag == 1 || (offenseLeads && g.Period >= Rules(s).PeriodsPerGame) ||
                                   g.GameState == "OFFREB"))
    play.HalfcourtHeave = 0;
  if (play.HalfcourtHeave == 1) {
    play.FoulWeight = 0;
    play.TurnoverWeight = 0;
    play.ShotWeight = 1000;
  }
}

// A big man posting up a smaller defender, or a quick guard driving past a taller one.
void ApplyHeightMismatch(Session& s, ShotKind kind) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.MismatchEdge = 0;
  if (g.Side(g.DefenseSide).DefenseTypes != 0 || play.DefenderSlot < 1 || play.DefenderSlot >= kGameSlots) return;
  const int handler = g.Player(g.OffenseSide, HandlerSlot(g)).PlayerHeights;
  const int defender = g.Player(g.DefenseSide, play.DefenderSlot).PlayerHeights;
  if ((kind == ShotKind::kInside && handler >= defender + 3) || (kind == ShotKind::kDrive && defender >= handler + 3))
    play.MismatchEdge = static_cast<std::int16_t>(std::abs(handler - defender));
  if (play.MismatchEdge < 1) return;
  const double edge = play.MismatchEdge;
  Scale(play.ShotWeight, 1 + 0.04 * edge);
  Scale(play.FoulWeight, 1 + 0.03 * edge);
  Scale(play.TurnoverWeight, 1 - 0.05 * edge);
}

}  // namespace

OutcomeShares NormalizeOutcomeWeights(int turnover, int foul, int shot) {
  turnover = std::max(turnover, 0);
  foul = std::max(foul, 0);
  shot = std::max(shot, 0);
  // Summed wide: three large weights must not wrap.
  long long total = static_cast<long long>(turnover) + foul + shot;
  if (total < 1) total = 1;
  // A share is at most 1000.5 and never negative, so the cast floors it (no call to floor).
  auto share = [&](int weight) {
    return Saturate<std::int16_t>(static_cast<long long>(1000.0 / total * weight + 0.5));
  };
  OutcomeShares shares;
  shares.foul = share(foul);
  shares.turnover = share(turnover);
  shares.shot = share(shot);
  return shares;
}

void OpenEventRow(Session& s) {
  Game& g = s.game;
  GameEventRecord& row = AddEventRow(g);
  if (s.services.FormatGameClock) {
    row.ClockText = s.services.FormatGameClock(s);  // taken over, not copied again
    if (row.ClockText.size() > kEventClockTextWidth) row.ClockText.resize(kEventClockTextWidth);
  } else {
    row.ClockText.clear();
  }
  row.Period = Saturate<std::uint8_t>(g.Period);
  SetPlayKindField(row.PlayKind, g.PlayKind);
  SetField(row.TeamAbbreviation, RTrimView(SideTeam(s, g.OffenseSide).Abbreviation), kEventTeamWidth);
  // A free throw's row keeps the handler's surname written here. Any other play's row takes the
  // name the set-up gives the play (`StampEventRowSince`, before anything reads the row), so it
  // is not written twice; the set-up changes the kind of no free throw before its stamp.
  if (!IsFreeThrowKind(g.PlayKind)) return;
  const std::string_view handler = g.Play.BallHandlerSlot >= 1
                                       ? RTrimPaddedView(SidePlayer(s, g.OffenseSide, HandlerSlot(g)).LastName)
                                       : std::string_view(g.Play.BallHandlerName);
  SetField(row.PlayerName, CompletedSurname(handler), kEventPlayerNameWidth);
}

namespace {

// The row's kind and team are written again only when the play's kind or the side with the
// ball is no longer the one the row was opened with (the set-up mostly keeps both).
void StampEventRowSince(Session& s, const GameCode* openedKind, int openedOffense) {
  Game& g = s.game;
  GameEventRecord& row = CurrentEventRow(g);
  if (openedKind == nullptr || !SameText(*openedKind, g.PlayKind)) SetPlayKindField(row.PlayKind, g.PlayKind);
  if (openedOffense != g.OffenseSide)
    SetField(row.TeamAbbreviation, RTrimView(SideTeam(s, g.OffenseSide).Abbreviation), kEventTeamWidth);
  CompleteCutSurname(g.Play.BallHandlerName);
  SetField(row.PlayerName, g.Play.BallHandlerName, kEventPlayerNameWidth);
}

}  // namespace

void StampEventRow(Session& s) { StampEventRowSince(s, nullptr, 0); }

void SetUpPlay(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;

  OpenEventRow(s);
  const GameCode openedKind = g.PlayKind;
  const int openedOffense = g.OffenseSide;
  DecideExtraPass(s);
  SetOutOfPositionFlags(s);
  SetBallHandlerName(s);
  ShotKind kind = ShotKindOf(g.PlayKind);
  // free throws keep the weights as they stand
  if (kind == ShotKind::kOther && IsFreeThrowKind(g.PlayKind)) return;

  g.CurrentSide = g.OffenseSide;
  g.CurrentSlot = play.BallHandlerSlot;
  if (s.services.FindShotWeight) s.services.FindShotWeight(s);
  SetShooterCoverage(s, kind);
  g.CurrentSlot = play.BallHandlerSlot;
  if (s.services.FindTurnoverWeight) s.services.FindTurnoverWeight(s);
  if (s.services.FindFoulWeight) s.services.FindFoulWeight(s);

  DecideLastSecondShot(s, kind);
  if (Rules(s).ThreePointShot == 0 && kind == ShotKind::kThree) {
    g.PlayKind = "OUTSIDE";
    play.ShotRange = "TWO";
    kind = ShotKind::kOutside;
  }
  ApplyHeightMismatch(s, kind);
  if (g.GameClock < 70) play.FoulWeight = 0;  // nobody fouls with seven seconds left

  const OutcomeShares shares = NormalizeOutcomeWeights(play.TurnoverWeight, play.FoulWeight, play.ShotWeight);
  play.FoulWeight = shares.foul;
  play.TurnoverWeight = shares.turnover;
  play.ShotWeight = shares.shot;

  StampEventRowSince(s, &openedKind, openedOffense);
}

}  // namespace zo
