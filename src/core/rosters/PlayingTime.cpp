#include "rosters/PlayingTime.h"

#include <algorithm>

#include "session/Session.h"
#include "data/DailyRecord.h"
#include "data/NumText.h"

namespace zo {

namespace {

struct SeasonDay {
  int month = 0;  // season month 1..12
  int day = 0;
};

// The date the back-to-back test looks back from; day 0 when there is none.
SeasonDay ReferenceDate(const Session& session, int team) {
  const Game& game = session.game;
  if (!game.PlayoffGame && game.GameSessionOpen) return {game.SeasonMonth, game.GameDay};
  const League& league = session.league;
  SeasonDay best;
  int bestKey = 0;
  const int count = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (Trim(g.Status) != "U") continue;
    if (g.Teams[0] != team && g.Teams[1] != team) continue;
    if (g.Month < 1 || g.Month > 12) continue;
    const int month = SeasonMonthOf(g.Month);
    const int key = month * 100 + g.Day;
    if (bestKey == 0 || key <= bestKey) {
      bestKey = key;
      best = {month, g.Day};
    }
  }
  return best;
}

// Days of season month m (1 = September); February is taken as 30 days.
int SeasonMonthLength(int m) {
  switch (m) {
    case 2: case 4: case 5: case 7: case 9: case 11: case 12: return 31;
    default: return 30;
  }
}

int PlayedDayBefore(SeasonDay ref, const PlayerRecord& player) {
  if (ref.day >= 2) return player.LastGameMonth == ref.month && player.LastGameDay == ref.day - 1 ? 1 : 0;
  if (ref.day == 1) {
    const int previous = ref.month == 1 ? 12 : ref.month - 1;
    return player.LastGameMonth == previous && player.LastGameDay == SeasonMonthLength(previous) ? 1 : 0;
  }
  return 0;
}

}  // namespace

int CheckBackToBackGame(const Session& session, int team, const PlayerRecord& player) {
  return PlayedDayBefore(ReferenceDate(session, team), player);
}

void CalculatePlayingTimeLimits(Session& session, int side, int team) {
  if (side < 0 || side > 3) return;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const League& league = session.league;
  const Game& game = session.game;
  const RulesRecord& rules = league.RulesRecord;
  // The players of the team recorded for the block; a block with no team recorded: the team's.
  int blockTeam = session.SideTeams[static_cast<std::size_t>(side)];
  if (blockTeam == 0) blockTeam = team;
  const std::string teamType = team >= 0 && static_cast<std::size_t>(team) < league.TeamTable.size()
                                   ? Trim(league.TeamTable[static_cast<std::size_t>(team)].TeamType)
                                   : std::string("P");
  const bool fortyMinuteTeam = teamType == "C" || teamType == "O";
  const bool exhibitionOrPlayoff = game.GameMode == "E" || game.PlayoffGame;
  const SeasonDay reference = ReferenceDate(session, team);

  for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (p.TeamNumber != blockTeam) continue;
    StatLine& real = p.Stats[0];
    const StatLine& replay = p.Stats[1];
    if (real.Games < 0) real.Games = 0;
    int year = p.SeasonYear;
    if (year < 1950 || year > 2050) year = session.settings.EditionYear;
    const double g = real.Games;
    const double m = real.Minutes;

    // Target minutes: his real minutes per game.
    double target = (m + 0.001) / (g + 0.001);

    // Big scorers and strong defenders and rebounders tire sooner.
    double f = 1;
    const double scoring = real.Points() / (m + 1) * 48;
    for (int level = 25; level <= 35; ++level)
      if (scoring > level) f -= 0.005;
    for (int rating : {p.ForceTurnoverRating, p.DefenseOutsideRating, p.DefenseInsideRating})
      for (int level = 8; level <= 10; ++level)
        if (rating >= level) f -= 0.01;
    if (p.OffensiveReboundRating > 9 || p.DefensiveReboundRating > 9) f -= 0.01;

    // Floors: men's pro players by their share of the season's games, everyone else 20.
    if (Trim(p.Sex) != "M" || Trim(p.PlayerType) != "P") {
      target = std::max(target, 20.0);
    } else {
      int era = p.SeasonYear;
      if (era > 2011 || era < 1920) era = 2020;
      year = era;
      const double share = g / EraRow(league.ProEraTable, era).Games;
      if (share > 0.25) {
        const double floor = std::clamp(RoundHalfEven(share * 5 / 0.75 * f + 15), 16.0, 20.0);
        target = std::max(target, floor);
      } else {
        target = std::max(target, 15.0);
      }
    }

    if (game.GameMode == "E" || rules.PlayoffMode == 1 || game.PlayoffGame) target += 1;
    target += PlayedDayBefore(reference, p) == 1 ? -1.5 : 0.5;
    if (game.GameSessionOpen && target < 45) {
      if (side == 1) target *= 0.97;
      if (side == 2) target *= 1.03;
    }
    if (rules.PeriodsPerGame == 4 && year > 0 && real.PersonalFouls > 30 && m > 200) {
      const double q = (real.PersonalFouls / m) / (EraRow(league.ProEraTable, year).PersonalFouls / 5 / 48);
      if (q > 1.21) target *= 1.15;
      else if (q > 1.14) target *= 1.1;
      else if (q > 1.07) target *= 1.05;
    }

    // Stretch and rest are worked out wide: near 90 target minutes the divisor nears zero,
    // and only the limits at the end bring the values into range.
    const double played = std::min(target * 600, 28800.0);
    const double divisor = target >= 35 ? 5.5 - (target - 35) * 0.1 : 5.5;
    double stretch = RoundHalfEven(played / divisor + 1800);
    if (fortyMinuteTeam) stretch = RoundHalfEven(stretch * 1.5);
    const double firstStretch = stretch;

    if (replay.Minutes > 0.02 * m) {
      const double d = std::clamp(m / (g + 0.1) - replay.Minutes / (replay.Games + 0.1), -3.0, 3.0);
      stretch = RoundHalfEven(d * 300 + stretch);
    }
    target = std::min(target, 50.0);

    double rest;
    if (fortyMinuteTeam) {
      rest = RoundHalfEven((24000 - played) / 4);
    } else {
      const double a = target >= 30 ? target - 30 + 5.2 : 5.2;
      rest = RoundHalfEven((28800 - played) / a);
    }
    if (exhibitionOrPlayoff) rest = RoundHalfEven(rest * 0.85);

    stretch = std::max(stretch, RoundHalfEven(firstStretch * 0.9));
    if (!(stretch >= 3000)) stretch = 3000;  // also a stretch that came out undefined
    if (!(rest >= 300)) rest = 300;
    if (rest > 2400) rest = 2400;
    if (stretch > 14000) stretch = 14000;

    if (side > 2) continue;  // a block of a window: no game side keeps the values
    GamePlayer& gp = session.game.Player(side, k);
    gp.PlayingStretches = gp.BasePlayingStretches = static_cast<std::int16_t>(stretch);
    gp.RestLengths = gp.BaseRestLengths = static_cast<std::int16_t>(rest);
  }
}

}  // namespace zo
