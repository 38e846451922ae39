// The player tabs about the person and his playing time: "Info", "Status" and "Usage".
#include "data/NumText.h"
#include "session/Session.h"
#include "teams/RosterTabs.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A date as the grid sorts it: month × 100 + day.
std::string DateKey(int month, int day) { return CStr(month * 100 + day); }

// The in-game values of the row's player; a block that is no game side has none.
const GamePlayer& GameValues(const RosterRowContext& c) {
  static const GamePlayer none{};
  const int side = c.request.side;
  if ((side != 1 && side != 2) || c.slot < 1 || c.slot >= kGameSlots) return none;
  return c.s.game.Player(side, c.slot);
}

}  // namespace

// ---- "Info": biography, rookie mark, salary ----

void InfoHeader(RosterView& v, const RosterRowContext&) {
  SetRosterColumnCount(v, 14, 510);
  SetRosterColumn(v, 4, "Pos", 730);
  SetRosterColumn(v, 5, "   Ht", 380);
  SetRosterColumn(v, 6, " Wt", 370);
  SetRosterColumn(v, 7, "Age", 360);
  SetRosterColumn(v, 8, "  No", 360);
  SetRosterColumn(v, 9, " Yr", 330);
  SetRosterColumn(v, 10, " School", 2350);
  SetRosterColumn(v, 11, " Notes", 1450);
  SetRosterColumn(v, 12, "         Salary", 950);
  SetRosterColumn(v, 13, "SALARY SORT COLUMN", 0);
}

void InfoRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  SetRosterCell(row, 4, c.position);
  const int inches = p.HeightFeet * 12 + p.HeightInches;
  SetRosterCell(row, 5, inches > 0 ? CStr(inches) : std::string());  // the sort key; "6-8" after the sort
  SetRosterCell(row, 6, CStr(p.Weight));
  SetRosterCell(row, 7, p.Age != 0 ? CStr(p.Age) : std::string());
  SetRosterCell(row, 8, p.Uniform);
  // Years in the league, the current season counted.
  int years = 0;
  if (p.DebutYear > 1930 && p.DebutYear <= 2050 && p.SeasonYear >= p.DebutYear) years = p.SeasonYear - p.DebutYear + 1;
  std::string yearText = years > 1 || p.Age > 24 ? CStr(years) : std::string("     R");
  if (TrimView(p.PlayerType) == "C") yearText = p.CollegeYear;
  SetRosterCell(row, 9, yearText);
  SetRosterCell(row, 10, " " + p.School);
  SetRosterCell(row, 11, " " + p.Notes);
  // Thousands, shown in currency units: a 64-bit product, so no stored salary wraps.
  const std::int32_t salary = c.s.league.RulesRecord.SalaryDisplay == 1 ? p.ContractSalary : p.Salary;
  SetRosterCell(row, 12, CStr(static_cast<long long>(salary) * 1000));
  SetRosterCell(row, 13, CStr(salary));
}

// ---- "Status": availability, injury, minutes, rotation and the playing-time figures ----

void StatusHeader(RosterView& v, const RosterRowContext& c) {
  SetRosterColumnCount(v, 14, 510);
  v.columns[2].width = 1800;
  SetRosterColumn(v, 4, "Pos", 700);
  SetRosterColumn(v, 5, "Start", 540);
  SetRosterColumn(v, 6, "End", 540);
  SetRosterColumn(v, 7, "Inj Return", 1400);
  SetRosterColumn(v, 8, "Real M", 520);
  SetRosterColumn(v, 9, " Rep", 420);
  SetRosterColumn(v, 10, "Rotation", 625);
  SetRosterColumn(v, 11, " Play", 400);
  SetRosterColumn(v, 12, " Rest", 400);
  // The current strength only means something while a game is set up or under way.
  SetRosterColumn(v, 13, "  Now", c.s.game.GameSessionOpen ? 450 : 0);
}

void StatusRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  SetRosterCell(row, 4, c.position);
  // Keys; the closing steps write the dates and the injury texts after the sort.
  SetRosterCell(row, 5, DateKey(p.AvailableStartMonth, p.AvailableStartDay));
  SetRosterCell(row, 6, DateKey(p.AvailableEndMonth, p.AvailableEndDay));
  SetRosterCell(row, 7, p.InjuryReturnMonth != 0 ? DateKey(p.InjuryReturnMonth, p.InjuryReturnDay) : std::string());
  // Real minutes show even where the league hides real statistics.
  SetRosterCell(row, 8, Format(PerGame(p.Stats[0].Minutes, p.Stats[0].Games), "#0.0"));
  SetRosterCell(row, 9, Format(PerGame(p.Stats[1].Minutes, p.Stats[1].Games), "#0.0"));
  const int entries = c.view.RotationEntryCount[At(c.slot)];
  SetRosterCell(row, 10, entries > 0 ? CStr(entries) : std::string());
  const GamePlayer& game = GameValues(c);
  SetRosterCell(row, 11, Format(game.PlayingStretches / 600.0, "#0.0"));
  SetRosterCell(row, 12, Format(game.RestLengths / 600.0, "#0.0"));
  std::string strength;
  if (c.s.league.RulesRecord.FatiguePenalties == 1) strength = CStr(game.PlayerEnergy) + "%";
  SetRosterCell(row, 13, c.s.game.GameSessionOpen ? strength : std::string());
}

// ---- "Usage": the replay season's games and minutes against the real season's ----

void UsageHeader(RosterView& v, const RosterRowContext&) {
  SetRosterColumnCount(v, 13, 510);
  SetRosterColumn(v, 4, "Pos", 750);
  SetRosterColumn(v, 5, "Games - Replay", 1250);
  SetRosterColumn(v, 6, "  Real", 500);
  SetRosterColumn(v, 7, "        %", 550);
  SetRosterColumn(v, 8, "   Pace", 600);
  SetRosterColumn(v, 9, "Min - Replay", 1000);
  SetRosterColumn(v, 10, "  Real", 500);
  SetRosterColumn(v, 11, "        %", 550);
  SetRosterColumn(v, 12, "   Pace", 600);
}

void UsageRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  const StatLine& real = p.Stats[0];
  const StatLine& replay = p.Stats[1];
  const bool hidden = c.s.league.RulesRecord.HideRealStats == 1;
  // The share projected to the schedule's end by the games the block's team has played.
  const int blockTeam = c.s.SideTeams[At(c.request.side)];
  const auto& teams = c.s.league.TeamTable;
  const int played = blockTeam >= 0 && blockTeam < static_cast<int>(teams.size())
                         ? teams[At(blockTeam)].Wins + teams[At(blockTeam)].Losses
                         : 0;
  const int scheduled = c.view.TeamScheduledGames;
  auto pace = [&](double share) {
    if (scheduled > 0 && played > 0) share = share * scheduled / played;
    return share > 0 ? Format(100 * share, "##0.0") : std::string();
  };

  SetRosterCell(row, 4, c.position);
  SetRosterCell(row, 5, CStr(replay.Games));
  if (!hidden) SetRosterCell(row, 6, CStr(real.Games));
  const double games = !hidden && real.Games > 0 ? static_cast<double>(replay.Games) / real.Games : 0.0;
  SetRosterCell(row, 7, Format(100 * games, "##0.0"));
  SetRosterCell(row, 8, pace(games));
  SetRosterCell(row, 9, CStr(replay.Minutes));
  if (!hidden) SetRosterCell(row, 10, CStr(real.Minutes));
  // The minutes share is shown whether or not real statistics are hidden.
  const double minutes = real.Minutes > 0 ? static_cast<double>(replay.Minutes) / real.Minutes : 0.0;
  SetRosterCell(row, 11, Format(100 * minutes, "##0.0"));
  SetRosterCell(row, 12, pace(minutes));
}

}  // namespace zo
