#pragma once
#include <functional>
#include <string>

namespace zo {

struct Session;

// Routines of other parts the presentation calls; an empty one is skipped.
struct PresentationRoutines {
  // The women's-game wording of the play's lines.
  std::function<void(Session&)> ApplyFemalePronouns;
  // The narrator's words for a line when full play-by-play speech is off; false when the
  // line is not to be spoken.
  std::function<bool(Session&, int line, std::string& words)> AssistAndFoulSpeech;
  // The lines of a manually entered play ("Play Result" style).
  std::function<void(Session&)> ManualEntryPlayByPlayText;
  // Internet play: the host sends the shown play (cut to the lines its message carries, the cut
  // alone for a play sent once it has begun to show); the client tells the host it has shown it.
  std::function<void(Session&)> SendPlayByPlay;
  std::function<void(Session&)> CutPlayForPeer;
  std::function<void(Session&)> SendClientViewedPbp;
  // The client's star-play pop-up has closed.
  std::function<void(Session&)> SendClientDoneStarPlay;
};

}  // namespace zo
