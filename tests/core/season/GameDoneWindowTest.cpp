// The game-finished window without its window: what it shows, which buttons work, and the
// reports of its views (the scoring list in both variants, golden).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "data/ReportFile.h"
#include "season/GameDoneWindow.h"
#include "season/GameFilm.h"
#include "support/HeadlessGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Member order matters: s and folder are initialised from games, so games has to be declared, and
// therefore built, first. The reference s is good only as long as the fixture lives.
struct DoneGame {
  test::HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;

  // The mode, month and day are set after Play, so they are what the window code finds. A test
  // that wants an exhibition changes GameMode to "E" afterwards.
  DoneGame() {
    games.Play(3);
    Game& g = s.game;
    g.GameMode = "L";
    g.SeasonMonth = 3;
    g.GameDay = 5;
  }
  // Reads the file again on each call. The views all write to this one path, so the result is the
  // report of the latest view.
  std::vector<std::string> Report() const { return ReadReportLines(ReportFilePath(s.league)); }
};

// Four baskets with every clock case: over two minutes, under two, the last second and a few
// seconds left; a one-digit home score and a three-digit one.
void ScriptScoringLog(Session& s) {
  Game& g = s.game;
  // clock counts tenths of a second: 6834 is 683.4 seconds, listed as 11:23, and 653 is 65.3
  // seconds, listed as 1:05.3. side and slot count from 1.
  struct E {
    int period, clock, visitor, home, side, slot, points;
    char kind;
  };
  const E entries[] = {{1, 6834, 2, 0, 1, 1, 2, 'D'},
                       {2, 653, 2, 7, 2, 2, 7, '3'},
                       {4, 3, 100, 98, 1, 1, 31, 'k'},
                       {4, 53, 100, 101, 2, 2, 33, 'Z'}};
  // The played game has left its own log; the count limits the lists to the four entries written
  // below.
  g.ScoringLogCount = 4;
  for (int k = 1; k <= 4; ++k) {
    const E& e = entries[k - 1];
    // The log is used from index 1, the local table from 0, hence k here and k - 1 above.
    ScoringLogEntry& l = g.ScoringLog[static_cast<std::size_t>(k)];
    // Clears whatever the played game stored in this entry, so that fields not set below hold
    // their defaults.
    l = ScoringLogEntry{};
    l.Period = static_cast<std::uint8_t>(e.period);
    l.Clock = static_cast<std::int16_t>(e.clock);
    l.VisitorScore = static_cast<std::uint8_t>(e.visitor);
    l.HomeScore = static_cast<std::uint8_t>(e.home);
    l.Side = static_cast<std::uint8_t>(e.side);
    l.Scorer = static_cast<std::uint8_t>(e.slot);
    l.Points = static_cast<std::uint8_t>(e.points);
    l.ShotLetter = e.kind;
  }
  // The live teams are LA and CHI while the box record below says NY and BOS, so each golden list
  // shows which of the two sources it was built from.
  SideTeam(s, 1).Abbreviation = "LA";
  SideTeam(s, 2).Abbreviation = "CHI";
  SidePlayer(s, 1, 1).LastName = "Washington-Smithers";
  SidePlayer(s, 1, 1).ShortName = "W.Smithers";
  SidePlayer(s, 2, 2).LastName = "O'Neal";
  // With an empty short name the box report's list falls back to the last name, O'Neal.
  SidePlayer(s, 2, 2).ShortName = "";
  GameBoxRecord& box = s.box.GameBox;
  box.TeamAbbreviations = {"NY ", "BOS"};
  // Box names are 15 characters wide, cut or padded with blanks, and indexed from 0: side 1, slot
  // 1 is [0][0], and side 2, slot 2 is [1][1].
  box.PlayerNames[0][0] = "Washington-Smit";
  box.PlayerNames[1][1] = "O'Neal         ";
}

}  // namespace

// Two and three digits give five characters in all, but one digit gives four: 7 becomes two
// blanks, the digit and a blank.
TEST(GameDoneWindow, ThePointsLabelIsFourCharactersAndABlank) {
  for (const auto& [points, text] : std::vector<std::pair<int, std::string>>{
           {98, "  98 "}, {105, " 105 "}, {7, "  7 "}, {0, "  0 "}})
    EXPECT_EQ(GameDonePointsText(points), text) << points;
}

TEST(GameDoneWindow, ShowsBothTeamsInTheirRoadColoursAndTheWinnersMvp) {
  DoneGame f;
  Game& g = f.s.game;
  // Sides count from 1 with the visitor first, while the model's arrays count from 0, so the home
  // team's 105 is expected in PointsLabels[1].
  g.Side(1).GameScores = 98;
  g.Side(2).GameScores = 105;
  g.GameMvpSlot = 4;
  SideTeam(f.s, 2).City = "Brookfield   ";
  SideTeam(f.s, 2).AwayForeColor = 0x0000FF;
  SideTeam(f.s, 2).AwayBackColor = 0x00FF00;
  // A decoy: the home label must take the away colours, not this one.
  SideTeam(f.s, 2).ForeColor = 0x111111;
  PlayerRecord& mvp = SidePlayer(f.s, 2, 4);
  mvp.FirstName = " Ann ";
  mvp.LastName = "Abercrombie-Fitzgera";
  mvp.PhotoFile = "ann.jpg  ";
  mvp.PrimaryPosition = 3;
  // The same slot is filled on both sides, because GameMvpSlot holds no side; the score decides
  // whose player is shown.
  SidePlayer(f.s, 1, 4).FirstName = "Visitor";
  f.s.settings.PhotoFolder = (f.folder / "photos").string() + "/";

  const GameDoneWindowModel m = ActivateGameDoneWindow(f.s);
  EXPECT_EQ(m.TeamLabels[1], " Brookfield");
  EXPECT_EQ(m.PointsLabels[0], "  98 ");
  EXPECT_EQ(m.PointsLabels[1], " 105 ");
  EXPECT_EQ(m.TextColors[1], 0x0000FF);
  EXPECT_EQ(m.BackColors[1], 0x00FF00);
  EXPECT_EQ(m.MvpLabel, "Game MVP\n\nAnn\nAbercrombie-Fitzgera");
  EXPECT_EQ(fs::path(m.MvpPhotoPath).filename(), "ann.jpg");
  EXPECT_EQ(m.MvpStockPosition, 3);
  EXPECT_EQ(g.GameDoneFormShown, 1);

  // A tie or a visitor's win: the visitor's player; no MVP: the heading alone, no picture; a
  // player with no photo and no position: none either.
  g.Side(2).GameScores = 98;
  // 18 characters cover the heading (8), two line breaks, "Visitor" (7) and one more break, which
  // leaves the last name out of the comparison.
  EXPECT_EQ(ActivateGameDoneWindow(f.s).MvpLabel.substr(0, 18), "Game MVP\n\nVisitor\n");
  g.GameMvpSlot = 0;
  GameDoneWindowModel none = ActivateGameDoneWindow(f.s);
  EXPECT_EQ(none.MvpLabel, "Game MVP");
  EXPECT_EQ(none.MvpPhotoPath, "");
  EXPECT_EQ(none.MvpStockPosition, 0);
  g.GameMvpSlot = 4;
  SidePlayer(f.s, 1, 4).PhotoFile = "";
  SidePlayer(f.s, 1, 4).PrimaryPosition = 0;
  none = ActivateGameDoneWindow(f.s);
  EXPECT_EQ(none.MvpPhotoPath, "");
  EXPECT_EQ(none.MvpStockPosition, 0);
}

TEST(GameDoneWindow, MailingsWorkOncePerLeagueGameOfAProgramThatIsNoInternetClient) {
  struct Case {
    const char* name;
    const char* mode;
    bool client;
    int boxSent, statisticianUsed;
    bool frame, sendBox, statistician;
  };
  const Case cases[] = {
      {"league game", "L", false, 0, 0, true, true, true},
      {"exhibition", "E", false, 0, 0, false, false, false},
      {"internet client", "L", true, 0, 0, false, false, false},
      {"box sent", "L", false, 1, 0, true, false, true},
      {"data sent", "L", false, 0, 1, true, true, false},
  };
  DoneGame f;
  Game& g = f.s.game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.GameMode = c.mode;
    g.InternetClient = c.client;
    g.BoxSentOnce = static_cast<std::int16_t>(c.boxSent);
    g.StatisticianUsed = static_cast<std::int16_t>(c.statisticianUsed);
    // Set again for every case, since the internet client case clears both flags and the cases
    // after it expect them to be true.
    g.GameStarted = g.GameOver = true;
    const GameDoneWindowModel m = ActivateGameDoneWindow(f.s);
    EXPECT_EQ(m.EmailFrameEnabled, c.frame);
    EXPECT_EQ(m.SendBoxEnabled, c.sendBox);
    EXPECT_EQ(m.StatisticianEnabled, c.statistician);
    // An internet client's game is no longer under way once the window shows.
    EXPECT_EQ(g.GameOver, !c.client);
    EXPECT_EQ(g.GameStarted, !c.client);
  }
}

TEST(GameDoneWindow, FilmWorksFromAFilmFileOfMoreThan1000Bytes) {
  DoneGame f;
  const fs::path film = f.folder / GameFilmFileName(f.s);
  EXPECT_FALSE(ActivateGameDoneWindow(f.s).FilmEnabled);  // no file
  // The limit is exclusive: 1000 bytes leave the button off, 1001 turn it on.
  SaveWholeFile(film, std::string(1000, 'x'));
  EXPECT_EQ(GameDoneFilmLength(f.s), 1000u);
  EXPECT_FALSE(ActivateGameDoneWindow(f.s).FilmEnabled);
  SaveWholeFile(film, std::string(1001, 'x'));
  EXPECT_TRUE(ActivateGameDoneWindow(f.s).FilmEnabled);
  // The long film file is still there, so the mode alone turns the button off here.
  f.s.game.GameMode = "E";
  EXPECT_FALSE(ActivateGameDoneWindow(f.s).FilmEnabled);
}

TEST(GameDoneWindow, ExitRebuildsTheNewsAfterALeagueGameAndEmptiesTheNotes) {
  DoneGame f;
  Game& g = f.s.game;
  for (const char* mode : {"L", "E"}) {
    g.GameMode = mode;
    g.InjuryNotes = g.TechnicalNotes = g.EjectionNotes = "Smith";
    // The league pass leaves the flag true, so the flip starts the exhibition pass at false, and
    // the exit must not raise it.
    g.RebuildNews = !g.RebuildNews;
    ExitGameDoneWindow(f.s);
    EXPECT_EQ(g.RebuildNews, std::string(mode) == "L");
    EXPECT_EQ(g.InjuryNotes + g.TechnicalNotes + g.EjectionNotes, "");
  }
}

TEST(GameDoneWindow, ScoringListsOfBothViewsGolden) {
  DoneGame f;
  ScriptScoringLog(f.s);
  // Without tenths the fraction is dropped, 5.3 seconds giving :05, but 0.3 seconds shows as :01
  // and not :00. A shot letter without a text, such as Z, is printed as it is and not padded.
  const std::vector<std::string> boxWithoutTenths{
      " Q   Time NY -BOS Scoring",
      " 1  11:23   2-0  NY  Washington-Smit 2  Drive       ",
      " 2   1:05   2-7  BOS O'Neal 7           Three       ",
      " 4    :01 100-98  NY  Washington-Smit 31 Off-Reb-Dunk",
      " 4    :05 100-101 BOS O'Neal 33          Z",
  };
  const std::vector<std::string> boxWithTenths{
      " Q   Time NY -BOS Scoring",
      " 1  11:23   2-0  NY  Washington-Smit 2  Drive       ",
      " 2 1:05.3   2-7  BOS O'Neal 7           Three       ",
      " 4   00.3 100-98  NY  Washington-Smit 31 Off-Reb-Dunk",
      " 4   05.3 100-101 BOS O'Neal 33          Z",
  };
  // Name and points share 18 columns, so the long last name is cut and pushes its points out. This
  // view shows tenths whatever DisplayTenths says, hence one golden list for both settings.
  const std::vector<std::string> scoring{
      " Q   Time LA -CHI Scoring",
      " 1  11:23   2-0  LA  Washington-Smither Drive       ",
      " 2 1:05.3   2-7  CHI O'Neal 7           Three       ",
      " 4   00.3 100-98  LA  Washington-Smither Off-Reb-Dunk",
      " 4   05.3 100-101 CHI O'Neal 33          Z",
  };
  for (const int tenths : {0, 1}) {
    SCOPED_TRACE(tenths);
    f.s.league.RulesRecord.DisplayTenths = static_cast<std::uint8_t>(tenths);
    EXPECT_EQ(ScoringSummaryLines(f.s, ScoringListKind::FinishedBox), tenths ? boxWithTenths : boxWithoutTenths);
    EXPECT_EQ(ScoringSummaryLines(f.s, ScoringListKind::FinishedScoring), scoring);
  }
  // The box report's own list keeps its layout: trimmed abbreviations, short names, the home
  // score in three columns.
  f.s.league.RulesRecord.DisplayTenths = 0;
  const std::vector<std::string> report = ScoringSummaryLines(f.s);
  EXPECT_EQ(report[0], " Q   Time  LA-CHI Scoring");
  EXPECT_EQ(report[2], " 2   1:05   2-7   CHI O'Neal 7           Three       ");
  EXPECT_EQ(report[3], " 4    :01 100-98   LA W.Smithers 31      Off-Reb-Dunk");
}

TEST(GameDoneWindow, TheViewsWriteTheirReports) {
  DoneGame f;
  Game& g = f.s.game;
  f.s.settings.SettingsRecord.BoxScoringPlays = 1;
  // The box view is to append scoring lines, and with an empty log there would be none to compare.
  ASSERT_GT(g.ScoringLogCount, 0);

  // An empty string means success; anything else stops the test before it reads a stale report.
  ASSERT_EQ(WriteGameDoneBoxView(f.s), "");
  EXPECT_EQ(g.ReportKind, "BOX");
  EXPECT_EQ(g.BoxFileName, "TempBox");
  EXPECT_EQ(g.BoxSaved, 1);
  EXPECT_TRUE(fs::exists(ResolveInFolder(f.folder, "TempBox")));
  std::vector<std::string> lines = f.Report();
  const std::vector<std::string> summary = ScoringSummaryLines(f.s, ScoringListKind::FinishedBox);
  const int textLines = f.s.box.GameBox.TextLineCount;
  ASSERT_GT(textLines, 10);
  // The summary follows the box text directly, with no line between. This also guards the indexing
  // and iterator arithmetic below.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(textLines) + summary.size());
  // Box text lines lose their trailing blanks in the report, while the summary lines keep their
  // padding.
  EXPECT_EQ(lines[0], RTrim(f.s.box.GameBox.TextLines[0]));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + textLines, lines.end()), summary);
  // Without scoring plays the box text stands alone.
  f.s.settings.SettingsRecord.BoxScoringPlays = 0;
  ASSERT_EQ(WriteGameDoneBoxView(f.s), "");
  EXPECT_EQ(f.Report().size(), static_cast<std::size_t>(textLines));

  ASSERT_EQ(WriteGameDoneScoring(f.s), "");
  EXPECT_EQ(g.ReportKind, "BOX-OLD");
  EXPECT_EQ(f.Report(), ScoringSummaryLines(f.s, ScoringListKind::FinishedScoring));
  // An empty log is no error: the view succeeds and replaces the former report with one that lacks
  // even the heading.
  g.ScoringLogCount = 0;
  ASSERT_EQ(WriteGameDoneScoring(f.s), "");
  EXPECT_TRUE(f.Report().empty());

  ASSERT_EQ(WriteGameDoneEventLog(f.s), "");
  EXPECT_EQ(g.ReportKind, "PLAY-BY-PLAY");
  EXPECT_GT(f.Report().size(), 20u);
}
