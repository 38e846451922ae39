/*
 * Carries out an illegal-defense call against the side on defense; whether the defense was illegal
 * is not tested here, so calling the routine is making the call. It starts the play's narration
 * afresh, tells how the offense set up, blows the whistle, and then takes one of two ways out. A
 * first offense under the warning rule leaves a dead ball, while any other call sends a shooter to
 * the line and lets the offense keep the ball. Both ways reset the shot clock and set the game
 * state from which play goes on.
 */
#include "engine/IllegalDefense.h"

#include <algorithm>

#include "engine/Incidents.h"
#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace resolution;

namespace {

// Whether the bring-up narration tells how the offense got into its set: only for a fresh
// possession with a full shot clock in long narration.
bool BringUpNarrated(Session& s) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  // The clock must equal the full value exactly: under a 24-second rule that is 240, so a
  // possession begun with 150 tenths left in the period does not qualify.
  const bool considered = g.ShotClock == Rules(s).ShotClockSeconds * 10 && Setup(s).PlayByPlayStyle == 0 &&
                          !(g.PlayStartState == "OFFREB" && play.EarlyOffense != 1) &&
                          g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE", "DRIVE", "THREE"});
  if (!considered) return false;
  // Drawn before the help defense is looked at, so every considered play uses one number here,
  // whether or not the coin decides.
  const int coin = s.rng().RandomNumber(2);
  const bool used = g.Side(g.DefenseSide).HelpDefenses != 0 || coin == 1;
  const bool reset = g.PlayStartState == "OFFREB" || g.LastPlayKind == "OFFREB" || play.OffensiveReboundReset == 1 ||
                     play.BallPassedOut == 1 || g.MoveUpOutOfBounds == 1;
  return used && !reset;
}

// The point guard with the ball and, half the time, his pass to a teammate.
void SetUpLines(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;
  const PlayerRecord& passer = SidePlayer(s, off, PlayerSlot(OnCourt(s, off, 1)));
  play.AssisterName = CourtSurname(s, off, PlayerSlot(OnCourt(s, off, 1)));
  // The draw is made even for players not called by first name, which keeps the later draws in
  // step. For the others the first name is used two times in three.
  const int firstNameDraw = rng.RandomNumber(3);
  if (passer.UseFirstNameInPbp == 1 && firstNameDraw <= 2) play.AssisterName = Trim(passer.FirstName);
  // Gives positions 2 to 5, so the point guard never passes to himself.
  const int receiverPosition = 1 + rng.RandomNumber(4);
  play.BallHandlerName = CourtSurname(s, off, PlayerSlot(OnCourt(s, off, receiverPosition)));
  const std::string& from = play.AssisterName;
  const std::string& to = play.BallHandlerName;
  g.Lines.OpenLine(from + " " + NarrationPhrase(s, 34, "with the ball"));
  if (rng.RandomNumber(2) != 1) return;
  // The bands give the first three wordings 10 percent each, the table of verbs 20 and the plain
  // pass the remaining 50.
  const int k = rng.RandomNumber(100);
  if (k <= 10) {
    g.Lines.OpenLine(from + " to " + to);
  } else if (k <= 20) {
    g.Lines.OpenLine(from + " dishes to " + to);
  } else if (k <= 30) {
    g.Lines.OpenLine(from + " gives to " + to);
  } else if (k <= 50) {
    // The empty first entry lets the draw of 1 to 5 serve as index and as offset of the phrase
    // number: a 3 takes phrase 203 and "swings it to".
    static constexpr const char* kPasses[6] = {"", "gives the ball to", "sends it to", "swings it to",
                                               "bounces it to", "gets it in to"};
    const int verb = rng.RandomNumber(5);
    g.Lines.OpenLine(from + " " + NarrationPhrase(s, 200 + verb, kPasses[verb]) + " " + to);
  } else {
    g.Lines.OpenLine(from + " passes to " + to);
  }
}

void ResetShotClock(Game& g, const RulesRecord& rules) {
  // Never more than the period has left: with 150 tenths on the game clock, a 24-second rule gives
  // 150 and not 240.
  g.ShotClock = static_cast<std::int16_t>(std::min<int>(rules.ShotClockSeconds * 10, g.GameClock));
}

}  // namespace

void CheckForIllegalDefense(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  const RulesRecord& rules = Rules(s);
  GameSide& defense = g.Side(g.DefenseSide);
  // Counted before the warning test below, so a count of 1 there means this very call is the
  // side's first.
  defense.IllegalDefenseCounts = Saturate<std::int16_t>(defense.IllegalDefenseCounts + 1);
  lines.ClearLines();

  if (BringUpNarrated(s)) {
    if (s.services.DescribeBringBallUp) s.services.DescribeBringBallUp(s);
  } else {
    SetUpLines(s);
  }

  const int whistle = lines.OpenLine(NarrationPhrase(s, 85, "there's a whistle"));
  // The flag keeps the whistle to one sound when another part of the narration has already queued
  // it.
  if (play.Narration.WhistleSoundQueued == 0) {
    lines.LineSoundCodes[static_cast<std::size_t>(whistle)] = 2;
    play.Narration.WhistleSoundQueued = 1;
  }
  // The index is taken before the next line is opened; after that call the same expression would
  // point one line further.
  lines.BallPosition(lines.PlayByPlayLineCount + 1) = 1;
  lines.OpenLine("..");

  const std::string city = Trim(SideTeam(s, g.DefenseSide).City);
  // With any other rule value even the first call goes straight to the free throws.
  if (defense.IllegalDefenseCounts == 1 && rules.IllegalDefense == 1) {
    int line = lines.OpenLine("illegal defense warning issued to " + city);
    if (s.rng().RandomNumber(3) == 1) lines.SetCurrent(city + " received an illegal defense warning");
    const auto i = static_cast<std::size_t>(line);
    lines.PlayByPlaySpeechCodes[i] = 88;
    // Copied after the possible change of wording, so the spoken line matches the one shown, up to
    // 100 characters.
    lines.PlayByPlaySpeechLines[i].assign(LeftView(lines.Text(line), 100));
    g.GameState = "DEADBALL-DEFENSE";
    ResetShotClock(g, rules);
    return;
  }

  const int off = g.OffenseSide;
  // The free throws belong to the offense, which these fields also mark as keeping the ball
  // afterwards.
  play.KeepBallFreeThrowSide = static_cast<std::int16_t>(off);
  const int shooter = TechnicalFreeThrowShooter(s, off);
  play.BallHandlerSlot = static_cast<std::int16_t>(shooter);
  play.KeepBallFreeThrows = 1;
  play.KeepBallFreeThrowShooter = static_cast<std::int16_t>(shooter);
  ResetShotClock(g, rules);
  g.GameState = "FREETHROW-WAIT";
  // Any setting other than 2 means one shot; the line announced below makes the same test and must
  // agree with it.
  g.PlayKind = rules.TechnicalFreeThrows == 2 ? "SHOOT2" : "SHOOT1";
  lines.OpenLine(Trim(NarrationPhrase(s, 246, "illegal defense called on")) + " " + city);
  lines.OpenLine("..");
  const std::string name = Trim(SidePlayer(s, off, PlayerSlot(shooter)).ShortName);
  lines.OpenLine(name + (rules.TechnicalFreeThrows == 2 ? " will shoot two" : " will shoot the technical"));
  // Both counts start from zero, so nothing from an earlier trip to the line carries over.
  g.FreeThrowsAwarded = 0;
  g.FreeThrowsTaken = 0;
  g.TechnicalNotes += " " + city + " Illegal Defense, ";
}

}  // namespace zo
