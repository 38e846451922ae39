#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/Paths.h"
#include "narration/NarratorVoice.h"
#include "narration/TranslationEditor.h"
#include "support/RecordingSpeech.h"
#include "support/TestEnv.h"

using namespace zo;
using zo::test::RecordingSpeech;

namespace {

// A session whose pronunciation file lives in a folder of its own, with a voice that writes
// down what it is asked to say, and the editor over it.
struct TranslationEditorTest : ::testing::Test {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  RecordingSpeech speech;
  NarratorTranslationEditor editor{*s};

  void SetUp() override {
    s->speech = &speech;
    s->settings.SoundsFolder = test::FreshFolder("sounds").string() + "/";
    editor.Activate();
  }
  void Pair(std::string word, std::string spoken) { s->narratorTranslations.Add(std::move(word), std::move(spoken)); }
  std::vector<NarratorTranslationTable::Pair> FileBack() const {
    Session other;
    other.settings = s->settings;
    LoadNarratorTranslations(other);
    return other.narratorTranslations.Pairs;
  }
  struct Buttons {
    bool nameSpeech, testTranslation, save;
    bool operator==(const Buttons&) const = default;
  };
  Buttons Enabled() const {
    return {editor.NameSpeechEnabled(), editor.TestTranslationEnabled(), editor.SaveEnabled()};
  }
};

}  // namespace

TEST_F(TranslationEditorTest, TypingAWordInAnyCaseShowsTheLastMatchingPairsSpokenForm) {
  Pair("Nguyen", "win");
  Pair("Ka", "Kah");
  Pair("  nGuYeN ", "when");  // stored with blanks and mixed case; the last match wins
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {{"NGUYEN", "when"}, {"  nguyen  ", "when"}, {"ka", "Kah"}, {"K", ""}, {"Nguyen's", ""}};
  for (const Case& c : cases) {
    editor.SetNameText(c.typed);
    EXPECT_EQ(editor.TranslationText(), c.shown) << c.typed;
  }
  EXPECT_TRUE(TranslationWordsMatch(" abc", "ABC  "));
  EXPECT_FALSE(TranslationWordsMatch("abc", "ab c"));
  ASSERT_TRUE(StoredTranslation(s->narratorTranslations, "KA"));
  EXPECT_EQ(*StoredTranslation(s->narratorTranslations, "KA"), "Kah");
  EXPECT_EQ(StoredTranslation(s->narratorTranslations, "Kah"), nullptr);
}

TEST_F(TranslationEditorTest, TheButtonsFollowTheTypingAndAnEmptiedWordLeavesThemAsTheyWere) {
  Pair("Ka", "Kah");
  EXPECT_EQ(Enabled(), (Buttons{false, false, false}));

  // A word without a pair: only its pronunciation can be heard.
  editor.SetNameText("Zed");
  EXPECT_EQ(Enabled(), (Buttons{true, false, false}));
  // A spoken form typed: both tests and Save.
  editor.SetTranslationText("zee");
  EXPECT_EQ(Enabled(), (Buttons{true, true, true}));

  // A known word fills in its spoken form, which enables its test and Save at once.
  editor.Activate();
  editor.SetNameText("KA");
  EXPECT_EQ(editor.TranslationText(), "Kah");
  EXPECT_EQ(Enabled(), (Buttons{true, true, true}));

  // A spoken form typed before any word enables its test but not Save.
  editor.Activate();
  editor.SetTranslationText("something");
  EXPECT_EQ(Enabled(), (Buttons{false, true, false}));
  editor.SetTranslationText("   ");
  EXPECT_EQ(Enabled(), (Buttons{false, true, false}));

  // Emptying the word disables nothing; Save then beeps and changes nothing.
  editor.Activate();
  editor.SetNameText("Zed");
  editor.SetTranslationText("zee");
  editor.SetNameText("  ");
  EXPECT_EQ(Enabled(), (Buttons{true, true, true}));
  EXPECT_EQ(editor.Save(), EditorFeedback::Beep());
  EXPECT_EQ(s->narratorTranslations.NarratorTranslationCount(), 1);
}

TEST_F(TranslationEditorTest, SaveChangesEveryMatchingPairOrAppendsAndRewritesTheFile) {
  Pair("Smith", "smyth");
  Pair("Nguyen", "win");
  Pair("SMITH ", "smithe");

  // A word already in the table twice: both pairs take the spoken form as typed.
  editor.SetNameText("smith");
  editor.SetTranslationText(" smitt ");
  EXPECT_EQ(editor.Save(), EditorFeedback{});
  EXPECT_EQ(editor.SavedCaption(), "'smith' - 'smitt' Saved!");
  EXPECT_EQ(editor.NameText(), "");
  EXPECT_EQ(editor.TranslationText(), "");
  EXPECT_EQ(Enabled(), (Buttons{false, false, false}));

  // A new word, holding a comma, is added at the end, trimmed.
  editor.SetNameText("  Smith, Jr. ");
  editor.SetTranslationText(" smith junior ");
  EXPECT_EQ(editor.Save(), EditorFeedback{});
  EXPECT_EQ(editor.SavedCaption(), "'Smith, Jr.' - 'smith junior' Saved!");

  const std::vector<NarratorTranslationTable::Pair> expected = {
      {"Smith", " smitt "}, {"Nguyen", "win"}, {"SMITH ", " smitt "}, {"Smith, Jr.", "smith junior"}};
  EXPECT_EQ(s->narratorTranslations.Pairs, expected);
  EXPECT_EQ(FileBack(), expected);
  // The narrator speaks by the new table at once, the spoken form as typed.
  EXPECT_EQ(ApplyNarratorTranslations(*s, "Smith scores"), "  smitt  scores");

  // Typing again clears the caption.
  editor.SetNameText("x");
  EXPECT_EQ(editor.SavedCaption(), "");
}

TEST_F(TranslationEditorTest, SaveBeepsOnAnEmptyWordOrSpokenForm) {
  for (auto [word, spoken] : {std::pair{"", "x"}, std::pair{"x", ""}, std::pair{"  ", "  "}, std::pair{"x", "   "}}) {
    editor.Activate();
    editor.SetNameText(word);
    editor.SetTranslationText(spoken);
    EXPECT_EQ(editor.Save(), EditorFeedback::Beep()) << word << "|" << spoken;
  }
  EXPECT_EQ(s->narratorTranslations.NarratorTranslationCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(NarratorTranslationsPath(*s)));
}

TEST_F(TranslationEditorTest, AFullTableRefusesANewWordButStillChangesAStoredOne) {
  s->narratorTranslations.Pairs.resize(NarratorTranslationTable::kMaxPairs);
  s->narratorTranslations.Pairs.back() = {"Last", "lass"};

  editor.SetNameText("Newword");
  editor.SetTranslationText("noo word");
  const EditorFeedback refused = editor.Save();
  EXPECT_FALSE(refused.beep);
  EXPECT_NE(refused.message.find("full (100,000 words)"), std::string::npos) << refused.message;
  EXPECT_EQ(s->narratorTranslations.NarratorTranslationCount(), 100000);
  // What was typed stays, and nothing was written.
  EXPECT_EQ(editor.NameText(), "Newword");
  EXPECT_EQ(editor.TranslationText(), "noo word");
  EXPECT_FALSE(std::filesystem::exists(NarratorTranslationsPath(*s)));

  editor.SetNameText("last");
  editor.SetTranslationText("laast");
  EXPECT_EQ(editor.Save(), EditorFeedback{});
  EXPECT_EQ(s->narratorTranslations.Pairs.back().Spoken, "laast");
  EXPECT_TRUE(std::filesystem::exists(NarratorTranslationsPath(*s)));
}

TEST_F(TranslationEditorTest, AFailedSaveIsReportedAndTheTableKeepsTheChange) {
  s->settings.SoundsFolder = (test::FreshFolder("gone") / "missing" / "").string();
  editor.SetNameText("Ka");
  editor.SetTranslationText("Kah");
  const EditorFeedback failed = editor.Save();
  EXPECT_NE(failed.message.find("could not be saved"), std::string::npos) << failed.message;
  EXPECT_EQ(s->narratorTranslations.Pairs, (std::vector<NarratorTranslationTable::Pair>{{"Ka", "Kah"}}));
  EXPECT_EQ(editor.SavedCaption(), "");
  EXPECT_EQ(editor.NameText(), "Ka");  // a second Save can try again

  // A second Save changes the pair now there rather than adding another.
  editor.Save();
  EXPECT_EQ(s->narratorTranslations.NarratorTranslationCount(), 1);
}

TEST_F(TranslationEditorTest, TheTestButtonsSpeakThroughTheNarratorOrBeep) {
  Pair("Ka", "Kah");
  Pair("Kah", "Kaah");  // the narrator's own pass chains the pairs once more

  EXPECT_EQ(editor.TestCurrentPronunciation(), EditorFeedback::Beep());
  EXPECT_EQ(editor.TestTranslation(), EditorFeedback::Beep());
  EXPECT_TRUE(speech.Texts().empty());

  editor.SetNameText(" 3rd ");  // no pair: the word itself, by the built-in rules
  editor.TestCurrentPronunciation();
  editor.SetNameText("ka");
  editor.TestCurrentPronunciation();
  editor.SetTranslationText("Ka 8th");
  editor.TestTranslation();
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{" third", " Kaah", " Kaah eighth"}));
  EXPECT_EQ(speech.spoken[0].flags, kSpeakQueued);

  // Inside a game session with the narrator off, both stay silent.
  speech.spoken.clear();
  s->game.GameSessionOpen = true;
  s->settings.SettingsRecord.Narrator = 0;
  EXPECT_EQ(editor.TestCurrentPronunciation(), EditorFeedback{});
  editor.TestTranslation();
  EXPECT_TRUE(speech.Texts().empty());
}
