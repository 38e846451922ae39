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

// The real line's season length: a season before 1946 counts as 1946, one past 2050 as 2009.
int RealSeasonLength(const League& league, const PlayerRecord& p) {
  int y = p.SeasonYear;
  if (y < 1946) y = 1946;
  if (y > 2050 || y < 1930) y = 2009;
  return EraRow(league.ProEraTable, y).Games;
}

// Formats first and then fits the text to the column, so every row lines up whatever the number's
// length; a value too wide for its column loses its leading characters.
std::string Column(double v, std::string_view pattern, int width) { return RightIn(Format(v, pattern), width); }

std::string UpperTrim(std::string_view s) { return UCase(Trim(s)); }

}  // namespace

// Keeps the rightmost characters when the text is too long: "12345" in 3 gives "345", while "7" in
// 3 gives two spaces and "7". A negative width counts as 0 and gives an empty string.
std::string RightIn(std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(0, width));
  if (text.size() >= w) return std::string(text.substr(text.size() - w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

// ---- the work lists ----

LeaderLists FillLeaderLists(const League& league, const std::vector<PlayerRecord>& records, double factor) {
  // Every test that drops a record stands above the first push_back, so the parallel lists grow
  // together and one position means the same player in each. Index 0 of `records` is never read.
  LeaderLists out;
  const double minutes = GameMinutes(league);
  for (std::size_t r = 1; r < records.size(); ++r) {
    const PlayerRecord& p = records[r];
    const int team = p.TeamNumber;
    const bool freeAgent = team == kFreeAgentTeam;
    if (!LeagueTeam(team) && !freeAgent) continue;
    const StatLine& real = Line(p, 1);
    if (real.Games < 0 || real.Games > 199 || real.FieldGoalsMade < 0 || real.FieldGoalsMade > 3000) continue;
    if (HomeLine(p, 1).FieldGoalsMade > 3000) continue;

    const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    out.Players.push_back(p);
    out.RecordNumbers.push_back(static_cast<int>(r));
    out.Labels.push_back(PadCut(p.LastName, 18) + " " + (freeAgent ? std::string("FA ") : PadCut(t.Abbreviation, 3)));

    std::array<LeaderMarks, 3> marks{};
    // Slot 0 is a filler so that the statistics line number, 1 or 2, is itself the index.
    std::array<double, 3> values{0, 9999.0, 9999.0};
    const double s = RealSeasonLength(league, p);
    for (int line = 1; line <= 2; ++line) {
      const StatLine& x = Line(p, line);
      LeaderMarks& m = marks[static_cast<std::size_t>(line)];
      m.Games = true;
      // The tiny addend avoids dividing by zero for a player without games. It also puts an
      // average of exactly 15 just under the limit: 150 minutes in 10 games gives 14.9999985, so
      // the mark stays off.
      m.Minutes = !(x.Minutes / (x.Games + 0.000001) < 15);
      // Default minimums scale with the season length. For 82 games they are 57.4 games times
      // `factor`, 300.12 field goals, 124.64 free throws and 82 threes, so 301 field goals qualify
      // and 300 do not. `factor` touches the games minimum here and nothing in the two branches
      // below. Free agents keep these defaults on both lines.
      double games = 0.7 * s * factor, fg = 3.66 * s, ft = 1.52 * s, threes = s;
      if (line == 1 && !freeAgent && t.TeamType == "C") {
        games = 0.3 * s, fg = 0.5 * 3.66 * s, ft = 0.5 * 1.52 * s, threes = 0.5 * s;
      } else if (line == 2 && !freeAgent) {
        const double length = t.Wins + t.Losses;
        games = 0.7 * length, fg = 3.66 * length, ft = 1.52 * length, threes = length;
      }
      if (games > x.Games) m.Games = false;
      m.FieldGoals = x.FieldGoalsMade >= fg;
      m.FreeThrows = x.FreeThrowsMade >= ft;
      m.Threes = x.ThreesMade >= threes;
      // Before a team's first game the length is 0 and so are all four minimums, which a player
      // with no games would meet; the marks are cleared to keep him from qualifying.
      if (line == 2 && !freeAgent && x.Games == 0) m.Games = m.FieldGoals = m.FreeThrows = m.Threes = false;
      // The value is the number of full game lengths played: 960 minutes at 48 a game is 20.
      // Totals are later divided by it, so 0 is replaced with 9999, which keeps the division
      // defined and the resulting rate near zero.
      double v = 0;
      if (x.Games > 0 && minutes > 0) v = x.Minutes / minutes;
      values[static_cast<std::size_t>(line)] = v == 0 ? 9999.0 : v;
    }
    out.Marks.push_back(marks);
    out.Values.push_back(values);
  }
  return out;
}

LeaderLists FillLeaderLists(const League& league, double factor) {
  // One more than the player count, because slot 0 comes before the first player, and never more
  // than the database holds. The records are copied only when the database has slots beyond that
  // count.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, league.PlayerCount)) + 1,
                                              league.PlayerDatabase.size());
  if (n == league.PlayerDatabase.size()) return FillLeaderLists(league, league.PlayerDatabase, factor);
  return FillLeaderLists(league, std::vector<PlayerRecord>(league.PlayerDatabase.begin(), league.PlayerDatabase.begin() + static_cast<long>(n)), factor);
}

LeaderLists FillLeaderListsFromFile(const League& league, double factor) {
  std::vector<PlayerRecord> records = ReadRecords<PlayerRecord>(
      LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength, kPlayerFileRounding, -1, kMaxPlayerRecords);
  // The blank record in front moves the first record read to index 1, where FillLeaderLists
  // starts; without it that player would be skipped and every record number would be one too low.
  records.insert(records.begin(), PlayerRecord{});
  return FillLeaderLists(league, records, factor);
}

// ---- the tabs ----

std::array<std::string, kLeaders2010Tabs> Leaders2010Captions(int gameMinutes) {
  // The order is fixed: Leaders2010TabOf casts a position here to a Leaders2010Tab, and
  // SortOptionMain casts back to fetch the title.
  return {"Basic", "Per " + std::to_string(gameMinutes), "Per Game", "Scoring", "Defense", "High",
          "Home", "Road", "Shooting", "Misc", "Special"};
}

// The match is exact, and the "Per" caption carries the game length, so `gameMinutes` must be the
// value the captions were made with: "Per 48" is not found when 40 is passed.
Leaders2010Tab Leaders2010TabOf(std::string_view caption, int gameMinutes) {
  const auto captions = Leaders2010Captions(gameMinutes);
  for (int i = 0; i < kLeaders2010Tabs; ++i)
    if (caption == captions[static_cast<std::size_t>(i)]) return static_cast<Leaders2010Tab>(i);
  return Leaders2010Tab::None;
}

// ---- the list set-up ----

PrimarySetup SetUpPrimary(const League& league, const LeaderLists& lists, const LeaderChoices& c) {
  // Free agents are included whatever the division; division 0 includes every team slot.
  PrimarySetup s;
  s.TeamIncluded[kFreeAgentTeam] = 1;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (c.Division == 0 || league.Structure.TeamDivisions[static_cast<std::size_t>(t)] == c.Division)
      s.TeamIncluded[static_cast<std::size_t>(t)] = 1;
  const int count = lists.Count();
  // Settings 0 to 9 stand for 5 to 50 rows in steps of five, and any other setting asks for all
  // players. Setting 0 is then raised from 5 to 10, so 0 and 1 give the same length. The cap to
  // the player count comes last, after that minimum: with 7 players the result is 7.
  s.RowCount = c.PrimarySetting >= 0 && c.PrimarySetting <= 9 ? (c.PrimarySetting + 1) * 5 : count;
  if (s.RowCount < 10) s.RowCount = 10;
  // One slot for each listed player, holding his own position or 0 when he is not eligible. The
  // zeros stay in, so the size still equals the player count, and the ranking has to step over
  // them.
  s.Eligible.assign(static_cast<std::size_t>(count), 0);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& p = lists.Players[static_cast<std::size_t>(i)];
    if (p.TeamNumber <= 999 && s.Included(p.TeamNumber) && Line(p, c.StatLine).Games > 0)
      s.Eligible[static_cast<std::size_t>(i - 1)] = i;
  }
  s.RowCount = std::min(s.RowCount, count);
  return s;
}

// ---- the primary ladder ----

namespace {

// For most tabs `Player` is a position in the work lists, with 0 for an ineligible slot; the High
// tab stores a position in its own text list there.
struct RankRow {
  int Player = 0;
  std::string Text;  // the value as formatted; empty for no value
};

// Sorts on the formatted values read back as numbers, highest first, rows without a value
// last; ties keep their order.
void SortRows(std::vector<RankRow>& rows) {
  // Comparing the text means only the shown precision counts: 25.1234 and 25.1231 both read
  // "25.123" and stay in list order. Two empty rows compare as equal, which the sort needs for a
  // consistent order.
  std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
    if (a.Text.empty() || b.Text.empty()) return !a.Text.empty() && b.Text.empty();
    return Val(a.Text) > Val(b.Text);
  });
}

// Bundles the lists, the set-up and one statistics line for the tab code. It holds references, so
// it must not outlive the objects it was made from.
struct Ladder {
  const League& league;
  const LeaderLists& lists;
  const PrimarySetup& setup;
  int line;
  double lengthValue(int p) const { return lists.Values[static_cast<std::size_t>(p)][static_cast<std::size_t>(line)]; }
  bool gq(int p) const { return lists.Marks[static_cast<std::size_t>(p)][static_cast<std::size_t>(line)].Games; }
  const PlayerRecord& rec(int p) const { return lists.Players[static_cast<std::size_t>(p)]; }
  const StatLine& st(int p) const { return Line(rec(p), line); }
  const StatLine& home(int p) const { return HomeLine(rec(p), line); }
  bool incl(int p) const { return setup.Included(rec(p).TeamNumber); }

  // Gives every eligible slot a row, even when `value` returns nothing. Such rows sort to the end
  // but are still there for Walk to print when the ranked players do not fill the list.
  std::vector<RankRow> Rank(const std::function<std::optional<double>(int)>& value, std::string_view pattern) const {
    std::vector<RankRow> rows;
    rows.reserve(setup.Eligible.size());
    for (int p : setup.Eligible) {
      RankRow r{p, {}};
      if (p != 0)
        if (auto v = value(p)) r.Text = Format(*v, pattern);
      rows.push_back(std::move(r));
    }
    SortRows(rows);
    return rows;
  }

  // `listed` is the number of lines already printed, so ranks run without gaps even where rows
  // were skipped. The rank takes 4 characters and a space, and the label follows.
  std::string LineOf(std::size_t listed, int p, const std::string& columns) const {
    return RightIn(Format(static_cast<double>(listed + 1), "###"), 4) + " " + lists.Labels[static_cast<std::size_t>(p)] + columns;
  }

  // The limit counts rows looked at, not lines printed: with a RowCount of 10 and two rows failing
  // the test, 8 lines come out, numbered 1 to 8.
  void Walk(const std::vector<RankRow>& rows, const std::function<bool(int)>& rowTest,
            const std::function<std::string(int)>& columns, std::vector<std::string>& out) const {
    for (int i = 0; i < setup.RowCount && i < static_cast<int>(rows.size()); ++i) {
      const int p = rows[static_cast<std::size_t>(i)].Player;
      if (p != 0 && incl(p) && rowTest(p)) out.push_back(LineOf(out.size(), p, columns(p)));
    }
  }
};

// Six figures as Basic shows them: games, field goals, free throws, threes, points, average.
std::string SixColumns(int g, int fgm, int ftm, int threes, int pts) {
  const double avg = g == 0 ? 0.0 : double(pts) / g;
  return Column(g, "##0", 4) + Column(fgm, "###0", 5) + Column(ftm, "##0", 4) + Column(threes, "##0", 4) +
         Column(pts, "##0", 5) + Column(avg, "#0.0", 5);
}

std::vector<std::string> SecondaryNamesOf(Leaders2010Tab tab, const std::string& m, bool three, bool replay,
                                          bool flagrant) {
  using V = std::vector<std::string>;
  // Builds the shared name list of five tabs; only the suffix and the first name, minutes or
  // points, differ. It has 12 names with threes and 11 without.
  auto per = [&](const std::string& suffix, bool minutesFirst) {
    V v{minutesFirst ? "Minutes" + suffix : "Pts" + suffix, "FGM" + suffix, "FTM" + suffix};
    if (three) v.push_back("3PM" + suffix);
    for (const char* n : {"Turnovers", "Personal Fouls", "Assists", "Steals", "Blocks", "Off Reb", "Def Reb", "Tot Reb"})
      v.push_back(n + suffix);
    return v;
  };
  V v;
  switch (tab) {
    case Leaders2010Tab::Basic: return per("", true);
    case Leaders2010Tab::PerGame: return per("/Game", false);
    case Leaders2010Tab::PerLength: return per("/" + m, false);
    case Leaders2010Tab::Home: return per("/Home", true);
    case Leaders2010Tab::Road: return per("/Road", true);
    case Leaders2010Tab::Scoring:
      v = {"FGM", "FGA", "FG%", "FTM", "FTA", "FT%"};
      if (three) v.insert(v.end(), {"3PM", "3PA", "3P%"});
      return v;
    case Leaders2010Tab::Defense:
      v = {"Blocks", "Blocks/" + m, "Steals", "Steals/" + m};
      if (replay) v.insert(v.end(), {"Plus/Minus", "Plus/Minus/" + m, "Opp FG%", "Block%"});
      v.insert(v.end(), {"Personal Fouls", "Personal Fouls/" + m, "Disqualified"});
      return v;
    case Leaders2010Tab::High:
      v = {"Rebounds-High", "Assists-High", "Steals-High", "Blocks-High", "Turnovers-High", "Game Score-High",
           "FGA-High", "FGM-High"};
      if (three) v.insert(v.end(), {"3PA-High", "3PM-High"});
      v.insert(v.end(), {"FTA-High", "FTM-High"});
      return v;
    case Leaders2010Tab::Shooting:
      v = {"2P%"};
      if (three) v.push_back("3P%");
      v.push_back("FT%");
      if (replay)
        v.insert(v.end(), {"Inside%", "Outside%", "Drive%", "Fastbreak%", "Inside Pts/G", "Outside Pts/G", "Drive Pts/G",
                           "Fastbreak Pts/G", "Off Reb Pts/G"});
      return v;
    case Leaders2010Tab::Misc:
      // Without `replay` the Misc list stays empty, and the flagrant foul name needs both flags.
      if (replay)
        v = {"Game MVP", "Long FT Streak", "Current FT Streak", "Long FG Streak", "Current FG Streak", "Technicals",
             "Double-Double", "Triple-Double", "Dunks", "Offense Reb%", "Defense Reb%"};
      if (replay && flagrant) v.push_back("Flagrant Fouls");
      return v;
    case Leaders2010Tab::Special:
      return {"Tendex", "Two Point%", "Effective%", "Points/FGA", "Free Throw Rate", "Points/36", "Player Efficiency"};
    case Leaders2010Tab::None: break;
  }
  return v;
}

}  // namespace

PrimaryBoard SortOptionMain(const League& league, const LeaderLists& lists, const LeaderChoices& choices,
                            Leaders2010Tab tab, const Top40Record& top40) {
  const PrimarySetup setup = SetUpPrimary(league, lists, choices);
  const int minutes = GameMinutes(league);
  PrimaryBoard b;
  b.RowCount = setup.RowCount;
  // None is not a caption position, so it has to leave before the title lookup; the board then
  // carries just its row count.
  if (tab == Leaders2010Tab::None) return b;
  b.Title = Leaders2010Captions(minutes)[static_cast<std::size_t>(tab)];
  const int L = choices.StatLine;
  const Ladder x{league, lists, setup, L};
  const std::string basicHeading = " G  FGM FTM 3PM  Pts  Avg";
  const std::string perHeading = " G  FGM  FTM  3PM   Avg";
  auto pts = [&](int p) { return x.st(p).Points(); };
  // A player short of the games minimum gets no value instead of being removed, so he falls behind
  // all ranked players but can still be listed.
  auto ppg = [&](int p) -> std::optional<double> {
    if (x.gq(p) && x.st(p).Games > 0) return double(pts(p)) / x.st(p).Games;
    return std::nullopt;
  };
  auto basicColumns = [&](int p) {
    const StatLine& s = x.st(p);
    return SixColumns(s.Games, s.FieldGoalsMade, s.FreeThrowsMade, s.ThreesMade, s.Points());
  };
  auto played = [&](int p) { return x.st(p).Games > 0; };
  auto always = [](int) { return true; };

  switch (tab) {
    case Leaders2010Tab::Basic:
    case Leaders2010Tab::Scoring:
    case Leaders2010Tab::Misc:
    case Leaders2010Tab::Special: {
      b.Heading = basicHeading;
      const bool wide = tab == Leaders2010Tab::Scoring;
      const auto rows = x.Rank(ppg, wide ? "####.###" : "###.###");
      if (tab == Leaders2010Tab::Misc) x.Walk(rows, always, basicColumns, b.Lines);
      else x.Walk(rows, played, basicColumns, b.Lines);
      break;
    }
    case Leaders2010Tab::PerLength: {
      b.Heading = perHeading;
      const auto rows = x.Rank(
          [&](int p) -> std::optional<double> {
            // Points per full game length: 500 points in 960 minutes at 48 a game is 500 / 20 =
            // 25.
            if (x.gq(p) && x.st(p).Games > 0 && x.lengthValue(p) > 0) return pts(p) / x.lengthValue(p);
            return std::nullopt;
          },
          "####.###");
      x.Walk(rows, played, [&](int p) {
        const StatLine& s = x.st(p);
        const double lv = x.lengthValue(p);
        return Column(s.Games, "##0", 4) + Column(s.FieldGoalsMade / lv, "#0.0", 5) + Column(s.FreeThrowsMade / lv, "#0.0", 5) +
               Column(s.ThreesMade / lv, "#0.0", 5) + Column(lv > 0 ? s.Points() / lv : 0.0, "#0.0", 6);
      }, b.Lines);
      break;
    }
    case Leaders2010Tab::PerGame: {
      b.Heading = perHeading;
      const auto rows = x.Rank(ppg, "####.###");
      // The row test is the games mark itself, so players short of the minimum are left out here,
      // whereas the per-length tab may still list them at the end.
      x.Walk(rows, [&](int p) { return x.gq(p); }, [&](int p) {
        const StatLine& s = x.st(p);
        const double g = s.Games;
        auto per = [&](int v) { return g == 0 ? 0.0 : v / g; };
        return Column(s.Games, "##0", 4) + Column(per(s.FieldGoalsMade), "#0.0", 5) + Column(per(s.FreeThrowsMade), "#0.0", 5) +
               Column(per(s.ThreesMade), "#0.0", 5) + Column(x.lengthValue(p) > 0 ? per(s.Points()) : 0.0, "#0.0", 6);
      }, b.Lines);
      break;
    }
    case Leaders2010Tab::Defense: {
      // The heading and the row columns below test the same line number; the Opp% column has to
      // appear in both or in neither.
      b.Heading = L == 2 ? " G  Opp%   BK  ST" : " G   BK  ST";
      const auto rows = x.Rank(
          [&](int p) -> std::optional<double> {
            // Ranked on total steals. A player with none has no value but passes the row test, so
            // he can follow the ranked ones.
            if (x.st(p).Games > 0 && x.st(p).Steals > 0) return double(x.st(p).Steals);
            return std::nullopt;
          },
          "####.###");
      x.Walk(rows, always, [&](int p) {
        const StatLine& s = x.st(p);
        std::string c = Column(s.Games, "##0", 4);
        if (L == 2) {
          const PlayerRecord& r = x.rec(p);
          c += Column(r.OpponentFga == 0 ? 0.0 : double(r.OpponentFgm) / r.OpponentFga, "#.000", 6);
        }
        return c + Column(s.Blocks, "###0", 5) + Column(s.Steals, "##0", 4);
      }, b.Lines);
      break;
    }
    case Leaders2010Tab::Home:
    case Leaders2010Tab::Road: {
      b.Heading = basicHeading;
      const bool homeTab = tab == Leaders2010Tab::Home;
      const auto rows = x.Rank(
          [&](int p) -> std::optional<double> {
            const StatLine& s = x.st(p);
            const StatLine& h = x.home(p);
            if (homeTab && x.gq(p) && s.Games > 0 && h.Games > 0) return h.Points() / (h.Games + 0.00001);
            // Road figures are the whole line less the home line: 2000 points in 82 games with
            // 1100 in 41 at home leaves 900 in 41, about 21.95. At least one road game is needed
            // before dividing. The games mark is that of the whole line for both tabs.
            if (!homeTab && s.Games - h.Games >= 1 && s.Games >= 1 && x.gq(p))
              return double(s.Points() - h.Points()) / (s.Games - h.Games);
            return std::nullopt;
          },
          "####.###");
      x.Walk(rows, always, [&](int p) {
        const StatLine& s = x.st(p);
        const StatLine& h = x.home(p);
        if (homeTab) return SixColumns(h.Games, h.FieldGoalsMade, h.FreeThrowsMade, h.ThreesMade, h.Points());
        return SixColumns(s.Games - h.Games, s.FieldGoalsMade - h.FieldGoalsMade, s.FreeThrowsMade - h.FreeThrowsMade,
                          s.ThreesMade - h.ThreesMade, s.Points() - h.Points());
      }, b.Lines);
      break;
    }
    case Leaders2010Tab::Shooting: {
      b.Heading = "FGM  FGA   Pct";
      const auto rows = x.Rank(
          [&](int p) -> std::optional<double> {
            const StatLine& s = x.st(p);
            if (!(x.gq(p) && s.Games > 0)) return std::nullopt;
            return s.FieldGoalsAttempted == 0 ? 0.0 : double(s.FieldGoalsMade) / s.FieldGoalsAttempted;
          },
          "###.###");
      // Its own walk: down the ranking (at most 1000 rows) until the list is full, skipping
      // players short of the field goals a percentage needs.
      for (std::size_t i = 0; i < 1000 && i < rows.size() && static_cast<int>(b.Lines.size()) < setup.RowCount; ++i) {
        const int p = rows[i].Player;
        if (p == 0) continue;
        const PlayerRecord& r = x.rec(p);
        const StatLine& s = x.st(p);
        const bool college = r.PlayerType == "C";
        double n = 0;
        if (L == 1) n = EraRow(college ? league.CollegeEraTable : league.ProEraTable, r.SeasonYear).Games;
        else if (LeagueTeam(r.TeamNumber)) {
          const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(r.TeamNumber)];
          n = t.Wins + t.Losses;
        }
        // For an 82-game season 3.66 x 82 = 300.12, so 301 field goals are needed; a college
        // player in a 30-game season needs 77, from 0.7 x 3.66 x 30 = 76.86.
        const double minimum = college ? 0.7 * 3.66 * n : 3.66 * n;
        if (!x.incl(p) || s.FieldGoalsMade < minimum) continue;
        const double pct = s.FieldGoalsAttempted == 0 ? 0.0 : double(s.FieldGoalsMade) / s.FieldGoalsAttempted;
        b.Lines.push_back(x.LineOf(b.Lines.size(), p,
                                   Column(s.FieldGoalsMade, "###0", 5) + Column(s.FieldGoalsAttempted, "###0", 5) +
                                       Column(pct, "#.000", 6)));
      }
      break;
    }
    case Leaders2010Tab::High: {
      b.Heading = " Points       ";
      std::vector<RankRow> rows;
      // Reads no more ranks than there are listed players, even if the record stores more.
      const int stored = std::min(kTop40Ranks, static_cast<int>(setup.Eligible.size()));
      std::vector<std::string> texts;
      for (int r = 1; r <= stored; ++r) {
        const std::size_t at = Top40Record::Index(1, r);
        const double v = top40.Values[at];
        if (!(v > 0)) continue;
        const std::string& game = top40.GameTexts[at];
        const std::string value = Trim(CStr(v));
        texts.push_back(PadCut(top40.PlayerNames[at], 12) + " " + PadCut(game, 3) + "  " + RightIn(value, 3) + " " +
                        PadCut(Mid(game, 5, 12), 12));
        // The text is pushed first, so its size is the 1-based position of this row's text; the
        // lookup after the sort takes 1 off again.
        rows.push_back({static_cast<int>(texts.size()), value});
      }
      SortRows(rows);
      for (int i = 0; i < setup.RowCount && i < static_cast<int>(rows.size()); ++i)
        b.Lines.push_back(RightIn(Format(static_cast<double>(i + 1), "###"), 4) + " " +
                          texts[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)].Player - 1)]);
      break;
    }
    case Leaders2010Tab::None: break;
  }
  b.SecondaryNames = SecondaryNamesOf(tab, std::to_string(minutes), league.RulesRecord.ThreePointShot == 1, L == 2,
                                      league.RulesRecord.FlagrantFouls == 1);
  return b;
}

// ---- the highlight rule ----

std::string LineTeam(std::string_view line, bool primary) {
  // In a line made by LineOf the rank (4), a space, the name (18) and another space fill 24
  // characters, so the team starts at character 25.
  if (primary) return Mid(line, 25, 3);
  return Mid(LTrim(line), 22, 3);
}

std::optional<HighlightColors> HighlightOf(const League& league, std::string_view line, bool primary,
                                           std::string_view highlight) {
  // Both sides are trimmed and upper-cased, so padding and letter case do not matter. A highlight
  // of "-----" selects no team.
  const std::string team = UpperTrim(LineTeam(line, primary));
  const std::string wanted = UpperTrim(highlight);
  if (team.empty() || wanted == "-----" || team != wanted) return std::nullopt;
  // The search does not stop at the first match, so the last slot with the abbreviation supplies
  // the colors. If no slot has it, as can happen with the free agents' "FA", the result stays
  // empty.
  std::optional<HighlightColors> colors;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    if (UpperTrim(r.Abbreviation) == team) colors = HighlightColors{r.BackColor, r.ForeColor};
  }
  return colors;
}

}  // namespace zo
