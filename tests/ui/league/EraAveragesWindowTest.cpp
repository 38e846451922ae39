/*
 * Drives the era averages window over a session whose era tables are loaded for edition 2025, and
 * checks what reaches the tables, the screen and the era file. Each test builds its own Shown,
 * which sets up a data root, loads the tables and then shows the window. Edits go in through Type;
 * a test then compares the year's record with the text in the box, since the two can differ. The
 * scripted desktop gives the answers to the save question and keeps what was asked.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "data/EraTable.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/EraAveragesWindow.h"

using namespace zo;

namespace {

// Members are destroyed in reverse order: the window goes before the desktop and session it was
// built on, and the data root goes last.
struct Shown {
  test::ScopedDataRoot root{"era-window"};
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  std::unique_ptr<ui::EraAveragesWindow> window;
  Shown() {
    session->settings.EditionYear = 2025;
    LoadEraData(session->league.ProEraTable, session->league.CollegeEraTable, 2025);
    window = std::make_unique<ui::EraAveragesWindow>(*session, desktop);
    window->show();
  }
  // Gives a reference into the session's own table, so a test that needs the value from before an
  // edit must copy it first.
  EraSeasonRecord& Pro(int y) { return session->league.ProEraTable.Season(y); }
  // Types `text` into a box and leaves it.
  void Type(int frame, EraBox box, const char* text) {
    QLineEdit* edit = window->Box(frame, box);
    edit->setText(QString::fromLatin1(text));
    // In Qt setText does not emit editingFinished, so leaving the box has to be signalled by hand.
    emit edit->editingFinished();
  }
  QString Text(int frame, EraBox box) { return window->Box(frame, box)->text(); }
};

}  // namespace

TEST(EraAveragesWindow, CaptionsAndTheOpeningYear) {
  Shown s;
  ui::EraAveragesWindow& w = *s.window;
  EXPECT_EQ(w.objectName(), "ZOERAFORM");
  EXPECT_EQ(w.windowTitle(), "Yearly Per Game Averages");
  struct Caption {
    const char* name;
    QString text;
  };
  const Caption captions[] = {
      {"YEARLABEL", "2024-2025"},
      {"Label10", "Note: The highlighted era is for display purposes only. A league era for game play may be "
                  "selected from the league rules form."},
      {"Label5", QString::fromStdString("ZOERA file location:" + ProgramFolder().string() + "/")},
  };
  for (const Caption& c : captions) {
    auto* label = w.findChild<QLabel*>(c.name);
    ASSERT_TRUE(label) << c.name;
    EXPECT_EQ(label->text(), c.text) << c.name;
  }
  EXPECT_EQ(w.findChild<QPushButton*>("OKCOMMAND")->text(), "&Ok");
  EXPECT_EQ(w.findChild<QGroupBox*>("Frame1_0")->title(), "Pro: 2024-2025");
  EXPECT_EQ(w.findChild<QGroupBox*>("Frame1_1")->title(), "College: 2024-2025");
  // The frame number ends each control's name: _0 is the pro frame, _1 the college one.
  for (const auto& name : kEraBoxNames)
    for (int f = 0; f < 2; ++f)
      EXPECT_TRUE(w.findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(name.control).arg(f))) << name.control;
  QListWidget* years = w.YearList();
  // One row for each year from 1946 to 2050, so 2050 - 1946 + 1 = 105, and a year's row is the
  // year less 1946: 2024 is row 78.
  ASSERT_EQ(years->count(), 105);
  EXPECT_EQ(years->item(0)->text(), "   1946");
  EXPECT_EQ(years->item(104)->text(), "   2050");
  EXPECT_EQ(years->currentRow(), 2024 - 1946);
  years->setCurrentRow(0);
  EXPECT_EQ(w.DisplayedYear(), 1946);
  EXPECT_EQ(w.findChild<QLabel*>("YEARLABEL")->text(), "1946-1947");
  years->setCurrentRow(104);
  EXPECT_EQ(w.findChild<QLabel*>("YEARLABEL")->text(), "2050-2051");
}

TEST(EraAveragesWindow, ABoxIsStoredWhenLeftAndShownAgainOnlyAtTheNextDisplay) {
  Shown s;
  s.window->YearList()->setCurrentRow(1987 - 1946);
  s.Type(0, EraBox::Fga, "abc");
  // Text that is no number is stored as 0, while the box goes on showing what was typed.
  EXPECT_EQ(s.Pro(1987).Fga, 0.0f);
  EXPECT_EQ(s.Text(0, EraBox::Fga), "abc");
  s.Type(0, EraBox::Fgm, "40.5");
  s.Type(0, EraBox::Fga, "88");
  EXPECT_NE(s.window->Percentage(0, 0)->text(), ".460");  // percentages wait for the display
  // Selecting the row that is already current signals no change, so the test goes by way of 1988
  // to have 1987 displayed again. The percentage is then 40.5 / 88 = 0.4602, shown as .460.
  s.window->YearList()->setCurrentRow(1988 - 1946);
  s.window->YearList()->setCurrentRow(1987 - 1946);
  EXPECT_EQ(s.Text(0, EraBox::Fga), "88.00");
  EXPECT_EQ(s.window->Percentage(0, 0)->text(), ".460");
  // A rebound total sets the offensive share and redraws both frames at once.
  s.Type(1, EraBox::Fga, "xyz");
  s.Type(0, EraBox::Rebounds, "44.6");
  EXPECT_EQ(s.Text(0, EraBox::OffensiveRebounds), "15.00");
  // This college box still held "xyz" when the pro rebounds were typed, so 0.00 shows that the
  // other frame was redrawn too.
  EXPECT_EQ(s.Text(1, EraBox::Fga), "0.00");
  const float to = s.Pro(1987).Turnovers;
  s.Type(0, EraBox::Turnovers, "-3");
  // A negative figure leaves the record as it was, unlike the letters above, which stored 0.
  EXPECT_EQ(s.Pro(1987).Turnovers, to);
  EXPECT_EQ(s.Text(0, EraBox::Turnovers), "-3");
}

TEST(EraAveragesWindow, OkAsksAndNoKeepsTheFileAndReloadsTheTables) {
  Shown s;
  const std::string file = ReadWholeFile(EraFilePath());
  const float fga = s.Pro(2024).Fga;
  s.Type(0, EraBox::Fga, "12.5");
  // The edit is in the table before Ok is pressed, which is why a No has to load the tables again.
  EXPECT_EQ(s.Pro(2024).Fga, 12.5f);
  // The answer is queued first, because the question comes up during the click.
  s.desktop.Answer(false);
  s.window->findChild<QPushButton*>("OKCOMMAND")->click();
  ASSERT_EQ(s.desktop.asked.size(), 1u);
  EXPECT_EQ(s.desktop.asked[0], "Save Era Changes?");
  EXPECT_FALSE(s.window->isVisible());
  EXPECT_EQ(ReadWholeFile(EraFilePath()), file);
  EXPECT_EQ(s.Pro(2024).Fga, fga);
  EXPECT_EQ(s.Text(0, EraBox::Fga), "12.5");  // the hidden window keeps the texts as typed

  // The close box asks the same question; Yes saves.
  s.window->show();
  s.Type(0, EraBox::Fga, "13.5");
  s.desktop.Answer(true);
  s.window->close();
  EXPECT_EQ(s.desktop.asked.size(), 2u);
  EXPECT_FALSE(s.window->isVisible());
  EXPECT_NE(ReadWholeFile(EraFilePath()), file);
  EXPECT_EQ(s.Pro(2024).Fga, 13.5f);
}
