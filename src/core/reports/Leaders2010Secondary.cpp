// The older leader boards' secondary ladder with its special categories, and the LEADERS report.
#include "reports/Leaders2010.h"

#include <algorithm>
#include <functional>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/RecordFile.h"
#include "data/NumText.h"
#include "data/TeamRecord.h"
#include "reports/Leaders2010Rows.h"
#include "reports/Tendex.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

using namespace leaders2010;

namespace {

// The length test comes first because a text shorter than the ending would make the subtraction
// wrap round and substr throw.
bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The quantity of a statistic name of the regular families; nothing for another name.
std::optional<int> Quantity(std::string_view x, const StatLine& s) {
  // The match is exact and case-sensitive, on the name left after any "/Game", "/Home", "/Road" or
  // game-length ending has been stripped. The same function reads season and home lines, which is
  // how the road figures are made by subtraction.
  if (x == "Minutes") return s.Minutes;
  if (x == "FGM") return s.FieldGoalsMade;
  if (x == "FTM") return s.FreeThrowsMade;
  if (x == "3PM") return s.ThreesMade;
  if (x == "Turnovers") return s.Turnovers;
  if (x == "Personal Fouls") return s.PersonalFouls;
  if (x == "Assists") return s.Assists;
  if (x == "Steals") return s.Steals;
  if (x == "Blocks") return s.Blocks;
  if (x == "Off Reb") return s.OffensiveRebounds;
  if (x == "Def Reb") return s.DefensiveRebounds();
  if (x == "Tot Reb") return s.Rebounds;
  if (x == "FGA") return s.FieldGoalsAttempted;
  if (x == "3PA") return s.ThreesAttempted;
  if (x == "FTA") return s.FreeThrowsAttempted;
  if (x == "Pts") return s.Points();
  // An unknown name leaves the caller's value unset, so the player's key stays 0 and he is not
  // listed.
  return std::nullopt;
}

// The scale multiplies a value into its sort key and divides it out again for display. A "PER"
// value of 8.5 has the key 170 and is shown from 170 / 20.
struct KindFormat {
  double scale;
  std::string_view pattern;
};
KindFormat FormatOfKind(std::string_view kind) {
  if (kind == "PER") return {20, "##0.0"};
  if (kind == "%") return {1000, "##.000"};
  if (kind == "BLOCK%") return {100, "##0.0"};
  if (kind == "FREE THROW RATE") return {20, "##.000"};
  if (kind == "PLAYER-PER") return {1, "#0.0"};
  if (kind == "OPP FG%") return {1, "#.000"};
  // Every kind without a pattern of its own, "TOTAL" among them, is shown as a whole number.
  return {1, "###0"};
}

// Copies one stored single-game list in its stored order. There is no sorting, rank number or team
// filter here, and the caller's row setting is not applied.
std::vector<std::string> HighLines(std::string_view category, const Top40Record& top40) {
  static constexpr std::pair<std::string_view, int> kLists[] = {
      {"Rebounds-High", 2}, {"Assists-High", 3}, {"Steals-High", 4}, {"Blocks-High", 5},
      {"Turnovers-High", 10}, {"Game Score-High", 6}, {"FGA-High", 11}, {"FGM-High", 7},
      {"3PA-High", 13}, {"3PM-High", 8}, {"FTA-High", 12}, {"FTM-High", 9}};
  // 0 means that no list carries this name, and the result is then empty.
  int category13 = 0;
  for (const auto& [name, c] : kLists)
    if (name == category) category13 = c;
  std::vector<std::string> lines;
  if (category13 == 0) return lines;
  const bool gameScore = category == "Game Score-High";
  for (int r = 1; r <= kTop40Ranks; ++r) {
    double v = 0;
    std::string name, game;
    // List 13 has arrays of its own, indexed by rank - 1. The others share one set of arrays,
    // reached through Top40Record::Index.
    if (category13 == 13) {
      const std::size_t at = static_cast<std::size_t>(r - 1);
      v = top40.ThreeAttemptValues[at], name = top40.ThreeAttemptNames[at], game = top40.ThreeAttemptTexts[at];
    } else {
      const std::size_t at = Top40Record::Index(category13, r);
      v = top40.Values[at], name = top40.PlayerNames[at], game = top40.GameTexts[at];
    }
    // Places without a positive value are skipped and the lines after them close up, so a line's
    // position need not be its stored rank.
    if (!(v > 0)) continue;
    const std::string tail = PadCut(Mid(game, 5, 12), 12);
    // Both forms start the three-character piece of the game text in the same column: 14 + 1
    // characters for game scores, 13 + 2 for the rest. Game scores keep one decimal, the others
    // are right-aligned in three characters.
    if (gameScore)
      lines.push_back(PadCut(name, 14) + " " + PadCut(game, 3) + "  " + Format(v, "##0.0") + " " + tail);
    else
      lines.push_back(PadCut(name, 13) + "  " + PadCut(game, 3) + "  " + RightIn(Trim(CStr(v)), 3) + " " + tail);
  }
  return lines;
}

// ---- the special categories ----

// The categories read from counters the play engine keeps for the replay season only (the
// opponents' shooting, the chance and base counters, the shot kinds, plus/minus, the streaks,
// double-doubles and flagrant fouls): the real season has no such values, so with the real
// line they list nobody.
bool ReplayOnlyCategory(std::string_view c) {
  static constexpr std::string_view kNames[] = {
      "Opp FG%", "Block%", "Offense Reb%", "Defense Reb%", "Inside%", "Outside%", "Drive%", "Fastbreak%",
      "Inside Pts/G", "Outside Pts/G", "Drive Pts/G", "Fastbreak Pts/G", "Off Reb Pts/G", "Long FT Streak",
      "Current FT Streak", "Long FG Streak", "Current FG Streak", "Double-Double", "Triple-Double", "Flagrant Fouls"};
  // Comparing ten characters catches the total as well as the per-game-length form, such as
  // "Plus/Minus/48".
  if (c.substr(0, 10) == "Plus/Minus") return true;
  return std::find(std::begin(kNames), std::end(kNames), c) != std::end(kNames);
}

// Decides whether SpecialKey or the ordinary statistic families work out a category. The
// per-length plus/minus counts only with the league's own game length: in a 48-minute league
// "Plus/Minus/48" is special and "Plus/Minus/40" is not. A name added to SpecialKey must be added
// here too, or it is never sent there.
bool SpecialCategory(std::string_view c, std::string_view suffix) {
  static constexpr std::string_view kNames[] = {
      "Plus/Minus", "Opp FG%", "Block%", "Tendex", "Player Efficiency", "Two Point%", "Effective%", "Points/FGA",
      "Free Throw Rate", "Points/36", "Inside%", "Outside%", "Drive%", "Fastbreak%", "Inside Pts/G",
      "Outside Pts/G", "Drive Pts/G", "Fastbreak Pts/G", "Off Reb Pts/G", "Game MVP", "Long FT Streak",
      "Current FT Streak", "Long FG Streak", "Current FG Streak", "Technicals", "Double-Double", "Triple-Double",
      "Dunks", "Offense Reb%", "Defense Reb%", "FG%", "F3%", "3P%", "2P%", "FT%", "Flagrant Fouls"};
  if (c.substr(0, 10) == "Plus/Minus" && c.substr(10) == suffix) return true;
  return std::find(std::begin(kNames), std::end(kNames), c) != std::end(kNames);
}

// Shot kinds of `PlayerRecord.ShotCounts`: attempts, and makes eight places on.
struct ShotKind {
  std::string_view Percent, Points;
  // Position in the first row of ShotCounts. Drives, for example, have their attempts at 3 and
  // their makes at 11.
  int Attempts;
  // Multiplied by the season games of his team, not by his own: at 2.5 and 82 team games he needs
  // 205 attempts.
  double PerSeasonGame;  // attempts a season game a player needs for the percentage
};
constexpr ShotKind kShotKinds[] = {{"Inside%", "Inside Pts/G", 0, 2.5},
                                   {"Outside%", "Outside Pts/G", 1, 2.5},
                                   {"Drive%", "Drive Pts/G", 3, 1.5},
                                   {"Fastbreak%", "Fastbreak Pts/G", 4, 1.5},
                                   {"", "Off Reb Pts/G", 5, 0}};

// The season games a replay shot-type percentage is measured against: his team's games, else
// team 1's, else 10000.
double ReplaySeasonGames(const League& league, const PlayerRecord& p) {
  double r = 0;
  if (LeagueTeam(p.TeamNumber)) {
    const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)];
    r = t.Wins + t.Losses;
  }
  // Reached by a player outside the league's team slots, or one whose team has no wins or losses
  // yet.
  if (r == 0) r = league.TeamTable[1].Wins + league.TeamTable[1].Losses;
  // Keeps the divisor above 0 and puts the bar out of normal reach: 2.5 a game would then take
  // 25000 attempts.
  if (r == 0) r = 10000;
  return r;
}

// The two values are separate because the order may differ from the figure shown, as it does for
// the opponents' percentage. A negative key is dropped by the caller just like 0.
struct SpecialRow {
  double Key = 0;    // 0: not listed
  double Shown = 0;  // the value the line shows
};

// One player's key in a special category, or nothing when he is left out. `scale` is the
// display kind's.
std::optional<SpecialRow> SpecialKey(const League& league, const PlayerEfficiency* efficiency, const PlayerRecord& p,
                                     int L, const LeaderMarks& m, double lv, std::string_view c,
                                     std::string_view suffix, double scale) {
  // The tests down to the shot kinds are gates that must run before the formulas, since several of
  // them keep a divisor from being 0. Leaving with nothing and returning an empty row have the
  // same effect: the key stays 0.
  if (L == 1 && ReplayOnlyCategory(c)) return std::nullopt;
  const StatLine& s = Line(p, L);
  const double g = s.Games;  // above 0 for every included player
  const double fga = s.FieldGoalsAttempted, fgm = s.FieldGoalsMade, tpa = s.ThreesAttempted, tpm = s.ThreesMade;
  // The shown value takes the same multiply and divide as in the ordinary families.
  auto keyed = [&](double v) { return SpecialRow{v * scale, v * scale / scale}; };
  // For categories that need the games mark; without it the empty row leaves the player out.
  auto withGames = [&](double v) { return m.Games ? keyed(v) : SpecialRow{}; };

  // All three shares are gated on the block base, the rebound shares included: over 82 games it
  // must reach 410.
  if (c == "Offense Reb%" || c == "Defense Reb%" || c == "Block%")
    if (!(p.BlockPctBase / g >= 5)) return std::nullopt;
  // The small addition makes the limit slightly more than 15: 1230 minutes in 82 games give
  // 14.9998 and fail, 1231 pass.
  if (c == "Block%" && !(s.Minutes / (g + 0.001) >= 15)) return std::nullopt;
  if (c == "Points/36" && !(m.Minutes && m.Games)) return std::nullopt;
  if ((c == "FG%" && !m.FieldGoals) || (c == "FT%" && !m.FreeThrows) || (c == "F3%" && !m.Threes)) return std::nullopt;
  // These bases are the divisors of the rebound shares below.
  if ((c == "Offense Reb%" && p.OffensiveReboundPctBase == 0) || (c == "Defense Reb%" && p.DefensiveReboundPctBase == 0))
    return std::nullopt;
  if (c == "Two Point%" && !(fga - tpa >= 1 && fga != 0)) return std::nullopt;
  if ((c == "Effective%" || c == "Points/FGA" || c == "Free Throw Rate") && fga == 0) return std::nullopt;
  // Also guarantees a divisor above 0 for the ratio below. Over 82 games he needs 246 opponents'
  // attempts.
  if (c == "Opp FG%" && !(p.OpponentFga / g >= 3)) return std::nullopt;
  if ((c == "Two Point%" || c == "Effective%" || c == "Points/FGA" || c == "Free Throw Rate" || c == "Opp FG%") &&
      !m.Games)
    return std::nullopt;
  if (c.substr(0, 10) == "Plus/Minus" && !(m.Minutes && m.Games)) return std::nullopt;

  const auto& season = p.ShotCounts[0];
  for (const ShotKind& k : kShotKinds) {
    const double attempts = season[static_cast<std::size_t>(k.Attempts)];
    const double made = season[static_cast<std::size_t>(k.Attempts + 8)];
    if (c == k.Percent) {
      // The attempts test also rules out a division by 0, because the season games are never 0 and
      // the percentage kinds have a rate above 0.
      if (!(attempts / ReplaySeasonGames(league, p) >= k.PerSeasonGame) || !m.Games) return std::nullopt;
      return keyed(made / attempts);
    }
    // Two points a make, over the player's own games: 300 makes in 60 games give 10.0. No minimum
    // of attempts applies here.
    if (c == k.Points) return withGames(2 * made / g);
  }

  if (c == "Plus/Minus") return keyed(p.PlusMinus);
  // lv is his minutes in full games: 2400 minutes of 48-minute games are 50, so +200 becomes 4.0
  // with the key 80. A minus figure gives a key below 0 and is not listed.
  if (c.substr(0, 10) == "Plus/Minus" && c.substr(10) == suffix) return keyed(p.PlusMinus / lv);
  if (c == "Opp FG%") {
    // The lowest opponents' percentage ranks first.
    const double ratio = double(p.OpponentFgm) / p.OpponentFga;
    // Subtracting turns the order round while the key stays positive: .400 gives 9600 and ranks
    // above .450 with 9550. The display scale is not used, and the line shows the ratio itself.
    return SpecialRow{10000 - 1000 * ratio, ratio};
  }
  // Already multiplied by 100, unlike the shooting fractions: 60 blocks on a base of 1200 show as
  // 5.0.
  if (c == "Block%") return withGames(s.Blocks / double(p.BlockPctBase) * 100);
  if (c == "Tendex") return m.Minutes ? keyed(TendexPer48(s)) : SpecialRow{};
  if (c == "Player Efficiency") {
    if (!m.Minutes || !efficiency) return SpecialRow{};
    // The rating as a text of four decimals is the key, shown to one decimal.
    const double key = Val(Format(efficiency->Rate(p, "DATA")[static_cast<std::size_t>(L)], "######.####"));
    return SpecialRow{key, key};
  }
  if (c == "Two Point%") return keyed((fgm - tpm) / (fga - tpa));
  // A three counts as one and a half makes: 400 makes with 100 threes on 900 attempts give .500.
  if (c == "Effective%") return keyed((fgm + 0.5 * tpm) / fga);
  if (c == "Points/FGA") return keyed(s.Points() / fga);
  if (c == "Free Throw Rate") return keyed(s.FreeThrowsAttempted / fga);
  if (c == "Points/36") return keyed(s.Points() / double(s.Minutes) * 36);
  // The plain counters from here to the dunks need no qualification mark; a count of 0 drops out
  // by its key.
  if (c == "Game MVP") return keyed(s.GameMvps);
  if (c == "Long FT Streak") return keyed(p.LongFreeThrowStreak);
  if (c == "Current FT Streak") return keyed(p.FreeThrowStreak);
  if (c == "Long FG Streak") return keyed(p.LongFieldGoalStreak);
  if (c == "Current FG Streak") return keyed(p.FieldGoalStreak);
  if (c == "Technicals") return keyed(s.Technicals);
  if (c == "Double-Double") return keyed(p.DoubleDoubles);
  if (c == "Triple-Double") return keyed(p.TripleDoubles);
  if (c == "Dunks") return keyed(s.Dunks);
  if (c == "Offense Reb%") return withGames(s.OffensiveRebounds / double(p.OffensiveReboundPctBase) * 100);
  if (c == "Defense Reb%")
    return withGames(s.DefensiveRebounds() / double(p.DefensiveReboundPctBase) * 100);
  if (c == "FG%") return m.FieldGoals && fga >= 1 ? withGames(Percentage(fgm, fga)) : SpecialRow{};
  if (c == "F3%" || c == "3P%") return m.Threes && tpa >= 1 ? withGames(Percentage(tpm, tpa)) : SpecialRow{};
  // Uses the field-goal mark, while "Two Point%" above asks only for the games mark, so the two
  // can list different players.
  if (c == "2P%") return fga - tpa >= 1 && m.FieldGoals ? withGames(Percentage(fgm - tpm, fga - tpa)) : SpecialRow{};
  if (c == "FT%")
    return m.FreeThrows && s.FreeThrowsAttempted >= 1 ? withGames(Percentage(s.FreeThrowsMade, s.FreeThrowsAttempted))
                                                       : SpecialRow{};
  if (c == "Flagrant Fouls") return keyed(p.FlagrantFouls[0]);  // the replay count, whatever the line
  return std::nullopt;
}

}  // namespace

// Later tests override earlier ones, so their order matters: "Block%" first becomes "%" and then
// "BLOCK%", and "Free Throw Rate" passes through "PER" before getting its own kind.
std::string SecondaryDisplayKind(std::string_view c, int gameMinutes) {
  const std::string s = "/" + std::to_string(gameMinutes);
  std::string kind = "TOTAL";
  if (EndsWith(c, "/Home") || EndsWith(c, "/Road") || EndsWith(c, "/Game")) kind = "PER";
  if (EndsWith(c, s)) kind = "PER";
  if (EndsWith(c, "%")) kind = "%";
  if (EndsWith(c, "/G")) kind = "PER";
  if (c == "Offense Reb%" || c == "Defense Reb%") kind = "BLOCK%";
  if (c == "Tendex" || c == "Points/FGA" || c == "Points/36" || c == "Free Throw Rate" || c == "Plus/Minus" + s)
    kind = "PER";
  if (c == "Opp FG%") kind = "OPP FG%";
  if (c == "Block%") kind = "BLOCK%";
  if (c == "Free Throw Rate") kind = "FREE THROW RATE";
  if (c == "Player Efficiency") kind = "PLAYER-PER";
  return kind;
}

// Setting 3 gives 15. Settings below 0 give 999, like those above 10.
int SecondaryRowCount(int setting) {
  if (setting >= 1 && setting <= 10) return 5 * setting;
  return setting == 0 ? 5 : 999;
}

std::vector<std::string> SortOptionSecondary(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                                             std::string_view c, int secondarySetting, const Top40Record& top40) {
  // Returns before the set-up, so the chosen division, statistics line and row setting have no
  // effect on these lists.
  if (EndsWith(c, "High")) return HighLines(c, top40);
  const PrimarySetup setup = SetUpPrimary(league, lists, choices);
  // Choice 3 reads the replay line as well.
  const int L = choices.StatLine == 3 ? 2 : choices.StatLine;
  const int minutes = GameMinutes(league);
  const std::string suffix = "/" + std::to_string(minutes);
  const std::string kind = SecondaryDisplayKind(c, minutes);
  const KindFormat f = FormatOfKind(kind);

  enum class Family { Totals, PerGame, PerLength, Home, Road };
  Family family = Family::Totals;
  std::string x(c);
  auto strip = [&](std::string_view end, Family fam) {
    if (!EndsWith(x, end)) return false;
    x.resize(x.size() - end.size());
    family = fam;
    return true;
  };
  // The chain stops at the first ending that fits, so at most one is removed: "Assists/Home"
  // leaves "Assists" in the home family. With no match the family stays Totals.
  strip("/Game", Family::PerGame) || strip("/Home", Family::Home) || strip("/Road", Family::Road) ||
      strip(suffix, Family::PerLength);
  if (family == Family::Totals && (x == "Pts" || x == "DQ" || x == "Disqualified")) x = x == "Pts" ? "" : "DQ";
  const bool rounded = c == "FGM/Game" || c == "FGM" + suffix || c == "Minutes/Road";
  const bool special = SpecialCategory(c, suffix);
  std::optional<PlayerEfficiency> efficiency;
  // Built once before the loop, and only for the category that needs it.
  if (c == "Player Efficiency") efficiency.emplace(league);

  struct Row {
    int Player;
    double Key;
    double Shown;
  };
  std::vector<Row> rows;
  rows.reserve(setup.Eligible.size());
  for (int i : setup.Eligible) {
    Row row{i, 0, 0};
    if (i != 0) {
      const std::size_t k = static_cast<std::size_t>(i);
      const PlayerRecord& p = lists.Players[k];
      const StatLine& s = Line(p, L);
      const StatLine& h = HomeLine(p, L);
      const LeaderMarks& m = lists.Marks[k][static_cast<std::size_t>(L)];
      const double lv = lists.Values[k][static_cast<std::size_t>(L)];
      if (special) {
        if (const auto sp = SpecialKey(league, efficiency ? &*efficiency : nullptr, p, L, m, lv, c, suffix, f.scale))
          row.Key = sp->Key, row.Shown = sp->Shown;
      } else {
        std::optional<double> v;
        const auto q = x == "DQ" ? std::optional<int>(s.Disqualifications) : Quantity(x, s);
        // A player who fails his family's marks leaves v unset and keeps the key 0. Per length,
        // 500 assists in 2400 minutes of 48-minute games are 500 / 50 = 10.0.
        if (q) switch (family) {
            case Family::Totals: v = *q; break;
            case Family::PerGame: if (m.Games) v = double(*q) / s.Games; break;
            case Family::PerLength: if (m.Games && m.Minutes) v = *q / lv; break;
            case Family::Home:
              if (L == 2 && h.Games > 0 && m.Games) v = double(*Quantity(x, h)) / h.Games;
              break;
            case Family::Road:
              // Road figures are the season less the home games: 600 assists with 320 at home, in
              // 82 games with 41 at home, give 280 / 41 = 6.8. Equal game counts mean no road
              // games and would divide by 0.
              if (L == 2 && s.Games != h.Games && m.Games) v = double(*q - *Quantity(x, h)) / (s.Games - h.Games);
              break;
          }
        // Rounding the key creates ties: 8.52 and 8.49 field goals a game both become 170 and show
        // as 8.5.
        if (v) row.Key = rounded ? RoundHalfEven(*v * f.scale) : *v * f.scale;
        row.Shown = row.Key / f.scale;
      }
    }
    rows.push_back(row);
  }
  // Must stay a stable sort: players with equal keys keep the order of the eligible list, which
  // runs by player number.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Key > b.Key; });
  std::vector<std::string> lines;
  const int keep = SecondaryRowCount(secondarySetting);
  for (int r = 0; r < keep && r < static_cast<int>(rows.size()); ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    // A row skipped for its team still uses up one of the kept places, so fewer lines than the
    // setting may come back. The ranks have no gaps, as they count the lines written.
    if (!(row.Key > 0) || row.Player == 0 || !setup.Included(lists.Players[static_cast<std::size_t>(row.Player)].TeamNumber))
      continue;
    lines.push_back(RightIn(Str(static_cast<int>(lines.size()) + 1), 2) + " " +
                    lists.Labels[static_cast<std::size_t>(row.Player)] + RightIn(Format(row.Shown, f.pattern), 6));
  }
  return lines;
}

}  // namespace zo

// ---- the report ----

namespace zo {

Leaders2010Report Leaders2010ReportLines(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                                         const std::array<bool, 10>& ticked, int secondarySetting,
                                         const Top40Record& top40) {
  Leaders2010Report out;
  out.Lines.push_back("  League Leaders:" + Trim(league.RulesRecord.LeagueName) + " ");
  out.Lines.emplace_back();
  const int minutes = GameMinutes(league);
  const auto captions = Leaders2010Captions(minutes);
  // Here "None" gives 0 and suppresses the secondary lists, although SecondaryRowCount would give
  // 5. Above 10 the multiple goes on, so setting 11 prints at most 55 lines.
  const int secondaryRows = 5 * secondarySetting;
  // The ten ticks run from Basic to Misc; the Special tab has no place among them.
  for (std::size_t t = 0; t < ticked.size(); ++t) {
    if (!ticked[t]) continue;
    const auto tab = static_cast<Leaders2010Tab>(t);
    const PrimaryBoard b = SortOptionMain(league, lists, choices, tab, top40);
    // An empty tab adds only its message, with no heading, and the report goes on to the next tab.
    if (b.RowCount < 1) {
      out.Messages.push_back(kNoLeadersMessage);
      continue;
    }
    // The headings from print column 30: a longer caption pushes them to a line of their own.
    std::string tabLine = "     " + Trim(captions[t]);
    const std::string headings = b.Heading + std::string(30, ' ') + b.Heading;
    // Five blanks leave room for a caption of 24 characters.
    if (tabLine.size() > 29) {
      out.Lines.push_back(tabLine);
      tabLine.clear();
    }
    tabLine.resize(29, ' ');
    out.Lines.push_back(tabLine + headings);
    // Half the rows, rounded up, so that an odd row falls in the left column: 7 rows give 4, with
    // ranks 1 to 4 on the left and 5 to 7 on the right.
    const std::size_t h = static_cast<std::size_t>(Int(b.RowCount / 2.0 + 0.5));
    // Gives an empty text past the end, for the last right-hand place of an odd list or when
    // RowCount exceeds the lines present.
    auto at = [&](std::size_t r) { return r < b.Lines.size() ? b.Lines[r] : std::string(); };
    for (std::size_t r = 0; r < h; ++r) out.Lines.push_back(at(r) + " " + at(r + h));
    out.Lines.emplace_back();
    if (secondaryRows < 1) continue;
    for (const std::string& name : b.SecondaryNames) {
      out.Lines.push_back("     " + name);
      const auto lines = SortOptionSecondary(league, lists, choices, name, secondarySetting, top40);
      // A "-High" list is printed whole up to the count; a ranked line starts with its rank.
      const bool high = EndsWith(name, "High");
      // This count is what shortens the single-game lists, which arrive uncut.
      for (int r = 0; r < secondaryRows && r < static_cast<int>(lines.size()); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r)];
        // Val reads the rank at the start of a ranked line. A single-game line starts with a name,
        // so it has to bypass that test.
        if (high || Val(line) > 0) out.Lines.push_back("  " + line);
      }
      out.Lines.emplace_back();
    }
    out.Lines.emplace_back();
  }
  return out;
}

}  // namespace zo
