// The boxes of a day of the starter league, played as the scheduled-games window plays it, read
// back as the box views show them: every box's final score, team TOTAL rows and player lines
// must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "data/GameBoxRecord.h"
#include "data/NumText.h"
#include "data/Schedule.h"
#include "data/SettingsRecord.h"
#include "league/NewLeague.h"
#include "reports/boxscore/BoxScorePage.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"

using namespace zo;

namespace {

// Plays the first days of a newly made starter league, then takes every played game's box apart
// again and compares it with the schedule. ReadBox walks the printed lines, using Tokens, Pair and
// ReadRow to recover the line score, the TOTAL rows and the player rows. The test holds these
// figures against the stored stat lines and then against the drawn page built from the same
// session and lines. Disagreements are gathered in one string per box, so a failure shows them
// together with the box's text.
std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// "39-91" made and tried.
bool Pair(const std::string& t, int& made) {
  static const std::regex pair(R"((\d+)-(\d+))");
  std::smatch m;
  // The whole token must match, so a name or a plain count is refused, and made is left untouched
  // then.
  if (!std::regex_match(t, m, pair)) return false;
  made = std::stoi(m[1]);
  return true;
}

// The points of a row from its FG, 3PT and FT pairs, and the points it prints.
struct RowPoints {
  bool ok = false;
  int counted = 0, printed = 0;
};

// `first` is the index of the FG pair; the points follow the rebounds and five counts.
RowPoints ReadRow(const std::vector<std::string>& t, std::size_t first) {
  RowPoints r;
  int fg = 0, three = 0, ft = 0;
  // The length is tested first, since the points are read at first + 9; a row that is too short or
  // lacks its pairs comes back with ok still false.
  if (t.size() < first + 10 || !Pair(t[first], fg) || !Pair(t[first + 1], three) || !Pair(t[first + 2], ft))
    return r;
  // Threes are already among the field goals, so each adds one point more: 39 field goals, 10 of
  // them threes, and 15 free throws make 78 + 10 + 15 = 103.
  r.counted = 2 * fg + three + ft;
  r.printed = std::stoi(t[first + 9]);
  r.ok = true;
  return r;
}

struct SideFigures {
  // Starts at -1, which no score equals, so a box without a line score cannot pass.
  int final = -1;
  RowPoints total;
  int playerSum = 0;
  int players = 0;
};

// The line score's finals, the TOTAL rows and the player rows of a box's text.
std::vector<SideFigures> ReadBox(const std::vector<std::string>& lines, std::string& bad) {
  std::vector<SideFigures> sides(2);
  static const std::regex minutes(R"(\d+:\d\d)");
  // Both count through the sides: -1 until the heading is found, then 0 and 1, and 2 once the
  // second side is done.
  int lineScore = -1, block = -1;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::vector<std::string> t = Tokens(line);
    if (t.empty()) continue;
    // The line score's heading runs from period "1" to "T"; the next two lines that are not blank
    // are the visitor's and the home team's.
    if (lineScore < 0 && t.back() == "T" && t.front() == "1") {
      lineScore = 0;
      continue;
    }
    if (lineScore >= 0 && lineScore < 2) {
      sides[static_cast<std::size_t>(lineScore++)].final = std::stoi(t.back());
      continue;
    }
    if (line.find("Min ") != std::string::npos && line.find(" FG ") != std::string::npos) {
      ++block;
      continue;
    }
    if (block < 0 || block > 1) continue;
    SideFigures& side = sides[static_cast<std::size_t>(block)];
    if (t.front() == "TOTAL") {
      side.total = ReadRow(t, 1);
      // After the first side's TOTAL the next heading moves the block on; no heading follows the
      // second, so it is closed here.
      if (block == 1) block = 2;  // the rest is no player's
      continue;
    }
    // Names differ in their number of words, so the columns are counted from the minutes, such as
    // "31:05", and not from the start of the line. A row without minutes adds nothing.
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (!std::regex_match(t[i], minutes)) continue;
      const RowPoints row = ReadRow(t, i + 1);
      if (!row.ok || row.counted != row.printed) bad += "  player row: " + line + "\n";
      side.playerSum += row.printed;
      ++side.players;
      break;
    }
  }
  return sides;
}

// Follows every game play by play, as the scheduled-games window's now-playing frame does.
class Following : public SeasonObserver {
 public:
  explicit Following(bool follow) : follow_(follow) {}
  bool FollowsGames() const override { return follow_; }

 private:
  bool follow_;
};

}  // namespace

// The parameter says whether the observer follows the games; the suite runs with both values, and
// the boxes must agree either way.
class StarterDayBoxes : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(FollowedOrNot, StarterDayBoxes, ::testing::Bool());

TEST_P(StarterDayBoxes, EveryBoxsScoreTotalsAndPlayerLinesAgree) {
  // Declared first so that it is destroyed last, after the sessions that work under it.
  test::ScopedDataRoot root("starter-day-boxes");
  std::string folder;
  {
    // The creating session ends with this block, so the season is played by a second session that
    // opened the league from its folder.
    auto first = std::make_unique<Session>();
    first->random = std::make_unique<SeededRandom>(7);
    LoadProgram(*first);
    const NewLeagueResult made = CreateStarterLeague(*first);
    ASSERT_EQ(made.Outcome, NewLeagueOutcome::Created) << made.Message;
    folder = made.LeagueFolder;
  }
  auto s = std::make_unique<Session>();
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(*s, folder, notes), "");
  s->settings.SettingsRecord.ViewComputerGames = 0;
  const ScheduleGameRecord& opening = s->league.ScheduleTable[1];
  // The table is used from entry 1, so the opening game's date sets the range: its day and the two
  // after it.
  ASSERT_GT(SelectForPlayCommand(s->league, PlayCommand::Through, opening.Month, opening.Day + 2), 0);
  SeasonRunOptions options;
  options.seed = 7;
  options.jobs = 4;
  options.update.commit.sync = false;
  Following observer(GetParam());
  const SeasonRunResult r = SeasonRunner(*s, options, &observer).Run();
  ASSERT_EQ(r.end, RunEnd::AllPlayed) << r.title << " " << r.message;
  // With no game played the loop below would check nothing and still pass.
  ASSERT_GT(r.played, 0);

  int boxes = 0;
  for (int entry = 1; entry <= s->league.ScheduleCount; ++entry) {
    const ScheduleGameRecord e = s->league.ScheduleTable[static_cast<std::size_t>(entry)];
    if (StatusOf(e) != 'P') continue;
    ++boxes;
    const BoxViewReport view = BuildBoxViewReport(*s, e.BoxFileName);
    ASSERT_TRUE(view.Loaded) << view.Message;
    // A reference to the session's one box, so it has to be read after the view of this game is
    // built and before the next turn builds another.
    const GameBoxRecord& box = s->box.GameBox;
    std::string bad;
    const std::vector<SideFigures> sides = ReadBox(view.Lines, bad);
    std::string text;
    for (const std::string& l : view.Lines) text += l + "\n";
    for (int side = 0; side < 2; ++side) {
      const SideFigures& f = sides[static_cast<std::size_t>(side)];
      int stored = 0;
      for (const StatLine& l : box.PlayerStats[static_cast<std::size_t>(side)]) stored += l.Points();
      const int score = e.Scores[static_cast<std::size_t>(side)];
      // Six figures must equal the schedule's score: the line score, the TOTAL row as printed and
      // as counted from its shots, the sum of the player rows, the stored stat lines and the box's
      // final score.
      if (f.final != score || !f.total.ok || f.total.counted != score || f.total.printed != score ||
          f.playerSum != score || stored != score || box.FinalScores[static_cast<std::size_t>(side)] != score)
        bad += "  side " + std::to_string(side + 1) + ": schedule " + std::to_string(score) + ", line score " +
               std::to_string(f.final) + ", TOTAL " + std::to_string(f.total.printed) + " (counted " +
               std::to_string(f.total.counted) + "), players " + std::to_string(f.playerSum) + " of " +
               std::to_string(f.players) + " rows, stored lines " + std::to_string(stored) + "\n";
    }
    const BoxScoreSource page = BoxScoreSourceFromSession(*s, view.Lines);
    // The graphic page: its line score, its sides and its players' minutes are the box's own.
    for (int side = 1; side <= 2; ++side) {
      // The page numbers sides and player slots from 1, the box and the schedule from 0.
      const std::size_t i = static_cast<std::size_t>(side - 1), at = static_cast<std::size_t>(side);
      const std::string city = Trim(s->league.TeamTable[static_cast<std::size_t>(box.Teams[i])].City);
      if (page.Live || page.FinalScores[at] != e.Scores[i] || page.Teams[at].City != city)
        bad += "  page side " + std::to_string(side) + ": final " + std::to_string(page.FinalScores[at]) + " of " +
               page.Teams[at].City + (page.Live ? ", live" : "") + "\n";
      for (std::size_t k = 0; k < box.PlayingTimes[i].size(); ++k)
        if (page.PlayingTimes[at][k + 1] != box.PlayingTimes[i][k])
          bad += "  page side " + std::to_string(side) + ": slot " + std::to_string(k + 1) + " minutes\n";
    }
    // Its player statistics: each side's player rows add up to its TOTAL row and its score.
    {
      // A copy, so choosing the default view leaves the session's own settings as they were.
      SettingsRecord settings = s->settings.SettingsRecord;
      settings.BoxScoreViewMarker = kBoxViewMarker;
      settings.BoxScoreView = kBoxDefaultView;
      const BoxScoreFrame frame = SetupBoxScore2014(page, settings, BoxScoreGeometry{});
      const BoxScorePage drawn = DisplayBoxScore2014(page, settings, BoxScoreGeometry{}, frame);
      std::vector<std::vector<std::string>> rows;
      double top = -1;
      // Cells come as one flat list and are split into rows wherever Top changes, which needs the
      // cells of a row to be neighbours with exactly the same Top.
      for (const BoxCell& c : drawn.Cells) {
        if (rows.empty() || c.Top != top) rows.emplace_back();
        top = c.Top;
        rows.back().push_back(Trim(c.Text));
      }
      std::vector<int> totals, sums;
      int sum = 0;
      for (const std::vector<std::string>& row : rows) {
        // The size test comes first because the points are read from column 11; headings are
        // skipped by their "Min".
        if (row.size() < 12 || row[1] == "Min") continue;
        const int points = std::atoi(row[11].c_str());
        // A TOTAL row closes a side: its points and the players' sum so far are stored, and the
        // sum starts again for the other side.
        if (row[0] == "TOTAL") {
          totals.push_back(points);
          sums.push_back(sum);
          sum = 0;
        } else {
          sum += points;
        }
      }
      std::vector<int> scores(e.Scores.begin(), e.Scores.end());
      if (totals != scores || sums != scores) bad += "  the page's player statistics disagree\n";
    }
    EXPECT_EQ(bad, "") << e.BoxFileName << "\n" << text;
  }
  // The games marked as played in the schedule must be as many as the runner reported.
  EXPECT_EQ(boxes, r.played);
}
