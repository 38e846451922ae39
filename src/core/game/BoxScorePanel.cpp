/*
 * Lays out one side's box score as fixed-width text rows, where alignment depends on the heading,
 * player and total cells agreeing on their widths. BuildBoxScorePanel hands an empty panel to
 * PanelBuilder, which writes the heading, the five on the court, the bench, the totals and the
 * additional view in that order. The heading goes first because it records the column starts the
 * totals are padded to. Player lines add to the panel's running totals as they are made, so the
 * totals must follow the last of them. Row numbers may run past the end of a short panel; such
 * text is dropped while the counting goes on.
 */
#include "game/BoxScorePanel.h"

#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"

namespace zo {

namespace {

// Slots count from 1, so arrays indexed by slot need one entry more.
constexpr int kRosterSlots = 30;
const std::string kDashes(99, '-');

// The last n characters of blanks and the number; the first n of the number and blanks.
std::string RightIn(long long v, int n) { return Right(Space(n) + CStr(v), n); }
// In three columns, RightIn turns 7 into two blanks and 7, and LeftIn turns it into 7 and two
// blanks, so made and attempted meet at the dash between them. A number with more digits than n is
// cut.
std::string LeftIn(long long v, int n) { return Left(CStr(v) + Space(n), n); }
std::string RightIn(const std::string& text, int n) { return Right(Space(n) + text, n); }
// Pads with blanks up to `column` characters; a line already as long is left as it is.
void PadTo(std::string& line, int column) {
  const long long have = static_cast<long long>(Len(line));
  if (column > have) line += Space(column - have);
}
// No attempts reads as zero instead of dividing by it; the cast keeps the division from being done
// in integers.
std::string Ratio(int made, int attempted, std::string_view pattern) {
  return Format(attempted == 0 ? 0.0 : static_cast<double>(made) / attempted, pattern);
}
// A fixed-length name field of `length` characters, cut to `n` (the field's blanks count).
std::string NameField(const std::string& text, int length, int n) {
  return FixedText(text, static_cast<std::size_t>(std::clamp(n, 0, length)));
}
bool OnCourtNow(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}
const GamePlayer& InGame(const Session& s, int side, int slot) { return s.game.Player(side, slot); }
// The injury length the status column reads: none while partial-game injuries are off (the
// panel clears them then), none for a player who has not played.
int ShownInjury(const Session& s, int side, int slot) {
  if (Rules(s).PartialGameInjuries != 1) return 0;
  const GamePlayer& p = InGame(s, side, slot);
  return p.PlayingTimes == 0 ? 0 : p.InGameInjuries;
}

}  // namespace

// Every column has a half-court and a full-court setting, and CourtSize picks which one counts.
// The heading, player lines and status text all take their columns from here, which keeps them in
// step.
BoxColumns BoxColumnsOf(const Session& s) {
  const SettingsRecord& st = Setup(s);
  const bool full = st.CourtSize == 1;
  const auto pick = [full](std::uint8_t half, std::uint8_t whole) { return (full ? whole : half) == 1; };
  BoxColumns c;
  c.position = pick(st.RosterGridPositionHalf, st.RosterGridPositionFull);
  c.fatigue = pick(st.RosterGridFatigueHalf, st.RosterGridFatigueFull);
  c.minutes = pick(st.RosterGridMinutesHalf, st.RosterGridMinutesFull);
  c.fieldGoals = pick(st.RosterGridFieldGoalsHalf, st.RosterGridFieldGoalsFull);
  // The threes also need the three-point rule in force, whatever the column setting says.
  c.threes = pick(st.RosterGridThreesHalf, st.RosterGridThreesFull) && Rules(s).ThreePointShot == 1;
  c.freeThrows = pick(st.RosterGridFreeThrowsHalf, st.RosterGridFreeThrowsFull);
  c.rebounds = pick(st.RosterGridReboundsHalf, st.RosterGridReboundsFull);
  c.assists = pick(st.RosterGridAssistsHalf, st.RosterGridAssistsFull);
  c.steals = pick(st.RosterGridStealsHalf, st.RosterGridStealsFull);
  c.blocks = pick(st.RosterGridBlocksHalf, st.RosterGridBlocksFull);
  c.turnovers = pick(st.RosterGridTurnoversHalf, st.RosterGridTurnoversFull);
  c.fouls = pick(st.RosterGridFoulsHalf, st.RosterGridFoulsFull);
  c.points = pick(st.RosterGridPointsHalf, st.RosterGridPointsFull);
  c.nameLength = st.NameLength[full ? 1 : 0];
  return c;
}

// Compares the replay line, Stats[1], with the real one, Stats[0], first by games and then by
// minutes. The level stays 0 unless UsagePenalties is 1.
int BoxUsageLevel(const Session& s, int side, int slot) {
  const RulesRecord& rules = Rules(s);
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& real = player.Stats[0];
  const StatLine& replay = player.Stats[1];
  int level = 0;
  if (rules.UsagePenalties == 1) {
    // An exemption of 0 means no exemption; otherwise a player with at least that many real games
    // is not checked. The test on real.Games also guards the division below.
    if (s.game.GameMode != "E" && (rules.UsageExemptGames == 0 || real.Games < rules.UsageExemptGames) &&
        real.Games != 0) {
      const double r = static_cast<double>(replay.Games) / real.Games;
      // The penalties are percentages over the real figure, and the highest k that passes stays.
      // With 10, 20 and 30, a player at 50 replay games against 40 real ones has r = 1.25, which
      // beats 1.10 and 1.20 but not 1.30, so level 2.
      for (int k = 1; k <= 3; ++k)
        if ((100.0 + rules.UsagePenaltyGames[static_cast<std::size_t>(k - 1)]) / 100.0 < r) level = k;
    }
    // The exemption is held in hundreds of minutes: 20 exempts a player from 2000 real minutes on.
    if ((rules.UsageExemptMinutes == 0 || real.Minutes < rules.UsageExemptMinutes * 100) && real.Minutes != 0) {
      // PlayingTimes has 600 units to the minute; dividing by 600.0 keeps the fraction when this
      // game's time is added to the replay minutes.
      const double r = (InGame(s, side, slot).PlayingTimes / 600.0 + replay.Minutes) / real.Minutes;
      // Minutes can raise the level found from games but not lower it, hence the test on level.
      for (int k = 1; k <= 3; ++k)
        if (level < k && (100.0 + rules.UsagePenaltyMinutes[static_cast<std::size_t>(k - 1)]) / 100.0 < r)
          level = k;
    }
  }
  // Runs last because it overrides both checks: a player averaging fewer replay minutes than this
  // limit is never marked.
  if (rules.UsageExemptMinutesPerGame != 0) {
    const double m = PerGame(replay.Minutes, replay.Games);
    if (m < rules.UsageExemptMinutesPerGame) level = 0;
  }
  return level;
}

std::string PlayerStatusText(const Session& s, int side, int slot) {
  if (!BoxColumnsOf(s).fatigue) return {};
  const RulesRecord& rules = Rules(s);
  const GamePlayer& p = InGame(s, side, slot);
  const int flag = s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)];
  std::string text;
  // Later tests replace earlier ones. For flag 0 an injury hides the energy; for flag 1 an injury
  // replaces NA and an ejection replaces both. Any other flag leaves the text empty but for a
  // possible usage mark.
  if (flag == 0) {
    text = rules.FatiguePenalties == 0 ? std::string() : CStr(p.PlayerEnergy);
    if (p.PlayerEnergy < 80 && rules.FatiguePenalties == 1) text = "*" + text;
    if (ShownInjury(s, side, slot) > 0) text = "Inj";
  } else if (flag == 1) {
    text = "NA";
    if (ShownInjury(s, side, slot) > 0) text = "Inj";
    if (p.EjectedFlags == 1) text = " Ej";
  }
  if (BoxUsageLevel(s, side, slot) > 0) text += "!";
  return text;
}

std::string BoxScoreLine(const Session& s, int side, int slot, const std::string& start, TeamGameTotals& totals) {
  const BoxColumns c = BoxColumnsOf(s);
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const StatLine& g = player.Stats[2];
  const int played = InGame(s, side, slot).PlayingTimes;
  std::string line = start;
  // Four characters hold the longest marks, such as "*79!" or "Inj!". With the blank after them
  // the column is 5 wide, which Header counts on.
  if (c.fatigue) line += RightIn(PlayerStatusText(s, side, slot), 4) + " ";
  line += NameField(player.ShortName, 15, c.nameLength);
  // A player without playing time gets a dash in place of all the statistics cells.
  if (played == 0) {
    line += "  -";
  } else {
    if (c.minutes) line += RightIn(Trim(CStr(WholeMinutes(played))), 3);
    // Cell widths must equal those of the headings in Header: here 1 + 2 + 1 + 3 = 7 characters,
    // the length of the FG heading. Change both together, and the offsets given to piece with
    // them.
    if (c.fieldGoals) line += " " + RightIn(g.FieldGoalsMade, 2) + "-" + LeftIn(g.FieldGoalsAttempted, 3);
    if (c.threes) line += " " + RightIn(g.ThreesMade, 2) + "-" + LeftIn(g.ThreesAttempted, 3);
    if (c.freeThrows) line += " " + RightIn(g.FreeThrowsMade, 2) + "-" + LeftIn(g.FreeThrowsAttempted, 2);
    if (c.rebounds) line += RightIn(g.Rebounds, 4);
    if (c.assists) line += RightIn(g.Assists, 3);
    if (c.steals) line += RightIn(g.Steals, 3);
    if (c.blocks) line += RightIn(g.Blocks, 3);
    if (c.turnovers) line += RightIn(g.Turnovers, 3);
    if (c.fouls) line += RightIn(g.PersonalFouls, 3);
    if (c.points) line += RightIn(g.Points(), 4);
  }
  // Adds even when the caller drops the line for lack of room, so the totals do not depend on the
  // panel's height. Calling this twice for one player with the same totals counts him twice.
  totals.Add(g);
  return line;
}

// Points are not summed; the TOTAL row takes them from the side's score.
void TeamGameTotals::Add(const StatLine& g) {
  fga += g.FieldGoalsAttempted;
  fgm += g.FieldGoalsMade;
  threesAttempted += g.ThreesAttempted;
  threesMade += g.ThreesMade;
  fta += g.FreeThrowsAttempted;
  ftm += g.FreeThrowsMade;
  rebounds += g.Rebounds;
  offensiveRebounds += g.OffensiveRebounds;
  assists += g.Assists;
  turnovers += g.Turnovers;
  steals += g.Steals;
  blocks += g.Blocks;
  fouls += g.PersonalFouls;
}

bool BoxScorePanelsDrawn(const Session& s) { return s.game.PlayBeingShown != 1; }

// Uses nine tenths of the rows that would fit: 6000 twips with rows of 200 gives 30 * 0.9 = 27. A
// row height of zero or less gives no rows and avoids the division.
int BoxPanelRowCount(int heightTwips, int rowHeightTwips) {
  if (rowHeightTwips <= 0) return 0;
  return static_cast<int>(CInt(static_cast<double>(heightTwips) / rowHeightTwips * 0.9));
}

// Rows without a player keep the 0 that rowSlots starts with, so the heading, dashes and totals
// answer 0 too.
int BoxRowPlayer(const BoxPanel& panel, int row) {
  if (row <= 0 || row >= kBoxRowSlotRows) return 0;
  return panel.rowSlots[static_cast<std::size_t>(row)];
}

namespace {

// Indexes BoxPanel::columnStarts, so the order must match the one noted there. It is not the
// drawing order, which puts the threes before the free throws.
enum Start { kFG, kFT, k3P, kReb, kAst, kStl, kBlk, kTO, kPF, kPts };

// Filled by position in BuildBoxScorePanel, so the order of the fields matters. The panel is held
// by reference and belongs to the caller.
struct PanelBuilder {
  const Session& s;
  int side;
  BoxPanel& panel;
  BoxColumns c;
  int rows;

  // A row outside the panel is ignored, which lets callers keep counting past its end.
  void Write(int row, const std::string& text) {
    if (row >= 0 && row < rows) panel.rows[static_cast<std::size_t>(row)] = text;
  }
  // Checks the size of rowSlots and not the panel's row count, so callers first make sure that the
  // row is really shown.
  void NoteSlot(int row, int slot) {
    if (row >= 0 && row < kBoxRowSlotRows) panel.rowSlots[static_cast<std::size_t>(row)] = static_cast<std::int16_t>(slot);
  }
  std::string Row(int row) const {
    return row >= 0 && row < rows ? panel.rows[static_cast<std::size_t>(row)] : std::string();
  }

  std::string Header() {
    // The city stands over the names; one longer than the names' column reaches left over the
    // position and fatigue columns, so it shows whole ("Fort Lauderdale", not "Fort Lauderd").
    const int before = (c.position ? 3 : 0) + (c.fatigue ? 5 : 0);
    const int nameRoom = std::clamp(c.nameLength, 0, 20);
    const int city = static_cast<int>(Len(RTrim(SideTeam(s, side).City)));
    // With 8 characters before a 12-character name column, "Fort Lauderdale" (15) gets a lead of 8
    // + 12 - 15 = 5 and a field of 15. Lead and field add up to 20 for any city, so the columns to
    // the right do not move.
    const int lead = city <= nameRoom ? before : std::max(0, before + nameRoom - city);
    std::string h = Space(lead) + FixedText(SideTeam(s, side).City, static_cast<std::size_t>(before + nameRoom - lead));
    if (c.minutes) h += "  M";
    // Records the start before the text is appended. The offset skips blanks so that the totals
    // end where the player cells do: rebounds are 4 wide, and an offset of 2 leaves the last 2 for
    // the total. A hidden column keeps start 0, which Totals does not read for its cells.
    const auto piece = [&](bool shown, Start k, int offset, const char* text) {
      if (!shown) return;
      panel.columnStarts[k] = static_cast<int>(Len(h)) + offset;
      h += text;
    };
    piece(c.fieldGoals, kFG, 0, "   FG  ");
    piece(c.threes, k3P, 0, "   3P  ");
    piece(c.freeThrows, kFT, 1, "   FT ");
    piece(c.rebounds, kReb, 2, "   R");
    piece(c.assists, kAst, 1, "  A");
    piece(c.steals, kStl, 1, " ST");
    piece(c.blocks, kBlk, 1, " BK");
    piece(c.turnovers, kTO, 1, " TO");
    piece(c.fouls, kPF, 1, "  F");
    piece(c.points, kPts, 1, " Pts");
    return h;
  }

  void Colors() {
    const TeamColors road = RoadColors(SideTeam(s, side));
    const bool teamColors = Setup(s).RosterDisplayColors != 0;
    const std::int32_t list = Rgb(ListBackColor.red, ListBackColor.green, ListBackColor.blue);
    panel.colors.headerFore = road.fore;
    panel.colors.headerBack = road.back;
    panel.colors.cellBack = teamColors ? list : kWhite;
    panel.colors.cellFore = kBlack;
    // A white heading would not stand out from white lines, so its two colours change places. This
    // has to come before emptyBack, which may copy headerBack.
    if (panel.colors.headerBack == kWhite) std::swap(panel.colors.headerBack, panel.colors.headerFore);
    panel.colors.emptyBack = teamColors ? list : panel.colors.headerBack;
  }

  void Build() {
    panel.rows.assign(static_cast<std::size_t>(std::max(rows, 0)), std::string());
    Colors();
    Write(0, Header());
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      std::string text;
      if (slot != 0) {
        // Rows are filled up to rows - 2 here, and the slot is noted under the same condition as
        // the text, so a click cannot find a player whose line is not shown.
        if (p < rows - 1) NoteSlot(p, slot);
        // Two characters and a blank make the 3 that Header reserves for the position; bench lines
        // start with three blanks instead.
        if (c.position) text = Right("  " + s.league.PositionAbbreviations[static_cast<std::size_t>(p)], 2) + " ";
        text = BoxScoreLine(s, side, slot, text, panel.totals);
      }
      if (p < rows - 1) Write(p, text);
    }
    Write(6, kDashes);
    // The last row used so far. The bench and the totals advance it from here.
    int index = 6;
    const std::string benchStart = c.position ? "   " : "";
    const auto own = [&](int slot) { return IsOwnPlayer(s, side, slot) && !OnCourtNow(s, side, slot); };
    // Moves index on whether or not the row exists, and the line has already been added to the
    // totals; the caller decides whether to show it.
    const auto benchLine = [&](int slot) {
      const std::string text = BoxScoreLine(s, side, slot, benchStart, panel.totals);
      ++index;
      return text;
    };
    const auto noteBench = [&](int slot, const std::string& text) {
      Write(index, text);
      NoteSlot(index, slot);
      if (panel.benchFirstRow == 0) panel.benchFirstRow = index;
      panel.benchEndRow = index + 1;
    };
    // Those who have played, most counted minutes first (a started minute counts whole).
    std::array<bool, kRosterSlots + 1> listed{};
    // Sorts by trying each minute count from 80 down to 1; players with equal counts come out in
    // slot order.
    for (int m = 80; m >= 1; --m) {
      for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const int played = InGame(s, side, slot).PlayingTimes;
        if (!own(slot) || played == 0 || listed[static_cast<std::size_t>(slot)]) continue;
        // At 600 units to the minute, 600 gives 1.999 and counts as 1, while 601 gives just over 2
        // and counts as 2.
        if (Int(played / 600.0 + 0.999) != m) continue;
        listed[static_cast<std::size_t>(slot)] = true;
        const std::string text = benchLine(slot);
        if (index < rows) noteBench(slot, text);
      }
    }
    // Then those who have not played and may, by roster slot, never below row 15.
    listed.fill(false);
    for (int repeat = 0; repeat < 50; ++repeat) {
      for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const PlayerRecord& player = SidePlayer(s, side, slot);
        if (!own(slot) || InGame(s, side, slot).PlayingTimes >= 1 || listed[static_cast<std::size_t>(slot)]) continue;
        // An inactive player who has not played is left out, though one who has played was already
        // listed above.
        if (s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] == 1) continue;
        if (player.InactiveStatus != 0 || index > 14) continue;
        const std::string text = benchLine(slot);
        if (index >= rows) continue;
        // Keeps the later passes from placing the same player again.
        listed[static_cast<std::size_t>(slot)] = true;
        noteBench(slot, text);
      }
    }
    // With no bench the dashes of row 6 already stand above the totals, so a second row of them is
    // not added. The blanks make sure there are three characters to compare.
    if (index < rows - 1 && Left(Row(index) + "   ", 3) != "---") {
      ++index;
      if (index < rows - 1) Write(index, kDashes);
    }
    Totals(index);
    Extra();
  }

  // Advances the caller's index by two, for the TOTAL and the percentage rows, even when neither
  // fits.
  void Totals(int& index) {
    const TeamGameTotals& t = panel.totals;
    std::string cells;
    const auto cell = [&](bool shown, Start k, const std::string& text) {
      if (!shown) return;
      PadTo(cells, panel.columnStarts[k]);
      cells += text;
    };
    cell(c.fieldGoals, kFG, RightIn(t.fgm, 3) + "-" + LeftIn(t.fga, 3));
    cell(c.threes, k3P, RightIn(t.threesMade, 3) + "-" + LeftIn(t.threesAttempted, 3));
    cell(c.freeThrows, kFT, RightIn(t.ftm, 2) + "-" + LeftIn(t.fta, 3));
    cell(c.rebounds, kReb, RightIn(t.rebounds, 2));
    cell(c.assists, kAst, RightIn(t.assists, 2));
    cell(c.steals, kStl, RightIn(t.steals, 2));
    cell(c.blocks, kBlk, RightIn(t.blocks, 2));
    cell(c.turnovers, kTO, RightIn(t.turnovers, 2));
    cell(c.fouls, kPF, RightIn(t.fouls, 2));
    // The score comes from the game itself, not from the players' lines.
    cell(c.points, kPts, RightIn(s.game.Side(side).GameScores, 3));
    ++index;
    // Trim removes the padding before the first number, so the label's length decides where the
    // numbers begin. Without the minutes column the label is three characters shorter, the width
    // of that column.
    const std::string label = c.minutes ? "        TOTAL            " : "     TOTAL            ";
    if (index < rows - 1) Write(index, label + Trim(cells));
    panel.totalRow = index;

    std::string pct;
    if (c.fieldGoals) {
      PadTo(pct, panel.columnStarts[kFG]);
      pct += RightIn(Ratio(t.fgm, t.fga, "#.000"), 5);
    }
    // The field goal percentage takes 5 of its column's 7 characters, and the two blanks here fill
    // the rest, so the threes start under their own heading.
    if (c.threes) pct += "  " + RightIn(Ratio(t.threesMade, t.threesAttempted, "#.000"), 5) + " ";
    if (c.freeThrows) {
      // The recorded free throw start is one character into its column; the percentage begins at
      // the column's edge.
      PadTo(pct, panel.columnStarts[kFT] - 1);
      pct += RightIn(Ratio(t.ftm, t.fta, "#.000"), 5);
    }
    ++index;
    if (index < rows - 1) Write(index, pct);
  }

  void Extra();
};

void PanelBuilder::Extra() {
  const TeamRecord& team = SideTeam(s, side);
  // The season line read: the replay season once the team has played, else the real one.
  const int statLine = team.Wins + team.Losses > 0 ? 2 : 1;
  int games = team.Wins + team.Losses;
  if (statLine == 1)
    games = EraRow(team.TeamType == "C" ? s.league.CollegeEraTable : s.league.ProEraTable, team.SeasonYear).Games;
  // The view needs rows 20 to 25 and gives way to a long bench or totals that reach row 20.
  // Leaving here keeps extraFirstRow and the three point counts at 0.
  if (rows < 26 || !Row(20).empty()) return;
  Write(20, kDashes);
  panel.extraFirstRow = 21;

  // Summed over the side's own players; for the first four kinds, attempts are at k and makes at k
  // + 8.
  std::array<int, 16> shots{};
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (!IsOwnPlayer(s, side, slot)) continue;
    for (int k = 0; k < 16; ++k) shots[static_cast<std::size_t>(k)] += SidePlayer(s, side, slot).ShotCounts[1][static_cast<std::size_t>(k)];
  }
  const GameSide& gs = s.game.Side(side);
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    bool starter = false;
    // Goes by the starting lineup and not by who is on the court now, so a substitute's points
    // stay bench points while he plays.
    for (int p = 1; p <= 5; ++p) starter = starter || gs.StartingLineups[static_cast<std::size_t>(p)] == slot;
    if (!starter) panel.benchPoints += SidePlayer(s, side, slot).Stats[2].Points();
  }
  // Entries 8 and 11 are the makes shown as Inside and Drive. With 10, 4 and 3 in the three
  // entries this gives 2 * 17 = 34.
  panel.paintPoints = 2 * (shots[8] + shots[11] + shots[13]);
  panel.secondChancePoints = 2 * shots[13] + shots[15];

  switch (Setup(s).RosterAdditionalStats) {
    case 1: {
      Write(21, "            Shooting");
      const char* labels[] = {"  Inside ", " Outside ", "   Three ", "   Drive "};
      for (int k = 0; k < 4; ++k) {
        const int attempts = shots[static_cast<std::size_t>(k)], made = shots[static_cast<std::size_t>(8 + k)];
        Write(22 + k, labels[k] + RightIn(made, 3) + "-" + LeftIn(attempts, 3) + RightIn(Ratio(made, attempts, "#.000"), 6));
      }
      panel.extraLastRow = 25;
      break;
    }
    case 2:
      Write(21, "    Fastbreak Points:" + RightIn(gs.FastbreakPoints, 3));
      Write(22, "       Bench Scoring:" + RightIn(panel.benchPoints, 3));
      Write(23, "       Second Chance:" + RightIn(panel.secondChancePoints, 3));
      Write(24, " Points In The Paint:" + RightIn(panel.paintPoints, 3));
      Write(25, "        Biggest Lead:" + RightIn(gs.BiggestLeads, 3));
      panel.extraLastRow = 25;
      break;
    case 3: {
      Write(21, Space(15) + RightIn(Trim(team.Abbreviation), 3) + "    Opp");
      // Before the team's first replay result the averages are shown as zero, which also keeps
      // games = 0 out of the divisions.
      const bool shown = games > 0 && statLine == 2;
      const auto value = [&](int line, int row) -> double {
        if (!shown) return 0;
        const StatLine& t = team.Stats[static_cast<std::size_t>(line)];
        if (row == 0) return static_cast<double>(t.Points()) / games;
        if (row == 1) return t.FieldGoalsAttempted == 0 ? 0.0 : static_cast<double>(t.FieldGoalsMade) / t.FieldGoalsAttempted;
        return static_cast<double>(t.Turnovers) / games;
      };
      const char* labels[] = {"   Scoring:  ", "       FG%:  ", " Turnovers:  "};
      for (int row = 0; row < 3; ++row) {
        const char* pattern = row == 1 ? "#.000" : "##0.0";
        Write(22 + row, labels[row] + RightIn(Format(value(0, row), pattern), 5) + "  " +
                            RightIn(Format(value(1, row), pattern), 5));
      }
      panel.extraLastRow = 24;
      break;
    }
    case 4: {
      // A leader must have played three quarters of the games: 15 of 20. The floor of 1 keeps
      // players without games out and so protects the division by line.Games.
      double minimum = 0.75 * games;
      if (minimum < 1) minimum = 1;
      const char* labels[] = {"  Scoring: ", " Rebounds: ", "  Assists: ", "   Steals: ", "   Blocks: "};
      for (int cat = 0; cat < 5; ++cat) {
        double best = 0;
        int leader = 0;
        for (int slot = 1; slot <= kRosterSlots; ++slot) {
          const PlayerRecord& player = SidePlayer(s, side, slot);
          // Player lines are numbered one below statLine: Stats[1] for the replay season, Stats[0]
          // for the real one.
          const StatLine& line = player.Stats[static_cast<std::size_t>(statLine - 1)];
          if (!IsOwnPlayer(s, side, slot) || line.Games < minimum) continue;
          const int totals[] = {line.Points(), line.Rebounds, line.Assists, line.Steals, line.Blocks};
          const double v = static_cast<double>(totals[cat]) / line.Games;
          // On a tie the lower slot stays leader, and an average of 0 never leads, so a category
          // without any counts leaves its row empty.
          if (v > best) {
            best = v;
            leader = slot;
          }
        }
        if (leader != 0) {
          const PlayerRecord& player = SidePlayer(s, side, leader);
          Write(21 + cat, labels[cat] + Trim(player.FirstName) + " " + Trim(player.LastName) + " " + Format(best, "##0.0"));
        }
      }
      panel.extraLastRow = 25;
      break;
    }
    // For any other setting the row of dashes is drawn but extraLastRow stays 0, so no view lines
    // follow.
    default:
      break;
  }
}

}  // namespace

// A rowCount of zero or less gives a panel without rows, but its colours, column starts and totals
// are still filled in.
BoxPanel BuildBoxScorePanel(const Session& s, int side, int rowCount) {
  BoxPanel panel;
  PanelBuilder builder{s, side, panel, BoxColumnsOf(s), rowCount};
  builder.Build();
  return panel;
}

}  // namespace zo
