#include "support/RecordingView.h"

#include "session/Session.h"

namespace zo::test {

void RecordingView::ShowPlayByPlay(Session& s) {
  calls.push_back("ShowPlayByPlay");
  std::vector<std::string> lines;
  for (int n = 1; n <= s.game.Lines.PlayByPlayLineCount; ++n) lines.push_back(s.game.Lines.Text(n));
  shownPlays.push_back(std::move(lines));
}

}  // namespace zo::test
