#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "session/Session.h"
#include "data/GameBoxRecord.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "support/TestEnv.h"
#include "ui/reports/StatReportWindow.h"
#include "ReportDesktop.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

struct WindowFixture {
  WindowFixture() {
    s.league.LeagueFolder = test::FreshFolder("league").string() + "/";
    s.settings.SettingsRecord.ReportViewerFontSize = 12;
    // The closing advice comes once per program version; have it behind us.
    window.ExitForm();
    desktop.told.clear();
    desktop.toldIcons.clear();
  }
  std::string In(std::string_view name) const { return s.league.LeagueFolder + std::string(name); }
  // Runs StatReportXXX; `whileShown` runs once the window is up, and the window is then closed
  // by a click on its rows.
  void ShowModal(const std::function<void()>& whileShown) {
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
      ran = true;
      whileShown();
      QWidget* rows = window.TextView()->viewport();
      QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), rows->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(rows, &click);
    });
    QTimer::singleShot(10000, &window, [&] { window.hide(); });  // never hang on a failure
    StatReportXXX(s, window);
    EXPECT_TRUE(ran);
  }

  Session s;
  test::ReportDesktop desktop;
  int repaints = 0;
  ui::StatReportWindow window{s, desktop, nullptr, [this] { ++repaints; }};
};

struct ShownRow {
  QString text;
  bool black;
  bool underlined;
};

std::vector<ShownRow> Rows(const ui::StatReportWindow& w) {
  std::vector<ShownRow> rows;
  for (QTextBlock b = w.TextView()->document()->firstBlock(); b.isValid(); b = b.next()) {
    const QTextCharFormat chars = b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
    rows.push_back({b.text(), b.blockFormat().background().color() == Qt::black && b.blockFormat().background().style() != Qt::NoBrush,
                    chars.fontUnderline()});
  }
  return rows;
}

const std::vector<std::string> kRecords{
    "League Individual Records",
    "",
    "Points (Single Game)",
    "   1   71  Smith, John        BOS  DEN  12/30/2005",
    ".all-time book",
    "Rebounds (Season)          ",
    "   1 1530  Jones, Ed          DEN  ---  2005-06",
    "Steals In A Half",
    "   1    8  Brown & Sons <x>   UTA  BOS  01/02/2006",
};

}  // namespace

TEST(StatReportWindow, ShowsARecordsReportWithItsEmphasisedRowsAndClosesOnAClick) {
  WindowFixture f;
  WriteReportFile(f.s.league, kRecords);
  f.s.settings.SettingsRecord.BoxReportStyle = kReportStyleHtml;  // not the style of this kind
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  f.s.game.ReportKind = "RECORDS";
  f.ShowModal([&] {
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_TRUE(f.window.isModal());
    EXPECT_TRUE(f.window.StatReportShowing());
    EXPECT_EQ(f.window.windowTitle(), "Zandor! PC Basketball Stat Report");
    const std::vector<ShownRow> rows = Rows(f.window);
    ASSERT_EQ(rows.size(), kRecords.size());
    const std::vector<int> emphasised{0, 2, 5, 7};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const bool on = std::find(emphasised.begin(), emphasised.end(), static_cast<int>(i)) != emphasised.end();
      EXPECT_EQ(rows[i].black, on) << "line " << i + 1;
      EXPECT_FALSE(rows[i].underlined) << "line " << i + 1;
    }
    EXPECT_EQ(rows[0].text, " League Individual Records");
    EXPECT_EQ(rows[4].text, "");  // the hidden line leaves an empty row
    EXPECT_EQ(rows[8].text, " " + QString::fromStdString(kRecords[8]));
    EXPECT_EQ(f.window.TextView()->font().pointSize(), 14);
    EXPECT_FALSE(f.window.MenuCommand("BoxInfoMenu")->isEnabled());
    EXPECT_TRUE(f.window.MenuCommand("FontSizeSetting7")->isChecked());  // size 12
    if (qEnvironmentVariableIsSet("ZO_REPORT_SCREENSHOT"))
      f.window.grab().save(qEnvironmentVariable("ZO_REPORT_SCREENSHOT"));
  });
  EXPECT_FALSE(f.window.isVisible());
  EXPECT_FALSE(f.window.StatReportShowing());
  EXPECT_EQ(f.repaints, 1);
  EXPECT_TRUE(f.s.game.ReportKind.empty());

  // The same window shows the next report, from its own file and kind.
  WriteReportFile(f.s.league, {"Player Database", "a", "b", "c", "Smith"});
  f.s.game.ReportKind = "DATABASE";
  f.ShowModal([&] {
    const std::vector<ShownRow> rows = Rows(f.window);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0].black);
    EXPECT_FALSE(rows[0].underlined);
    EXPECT_TRUE(rows[4].underlined);
    EXPECT_FALSE(rows[4].black);
  });
  EXPECT_EQ(f.repaints, 2);
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(StatReportWindow, DocumentAndPageStylesAreOpenedByTheDesktop) {
  WindowFixture f;
  WriteReportFile(f.s.league, {"Title", "A & B"});
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleDocument;
  f.s.settings.SettingsRecord.BoxReportStyle = kReportStyleHtml;
  f.s.game.ReportKind = "STANDINGS";
  StatReportXXX(f.s, f.window);
  f.s.game.ReportKind = "BOX";
  StatReportXXX(f.s, f.window);
  EXPECT_EQ(f.desktop.opened, (std::vector<QString>{QString::fromStdString(f.In("ZPC.txt")),
                                                    QString::fromStdString(f.In("TEMPZPC.htm"))}));
  EXPECT_NE(ReadWholeFile(f.In("TEMPZPC.htm")).find("A &amp; B"), std::string::npos);
  EXPECT_FALSE(f.window.isVisible());
  EXPECT_EQ(f.repaints, 2);
}

TEST(StatReportWindow, TheClosingAdviceComesOnceAndTheFontSizeIsKept) {
  Session s;
  s.league.LeagueFolder = test::FreshFolder("league").string() + "/";
  test::ReportDesktop desktop;
  ui::StatReportWindow window(s, desktop);
  window.ExitForm();
  window.ExitForm();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "For faster report loading, always right-click any white or gray space to close this report.");
  EXPECT_GT(s.settings.SettingsRecord.ReportTipVersion, 2000);

  WriteReportFile(s.league, {"Title"});
  window.Activate();
  window.MenuCommand("FontSizeSetting1")->trigger();
  EXPECT_EQ(s.settings.SettingsRecord.ReportViewerFontSize, 6);
  EXPECT_EQ(window.TextView()->font().pointSize(), 8);
  EXPECT_TRUE(window.MenuCommand("FontSizeSetting1")->isChecked());
}

TEST(StatReportWindow, TheWindowKeepsAtMostFiveThousandLines) {
  WindowFixture f;
  std::vector<std::string> lines(7000, "row");
  WriteReportFile(f.s.league, lines);
  f.window.Activate();
  EXPECT_EQ(f.window.ReportLines().size(), 5000u);
  WriteReportFile(f.s.league, {});
  f.window.Activate();
  EXPECT_TRUE(f.window.ReportLines().empty());
}

// A window filled ahead of its showing shows the rows it was filled with once; the showing after
// reads the file again.
TEST(StatReportWindow, APrefilledReportIsShownOnceAndTheNextShowingReadsTheFile) {
  WindowFixture f;
  f.s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  f.s.game.ReportKind = "DATABASE";
  WriteReportFile(f.s.league, {"Player Database", "a", "b", "c", "Smith"});
  f.window.Prefill();
  EXPECT_FALSE(f.window.isVisible());
  EXPECT_EQ(f.window.ReportLines().size(), 5u);
  WriteReportFile(f.s.league, {"Other"});  // not read by the prefilled showing
  f.ShowModal([&] {
    const std::vector<ShownRow> rows = Rows(f.window);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[4].underlined);
    EXPECT_TRUE(f.window.StatReportShowing());
  });
  f.s.game.ReportKind = "DATABASE";
  f.ShowModal([&] { EXPECT_EQ(Rows(f.window).size(), 1u); });
  EXPECT_TRUE(f.desktop.told.empty());
}

// Print goes through the print dialog; with no printer installed it comes set to a PDF file in
// the league's folder, and the report's pages are in that file.
TEST(StatReportWindow, PrintWithNoPrinterWritesThePagesToAPdfFile) {
  struct PrintingDesktop : test::ReportDesktop {
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
      offeredPdf = printer.outputFormat() == QPrinter::PdfFormat;
      offeredFile = printer.outputFileName();
      if (!chosenFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosenFile);
      }
      return true;
    }
    bool offeredPdf = false;
    QString offeredFile, chosenFile;
  };
  Session s;
  s.league.LeagueFolder = test::FreshFolder("print").string() + "/";
  s.settings.SettingsRecord.ReportViewerFontSize = 12;
  s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  PrintingDesktop desktop;
  ui::StatReportWindow window{s, desktop, nullptr, [] {}};
  window.ExitForm();
  desktop.told.clear();
  std::vector<std::string> lines;
  for (int i = 1; i <= 150; ++i) lines.push_back("line " + std::to_string(i));
  WriteReportFile(s.league, lines);
  s.game.ReportKind = "STANDINGS";
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    QTimer::singleShot(0, &window, [&] {
      window.PrintReport();
      window.ExitForm();
    });
    StatReportXXX(s, window);
    EXPECT_TRUE(desktop.offeredPdf) << "no printer: the dialog offers a PDF file";
    EXPECT_EQ(desktop.offeredFile.toStdString(), s.league.LeagueFolder + "ZPC.pdf");
  } else {
    desktop.chosenFile = QString::fromStdString(s.league.LeagueFolder + "ZPC.pdf");
    QTimer::singleShot(0, &window, [&] {
      window.PrintReport();
      window.ExitForm();
    });
    StatReportXXX(s, window);
  }
  const std::string pdf = ReadWholeFile(s.league.LeagueFolder + "ZPC.pdf");
  ASSERT_TRUE(pdf.starts_with("%PDF"));
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_GE(pages, 2) << "150 lines fill more than one page";
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_TRUE(desktop.told.back().contains("ZPC.pdf")) << desktop.told.back().toStdString();
}

// A report style the desktop cannot open ("Document" or "Html" with no program for the file)
// is shown in the report window, with a word why that warns.
TEST(StatReportWindow, ADocumentNothingOpensIsShownInTheReportWindowWithAWordWhy) {
  for (const int style : {kReportStyleDocument, kReportStyleHtml}) {
    SCOPED_TRACE(style);
    WindowFixture f;
    f.desktop.viewerStarts = false;
    f.s.settings.SettingsRecord.ReportStyle = static_cast<std::uint8_t>(style);
    WriteReportFile(f.s.league, {"Standings", "Boston  10  2"});
    f.s.game.ReportKind = "STANDINGS";
    bool shown = false;
    f.ShowModal([&] { shown = f.window.isVisible() && Rows(f.window).size() == 2; });
    EXPECT_TRUE(shown) << "the report window showed the report";
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_TRUE(f.desktop.told[0].startsWith(style == kReportStyleDocument ? "No program on this desktop opens text files"
                                                                            : "No program on this desktop opens web pages"))
        << f.desktop.told[0].toStdString();
    // Nothing failed: a warning, not the error icon.
    EXPECT_EQ(f.desktop.toldIcons[0], ui::Desktop::Icon::Warning);
    // And where the file is, so it can be opened another way.
    const QString file = style == kReportStyleDocument ? QString::fromStdString(ReportFilePath(f.s.league).string())
                                                       : QStringLiteral(".htm");
    EXPECT_TRUE(f.desktop.told[0].contains("The report's file is ") && f.desktop.told[0].contains(file))
        << f.desktop.told[0].toStdString();
    // Said once; the next report goes straight to the window.
    f.s.game.ReportKind = "STANDINGS";
    f.ShowModal([] {});
    EXPECT_EQ(f.desktop.told.size(), 1u);
  }
}

// "Box Info" tells how the box shown was played, for a record that carries it; a one-team
// report of the Team Reports window shows the team's label, in its colours, above the rows.
TEST(StatReportWindow, BoxInfoAndTheTeamReportHeadline) {
  WindowFixture f;
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  f.s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
  f.s.league.TeamTable[7].City = "Boston";
  f.s.league.TeamTable[9].City = "Denver";
  GameBoxRecord& box = f.s.box.GameBox;
  box.Teams = {7, 9};
  box.CoachTypes = {"H", "C"};
  box.SavedDateShort = "11-20-2025";
  WriteReportFile(f.s.league, {"  Boston 102 Denver 99", "", "Boston", "Denver"});
  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    box.VersionMarker = marked ? GameBoxRecord::kMarker : 0;
    f.desktop.told.clear();
    f.s.game.ReportKind = "BOX-OLD";
    f.ShowModal([&] {
      EXPECT_EQ(f.window.MenuCommand("BoxInfoMenu")->isEnabled(), marked);
      f.window.MenuCommand("BoxInfoMenu")->trigger();
    });
    ASSERT_EQ(f.desktop.told.size(), marked ? 1u : 0u);
    if (marked) {
      EXPECT_EQ(f.desktop.titles.back(), "Box Information");
      EXPECT_TRUE(f.desktop.told.back().startsWith("Game Date: 11-20-2025\n\nBoston Coach: Human\nDenver Coach: Computer\n"))
          << f.desktop.told.back().toStdString();
    }
  }

  TeamRecord& team = f.s.league.TeamTable[7];
  team.Nickname = "Hawks";
  team.SeasonYear = 2004;
  team.AwayForeColor = 0x0000FF;  // red text
  team.AwayBackColor = 0xFFFFFF;
  f.s.SideTeams[1] = 7;
  WriteReportFile(f.s.league, {"Boston Hawks", "Player      Pts"});
  f.s.game.ReportKind = "TEAMREPORT";
  f.ShowModal([&] {
    EXPECT_FALSE(f.window.MenuCommand("BoxInfoMenu")->isEnabled());
    ASSERT_TRUE(f.window.Headline()->isVisible());
    EXPECT_EQ(f.window.Headline()->text(), "  2004-05 Boston Hawks ");
    EXPECT_TRUE(f.window.Headline()->styleSheet().contains("color: rgb(255,0,0)")) << f.window.Headline()->styleSheet().toStdString();
    EXPECT_FALSE(f.window.TeamImage(1)->isVisible());  // no logo file
    EXPECT_FALSE(f.window.TeamImage(2)->isVisible());
  });
  // Another kind shows no headline.
  f.s.game.ReportKind = "RECORDS";
  f.ShowModal([&] { EXPECT_FALSE(f.window.Headline()->isVisible()); });
}
