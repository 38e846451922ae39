// The timeouts the between-plays driver takes: the two requested team timeouts and the media
// timeout, their narration, the event-log entry and the reset of the play box.
#include <algorithm>

#include "data/NumText.h"
#include "engine/AfterResult.h"
#include "engine/ClockText.h"
#include "session/GameAccess.h"
#include "engine/GameSituation.h"
#include "engine/GameTools.h"
#include "engine/PlayRunner.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// The clock runs in tenths of a second, so a bucket spans six seconds: 599 falls in bucket 9, and
// everything from 1200 (two minutes) up shares bucket 20. The clamp also keeps a negative clock
// inside the table.
int ClockBucket(int clock) { return std::clamp(clock / 60, 0, 20); }

// Returns a reference, so callers both test and raise the count through it. Periods past the last
// slot share that slot.
std::int16_t& PeriodTimeouts(Game& g, int side) {
  return g.Side(side).PeriodTimeouts[static_cast<std::size_t>(std::clamp<int>(g.Period, 0, kPeriodSlots - 1))];
}

// A late timeout moves the inbound to the frontcourt.
void AdvanceInbound(Session& s) {
  Game& g = s.game;
  const int periods = Rules(s).PeriodsPerGame;
  // This applies in the last two minutes: of any period when the game has two, otherwise of period
  // 2 and of period 4 onwards. A spot already at 2 or lower stays put.
  if (g.GameClock <= 1200 && (periods == 2 || (periods == 4 && (g.Period == 2 || g.Period >= 4))) && g.InboundSpot > 2)
    g.InboundSpot = 2;
}

void StartTimeoutLines(Session& s, bool media) {
  PlayByPlayBuffer& lines = s.game.Lines;
  lines.ClearLines();
  lines.ClearSounds();
  if (media) lines.ClearAnimationCues();
}

void NarrateTeamTimeout(Session& s, int side) {
  Game& g = s.game;
  StartTimeoutLines(s, false);
  NarrationContext n(s);
  n.Open("Timeout ", g.Side(side).NarrationTeamNames);
  const int r = n.R(3);
  const std::string_view coach = TrimView(SideTeam(s, side).CoachName);
  // A trimmed coach name shorter than three characters never gets the coach wording, so a blank
  // name can't produce a line without a subject.
  if (r == 1 && coach.size() >= 3) n.Set(coach, " calls time");
  n.Sound(2);
  n.Spoken(n.Line());
  n.SpeechCode(88);
  n.Side(side);
  // LogTimeout copies this abbreviation into the event row, so the narration has to run before the
  // logging.
  g.TimeoutTeamAbbreviation.assign(RTrimView(SideTeam(s, side).Abbreviation));
}

void NarrateMediaTimeout(Session& s, int charged) {
  Game& g = s.game;
  StartTimeoutLines(s, true);
  NarrationContext n(s);
  n.Open("Media Timeout");
  n.Sound(22);
  g.PossessionSpeech += " media timeout, ";
  // The charged team is named only with four periods, the one case where TakeMediaTimeout takes a
  // timeout off its total.
  if (Rules(s).PeriodsPerGame == 4) n.Open("Charged to ", g.Side(charged).NarrationTeamNames);
  g.TimeoutTeamAbbreviation.assign(RTrimView(SideTeam(s, charged).Abbreviation));
}

// Shows the timeout's lines unless nobody watches; the game then waits in "TIMEOUT-DEFENSE".
void ShowTimeout(Session& s, int side) {
  Game& g = s.game;
  const bool unwatched = (g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && Setup(s).ViewComputerGames == 0) ||
                         g.SimulateToTarget != "NONE";
  if (!unwatched) {
    g.TimeoutSide = static_cast<std::int16_t>(side);
    // "TIMEOUT" stands only while the lines are shown; it is cleared below on both paths.
    g.ResultCode = "TIMEOUT";
    ShowPlayByPlay(s);
  }
  g.GameState = "TIMEOUT-DEFENSE";
  g.ResultCode.clear();
}

// The caller has already checked that the side has a timeout left; nothing here stops the total
// from going below zero.
void TakeTeamTimeout(Session& s, int side) {
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  g.TimeoutPending = 1;
  AdvanceInbound(s);
  RestPlayersDuringTimeout(s);
  gs.TimeoutsLeft = Saturate<std::int16_t>(gs.TimeoutsLeft - 1);
  std::int16_t& bucket = gs.TimeoutsByClockBucket[static_cast<std::size_t>(ClockBucket(g.GameClock))];
  bucket = Saturate<std::int16_t>(bucket + 1);
  std::int16_t& inPeriod = PeriodTimeouts(g, side);
  inPeriod = Saturate<std::int16_t>(inPeriod + 1);
  NarrateTeamTimeout(s, side);
  g.TimeoutSide = static_cast<std::int16_t>(side);
  ShowTimeout(s, side);
  g.Play.TimeoutCalledFlag = 1;
}

// The side charged with a media timeout on this pass (0 none) and, in a league of halves, the
// mark of its window.
int MediaTimeoutSide(Session& s) {
  Game& g = s.game;
  const int periods = Rules(s).PeriodsPerGame;
  int charged = 0;
  if (periods == 4) {
    if (g.Period < 1 || g.Period > 4) return 0;
    // With four periods the window is tested on the clock before the play's time comes off. At
    // 1500 side 1 is charged unless it already has a timeout this period; team timeouts raise the
    // same count, so they can use up the media timeout too.
    const int t = g.GameClock;
    if (t >= 1200 && t <= 1800 && PeriodTimeouts(g, 1) < 1) charged = 1;
    else if (t > 1800 && t <= 3600 && PeriodTimeouts(g, 2) < 1) charged = 2;
  } else if (periods == 2) {
    // Here the play's time is taken off first: a clock of 2450 with a play of 100 gives 2350,
    // which is mark 4 and side 1.
    const int t = g.GameClock - g.PlayTime;
    g.MediaTimeoutMark = 0;
    if (t >= 1200 && t <= 2400) {
      g.MediaTimeoutMark = 4;
      charged = 1;
    } else if (t >= 2401 && t <= 4800) {
      g.MediaTimeoutMark = 8;
      charged = 2;
    } else if (t >= 4801 && t <= 7200) {
      g.MediaTimeoutMark = 12;
      charged = 1;
    } else if (t >= 7201 && t <= 9600) {
      g.MediaTimeoutMark = 16;
      charged = 2;
    }
    // The mark divided by 4 is the window's row, 1 to 4, so mark 12 reads row 3. A window already
    // used in this period charges nobody, though its mark stays set.
    if (charged != 0 && g.Period >= 1 && g.Period <= 4 &&
        g.MediaTimeoutsTaken[static_cast<std::size_t>(g.MediaTimeoutMark / 4)][static_cast<std::size_t>(g.Period)] == 1)
      charged = 0;
  }
  return charged;
}

// All refusals come before the game state is changed, apart from the mark that MediaTimeoutSide
// sets. Returns true only when the timeout was taken.
bool TakeMediaTimeout(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int charged = MediaTimeoutSide(s);
  const bool fourPeriods = rules.PeriodsPerGame == 4;
  if (charged == 0 || g.Period > 4) return false;
  if (fourPeriods && g.Side(charged).TimeoutsLeft <= 0) return false;
  if (g.GameState.IsOneOf({"FREETHROW-WAIT", "DEFENSE", "FREETHROW-SHOOT"})) return false;
  if (g.ResultCode.IsOneOf({"SHOOT1", "SHOOT3-2", "SHOOT1-1", "SHOOT2"})) return false;
  if (!g.ResultCode.IsOneOf({"TO", "OF", "OB", "SHOTCLOCK", "FTG"})) return false;
  if (g.ManualEntryMode == 1 || rules.MediaTimeouts != 1) return false;

  g.ResultCode.clear();
  g.TimeoutPending = 1;
  // Closes this window for the rest of the period. With four periods the per-period count raised
  // below does that job.
  if (!fourPeriods && g.Period >= 1)
    g.MediaTimeoutsTaken[static_cast<std::size_t>(g.MediaTimeoutMark / 4)][static_cast<std::size_t>(g.Period)] = 1;
  if (fourPeriods && g.GameClock <= 1200 && (g.Period == 2 || g.Period >= 4) && g.InboundSpot > 2) g.InboundSpot = 2;
  GameSide& gs = g.Side(charged);
  // In a league of halves the charged side keeps its total, but its period count still goes up.
  if (fourPeriods) gs.TimeoutsLeft = Saturate<std::int16_t>(gs.TimeoutsLeft - 1);
  std::int16_t& inPeriod = PeriodTimeouts(g, charged);
  inPeriod = Saturate<std::int16_t>(inPeriod + 1);
  g.MediaTimeoutJustCalled = 1;
  NarrateMediaTimeout(s, charged);
  ShowTimeout(s, charged);
  return true;
}

void LogTimeout(Session& s, bool media) {
  Game& g = s.game;
  GameEventRecord& row = AddEventRow(g);
  row.Period = Saturate<std::uint8_t>(g.Period);
  row.ClockText = GameClockText(g.GameClock, Rules(s).DisplayTenths == 1);
  row.PlayKind = "Timeout";
  row.TeamAbbreviation = g.TimeoutTeamAbbreviation;
  if (media) row.PlayerName = "Official's";
  WriteEventScore(s);
}

}  // namespace

void DriverTimeouts(Session& s) {
  Game& g = s.game;
  bool media = false;

  GameSide& defense = g.Side(g.DefenseSide);
  GameSide& offense = g.Side(g.OffenseSide);
  // The defense's request is looked at first. After "G" or "G3" both sides can qualify, and the
  // defense then wins because its timeout clears the result code the offense's test needs.
  if (defense.TimeoutAfterScoreFlags == 1 && defense.TimeoutsLeft > 0 && g.ManualEntryMode != 1 &&
      g.ResultCode.IsOneOf({"G", "G3"})) {
    TakeTeamTimeout(s, g.DefenseSide);
    defense.TimeoutAfterScoreFlags = 0;
  }
  // A timeout taken above leaves no result code, so neither of the others follows it.
  if (offense.TimeoutAfterPossessionFlags == 1 && offense.TimeoutsLeft > 0 && g.ManualEntryMode != 1 &&
      g.ResultCode.IsOneOf({"ST", "TO", "BK", "M", "G", "M3", "G3", "DEFREB"}))
    TakeTeamTimeout(s, g.OffenseSide);  // the request stays
  media = TakeMediaTimeout(s);

  // ShowTimeout sets this state even when nobody watches, so unshown timeouts are logged as well.
  if (g.GameState == "TIMEOUT-DEFENSE") LogTimeout(s, media);

  if (g.QuickPlayMode == 0 && g.SimulateToTarget == "NONE") {
    // A prompted side other than 1 or 2 falls back to the defense before the play box is reset.
    if (g.PromptedSide < 1 || g.PromptedSide > 2) g.PromptedSide = g.DefenseSide;
    const bool timeoutEnabled = !(g.Play.AfterTimeout == 1 || g.GameState == "DEFENSE-CALL");
    s.gameView().ResetPlayBox(s, timeoutEnabled);
    ColorPlayButtons(s);
  }
}

}  // namespace zo
