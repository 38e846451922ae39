// What every describer shares: the phrase lookup, the writing of lines and spoken lines, the
// bound of the line buffer, and the changes the narration makes to the game.
#include <gtest/gtest.h>

#include <limits>

#include "session/GameAccess.h"
#include "engine/Recorder.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct Basics : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;

  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(Basics, APhraseTakesAFreshVariantDrawEachTime) {
  NarrationContext n(*s);
  Phrase(rng, 5);
  Phrase(rng, 1);
  Phrase(rng, 3);
  Phrase(rng, 3);
  EXPECT_EQ(n.Phrase(41), "p41v5");
  EXPECT_EQ(n.Phrase(41), "shoots the jump shot");
  EXPECT_EQ(n.Phrase(41), " p41v3");  // as stored
  EXPECT_EQ(n.PhraseTrimmed(41), "p41v3");

  // With the usual variety the draw is skewed towards variant 1.
  s->settings.SettingsRecord.PhraseVariety = 0;
  rng.N(50, 100).N(60, 100).N(2, 4);
  EXPECT_EQ(n.Phrase(63), "no good");
  EXPECT_EQ(n.Phrase(63), " p63v3");
}

TEST_F(Basics, WithoutAPhraseFileTheBuiltInTextsStand) {
  s->league.Phrases = NarrationPhraseTables{};
  NarrationContext n(*s);
  Phrase(rng, 7);
  EXPECT_EQ(n.Phrase(85), "there's a whistle");
  Phrase(rng, 2);
  EXPECT_EQ(n.Phrase(299), "");  // a phrase without a built-in text
  EXPECT_EQ(n.MissPhrase(2), "won't go");
  EXPECT_EQ(n.MissPhrase(15), "no good");
}

TEST(NumberPieces, AreWrittenAsThePlainConversionWritesThem) {
  struct Case {
    long long value;
    bool blank;
    const char* text;
  };
  const Case cases[] = {{0, false, "0"},     {7, true, " 7"},      {10, false, "10"},   {42, true, " 42"},
                        {99, false, "99"},   {100, true, " 100"},  {999, false, "999"}, {1000, true, " 1000"},
                        {123456, false, "123456"}, {-1, true, "-1"}, {-45, false, "-45"},
                        {std::numeric_limits<long long>::min(), true, "-9223372036854775808"}};
  for (const Case& c : cases) {
    // After a text of every length around the string's inline room and a growth step, so a
    // piece written past its end would show in the text or its length.
    for (std::size_t before = 0; before <= 40; ++before) {
      std::string text(before, 'x');
      AppendPiece(text, Num{c.value, c.blank});
      EXPECT_EQ(text, std::string(before, 'x') + c.text) << c.value << " after " << before;
      text += '|';
      EXPECT_EQ(text.size(), before + std::char_traits<char>::length(c.text) + 1);
    }
  }
}

TEST(CharacterCounts, MoreCharsThanAgreesWithTheCount) {
  // Plain texts, and texts whose first byte past plain ASCII is early, late or at the edge of
  // the bytes looked at (a character of two, three or four bytes; a stray continuation byte).
  const std::string texts[] = {"",
                               "Ray",
                               "Ford",
                               "Bulls with a 7 point lead",
                               "he's posting up Okafor and Okafor is leaning on him",
                               "M\xC3\xBCller",
                               "\xC3\x89mile",
                               "Ng\xC3\xB4",
                               "abc\xE2\x82\xAC",
                               "abcdefghi\xC3\xA9",
                               "ab\xF0\x9F\x8F\x80" "cd",
                               "\x80\x80\x80\x80x",
                               std::string(40, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"};
  for (const std::string& text : texts)
    for (std::size_t n = 0; n <= 50; ++n)
      EXPECT_EQ(MoreCharsThan(text, n), Len(text) > n) << text << " over " << n;
}

TEST_F(Basics, LinesAreBuiltFromPiecesAndSpokenLinesArePadded) {
  NarrationContext n(*s);
  n.Open("  scores ", Num{12}, ' ', Num{5, true}, Num{-3, true}, NamePiece{"Idris", "Dunmore"}, "  ");
  EXPECT_EQ(n.Line(), "  scores 12  5-3Idris Dunmore  ");
  n.TrimLine();
  n.Prefix("Dunmore");
  n.AddFigure(7);
  EXPECT_EQ(n.Line(), "Dunmore scores 12  5-3Idris Dunmore (7)");
  n.Set("");
  EXPECT_TRUE(n.LineIsBlank());

  // Spoken lines are 100 characters, counted as characters, cut between characters.
  n.Spoken("Müller");
  const std::string& spoken = g.Lines.PlayByPlaySpeechLines[1];
  EXPECT_EQ(Len(spoken), 100u);
  EXPECT_EQ(spoken.substr(0, 7), "Müller");
  std::string longText(99, 'a');
  longText += "éé";
  n.Spoken(longText);
  EXPECT_EQ(spoken, std::string(99, 'a') + "é");
}

// A padded text is as many characters wide as asked wherever its multi-byte characters lie:
// within its first eight bytes, in the bytes after its last whole eight, or in a short text.
TEST(AssignFixed, PadsToTheWidthInCharactersWhereverTheWideOnesLie) {
  const std::string_view texts[] = {"", "abc", "\xC3\xA9", "abc\xC3\xA9", "abcdefg\xC3\xA9", "abcdefgh\xC3\xA9",
                                    "abcdefghijklmno\xC3\xA9", "\xC3\xA9" "abcdefghij", "abcdefghijk",
                                    "abcdefgh\xE2\x82\xAC" "abcd"};
  for (const std::string_view text : texts) {
    std::string fixed;
    AssignFixed(fixed, text, 20);
    EXPECT_EQ(Len(fixed), 20u) << text;
    EXPECT_EQ(fixed.substr(0, text.size()), text);
    std::string inPlace(text);
    FixWidth(inPlace, 20);
    EXPECT_EQ(inPlace, fixed) << text;
  }
}

// A full name is the two trimmed names; it fits when the two have at most 15 characters
// together, counted as characters, not bytes.
TEST(FullName, TrimsBothNamesAndCountsCharactersToFit) {
  struct Case {
    const char* first;
    const char* shortName;
    const char* full;
    bool fits;
  };
  const Case cases[] = {
      {"  Idris   ", "Dunmore     ", "Idris Dunmore", true},
      {"Maximilia", "Okonkw", "Maximilia Okonkw", true},         // 15 exactly
      {"Maximilian", "Okonkwo", "Maximilian Okonkwo", false},    // 17
      {"Jérôme", "Ballards", "Jérôme Ballards", true},           // 16 bytes, 14 characters
      {"Jérôme", "Castellano", "Jérôme Castellano", false},      // 16 characters
      {"", "Dunmore", " Dunmore", true},  // a missing first name still leaves the blank
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.FirstName = c.first;
    p.ShortName = c.shortName;
    bool fits = !c.fits;
    std::string text;
    AppendPiece(text, FullName(p, &fits));
    EXPECT_EQ(text, c.full);
    EXPECT_EQ(fits, c.fits) << c.full;
  }
}

// The padded fields of the records trimmed at both ends, the trailing blanks eight at a time:
// the same text as TrimView, within the field.
TEST(TrimPaddedView, AnswersAsTrimView) {
  const char* cases[] = {
      "", " ", "        ", "Ashbury", "Ashbury        ", "  Ashbury      ", "         Ashbury",
      "Port C L       ", "Van Der Berg            ", " a b c d e f g h ", "New Kestrel Falls       x",
  };
  for (const char* c : cases) {
    const std::string_view text = c;
    EXPECT_EQ(TrimPaddedView(text), TrimView(text)) << '"' << c << '"';
    const std::string_view trimmed = TrimPaddedView(text);
    if (!trimmed.empty()) { EXPECT_EQ(trimmed.data(), text.data() + text.find_first_not_of(' ')) << '"' << c << '"'; }
  }
}

// A name put in place of another is the new text whole, whatever the old one was, in the
// storage the old one had when it is large enough.
TEST(AssignText, ReplacesTheWholeTextInItsStorage) {
  const std::string_view before[] = {"", "Ellis,H", "Maximilian Okonkwo of Port Ashbury"};
  const std::string_view after[] = {"", "Dunmore", "J\xC3\xA9r\xC3\xB4me", "Van Der Berg of New Kestrel Falls"};
  for (const std::string_view old : before)
    for (const std::string_view text : after) {
      std::string name(old);
      name.reserve(64);
      const char* storage = name.data();
      AssignText(name, text);
      EXPECT_EQ(name, text) << '"' << old << '"';
      EXPECT_EQ(name.size(), text.size());
      EXPECT_EQ(name.data(), storage) << '"' << old << "\" to \"" << text << '"';
    }
}

// The first n characters of a text, whole UTF-8 characters: a multi-byte character at or
// around the cut stays whole, as does a stray continuation byte after the last character.
TEST(LeftView, CutsAfterTheNthWholeCharacter) {
  struct Case {
    std::string_view text;
    long long n;
    std::string_view left;
  };
  const Case cases[] = {
      {"Ashbury", 0, ""},
      {"Ashbury", -3, ""},
      {"Ashbury", 3, "Ash"},
      {"Ashbury", 7, "Ashbury"},
      {"Ashbury", 20, "Ashbury"},
      {"New Kestrel Falls   ", 15, "New Kestrel Fal"},
      {"Port C L            ", 15, "Port C L       "},
      {"Mont\xC3\xA9" "al Royal Blue", 6, "Mont\xC3\xA9" "a"},
      {"Mont\xC3\xA9" "al Royal Blue", 5, "Mont\xC3\xA9"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xC3\xA9"},
      {"Kestrel Falls \xE2\x82\xAC", 15, "Kestrel Falls \xE2\x82\xAC"},
      {"Kestrel Falls \xE2\x82\xACx", 15, "Kestrel Falls \xE2\x82\xAC"},
      {"Kestrel Falls x\x82 wide", 15, "Kestrel Falls x\x82"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftView(c.text, c.n), c.left) << c.text << " / " << c.n;
    if (!c.left.empty()) { EXPECT_EQ(LeftView(c.text, c.n).data(), c.text.data()) << c.text; }
  }
}

TEST_F(Basics, AFullBufferTakesNoMoreLines) {
  for (int line = 1; line <= PlayByPlayBuffer::kMaxLines; ++line) g.Lines.OpenLine("line");
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  g.ResultCode = "GF";
  DescribeInsideShot(*s);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, PlayByPlayBuffer::kMaxLines);
  EXPECT_EQ(g.Lines.Text(PlayByPlayBuffer::kMaxLines), "line");
}

TEST_F(Basics, TheNarrationChangesTheGameOnlyThroughItsInterface) {
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);
  shooter.Stats[1].Dunks = std::numeric_limits<std::int16_t>::max();
  shooter.Stats[2].Dunks = 3;
  CountMadeDunk(*s);
  EXPECT_EQ(shooter.Stats[1].Dunks, std::numeric_limits<std::int16_t>::max());  // saturates
  EXPECT_EQ(shooter.Stats[2].Dunks, 4);

  g.Player(2, 2).BenchTimes = 30000;
  RestAllPlayers(*s, 6000);
  EXPECT_EQ(g.Player(2, 2).BenchTimes, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(g.Player(2, 2).PlayerEnergy, 100);

  g.Play.ShotBlocked = true;
  CancelBlock(*s);
  EXPECT_FALSE(g.Play.ShotBlocked);
  EXPECT_EQ(g.Play.BlockerSlot, 0);

  g.Play.AssistedShot = true;
  RemoveAssist(*s);
  EXPECT_FALSE(g.Play.AssistedShot);
  MarkAirBall(*s);
  MarkLobPlay(*s);
  EXPECT_EQ(g.Play.AirBall, 1);
  EXPECT_EQ(g.Play.LobPlay, 1);
  SetDefender(*s, 4);
  EXPECT_EQ(g.Play.DefenderSlot, 4);
  SetBallHandler(*s, 3, 2);
  EXPECT_EQ(g.Play.BallHandlerSlot, 3);
  EXPECT_EQ(g.Play.BallHandlerPosition, 2);

  GivePossession(*s, 1);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  GivePossession(*s, 7);  // not a side: nothing changes
  EXPECT_EQ(g.OffenseSide, 1);
}

TEST_F(Basics, APlaysNarrationFlagsStartAfreshAndTheGameKeepsItsOwn) {
  g.Play.Narration.NameShooterNext = 1;
  g.Play.Narration.ShotTypeText = "set shot";
  g.Narration.CoverageWord = "TIGHT";
  g.Narration.FouledTailSpoken = 1;
  ResetPlayState(g);
  EXPECT_EQ(g.Play.Narration, NarrationPlayFlags{});
  EXPECT_EQ(g.Narration.CoverageWord, "TIGHT");  // never reset
}

}  // namespace
