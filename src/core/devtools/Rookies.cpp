/*
 * Picks what it takes for each player's first season out of the archives and saves those records
 * as free agents. CollectRookies works in three passes: NewRookie admits records to a growing
 * vector, lines of one name and season are summed into the earliest, and the remaining records are
 * renumbered into the result. TeamNumber carries the state between passes, 999 for a live record
 * and 0 for one merged away. The archives have to come in season order, since a record is judged
 * only against rookies chosen before it.
 */
#include "devtools/Rookies.h"

#include <system_error>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// A name field as the file holds it, so two names compare whole at their fixed length.
std::string Field(std::string_view text, std::size_t width) {
  // Converted first so that the width counts characters, one byte each; the resize then pads or
  // cuts, so trailing blanks make no difference.
  std::string bytes = Utf8ToCp1252(text);
  bytes.resize(width, ' ');
  return bytes;
}

bool SameName(const PlayerRecord& a, const PlayerRecord& b) {
  return Field(a.FirstName, 15) == Field(b.FirstName, 15) && Field(a.LastName, 20) == Field(b.LastName, 20);
}

// Y takes Z's ratings: the line with more games speaks for the season.
void TakeRatings(PlayerRecord& y, const PlayerRecord& z) {
  y.RealInsidePct = z.RealInsidePct;
  y.OffenseRating = z.OffenseRating;
  y.InsideRating = z.InsideRating;
  y.OutsideRating = z.OutsideRating;
  y.DriveRating = z.DriveRating;
  y.ThreeRating = z.ThreeRating;
  y.PassingRating = z.PassingRating;
  y.DefensiveReboundRating = z.DefensiveReboundRating;
  y.OffensiveReboundRating = z.OffensiveReboundRating;
  y.DefenseOutsideRating = z.DefenseOutsideRating;
  y.DefenseInsideRating = z.DefenseInsideRating;
  y.ExtraRating1 = z.ExtraRating1;
  y.ExtraRating2 = z.ExtraRating2;
  y.ExtraRating3 = z.ExtraRating3;
  y.ExtraRating4 = z.ExtraRating4;
  y.ForceTurnoverRating = z.ForceTurnoverRating;
  y.SportsmanshipRating = z.SportsmanshipRating;
}

void AddLine(StatLine& y, const StatLine& z) {
  // A count missing from this list would keep y's value alone after a merge. The cast is there
  // because two int16 values add up to an int.
  for (auto [a, b] : {std::pair{&y.Games, &z.Games}, {&y.GamesStarted, &z.GamesStarted}, {&y.Minutes, &z.Minutes},
                      {&y.FieldGoalsAttempted, &z.FieldGoalsAttempted}, {&y.FieldGoalsMade, &z.FieldGoalsMade},
                      {&y.ThreesAttempted, &z.ThreesAttempted}, {&y.ThreesMade, &z.ThreesMade},
                      {&y.FreeThrowsAttempted, &z.FreeThrowsAttempted}, {&y.FreeThrowsMade, &z.FreeThrowsMade},
                      {&y.Rebounds, &z.Rebounds}, {&y.OffensiveRebounds, &z.OffensiveRebounds},
                      {&y.Assists, &z.Assists}, {&y.Steals, &z.Steals}, {&y.Blocks, &z.Blocks},
                      {&y.Turnovers, &z.Turnovers}, {&y.PersonalFouls, &z.PersonalFouls},
                      {&y.Disqualifications, &z.Disqualifications}})
    *a = static_cast<std::int16_t>(*a + *b);
}

// Whether a season file's record starts a rookie, given the rookies chosen so far.
bool NewRookie(const PlayerRecord& p, bool secondArchive, const std::vector<PlayerRecord>& rookies) {
  if (p.TeamNumber < 1 || p.TeamNumber > kArchiveTeams) return false;
  const int games = p.Stats[0].Games;
  if (games == 0 || games > (secondArchive ? kSecondArchiveGamesLimit : kSeasonGamesLimit)) return false;
  if (p.Age > kRookieAgeLimit) return false;
  for (const PlayerRecord& r : rookies) {
    if (!SameName(r, p)) continue;
    // A rookie of the same name blocks p if he was younger, or equally old in another season.
    // After one aged 22 in 1990, a line at 23 in 1991 is refused, another at 22 in 1990 is
    // admitted for the merge, and one at 19 in 2010 passes as a different player.
    if (r.Age < p.Age || (r.Age == p.Age && r.SeasonYear != p.SeasonYear)) return false;
  }
  return true;
}

}  // namespace

fs::path RookiesWorkFolder(const DevPaths& paths) { return paths.SeasonsFolder / "ZO-Rookies"; }

RookiesResult CollectRookies(const std::vector<SeasonArchive>& archives, const NameCompletionTable& completions,
                             const ArchiveProgress& progress) {
  RookiesResult r;
  std::vector<PlayerRecord> rookies;
  for (const SeasonArchive& a : archives) {
    if (progress) progress(a.Label());
    SeasonFiles season = ReadSeasonArchive(a.path);
    if (!season.ok) {
      r.notes.push_back(season.problem);
      continue;
    }
    // NewRookie compares last names, so the migration has to come first.
    for (PlayerRecord& p : season.players) MigrateLongLastName(p, completions);
    for (PlayerRecord& p : season.players) {
      if (!NewRookie(p, a.second, rookies)) continue;
      p.RecordNumber = static_cast<std::int16_t>(rookies.size() + 1);
      p.SeasonYear = static_cast<std::int16_t>(a.season);
      RescaleOldRatings(p);
      FillPositionalDefense(p);
      // Overwritten only now, after NewRookie has tested the archive's own team number.
      p.TeamNumber = 999;
      p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
      p.OriginalTeam = "FA";
      rookies.push_back(p);
    }
  }
  // One record a player and first season: the lines of several teams summed.
  for (std::size_t y = 0; y < rookies.size(); ++y) {
    PlayerRecord& Y = rookies[y];
    if (Y.TeamNumber != 999) continue;
    for (std::size_t z = y + 1; z < rookies.size(); ++z) {
      PlayerRecord& Z = rookies[z];
      if (Z.TeamNumber != 999 || !SameName(Y, Z) || Y.SeasonYear != Z.SeasonYear) continue;
      if (Y.Stats[0].Games == Z.Stats[0].Games && Y.Stats[0].Minutes == Z.Stats[0].Minutes) continue;
      // Has to run before AddLine, which raises Y's games to the sum. With 30 games in Y and 45 in
      // Z, Y takes Z's ratings and then holds 75 games.
      if (Z.Stats[0].Games > Y.Stats[0].Games) TakeRatings(Y, Z);
      AddLine(Y.Stats[0], Z.Stats[0]);
      // Takes Z out of the later rounds of both loops and out of the copy below.
      Z.TeamNumber = 0;
    }
  }
  for (PlayerRecord& p : rookies) {
    if (p.TeamNumber != 999) continue;
    // Merged records leave gaps in the numbers given earlier, so the count starts again at 1.
    p.RecordNumber = static_cast<std::int16_t>(r.records.size() + 1);
    r.records.push_back(p);
  }
  r.rookies = static_cast<int>(r.records.size());
  r.done = true;
  r.message = "Done! " + Str(r.rookies);
  return r;
}

RookiesResult BuildRookies(const std::vector<SeasonArchive>& archives, const fs::path& workFolder,
                           const NameCompletionTable& completions, const ArchiveProgress& progress) {
  RookiesResult r = CollectRookies(archives, completions, progress);
  try {
    std::error_code ec;
    fs::create_directories(workFolder, ec);
    const std::vector<std::uint8_t> bytes = EncodeRecords(r.records, PlayerRecord::kFileLength);
    SaveWholeFile(workFolder / kRookiesWorkFile, bytes);
    SaveWholeFile(workFolder / kRookiesFile, bytes);
  } catch (const FileError& e) {
    // CollectRookies has already set done, so a failed write has to take it back; the records stay
    // in the result.
    r.done = false;
    r.message = std::string("The rookies file could not be written: ") + e.what();
  }
  return r;
}

std::string CountRookies(const fs::path& file, const std::string& yearText) {
  // Kept wide, so a large typed number is not cut down to a value that matches a season.
  const long long year = Int(Val(yearText));
  const std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(file, PlayerRecord::kFileLength, 0.9);
  int n = 0;
  for (const PlayerRecord& p : players)
    if (p.SeasonYear == year && p.TeamNumber == 999) ++n;
  return Str(n);
}

}  // namespace zo
