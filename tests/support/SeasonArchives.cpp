#include "support/SeasonArchives.h"

#include "data/TeamRecord.h"
#include "devtools/SeasonArchives.h"

namespace zo::test {

PlayerRecord ArchivePlayer(const std::string& first, const std::string& last, int team, int games, int age) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName15 = last.substr(0, 15);
  p.LastName = last;
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.Age = static_cast<std::uint8_t>(age);
  p.PrimaryPosition = 3;
  p.InsideRating = 5;
  p.OutsideRating = 6;
  p.DefensiveReboundRating = 4;
  p.OutsideDefenseBase = 5;
  p.InsideDefenseBase = 4;
  p.DefenseOutsideRating = 5;
  p.DefenseInsideRating = 4;
  p.DefenseRatingsMarker = PlayerRecord::kDefenseRatingsDone;
  StatLine& s = p.Stats[0];
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(games * 20);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(games * 10);
  s.FieldGoalsMade = static_cast<std::int16_t>(games * 4);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(games * 3);
  s.FreeThrowsMade = static_cast<std::int16_t>(games * 2);
  s.Rebounds = static_cast<std::int16_t>(games * 5);
  s.Assists = static_cast<std::int16_t>(games * 2);
  return p;
}

std::filesystem::path WriteTestArchive(const std::filesystem::path& folder, int season, const std::string& suffix,
                                       std::vector<PlayerRecord> players) {
  std::vector<TeamRecord> teams(3);
  const char* abbreviations[] = {"AAA", "BBB", "PHO"};
  for (std::size_t t = 0; t < teams.size(); ++t) {
    teams[t].Abbreviation = abbreviations[t];
    teams[t].InLeague = 1;
    teams[t].SeasonYear = static_cast<std::int16_t>(season);
  }
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i].RecordNumber = static_cast<std::int16_t>(i + 1);
    players[i].SeasonYear = static_cast<std::int16_t>(season);
  }
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / SeasonArchiveName(season, suffix);
  WriteSeasonArchive(path, teams, players);
  return path;
}

std::vector<PlayerRecord> DozenPlayers(const std::string& prefix, int games) {
  std::vector<PlayerRecord> out;
  for (int i = 1; i <= 12; ++i) out.push_back(ArchivePlayer(prefix + std::to_string(i), "Player", (i - 1) / 4 + 1, games));
  return out;
}

}  // namespace zo::test
