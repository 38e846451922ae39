/*
 * Ranks players by statistical categories, lays the rankings out as report lines and keeps the
 * rules of the window that edits the boards. Category names lead through Vocabulary to the table
 * in Rules, FindTestVal works out one player's value from it, and BuildMain and BuildSubs collect
 * values in LeaderRanking lists that PrintLeaders and PrintSubs write. CustomBoardsModel edits the
 * settings record directly, so its choices reach disk only when the settings are saved, as
 * WriteCustomLeaderReport does before it writes the report.
 */
#include "reports/CustomLeaderBoards.h"

#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "data/StatCategories.h"
#include "data/TeamRecord.h"
#include "reports/TeamChoice.h"
#include "reports/Tendex.h"
#include "session/Session.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

namespace {

// Gives null for a number outside the table, so callers test the result before they use it.
const TeamRecord* TeamOf(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return nullptr;
  return &league.TeamTable[static_cast<std::size_t>(team)];
}

bool CollegeTeam(const League& league, int team) {
  const TeamRecord* t = TeamOf(league, team);
  return t && RTrim(t->TeamType) == "C";
}

// k counts from 1: 1 is the real line and 2 the replay line. A k of 0 would turn into a huge
// index, so callers check it or clamp it first.
const StatLine& LineOf(const std::array<StatLine, 3>& lines, int k) { return lines[static_cast<std::size_t>(k - 1)]; }

// ---- the vocabulary ----

// Everything one evaluation reads.
struct Eval {
  // The members are mostly references into the player's record, so an Eval must not outlive the
  // player it was made for.
  const PlayerRecord& p;
  int k;
  const StatLine& S;   // the season line k
  const StatLine& S2;  // the replay season
  const StatLine& H;   // home games of line k (line 1 stays empty)
  const StatLine& H2;  // home games of the replay season
  const StatLine& X;   // single-game highs of line k
  // The divisors and minimums from Yardsticks, each at least 1, so the rules can divide by them
  // without a test.
  TestYardsticks y;
  // Null when the caller built no efficiency rating; the rule that needs it then gives 0.
  const PlayerEfficiency* per;
};

using ValueFn = std::function<double(const Eval&)>;
using LineValue = std::function<double(const StatLine&)>;
using Field = std::int16_t StatLine::*;

struct Rule {
  // The part TestRuleOf hands out. While Known is false the functions below are empty and must not
  // be called.
  TestCategoryRule pub;
  ValueFn value;     // the value, or the made count of a percentage
  ValueFn attempts;  // a percentage's attempts
};

// Wraps a field of the stat line as a function. The conversion to double makes later divisions
// keep their fractions.
LineValue Fld(Field f) {
  return [f](const StatLine& l) { return static_cast<double>(l.*f); };
}
// Defensive rebounds and points are computed by StatLine and not stored in it, so Fld cannot reach
// them.
const LineValue kDef = [](const StatLine& l) { return static_cast<double>(l.DefensiveRebounds()); };
const LineValue kPts = [](const StatLine& l) { return static_cast<double>(l.Points()); };

enum class Src { S, S2, H, H2, X, Road, RoadSeason };

// Binds a statistic to the line it is read from. The road sources subtract: 900 minutes in the
// season with 500 at home give 400 on the road.
ValueFn On(Src src, LineValue v) {
  switch (src) {
    case Src::S: return [v](const Eval& e) { return v(e.S); };
    case Src::S2: return [v](const Eval& e) { return v(e.S2); };
    case Src::H: return [v](const Eval& e) { return v(e.H); };
    case Src::H2: return [v](const Eval& e) { return v(e.H2); };
    case Src::X: return [v](const Eval& e) { return v(e.X); };
    // Road counts: the replay season less the home games of line k.
    case Src::Road: return [v](const Eval& e) { return v(e.S2) - v(e.H); };
    // Road percentages: line k less its home games.
    case Src::RoadSeason: return [v](const Eval& e) { return v(e.S) - v(e.H); };
  }
  return {};
}

// Reads the counts in ShotCounts[0] whichever stat line is being ranked; k plays no part here.
ValueFn Shots(int kind) {
  return [kind](const Eval& e) { return static_cast<double>(e.p.ShotCounts[0][static_cast<std::size_t>(kind)]); };
}

// The attempts stay empty. That holds because FindTestVal calls them only for a rule with a
// percentage minimum above 0.
Rule Plain(ValueFn v) { return Rule{{.Known = true}, std::move(v), {}}; }
Rule OneDecimal(ValueFn v) { return Rule{{.Known = true, .Decimals = 1}, std::move(v), {}}; }
// The minimum is in attempts per team game and must be above 0, since FindTestVal recognises a
// percentage by it. A minimum of 5 over 82 team games asks for 410 attempts.
Rule Percent(double minimum, ValueFn made, ValueFn attempts) {
  return Rule{{.Known = true, .PercentMinimum = minimum, .Decimals = 3}, std::move(made), std::move(attempts)};
}

// The sixteen per-game and per-48 figures, in category order.
struct Figure {
  const char* name;
  LineValue value;
};
// The names are also the stems of the "/Game" and "/48" categories, so they must match the long
// names in the category table apart from case.
std::vector<Figure> Figures() {
  return {{"Minutes", Fld(&StatLine::Minutes)},
          {"Field Goals Made", Fld(&StatLine::FieldGoalsMade)},
          {"Field Goal Attempts", Fld(&StatLine::FieldGoalsAttempted)},
          {"Three Pointers Made", Fld(&StatLine::ThreesMade)},
          {"Three Point Attempts", Fld(&StatLine::ThreesAttempted)},
          {"Free Throws Made", Fld(&StatLine::FreeThrowsMade)},
          {"Free Throw Attempts", Fld(&StatLine::FreeThrowsAttempted)},
          {"Total Rebounds", Fld(&StatLine::Rebounds)},
          {"Off Rebounds", Fld(&StatLine::OffensiveRebounds)},
          {"Def Rebounds", kDef},
          {"Assists", Fld(&StatLine::Assists)},
          {"Turnovers", Fld(&StatLine::Turnovers)},
          {"Steals", Fld(&StatLine::Steals)},
          {"Blocked Shots", Fld(&StatLine::Blocks)},
          {"Personal Fouls", Fld(&StatLine::PersonalFouls)},
          {"Points", kPts}};
}

// The vocabulary by upper-case long name.
std::map<std::string, Rule> Vocabulary() {
  std::map<std::string, Rule> v;
  // Keys are stored in upper case, as Rules looks them up. Adding a name a second time replaces
  // the earlier rule.
  auto add = [&v](std::string_view name, Rule r) { v[UCase(name)] = std::move(r); };

  // The season line.
  add("Games Played", Plain(On(Src::S, Fld(&StatLine::Games))));
  add("Games Started", Plain(On(Src::S, Fld(&StatLine::GamesStarted))));
  add("Minutes", Plain(On(Src::S, Fld(&StatLine::Minutes))));
  add("Field Goals Made", Plain(On(Src::S, Fld(&StatLine::FieldGoalsMade))));
  add("Field Goal Attempts", Plain(On(Src::S, Fld(&StatLine::FieldGoalsAttempted))));
  add("Field Goal%", Percent(5, On(Src::S, Fld(&StatLine::FieldGoalsMade)), On(Src::S, Fld(&StatLine::FieldGoalsAttempted))));
  add("Three Pointers Made", Plain(On(Src::S, Fld(&StatLine::ThreesMade))));
  add("Three Point Attempts", Plain(On(Src::S, Fld(&StatLine::ThreesAttempted))));
  add("Three Point%", Percent(2, On(Src::S, Fld(&StatLine::ThreesMade)), On(Src::S, Fld(&StatLine::ThreesAttempted))));
  add("Free Throws Made", Plain(On(Src::S, Fld(&StatLine::FreeThrowsMade))));
  add("Free Throw Attempts", Plain(On(Src::S, Fld(&StatLine::FreeThrowsAttempted))));
  add("Free Throw%",
      Percent(2, On(Src::S, Fld(&StatLine::FreeThrowsMade)), On(Src::S, Fld(&StatLine::FreeThrowsAttempted))));
  add("Total Rebounds", Plain(On(Src::S, Fld(&StatLine::Rebounds))));
  add("Off Rebounds", Plain(On(Src::S, Fld(&StatLine::OffensiveRebounds))));
  add("Def Rebounds", Plain(On(Src::S, kDef)));
  add("Assists", Plain(On(Src::S, Fld(&StatLine::Assists))));
  add("Turnovers", Plain(On(Src::S, Fld(&StatLine::Turnovers))));
  add("Steals", Plain(On(Src::S, Fld(&StatLine::Steals))));
  add("Blocked Shots", Plain(On(Src::S, Fld(&StatLine::Blocks))));
  add("Personal Fouls", Plain(On(Src::S, Fld(&StatLine::PersonalFouls))));
  add("Disqualified", Plain(On(Src::S, Fld(&StatLine::Disqualifications))));
  add("Points", Plain(On(Src::S, kPts)));

  // Per game and per 48 minutes of the season line.
  for (const Figure& f : Figures()) {
    // Copied because the rules run long after this loop and its list of figures are gone.
    const LineValue value = f.value;
    // With 1640 points in 82 games this gives 20.0.
    add(std::string(f.name) + "/Game", OneDecimal([value](const Eval& e) { return value(e.S) / e.y.G; }));
    // y.F is the minutes in units of 48: 2400 minutes make 50, so 1000 points give 20.0.
    add(std::string(f.name) + "/48", OneDecimal([value](const Eval& e) { return value(e.S) / e.y.F; }));
  }

  // Single-game highs.
  add("Minutes/High", Plain(On(Src::X, Fld(&StatLine::Minutes))));
  add("Field Goals Made/High", Plain(On(Src::X, Fld(&StatLine::FieldGoalsMade))));
  add("Field Goal Attempts/High", Plain(On(Src::X, Fld(&StatLine::FieldGoalsAttempted))));
  add("Three Pointers Made/High", Plain(On(Src::X, Fld(&StatLine::ThreesMade))));
  add("Three Point Attempts/High", Plain(On(Src::X, Fld(&StatLine::ThreesAttempted))));
  add("Free Throws Made/High", Plain(On(Src::X, Fld(&StatLine::FreeThrowsMade))));
  add("Free Throw Attempts/High", Plain(On(Src::X, Fld(&StatLine::FreeThrowsAttempted))));
  add("Total Rebounds/High", Plain(On(Src::X, Fld(&StatLine::Rebounds))));
  add("Off Rebounds/High", Plain(On(Src::X, Fld(&StatLine::OffensiveRebounds))));
  add("Assists/High", Plain(On(Src::X, Fld(&StatLine::Assists))));
  add("Turnovers/High", Plain(On(Src::X, Fld(&StatLine::Turnovers))));
  add("Steals/High", Plain(On(Src::X, Fld(&StatLine::Steals))));
  add("Blocked Shots/High", Plain(On(Src::X, Fld(&StatLine::Blocks))));
  // The points high has a field of its own, one per stat line, and is not taken from the line of
  // highs.
  add("Points/High", Plain([](const Eval& e) {
        return e.k >= 1 && e.k <= 2 ? static_cast<double>(e.p.HighPoints[static_cast<std::size_t>(e.k - 1)]) : 0.0;
      }));

  // Home and road games. Counts come from the replay season; a road count is the replay season
  // less the home games, a road percentage line k less its home games.
  for (const auto& [place, counts, percentages] :
       {std::tuple{"/Home", Src::H2, Src::H}, std::tuple{"/Road", Src::Road, Src::RoadSeason}}) {
    const std::string at = place;
    add("Minutes" + at, Plain(On(counts, Fld(&StatLine::Minutes))));
    add("Field Goals Made" + at, Plain(On(counts, Fld(&StatLine::FieldGoalsMade))));
    add("Field Goal Attempts" + at, Plain(On(counts, Fld(&StatLine::FieldGoalsAttempted))));
    add("Field Goal%" + at, Percent(5, On(percentages, Fld(&StatLine::FieldGoalsMade)),
                                    On(percentages, Fld(&StatLine::FieldGoalsAttempted))));
    add("Three Pointers Made" + at, Plain(On(counts, Fld(&StatLine::ThreesMade))));
    add("Three Point Attempts" + at, Plain(On(counts, Fld(&StatLine::ThreesAttempted))));
    // The minimum is 1 attempt per team game here against 2 for the whole line. It is still
    // measured against all the team's games, not just those at home or away.
    add("Three Point%" + at,
        Percent(1, On(percentages, Fld(&StatLine::ThreesMade)), On(percentages, Fld(&StatLine::ThreesAttempted))));
    add("Free Throws Made" + at, Plain(On(counts, Fld(&StatLine::FreeThrowsMade))));
    add("Free Throw Attempts" + at, Plain(On(counts, Fld(&StatLine::FreeThrowsAttempted))));
    add("Free Throw%" + at, Percent(2, On(percentages, Fld(&StatLine::FreeThrowsMade)),
                                    On(percentages, Fld(&StatLine::FreeThrowsAttempted))));
    add("Total Rebounds" + at, Plain(On(counts, Fld(&StatLine::Rebounds))));
    add("Off Rebounds" + at, Plain(On(counts, Fld(&StatLine::OffensiveRebounds))));
    add("Def Rebounds" + at, Plain(On(counts, kDef)));
    add("Assists" + at, Plain(On(counts, Fld(&StatLine::Assists))));
    add("Turnovers" + at, Plain(On(counts, Fld(&StatLine::Turnovers))));
    add("Steals" + at, Plain(On(counts, Fld(&StatLine::Steals))));
    add("Blocked Shots" + at, Plain(On(counts, Fld(&StatLine::Blocks))));
    add("Personal Fouls" + at, Plain(On(counts, Fld(&StatLine::PersonalFouls))));
    const ValueFn points = On(counts, kPts);
    const ValueFn games = On(counts, Fld(&StatLine::Games));
    add("Points" + at, Plain(points));
    // Divides by at least 1, so a player without games at that place gets his point count over 1
    // instead of a division by zero.
    add("Avg" + at, OneDecimal([points, games](const Eval& e) { return points(e) / std::max(1.0, games(e)); }));
  }

  // Shot kinds of the replay season: attempts, made, percentage, points a game.
  struct Kind {
    const char* name;
    // Places in ShotCounts[0]. In the list below the made shots of a kind sit 8 places after its
    // attempts, as 3 and 11 for Drive.
    int attempts, made;
    double minimum;
  };
  for (const Kind& kind : {Kind{"Inside", 0, 8, 2}, Kind{"Outside", 1, 9, 2}, Kind{"Fastbreak", 4, 12, 2},
                           Kind{"Drive", 3, 11, 2}, Kind{"Off-Reb", 5, 13, 1}}) {
    const std::string n = kind.name;
    const ValueFn made = Shots(kind.made);
    add(n + " Attempts", Plain(Shots(kind.attempts)));
    add(n + " Made", Plain(made));
    add(n + " Percentage", Percent(kind.minimum, made, Shots(kind.attempts)));
    // Counts two points for each made shot of these kinds.
    add(n + " Pts/Game", OneDecimal([made](const Eval& e) { return 2 * made(e) / e.y.G; }));
  }

  add("Double-Double", Plain([](const Eval& e) { return static_cast<double>(e.p.DoubleDoubles); }));
  add("Triple-Double", Plain([](const Eval& e) { return static_cast<double>(e.p.TripleDoubles); }));
  add("Quad-Double", Plain([](const Eval& e) { return static_cast<double>(e.p.QuadDoubles); }));
  // Tendex counts only for a player of at least 15 minutes a game on the line.
  add("Tendex", Plain([](const Eval& e) {
        // The tiny addend keeps a line without games from dividing by zero; its average comes out
        // far below 15 and the value is 0.
        if (e.S.Minutes / (e.S.Games + 0.000001) < 15) return 0.0;
        return TendexPer48(e.S);
      }));
  add("Player Efficiency Rating", Plain([](const Eval& e) {
        // The result is indexed by the stat line, so k is checked together with the missing
        // rating.
        if (!e.per || e.k < 1 || e.k > 2) return 0.0;
        return e.per->Rate(e.p, "DATA")[static_cast<std::size_t>(e.k)];
      }));
  return v;
}

bool EndsWith(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.ends_with(end); }

// The rules by category number, made once from the long names.
const std::array<Rule, kStatCategoryCount>& Rules() {
  // Built on the first call and kept until the program ends, so references into the table stay
  // valid.
  static const std::array<Rule, kStatCategoryCount> rules = [] {
    std::array<Rule, kStatCategoryCount> out{};
    const std::map<std::string, Rule> vocabulary = Vocabulary();
    for (int n = 1; n < kStatCategoryCount; ++n) {
      const std::string name = UCase(RTrim(StatCategoryName(n)));
      // Unnamed categories, and names the vocabulary lacks, keep a rule that is not Known;
      // FindTestVal gives 0 for them.
      if (name.empty()) continue;
      Rule& r = out[static_cast<std::size_t>(n)];
      if (const auto it = vocabulary.find(name); it != vocabulary.end()) r = it->second;
      // Set after the copy from the vocabulary, which would overwrite it. It marks the categories
      // that also require enough games played.
      r.pub.GamesRule = EndsWith(name, "/GAME") || EndsWith(name, "/48");
    }
    return out;
  }();
  return rules;
}

// Lives as long as the program, so TestRuleOf can return a reference to it for any number outside
// the table.
const TestCategoryRule kUnknownRule{};

std::string Rank2(int r) { return Right("  " + Str(r), 2); }
// Right keeps the last w characters, so columns stay aligned but a number wider than its column
// loses its leading digits.
std::string Num(double v, int w) { return Right("   " + Str(v), w); }
std::string Count(int v, int w) { return Right("   " + Str(v), w); }
std::string Average(double v) { return Right("   " + Format(v, "##.0"), 5); }

// Takes 16 characters: 12 for the name, a blank and 3 for the team. A team number outside the
// table prints as three blanks.
std::string NameAndTeam(const PlayerRecord& p, const League& league) {
  const TeamRecord* t = TeamOf(league, p.TeamNumber);
  return FixedText(Left(p.ShortName, 12), 12) + " " + FixedText(t ? t->Abbreviation : "", 3);
}

enum class ValueForm { Count, Rate, Ratio };

// Later tests override earlier ones. The tests on the start of the name catch percentages with a
// suffix: "Field Goal%/Home" does not end in "%" but is still a Ratio.
ValueForm FormOf(std::string_view name) {
  const std::string u = UCase(name);
  ValueForm form = ValueForm::Count;
  if (EndsWith(u, "/48") || EndsWith(u, "/GAME")) form = ValueForm::Rate;
  if (EndsWith(u, "%") || EndsWith(u, "PERCENTAGE")) form = ValueForm::Ratio;
  for (std::string_view start : {"Field Goal%", "Free Throw%", "Three Point%"})
    if (name.starts_with(start)) form = ValueForm::Ratio;
  for (std::string_view start : {"Tendex", "Player Efficiency Rating"})
    if (name.starts_with(start)) form = ValueForm::Rate;
  return form;
}

std::string SubValue(double v, ValueForm form) {
  switch (form) {
    case ValueForm::Rate: return Average(v) + " ";
    case ValueForm::Count: return Num(v, 5) + " ";
    case ValueForm::Ratio: {
      std::string s = LTrim(Format(v, "#.000"));
      // Pads a short ratio with zeros to four characters, the width of a value such as .457.
      if (s.size() < 4) s.append(4 - s.size(), '0');
      return s;
    }
  }
  return {};
}

// The columns must agree with those PrintLeaders writes for the same display; a display outside
// 1..5 has no heading.
const char* MainHeading(int display) {
  switch (display) {
    case 1: return " G    FG    FT   Pts   Avg";
    case 2: return " G   Off   Def   Tot   Avg";
    case 3: return " G   Ast   Avg";
    case 4: return " G    ST   Avg";
    case 5: return " G    BK   Avg";
  }
  return "";
}

// Ranking entries number players from 1. Index 0 marks an empty place and must be skipped before
// this is called.
const PlayerRecord& PlayerAt(BoardPlayers players, int index) { return players[static_cast<std::size_t>(index - 1)]; }

// A team number outside the table simply does not take part, so players with odd numbers need no
// check of their own.
bool TakesPart(const BoardTeams& teams, int team) {
  return team >= 0 && team < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(team)] == 1;
}

}  // namespace

BoardPlayers DatabasePlayers(const League& league) {
  // The count is limited both by the stored player count, with a negative one read as 0, and by
  // the rows that exist after row 0.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(league.PlayerCount, 0)),
                                              league.PlayerDatabase.empty() ? 0 : league.PlayerDatabase.size() - 1);
  if (n == 0) return {};
  // Starts at row 1, so player number n stands at position n - 1.
  return BoardPlayers(league.PlayerDatabase.data() + 1, n);
}

// ---- the vocabulary ----

double RoundThree(double v) { return Val(Format(v, "#.##0")); }
// Rounds by way of the printed form, so values are ranked as they are shown: 23.44 and 23.41 both
// become 23.4 and tie.
double RoundOne(double v) { return Val(Format(v, "#0.0")); }

// Works out the three measures the rules divide by or compare with: the player's games, his team's
// games and his minutes in units of 48.
TestYardsticks Yardsticks(const PlayerRecord& p, int k, const League& league) {
  TestYardsticks y;
  const StatLine& s = LineOf(p.Stats, k);
  y.G = std::max(1.0, static_cast<double>(s.Games));
  double t = 0;
  if (k == 1) {
    // The real line is measured against a full schedule: 30 games for a college team, otherwise
    // the games in the era row of the player's season.
    t = CollegeTeam(league, p.TeamNumber) ? 30 : EraRow(league.ProEraTable, p.SeasonYear).Games;
  } else if (p.TeamNumber >= 0 && p.TeamNumber <= kLeagueTeamSlots) {
    const TeamRecord* team = TeamOf(league, p.TeamNumber);
    // The replay line counts the games the team has played so far. A player without a league team
    // keeps 0, which the next step raises to 1.
    if (team) t = team->Wins + team->Losses;
  }
  y.T = std::max(1.0, t);
  y.F = std::max(1.0, s.Minutes / 48.0);
  return y;
}

const TestCategoryRule& TestRuleOf(int number) {
  if (number < 0 || number >= kStatCategoryCount) return kUnknownRule;
  return Rules()[static_cast<std::size_t>(number)].pub;
}

double FindTestVal(int category, const PlayerRecord& p, int k, const League& league, const PlayerEfficiency* per) {
  if (category < 1 || category >= kStatCategoryCount || k < 1 || k > 2) return 0;
  const Rule& rule = Rules()[static_cast<std::size_t>(category)];
  // An unknown rule holds empty functions, and calling one would throw.
  if (!rule.pub.Known) return 0;
  // The values follow the order of Eval's declaration. Many are references to the same type, so a
  // swap would compile and read the wrong line.
  const Eval e{p,
               k,
               LineOf(p.Stats, k),
               LineOf(p.Stats, 2),
               LineOf(p.HomeStats, k),
               LineOf(p.HomeStats, 2),
               p.HighStats[static_cast<std::size_t>(k - 1)],
               Yardsticks(p, k, league),
               per};
  double v = 0;
  if (rule.pub.PercentMinimum > 0) {
    const double made = rule.value(e), attempts = rule.attempts(e);
    v = RoundThree(Percentage(made, attempts));
    // Too few attempts turn the percentage into 0: three pointers need 2 per team game, so 164
    // over 82 games.
    if (attempts < rule.pub.PercentMinimum * e.y.T) v = 0;
  } else {
    v = rule.value(e);
    if (rule.pub.Decimals == 1) v = RoundOne(v);
  }
  // Per-game and per-48 values need three quarters of the team's games: of 82 that is 61.5, so 62
  // games count and 61 do not.
  if (rule.pub.GamesRule && e.S.Games < 0.75 * e.y.T) v = 0;
  return v;
}

// ---- the board definitions ----

LeaderBoardDefinition BoardDefinition(const SettingsRecord& r, int board) {
  LeaderBoardDefinition d;
  d.Number = std::clamp(board, 1, kCustomBoards);
  d.Name = RTrim(r.LeaderBoardNames[static_cast<std::size_t>(d.Number)]);
  for (int c = 1; c <= kBoardColumns; ++c) {
    // The table is indexed by column first and board second. A category out of range becomes 0,
    // which means an empty column.
    const int v = r.LeaderBoardColumns[static_cast<std::size_t>(c)][static_cast<std::size_t>(d.Number)];
    d.Columns[static_cast<std::size_t>(c)] = v < 0 || v > kHighestTestCategory ? 0 : v;
  }
  d.MainDisplay = r.LeaderBoardMainDisplay[static_cast<std::size_t>(d.Number)];
  d.MainList = r.LeaderBoardMainList[static_cast<std::size_t>(d.Number)];
  d.SubList = r.LeaderBoardSubList[static_cast<std::size_t>(d.Number)];
  return d;
}

// The position in the list is the value stored for the main display, so the order must not change.
const std::array<std::string, 6>& MainDisplayNames() {
  static const std::array<std::string, 6> names{"None",          "Scoring Average", "Rebound Average",
                                                "Assist Average", "Steal Average",   "Block Average"};
  return names;
}

// Position n stands for 5 * n places, which is how the report turns the stored value into a
// length.
const std::array<std::string, 11>& ListLengthNames() {
  static const std::array<std::string, 11> names{"None",   "Top 5",  "Top 10", "Top 15", "Top 20", "Top 25",
                                                 "Top 30", "Top 35", "Top 40", "Top 45", "Top 50"};
  return names;
}

const std::array<std::string, 2>& StatLineNames() {
  static const std::array<std::string, 2> names{"Real Stats", "Replay Stats"};
  return names;
}

std::vector<KeyEntry> KeyListEntries() {
  // "Delete" carries category 0, so placing it in a grid cell empties the cell.
  std::vector<KeyEntry> out{{"Delete", 0}};
  auto add = [&out](int from, int to) {
    for (int n = from; n <= to; ++n)
      if (!RTrim(StatCategoryName(n)).empty()) out.push_back({RTrim(StatCategoryName(n)), n});
  };
  // Only these two ranges are offered, and numbers without a name are left out. Each entry
  // therefore carries its category number, as its position does not tell it.
  add(1, 199);
  add(251, 299);
  return out;
}

// Entry 0 takes all the league's teams, any other entry the teams whose division has that number.
// Place 0 of the result stays 0, so a player with team number 0 never takes part.
BoardTeams TeamsOfEntry(int entry, const League& league) {
  BoardTeams teams{};
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (entry == 0 || league.Structure.TeamDivisions[static_cast<std::size_t>(t)] == entry)
      teams[static_cast<std::size_t>(t)] = 1;
  return teams;
}

// ---- the ranking ----

void LeaderRanking::Insert(int index, double value) {
  // The list is kept in falling order at a fixed length, so a value that does not beat the last
  // place is dropped at once.
  if (entries_.empty() || !(value > entries_.back().Value)) return;
  auto at = entries_.begin();
  while (at->Value >= value) ++at;  // stops at the last place at the latest
  // Equal values keep their order of arrival: inserting 25 into 30, 25, 20 gives 30, 25, 25, and
  // the 20 falls off the end.
  entries_.insert(at, LeaderEntry{index, value});
  entries_.pop_back();
}

double PrimaryTeamGames(const PlayerRecord& p, int k, const League& league) {
  const int team = p.TeamNumber;
  double tm = 0;
  // Free agents and years outside this range skip the era lookup.
  if (team != kFreeAgentTeam && p.SeasonYear >= 1 && p.SeasonYear <= 2099)
    tm = CollegeTeam(league, team) ? 30 : EraRow(league.ProEraTable, p.SeasonYear).Games * 0.85 + 1;
  // Replaces the figure above for a player without a league team, so that a single game is enough
  // for him.
  if (team < 1 || team > kLeagueTeamSlots) {
    tm = 1;
  } else if (k == 2) {
    const TeamRecord* t = TeamOf(league, team);
    // Replay games grow with the season: after 10 team games this gives 11, and 70 percent of that
    // asks for 8 games.
    tm = t->Wins + t->Losses + 1;
  }
  return tm;
}

// Ranks by the plain average of the display. Unlike FindTestVal it does not round, so two players
// shown with the same average can still differ in rank.
LeaderRanking BuildMain(int display, int length, int k, const BoardTeams& teams, BoardPlayers players,
                        const League& league) {
  LeaderRanking list(length);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    const StatLine& s = LineOf(p.Stats, k);
    if (!TakesPart(teams, p.TeamNumber)) continue;
    // A season year below 1 has no era row to measure by: left out, as the secondary lists do.
    if (p.SeasonYear < 1 || p.SeasonYear > 2050) continue;
    // Leaves out lines with negative attempts or with more than 5000 field goal attempts.
    if (s.FieldGoalsAttempted < 0 || s.FreeThrowsAttempted < 0 || s.FieldGoalsAttempted > 5000) continue;
    // Besides the games minimum, this keeps lines with 0 games away from the divisions below.
    if (s.Games == 0 || s.Games < 0.7 * PrimaryTeamGames(p, k, league)) continue;
    double v = 0;
    switch (display) {
      case 1: v = static_cast<double>(s.Points()) / s.Games; break;
      case 2: v = static_cast<double>(s.Rebounds) / s.Games; break;
      case 3: v = static_cast<double>(s.Assists) / s.Games; break;
      case 4: v = static_cast<double>(s.Steals) / s.Games; break;
      case 5: v = static_cast<double>(s.Blocks) / s.Games; break;
      // This continues the loop over the players, so an unknown display leaves the list without
      // entries.
      default: continue;
    }
    // The position counts from 1 because index 0 marks an empty place in a ranking.
    list.Insert(static_cast<int>(i) + 1, v);
  }
  return list;
}

std::vector<LeaderRanking> BuildSubs(const LeaderBoardDefinition& board, int length, int k, const BoardTeams& teams,
                                     BoardPlayers players, const League& league) {
  // Place 0 is unused, so a list has the same number as its column. Columns without a category
  // keep a default list.
  std::vector<LeaderRanking> lists(kBoardColumns + 1);
  bool rates = false;
  for (int c = 1; c <= kBoardColumns; ++c) {
    const int category = board.Columns[static_cast<std::size_t>(c)];
    if (category != 0) lists[static_cast<std::size_t>(c)] = LeaderRanking(length);
    // Only this category makes the efficiency rating necessary; for the others FindTestVal gets
    // null.
    if (category == 281) rates = true;
  }
  // The efficiency rating adds up the league once for the whole list.
  std::optional<PlayerEfficiency> per;
  if (rates) per.emplace(league);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = players[i];
    if (!TakesPart(teams, p.TeamNumber) || p.SeasonYear < 1 || p.SeasonYear > 2050) continue;
    for (int c = 1; c <= kBoardColumns; ++c) {
      const int category = board.Columns[static_cast<std::size_t>(c)];
      if (category == 0) continue;
      // A player who misses a category's minimum is still offered, with the value 0 from
      // FindTestVal.
      lists[static_cast<std::size_t>(c)].Insert(static_cast<int>(i) + 1,
                                                FindTestVal(category, p, k, league, per ? &*per : nullptr));
    }
  }
  return lists;
}

// ---- the layout ----

void PrintLeaders(ReportWriter& out, int display, int k, const LeaderRanking& list, BoardPlayers players,
                  const League& league) {
  out.Print("   " + MainDisplayNames()[static_cast<std::size_t>(std::clamp(display, 0, 5))]).Tab(25);
  out.Print(MainHeading(display)).EndLine();
  for (int r = 1; r <= list.Length(); ++r) {
    const LeaderEntry& e = list.At(r);
    // Empty places remain when fewer players qualify than the list is long; they print nothing.
    if (e.Index == 0) continue;
    const PlayerRecord& p = PlayerAt(players, e.Index);
    const StatLine& s = LineOf(p.Stats, k);
    std::string line = Rank2(r) + " " + NameAndTeam(p, league) + "  " + Count(s.Games, 5) + " ";
    // The columns between the games and the average, in the order of MainHeading for the same
    // display.
    switch (display) {
      case 1:
        line += Count(s.FieldGoalsMade, 5) + " " + Count(s.FreeThrowsMade, 5) + " " + Count(s.Points(), 5) + " ";
        break;
      case 2:
        line += Count(s.OffensiveRebounds, 5) + " " + Count(s.DefensiveRebounds(), 5) + " " +
                Count(s.Rebounds, 5) + " ";
        break;
      case 3: line += Count(s.Assists, 5) + " "; break;
      case 4: line += Count(s.Steals, 5) + " "; break;
      case 5: line += Count(s.Blocks, 5) + " "; break;
    }
    out.Print(line + Average(e.Value)).EndLine();
  }
}

void PrintSubs(ReportWriter& out, const LeaderBoardDefinition& board, const std::vector<LeaderRanking>& lists,
               BoardPlayers players, const League& league) {
  for (int section = 1; section <= kBoardSections; ++section) {
    // The first of the section's three columns: section 1 starts at 1, section 2 at 4.
    const int c = 3 * section - 2;
    std::array<int, 3> category{};
    for (int q = 0; q < 3; ++q) category[static_cast<std::size_t>(q)] = board.Columns[static_cast<std::size_t>(c + q)];
    // The sum is 0 only if all three are empty, because BoardDefinition leaves no negative
    // category.
    if (category[0] + category[1] + category[2] == 0) continue;
    // Ends a line the last rank left open, or writes the empty line between sections.
    out.EndLine();
    out.Print("   " + StatCategoryName(category[0])).Tab(32).Print(StatCategoryName(category[1]));
    out.Tab(61).Print(StatCategoryName(category[2])).EndLine();
    int rows = 0;
    // The section is as deep as its longest list, and shorter lists are skipped row by row below.
    for (int q = 0; q < 3; ++q) rows = std::max(rows, lists[static_cast<std::size_t>(c + q)].Length());
    for (int r = 1; r <= rows; ++r)
      for (int q = 0; q < 3; ++q) {
        const LeaderRanking& list = lists[static_cast<std::size_t>(c + q)];
        if (r > list.Length() || list.At(r).Index == 0) continue;
        const LeaderEntry& e = list.At(r);
        // The lists start at columns 1, 29 and 58. The headings at 32 and 61 stand three further
        // in, past the rank and its blank.
        out.Tab(q == 0 ? 1 : 29 * q);
        out.Print(Rank2(r) + " " + NameAndTeam(PlayerAt(players, e.Index), league) + "  ");
        out.Print(SubValue(e.Value, FormOf(StatCategoryName(category[static_cast<std::size_t>(q)]))));
        // Only the third list ends the line. If it has no entry for the last rank, the line stays
        // open until the next section or Lines closes it.
        if (q == 2) out.EndLine();
      }
  }
}

namespace {

std::vector<std::string> Lines(ReportWriter& out) {
  // The loop below collects only text that ends in a line break, so an open last line would be
  // lost without this.
  if (out.Column() > 1) out.EndLine();
  const std::string text = out.Take();
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

}  // namespace

// Gives the secondary sections alone, without title or main list. The stored list length counts in
// fives: 3 means 15 places.
std::vector<std::string> BuildLeaderBoardSections(const LeaderBoardDefinition& board, int statLine,
                                                  const BoardTeams& teams, BoardPlayers players,
                                                  const League& league) {
  ReportWriter out;
  PrintSubs(out, board, BuildSubs(board, 5 * board.SubList, statLine, teams, players, league), players, league);
  return Lines(out);
}

std::vector<std::string> CustomLeaderReportLines(const LeaderBoardDefinition& board, int statLine,
                                                 const BoardTeams& teams, BoardPlayers players,
                                                 const League& league) {
  ReportWriter out;
  out.Print(std::string("   ") + kCustomLeadersTitle).EndLine();
  out.EndLine();
  // Display 0 means no main list. The check also drops stored values that have no heading.
  if (board.MainDisplay >= 1 && board.MainDisplay <= 5)
    PrintLeaders(out, board.MainDisplay, statLine,
                 BuildMain(board.MainDisplay, 5 * board.MainList, statLine, teams, players, league), players, league);
  // A length of 0 skips the sections and spares the pass over all the players.
  if (board.SubList != 0)
    PrintSubs(out, board, BuildSubs(board, 5 * board.SubList, statLine, teams, players, league), players, league);
  return Lines(out);
}

// ---- the window's rules ----

void CustomBoardsModel::Load() {
  // Starts with category 0 in hand, so a left press before a category is picked empties the cell.
  key_ = 0;
  board_ = std::clamp<int>(r_.LeaderBoardNumber, 1, kCustomBoards);
  // The record stores 1 or 2 while the selection takes a list position from 0; any other stored
  // value falls back to the real line.
  SelectStatLine(r_.LeaderStatSet == 1 || r_.LeaderStatSet == 2 ? r_.LeaderStatSet - 1 : 0);
  SelectTeams(ListedTeamChoice(r_.LeaderBoardTeam, league_.RulesRecord));
  const auto b = static_cast<std::size_t>(board_);
  // Has to come before SelectBoard: there ShowBoard would turn the same bad value into 0, no list,
  // whereas loading turns it into 1, the top 5.
  if (r_.LeaderBoardSubList[b] > 10) r_.LeaderBoardSubList[b] = 1;
  SelectBoard(board_ - 1);
}

int CustomBoardsModel::TeamEntry() const { return r_.LeaderBoardTeam; }

std::vector<std::string> CustomBoardsModel::BoardListEntries() const {
  std::vector<std::string> out;
  for (int b = 1; b <= kCustomBoards; ++b)
    out.push_back(CStr(b) + " " + FixedText(r_.LeaderBoardNames[static_cast<std::size_t>(b)], 20));
  return out;
}

std::vector<std::string> CustomBoardsModel::BareBoardNames() const {
  std::vector<std::string> out;
  for (int b = 1; b <= kCustomBoards; ++b) out.push_back(FixedText(r_.LeaderBoardNames[static_cast<std::size_t>(b)], 20));
  return out;
}

std::vector<std::string> CustomBoardsModel::TeamListEntries() const {
  // Stands at position 0, the entry TeamsOfEntry reads as every team.
  std::vector<std::string> out{"All Teams"};
  for (const std::string& name : league_.RulesRecord.DivisionNames) out.push_back(RTrim(name));
  return out;
}

int CustomBoardsModel::ShownMainDisplay() const { return r_.LeaderBoardMainDisplay[static_cast<std::size_t>(board_)]; }
int CustomBoardsModel::ShownMainList() const { return r_.LeaderBoardMainList[static_cast<std::size_t>(board_)]; }
int CustomBoardsModel::ShownSubList() const { return r_.LeaderBoardSubList[static_cast<std::size_t>(board_)]; }

std::string CustomBoardsModel::FrameCaption() const {
  return "Current Leader Report:" + RTrim(r_.LeaderBoardNames[static_cast<std::size_t>(board_)]);
}

std::string CustomBoardsModel::GridCell(int section, int place) const {
  // Section and place both count from 1: section 2, place 3 is column 3 + 3 = 6.
  return StatCategoryName(Board().Columns[static_cast<std::size_t>(3 * (section - 1) + place)]);
}

// Corrects the settings record itself and not just the display, so the repaired values are what a
// later save stores.
void CustomBoardsModel::ShowBoard() {
  const auto b = static_cast<std::size_t>(board_);
  // Every list shows the board's own choice; a stored value out of range shows as the lists'
  // defaults.
  if (r_.LeaderBoardSubList[b] > 10) r_.LeaderBoardSubList[b] = 0;
  if (r_.LeaderBoardMainList[b] > 10) r_.LeaderBoardMainList[b] = 1;
  if (r_.LeaderBoardMainDisplay[b] > 5) r_.LeaderBoardMainDisplay[b] = 1;
  for (int c = 1; c <= kBoardColumns; ++c) {
    // A reference into the record, so the assignment below changes the stored column.
    std::int16_t& v = r_.LeaderBoardColumn(board_, c);
    if (v < 0 || v > kHighestTestCategory) v = 0;
  }
}

// Takes a list position from 0 and keeps the board number from 1. The member and the record are
// set together, so the board is remembered.
void CustomBoardsModel::SelectBoard(int listIndex) {
  board_ = std::clamp(listIndex + 1, 1, kCustomBoards);
  r_.LeaderBoardNumber = static_cast<std::uint8_t>(board_);
  ShowBoard();
}

void CustomBoardsModel::Rename(std::string_view text) {
  // Names are kept at a fixed 20 characters; readers cut the trailing blanks where they matter.
  r_.LeaderBoardNames[static_cast<std::size_t>(board_)] = FixedText(text, 20);
  SelectBoard(board_ - 1);
}

void CustomBoardsModel::SetMainDisplay(int index) {
  // Clamped before the narrowing to a byte, so -1 becomes 0 and not 255.
  r_.LeaderBoardMainDisplay[static_cast<std::size_t>(board_)] = static_cast<std::uint8_t>(std::clamp(index, 0, 5));
}
void CustomBoardsModel::SetMainList(int index) {
  r_.LeaderBoardMainList[static_cast<std::size_t>(board_)] = static_cast<std::uint8_t>(std::clamp(index, 0, 10));
}
void CustomBoardsModel::SetSubList(int index) {
  r_.LeaderBoardSubList[static_cast<std::size_t>(board_)] = static_cast<std::uint8_t>(std::clamp(index, 0, 10));
}

void CustomBoardsModel::SelectTeams(int entry) {
  entry = std::clamp(entry, 0, 36);
  // The team table and the stored entry change together. The report reads the table, so setting
  // only the entry would leave the old teams in it.
  teams_ = TeamsOfEntry(entry, league_);
  r_.LeaderBoardTeam = static_cast<std::uint8_t>(entry);
}

void CustomBoardsModel::SelectStatLine(int listIndex) {
  statLine_ = std::clamp(listIndex + 1, 1, 2);
  r_.LeaderStatSet = static_cast<std::uint8_t>(statLine_);
}

// The right to edit is tested first, so a press outside the grid is also Refused while editing is
// barred. Left stores the category in hand, Right empties the cell.
BoardEdit CustomBoardsModel::GridPress(int section, int place, GridButton button) {
  if (!MayEdit()) return BoardEdit::Refused;
  if (section < 1 || section > kBoardSections || place < 1 || place > 3) return BoardEdit::Ignored;
  // Section 2, place 1 gives 6 + 1 - 3 = 4, the same numbering PrintSubs reads.
  const int c = section * 3 + place - 3;
  switch (button) {
    case GridButton::Left: r_.LeaderBoardColumn(board_, c) = static_cast<std::int16_t>(key_); break;
    case GridButton::Right: r_.LeaderBoardColumn(board_, c) = 0; break;
    case GridButton::Other: return BoardEdit::Ignored;
  }
  return BoardEdit::Changed;
}

BoardEdit CustomBoardsModel::ClearGrid() {
  if (!MayEdit()) return BoardEdit::Refused;
  // Clears the columns of the selected board only; its name and list lengths stay.
  for (int c = 1; c <= kBoardColumns; ++c) r_.LeaderBoardColumn(board_, c) = 0;
  return BoardEdit::Changed;
}

std::vector<std::string> CustomBoardsModel::ReportLines(BoardPlayers players) const {
  return CustomLeaderReportLines(Board(), statLine_, teams_, players, league_);
}

CustomReportOutcome WriteCustomLeaderReport(Session& s, const CustomBoardsModel& model, BoardPlayers players) {
  CustomReportOutcome out;
  // A refusal returns before anything is saved or written, and carries its reason in the message.
  if (model.ReportRefused()) {
    out.Message = kRealStatsRefusal;
    return out;
  }
  // Saves the settings first, so the board choices behind the report are stored along with it.
  SaveSetup(s.settings, s.league);
  WriteReportFile(s.league, model.ReportLines(players));
  s.game.ReportKind = kCustomLeadersReportKind;
  out.Written = true;
  return out;
}

}  // namespace zo
