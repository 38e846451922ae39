// The figures the post-game update adds up: game notes and highlights, the last-game summary,
// the team game totals and season counters, the injury log, the players' season statistics and
// their rotation plans.
#include <algorithm>
#include <array>
#include <string>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

// Indexes here are signed ints and mostly count from 1, so the cast is kept in one place. A
// negative index would turn into a huge one, which is why callers check their ranges first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A player of side `side` who played: his team is the side's and his time is above 0.
bool PlayedForSide(const Session& s, int side, int slot) {
  return IsOwnPlayer(s, side, slot) && s.game.Player(side, slot).PlayingTimes > 0;
}

// Season months count from 1. A month outside 1..12, such as the 0 of a player without a return
// date, gives an empty text instead of an index outside the names.
std::string MonthName(const Session& s, int seasonMonth) {
  if (seasonMonth < 1 || seasonMonth > 12) return "";
  return s.league.Phrases.MonthNames[At(seasonMonth)];
}

// The counting fields a game line adds into a season line and a split copies.
template <class F>
void ForCountingFields(StatLine& to, const StatLine& from, F f) {
  // Calls `f` with the target first and the source second, so the caller decides whether a field
  // is added or copied. Minutes, games, starts, technicals, ejections and disqualifications are
  // not in this list; callers that need them handle them separately.
  f(to.FieldGoalsAttempted, from.FieldGoalsAttempted);
  f(to.FieldGoalsMade, from.FieldGoalsMade);
  f(to.ThreesAttempted, from.ThreesAttempted);
  f(to.ThreesMade, from.ThreesMade);
  f(to.FreeThrowsAttempted, from.FreeThrowsAttempted);
  f(to.FreeThrowsMade, from.FreeThrowsMade);
  f(to.Rebounds, from.Rebounds);
  f(to.OffensiveRebounds, from.OffensiveRebounds);
  f(to.Assists, from.Assists);
  f(to.Turnovers, from.Turnovers);
  f(to.Steals, from.Steals);
  f(to.Blocks, from.Blocks);
  f(to.PersonalFouls, from.PersonalFouls);
}

// Collects the line in `work`, while `AddHighlight` appends to the game's own pending text. Both
// go through `HighlightLogLine`, so their lines have the same form, and both write nothing in mode
// "E".
void AddHighlightLine(Session& s, PostGameWork& work, const std::string& date, const std::string& subject,
                      const std::string& note) {
  if (s.game.GameMode == "E") return;
  work.highlightBytes += HighlightLogLine(date + subject + note);
}

// A limit of 0 turns fouling out off; without that test every player with no fouls would match it.
// With a limit of 6, a player counts as fouled out at exactly 6 fouls.
bool FouledOut(const Session& s, const StatLine& game) {
  const int limit = Rules(s).FoulOutLimit;
  return limit != 0 && game.PersonalFouls == limit;
}

}  // namespace

// ---- game notes and highlights ----

std::string HighlightDateText(const Session& s) {
  // The day is padded to three places so that the texts after it line up: "November" and day 5
  // give "Nov  5 ", day 12 gives "Nov 12 ".
  return Left(MonthName(s, s.game.SeasonMonth), 3) + Right("   " + Str(static_cast<int>(s.game.GameDay)), 3) + " ";
}

std::string HighlightSubjectText(const Session& s, int side, int slot) {
  // The abbreviation is padded on the left to three places, so "AB" becomes " AB" and the last
  // names start in the same column.
  const std::string abbreviation = Trim(SideTeam(s, side).Abbreviation);
  return Right("   " + abbreviation, 3) + " " + Trim(SidePlayer(s, side, slot).LastName);
}

// Makes one quoted line in code page 1252, ended by CR LF. Double quotes inside the text become
// apostrophes first, since one left in would end the quoted field early.
std::string HighlightLogLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '"', '\'');
  return "\"" + Utf8ToCp1252(line) + "\"\r\n";
}

void AddHighlight(Session& s, std::string_view text) {
  if (s.game.GameMode == "E") return;
  s.game.PendingHighlights += HighlightLogLine(text);
}

// Goes through both rosters once and takes each player's figures from his game line, `Stats[2]`,
// which must be complete by now. It changes suspensions and the won and lost counts, and the notes
// it finds are collected in `work`.
void GameNotesPass(Session& s, PostGameWork& work) {
  Game& g = s.game;
  const std::string date = HighlightDateText(s);
  for (int side = 1; side <= 2; ++side) {
    const int other = OtherSide(side);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      // Stands before the playing-time check on purpose: a suspended player has no time in the
      // game, and after the check his suspension would never run down.
      if (p.SuspensionGames > 0) --p.SuspensionGames;
      if (!PlayedForSide(s, side, slot)) continue;
      const GamePlayer& gp = g.Player(side, slot);

      // A margin below 1 is a loss, so 99-98 is a win for the first side and a level score counts
      // as lost for both. The same result is then booked at each position the player spent time
      // at.
      const bool lost = g.Side(side).GameScores - g.Side(other).GameScores < 1;
      AddHeld(lost ? p.GamesLost : p.GamesWon, 1, "A player's games won or lost", work);
      for (int position = 1; position <= 5; ++position)
        if (gp.PeriodPlayingTimes[At(position)] > 0)
          AddHeld(lost ? p.GamesLostByPosition[At(position - 1)] : p.GamesWonByPosition[At(position - 1)], 1,
                  "A player's games won or lost at a position", work);

      const std::string subject = HighlightSubjectText(s, side, slot);
      // Depends on the return day still being in the record. `InjuryLogAndExpiry` clears dates
      // that have been reached, and a date cleared before this pass gives no note.
      if (p.InjuryReturnDay != 0) AddHighlightLine(s, work, date, subject, " Injured");
      if (gp.EjectedFlags > 0) AddHighlightLine(s, work, date, subject, " Ejected");

      const StatLine& line = p.Stats[2];
      const int points = line.Points();
      // One outstanding figure is enough for a note, and the note then also names lesser figures
      // from lower thresholds. A player with 12 points and 15 rebounds gets in through his
      // rebounds and has both listed.
      if (points >= 30 || line.Rebounds >= 15 || line.Assists >= 10 || line.Blocks >= 5 || line.Steals >= 5) {
        std::string note;
        if (points >= 10) note += Str(points) + " Pts,";
        // The length tested is that of the note so far, before the new part is added. Blocks and
        // steals have the tighter limit of 15, so a note that already holds points, rebounds and
        // assists leaves them out.
        if (line.Rebounds >= 5 && note.size() < 30) note += Str(static_cast<int>(line.Rebounds)) + " Reb,";
        if (line.Assists >= 5 && note.size() < 30) note += Str(static_cast<int>(line.Assists)) + " Ast,";
        if (line.Blocks >= 5 && note.size() < 15) note += Str(static_cast<int>(line.Blocks)) + " Bk,";
        if (line.Steals >= 5 && note.size() < 15) note += Str(static_cast<int>(line.Steals)) + " St,";
        note = Trim(note);
        // Each part ends in a comma, so the last one is taken off here. The empty test must come
        // first, because `back` and `front` may not be called on an empty string.
        if (!note.empty() && note.back() == ',') note.pop_back();
        if (!note.empty() && note.front() == ',') note.erase(0, 1);
        AddHighlightLine(s, work, date, subject, " " + note);
      }
      if (line.Turnovers > 9) AddHighlightLine(s, work, date, subject, Str(static_cast<int>(line.Turnovers)) + " Turnovers");
      // The attempts are trimmed so that no blank from the number's text follows the slash.
      auto shooting = [&](int made, int tried, const char* suffix) {
        AddHighlightLine(s, work, date, subject, Str(made) + "/" + Trim(Str(tried)) + suffix);
      };
      // The 0.01 prevents a division by zero without attempts and makes the division a
      // floating-point one. It also lowers the ratio slightly: 18 of 20 gives 18 / 20.01 = 0.8996
      // and misses 0.9, while 10 of 11 gives 0.908 and passes.
      if (line.FieldGoalsMade / (line.FieldGoalsAttempted + 0.01) >= 0.9 && line.FieldGoalsMade > 9)
        shooting(line.FieldGoalsMade, line.FieldGoalsAttempted, " FG");
      // At least five threes are needed in either case. 5 of 8 passes by its ratio of 0.624, 6 of
      // 10 fails with 0.599, and 8 of 20 passes by the number made alone.
      if ((line.ThreesMade / (line.ThreesAttempted + 0.01) > 0.6 || line.ThreesMade > 7) && line.ThreesMade > 4)
        shooting(line.ThreesMade, line.ThreesAttempted, " 3pt");
      // The added 0.01 matters at the border here too: 19 of 20 comes to 0.9495 and fails, 20 of
      // 21 comes to 0.952 and passes.
      if (line.FreeThrowsMade / (line.FreeThrowsAttempted + 0.01) >= 0.95 && line.FreeThrowsMade > 9)
        shooting(line.FreeThrowsMade, line.FreeThrowsAttempted, " FT");
    }
  }
}

// Overwrites the summary of every player who belongs to the side, with no test of playing time, so
// one who sat out also gets this opponent and the figures of his game line.
void UpdateLastGameSummary(Session& s, PostGameWork& work) {
  if (s.game.GameMode == "E") return;
  for (int side = 1; side <= 2; ++side) {
    const std::string opponent = Left(SideTeam(s, OtherSide(side)).City, 15);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      PlayerRecord& p = SidePlayer(s, side, slot);
      const StatLine& line = p.Stats[2];
      SetHeld(p.LastGamePoints, line.Points(), "A player's last-game points", work);
      SetHeld(p.LastGameRebounds, line.Rebounds, "A player's last-game rebounds", work);
      SetHeld(p.LastGameAssists, line.Assists, "A player's last-game assists", work);
      p.LastOpponent = opponent;
    }
  }
}

// ---- team game totals and season counters ----

namespace {

// The game values of a side in the order of the highs (points, FGA, FGM, 3PA, 3PM, FTA, FTM,
// rebounds, unused, assists, blocks, turnovers, steals, fouls).
std::array<int, 14> HighValues(const Session& s, int side) {
  // The points come from the side's score, the rest from its team game line, so
  // `TeamGameTotalsAndCounters` has to fill that line before the values are read. The 0 holds the
  // place of the unused pair and keeps the later indexes right.
  const GameSide& gs = s.game.Side(side);
  const TeamGameLine& t = gs.TeamGameStatLines;
  return {gs.GameScores, t.FieldGoalsAttempted, t.FieldGoalsMade, t.ThreesAttempted, t.ThreesMade,
          t.FreeThrowsAttempted, t.FreeThrowsMade, t.Rebounds, 0, t.Assists, t.Blocks, t.Turnovers, t.Steals,
          t.PersonalFouls};
}

// The lows keep turnovers before blocks.
std::array<int, 14> LowValues(const std::array<int, 14>& high) {
  // In the highs' order blocks are element 10 and turnovers element 11. Swapping them here lets
  // `LowerLows` use the same index for the value and for its stored place.
  std::array<int, 14> low = high;
  std::swap(low[10], low[11]);
  return low;
}

constexpr int kLowsStart = 28;  // the lows follow the 14 pairs of highs

// `pair` is 0 for the team's own figure and 1 for its opponent's, and the two lie side by side.
// Rebounds are element 7, so the own high is at 14 and the opponents' at 15.
void RaiseHighs(TeamRecord& t, const std::array<int, 14>& v, int pair, PostGameWork& work) {
  for (int i = 0; i < 14; ++i) {
    if (i == 8) continue;  // the unused pair
    std::uint8_t& high = t.GameHighs[At(2 * i + pair)];
    if (high < v[At(i)]) SetHeld(high, v[At(i)], "A team's single-game high", work);
  }
}

void LowerLows(TeamRecord& t, const std::array<int, 14>& v, int pair, PostGameWork& work) {
  // The lows repeat the layout of the highs from `kLowsStart` on: for rebounds, element 7, the own
  // low is at 28 + 14 = 42 and the opponents' at 43.
  auto low = [&](int i) -> std::uint8_t& { return t.GameHighs[At(kLowsStart + 2 * i + pair)]; };
  // A points low of 0 means that no game has been entered yet, so all the lows are taken from this
  // game. Without this they would stay at 0, since no value is below it.
  if (low(0) == 0)
    for (int i = 0; i < 14; ++i)
      if (i != 8) SetHeld(low(i), v[At(i)], "A team's single-game low", work);
  for (int i = 0; i < 14; ++i)
    if (i != 8 && v[At(i)] < low(i)) SetHeld(low(i), v[At(i)], "A team's single-game low", work);
}

// Shot kind of the players' counts for each attempts element of the opponents' shots (-1: none).
constexpr std::array<int, 9> kOpponentShotKinds = {0, 1, -1, 3, 4, 5, 6, 7, 2};

}  // namespace

// The steps build on each other: the team game lines are summed from the players' lines, and the
// highs and lows read those sums at the end. The season counters are added to, so a second run for
// the same game would count it twice.
void TeamGameTotalsAndCounters(Session& s, PostGameWork& work) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    AddHeld(t.TeamTurnovers, g.Side(side).TeamTurnovers, "A team's season team turnovers", work);
    AddHeld(t.OpponentTeamTurnovers, g.Side(OtherSide(side)).TeamTurnovers, "A team's opponents' team turnovers", work);
  }

  for (int side = 1; side <= 2; ++side) {
    TeamGameLine& total = g.Side(side).TeamGameStatLines;
    // The sum starts from an empty line and then replaces the side's game line, so whatever stood
    // there before does not enter the total.
    StatLine sum;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
      if (PlayedForSide(s, side, slot))
        ForCountingFields(sum, SidePlayer(s, side, slot).Stats[2],
                          [&](std::int16_t& to, std::int16_t from) { AddHeld(to, from, "A team's game total", work); });
    ForCountingFields(total, sum, [](std::int16_t& to, std::int16_t from) { to = from; });
    total.OffensiveRebounds = sum.OffensiveRebounds;
  }

  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    const int other = OtherSide(side);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      // A team's `ShotCounts` hold what its opponents shot, so the players read here are those of
      // the other side.
      if (!PlayedForSide(s, other, slot)) continue;
      const auto& counts = SidePlayer(s, other, slot).ShotCounts[1];
      for (int e = 0; e < 9; ++e) {
        // The team's order differs from the players': element 2 is skipped and kind 2 goes to
        // element 8. Attempts and made shots lie 9 apart in the team's record but 8 apart in the
        // player's, so kind 2 adds counts[2] to element 8 and counts[10] to element 17.
        const int kind = kOpponentShotKinds[At(e)];
        if (kind < 0) continue;
        AddHeld(t.ShotCounts[At(e)], counts[At(kind)], "A team's opponents' shots", work);
        AddHeld(t.ShotCounts[At(e + 9)], counts[At(kind + 8)], "A team's opponents' made shots", work);
      }
    }
  }

  RaiseTeamGameHighsAndLows(s, work);
}

// Each team gets its own values in pair 0 and its opponent's in pair 1. It reads the finished team
// game lines, so it can also be called by itself once they are filled.
void RaiseTeamGameHighsAndLows(Session& s, PostGameWork& work) {
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = SideTeam(s, side);
    const auto own = HighValues(s, side);
    const auto opponent = HighValues(s, OtherSide(side));
    RaiseHighs(t, own, 0, work);
    RaiseHighs(t, opponent, 1, work);
    LowerLows(t, LowValues(own), 0, work);
    LowerLows(t, LowValues(opponent), 1, work);
  }
}

// Adds to one team's record only, so it has to be called for each side, and once per game because
// the figures are season totals.
void TeamReboundsAndPeriods(Session& s, int side, PostGameWork& work) {
  const Game& g = s.game;
  const int other = OtherSide(side);
  TeamRecord& t = SideTeam(s, side);
  AddHeld(t.TeamRebounds, g.Side(side).TeamRebounds, "A team's season team rebounds", work);
  AddHeld(t.OpponentTeamRebounds, g.Side(other).TeamRebounds, "A team's opponents' team rebounds", work);
  for (int period = 1; period <= 10; ++period) {
    // The first index is the side, not own or opponent: row 0 takes side 1's points and row 1 side
    // 2's, whichever team's record this is. Periods count from 1 in the game and from 0 in the
    // record.
    AddHeld(t.PointsByPeriod[At(side - 1)][At(period - 1)], g.Side(side).PeriodScores[At(period)],
            "A team's points by period", work);
    AddHeld(t.PointsByPeriod[At(other - 1)][At(period - 1)], g.Side(other).PeriodScores[At(period)],
            "A team's points by period", work);
  }
}

// ---- injuries ----

std::string InjuryLogLine(const Session& s, int side, int slot) {
  const Game& g = s.game;
  const PlayerRecord& p = SidePlayer(s, side, slot);
  const auto& positions = s.league.PositionAbbreviations;
  // The position is checked against the list's size, and an unknown one leaves its field empty, so
  // the number of commas in the line stays the same.
  const std::string position = p.PrimaryPosition < positions.size() ? positions[p.PrimaryPosition] : "";
  const std::string line = MonthName(s, g.SeasonMonth) + " " + std::to_string(g.GameDay) + "," +
                           Trim(SideTeam(s, side).Abbreviation) + "," + position + "," + Trim(p.FirstName) + " " +
                           Trim(p.LastName) + "," + MonthName(s, p.InjuryReturnMonth) + " " +
                           std::to_string(p.InjuryReturnDay) + "," + InjuryName(p.InjuryType);
  return Utf8ToCp1252(line) + "\r\n";
}

// The log line comes first because it prints the return date that the steps below may clear. Only
// a player who had time in this game and has a return month is logged; the expiry applies to
// anyone passed in.
void InjuryLogAndExpiry(Session& s, int side, int slot, PostGameWork& work) {
  const Game& g = s.game;
  PlayerRecord& p = SidePlayer(s, side, slot);
  if (g.Player(side, slot).PlayingTimes > 0 && p.InjuryReturnMonth != 0) work.injuryBytes += InjuryLogLine(s, side, slot);
  if (p.InjuryReturnMonth < g.SeasonMonth) {
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
  }
  // The return day itself counts as recovered: with a return on day 12, a game on day 12 clears
  // the date and the inactive status, and a game on day 11 leaves both.
  if (p.InjuryReturnMonth == g.SeasonMonth && p.InjuryReturnDay <= g.GameDay) {
    p.InjuryReturnMonth = 0;
    p.InjuryReturnDay = 0;
    p.InactiveStatus = 0;
  }
}

// ---- player season statistics ----

void ClearSeriesAtSeriesStart(Session& s) {
  const Game& g = s.game;
  const League& league = s.league;
  // Outside the playoffs nothing is cleared. The ranges, brackets 0..5 and series 1..15, are
  // tested before the two numbers are used as indexes into the win tables.
  if (!g.PlayoffGame || league.PlayoffSeries <= 0 || league.PlayoffBracket > 5 || league.PlayoffBracket < 0 ||
      league.PlayoffSeries > 15)
    return;
  const auto bracket = At(league.PlayoffBracket), series = At(league.PlayoffSeries);
  // No win on either side means that this is the first game of the series. The call must therefore
  // come before this game's win is recorded and before `AddGameToSeriesTotals`, or the totals
  // would be kept from the previous series or lose this game.
  if (league.Playoffs.HomeWins[bracket][series] + league.Playoffs.RoadWins[bracket][series] != 0) return;
  for (int side = 1; side <= 2; ++side)
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      PlayoffStatsRecord& ps = SidePlayer(s, side, slot).PlayoffStats;
      // These three are carried over the reset. A marker that is already set must survive it, or
      // `AddGameToSeriesTotals` would load the old byte count into the emptied total.
      const auto legacy = ps.FieldGoalsAttemptedByte;
      const auto marker = ps.WideFgaMarker;
      std::string label = std::move(ps.Label);
      ps = PlayoffStatsRecord{};
      ps.FieldGoalsAttemptedByte = legacy;
      ps.WideFgaMarker = marker;
      ps.Label = std::move(label);
    }
}

// Adds one player's finished game to his season. `Stats[1]` is the season line and `Stats[2]` the
// game line; the highs, the home or road split and the series totals are then fed from that same
// game line. Everything is added, so it may run only once per player and game.
void AddPlayerSeasonStatistics(Session& s, int side, int slot, PostGameWork& work) {
  const Game& g = s.game;
  const GamePlayer& gp = g.Player(side, slot);
  PlayerRecord& p = SidePlayer(s, side, slot);
  StatLine& season = p.Stats[1];
  StatLine& game = p.Stats[2];

  SetHeld(p.LastGameMonth, g.SeasonMonth, "A player's last-game month", work);
  SetHeld(p.LastGameDay, g.GameDay, "A player's last-game day", work);
  if (game.GamesStarted == 1) AddHeld(season.GamesStarted, 1, "A player's starts", work);
  if (gp.PlayingTimes > 0) AddHeld(season.Games, 1, "A player's games", work);
  const int minutes = WholeMinutes(gp.PlayingTimes);
  // Done once per record: without the marker, the won and lost counts are set to zero and the
  // marker is written. Later games find it and leave the counts alone.
  if (p.WinLossMarker != PlayerRecord::kWinLossDone) {
    p.WinLossMarker = PlayerRecord::kWinLossDone;
    p.GamesWon = p.GamesLost = 0;
    p.GamesWonByPosition = {};
    p.GamesLostByPosition = {};
  }
  // Each position's time is turned into whole minutes by itself, so the five figures need not add
  // up to the minutes of the game. Positions without time do not count as a game there.
  for (int position = 1; position <= 5; ++position) {
    const int tenths = gp.PeriodPlayingTimes[At(position)];
    if (tenths <= 0) continue;
    AddHeld(p.PeriodGames[At(position - 1)], 1, "A player's games at a position", work);
    AddHeld(p.PeriodMinutes[At(position - 1)], WholeMinutes(tenths), "A player's minutes at a position", work);
    AddHeld(p.PeriodScoring[At(position - 1)], gp.PeriodPoints[At(position)], "A player's points at a position", work);
  }
  AddHeld(season.Minutes, minutes, "A player's season minutes", work);
  // The game line must have its minutes before the calls below, since the highs, the split and the
  // series totals all read them from it.
  SetHeld(game.Minutes, minutes, "A player's game minutes", work);
  ForCountingFields(season, game, [&](std::int16_t& to, std::int16_t from) { AddHeld(to, from, "A player's season total", work); });
  AddHeld(season.Technicals, game.Technicals, "A player's technicals", work);
  AddHeld(season.Flagrant2Fouls, game.Flagrant2Fouls, "A player's flagrant fouls", work);
  AddHeld(p.OpponentFga, p.GameOpponentFga, "A player's opponents' attempts", work);
  AddHeld(p.OpponentFgm, p.GameOpponentFgm, "A player's opponents' made shots", work);
  // Element 0 is the season's count and element 1 the game's.
  AddHeld(p.FlagrantFouls[0], p.FlagrantFouls[1], "A player's flagrant fouls", work);
  if (gp.EjectedFlags == 1) AddHeld(season.Ejections, 1, "A player's ejections", work);
  const bool fouledOut = FouledOut(s, game);
  if (fouledOut) AddHeld(season.Disqualifications, 1, "A player's disqualifications", work);
  for (int k = 0; k < 5; ++k)
    AddHeld(p.MinutesByPosition[1][At(k)], p.GameMinutesByPosition[At(k)], "A player's minutes by position", work);

  RaiseGameHighs(p, game, work);
  const int points = game.Points();

  // Counts the categories with ten or more, and only the counter for that exact number goes up: 21
  // points, 11 rebounds and 10 assists make 3, a triple-double that is not also counted as a
  // double-double.
  const int tens = (points > 9) + (game.Rebounds > 9) + (game.Assists > 9) + (game.Steals > 9) + (game.Blocks > 9);
  if (tens == 2) AddHeld(p.DoubleDoubles, 1, "A player's double-doubles", work);
  if (tens == 3) AddHeld(p.TripleDoubles, 1, "A player's triple-doubles", work);
  if (tens == 4) AddHeld(p.QuadDoubles, 1, "A player's quadruple-doubles", work);

  AddHomeOrRoadSplit(p, side, game, fouledOut, work);
  if (g.PlayoffGame) AddGameToSeriesTotals(p, game, fouledOut, work);
}

// Each high is kept by itself, so the highs may come from different games. Points are computed
// from the made shots and have no field in the line, so their high is stored apart in
// `HighPoints`.
void RaiseGameHighs(PlayerRecord& p, const StatLine& game, PostGameWork& work) {
  StatLine& high = p.HighStats[1];
  auto raise = [](std::int16_t& h, std::int16_t v) { h = std::max(h, v); };
  raise(high.Minutes, game.Minutes);
  raise(high.FieldGoalsAttempted, game.FieldGoalsAttempted);
  raise(high.FieldGoalsMade, game.FieldGoalsMade);
  raise(high.ThreesAttempted, game.ThreesAttempted);
  raise(high.ThreesMade, game.ThreesMade);
  raise(high.FreeThrowsAttempted, game.FreeThrowsAttempted);
  raise(high.FreeThrowsMade, game.FreeThrowsMade);
  raise(high.Rebounds, game.Rebounds);
  raise(high.OffensiveRebounds, game.OffensiveRebounds);
  raise(high.Assists, game.Assists);
  raise(high.Steals, game.Steals);
  raise(high.Blocks, game.Blocks);
  raise(high.Turnovers, game.Turnovers);
  const int points = game.Points();
  if (points > p.HighPoints[1]) SetHeld(p.HighPoints[1], points, "A player's points high", work);
}

void AddHomeOrRoadSplit(PlayerRecord& p, int side, const StatLine& game, bool fouledOut, PostGameWork& work) {
  // Side 1 is the road team. As in the main statistics, element 1 of the split is the season and
  // element 2 the latest game, here the latest one on the road or at home.
  auto& split = side == 1 ? p.RoadStats : p.HomeStats;
  StatLine& splitGame = split[2];
  // The game is copied into the split's own game line first, because the season additions below
  // read from that copy. Minutes and disqualifications follow separately, as they are not counting
  // fields.
  ForCountingFields(splitGame, game, [](std::int16_t& to, std::int16_t from) { to = from; });
  splitGame.Minutes = game.Minutes;
  splitGame.Disqualifications = game.Disqualifications;
  if (fouledOut) AddHeld(split[1].Disqualifications, 1, "A player's split disqualifications", work);
  AddHeld(split[1].Games, 1, "A player's split games", work);
  AddHeld(split[1].GamesStarted, 1, "A player's split starts", work);
  ForCountingFields(split[1], splitGame, [&](std::int16_t& to, std::int16_t from) { AddHeld(to, from, "A player's split total", work); });
  AddHeld(split[1].Minutes, splitGame.Minutes, "A player's split minutes", work);
  AddHeld(split[1].Disqualifications, splitGame.Disqualifications, "A player's split disqualifications", work);
}

void AddGameToSeriesTotals(PlayerRecord& p, const StatLine& game, bool fouledOut, PostGameWork& work) {
  {
    PlayoffStatsRecord& ps = p.PlayoffStats;
    const char* what = "A player's series total";
    AddHeld(ps.Games, 1, what, work);
    AddHeld(ps.Minutes, game.Minutes, what, work);
    // The attempts were once held in a byte, and the first addition moves them into the wider
    // field. With 40 in the byte and 12 attempts in this game the total becomes 52; the marker
    // then keeps the next game from starting at 40 again.
    if (ps.WideFgaMarker != PlayoffStatsRecord::kWideFgaDone) {
      ps.FieldGoalsAttempted = ps.FieldGoalsAttemptedByte;
      ps.WideFgaMarker = PlayoffStatsRecord::kWideFgaDone;
    }
    AddHeld(ps.FieldGoalsAttempted, game.FieldGoalsAttempted, what, work);
    AddHeld(ps.FieldGoalsMade, game.FieldGoalsMade, what, work);
    AddHeld(ps.ThreesAttempted, game.ThreesAttempted, what, work);
    AddHeld(ps.ThreesMade, game.ThreesMade, what, work);
    AddHeld(ps.FreeThrowsAttempted, game.FreeThrowsAttempted, what, work);
    AddHeld(ps.FreeThrowsMade, game.FreeThrowsMade, what, work);
    AddHeld(ps.Rebounds, game.Rebounds, what, work);
    AddHeld(ps.OffensiveRebounds, game.OffensiveRebounds, what, work);
    AddHeld(ps.Assists, game.Assists, what, work);
    AddHeld(ps.Steals, game.Steals, what, work);
    AddHeld(ps.Turnovers, game.Turnovers, what, work);
    AddHeld(ps.PersonalFouls, game.PersonalFouls, what, work);
    AddHeld(ps.Blocks, game.Blocks, what, work);
    if (fouledOut) AddHeld(ps.Disqualifications, 1, what, work);
  }
}

// Copies the plans of every slot on both sides, whether or not the player took part. Slices and
// positions count from 1 in the game and from 0 in the record.
void CopyRotationPlans(Session& s, PostGameWork& work) {
  for (int side = 1; side <= 2; ++side)
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      const GamePlayer& gp = s.game.Player(side, slot);
      // A plan whose entries all fit their byte (nearly always) is copied as it is; one that
      // does not goes entry by entry, so each held entry is noted in order.
      unsigned wide = 0;
      // Collects the high bytes of all entries, so one test tells whether the whole plan fits. 255
      // adds nothing, 256 sets a bit, and so does a negative entry: -1 becomes 0xFFFF.
      for (int slice = 1; slice < kRotationSlices; ++slice)
        for (int position = 1; position <= 5; ++position)
          wide |= static_cast<std::uint16_t>(gp.GameRotationGrids[At(slice)][At(position)]) & 0xFF00u;
      if (wide == 0) {
        for (int slice = 1; slice < kRotationSlices; ++slice)
          for (int position = 1; position <= 5; ++position)
            p.RotationGrid[At(slice - 1)][At(position - 1)] =
                static_cast<std::uint8_t>(gp.GameRotationGrids[At(slice)][At(position)]);
        continue;
      }
      for (int slice = 1; slice < kRotationSlices; ++slice)
        for (int position = 1; position <= 5; ++position)
          SetHeld(p.RotationGrid[At(slice - 1)][At(position - 1)], gp.GameRotationGrids[At(slice)][At(position)],
                  "A rotation plan's entry", work);
    }
}

}  // namespace zo
