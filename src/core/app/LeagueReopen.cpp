/*
 * Opens the active league anew once its files are whole again. One function switches the league
 * and marks the front page for rebuilding; the other calls it and rebuilds that page at once. A
 * failed switch returns its message and leaves those marks alone.
 */
#include "app/LeagueReopen.h"

#include "data/LeagueDamage.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"

namespace zo {

bool LeagueDueToReopen(Session& s) { return LeagueWholeAgain(s.league); }

LeagueReopened ReopenLeagueOnly(Session& s) {
  // An open game is tested first, so the files are not checked during one.
  if (s.game.GameSessionOpen || !LeagueDueToReopen(s)) return {};
  const LeagueSwitchResult opened = ReopenLeague(s);
  if (!opened.switched) return {false, opened.message};
  s.app.LeaderBoardsLoaded = 0;
  s.app.RebuildNews = true;
  std::string message = kLeagueOpenedAgainMessage;
  if (!opened.message.empty()) message += "\n\n" + opened.message;
  return {true, message};
}

LeagueReopened ReopenIfWholeAgain(Session& s, const FrontPageServices& services) {
  LeagueReopened reopened = ReopenLeagueOnly(s);
  if (!reopened.reopened) return reopened;
  if (const FrontPageRebuild news = SetNews(s, true, services); !news.problem.empty())
    reopened.message += "\n\n" + news.problem;
  return reopened;
}

}  // namespace zo
