#pragma once
// What a click on a listed finished game of the front page resolves to: the box file whose
// box score opens, or nothing. Three places list games: the recent-games grid (a click), the
// top-scoring games grid (a double click) and a leader label standing for a game; they differ
// only in when they take the click and which names they take.
#include <string>
#include <string_view>

namespace zo {

enum class ListedGamePlace { RecentGames, TopScoringGames, LeaderLabel };

struct ListedGameBox {
  std::string BoxFileName;  // the box to show; empty when the click does nothing
  std::string Message;      // set instead when the name is taken but is no plain file name
  // The top-scoring grid takes every click, even while a game session is open, and closes it.
  bool ClosesGameSession = false;
};

// `cellText` is the hidden column 0 of the clicked row (or the label's text). The recent
// games and the leader labels take names ending ".BOX" (any case) while no game session is
// open; the top-scoring grid takes any name beginning "BOX" (any case), always. A taken name
// must be a plain name inside the league folder: a path gets a message, never a file elsewhere.
ListedGameBox ResolveListedGameBox(ListedGamePlace place, std::string_view cellText, bool gameSessionOpen);

}  // namespace zo
