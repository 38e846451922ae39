/*
 * Drives the narrator translation editor and the play-by-play phrase editor through their named
 * controls, then checks captions, spoken texts, the live tables and the files on disk. Each test
 * has a data root of its own and a desktop that answers questions from a script and records
 * messages and beeps. Where a menu command opens the editor, trigger() returns only after the
 * modal window closes, so the steps are queued on a zero timer beforehand and must close the
 * window themselves. The file commands are tested on a phrase editor built directly, whose steps
 * run in line.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhraseTable.h"
#include "narration/NarratorVoice.h"
#include "support/RecordingSpeech.h"
#include "support/ScopedDataRoot.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/narration/PhraseEditorWindow.h"
#include "ui/narration/TranslationEditorWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The scripted desktop, counting beeps too.
struct EditorDesktop : test::ScriptedDesktop {
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// The main window over a data root of its own, with a voice that writes down what it says.
struct MainWindowFixture {
  // The order of members matters. The data root is set up before the session and the window are
  // made, and the window, declared last, is destroyed first, while the session, desktop and speech
  // it was given still exist.
  test::ScopedDataRoot root{"editors"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  EditorDesktop desktop;
  test::RecordingSpeech speech;
  std::unique_ptr<ui::MainWindow> window;
  MainWindowFixture() {
    // The recording voice is in place before the main window is built on the session.
    session->speech = &speech;
    window = std::make_unique<ui::MainWindow>(*session, desktop);
  }
};

template <class W>
W* Child(QWidget* owner, const char* name) {
  W* w = owner->findChild<W*>(QString::fromLatin1(name));
  // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand in a
  // function that returns a pointer.
  if (!w) ADD_FAILURE() << "no control " << name;
  return w;
}

// What the user's typing does: the new text and the edit signal.
void Type(QLineEdit* box, const QString& text) {
  box->setText(text);
  // setText alone does not emit textEdited, which Qt keeps for changes made by the user, so the
  // signal is sent by hand.
  emit box->textEdited(text);
}

void Click(QWidget* owner, const char* name) { Child<QPushButton>(owner, name)->click(); }

QStringList Lines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Selects the item and then sends the click signal, since setCurrentItem does not emit
// itemClicked. The text must match exactly one item, spaces included.
void ClickItem(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  list->setCurrentItem(found[0]);
  emit list->itemClicked(found[0]);
}

// Saves a picture of `w` into $ZO_EDITOR_SCREENSHOTS when that is set.
void Screenshot(QWidget* w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_EDITOR_SCREENSHOTS")) return;
  w->grab().save(QDir(qEnvironmentVariable("ZO_EDITOR_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

}  // namespace

TEST(TranslationEditorWindow, TheMainWindowCommandOpensItAndSaveTeachesTheNarrator) {
  MainWindowFixture f;
  QAction* command = f.window->MenuCommand("EditNarratorTranslationsMenu");
  ASSERT_TRUE(command);
  ASSERT_TRUE(command->isEnabled());
  // This pair makes the effect of the narrator's table audible: a spoken "Kah" has to come out as
  // "Kaah".
  f.session->narratorTranslations.Add("Kah", "Kaah");

  bool ran = false;
  QTimer::singleShot(0, f.window.get(), [&] {
    auto* d = f.window->findChild<ui::TranslationEditorWindow*>();
    // ASSERT leaves only this lambda, so `ran` is set after it and checked outside; otherwise a
    // window that was not found could go unnoticed there.
    ASSERT_TRUE(d);
    ran = true;
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->objectName(), "ZoTranslationEditor");
    EXPECT_EQ(d->windowTitle(), "Narrator Translation Editor");
    EXPECT_EQ(Child<QLabel>(d, "Label1")->text(), "Player, Team or Word to Translate");
    EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), "Translation");
    EXPECT_EQ(Child<QLabel>(d, "Label3")->text(), "Note: Text is not case sensitive.");
    EXPECT_EQ(Child<QPushButton>(d, "NameSpeechCommand")->text(), "Test Current Pronunciation");
    EXPECT_EQ(Child<QPushButton>(d, "TestTranslationCommand")->text(), "Test Translation");
    for (const char* name : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"})
      EXPECT_FALSE(Child<QPushButton>(d, name)->isEnabled()) << name;

    QLineEdit* name = Child<QLineEdit>(d, "NameText");
    QLineEdit* translation = Child<QLineEdit>(d, "TranslationText");
    Type(name, "ka");
    EXPECT_TRUE(Child<QPushButton>(d, "NameSpeechCommand")->isEnabled());
    Click(d, "NameSpeechCommand");
    Type(translation, "Kah");
    EXPECT_TRUE(Child<QPushButton>(d, "SaveTranslationCommand")->isEnabled());
    Click(d, "TestTranslationCommand");
    Click(d, "SaveTranslationCommand");
    EXPECT_EQ(Child<QLabel>(d, "TranslationSaveLabel")->text(), "'ka' - 'Kah' Saved!");
    // Saving empties the word and disables the button, ready for the next pair.
    EXPECT_EQ(name->text(), "");
    EXPECT_FALSE(Child<QPushButton>(d, "SaveTranslationCommand")->isEnabled());

    // Typing the stored word in capitals shows its spoken form.
    Type(name, " KA ");
    // The lookup ignores case and outer spaces, so " KA " finds "ka". It shows the stored form
    // "Kah", without passing it through the other pair to "Kaah".
    EXPECT_EQ(translation->text(), "Kah");
    EXPECT_EQ(Child<QLabel>(d, "TranslationSaveLabel")->text(), "");
    Screenshot(d, "translation-editor.png");

    // The word emptied: the buttons stay, and each beeps.
    Type(name, "");
    for (const char* button : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"})
      Click(d, button);
    // click() does nothing on a disabled button, so three beeps also show that all three buttons
    // stayed enabled.
    EXPECT_EQ(f.desktop.beeps, 3);
    Click(d, "ExitCommand");
  });
  command->trigger();
  ASSERT_TRUE(ran);

  // The word itself, then the spoken form, each through the narrator's pairs.
  EXPECT_EQ(f.speech.Texts(), (std::vector<std::string>{" ka", " Kaah"}));
  EXPECT_EQ(f.session->narratorTranslations.Pairs.back(), (NarratorTranslationTable::Pair{"ka", "Kah"}));
  const std::string file = ReadWholeFile(NarratorTranslationsPath(*f.session));
  // Saving writes the whole table, one pair to a line in the order added, so the pair that was
  // only in memory reaches the file too.
  EXPECT_EQ(file, "Kah,Kaah\r\nka,Kah\r\n");
  EXPECT_TRUE(f.desktop.told.empty());

  // Shown again: the same window, empty.
  QTimer::singleShot(0, f.window.get(), [&] {
    auto* d = f.window->findChild<ui::TranslationEditorWindow*>();
    EXPECT_EQ(Child<QLineEdit>(d, "NameText")->text(), "");
    EXPECT_EQ(Child<QLabel>(d, "TranslationSaveLabel")->text(), "");
    EXPECT_FALSE(Child<QPushButton>(d, "NameSpeechCommand")->isEnabled());
    // The window must be closed here, or the trigger() below would not return.
    d->reject();
  });
  command->trigger();
  // A single child after two commands shows that the window was reused and not built again.
  EXPECT_EQ(f.window->findChildren<ui::TranslationEditorWindow*>().size(), 1);
}

TEST(PhraseEditorWindow, TheMainWindowCommandOpensItToEditSearchAndChooseTheVariety) {
  MainWindowFixture f;
  QAction* command = f.window->MenuCommand("PLAYBYPLAYMENU");
  ASSERT_TRUE(command);
  ASSERT_TRUE(command->isEnabled());

  bool ran = false;
  QTimer::singleShot(0, f.window.get(), [&] {
    auto* d = f.window->findChild<ui::PhraseEditorWindow*>();
    ASSERT_TRUE(d);
    ran = true;
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->objectName(), "ZODESCRIPS");
    EXPECT_EQ(d->windowTitle(), "Zandor! PC Basketball Play-By-Play");
    QListWidget* phrases = Child<QListWidget>(d, "PBPlist");
    ASSERT_EQ(phrases->count(), 250);
    // Rows count from 0 and phrases from 1, so row 8 is phrase 9.
    EXPECT_EQ(phrases->item(8)->text(), "9 in the lane*");
    EXPECT_EQ(phrases->currentRow(), 0);
    EXPECT_EQ(Child<QGroupBox>(d, "PBPframe")->title(), "'passes to'");
    EXPECT_EQ(Child<QLineEdit>(d, "PBPtext1")->text(), "passes to");
    EXPECT_EQ(Child<QLabel>(d, "SampleUsageLabel")->text(), "passes to PLAYER");
    EXPECT_EQ(Child<QLabel>(d, "Label8")->text(), "Current Play-By-Play File: ZOpbp.ZOp");
    EXPECT_FALSE(Child<QGroupBox>(d, "SaveAsFrame")->isVisible());
    EXPECT_EQ(Lines(Child<QListWidget>(d, "PbpFileList")), QStringList({"ZOpbp.ZOp"}));
    EXPECT_EQ(Child<QListWidget>(d, "PbpFileList")->currentItem()->text(), "ZOpbp.ZOp");

    // The stored variety level is shown with its usage captions; another one is saved.
    QComboBox* variety = Child<QComboBox>(d, "DescriptionUsageList");
    EXPECT_EQ(variety->count(), 5);
    EXPECT_EQ(variety->currentIndex(), f.session->settings.SettingsRecord.PhraseVariety);
    variety->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which stands for a choice made by the user, so it
    // is sent by hand.
    emit variety->activated(3);
    EXPECT_EQ(f.session->settings.SettingsRecord.PhraseVariety, 3);
    QStringList usage;
    for (const char* name : {"UsageLabel1", "UsageLabel2", "UsageLabel3", "UsageLabel4"})
      usage << Child<QLabel>(d, name)->text();
    EXPECT_EQ(usage, QStringList({"15%", "5%", "5%", "4%"}));

    phrases->setCurrentRow(17);
    EXPECT_EQ(Child<QGroupBox>(d, "PBPframe")->title(), "'beyond the arc'");
    // The sample puts PLAYER before this phrase, while for the first phrase it came after.
    EXPECT_EQ(Child<QLabel>(d, "SampleUsageLabel")->text(), "PLAYER beyond the arc");
    Type(Child<QLineEdit>(d, "PBPtext3"), "from way downtown");

    // A search hit takes the list back to its phrase.
    phrases->setCurrentRow(0);
    Child<QLineEdit>(d, "SEARCHText")->setText("DOWNTOWN");
    Click(d, "SearchCommand");
    QListWidget* hits = Child<QListWidget>(d, "SearchList");
    // The search ignores case and finds the text typed a moment ago, before the editor has been
    // closed. The hit begins with the phrase number: row 17 is phrase 18.
    EXPECT_EQ(Lines(hits), QStringList({" 18 from way downtown"}));
    ClickItem(hits, " 18 from way downtown");
    EXPECT_EQ(phrases->currentRow(), 17);
    EXPECT_EQ(Child<QLineEdit>(d, "PBPtext3")->text(), "from way downtown");
    Child<QLineEdit>(d, "SEARCHText")->setText("");
    Click(d, "SearchCommand");
    // An empty search text matches every entry: 5000 hits over 250 phrases, or 20 to a phrase.
    EXPECT_EQ(hits->count(), 5000);

    Screenshot(d, "phrase-editor.png");
    Click(d, "SaveAsCommand");
    EXPECT_TRUE(Child<QGroupBox>(d, "SaveAsFrame")->isVisible());
    EXPECT_EQ(Child<QLineEdit>(d, "SaveAsText")->text(), "NewPbpFile");
    Screenshot(d, "phrase-editor-save-as.png");
    // Label9 is a push button in spite of its name; it closes the Save As frame without saving.
    Click(d, "Label9");
    EXPECT_FALSE(Child<QGroupBox>(d, "SaveAsFrame")->isVisible());
    // In spite of its name this button keeps the edits, as the checks after trigger() show.
    Click(d, "CANCELCommand");
  });
  command->trigger();
  ASSERT_TRUE(ran);

  // Exit kept the edits: in the file and in the live table.
  NarrationPhraseTables onFile;
  std::string name = "ZOpbp.ZOp";
  // The phrases are read into fresh tables, so the check sees the file and not the session's copy.
  LoadPlayByPlayPhrases(onFile, name);
  // Phrase 18 is row 17 of the list, and 3 is the text box the words were typed into.
  EXPECT_EQ(onFile.Phrase(18, 3), "from way downtown");
  EXPECT_EQ(f.session->league.Phrases.Phrase(18, 3), "from way downtown");
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(PhraseEditorWindow, TheFileCommandsSaveACopyChangeAndDeleteFiles) {
  test::ScopedDataRoot root("phrase-files");
  auto session = std::make_unique<Session>();
  // No main window is built in this test, so the file in use is named by hand before the editor
  // opens.
  session->settings.SettingsRecord.NarrationFile = "ZOpbp.ZOp";
  EditorDesktop desktop;
  ui::PhraseEditorWindow d(*session, desktop);
  d.show();
  QListWidget* files = Child<QListWidget>(&d, "PbpFileList");
  QLabel* current = Child<QLabel>(&d, "Label8");
  Child<QListWidget>(&d, "PBPlist")->setCurrentRow(1);
  Type(Child<QLineEdit>(&d, "PBPtext2"), "pilfered by");

  // Save As keeps a plain name in the program folder; the file in use stays in use.
  Click(&d, "SaveAsCommand");
  // The folder part is dropped and the extension added, so "../Mine" is saved as Mine.ZOp.
  Child<QLineEdit>(&d, "SaveAsText")->setText("../Mine");
  Click(&d, "SmallSaveAsCommandCommand");
  EXPECT_FALSE(Child<QGroupBox>(&d, "SaveAsFrame")->isVisible());
  EXPECT_EQ(Lines(files), QStringList({"Mine.ZOp", "ZOpbp.ZOp"}));
  EXPECT_EQ(files->currentItem()->text(), "ZOpbp.ZOp");
  EXPECT_EQ(current->text(), "Current Play-By-Play File: ZOpbp.ZOp");
  EXPECT_EQ(Child<QLineEdit>(&d, "PBPtext2")->text(), "pilfered by");

  // A name that leaves nothing beeps, and the frame stays.
  Click(&d, "SaveAsCommand");
  // Once the spaces and the extension are taken off, nothing is left to name a file.
  Child<QLineEdit>(&d, "SaveAsText")->setText(" .ZOp");
  Click(&d, "SmallSaveAsCommandCommand");
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_TRUE(Child<QGroupBox>(&d, "SaveAsFrame")->isVisible());

  // Choosing a file asks first; No keeps the file in use (and saves the edits to it).
  Type(Child<QLineEdit>(&d, "PBPtext2"), "nabbed by");
  desktop.Answer(false);
  ClickItem(files, "Mine.ZOp");
  EXPECT_EQ(desktop.asked.back(), "Change play-by-play file to Mine.ZOp?");
  EXPECT_FALSE(Child<QGroupBox>(&d, "SaveAsFrame")->isVisible());
  // ClickItem had already moved the selection to Mine.ZOp, so after No the editor has to set it
  // back to the file in use.
  EXPECT_EQ(files->currentItem()->text(), "ZOpbp.ZOp");
  EXPECT_EQ(current->text(), "Current Play-By-Play File: ZOpbp.ZOp");
  desktop.Answer(true);
  ClickItem(files, "Mine.ZOp");
  EXPECT_EQ(current->text(), "Current Play-By-Play File: Mine.ZOp");
  EXPECT_EQ(Child<QLineEdit>(&d, "PBPtext2")->text(), "pilfered by");
  EXPECT_EQ(files->currentItem()->text(), "Mine.ZOp");

  // Delete asks, removes the file in use and falls back to the standard file.
  desktop.Answer(false);
  Click(&d, "DeleteCommand");
  EXPECT_EQ(desktop.asked.back(), "Delete Mine.ZOp?");
  EXPECT_TRUE(fs::exists(ProgramFolder() / "Mine.ZOp"));
  desktop.Answer(true);
  Click(&d, "DeleteCommand");
  EXPECT_FALSE(fs::exists(ProgramFolder() / "Mine.ZOp"));
  EXPECT_EQ(Lines(files), QStringList({"ZOpbp.ZOp"}));
  EXPECT_EQ(current->text(), "Current Play-By-Play File: ZOpbp.ZOp");
  // "nabbed by" was typed while the standard file was in use, so seeing it again shows that it was
  // saved there before the change to Mine.ZOp.
  EXPECT_EQ(Child<QLineEdit>(&d, "PBPtext2")->text(), "nabbed by");

  // The standard file is refused without a question.
  const auto questions = desktop.asked.size();
  Click(&d, "DeleteCommand");
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.told.back(), "You may not delete the standard play-by-play file!");
  // The desktop keeps every question asked so far, so an unchanged count means that none was put
  // this time.
  EXPECT_EQ(desktop.asked.size(), questions);
  EXPECT_TRUE(fs::exists(ProgramFolder() / "ZOpbp.ZOp"));

  // Closing by the frame is Exit: the edits reach the file.
  Type(Child<QLineEdit>(&d, "PBPtext2"), "snatched by");
  d.close();
  EXPECT_FALSE(d.isVisible());
  NarrationPhraseTables onFile;
  std::string name = "ZOpbp.ZOp";
  LoadPlayByPlayPhrases(onFile, name);
  // Row 1 of the list is phrase 2, and the words went into its second text box.
  EXPECT_EQ(onFile.Phrase(2, 2), "snatched by");
}
