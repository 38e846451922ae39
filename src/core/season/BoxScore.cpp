/*
 * Builds the box score of the session's current game as one text, then hands it to the report file
 * or splits it into lines for the caller. BoxScoreText runs the section writers in print order
 * over a single ReportWriter, with sides numbered 1 and 2 throughout. CountTeamFigures has to run
 * before WriteShooting and WriteTeamFigures, which print the shot sums and the points it stores.
 * Making the text also changes the session: it corrects the month, trims the incident notes,
 * stores team figures and the MVP slot, and may credit an award.
 */
#include "season/BoxScore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/PlainAscii.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "season/BoxFigures.h"
#include "season/BoxScoreLines.h"
#include "season/GameBox.h"
#include "season/TeamGameTotals.h"

namespace zo {

namespace {

// Each period takes four columns from column 30 on, so twenty periods end at column 110 and the
// total takes the four after it.
constexpr int kLastShownPeriod = 20;
// A second bound beside the table's own size: a higher index counts as no scheduled game even if
// the table is longer.
constexpr int kLastScheduleIndex = 20000;
// More than a box score of two full rosters takes: its text is made in one allocation.
constexpr std::size_t kBoxScoreTextBytes = 8192;

// Shot kinds of the current-game shot counts: attempts 0..7, makes 8..15.
enum ShotKind { kInside, kOutside, kThree, kDrive, kFastbreak2, kOffReb2, kFastbreak3, kOffReb3, kShotKinds };

// One static blank record, so that TeamOf can return a reference that stays valid when there is no
// team; its fields print as a default-made record's do.
const TeamRecord& NoTeam() {
  static const TeamRecord kEmpty{};
  return kEmpty;
}

int SideTeam(const Session& s, int side) { return s.SideTeams[static_cast<std::size_t>(side)]; }

// A team number below zero or past the table gives the blank record, which also covers a table
// left empty because no league is loaded. Callers can therefore print names and records without
// testing the number first.
const TeamRecord& TeamOf(const Session& s, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= s.league.TeamTable.size()) return NoTeam();
  return s.league.TeamTable[static_cast<std::size_t>(team)];
}
const TeamRecord& SideClub(const Session& s, int side) { return TeamOf(s, SideTeam(s, side)); }

// Adds no range check of its own: callers pass a slot from a kFirstSlot..kLastSlot loop, or a
// starter's slot already tested against those two limits.
const PlayerRecord& PlayerAt(const Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)][slot];
}

// Print(FixedText(text, width)): a plain ASCII text (a name, mostly) is printed cut to its width
// and padded in place, without making the fixed text first.
void PrintFixed(ReportWriter& out, std::string_view text, std::size_t width) {
  // Just the part that will be shown is tested, so a non-ASCII character past the cut does not
  // force the slower path. A name of 7 characters in a width of 13 prints its 7 and then 6 blanks;
  // one of 15 is cut to 13 and gets none.
  const std::size_t take = std::min(width, text.size());
  if (!IsPlainAscii(text.data(), take)) {
    out.Print(FixedText(text, width));
    return;
  }
  out.PrintAscii(text.substr(0, take)).Spc(static_cast<int>(width - take));
}

// The five starters are elements 1 to 5, so the search begins after element 0; otherwise a value
// left there could turn a bench slot into a starter.
bool IsStarter(const Game& g, int side, int slot) {
  const auto& five = g.Side(side).StartingLineups;
  return std::find(five.begin() + 1, five.end(), slot) != five.end();
}

// A month below 1 or past the phrase list gives an empty name; the static string keeps the
// returned reference valid after the call.
const std::string& MonthName(const Session& s, int month) {
  static const std::string kNone;
  const auto& names = s.league.Phrases.MonthNames;
  return month >= 1 && static_cast<std::size_t>(month) < names.size() ? names[static_cast<std::size_t>(month)] : kNone;
}

// The scheduled game being shown, or none when the index points at no game of the table.
const ScheduleGameRecord* ScheduledGame(const Session& s) {
  const League& league = s.league;
  const int index = league.ScheduleIndex;
  if (index <= 0 || index > kLastScheduleIndex || static_cast<std::size_t>(index) >= league.ScheduleTable.size())
    return nullptr;
  return &league.ScheduleTable[static_cast<std::size_t>(index)];
}

// WriteTitle leaves out type "R" before it calls this; a code not listed here comes back empty.
std::string GameTypeText(std::string_view type) {
  if (type == "P") return "Pool Play";
  if (type == "N") return "Non-Advance Game";
  if (type == "Q") return "Quarter Final";
  if (type == "L") return "Quarter(Loser)";
  if (type == "S") return "Semi Final";
  if (type == "C") return "Championship";
  return {};
}

// " < Playoff Game 5   BOS 3 NYK 2 > ", or nothing when the bracket or series is out of range.
std::string PlayoffText(Session& s) {
  const League& league = s.league;
  const int bracket = league.PlayoffBracket, series = league.PlayoffSeries;
  if (bracket < 1 || bracket > 5 || series < 0 || series > 15) {
    s.box.Note("Box score: playoff bracket " + std::to_string(bracket) + " series " + std::to_string(series) +
               " is out of range; no series shown");
    return {};
  }
  // Home and road wins are added for the game number, and the club with more wins is named first.
  // With 3 road wins and 2 home wins the number is 5 and the swap puts the road club in front; at
  // 2-2 nothing is swapped and the home club leads. Str brings its own blank before each number,
  // so none is added before them.
  const PlayoffRecord& p = league.Playoffs;
  const auto b = static_cast<std::size_t>(bracket), r = static_cast<std::size_t>(series);
  const int roadWins = p.RoadWins[b][r], homeWins = p.HomeWins[b][r];
  std::string text = " < Playoff Game" + Str(roadWins + homeWins) + "   ";
  struct Club {
    int team, wins;
  };
  Club first{p.HomeTeams[b][r], homeWins}, second{p.RoadTeams[b][r], roadWins};
  if (roadWins > homeWins) std::swap(first, second);
  text += Trim(TeamOf(s, first.team).Abbreviation) + Str(first.wins) + " " + Trim(TeamOf(s, second.team).Abbreviation) +
          Str(second.wins) + " > ";
  return text;
}

void WriteTitle(ReportWriter& out, Session& s, std::string_view today) {
  Game& g = s.game;
  // The correction is written back to the game, not just used for this line, so whatever reads the
  // month afterwards sees 9 as well.
  if (g.SeasonMonth > 12) g.SeasonMonth = 9;
  out.PrintAscii(" ").Print(MonthName(s, g.SeasonMonth)).PrintAscii(Str(g.GameDay)).PrintAscii(", ").PrintAscii(CStr(g.GameYear));
  const ScheduleGameRecord* scheduled = ScheduledGame(s);
  if (scheduled && scheduled->GameType != "R") out.PrintAscii(" (").PrintAscii(GameTypeText(scheduled->GameType)).PrintAscii(")");
  if (g.PlayoffGame) out.Print(PlayoffText(s));
  // Either the game's own flag or the schedule's is enough to replace side 2's arena. The arena's
  // field is 40 wide because it starts at column 35 and the date at 75: a wider one would push the
  // date to the next line.
  const bool neutral = g.NeutralCourt || (scheduled && scheduled->NeutralCourt == 1);
  const std::string arena = neutral ? std::string("Neutral Court") : FixedText(SideClub(s, 2).ArenaName, 40);
  out.Tab(35).Print(arena).Tab(75).Print(today).EndLine();
}

// The won-lost record the line score shows: the stored one, with this game added while the
// standings have not counted it yet (the post-game update counts it after its box score).
std::string WonLost(const Session& s, int side) {
  // Example: a stored 20-10 and a 101-99 win show 21-10 before the results are processed.
  // Afterwards the stored record is already 21-10 and is shown as it is, so the game is not
  // counted twice.
  const Game& g = s.game;
  const TeamRecord& club = SideClub(s, side);
  long long wins = club.Wins, losses = club.Losses;
  if (!g.GameResultsProcessed) {
    if (g.Side(side).GameScores > g.Side(OtherSide(side)).GameScores) ++wins;
    else ++losses;
  }
  return CStr(wins) + "-" + CStr(losses);
}

// The heading row and both club rows use the same column sums, so a change to one needs the same
// change in the other. What BoxFigures holds must be printed before the writer ends the line, or
// the figures would land on the following one; Print leaves it empty, ready for the next row.
void WriteLineScore(ReportWriter& out, Session& s, int periods) {
  const Game& g = s.game;
  BoxFigures figures(out);
  figures.Tab(30);
  for (int k = 1; k <= periods; ++k) figures.Number(k, 4).Tab(30 + 4 * k);
  figures.Text("   T").Print();
  out.EndLine();
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    out.PrintAscii(" ").Print(RTrim(FixedText(SideClub(s, side).City, 20)));
    // A city that reaches the record's column keeps a blank before it ("Fort Lauderdale 21-20").
    if (out.Column() >= 17) out.Spc(1);
    else out.Tab(17);
    // The record is shown for a finished game of mode "L" alone; WonLost would otherwise add a win
    // or loss for a game still under way.
    if (g.GameMode == "L" && g.GameOver) out.Print(WonLost(s, side));
    figures.Tab(30);
    for (int k = 1; k <= periods; ++k) {
      // Periods past the kept slots are counted into the last slot by the game.
      const int points = k < kPeriodSlots ? gs.PeriodScores[static_cast<std::size_t>(k)] : 0;
      figures.Number(points, 4).Tab(30 + 4 * k);
    }
    figures.Number(gs.GameScores, 4).Print();
    out.EndLine();
  }
}

void WritePlayerBlock(ReportWriter& out, const Session& s, int side) {
  const Game& g = s.game;
  out.EndLine();
  // The city whole: one that reaches the headings' column puts them on the next line rather
  // than be cut ("Fort Lauderda") or run into them.
  out.Print(" " + RTrim(SideClub(s, side).City));
  if (out.Column() >= static_cast<int>(kBoxHeaderColumn)) out.EndLine();
  PrintBoxHeader(out, s);
  for (int p = 1; p <= 5; ++p) {
    const int slot = g.Side(side).StartingLineups[static_cast<std::size_t>(p)];
    // A lineup entry that points at no roster slot is passed over before PlayerAt is called, so
    // the block may show fewer than five starters.
    if (slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) continue;
    // One blank and 13 characters here, two blanks and 12 for the bench: both end at column 14, so
    // the figures start at 15 on either kind of line, with the bench names set in by one.
    PrintFixed(out.PrintAscii(" "), PlayerAt(s, side, slot).ShortName, 13);
    out.Tab(15);
    PrintBoxPlayerLine(out, s, side, slot);
  }
  // The bench by playing time in steps of six seconds, most first; equal steps in slot order.
  struct Bench {
    long long step;
    int slot;
  };
  std::vector<Bench> bench;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    if (IsStarter(g, side, slot)) continue;
    // Adding 0.5 before Int rounds to the nearest step: a playing time of 29 gives 0 and is left
    // out, 30 gives 1 and is listed, 90 gives 2.
    const long long step = Int(g.Player(side, slot).PlayingTimes / 60.0 + 0.5);
    if (step >= 1 && step <= 999) bench.push_back({step, slot});
  }
  // The list was filled in slot order, and the stable sort is what keeps that order among equal
  // steps; a plain sort would not promise it.
  std::stable_sort(bench.begin(), bench.end(), [](const Bench& a, const Bench& b) { return a.step > b.step; });
  for (const Bench& b : bench) {
    PrintFixed(out.PrintAscii("  "), PlayerAt(s, side, b.slot).ShortName, 12);
    out.Tab(15);
    PrintBoxPlayerLine(out, s, side, b.slot);
  }
  PrintBoxTotalsLine(out, s, side);
}

// A figure the box keeps in a 16-bit field, held at its limits (and noted) when the sum leaves it.
std::int16_t Held(Session& s, long long v, const char* what) {
  // The wide sum is compared with the stored value, so a note appears just when something was cut:
  // 40000 becomes 32767 and is noted, 120 passes silently.
  const std::int16_t held = Saturate<std::int16_t>(v);
  if (held != v) s.box.Note(std::string("Box score: ") + what + " held at " + std::to_string(held));
  return held;
}

using ShotSums = std::array<std::array<long long, kShotKinds>, 2>;  // [0] attempts, [1] makes

ShotSums SumShots(const Session& s, int side) {
  ShotSums sums{};
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& player = PlayerAt(s, side, slot);
    // A slot whose player carries another team's number adds no shots to this side.
    if (player.TeamNumber != SideTeam(s, side)) continue;
    for (int k = 0; k < kShotKinds; ++k) {
      // Makes sit kShotKinds places after the attempts of the same kind: kThree is 2, so its
      // attempts are element 2 and its makes element 10. The order of the ShotKind names must
      // therefore match the stored counts.
      sums[0][static_cast<std::size_t>(k)] += player.ShotCounts[1][static_cast<std::size_t>(k)];
      sums[1][static_cast<std::size_t>(k)] += player.ShotCounts[1][static_cast<std::size_t>(k + kShotKinds)];
    }
  }
  return sums;
}

// Fills elements 1 and 2 of `shots`, indexed by side, and stores the sums in the game's sides,
// where WriteTeamFigures picks them up.
void CountTeamFigures(Session& s, std::array<ShotSums, 3>& shots) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    long long bench = 0;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
      if (!IsStarter(g, side, slot)) bench += PlayerAt(s, side, slot).Stats[2].Points();
    GameSide& gs = g.Side(side);
    gs.BenchPoints = Held(s, bench, "bench points");
    const ShotSums& sum = shots[static_cast<std::size_t>(side)] = SumShots(s, side);
    // Made shots count two points each: 3 inside, 2 off offensive rebounds and 1 drive give 12.
    // Fast-break points in the paint are kept apart and added when the row is printed.
    gs.PaintPoints = Held(s, 2 * (sum[1][kInside] + sum[1][kOffReb2] + sum[1][kDrive]), "paint points");
    // A three off an offensive rebound adds 1 here, as the box has always counted it.
    gs.SecondChancePoints = Held(s, 2 * sum[1][kOffReb2] + sum[1][kOffReb3], "second-chance points");
  }
}

// The leading blank fills out a two-letter abbreviation: "LA" becomes " LA", while "BOS" loses the
// blank again and stays "BOS".
std::string Abbreviation3(const Session& s, int side) { return Right(" " + Trim(SideClub(s, side).Abbreviation), 3); }

void WriteShooting(ReportWriter& out, const Session& s, const std::array<ShotSums, 3>& shots) {
  out.EndLine();
  out.PrintAscii(" Shooting").Tab(17).Print(Abbreviation3(s, 1)).Tab(24).Print(Abbreviation3(s, 2)).EndLine();
  struct Row {
    const char* label;
    ShotKind kind;
  };
  static constexpr Row kWithThree[] = {{" Inside", kInside},           {" Outside", kOutside},
                                       {" Three", kThree},             {" Drive", kDrive},
                                       {" Off-Reb(2)", kOffReb2},      {" Off-Reb(3)", kOffReb3},
                                       {" Fastbreak(2)", kFastbreak2}, {" Fastbreak(3)", kFastbreak3}};
  static constexpr Row kWithoutThree[] = {{" Inside", kInside}, {" Outside", kOutside},     {" Three", kThree},
                                          {" Drive", kDrive},   {" Off-Reb", kOffReb2}, {" Fastbreak", kFastbreak2}};
  // Without the three-point rule the separate rows for threes off rebounds and fast breaks go, and
  // the two-point kinds take the plain labels. Rows carry their kind, so they can be reordered
  // without touching the enum.
  const bool three = s.league.RulesRecord.ThreePointShot == 1;
  const auto write = [&](const Row& row) {
    const auto k = static_cast<std::size_t>(row.kind);
    out.PrintAscii(row.label);
    BoxFigures figures(out);
    for (int side = 1; side <= 2; ++side) {
      const ShotSums& sum = shots[static_cast<std::size_t>(side)];
      // Makes come first, then attempts: 5 of 12 prints as "  5-12", columns 15 to 20, which
      // leaves one blank before side 2's pair at column 22. Attempts of three digits use up that
      // blank but still fit.
      figures.Tab(side == 1 ? 15 : 22).Number(sum[1][k], 3).Text("-").Digits(sum[0][k]);
    }
    figures.Print();
    out.EndLine();
  };
  if (three)
    for (const Row& row : kWithThree) write(row);
  else
    for (const Row& row : kWithoutThree) write(row);
}

void WriteTeamFigures(ReportWriter& out, const Session& s) {
  const Game& g = s.game;
  // The longest label, " Team Turnovers", has 15 characters and the first figure starts at column
  // 16. A label of more than 16 would move its figures to the next line.
  const auto figure = [&](const char* label, auto value) {
    out.PrintAscii(label);
    BoxFigures figures(out);
    for (int side = 1; side <= 2; ++side) figures.Tab(side == 1 ? 16 : 23).Number(static_cast<long long>(value(g.Side(side))), 3);
    figures.Print();
    out.EndLine();
  };
  figure(" Fastbreak Pts", [](const GameSide& gs) { return gs.FastbreakPoints; });
  figure(" Bench", [](const GameSide& gs) { return gs.BenchPoints; });
  // Points from rebounds passed out are stored separately from the sum CountTeamFigures makes, so
  // the two are joined here for display and neither stored field changes.
  figure(" Second Chance", [](const GameSide& gs) { return gs.SecondChancePoints + gs.ReboundPassOutPoints; });
  figure(" Paint", [](const GameSide& gs) { return gs.PaintPoints + gs.FastBreakPaintPoints; });
  figure(" Biggest Lead", [](const GameSide& gs) { return gs.BiggestLeads; });
  figure(" Team Rebounds", [](const GameSide& gs) { return gs.TeamRebounds; });
  figure(" Team Turnovers", [](const GameSide& gs) { return gs.TeamTurnovers; });
  out.EndLine().EndLine();
  out.PrintAscii(" Lead Changes:").PrintAscii(Str(g.LeadChanges[0])).EndLine();
  out.PrintAscii(" Ties:").PrintAscii(Str(g.TimesTied)).EndLine();
}

void NormaliseNote(std::string& note) {
  // Trimming comes first because the closing comma may have a blank after it: "AB, CD, " becomes
  // "AB, CD," and then "AB, CD". The game's own string is changed, not a copy.
  note = Trim(note);
  if (note.size() > 3 && note.back() == ',') note.pop_back();
}

void WriteIncidents(ReportWriter& out, Game& g) {
  for (std::string* note : {&g.TechnicalNotes, &g.EjectionNotes, &g.FlagrantFoulNotes, &g.InjuryNotes})
    NormaliseNote(*note);
  const auto line = [&](const char* label, const std::string& note) {
    if (Len(note) > 3) out.PrintAscii(label).Print(note).EndLine();
  };
  line(" Technicals: ", g.TechnicalNotes);
  line(" Ejections: ", g.EjectionNotes);
  line(" Flagrant Fouls: ", g.FlagrantFoulNotes);
  // Injuries are not told while the game is still being played.
  if (!(g.GameSessionOpen && !g.GameOver)) line(" Injuries: ", g.InjuryNotes);
  const bool anyNote = Len(g.TechnicalNotes) >= 3 || Len(g.EjectionNotes) >= 3 || Len(g.FlagrantFoulNotes) >= 3 ||
                       Len(g.InjuryNotes) >= 3;
  // Two blank lines stand in for the section when all four notes are shorter than three
  // characters.
  if (!anyNote) out.EndLine().EndLine();
}

void WriteDidNotPlay(ReportWriter& out, const Session& s) {
  const Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    std::string list;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& player = PlayerAt(s, side, slot);
      // Listed are the side's own players with no inactive flag and a playing time of exactly
      // zero. The line is printed for both sides even when no name qualifies.
      if (player.TeamNumber != SideTeam(s, side)) continue;
      if (s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] != 0) continue;
      if (g.Player(side, slot).PlayingTimes != 0) continue;
      list += Trim(player.ShortName) + ", ";
    }
    list = Trim(list);
    // Every name was added with ", " after it; Trim takes the last blank and this the last comma.
    // The empty test must come first, since back() on an empty string is undefined.
    if (!list.empty() && list.back() == ',') list.pop_back();
    const std::string abbreviation = Trim(SideClub(s, side).Abbreviation);
    // The width grows with the abbreviation because right-aligning cuts a longer text from the
    // left: "LA" prints as " LA", and "PHIL" gets a width of 4 and stays whole.
    out.PrintAscii(" DNP ").Print(RightAligned(abbreviation, std::max<int>(3, static_cast<int>(abbreviation.size()))));
    out.PrintAscii(": ").Print(list).EndLine();
  }
}

void WriteRosterLimitNotes(ReportWriter& out, const Session& s) {
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = s.game.Side(side);
    if (gs.ActiveRosterLimitWaived != 1) continue;
    out.PrintAscii(" *").Print(Trim(SideClub(s, side).City)).PrintAscii(" allowed to play with ");
    out.PrintAscii(CStr(gs.ActiveCounts)).PrintAscii(" active players.").EndLine();
  }
}

// The MVP's score: the game score with field-goal attempts weighing 0.4.
double MvpScore(const StatLine& l) { return BoxGameScore(l, 0.4); }

void WriteGameMvp(ReportWriter& out, Session& s) {
  Game& g = s.game;
  // The MVP comes from the side with more points; while the score is level, side 1 is taken.
  const int side = g.Side(2).GameScores > g.Side(1).GameScores ? 2 : 1;
  g.GameMvpSlot = 0;
  double best = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const double score = MvpScore(PlayerAt(s, side, slot).Stats[2]);
    // Starting from 0 with a strict comparison means a score must be positive to count, and of two
    // equal scores the lower slot wins. If no player scores above 0 the slot stays 0 and no MVP
    // line is printed.
    if (score > best) {
      best = score;
      g.GameMvpSlot = static_cast<std::int16_t>(slot);
    }
  }
  if (g.GameMvpSlot <= 0) return;
  PlayerRecord& mvp = s.Rosters[static_cast<std::size_t>(side)][g.GameMvpSlot];
  // The box score can be made many times for one game, so the flag lets the award be added once.
  // Before the game is over the current leader is shown without being credited.
  if (g.GameOver && !g.GameMvpCredited) {
    g.GameMvpCredited = true;
    for (StatLine* line : {&mvp.Stats[1], &mvp.Stats[2]}) {
      // The counter is one unsigned byte, so adding to 255 would wrap it to 0. Each of the two
      // stat lines is tested by itself: one can be held while the other still goes up.
      if (line->GameMvps == std::numeric_limits<std::uint8_t>::max())
        s.box.Note("Box score: game MVP awards held at 255 for " + Trim(mvp.ShortName));
      else
        ++line->GameMvps;
    }
  }
  out.EndLine();
  out.PrintAscii(" Game MVP: ").Print(Trim(mvp.FirstName) + " " + Trim(mvp.ShortName)).EndLine();
}

// The box score's text, "\n" after every line.
std::string BoxScoreText(Session& s, std::string_view today) {
  Game& g = s.game;
  // Totals marked as imported are kept as they are; summing again would replace them with figures
  // made from the session.
  if (!g.ImportedBoxTotals) SumTeamGameTotals(s);
  g.ReportKind = "BOXSCORE";
  ReportWriter out;
  out.Reserve(kBoxScoreTextBytes);
  WriteTitle(out, s, today);
  out.EndLine();
  // A period of 0 still shows one column. At period 22 the first 20 are shown, but the total
  // column prints the whole score, so the columns need not add up to it.
  const int periods = std::clamp<int>(g.Period, 1, kLastShownPeriod);
  if (g.Period > kLastShownPeriod) s.box.Note("Box score: only the first 20 periods are shown");
  WriteLineScore(out, s, periods);
  for (int side = 1; side <= 2; ++side) WritePlayerBlock(out, s, side);
  // Three elements, so that a side's number is its index; element 0 stays unused.
  std::array<ShotSums, 3> shots{};
  CountTeamFigures(s, shots);
  WriteShooting(out, s, shots);
  WriteTeamFigures(out, s);
  WriteIncidents(out, g);
  if (g.GameOver) WriteDidNotPlay(out, s);
  WriteRosterLimitNotes(out, s);
  WriteGameMvp(out, s);
  out.EndLine();
  return out.Take();
}

// Writes a report through `write`; a file that cannot be written is told in the result and the
// box's notes.
template <class Write>
ReportWriteResult WriteReport(Session& s, std::string_view what, const Write& write) {
  // FileError alone becomes a message here; any other exception goes on to the caller, with no
  // result returned.
  ReportWriteResult result;
  try {
    write();
    result.Written = true;
  } catch (const FileError& e) {
    result.Message = "The " + std::string(what) + " was not written: " + e.what();
    s.box.Note(result.Message);
  }
  return result;
}

}  // namespace

// No file is written, yet the session changes just as it does in WriteBoxScore, including the MVP
// credit of a finished game.
std::vector<std::string> BoxScoreLines(Session& s, std::string_view today) {
  return SplitReportText(BoxScoreText(s, today));
}

BoxScoreResult WriteBoxScore(Session& s) { return WriteBoxScore(s, CurrentBoxSaveStamp(s).Date); }

// The lines come ready-made from the caller; `what` serves the failure message alone, as in "The
// box score was not written: " and the reason.
ReportWriteResult WriteGameReport(Session& s, const std::vector<std::string>& lines, std::string_view what) {
  return WriteReport(s, what, [&] { WriteReportFile(s.league, lines); });
}

// Written from the text as it stands, without splitting it into lines first (after every game).
BoxScoreResult WriteBoxScore(Session& s, std::string_view today) {
  // The text is complete before the write begins, so an error while building it is not reported as
  // a file that could not be written. After a failed write the changes made to the session while
  // building remain.
  const std::string text = BoxScoreText(s, today);
  return WriteReport(s, "box score", [&] { WriteReportText(s.league, text); });
}

}  // namespace zo
