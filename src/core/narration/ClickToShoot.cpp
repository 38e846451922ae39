/*
 * Decides whether a shot is held for a coach's click, from a plain input struct that carries
 * everything the rules read. ClickToShootDue raises the answer from the shot and the ball's
 * position, then lets a row of vetoes take it back. InternetShotClickSide fills the same struct
 * from the game and puts it through the same rules, so a change to them alters both answers.
 */
#include "narration/ClickToShoot.h"

#include <initializer_list>

#include "data/NumText.h"
#include "session/Game.h"

namespace zo {

namespace {

bool IsOneOfCodes(const std::string& v, std::initializer_list<const char*> all) {
  for (const char* a : all)
    if (v == a) return true;
  return false;
}

}  // namespace

bool ClickToShootDue(const ClickToShootInput& in) {
  bool due = false;
  const std::string& kind = in.ShownPlayKind;
  const std::string& r = in.ResultCode;
  if (IsOneOfCodes(kind, {"INSIDE", "OUTSIDE", "THREE"}) && in.BallAnimationPosition == 6) due = true;
  // A kicked out shot qualifies by its result, whatever play kind is shown. Nothing below sets due
  // to true again, so one veto is enough to end the wait.
  if (IsOneOfCodes(r, {"G", "GF", "G3F", "M", "MF", "M3F"}) && in.BallAnimationPosition == 6 &&
      in.KickOutShooterPosition > 0)
    due = true;
  if (IsOneOfCodes(r, {"TO", "ST", "F0", "F1", "F2", "F2-1", "F1-1"})) due = false;
  // Setting 2 drops inside shots and keeps outside ones; setting 3 drops both and leaves threes.
  if ((kind == "INSIDE" && (in.ClickToShoot == 2 || in.ClickToShoot == 3)) || (kind == "OUTSIDE" && in.ClickToShoot == 3))
    due = false;
  if (in.ClickToShoot == 0) due = false;
  if (in.CoachType1 == "C" && in.CoachType2 == "C") due = false;
  if (in.DunkShot || in.LayupNarrated) due = false;
  if (r == "OF") due = false;
  if (in.ManualEntry) due = false;
  const std::string& offenceCoach = in.PlayOffenseSide == 2 ? in.CoachType2 : in.CoachType1;
  if (in.ClickToShootTeams == 1 && (in.PlayOffenseSide < 1 || in.PlayOffenseSide > 2 || offenceCoach != "H"))
    due = false;
  // In an internet game each coach shoots on his own screen: the other copy's coach's shots
  // do not wait here, or the shooter's game would stand until this copy's user clicked.
  if ((in.LocalSide == 1 || in.LocalSide == 2) && in.PlayOffenseSide != in.LocalSide) due = false;
  return due;
}

int InternetShotClickSide(const Game& g, int line) {
  if (!(g.InternetHost || g.InternetClient) || (g.LocalSide != 1 && g.LocalSide != 2)) return 0;
  const int shooting = g.Play.PreviousOffenseSide;
  // The line is checked against the shown play before BallPosition reads it.
  if ((shooting != 1 && shooting != 2) || line < 1 || line > g.Lines.PlayByPlayLineCount) return 0;
  ClickToShootInput in;
  in.ShownPlayKind = Trim(g.Play.ShownPlayKind.str());
  in.ResultCode = Trim(g.ResultCode.str());
  in.BallAnimationPosition = g.Lines.BallPosition(line);
  in.KickOutShooterPosition = g.Play.KickOutShooterPosition;
  in.ClickToShoot = 1;
  // Human coaches on both sides, and LocalSide equal to the shooting side below, keep the coach
  // and screen vetoes from firing.
  in.CoachType1 = in.CoachType2 = "H";
  in.PlayOffenseSide = shooting;
  in.LocalSide = shooting;
  in.DunkShot = g.Play.DunkShot;
  in.LayupNarrated = g.Play.LayupNarrated == 1;
  return ClickToShootDue(in) ? shooting : 0;
}

}  // namespace zo
