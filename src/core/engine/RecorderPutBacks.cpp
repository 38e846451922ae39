// Put-back tips: an offensive rebound taken inside is now and then tipped straight back up by
// the rebounder within the same play. A tip ends the recording.
#include <algorithm>

#include "data/NumText.h"
#include "engine/AfterResult.h"
#include "session/GameAccess.h"
#include "engine/RecorderShared.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace recorder;

namespace {

// The rebounder may not tip his own shot back in the last three seconds, on a three or in
// manual entry.
bool TipAllowed(const Session& s) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  if (play.BallHandlerSlot != play.RebounderSlot) return true;
  return !(g.ManualEntryMode == 1 || g.PlayKind == "THREE" || (g.PlayKind == "FASTBREAK" && play.FastbreakThree == 1) ||
           g.GameClock < 30);
}

bool TipChance(Session& s) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  const int draw = s.rng().RandomNumber(6);
  const int offense = g.OffenseSide, rebounder = play.RebounderSlot;
  // The rebounder's own shot plan is looked up last: most plays fail a test before it.
  return g.ResultCode == "REB" && g.PlayKind != "FASTBREAK" && g.GameClock > 30 && play.RebounderPosition > 0 &&
         rebounder > 0 && play.Narration.ReboundBattedBack != 1 && play.TeamRebound == 0 && !play.ShotBlocked &&
         play.RebounderSide == play.PreviousOffenseSide && play.Narration.ReboundFirstLine == g.Lines.PlayByPlayLineCount &&
         play.OffensiveReboundKind == 1 && IsGamePlayer(offense, rebounder) && g.Player(offense, rebounder).ShotKinds == 1 &&
         play.PassBeforeShot == 0 && draw == 1;
}

// The tipper takes the shot: he is the ball handler, and his shooting streak goes on.
void TakeTheTip(Session& s, const char* result) {
  Game& g = s.game;
  PlayState& play = g.Play;
  g.ResultCode = result;
  play.PutBackResult = result;
  play.BallHandlerSlot = play.RebounderSlot;
  g.CurrentSlot = play.RebounderSlot;
  g.CurrentSide = g.OffenseSide;
  Run(s.services.UpdateShootingStreak, s);
}

void CountTipAttempt(Session& s, bool made) {
  Game& g = s.game;
  const int offense = g.OffenseSide, tipper = g.Play.BallHandlerSlot;
  if (IsGamePlayer(offense, tipper)) {
    auto& counts = SidePlayer(s, offense, tipper).ShotCounts;  // [season, game][shot kind]
    for (auto& line : counts) {
      Add(line[5], 1);  // offensive-rebound twos attempted
      if (made) Add(line[13], 1);  // and made
    }
  }
  AddGameStat(s, offense, tipper, &StatLine::FieldGoalsAttempted);
  if (made) AddGameStat(s, offense, tipper, &StatLine::FieldGoalsMade);
  if (!IsSide(offense)) return;
  const auto slot = static_cast<std::size_t>(std::clamp<int>(g.Play.PeriodSlot, 0, kPeriodSlots - 1));
  Add(g.Side(offense).PeriodFieldGoalsAttempted[slot], 1);
  if (made) Add(g.Side(offense).PeriodFieldGoalsMade[slot], 1);
}

// The rebound line becomes the tip.
void TipLine(NarrationContext& n, std::string_view name) {
  const int wordDraw = n.R(10);
  if (wordDraw <= 3) n.Set(name, " with the tip");
  else n.Set("tipped by ", name);
}

void MissedTip(Session& s, std::string_view name) {
  NarrationContext n(s);
  Game& g = n.g;
  PlayState& play = n.play;
  TakeTheTip(s, "M");
  CountTipAttempt(s, false);
  TipLine(n, name);
  n.Side(g.CurrentSide);
  const int missDraw = n.R(10);
  if (missDraw == 1) n.Open("missed it");
  else if (missDraw == 2) n.Open("missed");
  else if (missDraw == 3) n.Open("off the rim");
  else n.Open("no good");
  n.Side(g.CurrentSide);
  if (n.R(20) == 1) n.Open(n.Phrase(33));

  // The defense takes the rebound, mostly one of its big men.
  play.RebounderSide = play.PreviousDefenseSide;
  const int whereDraw = n.R(10);
  int position = 4;
  if (whereDraw <= 4) position = n.R(5);
  else if (whereDraw <= 7) position = 2 + n.R(3);
  else if (whereDraw <= 9) position = 3 + n.R(2);
  play.RebounderPosition = static_cast<std::int16_t>(position);
  play.RebounderSlot = static_cast<std::int16_t>(IsSide(play.RebounderSide) ? OnCourt(s, play.RebounderSide, position) : 0);
  g.ResultCode = "REB";
  const bool known = IsGamePlayer(play.RebounderSide, play.RebounderSlot);
  const std::string_view rebounder = known ? TrimView(SidePlayer(s, play.RebounderSide, play.RebounderSlot).ShortName) : "";
  const int lineDraw = n.R(10);
  if (lineDraw == 1) n.Open(rebounder, " ", n.Phrase(7));
  else if (lineDraw <= 3) n.Open(n.PhraseRTrimmed(6), " ", rebounder);
  else if (lineDraw <= 5) n.Open(rebounder, " with the rebound");
  else n.Open("rebounded by ", rebounder);
  n.Event(33);
  n.Speak(33);
  n.Side(play.RebounderSide);
  g.CurrentSide = play.RebounderSide;

  if (play.RebounderSlot > 0 && play.RebounderSide > 0) {
    CreditRebound(s, play.RebounderSide == play.PreviousOffenseSide);
    if (n.GameStatsShown() && known) n.AddFigure(GameStat(s, play.RebounderSide, play.RebounderSlot, &StatLine::Rebounds));
  }
  play.TeamRebound = 0;
  play.OffensiveReboundKind = 0;
  g.GameState = "OFFENSE";
  play.ReboundPossessionSet = 1;
  // The play runner makes the change of possession.
  g.OffenseSide = play.PreviousOffenseSide;
  g.DefenseSide = play.PreviousDefenseSide;
}

void GoodTip(Session& s, std::string_view name) {
  NarrationContext n(s);
  Game& g = n.g;
  PlayState& play = n.play;
  TakeTheTip(s, "G");
  // A tip that retakes the lead or ties the game counts as any basket does, and it counts in
  // the plus-minus of the ten on the court.
  ScoreBasket(s, 2);
  CountTipAttempt(s, true);
  CreditScorerPoints(s, 2, 2);

  const int offense = g.OffenseSide, tipper = play.BallHandlerSlot;
  if (g.ScoringLogCount < kScoringLogEntries) ++g.ScoringLogCount;  // a full log reuses its last entry
  ScoringLogEntry& entry = g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)];
  entry = ScoringLogEntry{};
  entry.Scorer = Saturate<std::uint8_t>(tipper);
  entry.Side = Saturate<std::uint8_t>(g.CurrentSide);
  entry.Period = Saturate<std::uint8_t>(g.Period);
  entry.ShotLetter = 'R';
  const int points = IsGamePlayer(offense, tipper) ? SidePlayer(s, offense, tipper).Stats[2].Points() : 0;
  entry.Points = Saturate<std::uint8_t>(points);

  const int howDraw = n.R(10);
  if (howDraw <= 4) {
    TipLine(n, name);
    n.Event(33);
    n.SpeechCode(33);
    n.Spoken(n.Line());
    n.Side(g.CurrentSide);
    n.Open("good");
  } else {
    n.Set(name, " ", n.Phrase(42));
    n.TrimLine();
  }
  if (n.GameStatsShown()) n.AddFigure(points);
  n.Event(2);
  n.SpeechCode(2);
  n.Side(g.CurrentSide);
  n.Spoken("tipped in by ", name);

  entry.Clock = Saturate<std::int16_t>(g.GameClock - g.PlayTime);
  entry.VisitorScore = Saturate<std::uint8_t>(g.Side(1).GameScores);
  entry.HomeScore = Saturate<std::uint8_t>(g.Side(2).GameScores);
}

// The tip and its lines: out of line, so that the plays without one (nearly all) pass the stage
// without saving the registers the tip's lines take.
[[gnu::noinline]] StageExit TipBack(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  play.PutBackLine = g.Lines.PlayByPlayLineCount;
  play.PutBackShooterPosition = play.RebounderPosition;
  const int tipDraw = s.rng().RandomNumber(10);
  const int offense = g.OffenseSide, tipper = play.RebounderSlot;
  const std::string_view name = IsGamePlayer(offense, tipper) ? TrimView(SidePlayer(s, offense, tipper).ShortName) : "";
  if (tipDraw <= 5) MissedTip(s, name);
  else GoodTip(s, name);
  WriteEventScore(s);
  return StageExit::Stop();
}

}  // namespace

StageExit RecordPutBack(Session& s) {
  if (!TipAllowed(s) || !TipChance(s)) return StageExit::Next();
  return TipBack(s);
}

}  // namespace zo
