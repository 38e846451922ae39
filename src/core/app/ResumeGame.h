#pragma once
// Resuming a game saved in progress: both teams reloaded from the league files, the game state
// rebuilt from the box record and its companion files, and the question asked when the
// schedule shows the game as played already.
#include <functional>
#include <string>
#include <vector>

namespace zo {

struct Session;

// Before the saved game is chosen: every roster block, the narration lines and the injury,
// technical and ejection notes are emptied and the schedule is read again. Returns what is
// worth telling (a schedule that could not be read).
std::vector<std::string> PrepareResume(Session& s);

struct ResumeResult {
  enum class Status {
    NotChosen,  // no saved game was chosen: no game is open
    Failed,     // the saved game could not be read: no game is open
    Declined,   // the game was played already and the user said No
    Resumed,    // the game is ready to go on from its last saved play
    Finished,   // the saved game had ended: nothing is left to play
  };
  Status status = Status::NotChosen;
  std::string Message;                   // why it failed, or a companion file read only in part
  std::vector<std::string> ReplayLines;  // the game screen's list of earlier plays' lines
};

// Resumes the saved game whose box file is `boxFileName` (in the league folder). `ask` puts
// the completed-game question (text, title) and gives the answer. A game whose schedule entry
// is played already may be resumed; its result is not counted twice (the post-game update
// refuses a played entry).
ResumeResult ResumeSavedGame(Session& s, const std::string& boxFileName,
                             const std::function<bool(const std::string&, const std::string&)>& ask);

}  // namespace zo
