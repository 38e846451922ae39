#pragma once
// The league's web site: the sub-folder WEBSITE of the league folder, holding INDEX.htm (the
// standings, links to the other pages, the recent games and the team list) and the other
// pages. Every page is a program report in a fixed HTML frame around a <PRE> block.
//
// The pages are built as texts here and written whole (temporary file and rename), in
// Windows-1252 with CR LF line ends. Text that comes from league files (report lines, cities,
// nicknames, coach names, box lines) has "&", "<" and ">" escaped, so a visitor sees it as it
// stands and a name never becomes markup; the frame's own lines are written as they are. Page
// names are the program's own (digits and fixed words), never a name taken from a file.
//
// The records, leaders, team charts and team pages are built in ReportPages.h and plug into
// `WebSiteOptions`.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/HtmlText.h"
#include "reports/LeagueTextReports.h"

namespace zo {

struct League;
struct Session;

inline constexpr const char* kWebStandingsReportKind = "STANDINGS";
inline constexpr std::string_view kWebFolderName = "WEBSITE";
inline constexpr std::string_view kIndexPageName = "INDEX.htm";

// The "Boxscores" list of the builder window, by list index.
inline constexpr int kBoxscoreChoices = 7;
inline constexpr const char* kBoxscoreChoiceTexts[kBoxscoreChoices] = {
    "None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
// The games a choice lists: 0 for "None", 10 per index for "Last 10".."Last 50", 9,999 for all.
int BoxscoreGameLimit(int choice);

// The clock of "Last Updated", given by the caller so a build can be repeated exactly.
struct WebTimeStamp {
  int Month = 1, Day = 1, Year = 2000;
  int Hour = 0, Minute = 0, Second = 0;
};
WebTimeStamp WebTimeStampNow();

// A team logo as the unquoted SRC of its page's picture: the plain file name with every byte
// other than letters, digits, ".", "-" and "_" percent-encoded, so the value cannot end early.
std::string LogoSource(std::string_view logoFile);

// The standings text over the team table in memory ("STANDINGS"): per division in use, its
// league teams by winning percentage with games behind, streak, scoring and records.
TextReport WebStandingsReport(const League& league);
// Reloads the team table, builds the standings and writes them to the report file ZPC.txt.
// Throws FileError when the table cannot be read or the report file not written.
TextReport BuildWebStandings(League& league);

// A page under construction: `Put` continues the current line, `Line` ends it. Text is UTF-8
// until `PageBytes` makes the file's bytes.
class WebPageText {
 public:
  WebPageText& Put(std::string_view text);
  WebPageText& Line(std::string_view text = {});
  // Escaped text from a league file, then the line end.
  WebPageText& TextLine(std::string_view text) { return Line(HtmlText(text)); }
  WebPageText& Lines(const std::vector<std::string>& lines);
  const std::string& Text() const { return text_; }  // "\n" between lines

 private:
  std::string text_;
};
// Windows-1252, every "\n" a CR LF.
std::string PageBytes(std::string_view text);

// The opening and closing blocks of every kind of page. `Title` is T (index, records, leaders,
// team charts), N (a team page) or G (a box page); every text is given unescaped.
struct PageFrame {
  enum class Kind { Index, Records, Leaders, TeamCharts, Team, BoxScore };
  Kind kind = Kind::Index;
  std::string Title;
  std::string Coach;     // team pages: the coach text C
  std::string LogoFile;  // team pages: the logo's file name

  // Up to and including "<PRE>"; the body's first line (its BASEFONT line) is the caller's.
  void OpenTo(WebPageText& page) const;
  // From "</PRE>" to "</htmL>"; `now` only for the index page's "Last Updated" line.
  void CloseTo(WebPageText& page, const WebTimeStamp& now) const;
};

// A written page: its plain file name in the web folder and its text ("\n" line ends).
struct WebPage {
  std::string FileName;
  std::string Text;
};

// A later page's builder: the pages for the session as loaded by the build.
using WebPagesBuilder = std::function<std::vector<WebPage>(Session&)>;

struct WebSiteOptions {
  bool TeamPages = false;     // team list on the index and one page per team
  bool Records = false;       // RECORDS.htm
  bool Leaders = false;       // LEADERS.htm
  bool TeamCompare = false;   // TeamCharts.htm
  int Boxscores = 0;          // index into kBoxscoreChoiceTexts
  // The builders of the chosen pages; a chosen page without one is reported as not made.
  WebPagesBuilder RecordsBuilder{}, LeadersBuilder{}, TeamCompareBuilder{}, TeamPagesBuilder{};
};

// The site title T: the league's name, else the league folder's name.
std::string WebSiteTitle(const League& league);

// INDEX.htm over the standings lines and the results and team table in memory.
std::string IndexPage(const League& league, const std::vector<std::string>& standings,
                      const WebSiteOptions& options, const WebTimeStamp& now);

// The box pages of a choice, newest result first: which results get a page and its heading.
// Records of unplayed games ("U") are passed over as the index does, so every game the index
// links has its page; a result whose box name does not begin "BOX" counts without a page.
struct BoxPagePlan {
  int Record = 0;           // the results record number
  std::string PageName;     // "BOX" + Record + ".htm"
  std::string BoxFileName;  // the box file in the league folder, a plain name
  std::string Heading;      // G
};
std::vector<BoxPagePlan> BoxScorePages(const League& league, int boxscoreChoice);
// One box page: the frame around the stored box text. The box is read on its own, so nothing
// of the session's game changes; a missing or unreadable box gives a page without lines and
// says why in `note`.
std::string BoxScorePageText(const League& league, const BoxPagePlan& plan, std::string& note);

struct WebSiteResult {
  std::vector<std::string> Written;   // file names, in the order written
  std::vector<std::string> Failed;    // what could not be done, fit to show; the build stopped
  std::vector<std::string> NotBuilt;  // chosen pages without a builder
  std::vector<std::string> Notes;     // boxes that could not be read (their pages have no lines)
  bool Cancelled = false;
  bool Finished() const { return Failed.empty() && NotBuilt.empty() && !Cancelled; }
};

// Told before each page is written: pages done, pages in all, the next page's name. Answers
// false to stop the build there.
using WebSiteProgress = std::function<bool(int done, int total, const std::string& page)>;

// The whole build: results and team table reloaded, the standings written to ZPC.txt, the
// web folder made when missing, INDEX.htm and every chosen page written. Pages are only ever
// written, never deleted. The session's game, box record and rosters are left as they were.
WebSiteResult BuildWebSite(Session& session, const WebSiteOptions& options, const WebTimeStamp& now,
                           const WebSiteProgress& progress = {});

// What the menu command reads before the window opens: the settings record again and the
// whole player database. Gives the problems met, fit to show; an empty list when all was read.
std::vector<std::string> ReloadForWebSite(Session& session);

}  // namespace zo
