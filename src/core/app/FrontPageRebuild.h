#pragma once
// `SetNews`: the rebuild of the front page's state from the league files, with the one-time
// repairs of the league data that run with it.
#include <functional>
#include <string>

#include "session/MessageKind.h"

namespace zo {

struct League;
struct Session;
struct FrontPageState;

// Services of other parts of the program that the rebuild calls when they are present.
struct FrontPageServices {
  // The league-folder clean-up of leagues before 2020 (duplicate and damaged player records).
  // While it is absent the step is passed over and its marker left as it is, so the clean-up
  // runs on the first rebuild after it is present.
  std::function<void(Session&)> CleanLeagueFolderRoutine;
  // Told of a damaged league file the moment it is found, before anything is written (a window
  // shows it at once), once an open: a rebuild tells no file told before. Without it the notice
  // comes back as the rebuild's `problem`.
  std::function<void(const std::string&)> TellDamage;
};

struct FrontPageRebuild {
  bool rebuilt = false;  // false: a game session is open or no rebuild was asked for
  // Empty, or a problem fit to show the user. A file that cannot be read or written ends the
  // rebuild there; every file written so far is whole.
  std::string problem;
  // A file damaged or not read fails; the schedule's notes alone warn.
  MessageKind kind = MessageKind::Warning;
};

// Rebuilds the front page's state (`Session::frontPage`) when `rebuildNews` is set and no game
// session is open: reloads the recent leagues, teams, results, rules and schedule; decides
// between replay and real-life standings; orders the teams by city for the view list; reads the
// whole player file (migrating old last names); cleans the league teams' rosters; rebuilds the
// player table; runs the season repairs; ranks the teams by power; fills the team table in
// standings order and the recent and upcoming games; rebuilds the encyclopedia index. While a
// file of the league is damaged (data/LeagueDamage.h) the migration, the clean-up and the season
// repairs write nothing. It never changes the rebuild mark: the paint clears it.
FrontPageRebuild SetNews(Session& session, bool rebuildNews, const FrontPageServices& services = {});

// Whether the standings show the replay season (some league team has played and the user has
// not asked for the real-life standings), and the caption of the label that switches them.
void SetStandingsChoice(const League& league, FrontPageState& news);

// The switch between replay and real-life standings asked for with a click on that label.
void ToggleRealStandings(FrontPageState& news);

}  // namespace zo
