#include "app/LeagueReopen.h"

#include "data/LeagueDamage.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"

namespace zo {

bool LeagueDueToReopen(Session& s) { return LeagueWholeAgain(s.league); }

LeagueReopened ReopenIfWholeAgain(Session& s, const FrontPageServices& services) {
  if (s.game.GameSessionOpen || !LeagueDueToReopen(s)) return {};
  const LeagueSwitchResult opened = ReopenLeague(s);
  if (!opened.switched) return {false, opened.message};
  s.app.LeaderBoardsLoaded = 0;
  s.app.RebuildNews = true;
  const FrontPageRebuild news = SetNews(s, true, services);
  std::string message = kLeagueOpenedAgainMessage;
  for (const std::string& note : {opened.message, news.problem})
    if (!note.empty()) message += "\n\n" + note;
  return {true, message};
}

}  // namespace zo
