// The league zip: its grid, its names and what goes into the archive, in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/ZipArchive.h"
#include "league/LeagueZip.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Record numbers are plain ints here; the cast makes them vector indexes without a sign warning. A
// negative number would turn into a huge index, so callers pass team numbers that exist.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Fixture shared by the league tests: a built league of three teams is opened in a session, and a,
// b and c hold the teams' numbers, which also index TeamTable. GoogleTest makes a new fixture for
// each test, so results and files added by one test are not carried in its session to the next.
struct ZipLeague : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 8});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  int a = 0, b = 0, c = 0;

  void SetUp() override {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    a = league.teams[0];
    b = league.teams[1];
    c = league.teams[2];
    // Set after LoadTeams so that loading cannot replace them. The three cities differ in
    // punctuation on purpose: film names drop the hyphen of Winston-Salem ("WinstonSalem") but
    // keep the dot and blank of "St. Louis", while the grid shows all of them as typed.
    s->league.TeamTable[At(a)].City = "Boston";
    s->league.TeamTable[At(b)].City = "Winston-Salem";
    s->league.TeamTable[At(c)].City = "St. Louis";
  }
  // A result stored as record ScoresCount + 1.
  void Result(int visitor, int vp, int home, int hp, int month, int day, const std::string& box) {
    // Slot 0 is a filler, so the first result becomes record 1. With an empty table: resize to 1,
    // push to 2, and ScoresCount becomes 2 - 1 = 1.
    if (s->league.ScoresTable.size() < 2) s->league.ScoresTable.resize(1);
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Scores = {static_cast<std::int16_t>(vp), static_cast<std::int16_t>(hp)};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.BoxFileName = box;
    // The trailing blanks are part of the check: the grid must give the date back without them.
    g.SavedDate = "03-15-2025  ";
    s->league.ScoresTable.push_back(g);
    s->league.ScoresCount = static_cast<int>(s->league.ScoresTable.size()) - 1;
  }
  // Runs the entry list without writing an archive and keeps the names in their order. Names that
  // are turned down go to the refused list when the caller passes one.
  std::vector<std::string> Names(const LeagueZipChoice& choice, std::vector<std::string>* refused = nullptr) {
    std::vector<std::string> names;
    for (const LeagueZipEntry& e : LeagueZipEntries(*s, choice, DataRoot() / "TeamLogos", refused)) names.push_back(e.name);
    return names;
  }
};

// A choice with each box unticked, from which a test switches on just what it is about. The games
// list is left as it is constructed.
LeagueZipChoice Nothing() {
  LeagueZipChoice c;
  c.players = c.schedule = c.rules = c.records = c.boxScores = c.logos = c.addressBook = false;
  return c;
}

}  // namespace

TEST_F(ZipLeague, GridRowsAreTheResultsNewestFirst) {
  Result(a, 98, b, 95, 11, 3, "g1.box");
  Result(c, 101, a, 7, 1, 25, "g2.box");
  const std::vector<LeagueZipRow> rows = LeagueZipRows(s->league);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].record, 2);
  // Visitor first, then home: city, blank, points, with two blanks between the teams and one at
  // the end. The one-digit 7 shows that points are not padded.
  EXPECT_EQ(rows[0].score, "St. Louis 101  Boston 7 ");
  EXPECT_EQ(rows[0].date, "1/25");
  EXPECT_EQ(rows[1].record, 1);
  EXPECT_EQ(rows[1].score, "Boston 98  Winston-Salem 95 ");
  EXPECT_EQ(rows[1].date, "11/3");
  EXPECT_EQ(rows[1].played, "03-15-2025");
  // The table still holds both results; the count alone decides how many rows the grid has.
  s->league.ScoresCount = 0;
  EXPECT_TRUE(LeagueZipRows(s->league).empty());
}

TEST(LeagueZipNames, MostRecentItemsDefaultNameAndExtension) {
  // The row of hyphens is the entry for "no recent games", always first in the list, and it reads
  // back as a count of 0.
  const std::string hyphens(99, '-');
  struct Items {
    int count;
    std::vector<std::string> items;
  };
  // A step of 25 is offered only once that many games exist: 24 gives the hyphens alone, 49 still
  // stops at "25 Games", and exactly 50 adds "50 Games".
  for (const Items& i : {Items{0, {hyphens}}, Items{24, {hyphens}}, Items{49, {hyphens, "25 Games"}},
                         Items{50, {hyphens, "25 Games", "50 Games"}}})
    EXPECT_EQ(MostRecentItems(i.count), i.items) << i.count;
  EXPECT_EQ(MostRecentCount("25 Games"), 25);
  EXPECT_EQ(MostRecentCount("100 Games"), 100);
  EXPECT_EQ(MostRecentCount(hyphens), 0);

  const ZipDay day{2025, 3, 7};
  EXPECT_EQ(DefaultZipName("My League", false, day), "My League");
  EXPECT_EQ(DefaultZipName("My League", true, day), "My League 03-07-2025");
  const std::string long35(35, 'L');
  // The name is cut at 40 characters with the date included: 35 letters leave room for 5 more, so
  // " 03-07-2025" shrinks to " 03-0".
  EXPECT_EQ(DefaultZipName(long35, true, day), long35 + " 03-0");
  EXPECT_EQ(DefaultZipName(std::string(45, 'x'), false, day), std::string(40, 'x'));

  struct Typed {
    const char* typed;
    const char* file;
  };
  // Blanks at the ends go first, then ".zip" is added unless the name already ends in it in either
  // letter case. "zip" has no dot, so it becomes "zip.zip", and a name of blanks alone stays empty
  // instead of becoming ".zip".
  for (const Typed& t : {Typed{"League", "League.zip"}, Typed{"  League  ", "League.zip"}, Typed{"a.zip", "a.zip"},
                         Typed{"a.ZIP", "a.ZIP"}, Typed{"a.txt", "a.txt.zip"}, Typed{"zip", "zip.zip"},
                         Typed{"   ", ""}})
    EXPECT_EQ(LeagueZipFileName(t.typed), t.file) << t.typed;
}

TEST_F(ZipLeague, EntriesComeInTheTablesOrderWithFilmsBesideTheirBoxes) {
  // Film names begin with the season month and the day, two digits each. The season starts in
  // September as 01, so 12 March gives "0712" and 12 August, the last month, "1212".
  Result(a, 102, b, 99, 3, 12, "g1.box");   // March: season month 07
  Result(b, 88, c, 90, 1, 5, "g2.box");     // January: 05
  Result(c, 70, a, 71, 9, 1, "g3.box");     // September: 01
  Result(a, 60, c, 61, 8, 12, "../../x");   // August: 12; a box name that is no plain name
  // The padding here and in the logo name below must be gone from the entries, or the files would
  // not be found under them.
  s->league.RulesRecord.ScheduleFile = "  League.skd ";
  s->league.TeamTable[At(a)].LogoFile = "Boston.bmp  ";
  s->league.TeamTable[At(b)].LogoFile = "../Winston.bmp";
  LeagueZipChoice all;
  all.logos = true;
  all.addressBook = true;
  all.games = {4, 3, 2, 1};  // the grid's order, newest first
  std::vector<std::string> refused;
  const std::vector<std::string> names = Names(all, &refused);
  // Each chosen game gives its box and then its film, in the order of choice.games. Game 4 has a
  // film and no box: its box name is refused, but the film's name is built from date, cities and
  // scores and does not depend on it.
  const std::vector<std::string> want{
      "ZoHighlights.txt", "ZOPLAYER", "ZOTEAMS", "SCORES", "ZoPlayoff", "Zoleaders", "ZoTop40", "DraftLog",
      "ZoDraftRegister", "ZoTicker", "ZoDaily", "ZOgameplan", "League.skd", "SKED", "ZOgameplan", "ZORULES",
      "ZORECORDS", "1212 Aug 12 Boston 60 St. Louis 61.flm", "g3.box", "0101 Sep 1 St. Louis 70 Boston 71.flm",
      "g2.box", "0505 Jan 5 WinstonSalem 88 St. Louis 90.flm", "g1.box", "0712 Mar 12 Boston 102 WinstonSalem 99.flm",
      "Boston.bmp", "Denver.jpg", "ZOADDRESSBOOK"};  // the third team keeps the logo it was made with
  EXPECT_EQ(names, want);
  // Refused names are reported in the order they were met, the box before the logo, and each as it
  // was stored.
  EXPECT_EQ(refused, (std::vector<std::string>{"../../x", "../Winston.bmp"}));

  // Every box unticked: the game plans still go.
  EXPECT_EQ(Names(Nothing()), std::vector<std::string>{"ZOgameplan"});
  // Box scores ticked but no game chosen: no box and no film.
  LeagueZipChoice boxesOnly = Nothing();
  boxesOnly.boxScores = true;
  EXPECT_EQ(Names(boxesOnly), std::vector<std::string>{"ZOgameplan"});
}

TEST_F(ZipLeague, TheArchiveHoldsTheLeagueWithRulesThatWarnAgain) {
  // The edition is put in memory and on disk, so the checks below can tell that zipping cleared it
  // in the session, in the league's own ZORULES and in the archived copy.
  s->league.RulesRecord.RosterWarningEdition = 2024;
  SaveRules(s->league);
  SaveWholeFile(league.folder / "g1.box", std::string_view("box one"));
  Result(a, 102, b, 99, 3, 12, "g1.box");
  // The name has to match the result above exactly, with the hyphen dropped from the home city,
  // for the film to be picked up.
  SaveWholeFile(league.folder / "0712 Mar 12 Boston 102 WinstonSalem 99.flm", std::string_view("film"));
  const fs::path out = test::FreshFolder("zipout");
  LeagueZipChoice choice;
  choice.games = {1};
  // LoadLeague reads the team file's cities again; the test's cities are on the disk first.
  const LeagueZipResult r = MakeLeagueZip(*s, out.string() + "/", "My League.zip", choice, DataRoot() / "TeamLogos");
  ASSERT_TRUE(r.written) << r.message;
  // rfind with position 0 tests only the start of the text, so this is a "starts with" check.
  EXPECT_EQ(r.message.rfind("The file 'My League.zip' has been saved in the folder " + out.string() + "/", 0), 0u)
      << r.message;
  // How many were left out; their names are beside the message, not in it.
  ASSERT_FALSE(r.missing.empty());
  // The test league has no highlights file, and that is the first name in the entry order, so it
  // leads the missing list.
  EXPECT_EQ(r.missing.front(), "ZoHighlights.txt");
  EXPECT_TRUE(r.message.ends_with("\n\n" + std::to_string(r.missing.size()) +
                                  " files were not found, so they are not in it:"))
      << r.message;
  EXPECT_EQ(r.message.find("ZoHighlights.txt"), std::string::npos) << r.message;
  EXPECT_EQ(LeagueZipMissingText(1), "1 file was not found, so it is not in it:");
  EXPECT_EQ(LeagueZipMissingText(85), "85 files were not found, so they are not in it:");
  EXPECT_EQ(s->league.RulesRecord.RosterWarningEdition, 0);

  ZipReader zip(out / "My League.zip");
  ASSERT_TRUE(zip.IsOpen());
  std::vector<std::string> stored;
  for (const auto& e : zip.Entries()) stored.push_back(e.name);
  // The archive's own directory must agree with the reported list in names and in order, not just
  // in number.
  EXPECT_EQ(stored, r.added);
  for (const char* name : {"ZOPLAYER", "ZOTEAMS", "ZOgameplan", "ZORULES", "g1.box"})
    EXPECT_NE(zip.Find(name), nullptr) << name;
  EXPECT_EQ(zip.Read(*zip.Find("g1.box")), "box one");
  EXPECT_EQ(zip.Read(*zip.Find("0712 Mar 12 Boston 102 WinstonSalem 99.flm")), "film");
  const std::optional<std::string> rules = zip.Read(*zip.Find("ZORULES"));
  ASSERT_TRUE(rules);
  RulesRecord archived;
  DecodeRecord(archived, reinterpret_cast<const std::uint8_t*>(rules->data()), rules->size());
  EXPECT_EQ(archived.RosterWarningEdition, 0);
  // The archived rules and the file left in the league folder are the same bytes, so the cleared
  // edition was saved before the file was packed.
  EXPECT_EQ(ReadWholeFile(ResolveInFolder(league.folder, "ZORULES")), *rules);
}

// Winston-Salem was "Salem" when the game was played: its film keeps that city and goes into
// the archive under it, found by the game's date and scores.
TEST_F(ZipLeague, ARenamedTeamsEarlierFilmGoesIntoTheArchive) {
  SaveWholeFile(league.folder / "g1.box", std::string_view("box one"));
  SaveWholeFile(league.folder / "0712 Mar 12 Boston 102 Salem 99.flm", std::string_view("old film"));
  // A near miss with the same day and cities but 101 points instead of 102. It must stay out,
  // which shows that the scores are compared too.
  SaveWholeFile(league.folder / "0712 Mar 12 Boston 101 Salem 99.flm", std::string_view("another game"));
  Result(a, 102, b, 99, 3, 12, "g1.box");
  LeagueZipChoice boxes = Nothing();
  boxes.boxScores = true;
  boxes.games = {1};
  // From today's cities the name would be "0712 Mar 12 Boston 102 WinstonSalem 99.flm"; no such
  // file exists, so the entry takes the name of the film found on disk.
  EXPECT_EQ(Names(boxes), (std::vector<std::string>{"ZOgameplan", "g1.box", "0712 Mar 12 Boston 102 Salem 99.flm"}));

  const fs::path out = test::FreshFolder("zipout-renamed");
  const LeagueZipResult r = MakeLeagueZip(*s, out.string() + "/", "Renamed.zip", boxes, DataRoot() / "TeamLogos");
  ASSERT_TRUE(r.written) << r.message;
  // The film name made from the new city must not be listed as missing when the older film stood
  // in for it.
  for (const std::string& missing : r.missing) EXPECT_FALSE(missing.ends_with(".flm")) << missing;
  ZipReader zip(out / "Renamed.zip");
  ASSERT_TRUE(zip.IsOpen());
  // ASSERT instead of EXPECT, because the next line dereferences the result and the test has to
  // stop on null.
  ASSERT_NE(zip.Find("0712 Mar 12 Boston 102 Salem 99.flm"), nullptr);
  EXPECT_EQ(zip.Read(*zip.Find("0712 Mar 12 Boston 102 Salem 99.flm")), "old film");
  EXPECT_EQ(zip.Find("0712 Mar 12 Boston 101 Salem 99.flm"), nullptr);
}

TEST_F(ZipLeague, AnArchiveThatCannotBeWrittenSaysWhy) {
  struct Case {
    std::string folder, name, starts;
  };
  const fs::path out = test::FreshFolder("zipbad");
  // Three ways to fail: a folder that does not exist, a name that leads out of the folder, and no
  // name at all. Each has its own message, and only its start is compared since the first one goes
  // on with a reason.
  const Case cases[] = {
      {(out / "missing").string() + "/", "a.zip", "The file 'a.zip' could not be saved: "},
      {out.string() + "/", "../a.zip", "\"../a.zip\" cannot name a file"},
      {out.string() + "/", "", "You must specify a zip file!"},
  };
  for (const Case& c : cases) {
    const LeagueZipResult r = MakeLeagueZip(*s, c.folder, c.name, {}, DataRoot() / "TeamLogos");
    EXPECT_FALSE(r.written) << c.name;
    EXPECT_EQ(r.message.rfind(c.starts, 0), 0u) << r.message;
  }
  // A failed attempt leaves nothing behind: no partial archive and no newly made "missing" folder.
  EXPECT_TRUE(fs::is_empty(out));

  // Nine bytes and ten bytes sit on either side of the limit: the smaller file is replaced without
  // a question, the larger one asks. A file that is not there never asks.
  SaveWholeFile(out / "small.zip", std::string_view("123456789"));
  SaveWholeFile(out / "big.zip", std::string_view("1234567890"));
  EXPECT_FALSE(LeagueZipAsksToOverwrite(out, "small.zip"));
  EXPECT_TRUE(LeagueZipAsksToOverwrite(out, "big.zip"));
  EXPECT_FALSE(LeagueZipAsksToOverwrite(out, "none.zip"));
  EXPECT_EQ(LeagueZipOverwriteQuestion("/x/", "big.zip"), "/x/big.zip already exists!\r\rOverwrite?");
}

TEST_F(ZipLeague, AZipReportsItsStepsAndAStopLeavesTheOldArchive) {
  // More boxes than one report's worth of files, so gathering them reports too.
  LeagueZipChoice choice;
  // The table starts empty, so game g becomes record g and can be chosen by that number. The
  // modulos keep the values valid: days run from 1 to 28 and home points from 90 to 98, below the
  // visitor's 100. For g = 30 that is day 3 and 93 points.
  for (int g = 1; g <= 600; ++g) {
    const std::string box = "g" + std::to_string(g) + ".box";
    SaveWholeFile(league.folder / box, std::string(2000, static_cast<char>('a' + g % 26)));
    Result(a, 100, b, 90 + g % 9, 11, 1 + g % 28, box);
    choice.games.push_back(g);
  }
  const fs::path out = test::FreshFolder("zipsteps");
  struct Report {
    int step, steps;
    std::string caption;
  };
  std::vector<Report> reports;
  const LeagueZipResult r = MakeLeagueZip(*s, out.string() + "/", "Steps.zip", choice, DataRoot() / "TeamLogos",
                                          [&](int step, int steps, const std::string& caption) {
                                            reports.push_back({step, steps, caption});
                                            // Returning true tells the zip to carry on; false is
                                            // the stop tried further down.
                                            return true;
                                          });
  ASSERT_TRUE(r.written) << r.message;
  ASSERT_GE(reports.size(), 10u);
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].steps, kLeagueZipSteps);
    EXPECT_GE(reports[i].step, 1);
    // Steps may repeat but never go back, so a progress bar fed by them only moves forward.
    if (i > 0) {
      EXPECT_GE(reports[i].step, reports[i - 1].step) << i;
    }
    // Only a change of caption is kept. Going back to gathering after writing had begun would show
    // up as a third caption and fail the comparison below.
    if (captions.empty() || captions.back() != reports[i].caption) captions.push_back(reports[i].caption);
  }
  EXPECT_EQ(reports.back().step, kLeagueZipSteps);
  EXPECT_EQ(captions, (std::vector<std::string>{"Gathering the league's files...", "Writing Steps.zip..."}));
  const auto gathering = std::count_if(reports.begin(), reports.end(),
                                       [](const Report& x) { return x.caption == "Gathering the league's files..."; });
  // At least three gathering reports, so that the stop at the second report below falls within the
  // gathering.
  EXPECT_GE(gathering, 3);

  // A stop while the files are gathered, and one while they are written: the old archive stays.
  SaveWholeFile(out / "Steps.zip", std::string_view("the archive before"));
  for (const std::size_t stopAt : {std::size_t{1}, reports.size() / 2}) {
    std::size_t calls = 0;
    const LeagueZipResult stopped = MakeLeagueZip(*s, out.string() + "/", "Steps.zip", choice, DataRoot() / "TeamLogos",
                                                  [&](int, int, const std::string&) { return calls++ < stopAt; });
    EXPECT_FALSE(stopped.written) << stopAt;
    EXPECT_TRUE(stopped.cancelled) << stopAt;
    // The refused report is the last one: after the false no further call may come.
    EXPECT_EQ(calls, stopAt + 1);
    EXPECT_EQ(ReadWholeFile(out / "Steps.zip"), "the archive before");
    // Steps.zip must be the only thing in the folder, so a stopped run also clears away whatever
    // it had written so far.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator{}), 1) << "nothing beside it";
  }
}

TEST_F(ZipLeague, EntriesAreReadFromTheFilesOfTheirNamesLetterCaseAside) {
  // A box stored under other letters, one under its own, and a film not saved at all.
  SaveWholeFile(league.folder / "G1.Box", std::string_view("one"));
  SaveWholeFile(league.folder / "g2.box", std::string_view("two"));
  Result(a, 102, b, 99, 3, 12, "g1.box");
  Result(b, 88, c, 90, 1, 5, "g2.box");
  LeagueZipChoice boxes;
  boxes.players = boxes.schedule = boxes.rules = boxes.records = false;
  boxes.games = {2, 1};
  std::vector<std::pair<std::string, fs::path>> got;
  // The game plans go in even with the other boxes unticked, so the entries are narrowed to boxes
  // and films before comparing.
  for (const LeagueZipEntry& e : LeagueZipEntries(*s, boxes, DataRoot() / "TeamLogos"))
    if (e.name.ends_with(".box") || e.name.ends_with(".flm")) got.emplace_back(e.name, e.file);
  const fs::path folder(s->league.LeagueFolder);
  // The entry keeps the name from the result while its path follows the disk: "g1.box" is read
  // from "G1.Box". A film that was never saved still gets an entry, with a path under its expected
  // name.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, fs::path>>{
                     {"g2.box", folder / "g2.box"},
                     {"0505 Jan 5 WinstonSalem 88 St. Louis 90.flm", folder / "0505 Jan 5 WinstonSalem 88 St. Louis 90.flm"},
                     {"g1.box", folder / "G1.Box"},
                     {"0712 Mar 12 Boston 102 WinstonSalem 99.flm", folder / "0712 Mar 12 Boston 102 WinstonSalem 99.flm"}}));
}
