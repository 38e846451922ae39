#include "season/BackgroundGameSave.h"

#include "session/Session.h"

namespace zo {

// The entries this object puts in the session's services, recognisable when they are put back.
struct BackgroundGameSave::Installed {
  BackgroundGameSave* owner;
  bool results;
  void operator()(Session& s) const {
    // A copy of the session (a season run's) has no screen: it gets the entries it had.
    const bool mine = &s == &owner->s_;
    if (!results) {
      if (mine) owner->Save(s);
      else if (owner->previousSave_) owner->previousSave_(s);
      return;
    }
    // The post-game update removes this game's saves: none may take its name afterwards. The
    // last one is waited for with the screen live, then flushed (at once by then).
    if (mine) {
      if (owner->writer_->Busy() && owner->waitWhile_)
        owner->waitWhile_([owner = owner] { return owner->writer_->Busy(); });
      owner->Flush();
    }
    if (owner->previousResults_) owner->previousResults_(s);
  }
};

const std::function<void(Session&)>* BackgroundGameSave::Replaced(const std::function<void(Session&)>& entry) {
  const Installed* other = entry.target<Installed>();
  if (other == nullptr) return nullptr;
  return other->results ? &other->owner->previousResults_ : &other->owner->previousSave_;
}

namespace {

std::function<void(Session&)> Original(const std::function<void(Session&)>& entry) {
  const std::function<void(Session&)>* at = &entry;
  while (const std::function<void(Session&)>* before = BackgroundGameSave::Replaced(*at)) at = before;
  return *at;
}

}  // namespace

BackgroundGameSave::BackgroundGameSave(Session& s, WaitWhile waitWhile, BackgroundFileWriter::WriteFunction write)
    : s_(s),
      waitWhile_(std::move(waitWhile)),
      previousSave_(Original(s.services.SaveGameInProgress)),
      previousResults_(Original(s.services.ProcessGameResults)),
      writer_(std::make_unique<BackgroundFileWriter>(std::move(write))) {
  s.services.SaveGameInProgress = Installed{this, false};
  s.services.ProcessGameResults = Installed{this, true};
}

BackgroundGameSave::~BackgroundGameSave() {
  Flush();
  auto restore = [this](std::function<void(Session&)>& entry, const std::function<void(Session&)>& previous) {
    const Installed* mine = entry.target<Installed>();
    if (mine != nullptr && mine->owner == this) entry = previous;
  };
  restore(s_.services.SaveGameInProgress, previousSave_);
  restore(s_.services.ProcessGameResults, previousResults_);
  writer_.reset();  // finishes a set still in hand
}

SavedGameSaveResult BackgroundGameSave::Save(Session& s) {
  // The previous save takes its names before this one is built and handed over (and so
  // before the play that follows this save is drawn). Building looks files up in the league
  // folder, which would otherwise queue behind the writer's renames there.
  if (writer_->Busy() && waitWhile_) waitWhile_([this] { return writer_->Busy(); });
  NoteFailures(s);
  // The bytes are built from the game as it stands, exactly as the synchronous save does.
  PreparedGameSave save = PrepareGameInProgressSave(s);
  if (save.Result.status != SavedGameSaveResult::Status::Saved) return save.Result;
  writer_->Submit(std::move(save.Files));
  return save.Result;
}

bool BackgroundGameSave::Flush(std::chrono::milliseconds limit) {
  const bool done = writer_->Flush(limit);
  NoteFailures(s_);
  if (!done) s_.box.Note("The game's last save was still being written.");
  return done;
}

void BackgroundGameSave::NoteFailures(Session& s) {
  for (const std::string& message : writer_->TakeFailures()) s.box.Note(message);
}

}  // namespace zo
