// The other games' score ticker: the three passes over the ticker file and the schedule, the
// clock texts, the file's record limit and the entries' layout.
#include <gtest/gtest.h>

#include <fstream>

#include "session/Session.h"
#include "data/Ticker.h"
#include "game/ScoreTicker.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

class ScoreTickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = MakeTestGame();
    s->league.LeagueFolder = FreshFolder("ticker").string() + "/";
    s->game.GameMode = "L";
    s->league.RulesRecord.ScoreTicker = 1;
    s->league.RulesRecord.DisplayTenths = 0;
    s->game.SeasonMonth = 3;
    s->game.GameDay = 12;
    s->game.GameMonth = 1;
    s->game.TickerSequence = 20;
    s->SideTeams[1] = 1;
    s->SideTeams[2] = 2;
    for (int t = 1; t <= 12; ++t) {
      TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(t)];
      team.City = "City" + std::to_string(t) + "  ";
      team.BackColor = 0x100 * t;
      team.ForeColor = t;
    }
    area.TabShown = 4;
    area.LineHeight = 200;
  }
  static TickerRecord Record(int sequence, int visitor, int home, int over = 0, int day = 12) {
    TickerRecord r;
    r.Sequence = static_cast<std::uint8_t>(sequence);
    r.GameDate = {3, static_cast<std::uint8_t>(day)};
    r.Period = 2;
    r.GameClock = 3425;  // 5:42.5
    r.GameOver = static_cast<std::uint8_t>(over);
    r.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    r.Scores = {static_cast<std::int16_t>(40 + visitor), static_cast<std::int16_t>(50 + home)};
    r.Text = "  Smith(ABC) 20 Pts";
    return r;
  }
  void AddScheduleGame(int visitor, int home, int month = 1, int day = 12) {
    if (s->league.ScheduleTable.empty()) s->league.ScheduleTable.resize(1);
    ScheduleGameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    s->league.ScheduleTable.push_back(g);
    s->league.ScheduleCount = static_cast<int>(s->league.ScheduleTable.size()) - 1;
  }
  std::vector<std::string> Captions(const ScoreTickerView& v) {
    std::vector<std::string> out;
    for (const TickerLine& l : v.Lines) out.push_back(l.Caption);
    return out;
  }

  std::unique_ptr<Session> s;
  ScoreTickerArea area;
};

TEST_F(ScoreTickerTest, GamesInProgressFinalAndLater) {
  const std::vector<TickerRecord> records = {
      Record(19, 3, 4),        // teams 3 and 4 one step behind ...
      Record(20, 3, 4),        // ... and at this game's step: in progress
      Record(20, 3, 4),        // a second record of the same game is skipped
      Record(20, 5, 6, 1),     // over at this step: final, not in progress
      Record(18, 7, 8, 1),     // over earlier: final
      Record(25, 9, 10, 1),    // over, but later in its own play: not yet
      Record(20, 1, 11),       // the current game's team: never listed
      Record(20, 11, 12, 0, 13),  // another day
  };
  AddScheduleGame(9, 10);   // later: no record reached yet
  AddScheduleGame(3, 4);    // already listed
  AddScheduleGame(2, 12);   // the current game's team
  AddScheduleGame(11, 12, 2, 12);  // another month
  const ScoreTickerView v = BuildScoreTicker(*s, area, records);
  ASSERT_TRUE(v.Shown && v.Drawn);
  const std::vector<std::string> expected = {
      " 2    5:42", " City3 43", " City4 54", "   Smith(ABC) 20 Pts" + std::string(11, ' '),
      "Final",       " City5 45", " City6 56", " Smith(ABC) 20 Pts",
      "Final",       " City7 47", " City8 58", " Smith(ABC) 20 Pts",
      "Later",       "    City9", " @City10",
  };
  EXPECT_EQ(Captions(v), expected);
  // Layout: headings white on black, bold and centred, one empty line between entries; team
  // lines in each team's home colours; notes black on the area's colour.
  EXPECT_EQ(v.Lines[0].Top, 90);
  EXPECT_EQ(v.Lines[1].Top, 290);
  EXPECT_EQ(v.Lines[4].Top, v.Lines[3].Top + 400);
  EXPECT_EQ(v.Lines[13].Top, v.Lines[12].Top + 200);
  EXPECT_TRUE(v.Lines[0].Bold && v.Lines[0].Centred);
  EXPECT_EQ(v.Lines[0].ForeColor, 0xFFFFFF);
  EXPECT_EQ(v.Lines[0].BackColor, 0);
  EXPECT_EQ(v.Lines[1].ForeColor, 0x300);
  EXPECT_EQ(v.Lines[1].BackColor, 3);
  EXPECT_FALSE(v.Lines[1].Bold || v.Lines[1].Centred);
  EXPECT_EQ(v.Lines[3].BackColor, area.BackColor);
  EXPECT_TRUE(v.Lines[3].Centred);

  // Scrolling moves the whole list up by 1.2 lines a step.
  area.ScrollValue = 1;
  EXPECT_EQ(BuildScoreTicker(*s, area, records).Lines[0].Top, 90 - 240);
}

TEST_F(ScoreTickerTest, NothingWithoutTheOptionInExhibitionsOrOnAnotherTab) {
  const std::vector<TickerRecord> records = {Record(20, 3, 4)};
  s->league.RulesRecord.ScoreTicker = 0;
  ScoreTickerView v = BuildScoreTicker(*s, area, records);
  EXPECT_FALSE(v.Shown);
  EXPECT_TRUE(v.Lines.empty());
  s->league.RulesRecord.ScoreTicker = 1;
  s->game.GameMode = "E";
  EXPECT_FALSE(BuildScoreTicker(*s, area, records).Shown);
  s->game.GameMode = "L";
  area.TabShown = 2;
  v = BuildScoreTicker(*s, area, records);
  EXPECT_TRUE(v.Shown);
  EXPECT_FALSE(v.Drawn);
  EXPECT_TRUE(v.Lines.empty());
}

TEST_F(ScoreTickerTest, ClockTexts) {
  struct Case {
    int tenths;
    bool displayTenths;
    const char* text;
  };
  const Case cases[] = {
      {3, false, ":01"},     {3, true, "00.3"},      {653, true, "1:05.3"}, {1253, true, "2:05"},
      {653, false, "1:05"},  {605, false, "1:01"},   {450, false, ":45"},   {453, true, "45.3"},
      {70, true, "07.0"},    {3420, false, "5:42"},  {0, false, ":00"},     {6000, false, "10:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(TickerClockText(c.tenths, c.displayTenths), c.text) << c.tenths;
}

TEST_F(ScoreTickerTest, FileOfMoreThan34000RecordsIsEmptiedFirst) {
  const std::string file = s->league.LeagueFolder + "ZoTicker";
  auto writeRecords = [&file](long long count, const TickerRecord& last) {
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      const std::string blank((count - 1) * 50, '\0');
      out.write(blank.data(), static_cast<std::streamsize>(blank.size()));
    }
    AppendTickerRecord(std::filesystem::path(file).parent_path().string() + "/", last);
  };
  writeRecords(34000, Record(20, 3, 4));
  const auto kept = std::filesystem::file_size(file);
  ScoreTickerView v = DisplayScoreTicker(*s, area);
  EXPECT_FALSE(v.Emptied);
  ASSERT_FALSE(v.Lines.empty());
  EXPECT_EQ(v.Lines[1].Caption, " City3 43");
  EXPECT_EQ(std::filesystem::file_size(file), kept);

  writeRecords(34001, Record(20, 3, 4));
  AddScheduleGame(5, 6);
  v = DisplayScoreTicker(*s, area);
  EXPECT_TRUE(v.Emptied);
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(Captions(v), (std::vector<std::string>{"Later", "    City5", " @City6"}));

  // Another tab: the file is not touched.
  writeRecords(34001, Record(20, 3, 4));
  const auto full = std::filesystem::file_size(file);
  area.TabShown = 1;
  DisplayScoreTicker(*s, area);
  EXPECT_EQ(std::filesystem::file_size(file), full);
}

}  // namespace
}  // namespace zo::test
