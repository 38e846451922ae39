// The film page's film: the one being recorded during a game, else the stored film of the box
// under its date name (by its date and scores when a team was renamed since), else under the old
// name found through SCORES.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/FilmRecord.h"
#include "data/LegacyFilmRecord.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "narration/FilmFrames.h"
#include "game/films/BoxScoreFilm.h"
#include "reports/boxscore/BoxScorePage.h"
#include "reports/boxscore/BoxScorePages.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "session/Session.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

template <class R>
std::string Bytes(const std::vector<R>& frames) {
  std::string out;
  for (const R& r : frames) {
    const std::vector<std::uint8_t> one = EncodeRecord(r);
    out.append(one.begin(), one.end());
    out.resize(out.size() + R::kFileLength - one.size(), '\0');
  }
  return out;
}

FilmRecord Frame(int n) {
  FilmRecord r;
  r.TeamNames = {"Akron", "Dover"};
  r.Period = 1;
  r.GameClock = static_cast<std::int16_t>(7000 - n);
  r.LineCount = 1;
  r.Lines[0] = "new play " + std::to_string(n);
  r.SidesMark = 99;
  r.FormatMark = FilmRecord::kCurrentFormat;
  return r;
}

LegacyFilmRecord OldFrame(int n) {
  LegacyFilmRecord r;
  r.TeamNames = {"Akron", "Dover"};
  r.Period = 1;
  r.GameClock = static_cast<std::int16_t>(7000 - n);
  r.LineCount = 1;
  r.Lines[0] = "old play " + std::to_string(n);
  r.SidesMark = 99;
  r.LineSides[0] = 2;
  return r;
}

struct FilmFixture {
  FilmFixture() {
    folder = test::FreshFolder("h-boxpages-films");
    s.league.LeagueFolder = folder.string() + "/";
    s.league.TeamTable[1].City = "Akron";
    s.league.TeamTable[2].City = "Do-ver";
    s.league.TeamTable[1].Abbreviation = "AKR";
    s.league.TeamTable[2].Abbreviation = "DOV";
    s.SideTeams[1] = 1;
    s.SideTeams[2] = 2;
    GameBoxRecord& box = s.box.GameBox;
    box.SeasonMonth = 2;
    box.GameDay = 7;
    box.FinalScores = {98, 101};
  }
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(folder / name, std::ios::binary) << bytes; }
  fs::path folder;
  Session s;
};

}  // namespace

TEST(BoxScoreFilm, TheDateNamedFilmOfTheLeagueFolder) {
  FilmFixture f;
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 0);  // none yet
  f.Write("0207 Oct 7 Akron 98 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(1), Frame(2), Frame(3)}));
  const BoxScoreFilm film = LoadBoxScoreFilm(f.s);
  EXPECT_EQ(film.FilmFileName, "0207 Oct 7 Akron 98 Dover 101.flm");
  EXPECT_EQ(film.FilmFormat, 2017);
  ASSERT_EQ(film.FilmPlayCount, 3);
  EXPECT_EQ(Trim(film.FilmFrames[2].Lines[0]), "new play 3");

  // More than 1,500 frames: the first 1,500.
  std::vector<FilmRecord> many;
  for (int n = 1; n <= 1502; ++n) many.push_back(Frame(n));
  f.Write("0207 Oct 7 Akron 98 Dover 101.flm", Bytes(many));
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 1500);
}

// Akron was "Kent" when the game was played: its film keeps that city, the box the date and the
// scores, and the page finds the film by them.
TEST(BoxScoreFilm, ARenamedTeamsEarlierFilmIsFoundByTheBoxsDateAndScores) {
  FilmFixture f;
  f.Write("0207 Oct 7 Kent 98 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(1), Frame(2)}));
  f.Write("0207 Oct 7 Kent 99 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(5)}));  // not this game
  const BoxScoreFilm film = LoadBoxScoreFilm(f.s);
  EXPECT_EQ(film.FilmFileName, "0207 Oct 7 Kent 98 Dover 101.flm");
  ASSERT_EQ(film.FilmPlayCount, 2);
  EXPECT_EQ(Trim(film.FilmFrames[1].Lines[0]), "new play 2");
  // The film of today's name still comes first.
  f.Write("0207 Oct 7 Akron 98 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(1), Frame(2), Frame(3)}));
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 3);
}

TEST(BoxScoreFilm, TheOldNameThroughScores) {
  FilmFixture f;
  f.Write("21 Akron @ Dover.flm", Bytes(std::vector<LegacyFilmRecord>{OldFrame(1), OldFrame(2)}));
  // Without the box's result: nothing.
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 0);
  f.s.game.BoxFileName = "BOX5.BOX";
  f.s.league.ScoresTable.resize(3);
  f.s.league.ScoresTable[1].BoxFileName = "BOX4.BOX";
  f.s.league.ScoresTable[1].WinLossRecords = {"1-1", "5-3"};
  f.s.league.ScoresTable[2].BoxFileName = "BOX5.BOX   ";
  f.s.league.ScoresTable[2].WinLossRecords = {"1-1", "9-12"};
  f.s.league.ScoresCount = 2;
  const BoxScoreFilm film = LoadBoxScoreFilm(f.s);
  EXPECT_EQ(film.FilmFileName, "21 Akron @ Dover.flm");
  EXPECT_EQ(film.FilmFormat, 0);
  ASSERT_EQ(film.FilmPlayCount, 2);
  EXPECT_EQ(Trim(film.LegacyFilmFrames[1].Lines[0]), "old play 2");
  EXPECT_EQ(film.LegacyFilmFrames[1].SidesMark, 99);
  EXPECT_EQ(film.LegacyFilmFrames[1].LineSides[0], 2);

  for (const auto& [text, n] : {std::pair{"9-12", 21}, {"12-9", 21}, {"5-3", 8}, {"0-0", 0}})
    EXPECT_EQ(OldFilmGameNumber(text), n) << text;
}

// A box opened from a list (the front page, a team's game list, the schedules) is read by its
// name: the film page looks its older film up through that box's result, not through the box
// the session showed before.
TEST(BoxScoreFilm, ABoxFromAListFindsItsOwnOldNamedFilm) {
  FilmFixture f;
  f.s.box.GameBox.Teams = {1, 2};
  const std::vector<std::uint8_t> bytes = EncodeGameBox(f.s.box.GameBox);
  f.Write("BOX21.BOX", std::string(bytes.begin(), bytes.end()));
  f.Write("21 Akron @ Dover.flm", Bytes(std::vector<LegacyFilmRecord>{OldFrame(1), OldFrame(2), OldFrame(3)}));
  f.Write("8 Akron @ Dover.flm", Bytes(std::vector<LegacyFilmRecord>{OldFrame(9)}));
  f.s.league.ScoresTable.resize(3);
  f.s.league.ScoresTable[1].BoxFileName = "BOX8.BOX";
  f.s.league.ScoresTable[1].WinLossRecords = {"1-1", "5-3"};
  f.s.league.ScoresTable[2].BoxFileName = "BOX21.BOX";
  f.s.league.ScoresTable[2].WinLossRecords = {"1-1", "9-12"};
  f.s.league.ScoresCount = 2;
  f.s.game.BoxFileName = "BOX8.BOX";  // the box viewed before

  ASSERT_TRUE(BuildBoxViewReport(f.s, "BOX21.BOX").Loaded);
  const BoxScoreFilm film = LoadBoxScoreFilm(f.s);
  EXPECT_EQ(film.FilmFileName, "21 Akron @ Dover.flm");
  EXPECT_EQ(film.FilmPlayCount, 3);

  // While a game is played its own box keeps its name (its film is the one being recorded).
  f.s.game.GameSessionOpen = true;
  f.s.game.BoxFileName = "Akron at Dover.HAL";
  ASSERT_TRUE(BuildBoxViewReport(f.s, "BOX21.BOX").Loaded);
  EXPECT_EQ(f.s.game.BoxFileName, "Akron at Dover.HAL");
}

TEST(BoxScoreFilm, DuringAGameTheFramesRecordedSoFar) {
  FilmFixture f;
  f.Write("0207 Oct 7 Akron 98 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(1), Frame(2), Frame(3)}));
  f.s.game.GameSessionOpen = true;
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 0);  // before the first play; no file read
  LoadFilmFrames(f.s.game, Bytes(std::vector<FilmRecord>{Frame(7), Frame(8)}));
  const BoxScoreFilm film = LoadBoxScoreFilm(f.s);
  EXPECT_EQ(film.FilmFileName, "AKR @ DOV.flm");
  ASSERT_EQ(film.FilmPlayCount, 2);
  EXPECT_EQ(Trim(film.FilmFrames[1].Lines[0]), "new play 8");
}

// A box opened from a list after another game was played or viewed: the page buttons, their
// team colours and the film belong to the box's teams, not to the side teams left behind.
TEST(BoxScoreFilm, ABoxViewedAfterAnotherGameShowsItsOwnTeams) {
  FilmFixture f;
  f.s.league.TeamTable[3].City = "Portland";
  f.s.league.TeamTable[4].City = "Boston";
  f.s.league.TeamTable[1].AwayBackColor = 0x123456;
  f.s.league.TeamTable[3].AwayBackColor = 0x654321;
  f.s.box.GameBox.Teams = {1, 2};
  f.s.box.GameBox.TextLineCount = 1;
  f.s.box.GameBox.TextLines[0] = "Akron 98, Dover 101";
  const std::vector<std::uint8_t> bytes = EncodeGameBox(f.s.box.GameBox);
  f.Write("BOX9.BOX", std::string(bytes.begin(), bytes.end()));
  f.Write("0207 Oct 7 Akron 98 Dover 101.flm", Bytes(std::vector<FilmRecord>{Frame(1), Frame(2)}));
  f.s.box.GameBox = GameBoxRecord{};
  f.s.SideTeams[1] = 3;  // the game before
  f.s.SideTeams[2] = 4;

  ASSERT_TRUE(BuildBoxViewReport(f.s, "BOX9.BOX").Loaded);
  const BoxScoreSource src = BoxScoreSourceFromSession(f.s, {"Akron 98, Dover 101"});
  EXPECT_EQ(BoxPageCaption(src, 3), "Akron");
  EXPECT_EQ(BoxPageCaption(src, 4), "Do-ver");
  EXPECT_EQ(src.Teams[1].AwayBackColor, 0x123456u);
  EXPECT_EQ(LoadBoxScoreFilm(f.s).FilmPlayCount, 2);

  // While a game is being played, a box viewed beside it leaves the game's sides alone.
  f.s.SideTeams[1] = 3;
  f.s.SideTeams[2] = 4;
  f.s.game.GameSessionOpen = true;
  ASSERT_TRUE(BuildBoxViewReport(f.s, "BOX9.BOX").Loaded);
  EXPECT_EQ(f.s.SideTeams[1], 3);
  EXPECT_EQ(f.s.SideTeams[2], 4);
}
