// The lead-in of a recorded play: the defense back on a break, the held-over entry line, the
// press and set-up lines, the assisted-shot decision, the clock line and the pass narration.
#include <gtest/gtest.h>

#include <string_view>

#include "session/GameAccess.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

// The draws of a quiet lead-in (an "OUTSIDE" play, no press, no assist, no scoring run, no
// set-up line): the name, the press clock, the teammate, the assist, the run, the set-up line.
void QuietLeadIn(ScriptedRandom& rng, int assistDraw = 100) {
  rng.N(3, 3).N(1, 50).N(2, 5).N(assistDraw, 100).N(30, 30).N(2, 15);
}

}  // namespace

TEST(RecorderLeadIn, DefenseBackOnABreakByResult) {
  struct Case {
    const char* result;
    std::vector<std::pair<int, int>> draws;  // (value, range)
    int back;
  };
  const Case cases[] = {
      {"G", {{1, 10}}, 1},
      {"G", {{2, 10}}, 0},
      {"G3", {{4, 10}}, 1},
      {"M3", {{4, 10}}, 1},
      {"M", {{4, 10}, {1, 5}}, 1},
      {"M", {{4, 10}, {2, 5}}, 0},
      {"TO", {{4, 10}, {1, 3}}, 1},
      {"TO", {{1, 10}, {3, 3}}, 1},  // the first draw stands
      {"TO", {{2, 10}, {2, 3}}, 0},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.PlayKind = "FASTBREAK";
    s->game.ResultCode = c.result;
    ScriptedRandom& rng = ScriptRandom(*s);
    for (auto [value, range] : c.draws) rng.N(value, range);
    DecideDefenseBackOnBreak(*s);
    EXPECT_EQ(s->game.Play.DefenseBackOnBreak, c.back) << c.result;
    rng.ExpectAllUsed();
  }
  auto s = RecorderGame();  // a half-court play draws nothing
  ScriptRandom(*s);
  DecideDefenseBackOnBreak(*s);
  EXPECT_EQ(s->game.Play.DefenseBackOnBreak, 0);
}

TEST(RecorderLeadIn, AHeldOverEntryLineComesFirstInTheDefensesColours) {
  auto s = RecorderGame();
  s->game.Play.PendingEntryLine = "Lasko has entered the game";
  s->game.Play.Narration.AssistPassNarrated = 1;
  ScriptedRandom& rng = ScriptRandom(*s);
  QuietLeadIn(rng);
  RecordLeadIn(*s);
  EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"Lasko has entered the game..  [side 1]"});
  EXPECT_TRUE(s->game.Play.PendingEntryLine.empty());
  EXPECT_EQ(s->game.Play.Narration.AssistPassNarrated, 0);
  EXPECT_EQ(s->game.Play.BallHandlerName, "Dunmore");
  rng.ExpectAllUsed();
}

TEST(RecorderLeadIn, TheBallHandlerMayBeCalledByHisFirstName) {
  for (int draw : {2, 3}) {
    auto s = RecorderGame();
    SidePlayer(*s, 2, 5).UseFirstNameInPbp = 1;
    SidePlayer(*s, 2, 5).ShortName = "Dunmore   ";
    s->game.Play.BallHandlerName = "someone else";
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(draw, 3).N(1, 50).N(2, 5).N(100, 100).N(30, 30).N(2, 15);
    RecordLeadIn(*s);
    EXPECT_EQ(s->game.Play.BallHandlerName, draw == 2 ? "Idris" : "Dunmore");
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLeadIn, ThePressLineByTheDefensesPressure) {
  struct Case {
    int pressure;
    int shotClock;
    int halfCourtDraw;  // 0 = not drawn
    int clockDraw;      // 0 = not drawn (the press step is skipped)
    bool timeoutLate;
    bool usePlayNow;
    bool shown;
    bool passedOut = false;
    const char* startState = "OFFENSE";  // the play's starting state
  };
  const Case cases[] = {
      {0, 230, 0, 1, false, false, false},
      {1, 230, 1, 1, false, false, true},
      {2, 230, 2, 1, false, false, false},
      {3, 230, 0, 50, false, false, true},
      {4, 200, 0, 1, false, false, false},   // 200 is below 240 - 30 - 1
      {4, 200, 0, 20, false, false, true},   // ... but not below 240 - 30 - 20
      {3, 140, 0, 50, false, false, false},  // under 15 seconds
      {3, 230, 0, 50, false, true, false},   // Use Play Now
      {3, 230, 0, 0, true, false, false},    // a time-out late in the game
      {3, 230, 0, 50, false, false, false, true},             // the ball passed out
      {3, 230, 0, 50, false, false, false, false, "OFFREB"},  // after an offensive rebound
      {1, 230, 1, 50, false, false, true, false, "OFFENSE"},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.Side(1).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    g.Play.UsePlayNow = c.usePlayNow ? 1 : 0;
    g.Play.BallPassedOut = c.passedOut ? 1 : 0;
    g.PlayStartState = c.startState;
    if (c.timeoutLate) {
      g.Play.TimeoutCalledFlag = 1;
      g.Period = 4;
      g.GameClock = 1200;
    }
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(3, 3);
    if (c.halfCourtDraw != 0) rng.N(c.halfCourtDraw, 2);
    if (c.clockDraw != 0) rng.N(c.clockDraw, 50);
    rng.N(2, 5).N(100, 100).N(30, 30);
    if (std::string_view(c.startState) != "OFFREB") rng.N(2, 15);  // no set-up line after a rebound
    RecordLeadIn(*s);
    EXPECT_EQ(PlayLines(*s), c.shown ? std::vector<std::string>{"<pressure trouble>"} : std::vector<std::string>{})
        << "pressure " << c.pressure << ", shot clock " << c.shotClock;
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLeadIn, BringUpAndSetUpLinesWithAFullShotClock) {
  auto s = RecorderGame();
  Game& g = s->game;
  g.ShotClock = 240;
  g.Side(2).LastShotFlags = 1;
  g.Side(1).GameScores = 20;
  g.Side(2).GameScores = 9;
  ScriptedRandom& rng = ScriptRandom(*s);
  rng.N(3, 3).N(1, 50).N(2, 5).N(100, 100);
  rng.N(29, 30);           // at most the 29 points: the scoring run is looked at
  rng.N(1, 3);             // brought up
  rng.N(1, 15).N(2, 5);    // the set-up line, by the team's name
  Phrase(rng, 1).N(1, 3);  // written again with a new variant
  Phrase(rng, 2);
  Phrase(rng, 1);  // working the clock for the last shot
  RecordLeadIn(*s);
  EXPECT_EQ(PlayLines(*s), (std::vector<std::string>{"<scoring run>", "<bring up>", "Ashbury p128v2",
                                                     "they're working the clock"}));
  EXPECT_EQ(g.Play.LeadInLineIndexes[0], 3);
  rng.ExpectAllUsed();

  // The point guard may be named instead; short narration writes neither line, yet draws.
  for (int style : {0, 1}) {
    auto t = RecorderGame();
    t->game.ShotClock = 240;
    t->settings.SettingsRecord.PlayByPlayStyle = static_cast<std::uint8_t>(style);
    ScriptedRandom& r = ScriptRandom(*t);
    r.N(3, 3).N(1, 50).N(2, 5).N(100, 100).N(30, 30);
    if (style == 0) r.N(2, 3);  // not brought up
    r.N(1, 15);
    if (style == 0) Phrase(r.N(1, 5), 1).N(2, 3);
    RecordLeadIn(*t);
    EXPECT_EQ(PlayLines(*t), style == 0 ? std::vector<std::string>{"Pryce sets up the offense"}
                                        : std::vector<std::string>{});
    r.ExpectAllUsed();
  }
}

TEST(RecorderLeadIn, NoBringUpAfterAnOffensiveReboundOrARegainedTurnover) {
  for (int which : {0, 1, 2}) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ShotClock = 240;
    g.RegainAfterTurnover = 1;
    if (which == 1) {
      g.RegainAfterTurnover = 0;
      g.PlayStartState = "OFFREB";
    } else if (which == 2) {
      g.RegainAfterTurnover = 0;
      g.Play.LobReceiverPosition = 3;
    }
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(3, 3);
    if (which != 1) rng.N(1, 50);  // after an offensive rebound the press is not shown, but drawn
    else rng.N(1, 50);
    rng.N(2, 5).N(100, 100).N(30, 30);
    RecordLeadIn(*s);
    EXPECT_TRUE(PlayLines(*s).empty());
    EXPECT_EQ(g.RegainAfterTurnover, 0);
    rng.ExpectAllUsed();
  }
}

namespace {

// An era row of `year` in `table` whose assisted share is assists / 100 field goals.
void SetAssistShare(EraTable& table, const EraSeasonRecord& model, int year, float assists) {
  EraSeasonRecord& row = table.Season(year);
  row = model;
  row.Fgm = 100;
  row.Assists = assists;
}

// Whether the shot is assisted with the assist draw `draw` (teammate at position 2).
bool Assisted(Session& s, int draw) {
  ScriptedRandom& rng = ScriptRandom(s);
  rng.N(2, 5).N(draw, 100);
  DecideAssistedShot(s);
  rng.ExpectAllUsed();
  return s.game.Play.AssistedShot;
}

std::unique_ptr<Session> AssistGame() {
  auto s = RecorderGame();
  League& league = s->league;
  const EraSeasonRecord model = league.ProEraTable.Season(2020);
  SetAssistShare(league.ProEraTable, model, 1946, 29);    // A = 29
  SetAssistShare(league.ProEraTable, model, 2013, 58);    // A = 58
  SetAssistShare(league.ProEraTable, model, 2050, 87);    // A = 87
  SetAssistShare(league.CollegeEraTable, model, 2013, 12.5f);  // A = 12.5, rounded to 12
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);
  shooter.PlayerType = "P";
  return s;
}

}  // namespace

TEST(RecorderLeadIn, AssistedShotChanceFromTheErasShareAndThePassing) {
  struct Case {
    int season;
    int passing;
    const char* type;
    const char* kind;
    int chance;
  };
  const Case cases[] = {
      {1930, 2, "P", "OUTSIDE", 26},    // the 1946 season; passing A / 14.5 gives exactly A - 3
      {2077, 4, "P", "OUTSIDE", 55},    // the 2013 season, not 2050
      {2013, 4, "P", "FASTBREAK", 80},  // A + 22 on a break
      {2013, 0, "P", "INSIDE", 59},     // 58 - (0 - 4) - 3
      {2013, 4, "C", "OUTSIDE", 6},     // college: 12 - (4 - 0.83) rounds to 9, - 3
  };
  for (const Case& c : cases) {
    for (int draw : {c.chance, c.chance + 1}) {
      auto s = AssistGame();
      PlayerRecord& shooter = SidePlayer(*s, 2, 5);
      shooter.SeasonYear = static_cast<std::int16_t>(c.season);
      shooter.PassingRating = static_cast<std::uint8_t>(c.passing);
      shooter.PlayerType = c.type;
      s->game.PlayKind = c.kind;
      EXPECT_EQ(Assisted(*s, draw), draw == c.chance) << c.season << " " << c.kind << " draw " << draw;
    }
  }
  // A called play option is always assisted.
  auto s = AssistGame();
  SidePlayer(*s, 2, 5).SeasonYear = 2013;
  SidePlayer(*s, 2, 5).PassingRating = 4;
  s->game.Play.PlayOptionHandler = 2;
  EXPECT_TRUE(Assisted(*s, 100));
}

TEST(RecorderLeadIn, EachBallHandlerOfAGameHasHisOwnAssistedShotChance) {
  // The chance before the play's kind is kept for the game by side and slot: one game's
  // handlers in turn, then the first again on another kind of play.
  struct Turn {
    int side, slot;
    const char* kind;
    int chance;
  };
  const Turn turns[] = {
      {2, 5, "OUTSIDE", 55},    // the 2013 season, passing 4
      {2, 4, "OUTSIDE", 26},    // the 1946 season, passing 2
      {1, 5, "OUTSIDE", 6},     // a college player of 2013, passing 4
      {2, 5, "FASTBREAK", 80},  // the first again, A + 22 on a break
      {1, 5, "INSIDE", 6},
  };
  for (int draw : {0, 1}) {
    auto s = AssistGame();
    auto handler = [&s](int side, int slot, int season, int passing, const char* type) {
      PlayerRecord& p = SidePlayer(*s, side, slot);
      p.SeasonYear = static_cast<std::int16_t>(season);
      p.PassingRating = static_cast<std::uint8_t>(passing);
      p.PlayerType = type;
    };
    handler(2, 5, 2013, 4, "P");
    handler(2, 4, 1930, 2, "P");
    handler(1, 5, 2013, 4, "C");
    for (const Turn& t : turns) {
      s->game.OffenseSide = static_cast<std::int16_t>(t.side);
      s->game.DefenseSide = static_cast<std::int16_t>(3 - t.side);
      s->game.Play.BallHandlerSlot = static_cast<std::int16_t>(t.slot);
      s->game.PlayKind = t.kind;
      EXPECT_EQ(Assisted(*s, t.chance + draw), draw == 0) << t.side << " " << t.slot << " " << t.kind;
    }
  }
}

TEST(RecorderLeadIn, ATeammatesReplayAssistsPullTheChanceTowardHisRealRate) {
  struct Case {
    const char* mode;
    int replayMinutes, replayAssists;
    int chance;
  };
  // Real: 199 assists in 999 minutes. Base chance 55 (the 2013 season, passing 4).
  const Case cases[] = {
      {"L", 499, 120, 45},  // q 1.21
      {"L", 499, 105, 50},  // q 1.06
      {"L", 499, 100, 55},  // q 1.005
      {"L", 499, 94, 60},   // q 0.94
      {"L", 499, 80, 65},   // q 0.80
      {"E", 499, 80, 55},   // never in an exhibition
      {"L", 100, 80, 55},   // 100 replay minutes are not enough
      {"L", 499, 10, 55},   // nor 10 replay assists
  };
  for (const Case& c : cases) {
    for (int draw : {c.chance, c.chance + 1}) {
      auto s = AssistGame();
      s->game.GameMode = c.mode;
      PlayerRecord& shooter = SidePlayer(*s, 2, 5);
      shooter.SeasonYear = 2013;
      shooter.PassingRating = 4;
      PlayerRecord& teammate = SidePlayer(*s, 2, OnCourt(*s, 2, 2));
      teammate.Stats[0].Minutes = 999;
      teammate.Stats[0].Assists = 199;
      teammate.Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
      teammate.Stats[1].Assists = static_cast<std::int16_t>(c.replayAssists);
      EXPECT_EQ(Assisted(*s, draw), draw == c.chance) << c.mode << " " << c.replayAssists << " draw " << draw;
    }
  }
}

TEST(RecorderLeadIn, AssistOverridesByHowThePlayCameAbout) {
  struct Case {
    int gameClock;
    const char* kind;
    int solo, extraPass, usePlayNowAssist;
    bool assisted;
  };
  const Case cases[] = {
      {3000, "OUTSIDE", 0, 0, 0, true},
      {14, "OUTSIDE", 0, 0, 0, false},    // under a second and a half left
      {14, "OUTSIDE", 0, 1, 0, true},     // ... unless an extra pass
      {14, "OUTSIDE", 0, 0, 1, true},     // ... or Use Play Now forces it
      {3000, "OFFREB", 0, 0, 0, false},
      {3000, "FASTBREAK", 1, 0, 0, false},
      {3000, "FASTBREAK", 0, 0, 0, true},  // a break with a passer keeps it
      {3000, "OFFREB", 0, 1, 0, true},     // the extra pass outweighs the rebound
      {14, "FASTBREAK", 1, 0, 1, true},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.GameClock = static_cast<std::int16_t>(c.gameClock);
    g.PlayKind = c.kind;
    g.Play.SoloFastbreak = static_cast<std::int16_t>(c.solo);
    g.Play.ExtraPassMade = static_cast<std::int16_t>(c.extraPass);
    g.Play.UsePlayNowAssist = static_cast<std::int16_t>(c.usePlayNowAssist);
    g.Play.OffBallFoul = 1;
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.ThenAlways(0.0f);  // every draw 1: assisted by the chance
    RecordLeadIn(*s);
    EXPECT_EQ(g.Play.AssistedShot, c.assisted) << c.gameClock << " " << c.kind;
    EXPECT_EQ(g.Play.OffBallFoul, c.assisted ? 1 : 0);
  }
}

TEST(RecorderLeadIn, TheSubSecondClockLine) {
  struct Case {
    int period;
    int margin;
    int draw;
    const char* line;
    int clock = 3;
  };
  const Case cases[] = {
      {2, 0, 3, "point 3 on the clock"},
      {2, 0, 4, "3 tenths of a second on the clock"},
      {4, 4, 4, "3 tenths of a second on the clock"},
      {4, 5, 1, "less than a second to play"},
      {5, 9, 1, "point 3 on the clock"},  // overtime is not the last regulation period
      {2, 0, 4, "1 tenth of a second on the clock", 1},
      {2, 0, 4, "9 tenths of a second on the clock", 9},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.Side(1).GameScores = static_cast<std::int16_t>(50 + c.margin);
    g.Side(2).GameScores = 50;
    g.Play.EarlyOffense = 1;  // no pass narration
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(c.draw, 10);
    NarrateClockAndPass(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{c.line});
    rng.ExpectAllUsed();
  }
}

TEST(RecorderLeadIn, ThePassNarrationByTheAssistDecision) {
  struct Case {
    bool assisted;
    int manual;
    int playCall;
    std::vector<std::string> lines;
    int finderCalls;
  };
  const Case cases[] = {
      {false, 0, 0, {"<pass to shooter>"}, 0},
      {true, 0, 0, {"<assist pass>"}, 1},
      {true, 1, 0, {}, 0},                 // entered by hand: the user named the passer
      {false, 0, 1, {"<assist pass>"}, 1},  // the coach's play call makes it assisted
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.Play.AssistedShot = c.assisted;
    g.ManualEntryMode = static_cast<std::int16_t>(c.manual);
    g.Play.PlayCallAssistFlag = static_cast<std::int16_t>(c.playCall);
    int finderCalls = 0;
    s->services.FindAssister = [&](Session&) { ++finderCalls; };
    ScriptRandom(*s);
    NarrateClockAndPass(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
    EXPECT_EQ(finderCalls, c.finderCalls);
  }
}

TEST(RecorderLeadIn, NothingOfStageFiveInTheFreeThrowStates) {
  for (const char* state : {"FREETHROW-WAIT", "FREETHROW-SHOOT"}) {
    auto s = RecorderGame();
    s->game.GameState = state;
    s->game.GameClock = 5;
    s->game.ResultCode = "FTG";
    ScriptRandom(*s);  // no draw at all
    EXPECT_EQ(RecordPlayNarration(*s).kind, StageExit::Kind::Next);
    EXPECT_TRUE(PlayLines(*s).empty());
  }
}
