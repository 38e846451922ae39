// The plan of a watched play (BuildPresentationPlan): each line's row, colours, icon, sounds,
// animations, waits and speech, the result's pop-up and the announcer's sentences, worked out
// before any of it is shown.
#include "narration/Presentation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "narration/ClickToShoot.h"
#include "narration/LineFinishing.h"
#include "narration/NarrationContext.h"
#include "narration/PresentationSteps.h"

namespace zo {

using namespace presentation;

namespace {

int RoundedMs(double ms) { return static_cast<int>(CInt(ms)); }

// The spoken form of a shown line: trimmed, one final "!" and a final count of one or two
// digits in parentheses dropped.
std::string LineForSpeech(std::string_view line) {
  // The "!" goes before the count is looked for, so " Smith scores (12)! " becomes "Smith scores "
  // with its inner space kept, while a "!" standing before the parenthesis stays.
  std::string text(TrimView(line));
  if (!text.empty() && text.back() == '!') text.pop_back();
  // Tests for "(", the given number of digits and ")" at the very end. The length test comes first
  // because the index of "(" would wrap round on a shorter text.
  auto countAtEnd = [&text](std::size_t digits) {
    const std::size_t n = digits + 2;
    if (text.size() < n || text.back() != ')' || text[text.size() - n] != '(') return false;
    for (std::size_t k = text.size() - n + 1; k < text.size() - 1; ++k)
      if (text[k] < '0' || text[k] > '9') return false;
    return true;
  };
  // One count at most is dropped: three characters for "(7)", four for "(12)". A longer number
  // such as "(123)" matches neither form and is spoken.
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
      // The flag belongs to BuildPresentationPlan and lives through its whole line loop, so a play
      // shows one "A" icon, on its first line with code 4.
      if (assistShown) return false;
      assistShown = true;
      SetIcon(icon, "A", kCyan, kBlack);
      return true;
    case 11: SetIcon(icon, "F", kRed, kWhite); return true;
    case 21: SetIcon(icon, "ST", kHighlightColor, kWhite); return true;
    case 22:
      // The flag is the play's, not the line's: a code 22 line gets its icon only when the play
      // recorded a blocked shot.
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
    // The icon is left untouched here, which is why the caller clears Shown before the call and
    // can ignore the result.
    default: return false;
  }
}

// These are the codes RowIcon labels "F", "ST" and "TO".
bool IsStealCue(int code) { return code == 11 || code == 21 || code == 23; }

}  // namespace

// The defenders close in when a foul, steal or turnover line is near: decided from the next
// two lines' event codes, the draws made in their order whatever an earlier test decided. The
// draws are the display's: watching a game on the full court leaves the game's stream alone.
bool DefendersCloseInDue(const Game& g, int line, RandomSource& displayRandom) {
  const auto& events = g.Lines.LineEventCodes;
  // Lines before the start or past the end read as code 0, which is no cue, so looking two lines
  // ahead from the last line is harmless and costs no draw.
  auto event = [&events](int i) { return i >= 0 && i < static_cast<int>(events.size()) ? events[At(i)] : 0; };
  const bool foulResult = g.ResultCode.starts_with("F");
  bool steal = false;
  const int next = event(line + 1);
  if (IsStealCue(next)) {
    // The draw is made before the foul test, so how far the stream moves depends on the line codes
    // and not on the result. A code 11 line then counts only when the result code starts with "F".
    const int draw = displayRandom.RandomNumber(2);
    if (draw == 1 && (next != 11 || foulResult)) steal = true;
  }
  const int after = event(line + 2);
  if (IsStealCue(after)) {
    const int draw = displayRandom.RandomNumber(3);
    if (draw == 1 && (after != 11 || foulResult)) steal = true;
  }
  // Drawn whatever the result and whatever was decided above, so a call makes one draw with no cue
  // near and three with two cues.
  const int outOfBounds = displayRandom.RandomNumber(10);
  if (g.ResultCode == "OB" && outOfBounds <= 8) steal = false;
  return steal;
}

namespace {

// Leaves Back and Text alone: a side's pop-up is marked by ColorSide, where the jump ball sets its
// two colours itself.
void PopupForSide(ResultPopup& popup, std::string caption, int side) {
  popup.Caption = std::move(caption);
  popup.ColorSide = static_cast<std::int16_t>(side);
}

// Guards the SidePlayer lookups below: side and slot both count from 1, and a 0 in either means
// there is no player to name.
bool ValidPlayer(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot < kGameSlots; }

// The tests run in rising priority and each match overwrites the caption before it. A foul on
// which a player is hurt reads " INJURY - ...", and an ejection on the same play would replace
// that.
void BuildResultPopup(Session& s, ResultPopup& popup) {
  const Game& g = s.game;
  const PlayState& p = g.Play;
  const GameCode& r = g.ResultCode;
  // The plan is reused from play to play, so the last play's caption and colours must go first.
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
  // This must stay last: it empties whatever caption was chosen above, and BuildPresentationPlan
  // takes an empty caption as no pop-up.
  if (RTrimView(g.Lines.Text(1)) == "Lineup Changes.." || p.StoppageTitle == "Lineup Changes") popup.Caption.clear();
}

}  // namespace

// Fills the session's one plan in place. Its line entries are reused as well, so a field set only
// under a condition must first be reset, or the previous play's value would show.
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
  // A speed of 6 gives 6 / 30 * 100 = 20 ms. Manual entry zeroes the plan's waits but still plans
  // its rows.
  plan.PreLinesWaitMs = manual ? 0 : RoundedMs(set.PlayByPlaySpeed / 30.0 * 100.0);
  plan.VisibleRows = std::clamp(PresenterOf(s).VisibleNarrationRows(), 0, kLastLine);
  // The count is held to the size of plan.Lines, since the loop below writes entry i - 1 for each
  // line.
  const int count = std::clamp<int>(lines.PlayByPlayLineCount, 0, kLastLine);
  plan.LineCount = count;
  // The list grows but never shrinks here, so entries past LineCount may still hold an earlier
  // play; readers must stop at LineCount.
  if (plan.Lines.size() < static_cast<std::size_t>(kLastLine)) plan.Lines.resize(kLastLine);

  // Rows count from 0 and carry on below the lines already shown; manual entry starts again at the
  // top.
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
      // A side whose team number is not valid falls back to game plan 0, which keeps the index in
      // range.
      const std::string file = Trim(s.league.GamePlans[static_cast<std::size_t>(
          IsTeamNumber(s, s.SideTeams[static_cast<std::size_t>(songSide)]) ? s.SideTeams[static_cast<std::size_t>(songSide)] : 0)].FightSongFile);
      if (UCase(Right(file, 4)) == ".MP3") {
        const std::string folder = s.settings.SoundsFolder.empty() ? (DataRoot() / "Sounds").string() : s.settings.SoundsFolder;
        // An empty path means no usable file in the folder, and the line then keeps the cleared
        // song fields.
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
      // Side 1 is shown in its team's away colours and side 2 in the team's other pair; a line of
      // neither side keeps black on white.
      out.TextColor = side == 1 ? team.AwayBackColor : team.BackColor;
      out.BackColor = side == 1 ? team.AwayForeColor : team.ForeColor;
    }
    out.Caption.assign(" ");
    // The row's text is cut to 90 characters, while the tooltip below carries the whole line.
    out.Caption.append(LeftView(RTrimView(text), 90));
    out.Tooltip.assign("  ");
    out.Tooltip.append(TrimView(text));
    out.Tooltip.append("  ");

    out.Icon.Shown = false;
    if (set.PlayByPlayIcons == 1) RowIcon(lines.LineEventCodes[At(i)], assistIconShown, p.ShotBlocked, out.Icon);

    const int sound = lines.LineSoundCodes[At(i)];
    // A ball sound is left out when the animation plays it itself, or it would be heard twice.
    out.PlayActionSound = set.SoundEffects == 1 && sound > 0 && !(ballSoundsAnimated && IsBallSound(sound));

    const int ball = lines.BallPosition(i);
    out.AnimateHalfCourtPlay = out.AnimateFastBreakTransition = out.AnimatePlayersToSet = false;
    out.AnimateSteal = out.AnimateShot = false;
    // Court size 0 uses the half-court animation alone; size 1 needs the video chalkboard too. In
    // other cases the flags cleared above stay false.
    if (set.CourtSize == 0) {
      out.AnimateHalfCourtPlay = ball >= 1;
    } else if (set.CourtSize == 1 && set.VideoChalkboard == 1) {
      out.AnimateFastBreakTransition = i == 1 && g.ShownPlayState == "FASTBREAK";
      out.AnimatePlayersToSet = lines.PlayByPlayTipLines[At(i)] == 1;
      out.AnimateSteal = true;  // the screen decides, from its own stream (DefendersCloseInDue)
      out.AnimateShot = ball >= 1 || lines.PlayByPlayAnimationCodes[At(i)] >= 1;
    }
    const int clickSide = host ? InternetShotClickSide(g, i) : 0;
    // On a host with LocalSide 1, a click side of 2 holds the play for the client's coach. A click
    // side of 1 releases a play that OfferShownPlay held back, and 0 does neither.
    out.HoldForClientsShot = clickSide != 0 && clickSide != g.LocalSide;
    out.SendsHeldPlay = clickSide != 0 && clickSide == g.LocalSide && plan.SendAfterOwnClick;

    out.PlayCrowdSound = lines.LineCrowdReactions[At(i)] >= 1 && set.SoundEffects == 1 && set.CrowdReactionVolume != 0;
    // A speed of 6 gives 6 / 10 * 1000 / 6 = 100 ms for the line.
    out.PaceMs = manual ? 0 : RoundedMs(set.PlayByPlaySpeed / 10.0 * 1000.0 / 6.0);

    out.Speech.clear();
    out.AfterCrowd = false;
    if (narrator) {
      // Full narration wins: the shorter assist and foul speech is asked for only without it, on
      // lines with a speech code, and blank words leave the line silent.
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
      // A chalkboard speed of 5 gives 20 rounds of 50 ms, one second in all; under manual entry
      // the rounds remain but take no time.
      plan.PopupRoundMs = manual ? 0 : set.ChalkboardSpeed * 10;
    }
  }

  plan.RefreshBeforeAnnouncer = false;
  plan.AnnouncementCount = 0;
  // Each table entry holds member pointers: the sentence's text in the game and the settings that
  // govern it. The refresh pointer may be null, hence the test before it is followed.
  for (const Sentence& sentence : kSentences) {
    const std::string& text = g.*sentence.text;
    if (Len(text) < 4) continue;
    // Decided apart from speech, so a sentence can call for the refresh with the narrator off.
    if (sentence.refresh && set.*sentence.refresh == 1) plan.RefreshBeforeAnnouncer = true;
    if (set.*sentence.spoken == 1 && set.Narrator == 1 && !manual) {
      Announcement& a = plan.Announcements[static_cast<std::size_t>(plan.AnnouncementCount++)];
      a.Text = Trim(text);
      // The wait grows with the untrimmed length: 40 characters give 40 * 0.07 * 500 = 1400 ms.
      a.WaitMs = RoundedMs(static_cast<double>(Len(text)) * 0.07 * 500.0);
    }
  }
  // Needs the finished loop above, since any sentence may have set the refresh.
  plan.BallRed = plan.RefreshBeforeAnnouncer && g.ResultCode == "OF";

  const bool humanCoach = g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H";
  // A game between two computer coaches pauses only when ViewComputerGames is 0. A pause setting
  // of 3 gives 1000 ms.
  plan.PauseMs = (humanCoach || set.ViewComputerGames == 0) && !manual ? RoundedMs(set.PlayByPlayPause * 1000.0 / 3.0) : 0;

  bool chalkboardMoved = false;
  // One line with an animation code above 0 is enough to cancel the chalkboard's ten rest rounds.
  for (int i = 1; i <= count; ++i) chalkboardMoved = chalkboardMoved || lines.PlayByPlayAnimationCodes[At(i)] > 0;
  plan.ChalkboardRestRounds = set.VideoChalkboard == 1 && !manual && !chalkboardMoved ? 10 : 0;
}

}  // namespace zo
