// The web site's report pages: the grid-to-text routine of the charts and team pages, the
// heading and rule lines, the logo's picture name, golden pages of a league with a played week,
// the team pages' tables and sorts, and a build that leaves the user's settings as they were.
#include "reports/web/ReportPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "reports/CustomLeaderBoards.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/WeekLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

void ExpectGolden(const std::string& name, const std::string& text) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / name;
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), text) << name << " differs from " << file;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

std::string PageText(const std::vector<WebPage>& pages, const std::string& name) {
  for (const WebPage& p : pages)
    if (p.FileName == name) return p.Text;
  ADD_FAILURE() << name << " not built";
  return {};
}

TEST(WebGridText, ColumnWidthsFromTheTrimmedHeaderInAnyCase) {
  const struct {
    const char* header;
    std::size_t chart, team;
  } cases[] = {{"  FGM", 5, 5},   {"Pts", 7, 5},   {"     Pts", 7, 5}, {"avg", 7, 6}, {"     Avg", 7, 6},
               {"Pts/100", 8, 5}, {"pts/100 ", 8, 5}, {"Bk", 5, 3},    {"  bK", 5, 3}, {"Bks", 5, 5},
               {"", 5, 5},        {"Av g", 5, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChartColumnWidth(c.header), c.chart) << '"' << c.header << '"';
    EXPECT_EQ(TeamPageColumnWidth(c.header), c.team) << '"' << c.header << '"';
  }
}

TEST(WebGridText, ColumnsRightAlignedAndCutToTheirLastCharacters) {
  const std::vector<std::vector<std::string>> chart = {
      {"  Team", "  FGM", "Pts/100", "     Avg", "    FGA"},
      {"Riverton Hawks Club", "1234567", "  98.5 ", "104.2", "12"},
      {" Lakeport", "", "100.0", "99.0", "1"}};
  EXPECT_EQ(GridTextLines(chart, 11, ChartColumnWidth),
            (std::vector<std::string>{"Team         FGM Pts/100    Avg  FGA",
                                      "Riverton Ha34567    98.5  104.2   12",
                                      "Lakeport           100.0   99.0    1"}));
  const std::vector<std::vector<std::string>> team = {
      {"Riverton", "Bk", "Avg", "Minutes"}, {"Abernathy-Wellington", "1234", "27.15", "900"}};
  EXPECT_EQ(GridTextLines(team, 12, TeamPageColumnWidth),
            (std::vector<std::string>{"Riverton     Bk   Avgnutes", "Abernathy-We234 27.15  900"}));
}

TEST(WebGridText, HeadingLinesAndRules) {
  WebPageText page;
  CopyReportLines(page,
                  {"   League Leaders In Scoring", "League Average", "league Leaders", "League Lea<d>", "  Rebounds"}, true);
  EXPECT_EQ(page.Text(),
            "<HR>\n<FONT COLOR=RED FACE=ARIAL>\n<H2>     League Leaders In Scoring</H2>\n</FONT>\n\n"
            "League Average\nleague Leaders\n"
            "<HR>\n<FONT COLOR=RED FACE=ARIAL>\n<H2>  League Lea&lt;d&gt;</H2>\n</FONT>\n\n"
            "  Rebounds\n");
  WebPageText plain;
  CopyReportLines(plain, {"League Leaders"}, false);
  EXPECT_EQ(plain.Text(), "League Leaders\n");

  WebPageText team;
  CopyTeamTableLines(team, {"Riverton", "   ...", ".", "x.", "<b>"});
  EXPECT_EQ(team.Text(), "Riverton\n<HR>\n\n<HR>\n\nx.\n&lt;b&gt;\n");
}

TEST(WebGridText, LogoNamedByAPlainEncodedFileName) {
  const struct {
    const char* stored;
    const char* src;
  } cases[] = {{"my logo's.png", "my%20logo%27s.png"},
               {"  Hawks_2-1.JPG   ", "Hawks_2-1.JPG"},
               {"a>b=c.gif", "a%3Eb%3Dc.gif"},
               {"../../etc/logo.png", "logo.png"},
               {"caf\xC3\xA9.png", "caf%C3%A9.png"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(LogoSource(c.stored), c.src) << c.stored;
}

// The week league with the marks the team pages are tested on, under a data root of its own:
// the program's settings that other tests of this program save (the database's report
// choices) would change what the leader pages list.
struct PagesLeague : test::ScopedDataRoot, test::WeekLeague {
  PagesLeague() {
    EXPECT_FALSE(s.readOverlay) << "the season run left its overlay";
    League& league = s.league;
    LoadTeams(league);
    TeamRecord& same = league.TeamTable[static_cast<std::size_t>(t[0])];
    same.Nickname = same.City;  // the name text is the city alone
    same.LogoFile = FixedText("my logo's.jpg", 40);  // a kind of picture the team load keeps
    same.CoachName = FixedText("Pat <Coach>", 20);
    // A slot with a city outside the league gets no page.
    TeamRecord& outside = league.TeamTable[700];
    outside.City = FixedText("Outsiders", 20);
    outside.InLeague = 0;
    SaveTeams(league);
    // A player's name longer than a row name's twelve characters.
    const std::array<std::int16_t, 30>& roster = same.Roster;
    const int record = roster[0];
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(record)];
    p.LastName = FixedText("Abernathy-Wellington", 20);
    p.LastName15 = FixedText("Abernathy-Wellington", 15);
    p.ShortName = FixedText("Abernathy-Welli", 15);  // the load takes the last name's lead from it
    // A row that begins with "." becomes a rule on the page.
    PlayerRecord& dot = league.PlayerDatabase[static_cast<std::size_t>(roster[1])];
    dot.LastName = FixedText(".Dotson", 20);
    dot.LastName15 = FixedText(".Dotson", 15);
    dot.ShortName = FixedText(".Dotson", 15);
    SavePlayerDatabase(league);
    LoadTeams(league);
  }
  const test::TestLeague& built() const { return games.league(); }
};

TEST(WebReportPages, GoldenRecordsLeadersAndCharts) {
  PagesLeague l;
  League& league = l.s.league;
  LoadTeams(league);
  const std::vector<WebPage> records = RecordsPage(l.s);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].FileName, "RECORDS.htm");
  ExpectGolden("web_records.htm", records[0].Text);
  // The records frame has its rule under the heading; the other two have none.
  EXPECT_NE(records[0].Text.find(" Records</H1>\n</FONT>\n<HR>\n<FONT   FACE=COURIER NEW>"), std::string::npos);
  EXPECT_EQ(ReadReportLines(ReportFilePath(league)).front(), "Zandor! PC Basketball Records");

  const std::vector<WebPage> leaders = LeadersPage(l.s);
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_EQ(leaders[0].FileName, "LEADERS.htm");
  ExpectGolden("web_leaders.htm", leaders[0].Text);
  EXPECT_NE(leaders[0].Text.find(" Leaders</H1>\n</FONT>\n<FONT   FACE=COURIER NEW>"), std::string::npos);
  EXPECT_NE(leaders[0].Text.find("<PRE>\n<BASEFONT FACE=COURIER NEW>\n   Zandor! PC Basketball Leader Boards\n\n"),
            std::string::npos);
  const std::vector<std::string> leaderLines = ReadReportLines(ReportFilePath(league));
  ASSERT_GE(leaderLines.size(), 3u);
  EXPECT_EQ(leaderLines[0], "   Zandor! PC Basketball Leader Boards");

  const std::vector<WebPage> charts = TeamChartsPage(l.s);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0].FileName, "TeamCharts.htm");
  ExpectGolden("web_team_charts.htm", charts[0].Text);
  EXPECT_NE(charts[0].Text.find(" Team Charts</H1>\n</FONT>\n<FONT   FACE=COURIER NEW>"), std::string::npos);

  // The charts: the team table, then the opponent table, each by Avg largest first.
  const std::vector<std::string> lines = TeamChartLines(league);
  ASSERT_EQ(lines.size(), 2u * (1 + l.t.size() + 1));
  const std::size_t block = 1 + l.t.size() + 1;
  EXPECT_TRUE(lines[0].starts_with("Team       ")) << lines[0];
  EXPECT_TRUE(lines[block].starts_with("Opponent   ")) << lines[block];
  EXPECT_NE(lines[0].find("  FGM"), std::string::npos);
  EXPECT_NE(lines[0].find(" Pts/100"), std::string::npos);
  for (std::size_t b : {std::size_t{0}, block}) {
    EXPECT_EQ(lines[b + block - 1], "");
    for (std::size_t r = b + 2; r < b + block - 1; ++r)
      EXPECT_GE(Val(Right(lines[r - 1], 7)), Val(Right(lines[r], 7))) << lines[r - 1] << " / " << lines[r];
  }
}

TEST(WebReportPages, TeamPagesWithTheirFourTables) {
  PagesLeague l;
  League& league = l.s.league;
  LoadTeams(league);
  const std::vector<WebPage> pages = TeamPages(l.s);
  // Every league team, by city; the slot outside the league has none.
  ASSERT_EQ(pages.size(), l.t.size());
  std::vector<std::string> cities;
  for (const WebPage& p : pages) {
    EXPECT_NE(p.FileName, "TeamPage700.htm");
    const int team = static_cast<int>(Val(p.FileName.substr(8)));
    EXPECT_EQ(p.FileName, TeamPageName(team));
    cities.push_back(league.TeamTable[static_cast<std::size_t>(team)].City);
  }
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));

  const std::string page = PageText(pages, TeamPageName(l.t[0]));
  ExpectGolden("web_team_page.htm", page);
  const std::string city = Trim(league.TeamTable[static_cast<std::size_t>(l.t[0])].City);
  EXPECT_NE(page.find("<TITLE>" + city + "</TITLE></HEAD>\n<IMG SRC=my%20logo%27s.jpg Align = RIGHT HEIGHT = 100>\n"
                      "<FONT  COLOR=BLUE>\n<H1>" + city + "    </H1></FONT>\n<H1>Pat &lt;Coach&gt;         </H1>\n<HR>\n"),
            std::string::npos);

  // The body: four tables, each ended by two empty lines.
  std::vector<std::string> body = SplitLines(page);
  const auto start = std::find(body.begin(), body.end(), "<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  const auto stop = std::find(body.begin(), body.end(), "</PRE>");
  ASSERT_NE(start, body.end());
  // Tables end with two empty lines; a rule stands for its row with one.
  std::vector<std::vector<std::string>> tables(1);
  int rules = 0;
  for (auto it = start + 1; it != stop; ++it) {
    if (*it == "<HR>") {
      ++rules;
      ++it;
      EXPECT_EQ(*it, "");
      continue;
    }
    if (it->empty()) {
      if (it + 1 != stop && (it + 1)->empty()) {
        ++it;
        tables.emplace_back();
      }
      continue;
    }
    tables.back().push_back(*it);
  }
  if (tables.back().empty()) tables.pop_back();
  EXPECT_EQ(rules, 4);  // the player whose name begins with "." on each table
  ASSERT_EQ(tables.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    const std::vector<std::string>& table = tables[k];
    ASSERT_GE(table.size(), 3u) << k;
    EXPECT_TRUE(table[0].starts_with(FixedText(city, 12))) << table[0];
    if (k == 0 || k == 3) {
      // Names ascending.
      for (std::size_t r = 2; r < table.size(); ++r) EXPECT_LE(RTrim(Left(table[r - 1], 12)), RTrim(Left(table[r], 12))) << k;
    } else {
      // The last column ("Avg", six wide) largest first.
      EXPECT_TRUE(table[0].ends_with("   Avg")) << table[0];
      for (std::size_t r = 2; r < table.size(); ++r) EXPECT_GE(Val(Right(table[r - 1], 6)), Val(Right(table[r], 6))) << k;
    }
  }
  // The long name is cut to twelve characters; "Bk" is three wide on the statistics tables.
  EXPECT_NE(page.find("\nAbernathy-We"), std::string::npos);
  EXPECT_EQ(page.find("Abernathy-Wel"), std::string::npos);
  const std::string& header = tables[0][0];
  EXPECT_NE(header.find(" Bk"), std::string::npos) << header;
  EXPECT_EQ(header.find("   Bk"), std::string::npos) << header;
  // ZPC.txt holds the last team's tables.
  const int lastTeam = static_cast<int>(Val(pages.back().FileName.substr(8)));
  const std::vector<std::string> report = ReadReportLines(ReportFilePath(league));
  ASSERT_FALSE(report.empty());
  EXPECT_TRUE(report.front().starts_with(FixedText(Trim(league.TeamTable[static_cast<std::size_t>(lastTeam)].City), 12)))
      << report.front();
}

TEST(WebReportPages, BuildLeavesTheSettingsAndRostersAsTheyWere) {
  PagesLeague l;
  Session& s = l.s;
  SaveSetup(s.settings, s.league);
  s.settings.SettingsRecord.LeaderStatSet = 1;  // the user's leader boards on real statistics
  s.settings.SettingsRecord.LeaderBoardNumber = 3;
  SaveSetup(s.settings, s.league);
  const std::vector<std::uint8_t> before = EncodeRecord(s.settings.SettingsRecord);
  const std::string fileBefore = ReadWholeFile(SettingsFilePath(s.settings));
  LoadTeam(s, 1, l.t[2]);
  const std::string lastNameBefore = s.Rosters[1][1].LastName;
  const int sideTeamBefore = s.SideTeams[1];

  WebSiteOptions options{.TeamPages = true, .Records = true, .Leaders = true, .TeamCompare = true, .Boxscores = 1};
  PlugReportPages(options);
  const WebSiteResult result = BuildWebSite(s, options, {1, 2, 2026, 3, 4, 5});
  ASSERT_TRUE(result.Finished()) << (result.Failed.empty() ? "" : result.Failed.front());
  for (const char* page : {"RECORDS.htm", "LEADERS.htm", "TeamCharts.htm"})
    EXPECT_NE(std::find(result.Written.begin(), result.Written.end(), page), result.Written.end()) << page;

  EXPECT_EQ(EncodeRecord(s.settings.SettingsRecord), before);
  EXPECT_EQ(ReadWholeFile(SettingsFilePath(s.settings)), fileBefore);
  EXPECT_EQ(s.Rosters[1][1].LastName, lastNameBefore);
  EXPECT_EQ(s.SideTeams[1], sideTeamBefore);
}

TEST(WebReportPages, APageThatCannotBeBuiltStopsTheBuildAndIsNamed) {
  PagesLeague l;
  WebSiteOptions options{.Records = true, .Leaders = true};
  PlugReportPages(options);
  options.RecordsBuilder = [](Session&) -> std::vector<WebPage> { throw FileError("ZORECORDS could not be read."); };
  const WebSiteResult result = BuildWebSite(l.s, options, {1, 2, 2026, 3, 4, 5});
  ASSERT_EQ(result.Failed.size(), 1u);
  EXPECT_EQ(result.Failed[0], "RECORDS.htm could not be built: ZORECORDS could not be read.");
  EXPECT_FALSE(result.Finished());
  EXPECT_EQ(result.Written, (std::vector<std::string>{"INDEX.htm"}));
}

TEST(WebReportPages, PagesOnReplayStatisticsWhateverTheUserShows) {
  PagesLeague l;
  Session& s = l.s;
  s.settings.SettingsRecord.LeaderBoardNumber = 1;
  s.settings.SettingsRecord.LeaderStatSet = 1;
  const std::vector<std::string> real = LeaderPageLines(s);
  s.settings.SettingsRecord.LeaderStatSet = 2;
  EXPECT_EQ(LeaderPageLines(s), real);
  // Replay statistics: a week's games, not a season's real totals.
  LeaderBoardDefinition board = BoardDefinition(s.settings.SettingsRecord, 1);
  EXPECT_EQ(std::vector<std::string>(real.begin() + 2, real.end()),
            BuildLeaderBoardSections(board, 2, TeamsOfEntry(0, s.league), DatabasePlayers(s.league), s.league));
  EXPECT_NE(std::vector<std::string>(real.begin() + 2, real.end()),
            BuildLeaderBoardSections(board, 1, TeamsOfEntry(0, s.league), DatabasePlayers(s.league), s.league));
}

}  // namespace
