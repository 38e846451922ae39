// A custom play run at once: the called option and player become the coming play's shooter,
// shot kind and options. Shooters are proposed at random and accepted by chance tests that
// weigh the call, the chosen player, how open each player is and the shot kinds they are set
// up for; the called player is favoured, not certain.
#include <cstddef>
#include <string_view>

#include "data/NumText.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayChoicesCommon.h"

namespace zo {

using choices::Run;
using choices::ShotKindOf;
using choices::SlotAt;

namespace {

// A proposal is accepted after this many rounds at the latest.
constexpr int kMaxProposalRounds = 1000;
// The two-man play's proposal (the ball handler) is drawn at most this often.
constexpr int kMaxHandlerDraws = 1000;
// The shooter after a pass-out is looked for at most this often; then the pass-out is off.
constexpr int kMaxPassOutSearches = 100;

struct Proposal {
  Session& s;
  Game& g;
  PlayState& play;
  RandomSource& rng;
  int o;           // the option (it may change from 7 to 3)
  const int c;     // the chosen player
  const int f;     // the forced player (0 none)
  const bool lob;  // the "Lob" box
  int p = 0;       // the proposed shooter's court position
  int cur = 0;     // the slot being looked at
  bool accepted = false;

  int D(int n) { return rng.RandomNumber(n); }
  int O(int x) const { return x >= 1 && x <= 5 ? play.OpenLevels[static_cast<std::size_t>(x)] : 0; }
  int Slot(int x) const { return SlotAt(s, g.OffenseSide, x); }
  std::int16_t& K(int slot) { return ShotKindOf(s, slot); }
  const PlayerRecord& Player(int slot) const { return SidePlayer(s, g.OffenseSide, slot); }

  // x is open: O(x) >= D(3), or D(3) = 1 and O(x) >= D(4) - 1 (all three drawn).
  bool OpenTest(int x) {
    const int first = D(3);
    const int chance = D(3);
    const int second = D(4);
    return O(x) >= first || (chance == 1 && O(x) >= second - 1);
  }
  // O(x) >= D(3).
  bool OpenAt(int x) {
    const int d = D(3);
    return O(x) >= d;
  }

  void ProposeShooter();
  void ForcedPlayer();
  void ChosenPlayer();
  void AcceptCalledPlayer();
  void PushToChosenPlayer();
  void AcceptWithoutCall();
  void GeneralAcceptance();
};

// Step 4: a shooter is proposed; the two-man play proposes the ball handler.
void Proposal::ProposeShooter() {
  play.BallHandlerSlot = 0;
  p = D(5);
  if (o != 6) return;
  const int handler = play.BallHandlerPosition;
  for (int draw = 1; p != handler && draw < kMaxHandlerDraws; ++draw) p = D(5);
  p = handler;
}

// Step 5: the forced player is proposed nine times in ten when he passes the test of the call.
void Proposal::ForcedPlayer() {
  const int forcedDraw = D(10);
  if (!(f > 0 && forcedDraw <= 9)) return;
  cur = Slot(f);
  bool holds = false;
  switch (o) {
    case 1:
    case 2:
    case 3: {
      const bool kind = K(cur) == o;
      holds = OpenTest(f) && kind;
      break;
    }
    case 4: {
      const int kindDraw = D(2);
      const bool kind = K(cur) >= 1 + kindDraw;
      holds = OpenTest(f) && kind;
      break;
    }
    case 5:
    case 6:
    case 8: holds = OpenTest(f); break;
    case 7: {
      const bool kind = K(cur) == 3;
      holds = OpenTest(f) && kind;
      break;
    }
    default: return;
  }
  if (holds) p = c;
  if (o >= 1 && o <= 3) {
    // A called lob gets a second chance.
    const int lobDraw = D(3);
    if (K(cur) == 1 && lob && o == 1 && O(f) >= lobDraw) p = c;
  }
}

// Step 6: the chosen player may take over the proposal.
void Proposal::ChosenPlayer() {
  if (!(p <= 5 && c >= 1 && c <= 5)) return;
  cur = Slot(p);
  const int kind = K(cur);
  if (o != 6) {
    const int chanceDraw = D(10);
    const int openDraw = D(3);
    if (chanceDraw == 1 && O(c) >= openDraw && kind == o) p = c;
    const int luckDraw = D(50);
    if (luckDraw == 1) p = c;
    const int lobOpenDraw = D(3);
    const int lobLuckDraw = D(5);
    if (lob && o == 1 && (O(c) >= lobOpenDraw || lobLuckDraw == 1) && kind == 1) p = c;
  } else {
    const int outsideDraw = D(2);
    if (kind == 1 || (kind == 2 && outsideDraw == 1)) {
      const int chanceDraw = D(3);
      const int openDraw = D(3);
      if (chanceDraw == 1 && O(c) >= openDraw) p = c;
      const int luckDraw = D(10);
      if (luckDraw == 1) p = c;
    }
  }
}

// Step 8: the called player proposed is accepted by the test of the option.
void Proposal::AcceptCalledPlayer() {
  cur = Slot(p);
  if (p != c) return;
  switch (o) {
    case 1:
    case 2:
    case 3: {
      const bool open = OpenAt(p);
      if (K(cur) == o && open) accepted = true;
      break;
    }
    case 4: {
      const bool open = OpenAt(p);
      if (K(cur) >= 2 && open) {
        accepted = true;
        play.DriveShot = 1;
      }
      break;
    }
    case 5: {
      const int kindDraw = D(2);
      const bool open = OpenAt(p);
      if (K(cur) >= kindDraw && open) accepted = true;
      break;
    }
    case 6:
      if (OpenAt(p)) accepted = true;
      break;
    case 7: {
      const bool open = OpenAt(p);
      if (K(cur) == 3 && open) accepted = true;
      break;
    }
    case 8: {
      const int holdDraw = D(2);
      const int positionDraw = D(5);
      const bool open = OpenAt(p);
      if (holdDraw == 1 && p <= positionDraw && open) accepted = true;
      break;
    }
    default: break;
  }
}

// Step 9: the call may push the ball to the chosen player.
void Proposal::PushToChosenPlayer() {
  if (!(c >= 1 && c <= 5)) return;
  const int chosenKind = K(Slot(c));
  const bool mismatch = (o == 1 && chosenKind == 3) || (o == 3 && chosenKind == 1);

  bool push = false;
  const int pushDraw = D(2);
  if (pushDraw == 1 && o >= 1 && c <= 5) {
    const int openDraw = D(3);
    const int mismatchDraw = D(10);
    const int forcedDraw = D(3);
    const int chanceDraw = D(100);
    const bool first = O(c) >= openDraw && (!mismatch || mismatchDraw == 1 || (f == c && forcedDraw == 1)) &&
                       chanceDraw <= 90;
    const int ratingDraw = D(100);
    const int secondOpenDraw = D(3);
    const int secondForcedDraw = D(3);
    const int luckDraw = D(10);
    const bool second = Player(cur).OffenseRating > ratingDraw &&
                        (O(c) >= secondOpenDraw || (f == c && secondForcedDraw == 1)) && luckDraw == 1;
    if (first || second) push = true;
  }
  {
    // A poor shooter of the called kind is passed over.
    const PlayerRecord& shooter = Player(cur);
    const int insideDraw = D(4);
    const int outsideDraw = D(4);
    const int threeDraw = D(3);
    if ((o == 1 && shooter.InsideRating < insideDraw) || (o == 2 && shooter.OutsideRating < outsideDraw) ||
        (o == 3 && shooter.ThreeRating < threeDraw))
      push = true;
  }
  const int rareDraw = D(1000);
  if (rareDraw == 1) push = true;

  if (!(push && p >= 1 && p <= 5)) return;
  p = c;
  cur = Slot(c);
  if (K(cur) == o || (K(cur) == 3 && o == 6)) accepted = true;
  const int kindDraw = D(10);
  const int mismatchDraw = D(10);
  if (kindDraw == 1 && (!mismatch || mismatchDraw == 1)) {
    if (o == kForceThreeOption) {
      o = 3;
      g.ChosenPlayOption = 3;
    }
    K(cur) = static_cast<std::int16_t>(o);
    accepted = true;
  }
  switch (o) {
    case 1:
    case 2:
      K(cur) = static_cast<std::int16_t>(o);
      accepted = true;
      break;
    case 3: {
      if (K(cur) == 3) accepted = true;
      const int coinDraw = D(2);
      const int ratingDraw = D(4);
      if (coinDraw == 1 || Player(cur).ThreeRating < ratingDraw) {
        K(cur) = 3;
        accepted = true;
      }
      break;
    }
    case 4:
      play.DriveShot = 1;
      accepted = true;
      break;
    case 5: accepted = true; break;
    case 7: {
      if (K(cur) == 3) accepted = true;
      const int threeDraw = D(10);
      if (threeDraw <= 9) {
        K(cur) = 3;
        accepted = true;
      }
      break;
    }
    default: break;  // 6 and 8: nothing more
  }
}

// Steps 10 to 12: a chosen player without an option, an option without a chosen player, or
// neither.
void Proposal::AcceptWithoutCall() {
  if (!(p >= 1 && p <= 5)) return;
  if (c > 0 && o == 0) {
    const bool open = OpenAt(p);
    const int chanceDraw = D(100);
    if (p == c && open && chanceDraw <= 90) accepted = true;
  }
  if (c == 0 && o > 0) {
    cur = Slot(p);
    switch (o) {
      case 1:
      case 2:
      case 3:
        if (OpenAt(p) && K(cur) == o) accepted = true;
        break;
      case 7:
        if (OpenAt(p) && K(cur) == 3) accepted = true;
        break;
      case 4:
        if (OpenAt(p) && K(cur) >= 2) {
          accepted = true;
          play.DriveShot = 1;
        }
        break;
      case 5:
        if (OpenAt(p) && K(cur) >= 2) accepted = true;
        break;
      default: break;
    }
  }
  if (c == 0 && o == 0) {
    const bool open = OpenAt(p);
    const int rareDraw = D(1000);
    if (open || rareDraw == 1) accepted = true;
  }
}

// Step 13: the general acceptance, rarer late in the game, so the call counts more.
void Proposal::GeneralAcceptance() {
  if (o != kForceThreeOption && p >= 1 && p <= 5) {
    const int rules = Rules(s).PeriodsPerGame;
    const int limit = g.Period > rules ? 10 : g.Period == rules ? 20 : 30;
    const int chanceDraw = D(100);
    const bool open = OpenAt(p);
    if (chanceDraw <= limit && open) accepted = true;
  }
  const int rareDraw = D(10000);
  if (rareDraw == 1) accepted = true;
  if (o == kForceThreeOption) {
    if (K(cur) == 3) accepted = true;
    const int outsideDraw = D(3);
    if (outsideDraw == 1 && K(cur) == 2) {
      K(cur) = 3;
      accepted = true;
    }
    const int threeDraw = D(10);
    if (threeDraw == 1) {
      K(cur) = 3;
      accepted = true;
    }
  }
}

int ValidOption(int option) { return option >= 0 && option <= kHoldBallOption ? option : 0; }
int ValidPlayer(int player) { return player >= 0 && player <= 6 ? player : 0; }

}  // namespace

namespace {

struct OptionName {
  std::string_view text;
  int option;
};

// The custom-play buttons' kinds and the "Call Play!" list's entries, by option.
constexpr OptionName kCustomPlayKinds[] = {
    {"INSIDE", 1},    {"OUTSIDE", 2},   {"THREE", 3},
    {"DRIVE", 4},     {"GOTO", 5},      {"PICK-ROLL", 6},
    {"FORCE THREE", kForceThreeOption}, {"HOLD BALL", kHoldBallOption},
};
constexpr OptionName kPlayListEntries[] = {
    {"COMPUTER", 0},  {"INSIDE", 1},    {"OUTSIDE", 2},
    {"THREE", 3},     {"DRIVE", 4},     {"CREATE", 5},
    {"FORCE THREE", kForceThreeOption}, {"HOLD BALL", kHoldBallOption},
};

template <std::size_t N>
int OptionOf(const OptionName (&names)[N], std::string_view text, int otherwise) {
  for (const OptionName& n : names)
    if (n.text == text) return n.option;
  return otherwise;
}

}  // namespace

int CustomPlayOption(std::string_view kind) { return OptionOf(kCustomPlayKinds, kind, -1); }

int PlayListOption(std::string_view text, int current) { return OptionOf(kPlayListEntries, UCase(text), current); }

DefenseAnswer UsePlayNowRoutine(Session& s, const CustomPlayCall& call, int defenseCallChoice,
                                const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide;

  // The call as the game keeps it.
  const int option = ValidOption(call.option);
  const int player = ValidPlayer(call.player);
  const bool forced = call.force && call.forcedPosition >= 1 && call.forcedPosition <= 5;
  g.ChosenPlayOption = static_cast<std::int16_t>(option);
  g.ChosenPlayPlayer = static_cast<std::int16_t>(player);
  g.AlleyOopCall = call.lob ? 1 : 0;
  g.ForceToPlayerCall = forced ? 1 : 0;
  g.ForcedPlayerPosition = static_cast<std::int16_t>(forced ? call.forcedPosition : 0);

  GrayButtons(s);  // also closes the offense frame
  g.ShownLineCount = 0;
  play.UsePlayNow = 1;
  play.ExtraPassCalled = 0;
  play.DriveShot = 0;
  if (option == 6) {
    // The two-man play starts with the ball handler; without one the point guard has the ball.
    if (play.BallHandlerPosition < 1 || play.BallHandlerPosition > 5) play.BallHandlerPosition = 1;
    play.PlayOptionHandler = play.BallHandlerPosition;
  }

  Proposal q{s, g, play, rng, option, player, forced ? call.forcedPosition : 0, call.lob};
  for (int round = 0; round < kMaxProposalRounds && !q.accepted; ++round) {
    q.ProposeShooter();
    q.ForcedPlayer();
    q.ChosenPlayer();
    if (q.o == kHoldBallOption && q.c == 6) {
      q.p = 1;
      const int secondDraw = q.D(3);
      if (secondDraw == 1) q.p = 2;
    }
    q.AcceptCalledPlayer();
    q.PushToChosenPlayer();
    q.AcceptWithoutCall();
    q.GeneralAcceptance();
  }
  const int o = q.o;
  const int p = q.p;
  const int c = q.c;
  int cur = SlotAt(s, off, p);

  const int forceThreeDraw = rng.RandomNumber(10);
  if (o == kForceThreeOption && forceThreeDraw <= 9) ShotKindOf(s, cur) = 3;
  if (play.PlayOptionHandler == 0) {
    Run(r.SetShotOptions, s);
    if (choices::CourtShown(s)) s.gameView().DisplayCourtPlayers(s);
  }

  play.BallHandlerSlot = static_cast<std::int16_t>(cur);
  switch (ShotKindOf(s, cur)) {
    case 1: g.PlayKind = "INSIDE"; break;
    case 2: g.PlayKind = "OUTSIDE"; break;
    case 3:
      g.PlayKind = "THREE";
      play.HoldBallThree = o == kForceThreeOption ? 1 : 0;
      break;
    default:
      g.PlayKind = "OUTSIDE";
      ShotKindOf(s, cur) = 2;
      break;
  }
  if (play.DriveShot == 1) g.PlayKind = "DRIVE";
  if (o == 4) {
    g.PlayKind = "DRIVE";
    play.DriveShot = 1;
  }

  const PlayerRecord& shooter = SidePlayer(s, off, cur);
  if (o == 5) {
    // The go-to player passes for an assisted shot, less often when he has been passing more
    // than in his real season.
    const int passingDraw = rng.RandomNumber(9);
    const int chanceDraw = rng.RandomNumber(10);
    if (shooter.PassingRating > passingDraw && chanceDraw <= 9 && g.GameClock > 50) play.ExtraPassCalled = 1;
    const double real = shooter.Stats[0].Assists / (shooter.Stats[0].FieldGoalsAttempted + 1.0);
    const double replay = shooter.Stats[1].Assists / (shooter.Stats[1].FieldGoalsAttempted + 1.0);
    if (real > 0) {
      const double ratio = replay / real;
      if (ratio > 1.05) {
        const int keepDraw = rng.RandomNumber(10);
        if (keepDraw <= 6) play.ExtraPassCalled = 0;
      } else if (ratio > 1.01) {
        const int keepDraw = rng.RandomNumber(10);
        if (keepDraw <= 8) play.ExtraPassCalled = 0;
      }
    }
  }
  if (g.PlayKind == "THREE" && Rules(s).ThreePointShot == 0) g.PlayKind = "OUTSIDE";
  if (o == kHoldBallOption) g.PlayKind = "HOLD BALL";

  // How the defense plays the shooter.
  const GamePlayer& covered = g.Player(off, cur);
  bool doubled = false;
  switch (ShotKindOf(s, cur)) {
    case 1:
      play.DefenderCoverage = covered.InsideCoverages;
      doubled = covered.InsideDoubleTeams == 1;
      break;
    case 2:
      play.DefenderCoverage = covered.OutsideCoverages;
      doubled = covered.OutsideDoubleTeams == 1;
      break;
    case 3:
      play.DefenderCoverage = covered.ThreeCoverages;
      doubled = covered.ThreeDoubleTeams == 1;
      break;
    default: break;
  }

  // A pressured shooter passes out to a teammate (he is credited with the assist).
  {
    const int passing = shooter.PassingRating;
    const int tightDraw = rng.RandomNumber(2);
    const int tightPassDraw = rng.RandomNumber(9);
    const bool tight = play.DefenderCoverage == 4 && tightDraw == 1 && passing > tightPassDraw;
    const int doubleDraw = rng.RandomNumber(10);
    const int doublePassDraw = rng.RandomNumber(9);
    const bool doubleTeam = doubled && doubleDraw < 10 && passing > doublePassDraw;
    const int coverageDraw = rng.RandomNumber(2);
    const int luckDraw = rng.RandomNumber(20);
    const int pressurePassDraw = rng.RandomNumber(9);
    const int pressureDraw = rng.RandomNumber(7);
    const bool pressure = play.DefenderCoverage > coverageDraw && play.BallHandlerSlot > 0 &&
                          (luckDraw == 1 || (passing > pressurePassDraw && pressureDraw == 1));
    if (tight || doubleTeam || pressure) {
      play.ForcedPassFlag = 1;
      play.ForcedPasserSlot = play.BallHandlerSlot;
    }
  }
  if (o == 6) {
    play.ForcedPassFlag = 0;
    play.ForcedPasserSlot = 0;
    if (p == c) {
      play.PlayOptionHandler = play.BallHandlerPosition;
      play.PlayOptionPartner = static_cast<std::int16_t>(c);
      play.BallHandlerSlot = static_cast<std::int16_t>(SlotAt(s, off, play.BallHandlerPosition));
    }
  }
  const int looseDraw = rng.RandomNumber(10);
  if (defenseCallChoice == 2 && looseDraw <= 9) {
    play.ForcedPassFlag = 0;
    play.ExtraPassCalled = 0;
  }
  if (play.ExtraPassCalled == 1) play.ForcedPassFlag = 0;
  bool passedOut = false;
  if (play.ForcedPassFlag == 1) {
    play.CalledShotFlag = 0;
    const int passer = play.BallHandlerSlot;
    const std::uint8_t passerPosition = play.BallHandlerPosition;
    play.ForcedPasserSlot = static_cast<std::int16_t>(passer);
    const bool found = choices::FindShooterOtherThan(s, r, passer, kMaxPassOutSearches);
    passedOut = found;
    if (!found) {
      // Nobody else could be found to take the shot: he keeps the ball and shoots himself.
      play.ForcedPassFlag = 0;
      play.ForcedPasserSlot = 0;
      play.BallHandlerSlot = static_cast<std::int16_t>(passer);
      play.BallHandlerPosition = passerPosition;
    }
  }
  // The shot is the shooter's kind; a called drive stays a drive unless the ball went out.
  const bool drive = g.PlayKind == "DRIVE" && !passedOut;
  if (g.PlayKind != "HOLD BALL" && !drive) choices::PlayKindFromShotKind(s, play.BallHandlerSlot);

  // A called lob to the chosen player.
  play.LobReceiverPosition = 0;
  if (g.AlleyOopCall == 1 && g.PlayKind == "INSIDE" && c >= 1 && c <= 5 && play.BallHandlerSlot == SlotAt(s, off, c)) {
    play.LobReceiverPosition = static_cast<std::int16_t>(c);
    const int receiverSlot = SlotAt(s, off, c);
    const PlayerRecord& receiver = SidePlayer(s, off, receiverSlot);
    const int played = g.Player(off, receiverSlot).PlayingTimes;
    const int firstDraw = rng.RandomNumber(3);
    const int firstRatingDraw = rng.RandomNumber(60);
    const bool poorFinisher = firstDraw == 1 && receiver.OffenseRating < firstRatingDraw;
    const int secondDraw = rng.RandomNumber(20);
    const int secondRatingDraw = rng.RandomNumber(100);
    const bool unlucky = secondDraw == 1 && receiver.OffenseRating < secondRatingDraw;
    const int shootingDraw = rng.RandomNumber(2);
    const float r01 = rng.Next();
    bool overShooting = false;
    const StatLine& real = receiver.Stats[0];
    const StatLine& game = receiver.Stats[2];
    if (played / 600.0 >= 3 && game.FieldGoalsAttempted >= 3 && shootingDraw == 1) {
      const double realRate = real.FieldGoalsAttempted / (real.Minutes + 1.0);
      const double gameRate = game.FieldGoalsAttempted * 600.0 / played;
      overShooting = gameRate > (r01 * 0.3 + 1) * realRate;
    }
    if (poorFinisher || unlucky || overShooting) play.LobReceiverPosition = 0;
  }
  if (o == kHoldBallOption) g.PlayKind = "HOLD BALL";
  g.GameState = "DEFENSE-CALL";
  return play.LobReceiverPosition >= 1 ? DefenseAnswer::RunAtOnce : DefenseAnswer::Prompted;
}

}  // namespace zo
