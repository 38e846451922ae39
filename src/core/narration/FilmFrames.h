#pragma once
// The two copies the presentation keeps of every play's lines: the frames of the game film
// being recorded (`Game::FilmFrames`, written to the film file when the game ends) and the
// play history of the game screen (`Game::PlayByPlayHistory`).
//
// Neither ever refuses a play: the play history keeps growing with the game, and the film
// grows to as many frames as the film viewer holds, after which each new frame replaces the
// last one (the newest play is always there).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FilmRecord.h"
#include "data/StagedChecksum.h"
#include "session/Game.h"

namespace zo {

struct Game;
struct Session;

// One frame per play, two for a play of more than 30 lines. Nothing on an internet client or
// while the current lines are shown a second time.
void CaptureFilmFrames(Session& s);
// Frame `frame` (1..FilmPlayCount) of the film being recorded as the film file holds it: the
// texts cut and padded to their widths (an empty record for a frame that is not there).
FilmRecord FilmFrameRecord(const Game& g, int frame);
// The whole film file of frames 1..FilmPlayCount: frame n in record n of 2000 bytes, each with
// the format mark 2017 (the bytes after a frame's own are zeros). No frames: no bytes. The
// bytes are added to `checksum` as they are built, when one is given.
std::string FilmFileBytes(const Game& g, LaneChecksum* checksum = nullptr);
// The frames a film file's bytes are made and checksummed in at a time.
inline constexpr std::size_t kFilmBlockFrames = 16;
// A game's film as its frames and their texts (frames 1..count, entry 0 unused), kept to make
// the film file from later: about a tenth of the file's bytes.
struct KeptFilm {
  std::vector<FilmFrame> frames;
  std::string text;
  int count = 0;
};
KeptFilm KeepFilm(const Game& g);
// The film file of `film` (the same bytes as FilmFileBytes of its game) a block of frames at a
// time, each handed to `put` (and let go) as it is made: the file is never held whole.
void FilmFileBlocks(const KeptFilm& film, const std::function<void(std::string_view)>& put);
// Takes a film file's frames back as the film being recorded (a resumed game goes on with its
// film): as many frames as the file holds, a last part-record of at least 200 bytes counting
// as a frame (read as blanks past the end), at most kMaxFilmFrames.
void LoadFilmFrames(Game& g, std::string_view fileBytes);
// The play's lines as the newest play of the history (ShownPlayCount, PlayHistoryIndex).
void StorePlayHistory(Session& s);

// The most frames a film holds (the film viewer's table); from then on each new frame
// replaces the last one.
inline constexpr int kMaxFilmFrames = 1500;

}  // namespace zo
