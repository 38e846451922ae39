#include "data/GameTicker.h"

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

const TeamRecord* TeamOf(std::span<const TeamRecord> teamTable, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= teamTable.size()) return nullptr;
  return &teamTable[static_cast<std::size_t>(team)];
}

}  // namespace

TickerRecord BuildGameTicker(int sequence, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                             std::span<const TeamRecord> teamTable) {
  TickerRecord r;
  r.Sequence = Saturate<std::uint8_t>(sequence);
  r.GameDate = {Saturate<std::uint8_t>(game.SeasonMonth), Saturate<std::uint8_t>(game.GameDay)};
  r.Period = Saturate<std::uint8_t>(game.Period);
  r.GameClock = Saturate<std::int16_t>(game.GameClock);
  r.GameOver = game.GameOver ? 1 : 0;
  r.Teams = {Saturate<std::int16_t>(game.SideTeams[1]), Saturate<std::int16_t>(game.SideTeams[2])};
  r.Scores = {Saturate<std::int16_t>(game.GameScores[1]), Saturate<std::int16_t>(game.GameScores[2])};

  int best = 0, bestSide = 0, bestSlot = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = rosters[static_cast<std::size_t>(side)][slot];
      if (p.TeamNumber != game.SideTeams[side]) continue;
      int points = p.Stats[2].Points();
      if (points > best) {
        best = points;
        bestSide = side;
        bestSlot = slot;
      }
    }
  }
  std::string text;
  if (best > 0) {
    const PlayerRecord& p = rosters[static_cast<std::size_t>(bestSide)][bestSlot];
    const TeamRecord* team = TeamOf(teamTable, game.SideTeams[bestSide]);
    text = TickerScorerLine(p.ShortName, team ? team->Abbreviation : std::string(), best, p.Stats[2].Rebounds,
                            p.Stats[2].Assists, game.Period);
  }
  if (best <= 7 && game.GameClock > 3600 && game.Period == 1) {
    for (int side = 1; side <= 2; ++side) {
      const TeamRecord* team = TeamOf(teamTable, game.SideTeams[side]);
      if (!team) continue;
      std::string streak = TickerStreakLine(team->Abbreviation, team->Streak);
      if (!streak.empty()) text = streak;
    }
  }
  r.Text = FixedText(text, kTickerTextLength);
  return r;
}

void WriteGameTicker(League& league, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                     std::span<const TeamRecord> teamTable, bool buffered) {
  TickerRecord r = BuildGameTicker(league.Ticker.TickerSequence, game, rosters, teamTable);
  if (buffered)
    league.Ticker.Append(r);
  else
    AppendTickerRecord(league.LeagueFolder, r);
  ++league.Ticker.TickerSequence;
}

void WriteGameTicker(League& league, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                     bool buffered) {
  WriteGameTicker(league, game, rosters, league.TeamTable, buffered);
}

}  // namespace zo
