#include "league/FreeAgentGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/SettingsRecord.h"
#include "rosters/DefaultSalary.h"
#include "rosters/DefenseRatings.h"
#include "rosters/PositionRating.h"
#include "session/Session.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

namespace {

struct Column {
  const char* heading;
  int width;
};

constexpr Column kCommon[] = {{"", 0}, {"", 1550}, {"", 400}, {"Pos", 770}, {"Age", 350}};
constexpr Column kBasic[] = {{"   G", 330},   {"   Min", 500}, {"  FG%", 500}, {"  F3%", 500},   {"   FT%", 500},
                             {"OReb", 500},   {"DReb", 470},   {"Pass", 470},  {" Defense", 1700}, {"DOut", 470},
                             {"  DIn", 470},  {"DTo", 470},    {"Dur", 460},   {"  Avg", 460}};
constexpr Column kStats[] = {{"   G", 330},   {"  Min", 500},   {"  FG%", 500},   {"  3P%", 500},
                             {"  FT%", 500},  {" Reb", 500},    {"   Ast", 500},  {"     Bk", 500},
                             {"     St", 500}, {"     To", 500}, {"     Pf", 500}, {"   Avg", 500}};
constexpr Column kRatings[] = {{"  Off", 435}, {"    In", 435}, {" Out", 435},     {"    3", 435}, {" Drv", 435},
                               {"   Fb", 435}, {"Pass", 520},   {"  In%", 520},    {" Defense", 1700},
                               {"DOut", 520},  {" DIn", 520},   {"  DTo", 520},    {"OReb", 520}, {"DReb", 520}};

int Position(int code) { return code >= 0 && code <= 5 ? code : 0; }

std::string PositionsText(const PlayerRecord& p, const std::array<std::string, 6>& abbr) {
  std::string text = abbr[static_cast<std::size_t>(Position(p.PrimaryPosition))];
  for (int code : {Position(p.SecondaryPosition), Position(p.SpotPosition)}) {
    if (text.empty()) text = abbr[static_cast<std::size_t>(code)];
    else if (code != 0) text += "-" + abbr[static_cast<std::size_t>(code)];
  }
  return text;
}

// The value a filter box holds: the number its text begins with, 0 when none.
double BoxValue(const std::string& text) { return Val(text); }

bool StartsWith(std::string_view whole, std::string_view start) {
  return start.size() <= whole.size() && whole.substr(0, start.size()) == start;
}

std::string Offense(const PlayerRecord& p) {
  return std::to_string(std::min(10, static_cast<int>(p.OffenseRating / 10.0 + 0.5)));
}


// Format(`value`, "#0.0") where `value` is the whole-number ratio `count` / `per`, worked out
// in whole tenths (halves away from zero): the same text without the general formatter's cost,
// which a large pool's Per 48 Minutes view pays eight times a row. Whole numbers this small
// never fall near enough to a half for the two to differ; a negative or empty ratio takes the
// general formatter.
std::string RatioText(long long count, long long per, double value) {
  if (count < 0 || per <= 0) return Format(value, "#0.0");
  const long long tenths = (20 * count + per) / (2 * per);
  std::string text = std::to_string(tenths / 10);
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

std::optional<double> Number(const std::string& cell) {
  const std::string_view t = TrimView(cell);
  if (t.empty()) return std::nullopt;
  const std::string text(t);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

void StoreDraftFilters(SettingsRecord& r, const AgentFilters& f) {
  auto whole = [](const std::string& t) { return CInt(Val(t)); };
  r.DraftMaxAgeFilter = Saturate<std::uint8_t>(whole(f.maxAge));
  r.DraftMinGamesFilter = Saturate<std::uint8_t>(whole(f.minGames));
  r.DraftMinMinutesFilter = Saturate<std::int16_t>(whole(f.minMinutes));
  r.DraftMinMinutesPerGameFilter = Val(f.minMinutesPerGame);
  r.DraftMinRatingFilter = Saturate<std::uint8_t>(whole(f.minTzs));
}

AgentAverageValues AgentAverages(const StatLine& l) {
  AgentAverageValues a;
  auto ratio = [](double n, double d) { return d == 0 ? 0.0 : n / d; };
  a.FieldGoalPct = ratio(l.FieldGoalsMade, l.FieldGoalsAttempted);
  a.ThreePointPct = ratio(l.ThreesMade, l.ThreesAttempted);
  a.FreeThrowPct = ratio(l.FreeThrowsMade, l.FreeThrowsAttempted);
  a.MinutesPerGame = ratio(l.Minutes, l.Games);
  const double g = l.Minutes / 48.0;
  a.ReboundsPer48 = ratio(l.Rebounds, g);
  a.AssistsPer48 = ratio(l.Assists, g);
  a.BlocksPer48 = ratio(l.Blocks, g);
  a.StealsPer48 = ratio(l.Steals, g);
  a.TurnoversPer48 = ratio(l.Turnovers, g);
  a.FoulsPer48 = ratio(l.PersonalFouls, g);
  a.PointsPer48 = ratio(l.Points(), g);
  return a;
}

double TendexValue(const StatLine& l) {
  int whole = l.Points();
  whole -= l.FieldGoalsAttempted - l.FieldGoalsMade;
  double t = whole - (l.FreeThrowsAttempted - l.FreeThrowsMade) / 2.0;
  t += 1.25 * l.Assists;
  t -= 1.25 * l.Turnovers;
  t = l.Rebounds + t + l.Blocks + 1.25 * l.Steals;
  t -= l.PersonalFouls / 2.0;
  double g = l.Minutes / 48.0;
  if (g < 1) g = 1;
  return t / g;
}

std::string DefenseText(const PlayerRecord& p, const std::array<std::string, 6>& abbr) {
  std::string text;
  for (int code : {Position(p.PrimaryPosition), Position(p.SecondaryPosition), Position(p.SpotPosition)}) {
    if (code == 0) continue;
    text += " " + abbr[static_cast<std::size_t>(code)] + " " + Format(CalculatePositionRating(p, code), "#0.0");
  }
  return " " + Trim(text);
}

bool FreeAgentGrid::DisplayAgents(Session& s, const AgentFilters& f, bool refresh) {
  if (f.combo && !refresh) return false;
  previous_.clear();
  if (f.combo) previous_.insert(shown_.begin(), shown_.end());
  shown_.clear();
  rows_.clear();
  TendexColumn = PerColumn = RatingColumn = SalaryColumn = SalarySortColumn = CollegeColumn = 0;

  // The columns: common, the view's, then the optional ones at the right end.
  headings_.clear();
  widths_.clear();
  auto add = [this](const char* heading, int width) {
    headings_.emplace_back(heading);
    widths_.push_back(width);
    return static_cast<int>(headings_.size()) - 1;
  };
  for (const Column& c : kCommon) add(c.heading, c.width);
  headings_[1] = f.positionCaption;
  const Column* view = kBasic;
  std::size_t viewCount = std::size(kBasic);
  if (f.view == AgentView::Per48 || f.view == AgentView::Statistics) view = kStats, viewCount = std::size(kStats);
  if (f.view == AgentView::Ratings) view = kRatings, viewCount = std::size(kRatings);
  for (std::size_t k = 0; k < viewCount; ++k) add(view[k].heading, view[k].width);
  if (f.tendex) TendexColumn = add("Tendex", 570);
  if (f.per) PerColumn = add(" PER", 420);
  if (f.rating) RatingColumn = add(" Rating", 570);
  if (f.salary) {
    SalaryColumn = add("       Salary", 830);
    SalarySortColumn = add("", 0);
  }
  if (f.collegeColumn) CollegeColumn = add(" College", 2000);
  for (std::size_t c = 1; c < headings_.size(); ++c) {
    const std::string h = UCase(Trim(headings_[c]));
    if (h == "AVG" || h == "DTO" || h == "MIN") widths_[c] -= 50;
    if (h == "DUR") widths_[c] -= 150;
  }

  League& league = s.league;
  const RulesRecord& r = league.RulesRecord;
  const auto& abbr = league.PositionAbbreviations;
  const std::optional<PlayerEfficiency> per = f.per ? std::optional<PlayerEfficiency>(std::in_place, league) : std::nullopt;
  const bool search = !TrimView(f.search).empty(), team = !TrimView(f.originalTeam).empty(),
             college = !TrimView(f.college).empty();
  const std::string searchText = UCase(f.search), teamText = UCase(Trim(f.originalTeam)), collegeText = UCase(f.college);
  const double maxAge = f.maxAge.empty() ? 0 : BoxValue(f.maxAge);
  const double minGames = f.minGames.empty() ? 0 : BoxValue(f.minGames);
  const double minMinutes = f.minMinutes.empty() ? 0 : BoxValue(f.minMinutes);
  const double minPerGame = f.minMinutesPerGame.empty() ? 0 : BoxValue(f.minMinutesPerGame);
  const double minTzs = f.minTzs.empty() ? 0 : BoxValue(f.minTzs);
  const double firstYear = BoxValue(f.firstYear), lastYear = BoxValue(f.lastYear);
  auto yearOn = [](double v) { return v >= 1870 && v <= 2100; };

  // The walk mends position codes and values players in memory only.
  ForgetPlayerFileLoad(league);
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(i)];
    const StatLine& real = p.Stats[0];
    if (!previous_.contains(i)) {
      if (p.Age < r.DraftMinAge || p.Age > r.DraftMaxAge) continue;
      if (p.SeasonYear < r.DraftMinYear || p.SeasonYear > r.DraftMaxYear) continue;
      if (real.Minutes < r.DraftMinMinutes || real.Minutes > r.DraftMaxMinutes) continue;
      if (real.Games < r.DraftMinGames || real.Games > r.DraftMaxGames) continue;
      if (p.TeamNumber != 999 || p.SeasonYear <= 1849 || p.SeasonYear > 2050) continue;
      if ((RTrim(p.FirstName) + RTrim(p.LastName)).empty()) continue;
      if (f.position >= 1 && f.position <= 7) {
        for (std::uint8_t* code : {&p.PrimaryPosition, &p.SecondaryPosition, &p.SpotPosition})
          if (*code > 5) *code = 0;
        const int a = p.PrimaryPosition, b = p.SecondaryPosition, c = p.SpotPosition;
        auto has = [&](int x) { return a == x || b == x || c == x; };
        const bool keep = f.position <= 5 ? has(f.position) : f.position == 6 ? has(1) || has(2) : has(3) || has(4);
        if (!keep) continue;
      }
      if (search && !StartsWith(UCase(Trim(p.LastName) + "," + Trim(p.FirstName)), searchText)) continue;
      if (team && UCase(Trim(p.OriginalTeam)) != teamText) continue;
      if (college && !StartsWith(UCase(Trim(p.School)), collegeText)) continue;
      if (maxAge > 0 && p.Age > maxAge) continue;
      if (minGames > 0 && real.Games < minGames) continue;
      if (minMinutes > 0 && real.Minutes < minMinutes) continue;
      if (minPerGame > 0 && (real.Games == 0 ? 0.0 : static_cast<double>(real.Minutes) / real.Games) < minPerGame) continue;
      if (minTzs > 0 && SetDefaultSalary(s, "DATA", 0, i).OverallRating < minTzs) continue;
      if (yearOn(firstYear) && p.SeasonYear < firstYear) continue;
      if (yearOn(lastYear) && p.SeasonYear > lastYear) continue;
    }

    const bool defenseSet = p.DefenseRatingsMarker == 99;
    if (!defenseSet || (p.DefenseOutsideRating == 0 && p.DefenseInsideRating == 0 &&
                        (p.OutsideDefenseBase != 0 || p.InsideDefenseBase != 0)))
      CalculatePositionalDefenseRatings(s, "DATA", 0, i);
    shown_.push_back(i);

    std::vector<std::string> row;
    row.reserve(headings_.size());
    row.push_back(std::to_string(i));
    row.push_back(RTrim(p.LastName) + "," + RTrim(p.FirstName));
    row.push_back(p.OriginalTeamMarker == PlayerRecord::kOriginalTeamDone ? FixedText(p.OriginalTeam, 3) : "");
    row.push_back(PositionsText(p, abbr));
    row.push_back(std::to_string(p.Age));
    const AgentAverageValues a = AgentAverages(real);
    const double ppg = real.Games == 0 ? 0.0 : static_cast<double>(real.Points()) / real.Games;
    auto n = [](int v) { return std::to_string(v); };
    auto one = [](double v) { return Format(v, "#0.0"); };
    auto pct = [](double v) { return Format(v, ".#00"); };
    switch (f.view) {
      case AgentView::Basic:
        for (std::string cell : {n(real.Games), one(a.MinutesPerGame), pct(a.FieldGoalPct), pct(a.ThreePointPct),
                                 pct(a.FreeThrowPct), n(p.OffensiveReboundRating), n(p.DefensiveReboundRating),
                                 n(p.PassingRating), DefenseText(p, abbr), n(p.DefenseOutsideRating),
                                 n(p.DefenseInsideRating), n(p.ForceTurnoverRating), n(p.DurabilityRating), one(ppg)})
          row.push_back(std::move(cell));
        break;
      case AgentView::Statistics:
        for (std::string cell : {n(real.Games), n(real.Minutes), pct(a.FieldGoalPct), pct(a.ThreePointPct),
                                 pct(a.FreeThrowPct), n(real.Rebounds), n(real.Assists), n(real.Blocks), n(real.Steals),
                                 n(real.Turnovers), n(real.PersonalFouls), one(ppg)})
          row.push_back(std::move(cell));
        break;
      case AgentView::Per48: {
        // Per 48 minutes: the count by the minutes over 48, that is 48 times the count by the minutes.
        auto per48 = [&](int count, double value) { return RatioText(48LL * count, real.Minutes, value); };
        for (std::string cell : {n(real.Games), RatioText(real.Minutes, real.Games, a.MinutesPerGame),
                                 pct(a.FieldGoalPct), pct(a.ThreePointPct), pct(a.FreeThrowPct),
                                 per48(real.Rebounds, a.ReboundsPer48), per48(real.Assists, a.AssistsPer48),
                                 per48(real.Blocks, a.BlocksPer48), per48(real.Steals, a.StealsPer48),
                                 per48(real.Turnovers, a.TurnoversPer48), per48(real.PersonalFouls, a.FoulsPer48),
                                 per48(real.Points(), a.PointsPer48)})
          row.push_back(std::move(cell));
        break;
      }
      case AgentView::Ratings:
        for (std::string cell : {Offense(p), n(p.InsideRating), n(p.OutsideRating), n(p.ThreeRating), n(p.DriveRating),
                                 n(p.FastbreakRating), n(std::min<int>(10, p.PassingRating)), n(p.RealInsidePct),
                                 DefenseText(p, abbr), n(p.DefenseOutsideRating), n(p.DefenseInsideRating),
                                 n(p.ForceTurnoverRating), n(p.OffensiveReboundRating), n(p.DefensiveReboundRating)})
          row.push_back(std::move(cell));
        break;
    }
    if (TendexColumn) row.push_back(one(TendexValue(real)));
    if (PerColumn) row.push_back(Format((*per).Rate(p, "DATA")[0], "##.0"));
    if (RatingColumn) row.push_back(Format(SetDefaultSalary(s, "DATA", 0, i).OverallRating, "##.0"));
    if (p.Salary < 300) p.Salary = 300;
    if (SalaryColumn) {
      row.push_back(Format(static_cast<double>(p.Salary) * 1000, "##,###,###"));
      row.push_back(std::to_string(p.Salary));
    }
    if (CollegeColumn) row.push_back(" " + FixedText(p.School, 25));
    rows_.push_back(std::move(row));
  }
  Sort();
  return true;
}

int FreeAgentGrid::Width(int column, double gridWidth) const {
  return static_cast<int>(RoundHalfEven(widths_.at(static_cast<std::size_t>(column)) * gridWidth / 12500.0));
}

int FreeAgentGrid::RecordOfRow(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return 0;
  return std::atoi(rows_[static_cast<std::size_t>(row)][0].c_str());
}

void FreeAgentGrid::ClickHeading(int column) {
  if (column < 0 || column >= ColumnCount()) return;
  const int sortOn = column == SalaryColumn && SalarySortColumn ? SalarySortColumn : column;
  descending_ = sortOn == sortColumn_ ? !descending_ : true;
  sortColumn_ = sortOn;
  clickedColumn_ = column;
  Sort();
}

void FreeAgentGrid::Sort() {
  if (sortColumn_ < 0 || sortColumn_ >= ColumnCount()) return;
  const std::size_t c = static_cast<std::size_t>(sortColumn_);
  // Numbers before texts; numbers by value, texts by code.
  auto less = [c](const std::vector<std::string>& x, const std::vector<std::string>& y) {
    const std::optional<double> a = Number(x[c]), b = Number(y[c]);
    if (a && b) return *a < *b;
    if (a || b) return a.has_value();
    return x[c] < y[c];
  };
  if (descending_) std::stable_sort(rows_.begin(), rows_.end(), [&](const auto& x, const auto& y) { return less(y, x); });
  else std::stable_sort(rows_.begin(), rows_.end(), less);
}

PlayerFrameView DisplayPlayer(const PlayerRecord& p, const std::array<std::string, 6>& abbr) {
  PlayerFrameView v;
  v.caption = RTrim(p.FirstName) + " " + RTrim(p.LastName) + " " + abbr[static_cast<std::size_t>(Position(p.PrimaryPosition))];
  auto n = [](int x) { return std::to_string(x); };
  v.rows = {{"Offense", Offense(p)},
            {"Inside", n(p.InsideRating)},
            {"Outside", n(p.OutsideRating)},
            {"Drive", n(p.DriveRating)},
            {"Three", n(p.ThreeRating)},
            {"Fastbreak", n(p.FastbreakRating)},
            {"Passing", n(p.PassingRating)},
            {"Dunk", n(p.DunkRating)},
            {"Durability", n(p.DurabilityRating)},
            {"Sportsmanship", n(p.SportsmanshipRating)},
            {"Def - Man", n(p.DefenseOutsideRating)},
            {"Def - Force To", n(p.ForceTurnoverRating)},
            {"Def - Inside", n(p.DefenseInsideRating)},
            {"Reb - Def", n(p.DefensiveReboundRating)},
            {"Reb - Off", n(p.OffensiveReboundRating)}};
  return v;
}

}  // namespace zo
