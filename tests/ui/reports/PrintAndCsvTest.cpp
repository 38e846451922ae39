#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/Paths.h"
#include "reports/ReportLayout.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/reports/CsvExportDialog.h"
#include "ui/reports/ReportPrinter.h"
#include "ReportDesktop.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

void SetUpA4(QPdfWriter& writer) {
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

}  // namespace

TEST(ReportPrinter, ATwoHundredLineReportFillsThePagesItsLinesPerPageGive) {
  const fs::path file = test::FreshFolder("pdf") / "report.pdf";
  std::vector<std::string> lines;
  for (int i = 1; i <= 200; ++i) lines.push_back(i % 10 == 1 ? "  TOTAL  line " + std::to_string(i) : "line " + std::to_string(i));
  const PrintPlan plan = ReportPrintPlan("BOX", lines);
  ASSERT_EQ(plan.pointSize, 9);
  int perPage = 0;
  ui::PrintOutcome outcome;
  {
    QPdfWriter writer(QString::fromStdString(file.string()));
    SetUpA4(writer);
    perPage = ui::PrintedLinesPerPage(writer, plan.pointSize);
    // A4 less its margins holds some sixty to eighty 9-point lines.
    EXPECT_GE(perPage, 55);
    EXPECT_LE(perPage, 85);
    // A page holds as many lines as fit on it, and no more.
    const double line = QFontMetricsF(ui::ReportFont(plan.pointSize), &writer).lineSpacing();
    EXPECT_LE(perPage * line, writer.height());
    EXPECT_GT((perPage + 1) * line, writer.height());
    outcome = ui::PrintReportLines(writer, plan);
  }
  EXPECT_TRUE(outcome.ok);
  const int expected = (200 + perPage - 1) / perPage;
  EXPECT_EQ(outcome.pages, expected);
  const std::string pdf = ReadWholeFile(file);
  EXPECT_TRUE(pdf.starts_with("%PDF"));
  EXPECT_EQ(PdfPages(pdf), expected);

  // A full page starts no second one; one line more does.
  for (int extra : {0, 1}) {
    QPdfWriter writer(QString::fromStdString((file.parent_path() / "edge.pdf").string()));
    SetUpA4(writer);
    const std::vector<std::string> page(static_cast<std::size_t>(perPage + extra), "x");
    EXPECT_EQ(ui::PrintReportLines(writer, ReportPrintPlan("", page)).pages, 1 + extra);
  }

  // The smaller print of long lines fits more of them on a page.
  QPdfWriter small(QString::fromStdString((file.parent_path() / "small.pdf").string()));
  SetUpA4(small);
  EXPECT_GT(ui::PrintedLinesPerPage(small, 8), perPage);
}

// A report wider than the page (the standings with ".500-", Pts, Opp, Diff at the right) is
// printed smaller so its lines end inside the page, with more lines a page; a narrow one keeps
// its size.
TEST(ReportPrinter, AReportWiderThanThePageIsPrintedToFitIt) {
  const fs::path folder = test::FreshFolder("pdf");
  const std::string standings = "Riverton Hawks Club     41  41 .500   -  ";
  // Lines of 0 (narrow), 1.8 and 3.5 page widths, in whichever font the system gives for the
  // report's: three full pages of them at full size take 3, 2 and 1 pages at the size that fits.
  struct Case {
    double pageWidths;
    int pages;
  };
  for (const Case& c : {Case{0, 3}, Case{1.8, 2}, Case{3.5, 1}}) {
    const bool fits = c.pageWidths == 0;
    QPdfWriter writer(QString::fromStdString((folder / ("wide" + std::to_string(c.pages) + ".pdf")).string()));
    SetUpA4(writer);
    const auto planOf = [](const std::string& line, int count) {
      return ReportPrintPlan("STANDINGS", std::vector<std::string>(static_cast<std::size_t>(count), line));
    };
    const auto widthOf = [&](const std::string& line) {
      QFont bold = ui::ReportFont(planOf(line, 1).pointSize);
      bold.setBold(true);
      return QFontMetricsF(bold, &writer).horizontalAdvance(QString::fromStdString(line));
    };
    std::string line = "line";
    if (!fits) {
      std::string middle;
      while (widthOf(standings + middle + " Diff") <= c.pageWidths * writer.width()) middle += std::string(10, 'x');
      line = standings + middle + " Diff";
    }
    const double width = widthOf(line);
    const int perPage = ui::PrintedLinesPerPage(writer, planOf(line, 1).pointSize);
    ASSERT_GE(perPage, 10);
    const PrintPlan plan = planOf(line, 3 * perPage);
    const double scale = ui::ReportPageScale(writer, plan);
    if (fits) {
      EXPECT_EQ(scale, 1.0);
    } else {
      EXPECT_LT(scale, 1.0);
    }
    EXPECT_LE(width * scale, writer.width() + 0.5);
    EXPECT_GT(width * scale, 0.9 * std::min<double>(width, writer.width()));  // not smaller than it must be
    const ui::PrintOutcome outcome = ui::PrintReportLines(writer, plan);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.pages, c.pages) << c.pageWidths << " page widths: the smaller lines fill the pages";
  }
}

TEST(ReportPrinter, EachLineIsBoldOrUnderlinedByItsOwnMarkOnly) {
  // Dark pixels of a line drawn alone on white, in its text band and just below the baseline.
  struct Ink {
    int text = 0, belowBaseline = 0;
  };
  const QFont font = ui::ReportFont(20);
  auto draw = [&](LineStyle style) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ui::DrawPrintedLine(painter, font, 30, {" mmmm", style});
    painter.end();
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) ++(y <= 30 ? ink.text : ink.belowBaseline);
    return ink;
  };
  const Ink plain = draw({false, false}), bold = draw({true, false}), underlined = draw({false, true}),
            both = draw({true, true});
  EXPECT_EQ(plain.belowBaseline, 0);  // "m" has no descender
  EXPECT_GT(bold.text, plain.text);
  EXPECT_EQ(bold.belowBaseline, 0);
  EXPECT_GT(underlined.belowBaseline, 0);
  EXPECT_EQ(underlined.text, plain.text);
  EXPECT_GT(both.text, plain.text);
  EXPECT_GT(both.belowBaseline, 0);
}

TEST(ReportPrinter, AnEmptyReportStartsNoJob) {
  const fs::path file = test::FreshFolder("pdf") / "empty.pdf";
  {
    QPdfWriter writer(QString::fromStdString(file.string()));
    const ui::PrintOutcome outcome = ui::PrintReportLines(writer, ReportPrintPlan("", {}));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.pages, 0);
  }
  EXPECT_FALSE(fs::exists(file));
}

TEST(CsvExportDialog, AsksForAFileInTheLeagueFolderAndBeforeReplacingOne) {
  const fs::path folder = test::FreshFolder("csv");
  const std::string league = folder.string() + "/";
  auto path = [&](const char* name) { return QString::fromStdString(league + name); };
  test::ReportDesktop desktop;
  CsvGrid grid;
  grid.Resize(2, 2);
  grid.ColWidths = {1000, 1000};
  grid.Cell(0, 0) = "Name";
  grid.Cell(0, 1) = "Salary";
  grid.Cell(1, 0) = "Smith, John";
  grid.Cell(1, 1) = "1,500";
  const std::string bytes = "Name,Salary\r\n\"Smith, John\",1500\r\n";

  // Cancel writes nothing.
  desktop.saveFiles = {QString()};
  EXPECT_FALSE(ui::ExportGridAsCsv(nullptr, desktop, league, grid));
  EXPECT_TRUE(fs::is_empty(folder));

  // No name, then a name: written; an empty file of the name is replaced without a question.
  SaveWholeFile(folder / "players.csv", std::string_view(""));
  desktop.saveFiles = {path(".csv"), path("players")};
  EXPECT_TRUE(ui::ExportGridAsCsv(nullptr, desktop, league, grid));
  EXPECT_EQ(desktop.told, (std::vector<QString>{"Please select a valid file name!"}));
  EXPECT_TRUE(desktop.asked.empty());
  EXPECT_EQ(ReadWholeFile(folder / "players.csv"), bytes);
  EXPECT_EQ(desktop.saveCaptions.front(), "Save CSV As File");
  EXPECT_EQ(desktop.saveFolders.front(), QString::fromStdString(league));

  // A file that is not empty is asked about; No keeps it and asks for another name.
  SaveWholeFile(folder / "old.csv", std::string_view("x"));
  desktop.saveFiles = {path("old.csv"), path("new.csv")};
  desktop.Answer(false);
  EXPECT_TRUE(ui::ExportGridAsCsv(nullptr, desktop, league, grid));
  EXPECT_EQ(desktop.asked, (std::vector<QString>{path("old.csv") + " Already Exists. Overwrite?"}));
  EXPECT_EQ(ReadWholeFile(folder / "old.csv"), "x");
  EXPECT_EQ(ReadWholeFile(folder / "new.csv"), bytes);
  desktop.saveFiles = {path("old.csv")};
  desktop.Answer(true);
  EXPECT_TRUE(ui::ExportGridAsCsv(nullptr, desktop, league, grid));
  EXPECT_EQ(ReadWholeFile(folder / "old.csv"), bytes);
}

TEST(Desktop, AManyButtonQuestionClosedByItsFrameIsNoAnswer) {
  ui::Desktop desktop;
  auto answer = [&](const std::function<void(QWidget*)>& act) {
    QTimer::singleShot(0, [act] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_TRUE(box);
      act(box);
    });
    return desktop.Choose(nullptr, "Warning , this file already exists!", "File already exits",
                          {"&Overwrite file", "&Add to existing file", "&Cancel"});
  };
  EXPECT_EQ(answer([](QWidget* box) { box->close(); }), -1);
  EXPECT_EQ(answer([](QWidget* box) {
              for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->text() == "&Add to existing file") b->click();
            }),
            1);
}
