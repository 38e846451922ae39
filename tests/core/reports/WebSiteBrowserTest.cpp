// The web site as a browser reads it: a test league's site opened by a headless browser, whose
// document shows the standings, escapes a team's markup, and links only to pages that exist.
// Skipped where no headless browser is installed (scripts/setup --tests installs one).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>

#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "reports/web/WebSite.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "reports/web/ReportPages.h"
#include "support/TestLeague.h"
#include "support/WeekLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Gives the path of the first regular file found, or an empty string, on which the tests skip. The
// name is the outer loop, so a chromium-headless-shell in any of the three folders wins over a
// plain chromium.
std::string FindBrowser() {
  for (const char* name : {"chromium-headless-shell", "chromium"}) {
    for (const char* dir : {"/usr/bin/", "/usr/lib/chromium/", "/usr/local/bin/"}) {
      const fs::path p = fs::path(dir) / name;
      // With an error code passed in, a path that cannot be read counts as absent instead of
      // throwing out of the test.
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  return {};
}

// Collects what the command prints on its standard output. A command that cannot be started gives
// an empty string, and the exit status is dropped by the pointer's deleter, so callers must judge
// by the text.
std::string Run(const std::string& command) {
  std::string out;
  // pclose is the deleter, which unique_ptr does not call on a null pointer, so a failed popen
  // ends at the check below.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
  return out;
}

// The text returned is the browser's own writing of the document after parsing it, not the bytes
// of the file: markup that had come through unescaped would show here as elements. The quotes keep
// blanks in either path from splitting the command.
std::string DumpDom(const std::string& browser, const fs::path& page) {
  return Run("'" + browser + "' --headless --no-sandbox --disable-gpu --dump-dom 'file://" + page.string() +
             "' 2>/dev/null");
}

TEST(WebSiteBrowser, IndexOpensAsWritten) {
  const std::string browser = FindBrowser();
  if (browser.empty()) GTEST_SKIP() << "no headless browser installed";

  test::TestLeague built = test::BuildTestLeague({.teams = 4});
  auto s = std::make_unique<Session>();
  test::OpenTestLeague(*s, built);
  League& league = s->league;
  LoadTeams(league);
  league.RulesRecord.LeagueName = "Browser League";
  SaveRules(league);
  TeamRecord& bad = league.TeamTable[static_cast<std::size_t>(built.teams[1])];
  bad.City = "<b>Bad</b> & Co";
  bad.Nickname = "<script>";
  bad.CoachName = "x=1</script>";
  SaveTeams(league);
  // Row 0 is a blank filler, so the three results stand in rows 1 to 3 and ScoresCount is one less
  // than the table's size.
  league.ScoresTable.assign(1, ScheduleGameRecord{});
  for (int k = 1; k <= 3; ++k) {
    ScheduleGameRecord r;
    r.Teams = {static_cast<std::int16_t>(built.teams[0]), static_cast<std::int16_t>(built.teams[1])};
    r.Scores = {static_cast<std::int16_t>(90 + k), 88};
    r.Status = "P";
    r.BoxFileName = "BOX" + std::to_string(k) + ".BOX";
    league.ScoresTable.push_back(r);
    GameBoxRecord box;
    box.TextLineCount = 1;
    // The box text carries the same markup as the city, so the box page's escaping is tested as
    // well as the index's.
    box.TextLines[0] = "<b>Bad</b> & Co   88";
    SaveWholeFile(built.folder / r.BoxFileName, EncodeGameBox(box));
  }
  league.ScoresCount = 3;
  SaveScores(league);

  // The stamp is month, day, year, hour, minute, second, and shows below as 01-02-2026 03:04:05.
  const WebSiteResult result = BuildWebSite(*s, {.TeamPages = false, .Boxscores = 6}, {1, 2, 2026, 3, 4, 5});
  ASSERT_TRUE(result.Finished());
  const fs::path site = built.folder / "WEBSITE";
  const std::string dom = DumpDom(browser, site / "INDEX.htm");
  // Must end the test here: the checks for absent text would pass on an empty document.
  ASSERT_FALSE(dom.empty()) << "the browser gave no document";

  EXPECT_NE(dom.find("Browser League Standings"), std::string::npos);
  EXPECT_NE(dom.find("Last Updated:01-02-2026 03:04:05"), std::string::npos);
  // The team's markup shows as its characters: text in the document, no element of it.
  EXPECT_NE(dom.find("&lt;b&gt;Bad&lt;/b&gt; &amp; Co"), std::string::npos);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  EXPECT_EQ(dom.find("<b>Bad"), std::string::npos);

  // Every link of the index leads to a page of the site.
  const std::regex href(R"(href=\"([^\"]*)\")", std::regex::icase);
  std::set<std::string> links;
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), href); it != std::sregex_iterator(); ++it)
    links.insert((*it)[1].str());
  // Equality of sets asks for each of the three box pages and for no other link; a link that
  // occurs twice counts once.
  EXPECT_EQ(links, (std::set<std::string>{"BOX1.htm", "BOX2.htm", "BOX3.htm"}));
  for (const std::string& link : links) EXPECT_TRUE(fs::is_regular_file(site / link)) << link;

  const std::string box = DumpDom(browser, site / "BOX3.htm");
  EXPECT_NE(box.find("&lt;b&gt;Bad&lt;/b&gt; &amp; Co   88"), std::string::npos);
  EXPECT_EQ(box.find("<b>Bad"), std::string::npos);
}

// The distinct href values of a dumped document, as written there; the tests join them to the
// site's folder.
std::set<std::string> Links(const std::string& dom) {
  const std::regex href(R"(href=\"([^\"]*)\")", std::regex::icase);
  std::set<std::string> links;
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), href); it != std::sregex_iterator(); ++it)
    links.insert((*it)[1].str());
  return links;
}

TEST(WebSiteBrowser, EveryPageOpensAndLinksOnlyToPagesOfTheSite) {
  const std::string browser = FindBrowser();
  if (browser.empty()) GTEST_SKIP() << "no headless browser installed";
  test::WeekLeague l;
  WebSiteOptions options{.TeamPages = true, .Records = true, .Leaders = true, .TeamCompare = true, .Boxscores = 1};
  // Has to come before the build, which does not write a chosen page that has no builder but names
  // it in NotBuilt, and then does not count as finished.
  PlugReportPages(options);
  const WebSiteResult result = BuildWebSite(l.s, options, {1, 2, 2026, 3, 4, 5});
  // front() on an empty list is undefined, hence the test for empty before the first failure is
  // quoted.
  ASSERT_TRUE(result.Finished()) << (result.Failed.empty() ? "" : result.Failed.front());
  const fs::path site = l.s.league.LeagueFolder / fs::path("WEBSITE");

  const std::string index = DumpDom(browser, site / "INDEX.htm");
  ASSERT_FALSE(index.empty()) << "the browser gave no document";
  const std::set<std::string> fromIndex = Links(index);
  for (const char* page : {"RECORDS.htm", "LEADERS.htm", "TeamCharts.htm"}) EXPECT_TRUE(fromIndex.count(page)) << page;
  for (const int team : l.t) EXPECT_TRUE(fromIndex.count(TeamPageName(team))) << team;

  // Each page the build wrote: every link leads to a page that exists, and its tables show.
  const struct {
    std::string page;
    // A text the page must contain; a page with two such texts has two rows and is opened twice.
    std::string shows;
  } pages[] = {{"RECORDS.htm", "Zandor! PC Basketball Records"},
               {"LEADERS.htm", "Zandor! PC Basketball Leader Boards"},
               {"TeamCharts.htm", "Pts/100"},
               {"TeamCharts.htm", "Opponent"},
               {TeamPageName(l.t[0]), "   Avg"},
               {TeamPageName(l.t[7]), "   Avg"}};
  for (const auto& p : pages) {
    const std::string dom = DumpDom(browser, site / p.page);
    EXPECT_NE(dom.find(p.shows), std::string::npos) << p.page << " does not show " << p.shows;
    for (const std::string& link : Links(dom)) EXPECT_TRUE(fs::is_regular_file(site / link)) << p.page << " -> " << link;
  }
  // The index is not among the rows above, so its own links are checked here.
  for (const std::string& link : fromIndex) EXPECT_TRUE(fs::is_regular_file(site / link)) << link;
}

}  // namespace
