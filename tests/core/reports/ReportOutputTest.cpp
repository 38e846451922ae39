#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Records what StatReportXXX asks of the screen, in order.
class FakePresenter : public ReportPresenter {
 public:
  explicit FakePresenter(Session& s) : s_(s) {}
  void ShowReportWindow() override { log.push_back("window " + s_.game.ReportKind.str()); }
  void OpenDocument(const std::string& path) override { log.push_back("open " + path); }
  void RepaintFrontPage() override { log.push_back("repaint"); }
  void Tell(const std::string& message) override { log.push_back("tell " + message.substr(0, message.find('\n'))); }
  void SetBusy(bool busy) override { log.push_back(busy ? "busy" : "idle"); }
  std::vector<std::string> log;

 private:
  Session& s_;
};

struct ReportFixture {
  ReportFixture() { s.league.LeagueFolder = test::FreshFolder("league").string() + "/"; }
  std::string In(std::string_view name) const { return s.league.LeagueFolder + std::string(name); }
  Session s;
};

}  // namespace

TEST(ReportStyle, BoxKindsFollowTheBoxStyleAndEveryOtherKindTheGeneralOne) {
  SettingsRecord settings;
  settings.ReportStyle = kReportStyleHtml;
  settings.BoxReportStyle = kReportStyleTraditional;
  struct Case {
    const char* kind;
    int style;
  };
  for (const Case& c : {Case{"BOX", 0}, Case{"BOX-OLD", 0}, Case{"BOXSCORE", 0}, Case{"Highlights", 2},
                        Case{"RECORDS", 2}, Case{"", 2}, Case{"box", 2}, Case{"PLAY-BY-PLAY", 2}})
    EXPECT_EQ(ReportStyleFor(settings, c.kind), c.style) << c.kind;
}

TEST(StatReport, EachStyleShowsTheReportItsWayThenRepaintsAndEmptiesTheKind) {
  ReportFixture f;
  WriteReportFile(f.s.league, {"Title", "line"});
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleHtml;
  f.s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;

  // A box score opens in the window while the general style makes pages.
  FakePresenter box(f.s);
  f.s.game.ReportKind = "BOXSCORE";
  StatReportXXX(f.s, box);
  EXPECT_EQ(box.log, (std::vector<std::string>{"busy", "window BOXSCORE", "repaint", "idle"}));
  EXPECT_TRUE(f.s.game.ReportKind.empty());

  FakePresenter page(f.s);
  f.s.game.ReportKind = "RECORDS";
  StatReportXXX(f.s, page);
  EXPECT_EQ(page.log, (std::vector<std::string>{"busy", "open " + f.In("TEMPZPC.htm"), "repaint", "idle"}));
  EXPECT_EQ(ReadWholeFile(f.In("TEMPZPC.htm")),
            "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\nTitle\r\n<HR>\r\nline\r\n"
            "</PRE>\r\n</BODY>\r\n</HTML>\r\n");
  EXPECT_TRUE(f.s.game.ReportKind.empty());

  FakePresenter document(f.s);
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleDocument;
  f.s.game.ReportKind = "STANDINGS";
  StatReportXXX(f.s, document);
  EXPECT_EQ(document.log, (std::vector<std::string>{"busy", "open " + f.In("ZPC.txt"), "repaint", "idle"}));

  // A style the program does not know shows nothing but still ends the showing.
  FakePresenter unknown(f.s);
  f.s.settings.SettingsRecord.ReportStyle = 3;
  f.s.game.ReportKind = "LEADERS";
  StatReportXXX(f.s, unknown);
  EXPECT_EQ(unknown.log, (std::vector<std::string>{"busy", "repaint", "idle"}));
  EXPECT_TRUE(f.s.game.ReportKind.empty());
}

TEST(StatReport, APageThatCannotBeWrittenIsToldAndNotOpened) {
  ReportFixture f;
  WriteReportFile(f.s.league, {"Title"});
  std::filesystem::create_directory(f.In("TEMPZPC.htm.tmp~"));  // where the page's new copy would go
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleHtml;
  f.s.game.ReportKind = "RECORDS";
  FakePresenter p(f.s);
  StatReportXXX(f.s, p);
  EXPECT_EQ(p.log, (std::vector<std::string>{"busy", "tell The report page could not be written.", "repaint", "idle"}));
  EXPECT_TRUE(f.s.game.ReportKind.empty());
}

TEST(HtmlPage, TitleRuleHiddenLinesTrailingBlanksAndEscaping) {
  const std::vector<std::string> head{"<HTML>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  const std::vector<std::string> tail{"</PRE>", "</BODY>", "</HTML>"};
  auto page = [&](std::vector<std::string> body) {
    std::vector<std::string> p = head;
    p.insert(p.end(), body.begin(), body.end());
    p.insert(p.end(), tail.begin(), tail.end());
    return p;
  };
  // One line: no rule.
  EXPECT_EQ(HtmlStatReport({"Only Title   "}), page({"Only Title"}));
  EXPECT_EQ(HtmlStatReport({}), page({}));
  // The rule comes before line 2 even when line 2 is hidden; hidden lines are left out.
  EXPECT_EQ(HtmlStatReport({"Title", ".hidden", "shown", ". also hidden", " .not hidden"}),
            page({"Title", "<HR>", "shown", " .not hidden"}));
  // Names from exchanged league files cannot make markup.
  EXPECT_EQ(HtmlStatReport({"Smith & Sons <b>", "A>B"}), page({"Smith &amp; Sons &lt;b&gt;", "<HR>", "A&gt;B"}));
}

TEST(ReportFile, WritesWindows1252WithCrLfAppendsAndReadsBack) {
  ReportFixture f;
  WriteReportFile(f.s.league, {"Café Title", "", "  two  "});
  EXPECT_EQ(ReadWholeFile(f.In("ZPC.txt")), "Caf\xE9 Title\r\n\r\n  two  \r\n");
  AppendReportFile(f.s.league, {"more"});
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league)),
            (std::vector<std::string>{"Café Title", "", "  two  ", "more"}));
  // Opening for output empties the file.
  WriteReportFile(f.s.league, {"new"});
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league)), (std::vector<std::string>{"new"}));

  // A last line without its line end is a line; the table takes only as many lines as it holds.
  SaveWholeFile(f.In("ZPC.txt"), std::string_view("a\r\nb\nc"));
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league)), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league), 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(ReadReportLines(f.In("missing.txt")).empty());
  EXPECT_EQ(SplitReportText("x\n\ny\n"), (std::vector<std::string>{"x", "", "y"}));
}

// A writer's text goes to the file as its lines would: line ends, a last line without one,
// carriage returns before a line end, empty lines and letters past ASCII.
TEST(ReportFile, TextWrittenWholeIsItsLinesWritten) {
  ReportFixture f;
  const char* texts[] = {"",           "\n",          "one",          "one\n",        "a\r\nb\nc",
                         "\n\nx\n\n", "Café\r\n\r", "  two  \r\r\n", "\r",           "ß and ü\nlast"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string bytes = ReportFileBytes(SplitReportText(text));
    EXPECT_EQ(ReportTextFileBytes(text), bytes);
    WriteReportText(f.s.league, text);
    EXPECT_EQ(ReadWholeFile(f.In("ZPC.txt")), bytes);
  }
}
