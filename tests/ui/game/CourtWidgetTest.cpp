// The court widget, the ticker tab and the box-score label view on their own and on the game
// screen. With ZO_SCREENSHOT_DIR set, pictures of the court in four states, the ticker tab,
// the label view and the whole screen are saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSet>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/Ticker.h"
#include "session/GameView.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/game/BoxLabelPanel.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"
#include "ui/game/TickerPanel.h"

namespace zo::test {
namespace {

void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  // An unset variable and an empty one both give an empty array, so neither saves a picture.
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// How many colours a picture of the widget holds (a bare floor has a handful).
int Colours(QWidget* w) {
  const QImage image = w->grab().toImage();
  QSet<QRgb> seen;
  // Every second pixel in both directions is a quarter of the work and still meets the markers and
  // photos. For a court of 592 by 527 that is 296 times 264 samples.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// A drawn scene whose first label reads `caption`.
CourtScene DrawnScene(const char* caption) {
  CourtScene scene;
  scene.Redraw = CourtRedraw::Drawn;
  // The label arrays are used from 1, so index 1 is the first label.
  scene.Olab[1].Caption = caption;
  return scene;
}

// A scene that slides its first label across in four frames, waiting at each.
CourtScene SlidingScene() {
  CourtScene sliding = DrawnScene("A");
  for (int f = 0; f < 4; ++f) {
    CourtMorphFrame frame;
    // The label stands at 0, 100, 200 and 300 in turn while its second coordinate stays at 100.
    frame.Olab[1] = {100 * f, 100};
    // A waiting frame hands control to the pacer, which is where the slide tests step in with a
    // redraw or a play.
    frame.Waits = true;
    sliding.MorphFrames.push_back(frame);
  }
  return sliding;
}

// Each test gets a fresh fixture with its own prepared game: ten players on the court, readable
// photos for the visitor's five and one damaged file on the home side. Tests change the session
// freely, since nothing carries over to the next one.
class CourtWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = &games.Prepare(11, "C", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    SettingsRecord& set = s->settings.SettingsRecord;
    // The half court is the starting point; tests of the full court set this to 1 themselves.
    set.CourtSize = 0;
    set.PhotoSizeHalfCourt = 2;
    // With these two on, the timeout and jump ball states are expected to show all ten photos.
    set.DefensePhotosDeadBalls = 1;
    set.DefensePhotosJumpBall = 1;
    // The five on the court as a tip-off would put them.
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) {
        auto& lineup = s->game.Side(side).OnCourtLineups;
        const std::int16_t starter = s->game.Side(side).StartingLineups[static_cast<std::size_t>(p)];
        // A place without a starter takes the slot of its own number, so an empty place 3 gets
        // slot 3. No place is left at 0, which would stand for nobody.
        lineup[static_cast<std::size_t>(p)] = starter > 0 ? starter : static_cast<std::int16_t>(p);
      }
    photos = FreshFolder("photos");
    s->settings.PhotoFolder = photos.string() + "/";
    // Real pictures for the visitor's five, a damaged file for the home side's point guard.
    for (int p = 1; p <= 5; ++p) {
      QImage face(60, 90, QImage::Format_RGB32);
      // Each player gets his own colour, from (40, 90, 170) for the first to (200, 90, 50) for the
      // fifth, and all the values stay within 0 to 255.
      face.fill(QColor(40 * p, 90, 200 - 30 * p));
      const std::string name = "visitor" + std::to_string(p) + ".png";
      ASSERT_TRUE(face.save(QString::fromStdString(photos.string() + "/" + name)));
      // The photo belongs to the roster slot of the man on the court, which need not equal his
      // place p.
      s->Rosters[1][s->game.Side(1).OnCourtLineups[static_cast<std::size_t>(p)]].PhotoFile = name;
    }
    QFile damaged(QString::fromStdString(photos.string() + "/broken.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file exists and has a length but is no picture, so it tests a failed read and not a
    // missing name.
    damaged.write(QByteArray(400, 'x'));
    // Closing writes out what is still buffered before anything tries to read the file.
    damaged.close();
    s->Rosters[2][s->game.Side(2).OnCourtLineups[1]].PhotoFile = "broken.png";
  }

  HeadlessGames games{TestLeagueOptions{}};
  // Points into games, which therefore has to live as long as the tests use it.
  Session* s = nullptr;
  std::filesystem::path photos;
};

TEST_F(CourtWidgetTest, PaintsTheCourtWithPhotosInFourStates) {
  ASSERT_GT(s->game.Side(1).OnCourtLineups[1], 0);
  ui::CourtWidget court;
  court.resize(592, 527);
  court.show();
  // Counted before any redraw, as the measure for how much the markers, texts and photos add
  // later.
  const int bare = Colours(&court);
  struct Case {
    const char* state;
    int offence;
    const char* shown;  // photos 1..10
  };
  // Entries 1 to 5 of each pattern are the visitor and 6 to 10 the home side, also when the home
  // side has the ball. Normal offense shows the visitor's five, the free throw just the first of
  // them, the other two states all ten.
  const Case cases[] = {{"OFFENSE", 1, "11111....."},
                        {"FREETHROW-SHOOT", 1, "1........."},
                        {"TIMEOUT-OFFENSE", 2, "1111111111"},
                        {"JUMPBALL-1", 1, "1111111111"}};
  for (const Case& c : cases) {
    Game& g = s->game;
    g.GameState = c.state;
    g.OffenseSide = static_cast<std::int16_t>(c.offence);
    // The sides are 1 and 2, so 3 minus one of them gives the other.
    g.DefenseSide = static_cast<std::int16_t>(3 - c.offence);
    g.Play.BallHandlerSlot = g.Side(c.offence).OnCourtLineups[1];
    // Twice: a redraw places the markers by the label sizes the one before measured.
    court.Redraw(*s, "", NoWaitPacer::Instance(), {});
    court.Redraw(*s, "", NoWaitPacer::Instance(), {});
    const CourtScene& scene = court.Scene();
    ASSERT_EQ(scene.Redraw, CourtRedraw::Drawn) << c.state;
    std::string shown;
    // Builds the same kind of pattern as the table holds, so a mismatch shows at once which photo
    // is wrong.
    for (int k = 1; k <= 10; ++k) shown += scene.PlayerImage[static_cast<std::size_t>(k)].Visible ? '1' : '.';
    EXPECT_EQ(shown, c.shown) << c.state;
    // The visitor's photos are read; the damaged file counts as missing.
    EXPECT_EQ(scene.PlayerImage[1].Source, CourtPhotoSource::Photo) << c.state;
    // Photo 6 belongs to the home point guard with the damaged file. In the two states left out it
    // is hidden, so its source is not looked at.
    if (std::string_view(c.state) != "OFFENSE" && std::string_view(c.state) != "FREETHROW-SHOOT") {
      EXPECT_EQ(scene.PlayerImage[6].Source, CourtPhotoSource::Stock) << c.state;
    }
    EXPECT_GT(Colours(&court), bare + 20) << c.state;  // markers, texts and photos drawn
    Save(&court, QString("court-") + c.state);
  }
}

// The full court in its own formations at two sizes: the offence at one basket with the
// defenders beside, free throws, a jump ball, an inbounds play and a fast break.
TEST_F(CourtWidgetTest, PaintsTheFullCourtFormationsAtTwoSizes) {
  SettingsRecord& set = s->settings.SettingsRecord;
  set.CourtSize = 1;
  set.PhotoSizeFullCourt = 0;
  set.FullCourtIcons = 3;  // the large names
  Game& g = s->game;
  g.GameSessionOpen = true;  // a closed screen would end the markers' slide before they arrive
  // Entry 0 is filler, so that the place on the court is the index: place 1 has spot 305, place 4
  // has 101.
  const std::array<std::int16_t, 6> spots{0, 305, 303, 307, 101, 104};
  // Both sides get the same spots, so the two offense cases differ in which basket they are drawn
  // at.
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p)
      g.Player(side, g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)]).ShotSpots = spots[static_cast<std::size_t>(p)];
  struct Case {
    const char* name;
    const char* state;
    int offence, inboundSpot, icons;
  };
  const Case cases[] = {{"OFFENSE", "OFFENSE", 1, 0, 3},          {"OFFENSE-right", "OFFENSE", 2, 0, 0},
                        {"FREETHROW-SHOOT", "FREETHROW-SHOOT", 1, 0, 0}, {"JUMPBALL-1", "JUMPBALL-1", 1, 0, 0},
                        {"JUMPBALL-names", "JUMPBALL-1", 1, 0, 3},  {"INBOUNDS", "DEADBALL-OFFENSE", 2, 2, 0},
                        {"FASTBREAK", "FASTBREAK", 1, 0, 0}};
  struct Size {
    const char* name;
    int width, height;
  };
  // The small court is 60 percent of the large one in both directions: 1060 becomes 636 and 560
  // becomes 336.
  for (const Size& size : {Size{"large", 1060, 560}, Size{"small", 636, 336}}) {
    ui::CourtWidget court;
    court.resize(size.width, size.height);
    // The scene counts 15 units to a pixel, so the large court is 15900 by 8400 units. Label
    // positions come back in these units.
    court.SetDesignSize(size.width * 15, size.height * 15);
    court.show();
    const int bare = Colours(&court);
    for (const Case& c : cases) {
      set.FullCourtIcons = static_cast<std::uint8_t>(c.icons);
      g.GameState = c.state;
      g.OffenseSide = static_cast<std::int16_t>(c.offence);
      g.DefenseSide = static_cast<std::int16_t>(3 - c.offence);
      g.InboundSpot = static_cast<std::int16_t>(c.inboundSpot);
      // The inbounds flag follows from the spot: a case with spot 0 is no inbounds play.
      g.Play.InboundsPlay = c.inboundSpot > 0 ? 1 : 0;
      g.Play.BallHandlerSlot = g.Side(c.offence).OnCourtLineups[1];
      g.Play.FastbreakPositionsSet = std::string_view(c.state) == "FASTBREAK" ? 1 : 0;
      // The cases share one game, so the marks of the case before are wiped; otherwise a runner
      // from the other side's lineup would stay set.
      g.Play.FastbreakRunners.fill(0);
      g.Play.FastbreakBackDefenders.fill(0);
      g.Play.FastbreakLanes.fill(0);
      const auto& offence = g.Side(c.offence).OnCourtLineups;
      const auto& defence = g.Side(3 - c.offence).OnCourtLineups;
      // Runners are marked by roster slot, not by place, so the places 1 to 3 are first looked up
      // in the lineup. The same goes for the defender who is back.
      for (int p : {1, 2, 3}) g.Play.FastbreakRunners[static_cast<std::size_t>(offence[static_cast<std::size_t>(p)])] = 1;
      g.Play.FastbreakLanes = {0, 0, -1, 1, 0, 0};
      g.Play.FastbreakBackDefenders[static_cast<std::size_t>(defence[1])] = 1;
      court.Redraw(*s, "", NoWaitPacer::Instance(), {});
      court.Redraw(*s, "", NoWaitPacer::Instance(), {});
      const CourtScene& scene = court.Scene();
      ASSERT_EQ(scene.Redraw, CourtRedraw::Drawn) << c.name;
      // Every marker on the court picture.
      const int W = size.width * 15, H = size.height * 15;
      // The labels of the offense and the defense go through the same four limits, and their sizes
      // count too: a marker that starts inside but ends outside fails.
      for (int k = 1; k <= 5; ++k)
        for (const CourtLabel* l : {&scene.Olab[static_cast<std::size_t>(k)], &scene.Dlab[static_cast<std::size_t>(k)]}) {
          EXPECT_GE(l->Left, 0) << c.name << " " << size.name << " " << k;
          EXPECT_LE(l->Left + l->Width, W) << c.name << " " << size.name << " " << k;
          EXPECT_GE(l->Top, 0) << c.name << " " << size.name << " " << k;
          EXPECT_LE(l->Top + l->Height, H) << c.name << " " << size.name << " " << k;
        }
      // The offence at its own end: the visitor at the left basket, the home side at the right.
      for (int k = 1; k <= 5; ++k) {
        // Half the width divides the two ends, 7950 units on the large court. Just the two offense
        // cases are held to a side.
        const int left = scene.Olab[static_cast<std::size_t>(k)].Left;
        if (std::string_view(c.name) == "OFFENSE") {
          EXPECT_LT(left, W / 2) << k;
        }
        if (std::string_view(c.name) == "OFFENSE-right") {
          EXPECT_GT(left, W / 2) << k;
        }
      }
      EXPECT_GT(Colours(&court), bare + 20) << c.name;
      Save(&court, QString("full-court-%1-%2").arg(c.name, size.name));
    }
  }
}

// Long names with their numbers and ratings make captions wider than their markers; the ones
// placed at the court's edges must still be drawn whole inside it, in every state and on both
// courts.
TEST_F(CourtWidgetTest, EveryLabelIsDrawnWholeInsideTheCourt) {
  Game& g = s->game;
  g.GameSessionOpen = true;
  const std::array<std::int16_t, 6> spots{0, 305, 303, 307, 101, 104};
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const std::int16_t slot = g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)];
      // The name fills all 15 characters and the number both of its 2, so no blanks are trimmed
      // off and the captions come out as long as they can.
      s->Rosters[side][slot].ShortName = FixedText("Colemanson,Chri", 15);
      s->Rosters[side][slot].Uniform = FixedText("23", 2);
      g.Player(side, slot).ShotSpots = spots[static_cast<std::size_t>(p)];
    }
  SettingsRecord& set = s->settings.SettingsRecord;
  struct Court {
    int size, icons, width, height;
  };
  const char* states[] = {"OFFENSE", "FREETHROW-SHOOT", "TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "JUMPBALL-1",
                          "DEADBALL-OFFENSE"};
  // Two half courts and two full courts, each kind in a large and a small size, because the same
  // text takes up more of a small court.
  for (const Court& c : {Court{0, 0, 592, 527}, Court{0, 0, 420, 374}, Court{1, 3, 1060, 560}, Court{1, 0, 636, 336}}) {
    set.CourtSize = static_cast<std::uint8_t>(c.size);
    set.FullCourtIcons = static_cast<std::uint8_t>(c.icons);
    ui::CourtWidget court;
    court.resize(c.width, c.height);
    court.SetDesignSize(c.width * 15, c.height * 15);
    court.show();
    for (const char* state : states)
      for (int offence = 1; offence <= 2; ++offence) {
        // The name serves the picture file and the failure message alike; the first case reads
        // edges-0-592-OFFENSE-1.
        const QString name = QString("edges-%1-%2-%3-%4").arg(c.size).arg(c.width).arg(state).arg(offence);
        g.GameState = state;
        g.OffenseSide = static_cast<std::int16_t>(offence);
        g.DefenseSide = static_cast<std::int16_t>(3 - offence);
        g.Play.BallHandlerSlot = g.Side(offence).OnCourtLineups[1];
        court.Redraw(*s, "", NoWaitPacer::Instance(), {});
        court.Redraw(*s, "", NoWaitPacer::Instance(), {});
        ASSERT_EQ(court.Scene().Redraw, CourtRedraw::Drawn) << name.toStdString();
        // The captions are recorded while painting, so the widget has to be painted before the
        // list is read.
        court.grab();
        // An empty list would let the loop below pass without checking a single label.
        ASSERT_FALSE(court.CaptionsPainted().empty()) << name.toStdString();
        // Half a pixel of tolerance on each edge allows for rounding: on the 592 wide court a
        // label may reach from -0.5 to 592.5.
        const QRectF inside = QRectF(court.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const auto& label : court.CaptionsPainted())
          EXPECT_TRUE(inside.contains(label.rect))
              << name.toStdString() << ": \"" << label.caption << "\" at " << label.rect.left() << ".."
              << label.rect.right() << " x " << label.rect.top() << ".." << label.rect.bottom();
        Save(&court, name);
      }
  }
}

TEST_F(CourtWidgetTest, ARedrawDuringASlideIsShownAfterItAndClosingStopsIt) {
  ui::CourtWidget court;
  court.resize(400, 300);
  const CourtScene sliding = SlidingScene();
  const CourtScene next = DrawnScene("B");

  // This pacer asks for another scene in the middle of the slide, at the second of its four waits.
  // It is handed pointers because a local struct cannot use the local variables of the test around
  // it.
  struct AskingPacer : Pacer {
    ui::CourtWidget* court = nullptr;
    const CourtScene* next = nullptr;
    int waits = 0;
    void Wait(int) override {
      if (++waits == 2) court->ShowScene(*next, *this, {});
      // Still sliding after the nested call as well: the new scene is kept for later and does not
      // cut the slide off.
      EXPECT_TRUE(court->Sliding());
    }
    void WaitWhile(const std::function<bool()>&) override {}
  } pacer;
  pacer.court = &court;
  pacer.next = &next;
  // ShowScene returns after the last frame and after the scene asked for meanwhile has been shown,
  // so the results can be checked right away.
  court.ShowScene(sliding, pacer, {});
  EXPECT_EQ(court.FramesPainted(), 4);
  EXPECT_FALSE(court.Sliding());
  EXPECT_EQ(court.Scene().Olab[1].Caption, "B");

  int asked = 0;
  // The callback says whether to go on: true at the first question (1 < 2), false at the second (2
  // < 2). The slide therefore ends after one more frame.
  court.ShowScene(sliding, NoWaitPacer::Instance(), [&asked] { return ++asked < 2; });
  // The counter runs on over the life of the widget, so the 4 frames of the first slide are still
  // in it.
  EXPECT_EQ(court.FramesPainted(), 4 + 1);
}

// A play begun from a wait of a slide (a click or a message came then) ends the slide where it
// is, with the redraw asked for during it: the play's own animation is drawn, not skipped.
TEST_F(CourtWidgetTest, APlayBegunDuringASlideEndsItAndIsAnimated) {
  ui::CourtWidget court;
  court.resize(400, 300);
  const CourtScene sliding = SlidingScene();
  const CourtScene asked = DrawnScene("B");

  struct PlayingPacer : Pacer {
    std::function<void(int)> onWait;
    int waits = 0;
    void Wait(int) override { onWait(++waits); }
    void WaitWhile(const std::function<bool()>&) override {}
  } pacer;
  bool animated = false;
  // Set before the first wait, since calling an empty std::function throws. Wait 1 asks for a
  // redraw, which is put off; wait 2 ends the slide and starts an animation, as a play begun from
  // there would.
  pacer.onWait = [&](int wait) {
    if (wait == 1) court.ShowScene(asked, pacer, {});
    if (wait != 2) return;
    // Ending comes first: the state has to be clear at once, while ShowScene is still on the call
    // stack, or the animation would be taken for part of the slide.
    court.EndSlide();
    EXPECT_FALSE(court.Sliding());
    court.AnimateFullCourt(*s, [&animated](AnimationWork&) { animated = true; });
  };
  court.ShowScene(sliding, pacer, {});
  EXPECT_TRUE(animated);
  // One frame was painted before each of the two waits; the remaining two are never drawn.
  EXPECT_EQ(court.FramesPainted(), 2) << "the slide stops at its next frame";
  EXPECT_FALSE(court.Sliding());
  EXPECT_NE(court.Scene().Olab[1].Caption, "B") << "the redraw asked for during the slide is dropped";
}

TEST_F(CourtWidgetTest, StockPicturesAndUnreadableFiles) {
  for (int p = 0; p <= 5; ++p) {
    const QImage stock = ui::StockPositionPicture(p);
    // Multiplying both sides avoids a division that would round: a picture of 60 by 90 gives 180
    // on each side.
    EXPECT_EQ(stock.height() * 2, stock.width() * 3) << p;  // 1.5 times as high as wide
  }
  EXPECT_NE(ui::StockPositionPicture(1), ui::StockPositionPicture(2));
  // A damaged file and a missing one give the same answer, so a caller needs just one fallback for
  // both.
  EXPECT_FALSE(ui::ReadablePictureLength(photos.string() + "/broken.png"));
  EXPECT_FALSE(ui::ReadablePictureLength(photos.string() + "/none.png"));
  EXPECT_TRUE(ui::ReadablePictureLength(photos.string() + "/visitor1.png"));
}

TEST_F(CourtWidgetTest, TickerTabListsTheOtherGames) {
  s->league.LeagueFolder = FreshFolder("league").string() + "/";
  s->game.GameMode = "L";
  s->league.RulesRecord.ScoreTicker = 1;
  // Month, day and sequence match those of the record added below, which places that other game
  // alongside this one.
  s->game.SeasonMonth = 2;
  s->game.GameDay = 7;
  s->game.TickerSequence = 30;
  const auto& teams = games.league().teams;
  std::vector<int> others;
  for (int t : teams)
    if (t != s->SideTeams[1] && t != s->SideTeams[2]) others.push_back(t);
  ASSERT_GE(others.size(), 2u);
  TickerRecord r;
  r.Sequence = 30;
  r.GameDate = {2, 7};
  r.Period = 3;
  // The clock counts tenths of a second: 3420 is 342 seconds, shown as 5:42 in the first line.
  r.GameClock = 3420;
  r.Teams = {static_cast<std::int16_t>(others[0]), static_cast<std::int16_t>(others[1])};
  r.Scores = {61, 58};
  r.Text = "Jones(XYZ) 22 Pts";
  // Written before the tabs are shown, so that the first drawing already finds it.
  AppendTickerRecord(s->league.LeagueFolder, r);

  ui::GameInfoTabs tabs(*s);
  tabs.resize(332, 293);
  s->settings.SettingsRecord.GameScreenTab = 4;
  tabs.show();
  tabs.Show(*s);
  const ScoreTickerView& view = tabs.Ticker()->View();
  ASSERT_TRUE(view.Drawn);
  ASSERT_EQ(view.Lines.size(), 4u);
  EXPECT_EQ(view.Lines[0].Caption, " 3    5:42");
  // The caption is a blank, the trimmed city and the score. The first team's 61 belongs to this
  // line.
  EXPECT_EQ(view.Lines[1].Caption, " " + Trim(s->league.TeamTable[static_cast<std::size_t>(others[0])].City) + " 61");
  Save(&tabs, "ticker-tab");
}

TEST_F(CourtWidgetTest, LabelViewShowsThePanelAndOpensTheClickedPlayer) {
  // The lowered energy is set before the panel is shown; the row of this player is then expected
  // in italics.
  s->game.Player(1, s->game.Side(1).OnCourtLineups[2]).PlayerEnergy = 70;
  ui::GameBoxPanel panel(1);
  panel.resize(296, 367);
  panel.show();
  panel.Show(*s);
  ui::BoxLabelPanel* labels = panel.Labels();
  ASSERT_FALSE(labels->Rows().empty());
  EXPECT_EQ(labels->geometry(), panel.rect());
  const BoxLabelRow* second = nullptr;
  // The row is found by its label number and not by its index, since the list may hold other rows
  // before it. The pointer is good as long as the rows are not rebuilt.
  for (const BoxLabelRow& row : labels->Rows())
    if (row.Label == 2) second = &row;
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Italic);
  EXPECT_EQ(second->Slot, s->game.Side(1).OnCourtLineups[2]);

  int clickedSlot = 0;
  QObject::connect(&panel, &ui::GameBoxPanel::playerClicked, [&clickedSlot](int, int slot) { clickedSlot = slot; });
  // Rows are measured in fifteenths of a pixel. A row at top 300 with height 240 is hit at (300 +
  // 120) / 15 = 28 pixels down, its middle, and 20 pixels in from its left edge.
  const QPointF at(second->Left / 15.0 + 20, (second->Top + second->Height / 2.0) / 15.0);
  QMouseEvent click(QEvent::MouseButtonPress, at, labels->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers the press before it returns, so the slot is already known on the next line.
  QApplication::sendEvent(labels, &click);
  EXPECT_EQ(clickedSlot, second->Slot);
  Save(&panel, "box-label-view");
}

TEST_F(CourtWidgetTest, TheGameScreenShowsTheCourt) {
  ScriptedDesktop desktop;
  auto* screen = new ui::GameScreen(*s, desktop);
  screen->resize(1280, 960);
  screen->show();
  s->game.GameState = "OFFENSE";
  screen->RefreshGameScreen(*s);
  ui::CourtWidget* court = screen->Court();
  ASSERT_NE(court, nullptr);
  EXPECT_EQ(court->Scene().Redraw, CourtRedraw::Drawn);
  EXPECT_TRUE(court->isVisible());
  Save(screen, "game-screen-court");
  // The screen holds references to the session and the desktop, so it is deleted while both still
  // exist. Objects that asked to be deleted later are then cleared by the line below.
  delete screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CourtWidgetTest, TheGameScreenShowsTheFullCourtFormation) {
  // Set before the screen is built, so that it starts out with the full court.
  s->settings.SettingsRecord.CourtSize = 1;
  s->game.GameSessionOpen = true;
  for (int p = 1; p <= 5; ++p)
    s->game.Player(1, s->game.Side(1).OnCourtLineups[static_cast<std::size_t>(p)]).ShotSpots =
        std::array<std::int16_t, 6>{0, 305, 303, 307, 101, 104}[static_cast<std::size_t>(p)];
  ScriptedDesktop desktop;
  auto* screen = new ui::GameScreen(*s, desktop);
  screen->resize(1280, 960);
  screen->show();
  s->game.GameState = "OFFENSE";
  s->game.OffenseSide = 1;
  s->game.DefenseSide = 2;
  screen->RefreshGameScreen(*s);
  ui::CourtWidget* court = screen->Court();
  ASSERT_NE(court, nullptr);
  // The refresh was the first drawing and measured the labels; this second one places the markers
  // by those sizes.
  court->Redraw(*s, "", NoWaitPacer::Instance(), {});
  const CourtScene& scene = court->Scene();
  ASSERT_EQ(scene.Redraw, CourtRedraw::Drawn);
  // The offence at the left basket, each on the floor spot of his shot.
  const CourtValues& v = court->DisplayState().values;
  // Place 1 was given spot 305 and place 4 spot 101, so their labels must sit at the coordinates
  // the court lists for these spots.
  EXPECT_EQ(scene.Olab[1].Left, v.FloorSpotX[305]);
  EXPECT_EQ(scene.Olab[4].Top, v.FloorSpotY[101]);
  // The visitor attacks the left basket, so all five labels start left of the centre line.
  for (int p = 1; p <= 5; ++p) EXPECT_LT(scene.Olab[static_cast<std::size_t>(p)].Left, v.Geometry.CourtCentreX) << p;
  Save(screen, "game-screen-full-court");
  delete screen;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
