/*
 * Checks how a clock in tenths of a second becomes text, and how an injury on the play is written
 * into the narration lines. The clock table pins down GameClockText on its own; the fixture tests
 * then compare FormatGameClock with it for the clock, play time and display rule held in the
 * session. The injury tests script the random draws in the order DescribeInjuryOnPlay takes them,
 * so changing that order changes the expected text.
 */
#include "engine/ClockText.h"

#include <string>

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

TEST(GameClockText, TableOfClockValues) {
  struct Case {
    int tenths;
    const char* withTenths;
    const char* withoutTenths;
  };
  // Tenths appear only below two minutes: 1199 is "1:59.9" but 1200 is "2:00". Without tenths the
  // seconds are cut, not rounded (599 gives ":59"), except that a fraction over zero whole seconds
  // shows as 1: 605 is 1:00.5 and gives "1:01", while 643 gives "1:04". A negative clock reads as
  // zero.
  const Case cases[] = {
      {0, "00.0", ":00"},       {4, "00.4", ":01"},      {5, "00.5", ":01"},        {73, "07.3", ":07"},
      {100, "10.0", ":10"},     {599, "59.9", ":59"},    {600, "1:00.0", "1:00"},   {605, "1:00.5", "1:01"},
      {643, "1:04.3", "1:04"},  {1199, "1:59.9", "1:59"}, {1200, "2:00", "2:00"},   {1205, "2:00", "2:01"},
      {1270, "2:07", "2:07"},   {7050, "11:45", "11:45"}, {7195, "11:59", "11:59"}, {7200, "12:00", "12:00"},
      {-5, "00.0", ":00"},
      // Minutes of one, two and more digits.
      {5999, "9:59", "9:59"},   {6000, "10:00", "10:00"}, {32767, "54:36", "54:36"}, {59999, "99:59", "99:59"},
      {60000, "100:00", "100:00"}, {600015, "1000:01", "1000:01"}, {600005, "1000:00", "1000:01"},
      {2147483647, "3579139:24", "3579139:24"},  // the widest clock of all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenths);
    EXPECT_EQ(GameClockText(c.tenths, true), c.withTenths);
    EXPECT_EQ(GameClockText(c.tenths, false), c.withoutTenths);
  }
}

class ClockAndInjuryTest : public ResolutionFixture {};

// The event happens at the game clock less the time the play used.
TEST_F(ClockAndInjuryTest, FormatGameClockTakesThePlayTimeOff) {
  s->game.GameClock = 7200;
  s->game.PlayTime = 150;
  EXPECT_EQ(FormatGameClock(*s), "11:45");
  s->game.GameClock = 12;
  // 12 - 7 leaves 5 tenths: "00.5" with tenths, and ":01" once the rule is off, since a running
  // clock must not read as zero.
  s->game.PlayTime = 7;
  EXPECT_EQ(FormatGameClock(*s), "00.5");
  s->league.RulesRecord.DisplayTenths = 0;
  EXPECT_EQ(FormatGameClock(*s), ":01");
}

// Each call gives the text of its own moment and rule, whatever the call before asked for.
TEST_F(ClockAndInjuryTest, FormatGameClockFollowsEveryMomentAndRule) {
  struct Call {
    int gameClock, playTime, displayTenths;
  };
  const Call calls[] = {
      {7200, 150, 1}, {7200, 150, 1}, {7050, 0, 1},  // the same moment twice, then asked another way
      {12, 7, 1},     {12, 7, 0},     {12, 7, 1},    // the same moment under both rules
      {605, 0, 1},    {605, 0, 0},    {5, 5, 1},     {0, 0, 1}, {6000, 600, 0}, {6000, 0, 0},
  };
  for (const Call& c : calls) {
    s->game.GameClock = static_cast<std::int16_t>(c.gameClock);
    s->game.PlayTime = static_cast<std::int16_t>(c.playTime);
    s->league.RulesRecord.DisplayTenths = static_cast<std::uint8_t>(c.displayTenths);
    SCOPED_TRACE(c.gameClock - c.playTime);
    SCOPED_TRACE(c.displayTenths);
    EXPECT_EQ(FormatGameClock(*s), GameClockText(c.gameClock - c.playTime, c.displayTenths != 0));
  }
}

TEST_F(ClockAndInjuryTest, InjuryLinesStartANewSetOfLines) {
  PlayByPlayBuffer& lines = s->game.Lines;
  lines.OpenLine("an earlier line");
  lines.PlayByPlaySpeechLines[1] = "spoken";
  lines.PlayByPlaySpeechCodes[1] = 9;
  // The first draw picks the remark, the second whether the phrase table replaces it. Only a 1
  // does, so 2 keeps remark 1.
  rng->N(1, 10).N(2, 5);
  DescribeInjuryOnPlay(*s, "John Smith", 2);
  EXPECT_EQ(lines.PlayByPlayLineCount, 2);
  EXPECT_EQ(lines.Text(1), "John Smith was hurt on the play");
  EXPECT_EQ(lines.PlayByPlaySpeechLines[1], "John Smith was hurt on the play");
  EXPECT_EQ(lines.PlayByPlaySpeechCodes[1], 71);
  EXPECT_EQ(lines.LineEventCodes[1], 71);
  EXPECT_EQ(lines.LineSides[1], 2);
  EXPECT_EQ(lines.Text(2), "Injury timeout");
  EXPECT_EQ(lines.LineSides[2], 2);
  EXPECT_EQ(lines.LineSoundCodes[2], 22);
  // The timeout line is not spoken: it carries a sound code, with no speech text and a speech code
  // of 0.
  EXPECT_EQ(lines.PlayByPlaySpeechCodes[2], 0);
  EXPECT_EQ(lines.PlayByPlaySpeechLines[2], "");
}

TEST_F(ClockAndInjuryTest, InjuryRemarks) {
  // Entry draw - 1 belongs to each draw. Some remarks repeat, so " is hurt" comes up on 4, 9 and
  // 10.
  const char* remarks[] = {" was hurt on the play", " is down",          " is injured", " is hurt",
                           " appears to be injured", " appears to be hurt", " is in pain", " is injured",
                           " is hurt",              " is hurt"};
  for (int draw = 1; draw <= 10; ++draw) {
    SCOPED_TRACE(draw);
    // No reset is needed between draws, because each call starts its lines afresh and the count
    // stays 2.
    rng->N(draw, 10).N(5, 5);
    DescribeInjuryOnPlay(*s, "Al Jones", 1);
    EXPECT_EQ(s->game.Lines.Text(1), std::string("Al Jones") + remarks[draw - 1]);
    EXPECT_EQ(s->game.Lines.PlayByPlayLineCount, 2);
  }
}

// One line in five uses the phrase table's remark (its built-in text without a table), in
// the variant the narration's variety draws.
TEST_F(ClockAndInjuryTest, InjuryLineFromThePhraseTable) {
  // The remark is drawn even though the table's text then replaces it. A variety draw of 30 lies
  // below the 51 to 90 band, so no variant draw follows.
  rng->N(4, 10).N(1, 5).N(30, 100);
  DescribeInjuryOnPlay(*s, "John Smith", 1);
  EXPECT_EQ(s->game.Lines.Text(1), "John Smith is hurting");
  EXPECT_EQ(s->game.Lines.PlayByPlaySpeechLines[1], "John Smith is hurting");

  // The variant is the first index: a draw of 2 gives 1 + 2 = 3. The entry holds neither the name
  // nor a leading space; both are added when the line is built.
  s->league.Phrases.NarrationPhrases[3][243] = "is favoring his knee";
  rng->N(4, 10).N(1, 5).N(70, 100).N(2, 4);  // variety 0: 51..90 gives variant 1 + R4
  DescribeInjuryOnPlay(*s, "John Smith", 1);
  EXPECT_EQ(s->game.Lines.Text(1), "John Smith is favoring his knee");
}

}  // namespace
}  // namespace zo::test
