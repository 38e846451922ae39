#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "narration/FilmFrames.h"
#include "narration/Presentation.h"
#include "support/NarrationKit.h"
#include "support/RecordingSpeech.h"
#include "support/RecordingView.h"

using namespace zo;
using test::RecordingPresenter;
using test::RecordingSpeech;

namespace {

class ScreenView : public test::RecordingView {
 public:
  RecordingPresenter presenter;
  bool visible = true;
  bool GameScreenVisible() const override { return visible; }
  PlayPresenter* Presenter() override { return &presenter; }
};

class MsPacer : public Pacer {
 public:
  std::vector<int> waits;
  void Wait(int ms) override {
    if (ms > 0) waits.push_back(ms);
  }
  void WaitWhile(const std::function<bool()>&) override {}
};

struct Present : ::testing::Test {
  std::unique_ptr<Session> s = test::MakeNarrationGame();
  Game& g = s->game;
  SettingsRecord& set = s->settings.SettingsRecord;
  ScreenView view;
  MsPacer pacer;
  RecordingSpeech speech;

  void SetUp() override {
    s->view = &view;
    s->pacer = &pacer;
    s->speech = &speech;
    g.GameSessionOpen = true;
    g.QuickPlayMode = 0;
    g.Side(2).CoachTypes = "H";
    set.PlayByPlaySpeed = 25;
    set.PlayByPlayPause = 3;
    set.PlayByPlayIcons = 1;
    set.TeamColorPlayByPlay = 1;
    set.SoundEffects = 1;
    set.CrowdReactionVolume = 50;
    set.CourtSize = 0;
    set.BallMovement = 0;
    set.VideoChalkboard = 0;
    set.Narrator = 1;
    set.NarrateFullPlayByPlay = 1;
    set.NarrateScoring = 1;
    set.NarrateShotResults = 0;
    SideTeam(*s, 2).BackColor = Rgb(10, 20, 30);
    SideTeam(*s, 2).ForeColor = Rgb(200, 210, 220);
    g.Lines.ClearAll();
  }
  int Line(const char* text, int side = 2) {
    const int k = g.Lines.OpenLine(text);
    g.Lines.LineSides[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(side);
    return k;
  }
  // A made basket: the post-up, then the basket with its icon, sounds and crowd.
  void MadeBasket() {
    g.ResultCode = "G";
    g.Play.ShownResultCode = "G";
    g.Play.PassAnimationPositions = {5, 0};
    const int first = Line("Dunmore backs in");
    g.Lines.LineSoundCodes[static_cast<std::size_t>(first)] = 6;
    const int basket = Line("Dunmore scores! (12)");
    g.Lines.LineEventCodes[static_cast<std::size_t>(basket)] = 2;
    g.Lines.LineSoundCodes[static_cast<std::size_t>(basket)] = 43;
    g.Lines.LineCrowdReactions[static_cast<std::size_t>(basket)] = 60;
    g.Lines.BallPosition(basket) = 6;
    g.ScoreSpeech = "Idris Dunmore";
  }
};

}  // namespace

TEST_F(Present, AMadeBasketIsShownWithItsPaceIconSoundsAndSpeech) {
  MadeBasket();
  PresentPlayByPlay(*s);

  const PresentationPlan& plan = g.Presentation;
  ASSERT_TRUE(plan.Shown);
  EXPECT_TRUE(plan.ClearPanel);
  EXPECT_EQ(plan.PreLinesWaitMs, 83);
  ASSERT_EQ(plan.LineCount, 2);
  const PresentedLine& basket = plan.Lines[1];
  EXPECT_EQ(basket.Row, 1);
  EXPECT_EQ(basket.Caption, " Dunmore scores! (12)");
  EXPECT_EQ(basket.Tooltip, "  Dunmore scores! (12)  ");
  EXPECT_EQ(basket.Icon, (LineIcon{true, "2", Rgb(0, 255, 0), kBlack}));
  EXPECT_EQ(basket.TextColor, Rgb(10, 20, 30));
  EXPECT_EQ(basket.BackColor, Rgb(200, 210, 220));
  EXPECT_TRUE(basket.PlayActionSound);
  EXPECT_TRUE(basket.PlayCrowdSound);
  EXPECT_TRUE(basket.AnimateHalfCourtPlay);
  EXPECT_EQ(basket.PaceMs, 417);
  EXPECT_EQ(basket.Speech, "Dunmore scores! ");  // the count dropped; the voice cuts the "!"
  EXPECT_FALSE(plan.Lines[0].Icon.Shown);
  // The ball at the basket comes from the passer's spot on the line before.
  EXPECT_EQ(g.Lines.BallPosition(1), 5);
  ASSERT_EQ(plan.AnnouncementCount, 1);
  EXPECT_EQ(plan.Announcements[0], (Announcement{"Idris Dunmore", 455}));
  EXPECT_EQ(plan.PauseMs, 1000);

  EXPECT_EQ(view.presenter.calls, (std::vector<std::string>{"Begin shown", "Row 0", "Sound 1", "Animate 0 1", "Row 1",
                                                             "Sound 2", "Animate 0 2", "Crowd 2", "End"}));
  EXPECT_EQ(pacer.waits, (std::vector<int>{83, 417, 417, 455, 1000}));
  ASSERT_EQ(speech.spoken.size(), 3u);
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{" Dunmore backs in", " Dunmore scores", " Idris Dunmore"}));
  EXPECT_EQ(speech.spoken[1].flags, kSpeakPurgeFirst);
  EXPECT_EQ(speech.spoken[2].flags, kSpeakQueued);
  EXPECT_EQ(g.ScoreSpeech, "");
  EXPECT_EQ(g.ShownLineCount, 2);
  EXPECT_EQ(g.PlayLinesShowing, 0);
  EXPECT_EQ(g.Play.PossessionChangedOnPlay, 1);

  // The film frame and the play history hold the play.
  ASSERT_EQ(g.FilmPlayCount, 1);
  const FilmRecord frame = FilmFrameRecord(g, 1);
  EXPECT_EQ(frame.LineCount, 2);
  EXPECT_EQ(frame.Lines[1].substr(0, 20), "Dunmore scores! (12)");
  EXPECT_EQ(frame.LineSides[1], 2);
  ASSERT_EQ(g.ShownPlayCount, 1);
  EXPECT_EQ(g.PlayByPlayHistory[1][2], "Dunmore scores! (12)");
}

// The screen that shows the play goes (its window closes, the program quits) during the second
// line's pause: from then on the play shows, sounds and says nothing more, and a wait that would
// last until something happened (the crowd's sound) is over at once.
TEST_F(Present, AScreenGoingDuringAPlayShowsNoMoreOfIt) {
  struct GoingPacer : MsPacer {
    int waitsLeft = 3;  // before the lines, the first line's pause, the second's
    bool gone = false;
    void Wait(int ms) override {
      MsPacer::Wait(ms);
      if (--waitsLeft == 0) gone = true;
    }
    bool Cancelled() const override { return gone; }
  } going;
  struct NoisyCrowd : RecordingPresenter {
    bool CrowdSoundPlaying() const override { return true; }
  };
  struct View : test::RecordingView {
    NoisyCrowd crowd;
    bool GameScreenVisible() const override { return true; }
    PlayPresenter* Presenter() override { return &crowd; }
  } noisy;
  s->view = &noisy;
  s->pacer = &going;
  MadeBasket();
  // The basket is said in its announcer's form, once the crowd is quiet.
  set.NarrateFullPlayByPlay = 0;
  g.Lines.PlayByPlaySpeechCodes[2] = 2;
  s->services.Presentation.AssistAndFoulSpeech = [](Session&, int, std::string& words) {
    words = "Dunmore scores";
    return true;
  };
  PresentPlayByPlay(*s);
  EXPECT_EQ(noisy.crowd.calls, (std::vector<std::string>{"Begin shown", "Row 0", "Sound 1", "Animate 0 1", "Row 1",
                                                        "Sound 2", "Animate 0 2", "Crowd 2", "End"}));
  // The basket and the announcer are not said; the crowd is not waited for.
  ASSERT_TRUE(g.Presentation.Lines[1].AfterCrowd);
  EXPECT_TRUE(speech.spoken.empty()) << speech.Texts().front();
  EXPECT_EQ(std::count(going.waits.begin(), going.waits.end(), 25), 0);
  EXPECT_EQ(std::count(going.waits.begin(), going.waits.end(), 455), 0);
  s->view = &view;
  s->pacer = &pacer;
}

TEST_F(Present, AnInstantGameOnlyRecordsTheFilmFrame) {
  MadeBasket();
  g.QuickPlayMode = 1;
  test::ScriptRandom(*s);  // no draw may be made
  PresentPlayByPlay(*s);
  EXPECT_FALSE(g.Presentation.Shown);
  EXPECT_TRUE(view.presenter.calls.empty());
  EXPECT_TRUE(pacer.waits.empty());
  EXPECT_TRUE(speech.spoken.empty());
  EXPECT_EQ(g.FilmPlayCount, 1);
  EXPECT_EQ(g.ShownPlayCount, 0);
  EXPECT_TRUE(view.Called("ShowPlayByPlay"));
}

TEST_F(Present, ManyLinesScrollThePanelAndTheNextCallContinuesBelow) {
  for (int k = 1; k <= 20; ++k) Line(("line " + std::to_string(k)).c_str());
  PresentPlayByPlay(*s);
  const PresentationPlan& plan = g.Presentation;
  EXPECT_FALSE(plan.Lines[13].ScrollFirst);  // rows 0..13 fill the panel
  EXPECT_EQ(plan.Lines[13].Row, 13);
  EXPECT_TRUE(plan.Lines[14].ScrollFirst);
  EXPECT_EQ(plan.Lines[14].Row, 13);
  EXPECT_EQ(plan.Lines[19].Row, 13);
  EXPECT_EQ(g.ShownLineCount, 14);

  g.ShownLineCount = 5;
  g.Lines.ClearAll();
  Line("more");
  PresentPlayByPlay(*s);
  EXPECT_FALSE(g.Presentation.ClearPanel);
  EXPECT_EQ(g.Presentation.Lines[0].Row, 5);
  EXPECT_EQ(g.ShownLineCount, 6);
}

TEST_F(Present, OneWhistleAndOneMadeShotIconPerPlay) {
  for (int k = 1; k <= 3; ++k) {
    Line("x");
    g.Lines.LineSoundCodes[static_cast<std::size_t>(k)] = 2;
    g.Lines.LineEventCodes[static_cast<std::size_t>(k)] = k < 3 ? 2 : 4;
  }
  g.Lines.LineEventCodes[4] = 4;
  Line("y");
  PresentPlayByPlay(*s);
  EXPECT_EQ(g.Lines.LineSoundCodes[1], 0);
  EXPECT_EQ(g.Lines.LineSoundCodes[3], 2);
  EXPECT_FALSE(g.Presentation.Lines[0].Icon.Shown);
  EXPECT_EQ(g.Presentation.Lines[1].Icon.Caption, "2");
  EXPECT_EQ(g.Presentation.Lines[2].Icon.Caption, "A");  // the first assist icon only
  EXPECT_FALSE(g.Presentation.Lines[3].Icon.Shown);
}

// Wherever the whistles fall among the fifty lines, the last one is kept and only it.
TEST_F(Present, OnlyTheLastWhistleOfAPlayIsKept) {
  struct Case {
    std::vector<int> whistles;
    int kept;
  };
  const Case cases[] = {{{7}, 7}, {{1, 50}, 50}, {{49, 50}, 50}, {{2, 9, 17, 33}, 33}, {{8, 9}, 9}, {{}, 0}};
  for (const Case& c : cases) {
    test::FreshLines(*s);
    for (int k = 1; k <= PlayByPlayBuffer::kMaxLines; ++k) Line("x");
    for (const int line : c.whistles) g.Lines.LineSoundCodes[static_cast<std::size_t>(line)] = 2;
    PresentPlayByPlay(*s);
    for (int line = 1; line <= PlayByPlayBuffer::kMaxLines; ++line)
      EXPECT_EQ(g.Lines.LineSoundCodes[static_cast<std::size_t>(line)], line == c.kept ? 2 : 0)
          << "line " << line << ", last whistle " << c.kept;
  }
}

TEST_F(Present, APlayWithNoLinesStillSpeaksTheAnnouncerAndPauses) {
  g.FoulSpeech = "foul is on Beckwith";
  set.NarrateFouls = 1;
  PresentPlayByPlay(*s);
  EXPECT_EQ(g.Presentation.LineCount, 0);
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{" foul is on Beckwith"}));
  EXPECT_EQ(pacer.waits.back(), 1000);
  EXPECT_EQ(g.ShownLineCount, 0);
}

TEST_F(Present, WithoutFullNarrationALineIsSpokenInItsAnnouncerFormAfterTheCrowd) {
  set.NarrateFullPlayByPlay = 0;
  const int k = Line("Dunmore scores");
  g.Lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(k)] = 2;
  Line("no speech class");
  std::vector<int> asked;
  s->services.Presentation.AssistAndFoulSpeech = [&asked](Session&, int line, std::string& words) {
    asked.push_back(line);
    words = "Dunmore scores , and one";
    return true;
  };
  PresentPlayByPlay(*s);
  EXPECT_EQ(asked, std::vector<int>{1});
  EXPECT_EQ(g.Presentation.Lines[0].Speech, "Dunmore scores , and one");
  EXPECT_TRUE(g.Presentation.Lines[0].AfterCrowd);
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{" Dunmore scores , and one"}));
}

TEST_F(Present, AFailureOnTheScreenStillEndsTheDisplay) {
  MadeBasket();
  view.presenter.failOnLine = true;
  PresentPlayByPlay(*s);
  EXPECT_EQ(view.presenter.calls.back(), "End");
  EXPECT_EQ(g.PlayLinesShowing, 0);
  EXPECT_EQ(g.Play.PossessionChangedOnPlay, 1);
}

TEST_F(Present, AResumedGamesFirstCallShowsNothing) {
  MadeBasket();
  g.GameResumed = true;
  PresentPlayByPlay(*s);
  EXPECT_FALSE(g.GameResumed);
  EXPECT_TRUE(view.presenter.calls.empty());
  EXPECT_EQ(g.FilmPlayCount, 0);
}

TEST_F(Present, TheFullCourtResultPopupAndTheFoulersCount) {
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 3;
  g.ResultCode = "F1";
  g.Play.FoulerSide = 1;
  g.Play.FoulerSlot = 4;
  SidePlayer(*s, 1, 4).LastName = "Beckwith";
  SidePlayer(*s, 1, 4).Stats[2].PersonalFouls = 4;
  Line("a foul");
  test::ScriptRandom(*s).N(5, 10);  // the steal-animation draw of the line
  PresentPlayByPlay(*s);
  EXPECT_EQ(g.Presentation.Popup.Caption, " FOUL - BECKWITH(4) ");
  EXPECT_EQ(g.Presentation.Popup.ColorSide, 1);
  EXPECT_EQ(g.Presentation.PopupRounds, 20);
  EXPECT_EQ(g.Presentation.PopupRoundMs, 30);
}

TEST_F(Present, ATimeoutPopupNamesTheCallingTeam) {
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  g.ResultCode = "TIMEOUT";
  g.TimeoutSide = 2;
  SideTeam(*s, 2).City = "Port Ellery ";
  Line("timeout");
  test::ScriptRandom(*s).N(5, 10);
  PresentPlayByPlay(*s);
  EXPECT_EQ(g.Presentation.Popup.Caption, " TIMEOUT - PORT ELLERY ");
  EXPECT_EQ(g.Presentation.Popup.ColorSide, 2);
}

TEST_F(Present, TheCourtFlagsAfterAPlay) {
  struct Case {
    int courtSize;
    const char* result;
    const char* state;
    bool internet;
    int transition, reboundOrSteal;
  };
  const Case cases[] = {
      {1, "DEFREB", "HALFCOURT", false, 1, 1}, {1, "ST", "FASTBREAK", false, 1, 1}, {1, "G", "DEADBALL", false, 0, 0},
      {1, "M", "FASTBREAK", false, 1, 0},      {1, "M", "OFFREB", false, 0, 0},     {1, "DEFREB", "HALFCOURT", true, 0, 0},
      {0, "DEFREB", "HALFCOURT", false, 0, 0},
  };
  for (const Case& c : cases) {
    set.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    g.ResultCode = c.result;
    g.GameState = c.state;
    g.InternetHost = c.internet;
    g.Play.RebounderSide = g.DefenseSide;
    g.Play.TeamRebound = 0;
    g.Play.SkipBallUpNarration = 0;
    SetCourtFlagsAfterPlay(*s);
    EXPECT_EQ(g.Play.DefenseGainedBall, c.transition) << c.result << c.state;
    EXPECT_EQ(g.ReboundOrStealOnPlay, c.reboundOrSteal) << c.result << c.state;
    // The next bring-up is narrated as in an instant game, whatever the court showed.
    EXPECT_EQ(g.Play.SkipBallUpNarration, 0) << c.result << c.state;
  }
}

TEST_F(Present, ManualEntryLinesByTheRulesStyle) {
  g.ManualEntryMode = 1;
  Line("Dunmore scores");
  s->league.RulesRecord.ManualEntryPlayByPlay = 1;  // full play-by-play: the engine's lines and a mark
  PresentPlayByPlay(*s);
  ASSERT_EQ(g.Lines.PlayByPlayLineCount, 2);
  EXPECT_EQ(g.Lines.Text(2), "[ME]");
  EXPECT_EQ(g.Lines.LineSides[2], 0);
  EXPECT_TRUE(speech.spoken.empty());  // nothing is spoken in manual entry
  EXPECT_EQ(pacer.waits, std::vector<int>{});  // nor waited for

  s->league.RulesRecord.ManualEntryPlayByPlay = 0;  // the play's result only, in the entry's own words
  s->services.Presentation.ManualEntryPlayByPlayText = [](Session& ss) { ss.game.Lines.OpenLine("Result: G"); };
  PresentPlayByPlay(*s);
  ASSERT_EQ(g.Lines.PlayByPlayLineCount, 1);
  EXPECT_EQ(g.Lines.Text(1), "Result: G");
  EXPECT_TRUE(g.Presentation.ManualEntryFont);
}

// Each line with the ball at the basket gives the line before it the thrower's position,
// wherever the line falls among the fifty; a basket line whose own entry the next line
// overwrites still marks the line before it.
TEST(MarkThrowsAtTheBasket, TheLineBeforeEachBasketLineTakesTheThrower) {
  struct Case {
    std::vector<std::pair<int, int>> balls;     // line, position before
    std::vector<std::pair<int, int>> expected;  // line, position after (others stay 0)
  };
  const Case cases[] = {
      {{}, {}},
      {{{1, 6}}, {{0, 3}, {1, 6}}},                    // the entry before the first line
      {{{4, 6}, {5, 6}}, {{3, 3}, {4, 3}, {5, 6}}},    // across the first group's end
      {{{7, 2}, {8, 6}}, {{7, 3}, {8, 6}}},            // inside a group
      {{{48, 6}, {49, 6}, {50, 6}}, {{47, 3}, {48, 3}, {49, 3}, {50, 6}}},  // the last lines
      {{{50, 6}}, {{49, 3}, {50, 6}}},                 // only a line after the last group
      {{{51, 6}}, {{51, 6}}},                          // past the last line: left alone
      {{{20, 5}, {21, 4}}, {{20, 5}, {21, 4}}},        // other positions do nothing
  };
  for (const Case& c : cases) {
    PlayByPlayBuffer lines;
    for (const auto& [line, pos] : c.balls) lines.BallPosition(line) = static_cast<std::int16_t>(pos);
    MarkThrowsAtTheBasket(lines, 3);
    std::array<int, 60> want{};
    for (const auto& [line, pos] : c.expected) want[static_cast<std::size_t>(line + 1)] = pos;
    for (int line = -1; line <= 57; ++line)
      EXPECT_EQ(lines.BallPosition(line), want[static_cast<std::size_t>(line + 1)])
          << "line " << line << " of case with " << c.balls.size() << " balls";
  }
}

TEST_F(Present, TheBallHandlersCourtPositionIsTheLastOneListingHim) {
  struct Case {
    std::array<std::int16_t, 6> lineup;  // [court position] -> roster slot
    const char* result;
    int position;  // 9: left as it was
  };
  const Case cases[] = {
      {{0, 5, 1, 2, 3, 4}, "G", 1},  {{0, 1, 5, 2, 3, 4}, "M", 2}, {{0, 1, 2, 3, 4, 5}, "G", 5},
      {{0, 1, 5, 2, 5, 3}, "G", 4},  {{0, 5, 1, 2, 3, 5}, "M", 5},  // listed twice: the later one
      {{0, 1, 2, 3, 4, 6}, "G", 9},                                 // not on court
      {{0, 1, 5, 2, 3, 4}, "FTG", 9}, {{0, 1, 5, 2, 3, 4}, "FTM", 9},  // a free throw keeps it
  };
  for (const Case& c : cases) {
    g.Lines.ClearAll();
    Line("Dunmore brings it up", 1);
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Side(1).OnCourtLineups = c.lineup;
    g.ResultCode = c.result;
    g.Play.BallHandlerSlot = 5;
    g.Play.BallHandlerPosition = 9;
    PresentPlayByPlay(*s);
    EXPECT_EQ(g.Play.BallHandlerPosition, c.position) << c.result << " " << c.lineup[1] << c.lineup[2] << c.lineup[3]
                                                      << c.lineup[4] << c.lineup[5];
  }
}
