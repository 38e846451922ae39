#pragma once
// The click to shoot: whether a shot waits for its coach's click before it is drawn, and, in an
// internet game, which coach's screen may wait so (the other screen then keeps the shot back
// until he has clicked).
#include <string>

namespace zo {

struct Game;

// What the wait before a shot is decided from.
struct ClickToShootInput {
  std::string ShownPlayKind;  // "INSIDE", "OUTSIDE", "THREE", "FASTBREAK", ...
  std::string ResultCode;
  int BallAnimationPosition = 0;  // 6 = the ball at the basket
  int KickOutShooterPosition = 0;
  int ClickToShoot = 0;       // 0 Never, 1 In,Out,Three, 2 Out,Three, 3 Three
  int ClickToShootTeams = 0;  // 0 All Teams, 1 Human Teams
  std::string CoachType1 = "C", CoachType2 = "C";
  int PlayOffenseSide = 1;
  int LocalSide = 0;  // the side this copy's coach has in an internet game, else 0
  bool DunkShot = false;
  bool LayupNarrated = false;
  bool ManualEntry = false;
};
// Whether the shown line waits for the user's click before the shot is drawn: rules in
// order, each later one overriding.
bool ClickToShootDue(const ClickToShootInput& in);

// In an internet game: the side (1 or 2) whose coach's copy may hold line `line` of the shown
// play for his click, else 0. That copy's settings are not known on the other, so it is asked
// as under the widest of them (every kind of shot clicked, on the full court): the ball at the
// basket on a shot that the rules above would stop at for the side that has it.
int InternetShotClickSide(const Game& g, int line);

}  // namespace zo
