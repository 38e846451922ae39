/*
 * Turns a catalog of single-season player records into one averaged record per career and writes
 * those records, their decade files and a report of equal names; a separate pair of functions
 * writes a league's players as a CSV preview. BuildHistoryCollection walks the catalog in order:
 * CollectPlayer gathers a career's entries, CareerWeight sets how many seasons it may draw on,
 * Slices blends the best years and FinishPlayer rounds the sums into the record. The catalog's
 * marks are the shared state that keeps an entry from serving twice. The walk's order matters,
 * since only later entries are searched.
 */
#include "devtools/HistoryCollection.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>

#include "data/Cp1252.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "devtools/DataLines.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// round(x) of the builder: x + 0.5, truncated.
long long Round(double x) { return static_cast<long long>(std::floor(x + 0.5)); }

std::string Field(std::string_view text, std::size_t width) {
  std::string bytes = Utf8ToCp1252(text);
  bytes.resize(width, ' ');
  return bytes;
}

std::string First15(const std::string& text) { return Cp1252ToUtf8(Utf8ToCp1252(text).substr(0, 15)); }

std::string LastFirst(const PlayerRecord& p) { return Trim(p.LastName) + " " + Trim(p.FirstName); }

bool Listed(const std::vector<std::string>& list, const std::string& name) {
  for (const std::string& n : list)
    if (n == name) return true;
  return false;
}

// Upper case and trimming make entries match whatever their case or outer blanks; the lists of
// exceptions, by contrast, are compared exactly by Listed.
std::string NameKey(const PlayerRecord& p) { return UCase(Trim(p.FirstName)) + " " + UCase(Trim(p.LastName)); }

bool TooAccurate(const StatLine& s) {
  // 21 made of 23 is too many, as 0.9 * 23 = 20.7, while 20 of 20 still passes because of the
  // second test.
  return s.FieldGoalsMade > 0.9 * s.FieldGoalsAttempted && s.FieldGoalsMade > 20;
}

// The birth year the matching compares: season minus age, 0 when above 55 (which every real
// one is), so the test rejects nothing; it is kept as the builder always had it.
int BirthYear(const PlayerRecord& p) {
  const int b = p.SeasonYear - p.Age;
  return b > 55 ? 0 : b;
}

// The counting statistics a slice adds, and the twenty ratings it averages.
std::array<std::int16_t StatLine::*, 17> CountingStats() {
  return {&StatLine::Games, &StatLine::GamesStarted, &StatLine::Minutes, &StatLine::FieldGoalsAttempted,
          &StatLine::FieldGoalsMade, &StatLine::ThreesAttempted, &StatLine::ThreesMade,
          &StatLine::FreeThrowsAttempted, &StatLine::FreeThrowsMade, &StatLine::Rebounds,
          &StatLine::OffensiveRebounds, &StatLine::Assists, &StatLine::Turnovers, &StatLine::Steals,
          &StatLine::Blocks, &StatLine::PersonalFouls, &StatLine::Disqualifications};
}

std::array<std::uint8_t PlayerRecord::*, 21> SliceRatings() {
  // Index 0 is a null placeholder, so loops start at 1. Slices and FinishPlayer match each rating
  // to its sum by these indexes, so both have to keep using this one list.
  return {nullptr,
          &PlayerRecord::RealInsidePct,          &PlayerRecord::OffenseRating,
          &PlayerRecord::DriveRating,            &PlayerRecord::FastbreakRating,
          &PlayerRecord::InsideRating,           &PlayerRecord::OutsideRating,
          &PlayerRecord::ThreeRating,            &PlayerRecord::PassingRating,
          &PlayerRecord::DefenseInsideRating,    &PlayerRecord::DefenseOutsideRating,
          &PlayerRecord::ExtraRating3,           &PlayerRecord::ForceTurnoverRating,
          &PlayerRecord::DefensiveReboundRating, &PlayerRecord::OffensiveReboundRating,
          &PlayerRecord::DunkRating,             &PlayerRecord::DurabilityRating,
          &PlayerRecord::SportsmanshipRating,    &PlayerRecord::ClutchRating,
          &PlayerRecord::InsideDefenseBase,      &PlayerRecord::OutsideDefenseBase};
}

}  // namespace

HistoryNames ParseHistoryNames(const std::string& text, std::vector<std::string>* problems) {
  // Lines are comma-separated: a two-field line adds to the list its first word selects, and a
  // five-field suffix line carries a name, a year and two suffixes. Whatever fits neither is
  // skipped and, if problems is given, reported there.
  HistoryNames n;
  ForEachDataLine(text, [&](int number, const std::string& line) {
    const std::string t = Trim(line);
    std::vector<std::string> f;
    std::string cur;
    for (char ch : t) {
      if (ch == ',') {
        f.push_back(Trim(cur));
        cur.clear();
      } else {
        cur += ch;
      }
    }
    // The last field has no comma after it and is added here. Empty fields count too, so
    // "career,Name," has three fields and is passed over.
    f.push_back(Trim(cur));
    bool ok = f.size() == 2 && !f[1].empty();
    if (ok && f[0] == "career") n.careers.push_back(f[1]);
    else if (ok && f[0] == "surname") n.surnames.push_back(f[1]);
    else if (ok && f[0] == "phx") n.phx.push_back(f[1]);
    else if (f.size() == 5 && f[0] == "suffix" && !f[1].empty() && Val(f[2]) > 0) {
      // The suffixes keep their leading blank: " Jr." is written as "Jr." in the file.
      n.suffixes.push_back({f[1], static_cast<int>(Val(f[2])), " " + f[3], " " + f[4]});
    } else if (problems) {
      problems->push_back("line " + std::to_string(number) + " passed over: " + t);
    }
  });
  return n;
}

HistoryNames LoadHistoryNames(std::vector<std::string>* problems) {
  std::ifstream in(ProgramFolder() / kHistoryNamesFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return ParseHistoryNames(Cp1252ToUtf8(text.str()), problems);
}

double SeasonScore(const StatLine& s) {
  double v = BoxGameScore(s, 0.4);
  // The shift and the lower bound keep each score at 1 or more. CollectPlayer needs that, because
  // a year's score sum of 0 there means that the year has not been seen. The scores of several
  // entries in one year are added, which lifts that year in Slices.
  v += 1000;
  return v < 1 ? 1 : v;
}

HistoryCatalog::HistoryCatalog(std::vector<PlayerRecord> catalog) : entries(std::move(catalog)) {
  // scores, keys and marks run parallel to entries, so entries must not be added, removed or
  // reordered afterwards.
  scores.reserve(entries.size());
  keys.reserve(entries.size());
  for (const PlayerRecord& p : entries) {
    scores.push_back(SeasonScore(p.Stats[0]));
    keys.push_back(NameKey(p));
  }
  marks.assign(entries.size(), 0);
}

std::optional<CollectedPlayer> CollectPlayer(HistoryCatalog& c, std::size_t i, int number, const HistoryNames& names) {
  // No value comes back for an entry already marked, a rejected first season or a career that is
  // too short. Marks set on the way stay in place in each case.
  if (c.marks[i] != 0) return std::nullopt;
  const PlayerRecord& e = c.entries[i];
  const StatLine& line = e.Stats[0];
  if (TooAccurate(line) || line.Games > 84) {
    c.marks[i] = kRejectedFirstSeason;
    return std::nullopt;
  }
  // One more than the index, because 0 means a free entry.
  const int mark = static_cast<int>(i + 1);
  CollectedPlayer p;
  p.first = i;
  p.entries.push_back(i);
  c.marks[i] = mark;
  // Only descriptive fields come from the first entry; Slices and FinishPlayer fill in statistics,
  // ratings and positions later.
  PlayerRecord& r = p.record;
  r.RecordNumber = static_cast<std::int16_t>(number);
  r.FirstName = e.FirstName;
  r.LastName = e.LastName;
  r.LastName15 = e.LastName15;
  r.ShortName = e.ShortName;
  r.Age = e.Age;
  r.HeightFeet = e.HeightFeet;
  r.HeightInches = e.HeightInches;
  r.Weight = e.Weight;
  r.FavoriteShotMarker = e.FavoriteShotMarker;
  r.FavoriteShotIndex = e.FavoriteShotIndex;
  r.FavoriteShot = e.FavoriteShot;
  r.Uniform = e.Uniform;
  r.OriginalTeam = UCase(e.OriginalTeam);
  if (e.CollegeMarker == PlayerRecord::kCollegeDoneLater) {
    r.School = e.School;
    r.CollegeMarker = PlayerRecord::kCollegeDoneLater;
  }
  r.DebutYear = e.SeasonYear;
  r.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  r.PhotoNameMarker = PlayerRecord::kPhotoNameDone;
  r.PhotoFile = Trim(e.FirstName) + "_" + Trim(e.LastName) + ".jpg";
  r.TeamNumber = 999;
  r.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
  r.UniformMarker = PlayerRecord::kUniformDone;
  r.Sex = "M";

  const int year = e.SeasonYear;
  p.firstYear = p.lastYear = year;
  p.seasons = 1;
  p.games = line.Games;
  std::set<std::pair<int, int>> teamYears = {{e.TeamNumber, year}};
  std::set<std::tuple<int, int, int>> lines;
  // A season without its minutes is no key: the other rules still tell its repeats.
  if (line.Minutes > 0) lines.insert({year, line.Games, line.Minutes});
  p.entriesPerYear[year] = 1;
  p.scoreSums[year] = c.scores[i];
  const std::string& key = c.keys[i];
  const int born = BirthYear(e);

  // Earlier entries need no look: when the catalog is walked in order, each has already been
  // marked.
  for (std::size_t j = i + 1; j < c.entries.size(); ++j) {
    if (c.marks[j] != 0) continue;
    const PlayerRecord& o = c.entries[j];
    if (c.keys[j] != key) continue;
    const int y = o.SeasonYear;
    const StatLine& l = o.Stats[0];
    // This skip and the next two leave the entry unmarked, so it can begin another player of the
    // same name. From a first year of 1960, seasons up to 1980 pass and later ones need a listed
    // career.
    if (y > p.firstYear + 20 && !Listed(names.careers, Trim(o.FirstName) + " " + Trim(o.LastName))) continue;
    // The window moves with the last accepted season: after 1970, seasons from 1966 to 1978 are
    // taken.
    if (y < p.lastYear - 4 || y > p.lastYear + 8) continue;
    const int b = BirthYear(o);
    if (born != 0 && b != 0 && std::abs(born - b) > 4) continue;
    // A repeat has the first season's year and games, a team and year already taken, the year,
    // games and minutes of an accepted line, or an accuracy that is too high. Listed surnames
    // escape only the team test. The mark given below also keeps a repeat from starting a player
    // of its own.
    const bool repeat = (y == year && l.Games == line.Games) ||
                        (teamYears.count({o.TeamNumber, y}) && !Listed(names.surnames, Trim(o.LastName))) ||
                        (l.Minutes > 0 && lines.count({y, l.Games, l.Minutes})) || TooAccurate(l) ||
                        (y == year && l.Games == line.Games && l.Minutes == line.Minutes &&
                         l.FieldGoalsAttempted == line.FieldGoalsAttempted);
    if (repeat) {
      c.marks[j] = kRepeatSeason;
      continue;
    }
    c.marks[j] = mark;
    p.entries.push_back(j);
    teamYears.insert({o.TeamNumber, y});
    if (l.Minutes > 0) lines.insert({y, l.Games, l.Minutes});
    ++p.entriesPerYear[y];
    // Has to come before the score is added below, as the sum still being 0 is what shows a new
    // year; a second team in one year does not count as another season.
    if (p.scoreSums[y] == 0) ++p.seasons;
    p.games += l.Games;
    p.scoreSums[y] += c.scores[j];
    p.lastYear = y;
    r.Uniform = o.Uniform;
    r.School = o.School;
    if (r.Age == 0) r.Age = o.Age;
    if (o.HeightFeet != 0) {
      r.HeightFeet = o.HeightFeet;
      r.HeightInches = o.HeightInches;
    }
    if (o.Weight > 0) r.Weight = o.Weight;
    if (y >= 1941 && y <= 2099 && y < r.DebutYear) r.DebutYear = static_cast<std::int16_t>(y);
  }
  // One season needs 15 games and two seasons need 10, while three or more pass with any number.
  // The entries of a dropped career stay marked.
  if (p.seasons < 3 && (p.games < 10 || (p.seasons < 2 && p.games < 15))) return std::nullopt;
  return p;
}

double CareerWeight(int firstYear, int seasons) {
  // Each further season counts g less than the one before, for nine at most. A start in 1950 gives
  // g = 0.04, so three seasons weigh 1 + 0.96 + 0.92 = 2.88 and nine give 7.56, cut to 6.1.
  const double g = 0.04 + 0.00075 * (firstYear - 1950);
  double w = 0;
  for (int k = 1; k <= std::min(seasons, 9); ++k) w += 1 - (k - 1) * g;
  if (w < 1) w = 1;
  if (w > 6.1 + 0.025 * (firstYear - 1950)) w = 6.1 + 0.03 * (firstYear - 1950);
  return w;
}

std::string SliceTeam(const std::string& abbreviation) {
  static const std::pair<const char*, const char*> table[] = {
      {"LA", "LAL"}, {"SAS", "SA"}, {"SAA", "SA"}, {"VIR", "VA"}, {"SDG", "SD"},
      {"PHO", "PHX"}, {"KCO", "KC"}, {"FTW", "FW"}, {"FWP", "FW"}, {"BRO", "BKN"}};
  for (const auto& [read, written] : table)
    if (abbreviation == read) return written;
  return abbreviation;
}

SliceSums Slices(const HistoryCatalog& c, CollectedPlayer& p, double weight, int editionYear, const HistoryNames& names) {
  SliceSums s;
  std::map<int, int> picks;
  std::set<std::size_t> sliced;
  const auto stats = CountingStats();
  const auto ratings = SliceRatings();
  PlayerRecord& r = p.record;
  // h is the weight still to be spent. Each round gives the best remaining year up to 1 of it, and
  // whatever is added is divided by the full weight, so the sums approach a weighted average
  // season.
  double h = weight;
  // A remainder of 0.1 or less is left unspent. When the years run out first, the round limit ends
  // the loop.
  for (int round = 0; round < 100 && h > 0.1; ++round) {
    int best = 0;
    double bestSum = -1;
    for (const auto& [year, count] : p.entriesPerYear) {
      // A year may be picked once for each of its entries. The first pick adds all of them; later
      // picks find none open and only spend weight, so with h = 2 a year of two entries costs 1/2
      // + 1/2 = 1 in all.
      if (year < 1945 || year > 2050 || picks[year] >= count) continue;
      const double sum = p.scoreSums[year];
      if (sum > bestSum) {  // years run upwards: an equal sum keeps the earlier year
        bestSum = sum;
        best = year;
      }
    }
    if (best == 0) continue;
    const double w = h >= 1 ? 1 : h;
    if (picks[best] == 0 && s.yearsUsed <= 5) {
      s.yearSum += best;
      ++s.yearsUsed;
    }
    ++picks[best];
    std::vector<std::size_t> open;
    for (std::size_t k : p.entries)
      if (c.entries[k].SeasonYear == best && !sliced.count(k)) open.push_back(k);
    int yearGames = 0;
    // This pass has to finish before the next one, which needs yearGames complete to share the
    // ratings out by games: entries with 20 and 60 games get 0.25 and 0.75.
    for (std::size_t n = 0; n < open.size(); ++n) {
      const PlayerRecord& e = c.entries[open[n]];
      yearGames += e.Stats[0].Games;
      if (n == 0) r.OriginalTeam = Listed(names.phx, LastFirst(e)) ? "PHX" : SliceTeam(UCase(Trim(e.OriginalTeam)));
      // Several entries of one year add up to a whole season. 2000 minutes with w = 1 and a weight
      // of 2.88 add Round(694.4) = 694.
      for (auto field : stats)
        r.Stats[0].*field = static_cast<std::int16_t>(r.Stats[0].*field + Round(e.Stats[0].*field * w / weight));
      if (e.CollegeMarker == PlayerRecord::kCollegeDoneLater) {
        r.School = e.School;
        r.CollegeMarker = PlayerRecord::kCollegeDoneLater;
      }
    }
    for (std::size_t k : open) {
      const PlayerRecord& e = c.entries[k];
      sliced.insert(k);
      const double share = yearGames > 0 ? static_cast<double>(e.Stats[0].Games) / yearGames : 0;
      const int back = editionYear - e.SeasonYear;
      const double era = back == 1 ? 0.97 : back == 2 ? 0.98 : back == 3 ? 0.99 : 1;
      const double rw = share * era * w / weight;
      for (std::size_t n = 1; n < ratings.size(); ++n) s.ratings[n] += rw * (e.*ratings[n]);
      const double q = rw * e.Stats[0].Games;
      const int a = e.PrimaryPosition, b = e.SecondaryPosition, sp = e.SpotPosition;
      const auto valid = [](int pos) { return pos >= 1 && pos <= 5; };
      // The parts of a missing secondary or spot position are credited to positions that exist, so
      // a player with only a primary one gives it the full 0.7 + 0.25 + 0.05 of q.
      if (valid(a)) s.positions[a] += 0.7 * q + (valid(b) ? 0 : 0.25 * q) + (valid(sp) ? 0 : 0.05 * q);
      if (valid(b)) s.positions[b] += 0.25 * q + (valid(sp) ? 0 : 0.05 * q);
      if (valid(sp)) s.positions[sp] += 0.05 * q;
    }
    h -= w / p.entriesPerYear[best];
  }
  return s;
}

int HistoryThreeRating(const StatLine& line, int seasonYear, const EraTable& proEra) {
  const auto rate = [](const EraSeasonRecord& row) { return row.ThreesMade / row.ThreesAttempted; };
  double league = 0;
  const int y = std::clamp(seasonYear, kEraFirstSeason, kEraLastSeason);
  if (proEra.Season(y).ThreesAttempted > 0) league = rate(proEra.Season(y));
  else if (proEra.Season(1979).ThreesAttempted > 0) league = rate(proEra.Season(1979));
  const double player = line.ThreesMade / (line.ThreesAttempted + 0.1);
  // 50 stands for the league's rate, and each 0.0021 above or below moves v by one. 100 made of
  // 300 against 0.35 gives 0.3332, v = 42 and a rating of 4.
  double v = (player - league) / 0.0021 + 50;
  // The order of these limits matters: 2 made of 2 is first set to 0, then raised to 10 by the
  // made threes, and ends as rating 1.
  if (line.ThreesAttempted < 3) v = 0;
  if (v < 10 && line.ThreesMade > 0) v = 10;
  if (v < 0) v = 0;
  if (v > 100) v = 100;
  if (v > 30 && line.ThreesAttempted < 10) v = 30;
  return static_cast<int>(Round(v / 10));
}

bool FinishPlayer(const HistoryCatalog& c, CollectedPlayer& p, const SliceSums& s, const HistoryContext& ctx) {
  if (s.yearsUsed == 0) return false;
  PlayerRecord& r = p.record;
  r.SeasonYear = static_cast<std::int16_t>(Round(static_cast<double>(s.yearSum) / s.yearsUsed));
  for (std::size_t k : p.entries)
    if (c.entries[k].SeasonYear == r.SeasonYear) r.OriginalTeam = UCase(c.entries[k].OriginalTeam);
  int primary = 1;
  for (int pos = 2; pos <= 5; ++pos)
    if (s.positions[pos] > s.positions[primary]) primary = pos;
  int second = 0;
  for (int pos = 1; pos <= 5; ++pos)
    if (pos != primary && (second == 0 || s.positions[pos] > s.positions[second])) second = pos;
  r.PrimaryPosition = static_cast<std::uint8_t>(primary);
  r.SecondaryPosition =
      static_cast<std::uint8_t>(s.positions[second] >= 0.1 * s.positions[primary] ? second : 0);
  r.SpotPosition = 0;
  const auto ratings = SliceRatings();
  for (std::size_t n = 1; n < ratings.size(); ++n)
    r.*ratings[n] = static_cast<std::uint8_t>(std::clamp<long long>(Round(s.ratings[n]), 0, 255));
  // Rounds to the nearest ten: 47 becomes 50, while 255 would become 260 and is held at the byte's
  // limit.
  r.RealInsidePct = static_cast<std::uint8_t>(std::min<long long>(Round(r.RealInsidePct / 10.0) * 10, 255));
  static const EraTable kNoEra{};  // no league rates: the player's own rate alone
  r.ThreeRating =
      static_cast<std::uint8_t>(HistoryThreeRating(r.Stats[0], r.SeasonYear, ctx.proEra ? *ctx.proEra : kNoEra));
  r.DefenseRatingsMarker = PlayerRecord::kDefenseRatingsDone;
  if (r.Stats[0].Games > 82) r.Stats[0].Games = 82;
  if (r.Stats[0].Games < 10) return false;
  if (r.SeasonYear < 2020 && ctx.colleges) {
    // Kept across the call so that the debut year, which picks the decade file, is the one found
    // in the catalog.
    const std::int16_t debut = r.DebutYear;
    NormalizePlayerBio(*ctx.colleges, r);
    r.DebutYear = debut;
  }
  // The plain name is kept because a suffix changes LastName: the list is matched before one is
  // added, and the college lookup below sees the name with it.
  const std::string last = Trim(r.LastName);
  for (const HistoryNames::Suffix& x : ctx.names.suffixes) {
    if (x.name != LastFirst(r)) continue;
    r.LastName = last + (r.SeasonYear >= x.year ? x.after : x.before);
    break;
  }
  if (Trim(r.LastName) != last) r.ShortName = First15(r.LastName);
  if (ctx.tables) r.School = CorrectHistoryCollectionCollege(*ctx.tables, LastFirst(r), Trim(r.School));
  return true;
}

HistoryCollection BuildHistoryCollection(std::vector<PlayerRecord> catalog, const HistoryContext& ctx) {
  HistoryCollection h;
  HistoryCatalog c(std::move(catalog));
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    // Taken from the finished players, so a career that is dropped leaves no gap in the numbers.
    const int number = static_cast<int>(h.players.size() + 1);
    std::optional<CollectedPlayer> p = CollectPlayer(c, i, number, ctx.names);
    if (!p) continue;
    const double w = CareerWeight(p->firstYear, p->seasons);
    const SliceSums s = Slices(c, *p, w, ctx.editionYear, ctx.names);
    if (!FinishPlayer(c, *p, s, ctx)) continue;
    h.players.push_back(p->record);
    const int debut = p->record.DebutYear;
    if (debut >= kFirstDecade && debut < kLastDecade + 10) {
      // Integer division drops the last digit, so 1987 goes to 1980. The copy is numbered anew
      // within its decade, while the main record keeps its number.
      std::vector<PlayerRecord>& file = h.decades[debut / 10 * 10];
      PlayerRecord copy = p->record;
      copy.RecordNumber = static_cast<std::int16_t>(file.size() + 1);
      file.push_back(copy);
    } else {
      h.outsideDecades.push_back(LastFirst(p->record) + Str(debut));
    }
  }
  return h;
}

std::string DuplicateNamesReport(const HistoryCollection& h) {
  std::string out = "Duplicate Names!\r\n\r\n";
  const auto label = [](const PlayerRecord& p) { return LastFirst(p) + Str(static_cast<int>(p.SeasonYear)); };
  std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> byName;
  for (std::size_t a = 0; a < h.players.size(); ++a)
    byName[{Field(h.players[a].LastName, 20), Field(h.players[a].FirstName, 15)}].push_back(a);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const auto& [name, list] : byName)
    for (std::size_t x = 0; x < list.size(); ++x)
      for (std::size_t y = x + 1; y < list.size(); ++y) pairs.push_back({list[x], list[y]});
  // The map yields its groups by name, so sorting the pairs by index puts the report in the order
  // of the main file. Three players of one name give three pairs.
  std::sort(pairs.begin(), pairs.end());
  for (const auto& [a, b] : pairs) out += label(h.players[a]) + " --- " + label(h.players[b]) + "\r\n";
  if (!h.outsideDecades.empty()) {
    out += "\r\nDebut outside the decade files (main file only):\r\n";
    for (const std::string& n : h.outsideDecades) out += n + "\r\n";
  }
  return out;
}

fs::path HistoryCollectionFolder(const fs::path& seasonsFolder, int editionYear) {
  return seasonsFolder / ("ZOHistoryCollection-" + std::to_string(editionYear + 1));
}

fs::path HistoryDecadeFolder(const fs::path& seasonsFolder, int editionYear, int decade) {
  return seasonsFolder /
         ("ZOHistoryCollection-" + std::to_string(editionYear + 1) + "-Debut-" + std::to_string(decade) + "s");
}

HistoryResult WriteHistoryCollection(const fs::path& catalogFile, const fs::path& seasonsFolder,
                                     const HistoryContext& ctx, const CatalogCorrectionTable& corrections) {
  HistoryResult r;
  std::error_code ec;
  if (!fs::is_regular_file(catalogFile, ec)) {
    r.message = "The player catalog " + catalogFile.string() + " is missing: build the catalog first.";
    return r;
  }
  std::vector<PlayerRecord> catalog = ReadRecords<PlayerRecord>(catalogFile, PlayerRecord::kFileLength, 0.9);
  // Corrections come before the build, since careers are matched by name.
  CorrectCatalogNames(catalog, corrections);
  const HistoryCollection h = BuildHistoryCollection(catalog, ctx);
  const fs::path main = HistoryCollectionFolder(seasonsFolder, ctx.editionYear);
  try {
    // The catalog file itself is rewritten with the corrected names. An exception from here on
    // returns before done is set, and files written earlier remain.
    SaveRecords(catalogFile, PlayerRecord::kFileLength, catalog);
    fs::create_directories(main);
    SaveRecords(main / "ZOPlayer", PlayerRecord::kFileLength, h.players);
    // Each decade gets its folder and file, even when no player debuted in it.
    for (int d = kFirstDecade; d <= kLastDecade; d += 10) {
      const fs::path folder = HistoryDecadeFolder(seasonsFolder, ctx.editionYear, d);
      fs::create_directories(folder);
      const auto found = h.decades.find(d);
      SaveRecords(folder / "ZOPlayer", PlayerRecord::kFileLength,
                  found == h.decades.end() ? std::vector<PlayerRecord>{} : found->second);
    }
    r.report = DuplicateNamesReport(h);
    r.reportFile = main / "ZPC.txt";
    SaveWholeFile(r.reportFile, Utf8ToCp1252(r.report));
  } catch (const std::exception& e) {
    r.message = std::string("The history collection could not be written: ") + e.what();
    return r;
  }
  r.done = true;
  r.players = static_cast<int>(h.players.size());
  r.message = "Done:" + Str(r.players) + " Players!";
  return r;
}

std::string HistoryPreview(const std::vector<PlayerRecord>& players, const std::array<std::string, 6>& positions) {
  std::string out = "LastName,First Name,Team,Pos,Debut,Year-Avg,College\r\n";
  // Position numbers outside 1 to 5 give an empty text, so they never index the array.
  const auto abbreviation = [&](int p) { return p >= 1 && p <= 5 ? Trim(positions[static_cast<std::size_t>(p)]) : ""; };
  for (const PlayerRecord& p : players) {
    std::string pos = abbreviation(p.PrimaryPosition) + " ";
    if (p.SecondaryPosition != 0) pos += abbreviation(p.SecondaryPosition) + " ";
    if (p.SpotPosition != 0) pos += abbreviation(p.SpotPosition) + " ";
    std::string school = p.School;
    school.resize(std::max<std::size_t>(Utf8ToCp1252(school).size(), 25), ' ');
    out += Trim(p.LastName) + "," + Trim(p.FirstName) + "," + Trim(p.OriginalTeam) + "," + Trim(pos) + "," +
           Str(static_cast<int>(p.DebutYear)) + " ," + Str(static_cast<int>(p.SeasonYear)) + " ," + school + ",\r\n";
  }
  return out;
}

PreviewResult WriteHistoryPreview(const fs::path& leagueFolder, const std::array<std::string, 6>& positions) {
  PreviewResult r;
  const fs::path players = ResolveInFolder(leagueFolder, "ZOPLAYER");
  const std::string text =
      HistoryPreview(ReadRecords<PlayerRecord>(players, PlayerRecord::kFileLength, 0.5), positions);
  try {
    SaveWholeFile(leagueFolder / kPreviewFile, Utf8ToCp1252(text));
  } catch (const FileError& e) {
    r.message = std::string("The preview could not be written: ") + e.what();
    return r;
  }
  r.done = true;
  std::string folder = leagueFolder.string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  r.message = "DONE: CSV report in SEASON folder: \r\r" + folder;
  return r;
}

}  // namespace zo
