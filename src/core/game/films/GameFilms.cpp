/*
 * Turns a film file into a table of frames and steps a viewer through that table one play at a
 * time. The readers differ only in how the frame format is settled, by the first record's mark or
 * by the caller's knowledge, and share one routine that turns a read failure into a problem text.
 * The viewer points at the loaded film instead of copying it, so the film must outlive its
 * showing. After Activate each move goes through SetPosition, which rebuilds the whole view for
 * the new frame.
 */
#include "game/films/GameFilms.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "season/GameFilm.h"

namespace zo {

namespace {

// A trailing piece counts as a frame from about a tenth of its slot: with 2000-byte slots 4300
// bytes give Int(2.15 + 0.9) = 3 frames, but 4100 bytes give Int(2.05 + 0.9) = 2.
constexpr double kLastRecordRounding = 0.9;

std::string ShownName(const fs::path& path) { return path.filename().string(); }

// The file must be there and be a file: the record layer would read a missing one as empty.
std::string MissingProblem(const fs::path& path) {
  // With an error code a failed query answers false instead of throwing; this runs outside the
  // reader's try block.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return {};
  return "The film \"" + ShownName(path) + "\" is not in the league folder any more.";
}

template <class R>
std::vector<R> ReadFrames(const fs::path& path, int& count) {
  std::vector<R> frames = ReadRecords<R>(path, R::kFileLength, kLastRecordRounding, -1, kFilmTableFrames);
  // The count is taken from the frames really held, so each play from 1 to count has a frame
  // behind it.
  count = static_cast<int>(frames.size());
  return frames;
}

enum class KnownFormat { FromMark, Current, Legacy };

FilmReadResult Read(const fs::path& path, KnownFormat known) {
  FilmReadResult result;
  LoadedFilm& film = result.film;
  film.FilmFileName = ShownName(path);
  result.problem = MissingProblem(path);
  if (!result.problem.empty()) return result;
  try {
    if (known == KnownFormat::Current) {
      film.FilmFormat = FilmRecord::kCurrentFormat;
    } else if (known == KnownFormat::Legacy) {
      film.FilmFormat = 0;
    } else {
      RecordFile file(path, FilmRecord::kFileLength);
      film.FilmFormat = file.Read<FilmRecord>(1).FormatMark;
    }
    if (film.CurrentFormat())
      film.FilmFrames = ReadFrames<FilmRecord>(path, film.FilmPlayCount);
    else
      film.LegacyFilmFrames = ReadFrames<LegacyFilmRecord>(path, film.FilmPlayCount);
  } catch (const std::exception& e) {
    // Drops a format or frames set before the failure, so a problem text comes with nothing but
    // the film's name.
    result.film = LoadedFilm{};
    result.film.FilmFileName = ShownName(path);
    result.problem = "The film \"" + ShownName(path) + "\" could not be read: " + e.what();
  }
  return result;
}

template <class R>
void FillView(FilmPlayView& view, const R& frame) {
  for (std::size_t side = 0; side < 2; ++side) {
    view.TeamLabels[side] = frame.TeamNames[side];
    view.TeamScores[side] = std::to_string(frame.Scores[side]);
  }
  view.QuarterLabel = std::to_string(frame.Period);
  view.ClockLabel = FilmClockText(frame.GameClock);
  // A count past the table's lines prints them all and no more.
  const int count = std::min<int>(frame.LineCount, static_cast<int>(R::kLines));
  for (int k = 1; k <= count; ++k) view.Lines.push_back("  " + frame.Lines[static_cast<std::size_t>(k - 1)]);
}

// Int() of a quotient: the floor, also for a damaged negative clock.
int FloorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

}  // namespace

long long FilmFrameCount(std::uint64_t length, std::size_t slotLength) {
  return RecordCount(length, slotLength, kLastRecordRounding);
}

FilmReadResult ReadGameFilm(const fs::path& path) { return Read(path, KnownFormat::FromMark); }

FilmReadResult ReadCurrentFormatFilm(const fs::path& path) { return Read(path, KnownFormat::Current); }

FilmReadResult ReadLegacyFilm(const fs::path& path) { return Read(path, KnownFormat::Legacy); }

FilmReadResult ReadFinishedGameFilm(const Session& s) {
  const std::string name = GameFilmFileName(s);
  const fs::path path = TrimView(s.league.LeagueFolder).empty() ? fs::path() : SafePathInFolder(s.league.LeagueFolder, name);
  if (path.empty()) {
    FilmReadResult result;
    result.film.FilmFileName = name;
    result.problem = "The film \"" + name + "\" is not in the league folder.";
    return result;
  }
  return ReadCurrentFormatFilm(path);
}

// Example: 7195 tenths are 11 minutes, and the remaining 595 tenths are 59 whole seconds: "
// 11:59".
std::string FilmClockText(int tenths) {
  const int minutes = FloorDiv(tenths, 600);
  const int seconds = FloorDiv(tenths - minutes * 600, 10);
  return " " + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

std::string FilmPlayText(int play, int count) {
  return " " + std::to_string(play) + " of " + " " + std::to_string(count);
}

void FilmViewer::Activate(const LoadedFilm& film) {
  film_ = &film;
  current_ = 1;
  // The scroll range of an empty film is 0 to 0, so its position has to be 0.
  position_ = PlayCount() >= 1 ? 1 : 0;
  ShowPlay();
}

void FilmViewer::SetPosition(int position) {
  position = std::clamp(position, 0, Maximum());
  if (position == position_) return;
  position_ = position;
  // Position 0 arrives here as play 0, and ShowPlay raises it to 1.
  current_ = position;
  ShowPlay();
}

void FilmViewer::NextPlay() {
  // With the bar at 0 and frame 1 shown, the first step of a longer film only brings the bar back
  // to 1.
  if (current_ < Maximum()) SetPosition(position_ + 1);
}

void FilmViewer::PreviousPlay() {
  if (position_ > 0) SetPosition(position_ - 1);
}

void FilmViewer::ShowPlay() {
  if (current_ < 1) current_ = 1;
  view_ = FilmPlayView{};
  view_.Lines.assign(4, " ");
  const int count = PlayCount();
  if (count < 1) {
    // An empty film has no frame to show: blank labels and no lines.
    view_.PlayLabel = FilmPlayText(0, 0);
    return;
  }
  const auto at = static_cast<std::size_t>(std::min(current_, count) - 1);
  if (film_->CurrentFormat()) {
    FillView(view_, film_->FilmFrames[at]);
    gameClock_ = film_->FilmFrames[at].GameClock;
  } else {
    FillView(view_, film_->LegacyFilmFrames[at]);
    gameClock_ = film_->LegacyFilmFrames[at].GameClock;
  }
  view_.PlayLabel = FilmPlayText(current_, count);
}

}  // namespace zo
