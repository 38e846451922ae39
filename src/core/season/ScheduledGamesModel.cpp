/*
 * Turns the league's schedule into display data: the date to open on, a day's grid rows and game
 * cards, the leaders panel, short box score tables and the plays of a running game. BuildDayView
 * is the main path: it settles once whether scores are hidden, then walks the schedule and builds
 * a row and a card for each game of the date, the card taking its text from EnterPointSpread and
 * RoundName. Schedule entries and teams are numbered from 1. Building a view can write to the
 * league, since odd game statuses and negative accent colors are corrected in place.
 * FollowedGamePlays keeps its lines from one call to the next.
 */
#include "season/ScheduledGamesModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "engine/ClockText.h"
#include "engine/GameClock.h"
#include "session/GameAccess.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "data/Schedule.h"
#include "season/SeasonSelection.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Any number outside the table gives one shared blank record, so callers can read a side that has
// no real team without a check of their own.
const TeamRecord& TeamAt(const League& league, int team) {
  static const TeamRecord kNone{};
  return team >= 1 && At(team) < league.TeamTable.size() ? league.TeamTable[At(team)] : kNone;
}

// The run month of a calendar month: calendar order when the schedule has August and
// September games, else season order (September 1 .. August 12); 0 outside 1..12.
int RunMonth(const League& league, int month) {
  if (month < 1 || month > 12) return 0;
  if (league.ScheduleHasAugust == 1 && league.ScheduleHasSeptember == 1) return month;
  // September gives 1, December 4, January 5 and August 12, so plain number comparison follows the
  // season across the new year.
  return month >= 9 ? month - 8 : month + 4;
}

// February has 28 days in every year.
int MonthLength(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// accented letters can have.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string RightOf(std::string_view s, std::size_t n) { return std::string(s.size() > n ? s.substr(s.size() - n) : s); }

// The number in the last two characters of a leader text ("Smith 12" 12, "Jones 9" 9), sign
// and blanks ignored.
int LastTwoDigits(std::string_view text) {
  int value = 0;
  for (char c : RightOf(text, 2))
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  return value;
}

// Surrounding blanks off, then one leading and one trailing comma.
std::string TidyLine(std::string line) {
  // Trimming comes first, as a comma followed by a blank would not be the last character: "Smith
  // 31 Pts, " becomes "Smith 31 Pts".
  line = Trim(line);
  if (!line.empty() && line.front() == ',') line.erase(0, 1);
  if (!line.empty() && line.back() == ',') line.pop_back();
  return line;
}

// Pads on the left, then keeps the last n characters: "7" with n 3 gives two blanks and the 7, and
// a longer text loses its left end.
std::string RightAligned(const std::string& s, std::size_t n) { return RightOf(std::string(n, ' ') + s, n); }

// The result has exactly n characters, blank-filled when the text is short or starts too late, so
// callers can cut columns from lines of any length.
std::string MidOf(std::string_view s, std::size_t from, std::size_t n) {
  std::string out = from < s.size() ? std::string(s.substr(from, n)) : std::string();
  out.resize(n, ' ');
  return out;
}

}  // namespace

// Looks for the earliest game still open and, when there is none, for the latest played one.
// Months are compared as run months and turned back into calendar months at the end.
ShownDate ChooseShownDate(const League& league) {
  // Month 13 lies after every run month, so the first open game found always replaces the starting
  // values.
  int m = 13, d = 31, mm = 0;
  ShownDate shown;
  shown.seasonComplete = true;
  for (int i = 1; i <= league.ScheduleCount && At(i) < league.ScheduleTable.size(); ++i) {
    const ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    if (const int r = RunMonth(league, e.Month)) mm = r;  // an unknown month keeps the one before
    const char status = StatusOf(e);
    if (status != 'U' && status != 'N') continue;
    shown.seasonComplete = false;
    if (mm < m || (mm == m && e.Day <= d)) m = mm, d = e.Day;
  }
  if (shown.seasonComplete) {
    // The search now runs the other way, so it starts below every real date. With no played game
    // either, the zeros end up as 1 August in season order or 1 January in calendar order.
    m = 0, d = 0, mm = 0;
    for (int i = 1; i <= league.ScheduleCount && At(i) < league.ScheduleTable.size(); ++i) {
      const ScheduleGameRecord& e = league.ScheduleTable[At(i)];
      if (const int r = RunMonth(league, e.Month)) mm = r;
      if (StatusOf(e) != 'P') continue;
      if (mm > m || (mm == m && e.Day >= d)) m = mm, d = e.Day;
    }
  }
  if (!(league.ScheduleHasAugust == 1 && league.ScheduleHasSeptember == 1)) {
    // Reverses RunMonth's season order: 1 becomes 9 (September), 5 becomes 13 and then 1
    // (January), 12 becomes 20 and then 8 (August).
    m += 8;
    if (m > 12) m -= 12;
  }
  if (m == 0) m = 1;
  if (m > 12) m = 12;
  shown.month = m;
  // A 29 February in the schedule is shown as the 28th, and a day of 0 as the 1st.
  shown.day = std::clamp(d, 1, MonthLength(m));
  return shown;
}

// The spread is seen from the visitor's side: positive favors the visitor (favorite 1), negative
// the home team (favorite 2). Until both teams have a win or a loss, the result stays as
// constructed.
PointSpreadResult EnterPointSpread(const ScheduleGameRecord& entry, const TeamRecord& visitor, const TeamRecord& home) {
  PointSpreadResult r;
  if (visitor.Wins + visitor.Losses <= 0 || home.Wins + home.Losses <= 0) return r;
  double spread = visitor.PowerRating - home.PowerRating;
  // Playing at home is worth 3.5 points. A visitor rated 8 against a home team rated 2 has 6 - 3.5
  // = 2.5, which rounds to 3.
  if (entry.NeutralCourt != 1) spread -= 3.5;
  if (!std::isfinite(spread)) return r;  // a damaged rating gives no line rather than a wild one
  // Adding 0.5 before floor rounds halves upward on both sides of zero: 2.5 gives 3, but -2.5
  // gives -2.
  r.spread = static_cast<int>(std::floor(spread + 0.5));
  r.favorite = r.spread >= 1 ? 1 : r.spread <= -1 ? 2 : 0;
  // A rating of exactly 0 on either side gives "No Line" even though spread and favorite are
  // already set.
  if (visitor.PowerRating != 0 && home.PowerRating != 0 && r.favorite != 0) {
    const TeamRecord& fav = r.favorite == 1 ? visitor : home;
    std::string abbreviation;
    for (char c : fav.Abbreviation)
      if (c != ' ') abbreviation += c;
    r.text = abbreviation + " by " + std::to_string(std::abs(r.spread));
  } else {
    r.text = "No Line";
  }
  return r;
}

// A regular season game and any unknown letter give an empty text, which BuildGameCard takes as a
// sign to keep the line it has.
std::string RoundName(std::string_view gameType) {
  const std::string_view t = TrimView(gameType);
  if (t == "P") return "Pool Play";
  if (t == "N") return "Non-Advance Game";
  if (t == "Q") return "Quarter Final";
  if (t == "L") return "Quarter(Loser)";
  if (t == "S") return "Semi Final";
  if (t == "C") return "Championship";
  return "";
}

// The entry is used as an index without a check, so the caller must pass one that lies inside the
// schedule table.
GameCardModel BuildGameCard(League& league, int entry, bool tickerChecked, bool hideScores) {
  const ScheduleGameRecord& e = league.ScheduleTable[At(entry)];
  GameCardModel card;
  card.entry = entry;
  card.played = StatusOf(e) == 'P';
  for (int side = 0; side < 2; ++side) {
    GameCardSide& c = card.sides[At(side)];
    c.team = e.Teams[At(side)];
    TeamRecord none;
    // The reference reaches into the league because the accent color below may be corrected there.
    // For a number without a team, that write lands in the throwaway record instead.
    TeamRecord& t = c.team >= 1 && At(c.team) < league.TeamTable.size() ? league.TeamTable[At(c.team)] : none;
    std::string score, record;
    if (!tickerChecked) {
      if (!card.played) {
        // An unplayed game shows the team's current record, left out before its first result. A
        // played game shows the record stored with the game, so later results don't change it.
        if (t.Wins + t.Losses >= 1) record = std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
      } else {
        record = Trim(e.WinLossRecords[At(side)]);
        score = std::to_string(e.Scores[At(side)]);
      }
    }
    if (c.team == kUndecidedTeam) score.clear();
    c.city = Trim(t.City);
    c.score = score;
    c.caption = Trim(c.city + " " + score);
    c.record = Trim(record);
    c.coach = Trim(e.CoachTypes[At(side)]);
    c.back = t.AwayBackColor;
    c.fore = t.AwayForeColor;
    if (t.AccentColor < 0) t.AccentColor = 0;
    // When the accent equals the background the border takes the text color, as it would otherwise
    // vanish into the card.
    c.barBorder = t.AccentColor == t.AwayBackColor ? t.AwayForeColor : t.AccentColor;
  }
  // Long captions lose nothing here: a played game keeps its points, an unplayed one its city.

  std::string line;
  const TeamRecord& visitor = TeamAt(league, e.Teams[0]);
  const TeamRecord& home = TeamAt(league, e.Teams[1]);
  if (!card.played) {
    line = EnterPointSpread(e, visitor, home).text;
    const auto streakPhrase = [&](const TeamRecord& t, const char* what) {
      return ", " + Trim(t.Abbreviation) + " " + std::to_string(std::abs(t.Streak)) + what;
    };
    // The length is tested before a phrase is added, so the finished line may be longer than the
    // limit. Losing streaks get the tighter limit of 30.
    if (line.size() < 35 && visitor.Streak >= 5) line += streakPhrase(visitor, " Game Win Streak");
    if (line.size() < 35 && home.Streak >= 5) line += streakPhrase(home, " Game Win Streak");
    if (line.size() < 30 && visitor.Streak <= -5) line += streakPhrase(visitor, " Game Losing Streak");
    if (line.size() < 30 && home.Streak <= -5) line += streakPhrase(home, " Game Losing Streak");
    if (hideScores) line.clear();
    line = TidyLine(line);
  } else {
    line = Trim(e.PointsLeader) + " Pts, ";
    if (line.size() < 40) {
      const std::string rebounder = Trim(e.ReboundsLeader), passer = Trim(e.AssistsLeader);
      const int rebounds = LastTwoDigits(rebounder), assists = LastTwoDigits(passer);
      // Only one of the two is added, and rebounds win a tie.
      const bool assistsChosen = assists > rebounds;
      const std::string add = assistsChosen ? passer + " Ast, " : rebounder + " Reb, ";
      // The addition needs a value of at least 10 and a total under 40 characters, trailing comma
      // and blank included. "Smith 31 Pts, " and "Jones 12 Reb, " make 28, so both stay.
      if ((assistsChosen ? assists : rebounds) >= 10 && line.size() + add.size() < 40) line += add;
    }
    line = TidyLine(line);
    if (e.Overtime == 1) line = "OT! " + line;
    // Clearing comes after the overtime mark is added, so a hidden game doesn't reveal that it
    // went to overtime.
    if (hideScores) line.clear();
  }
  if (league.RulesRecord.ScoreTicker == 1) line.clear();
  // This runs after the lines have been cleared, so an upcoming tournament game names its round
  // even with scores hidden or the ticker on.
  if (!card.played && TrimView(e.GameType) != "R") {
    if (std::string round = RoundName(e.GameType); !round.empty()) line = round;
    if (e.Teams[0] == kUndecidedTeam || e.Teams[1] == kUndecidedTeam) line = "TBD: " + line;
  }
  card.line = line;
  card.lineVisible = Trim(line).size() > 2;
  return card;
}

// The row count includes the grid's header. Each started group of three rows beyond 18 adds one
// step: 19 to 21 rows give 2, 22 rows give 3.
int CardScrollMaximum(int gridRows) {
  const int extra = gridRows <= 18 ? 0 : static_cast<int>((gridRows - 18) / 3.0 + 0.99);
  return extra + 1;
}

// At scroll position value, cards 3 * value + 1 to 3 * value + 18 are in view, and a card among
// them leaves the position alone. Card 21 at position 0 with maximum 3 moves to 3, which shows
// cards 10 to 27.
int NowPlayingScroll(int value, int card, int maximum) {
  const int row = static_cast<int>(CInt(card / 3.0));
  if (card < 3 * value + 1) return std::max(row, 0);
  if (card > 3 * value + 18) return std::min(row, maximum);
  return value;
}

DayView BuildDayView(League& league, int month, int day) {
  DayView view;
  view.month = month;
  view.day = day;
  view.counts = CountDayGames(league, month, day);
  view.hideScores = HideScoresFor(view.counts, league.RulesRecord.ScoreTicker);
  for (int i = 1; i <= league.ScheduleCount && At(i) < league.ScheduleTable.size(); ++i) {
    ScheduleGameRecord& e = league.ScheduleTable[At(i)];
    if (e.Month != month || e.Day != day) continue;
    DayRow row;
    row.entry = i;
    const char status = StatusOf(e);
    std::string& score = row.cells[0];
    if (status == 'D') {
      score = "Deleted";
    } else if (status == 'P') {
      score = view.hideScores ? kMaskedScore
                              : std::to_string(e.Scores[0]) + "-" + std::to_string(e.Scores[1]) + (e.Overtime == 1 ? "(ot)" : "");
    } else if (status == 'N') {
      score = "Play Now";
    } else {
      score = "Unplayed";
      // Any other status is stored back as "U", so later readers of the table see a plain unplayed
      // game.
      e.Status = "U";
    }
    for (int side = 0; side < 2; ++side) {
      std::string team = RTrim(TeamAt(league, e.Teams[At(side)]).City);
      // The record is added only to a side that has points.
      if (!view.hideScores && e.Scores[At(side)] > 0) team += " (" + Trim(e.WinLossRecords[At(side)]) + ")";
      // Cell 0 is the score, 1 and 2 the visitor and its coach, 3 and 4 the home team and its
      // coach, 5 to 9 the leaders.
      row.cells[At(1 + 2 * side)] = team;
      row.cells[At(2 + 2 * side)] = e.CoachTypes[At(side)];
    }
    if (status == 'P') {
      const std::array<const std::string*, 5> leaders = {&e.PointsLeader, &e.ReboundsLeader, &e.AssistsLeader,
                                                         &e.StealsLeader, &e.BlocksLeader};
      for (std::size_t k = 0; k < leaders.size(); ++k) row.cells[5 + k] = view.hideScores ? kMaskedLeader : *leaders[k];
    }
    view.rows.push_back(std::move(row));
    view.cards.push_back(BuildGameCard(league, i, league.RulesRecord.ScoreTicker == 1, view.hideScores));
  }
  // One is added for the header row that CardScrollMaximum expects in its count.
  view.scrollMaximum = CardScrollMaximum(static_cast<int>(view.rows.size()) + 1);
  return view;
}

// Decides whether a stored photo name may be joined to the photos folder. It needs a picture
// ending, at least six characters and a first character of A to Z or 1 to 9, so "12.jpg" passes
// while "1.jpg" is too short.
bool PhotoNamePasses(std::string_view stored) {
  const std::string t = Trim(stored);
  const std::string up = Upper(t);
  const std::string last4 = RightOf(up, 4), last5 = RightOf(up, 5);
  const bool picture = last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
                       last5 == ".JPEG";
  if (!picture || stored.empty() || stored.front() == ' ' || t.size() < 6) return false;
  const char first = up.front();
  if (!((first >= 'A' && first <= 'Z') || (first >= '1' && first <= '9'))) return false;
  // A plain name inside the photos folder only.
  return t.find('/') == std::string::npos && t.find('\\') == std::string::npos && t.find("..") == std::string::npos;
}

// Fills the eight top-five grids first, then the pictures of the first five boards' leaders. The
// order matters because each tooltip takes its number from the finished grid, masked or not.
LeadersPanel BuildLeadersPanel(League& league, const LeaderBoardRecord& boards, bool hideScores,
                               const std::string& photoFolder) {
  static constexpr std::array<const char*, 8> kTitles = {"Scoring",  "Rebounds",    "Assists",     "Steals",
                                                         "Blocks",   "Field Goal%", "Free Throw%", "Three Point%"};
  static constexpr std::array<const char*, 5> kEndings = {" Points Per Game ", " Rebounds Per Game ",
                                                          " Assists Per Game ", " Steals Per Game ",
                                                          " Blocks Per Game "};
  LeadersPanel panel;
  for (int k = 1; k <= 8; ++k) {
    LeaderGridModel& grid = panel.grids[At(k - 1)];
    grid.title = kTitles[At(k - 1)];
    for (int r = 1; r <= 5; ++r) {
      const std::size_t at = LeaderBoardRecord::Index(k, r);
      auto& row = grid.rows[At(r - 1)];
      if (hideScores) {
        // Only places that are taken get masks, so empty rows stay empty.
        if (boards.Values[at] > 0) row = {kMaskedNumber, kMaskedNumber, kMaskedNumber};
        continue;
      }
      if (boards.Values[at] < 1) continue;
      row[0] = FixedText(boards.Names[at], 25);
      row[1] = FixedText(boards.Teams[at], 3);
      if (k >= 6) {
        // Percentages are stored in thousandths: 512 becomes 0.512.
        row[2] = Format(boards.Values[at] / 1000.0, "#.000");
        continue;
      }
      const int id = boards.PlayerIds[at];
      // If the player can't be read, the row keeps its name and team but has no number.
      if (id < 1 || !ReadPlayerRecord(league, id)) continue;
      const StatLine& line = league.PlayerDatabase[At(id)].Stats[1];
      // At least one game is assumed, which avoids a division by zero.
      const double games = std::max<int>(line.Games, 1);
      const int totals[5] = {line.Points(), line.Rebounds, line.Assists, line.Steals, line.Blocks};
      row[2] = Format(totals[k - 1] / games, "#0.0");
    }
  }
  for (int k = 1; k <= 5; ++k) {
    LeaderPictureModel& picture = panel.pictures[At(k - 1)];
    const int id = boards.PlayerIds[LeaderBoardRecord::Index(k, 1)];
    if (id <= 0) continue;
    // The masked grids skip reading players, so a leader beyond the loaded table is read here
    // before being used.
    if (At(id) >= league.PlayerDatabase.size() && !ReadPlayerRecord(league, id)) continue;
    const PlayerRecord& player = league.PlayerDatabase[At(id)];
    picture.player = id;
    picture.tooltip = " " + Trim(player.FirstName) + " " + Trim(player.LastName) + " - " + panel.grids[At(k - 1)].rows[0][2] +
                      kEndings[At(k - 1)];
    if (PhotoNamePasses(player.PhotoFile)) {
      const std::filesystem::path path = std::filesystem::path(photoFolder) / Trim(player.PhotoFile);
      std::error_code ec;
      // The error_code form reports a missing file without throwing. A file that is missing or
      // under 20 bytes leaves the photo empty, and the player's position is used instead.
      const auto size = std::filesystem::file_size(path, ec);
      if (!ec && size >= 20) picture.photo = path.string();
    }
    if (picture.photo.empty() && player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5)
      picture.position = player.PrimaryPosition;
  }
  return panel;
}

// Cuts a short table per team out of a printed box score by finding each header line and slicing
// the player lines below it at the header's column positions. Without a header the result is
// empty, and with only one it holds a single table.
std::vector<MouseBoxTable> MouseBoxTables(const std::vector<std::string>& textLines,
                                          const std::array<std::string, 2>& cities,
                                          const std::array<std::string, 6>& positions) {
  std::vector<MouseBoxTable> tables;
  // Lines after the 65th are ignored.
  const int count = std::min<int>(static_cast<int>(textLines.size()), 65);
  const auto findHeader = [&](int from) {
    for (int i = std::max(from, 0); i < count; ++i)
      if (MidOf(textLines[At(i)], 16, 10) == "Min     FG") return i;
    return -1;
  };
  int header = findHeader(0);
  if (header < 0) return tables;
  // The columns of the first header serve both teams (the last occurrence of each title).
  std::size_t minCol = 0, rebCol = 0, astCol = 0, ptsCol = 0;
  const std::string& h = textLines[At(header)];
  for (std::size_t c = 0; c < 85 && c < h.size(); ++c) {
    const std::string three = Upper(MidOf(h, c, 3));
    if (three == "MIN") minCol = c;
    if (three == "REB") rebCol = c;
    if (three == "AST") astCol = c;
    if (three == "PTS") ptsCol = c;
  }
  // Starts one column left of the title, and stays at 0 there because an unsigned value would wrap
  // around.
  const auto before = [](std::size_t c) { return c == 0 ? 0 : c - 1; };
  for (int side = 0; side < 2 && header >= 0; ++side) {
    MouseBoxTable table;
    const std::string city = Trim(cities[At(side)]);
    // A city longer than 15 characters gets a title line of its own, and its place in the header
    // is left empty.
    if (Len(city) > 15) table.title = "   " + city;
    table.header = "   " + FixedText(table.title.empty() ? city : std::string(), 15) + "  Min  Reb Ast Pts";
    for (int n = 1; n <= 12 && header + n < count; ++n) {
      const std::string& line = textLines[At(header + n)];
      const std::string lead = LTrim(line);
      // Players end at the totals or at a line starting with five blanks. An empty line counts as
      // one, since MidOf fills it up.
      if (Upper(lead.substr(0, std::min<std::size_t>(5, lead.size()))) == "TOTAL" || MidOf(line, 0, 5) == "     ") break;
      // The first five lines carry a position, read from elements 1 to 5. Both forms are 18
      // characters wide, which keeps the numbers aligned under the header.
      std::string out = n <= 5 ? RightOf("   " + Trim(positions[At(n)]), 2) + MidOf(line, 0, 15) + " "
                               : " " + MidOf(line, 0, 15) + "  ";
      out += MidOf(line, before(minCol), 5) + "  ";
      // Only the last two characters of the cut count, so a cut ending in "-9" gives 9.
      out += RightAligned(std::to_string(LastTwoDigits(MidOf(line, before(rebCol), 5))), 3) + " ";
      out += MidOf(line, astCol, 3) + " " + MidOf(line, ptsCol, 3);
      table.lines.push_back(std::move(out));
    }
    const int filled = static_cast<int>(table.lines.size());
    tables.push_back(std::move(table));
    // The home table lies after the visitor's (never the visitor's header again).
    header = findHeader(std::max(header + 1 + filled, filled > 0 ? 9 : 0));
  }
  return tables;
}

// Takes a snapshot of the running game. Sides are numbered 1 and 2 in the session but 0 and 1 in
// the view.
NowPlayingView NowPlayingOf(const Session& s) {
  const Game& g = s.game;
  NowPlayingView v;
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = TeamOf(s, s.SideTeams[At(side)]);
    v.teams[At(side - 1)] = " " + Trim(t.City);
    v.back[At(side - 1)] = t.AwayBackColor;
    v.fore[At(side - 1)] = t.AwayForeColor;
    v.scores[At(side - 1)] = std::to_string(g.Side(side).GameScores) + " ";
  }
  v.quarter = " " + std::to_string(g.Period) + " ";
  // The time used by the current play is taken off, so the clock shows what is left after it.
  v.clock = GameClockText(g.GameClock - g.PlayTime, s.league.RulesRecord.DisplayTenths != 0);
  v.offenseSide = g.OffenseSide;
  for (int k = 1; k <= g.Lines.PlayByPlayLineCount; ++k) v.lines.push_back(std::string(g.Lines.Text(k)));
  v.entry = s.league.ScheduleIndex;
  return v;
}

// A view of another schedule entry drops the collected lines first, so games never mix. Each call
// appends, so passing the same view twice stores its lines twice.
void FollowedGamePlays::Add(const NowPlayingView& view) {
  if (view.entry != entry_) Clear();
  entry_ = view.entry;
  lines_.insert(lines_.end(), view.lines.begin(), view.lines.end());
  lines_.push_back(std::string(100, '-'));
}

void FollowedGamePlays::Clear() {
  entry_ = -1;
  lines_.clear();
}

// Blanks around the letter are ignored, and any letter other than C or H is left unchanged.
void ToggleCoachType(std::string& coach) {
  const std::string_view t = TrimView(coach);
  if (t == "C")
    coach = "H";
  else if (t == "H")
    coach = "C";
}

// The status isn't looked at, so played and deleted games change too.
void SetAllCoaches(League& league, const char* type) {
  for (int i = 1; i <= league.ScheduleCount && At(i) < league.ScheduleTable.size(); ++i)
    league.ScheduleTable[At(i)].CoachTypes = {type, type};
}

// On success problem is left as it was, so the caller should pass it in empty. When the report
// fails to load, problem gets its message and whatever lines the report has are still returned.
std::vector<std::string> ScheduledGameBoxLines(Session& s, int entry, std::string& problem) {
  League& league = s.league;
  if (entry < 1 || At(entry) >= league.ScheduleTable.size()) {
    problem = "This game has not been played";
    return {};
  }
  BoxViewReport report = BuildBoxViewReport(s, league.ScheduleTable[At(entry)].BoxFileName);
  if (!report.Loaded) problem = report.Message;
  return std::move(report.Lines);
}

}  // namespace zo
