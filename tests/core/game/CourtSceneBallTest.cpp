// The ball, the name labels of the full court, the full-court set-ups and the closing steps.
#include "CourtSceneFixture.h"

namespace zo::test {
namespace {

// Returning both coordinates as a pair lets one assertion compare a whole corner and print both
// numbers when it fails.
std::pair<int, int> At(const CourtBall& b) { return {b.Left, b.Top}; }
template <class Control>
std::pair<int, int> At(const Control& c) {
  return {c.Left, c.Top};
}

// Tests either call one step, such as PlaceBall, on a small court with easy numbers, or run a
// whole redraw through Build or BuildFull and read the scene. The state member carries values from
// one redraw to the next, so a loop that builds repeatedly has to restore whatever the previous
// pass moved.
class CourtBallTest : public CourtSceneTest {
 protected:
  // A small court for PlaceBall on its own: baskets at 100 and 960, the long axis at 280, a
  // ball of radius 10, shapes 40 by 40.
  CourtWork SmallCourt(const char* state, int offenseSide, int courtSize) {
    game().GameState = state;
    game().OffenseSide = static_cast<std::int16_t>(offenseSide);
    // The sides are numbered 1 and 2, so 3 minus one gives the other.
    game().DefenseSide = static_cast<std::int16_t>(3 - offenseSide);
    CourtWork w = Work();
    w.CourtSize = courtSize;
    CourtGeometry& c = w.values.Geometry;
    c.CourtLeftBasketX = 100;
    c.CourtRightBasketX = 960;
    c.CourtCentreY = 280;
    c.BallRadius = 10;
    // Only the height is set here; the ball spot test expects PlaceBall to leave a shape width of
    // 40 as well.
    w.values.PlayerShapeHeight = 40;
    for (int p = 1; p <= 5; ++p) {
      CourtShape& shape = w.scene.OlabShape[static_cast<std::size_t>(p)];
      shape.Width = shape.Height = 40;
      // Shape p starts at left 100 p, top 100, so shape 3 is at (300, 100) unless a test moves it.
      shape.Left = 100 * p;
      shape.Top = 100;
    }
    return w;
  }
};

TEST_F(CourtBallTest, FullCourtBallSpots) {
  struct Case {
    const char* state;
    int side, spot;
    int shapeLeft, shapeTop;
    int x, y;
  };
  // Expected values are the ball's top left corner. In the last case the shape's centre is (80 +
  // 20, 260 + 20) = (100, 280), exactly the left basket; with no direction to move in, the ball is
  // centred on the player, at (100 - 10, 280 - 10) = (90, 270). Spot 305 changes the result only
  // in the OFFENSE cases: under DEFENSE, side 1 gets the same 467 from it as spot 206 gives.
  const Case cases[] = {
      // Centre (500, 320): toward the left basket, below the axis.
      {"DEFENSE", 1, 305, 480, 300, 467, 307},
      {"OFFENSE", 1, 206, 480, 300, 467, 307},
      {"OFFENSE", 1, 305, 480, 300, 484, 307},  // at the top of the key: beside him
      {"OFFENSE", 2, 305, 480, 300, 516, 307},
      {"DEFENSE", 2, 305, 480, 300, 512, 307},  // 512.5 to even
      {"OFFENSE", 1, 206, 80, 260, 90, 270},     // right on the basket: no division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " side " + std::to_string(c.side) + " spot " + std::to_string(c.spot));
    game().Player(c.side, 1).ShotSpots = static_cast<std::int16_t>(c.spot);
    game().Play.BallHandlerSlot = 1;
    CourtWork w = SmallCourt(c.state, c.side, 1);
    w.BallHandlerPosition = 1;
    // This has to follow SmallCourt, which puts the shapes back in their row.
    MoveTo(w.scene.OlabShape[1], c.shapeLeft, c.shapeTop);
    PlaceBall(w);
    EXPECT_EQ(w.values.BallSpotX[1], c.x);
    EXPECT_EQ(w.values.BallSpotY[1], c.y);
    EXPECT_EQ(At(w.scene.ZoBall), std::make_pair(c.x, c.y));
    EXPECT_EQ(w.values.PlayerShapeWidth, 40);
    // The ball must be the last entry of the stacking order once it is placed.
    EXPECT_EQ(w.scene.StackingOrder.back(), (CourtItemRef{CourtItem::ZoBall, 0}));
  }
}

TEST_F(CourtBallTest, WhoHoldsTheBall) {
  // An inbounds play: the thrower.
  game().InboundSpot = 2;
  // The thrower is taken from the play, so the holder 2 passed in below must be replaced by 4,
  // both as the holder and as the position the animation uses.
  game().Play.InboundsPlay = 1;
  game().Play.InboundPasserPosition = 4;
  {
    CourtWork w = SmallCourt("OFFENSE", 1, 1);
    w.BallHandlerPosition = 2;
    PlaceBall(w);
    EXPECT_EQ(w.BallHandlerPosition, 4);
    EXPECT_EQ(w.values.BallAnimationPosition, 4);
    EXPECT_EQ(At(w.scene.ZoBall), std::make_pair(w.values.BallSpotX[4], w.values.BallSpotY[4]));
  }
  // Only the spot is cleared. The play still says inbounds with passer 4, yet the half-court cases
  // below expect the usual holder.
  game().InboundSpot = 0;
  // The half court: the holder's label, at its right corner for a three from the right.
  struct Case {
    const char* state;
    int holder, kind;
    int heldBy;  // the label the ball ends at
    bool right;
  };
  // The right corner needs both a three and position 2 or 5: position 3 with a three stays left,
  // and so does position 2 with a two. The plain states "JUMPBALL" and "JUMP" hand the ball to
  // position 5, whose own shot kind then picks the corner.
  const Case cases[] = {
      {"OFFENSE", 2, 3, 2, true},   {"OFFENSE", 2, 2, 2, false}, {"OFFENSE", 5, 3, 5, true},
      {"OFFENSE", 3, 3, 3, false},  {"JUMPBALL", 2, 2, 5, false}, {"JUMP", 1, 3, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.holder));
    // Every position gets the same kind, so the jump cases, where the ball moves to position 5,
    // still test the kind that the case names.
    for (int p = 1; p <= 5; ++p) Kind(p) = static_cast<std::int16_t>(c.kind);
    CourtWork w = SmallCourt(c.state, 1, 0);
    w.BallHandlerPosition = c.holder;
    for (int p = 1; p <= 5; ++p) {
      CourtLabel& o = w.scene.Olab[static_cast<std::size_t>(p)];
      MoveTo(o, 1000 * p, 500 + p);
      o.Width = 700;
    }
    PlaceBall(w);
    EXPECT_EQ(w.BallHandlerPosition, c.heldBy);
    EXPECT_EQ(w.values.BallAnimationPosition, c.holder);  // the holder before a jump ball
    const CourtLabel& o = w.scene.Olab[static_cast<std::size_t>(c.heldBy)];
    // The ball overlaps the label's corner by 0.4 of its radius, 0.4 x 10 = 4. For holder 2 with a
    // three, the label is at (2000, 502) and 700 wide, so the ball goes to (2000 + 700 - 4, 502 -
    // 4) = (2696, 498).
    EXPECT_EQ(At(w.scene.ZoBall), std::make_pair(o.Left + (c.right ? 700 : 0) - 4, o.Top - 4));
  }
  // The ball stays where it was at a half-court fast break and a jump ball; the full court
  // hides it at a fast break.
  for (const char* state : {"FASTBREAK", "JUMPBALL-1"}) {
    CourtWork w = SmallCourt(state, 1, 0);
    w.scene.ZoBall = {5, 6, 20, true};
    PlaceBall(w);
    EXPECT_EQ(w.scene.ZoBall, (CourtBall{5, 6, 20, true})) << state;
  }
  CourtWork w = SmallCourt("FASTBREAK", 1, 1);
  w.scene.ZoBall.Visible = true;
  PlaceBall(w);
  EXPECT_FALSE(w.scene.ZoBall.Visible);
  // The play kind is enough on its own to hide the ball: the state here is OFFENSE.
  game().PlayKind = "FASTBREAK";
  CourtWork kind = SmallCourt("OFFENSE", 1, 1);
  kind.scene.ZoBall.Visible = true;
  PlaceBall(kind);
  EXPECT_FALSE(kind.scene.ZoBall.Visible);
}

TEST_F(CourtBallTest, FullCourtFreeThrowBallBesideTheShooter) {
  for (int side : {1, 2}) {
    CourtWork w = SmallCourt("FREETHROW-SHOOT", side, 1);
    w.BallHandlerPosition = 3;
    PlaceBall(w);
    // Shape 3 at (300, 100), 40 by 40.
    EXPECT_EQ(At(w.scene.ZoBall), std::make_pair(side == 1 ? 290 : 340, 110)) << side;
  }
}

TEST_F(CourtBallTest, BallVisibilityByState) {
  struct Case {
    const char* state;
    int clock;  // tenths on a 24-second clock
    const char* prompt;
    int moveUp, keepsBall;
    bool shown;
  };
  // A full clock is 24 x 10 = 240 tenths and hides the ball in OFFENSE; one tenth less shows it.
  // The prompt hides it when the caption, without outer spaces and ignoring case, ends with
  // "select a play.", so "Select a play now" does not count. The FREETHROW-WAIT and OFFREB rows
  // show that the full clock does not matter in those states, and OFFREB ignores the two flags
  // too.
  const Case cases[] = {
      {"OFFENSE", 240, "", 0, 0, false},
      {"OFFENSE", 239, "", 0, 0, true},
      {"DEFENSE-CALL", 239, "", 1, 0, false},
      {"DEFENSE-CALL", 239, "", 0, 1, false},
      {"OFFENSE", 100, "Visitors, SELECT A PLAY.  ", 0, 0, false},
      {"OFFENSE", 100, "  Select a play.", 0, 0, false},
      {"OFFENSE", 100, "Select a play now", 0, 0, true},
      {"FREETHROW-WAIT", 240, "", 0, 0, true},
      {"SHOOT1", 240, "select a play.", 0, 0, false},
      {"OFFREB", 240, "", 1, 1, true},
      {"TIMEOUT-OFFENSE", 100, "", 0, 0, false},
      {"DEADBALL-DEFENSE", 100, "", 0, 0, false},
      {"FASTBREAK", 100, "", 0, 0, false},
      {"JUMPBALL-2", 100, "", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.clock) + " '" + c.prompt + "'");
    game().ShotClock = static_cast<std::int16_t>(c.clock);
    game().MoveUpFlags[1] = static_cast<std::int16_t>(c.moveUp);
    game().Play.OffenseKeepsBall = static_cast<std::int16_t>(c.keepsBall);
    sizes.PromptCaption = c.prompt;
    s->league.RulesRecord.ShotClockSeconds = 24;
    CourtWork w = SmallCourt(c.state, 1, 0);
    // Starting from the opposite of the expected value means a rule that leaves the flag alone
    // fails, in both directions.
    w.scene.ZoBall.Visible = !c.shown;
    ApplyBallRulesByState(w);
    EXPECT_EQ(w.scene.ZoBall.Visible, c.shown);
    // Without a shot clock the clock never hides the ball.
    if (std::string(c.state) == "OFFENSE" && c.clock == 240) {
      // The same work is used again, so the ball just hidden has to be shown anew. The next pass
      // sets the 24 seconds back.
      s->league.RulesRecord.ShotClockSeconds = 0;
      ApplyBallRulesByState(w);
      EXPECT_TRUE(w.scene.ZoBall.Visible);
    }
  }
}

TEST_F(CourtBallTest, BallAtTheEndOfTheRedraw) {
  s->league.RulesRecord.ShotClockSeconds = 24;
  struct Case {
    const char* state;
    int clock;
    const char* prompt;
    bool shown;
  };
  // These results differ from the rules by state alone, because the whole redraw runs further
  // steps after them: a time-out hides the ball there and shows it here.
  const Case cases[] = {
      {"OFFENSE", 240, "", false},
      {"OFFENSE", 239, "", true},
      {"OFFENSE", 239, "SELECT A PLAY.", true},  // the last rules show it even under the prompt
      {"DEFENSE-CALL", 240, "", true},
      {"TIMEOUT-DEFENSE", 240, "", true},
      {"FASTBREAK", 100, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.clock) + " '" + c.prompt + "'");
    game().GameState = c.state;
    game().ShotClock = static_cast<std::int16_t>(c.clock);
    sizes.PromptCaption = c.prompt;
    EXPECT_EQ(Build().ZoBall.Visible, c.shown);
  }
}

TEST_F(CourtBallTest, OptionPlayAndLobBall) {
  // The option's handler decides where the ball is drawn. The expected spot is read from the state
  // after the redraw, since the redraw computes it.
  game().Play.PlayOptionHandler = 3;
  CourtScene scene = Build();
  EXPECT_EQ(At(scene.ZoBall), std::make_pair(state.values.BallSpotX[3], state.values.BallSpotY[3]));
  game().Play.PlayOptionHandler = 0;
  // The holder is also the lob's receiver, so the ball is drawn with the passer, position 2, not
  // at position 4.
  game().Play.BallHandlerSlot = 4;
  game().Play.LobReceiverPosition = 4;
  game().Play.PassOrigin[0] = 2;
  scene = Build();
  EXPECT_EQ(At(scene.ZoBall), std::make_pair(state.values.BallSpotX[2], state.values.BallSpotY[2]));
  // No passer recorded: the ball stays with the holder's label.
  game().Play.PassOrigin[0] = 0;
  scene = Build();
  EXPECT_EQ(At(scene.ZoBall), std::make_pair(Twips(scene.Olab[4].Left - 0.4 * 60), Twips(scene.Olab[4].Top - 0.4 * 60)));
}

// ---- the full court ----

TEST_F(CourtBallTest, FullCourtRoutinesByState) {
  struct Case {
    const char* state;
    int inboundSpot, inboundsPlay, quick;
    std::vector<std::string> log;
  };
  // The inbounds formation needs a spot, an inbounds play and no quick play, all three together;
  // the last two rows each break one of these. A jump ball skips the sizing routine, so anything
  // that routine sets up cannot be relied on in that state.
  const Case cases[] = {
      {"OFFENSE", 0, 0, 0, {"size"}},
      {"FREETHROW-WAIT", 0, 0, 0, {"size", "free throws"}},
      {"FASTBREAK", 0, 0, 0, {"size", "fast break"}},
      {"JUMPBALL-1", 0, 0, 0, {"jump ball"}},  // straight to the jump-ball formation
      {"OFFENSE", 3, 1, 0, {"size", "inbounds"}},
      {"OFFENSE", 3, 1, 1, {"size"}},  // an instant game never sets up the formation
      {"OFFENSE", 3, 0, 0, {"size"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.inboundSpot) + std::to_string(c.inboundsPlay));
    // The log collects the names of the full-court routines as they run; without clearing it, each
    // case would also hold the calls of the one before.
    log.clear();
    game().GameState = c.state;
    game().InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
    game().Play.InboundsPlay = static_cast<std::int16_t>(c.inboundsPlay);
    game().QuickPlayMode = static_cast<std::int16_t>(c.quick);
    BuildFull();
    EXPECT_EQ(log, c.log);
  }
  // Without the full-court routines the half court is drawn, and the setting is kept.
  settings().CourtSize = 1;
  // The size drawn depends on the services given as well as on the setting. An empty set of
  // services gives the half court, but the stored preference must stay 1.
  EXPECT_EQ(CourtSizeShown(*s, CourtServices{}), 0);
  EXPECT_EQ(CourtSizeShown(*s, full), 1);
  EXPECT_EQ(CourtSizeShown(*s, DefaultCourtServices()), 1);
  EXPECT_EQ(settings().CourtSize, 1);
}

TEST_F(CourtBallTest, FullCourtJumpBallCentresTheBallOnTheCircle) {
  game().GameState = "JUMPBALL-1";
  // The prompt would hide the ball under the rules by state, but a full-court jump ball shows it
  // all the same. Its corner is the circle's centre less the radius of 60, so (717, 1940).
  sizes.PromptCaption = "SELECT A PLAY.";
  const CourtScene scene = BuildFull();
  EXPECT_TRUE(scene.ZoBall.Visible);
  EXPECT_EQ(At(scene.ZoBall), std::make_pair(777 - 60, 2000 - 60));
}

TEST_F(CourtBallTest, FullCourtBallRules) {
  struct Case {
    const char* state;
    int inboundSpot;
    const char* prompt;
    bool shown;
  };
  const Case cases[] = {
      {"DEADBALL-OFFENSE", 2, "", true},   // an inbound spot shows the ball even at a dead ball
      {"DEADBALL-OFFENSE", 2, "SELECT A PLAY.", false},
      {"DEADBALL-OFFENSE", 0, "", false},  // as the rules by state left it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.inboundSpot) + " '" + c.prompt + "'");
    game().InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
    sizes.PromptCaption = c.prompt;
    CourtWork w = SmallCourt(c.state, 1, 1);
    // The ball starts hidden, so the first row proves that the step itself turns it on, and the
    // third that without an inbound spot it leaves the flag as it found it.
    w.scene.ZoBall.Visible = false;
    ShowFullCourtBall(w);
    EXPECT_EQ(w.scene.ZoBall.Visible, c.shown);
  }
}

TEST_F(CourtBallTest, DefenceWordsHiddenForTheSlideComeBack) {
  state.values.SavedDefendedTagVisible[1] = true;
  // Of the four combinations only DEFENSE-CALL after a slide brings the word back; the saved flag
  // alone is not enough. Position 2 has no flag saved here and stays hidden throughout.
  for (const char* st : {"DEFENSE-CALL", "OFFREB"})
    for (bool animated : {false, true}) {
      SCOPED_TRACE(std::string(st) + (animated ? " after the slide" : ""));
      state.scene.DefendedTag[1].Visible = false;
      CourtWork w = SmallCourt(st, 1, 0);
      w.MorphAnimated = animated;
      FinishCourt(w);
      EXPECT_EQ(w.scene.DefendedTag[1].Visible, animated && std::string(st) == "DEFENSE-CALL");
      EXPECT_FALSE(w.scene.DefendedTag[2].Visible);
    }
}

TEST_F(CourtBallTest, FullCourtInboundsFormationEndsTheRedraw) {
  game().InboundSpot = 3;
  game().Play.InboundsPlay = 1;
  game().Play.InboundPasserPosition = 4;
  game().Play.LobReceiverPosition = 2;  // the closing steps would slide the ball
  settings().PhotoSizeFullCourt = 0;
  settings().FullCourtIcons = 3;  // defender shapes half as high as the others
  // A photo left over from an earlier redraw must be hidden even though the inbounds formation
  // cuts the redraw short.
  state.scene.PlayerImage[6].Visible = true;
  const CourtScene scene = BuildFull();
  EXPECT_EQ(log, (std::vector<std::string>{"size", "inbounds"}));
  EXPECT_FALSE(scene.PlayerImage[6].Visible);
  EXPECT_EQ(state.values.BallAnimationPosition, 4);
  for (int p = 1; p <= 5; ++p) {
    const auto P = static_cast<std::size_t>(p);
    const CourtLabel& o = scene.Olab[P];
    const CourtLabel& d = scene.Dlab[P];
    // Each shape is centred on its label again after the formation. The defender's line uses the
    // shape's own height, not a shared one, because this icon style makes defender shapes lower; a
    // shared height would put them off centre.
    EXPECT_EQ(scene.OlabShape[P].Left, Twips(o.Left + o.Width / 2.0 - state.values.PlayerShapeWidth / 2.0));
    EXPECT_EQ(scene.DlabShape[P].Top, Twips(d.Top + d.Height / 2.0 - scene.DlabShape[P].Height / 2.0));
  }
}

TEST_F(CourtBallTest, FullCourtOffenceIsPinnedOnItsTargets) {
  // Floor spot c stands at (10 c, 5 c); spot 9 is a real spot 90 twips from the left edge.
  const std::int16_t spots[] = {0, 305, 201, 101, 104, 9};
  for (int p = 1; p <= 5; ++p) game().Player(1, p).ShotSpots = spots[p];
  // A defender's marker target is set in advance, and the redraw must place his label exactly on
  // it.
  state.values.DefenseMarkerX[2] = 1234;
  state.values.DefenseMarkerY[2] = 567;
  const CourtScene scene = BuildFull();
  for (int p = 1; p <= 5; ++p) {
    const auto P = static_cast<std::size_t>(p);
    EXPECT_EQ(At(scene.Olab[P]), std::make_pair(spots[p] * 10, spots[p] * 5)) << p;
    EXPECT_EQ(scene.OlabShape[P].Left, Twips(scene.Olab[P].Left + scene.Olab[P].Width / 2.0 - state.values.PlayerShapeWidth / 2.0));
  }
  EXPECT_EQ(At(scene.Dlab[2]), std::make_pair(1234, 567));
  // The standard set of a defensive call; the game keeps its shot spots.
  game().GameState = "DEFENSE";
  BuildFull();
  // These are spots 305, 206, 203, 101 and 104 under the same rule. The set is used for drawing
  // only: position 2 is drawn at 206 while his stored shot spot remains 201.
  const std::pair<int, int> standard[] = {{}, {3050, 1525}, {2060, 1030}, {2030, 1015}, {1010, 505}, {1040, 520}};
  for (int p = 1; p <= 5; ++p) {
    const auto P = static_cast<std::size_t>(p);
    EXPECT_EQ(std::make_pair(state.values.OffenseMarkerX[P], state.values.OffenseMarkerY[P]), standard[p]) << p;
    EXPECT_EQ(game().Player(1, p).ShotSpots, spots[p]);
  }
}

TEST_F(CourtBallTest, LobReceiverGoesToTheRimWhereHeStands) {
  // The size of label 1 is used although the receiver is position 2.
  state.scene.Olab[1].Width = 100;  // labels 100 by 300 as the last redraw left them
  state.scene.Olab[1].Height = 300;
  game().Play.LobReceiverPosition = 2;
  struct Case {
    int left, top;
    int jitterX, jitterY;
    int x, y;
  };
  // The side is chosen from the left edge of the receiver's shape and the upper or lower place
  // from its top, both against the middle of the court.
  const Case cases[] = {
      {1000, 500, 10, 20, 482, 1660},    // 10/106 of 5000 = 471.7, plus 10; 2000 - 300 - 20 - 20
      {2600, 2500, 50, 1, 4378, 2021},   // 96/106 of 5000 = 4528.3, less 100 and 50; 2000 + 20 + 1
      {2500, 2000, 1, 1, 4427, 2021},    // the middle counts as the right half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    state.scene.OlabShape[2].Left = c.left;
    state.scene.OlabShape[2].Top = c.top;
    ScriptedRandom& draws = ScriptDisplayDraws();
    // The horizontal offset is drawn before the vertical one. Swapping the two draws in the code
    // would swap the scripted numbers and move the target.
    draws.N(c.jitterX, 50).N(c.jitterY, 50);
    BuildFull();
    draws.ExpectAllUsed();
    EXPECT_EQ(state.values.OffenseMarkerX[2], c.x);
    EXPECT_EQ(state.values.OffenseMarkerY[2], c.y);
    // The redraw gives label 1 a new size, and the next case would read that one instead of 100 by
    // 300.
    state.scene.Olab[1].Width = 100;
    state.scene.Olab[1].Height = 300;
  }
}

TEST_F(CourtBallTest, TwoManOptionMeetsBetweenTheTwo) {
  // The meeting place is set up with the play marked as finished and both men of the option named.
  game().PlayFinished = 1;
  game().Play.PlayOptionHandler = 1;
  game().Play.PlayOptionPartner = 2;
  struct Case {
    int handlerKind;
    std::vector<float> draws;
    int partnerTop;
    int mx, my, partnerY;
  };
  // Handler at (1000, 1000), partner at (2000, partnerTop); labels 300 high.
  const Case cases[] = {
      {2, {0.5f}, 1500, 1150, 1075, 1405},        // 85 % of the way to the handler; partner below
      {2, {0.0f}, 1500, 1300, 1150, 1480},        // 70 %
      {3, {0.9f, 0.0f}, 500, 1500, 750, 420},     // a three: 50 %; partner above
      {3, {0.9f, 0.999f}, 500, 1200, 900, 570},   // 80 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mx);
    Kind(1) = static_cast<std::int16_t>(c.handlerKind);
    // The redraw moves and sizes the labels, so the starting places are set again for each case.
    state.scene.Olab[1].Height = 300;
    MoveTo(state.scene.Olab[1], 1000, 1000);
    MoveTo(state.scene.Olab[2], 2000, c.partnerTop);
    ScriptedRandom& draws = ScriptDisplayDraws();
    for (float r : c.draws) draws.U(r);
    BuildFull();
    draws.ExpectAllUsed();
    // One twip of tolerance covers the rounding and draws such as 0.999, which give slightly less
    // than the full 80 %.
    EXPECT_NEAR(state.values.OffenseMarkerX[1], c.mx, 1);
    EXPECT_NEAR(state.values.OffenseMarkerY[1], c.my, 1);
    EXPECT_EQ(state.values.OffenseMarkerX[2], state.values.OffenseMarkerX[1]);
    EXPECT_NEAR(state.values.OffenseMarkerY[2], c.partnerY, 1);
  }
}

TEST_F(CourtBallTest, NameLabelsBesideTheFullCourtMarkers) {
  sizes.NameLabelWidth = 1200;
  sizes.NameLabelHeight = 240;
  // Inside spot 104 below the long axis.
  auto standIn = full.SizeFullCourtPlayerMarkers;
  // The previous routine is held by copy and run first, then the spot is moved; calling the member
  // from inside its own replacement would never end. By the usual rule spot 104 would stand at y
  // 520, and at 3000 it lies in the lower half, which the "below" case needs.
  full.SizeFullCourtPlayerMarkers = [standIn](CourtWork& w) {
    standIn(w);
    w.values.FloorSpotY[104] = 3000;
  };
  Offence(1).ShortName = "  Quillby ";
  struct Case {
    int spot, side;
    std::vector<int> taken;
    const char* where;  // above, below, right, left, and the vertical alignment
  };
  // A taken spot changes the answer: 202 puts the name on the right until 303 is taken, then
  // above. The same holds for 204 with 205, and for 208 with 207, where side 2 starts from the
  // left.
  const Case cases[] = {
      {305, 1, {}, "right-centre"}, {305, 2, {}, "left-centre"},   {301, 1, {}, "right-bottom"},
      {309, 2, {}, "left-bottom"},  {302, 1, {}, "right-top"},     {308, 1, {}, "right-top"},
      {205, 1, {}, "right-centre"}, {101, 1, {}, "above"},         {104, 1, {}, "below"},
      {202, 1, {}, "right-centre"}, {202, 1, {303}, "above"},      {204, 1, {205}, "above"},
      {204, 1, {}, "right-centre"}, {208, 2, {}, "left-centre"},   {208, 2, {207}, "above"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spot) + " side " + std::to_string(c.side) + " " + c.where);
    game().OffenseSide = static_cast<std::int16_t>(c.side);
    game().DefenseSide = static_cast<std::int16_t>(3 - c.side);
    s->Rosters[static_cast<std::size_t>(c.side)][1].ShortName = "  Quillby ";
    game().Player(c.side, 1).ShotSpots = static_cast<std::int16_t>(c.spot);
    // Cleared for each case, or a spot taken earlier would push later names above their markers.
    game().TakenShotSpots = {};
    for (int t : c.taken) game().TakenShotSpots[static_cast<std::size_t>(t)] = 1;
    const CourtScene scene = BuildFull();
    const CourtShape& sh = scene.OlabShape[1];
    const CourtLabel& l = scene.OStatLabel[1];
    EXPECT_TRUE(l.Visible);
    EXPECT_EQ(l.Caption, "Quillby");
    const std::string where = c.where;
    // 600 and 120 are half of the label's 1200 by 240.
    const int centredX = Twips(sh.Left + sh.Width / 2.0 - 600);
    const int centredY = Twips(sh.Top + sh.Height / 2.0 - 120);
    if (where == "above") { EXPECT_EQ(At(l), std::make_pair(centredX, sh.Top - 240)); }
    if (where == "below") { EXPECT_EQ(At(l), std::make_pair(centredX, sh.Top + sh.Height)); }
    if (where.starts_with("right")) { EXPECT_EQ(l.Left, sh.Left + sh.Width); }
    if (where.starts_with("left")) { EXPECT_EQ(l.Left, sh.Left - 1200); }
    if (where.ends_with("centre")) { EXPECT_EQ(l.Top, centredY); }
    if (where.ends_with("bottom")) { EXPECT_EQ(l.Top, sh.Top + sh.Height - 240); }
    if (where.ends_with("top")) { EXPECT_EQ(l.Top, sh.Top); }
    EXPECT_FALSE(scene.DStatLabel[1].Visible);
  }
}

TEST_F(CourtBallTest, NameLabelsShowOnlyOnTheFullCourtWhileTheOffenceSetsUp) {
  game().Player(1, 1).ShotSpots = 305;
  EXPECT_TRUE(BuildFull().OStatLabel[1].Visible);
  // A jump ball changes nothing, not even the labels shown before.
  game().GameState = "JUMPBALL-2";
  // The label is still visible from the redraw before, because the jump ball path does not touch
  // it.
  EXPECT_TRUE(BuildFull().OStatLabel[1].Visible);
  struct Case {
    const char* state;
    int courtSize, style;
  };
  // Each case breaks one condition: the state, the icon style or the court size.
  for (const Case c : {Case{"DEFENSE-CALL", 1, 0}, Case{"OFFENSE", 1, 3}, Case{"OFFENSE", 0, 0}}) {
    SCOPED_TRACE(c.state);
    game().GameState = c.state;
    settings().FullCourtIcons = static_cast<std::uint8_t>(c.style);
    settings().CourtSize = static_cast<std::uint8_t>(c.courtSize);
    const CourtScene scene = c.courtSize == 1 ? BuildFull() : Build();
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(scene.OStatLabel[static_cast<std::size_t>(k)].Visible) << k;
  }
}

TEST_F(CourtBallTest, FullCourtDefenceWordsTakeTheirSavedVisibility) {
  settings().DefensivePositioning = 1;
  // Positions 1 and 2 get the same coverage, so the difference between their words can come only
  // from the saved flags.
  OffenceGame(1).OutsideCoverages = 4;
  OffenceGame(2).OutsideCoverages = 4;
  state.values.SavedDefendedTagState[1] = true;
  state.values.SavedDefendedTagState[2] = false;
  const CourtScene scene = BuildFull();
  EXPECT_TRUE(scene.DefendedTag[1].Visible);
  EXPECT_FALSE(scene.DefendedTag[2].Visible);
  EXPECT_FALSE(scene.DefendedTag[3].Visible);  // none saved yet
  const CourtLabel& d = scene.Dlab[1];
  // The word starts 80 % of the way down the defender's label, in a font one size smaller.
  EXPECT_EQ(scene.DefendedTag[1].Top, Twips(d.Top + 0.8 * d.Height));
  EXPECT_EQ(scene.DefendedTag[1].FontSize, d.FontSize - 1);
}

}  // namespace
}  // namespace zo::test
