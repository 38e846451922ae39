/*
 * Drives the phrase editor through a session and compares up to three copies of a phrase: the live
 * table in the session's league, the texts the editor shows, and the phrase file on disk. The
 * fixture puts the standard file in use and activates the editor, which loads the table. Edits
 * then land in the live table at once and reach the disk through a save, an exit, a save-as or a
 * change of file. An activation reads the file back over the table, except after a failed save.
 * The free functions for file names, search lines and sample forms are also checked directly
 * against tables of cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhraseTable.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "narration/PhraseEditor.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A fresh program folder, the standard phrase file in use, and the editor opened on it.
struct PhraseEditorTest : ::testing::Test {
  test::ScopedDataRoot root{"phrases"};
  // Member order matters: the folder is set up before the session is built, and the editor is
  // built on the session. Destruction runs in reverse, so the session is gone before the folder's
  // guard.
  std::unique_ptr<Session> s = std::make_unique<Session>();
  PhraseEditor editor{*s};

  void SetUp() override {
    Setting() = PhraseEditor::kStandardFile;
    s->settings.SettingsRecord.PhraseVariety = 2;
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on an editor that
    // did not open.
    ASSERT_EQ(editor.Activate(), EditorFeedback{});
  }
  // Returns a reference, so a test can switch the file name without ChangeFile, which means
  // nothing is saved or loaded by the switch.
  std::string& Setting() { return s->settings.SettingsRecord.NarrationFile; }
  // The table is indexed variant first, then phrase, while OnFile asks its tables for the phrase
  // first. Writing through the reference bypasses the editor and its trimming.
  std::string& Variant(int variant, int phrase) {
    return s->league.Phrases.NarrationPhrases[static_cast<std::size_t>(variant)][static_cast<std::size_t>(phrase)];
  }
  // Variant `variant` of `phrase` as the phrase file `name` holds it.
  static std::string OnFile(const std::string& name, int variant, int phrase) {
    // Loads into separate tables, so the answer comes from the disk and cannot be an edit still in
    // the live table.
    NarrationPhraseTables tables;
    std::string file = name;
    LoadPlayByPlayPhrases(tables, file);
    return tables.Phrase(phrase, variant);
  }
  static SettingsRecord SavedSettings() {
    SettingsRecord r;
    // Reads the record from disk instead of the session, which shows that the editor itself saved
    // it. Tests trim the file name before comparing it.
    ReadSettingsRecord(SettingsFilePath(Settings{}), r);
    return r;
  }
};

}  // namespace

TEST_F(PhraseEditorTest, ActivationReloadsTheFileInUseAndShowsPhraseOne) {
  const std::vector<std::string> lines = PhraseListLines(s->league.Phrases);
  // Fatal, because the indexing below would run past the end of a shorter list. Index n holds
  // phrase n + 1, and the checks on 8, 9, 20 and 21 pin both edges of the run marked with an
  // asterisk.
  ASSERT_EQ(lines.size(), 250u);
  EXPECT_EQ(lines[0], "1 passes to");
  EXPECT_EQ(lines[7], "8 takes it away");
  EXPECT_EQ(lines[8], "9 in the lane*");
  EXPECT_EQ(lines[19], "20 in the paint*");
  EXPECT_EQ(lines[20], "21 ball fakes and drives the lane");
  EXPECT_EQ(lines[249], "250 sets a screen for");

  EXPECT_EQ(editor.CurrentPhrase(), 1);
  EXPECT_EQ(editor.FrameCaption(), "'passes to'");
  EXPECT_EQ(editor.VariantTexts()[1], "passes to");
  EXPECT_EQ(editor.SampleUsage(), "passes to PLAYER");
  EXPECT_EQ(editor.CurrentFileCaption(), "Current Play-By-Play File: ZOpbp.ZOp");

  // Edits not saved are gone at the next activation.
  editor.ShowPhrase(30);
  // EditVariant acts on the phrase shown last, here 30.
  editor.EditVariant(4, "leans on");
  EXPECT_EQ(Variant(4, 30), "leans on");
  editor.Activate();
  EXPECT_EQ(editor.CurrentPhrase(), 1);
  EXPECT_EQ(Variant(4, 30), "posting up against");
}

TEST_F(PhraseEditorTest, EditsGoIntoTheLiveTableRightTrimmedAndReachTheFileOnSave) {
  editor.ShowPhrase(18);
  EXPECT_EQ(editor.FrameCaption(), "'beyond the arc'");
  editor.EditVariant(3, "  from way downtown   ");
  editor.EditVariant(1, "my own first words");
  EXPECT_EQ(Variant(3, 18), "  from way downtown");
  EXPECT_EQ(Variant(1, 18), "my own first words");
  EXPECT_EQ(editor.SaveAndClose(), EditorFeedback{});
  EXPECT_EQ(OnFile("ZOpbp.ZOp", 3, 18), "  from way downtown");

  // Showing a phrase writes its variants back as the boxes hold them, without outer blanks;
  // variant 1 is the built-in text again once the file is read back.
  editor.Activate();
  editor.ShowPhrase(18);
  EXPECT_EQ(editor.VariantTexts()[3], "from way downtown");
  EXPECT_EQ(Variant(3, 18), "from way downtown");
  EXPECT_EQ(editor.VariantTexts()[1], "beyond the arc");

  // Phrases outside the list are not shown.
  for (int phrase : {0, 251, -3}) {
    // A number outside 1 to 250 leaves the phrase shown before, 18, in place.
    editor.ShowPhrase(phrase);
    EXPECT_EQ(editor.CurrentPhrase(), 18) << phrase;
  }
}

TEST_F(PhraseEditorTest, ExitSavesAndReadsBackAndAFailedSaveKeepsTheEdits) {
  editor.ShowPhrase(2);
  editor.EditVariant(5, "picked off by");
  EXPECT_EQ(editor.Exit(), EditorFeedback{});
  EXPECT_EQ(OnFile("ZOpbp.ZOp", 5, 2), "picked off by");
  EXPECT_EQ(Variant(5, 2), "picked off by");

  // A folder stands where the file should be written.
  fs::create_directory(ProgramFolder() / "Locked.ZOp");
  // Set directly, so that the next save goes to the name that cannot be written.
  Setting() = "Locked.ZOp";
  editor.EditVariant(6, "swiped by");
  // Both calls in the braces run in order before the loop body does, so SaveAndClose is tried
  // right after an Exit that already failed.
  for (auto feedback : {editor.Exit(), editor.SaveAndClose()}) {
    EXPECT_NE(feedback.message.find("could not be saved to Locked.ZOp"), std::string::npos) << feedback.message;
  }
  EXPECT_EQ(Variant(6, 2), "swiped by");
  // A change of file saves first; when that fails the file in use stays.
  EXPECT_NE(editor.ChangeFile("ZOpbp.ZOp").message, "");
  EXPECT_EQ(Setting(), "Locked.ZOp");
  EXPECT_EQ(Variant(6, 2), "swiped by");
  // Opening the window again does not read the file back over the edits it could not write.
  EXPECT_EQ(editor.Activate(), EditorFeedback{});
  EXPECT_EQ(Variant(6, 2), "swiped by");

  // Once the file can be written, Exit saves them and the next opening reads the file again.
  fs::remove(ProgramFolder() / "Locked.ZOp");
  EXPECT_EQ(editor.Exit(), EditorFeedback{});
  EXPECT_EQ(OnFile("Locked.ZOp", 6, 2), "swiped by");
  // Written behind the editor's back after a successful save, so nothing holds back the reload and
  // the activation replaces it with the file's text.
  Variant(6, 2) = "not saved";
  editor.Activate();
  EXPECT_EQ(Variant(6, 2), "swiped by");
}

TEST_F(PhraseEditorTest, SearchFindsTheTextInTheFirstFortyCharactersIgnoringCase) {
  // A blank search matches everything: 250 phrases with 20 variants give 5000 lines, ordered by
  // phrase and then variant. Index 20 * 17 + 2 = 342 is therefore variant 3 of phrase 18. Numbers
  // are right-aligned to three places.
  const std::vector<std::string> all = editor.Search("   ");
  ASSERT_EQ(all.size(), 5000u);
  EXPECT_EQ(all[0], "  1 passes to");
  EXPECT_EQ(all[20 * 17 + 2], " 18 beyond the arc");
  EXPECT_EQ(all.back(), "250 sets a screen for");

  const std::vector<std::string> lower = editor.Search("beyond the");
  EXPECT_FALSE(lower.empty());
  EXPECT_EQ(editor.Search("  BEYOND THE "), lower);
  for (const std::string& line : lower) EXPECT_NE(UCase(line).find("BEYOND THE"), std::string::npos) << line;

  // Variants of one phrase each give a line; a hit must start within the first 40 characters.
  Variant(7, 30) = std::string(39, '.') + "zqx";  // starts at character 40
  Variant(8, 30) = std::string(40, '.') + "zqx";  // starts at character 41
  Variant(9, 251) = "zqx";                        // beyond the phrases the editor shows
  // The single line expected here rules out both the hit starting at character 41 and the one in
  // phrase 251. It also shows that the search reads the live table, since nothing was saved.
  EXPECT_EQ(editor.Search("ZQX"), (std::vector<std::string>{" 30 " + std::string(39, '.') + "zqx"}));
  EXPECT_TRUE(editor.Search("no such words here").empty());

  // The phrase number is read back from the front of a result line; 0 stands for no phrase,
  // whether the number is outside 1 to 250 or there is none.
  const std::pair<const char*, int> lines[] = {
      {" 30 posting up", 30}, {"  1 passes to", 1}, {"250 sets", 250}, {"251 x", 0}, {"  0 x", 0}, {"abc", 0}, {"", 0}};
  for (auto [line, phrase] : lines) EXPECT_EQ(PhraseOfSearchLine(line), phrase) << line;
}

TEST_F(PhraseEditorTest, EachPhraseShowsItsSampleForm) {
  // The "x" takes the place of the phrase text, so a case shows just what the phrase number puts
  // around it. Some phrases, such as 28 and 245, stand alone.
  const std::pair<int, const char*> cases[] = {
      {3, "PLAYER x"},       {21, "PLAYER x"},           {249, "PLAYER x"},      {1, "x PLAYER"},
      {189, "x PLAYER"},     {242, "x PLAYER"},          {22, "PLAYER x PLAYER"}, {250, "PLAYER x PLAYER"},
      {71, "PLAYER1 and PLAYER2 x"}, {234, "PLAYER1 and PLAYER2 x"}, {94, "PLAYER/TEAM x"},
      {246, "x PLAYER/TEAM"}, {247, "x PLAYER/TEAM"},    {206, "x TEAM"},         {81, "TEAM x"},
      {133, "TEAM x"},       {197, "TEAM x"},            {28, "x"},              {29, "x"},
      {245, "x"},            {130, "x"},             {8, "PLAYER x"},
  };
  for (auto [phrase, sample] : cases) EXPECT_EQ(PhraseSampleUsage(phrase, "x"), sample) << phrase;

  editor.ShowPhrase(22);
  EXPECT_EQ(editor.SampleUsage(), "PLAYER with a mismatch against PLAYER");
}

TEST_F(PhraseEditorTest, TheVarietyLevelSetsTheUsageCaptionsAndIsSaved) {
  const std::array<std::string, 4> captions[] = {
      {"50%", "10%", "1%", ".5%"}, {"35%", "10%", "3%", "1%"}, {"20%", "10%", "4%", "2%"},
      {"15%", "5%", "5%", "4%"},   {"5%", "5%", "5%", "5%"}};
  const char* items[] = {"50% / 10% / 1% / .5%", "35% / 10% / 3% / 1%", "20% / 10% / 4% / 2%",
                         "15% / 5% / 5% / 4%", "5% / 5% / 5% / 5%"};
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(PhraseVarietyItems()[static_cast<std::size_t>(level)], std::string(items[level]));
    EXPECT_EQ(editor.ChooseVariety(level), EditorFeedback{});
    EXPECT_EQ(editor.VarietyLevel(), level);
    EXPECT_EQ(editor.UsageCaptions(), captions[level]) << level;
    // The level is on disk right after the choice, with no save or exit in between.
    EXPECT_EQ(SavedSettings().PhraseVariety, level);
  }
  // A stored level the list does not hold shows as level 0, as the narration treats it.
  s->settings.SettingsRecord.PhraseVariety = 9;
  EXPECT_EQ(editor.VarietyLevel(), 0);
  EXPECT_EQ(editor.UsageCaptions(), captions[0]);
}

TEST(PhraseEditorNames, SaveAsKeepsAPlainNameInTheProgramFolderWithTheExtension) {
  // Only the part after the last slash, backslash or drive colon is kept, and outer blanks go. The
  // extension is matched by exact case, so "x.zop" gains a second one. An empty result means that
  // no usable name was typed.
  const std::pair<const char*, const char*> cases[] = {
      {"x.ZOp", "x.ZOp"},
      {"x.zop", "x.zop.ZOp"},
      {"  NewPbpFile ", "NewPbpFile.ZOp"},
      {"../x", "x.ZOp"},
      {"..\\dir\\y.ZOp", "y.ZOp"},
      {"/etc/z", "z.ZOp"},
      {"C:mine", "mine.ZOp"},
      {"x.ZOp.ZOp", "x.ZOp.ZOp"},
      {".ZOp", ""},
      {"   ", ""},
      {"..", ""},
      {"dir/", ""},
  };
  for (auto [typed, file] : cases) EXPECT_EQ(SaveAsFileName(typed), file) << typed;
  // Cut to fit the settings' 50 characters, the extension included.
  const std::string longName(60, 'a');
  // 46 letters and the 4 characters of the extension make 50.
  EXPECT_EQ(SaveAsFileName(longName), std::string(46, 'a') + ".ZOp");
}

TEST_F(PhraseEditorTest, SaveAsWritesACopyAndLeavesTheChosenFileInUse) {
  editor.ShowPhrase(2);
  editor.EditVariant(2, "pilfered by");

  // The second argument is the file to be in use afterwards. The edit reaches both the copy and
  // the file that was in use, as the checks below show.
  EXPECT_EQ(editor.SaveAs("../Escape", "ZOpbp.ZOp"), EditorFeedback{});
  EXPECT_TRUE(fs::exists(ProgramFolder() / "Escape.ZOp"));
  EXPECT_FALSE(fs::exists(ProgramFolder().parent_path() / "Escape.ZOp"));
  EXPECT_EQ(OnFile("Escape.ZOp", 2, 2), "pilfered by");
  EXPECT_EQ(OnFile("ZOpbp.ZOp", 2, 2), "pilfered by");
  EXPECT_EQ(Setting(), "ZOpbp.ZOp");
  EXPECT_EQ(TrimView(SavedSettings().NarrationFile), "ZOpbp.ZOp");
  EXPECT_EQ(editor.CurrentPhrase(), 2);
  EXPECT_EQ(editor.VariantTexts()[2], "pilfered by");

  // The extension typed in other letters gets ".ZOp" once more; with no file chosen in the
  // list the standard file is in use afterwards.
  Setting() = "Escape.ZOp";
  editor.Activate();
  EXPECT_EQ(editor.SaveAs("copy.zop", ""), EditorFeedback{});
  EXPECT_TRUE(fs::exists(ProgramFolder() / "copy.zop.ZOp"));
  EXPECT_EQ(Setting(), "ZOpbp.ZOp");
  // The order ignores case: by character codes "Escape.ZOp" would come before "copy.zop.ZOp".
  EXPECT_EQ(PhraseFiles(), (std::vector<std::string>{"copy.zop.ZOp", "Escape.ZOp", "ZOpbp.ZOp"}));

  // Nothing is left of this name once the extension is taken off, so the save is refused with a
  // beep.
  EXPECT_EQ(editor.SaveAs(" .ZOp ", "ZOpbp.ZOp"), EditorFeedback::Beep());
}

TEST_F(PhraseEditorTest, ChangingTheFileSavesTheEditsFirstThenReadsTheChosenFile) {
  editor.ShowPhrase(2);
  editor.EditVariant(2, "pilfered by");
  ASSERT_EQ(editor.SaveAs("Other", "ZOpbp.ZOp"), EditorFeedback{});
  // Now the files differ from memory: both hold "pilfered by" and the table "nabbed by". The
  // change must write "nabbed by" to ZOpbp.ZOp before loading Other.ZOp, or the edit would be
  // lost.
  editor.EditVariant(2, "nabbed by");  // only in memory

  EXPECT_EQ(editor.ChangeFile("Other.ZOp"), EditorFeedback{});
  EXPECT_EQ(OnFile("ZOpbp.ZOp", 2, 2), "nabbed by");
  EXPECT_EQ(Variant(2, 2), "pilfered by");
  EXPECT_EQ(editor.VariantTexts()[2], "pilfered by");
  EXPECT_EQ(editor.CurrentFileCaption(), "Current Play-By-Play File: Other.ZOp");
  EXPECT_EQ(TrimView(SavedSettings().NarrationFile), "Other.ZOp");
}

TEST_F(PhraseEditorTest, DeleteRefusesTheStandardFileAndFallsBackToIt) {
  // The standard file is recognised in any letter case and behind a "./", so another spelling of
  // the name does not get round the refusal.
  for (const char* standard : {"zopbp.zop", "ZOPBP.ZOP", "ZOpbp.ZOp", "./ZoPbp.zop"}) {
    Setting() = standard;
    const EditorFeedback refused = editor.CheckDelete();
    EXPECT_EQ(refused.message, "You may not delete the standard play-by-play file!") << standard;
    // Delete makes the check itself and does not rely on the caller having asked CheckDelete
    // first.
    EXPECT_EQ(editor.Delete(), refused);
  }
  EXPECT_TRUE(fs::exists(ProgramFolder() / "ZOpbp.ZOp"));

  ASSERT_EQ(editor.SaveAs("Mine", "ZOpbp.ZOp"), EditorFeedback{});
  ASSERT_EQ(editor.ChangeFile("Mine.ZOp"), EditorFeedback{});
  EXPECT_EQ(editor.CheckDelete(), EditorFeedback{});
  EXPECT_EQ(editor.Delete(), EditorFeedback{});
  EXPECT_FALSE(fs::exists(ProgramFolder() / "Mine.ZOp"));
  EXPECT_EQ(Setting(), "ZOpbp.ZOp");
  EXPECT_EQ(TrimView(SavedSettings().NarrationFile), "ZOpbp.ZOp");
  EXPECT_EQ(PhraseFiles(), (std::vector<std::string>{"ZOpbp.ZOp"}));

  // Only a phrase file listed in the program folder is deleted.
  fs::create_directories(ProgramFolder().parent_path() / "elsewhere");
  // This file really exists, so its refusal comes from where it lies, while "Nothing.ZOp" covers a
  // name that is not there.
  SaveWholeFile(ProgramFolder().parent_path() / "elsewhere" / "Keep.ZOp", "x");
  for (const char* outside : {"../elsewhere/Keep.ZOp", "Nothing.ZOp"}) {
    Setting() = outside;
    EXPECT_EQ(editor.Delete(), EditorFeedback::Beep()) << outside;
  }
  EXPECT_TRUE(fs::exists(ProgramFolder().parent_path() / "elsewhere" / "Keep.ZOp"));
}

TEST_F(PhraseEditorTest, TheFileListHoldsThePhraseFilesOfTheProgramFolderInAnyCase) {
  // The extension counts in any case but must end the name, which leaves out the ".bak" and
  // ".tmp~" files. The content "x" is no phrase table, so the list goes by name alone.
  for (const char* name : {"b.zop", "A.ZOP", "c.ZOp", "notes.txt", "d.ZOp.bak", "ZOpbp.ZOp.tmp~"})
    SaveWholeFile(ProgramFolder() / name, "x");
  // A folder is left out even when its name fits.
  fs::create_directory(ProgramFolder() / "folder.ZOp");
  SaveWholeFile(ProgramFolder() / (std::string(47, 'n') + ".ZOp"), "x");  // 51 characters
  SaveWholeFile(ProgramFolder() / (std::string(46, 'f') + ".ZOp"), "x");  // 50 characters
  EXPECT_EQ(PhraseFiles(),
            (std::vector<std::string>{"A.ZOP", "b.zop", "c.ZOp", std::string(46, 'f') + ".ZOp", "ZOpbp.ZOp"}));
}
