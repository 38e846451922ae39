/*
 * Checks the play-by-play phrases: loading them from a narration file, repairing older texts,
 * falling back on built-in ones and saving them again. A case starts with the base file and
 * narration files cleared away, may write a narration file with chosen texts, then loads it and
 * looks texts up by phrase and variant. The files are flat tables of 300 phrases with 20 variants
 * each. Loading also writes files and can change the setting passed to it, so the order of loads
 * and file checks within a case matters.
 */
#include <gtest/gtest.h>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "data/PhraseTable.h"
#include "data/RecordFile.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Record numbers count from 1 and keep a phrase's 20 variants together: phrase 35, variant 7 is 34
// * 20 + 7 = 687, and phrase 300, variant 20 is the last, 6000.
long long Rec(int phrase, int variant) { return (phrase - 1) * 20LL + variant; }

class Phrases : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = ProgramFolder();
    // The cases share one program folder. A base or narration file left by an earlier case would
    // keep the first-run path from being taken.
    for (const auto& e : fs::directory_iterator(folder)) {
      std::string ext = e.path().extension().string();
      if (e.path().filename() == kBasePhraseFile || ext == ".ZOp" || ext == ".zop") fs::remove(e.path());
    }
  }
  // A narration file holding the given texts at (phrase, variant), blank elsewhere.
  void WriteNarration(const std::string& name, const std::vector<std::tuple<int, int, std::string>>& texts) {
    std::vector<PhraseRecord> all(6000);
    // Rec counts from 1 and the vector from 0, hence the step back by one.
    for (const auto& [p, v, t] : texts) all[Rec(p, v) - 1].Text = t;
    SaveRecords(folder / name, kPhraseRecordLength, all);
  }
  // The setting is taken by value because loading may rewrite it. Cases that check the rewritten
  // name call LoadPlayByPlayPhrases with a string of their own.
  NarrationPhraseTables Load(std::string setting = kDefaultNarrationFile) {
    NarrationPhraseTables t;
    LoadPlayByPlayPhrases(t, setting);
    return t;
  }
  fs::path folder;
};

}  // namespace

TEST_F(Phrases, FirstRunWritesBaseFileAndNarratesBuiltInTexts) {
  auto t = Load();
  // 6000 records of 40 bytes each.
  EXPECT_EQ(test::FileSize(folder / kBasePhraseFile), 240000u);
  EXPECT_TRUE(fs::exists(folder / kDefaultNarrationFile));
  // Every variant of the base file holds its phrase's text.
  RecordFile base(folder / kBasePhraseFile, kPhraseRecordLength);
  EXPECT_EQ(RTrim(base.Read<PhraseRecord>(Rec(35, 7)).Text), "drives to the basket");
  // The record keeps its 40 blanks, while Phrase returns the same entry as an empty string.
  EXPECT_EQ(base.Read<PhraseRecord>(Rec(254, 1)).Text, std::string(40, ' '));

  EXPECT_EQ(t.Phrase(1, 1), "passes to");
  EXPECT_EQ(t.Phrase(35, 7), "drives to the basket");
  EXPECT_EQ(t.Phrase(253, 20), "for the win");
  EXPECT_EQ(t.Phrase(254, 1), "");
  EXPECT_EQ(t.Phrase(300, 20), "");
  EXPECT_EQ(t.Phrase(0, 1), "");
  EXPECT_EQ(t.Phrase(301, 1), "");  // outside the table: empty, no fault
  EXPECT_EQ(t.DefaultPhrases[98], "Game Over");
  EXPECT_EQ(t.DefaultPhrases[254], "");
}

TEST_F(Phrases, WordTables) {
  auto t = Load();
  // 11 to 13 take "th" in spite of their last digit, while 21 to 23 and 91 follow it.
  const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {11, "11th"}, {12, "12th"},
                                                  {13, "13th"}, {14, "14th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                                                  {91, "91st"}, {100, "100th"}};
  for (auto [n, word] : ordinals) EXPECT_EQ(t.OrdinalWords[n], word) << n;
  EXPECT_EQ(t.PassPhrases[1], "passes to");
  EXPECT_EQ(t.PassPhrases[15], "passes to");
  EXPECT_EQ(t.PassPhrases[20], "zips it to");
  EXPECT_EQ(t.MissPhrases[1], "he missed it");
  EXPECT_EQ(t.MissPhrases[6], "missed it");
  EXPECT_EQ(t.MissPhrases[7], "no good");
  // The months are numbered from September, so January is 5 and August 12.
  EXPECT_EQ(t.MonthNames[1], "September");
  EXPECT_EQ(t.MonthNames[5], "January");
  EXPECT_EQ(t.MonthNames[12], "August");
}

TEST_F(Phrases, NarrationFileSetting) {
  struct Case {
    const char* setting;
    const char* after;
  };
  // A setting is kept as it stands, blanks included, if it ends in "zop" in any case once outer
  // blanks are passed over; even "ZOP" alone will do. Anything else is replaced by the default
  // name.
  const Case cases[] = {{"", "ZOpbp.ZOp"},          {"Mine.txt", "ZOpbp.ZOp"}, {"mine.zop", "mine.zop"},
                        {"  Mine.ZOP ", "  Mine.ZOP "}, {"ZOP", "ZOP"},          {"Mine.ZO", "ZOpbp.ZOp"}};
  for (const auto& c : cases) {
    std::string setting = c.setting;
    NarrationPhraseTables t;
    LoadPlayByPlayPhrases(t, setting);
    EXPECT_EQ(setting, c.after) << c.setting;
  }
}

TEST_F(Phrases, NarrationFileNameStaysInsideTheProgramFolder) {
  std::string setting = "../../escape.ZOp";
  NarrationPhraseTables t;
  LoadPlayByPlayPhrases(t, setting);
  // Only the last part of the setting is used, so the file is made inside the program folder and
  // not two levels above it.
  EXPECT_TRUE(fs::exists(folder / "escape.ZOp"));
  EXPECT_FALSE(fs::exists(folder.parent_path().parent_path() / "escape.ZOp"));
  SavePlayByPlayPhrases(t, setting);
  EXPECT_EQ(test::FileSize(folder / "escape.ZOp"), 240000u);
}

TEST_F(Phrases, VariantOneIsAlwaysBuiltInAndBlankVariantsTakeIt) {
  // The edited variant 1 is ignored in favour of the built-in text, and blank variants such as
  // 35/7 take that text too. Phrase 254 has no built-in text, so its variant 1 stays empty.
  WriteNarration("Mine.ZOp", {{35, 1, "edited variant one"}, {35, 2, "storms the lane"}, {254, 3, "extra phrase"}});
  auto t = Load("Mine.ZOp");
  EXPECT_EQ(t.Phrase(35, 1), "drives to the basket");
  EXPECT_EQ(t.Phrase(35, 2), "storms the lane");
  EXPECT_EQ(t.Phrase(35, 7), "drives to the basket");
  EXPECT_EQ(t.Phrase(254, 3), "extra phrase");
  EXPECT_EQ(t.Phrase(254, 1), "");
  // A save after the reload writes the built-in text into variant 1's record.
  SavePlayByPlayPhrases(t, "Mine.ZOp");
  // The file is read directly, because a reload would put the built-in text back and hide what was
  // saved.
  RecordFile f(folder / "Mine.ZOp", kPhraseRecordLength);
  EXPECT_EQ(RTrim(f.Read<PhraseRecord>(Rec(35, 1)).Text), "drives to the basket");
  EXPECT_EQ(RTrim(f.Read<PhraseRecord>(Rec(35, 2)).Text), "storms the lane");
  EXPECT_EQ(f.Length(), 240000u);
}

TEST_F(Phrases, BaseFileRewrittenOnlyWhenShort) {
  // The limit is 150000 bytes and not the full 240000. One byte less is rewritten, while exactly
  // 150000 stays untouched, whatever it holds.
  test::WriteFileBytes(folder / kBasePhraseFile, std::string(149999, 'x'));
  Load();
  EXPECT_EQ(test::FileSize(folder / kBasePhraseFile), 240000u);
  std::string kept(150000, 'y');
  test::WriteFileBytes(folder / kBasePhraseFile, kept);
  Load();
  EXPECT_EQ(test::FileBytes(folder / kBasePhraseFile), kept);
}

TEST_F(Phrases, DefaultNarrationFileSeededFromBase) {
  Load();  // writes the base file and an empty default narration file
  PrepareDefaultNarrationFile();
  EXPECT_EQ(test::FileBytes(folder / kDefaultNarrationFile), test::FileBytes(folder / kBasePhraseFile));
}

TEST_F(Phrases, OlderTextsAreRepaired) {
  struct Case {
    int phrase, variant;
    std::string stored, loaded;
  };
  // This text fills the 40-character field, so the added exclamation mark costs the last letter:
  // 39 letters and the mark.
  const std::string long221(40, 'a');
  // Repairs are tied to the phrase and sometimes to the variant, so "quick release" changes in
  // 41/6 but not in 41/7. Some replace the whole text, others only a word: "  easy Layup" keeps
  // its leading blanks.
  const std::vector<Case> cases = {
      {219, 2, "burries it deep", "buries it"},
      {219, 3, "burries the three", "buries the trey"},
      {222, 2, "to take the lead", "good shot!"},
      {222, 4, "for the lead", "great shot!"},
      {222, 7, "extends the lead", "nice shot!"},
      {239, 6, "is called for a foul", "with the long three"},
      {240, 8, "gets a whistle", "with the corner three"},
      {199, 6, "anything at all", "got him on the arm"},
      {119, 3, "blocked at the rim", "met by"},
      {221, 4, "  four point play opportunity! ", "chance for a four point play!"},
      {221, 5, "and one", "and one!"},
      {221, 6, long221, std::string(39, 'a') + "!"},
      {93, 2, "stepped on the line", "out of bounds"},
      {93, 3, "right on the line", "out of bounds"},
      {223, 9, "Euro steps in", "powers to the basket"},
      {98, 4, "that's that ball game folks", "that's the game"},
      {249, 2, "give it a go", "is setting up their offense"},
      {250, 2, "come set a screen for", "sets a screen for"},
      {102, 5, "as good as a lay-up", "as good as a layup"},
      {102, 6, "  easy Layup", "  easy layup"},
      {108, 7, "spinning lay-up", "spinning layup"},
      {120, 8, "misses the lay-up", "misses the layup"},
      {120, 9, "misses the lay-up!", "misses the layup!"},
      {41, 6, "quick release", "shoots a quick jumper"},
      {41, 7, "quick release", "quick release"},  // only variant 6 is repaired
      {37, 5, "defended by two", "fires a three"},
      {42, 3, "beautiful tip", "tips it in"},
      {77, 4, "watched by", "defended by"},
      {128, 3, "barks out the play", "sets up the offense"},
      {161, 4, "barks at them", "sets up the offense"},
      {40, 12, " a blur to the rim ", "drives to the hoop"},
      {40, 9, "a blur to the rim", "a blur to the rim"},  // variants 10-20 only
      {106, 3, "   he fakes", "fakes"},
      {147, 13, "doesn't loke that one", "doesn't like that one"},
      {20, 20, "muscling inside", "in the paint"},
      {102, 10, "unchanged text", "unchanged text"},
  };
  std::vector<std::tuple<int, int, std::string>> texts;
  // The cases share one file and one load, so each needs a phrase and variant of its own; a second
  // text for the same pair would overwrite the first.
  for (const auto& c : cases) texts.emplace_back(c.phrase, c.variant, c.stored);
  WriteNarration("Old.ZOp", texts);
  auto t = Load("Old.ZOp");
  for (const auto& c : cases) EXPECT_EQ(t.Phrase(c.phrase, c.variant), c.loaded) << c.phrase << "/" << c.variant;

  // Repaired texts stay as they are through a save and a reload.
  SavePlayByPlayPhrases(t, "Old.ZOp");
  auto again = Load("Old.ZOp");
  // The whole table is compared after a second round of repairs, so a repair must leave its own
  // result alone: "and one!" may not gain another mark.
  EXPECT_EQ(again.NarrationPhrases, t.NarrationPhrases);
}

TEST_F(Phrases, GroupRepairs) {
  // Texts in a few variants bring changes to others of the same phrase: 219/2 to 219/5 are blank
  // in the file and still come out with different texts. In phrase 74 even the unrelated
  // "something" in variant 12 is overwritten.
  WriteNarration("Group.ZOp", {{219, 9, "uncontested dunk"}, {74, 2, "all alone out there"}, {74, 12, "something"}});
  auto t = Load("Group.ZOp");
  EXPECT_EQ(t.Phrase(219, 9), "hits the three");
  EXPECT_EQ(t.Phrase(219, 2), "hits it");
  EXPECT_EQ(t.Phrase(219, 3), "hits the trey");
  EXPECT_EQ(t.Phrase(219, 4), "buries it");
  EXPECT_EQ(t.Phrase(219, 5), "buries the trey");
  EXPECT_EQ(t.Phrase(74, 1), "open jump shot");
  EXPECT_EQ(t.Phrase(74, 10), "open jump shot");
  EXPECT_EQ(t.Phrase(74, 12), "wide open jump shot");
  EXPECT_EQ(t.Phrase(74, 20), "wide open jumper");
}

TEST_F(Phrases, SettingsRecordNamesTheNarrationFile) {
  Settings settings;
  League league;
  // The settings field is 50 characters wide, so the name arrives padded with blanks. It does not
  // end in "zop", and the load puts the default name into the record, without padding.
  settings.SettingsRecord.NarrationFile = FixedText("Old.txt", 50);
  LoadPlayByPlayPhrases(settings, league);
  EXPECT_EQ(settings.SettingsRecord.NarrationFile, "ZOpbp.ZOp");
  EXPECT_EQ(league.Phrases.Phrase(98, 1), "Game Over");
  // The table is indexed by variant first and phrase second, the reverse of the arguments of
  // Phrase(98, 4).
  league.Phrases.NarrationPhrases[4][98] = "and that's all";
  SavePlayByPlayPhrases(settings, league);
  // The reload fills the phrases again, so the edited text checked next has to come through the
  // file.
  LoadPlayByPlayPhrases(settings, league);
  EXPECT_EQ(league.Phrases.Phrase(98, 4), "and that's all");
}
