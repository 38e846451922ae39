#pragma once
// Stored game films played back: the reader of both film formats (frames of 2000 bytes marked
// 2017, and the older frames of 1000 bytes) and the viewer's state (which frame, the scroll
// position, what the labels and the printed lines read).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/FilmRecord.h"
#include "data/LegacyFilmRecord.h"
#include "reports/boxscore/BoxScorePage.h"

namespace zo {

struct Session;

// The most frames a film table holds; a longer film is read up to here.
inline constexpr int kFilmTableFrames = 1500;

// A film as the viewer reads it: the frames of one format (the other table stays empty), as the
// box score's film page reads it too.
using LoadedFilm = BoxScoreFilm;

struct FilmReadResult {
  LoadedFilm film;
  std::string problem;  // why the film could not be read ("" when it was)
};

// The number of frames in a film file of `length` bytes with slots of `slotLength`:
// Int(length / slot + 0.9), so a last record shorter than its slot still counts.
long long FilmFrameCount(std::uint64_t length, std::size_t slotLength);

// Reads a film of the films list: its format from record 1's format mark (2017: the current
// format, anything else, an empty file too: the older one), then as many frames as the count
// rule gives, at most kFilmTableFrames. A missing or unreadable file gives a problem to tell.
FilmReadResult ReadGameFilm(const std::filesystem::path& path);
// Reads a film known to be of the current format (the finished game's own film).
FilmReadResult ReadCurrentFormatFilm(const std::filesystem::path& path);
// Reads a film known to be of the older format (a film of the old "n Vis @ Home.flm" naming).
FilmReadResult ReadLegacyFilm(const std::filesystem::path& path);
// The film of the game just finished, from the league folder under its own name.
FilmReadResult ReadFinishedGameFilm(const Session& s);

// What the viewer shows for one frame.
struct FilmPlayView {
  std::string TeamLabels[2];  // as stored (15 characters)
  std::string TeamScores[2];
  std::string QuarterLabel;
  std::string ClockLabel;  // " 11:59"
  std::string PlayLabel;   // " 5 of  120"
  std::vector<std::string> Lines;  // the printed text: four blank lines, then "  " + each line
};

// " m:ss" from tenths of a second left.
std::string FilmClockText(int tenths);
// " n of  count".
std::string FilmPlayText(int play, int count);

// ZOFILM's state. The scroll bar runs from 0 to FilmPlayCount; its position is the frame
// shown, except that Previous on frame 1 moves it to 0 and frame 1 stays shown.
class FilmViewer {
 public:
  // Every showing starts at frame 1 of the film given.
  void Activate(const LoadedFilm& film);

  // A change of the scroll bar (by the user or a button): the frame at that position. A
  // position outside 0..maximum is taken to the nearest end; no change does nothing.
  void SetPosition(int position);
  void FirstPlay() { SetPosition(1); }
  void LastPlay() { SetPosition(PlayCount()); }
  void NextPlay();
  void PreviousPlay();

  int Position() const { return position_; }
  int Maximum() const { return PlayCount(); }
  int CurrentFilmPlay() const { return current_; }
  int PlayCount() const { return film_ ? film_->FilmPlayCount : 0; }
  // The frame's clock, which the viewer leaves in the game's clock.
  std::int16_t GameClock() const { return gameClock_; }
  const FilmPlayView& View() const { return view_; }

 private:
  void ShowPlay();

  const LoadedFilm* film_ = nullptr;
  int position_ = 0;
  int current_ = 1;
  std::int16_t gameClock_ = 0;
  FilmPlayView view_;
};

}  // namespace zo
