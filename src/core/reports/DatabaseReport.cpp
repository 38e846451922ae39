/*
 * Builds the columns of the player database list and the text of their category cells.
 * DatabaseColumns turns a report's layout codes into columns with headings and widths;
 * DatabaseCategoryCells then walks those columns for one player and asks DatabaseCell for the text
 * of each code. A rule can return a second text for the column to its right, which is how averages
 * beside point totals and replay values beside real ones arrive, so the cells must be filled from
 * left to right. The other column kinds get no text here, and nothing is kept between calls.
 */
#include "reports/DatabaseReport.h"

#include <algorithm>
#include <cstddef>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/SettingsRecord.h"
#include "data/StatCategories.h"
#include "reports/Tendex.h"
#include "rosters/DefaultSalary.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

namespace {

// Widths are given in twips of the design and scaled by 1.05, halves up.
int Scaled(int twips) { return (twips * 105 + 50) / 100; }

std::string Whole(long long v) { return std::to_string(v); }

// num / den with `places` decimals (1 or 3), halves away from zero, as Format rounds them: a
// quotient of two whole numbers is rounded exactly here, without the general pattern
// machinery (a list fills a million such cells). Anything else goes through Format.
std::string Quotient(long long num, long long den, int places, std::string_view pattern) {
  // A road line can make num negative, which takes the Format path. The upper limits keep 2 * num
  // * scale at 2,000,000,000,000 or less, well inside a long long.
  if (num < 0 || den <= 0 || num > 1'000'000'000 || den > 1'000'000'000)
    return Format(den == 0 ? 0.0 : static_cast<double>(num) / static_cast<double>(den), pattern);
  const long long scale = places == 1 ? 10 : 1000;
  // Adding den before dividing by 2 * den rounds a half up. For 1 / 16 with three places this is
  // 2016 / 32 = 63, the thousandths of ".063".
  const long long q = (2 * num * scale + den) / (2 * den);
  // With three places a zero before the point is dropped, with one place it stays: ".500" but
  // "0.5".
  std::string out = q >= scale || places == 1 ? std::to_string(q / scale) : std::string();
  std::string fraction = std::to_string(q % scale);
  out += '.';
  // Puts back the zeros the number lost: 63 has two digits, so one zero is added for ".063". The
  // remainder is below scale and so never has more digits than places, which keeps this unsigned
  // subtraction from wrapping.
  out.append(static_cast<std::size_t>(places) - fraction.size(), '0');
  return out + fraction;
}
// ".456", "1.000", ".000" (no attempts)
std::string Ratio(long long made, long long attempts) { return attempts < 1 ? ".000" : Quotient(made, attempts, 3, "#.000"); }
// "0.0", "12.5"
std::string OneDecimal(double v) { return Format(v, "#0.0"); }
std::string OneDecimal(long long num, long long den) { return Quotient(num, den, 1, "#0.0"); }
int AtMost10(int v) { return std::min(v, 10); }

// The heading and width of one category column outside report 11.
void CategoryHeading(const std::string& shortName, DatabaseColumn& col) {
  const std::string s = UCase(shortName);
  // The default heading is the last four characters, filled with blanks on the left: "FG%" becomes
  // " FG%". A longer name that is to show whole needs its own branch below, as "D-Out" has.
  col.heading = Right("   " + shortName, 4);
  col.width = 530;
  if (s == "D-OUT") {
    col.width = 540;
    col.heading = "D-Out";
  } else if (s == "D-IN" || s == "D-TO" || s == "F3M" || s == "F3A") {
    col.width = 450;
  } else if (s == "OUT") {
    col.width = 410;
  } else if (s == "IN" || s == "3" || s == "DRV" || s == "FB") {
    col.width = 385;
  } else if (s == "REBO" || s == "REBD") {
    col.width = 550;
  } else if (s == "G" || s == "GS" || s == "BK" || s == "TO" || s == "ST" || s == "DQ" || s == "PF") {
    col.width = 415;
  } else if (s == "SALARY") {
    col.width = 1100;
  } else if (s == "HIDDEN SALARY") {
    col.width = 0;
  }
  // Kept apart from the width chain because a name can take part in both: "G" gets width 415 above
  // and four leading blanks here. Upper case serves only the comparison; the heading keeps the
  // letters of shortName.
  if (s == "PTS" || s == "OFF" || s == "AST" || s == "MIN" || s == "G") col.heading = Space(4) + shortName;
  else if (s == "FTA" || s == "FTM" || s == "AVG") col.heading = Space(3) + shortName;
  else if (s == "REB" || s == "FGA" || s == "FGM" || s == "FT%" || s == "F3%") col.heading = Space(2) + shortName;
  else if (s == "SALARY") col.heading = Space(10) + shortName;
}

// Report 11: the real columns wide, each replay partner narrow.
void RealVersusReplayHeading(const std::string& shortName, DatabaseColumn& col) {
  const std::string t = Trim(shortName);
  // The end of "(Real)" marks a real column, and any other name is treated as a replay partner.
  // Real names without a branch of their own are filled to 11 characters, so "FG%(Real)" gets two
  // blanks.
  if (t.size() >= 3 && t.ends_with("al)")) {
    col.width = 1100;
    if (t == "G(Real)" || t == "Ast(Real)") col.heading = Space(7) + shortName;
    else if (t == "Reb(Real)") col.heading = Space(4) + shortName;
    else if (t == "Avg(Real)") col.heading = Space(5) + shortName;
    else col.heading = Space(static_cast<long long>(11) - static_cast<long long>(Len(shortName))) + shortName;
  } else {
    col.width = 500;
    col.heading = "  Rep";
  }
}

// Field k of a stat line in the order the category blocks list them.
enum class Field { Minutes, Fgm, Fga, Tpm, Tpa, Ftm, Fta, Reb, Off, Def, Ast, To, St, Bk, Pf, Pts, Games };

// Def and Pts come from methods of the line, the rest from stored fields. The result is a long
// long, so products such as x * 48 are formed in the wider type.
long long Value(const StatLine& s, Field f) {
  switch (f) {
    case Field::Minutes: return s.Minutes;
    case Field::Fgm: return s.FieldGoalsMade;
    case Field::Fga: return s.FieldGoalsAttempted;
    case Field::Tpm: return s.ThreesMade;
    case Field::Tpa: return s.ThreesAttempted;
    case Field::Ftm: return s.FreeThrowsMade;
    case Field::Fta: return s.FreeThrowsAttempted;
    case Field::Reb: return s.Rebounds;
    case Field::Off: return s.OffensiveRebounds;
    case Field::Def: return s.DefensiveRebounds();
    case Field::Ast: return s.Assists;
    case Field::To: return s.Turnovers;
    case Field::St: return s.Steals;
    case Field::Bk: return s.Blocks;
    case Field::Pf: return s.PersonalFouls;
    case Field::Pts: return s.Points();
    case Field::Games: return s.Games;
  }
  return 0;
}

// The road line: the season less the home games, field by field (negative when the home
// count is larger).
StatLine RoadLine(const StatLine& season, const StatLine& home) {
  // GamesStarted is not subtracted and keeps its default; no home or road category reads it.
  // Points and defensive rebounds need no line here because they are asked from the methods of the
  // finished line.
  StatLine r;
  // The difference of two int16_t values is an int, hence the cast back to the field's type.
  auto less = [](std::int16_t a, std::int16_t b) { return static_cast<std::int16_t>(a - b); };
  r.Games = less(season.Games, home.Games);
  r.Minutes = less(season.Minutes, home.Minutes);
  r.FieldGoalsAttempted = less(season.FieldGoalsAttempted, home.FieldGoalsAttempted);
  r.FieldGoalsMade = less(season.FieldGoalsMade, home.FieldGoalsMade);
  r.ThreesAttempted = less(season.ThreesAttempted, home.ThreesAttempted);
  r.ThreesMade = less(season.ThreesMade, home.ThreesMade);
  r.FreeThrowsAttempted = less(season.FreeThrowsAttempted, home.FreeThrowsAttempted);
  r.FreeThrowsMade = less(season.FreeThrowsMade, home.FreeThrowsMade);
  r.Rebounds = less(season.Rebounds, home.Rebounds);
  r.OffensiveRebounds = less(season.OffensiveRebounds, home.OffensiveRebounds);
  r.Assists = less(season.Assists, home.Assists);
  r.Steals = less(season.Steals, home.Steals);
  r.Blocks = less(season.Blocks, home.Blocks);
  r.Turnovers = less(season.Turnovers, home.Turnovers);
  r.PersonalFouls = less(season.PersonalFouls, home.PersonalFouls);
  r.Disqualifications = less(season.Disqualifications, home.Disqualifications);
  return r;
}

// The home and road blocks: 20 codes each in the same order.
DatabaseCellText SplitCell(const StatLine& x, int k, bool road, int roadGames) {
  // Indexed by the code less 90 (home) or 110 (road). Entries 3, 6 and 9 only hold the places of
  // the percentages, which return before the table is read.
  static constexpr Field kCounts[] = {Field::Minutes, Field::Fgm, Field::Fga, Field::Fgm /*FG%*/, Field::Tpm,
                                      Field::Tpa,     Field::Tpm /*3P%*/, Field::Ftm, Field::Fta, Field::Ftm /*FT%*/,
                                      Field::Reb,     Field::Off, Field::Def, Field::Ast, Field::To,
                                      Field::St,      Field::Bk,  Field::Pf};
  // A road percentage needs road attempts above 0; a home one at least 1 (the same for counts).
  auto ratio = [&](long long made, long long attempts) { return attempts > 0 || !road ? Ratio(made, attempts) : ".000"; };
  if (k == 3) return {ratio(x.FieldGoalsMade, x.FieldGoalsAttempted), {}};
  if (k == 6) return {ratio(x.ThreesMade, x.ThreesAttempted), {}};
  if (k == 9) return {ratio(x.FreeThrowsMade, x.FreeThrowsAttempted), {}};
  if (k < 18) return {Whole(Value(x, kCounts[k])), {}};
  if (k == 18) {
    const int games = road ? roadGames : x.Games;
    // The total fills the own cell and the average the next one: 250 points in 20 games give "250"
    // and "12.5". The divisor is held at 1 or more, since a road count can be zero or negative.
    return {Whole(x.Points()), OneDecimal(x.Points(), std::max(games, 1))};
  }
  return {};  // "Avg/Home", "Avg/Road": filled by the column before
}

// Real against replay: line 1 into the own cell, line 2 into the next, each only when its
// divisor is at least 1 ("G-Real" always).
DatabaseCellText RealVersusReplayCell(const PlayerRecord& p, int code) {
  // Both seasons are read, so the line chosen in DatabaseCellContext has no effect on these codes.
  const StatLine& real = p.Stats[0];
  const StatLine& replay = p.Stats[1];
  if (code == 301) return {Whole(real.Games), Whole(replay.Games)};
  auto cell = [&](const StatLine& s) -> std::optional<std::string> {
    auto perGame = [&](long long v) -> std::optional<std::string> {
      // Without games there is no text at all, unlike the per-game codes 30 to 45, which divide by
      // at least 1 and still write a value.
      if (s.Games < 1) return std::nullopt;
      return OneDecimal(v, s.Games);
    };
    auto pct = [&](long long made, long long attempts) -> std::optional<std::string> {
      if (attempts < 1) return std::nullopt;
      return Ratio(made, attempts);
    };
    switch (code) {
      case 303: return perGame(s.Minutes);
      case 305: return pct(s.FieldGoalsMade, s.FieldGoalsAttempted);
      case 307: return pct(s.ThreesMade, s.ThreesAttempted);
      case 309: return pct(s.FreeThrowsMade, s.FreeThrowsAttempted);
      case 311: return perGame(s.Rebounds);
      case 313: return perGame(s.Assists);
      case 315: return perGame(s.Points());
      default: return std::nullopt;
    }
  };
  return {cell(real), cell(replay)};
}

}  // namespace

// The range test comes first, so the abbreviation is looked up only for codes 1 to 350.
bool DatabaseCategoryShown(int code) { return code >= 1 && code <= 350 && !RTrimView(StatCategoryAbbreviation(code)).empty(); }

std::vector<DatabaseColumn> DatabaseColumns(const SettingsRecord& settings, int report, const DatabaseChecks& checks) {
  std::vector<DatabaseColumn> cols;
  const bool known = report >= 1 && report <= 100;
  const std::string name = known ? RTrim(settings.PlayerReportNames[static_cast<std::size_t>(report)]) : std::string();
  cols.push_back({DatabaseColumnKind::RowNumber, "", 500, 0});
  cols.push_back({DatabaseColumnKind::Name, name, 2200, 0});
  cols.push_back({DatabaseColumnKind::Team, "Team", 550, 0});
  if (checks.year) cols.push_back({DatabaseColumnKind::Year, "", 500, 0});
  if (checks.position) cols.push_back({DatabaseColumnKind::Positions, " Pos", 850, 0});
  if (checks.college) cols.push_back({DatabaseColumnKind::College, "College", 1500, 0});
  if (checks.age) cols.push_back({DatabaseColumnKind::Age, "Age", 400, 0});
  if (known) {
    for (int e = 1; e <= kDatabaseLayoutEntries; ++e) {
      // Entry e is stored at e - 1, while the report number is used as an index unchanged.
      int code = settings.PlayerReportColumns[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(report)];
      // Skipped entries close up, so the right neighbour of a column is the next category shown,
      // not always the next layout entry.
      if (!DatabaseCategoryShown(code)) continue;
      DatabaseColumn col{DatabaseColumnKind::Category, "", 0, code};
      const std::string shortName = RTrim(StatCategoryAbbreviation(code));
      CategoryHeading(shortName, col);
      // Replaces both the heading and the width set by CategoryHeading, so it has to run second.
      if (report == kRealVersusReplayReport) RealVersusReplayHeading(shortName, col);
      cols.push_back(col);
    }
  }
  if (checks.salary) {
    // These kinds differ from Category, so the second text of the last category cannot run into
    // the salary cells.
    cols.push_back({DatabaseColumnKind::Salary, Space(7) + "Salary", 1100, 0});
    cols.push_back({DatabaseColumnKind::HiddenSalary, "HIDDEN SALARY", 0, 0});
  }
  // Scaled once, at the end, so the numbers above and in the heading helpers are design widths.
  // 530 becomes (55650 + 50) / 100 = 557, and a width of 0 stays 0.
  for (DatabaseColumn& c : cols) c.width = Scaled(c.width);
  return cols;
}

long long DatabaseSalary(const PlayerRecord& p, int salaryDisplay) {
  return salaryDisplay == 1 ? p.ContractSalary : p.Salary;
}

DatabaseCellText DatabaseCell(const PlayerRecord& p, int code, const DatabaseCellContext& c) {
  const std::size_t line = c.line == 1 ? 0 : 1;  // the list shows the real or the replay season
  const StatLine& s = p.Stats[line];
  // At least 1, so a player without games shows plain totals as averages instead of dividing by
  // zero.
  const long long games = std::max<int>(s.Games, 1);
  // Per 48 minutes: X / (minutes / 48), or X / 9999 without minutes.
  const bool played = s.Minutes > 0;

  // Shared by the per-game codes 30 to 45 and the per-48 codes 50 to 65. The order is the code
  // order, so moving one entry changes what two categories show.
  static constexpr Field kPerGame[] = {Field::Minutes, Field::Fgm, Field::Fga, Field::Tpm, Field::Tpa, Field::Ftm,
                                       Field::Fta,     Field::Reb, Field::Off, Field::Def, Field::Ast, Field::To,
                                       Field::St,      Field::Bk,  Field::Pf,  Field::Pts};
  // Not the same order as kPerGame: defensive rebounds and fouls have no high, and the points high
  // is kept apart in HighPoints under code 83.
  static constexpr Field kHighs[] = {Field::Minutes, Field::Fgm, Field::Fga, Field::Tpm, Field::Tpa, Field::Ftm, Field::Fta,
                                     Field::Reb,     Field::Off, Field::Ast, Field::To,  Field::St,  Field::Bk};

  if (code >= 1 && code <= 22) {
    switch (code) {
      case 1: return {Whole(s.Games), {}};
      case 2: return {Whole(s.GamesStarted), {}};
      case 3: return {Whole(s.Minutes), {}};
      case 4: return {Whole(s.FieldGoalsMade), {}};
      case 5: return {Whole(s.FieldGoalsAttempted), {}};
      case 6: return {Ratio(s.FieldGoalsMade, s.FieldGoalsAttempted), {}};
      case 7: return {Whole(s.ThreesMade), {}};
      case 8: return {Whole(s.ThreesAttempted), {}};
      case 9: return {Ratio(s.ThreesMade, s.ThreesAttempted), {}};
      case 10: return {Whole(s.FreeThrowsMade), {}};
      case 11: return {Whole(s.FreeThrowsAttempted), {}};
      case 12: return {Ratio(s.FreeThrowsMade, s.FreeThrowsAttempted), {}};
      case 13: return {Whole(s.Rebounds), {}};
      case 14: return {Whole(s.OffensiveRebounds), {}};
      case 15: return {Whole(s.DefensiveRebounds()), {}};
      case 16: return {Whole(s.Assists), {}};
      case 17: return {Whole(s.Turnovers), {}};
      case 18: return {Whole(s.Steals), {}};
      case 19: return {Whole(s.Blocks), {}};
      case 20: return {Whole(s.PersonalFouls), {}};
      case 21: return {Whole(s.Disqualifications), {}};
      case 22: return {Whole(s.Points()), {}};
      default: break;
    }
  }
  // Code 37 reads entry 7, the rebounds: 250 of them in 20 games give "12.5".
  if (code >= 30 && code <= 45) return {OneDecimal(Value(s, kPerGame[code - 30]), games), {}};
  if (code >= 50 && code <= 65) {
    const long long x = Value(s, kPerGame[code - 50]);
    // Multiplying first keeps both numbers whole for Quotient: 20 points in 30 minutes give 960 /
    // 30 = "32.0". Without minutes, 5 points give 5 / 9999, shown as "0.0".
    return {played ? OneDecimal(x * 48, s.Minutes) : OneDecimal(x, 9999), {}};
  }
  if (code >= 70 && code <= 82) return {Whole(Value(p.HighStats[line], kHighs[code - 70])), {}};
  if (code == 83) return {Whole(p.HighPoints[line]), {}};
  if (code >= 90 && code <= 109) return SplitCell(p.HomeStats[line], code - 90, false, 0);
  if (code >= 110 && code <= 129) {
    // The subtraction uses the home line of the same season as s, so real and replay games are
    // never mixed.
    const StatLine road = RoadLine(s, p.HomeStats[line]);
    return SplitCell(road, code - 110, true, s.Games - p.HomeStats[line].Games);
  }
  if (code >= 140 && code <= 159) {
    static constexpr int kKinds[] = {0, 1, 4, 3, 5};  // inside, outside, fastbreak, drive, put-back
    // Five groups of four codes: attempts, made, percentage, points per game. Code 150 lies 10
    // above the start, which is group 2 (kind 4) with remainder 2: the fastbreak percentage.
    const int kind = kKinds[(code - 140) / 4];
    const long long attempts = p.ShotCounts[0][static_cast<std::size_t>(kind)];
    // The made count of a kind sits eight places after its attempts.
    const long long made = p.ShotCounts[0][static_cast<std::size_t>(kind + 8)];
    switch ((code - 140) % 4) {
      case 0: return {Whole(attempts), {}};
      case 1: return {Whole(made), {}};
      case 2: return {Ratio(made, attempts), {}};
      default: return {OneDecimal(2 * made, games), {}};
    }
  }
  switch (code) {
    // Divides by 10 with halves up, then caps the result: 74 gives 7, 75 gives 8 and 120 gives 10.
    case 200: return {Whole(AtMost10(static_cast<int>(Int(p.OffenseRating / 10.0 + 0.5)))), {}};
    case 201: return {Whole(p.InsideRating), {}};
    case 202: return {Whole(p.OutsideRating), {}};
    case 203: return {Whole(p.ThreeRating), {}};
    case 204: return {Whole(p.DriveRating), {}};
    case 205: return {Whole(p.FastbreakRating), {}};
    case 206: return {Whole(AtMost10(p.PassingRating)), {}};
    case 207: return {Whole(AtMost10(p.DefensiveReboundRating)), {}};
    case 208: return {Whole(AtMost10(p.OffensiveReboundRating)), {}};
    case 210: return {Whole(AtMost10(p.DefenseOutsideRating)), {}};
    case 211: return {Whole(p.DefenseInsideRating), {}};
    case 212: return {Whole(AtMost10(p.ForceTurnoverRating)), {}};
    case 213: return {Format(c.league ? DatabaseOverallRating(*c.league, p) : 0.0, "##.0"), {}};
    case 250: return {Whole(p.DoubleDoubles), {}};
    case 251: return {Whole(p.TripleDoubles), {}};
    case 252: return {Whole(p.QuadDoubles), {}};
    case 253: return {Whole(p.FieldGoalStreak), {}};
    // The salary is held in thousands, so 1500 shows as "1,500,000" here, while code 300 writes
    // "1500".
    case 265: return {Format(static_cast<double>(DatabaseSalary(p, c.salaryDisplay)) * 1000, "###,###,###"), {}};
    case 280: return {OneDecimal(TendexPer48(s)), {}};
    // Since line is 0 or 1 at this point, entry 1 or 2 of the result is read.
    case 281: return {OneDecimal(c.per ? c.per->Rate(p, "DATA")[line + 1] : 0.0), {}};
    case 300: return {Whole(DatabaseSalary(p, c.salaryDisplay)), {}};
    default: break;
  }
  // Only the odd codes have a rule; an even code returns nothing, and its text comes from the
  // column before it.
  if (code >= 301 && code <= 316 && code % 2 == 1) return RealVersusReplayCell(p, code);
  return {};
}

void DatabaseCategoryCells(const PlayerRecord& p, const std::vector<DatabaseColumn>& columns, int report,
                           bool hideRealStats, const DatabaseCellContext& c, std::vector<std::string>& cells) {
  // Leaves before any cell is touched, so the row keeps what the caller had in it.
  if (hideRealStats && (report == 10 || report == 11)) return;
  const std::size_t n = std::min(columns.size(), cells.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (columns[k].kind != DatabaseColumnKind::Category) continue;
    DatabaseCellText t = DatabaseCell(p, columns[k].category, c);
    if (t.own) cells[k] = std::move(*t.own);
    // The neighbour's own rule runs in the next round and overwrites this text if it writes one.
    // "Avg/Home" writes none, so the average placed here stays. Walking from right to left would
    // let this text replace the neighbour's own value.
    if (t.next && k + 1 < n && columns[k + 1].kind == DatabaseColumnKind::Category) cells[k + 1] = std::move(*t.next);
  }
}

}  // namespace zo
