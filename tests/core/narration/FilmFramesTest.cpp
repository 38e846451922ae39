/*
 * Checks that the lines of each play are kept as numbered film frames of at most thirty lines, and
 * that the film is written out as fixed-length records. The fixture's Play fills the line buffer,
 * CaptureFilmFrames turns that buffer into one or two frames, and Frame and Slot read them back
 * through FilmFrameRecord. They share one Game, where FilmPlayCount is the number of the newest
 * frame, so a play has to be written before it is captured. The play history, a separate store of
 * whole plays, is tested last.
 */
#include <gtest/gtest.h>

#include "data/RecordFile.h"
#include "session/GameAccess.h"
#include "narration/FilmFrames.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

struct Film : ::testing::Test {
  std::unique_ptr<Session> s = test::MakeTestGame();
  Game& g = s->game;

  void Play(int lines) {
    g.Lines.ClearLines();
    for (int i = 1; i <= lines; ++i) {
      g.Lines.OpenLine("  line " + std::to_string(i) + "  ");
      g.Lines.LineSides[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 2 + 1);
    }
  }
  // Lines count from 1, as in the line buffer, while the record's array counts from 0.
  std::string Slot(int frame, int k) const { return Frame(frame).Lines[static_cast<std::size_t>(k - 1)]; }
  FilmRecord Frame(int frame) const { return FilmFrameRecord(g, frame); }
};

}  // namespace

// The offsets follow from the field widths: two names of 15 bytes end at 30, thirty lines of 60
// bytes run from 36 to 1836, and thirty side bytes from 1837 put the two-byte format mark at 1867,
// which makes 1869 in all.
TEST(FilmRecordLayout, FieldsSitWhereTheFilmFileHasThem) {
  const auto layout = LayoutOf<FilmRecord>();
  const std::pair<const char*, long long> offsets[] = {{"TeamNames", 0}, {"Period", 30},    {"GameClock", 31},
                                                       {"Scores", 33},   {"LineCount", 35}, {"Lines", 36},
                                                       {"SidesMark", 1836}, {"LineSides", 1837}, {"FormatMark", 1867}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<FilmRecord>(), 1869u);
}

TEST_F(Film, APlayOfTwelveLinesIsOneFrame) {
  SideTeam(*s, 1).City = "A Very Long City Name";
  g.Period = 3;
  g.GameClock = 1234;
  g.Side(1).GameScores = 61;
  g.Side(2).GameScores = 300;  // kept in a byte: saturates
  Play(12);
  CaptureFilmFrames(*s);
  ASSERT_EQ(g.FilmPlayCount, 1);
  const FilmRecord f = Frame(1);
  EXPECT_EQ(f.TeamNames[0], "A Very Long Cit");
  EXPECT_EQ(f.LineCount, 12);
  EXPECT_EQ(f.Period, 3);
  EXPECT_EQ(f.GameClock, 1234);
  EXPECT_EQ(f.Scores[0], 61);
  EXPECT_EQ(f.Scores[1], 255);
  // The spaces around the text are gone: 6 characters remain and 54 blanks fill the field of 60.
  EXPECT_EQ(Slot(1, 1), "line 1" + std::string(54, ' '));
  EXPECT_EQ(Slot(1, 12).substr(0, 7), "line 12");
  EXPECT_EQ(f.LineSides[0], 2);
  EXPECT_EQ(f.SidesMark, 99);
}

// Texts of every length are kept byte for byte, whatever steps their copy takes: each line
// and team name comes back as written, padded to its field (a longer line cut to it).
TEST_F(Film, TextsOfEveryLengthComeBackAsWritten) {
  const auto text = [](std::size_t length) {
    std::string t;
    // Index and length both pick the letter, so texts of neighbouring lengths differ from their
    // first letter and a copy taken from the wrong place shows up: length 3 gives "dkr", length 4
    // "elsz".
    for (std::size_t i = 0; i < length; ++i) t += static_cast<char>('a' + (i * 7 + length) % 26);
    return t;
  };
  for (const std::size_t city : {1u, 3u, 5u, 9u, 15u}) {
    SideTeam(*s, 1).City = text(city);
    for (std::size_t first = 1; first <= 61; first += 30) {
      g.Lines.ClearLines();
      // The three rounds cover lengths 1 to 30, 31 to 60 and 61 upwards; in the last one the final
      // four lines are 10 longer, 97 to 100.
      for (std::size_t k = 0; k < 30; ++k) g.Lines.OpenLine(text(first + k + (first > 31 && k > 25 ? 10 : 0)));
      CaptureFilmFrames(*s);
      const FilmRecord f = Frame(g.FilmPlayCount);
      EXPECT_EQ(f.TeamNames[0], text(city) + std::string(15 - city, ' '));
      for (std::size_t k = 0; k < 30; ++k) {
        const std::string line = text(first + k + (first > 31 && k > 25 ? 10 : 0)).substr(0, 60);
        EXPECT_EQ(Slot(g.FilmPlayCount, static_cast<int>(k) + 1), line + std::string(60 - line.size(), ' ')) << first + k;
      }
    }
  }
}

// A line's side code is kept in a byte: a code out of range saturates, whichever line holds it.
TEST_F(Film, ASideCodeOutOfRangeSaturatesInItsByte) {
  const std::pair<std::int16_t, std::uint8_t> codes[] = {{-1, 0}, {-300, 0}, {256, 255}, {300, 255}, {255, 255}};
  for (auto [code, kept] : codes)
    for (int line : {1, 17, 30}) {
      // Rewrites all thirty lines, so the code planted in the round before is gone.
      Play(30);
      g.Lines.LineSides[static_cast<std::size_t>(line)] = code;
      CaptureFilmFrames(*s);
      const FilmRecord f = Frame(g.FilmPlayCount);
      EXPECT_EQ(f.LineSides[static_cast<std::size_t>(line - 1)], kept) << code << " on line " << line;
      EXPECT_EQ(f.LineSides[line == 1 ? 1 : 0], line == 1 ? 1 : 2) << code << " on line " << line;
    }
}

TEST_F(Film, APlayOfThirtyFiveLinesIsTwoFrames) {
  Play(35);
  CaptureFilmFrames(*s);
  ASSERT_EQ(g.FilmPlayCount, 2);
  // The first frame counts the whole play although it holds only thirty lines; the second counts
  // what is left, 35 - 30 = 5.
  EXPECT_EQ(Frame(1).LineCount, 35);
  EXPECT_EQ(Slot(1, 30).substr(0, 7), "line 30");
  EXPECT_EQ(Frame(2).LineCount, 5);
  EXPECT_EQ(Slot(2, 1).substr(0, 7), "line 31");
  EXPECT_EQ(Slot(2, 5).substr(0, 7), "line 35");
}

TEST_F(Film, TheFilmGrowsPastFiveHundredFramesAndThenKeepsTheNewestPlay) {
  Play(3);
  for (int k = 0; k < 600; ++k) CaptureFilmFrames(*s);
  EXPECT_EQ(g.FilmPlayCount, 600);
  EXPECT_EQ(Frame(600).LineCount, 3);
  // With 600 frames already there, this passes the limit partway; from then on the count stands
  // still and a capture overwrites the last frame.
  for (int k = 0; k < kMaxFilmFrames; ++k) CaptureFilmFrames(*s);
  Play(7);
  CaptureFilmFrames(*s);
  EXPECT_EQ(g.FilmPlayCount, kMaxFilmFrames);
  EXPECT_EQ(Frame(kMaxFilmFrames).LineCount, 7);
}

TEST_F(Film, EveryFrameKeepsItsOwnTextsWhenTheLastIsReplacedOrTheFilmStartsAgain) {
  SideTeam(*s, 2).City = "Zürich am Seeufer";  // cut by characters, not bytes
  Play(3);
  g.Lines.DropLastLine();  // its text stays in the buffer and in the frame's slot 3
  CaptureFilmFrames(*s);
  // Fifteen characters but sixteen bytes, since ü takes two in UTF-8.
  EXPECT_EQ(Frame(1).TeamNames[1], "Zürich am Seeuf");
  EXPECT_EQ(Frame(1).LineCount, 2);
  EXPECT_EQ(Slot(1, 3).substr(0, 6), "line 3");
  EXPECT_EQ(Slot(1, 4), std::string(60, ' '));

  // Jumps to one frame short of the limit. Frames are numbered from 1, so a vector of
  // kMaxFilmFrames entries ends exactly at the count set here.
  g.FilmPlayCount = kMaxFilmFrames - 1;
  g.FilmFrames.resize(kMaxFilmFrames);
  Play(35);
  CaptureFilmFrames(*s);  // frames 1500 and, once more, 1500
  Play(2);
  CaptureFilmFrames(*s);
  ASSERT_EQ(g.FilmPlayCount, kMaxFilmFrames);
  EXPECT_EQ(Frame(kMaxFilmFrames).LineCount, 2);
  EXPECT_EQ(Slot(kMaxFilmFrames, 2).substr(0, 7), "line 2 ");
  EXPECT_EQ(Slot(kMaxFilmFrames, 3), std::string(60, ' '));

  g.FilmPlayCount = 0;  // a new game's film over the old frames
  Play(1);
  CaptureFilmFrames(*s);
  Play(35);
  CaptureFilmFrames(*s);
  EXPECT_EQ(Slot(1, 1).substr(0, 7), "line 1 ");
  EXPECT_EQ(Slot(1, 2), std::string(60, ' '));
  EXPECT_EQ(Slot(2, 30).substr(0, 7), "line 30");
  EXPECT_EQ(Slot(3, 5).substr(0, 7), "line 35");
  EXPECT_EQ(Slot(3, 21), std::string(60, ' '));
  EXPECT_EQ(Frame(3).LineSides[20], 0);
  EXPECT_EQ(Frame(1).TeamNames[1], "Zürich am Seeuf");
}

TEST_F(Film, TheFileHoldsEachFrameAsItsRecordWithTheFormatMark) {
  // Frames with non-ASCII names, a negative clock, one line over its width, and one frame the
  // count names but the film never held (written as a blank record).
  SideTeam(*s, 2).City = "Zürich am Seeufer";
  g.GameClock = -3;
  Play(3);
  g.Lines.OpenLine(std::string(70, 'x') + "é");
  CaptureFilmFrames(*s);
  g.GameClock = 600;
  Play(35);
  CaptureFilmFrames(*s);
  ++g.FilmPlayCount;
  const std::string file = FilmFileBytes(g);
  // The first play's four lines make one frame, the 35 lines make two, and the raised count adds
  // the blank fourth.
  ASSERT_EQ(file.size(), 4 * FilmRecord::kFileLength);
  for (int frame = 1; frame <= 4; ++frame) {
    FilmRecord record = FilmFrameRecord(g, frame);
    // In the file even the blank frame carries the current format mark, so it is set on the record
    // before the bytes are compared.
    record.FormatMark = FilmRecord::kCurrentFormat;
    std::vector<std::uint8_t> expected;
    FieldWriter writer(expected);
    record.Fields(writer);
    expected.resize(FilmRecord::kFileLength, 0);
    EXPECT_EQ(file.substr(static_cast<std::size_t>(frame - 1) * FilmRecord::kFileLength, FilmRecord::kFileLength),
              std::string(expected.begin(), expected.end()))
        << frame;
  }
}

// The flags are raised one at a time, so either must stop the capture by itself.
TEST_F(Film, NoFrameOnAnInternetClientOrARedisplay) {
  Play(2);
  g.InternetClient = true;
  CaptureFilmFrames(*s);
  g.InternetClient = false;
  g.PlayLinesRedisplay = true;
  CaptureFilmFrames(*s);
  EXPECT_EQ(g.FilmPlayCount, 0);
}

TEST_F(Film, ThePlayHistoryKeepsEveryShownPlayUnderItsNumber) {
  Play(4);
  StorePlayHistory(*s);
  Play(2);
  StorePlayHistory(*s);
  EXPECT_EQ(g.ShownPlayCount, 2);
  EXPECT_EQ(g.PlayHistoryIndex, 2);
  // Unlike a film frame, the history keeps the spaces around a text. Both indexes, play and line,
  // count from 1.
  EXPECT_EQ(g.PlayByPlayHistory[1][4], "  line 4  ");
  EXPECT_EQ(g.PlayByPlayHistory[2][2], "  line 2  ");
  // The second play has two lines, so the first play's third line must not turn up in its entry.
  EXPECT_EQ(g.PlayByPlayHistory[2][3], "");

  // Far more plays than a game has room for in a fixed table: none is refused.
  for (int k = 0; k < 1200; ++k) StorePlayHistory(*s);
  EXPECT_EQ(g.ShownPlayCount, 1202);
  EXPECT_EQ(g.PlayByPlayHistory[1202][1], "  line 1  ");
}
