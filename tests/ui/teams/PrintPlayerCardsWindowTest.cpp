// "Print Player Cards" offscreen: the window's list of the roster's rows, its selection buttons,
// the card size kept in the settings, the statistics choice, the questions and messages, and
// cards printed to PDF files (a photo that is missing or no picture leaves the basketball).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/League.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/PrintPlayerCardsWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Prints to a PDF file instead of asking for a printer.
struct PdfDesktop : test::ScriptedDesktop {
  // Read at each call of ChoosePrinter, so a test can set another target between two prints.
  fs::path pdf;
  // Counts how often a printer was asked for, so a test can show that a refused print never got
  // that far.
  int printers = 0;
  // True stands for a user who accepted the dialog. Page size and margins are fixed here so that
  // the number of pages does not depend on the defaults of the machine's printer.
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    ++printers;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return true;
  }
};

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  PdfDesktop desktop;
  int team = league.teams[0];
  std::vector<int> rows;
  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, team);
    // With slots running from 12 down to 1, list entry k is slot 12 - k: entry 0 is Rosters[1][12]
    // and entry 11 is Rosters[1][1].
    for (int slot = 12; slot >= 1; --slot) rows.push_back(slot);  // the roster grid's order
    // Only the path is set; no file is there until something is printed, which the refusal test
    // relies on.
    desktop.pdf = test::TestDataRoot() / "h-cards.pdf";
  }
};

template <class W>
W* Child(QWidget& window, const char* name) {
  W* w = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_TRUE(w) << name;
  return w;
}

int SelectedCount(QListWidget* list) { return static_cast<int>(list->selectedItems().size()); }

TEST(PrintPlayerCardsWindow, CaptionsAndTheListOfTheRosterRows) {
  Fixture f;
  // The record is changed before Activate, which fills the list from it. "Smith" is padded to 20
  // characters and "John" to 15, so untrimmed fields would show up as blanks around the comma.
  PlayerRecord& padded = f.s->Rosters[1][12];
  padded.LastName = FixedText("Smith", 20);
  padded.FirstName = FixedText("John", 15);
  ui::PrintPlayerCardsWindow w(*f.s, f.desktop);
  w.Activate(f.team, 1, f.rows);
  const std::string city = Trim(f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City);
  EXPECT_EQ(w.objectName(), QStringLiteral("ZOPrintPlayerCards"));
  EXPECT_EQ(w.windowTitle().toStdString(), "Print player cards for " + city);
  EXPECT_EQ(Child<QLabel>(w, "TeamLabel")->text().toStdString(), "  " + city + " Player Cards  ");
  // The texts are compared raw, so the mnemonic's ampersand in "E&xit" belongs to the expected
  // caption.
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"SelectAllCommand", "Select All Players"},
                 {"UnselectCommand", "Unselect All Players"},
                 {"InvertCommand", "Invert Selections"},
                 {"PrintCommand", "Print Cards"},
                 {"Command1", "E&xit"}};
  for (const auto& b : buttons) EXPECT_EQ(Child<QPushButton>(w, b.name)->text(), QString::fromLatin1(b.caption));
  EXPECT_EQ(Child<QLabel>(w, "Label1")->text(),
            QStringLiteral("Select Player Cards To Print. Click 'Print Cards' When Finished."));
  EXPECT_EQ(Child<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Card Preferences"));
  EXPECT_EQ(Child<QRadioButton>(w, "CardOption0")->text(), QStringLiteral("Small ( 2 x 3.5 - Avery 8376)"));
  EXPECT_EQ(Child<QRadioButton>(w, "CardOption1")->text(), QStringLiteral("Large ( 5.5 x 4.25 - Avery 8387)"));
  QComboBox* statistics = Child<QComboBox>(w, "Zlist");
  ASSERT_EQ(statistics->count(), 2);
  EXPECT_EQ(statistics->itemText(0), QStringLiteral("Real Statistics"));
  EXPECT_EQ(statistics->itemText(1), QStringLiteral("Replay Statistics"));
  EXPECT_EQ(statistics->currentIndex(), 0);

  // Entry p is the roster grid's row p + 1, "Last,First" without the fields' padding.
  QListWidget* list = Child<QListWidget>(w, "PlayerList");
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Smith,John"));
  EXPECT_EQ(list->item(11)->text().toStdString(), CardListEntry(f.s->Rosters[1][1]));
  EXPECT_EQ(SelectedCount(list), 0);
  // Placed after the checks because it selects an entry, which would break the count of 0 above.
  if (const char* shot = std::getenv("ZO_CARDS_SCREENSHOT")) {
    list->item(1)->setSelected(true);
    w.grab().save(QString::fromLocal8Bit(shot));
  }
}

TEST(PrintPlayerCardsWindow, SelectionButtonsAndQuestions) {
  Fixture f;
  ui::PrintPlayerCardsWindow w(*f.s, f.desktop);
  w.Activate(f.team, 1, f.rows);
  QListWidget* list = Child<QListWidget>(w, "PlayerList");
  // With nothing selected the message comes at once, in both text and title, and no question is
  // asked.
  Child<QPushButton>(w, "PrintCommand")->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], QStringLiteral("No players have been selected to print!"));
  EXPECT_EQ(f.desktop.titles[0], QStringLiteral("No players have been selected to print!"));
  EXPECT_TRUE(f.desktop.asked.empty());

  Child<QPushButton>(w, "SelectAllCommand")->click();
  EXPECT_EQ(SelectedCount(list), 12);
  // Inverting is tried from both ends: all 12 selected give 0, and none selected give 12 again.
  Child<QPushButton>(w, "InvertCommand")->click();
  EXPECT_EQ(SelectedCount(list), 0);
  Child<QPushButton>(w, "InvertCommand")->click();
  EXPECT_EQ(SelectedCount(list), 12);
  Child<QPushButton>(w, "UnselectCommand")->click();
  EXPECT_EQ(SelectedCount(list), 0);

  // Three entries that are not neighbours; the question must give their number, 3, whichever card
  // size is chosen.
  for (int k : {0, 4, 9}) list->item(k)->setSelected(true);
  const struct {
    const char* option;
    const char* question;
  } sizes[] = {{"CardOption0", "Print 3 small cards?"}, {"CardOption1", "Print 3 large cards?"}};
  for (const auto& c : sizes) {
    Child<QRadioButton>(w, c.option)->click();
    // One answer is added for each click on Print, since each click asks one question.
    f.desktop.answers.push_back(false);  // No: nothing printed, nothing said
    const std::size_t told = f.desktop.told.size();
    Child<QPushButton>(w, "PrintCommand")->click();
    ASSERT_FALSE(f.desktop.asked.empty());
    EXPECT_EQ(f.desktop.asked.back(), QString::fromLatin1(c.question));
    EXPECT_EQ(f.desktop.told.size(), told);
    // "No" has to stop the work before a printer is chosen, so neither the counter nor the file
    // may change.
    EXPECT_EQ(f.desktop.printers, 0);
    EXPECT_FALSE(fs::exists(f.desktop.pdf));
  }
  // Refusing must leave the selection alone, so the user can change the size and print the same
  // cards.
  EXPECT_EQ(SelectedCount(list), 3);
}

TEST(PrintPlayerCardsWindow, TheCardSizeIsKeptTheStatisticsAreNot) {
  Fixture f;
  // The two options store 0 and 1, so 32 fits neither; the window must then fall back to the large
  // card.
  f.s->settings.SettingsRecord.PlayerCardSize = 32;  // a settings file that never held a size
  // Activate reads the settings file again, so the odd value must be on disk and not only in
  // memory.
  SaveSetup(f.s->settings, f.s->league);
  ui::PrintPlayerCardsWindow w(*f.s, f.desktop);
  w.Activate(f.team, 1, f.rows);
  EXPECT_TRUE(Child<QRadioButton>(w, "CardOption1")->isChecked());
  EXPECT_EQ(w.Layout(), CardLayout::Postcard);

  Child<QRadioButton>(w, "CardOption0")->click();
  EXPECT_EQ(f.s->settings.SettingsRecord.PlayerCardSize, 0);
  Child<QComboBox>(w, "Zlist")->setCurrentIndex(1);
  Child<QListWidget>(w, "PlayerList")->item(2)->setSelected(true);
  // Saved at once: the next showing reads the settings file again.
  f.s->settings.SettingsRecord.PlayerCardSize = 1;
  // Memory now says 1 while the file should still say 0. The small option being checked after
  // reopening therefore proves that the click had been written to the file.
  Child<QPushButton>(w, "Command1")->click();
  w.Activate(f.team, 1, f.rows);
  EXPECT_TRUE(Child<QRadioButton>(w, "CardOption0")->isChecked());
  // The statistics choice and the selection are not kept: both start afresh with each Activate.
  EXPECT_EQ(Child<QComboBox>(w, "Zlist")->currentIndex(), 0);
  EXPECT_EQ(SelectedCount(Child<QListWidget>(w, "PlayerList")), 0);

  Child<QRadioButton>(w, "CardOption1")->click();
  w.Activate(f.team, 1, f.rows);
  EXPECT_TRUE(Child<QRadioButton>(w, "CardOption1")->isChecked());
}

// The pages of a PDF file: its page objects counted.
int PdfPages(const fs::path& pdf) {
  // Opened as binary so that the bytes are searched just as they were written.
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  // The search text is 11 characters long, so each step goes past the last match. It also matches
  // the page tree's "/Type /Pages", which is not a page: one tree node and two pages give three
  // matches and a count of 2.
  for (std::size_t at = 0; (at = bytes.find("/Type /Page", at)) != std::string::npos; at += 11)
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

TEST(PrintPlayerCardsWindow, CardsPrintedToPdf) {
  Fixture f;
  // One photo that is a picture, one missing, one that is no picture.
  const fs::path photos = test::TestDataRoot() / "h-card-photos";
  f.s->settings.PhotoFolder = photos.string() + "/";
  fs::create_directories(photos);
  QImage face(60, 80, QImage::Format_RGB32);
  face.fill(QColor(40, 90, 200));
  ASSERT_TRUE(face.save(QString::fromStdString((photos / "face.png").string())));
  // This file exists under a picture's name, but its 200 letters can't be decoded as an image,
  // which differs from the missing file below.
  std::ofstream(photos / "broken.jpg", std::ios::binary) << std::string(200, 'x');
  // Slots 12, 11 and 10 are the list's first three entries, so the good, the missing and the
  // broken photo are all printed in both passes.
  f.s->Rosters[1][12].PhotoFile = FixedText("face.png", 25);
  f.s->Rosters[1][11].PhotoFile = FixedText("missing.jpg", 25);
  f.s->Rosters[1][10].PhotoFile = FixedText("broken.jpg", 25);

  // A Letter sheet has room for ten small cards, two across and five down, or for four large ones.
  // Eleven and five are each one card more than a sheet, so both need a second page.
  for (const auto& [option, cards, pages, file] : {std::tuple{"CardOption0", 11, 2, "h-cards-small.pdf"},
                                                   std::tuple{"CardOption1", 5, 2, "h-cards-large.pdf"}}) {
    // A new window for each pass begins with no selection, but the desktop is shared, so its
    // messages are counted from where they stood.
    ui::PrintPlayerCardsWindow w(*f.s, f.desktop);
    w.Activate(f.team, 1, f.rows);
    Child<QRadioButton>(w, option)->click();
    QListWidget* list = Child<QListWidget>(w, "PlayerList");
    for (int k = 0; k < cards; ++k) list->item(k)->setSelected(true);
    f.desktop.pdf = test::TestDataRoot() / file;
    f.desktop.answers.push_back(true);
    const std::size_t told = f.desktop.told.size();
    Child<QPushButton>(w, "PrintCommand")->click();
    ASSERT_EQ(f.desktop.told.size(), told + 1) << option;
    EXPECT_EQ(f.desktop.told.back(), QStringLiteral("Printing Complete!"));
    // The window's own count is checked first, then the count taken from the written file, so the
    // two can't be wrong together unnoticed.
    EXPECT_EQ(w.LastPrintedPages(), pages);
    EXPECT_EQ(PdfPages(f.desktop.pdf), pages) << option;
    if (const char* keep = std::getenv("ZO_CARDS_PDF_DIR"))
      fs::copy_file(f.desktop.pdf, fs::path(keep) / file, fs::copy_options::overwrite_existing);
  }

  // A printer that cannot print: said, and no "Printing Complete!"; the window stays usable.
  ui::PrintPlayerCardsWindow w(*f.s, f.desktop);
  w.Activate(f.team, 1, f.rows);
  Child<QListWidget>(w, "PlayerList")->item(0)->setSelected(true);
  // The folder does not exist, so the output file can't be opened and printing fails after the
  // user has already said yes.
  f.desktop.pdf = "/nonexistent-h-cards/folder/cards.pdf";
  f.desktop.answers.push_back(true);
  Child<QPushButton>(w, "PrintCommand")->click();
  EXPECT_EQ(f.desktop.told.back(), QStringLiteral("The cards could not be printed."));
  // The button must be usable again after the failure, so that the user can try another printer.
  EXPECT_TRUE(Child<QPushButton>(w, "PrintCommand")->isEnabled());
}

TEST(PrintPlayerCardsWindow, OpenedFromTheRosterWindow) {
  Fixture f;
  ui::RosterWindow roster(*f.s, f.desktop, {1, f.team, false});
  roster.Open();
  QAction* entry = roster.findChild<QAction*>("PrintPlayerCards");
  ASSERT_TRUE(entry);
  ASSERT_TRUE(entry->isEnabled());
  const RosterView& view = roster.roster().view();
  int shown = 0;
  // The second pass is there to show that the window can be opened again after it was closed.
  for (int pass = 0; pass < 2; ++pass) {
    // Queued anew in each pass, since the script runs only once, and before the entry is
    // triggered, which opens the window.
    test::WhenShown<ui::PrintPlayerCardsWindow>([&](ui::PrintPlayerCardsWindow& w) {
      ++shown;
      QListWidget* list = Child<QListWidget>(w, "PlayerList");
      ASSERT_EQ(list->count(), view.RosterRowCount);
      // The first entry must be the player in the slot that the grid shows in its first row, on
      // the side the roster is working with.
      const PlayerRecord& first = f.s->Rosters[static_cast<std::size_t>(roster.roster().side())][view.RosterRowSlots[0]];
      EXPECT_EQ(list->item(0)->text().toStdString(), CardListEntry(first));
      // Closing the window lets trigger return and the loop go on.
      Child<QPushButton>(w, "Command1")->click();
    });
    entry->trigger();
  }
  // Checks made inside a script count for nothing if it never ran, so the runs are counted.
  EXPECT_EQ(shown, 2);
  // Made once and kept.
  EXPECT_EQ(roster.findChildren<ui::PrintPlayerCardsWindow*>().size(), 1);
}

}  // namespace
