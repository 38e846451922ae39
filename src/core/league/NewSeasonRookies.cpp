// The rookies of a new season: variations of the league's young players, or the new season's
// records of the rookies file, added to the player file as free agents.
#include <algorithm>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/NewSeason.h"
#include "league/NewSeasonSteps.h"
#include "session/Session.h"
#include "teams/DefaultRatings.h"
#include "teams/Namesakes.h"
#include "teams/RatingContext.h"

namespace zo {

using new_season::Byte;
using new_season::Count;

namespace {

// The record-count constant the rookie steps count the player file with.
constexpr double kRookieCountRounding = 0.9;

// An entry of a word list, or `current` when the list is empty.
std::string FictionEntry(RandomSource& random, const std::vector<std::string>& list, const std::string& current) {
  if (list.empty()) return current;
  const int n = random.RandomNumber(static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(n - 1)];
}

// The statistics-based ratings of a rookie from his new real line, as a pro men's free agent.
void RateRookieFromLine(const League& league, PlayerRecord& p) {
  TeamRecord club;
  club.TeamType = "P";
  club.Sex = "M";
  club.SeasonYear = p.SeasonYear;
  RatingContext c = MakeRatingContext(p, club, league);
  c.GameLengthScale = 1.0;
  c.FictionRatingMode = true;
  DefaultScoring(c);
  DefaultRealInside(c);
  DefaultShootingFormula(c);
  DefaultDurabilityFormula(c);
  DefaultSportsmanshipFormula(c);
}

// Where the new players go: the lowest record of the search range whose team number is 0, else
// the record after the file's last. Records only ever leave team 0 here, so the search resumes
// where it last stopped.
class RecordPlacer {
 public:
  RecordPlacer(League& league, int searchLast, int fileRecords)
      : league_(league), searchLast_(searchLast), fileRecords_(fileRecords) {}

  // The record for the next player, 0 when it would lie beyond the highest record number.
  int Next() {
    const auto& db = league_.PlayerDatabase;
    const int last = std::min({searchLast_, kLastNewPlayerRecord, static_cast<int>(db.size()) - 1});
    while (cursor_ <= last && db[static_cast<std::size_t>(cursor_)].TeamNumber != 0) ++cursor_;
    if (cursor_ <= last) return cursor_;
    if (fileRecords_ + 1 > kLastNewPlayerRecord) return 0;
    return fileRecords_ + 1;
  }
  // `rookie` takes record n (from Next()).
  void Place(int n, const PlayerRecord& rookie) {
    auto& db = league_.PlayerDatabase;
    if (db.size() <= static_cast<std::size_t>(n)) db.resize(static_cast<std::size_t>(n) + 1);
    db[static_cast<std::size_t>(n)] = rookie;
    fileRecords_ = std::max(fileRecords_, n);
  }
  int FileRecords() const { return fileRecords_; }
  // The real rookies' search runs over the file as it grows.
  void SearchToEnd() { searchLast_ = fileRecords_; }

 private:
  League& league_;
  int searchLast_;
  int fileRecords_;
  int cursor_ = 1;
};

// The player database as the rookie steps count the file: a last record the file holds only
// part of counts, and is read as far as it goes. Returns that count.
int LoadRookieDatabase(League& league) {
  LoadPlayerDatabase(league);
  long long count;
  {
    RecordFile file(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
    count = file.Count(kRookieCountRounding);
  }
  if (count > league.PlayerCount && count <= kMaxPlayerRecords) ReadPlayerRecord(league, static_cast<int>(count));
  return static_cast<int>(std::min<long long>(count, kMaxPlayerRecords));
}

std::string StoppedNote(int made) {
  return "Rookie creation stopped at record " + Format(kLastNewPlayerRecord, "#,##0") + ", the last a player can have: " +
         std::to_string(made) + (made == 1 ? " rookie was" : " rookies were") + " made.";
}

}  // namespace

bool IsRookieSource(RandomSource& random, const PlayerRecord& player) {
  const int age = player.Age;
  const int year = player.SeasonYear;
  bool yes = false;
  const int earlyYears = random.RandomNumber(10);
  if (age != 0 && age <= 22 && year <= 1979 + earlyYears) yes = true;

  const auto asFor23 = [&] {
    if (year <= 1980) yes = true;
    const int chance = random.RandomNumber(2);
    if (year <= 2000 && chance == 1) yes = true;
  };
  if (age <= 20) {
    yes = true;
  } else if (age == 21) {
    const int chance = random.RandomNumber(2);
    if (chance == 1) yes = true;
    asFor23();
  } else if (age == 22) {
    if (year <= 1990) yes = true;
    const int chance = random.RandomNumber(3);
    if (year <= 2000 && chance == 1) yes = true;
  } else if (age == 23) {
    asFor23();
  } else if (age == 24) {
    const int years = random.RandomNumber(10);
    const int chance = random.RandomNumber(2);
    if (year <= 1980 + years && chance == 1) yes = true;
  }

  // Scorers are mostly left out.
  const StatLine& l = player.Stats[0];
  const double scoring = l.Points() / (l.Games + 0.1);
  {
    const int above = random.RandomNumber(10);
    const int chance = random.RandomNumber(10);
    if (scoring > 25 + above && chance <= 5) yes = false;
  }
  {
    const int chance = random.RandomNumber(10);
    if (scoring > 30 && chance <= 5) yes = false;
  }
  {
    const int above = random.RandomNumber(10);
    const int chance = random.RandomNumber(10);
    if (scoring > 30 + above && chance <= 9) yes = false;
  }
  return yes;
}

PlayerRecord MakeFictionalRookie(NewSeasonContext& context, const PlayerRecord& source, int pass, int recordNumber) {
  RandomSource& random = context.Random;
  const Session& s = context.Working;
  PlayerRecord p = source;

  // Age: a year younger than the source, give or take one, 18 to 23.
  {
    int age = p.Age < 1 ? 22 : p.Age - 1;
    const int up = random.RandomNumber(2);
    const int down = random.RandomNumber(2);
    age = age + up - down;
    if (age < 19) {
      const int young = random.RandomNumber(2);
      age = 17 + young;
    }
    if (age > 23) age = 23;
    p.Age = Byte(age);
  }

  // Name and college.
  AssignFixedText(p.FirstName, FictionEntry(random, s.fictionNames.FictionFirstNames, p.FirstName), 15);
  AssignFixedText(p.LastName, FictionEntry(random, s.fictionNames.FictionLastNames, p.LastName), 20);
  AssignFixedText(p.ShortName, p.LastName, 15);
  AssignFixedText(p.School, FictionEntry(random, s.fictionNames.FictionColleges, p.School), 25);

  // Body.
  {
    const int up = random.RandomNumber(3);
    const int down = random.RandomNumber(3);
    int h = 12 * p.HeightFeet + p.HeightInches + up - down;
    if (h <= 69) {
      const int n = random.RandomNumber(3);
      h = 67 + n;
    }
    if (h >= 83) {
      const int n = random.RandomNumber(5);
      h = 82 + n;
    }
    p.HeightFeet = Byte(h / 12);
    p.HeightInches = Byte(h - 12 * (h / 12));
    int weight = std::max<int>(p.Weight, 150);
    const int more = random.RandomNumber(3);
    const int less = random.RandomNumber(3);
    weight += 5 * (more - less);
    p.Weight = static_cast<std::int16_t>(std::clamp(weight, 0, 32767));
  }

  new_season::DriftPositions(random, p, new_season::kRookiePositionChances);

  // Factors: the second pass plays less and is weaker.
  double playingTimeAdj = 1;
  double qualityAdj;
  double shootingQualityAdj;
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    qualityAdj = 1 + 0.05 * (r1 - r2);
    const double r3 = random.Next();
    const double r4 = random.Next();
    shootingQualityAdj = 0.011 * (r3 - r4);
    const int chance = random.RandomNumber(5);
    if (chance == 1) {
      const double r5 = random.Next();
      const double r6 = random.Next();
      shootingQualityAdj += 0.021 * (r5 - r6);
    }
  }
  if (pass == 2) {
    const double r1 = random.Next();
    playingTimeAdj = 1 - 0.3 * r1;
    const double r2 = random.Next();
    qualityAdj = 1 - 0.2 * r2;
    const double r3 = random.Next();
    shootingQualityAdj -= 0.021 * r3;
    const int chance = random.RandomNumber(5);
    if (chance == 1) {
      const double r4 = random.Next();
      const double r5 = random.Next();
      shootingQualityAdj += 0.021 * (r4 - r5);
    }
  }

  // Playing time.
  const StatLine old = p.Stats[0];
  const EraSeasonRecord& era = EraRow(s.league.ProEraTable, p.SeasonYear);
  double newGames;
  double newMinuteAve;
  {
    const double r1 = random.Next();
    const double r2 = random.Next();
    newGames = (1 + 0.3 * (r1 - r2)) * old.Games * playingTimeAdj;
    if (newGames > era.Games) {
      const int n = random.RandomNumber(3);
      newGames = era.Games - 3 + n;
    }
    const double oldMinuteAve = old.Minutes / (old.Games + 0.1);
    const double r3 = random.Next();
    const double r4 = random.Next();
    newMinuteAve = (1 + 0.3 * (r3 - r4)) * oldMinuteAve * playingTimeAdj;
    const int change = random.RandomNumber(6);
    if (change == 1) {
      const double r = random.Next();
      newMinuteAve *= 1 + 0.5 * r;
    } else if (change == 2) {
      const double r = random.Next();
      newMinuteAve *= 1 - 0.5 * r;
    }
    if (newMinuteAve > 42) {
      const double r = random.Next();
      newMinuteAve = 40 + 4 * r;
    }
    if (newMinuteAve < 8) {
      const double r = random.Next();
      newMinuteAve = 4 + 6 * r;
    }
  }

  new_season::VaryInsideAndRatings(random, p, qualityAdj);

  // The real line.
  StatLine& l = p.Stats[0];
  {
    const double oldMinuteTot = old.Minutes + 1.0;
    l.Games = Count(newGames);
    l.Minutes = Count(l.Games * newMinuteAve);
    const double j = l.Minutes / oldMinuteTot;
    const double g = old.FieldGoalsMade / (old.FieldGoalsAttempted + 1.0);
    const double t = old.ThreesMade / (old.ThreesAttempted + 1.0);
    const double f = old.FreeThrowsMade / (old.FreeThrowsAttempted + 1.0);

    {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.FieldGoalsAttempted = Count((1 + 0.02 * (r1 - r2)) * old.FieldGoalsAttempted * 0.95 * j * qualityAdj);
      l.FieldGoalsMade = Count((g + shootingQualityAdj) * l.FieldGoalsAttempted);
    }
    {
      double threes = old.ThreesAttempted;
      if (old.ThreesAttempted > 0.85 * l.FieldGoalsAttempted) {
        const double r = random.Next();
        threes = Count((0.8 + 0.1 * r) * l.FieldGoalsAttempted);
      }
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.ThreesAttempted = Count((1 + 0.02 * (r1 - r2)) * j * threes * qualityAdj);
      l.ThreesMade = Count((t + shootingQualityAdj) * l.ThreesAttempted);
    }
    {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.FreeThrowsAttempted = Count((1 + 0.03 * (r1 - r2)) * j * old.FreeThrowsAttempted * qualityAdj);
      l.FreeThrowsMade = Count((f + shootingQualityAdj / 2) * l.FreeThrowsAttempted);
    }
    const std::pair<std::int16_t StatLine::*, std::int16_t> counts[] = {
        {&StatLine::Assists, old.Assists},       {&StatLine::Steals, old.Steals},
        {&StatLine::Blocks, old.Blocks},         {&StatLine::PersonalFouls, old.PersonalFouls},
        {&StatLine::Turnovers, old.Turnovers},   {&StatLine::Disqualifications, old.Disqualifications},
        {&StatLine::Rebounds, old.Rebounds},     {&StatLine::OffensiveRebounds, old.OffensiveRebounds}};
    for (const auto& [field, value] : counts) {
      const double r1 = random.Next();
      const double r2 = random.Next();
      l.*field = Count((1 + 0.02 * (r1 - r2)) * j * value * qualityAdj);
    }
    const double r = random.Next();
    if (l.Points() / (l.Games + 0.1) > 25 + 10 * r) {
      const double r2 = random.Next();
      const double q = 0.9 + 0.1 * r2;
      for (std::int16_t* v : {&l.FieldGoalsAttempted, &l.FieldGoalsMade, &l.ThreesAttempted, &l.ThreesMade,
                              &l.FreeThrowsAttempted, &l.FreeThrowsMade})
        *v = Count(*v * q);
    }
  }

  p.PlayerType = "P";
  p.Sex = "M";
  p.TeamNumber = kFreeAgentTeam;
  p.OriginalTeam = "   ";
  p.RecordNumber = static_cast<std::int16_t>(recordNumber);
  RateRookieFromLine(s.league, p);
  return p;
}

RookieResult CreateRookies(NewSeasonContext& context) {
  Session& s = context.Working;
  League& league = s.league;
  RookieResult result;
  LeagueCommit commit(league.LeagueFolder, WithCaches(context.Commit, league.Commits.get()));
  bool stopped = false;

  if (context.Options.Rookies == RookieSource::Fictional) {
    const int fileRecords = LoadRookieDatabase(league);
    const int original = league.PlayerCount;  // the passes look at the records counted on entry
    result.PlayersBefore = original;
    RecordPlacer placer(league, original, fileRecords);
    for (int pass = 1; pass <= 2 && !stopped; ++pass) {
      for (int k = 1; k <= original; ++k) {
        const PlayerRecord& source = league.PlayerDatabase[static_cast<std::size_t>(k)];
        if (source.TeamNumber < 1 || source.TeamNumber > kLeagueTeamSlots) continue;
        if (!IsRookieSource(context.Random, source)) continue;
        const int n = placer.Next();
        if (n == 0) {
          stopped = true;
          break;
        }
        // The source's record is never the one taken (his team number is not 0), so he stays
        // as read while his rookie is made.
        placer.Place(n, MakeFictionalRookie(context, source, pass, n));
        result.Records.push_back(n);
      }
    }
    league.PlayerCount = placer.FileRecords();
    // Written once the rookies and their namesakes in the league are told apart. A namesake
    // already in the league (as the file holds him: read again above) changes only his short
    // name, so only its bytes are written: a 720-team league's rookies rename ten thousand.
    std::vector<bool> isRookie(league.PlayerDatabase.size());
    for (const int n : result.Records) isRookie[static_cast<std::size_t>(n)] = true;
    const std::vector<ShortNameChange> renamed =
        NamesakeShortNames(league.PlayerDatabase, league.PlayerCount, result.Records);
    for (const ShortNameChange& c : renamed) league.PlayerDatabase[static_cast<std::size_t>(c.record)].ShortName = c.shortName;
    for (const int n : result.Records)
      commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, n, league.PlayerDatabase[static_cast<std::size_t>(n)]);
    static const auto shortNameAt = static_cast<std::uint64_t>(LayoutOf<PlayerRecord>().Offset("ShortName"));
    constexpr std::size_t kShortNameBytes = 15;  // the field as the player record lays it out
    std::vector<std::uint8_t> field;
    for (const ShortNameChange& c : renamed) {
      if (isRookie[static_cast<std::size_t>(c.record)]) continue;
      field.clear();
      FieldWriter(field).text("ShortName", c.shortName, kShortNameBytes);
      commit.Write(kPlayerFile, static_cast<std::uint64_t>(c.record - 1) * PlayerRecord::kFileLength + shortNameAt,
                   field.data(), field.size());
    }
  } else {
    const std::filesystem::path path =
        context.Options.RookiesFile.empty() ? ProgramFolder() / kRookiesFile : context.Options.RookiesFile;
    if (!std::filesystem::exists(path)) {
      result.Notes.push_back("No rookies were added: " + path.string() + " is missing.");
      return result;
    }
    const auto rookies = ReadRecords<PlayerRecord>(path, PlayerRecord::kFileLength, kRookieCountRounding);
    const int fileRecords = LoadRookieDatabase(league);
    result.PlayersBefore = league.PlayerCount;
    RecordPlacer placer(league, fileRecords, fileRecords);
    const std::string excluded = Trim(context.Options.ExcludedRookieFirstName);
    for (const PlayerRecord& read : rookies) {
      if (read.SeasonYear != context.NewSeasonYear) continue;
      if (!excluded.empty() && Trim(read.FirstName) == excluded) continue;
      const int n = placer.Next();
      if (n == 0) {
        stopped = true;
        break;
      }
      PlayerRecord rookie = read;
      rookie.RecordNumber = static_cast<std::int16_t>(n);
      rookie.TeamNumber = kFreeAgentTeam;
      commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, n, rookie);
      placer.Place(n, rookie);
      placer.SearchToEnd();
      result.Records.push_back(n);
    }
    league.PlayerCount = placer.FileRecords();
  }
  if (stopped) result.Notes.push_back(StoppedNote(static_cast<int>(result.Records.size())));
  commit.Commit();
  league.PlayerFileRecords = league.PlayerCount;
  if (league.PlayerDatabase.size() < static_cast<std::size_t>(league.PlayerCount) + 1)
    league.PlayerDatabase.resize(static_cast<std::size_t>(league.PlayerCount) + 1);
  return result;
}

}  // namespace zo
