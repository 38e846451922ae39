#pragma once
// The per-play autosave of a game shown on the game screen, written off the screen's thread.
//
// Each save's three files are built at the same moment as before, on the caller's thread (they
// read the game), and handed to a writer thread that stages and renames them exactly as the
// synchronous save does. Before a save is built, the one before it must be on disk: the
// caller waits for it through its pacer (the screen keeps running its event loop), so by the
// time the engine draws a play, the save made after the play before it has its names, and a
// crash loses at most the play being shown. A failed write is noted in the session's box log at
// the next save or flush, as the synchronous save notes it.
//
// While it lives it is the session's `SaveGameInProgress` service, and the post-game update
// (`ProcessGameResults`) waits for the writer first (through the same wait, the screen live),
// since it removes the game's saves.
#include <chrono>
#include <functional>
#include <memory>

#include "data/BackgroundFileWriter.h"
#include "season/SavedGame.h"

namespace zo {

struct Session;

class BackgroundGameSave {
 public:
  // Waits while a condition holds, keeping the screen live (the game screen's pacer).
  using WaitWhile = std::function<void(const std::function<bool()>&)>;
  static constexpr std::chrono::milliseconds kFlushLimit{30000};

  // Installs the services in `s`; `write` is the synchronous save's second half unless a test
  // gives its own.
  BackgroundGameSave(Session& s, WaitWhile waitWhile,
                     BackgroundFileWriter::WriteFunction write = WriteGameInProgressSave);
  // Waits for the writer and puts the session's services back as they were.
  ~BackgroundGameSave();
  BackgroundGameSave(const BackgroundGameSave&) = delete;
  BackgroundGameSave& operator=(const BackgroundGameSave&) = delete;

  // The service: waits until the previous save is written and notes its failure, then builds
  // this one and hands it over. `Saved` means handed to the writer. (Building looks files up
  // in the league folder; done while the writer renames there, it would queue behind it.)
  SavedGameSaveResult Save(Session& s);
  // Waits until every save handed over is written (at most `limit`) and notes the failures in
  // the box log. False when the time ran out (that is noted too).
  bool Flush(std::chrono::milliseconds limit = kFlushLimit);

  const BackgroundFileWriter& writer() const { return *writer_; }

  // When `entry` is an autosave's own, the entry it took over; else null. (Another game's screen
  // may still be open, hidden, when the next game's opens, and may go first: what it replaced is
  // taken over, never its own entry.)
  static const std::function<void(Session&)>* Replaced(const std::function<void(Session&)>& entry);

 private:
  struct Installed;
  void NoteFailures(Session& s);

  Session& s_;
  WaitWhile waitWhile_;
  std::function<void(Session&)> previousSave_;
  std::function<void(Session&)> previousResults_;
  std::unique_ptr<BackgroundFileWriter> writer_;
};

}  // namespace zo
