// The encyclopedia's two record books: per category the best seasons of the players' and of
// the teams' files, laid out as the three record grids.
#include "reports/EncyclopediaBooks.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "data/TeamRecord.h"
#include "reports/EncyclopediaFilterBoxes.h"

namespace zo {

namespace {

// Player seasons with this team number are left out of the player book, just as those with team
// number 0 are.
constexpr int kFreeAgents = 999;
// Fills the rows of a lowest-first list before a real value arrives. `Shown` tests this text and
// `Offer` compares the number below, so the two must stay the same figure.
constexpr const char* kFreeRowMark = "999999";
constexpr double kFreeRowValue = 999999;

}  // namespace

namespace {

// Picks the format in `ValueText`, and through it the precision at which values are ranked, since
// `Offer` compares against the number read back from the shown text.
enum class Kind { Count, Pct, Avg };

std::string ValueText(double v, Kind kind) {
  switch (kind) {
    case Kind::Pct: return Format(v, "#.000");
    case Kind::Avg: return Format(v, "#0.0");
    case Kind::Count: break;
  }
  return CStr(static_cast<long long>(v));
}

// One category's list: its rows best first, each holding the value as shown and its number.
struct Entry {
  std::string value;
  // The number read back from `value`, not the raw one, so that rows which look equal also rank as
  // equal.
  double shown = 0;
  // In the player book `second` is the team and `third` the year. The team book stores the
  // abbreviation in `second` as well, but its grid shows just the name and the year.
  std::string name, second, third;
};

// The list has a fixed length once `Book::Name` has set it up: a new entry overwrites the last row
// and is then sorted up, so `rows` stays best first, with the unfilled rows at the end.
struct Ranking {
  std::string name;
  Kind kind = Kind::Count;
  bool lowestFirst = false;
  std::vector<Entry> rows;

  // A candidate is held against the last row as that row shows its value; an equal one takes
  // its place, so of equal values at the cut the one read later stays.
  void Offer(double v, const std::string& a, const std::string& b, const std::string& c) {
    // Zero, negative and not-a-number values are refused, so a team outscored by its opponents
    // gets no place under "Point Difference". The second test covers a category that was not
    // named, where `rows.back()` would have no row to return.
    if (!(v > 0) || rows.empty()) return;
    Entry& last = rows.back();
    // The raw value is held against a rounded one: with .512 in the last row, 0.5121 takes the row
    // while 0.5119 is turned away, although it would also read .512.
    if (lowestFirst ? v > last.shown : v < last.shown) return;
    last.value = ValueText(v, kind);
    last.shown = Val(last.value);
    last.name = a;
    last.second = b;
    last.third = c;
    // The sort has to be stable: the new entry starts in the last row and so ends up below earlier
    // entries with the same shown value, which keep their reading order.
    std::stable_sort(rows.begin(), rows.end(), [this](const Entry& x, const Entry& y) {
      return lowestFirst ? x.shown < y.shown : x.shown > y.shown;
    });
  }
  // Hides the unfilled rows of both directions, 0 in a highest-first list and the mark in a
  // lowest-first one. A value that rounds to zero is hidden too, such as an average of 0.04.
  bool Shown(const Entry& e) const { return e.shown > 0 && e.value != kFreeRowMark; }
};

// Positions 1..150 of the category table; a blank name is no category.
struct Book {
  // Index 0 is unused, so the category numbers index directly. Each run of fifty feeds one grid: 1
  // to 50, 51 to 100 and 101 to 150.
  std::array<Ranking, 151> lists;
  // Has to run before the first `Offer` to position `k`, because it gives the list its rows;
  // naming a position again drops whatever it held.
  void Name(int k, std::string name, Kind kind, bool lowestFirst, int maxRecords) {
    Ranking& r = lists[static_cast<std::size_t>(k)];
    r.name = std::move(name);
    r.kind = kind;
    r.lowestFirst = lowestFirst;
    r.rows.assign(static_cast<std::size_t>(maxRecords), Entry{});
    // With rows left at 0 a lowest-first list would turn away every positive value, so they start
    // at a figure that real values beat.
    if (lowestFirst)
      for (Entry& e : r.rows) {
        e.value = kFreeRowMark;
        e.shown = kFreeRowValue;
      }
  }
  Ranking& At(int k) { return lists[static_cast<std::size_t>(k)]; }
};

// Turns the ranked lists into the three grids, going through the categories in number order. It
// reads the book without changing it, so it works equally on one that is partly filled.
RecordBook FillGrids(const Book& book, const std::array<const char*, 3>& titles, bool teamBook) {
  RecordBook out;
  for (int g = 0; g < 3; ++g) {
    std::vector<RecordRow>& rows = out.grids[static_cast<std::size_t>(g)];
    rows.push_back({"", titles[static_cast<std::size_t>(g)], "", ""});
    bool first = true;
    for (int k = 1 + 50 * g; k <= 50 + 50 * g; ++k) {
      const Ranking& r = book.lists[static_cast<std::size_t>(k)];
      // The rows are best first, so a front row that is not shown means the category got no entry,
      // and its heading is dropped as well. That also removes the "Opp " categories whose
      // counterpart has no name.
      if (TrimView(r.name).empty() || r.rows.empty() || !r.Shown(r.rows.front())) continue;
      if (!first) rows.push_back({});
      first = false;
      rows.push_back({"------", r.name + " " + std::string(99, '-'), "", ""});
      for (const Entry& e : r.rows)
        if (r.Shown(e)) rows.push_back(teamBook ? RecordRow{e.value, e.name, e.third, ""}
                                                : RecordRow{e.value, e.name, e.second, e.third});
    }
  }
  return out;
}

// Brings a request into 1..20, so 0 gives 1 and 50 gives 20. The lower bound gives each named list
// at least one row for `Offer` to work on.
int ClampMax(int maxRecords) { return std::clamp(maxRecords, 1, kMostRecordsMax); }

// With no box filled every team passes; otherwise one matching box is enough. Blank boxes are left
// out of the comparison, unlike in the player search, where they can match a blank abbreviation.
bool AbbreviationPasses(const std::array<std::string, 4>& boxes, const std::string& abbreviation) {
  if (std::none_of(boxes.begin(), boxes.end(), BoxHolds)) return true;
  // The boxes as typed: a box with a blank before its text matches nothing.
  const std::string team = UCase(Trim(abbreviation));
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const std::string& box) { return BoxHolds(box) && UCase(box) == team; });
}

// Both sides are trimmed before the comparison, so " bos" finds "Boston". A blank box sets no
// condition.
bool StartsWithNoCase(const std::string& field, const std::string& box) {
  if (!BoxHolds(box)) return true;
  const std::string name = UCase(Trim(field)), typed = UCase(Trim(box));
  return name.starts_with(typed);
}

// Both bounds are inclusive: 1980 to 1985 admits the seasons 1980 and 1985 themselves. Either box
// can be left blank to leave that end open.
bool YearPasses(const PlayerSearchFilter& f, int year) {
  if (BoxHolds(f.startYear) && BoxNumber(f.startYear) > year) return false;
  if (BoxHolds(f.lastYear) && BoxNumber(f.lastYear) < year) return false;
  return true;
}

// The season categories of the player book, in the order of `HiddenPlayerList`.
constexpr const char* kSeasonCategories[] = {
    "Points",          "Minutes",           "Field Goal Pct",      "Field Goals Made",  "Field Goal Attempts",
    "Three Point Goal Pct", "Three Pointers Made", "Three Point Attempts", "Free Throw Pct", "Free Throws Made",
    "Free Throw Attempts", "Rebounds",     "Offensive Rebounds",  "Defensive Rebounds", "Assists",
    "Steals",          "Blocked Shots",     "Turnovers",           "Personal Fouls",    "Disqualifications",
    "Technical Fouls", "Double-Double",     "Triple-Double",
};
// Has to agree with the length of `kSeasonCategories` and the cases of `SeasonValue`, which both
// use the same order, and must stay at 50 or below so that the game averages at 50 + i keep to
// their own grid.
constexpr int kSeasonCount = 23;

struct ShotKind {
  const char* name;
  // Places within `ShotCounts[0]` of a player record; in each row of the table below, the made
  // count lies 8 places after its attempts.
  int attempts, made;
};
constexpr ShotKind kShotKinds[] = {{"Inside", 0, 8}, {"Outside", 1, 9}, {"Drive", 3, 11}, {"Fastbreak", 4, 12},
                                   {"Off-Reb", 5, 13}};
// The order is the offset of each list within a shot kind's block of five, and the offers in
// `DisplayPlayerRecords` count on it: `at` is the game average and `at + 4` the shots made.
constexpr const char* kShotNames[] = {" Points/Game", " Points", " Shooting Pct", " Attempts", " Made"};

// The numbers are places in `kSeasonCategories` counted from 1. They select the three-decimal
// format and keep percentages out of the game averages.
bool IsPct(int season) { return season == 3 || season == 6 || season == 9; }

// The season value of category i (1..23) of a player season, or none.
std::optional<double> SeasonValue(int i, const PlayerRecord& p, const StatLine& s, int q) {
  // An empty result means that the season does not qualify, and the caller then skips the
  // category's total and its game average alike.
  switch (i) {
    case 1: return s.Points();
    case 2: return s.Minutes;
    // `q` is the number of games in that year's season, and the attempts must exceed three a game:
    // with 82 games 246 attempts are not enough and 247 are. This keeps a few lucky shots from
    // leading the list.
    case 3: return s.FieldGoalsAttempted > 3 * q ? std::optional<double>(Percentage(s.FieldGoalsMade, s.FieldGoalsAttempted)) : std::nullopt;
    case 4: return s.FieldGoalsMade;
    case 5: return s.FieldGoalsAttempted;
    case 6: return s.ThreesAttempted > 3 * q ? std::optional<double>(Percentage(s.ThreesMade, s.ThreesAttempted)) : std::nullopt;
    case 7: return s.ThreesMade;
    case 8: return s.ThreesAttempted;
    case 9: return s.FreeThrowsAttempted > 3 * q ? std::optional<double>(Percentage(s.FreeThrowsMade, s.FreeThrowsAttempted)) : std::nullopt;
    case 10: return s.FreeThrowsMade;
    case 11: return s.FreeThrowsAttempted;
    case 12: return s.Rebounds;
    case 13: return s.OffensiveRebounds;
    case 14: return s.DefensiveRebounds();
    case 15: return s.Assists;
    case 16: return s.Steals;
    case 17: return s.Blocks;
    case 18: return s.Turnovers;
    case 19: return s.PersonalFouls;
    case 20: return s.Disqualifications;
    case 21: return s.Technicals;
    // This count and the next come from the player record itself and not from the chosen line, so
    // they are the same for the real and the replay season.
    case 22: return p.DoubleDoubles;
    case 23: return p.TripleDoubles;
    default: return std::nullopt;
  }
}

// Leaves 16 of the 23 categories: the three percentages and the last four counts, from
// disqualifications to triple-doubles, get no game average.
bool HasGameAverage(int i) { return !IsPct(i) && i <= 19; }

// Applies the filter to one season. `s` is the line being ranked, so the minimums are held against
// real or replay figures according to the chosen list.
bool PlayerPasses(const PlayerSearchFilter& f, const PlayerRecord& p, const StatLine& s) {
  if (!StartsWithNoCase(p.LastName, f.lastName) || !StartsWithNoCase(p.FirstName, f.firstName)) return false;
  if (!AbbreviationPasses(f.abbreviations, p.SeasonTeamAbbreviation)) return false;
  if (!YearPasses(f, p.SeasonYear)) return false;
  // A position from 1 to 5 may match any of the player's three positions; any other number
  // switches this condition off.
  if (f.position >= 1 && f.position <= 5 && p.PrimaryPosition != f.position && p.SecondaryPosition != f.position &&
      p.SpotPosition != f.position)
    return false;
  const std::pair<const std::string*, double> minimums[] = {
      {&f.games, s.Games},         {&f.minutes, s.Minutes},     {&f.rebounds, s.Rebounds},
      {&f.assists, s.Assists},     {&f.turnovers, s.Turnovers}, {&f.steals, s.Steals},
      {&f.blocks, s.Blocks},       {&f.points, s.Points()},
  };
  // A blank box reads as 0 and so sets no minimum; a value equal to the minimum passes.
  for (const auto& [box, value] : minimums)
    if (BoxNumber(*box) > 0 && BoxNumber(*box) > value) return false;
  return !(BoxNumber(f.average) > PerGame(s.Points(), s.Games));
}

}  // namespace

// Names the categories, offers each season that passes the filter to the lists in a single pass
// over the file, then lays out the grids. After a cancel or a read error the grids still hold what
// was ranked up to then.
RecordBook DisplayPlayerRecords(const PlayerSearchFilter& filter, int maxRecords, const EncyclopediaFiles& files,
                                const League& league, const NameCompletionTable& completions,
                                const EncyclopediaProgress& progress) {
  const int most = ClampMax(maxRecords);
  // The table of 151 lists is large, so it is kept on the heap instead of the stack.
  auto book = std::make_unique<Book>();
  for (int i = 1; i <= kSeasonCount; ++i) {
    const char* name = kSeasonCategories[i - 1];
    book->Name(i, name, IsPct(i) ? Kind::Pct : Kind::Count, false, most);
    // All 23 categories get a "/Game" name, though some have no game average. Those lists receive
    // no offers, and `FillGrids` leaves them out.
    book->Name(50 + i, std::string(name) + "/Game", Kind::Avg, false, most);
  }
  // Each shot kind takes five numbers from 101 on: for "Drive" (k = 2) the block starts at 111,
  // and its points (n = 1) are category 112.
  for (int k = 0; k < 5; ++k)
    for (int n = 0; n < 5; ++n)
      book->Name(101 + 5 * k + n, std::string(kShotKinds[k].name) + kShotNames[n],
                 n == 0 ? Kind::Avg : n == 2 ? Kind::Pct : Kind::Count, false, most);

  // "Real Stats" ranks the real season; any other list the replay season, with the shot kinds.
  const bool replay = filter.list != PlayerList::RealStats;
  RecordBook out;
  try {
    // Thrown inside the `try`, so an unusable file choice reaches `problem` the same way as a
    // failed read.
    if (!files.Valid()) throw FileError("No encyclopedia is chosen.");
    const PassEnd end = ReadEncyclopediaPlayers(
        files.player,
        [&](long long, PlayerRecord& p, std::span<const std::uint8_t>) {
          // Comes before the tests and the filter because they read the last name. The change
          // stays in memory here; this pass writes nothing back.
          MigrateLongLastName(p, completions);
          if (TrimView(p.LastName).empty() || p.TeamNumber == 0 || p.TeamNumber == kFreeAgents ||
              p.SeasonYear < 1920 || p.SeasonYear > 2100)
            return true;
          // Seasons before the era table's first take the nearest filled season's length.
          const int q = EraRow(league.ProEraTable, p.SeasonYear).Games;
          const StatLine& s = p.Stats[replay ? 1 : 0];
          if (!PlayerPasses(filter, p, s)) return true;
          const std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
          const std::string team = FixedText(p.SeasonTeamAbbreviation, 3);
          const std::string year = std::to_string(p.SeasonYear);
          // A game average needs three quarters of the season: of 82 games that is 61.5, so 62
          // must be played. The test for one game prevents a division by zero should the season
          // length be 0.
          const bool enoughGames = s.Games >= 1 && s.Games >= 0.75 * q;
          for (int i = 1; i <= kSeasonCount; ++i) {
            const std::optional<double> v = SeasonValue(i, p, s, q);
            if (!v) continue;
            book->At(i).Offer(*v, name, team, year);
            if (enoughGames && HasGameAverage(i)) book->At(50 + i).Offer(*v / s.Games, name, team, year);
          }
          if (replay)
            for (int k = 0; k < 5; ++k) {
              // The shot kinds are read from `ShotCounts` and not from the stat line, which is why
              // they are ranked for the replay season alone.
              const int a = p.ShotCounts[0][static_cast<std::size_t>(kShotKinds[k].attempts)];
              const int m = p.ShotCounts[0][static_cast<std::size_t>(kShotKinds[k].made)];
              const int at = 101 + 5 * k;
              // Each made shot counts two points, so 300 made in 80 games give 7.5. The factor is
              // written 2.0 to keep the division from dropping the fraction.
              if (enoughGames) book->At(at).Offer(2.0 * m / s.Games, name, team, year);
              book->At(at + 1).Offer(2 * m, name, team, year);
              // Here exactly three attempts a game suffice, 246 for 82 games, while the season
              // percentages ask for more than that. The second test rules out zero attempts when
              // `q` is 0.
              if (a >= 3 * q && a >= 1) book->At(at + 2).Offer(Percentage(m, a), name, team, year);
              book->At(at + 3).Offer(a, name, team, year);
              book->At(at + 4).Offer(m, name, team, year);
            }
          return true;
        },
        progress);
    out.cancelled = end == PassEnd::Cancelled;
  } catch (const FileError& e) {
    out.problem = e.what();
  }
  // `FillGrids` returns a new book, so the cancel flag and the problem text have to be carried
  // over to it afterwards.
  RecordBook filled = FillGrids(*book, {"Season Records", "Game Averages", "Misc Player Records"}, false);
  filled.cancelled = out.cancelled;
  filled.problem = out.problem;
  return filled;
}

namespace {

constexpr const char* kTeamGeneral[] = {"Winning Percentage", "Wins", "Losses", "Point Difference"};
// These names are also keys: `TeamLineValue` finds the figure by the exact text, and the endings
// "Game" and "Pct" choose the format. A name changed here alone would lose its values.
constexpr const char* kTeamPerGame[] = {
    "Points/Game",          "Field Goal Pct",           "Field Goals Made/Game",    "Field Goal Attempts/Game",
    "Three Point Goal Pct", "Three Pointers Made/Game", "Three Point Attempts/Game", "Free Throw Pct",
    "Free Throws Made/Game", "Free Throw Attempts/Game", "Rebounds/Game",           "Offensive Rebounds/Game",
    "Defensive Rebounds/Game", "Assists/Game",          "Steals/Game",              "Blocked Shots/Game",
    "Turnovers/Game",       "Personal Fouls/Game",
};
constexpr const char* kTeamCounts[] = {
    "Points",   "Field Goals Made", "Field Goal Attempts", "Three Pointers Made", "Three Point Attempts",
    "Free Throws Made", "Free Throw Attempts", "Rebounds", "Offensive Rebounds", "Defensive Rebounds",
    "Assists",  "Steals",           "Blocked Shots",       "Turnovers",           "Personal Fouls",
};

// Opponent categories are given the kind of their unprefixed name, so both sides of a figure are
// shown in the same format.
Kind KindOfName(const std::string& name) {
  if (name.ends_with("Game")) return Kind::Avg;
  if (name.ends_with("Pct")) return Kind::Pct;
  return Kind::Count;
}

// The count a category name stands for on one line of a team season.
std::optional<double> TeamLineCount(std::string_view base, const StatLine& s) {
  if (base == "Points") return s.Points();
  if (base == "Field Goals Made") return s.FieldGoalsMade;
  if (base == "Field Goal Attempts") return s.FieldGoalsAttempted;
  if (base == "Three Pointers Made") return s.ThreesMade;
  if (base == "Three Point Attempts") return s.ThreesAttempted;
  if (base == "Free Throws Made") return s.FreeThrowsMade;
  if (base == "Free Throw Attempts") return s.FreeThrowsAttempted;
  if (base == "Rebounds") return s.Rebounds;
  if (base == "Offensive Rebounds") return s.OffensiveRebounds;
  if (base == "Defensive Rebounds") return s.DefensiveRebounds();
  if (base == "Assists") return s.Assists;
  if (base == "Steals") return s.Steals;
  if (base == "Blocked Shots") return s.Blocks;
  if (base == "Turnovers") return s.Turnovers;
  if (base == "Personal Fouls") return s.PersonalFouls;
  if (base == "Disqualifications") return s.Disqualifications;
  if (base == "Technical Fouls") return s.Technicals;
  return std::nullopt;
}

// Handles percentages, game averages and plain counts by the form of the name; a name it does not
// know gives no value. `games` must not be 0, which the caller ensures by skipping such teams.
std::optional<double> TeamLineValue(const std::string& name, const StatLine& s, int games) {
  auto pct = [](int made, int attempted) {
    // Without an attempt there is no value at all, rather than a 0.
    return attempted >= 1 ? std::optional<double>(Percentage(made, attempted)) : std::nullopt;
  };
  if (name == "Field Goal Pct") return pct(s.FieldGoalsMade, s.FieldGoalsAttempted);
  if (name == "Three Point Goal Pct") return pct(s.ThreesMade, s.ThreesAttempted);
  if (name == "Free Throw Pct") return pct(s.FreeThrowsMade, s.FreeThrowsAttempted);
  if (name.ends_with("/Game")) {
    // Cuts the five characters of "/Game" to get the name of the count: "Assists/Game" becomes
    // "Assists".
    const std::optional<double> count = TeamLineCount(std::string_view(name).substr(0, name.size() - 5), s);
    return count ? std::optional<double>(*count / games) : std::nullopt;
  }
  return TeamLineCount(name, s);
}

}  // namespace

// Works like the player book, with one name table for both sides: the defensive categories repeat
// the offensive ones fifty places lower, are read from the opponents' line and rank the lowest
// value first.
RecordBook DisplayTeamRecords(const PlayerSearchFilter& filter, int maxRecords, const EncyclopediaFiles& files,
                              const EncyclopediaProgress& progress) {
  const int most = ClampMax(maxRecords);
  auto book = std::make_unique<Book>();
  for (int i = 0; i < 4; ++i) book->Name(1 + i, kTeamGeneral[i], i == 0 ? Kind::Pct : i == 3 ? Kind::Avg : Kind::Count, false, most);
  // Takes the numbers 51 to 68; the counts follow at 71 to 85 and the last two at 91 and 92. The
  // numbers in between stay unnamed.
  for (int i = 0; i < 18; ++i) book->Name(51 + i, kTeamPerGame[i], KindOfName(kTeamPerGame[i]), false, most);
  for (int i = 0; i < 15; ++i) book->Name(71 + i, kTeamCounts[i], Kind::Count, false, most);
  book->Name(91, "Disqualifications", Kind::Count, false, most);
  book->Name(92, "Technical Fouls", Kind::Count, false, most);
  // Has to come after the naming above, because each name is copied from fifty places before: 101
  // becomes "Opp Points/Game" from 51.
  for (int k = 101; k <= 150; ++k) {
    const std::string& lower = book->At(k - 50).name;
    book->Name(k, "Opp " + lower, KindOfName(lower), true, most);
  }

  RecordBook out;
  try {
    if (!files.Valid()) throw FileError("No encyclopedia is chosen.");
    const PassEnd end = ReadEncyclopediaTeams(
        files.team,
        [&](long long, TeamRecord& t, std::span<const std::uint8_t>) {
          const std::string name = Trim(t.City);
          if (name.empty() || t.SeasonYear < 1880 || t.InLeague == 0) return true;
          // The first-name box serves as the city box here, so "bos" would keep the seasons of
          // "Boston".
          if (!StartsWithNoCase(t.City, filter.firstName)) return true;
          if (!AbbreviationPasses(filter.abbreviations, t.Abbreviation)) return true;
          if (!YearPasses(filter, t.SeasonYear)) return true;
          const int games = t.Wins + t.Losses;
          // The winning percentage, the point difference and all game averages divide by `games`,
          // so a season without a decided game is passed over.
          if (games == 0) return true;
          const std::string abbreviation = FixedText(t.Abbreviation, 3);
          const std::string year = std::to_string(t.SeasonYear);
          // With 55 wins and 27 losses the first value is 55 / 82, shown as .671. The point
          // difference is per game: 164 points more than the opponents over 82 games give 2.0.
          const double general[] = {static_cast<double>(t.Wins) / games, static_cast<double>(t.Wins),
                                    static_cast<double>(t.Losses),
                                    static_cast<double>(t.Stats[0].Points() - t.Stats[1].Points()) / games};
          for (int i = 0; i < 4; ++i) book->At(1 + i).Offer(general[i], name, abbreviation, year);
          for (int k = 51; k <= 150; ++k) {
            Ranking& r = book->At(k);
            if (TrimView(r.name).empty()) continue;
            const bool opponents = k > 100;
            // The lookup knows the names without "Opp ", so an opponent category is looked up
            // under its counterpart's name and read from the second stat line.
            const std::string base = opponents ? book->At(k - 50).name : r.name;
            // An unnamed number still has "Opp " as the name of its counterpart, which is not
            // blank, so the base name needs a test of its own.
            if (TrimView(base).empty()) continue;
            const std::optional<double> v = TeamLineValue(base, t.Stats[opponents ? 1 : 0], games);
            if (v) r.Offer(*v, name, abbreviation, year);
          }
          return true;
        },
        progress);
    out.cancelled = end == PassEnd::Cancelled;
  } catch (const FileError& e) {
    out.problem = e.what();
  }
  RecordBook filled =
      FillGrids(*book, {"General Team Records", "Offensive Team Records", "Defensive Team Records"}, true);
  filled.cancelled = out.cancelled;
  filled.problem = out.problem;
  return filled;
}

}  // namespace zo
