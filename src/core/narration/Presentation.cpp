// The presentation of every play: the preparation of its lines, the film frame and, for a play
// watched on the game screen, the plan and its playing (PresentationPlan.cpp,
// PresentationPlayback.cpp) and the internet peer's part (PresentationPeer.cpp).
#include "narration/Presentation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <utility>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "narration/FilmFrames.h"
#include "narration/LineFinishing.h"
#include "narration/NarrationContext.h"
#include "narration/PresentationSteps.h"

namespace zo {

using namespace presentation;

PlayPresenter& NullPlayPresenter() {
  static PlayPresenter none;
  return none;
}

PlayPresenter& PresenterOf(Session& s) {
  PlayPresenter* presenter = s.gameView().Presenter();
  return presenter ? *presenter : NullPlayPresenter();
}

RandomSource& DisplayRandomOf(Session& s) {
  RandomSource* r = PresenterOf(s).SoundRandom();
  return r != nullptr ? *r : s.rng();
}

PresentationRoutines DefaultPresentationRoutines() {
  PresentationRoutines routines;
  routines.ApplyFemalePronouns = ApplyFemalePronouns;
  routines.AssistAndFoulSpeech = AssistAndFoulSpeech;
  return routines;
}

namespace {

bool Unsimulated(const Game& g) { return g.SimulateToTarget == "NONE"; }

// Whether a record's text is `word`, compared over the word's constant length (inline, no call:
// these are tested on every play).
bool IsText(const std::string& text, std::string_view word) {
  return text.size() == word.size() && std::char_traits<char>::compare(text.data(), word.data(), word.size()) == 0;
}

// Keeps `code` on the last of lines 1..50 that carries it and clears it on the others.
template <class Codes>
void KeepLastOnly(Codes& codes, int code) {
  // Usually the code is on one line or none: nothing to clear then. Counted in 16 bits, which
  // the compiler does eight lines at a time (a count in a wider type widens every lane).
  std::uint16_t times = 0;
  for (int i = 1; i <= kLastLine; ++i) times = static_cast<std::uint16_t>(times + (codes[static_cast<std::size_t>(i)] == code ? 1 : 0));
  if (times <= 1) return;
  bool kept = false;
  for (int i = kLastLine; i >= 1; --i) {
    std::int16_t& c = codes[At(i)];
    if (c != code) continue;
    if (kept) c = 0;
    kept = true;
  }
}

// The steps of the preparation that a play on the game screen or a manual entry takes are kept
// out of line, away from the steps of every play (an instant game runs none of them).

// A manually entered play: the entry's own result lines replace the engine's (kept while
// nothing writes them), or "[ME]" marks the engine's lines.
[[gnu::cold]] [[gnu::noinline]] void TakeManualEntryLines(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  const PresentationRoutines& routines = s.services.Presentation;
  if (Rules(s).ManualEntryPlayByPlay == 0) {
    if (routines.ManualEntryPlayByPlayText) {
      for (auto& text : lines.PlayByPlayLines) text.clear();
      lines.LineSoundCodes.fill(0);
      lines.LineEventCodes.fill(0);
      lines.PlayByPlayLineCount = 0;
      routines.ManualEntryPlayByPlayText(s);
    }
  } else {
    const int line = lines.OpenLine("[ME]");
    lines.LineSides[At(line)] = 0;
  }
}

// The full court of a watched play: its details hidden and, with the video chalkboard in its
// own icons, the court as it stood when the play began.
[[gnu::cold]] [[gnu::noinline]] void ShowCourtBeforeLines(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  const SettingsRecord& set = Setup(s);
  PlayPresenter& screen = PresenterOf(s);
  screen.HideCourtDetails(s);
  const bool redraw = RTrimView(g.Lines.Text(1)) != "Lineup Changes.." && set.VideoChalkboard == 1 &&
                      set.FullCourtIcons != set.ChalkboardIcons;
  if (redraw) {
    // The court as it stood when the play began.
    const std::uint8_t handler = p.BallHandlerPosition;
    const GameCode state = g.GameState;
    p.BallHandlerPosition = Saturate<std::uint8_t>(p.PassAnimationPositions[0]);
    g.GameState = g.ShownPlayState;
    const bool offensiveFoul = g.ResultCode == "OF";
    if (offensiveFoul) std::swap(g.OffenseSide, g.DefenseSide);
    s.gameView().RefreshGameScreen(s);
    if (offensiveFoul) std::swap(g.OffenseSide, g.DefenseSide);
    g.GameState = state;
    p.BallHandlerPosition = handler;
    const std::string_view start = g.ShownPlayState.view().substr(0, 4);
    if (start == "JUMP") screen.PlaceFormation(s, PlayPresenter::Formation::JumpBall);
    else if (start == "FAST") screen.PlaceFormation(s, PlayPresenter::Formation::FastBreak);
    else if (start == "FREE") screen.PlaceFormation(s, PlayPresenter::Formation::FreeThrow);
  }
}

// The ball's marks of a watched play: no ball sounds where the animation plays them, the ball
// with the kick-out's shooter, at the basket once.
[[gnu::cold]] [[gnu::noinline]] void MarkBallForScreen(Session& s) {
  PlayState& p = s.game.Play;
  PlayByPlayBuffer& lines = s.game.Lines;
  if (AnimationPlaysBallSounds(Setup(s)))
    for (auto& code : lines.LineSoundCodes)
      if (IsBallSound(code)) code = 0;
  // After a kick-out pass the ball is with the shooter it went to.
  if (p.KickOutLine > 0)
    for (int i = std::max<int>(p.KickOutLine, 1); i <= kLastLine; ++i) {
      std::int16_t& ball = lines.BallPosition(i);
      if (ball != 0 && ball != 6 && ball != p.KickOutShooterPosition) ball = p.KickOutShooterPosition;
    }
  // The ball reaches the basket once.
  bool basket = false;
  for (int i = 1; i <= kLastLine; ++i) {
    std::int16_t& ball = lines.BallPosition(i);
    if (ball != 6) continue;
    if (basket) ball = 0;
    basket = true;
  }
}

}  // namespace

void MarkThrowsAtTheBasket(PlayByPlayBuffer& lines, int thrower) {
  // Only the first few lines' ball positions are ever set in a play: the look stops at the
  // last one that may be.
  const int last = std::min(lines.LastBallEntry(), kLastLine);
  for (int i = 1; i <= last; ++i)
    if (std::as_const(lines).BallPosition(i) == 6) lines.BallPosition(i - 1) = static_cast<std::int16_t>(thrower);
}

bool PreparePlayDisplay(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  const SettingsRecord& set = Setup(s);
  const RulesRecord& rules = Rules(s);
  PlayPresenter& screen = PresenterOf(s);
  const PresentationRoutines& routines = s.services.Presentation;
  PresentationPlan& plan = g.Presentation;
  plan.Shown = false;
  plan.SendAfterOwnClick = false;

  p.SkipBallUpNarration = 0;
  g.SkipBenchScreenOnce = 0;
  plan.ManualEntryFont = g.ManualEntryMode == 1 && rules.ManualEntryPlayByPlay == 0;

  if (g.ManualEntryMode == 1) TakeManualEntryLines(s);

  // The ball at the basket is thrown from where the previous line had it: the shooter of a
  // kick-out pass, else where the play's passes began.
  const int thrower = p.KickOutShooterPosition > 0 ? p.KickOutShooterPosition : p.PassAnimationPositions[0];
  MarkThrowsAtTheBasket(lines, thrower);
  KeepLastOnly(lines.LineSoundCodes, 2);  // one whistle per play

  p.BallPassedOut = 0;
  g.EventSoundPlayed = 0;
  p.AssisterSlot = 0;
  g.PlayFinished = 0;
  g.QuickPasserSlot = 0;
  g.QuickPasserSide = 0;
  g.QuickPassReceiverSlot = 0;
  g.QuickPassReceiverSide = 0;
  p.PlayOptionHandler = 0;
  p.PlayOptionPartner = 0;
  g.QuickPassTarget = 0;
  g.PlayLinesShowing = 1;

  if (IsText(SideTeam(s, 1).Sex, "W") && routines.ApplyFemalePronouns) routines.ApplyFemalePronouns(s);

  // The first call after a saved game is resumed only shows the game as it stands.
  const bool resumed = g.GameResumed;
  g.GameResumed = false;
  if (resumed && g.ManualEntryMode != 1) {
    g.PlayLinesShowing = 0;
    return false;
  }

  const bool instant = Instant(g), unsimulated = Unsimulated(g);
  if (set.SoundEffects == 1 && !instant) screen.SetAmbienceLevel(s);
  for (int side = 1; side <= 2; ++side)
    if (!IsText(g.Side(side).TimeoutFocuses, "None")) g.Side(side).TimeoutFocuses = "None";
  g.PlayBeingShown = unsimulated ? 1 : 0;

  if (set.NarrateMiscEvents == 1) {
    // Read through the const buffer: a read through the other counts as a write.
    const auto& events = std::as_const(lines).LineEventCodes;
    const int count = lines.PlayByPlayLineCount;
    for (int i = 1; i <= count; ++i) {
      switch (events[At(i)]) {
        case 71: case 72: case 73: case 81: case 88: case 89: {
          // The spoken form is kept padded to its width: the line shown takes its words only,
          // and a line with no spoken form keeps its own words.
          const std::string& spoken = lines.PlayByPlaySpeechLines[At(i)];
          const std::size_t end = spoken.find_last_not_of(' ');
          if (end != std::string::npos) lines.PlayByPlayLines[At(i)].assign(spoken, 0, end + 1);
          break;
        }
        default: break;
      }
    }
  }
  g.CourtIconStyle = set.ChalkboardIcons;

  if (unsimulated && set.CourtSize == 1 && !instant) ShowCourtBeforeLines(s);
  g.ShotSoundPlayed = 0;
  g.AnimateOffensiveSet = 0;

  const bool firstPlay = g.GameClock == rules.MinutesPerPeriod * 600 && g.Period == 1;
  if (firstPlay && !instant && set.NationalAnthem == 1) screen.StopAnthem();

  if (unsimulated && !instant) MarkBallForScreen(s);
  if (IsText(g.Side(1).CoachTypes, "C") && IsText(g.Side(2).CoachTypes, "C")) screen.ListPlayOnScheduledGames(s);
  if (unsimulated && !instant) KeepLastOnly(lines.LineEventCodes, 2);  // one made-shot icon

  if (!unsimulated) {
    g.ScoreSpeech.clear();
    g.FoulSpeech.clear();
    g.PeriodEndSpeech.clear();
    g.SubstitutionSpeech.clear();
    g.PossessionSpeech.clear();
  }
  g.PossessionPassCounts = {};
  g.Play.FastbreakPositionsSet = 0;
  g.IntentionalMissFT = 0;

  plan.Shown = unsimulated && !instant && s.gameView().GameScreenVisible();
  if (!instant) screen.BeginPlayDisplay(s, plan);

  if (g.InternetHost) OfferShownPlay(s);

  if (g.ResultCode != "FTG" && g.ResultCode != "FTM") {
    // The last court position listed with the handler: the positions that list him as bits
    // (bit k - 1 for position k), the highest one set taken without a branch per position.
    unsigned listed = 0;
    for (int k = 1; k <= 5; ++k) listed |= static_cast<unsigned>(OnCourt(s, g.OffenseSide, k) == p.BallHandlerSlot) << (k - 1);
    if (listed != 0) p.BallHandlerPosition = static_cast<std::uint8_t>(std::bit_width(listed));
  }

  CaptureFilmFrames(s);
  if (instant) screen.UpdateNowPlayingFrame(s);

  if (!plan.Shown) g.PlayLinesShowing = 0;
  return plan.Shown;
}

void SetCourtFlagsAfterPlay(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  PresenterOf(s).ResetBall();
  g.FastBreakFormationHold = 0;
  p.PossessionChangedOnPlay = p.ShownResultCode.IsOneOf({"G", "GF", "TO", "OB", "OF"}) ? 1 : 0;

  std::int16_t& transition = p.DefenseGainedBall;
  std::int16_t& reboundOrSteal = g.ReboundOrStealOnPlay;
  transition = 0;
  reboundOrSteal = 0;
  const GameCode& r = g.ResultCode;
  if (Setup(s).CourtSize == 1) {
    if (r == "ST" || r == "DEFREB" || r == "REB") {
      transition = 1;
      reboundOrSteal = 1;
    } else if (r.IsOneOf({"M", "M3", "FTM"}) && p.RebounderSide == g.DefenseSide && p.TeamRebound != 1) {
      transition = 1;
    }
    if (g.GameState == "OFFREB") transition = 0;
    if (r.starts_with("G") || g.GameState.starts_with("DEAD")) {
      transition = 0;
      reboundOrSteal = 0;
    }
  }
  if (g.InternetHost || g.InternetClient) {
    transition = 0;
    reboundOrSteal = 0;
  }
  // The next play's bring-up is narrated all the same (`SkipBallUpNarration` stays 0): the
  // narration of a shown play is the instant game's, so watching a game never changes it.
}

void PresentPlayByPlay(Session& s) {
  Game& g = s.game;
  bool shown = false, failed = false;
  g.ClientViewedPbpSent = false;
  try {
    TellPassesBetweenHolders(s);
    shown = PreparePlayDisplay(s);
    if (shown) {
      StorePlayHistory(s);
      BuildPresentationPlan(s);
    }
    s.gameView().ShowPlayByPlay(s);
    if (shown) PlayPresentation(s);
  } catch (const std::exception&) {
    // A failure stops the display of this play; the game goes on.
    failed = true;
  }
  // A play not shown here (no screen, or the display failed) is answered all the same: the
  // other program waits for it.
  try {
    FinishPlayWithPeer(s);
  } catch (const std::exception&) {
  }
  if (shown || failed) {
    // Whatever happened, the screen is usable again and the court flags are set.
    PresenterOf(s).EndPlayDisplay(s, g.InternetClient);
    g.PlayLinesShowing = 0;
    SetCourtFlagsAfterPlay(s);
  }
}

}  // namespace zo
