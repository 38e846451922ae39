#include "season/PlayoffSeriesUpdate.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "session/GameAccess.h"
#include "season/PostGameUpdate.h"
#include "season/StandingsUpdate.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool BracketInUse(const PlayoffRecord& p, int bracket) {
  for (int position = 1; position <= 16; ++position)
    if (p.Seeds[At(bracket)][At(position)] != 0) return true;
  return false;
}

// A bracket's champion into the final bracket: its final with two brackets in use, its
// semifinals with three or four (brackets 1 and 2 meet in series 13, 3 and 4 in series 14).
void IntoFinalBracket(PlayoffRecord& p, int bracket, int team) {
  int inUse = 0;
  for (int b = 1; b <= 4; ++b) inUse += BracketInUse(p, b) ? 1 : 0;
  const auto t = static_cast<std::int16_t>(team);
  if (inUse == 2) {
    bool home = false;
    switch (bracket) {
      case 1: home = true; break;
      case 2: home = !BracketInUse(p, 1); break;
      case 3: home = !BracketInUse(p, 1) && !BracketInUse(p, 2); break;
      default: home = false; break;
    }
    (home ? p.HomeTeams : p.RoadTeams)[5][15] = t;
  } else if (inUse >= 3) {
    // A champion whose semifinal partner bracket is not in use has no one to meet there: it
    // waits in the final instead, so a final is played.
    const int partner = bracket % 2 == 1 ? bracket + 1 : bracket - 1;
    if (!BracketInUse(p, partner)) {
      (p.HomeTeams[5][15] == 0 ? p.HomeTeams[5][15] : p.RoadTeams[5][15]) = t;
      return;
    }
    switch (bracket) {
      case 1: p.HomeTeams[5][13] = t; break;
      case 2: p.RoadTeams[5][13] = t; break;
      case 3: p.RoadTeams[5][14] = t; break;
      default: p.HomeTeams[5][14] = t; break;
    }
  }
}

}  // namespace

int NextPlayoffSeries(int series) {
  if (series >= 1 && series <= 8) return 9 + (series - 1) / 2;
  if (series >= 9 && series <= 14) return 13 + (series - 9) / 2;
  return 0;
}

void AdvanceSeriesWinner(PlayoffRecord& p, int bracket, int series, int team) {
  const std::size_t b = At(bracket);
  int next = NextPlayoffSeries(series);
  if (next == 0) {
    if (series == 15 && bracket <= 4) IntoFinalBracket(p, bracket, team);
    return;  // the final bracket's champion is the league's: nothing moves
  }
  // A first-round winner whose series is full goes to the other series of its pair.
  if (series <= 8 && p.RoadTeams[b][At(next)] >= 1 && p.HomeTeams[b][At(next)] >= 1) next += next % 2 == 1 ? 1 : -1;
  auto& home = p.HomeTeams[b][At(next)];
  (home == 0 ? home : p.RoadTeams[b][At(next)]) = static_cast<std::int16_t>(team);
}

void UpdatePlayoffSeries(Session& s, PostGameWork& work) {
  League& league = s.league;
  const Game& g = s.game;
  const int bracket = league.PlayoffBracket, series = league.PlayoffSeries;
  if (bracket < 1 || bracket > 5 || series < 1 || series > 15) return;
  PlayoffRecord& p = league.Playoffs;
  const std::size_t b = At(bracket), sr = At(series);
  const int winner = WinnerSideOf(s);
  const int winnerTeam = s.SideTeams[At(winner)];

  for (int side = 1; side <= 2; ++side)
    SetHeld(p.LastGameScores[At(side - 1)][b][sr], g.Side(side).GameScores, "A series' last game score", work);

  bool won = false;
  const int round = league.PlayoffRound;
  const int needed = round >= 0 && round < static_cast<int>(p.WinsNeeded.size()) ? p.WinsNeeded[At(round)] : 0;
  if (winnerTeam == p.RoadTeams[b][sr]) {
    AddHeld(p.RoadWins[b][sr], 1, "A series' road wins", work);
    won = p.RoadWins[b][sr] == needed;
  } else if (winnerTeam == p.HomeTeams[b][sr]) {
    AddHeld(p.HomeWins[b][sr], 1, "A series' home wins", work);
    won = p.HomeWins[b][sr] == needed;
  }

  const int games = p.HomeWins[b][sr] + p.RoadWins[b][sr];
  const std::string result = Trim(SideTeam(s, 1).Abbreviation) + Str(g.Side(1).GameScores) + " " +
                             Trim(SideTeam(s, 2).Abbreviation) + Str(g.Side(2).GameScores);
  if (games > 7) {
    work.notes.push_back("Game " + std::to_string(games) + " of a series has no place for its result: " + result + ".");
  } else if (games > 0) {
    p.Results[b][sr][At(games)] = FixedText(result, 20);
    // Only a league game has a results record and a box file of its own.
    p.BoxFiles[b][sr][At(games)] = FixedText(g.GameMode == "L" ? g.BoxFileName : "", 20);
  }
  if (won) AdvanceSeriesWinner(p, bracket, series, winnerTeam);
  work.commit.WriteRecord(kPlayoffFile, kPlayoffRecordLength, 1, p);
}

}  // namespace zo
