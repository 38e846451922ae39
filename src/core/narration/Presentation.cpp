#include "narration/Presentation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <utility>

#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "narration/ClickToShoot.h"
#include "narration/StarPlayPopup.h"
#include "narration/FilmFrames.h"
#include "narration/LineFinishing.h"
#include "narration/NarrationContext.h"
#include "narration/NarratorVoice.h"

namespace zo {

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

constexpr int kLastLine = PlayByPlayBuffer::kMaxLines;

std::size_t At(int line) { return static_cast<std::size_t>(std::clamp(line, 0, PlayByPlayBuffer::kCodeEntries - 1)); }

int RoundedMs(double ms) { return static_cast<int>(CInt(ms)); }

bool Instant(const Game& g) { return g.QuickPlayMode == 1; }
bool Unsimulated(const Game& g) { return g.SimulateToTarget == "NONE"; }

// The half-court ball movement or the video chalkboard plays the shot and ball sounds itself.
bool AnimationPlaysBallSounds(const SettingsRecord& set) {
  return (set.BallMovement == 1 && set.CourtSize == 0) || (set.VideoChalkboard == 1 && set.CourtSize == 1);
}

// Whether a record's text is `word`, compared over the word's constant length (inline, no call:
// these are tested on every play).
bool IsText(const std::string& text, std::string_view word) {
  return text.size() == word.size() && std::char_traits<char>::compare(text.data(), word.data(), word.size()) == 0;
}

bool IsBallSound(int code) {
  switch (code) {
    case 4: case 7: case 8: case 9: case 31: case 41: case 43: return true;
    default: return false;
  }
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

// The calls that wait on the game screen for an answer or a sound: bounded in time, and over
// once the screen is going.
template <class Condition>
void WaitWhileFor(Pacer& pacer, int limitMs, int stepMs, Condition&& condition) {
  for (int waited = 0; waited < limitMs && !pacer.Cancelled() && condition(); waited += stepMs) pacer.Wait(stepMs);
}

// The spoken form of a shown line: trimmed, one final "!" and a final count of one or two
// digits in parentheses dropped.
std::string LineForSpeech(std::string_view line) {
  std::string text(TrimView(line));
  if (!text.empty() && text.back() == '!') text.pop_back();
  auto countAtEnd = [&text](std::size_t digits) {
    const std::size_t n = digits + 2;
    if (text.size() < n || text.back() != ')' || text[text.size() - n] != '(') return false;
    for (std::size_t k = text.size() - n + 1; k < text.size() - 1; ++k)
      if (text[k] < '0' || text[k] > '9') return false;
    return true;
  };
  if (countAtEnd(1)) text.resize(text.size() - 3);
  else if (countAtEnd(2)) text.resize(text.size() - 4);
  return text;
}

std::string UpperTrimmed(std::string_view s) { return UCase(TrimView(s)); }

void SetIcon(LineIcon& icon, std::string_view caption, std::int32_t back, std::int32_t text) {
  icon.Shown = true;
  icon.Caption.assign(caption);
  icon.Back = back;
  icon.Text = text;
}

// The row icon of an event code; false when the code shows none.
bool RowIcon(int code, bool& assistShown, bool shotBlocked, LineIcon& icon) {
  constexpr std::int32_t kGreen = Rgb(0, 255, 0), kCyan = Rgb(0, 255, 255), kRed = Rgb(255, 0, 0);
  constexpr std::int32_t kBrown = Rgb(128, 64, 0), kOlive = Rgb(128, 128, 0);
  switch (code) {
    case 1: SetIcon(icon, "1", kGreen, kBlack); return true;
    case 2: SetIcon(icon, "2", kGreen, kBlack); return true;
    case 3: SetIcon(icon, "3", kGreen, kBlack); return true;
    case 4:
      if (assistShown) return false;
      assistShown = true;
      SetIcon(icon, "A", kCyan, kBlack);
      return true;
    case 11: SetIcon(icon, "F", kRed, kWhite); return true;
    case 21: SetIcon(icon, "ST", kHighlightColor, kWhite); return true;
    case 22:
      if (!shotBlocked) return false;
      SetIcon(icon, "BK", kHighlightColor, kWhite);
      return true;
    case 23: SetIcon(icon, "TO", kHighlightColor, kWhite); return true;
    case 33: SetIcon(icon, "R", kBrown, kWhite); return true;
    case 71: SetIcon(icon, "I!", kOlive, kWhite); return true;
    case 72: SetIcon(icon, "E!", kOlive, kWhite); return true;
    case 73: SetIcon(icon, "DQ!", kOlive, kWhite); return true;
    case 81: SetIcon(icon, "T!", kRed, kBlack); return true;
    case 90: SetIcon(icon, "OB", kHighlightColor, kWhite); return true;
    default: return false;
  }
}

bool IsStealCue(int code) { return code == 11 || code == 21 || code == 23; }

}  // namespace

// The defenders close in when a foul, steal or turnover line is near: decided from the next
// two lines' event codes, the draws made in their order whatever an earlier test decided. The
// draws are the display's: watching a game on the full court leaves the game's stream alone.
bool DefendersCloseInDue(const Game& g, int line, RandomSource& displayRandom) {
  const auto& events = g.Lines.LineEventCodes;
  auto event = [&events](int i) { return i >= 0 && i < static_cast<int>(events.size()) ? events[At(i)] : 0; };
  const bool foulResult = g.ResultCode.starts_with("F");
  bool steal = false;
  const int next = event(line + 1);
  if (IsStealCue(next)) {
    const int draw = displayRandom.RandomNumber(2);
    if (draw == 1 && (next != 11 || foulResult)) steal = true;
  }
  const int after = event(line + 2);
  if (IsStealCue(after)) {
    const int draw = displayRandom.RandomNumber(3);
    if (draw == 1 && (after != 11 || foulResult)) steal = true;
  }
  const int outOfBounds = displayRandom.RandomNumber(10);
  if (g.ResultCode == "OB" && outOfBounds <= 8) steal = false;
  return steal;
}

namespace {

void PopupForSide(ResultPopup& popup, std::string caption, int side) {
  popup.Caption = std::move(caption);
  popup.ColorSide = static_cast<std::int16_t>(side);
}

bool ValidPlayer(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot < kGameSlots; }

void BuildResultPopup(Session& s, ResultPopup& popup) {
  const Game& g = s.game;
  const PlayState& p = g.Play;
  const GameCode& r = g.ResultCode;
  popup = {};
  if (r == "JUMPBALL") {
    popup.Caption = " JUMP ";
    popup.Back = kBlack;
    popup.Text = kWhite;
  }
  if (r.IsOneOf({"TIME", "TIMEOUT", "FORCED-TIMEOUT"}) && (g.TimeoutSide == 1 || g.TimeoutSide == 2))
    PopupForSide(popup, " TIMEOUT - " + UpperTrimmed(SideTeam(s, g.TimeoutSide).City) + " ", g.TimeoutSide);
  if (r == "ILLEGAL DEFENSE")
    PopupForSide(popup, " ILLEGAL DEFENSE - " + UpperTrimmed(SideTeam(s, g.DefenseSide).City) + " ", g.DefenseSide);
  if (r.IsOneOf({"MF", "GF", "M3F", "G3F", "F0", "F1", "F2", "F1-1", "F3-2"}) && ValidPlayer(p.FoulerSide, p.FoulerSlot)) {
    const PlayerRecord& fouler = SidePlayer(s, p.FoulerSide, p.FoulerSlot);
    PopupForSide(popup, " FOUL - " + UpperTrimmed(fouler.LastName) + "(" + CStr(fouler.Stats[2].PersonalFouls) + ") ",
                 p.FoulerSide);
  }
  if ((r == "SHAKEN-UP" || p.InjuryOnPlay) && ValidPlayer(p.InjuredPlayerSide, p.InjuredPlayerSlot))
    PopupForSide(popup, " INJURY - " + UpperTrimmed(SidePlayer(s, p.InjuredPlayerSide, p.InjuredPlayerSlot).LastName) + " ",
                 p.InjuredPlayerSide);
  if (p.KeepBallFreeThrows == 1 && ValidPlayer(p.TechnicalPlayerSide, p.TechnicalPlayerSlot))
    PopupForSide(popup,
                 " TECHNICAL - " + UpperTrimmed(SidePlayer(s, p.TechnicalPlayerSide, p.TechnicalPlayerSlot).LastName) + " ",
                 p.TechnicalPlayerSide);
  if (p.IncidentOnPlay && ValidPlayer(p.EjectedPlayerSide, p.EjectedPlayerSlot))
    PopupForSide(popup, " EJECTED - " + UpperTrimmed(SidePlayer(s, p.EjectedPlayerSide, p.EjectedPlayerSlot).LastName) + " ",
                 p.EjectedPlayerSide);
  if (RTrimView(g.Lines.Text(1)) == "Lineup Changes.." || p.StoppageTitle == "Lineup Changes") popup.Caption.clear();
}

// The announcer's sentences of a play, in the order they are spoken, with the option that
// lets each be spoken and the one that asks for a refresh of the screen before.
struct Sentence {
  std::string Game::*text;
  std::uint8_t SettingsRecord::*spoken;
  std::uint8_t SettingsRecord::*refresh;  // nullptr: no refresh
};
constexpr std::array<Sentence, 6> kSentences{{
    {&Game::ScoreSpeech, &SettingsRecord::NarrateScoring, &SettingsRecord::NarrateScoring},
    {&Game::AssistSpeech, &SettingsRecord::NarrateAssists, nullptr},
    {&Game::FoulSpeech, &SettingsRecord::NarrateFouls, &SettingsRecord::NarrateFouls},
    {&Game::PossessionSpeech, &SettingsRecord::NarrateMiscEvents, &SettingsRecord::NarrateMiscEvents},
    {&Game::PeriodEndSpeech, &SettingsRecord::NarratePeriodScores, &SettingsRecord::NarratePeriodScores},
    {&Game::SubstitutionSpeech, &SettingsRecord::NarrateLineupChanges, &SettingsRecord::NarrateLineupChanges},
}};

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

// An internet host waits for one of its client's answers to the shown play, letting events run:
// until it comes, the session ends, the host's screen goes, or the wait has lasted its longest.
// A play not answered goes on all the same (as if answered); one waited out is noted.
void WaitForClientAnswer(Session& s, std::int16_t& answer) {
  Game& g = s.game;
  Pacer& pacer = s.gamePacer();
  WaitWhileFor(pacer, kClientAnswerWaitMs, 100, [&g, &answer] { return g.InternetHost && answer != 1; });
  if (g.InternetHost && answer != 1) {
    if (!pacer.Cancelled()) ++g.ClientAnswersWaitedOut;
    answer = 1;
  }
}

// An internet host sends the shown play and waits for its client's answer.
[[gnu::cold]] [[gnu::noinline]] void SendShownPlay(Session& s) {
  Game& g = s.game;
  g.Presentation.SendAfterOwnClick = false;
  if (!s.services.Presentation.SendPlayByPlay) {
    // Nothing goes to the client, so no answer is coming: the play is shown without waiting.
    g.ClientReceivedPbp = 1;
    g.ClientViewedPbp = 1;
    return;
  }
  g.ClientReceivedPbp = 0;
  g.ClientViewedPbp = 0;
  s.services.Presentation.SendPlayByPlay(s);
  WaitForClientAnswer(s, g.ClientReceivedPbp);
}

// A shot of the host's own coach that may wait for his click: the lines of a play that has one
// (none while his settings never wait for a click).
bool OwnShotClickAhead(const Session& s) {
  const Game& g = s.game;
  if (Setup(s).ClickToShoot == 0 || Setup(s).VideoChalkboard == 0) return false;
  for (int line = 1; line <= g.Lines.PlayByPlayLineCount; ++line)
    if (InternetShotClickSide(g, line) == g.LocalSide) return true;
  return false;
}

// An internet host sends a shown play as it begins, unless its own coach may have to click a
// shot of it: the client then has it once he has clicked, or its screen would show the shot
// and its result meanwhile. The lines are cut at once to those the message carries, so both
// screens show the same.
[[gnu::cold]] [[gnu::noinline]] void OfferShownPlay(Session& s) {
  Game& g = s.game;
  PresentationPlan& plan = g.Presentation;
  if (!(plan.Shown && OwnShotClickAhead(s))) return SendShownPlay(s);
  if (s.services.Presentation.CutPlayForPeer) s.services.Presentation.CutPlayForPeer(s);
  plan.SendAfterOwnClick = true;
  g.ClientReceivedPbp = 0;
  g.ClientViewedPbp = 0;
}

void SendPlayHeldBack(Session& s) {
  if (s.game.InternetHost && s.game.Presentation.SendAfterOwnClick) SendShownPlay(s);
}

// The client's coach may have to click this shot on his screen: the host shows the play up to
// it and no further until he has (his answer to the play comes once he has clicked and seen it).
void AwaitClientsShot(Session& s) {
  Game& g = s.game;
  if (g.InternetHost && g.ClientViewedPbp == 0) WaitForClientAnswer(s, g.ClientViewedPbp);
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

void BuildPresentationPlan(Session& s) {
  Game& g = s.game;
  const PlayState& p = g.Play;
  const PlayByPlayBuffer& lines = g.Lines;
  const SettingsRecord& set = Setup(s);
  const bool manual = g.ManualEntryMode == 1;
  PresentationPlan& plan = g.Presentation;
  const PresentationRoutines& routines = s.services.Presentation;

  plan.Shown = true;
  plan.ClearPanel = g.ShownLineCount == 0;
  plan.PreLinesWaitMs = manual ? 0 : RoundedMs(set.PlayByPlaySpeed / 30.0 * 100.0);
  plan.VisibleRows = std::clamp(PresenterOf(s).VisibleNarrationRows(), 0, kLastLine);
  const int count = std::clamp<int>(lines.PlayByPlayLineCount, 0, kLastLine);
  plan.LineCount = count;
  if (plan.Lines.size() < static_cast<std::size_t>(kLastLine)) plan.Lines.resize(kLastLine);

  const int firstRow = manual ? 0 : std::max<int>(g.ShownLineCount, 0);
  const bool ballSoundsAnimated = AnimationPlaysBallSounds(set);
  const bool narrator = set.Narrator == 1 && !Instant(g);
  const bool host = g.InternetHost;
  bool assistIconShown = false;

  for (int i = 1; i <= count; ++i) {
    PresentedLine& out = plan.Lines[static_cast<std::size_t>(i - 1)];
    const std::string& text = lines.Text(i);
    out.Line = static_cast<std::int16_t>(i);

    out.FightSongPath.clear();
    out.FightSongSeconds = 0;
    const int songSide = lines.PlayByPlayTeamSoundSides[At(i)];
    if (set.FightSongPostGame == 1 && songSide >= 1 && songSide <= 2 && set.FightSongSeconds >= 1) {
      const std::string file = Trim(s.league.GamePlans[static_cast<std::size_t>(
          IsTeamNumber(s, s.SideTeams[static_cast<std::size_t>(songSide)]) ? s.SideTeams[static_cast<std::size_t>(songSide)] : 0)].FightSongFile);
      if (UCase(Right(file, 4)) == ".MP3") {
        const std::string folder = s.settings.SoundsFolder.empty() ? (DataRoot() / "Sounds").string() : s.settings.SoundsFolder;
        const auto path = SafePathInFolder(folder, file);
        if (!path.empty()) {
          out.FightSongPath = path.string();
          out.FightSongSeconds = set.FightSongSeconds;
        }
      }
    }

    int row = firstRow + i - 1;
    out.ScrollFirst = row > plan.VisibleRows;
    if (out.ScrollFirst) row = plan.VisibleRows;
    out.Row = static_cast<std::int16_t>(row);

    const int side = lines.LineSides[At(i)];
    out.TextColor = kBlack;
    out.BackColor = kWhite;
    if (set.TeamColorPlayByPlay != 0 && (side == 1 || side == 2)) {
      const TeamRecord& team = SideTeam(s, side);
      out.TextColor = side == 1 ? team.AwayBackColor : team.BackColor;
      out.BackColor = side == 1 ? team.AwayForeColor : team.ForeColor;
    }
    out.Caption.assign(" ");
    out.Caption.append(LeftView(RTrimView(text), 90));
    out.Tooltip.assign("  ");
    out.Tooltip.append(TrimView(text));
    out.Tooltip.append("  ");

    out.Icon.Shown = false;
    if (set.PlayByPlayIcons == 1) RowIcon(lines.LineEventCodes[At(i)], assistIconShown, p.ShotBlocked, out.Icon);

    const int sound = lines.LineSoundCodes[At(i)];
    out.PlayActionSound = set.SoundEffects == 1 && sound > 0 && !(ballSoundsAnimated && IsBallSound(sound));

    const int ball = lines.BallPosition(i);
    out.AnimateHalfCourtPlay = out.AnimateFastBreakTransition = out.AnimatePlayersToSet = false;
    out.AnimateSteal = out.AnimateShot = false;
    if (set.CourtSize == 0) {
      out.AnimateHalfCourtPlay = ball >= 1;
    } else if (set.CourtSize == 1 && set.VideoChalkboard == 1) {
      out.AnimateFastBreakTransition = i == 1 && g.ShownPlayState == "FASTBREAK";
      out.AnimatePlayersToSet = lines.PlayByPlayTipLines[At(i)] == 1;
      out.AnimateSteal = true;  // the screen decides, from its own stream (DefendersCloseInDue)
      out.AnimateShot = ball >= 1 || lines.PlayByPlayAnimationCodes[At(i)] >= 1;
    }
    const int clickSide = host ? InternetShotClickSide(g, i) : 0;
    out.HoldForClientsShot = clickSide != 0 && clickSide != g.LocalSide;
    out.SendsHeldPlay = clickSide != 0 && clickSide == g.LocalSide && plan.SendAfterOwnClick;

    out.PlayCrowdSound = lines.LineCrowdReactions[At(i)] >= 1 && set.SoundEffects == 1 && set.CrowdReactionVolume != 0;
    out.PaceMs = manual ? 0 : RoundedMs(set.PlayByPlaySpeed / 10.0 * 1000.0 / 6.0);

    out.Speech.clear();
    out.AfterCrowd = false;
    if (narrator) {
      if (set.NarrateFullPlayByPlay == 1) {
        out.Speech = LineForSpeech(text);
      } else if (lines.PlayByPlaySpeechCodes[At(i)] != 0 && routines.AssistAndFoulSpeech) {
        std::string words;
        if (routines.AssistAndFoulSpeech(s, i, words) && !TrimView(words).empty()) {
          out.Speech = std::move(words);
          out.AfterCrowd = true;
        }
      }
    }
  }

  plan.ClockReadsZero = p.PeriodEndAnnounced == 1;
  plan.PopupRounds = 0;
  plan.PopupRoundMs = 0;
  plan.Popup = {};
  if (set.VideoChalkboard == 1 && set.CourtSize == 1) {
    BuildResultPopup(s, plan.Popup);
    if (!plan.Popup.Caption.empty()) {
      plan.PopupRounds = 20;
      plan.PopupRoundMs = manual ? 0 : set.ChalkboardSpeed * 10;
    }
  }

  plan.RefreshBeforeAnnouncer = false;
  plan.AnnouncementCount = 0;
  for (const Sentence& sentence : kSentences) {
    const std::string& text = g.*sentence.text;
    if (Len(text) < 4) continue;
    if (sentence.refresh && set.*sentence.refresh == 1) plan.RefreshBeforeAnnouncer = true;
    if (set.*sentence.spoken == 1 && set.Narrator == 1 && !manual) {
      Announcement& a = plan.Announcements[static_cast<std::size_t>(plan.AnnouncementCount++)];
      a.Text = Trim(text);
      a.WaitMs = RoundedMs(static_cast<double>(Len(text)) * 0.07 * 500.0);
    }
  }
  plan.BallRed = plan.RefreshBeforeAnnouncer && g.ResultCode == "OF";

  const bool humanCoach = g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H";
  plan.PauseMs = (humanCoach || set.ViewComputerGames == 0) && !manual ? RoundedMs(set.PlayByPlayPause * 1000.0 / 3.0) : 0;

  bool chalkboardMoved = false;
  for (int i = 1; i <= count; ++i) chalkboardMoved = chalkboardMoved || lines.PlayByPlayAnimationCodes[At(i)] > 0;
  plan.ChalkboardRestRounds = set.VideoChalkboard == 1 && !manual && !chalkboardMoved ? 10 : 0;
}

namespace {

// After a play's lines: the clock at zero, the result's pop-up, the redraw before the announcer
// and the announcer's sentences.
void ShowAfterLines(Session& s, PlayPresenter& screen, Pacer& pacer) {
  Game& g = s.game;
  const PresentationPlan& plan = g.Presentation;
  if (plan.ClockReadsZero) screen.SetClockText("0.0");
  if (!plan.Popup.Caption.empty()) {
    screen.ShowResultPopup(plan.Popup);
    for (int round = 0; round < plan.PopupRounds; ++round) pacer.Wait(plan.PopupRoundMs);
    screen.HideResultPopup();
  }
  if (plan.RefreshBeforeAnnouncer) {
    if (plan.BallRed) screen.SetBallRed();
    g.SkipGameInfoPanel = 1;
    s.gameView().RefreshGameScreen(s);
    g.SkipGameInfoPanel = 0;
  }
  for (int k = 0; k < plan.AnnouncementCount && !pacer.Cancelled(); ++k) {
    const Announcement& a = plan.Announcements[static_cast<std::size_t>(k)];
    std::string words = a.Text;
    SpeakText(s, words, kSpeakQueued);
    pacer.Wait(a.WaitMs);
  }
}

}  // namespace

void PlayPresentation(Session& s) {
  Game& g = s.game;
  PresentationPlan& plan = g.Presentation;
  PlayPresenter& screen = PresenterOf(s);
  Pacer& pacer = s.gamePacer();

  pacer.Wait(plan.PreLinesWaitMs);
  int shownRow = std::max<int>(g.ShownLineCount, 0) - 1;
  // A screen that is going shows no more of the play: no further line, sound or word.
  for (int k = 0; k < plan.LineCount && !pacer.Cancelled(); ++k) {
    const PresentedLine& line = plan.Lines[static_cast<std::size_t>(k)];
    g.ShownLineIndex = line.Line;
    if (!line.FightSongPath.empty()) {
      screen.StartFightSong(line.FightSongPath, line.FightSongSeconds);
      // The lines wait for the song, which stops after its seconds; bounded all the same.
      WaitWhileFor(pacer, (line.FightSongSeconds + 2) * 1000, 100, [&screen] { return screen.FightSongPlaying(); });
    }
    if (line.HoldForClientsShot) AwaitClientsShot(s);
    if (line.AnimateShot) screen.AwaitShotClick(s, line.Line);
    if (line.SendsHeldPlay) SendPlayHeldBack(s);
    if (pacer.Cancelled()) break;
    shownRow = line.Row;
    screen.ShowNarrationLine(s, line);
    if (line.PlayActionSound) screen.PlayActionSound(s, line.Line);
    if (line.AnimateHalfCourtPlay) screen.Animate(s, PlayPresenter::Animation::HalfCourtPlay, line.Line);
    if (line.AnimateFastBreakTransition) screen.Animate(s, PlayPresenter::Animation::FastBreakTransition, line.Line);
    if (line.AnimatePlayersToSet) screen.Animate(s, PlayPresenter::Animation::PlayersToSet, line.Line);
    if (line.AnimateSteal) screen.Animate(s, PlayPresenter::Animation::Steal, line.Line);
    if (line.AnimateShot) screen.Animate(s, PlayPresenter::Animation::Shot, line.Line);
    if (line.PlayCrowdSound) screen.PlayCrowdSound(s, line.Line);
    pacer.Wait(line.PaceMs);
    if (!line.Speech.empty()) {
      if (line.AfterCrowd) WaitWhileFor(pacer, 500, 25, [&screen] { return screen.CrowdSoundPlaying(); });
      if (pacer.Cancelled()) break;
      std::string words = line.Speech;
      SpeakText(s, words, kSpeakPurgeFirst);
    }
  }

  if (!pacer.Cancelled()) ShowAfterLines(s, screen, pacer);
  for (const Sentence& sentence : kSentences) (g.*sentence.text).clear();

  pacer.Wait(plan.PauseMs);
  for (int round = 0; round < plan.ChalkboardRestRounds; ++round) pacer.Wait(50);
  if (!pacer.Cancelled() && StarPlayPopupDue(s) && screen.ShowStarPlayPopup(s) && g.InternetClient &&
      s.services.Presentation.SendClientDoneStarPlay)
    s.services.Presentation.SendClientDoneStarPlay(s);

  if (!g.InternetClient) g.ShownLineCount = static_cast<std::int16_t>(shownRow + 1);
  screen.EndLines(s);
  FinishPlayWithPeer(s);
  g.PlayBeingShown = 0;
  g.Play.ShotLocationText.clear();
  if (screen.ResultPopupVisible() && g.ManualEntryMode != 1) pacer.Wait(500);
  screen.HideResultPopup();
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

void FinishPlayWithPeer(Session& s) {
  Game& g = s.game;
  // A play held back for the host's own click goes now if it has not gone (its lines were cut
  // short): the client waits for every play.
  SendPlayHeldBack(s);
  if (g.InternetHost && g.ClientViewedPbp == 0) WaitForClientAnswer(s, g.ClientViewedPbp);
  if (g.InternetClient && !g.ClientViewedPbpSent) {
    g.ClientViewedPbpSent = true;
    if (s.services.Presentation.SendClientViewedPbp) s.services.Presentation.SendClientViewedPbp(s);
  }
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
