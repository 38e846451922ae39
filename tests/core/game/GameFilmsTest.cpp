// Stored films read back in both formats and stepped through in the viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/FilmRecord.h"
#include "data/LegacyFilmRecord.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "game/films/GameFilms.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A film file: every frame in its slot, the last one only as long as the bytes its format
// uses (1869 or 959), as the recorders left films.
template <class R>
std::string FilmBytes(const std::vector<R>& frames, std::size_t lastLength) {
  std::string bytes;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::vector<std::uint8_t> one = EncodeRecord(frames[i]);
    bytes.append(one.begin(), one.end());
    // Pads frame i to the end of its slot, or cuts the last one to its used length. With 2000-byte
    // slots three current frames give 2000 + 2000 + 1869 = 5869 bytes. The new size is counted
    // from the start of the string, so each frame begins at a multiple of the slot whatever length
    // its encoding had.
    bytes.resize(i * R::kFileLength + (i + 1 < frames.size() ? R::kFileLength : lastLength), '\0');
  }
  return bytes;
}
std::string FilmBytes(const std::vector<FilmRecord>& frames) { return FilmBytes(frames, 1869); }
std::string FilmBytes(const std::vector<LegacyFilmRecord>& frames) {
  return FilmBytes(frames, LegacyFilmRecord::kUsedLength);
}

fs::path WriteFilm(const std::string& name, const std::string& bytes) {
  const fs::path path = test::FreshFolder("film") / name;
  // The stream is a temporary that ends with this statement, so the file is flushed and closed
  // before the path goes to a reader. Binary mode matters because text mode on Windows would add a
  // byte before each newline byte.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

FilmRecord Frame(int n, std::uint8_t lineCount = 2) {
  FilmRecord r;
  r.TeamNames = {"Boston", "Chicago"};
  r.Period = 2;
  // Each frame gets its own clock and scores, so a test can tell which one it sees. Frame 120, the
  // highest used here, has clock -5000 and 160 points, which still fit the 16-bit and 8-bit
  // fields.
  r.GameClock = static_cast<std::int16_t>(7000 - n * 100);
  r.Scores = {static_cast<std::uint8_t>(40 + n), static_cast<std::uint8_t>(38 + n)};
  r.LineCount = lineCount;
  // Fills every line whatever lineCount says, so a viewer that printed past the count would show
  // text the test can notice.
  for (std::size_t k = 0; k < FilmRecord::kLines; ++k) r.Lines[k] = "play " + std::to_string(n) + " line " + std::to_string(k + 1);
  r.SidesMark = FilmRecord::kSidesMark;
  r.FormatMark = FilmRecord::kCurrentFormat;
  return r;
}

LegacyFilmRecord OldFrame(int n, std::uint8_t lineCount = 2) {
  LegacyFilmRecord r;
  r.TeamNames = {"Denver", "Utah"};
  r.Period = 4;
  r.GameClock = static_cast<std::int16_t>(50 * n);
  r.Scores = {static_cast<std::uint8_t>(90 + n), 88};
  r.LineCount = lineCount;
  for (std::size_t k = 0; k < LegacyFilmRecord::kLines; ++k) r.Lines[k] = "old " + std::to_string(n) + "." + std::to_string(k + 1);
  return r;
}

}  // namespace

TEST(GameFilms, ACurrentFilmOfThreeFramesIs5869BytesAndReadsThreeFrames) {
  const std::string bytes = FilmBytes(std::vector<FilmRecord>{Frame(1), Frame(2), Frame(3)});
  ASSERT_EQ(bytes.size(), 5869u);
  const FilmReadResult read = ReadGameFilm(WriteFilm("Boston @ Chicago.flm", bytes));
  ASSERT_EQ(read.problem, "");
  EXPECT_EQ(read.film.FilmFileName, "Boston @ Chicago.flm");
  EXPECT_EQ(read.film.FilmFormat, 2017);
  EXPECT_EQ(read.film.FilmPlayCount, 3);
  ASSERT_EQ(read.film.FilmFrames.size(), 3u);
  EXPECT_TRUE(read.film.LegacyFilmFrames.empty());
  EXPECT_EQ(RTrim(read.film.FilmFrames[2].Lines[1]), "play 3 line 2");
  // Frame 3 has 40 + 3 points for its first team.
  EXPECT_EQ(read.film.FilmFrames[2].Scores[0], 43);
}

TEST(GameFilms, AnOlderFilmOfThreeFramesIs2959BytesAndReadsThreeFrames) {
  const std::string bytes = FilmBytes(std::vector<LegacyFilmRecord>{OldFrame(1), OldFrame(2), OldFrame(3)});
  ASSERT_EQ(bytes.size(), 2959u);
  const FilmReadResult read = ReadGameFilm(WriteFilm("old.FLM", bytes));
  ASSERT_EQ(read.problem, "");
  EXPECT_NE(read.film.FilmFormat, 2017);
  EXPECT_EQ(read.film.FilmPlayCount, 3);
  ASSERT_EQ(read.film.LegacyFilmFrames.size(), 3u);
  EXPECT_TRUE(read.film.FilmFrames.empty());
  const LegacyFilmRecord& third = read.film.LegacyFilmFrames[2];
  EXPECT_EQ(RTrim(third.TeamNames[1]), "Utah");
  EXPECT_EQ(third.GameClock, 150);
  EXPECT_EQ(third.Scores[0], 93);
  // Index 19 is the last line of the older format's table, so this also shows that the record is
  // read through to its final line.
  EXPECT_EQ(RTrim(third.Lines[19]), "old 3.20");
}

TEST(GameFilms, TheFormatComesFromRecordOnesMarkAlone) {
  // A current frame without its mark is an older film, read in 1000-byte slots.
  FilmRecord unmarked = Frame(1);
  unmarked.FormatMark = 2016;
  const FilmReadResult read = ReadGameFilm(WriteFilm("a.flm", FilmBytes(std::vector<FilmRecord>{unmarked})));
  ASSERT_EQ(read.problem, "");
  // The mark is kept as read and not replaced by a fixed value for older films.
  EXPECT_EQ(read.film.FilmFormat, 2016);
  EXPECT_EQ(read.film.FilmPlayCount, 2);  // 1869 bytes: Int(1.869 + 0.9)
  EXPECT_EQ(read.film.LegacyFilmFrames.size(), 2u);
}

TEST(GameFilms, TheCountRuleTakesAShortLastRecordAsAFrame) {
  struct Case {
    std::uint64_t length;
    std::size_t slot;
    long long frames;
  };
  // The count is the whole part of length / slot + 0.9, so a trailing piece counts once it fills a
  // tenth of a slot. 199 / 2000 gives 0.9995 and no frame, 200 / 2000 gives exactly 1. In the same
  // way 1099 bytes make one older frame and 1100 make two.
  const Case cases[] = {{5869, 2000, 3}, {2959, 1000, 3}, {0, 2000, 0},   {4000, 2000, 2},
                        {199, 2000, 0},  {200, 2000, 1},  {1099, 1000, 1}, {1100, 1000, 2}};
  for (const Case& c : cases) EXPECT_EQ(FilmFrameCount(c.length, c.slot), c.frames) << c.length << " / " << c.slot;
}

TEST(GameFilms, AFilmPastTheTableIsReadUpToItsFirst1500Frames) {
  std::vector<FilmRecord> frames(1502, Frame(1));
  // The two frames on either side of the limit get different scores. Index 1499 is the 1500th
  // frame and must be kept, index 1500 is the first one dropped.
  frames[1499].Scores = {150, 0};
  frames[1500].Scores = {151, 0};
  const FilmReadResult read = ReadGameFilm(WriteFilm("long.flm", FilmBytes(frames)));
  ASSERT_EQ(read.problem, "");
  EXPECT_EQ(read.film.FilmPlayCount, 1500);
  ASSERT_EQ(read.film.FilmFrames.size(), 1500u);
  EXPECT_EQ(read.film.FilmFrames[1499].Scores[0], 150);
}

TEST(GameFilms, AnEmptyFilmIsAnOlderFilmOfNoFramesAndShowsNothing) {
  const FilmReadResult read = ReadGameFilm(WriteFilm("empty.flm", ""));
  // An empty problem text means success, so a file of zero bytes is a readable film and not an
  // error.
  ASSERT_EQ(read.problem, "");
  EXPECT_NE(read.film.FilmFormat, 2017);
  EXPECT_EQ(read.film.FilmPlayCount, 0);
  FilmViewer viewer;
  viewer.Activate(read.film);
  // Each number carries a leading blank of its own, which is why two blanks follow "of".
  EXPECT_EQ(viewer.View().PlayLabel, " 0 of  0");
  EXPECT_EQ(viewer.View().Lines, std::vector<std::string>(4, " "));
  EXPECT_EQ(viewer.View().TeamLabels[0], "");
  EXPECT_EQ(viewer.Position(), 0);
  // With no frames there is nothing to index, so stepping and jumping to the end must both leave
  // the view as it is.
  viewer.NextPlay();
  viewer.LastPlay();
  EXPECT_EQ(viewer.View().PlayLabel, " 0 of  0");
}

TEST(GameFilms, AFilmThatIsGoneOrNoFileIsToldNotRead) {
  const fs::path folder = test::FreshFolder("gone");
  FilmReadResult read = ReadGameFilm(folder / "Gone.flm");
  EXPECT_EQ(read.problem, "The film \"Gone.flm\" is not in the league folder any more.");
  EXPECT_EQ(read.film.FilmPlayCount, 0);
  // A folder with a film's name does exist on disk, so a bare existence check would let it
  // through. It must get the same message as a missing film.
  fs::create_directory(folder / "Folder.flm");
  read = ReadGameFilm(folder / "Folder.flm");
  EXPECT_EQ(read.problem, "The film \"Folder.flm\" is not in the league folder any more.");
}

TEST(GameFilms, TheClockShowsMinutesAndTwoDigitSeconds) {
  // The clock is in tenths of a second and fractions are dropped, not rounded: 7195 is 719.5
  // seconds and shows 11:59, and 609 still shows 1:00 while 610 shows 1:01.
  const std::pair<int, const char*> cases[] = {{7195, " 11:59"}, {50, " 0:05"}, {0, " 0:00"},
                                               {600, " 1:00"},   {609, " 1:00"}, {610, " 1:01"}};
  for (const auto& [tenths, text] : cases) EXPECT_EQ(FilmClockText(tenths), text) << tenths;
  EXPECT_EQ(FilmPlayText(5, 120), " 5 of  120");
}

TEST(GameFilms, TheViewerStepsThroughTheFramesByTheScrollPosition) {
  LoadedFilm film;
  film.FilmFormat = FilmRecord::kCurrentFormat;
  for (int n = 1; n <= 120; ++n) film.FilmFrames.push_back(Frame(n));
  film.FilmFrames[4].GameClock = 50;
  // This film is built by hand, so the count has to be set to match the frames pushed above.
  film.FilmPlayCount = 120;
  FilmViewer viewer;
  viewer.Activate(film);
  EXPECT_EQ(viewer.Position(), 1);
  EXPECT_EQ(viewer.Maximum(), 120);
  EXPECT_EQ(viewer.View().PlayLabel, " 1 of  120");
  EXPECT_EQ(viewer.View().TeamScores[0], "41");

  // Previous on frame 1 takes the bar to 0 and frame 1 stays; again it does nothing.
  viewer.PreviousPlay();
  EXPECT_EQ(viewer.Position(), 0);
  // The bar position and the frame shown are separate values: the bar can rest at 0 while the
  // frame number never drops below 1 in a film that has frames.
  EXPECT_EQ(viewer.CurrentFilmPlay(), 1);
  EXPECT_EQ(viewer.View().PlayLabel, " 1 of  120");
  viewer.PreviousPlay();
  EXPECT_EQ(viewer.Position(), 0);

  viewer.SetPosition(5);
  const FilmPlayView& five = viewer.View();
  EXPECT_EQ(five.PlayLabel, " 5 of  120");
  EXPECT_EQ(five.ClockLabel, " 0:05");
  EXPECT_EQ(five.QuarterLabel, "2");
  EXPECT_EQ(five.TeamScores[0], "45");
  EXPECT_EQ(five.TeamScores[1], "43");
  EXPECT_EQ(five.TeamLabels[0], "Boston");
  EXPECT_EQ(viewer.GameClock(), 50);
  viewer.NextPlay();
  EXPECT_EQ(viewer.View().PlayLabel, " 6 of  120");

  viewer.LastPlay();
  EXPECT_EQ(viewer.View().PlayLabel, " 120 of  120");
  viewer.NextPlay();
  EXPECT_EQ(viewer.Position(), 120);
  EXPECT_EQ(viewer.View().PlayLabel, " 120 of  120");
  viewer.SetPosition(500);  // past the end: the last frame
  EXPECT_EQ(viewer.CurrentFilmPlay(), 120);
  viewer.FirstPlay();
  EXPECT_EQ(viewer.View().PlayLabel, " 1 of  120");

  // Every showing starts again at frame 1.
  viewer.LastPlay();
  // The viewer stands on frame 120 here, so a position kept from the last showing would be
  // noticed.
  viewer.Activate(film);
  EXPECT_EQ(viewer.CurrentFilmPlay(), 1);
  EXPECT_EQ(viewer.Position(), 1);
}

TEST(GameFilms, AFrameShowsFourBlankLinesThenItsLinesUpToTheTablesWidth) {
  struct Case {
    bool current;
    std::uint8_t count;
    std::size_t printed;
  };
  // The stored line count is capped by the format's table, 30 lines for a current frame and 20 for
  // an older one. A count of 35 therefore prints 30 lines instead of reading past the array.
  const Case cases[] = {{true, 0, 0}, {true, 2, 2}, {true, 30, 30}, {true, 35, 30},
                        {false, 0, 0}, {false, 20, 20}, {false, 25, 20}};
  for (const Case& c : cases) {
    LoadedFilm film;
    film.FilmPlayCount = 1;
    if (c.current) {
      film.FilmFormat = FilmRecord::kCurrentFormat;
      film.FilmFrames.push_back(Frame(7, c.count));
    } else {
      // FilmFormat keeps its default here, which the viewer takes as the older format.
      film.LegacyFilmFrames.push_back(OldFrame(7, c.count));
    }
    FilmViewer viewer;
    viewer.Activate(film);
    const std::vector<std::string>& lines = viewer.View().Lines;
    // Stops the test on a wrong size, because the checks below index into the vector.
    ASSERT_EQ(lines.size(), 4 + c.printed) << c.current << " " << int(c.count);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i], " ");
    if (c.printed == 0) continue;
    const std::string n = std::to_string(c.printed);
    EXPECT_EQ(lines[4], c.current ? "  play 7 line 1" : "  old 7.1");
    EXPECT_EQ(lines.back(), c.current ? "  play 7 line " + n : "  old 7." + n);
  }
  // The older format's names, clock and points.
  LoadedFilm old;
  old.FilmPlayCount = 1;
  old.LegacyFilmFrames.push_back(OldFrame(3));
  FilmViewer viewer;
  viewer.Activate(old);
  EXPECT_EQ(viewer.View().TeamLabels[1], "Utah");
  // Frame 3 has a clock of 50 * 3 = 150 tenths, which is 15 seconds.
  EXPECT_EQ(viewer.View().ClockLabel, " 0:15");
  EXPECT_EQ(viewer.View().TeamScores[0], "93");
  EXPECT_EQ(viewer.View().QuarterLabel, "4");
}
