/*
 * Checks how a game in progress is saved under one base name as three files and read back. The
 * `.HAL` file is the box, `.Ha2` holds the event rows followed by the replay lines, and `.Ha3`
 * holds the playing time and points by period. The first tests pin down the names and the exact
 * text of the two text files, the next ones the save itself, including when it skips or fails, and
 * the later ones the listing and the reading. The last test plays a seeded game, saves it from
 * inside the engine's save hook, resumes it in a second session and compares both states. Most
 * tests start from the same small game on a fresh league folder, so what they find there is their
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/NumText.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "engine/Driver.h"
#include "engine/GameInit.h"
#include "season/SavedGame.h"
#include "support/HeadlessGame.h"
#include "support/TestGame.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;

namespace {

// A fixed stamp keeps names and bytes repeatable. The first text opens the name of a league game,
// and the resume test passes the same stamp when it refills the box, because another one could
// change the bytes it compares.
const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};

// A game screen that is shown and keeps the lines of the plays it showed.
struct Screen : GameView, ReplayListSource {
  // A save needs a visible screen, so tests get one by default and switch it off to see the save
  // skipped.
  bool visible = true;
  std::vector<std::string> lines;
  bool GameScreenVisible() const override { return visible; }
  std::vector<std::string> ReplayListLines() const override { return lines; }
  // Copies the lines of one play, counted from 1, in the form the replay list keeps: a leading
  // blank, at most 90 characters of text and no trailing blanks. A row of 100 dashes closes the
  // play. These lines end up in the `.Ha2` file, so the resume test can compare them exactly.
  void ShowPlayByPlay(Session& s) override {
    for (int k = 1; k <= s.game.Lines.PlayByPlayLineCount; ++k) lines.push_back(" " + RTrim(Left(s.game.Lines.Text(k), 90)));
    lines.push_back(std::string(100, '-'));
  }
};

// A league game between "Aurora" and "Belmont" on November 5, second quarter, 45 to 50.
std::unique_ptr<Session> Game45To50(Screen& screen) {
  auto s = test::MakeTestGame();
  // The session holds a plain pointer to the screen, so the caller's screen has to outlive its use
  // by the session.
  s->view = &screen;
  // An empty folder for each game lets the tests claim that nothing was written, or that exactly
  // one save is listed.
  s->league.LeagueFolder = test::FreshLeagueFolder();
  // `SideTeams` gives the team's index in `TeamTable`. Side 1 is the visitor, which the names put
  // before "at".
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].City = "Aurora";
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[2])].City = "Belmont";
  Game& g = s->game;
  g.GameSessionOpen = true;
  // Months are positions in a season that starts in September, so 3 is November and 5 is January.
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.Period = 2;
  // The clock counts tenths of a second: 7200 is 720 seconds, a full 12-minute period.
  g.GameClock = 7200;
  g.Side(1).GameScores = 45;
  g.Side(2).GameScores = 50;
  return s;
}

// The name is joined straight onto the folder text, so `LeagueFolder` has to end with its own
// separator.
std::string Read(const Session& s, const std::string& name) { return test::FileBytes(s.league.LeagueFolder + name); }

}  // namespace

// The label is the period followed by minutes and seconds without a colon. It goes into a file
// name, so its form decides which saves share a name.
TEST(SavedGameNames, PeriodLabels) {
  struct Case {
    int clock, period, periodsPerGame;
    bool tenths;
    const char* label;
  };
  // 3070 tenths are 307 seconds, or 5:07, giving "507". At 70 tenths no minutes are left and just
  // the two digits "07" remain. Without tenths on the clock a started second counts as whole, so
  // 6005 tenths (600.5 seconds) become 10:01; with tenths, 0.4 seconds drops to "00". Two periods
  // per game turn the letter into H, and a fifth period of a four-period game stays a Q.
  const Case cases[] = {
      {7200, 2, 4, false, " Q2 1200"},  // the start of the second quarter of 12-minute periods
      {3070, 3, 4, false, " Q3 507"},
      {70, 4, 4, false, " Q4 07"},
      {4, 1, 4, false, " Q1 01"},  // 0.4 seconds: a second when the clock shows no tenths
      {4, 1, 4, true, " Q1 00"},
      {6005, 1, 4, false, " Q1 1001"},
      {0, 4, 4, false, " Q4 00"},
      {12000, 2, 2, false, " H2 2000"},
      {600, 5, 4, false, " Q5 100"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PeriodSaveLabel(c.clock, c.period, c.periodsPerGame, c.tenths), c.label) << c.clock << " " << c.period;
}

// Walks one session through the forms of a name, so each step builds on the month, mode and cities
// set by the steps before it.
TEST(SavedGameNames, BaseNames) {
  Screen screen;
  auto s = Game45To50(screen);
  struct Case {
    const char* label;
    const char* name;
  };
  // With no label or " Previous Play" the name says "at" and carries no score, so it stays the
  // same while the game goes on. The period labels bring in both scores. The slash in " Q/2" is
  // dropped, since it would otherwise split the name into a folder and a file.
  const Case cases[] = {
      {"", "11-20-2025 Nov-5 Aurora at Belmont"},
      {" Previous Play", "11-20-2025 Nov-5 Aurora at Belmont Previous Play"},
      {" Q2 1200", "11-20-2025 Nov-5 Aurora 45 Belmont 50 Q2 1200"},
      {" Q/2", "11-20-2025 Nov-5 Aurora 45 Belmont 50 Q2"},
  };
  for (const Case& c : cases) {
    const SavedGameName name = SavedGameBaseName(*s, c.label, kStamp.Date);
    EXPECT_EQ(name.Problem, "");
    EXPECT_EQ(name.BaseName, c.name) << c.label;
  }

  // The league's month names, when it has them.
  s->league.Phrases.MonthNames[3] = "Noviembre";
  EXPECT_EQ(SavedGameBaseName(*s, "", kStamp.Date).BaseName, "11-20-2025 Nov-5 Aurora at Belmont");
  s->game.SeasonMonth = 5;
  s->game.GameDay = 12;
  // A blank league name for the month falls back to the built-in one: position 5 gives "Jan".
  s->league.Phrases.MonthNames[5] = "";
  EXPECT_EQ(SavedGameBaseName(*s, "", kStamp.Date).BaseName, "11-20-2025 Jan-12 Aurora at Belmont");

  s->game.GameMode = "E";
  // In mode "E" the name opens with "Ex" in place of the stamp's date and has no month or day,
  // which leaves two blanks in a row.
  EXPECT_EQ(SavedGameBaseName(*s, "", kStamp.Date).BaseName, "Ex  Aurora at Belmont");

  // Cities from the league files cannot lead out of the league folder.
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].City = "../../etc/Aur\x01ora";
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[2])].City = "New\\York: C/";
  // Slashes, the backslash, the colon and the control character go, while dots and inner blanks
  // stay. "../../etc/Aur\x01ora" becomes "....etcAurora", which is one plain name without a path
  // separator.
  EXPECT_EQ(SavedGameBaseName(*s, "", kStamp.Date).BaseName, "Ex  ....etcAurora at NewYork C");
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[1])].City = "..";
  s->league.TeamTable[static_cast<std::size_t>(s->SideTeams[2])].City = "/";
  // A city made up of a slash alone leaves nothing, so the name ends in the blank after "at".
  EXPECT_EQ(SavedGameBaseName(*s, "", kStamp.Date).BaseName, "Ex  .. at ");

  // Back to the mode whose names carry the month, so that a month past 12 matters. The base name
  // then comes back empty and `Problem` holds the reason.
  s->game.GameMode = "L";
  s->game.SeasonMonth = 13;
  const SavedGameName bad = SavedGameBaseName(*s, "", kStamp.Date);
  EXPECT_EQ(bad.BaseName, "");
  EXPECT_EQ(bad.Problem, "The game's month (13) is not a month of the season.");
}

TEST(SavedGameFiles, EventAndTallyTexts) {
  Game g;
  // With no events the text is the count 0 and then the replay lines, one quoted field to a line,
  // each ended by a carriage return and line feed.
  EXPECT_EQ(SavedGameEventText(g, {" Tip-off", "-----"}), "0\r\n\" Tip-off\"\r\n\"-----\"\r\n");

  g.GameEventCount = 1;
  // The event log counts from 1, so a count of 1 means that row 1 is filled.
  GameEventRecord& row = g.GameEventLog[1];
  row.Period = 2;
  row.ClockText = "11:42";
  row.ScoreText = " 45-50";
  row.TeamAbbreviation = "AUR";
  row.PlayerName = "Okafor";
  row.PlayKind = "inside";
  row.EventCode = "G";
  row.Detail = "A:Ward \"The Wall\"";
  // The period is a bare number and the other fields are quoted and padded with blanks: the clock
  // to 6 characters, the score to 7, the player to 12, the play kind to 10, the event code to 6
  // and the detail to 25. Padding is counted before inner quotes are doubled: the detail has 17
  // characters and gets 8 blanks, although its two quotes take four characters in the file.
  EXPECT_EQ(SavedGameEventText(g, {"He said \"and one\", twice"}),
            "1\r\n"
            "2,\"11:42 \",\" 45-50 \",\"AUR\",\"Okafor      \",\"inside    \",\"G     \",\"A:Ward \"\"The Wall\"\"        \"\r\n"
            "\"He said \"\"and one\"\", twice\"\r\n");

  // Marks the first and the last tally row. The rows run by side, then player, then period, with
  // the playing time before the points: 2 sides times 30 players times 5 periods make 300 rows.
  g.Player(1, 1).PeriodPlayingTimes[1] = 7200;
  g.Player(1, 1).PeriodPoints[1] = 12;
  g.Player(2, 30).PeriodPlayingTimes[5] = 3000;
  g.Player(2, 30).PeriodPoints[5] = 4;
  const std::string tally = SavedGameTallyText(g);
  EXPECT_EQ(std::count(tally.begin(), tally.end(), '\n'), 300);
  EXPECT_TRUE(tally.starts_with("7200,12\r\n0,0\r\n"));
  EXPECT_TRUE(tally.ends_with("0,0\r\n3000,4\r\n"));

  // The last four characters are cut whatever they are, and the new ending is put on. So
  // "x.hal.bak" keeps its ".hal", and a name shorter than four characters leaves just the ending.
  EXPECT_EQ(SavedGameCompanionName("a b.HAL", ".Ha2"), "a b.Ha2");
  EXPECT_EQ(SavedGameCompanionName("x.hal.bak", ".Ha3"), "x.hal.Ha3");
  EXPECT_EQ(SavedGameCompanionName("ab", ".Ha2"), ".Ha2");
}

TEST(SavedGameFiles, SaveWritesThreeFilesUnderOneName) {
  Screen screen;
  screen.lines = {" Tip-off won by Aurora"};
  auto s = Game45To50(screen);
  // "TIME" asks for the period label, which the save works out from the game: period 2 at 7200
  // tenths gives " Q2 1200".
  s->game.SaveGameTag = "TIME";
  const SavedGameSaveResult saved = SaveGameInProgress(*s, screen.lines, kStamp);
  ASSERT_EQ(saved.status, SavedGameSaveResult::Status::Saved) << saved.Message;
  const std::string base = "11-20-2025 Nov-5 Aurora 45 Belmont 50 Q2 1200";
  EXPECT_EQ(saved.BaseName, base);
  // The tag is a request for one save. Left in place, it would label the next save too.
  EXPECT_EQ(s->game.SaveGameTag, "");
  EXPECT_EQ(s->game.BoxFileName, base + ".HAL");
  EXPECT_EQ(Read(*s, base + ".Ha2"), "0\r\n\" Tip-off won by Aurora\"\r\n");
  // Nobody has played yet, so each of the 300 rows is "0,0" and a line end, which is 5 bytes.
  EXPECT_EQ(Read(*s, base + ".Ha3").size(), 300u * 5);
  // The box has a fixed size of 20000 bytes here, whatever the length of the replay list.
  EXPECT_EQ(Read(*s, base + ".HAL").size(), 20000u);
  EXPECT_EQ(ListSavedGames(s->league.LeagueFolder), std::vector<std::string>{base + ".HAL"});

  // The service form takes the game screen's list itself.
  s->game.SaveGameTag = " Previous Play";
  // The default services put the real save behind the hook the engine calls. That call takes just
  // the session, so the lines have to come from the session's view.
  s->services = DefaultEngineServices();
  s->services.SaveGameInProgress(*s);
  EXPECT_EQ(s->game.SaveGameTag, "");
  const auto listed = ListSavedGames(s->league.LeagueFolder);
  ASSERT_EQ(listed.size(), 2u);
  // The service call is given no stamp, so the date at the front of the name is not known here and
  // the search goes by the ending.
  const auto rolling = std::find_if(listed.begin(), listed.end(),
                                    [](const std::string& n) { return n.ends_with("Nov-5 Aurora at Belmont Previous Play.HAL"); });
  ASSERT_NE(rolling, listed.end());
  EXPECT_TRUE(std::filesystem::exists(s->league.LeagueFolder + SavedGameCompanionName(*rolling, ".Ha2")));
  EXPECT_TRUE(std::filesystem::exists(s->league.LeagueFolder + SavedGameCompanionName(*rolling, ".Ha3")));
}

TEST(SavedGameFiles, NothingIsWrittenWithoutAShownGameScreen) {
  struct Case {
    const char* why;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*set)(Session&, Screen&);
  };
  const Case cases[] = {
      {"screen hidden", [](Session&, Screen& screen) { screen.visible = false; }},
      {"simulate-to", [](Session& s, Screen&) { s.game.SimulateToTarget = "END"; }},
      {"instant game", [](Session& s, Screen&) { s.game.QuickPlayMode = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Screen screen;
    auto s = Game45To50(screen);
    c.set(*s, screen);
    s->game.SaveGameTag = " Previous Play";
    EXPECT_EQ(SaveGameInProgress(*s, {}, kStamp).status, SavedGameSaveResult::Status::Skipped);
    // A skipped save leaves the tag alone, unlike a finished or a failed one, which both clear it.
    EXPECT_EQ(s->game.SaveGameTag, " Previous Play");
    // Not even a staged file may appear, so the check is on the whole folder and not on the three
    // names.
    EXPECT_TRUE(std::filesystem::is_empty(s->league.LeagueFolder));
  }
}

// A save that cannot be finished leaves the last save of that name whole, all three files.
TEST(SavedGameFiles, FailedSaveKeepsTheLastSave) {
  Screen screen;
  auto s = Game45To50(screen);
  const std::string base = "11-20-2025 Nov-5 Aurora at Belmont";
  // No label is set, so the name has no score or clock in it and the second save below aims at the
  // same three files.
  ASSERT_EQ(SaveGameInProgress(*s, {"first"}, kStamp).status, SavedGameSaveResult::Status::Saved);
  const std::string events = Read(*s, base + ".Ha2"), box = Read(*s, base + ".HAL");

  // The box file cannot be written beside its old version.
  std::filesystem::create_directory(s->league.LeagueFolder + base + ".HAL.new~");
  // The new score changes what the box would hold but not the file name. Together with the replay
  // line "second" it would show up in the comparisons below if either file had been replaced.
  s->game.Side(1).GameScores = 47;
  s->game.SaveGameTag = "";
  const SavedGameSaveResult failed = SaveGameInProgress(*s, {"second"}, kStamp);
  EXPECT_EQ(failed.status, SavedGameSaveResult::Status::Failed);
  EXPECT_NE(failed.Message.find("stays as it was"), std::string::npos) << failed.Message;
  // The failure is also the newest entry of the box log, with the same text as the result.
  EXPECT_EQ(s->box.Log.back(), failed.Message);
  // The event file could have been written, since just the box is blocked. It must still be the
  // old one, or the next resume would pair new events with an old box.
  EXPECT_EQ(Read(*s, base + ".Ha2"), events);
  EXPECT_EQ(Read(*s, base + ".HAL"), box);
  EXPECT_EQ(ListSavedGames(s->league.LeagueFolder), std::vector<std::string>{base + ".HAL"});
  // No staged file is left behind (the folder in the box's way aside).
  for (const auto& entry : std::filesystem::directory_iterator(s->league.LeagueFolder))
    if (entry.is_regular_file()) { EXPECT_FALSE(entry.path().filename().string().ends_with("~")) << entry.path(); }

  // A month outside the season makes no name: nothing is written, the label is cleared.
  s->game.SeasonMonth = 14;
  // The tag is set again so that its clearing on a failure can be seen.
  s->game.SaveGameTag = " Previous Play";
  const SavedGameSaveResult noName = SaveGameInProgress(*s, {}, kStamp);
  EXPECT_EQ(noName.status, SavedGameSaveResult::Status::Failed);
  EXPECT_EQ(s->game.SaveGameTag, "");
  // The message is the problem reported by the name builder with the outcome added after it.
  EXPECT_EQ(noName.Message, "The game's month (14) is not a month of the season. The game was not saved.");
}

TEST(SavedGameFiles, ListsSavedGamesInAnyLetterCase) {
  const auto folder = test::FreshFolder("saved");
  // A ".hal" inside the name is enough, as "c.Hal.bak" shows, but names from staged writes such as
  // "f.HAL.new~" are left out. "HAL.txt" has no dot before the letters, so it does not count
  // either.
  for (const char* name :
       {"b.hal", "a.HAL", "Ab.hal", "c.Hal.bak", "d.Ha2", "e.Ha3", "f.HAL.new~", "g.HAL.new~.tmp~", "HAL.txt", "i.flm"})
    test::WriteFileBytes(folder / name, "x");
  // A folder named like a save must not be offered as one.
  std::filesystem::create_directory(folder / "h.HAL");
  // By name without regard to letter case: "Ab.hal" after "a.HAL", though 'A' sorts before 'a'.
  EXPECT_EQ(ListSavedGames(folder), (std::vector<std::string>{"a.HAL", "Ab.hal", "b.hal", "c.Hal.bak"}));
  // A missing folder gives an empty list and not an exception.
  EXPECT_TRUE(ListSavedGames(folder / "missing").empty());
}

// What the resume reads of the text files: values while there are some, tallies from 500 bytes.
TEST(SavedGameFiles, ReadBackShortAndMissingCompanionFiles) {
  Screen screen;
  auto s = Game45To50(screen);
  // This time goes into the box as well as the tally file, so it can still come back when the
  // tallies are not used.
  s->game.Player(1, 2).PeriodPlayingTimes[3] = 1500;
  ASSERT_EQ(SaveGameInProgress(*s, {}, kStamp).status, SavedGameSaveResult::Status::Saved);
  const std::string base = "11-20-2025 Nov-5 Aurora at Belmont";
  const std::string folder = s->league.LeagueFolder;

  // Replaces the event file with one that promises three rows but holds five of the eight fields
  // of a single row.
  test::WriteFileBytes(folder + base + ".Ha2", "3\r\n1,\"12:00 \",\"  0-0  \",\"AUR\",\"Okafor\"\r\n");
  // One byte short of the 500 from which the tallies are read.
  test::WriteFileBytes(folder + base + ".Ha3", std::string(499, ' '));
  auto back = test::MakeTestGame();
  back->league.LeagueFolder = folder;
  // A marker value: if the read left this field alone, 77 would still be there afterwards.
  back->game.Player(1, 2).PeriodPlayingTimes[3] = 77;
  const SavedGameReadResult read = ReadSavedGame(*back, base + ".HAL");
  ASSERT_TRUE(read.Read) << read.Message;
  EXPECT_FALSE(read.TalliesRead);
  EXPECT_EQ(back->game.Player(1, 2).PeriodPlayingTimes[3], 1500);  // from the box
  EXPECT_EQ(back->game.GameEventCount, 1);  // the count claims 3 rows; the file holds part of one
  EXPECT_EQ(back->game.GameEventLog[1].ClockText, "12:00");
  // Trailing blanks, which are padding, are trimmed on reading, while leading ones belong to the
  // score text and stay.
  EXPECT_EQ(back->game.GameEventLog[1].ScoreText, "  0-0");
  EXPECT_EQ(back->game.GameEventLog[1].PlayerName, "Okafor");
  // Fields past the end of the file come back empty, and no values are left over to become replay
  // lines.
  EXPECT_EQ(back->game.GameEventLog[1].PlayKind, "");
  EXPECT_TRUE(read.ReplayLines.empty());
  EXPECT_EQ(back->game.BoxFileName, base + ".HAL");

  std::string tallies;
  // Row k holds k and its remainder by 7, so a value tells which row it came from. Player 2's
  // first period is row 6, after five rows for player 1, and the last row gives 300 and 6.
  for (int k = 1; k <= 300; ++k) tallies += std::to_string(k) + "," + std::to_string(k % 7) + "\r\n";
  test::WriteFileBytes(folder + base + ".Ha3", tallies);
  // Without the event file the read must still succeed, and it must not create the file again.
  std::filesystem::remove(folder + base + ".Ha2");
  const SavedGameReadResult again = ReadSavedGame(*back, base + ".HAL");
  ASSERT_TRUE(again.Read) << again.Message;
  EXPECT_TRUE(again.TalliesRead);
  EXPECT_EQ(back->game.Player(1, 1).PeriodPlayingTimes[1], 1);
  EXPECT_EQ(back->game.Player(1, 2).PeriodPoints[1], 6);
  EXPECT_EQ(back->game.Player(2, 30).PeriodPlayingTimes[5], 300);
  EXPECT_EQ(back->game.Player(2, 30).PeriodPoints[5], 300 % 7);
  EXPECT_FALSE(std::filesystem::exists(folder + base + ".Ha2"));

  const SavedGameReadResult none = ReadSavedGame(*back, "Nothing.HAL");
  EXPECT_FALSE(none.Read);
  EXPECT_EQ(none.Message, "The box file \"Nothing.HAL\" was not found.");
}

// A computer game watched on a (headless) game screen is saved at the start of a later
// period; read back into a fresh session, every value the three files carry is the saved one.
TEST(SavedGameResume, HeadlessGameSavedAtAPeriodStartResumesToTheSameState) {
  test::HeadlessGames games({.teams = 2});
  Session& s = games.session();
  Screen screen;
  s.view = &screen;
  // A fixed seed plays the same game on each run, so a failure can be repeated.
  s.random = std::make_unique<SeededRandom>(11);
  s.game = Game{};
  Game& g = s.game;
  // A quick-play game is skipped by the save, so the mode has to be off for a file to appear.
  g.QuickPlayMode = 0;
  g.GameMode = "L";
  g.SeasonMonth = 3;
  g.GameDay = 5;
  g.GameYear = 2010;
  // Both sides are coached by the computer, so the game can run without waiting for a person.
  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = "C";

  // Holds copies, not references, because the engine plays on after the save and changes all of
  // these.
  struct Snapshot {
    Game game;
    std::array<RosterBlock, 4> rosters;
    std::array<int, 4> sideTeams;
    std::vector<std::string> replayLines;
  };
  std::unique_ptr<Snapshot> snap;
  SavedGameSaveResult saved;
  // Takes over the engine's save hook to catch the exact moment of a save. The first "TIME"
  // request is saved and copied straight afterwards, before another play can change the state;
  // later requests do nothing but clear the tag, so it does not stay pending.
  s.services.SaveGameInProgress = [&](Session& ss) {
    if (!snap && ss.game.SaveGameTag == "TIME") {
      saved = SaveGameInProgress(ss, screen.lines, kStamp);
      snap = std::make_unique<Snapshot>(Snapshot{ss.game, ss.Rosters, ss.SideTeams, screen.lines});
    }
    ss.game.SaveGameTag.clear();
  };
  InitializeGame(s);
  StartGame(s);
  SetPlayBox(s);
  // `screen` is destroyed before `games`, so the session must drop its pointer while the screen
  // still exists.
  s.view = nullptr;
  ASSERT_TRUE(snap);
  ASSERT_EQ(saved.status, SavedGameSaveResult::Status::Saved) << saved.Message;
  // Saved in the first later period whose clock is still full after a play (the seeded game
  // decides which one).
  EXPECT_GE(snap->game.Period, 2);
  EXPECT_TRUE(saved.BaseName.ends_with(" Q" + std::to_string(snap->game.Period) + " 1200")) << saved.BaseName;
  const std::string folder = games.league().leagueFolder;
  const std::string boxName = saved.BaseName + ".HAL";
  // The bytes are kept now, to be compared at the end with what the resumed game would write.
  const std::string boxBytes = test::FileBytes(folder + boxName);
  const std::string eventBytes = test::FileBytes(folder + saved.BaseName + ".Ha2");
  const std::string tallyBytes = test::FileBytes(folder + saved.BaseName + ".Ha3");

  // A fresh session resumes it: the league, the box's two teams, a prepared game, the files.
  auto freshSession = std::make_unique<Session>();
  Session& fresh = *freshSession;
  // These loaders report trouble as a text, so an empty one means success.
  ASSERT_EQ(LoadEraData(fresh.league.ProEraTable, fresh.league.CollegeEraTable, fresh.settings.EditionYear), "");
  test::OpenTestLeague(fresh, games.league());
  LoadTeams(fresh.league);
  // The box is opened for viewing first because it names the two teams, whose rosters have to be
  // in place before the game is prepared.
  ASSERT_TRUE(LoadGameBox(fresh, boxName, BoxLoadMode::ViewOnly).Loaded);
  for (int side = 1; side <= 2; ++side) {
    // The box counts its teams from 0 and the session its sides from 1, hence the shift by one.
    fresh.SideTeams[static_cast<std::size_t>(side)] = fresh.box.GameBox.Teams[static_cast<std::size_t>(side - 1)];
    LoadTeam(fresh, side, fresh.SideTeams[static_cast<std::size_t>(side)]);
  }
  fresh.game.GameSessionOpen = true;
  // The flags go in before the game is prepared, and the files are read after it, so that the
  // saved values land on top of the prepared ones.
  fresh.game.GameResumed = true;
  InitializeGame(fresh);
  const SavedGameReadResult read = ReadSavedGame(fresh, boxName);
  ASSERT_TRUE(read.Read) << read.Message;
  ASSERT_TRUE(read.TalliesRead);

  const Game& was = snap->game;
  const Game& now = fresh.game;
  EXPECT_EQ(fresh.SideTeams, snap->sideTeams);
  EXPECT_EQ(now.Period, was.Period);
  EXPECT_EQ(now.GameClock, was.GameClock);
  EXPECT_EQ(now.ShotClock, was.ShotClock);
  EXPECT_EQ(now.GameState, was.GameState);
  EXPECT_EQ(now.ResultCode, was.ResultCode);
  EXPECT_EQ(now.PreviousResultCode, was.PreviousResultCode);
  EXPECT_EQ(now.OffenseSide, was.OffenseSide);
  EXPECT_EQ(now.PromptedSide, was.PromptedSide);
  EXPECT_EQ(now.PossessionArrow, was.PossessionArrow);
  EXPECT_EQ(now.OpeningTipWinner, was.OpeningTipWinner);
  EXPECT_EQ(now.InboundSpot, was.InboundSpot);
  EXPECT_EQ(now.MoveUpFlags[0], was.MoveUpFlags[0]);
  EXPECT_EQ(now.LeadChanges[0], was.LeadChanges[0]);
  EXPECT_EQ(now.TimesTied, was.TimesTied);
  EXPECT_EQ(now.Play.BallHandlerSlot, was.Play.BallHandlerSlot);
  EXPECT_EQ(now.OffenseCellColumns, was.OffenseCellColumns);
  // The counts are asserted before the loops, so that the rows are not compared when the two logs
  // differ in length.
  ASSERT_EQ(now.ScoringLogCount, was.ScoringLogCount);
  for (int k = 1; k <= was.ScoringLogCount; ++k) EXPECT_EQ(now.ScoringLog[static_cast<std::size_t>(k)], was.ScoringLog[static_cast<std::size_t>(k)]);
  ASSERT_EQ(now.GameEventCount, was.GameEventCount);
  // Guards against a comparison that passes because hardly any events were saved.
  ASSERT_GT(was.GameEventCount, 20);
  for (int e = 1; e <= was.GameEventCount; ++e) {
    const GameEventRecord& a = now.GameEventLog[static_cast<std::size_t>(e)];
    const GameEventRecord& b = was.GameEventLog[static_cast<std::size_t>(e)];
    EXPECT_EQ(a.Period, b.Period);
    // Padding is trimmed when the file is read, so the saved side is trimmed as well before
    // comparing.
    EXPECT_EQ(a.ClockText, RTrim(b.ClockText)) << e;
    EXPECT_EQ(a.PlayerName, RTrim(b.PlayerName)) << e;
    EXPECT_EQ(a.PlayKind, RTrim(b.PlayKind)) << e;
    EXPECT_EQ(a.Detail, RTrim(b.Detail)) << e;
  }
  EXPECT_EQ(read.ReplayLines, snap->replayLines);
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    const GameSide& a = now.Side(side);
    const GameSide& b = was.Side(side);
    EXPECT_EQ(a.GameScores, b.GameScores);
    EXPECT_EQ(a.PeriodScores, b.PeriodScores);
    EXPECT_EQ(a.PeriodFieldGoalsAttempted, b.PeriodFieldGoalsAttempted);
    EXPECT_EQ(a.OnCourtLineups, b.OnCourtLineups);
    EXPECT_EQ(a.StartingLineups, b.StartingLineups);
    EXPECT_EQ(a.TimeoutsLeft, b.TimeoutsLeft);
    EXPECT_EQ(a.TeamFouls, b.TeamFouls);
    EXPECT_EQ(a.CoachTypes, b.CoachTypes);
    EXPECT_EQ(a.DefensePressures, b.DefensePressures);
    EXPECT_EQ(a.DefenseTypes, b.DefenseTypes);
    EXPECT_EQ(a.PlayKindCounts, b.PlayKindCounts);
    EXPECT_EQ(a.CoverageUsageCounts, b.CoverageUsageCounts);
    for (int slot = 1; slot <= 30; ++slot) {
      SCOPED_TRACE(slot);
      const GamePlayer& p = a.Players[static_cast<std::size_t>(slot)];
      const GamePlayer& q = b.Players[static_cast<std::size_t>(slot)];
      EXPECT_EQ(p.PlayingTimes, q.PlayingTimes);
      EXPECT_EQ(p.BenchTimes, q.BenchTimes);
      EXPECT_EQ(p.FatigueTimes, q.FatigueTimes);
      EXPECT_EQ(p.PlusMinus, q.PlusMinus);
      EXPECT_EQ(p.OffensivePossessionCounts, q.OffensivePossessionCounts);
      EXPECT_EQ(p.InsideCoverages, q.InsideCoverages);
      EXPECT_EQ(p.PeriodPlayingTimes, q.PeriodPlayingTimes);
      EXPECT_EQ(p.PeriodPoints, q.PeriodPoints);
      const PlayerRecord& x = fresh.Rosters[static_cast<std::size_t>(side)][slot];
      const PlayerRecord& y = snap->rosters[static_cast<std::size_t>(side)][slot];
      // Comparing the encoded records covers all encoded statistics at once, without naming the
      // fields here.
      EXPECT_EQ(EncodeRecord(x.Stats[2]), EncodeRecord(y.Stats[2]));
      EXPECT_EQ(x.ShotCounts[1], y.ShotCounts[1]);
      EXPECT_EQ(x.GameMinutesByPosition, y.GameMinutesByPosition);
      EXPECT_EQ(fresh.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)],
                snap->rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)]);
    }
  }

  // Saved again from the resumed game, the three files come out byte for byte the same.
  EXPECT_EQ(SavedGameEventText(now, read.ReplayLines), eventBytes);
  EXPECT_EQ(SavedGameTallyText(now), tallyBytes);
  std::vector<std::string> notes;
  // Fills the box from the resumed session with the same stamp as the first save; with equal state
  // the encoded bytes must then match the file.
  FillGameBox(fresh, fresh.box.GameBox, {}, kStamp, notes);
  const std::vector<std::uint8_t> again = EncodeGameBox(fresh.box.GameBox);
  EXPECT_EQ(std::string(again.begin(), again.end()), boxBytes);
}
