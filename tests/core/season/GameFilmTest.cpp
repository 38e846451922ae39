// The game film of a finished league game: its name, when the update writes it, and what the
// file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session/Session.h"
#include "data/FilmRecord.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "narration/FilmFrames.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"
#include "season/PostGameUpdate.h"
#include "support/HeadlessGame.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};

// A seeded league game between the test league's two teams, finished, dated the 5th of the
// season's third month (November), between St. Louis and Winston-Salem.
struct FilmGame {
  test::HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;

  FilmGame() {
    games.Play(3);
    Game& g = s.game;
    g.GameMode = "L";
    g.ScheduledGame = false;
    g.SeasonMonth = 3;
    g.GameDay = 5;
    SideTeam(s, 1).City = "St. Louis";
    SideTeam(s, 2).City = "Winston-Salem";
  }
  std::string Scores(int side) const { return std::to_string(s.game.Side(side).GameScores); }
  PostGameResult Update() {
    PostGameOptions o;
    o.steps = DefaultPostGameSteps();
    o.stamp = kStamp;
    o.commit.sync = false;
    return ProcessGameResults(s, o);
  }
};

}  // namespace

TEST(GameFilm, TheNameCarriesTheDateTheCleanCitiesAndTheScores) {
  FilmGame f;
  EXPECT_EQ(GameFilmFileName(f.s), "0305 Nov 5 St. Louis " + f.Scores(1) + " WinstonSalem " + f.Scores(2) + ".flm");
  f.s.game.SeasonMonth = 12;
  f.s.game.GameDay = 12;
  SideTeam(f.s, 1).City = "  Boston  ";
  SideTeam(f.s, 2).City = "A/B\\C*D-E@F#G!H&I%J$K\tL";
  f.s.game.Side(1).GameScores = 102;
  f.s.game.Side(2).GameScores = 99;
  EXPECT_EQ(GameFilmFileName(f.s), "1212 Aug 12 Boston 102 ABCDEFGHIJKL 99.flm");
  // No control character reaches the name: C0 ones, DEL, and C1 ones (a team file's undefined
  // bytes read as them); other characters beyond ASCII stay.
  SideTeam(f.s, 1).City = "Ci\x1b[2Jty\x7f";
  SideTeam(f.s, 2).City = "L\xc2\x9dong Be\xc2\x85" "ach \xc3\xa9";
  EXPECT_EQ(GameFilmFileName(f.s), "1212 Aug 12 Ci[2Jty 102 Long Beach \xc3\xa9 99.flm");
}

TEST(GameFilm, TheRulesForTheKindOfCoachingDecideWhetherTheFilmIsWritten) {
  struct Case {
    const char* visitor;
    const char* home;
    int computerGames, humanGames;
    const char* mode;
    bool written;
  };
  const Case cases[] = {
      {"C", "C", 1, 0, "L", true},  {"C", "C", 0, 1, "L", false}, {"H", "H", 1, 0, "L", false},
      {"H", "C", 0, 1, "L", true},  {"C", "H", 0, 1, "L", true},  {"H", "H", 1, 1, "E", false},
  };
  for (const Case& c : cases) {
    FilmGame f;
    SCOPED_TRACE(std::string(c.visitor) + c.home + " " + c.mode);
    f.s.game.Side(1).CoachTypes = c.visitor;
    f.s.game.Side(2).CoachTypes = c.home;
    f.s.game.GameMode = c.mode;
    f.s.league.RulesRecord.FilmComputerGames = static_cast<std::uint8_t>(c.computerGames);
    f.s.league.RulesRecord.FilmHumanGames = static_cast<std::uint8_t>(c.humanGames);
    const std::string name = GameFilmFileName(f.s);
    ASSERT_EQ(f.Update().status, PostGameResult::Status::Committed);
    EXPECT_EQ(fs::exists(f.folder / name), c.written);
  }
}

TEST(GameFilm, TheFileHoldsExactlyTheGamesFramesEvenOverALongerFilmOfTheSameName) {
  FilmGame f;
  Game& g = f.s.game;
  f.s.league.RulesRecord.FilmComputerGames = 1;
  const int frames = g.FilmPlayCount;
  ASSERT_GT(frames, 10);
  const std::string name = GameFilmFileName(f.s);
  // An older, longer film of the same name.
  SaveWholeFile(f.folder / name, std::string(static_cast<std::size_t>(frames + 7) * FilmRecord::kFileLength, 'x'));
  ASSERT_EQ(f.Update().status, PostGameResult::Status::Committed);

  const std::string bytes = ReadWholeFile(f.folder / name);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(frames) * FilmRecord::kFileLength);
  for (int n : {1, frames}) {
    SCOPED_TRACE(n);
    FilmRecord record;
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data()) + static_cast<std::size_t>(n - 1) * FilmRecord::kFileLength;
    DecodeRecord(record, at, FilmRecord::kFileLength);
    EXPECT_EQ(record.FormatMark, FilmRecord::kCurrentFormat);
    EXPECT_EQ(record.SidesMark, FilmRecord::kSidesMark);
    FilmRecord expected = FilmFrameRecord(g, n);
    expected.FormatMark = FilmRecord::kCurrentFormat;
    EXPECT_EQ(record, expected);
    // The bytes after the record's own carry nothing.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(at) + 1869, FilmRecord::kFileLength - 1869), std::string(131, '\0'));
  }
}

// The file the update stages is built and checksummed in one pass: the checksum a recovery
// checks the staged copy by must be the one of the bytes, for a game's film, a longer one than
// kept frames (blank frames at the end) and none.
TEST(GameFilm, TheStagedFilmCarriesTheChecksumOfItsBytes) {
  FilmGame f;
  Game& g = f.s.game;
  ASSERT_GT(g.FilmPlayCount, 10);
  const int played = g.FilmPlayCount;
  for (const int count : {played, played + 3, 1, 0}) {
    SCOPED_TRACE(count);
    g.FilmPlayCount = static_cast<std::int16_t>(count);
    const LeagueCommit::WholeFile whole = GameFilmFile(g);
    const std::string bytes = FilmFileBytes(g);
    ASSERT_EQ(whole.bytes, bytes);
    EXPECT_EQ(whole.checksum, LeagueCommit::ChecksummedFile(bytes).checksum);
  }
}

TEST(GameFilm, AGameWithoutFramesMakesAnEmptyFilmAndAnUnplainNameNone) {
  FilmGame f;
  f.s.league.RulesRecord.FilmComputerGames = 1;
  f.s.game.FilmPlayCount = 0;
  const std::string name = GameFilmFileName(f.s);
  ASSERT_EQ(f.Update().status, PostGameResult::Status::Committed);
  ASSERT_TRUE(fs::exists(f.folder / name));
  EXPECT_EQ(fs::file_size(f.folder / name), 0u);

  // A name that is still no plain file name (a colon would read as a drive) writes no film;
  // the rest of the game is saved and the update says why.
  FilmGame g;
  g.s.league.RulesRecord.FilmComputerGames = 1;
  SideTeam(g.s, 2).City = "C:Winston";
  const std::string unplain = GameFilmFileName(g.s);
  const PostGameResult r = g.Update();
  ASSERT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
  EXPECT_FALSE(fs::exists(g.folder / unplain));
  EXPECT_FALSE(fs::exists(g.folder / PlainFileName(unplain)));
  ASSERT_FALSE(r.notes.empty());
  EXPECT_NE(r.notes.back().find("not a plain file name"), std::string::npos);
}

// A film keeps the cities its teams had on the day; the box keeps the date and the scores. The
// game of the 5th of November, Riverside 130 at Fort Worth 147 as the cities are today.
TEST(GameFilmLookup, TheNameOfTodaysCitiesElseTheOneFilmOfTheDateAndScores) {
  struct Case {
    const char* why;
    std::vector<std::string> films;
    std::string found;
  };
  const Case cases[] = {
      {"today's name", {"0305 Nov 5 Riverside 130 Fort Worth 147.flm", "0305 Nov 5 Elsewhere 130 Fort Worth 147.flm"},
       "0305 Nov 5 Riverside 130 Fort Worth 147.flm"},
      {"letter case aside", {"0305 NOV 5 riverside 130 Fort Worth 147.FLM"}, "0305 NOV 5 riverside 130 Fort Worth 147.FLM"},
      {"the visitor renamed", {"0305 Nov 5 Rancho Cucamonga 130 Fort Worth 147.flm"},
       "0305 Nov 5 Rancho Cucamonga 130 Fort Worth 147.flm"},
      {"both renamed", {"0305 Nov 5 Old Town 130 New Town 147.flm"}, "0305 Nov 5 Old Town 130 New Town 147.flm"},
      {"a city with a number", {"0305 Nov 5 Area 51 130 Fort Worth 147.flm"}, "0305 Nov 5 Area 51 130 Fort Worth 147.flm"},
      {"other scores", {"0305 Nov 5 Old Town 131 Fort Worth 147.flm", "0305 Nov 5 Old Town 130 Fort Worth 148.flm",
                        "0305 Nov 5 Old Town 30 Fort Worth 147.flm"}, ""},
      {"another day", {"0306 Nov 6 Old Town 130 Fort Worth 147.flm", "0405 Dec 5 Old Town 130 Fort Worth 147.flm"}, ""},
      {"no city", {"0305 Nov 5  130 Fort Worth 147.flm", "0305 Nov 5 Old Town 130  147.flm"}, ""},
      {"not a film", {"0305 Nov 5 Old Town 130 Fort Worth 147.box"}, ""},
      {"two alike, one names a side of today",
       {"0305 Nov 5 Old Town 130 Fort Worth 147.flm", "0305 Nov 5 Akron 130 Dover 147.flm"},
       "0305 Nov 5 Old Town 130 Fort Worth 147.flm"},
      {"two alike, neither names a side", {"0305 Nov 5 Old Town 130 Akron 147.flm", "0305 Nov 5 Dover 130 Zion 147.flm"}, ""},
  };
  for (const Case& c : cases) {
    const fs::path folder = test::FreshFolder("film-lookup");
    for (const std::string& name : c.films) std::ofstream(folder / name) << "film";
    GameFilmLookup lookup(folder);
    EXPECT_EQ(lookup.Find(3, 5, "Riverside", 130, "Fort Worth", 147), c.found) << c.why;
  }
}
