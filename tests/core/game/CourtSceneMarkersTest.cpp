// The markers: their texts and stat tags, the defence words, the free-throw caption, and their
// sizes, shapes and colours.
#include "CourtSceneFixture.h"

namespace zo::test {
namespace {

// A caption without a newline comes back whole, because find then gives npos and substr takes
// everything.
std::string FirstLine(const std::string& caption) { return caption.substr(0, caption.find('\n')); }
std::string SecondLine(const std::string& caption) {
  const auto at = caption.find('\n');
  return at == std::string::npos ? std::string("<none>") : caption.substr(at + 1);
}

// The room is 16 less the font setting less the photo setting, so font 4 and photos 5 leave 7. The
// cases fit one rule: the position, then the uniform, is added while the text built so far is no
// longer than the room. With room 7, the 5-character name takes the position and becomes 8
// characters, which stops the uniform; with room 8 the same text still takes it. The finished line
// may therefore be longer than the room.
TEST_F(CourtSceneTest, HalfCourtNameLineByRoomAndUniform) {
  struct Case {
    const char* shortName;
    const char* uniform;
    int font, photos;
    const char* line;
  };
  // "0" and "00" must stay different, so the uniform has to be shown as its text and not as a
  // converted number.
  const Case cases[] = {
      {"Smith", "23", 0, 0, "PG-Smith-23"},  // room 16
      {"Smith", "0", 0, 0, "PG-Smith-0"},
      {"Smith", "00", 0, 0, "PG-Smith-00"},
      {"Smith", "AB", 0, 0, "PG-Smith"},  // not a number: not shown
      {"Smith", "  ", 0, 0, "PG-Smith"},
      {"Smith", "7", 4, 5, "PG-Smith"},    // room 7: the position fits, the uniform not
      {"Smith", "7", 4, 4, "PG-Smith-7"},  // room 8
      {"Abernathys", "7", 3, 3, "PG-Abernathys"},  // room 10
      {"Abernathys", "7", 4, 6, "Abernathys"},     // room 6: the name alone
  };
  // Settings and player fields persist from one case to the next, so each pass writes all four
  // inputs. Only the first line is compared because the stat tag follows it in the same caption.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Offence(1).ShortName = c.shortName;
    Offence(1).Uniform = c.uniform;
    settings().PlayerFontHalfCourt = static_cast<std::uint8_t>(c.font);
    settings().PhotoSizeHalfCourt = static_cast<std::uint8_t>(c.photos);
    const CourtScene scene = Build();
    EXPECT_EQ(FirstLine(scene.Olab[1].Caption), c.line);
    EXPECT_TRUE(scene.Olab[1].FontBold);
  }
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

TEST_F(CourtSceneTest, FullCourtIconTexts) {
  Offence(2).FirstName = "Bennett";
  Offence(2).LastName = "Quillby";
  Offence(2).ShortName = "Quillby";
  struct Case {
    int style, fallback;
    const char* uniform;
    const char* caption;
  };
  // Style 0 shows the position, 1 the initials, 2 the uniform and 4 the whole name line. The
  // fallback counts only when style 2 meets a uniform that is not a number: 0 then gives the
  // position, 1 the initials and 2 the letters as they stand.
  const Case cases[] = {
      {0, 0, "12", "SG"},       {1, 0, "12", "BQ"},       {2, 0, "12", "12"}, {2, 0, "0", "0"},
      {2, 0, "00", "00"},       {2, 0, "AB", "SG"},       {2, 1, "AB", "BQ"}, {2, 2, "AB", "AB"},
      {2, 0, "  ", "SG"},       {4, 0, "12", "SG-Quillby-12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    settings().FullCourtIcons = static_cast<std::uint8_t>(c.style);
    settings().FullCourtIconFallback = static_cast<std::uint8_t>(c.fallback);
    Offence(2).Uniform = c.uniform;
    EXPECT_EQ(BuildFull().Olab[2].Caption, c.caption);
  }
  // The chalkboard's own icons while a play is shown.
  settings().FullCourtIcons = 0;
  // The two icon settings differ on purpose. FullCourtIcons 0 would give "SG", so "BQ" can only
  // come from ChalkboardIcons.
  settings().ChalkboardIcons = 1;
  game().PlayBeingShown = 1;
  EXPECT_EQ(BuildFull().Olab[2].Caption, "BQ");
}

// Style 3 puts the name and the stat tag in one label, in the font of the offence's game plan. The
// 12-character name must be drawn one size smaller than the 9-character one. The base size is read
// from the display state after the build, since the redraw works it out and stores it there.
TEST_F(CourtSceneTest, FullCourtLargeNameIcons) {
  s->league.GamePlans[1].FontName = "Visitor Sans";
  settings().FullCourtIcons = 3;
  Offence(1).ShortName = "Abernathy";
  Offence(2).ShortName = "Abernathyson";  // 12 characters
  Offence(1).OffenseRating = 60;
  const CourtScene scene = BuildFull();
  EXPECT_EQ(scene.Olab[1].Caption, "Abernathy\nOff 6   Out 6");
  EXPECT_EQ(scene.Olab[1].FontName, "Visitor Sans");
  EXPECT_EQ(scene.Olab[1].FontSize, state.values.CourtLabelFontSize);
  EXPECT_EQ(scene.Olab[2].FontSize, state.values.CourtLabelFontSize - 1);
}

// The name is cut to 11 characters and followed by two spaces, which remain even when hidden
// statistics leave nothing after them. In play the caption ends with the outside and inside
// ratings, where 14 appears as a plain 10. In the free-throw states and SHOOT1 it ends with the
// rebound rating, where 10 stays "10" but 11 and 12 become "10+".
TEST_F(CourtSceneTest, DefenderTexts) {
  Defender(1).Uniform = "5";
  Defender(1).ShortName = "Montgomeryson";
  Defender(1).DefenseOutsideRating = 14;
  Defender(1).DefenseInsideRating = 4;
  struct Case {
    const char* state;
    int rebound, hide;
    const char* caption;
  };
  const Case cases[] = {
      {"OFFENSE", 12, 0, "5-Montgomerys  10/4"},
      {"OFFENSE", 12, 1, "5-Montgomerys  "},
      {"FREETHROW-WAIT", 12, 0, "5-Montgomerys  Reb-10+"},
      {"SHOOT1", 11, 0, "5-Montgomerys  Reb-10+"},
      {"FREETHROW-SHOOT", 10, 0, "5-Montgomerys  Reb-10"},
      {"FREETHROW-SHOOT", 12, 1, "5-Montgomerys  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    game().GameState = c.state;
    Defender(1).DefensiveReboundRating = static_cast<std::uint8_t>(c.rebound);
    s->league.RulesRecord.HideRealStats = static_cast<std::uint8_t>(c.hide);
    EXPECT_EQ(Build().Dlab[1].Caption, c.caption);
  }
  // A uniform of letters is left off.
  Defender(1).Uniform = "X";
  game().GameState = "OFFENSE";
  s->league.RulesRecord.HideRealStats = 0;
  EXPECT_EQ(Build().Dlab[1].Caption, "Montgomerys  10/4");
}

// Defender labels are indexed by the offensive player being guarded, not by the defender. Matchup
// entry 1 holds 4, so label 1 must describe defender 4; entry 0 is a filler for the 1-based index.
TEST_F(CourtSceneTest, FullCourtDefenderIconShowsHisOwnPosition) {
  // The power forward guards the point guard and the other way round.
  game().Side(2).CurrentMatchups = {0, 4, 2, 3, 1, 5};
  Defender(4).FirstName = "Dorian";
  Defender(4).LastName = "Penhallow";
  struct Case {
    int style;
    const char* caption;
  };
  for (const Case c : {Case{0, "PF"}, Case{1, "DP"}}) {
    settings().FullCourtIcons = static_cast<std::uint8_t>(c.style);
    EXPECT_EQ(BuildFull().Dlab[1].Caption, c.caption);
  }
}

// The stat tag under an offensive player's name, by the "Ratings", "Real", "Replay" and "Game"
// choices.
TEST_F(CourtSceneTest, StatTags) {
  PlayerRecord& p = Offence(3);
  p.InsideRating = 12;
  p.OutsideRating = 6;
  p.ThreeRating = 11;
  p.FastbreakRating = 7;
  p.OffensiveReboundRating = 3;
  p.Stats[0] = StatLine{};
  // These figures give 13.5 points a game: 50 field goals at 2, one extra point for each of the 10
  // threes and 25 free throws make 135, over 10 games. Made threes are thus also counted among the
  // field goals.
  p.Stats[0].Games = 10;
  p.Stats[0].FieldGoalsMade = 50;
  p.Stats[0].ThreesMade = 10;
  p.Stats[0].FreeThrowsMade = 25;
  // Data choice 2 reads this line. With zero games the average must come out as 0.0 rather than
  // divide by zero.
  p.Stats[1] = StatLine{};
  game().Play.BallHandlerSlot = 3;
  game().Play.BallHandlerPosition = 3;
  struct Case {
    int data;
    const char* state;
    int offense, kind, reboundKind, ballAt;
    const char* tag;
  };
  // The offence rating is divided by 10 and rounded with halves to even, then anything above 10
  // becomes "10+": 95 gives 9.5 and shows 10, 105 gives 10.5 and shows 10, and 115 gives 11.5,
  // rounds to 12 and shows "10+". The shot kind picks the second rating: 1 inside, 2 outside, 3
  // three-point. After an offensive rebound the ball handler's tag follows the rebound kind and is
  // not capped, hence "Inside-12", while a player without the ball shows his offence rating.
  const Case cases[] = {
      {0, "OFFENSE", 104, 2, 0, 3, "Off 10   Out 6"},
      {0, "OFFENSE", 105, 1, 0, 3, "Off 10   In 10+"},  // 10.5 rounds to even
      {0, "OFFENSE", 115, 3, 0, 3, "Off 10+   3PT 10+"},
      {0, "OFFENSE", 95, 3, 0, 3, "Off 10   3PT 10+"},
      {0, "DEFENSE-CALL", 60, 2, 0, 3, "Off 6   Out 6"},
      {0, "JUMPBALL-1", 60, 2, 0, 3, ""},
      {0, "FASTBREAK", 60, 2, 0, 3, "Fastbreak-7"},
      {0, "OFFREB", 60, 2, 2, 3, "Outside-6"},
      {0, "OFFREB", 60, 2, 1, 3, "Inside-12"},
      {0, "OFFREB", 60, 2, 3, 3, "Three-11"},
      {0, "OFFREB", 60, 2, 0, 3, ""},
      {0, "OFFREB", 60, 2, 2, 1, "Off-6"},
      {0, "FREETHROW-WAIT", 60, 2, 0, 3, "Reb-3"},
      {1, "OFFENSE", 60, 2, 0, 3, "Avg 13.5"},
      {2, "OFFENSE", 60, 2, 0, 3, "Avg 0.0"},
      {4, "OFFENSE", 60, 2, 0, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.tag);
    settings().CourtPlayerData = static_cast<std::uint8_t>(c.data);
    game().GameState = c.state;
    p.OffenseRating = static_cast<std::uint8_t>(c.offense);
    Kind(3) = static_cast<std::int16_t>(c.kind);
    game().Play.OffensiveReboundKind = static_cast<std::int16_t>(c.reboundKind);
    game().Play.BallHandlerPosition = static_cast<std::uint8_t>(c.ballAt);
    game().Play.BallHandlerSlot = static_cast<std::int16_t>(c.ballAt);
    // The tag is checked twice, once straight from the routine and once as the caption's second
    // line, so a fault in joining the two lines shows up apart from a fault in the text.
    EXPECT_EQ(CourtStatTag(Work(), 3, 3), c.tag);
    EXPECT_EQ(SecondLine(Build().Olab[3].Caption), c.tag);
  }
  // A league that hides statistics hides every tag, ratings included.
  s->league.RulesRecord.HideRealStats = 1;
  // The last case left the choice at 4, which gives an empty tag anyway. Back at 0 the tag would
  // read "Off 6   Out 6", so the empty result now proves that hiding works.
  settings().CourtPlayerData = 0;
  EXPECT_EQ(CourtStatTag(Work(), 3, 3), "");
}

TEST_F(CourtSceneTest, GameLineTagFillsTheRoomOfTheLabelSize) {
  settings().CourtPlayerData = 3;
  StatLine& line = Offence(2).Stats[2];
  struct Case {
    int points, rebounds, assists, fouls, steals, blocks, font;
    const char* tag;
  };
  // Items that are zero are skipped, and another is added only while the text, counted with a
  // space after each item, is under the limit. At font 0 that limit is 12: "Pts 4 Reb 2" counts as
  // 12 and stops, whereas "Ast 3 Pf 1" counts as 11 and still takes the blocks. Font 2 lowers the
  // limit enough to refuse them.
  const Case cases[] = {
      {4, 2, 3, 1, 1, 1, 0, "Pts 4 Reb 2"},  // exactly 12 characters: nothing more
      {4, 2, 3, 1, 1, 1, 4, "Pts 4 Reb 2"},
      {4, 0, 3, 1, 1, 1, 0, "Pts 4 Ast 3"},
      {4, 0, 3, 1, 1, 1, 4, "Pts 4 Ast 3"},  // the last item may pass the limit
      {0, 0, 3, 1, 0, 2, 0, "Ast 3 Pf 1 Bk 2"},
      {0, 0, 3, 1, 0, 2, 2, "Ast 3 Pf 1"},
      {0, 0, 0, 0, 0, 0, 0, ""},
      {12, 10, 0, 0, 0, 0, 0, "Pts 12 Reb 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Clearing the line keeps threes and free throws at zero, so points come from field goals
    // alone. Halving is exact only for even points; an odd value in the table would lose one.
    line = StatLine{};
    line.FieldGoalsMade = static_cast<std::int16_t>(c.points / 2);
    line.Rebounds = static_cast<std::int16_t>(c.rebounds);
    line.Assists = static_cast<std::int16_t>(c.assists);
    line.PersonalFouls = static_cast<std::int16_t>(c.fouls);
    line.Steals = static_cast<std::int16_t>(c.steals);
    line.Blocks = static_cast<std::int16_t>(c.blocks);
    settings().PlayerFontHalfCourt = static_cast<std::uint8_t>(c.font);
    EXPECT_EQ(CourtStatTag(Work(), 2, 2), c.tag);
  }
}

TEST_F(CourtSceneTest, DefenceWords) {
  settings().DefensivePositioning = 1;
  game().Play.BallHandlerSlot = 1;
  struct Case {
    const char* state;
    int kind, coverage, doubled, positioning;
    int ballHandler;
    const char* word;  // "" = hidden
  };
  // The coverage numbers read 1 Off, 2 Loose, 4 Tight, 5 Deny and 6 Foul, with 3 showing no word.
  // States such as "TIMEOUT-OFFENSE" are listed because they contain the name of a state that does
  // show words, so a test for a contained name would wrongly let them through.
  const Case cases[] = {
      {"OFFENSE", 2, 4, 0, 1, 1, " Tight "},
      {"OFFENSE", 2, 4, 1, 1, 1, " DOUBLED! "},
      {"OFFENSE", 2, 4, 1, 1, 2, " Tight "},  // only the ball handler is shown doubled
      {"OFFENSE", 2, 3, 0, 1, 1, ""},
      {"OFFENSE", 1, 1, 0, 1, 1, " Off "},
      {"DEFENSE-CALL", 3, 2, 0, 1, 1, " Loose "},
      {"DEFENSE", 2, 5, 0, 1, 1, " Deny "},
      {"OFFENSE", 2, 6, 0, 1, 1, " Foul "},
      {"OFFENSE", 2, 4, 0, 0, 1, ""},
      {"FREETHROW-WAIT", 2, 4, 0, 1, 1, ""},
      {"FASTBREAK", 2, 4, 0, 1, 1, ""},
      {"OFFREB", 2, 4, 0, 1, 1, ""},
      {"TIMEOUT-OFFENSE", 2, 4, 0, 1, 1, ""},
      {"QUARTER-DEFENSE", 2, 4, 0, 1, 1, ""},
      {"DEADBALL-OFFENSE", 2, 4, 0, 1, 1, ""},
      {"JUMPBALL-1", 2, 4, 0, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " '" + c.word + "'");
    game().GameState = c.state;
    settings().DefensivePositioning = static_cast<std::uint8_t>(c.positioning);
    game().Play.BallHandlerSlot = static_cast<std::int16_t>(c.ballHandler);
    Kind(1) = static_cast<std::int16_t>(c.kind);
    GamePlayer& gp = OffenceGame(1);
    // All three shot kinds start at the coverage that shows no word, and only the kind under test
    // is changed. Reading the wrong kind's coverage would then hide the word and fail the case.
    gp.InsideCoverages = gp.OutsideCoverages = gp.ThreeCoverages = 3;
    gp.InsideDoubleTeams = gp.OutsideDoubleTeams = gp.ThreeDoubleTeams = 0;
    (c.kind == 1 ? gp.InsideCoverages : c.kind == 2 ? gp.OutsideCoverages : gp.ThreeCoverages) =
        static_cast<std::int16_t>(c.coverage);
    (c.kind == 1 ? gp.InsideDoubleTeams : c.kind == 2 ? gp.OutsideDoubleTeams : gp.ThreeDoubleTeams) =
        static_cast<std::int16_t>(c.doubled);
    Build();  // the word is placed by the defender as he stood before the redraw
    // The inputs are the same as in the first build, so the defender's old and new places agree
    // and the label in this scene can be used to work out where the word belongs.
    const CourtScene scene = Build();
    const CourtLabel& tag = scene.DefendedTag[1];
    EXPECT_EQ(tag.Visible, *c.word != '\0');
    if (!tag.Visible) continue;
    EXPECT_EQ(tag.Caption, c.word);
    EXPECT_EQ(tag.Width, 100 * static_cast<int>(std::string(c.word).size()));
    EXPECT_EQ(tag.FontSize, scene.Dlab[1].FontSize - 1);
    const CourtLabel& d = scene.Dlab[1];
    // The word is centred on the defender's label and overlaps its top edge by a tenth of its own
    // height. For a label 153 high, the word is 122 high (122.4 rounded) and starts about 110
    // above the label.
    EXPECT_EQ(tag.Height, Twips(d.Height * 0.8));
    EXPECT_EQ(tag.Left, Twips(d.Left + d.Width / 2.0 - tag.Width / 2.0));
    EXPECT_EQ(tag.Top, Twips(d.Top - 0.9 * tag.Height));
  }
}

TEST_F(CourtSceneTest, FreeThrowCaption) {
  game().Play.BallHandlerSlot = 4;
  struct Case {
    const char* state;
    int made, attempted, hide;
    const char* caption;
  };
  // Zero attempts must give ".000" without a division by zero. The order matters: the last case
  // expects the caption that the case before it left behind.
  const Case cases[] = {
      {"FREETHROW-WAIT", 756, 1000, 0, "FT%   .756"},
      {"FREETHROW-SHOOT", 0, 0, 0, "FT%   .000"},
      {"SHOOT1", 40, 40, 0, "FT%   1.000"},
      {"SHOOT1", 40, 40, 1, "Free Throw"},
      {"OFFENSE", 1, 2, 0, "Free Throw"},  // other states leave the caption
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    game().GameState = c.state;
    Offence(4).Stats[0].FreeThrowsMade = static_cast<std::int16_t>(c.made);
    Offence(4).Stats[0].FreeThrowsAttempted = static_cast<std::int16_t>(c.attempted);
    s->league.RulesRecord.HideRealStats = static_cast<std::uint8_t>(c.hide);
    EXPECT_EQ(Build().FreeThrowCaption, c.caption);
  }
}

TEST_F(CourtSceneTest, HalfCourtMarkerSizes) {
  struct Case {
    int lock, photos;
    int width;
  };
  // Whole part of (5000 x factor) x 0.95, halves to even.
  const Case cases[] = {{1, 4, 950}, {0, 0, 998}, {0, 1, 998}, {0, 2, 855}, {0, 3, 760}, {0, 4, 618}, {0, 9, 950}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    settings().LockPlayerDisplays = static_cast<std::uint8_t>(c.lock);
    settings().PhotoSizeHalfCourt = static_cast<std::uint8_t>(c.photos);
    const CourtScene scene = Build();
    for (int k = 1; k <= 5; ++k) {
      const auto K = static_cast<std::size_t>(k);
      EXPECT_EQ(scene.Olab[K].Width, c.width);
      EXPECT_DOUBLE_EQ(scene.Olab[K].FontSize, 6.1);  // 9 x 0.9 + (0 - 2)
      EXPECT_EQ(scene.Olab[K].Height, 346);           // 345.5 to even
      EXPECT_EQ(scene.Dlab[K].Height, 153);           // 5.1 x 30
      // The widths build on the offence label: at 950, the defender's label and the offence's
      // shape are 952 wide and the defender's shape 954.
      EXPECT_EQ(scene.Dlab[K].Width, c.width + 2);
      EXPECT_EQ(scene.OlabShape[K].Width, c.width + 2);
      EXPECT_EQ(scene.OlabShape[K].Height, 348);
      EXPECT_EQ(scene.DlabShape[K].Width, c.width + 4);
      EXPECT_EQ(scene.DlabShape[K].Shape, 0);
      EXPECT_EQ(scene.DefendedTag[K].FontSize, scene.Dlab[K].FontSize);
    }
  }
}

TEST_F(CourtSceneTest, FullCourtMarkerSizesByIconStyle) {
  struct Case {
    const char* state;
    int style;
    int width, height, shape, shapeWidth, shapeHeight, defenderHeight, defenderShapeHeight, tagWidth;
  };
  // Font n = round(-2 x 0.9 + 9 x 0.8) = 5 (style 3: round(5 x 0.8) = 4).
  const Case cases[] = {
      {"OFFENSE", 0, 180, 126, 3, 243, 243, 126, 243, -1},
      {"OFFENSE", 2, 180, 126, 3, 243, 243, 126, 243, 360},
      {"OFFENSE", 3, 576, 230, 4, 576, 230, 115, 115, 288},
      {"FREETHROW-WAIT", 3, 576, 230, 4, 576, 230, 230, 230, 288},
      {"OFFENSE", 4, 200, 300, 0, 200, 300, 300, 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " style " + std::to_string(c.style));
    game().GameState = c.state;
    settings().FullCourtIcons = static_cast<std::uint8_t>(c.style);
    // The scene is carried from one redraw to the next, so a width still at -1 afterwards shows
    // that the redraw did not set it, as expected for style 0.
    state.scene.DefendedTag[2].Width = -1;
    const CourtScene scene = BuildFull();
    EXPECT_EQ(scene.Olab[2].Width, c.width);
    EXPECT_EQ(scene.Olab[2].Height, c.height);
    EXPECT_EQ(scene.Dlab[2].Width, c.width);
    EXPECT_EQ(scene.Dlab[2].Height, c.defenderHeight);
    EXPECT_EQ(scene.OlabShape[2].Shape, c.shape);
    EXPECT_EQ(scene.DlabShape[2].Shape, c.shape);
    EXPECT_EQ(scene.OlabShape[2].Width, c.shapeWidth);
    EXPECT_EQ(scene.OlabShape[2].Height, c.shapeHeight);
    EXPECT_EQ(scene.DlabShape[2].Height, c.defenderShapeHeight);
    EXPECT_EQ(scene.OlabShape[2].FillStyle, c.style == 4 ? 0 : 1);
    EXPECT_EQ(scene.DefendedTag[2].Width, c.tagWidth);
    EXPECT_EQ(scene.Olab[2].Visible, c.style != 4);  // photos in place of the labels
    EXPECT_EQ(scene.PlayerImage[7].Visible, c.style == 4);
  }
}

TEST_F(CourtSceneTest, ColoursAndFonts) {
  TeamRecord& visitor = s->league.TeamTable[1];
  TeamRecord& home = s->league.TeamTable[2];
  // Every colour is a different number, with the first digit for the team and the second for the
  // field, so a failed comparison tells which field was used by mistake.
  visitor.ForeColor = 0x000011, visitor.BackColor = 0x000012, visitor.AwayForeColor = 0x000013;
  visitor.AwayBackColor = 0x000014, visitor.AccentColor = 0x000015;
  home.ForeColor = 0x000021, home.BackColor = 0x000022, home.AwayForeColor = 0x000023;
  home.AwayBackColor = 0x000024, home.AccentColor = 0x000025;
  // The trailing blanks must be dropped before the name reaches a label or the font check, yet
  // stay in the game plan itself.
  s->league.GamePlans[1].FontName = "Visitor Sans  ";
  s->league.GamePlans[2].FontName = "Home Serif";
  struct Case {
    int iconColors;
    std::int32_t offenceFore, offenceBack, defenceFore, defenceBack;
  };
  // Choice 0 dresses the offence, here the visitor, in away colours and the defence in home
  // colours; 1 gives both their home colours and 2 both their away colours. Borders use the accent
  // colour in every case.
  const Case cases[] = {{0, 0x13, 0x14, 0x21, 0x22}, {1, 0x11, 0x12, 0x21, 0x22}, {2, 0x13, 0x14, 0x23, 0x24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconColors);
    settings().IconColors = static_cast<std::uint8_t>(c.iconColors);
    const CourtScene scene = Build();
    EXPECT_EQ(scene.Olab[3].ForeColor, c.offenceFore);
    EXPECT_EQ(scene.Olab[3].BackColor, c.offenceBack);
    EXPECT_EQ(scene.OlabShape[3].BackColor, c.offenceBack);
    EXPECT_EQ(scene.OlabShape[3].BorderColor, 0x15);
    EXPECT_EQ(scene.Dlab[3].ForeColor, c.defenceFore);
    EXPECT_EQ(scene.DlabShape[3].BackColor, c.defenceBack);
    EXPECT_EQ(scene.DlabShape[3].BorderColor, 0x25);
  }
  // The defence words: the defence's font on the half court, the offence's on the full court.
  EXPECT_EQ(Build().DefendedTag[1].FontName, "Home Serif");
  // BuildFull leaves the court size setting at full and Build does not put it back, so the
  // half-court check has to come first.
  EXPECT_EQ(BuildFull().DefendedTag[1].FontName, "Visitor Sans");
  // A font the window system does not have is shown as "Arial"; the game plan keeps its name.
  sizes.AcceptsFont = [](const std::string& name) { return name != "Visitor Sans"; };
  EXPECT_EQ(BuildFull().DefendedTag[1].FontName, "Arial");
  EXPECT_EQ(s->league.GamePlans[1].FontName, "Visitor Sans  ");
}

}  // namespace
}  // namespace zo::test
