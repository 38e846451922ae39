/*
 * Checks how narration text becomes speech: words are rewritten through the session's
 * pronunciation pairs and then by built-in rules, and the result goes to the speech device with
 * the narrator's settings. The fixture puts a recording device in the session, so the tests read
 * back what would have been heard. SpeakText is checked for both the rewriting and the conditions
 * that silence it. The last tests take the pairs through their CSV file, from saving and loading
 * down to the splitting of fields.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/Cp1252.h"
#include "data/Paths.h"
#include "narration/NarratorVoice.h"
#include "support/RecordingSpeech.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::RecordingSpeech;

namespace {

struct Voice : ::testing::Test {
  std::unique_ptr<Session> s = test::MakeTestGame();
  RecordingSpeech speech;
  void SetUp() override {
    s->speech = &speech;
    s->game.GameClock = 3000;  // well into the first period
  }
  void Pair(std::string word, std::string spoken) { s->narratorTranslations.Add(std::move(word), std::move(spoken)); }
};

}  // namespace

// Pairs match whole blank-separated words without regard to case. "Nguyen," and "Nguyen's"
// therefore stay as they are, and the two-word pair never matches.
TEST_F(Voice, WordsAreRewrittenByThePairsThenTheBuiltInRules) {
  Pair("Nguyen", "win");
  Pair("Ka", "Kah");
  Pair("Kah", "Kaah");  // pairs chain in table order
  Pair("jr", "junior");  // a pair comes before the built-in rule
  Pair("two words", "never");
  // The expected texts start with one blank, and a dropped word leaves its own blank behind:
  // "Smith Sr. and" becomes " Smith  and". "Ka" becomes "Kah" by the second pair and "Kaah" by the
  // third.
  const std::pair<const char*, const char*> cases[] = {
      {"NGUYEN scores", " win scores"},
      {"Nguyen, Nguyen. Nguyen's", " Nguyen, Nguyen. Nguyen's"},
      {"Ka shoots", " Kaah shoots"},
      {"Smith Jr with it", " Smith junior with it"},
      {"Smith Sr. and Jones III", " Smith  and Jones "},
      {"his 1st 2nd 3rd 8th 10th 11th 21st", " his first second third eighth tenth 11th 21st"},
      {"9 rebounded", " nine re-bounded"},
      {"two words", " two words"},
      {"Pryce(12) wow!! (4) end", " Pryce wow  end"},
      {"  a  b  ", " a  b"},
      {"Boston - Denver", " Boston - Denver"},  // a dash is joined only at the opening tip
  };
  for (auto [text, spoken] : cases) EXPECT_EQ(ApplyNarratorTranslations(*s, text), spoken) << text;
}

TEST_F(Voice, ADashIsSpokenAsAndOnlyInTheFirstSecondOfTheGame) {
  s->game.Period = 1;
  // The clock counts down in tenths of a second, 600 to the minute. With 12-minute periods this is
  // 7190, the last tick at which the dash is joined; 7189 is already too late.
  s->game.GameClock = static_cast<std::int16_t>(s->league.RulesRecord.MinutesPerPeriod * 600 - 10);
  EXPECT_EQ(ApplyNarratorTranslations(*s, "Boston - Denver"), " Boston and Denver");
  s->game.GameClock -= 1;
  EXPECT_EQ(ApplyNarratorTranslations(*s, "Boston - Denver"), " Boston - Denver");
  EXPECT_EQ(ApplyNarratorTranslations(*s, "Smith-Jones"), " Smith-Jones");
}

// The text is 4001 characters long. Its "8th" stays unspoken as "eighth", and even the usual
// leading blank is missing.
TEST_F(Voice, AVeryLongTextIsOnlyTrimmed) {
  std::string text = " ";
  for (int k = 0; k < 1000; ++k) text += "8th ";
  const std::string spoken = ApplyNarratorTranslations(*s, text);
  EXPECT_EQ(spoken.substr(0, 8), "8th 8th ");
  EXPECT_NE(spoken.back(), ' ');
}

// The settings fall into three bands: below 5 gives -1, 5 to 15 gives 0, and 16 upwards gives 1.
TEST(NarratorRate, AHigherSpeedSettingIsAFasterVoice) {
  const std::pair<int, int> cases[] = {{0, -1}, {4, -1}, {5, 0}, {10, 0}, {15, 0}, {16, 1}, {20, 1}};
  for (auto [speed, rate] : cases) EXPECT_EQ(NarratorRate(speed), rate) << speed;
}

TEST_F(Voice, SpeakTextUsesTheNarratorSettingsAndGivesBackTheRewrittenText) {
  auto& set = s->settings.SettingsRecord;
  set.Narrator = 1;
  set.NarratorVoice = 1;
  set.NarratorSpeed = 20;
  set.NarratorVolume = 70;
  s->game.GameSessionOpen = true;
  // SpeakText rewrites its argument in place, so the caller needs a string of its own.
  std::string text = "his 8th foul!";
  SpeakText(*s, text, kSpeakPurgeFirst);
  EXPECT_EQ(text, " his eighth foul");
  ASSERT_EQ(speech.spoken.size(), 1u);
  EXPECT_EQ(speech.spoken[0], (RecordingSpeech::Spoken{" his eighth foul", kSpeakPurgeFirst, 1, 70}));
  EXPECT_EQ(speech.voice, 1);

  // A voice setting beyond the installed voices still speaks, with the system's voice.
  set.NarratorVoice = 7;
  std::string again = "again";
  SpeakText(*s, again, kSpeakQueued);
  EXPECT_EQ(speech.spoken.size(), 2u);
}

TEST_F(Voice, NothingIsSpokenWhileAGameSessionSaysNo) {
  auto& set = s->settings.SettingsRecord;
  Game& g = s->game;
  struct Case {
    bool session;
    int narrator;
    const char* simulateTo;
    int manual;
    bool spoken;
  };
  // Within a session, speech needs the narrator on, "NONE" as the target and no manual entry; rows
  // two to four each break one of these. The last row breaks all three but has no session.
  const Case cases[] = {
      {true, 1, "NONE", 0, true},   {true, 0, "NONE", 0, false}, {true, 1, "END", 0, false},
      {true, 1, "NONE", 1, false},  {false, 0, "END", 1, true},  // outside a game the switch is not asked
  };
  for (const Case& c : cases) {
    speech.spoken.clear();
    g.GameSessionOpen = c.session;
    set.Narrator = static_cast<std::uint8_t>(c.narrator);
    g.SimulateToTarget = c.simulateTo;
    g.ManualEntryMode = static_cast<std::int16_t>(c.manual);
    std::string text = "hello";
    SpeakText(*s, text, kSpeakAndWait);
    EXPECT_EQ(speech.spoken.size(), c.spoken ? 1u : 0u) << c.session << c.narrator << c.simulateTo << c.manual;
  }
  // The last case left the session closed, so only the empty text can keep this call silent.
  speech.spoken.clear();
  std::string empty;
  SpeakText(*s, empty, kSpeakAndWait);
  EXPECT_TRUE(speech.spoken.empty());
}

TEST_F(Voice, ThePronunciationFileKeepsCommasQuotesAndAccentsThroughASaveAndReload) {
  std::filesystem::create_directories(NarratorTranslationsPath(*s).parent_path());
  Pair("Smith, Jr.", "Smith junior");
  Pair("Jos\xC3\xA9", "ho say");  // an accented letter: one byte on file
  Pair("say \"hi\"", " padded ");
  Pair("plain", "");
  ASSERT_TRUE(SaveNarratorTranslations(*s));

  // The raw bytes are compared because a reload alone would not show the quoting or the one-byte
  // accent.
  const std::string bytes = ReadWholeFile(NarratorTranslationsPath(*s));
  EXPECT_NE(bytes.find("\"Smith, Jr.\",Smith junior\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(Utf8ToCp1252("Jos\xC3\xA9,ho say\r\n")), std::string::npos);

  // The copied settings lead the second session to the same file.
  Session other;
  other.settings = s->settings;
  LoadNarratorTranslations(other);
  EXPECT_EQ(other.narratorTranslations.Pairs, s->narratorTranslations.Pairs);
  // A second load appends the pairs again.
  LoadNarratorTranslations(other);
  // Four pairs from each of the two loads; duplicates are kept.
  EXPECT_EQ(other.narratorTranslations.NarratorTranslationCount(), 8);
}

TEST_F(Voice, AShortOrMissingPronunciationFileIsIgnored) {
  Session fresh;
  fresh.settings.SoundsFolder = test::FreshFolder("sounds").string() + "/";
  LoadNarratorTranslations(fresh);  // no file
  EXPECT_EQ(fresh.narratorTranslations.NarratorTranslationCount(), 0);
  std::filesystem::create_directories(NarratorTranslationsPath(fresh).parent_path());
  SaveWholeFile(NarratorTranslationsPath(fresh), "ab,cd\r\n");
  LoadNarratorTranslations(fresh);
  EXPECT_EQ(fresh.narratorTranslations.NarratorTranslationCount(), 0);
}

// Line ends separate fields just as commas do, and the empty line adds none. Blanks around a plain
// field are trimmed, those inside quotes stay, and a doubled quote is read as one.
TEST(PronunciationCsv, FieldsAreReadAsAStreamTwoAtATime) {
  const std::vector<std::string> fields = ParseCsvFields("  a , b \r\n\r\n\"x,\"\"y\"\" \",z\nlone\n");
  EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "x,\"y\" ", "z", "lone"}));
}
