// The league's web site: the standings text, the index page, the box pages and the build.
#include "reports/web/WebSite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "data/Cp1252.h"
#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Goldens are kept with "\n" line ends; the pages' own CR LF and code page are checked apart.
void ExpectGolden(const std::string& name, const std::string& text) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / name;
  // With ZO_UPDATE_GOLDEN set to exactly "1" the golden is rewritten from the text and nothing is
  // compared; with any other value, or none, the text must equal the file.
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Binary mode keeps "\n" as it is on Windows, where text mode would write CR LF and the next
    // comparison would differ.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), text) << name << " differs from " << file;
}

// The last line gets its "\n" too, so a golden made from this ends with a line end.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The visitor comes first in both pairs. Status "P" marks a played result; the index passes over
// one marked "U".
ScheduleGameRecord Result(int visitor, int home, int pv, int ph, const std::string& box, const std::string& status = "P") {
  ScheduleGameRecord g;
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Scores = {static_cast<std::int16_t>(pv), static_cast<std::int16_t>(ph)};
  g.BoxFileName = box;
  g.Status = status;
  return g;
}

// Fills the fields the standings and the team list show. A streak is signed: 3 shows as W3, -1 as
// L1. Stats[0] is the team's own line and Stats[1] its opponents', and points follow from them: 40
// field goals, 7 threes and 11 free throws make 2 * 40 + 7 + 11 = 98.
void SetTeam(TeamRecord& t, const std::string& city, const std::string& nick, const std::string& coach, int w, int l,
             int streak, int hw, int hl, int dw, int dl, int fgm, int oppFgm) {
  t.InLeague = 1;
  t.City = city;
  t.Nickname = nick;
  t.CoachName = coach;
  t.Wins = static_cast<std::int16_t>(w);
  t.Losses = static_cast<std::int16_t>(l);
  t.Streak = static_cast<std::int16_t>(streak);
  t.HomeWins = static_cast<std::uint8_t>(hw);
  t.HomeLosses = static_cast<std::uint8_t>(hl);
  t.DivisionWins = static_cast<std::uint8_t>(dw);
  t.DivisionLosses = static_cast<std::uint8_t>(dl);
  // Both lines are cleared first, so no figure the built league already holds gets into the
  // points.
  t.Stats[0] = {};
  t.Stats[1] = {};
  t.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(fgm);
  // A team without field goals gets no threes or free throws either, so one that has not played
  // has 0 points.
  t.Stats[0].ThreesMade = static_cast<std::int16_t>(fgm > 0 ? 7 : 0);
  t.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(fgm > 0 ? 11 : 0);
  // The opponents get field goals alone, so their points are twice this number.
  t.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(oppFgm);
}

struct WebSite : ::testing::Test {
  test::TestLeague built;
  std::unique_ptr<Session> s = std::make_unique<Session>();
  // Bound to the league inside the session, so this member must stay declared after s: members are
  // initialised in the order of their declaration.
  League& league = s->league;
  // Month, day, year, hour, minute, second. The one-digit values show that the page pads them:
  // 03-07-2025 09:05:42.
  const WebTimeStamp clock{3, 7, 2025, 9, 5, 42};

  // Six teams: slots 1..3 in the first division, 13..15 in the second, the league named.
  void SetUp() override {
    built = test::BuildTestLeague({.teams = 6});
    test::OpenTestLeague(*s, built);
    LoadTeams(league);
    league.RulesRecord.LeagueName = "Test <League> & Co";
    for (std::string& d : league.RulesRecord.DivisionNames) d = "";
    // The report drops the leading blanks and cuts the 22 characters left to 20, "Atlantic
    // Division Lo".
    league.RulesRecord.DivisionNames[0] = "  Atlantic Division Long";
    league.RulesRecord.DivisionNames[1] = "Pacific";
    // The tests index the team table by these slots, so a league built with others must stop here.
    ASSERT_EQ(built.teams, (std::vector<int>{1, 2, 3, 13, 14, 15}));
    auto& t = league.TeamTable;
    // The first division's leader is undefeated; a team below it has a better difference.
    SetTeam(t[1], "Riverton", "Hawks", "Ann Coach", 1, 0, 3, 1, 0, 1, 0, 40, 38);
    // More wins than the leader's 1-0 but a loss as well, which gives a negative distance: ((1 -
    // 5) + (1 - 0)) / 2 = -1.5.
    SetTeam(t[2], "apple", "Pies", "Bo Baker", 5, 1, 12, 3, 1, 2, 0, 200, 190);
    // No games, so .000 and 0.0 averages must come without a division by zero; behind 1-0 the
    // distance is ((1 - 0) + (0 - 0)) / 2 = 0.5. The city equals the nickname, and the team list
    // then shows it once.
    SetTeam(t[3], "Zed", "Zed", "Cy Zed", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The second: two tied on percentage, the one below shows a dash; season points past 32,767.
    SetTeam(t[13], "Lakeport", "Lakers", "Di Lake", 2, 1, -1, 1, 0, 1, 1, 120, 110);
    SetTeam(t[14], "<b>Bad</b> & Co <script>", "<i>x</i>", "O'Neil & <Sons>", 2, 1, 1, 1, 1, 0, 0, 115, 117);
    SetTeam(t[15], "Bigtown", "Giants", "Ed Big", 10, 20, -12, 10, 5, 3, 4, 20000, 19000);
  }

  // Saves a box file in the league's folder, where the box pages look for it. The count is cast to
  // one byte, so pass at most 255 lines.
  void WriteBox(const std::string& name, const std::vector<std::string>& lines) {
    GameBoxRecord box;
    box.TextLineCount = static_cast<std::uint8_t>(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) box.TextLines[k] = lines[k];
    SaveWholeFile(built.folder / name, EncodeGameBox(box));
  }

  // Puts the results in rows 1 and up behind a blank row 0, and ScoresCount leaves that row out.
  // This changes memory alone: a test that runs a build with box scores must call SaveScores after
  // it.
  void SetResults(const std::vector<ScheduleGameRecord>& results) {
    league.ScoresTable.assign(1, ScheduleGameRecord{});
    for (const auto& r : results) league.ScoresTable.push_back(r);
    league.ScoresCount = static_cast<int>(results.size());
  }
};

TEST_F(WebSite, StandingsGolden) {
  const TextReport report = WebStandingsReport(league);
  EXPECT_EQ(report.kind, "STANDINGS");
  ExpectGolden("web_standings.txt", Joined(report.lines));
  const std::string text = Joined(report.lines);
  // The standings' cases, each where its field stands.
  for (const char* piece : {"1.000", " .667", "   -", "-1.5", " W3", "W12", " L1", "  10-5", " .000   0.5        0.0   0.0   0.0"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece;
  // Stops before lines[0] and lines[3] are read from a report that is too short.
  ASSERT_GE(report.lines.size(), 5u);
  EXPECT_EQ(report.lines[0], "Test <League> & Co Standings");
  // The name column takes the longest name shown, up to the team file's 20 characters.
  EXPECT_EQ(report.lines[3].substr(0, 24), "Atlantic Division Lo   W");
  EXPECT_EQ(text.find("Empty"), std::string::npos);  // a division without league teams
  // The title and a blank line, then five lines for each of the two divisions with three teams.
  EXPECT_EQ(report.lines.size(), 2u + 2 * 5);
  // 20,000 field goals, 7 threes and 11 free throws in 30 games: 40,018 points.
  const auto big = std::find_if(report.lines.begin(), report.lines.end(), [](auto& l) { return l.starts_with("Bigtown"); });
  ASSERT_NE(big, report.lines.end());
  // Two averages of six columns with no blank between them: 40,018 / 30 = 1333.9 scored and 2 *
  // 19,000 / 30 = 1266.7 allowed.
  EXPECT_EQ(big->substr(45, 12), "1333.91266.7");
  EXPECT_EQ(big->size(), 84u);
}

TEST_F(WebSite, StandingsColumnsCountCharacters) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and the "a"
  // of "al" is one.
  league.TeamTable[1].City = "Montr\xC3\xA9" "al";
  const TextReport report = WebStandingsReport(league);
  const auto line = std::find_if(report.lines.begin(), report.lines.end(), [](auto& l) { return l.starts_with("Montr"); });
  ASSERT_NE(line, report.lines.end());
  // Len counts characters. The accented letter takes two bytes in UTF-8, so size() would give 85
  // here.
  EXPECT_EQ(Len(*line), 84u);
  // Mid counts from 1: after a name column of 20, characters 22 to 24 hold the wins,
  // right-aligned.
  EXPECT_EQ(Mid(*line, 22, 3), "  1");
}

// A city longer than the usual 13 columns shows whole, and the figures of every line stay under
// their headings; with short names alone the column keeps its 13.
TEST_F(WebSite, StandingsNamesShowWholeAndTheColumnsStayAligned) {
  // The name from the setup fills 20 columns and would set the width by itself, hiding the effect
  // of the city under test.
  league.RulesRecord.DivisionNames[0] = "Atlantic";
  league.TeamTable[14].City = "Fort Lauderdale";
  struct Case {
    const char* city;
    std::size_t winsColumn;  // where the heading's "W" and the wins' last digit stand
  };
  // The "W" stands three columns after the name column: 15 + 3 = 18 for "Fort Lauderdale", and 13
  // + 3 = 16 for "Bigtown", whose 7 characters are under the minimum.
  for (const Case c : {Case{"Fort Lauderdale", 18}, Case{"Bigtown", 16}}) {
    league.TeamTable[14].City = c.city;
    const TextReport report = WebStandingsReport(league);
    // Slot 15 is a Bigtown too, so in the second case either team's line satisfies the search.
    const auto line = std::find_if(report.lines.begin(), report.lines.end(), [&](auto& l) { return l.starts_with(c.city); });
    ASSERT_NE(line, report.lines.end()) << c.city;
    // Division headings are known by their "W" and "L", team lines by their length; the title and
    // blank lines match neither and are passed over.
    for (const std::string& l : report.lines) {
      if (l.find("  W   L") != std::string::npos) {
        EXPECT_EQ(l.find(" W ") + 1, c.winsColumn) << l;
        EXPECT_EQ(l.find("Div"), c.winsColumn + 57) << l;
      } else if (l.size() > 70) {
        // The last digit of the wins must stand right under the "W", with a blank after it.
        EXPECT_NE(l[c.winsColumn], ' ') << "wins out of place: " << l;
        EXPECT_EQ(l[c.winsColumn + 1], ' ') << l;
      }
    }
  }
}

// With no team in the league the division headings go too, and the title and its blank line
// remain.
TEST_F(WebSite, StandingsOfNoTeams) {
  for (auto& t : league.TeamTable) t.InLeague = 0;
  EXPECT_EQ(WebStandingsReport(league).lines, (std::vector<std::string>{"Test <League> & Co Standings", ""}));
}

TEST_F(WebSite, IndexWithStandingsAlone) {
  // The standings lines are given by hand, so the page's frame and escaping are tested apart from
  // the report, and the fixed clock keeps the golden repeatable.
  const std::string page = IndexPage(league, {"Standings", "  line & <two>"}, {}, clock);
  ExpectGolden("web_index_standings.htm", page);
  EXPECT_NE(page.find("  line &amp; &lt;two&gt;\n              </PRE>\n"), std::string::npos);
  EXPECT_NE(page.find("           Last Updated:03-07-2025 09:05:42\n"), std::string::npos);
}

TEST_F(WebSite, IndexWithEveryBox) {
  std::vector<ScheduleGameRecord> results;
  for (int k = 1; k <= 6; ++k) results.push_back(Result(1, 2, 90 + k, 80 + k, "BOX" + CStr(k) + ".BOX"));
  results.push_back(Result(13, 14, 70, 71, "", "U"));          // 7: not played, passed over
  results.push_back(Result(14, 1, 60, 61, "exhibit.box"));     // 8: no box page, so no link
  results.push_back(Result(13, 15, 98, 101, "BOX9.BOX"));      // 9
  results.push_back(Result(13, 15, 98, 101, "BOX10.BOX", "U"));  // 10
  SetResults(results);
  // Boxscores is a choice, not a count: 0 takes none, 1 the last 10 results, 6 all games.
  const WebSiteOptions all{.TeamPages = true, .Records = true, .Leaders = true, .TeamCompare = true, .Boxscores = 1};
  const std::string page = IndexPage(league, WebStandingsReport(league).lines, all, clock);
  ExpectGolden("web_index_all.htm", page);
  EXPECT_NE(page.find("<HR>\n<A HREF=\nRECORDS.htm>League Record Book</A>       <A HREF=\n"
                      "LEADERS.htm>League Leaders</A>       <A HREF=\nTeamCharts.htm>Team Charts</A><HR>"
                      "<FONT  COLOR=BLUE FACE=ARIAL>\n"),
            std::string::npos);
  // Eight results, newest first, the unplayed ones left out; "Last 10" lists them all.
  EXPECT_NE(page.find("<A HREF=\nBOX9.htm>Lakeport 98 @ Bigtown 101</A>\n&lt;b&gt;Bad&lt;/b&gt; &amp; Co "
                      "&lt;script&gt; 60 @ Riverton 61\n<A HREF=\nBOX6.htm>Riverton 96 @ apple 86</A>"),
            std::string::npos);
  // The oldest result ends the list, with the rule right after it.
  EXPECT_NE(page.find("BOX1.htm>Riverton 91 @ apple 81</A>\n<HR>\n"), std::string::npos);
  // Row 10 has a proper box name but is not played, so its name must not appear.
  EXPECT_EQ(page.find("BOX10"), std::string::npos);
  // The team list by character code, a city equal to its nickname, markup in names escaped.
  const std::size_t zed = page.find("TeamPage3.htm>Zed   Cy Zed\n</A>");
  const std::size_t apple = page.find("TeamPage2.htm>apple  Pies  Bo Baker\n</A>");
  const std::size_t bad = page.find("TeamPage14.htm>&lt;b&gt;Bad&lt;/b&gt; &amp; Co &lt;script&gt;  &lt;i&gt;x&lt;/i&gt;  "
                                    "O'Neil &amp; &lt;Sons&gt;\n</A>");
  // npos is the largest value of its type, so a name not found could still pass one of the order
  // checks below.
  ASSERT_NE(zed, std::string::npos);
  ASSERT_NE(apple, std::string::npos);
  ASSERT_NE(bad, std::string::npos);
  // By character code "<" (0x3C) comes before "Z" (0x5A), and capitals before small letters, so
  // "apple" is last.
  EXPECT_LT(bad, zed);
  EXPECT_LT(zed, apple);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("<TITLE>Test &lt;League&gt; &amp; Co</TITLE>"), std::string::npos);

  // "All Games" takes every played result; with fewer chosen the limit holds.
  const std::string allGames = IndexPage(league, {}, {.Boxscores = 6}, clock);
  EXPECT_NE(allGames.find("BOX1.htm>"), std::string::npos);
  // Twelve results share one box file name, yet their links are numbered by row. The last 10 are
  // rows 3 to 12, so BOX3.htm is the oldest linked and BOX2.htm is absent.
  SetResults(std::vector<ScheduleGameRecord>(12, Result(1, 2, 1, 2, "BOX1.BOX")));
  const std::string ten = IndexPage(league, {}, {.Boxscores = 1}, clock);
  EXPECT_EQ(ten.find("BOX2.htm"), std::string::npos);
  EXPECT_NE(ten.find("BOX3.htm"), std::string::npos);
}

TEST_F(WebSite, IndexTitleFallsBackOnTheFolder) {
  // A name of blanks counts as none.
  league.RulesRecord.LeagueName = "   ";
  league.LeagueFolderName = "My League";
  EXPECT_EQ(WebSiteTitle(league), "My League");
}

TEST_F(WebSite, BoxPages) {
  std::vector<ScheduleGameRecord> results;
  for (int k = 1; k <= 12; ++k) results.push_back(Result(1, 13, 90 + k, 80 + k, "BOX" + CStr(k) + ".BOX"));
  // Index 10 is row 11. It still uses up one of the last 10 places, rows 3 to 12, but has no page,
  // which leaves the nine names below.
  results[10].BoxFileName = "game11.box";  // counted, no page
  results[8].BoxFileName = "BOX9.BOX";
  SetResults(results);
  std::vector<BoxPagePlan> plans = BoxScorePages(league, 1);
  std::vector<std::string> names;
  for (const auto& p : plans) names.push_back(p.PageName);
  EXPECT_EQ(names, (std::vector<std::string>{"BOX12.htm", "BOX10.htm", "BOX9.htm", "BOX8.htm", "BOX7.htm", "BOX6.htm",
                                             "BOX5.htm", "BOX4.htm", "BOX3.htm"}));
  EXPECT_TRUE(BoxScorePages(league, 0).empty());
  // All twelve results less row 11.
  EXPECT_EQ(BoxScorePages(league, 6).size(), 11u);

  // BOX37: the page's heading; a box without lines holds only the BASEFONT line.
  league.TeamTable[1].City = "Riverton";
  league.TeamTable[13].City = "Lakeport";
  WriteBox("BOX37.BOX", {"Riverton   98", "  <b>Smith & Jones</b>   "});
  WriteBox("BOX38.BOX", {});
  std::string note;
  // The plan holds the number, the page's name, the box file and the heading. It is handed in
  // directly, so no result has to stand in row 37.
  const std::string page = BoxScorePageText(league, {37, "BOX37.htm", "BOX37.BOX", "Riverton 98 Lakeport 101"}, note);
  EXPECT_TRUE(note.empty());
  ExpectGolden("web_box37.htm", page);
  EXPECT_NE(page.find("<H1>Riverton 98 Lakeport 101</H1>"), std::string::npos);
  const std::string empty = BoxScorePageText(league, {38, "BOX38.htm", "BOX38.BOX", "G"}, note);
  EXPECT_NE(empty.find("<PRE>\n<BASEFONT FACE=COURIER NEW COLOR=NAVY>\n</PRE>\n"), std::string::npos);
  // A box file that is not there still gives a page, with no lines in it, and the note tells what
  // happened.
  const std::string missing = BoxScorePageText(league, {39, "BOX39.htm", "BOX39.BOX", "G"}, note);
  EXPECT_NE(note.find("missing"), std::string::npos);
  EXPECT_NE(missing.find("COLOR=NAVY>\n</PRE>"), std::string::npos);
}

TEST_F(WebSite, PageBytesAreWindows1252WithCrLf) {
  // The two UTF-8 bytes of the accented letter become the single byte E9, and each "\n" becomes CR
  // LF.
  EXPECT_EQ(PageBytes("Caf\xC3\xA9\nx\n"), std::string("Caf\xE9\r\nx\r\n"));
}

TEST_F(WebSite, BuildWritesTheSiteAndLeavesTheGameAlone) {
  SaveTeams(league);
  SaveRules(league);
  std::vector<ScheduleGameRecord> results;
  for (int k = 1; k <= 3; ++k) results.push_back(Result(1, 13, 90 + k, 80 + k, "BOX" + CStr(k) + ".BOX"));
  SetResults(results);
  // The build reads the results from the file, so they must be saved before ScoresCount is set to
  // 0 below.
  SaveScores(league);
  WriteBox("BOX1.BOX", {"one"});
  WriteBox("BOX2.BOX", {"two"});
  WriteBox("BOX3.BOX", {"three"});
  // These values mark a game in progress; they are compared after the build, which must leave the
  // session's game as it found it.
  s->box.GameBox.TextLineCount = 2;
  s->box.GameBox.TextLines[0] = "the game in progress";
  s->game.ScoringLogCount = 5;
  s->Rosters[1].InactivePlayerFlags[0] = 1;
  s->game.GameSessionOpen = false;
  league.ScoresCount = 0;  // the build reloads the results itself

  std::vector<std::string> told;
  // The callback gets the pages done, the total and a page's name, and returns true to go on. The
  // total here is 4, the index and three boxes.
  const WebSiteResult result = BuildWebSite(*s, {.Boxscores = 6}, clock, [&](int, int total, const std::string& page) {
    told.push_back(page + "/" + CStr(total));
    return true;
  });
  EXPECT_TRUE(result.Finished()) << (result.Failed.empty() ? "" : result.Failed.front());
  // The index is written first, then the boxes from the newest to the oldest.
  EXPECT_EQ(result.Written, (std::vector<std::string>{"INDEX.htm", "BOX3.htm", "BOX2.htm", "BOX1.htm"}));
  EXPECT_EQ(told.front(), "INDEX.htm/4");
  const fs::path site = built.folder / "WEBSITE";
  const std::string index = ReadWholeFile(site / "INDEX.htm");
  EXPECT_NE(index.find("\r\n<A HREF=\r\nBOX3.htm>"), std::string::npos);
  EXPECT_EQ(index.find("\n\n<A"), std::string::npos);  // every line end is CR LF
  EXPECT_NE(ReadWholeFile(site / "BOX2.htm").find("\r\ntwo    "), std::string::npos);
  // The standings went to the report file, as every report does.
  EXPECT_EQ(ReadReportLines(ReportFilePath(league)).front(), RTrim(league.RulesRecord.LeagueName) + " Standings");
  // Nothing of the session's game moved.
  EXPECT_EQ(s->box.GameBox.TextLineCount, 2);
  EXPECT_EQ(s->box.GameBox.TextLines[0], "the game in progress");
  EXPECT_EQ(s->game.ScoringLogCount, 5);
  EXPECT_EQ(s->Rosters[1].InactivePlayerFlags[0], 1);

  // Cancel between pages: what was written stays, the rest is not.
  const WebSiteResult stopped = BuildWebSite(*s, {.Boxscores = 6}, clock, [](int done, int, const std::string&) {
    // Returning false ends the build: it goes on while fewer than 2 pages are done, so two of the
    // four are written.
    return done < 2;
  });
  EXPECT_TRUE(stopped.Cancelled);
  EXPECT_FALSE(stopped.Finished());
  EXPECT_EQ(stopped.Written.size(), 2u);

  // Chosen pages whose builder is not there are named; a later builder plugs in.
  const WebSiteResult partly = BuildWebSite(*s, {.Records = true}, clock);
  // A page without a builder goes to NotBuilt.
  EXPECT_EQ(partly.NotBuilt, (std::vector<std::string>{"RECORDS.htm"}));
  WebSiteOptions plugged{.Records = true};
  // A builder returns page names with their text in "\n" line ends; the build turns them into CR
  // LF as it writes, as the file read back shows.
  plugged.RecordsBuilder = [](Session&) { return std::vector<WebPage>{{"RECORDS.htm", "records\n"}}; };
  EXPECT_TRUE(BuildWebSite(*s, plugged, clock).Finished());
  EXPECT_EQ(ReadWholeFile(site / "RECORDS.htm"), "records\r\n");
}

TEST_F(WebSite, PagesThatCannotBeWrittenAreNamed) {
  SaveTeams(league);
  const fs::path site = built.folder / "WEBSITE";
  // A file where the folder should be.
  SaveWholeFile(site, std::string("x"));
  // The folder cannot be made while a file has its name, so the build reports that one failure and
  // writes no page.
  WebSiteResult result = BuildWebSite(*s, {}, clock);
  ASSERT_EQ(result.Failed.size(), 1u);
  EXPECT_NE(result.Failed[0].find("WEBSITE"), std::string::npos);
  EXPECT_TRUE(result.Written.empty());
  // The file has to go before a folder of the same name can be created.
  fs::remove(site);
  // A read-only page is refused and stops the build there.
  fs::create_directories(site);
  SaveWholeFile(site / "INDEX.htm", std::string("old"));
  // Takes the write permission from owner, group and others, so no class of user keeps it.
  fs::permissions(site / "INDEX.htm", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  result = BuildWebSite(*s, {.Boxscores = 6}, clock);
  ASSERT_EQ(result.Failed.size(), 1u);
  EXPECT_NE(result.Failed[0].find("INDEX.htm"), std::string::npos);
  EXPECT_FALSE(result.Finished());
  // The refused page keeps its old text: it was neither emptied nor partly overwritten.
  EXPECT_EQ(ReadWholeFile(site / "INDEX.htm"), "old");
}

}  // namespace
