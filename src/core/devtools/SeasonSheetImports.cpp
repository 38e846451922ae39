/*
 * Imports yearly statistics sheets into the league's player records: positions, debut years,
 * disqualifications, dunk ratings, uniforms and colleges, and defense ratings. Each import reads
 * the league into a local copy, loads a sheet with a fixed column count, matches rows to players
 * by name and often team, changes the copy and commits once at the end. A bad sheet, an unknown
 * team where that is fatal, or a declined question returns before the commit. The small rating and
 * position functions do the arithmetic without touching the session. Sheet rows count from 0 but
 * Cell columns from 1, so row[0] is Cell(i, 1); player record 0 is skipped throughout.
 */
#include "devtools/SeasonSheetImports.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/GamePlanRecord.h"
#include "data/LeagueTables.h"
#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/ImportLeague.h"
#include "rosters/CoachingDefaults.h"
#include "rosters/DefenseRatings.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr int kFreeAgents = 999;

// A cell may arrive as a number or as text; both kinds end up as a double here.
double CellNumber(const FieldItem& cell) { return cell.kind == FieldItem::Kind::Number ? cell.Number() : Val(cell.text); }

}  // namespace

// Ranks the shares by counting whole percents down from 100 to 7, so fractions do not decide the
// order and a tie goes to the lower position. Shares of 0, 62.7, 37.3, 0 and 0 meet v = 62 at
// position 2 and v = 37 at position 3, giving primary 2 and secondary 3. A share of 6.9 floors to
// 6 and is never reached, and fields without a match keep their default.
PositionPicks RankPositionEstimates(const std::array<double, 5>& shares) {
  PositionPicks picks;
  std::array<bool, 5> taken{};
  int count = 0;
  for (int v = 100; v >= 7; --v)
    for (int k = 0; k < 5; ++k) {
      if (taken[static_cast<std::size_t>(k)] || std::floor(shares[static_cast<std::size_t>(k)]) != v) continue;
      taken[static_cast<std::size_t>(k)] = true;
      ++count;
      if (count == 1) picks.primary = k + 1;
      else if (count == 2) picks.secondary = k + 1;
      else if (count == 3) picks.spot = k + 1;
    }
  return picks;
}

// Sets positions in two passes: every player from one matching row, then free agents with real
// minutes again from the weighted sum of their team rows. The second pass overwrites the first, so
// their order matters.
ImportOutcome ImportPositionEstimates(Session& s, const DevPaths& paths, const SheetQuestion& ask, CommitOptions options) {
  if (!ask(kPositionEstimatesQuestion, true)) return {false, ""};
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "PositionEstimates.csv"));
  ImportTable t = ReadImportTable(file, 9, 9);
  if (!t.ok) return {false, t.message};
  // Codes are translated in the rows themselves, since both the check below and the later matching
  // read them from there.
  for (auto& row : t.rows) row[0].text = TranslateTeamCode(row[0].text);

  // Every row's team is checked before any player is changed, so one unknown code ends the import
  // with nothing altered.
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const std::string& code = t.Cell(i, 1).text;
    bool found = code == "TOT" || code == "FA";
    for (int team = 1; team <= 720 && !found; ++team)
      found = l.InLeague(team) && TeamCodeMatches(code, l.teams[static_cast<std::size_t>(team)].Abbreviation);
    if (!found) return {false, "CSV team not found in T(): " + UCase(Trim(code))};
  }

  const TeamRecord& freeAgents = s.league.TeamTable[kFreeAgents];
  // Free agents have number 999, beyond the 720 teams taken from the league copy, so their record
  // comes from the session's table.
  const auto teamOf = [&](int number) -> const TeamRecord& {
    return number == kFreeAgents ? freeAgents : l.teams[static_cast<std::size_t>(number)];
  };
  const auto shares = [&](std::size_t row) {
    std::array<double, 5> v{};
    for (int k = 0; k < 5; ++k) v[static_cast<std::size_t>(k)] = CellNumber(t.Cell(row, 5 + k));
    return v;
  };
  const auto set = [](PlayerRecord& p, const PositionPicks& picks) {
    p.PrimaryPosition = static_cast<std::uint8_t>(picks.primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(picks.secondary);
    p.SpotPosition = static_cast<std::uint8_t>(picks.spot);
  };

  // Each player from his own row (a free agent from his season-total row).
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    // Other team numbers, such as those of released players, are skipped, which also keeps teamOf
    // within its table.
    if (!((p.TeamNumber >= 1 && p.TeamNumber <= 720) || p.TeamNumber == kFreeAgents)) continue;
    const std::string abbreviation = UCase(Trim(teamOf(p.TeamNumber).Abbreviation));
    std::optional<std::size_t> taken;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (!NameMatches(t.Cell(i, 2).text, t.Cell(i, 3).text, p)) continue;
      const std::string code = UCase(t.Cell(i, 1).text);
      // The search does not stop at a match, so with several fitting rows the last one is used.
      if (code == abbreviation || (code == "TOT" && p.TeamNumber == kFreeAgents)) taken = i;
    }
    if (!taken) {
      const std::string text = Trim(teamOf(p.TeamNumber).City) + "- " + Trim(p.FirstName) + " " + Trim(p.LastName) +
                               "\n\nNot found in CSV file!";
      if (!ask(text, false)) return {false, ""};
      continue;
    }
    set(p, RankPositionEstimates(shares(*taken)));
  }

  // Free agents by their team rows, weighted by each row's minutes (the season-total row would
  // count every minute twice). Without real minutes a free agent keeps what he has.
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    // The minutes are the divisor below, so a player with 0 must not get there.
    if (p.TeamNumber != kFreeAgents || p.Stats[0].Minutes == 0) continue;
    std::array<double, 5> sums{};
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (!NameMatches(t.Cell(i, 2).text, t.Cell(i, 3).text, p) || UCase(t.Cell(i, 1).text) == "TOT") continue;
      const std::array<double, 5> v = shares(i);
      const double minutes = CellNumber(t.Cell(i, 4));
      // Turns a percentage into minutes at the position. A row of 1000 minutes at 60 and one of
      // 500 at 30 give 600 + 150 = 750 minutes; over 1500 real minutes that is a share of 50.
      for (std::size_t k = 0; k < 5; ++k) sums[k] += v[k] / 100 * minutes;
    }
    // The divisor is the player's recorded minutes, not the sum of the rows, so team rows that
    // cover only part of his season give smaller shares.
    for (double& v : sums) v = v / p.Stats[0].Minutes * 100;
    set(p, RankPositionEstimates(sums));
  }

  CommitLeague(s, l, {}, {}, options);
  return {true, "Done:" + Str(static_cast<long long>(t.rows.size()))};
}

namespace {

// One player's picks over the rows he takes: the positions taken stay taken from row to row.
struct PositionPicker {
  PositionPicks picks;
  // Indexed by position 1 to 5; entry 0 is unused.
  std::array<bool, 6> taken{};

  // Fills primary, secondary and spot in that order with the largest free share of at least 5,
  // then gives fields still at 0 to the earlier positions. With shares 0, 70, 30, 0, 0 and earlier
  // positions 2, 3, 4, the shares give 2 and 3; the old 2 and 3 are already taken, so 4 goes to
  // spot.
  void Row(const std::array<double, 5>& shares, const PositionPicks& previous) {
    int* fields[3] = {&picks.primary, &picks.secondary, &picks.spot};
    for (int* field : fields) {
      int best = 0;
      for (int k = 1; k <= 5; ++k) {
        const double v = shares[static_cast<std::size_t>(k - 1)];
        if (taken[static_cast<std::size_t>(k)] || !(v >= 5)) continue;
        // The strict comparison leaves a tie with the lower position number.
        if (best == 0 || v > shares[static_cast<std::size_t>(best - 1)]) best = k;
      }
      if (best == 0) continue;  // the field keeps what it holds
      *field = best;
      taken[static_cast<std::size_t>(best)] = true;
    }
    for (int old : {previous.primary, previous.secondary, previous.spot}) {
      // An earlier position may be 0 or out of range; it must be refused before it is used as an
      // index.
      if (old < 1 || old > 5 || taken[static_cast<std::size_t>(old)]) continue;
      for (int* field : fields)
        if (*field == 0) {
          *field = old;
          taken[static_cast<std::size_t>(old)] = true;
          break;
        }
    }
  }
};

}  // namespace

// Serves a player with a single row. ImportPlayerPositions keeps a picker of its own instead,
// because it may feed several rows to one player.
PositionPicks PickPlayerPositions(const std::array<double, 5>& shares, const PositionPicks& previous) {
  PositionPicker picker;
  picker.Row(shares, previous);
  return picker.picks;
}

std::string TranslateOlderTeamCode(std::string_view code) {
  // The code is upper-cased but not trimmed, so one with blanks around it matches no entry and is
  // returned with its blanks.
  const std::string c = UCase(code);
  if (c == "BRO" || c == "BRK") return "BKN";
  if (c == "NYK") return "NY";
  if (c == "NOP") return "NO";
  if (c == "PHO") return "PHX";
  if (c == "GSW") return "GS";
  if (c == "CHO") return "CHA";
  if (c == "SAS") return "SA";
  return c;
}

// Matches each player to sheet rows, first by full name and then by a looser test, and stops with
// a message at the first player without a row. Once all are placed, it rebuilds the depth charts
// and writes players and game plans in one commit. Only teams 1 to 200 and free agents take part
// in the matching, while the depth charts cover league teams up to 720.
ImportOutcome ImportPlayerPositions(Session& s, const DevPaths& paths, const SheetQuestion& ask, CommitOptions options) {
  if (!ask(kPlayerPositionsQuestion, false)) return {false, ""};
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "PositionEstimates.csv"));
  ImportTable t = ReadImportTable(file, 8, 8);
  if (!t.ok) return {false, t.message};
  for (auto& row : t.rows) {
    row[0].text = TranslateOlderTeamCode(row[0].text);
    bool found = UCase(Trim(row[0].text)) == "TOT";
    for (int team = 1; team <= 200 && !found; ++team)
      found = TeamCodeMatches(row[0].text, l.teams[static_cast<std::size_t>(team)].Abbreviation);
    if (!found) return {false, "Missing " + row[0].text};
  }

  // A row given to one player is closed to all later ones, so the order of the player records
  // decides who gets it.
  std::vector<bool> used(t.rows.size(), false);
  const auto abbreviationOf = [&](int team) {
    // Free agents take the season-total rows, so TOT stands in for their team code.
    return team == kFreeAgents ? std::string("TOT") : l.teams[static_cast<std::size_t>(team)].Abbreviation;
  };
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    if (!((p.TeamNumber >= 1 && p.TeamNumber <= 200) || p.TeamNumber == kFreeAgents)) continue;
    const std::string abbreviation = abbreviationOf(p.TeamNumber);
    const std::string name = UCase(Trim(p.FirstName) + " " + Trim(p.LastName));
    // Copied before any row is applied, because the record's own positions are overwritten after
    // each row while the picker still needs the old ones.
    const PositionPicks previous{p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition};
    PositionPicker picker;
    const auto take = [&](bool looser) {
      bool any = false;
      for (std::size_t i = 0; i < t.rows.size(); ++i) {
        if (used[i] || !TeamCodeMatches(t.Cell(i, 1).text, abbreviation)) continue;
        const std::string rowName = UCase(t.Cell(i, 2).text);
        bool match = rowName == name;
        if (!match && looser) {
          // The looser test: the first letter of the first name and the real minutes within 10.
          const double minutes = CellNumber(t.Cell(i, 3));
          // The name must not be empty before its first letter is read. A sheet value of 1500
          // minutes accepts recorded minutes from 1490 to 1510.
          const std::string first = UCase(Trim(p.FirstName));
          match = !first.empty() && !rowName.empty() && first[0] == rowName[0] &&
                  p.Stats[0].Minutes >= CInt(minutes - 10) && p.Stats[0].Minutes <= CInt(minutes + 10);
        }
        if (!match) continue;
        std::array<double, 5> shares{};
        for (int k = 0; k < 5; ++k) shares[static_cast<std::size_t>(k)] = CellNumber(t.Cell(i, 4 + k));
        picker.Row(shares, previous);
        p.PrimaryPosition = static_cast<std::uint8_t>(picker.picks.primary);
        p.SecondaryPosition = static_cast<std::uint8_t>(picker.picks.secondary);
        p.SpotPosition = static_cast<std::uint8_t>(picker.picks.spot);
        used[i] = true;
        any = true;
      }
      return any;
    };
    // The looser test runs only when no row had the exact name, so exact rows are not mixed with
    // guesses.
    if (!take(false) && !take(true))
      return {false, "NOT FOUND: " + FixedText(abbreviation, 3) + " - " + Trim(p.FirstName) + " " + Trim(p.LastName)};
  }

  // Every league team's computer depth chart, built on the new positions.
  std::vector<int> teams;
  for (int team = 1; team <= 720; ++team) {
    if (!l.InLeague(team)) continue;
    teams.push_back(team);
    // Roster block 1 is a working area here and is loaded anew for each team, so what it held
    // before is lost.
    LoadTeam(s, 1, team);
    RosterBlock& block = s.Rosters[1];
    for (int slot = 1; slot <= 30; ++slot) {
      PlayerRecord& p = block[slot];
      // Cleared even in slots without a player of this team, so no old depth entry reaches the new
      // chart.
      p.DepthChart.fill(0);
      // The record number becomes an index into l.players, so it must lie in range and the slot
      // must belong to this team.
      if (p.TeamNumber != team || p.RecordNumber <= 0 || static_cast<std::size_t>(p.RecordNumber) >= l.players.size()) continue;
      const PlayerRecord& changed = l.players[static_cast<std::size_t>(p.RecordNumber)];
      // The block was loaded from the session, which does not have the new positions yet; without
      // this copy the chart would be built on the old ones.
      p.PrimaryPosition = changed.PrimaryPosition;
      p.SecondaryPosition = changed.SecondaryPosition;
      p.SpotPosition = changed.SpotPosition;
    }
    SetComputerDepthChart(s, 1, team);
    // The finished charts go back into the league copy, since that copy is what gets written to
    // the player file.
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != team || p.RecordNumber <= 0 || static_cast<std::size_t>(p.RecordNumber) >= l.players.size()) continue;
      l.players[static_cast<std::size_t>(p.RecordNumber)].DepthChart = p.DepthChart;
    }
  }
  LeagueCommit commit(l.folder, WithCaches(options, s.league.Commits.get()));
  // Entry 0 is a filler for counting from 1 and must not be written, or every player would move
  // down one record.
  std::vector<PlayerRecord> records(l.players.begin() + 1, l.players.end());
  const std::vector<std::uint8_t> bytes = EncodeRecords(records, PlayerRecord::kFileLength);
  commit.ReplaceFile(kPlayerFile, std::string(bytes.begin(), bytes.end()));
  for (int team : teams)
    commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, s.league.GamePlans[static_cast<std::size_t>(team)]);
  commit.Commit();
  // The tables are loaded again only after the commit, so the session shows what the files now
  // hold.
  LoadTeams(s.league);
  LoadPlayerDatabase(s.league);
  s.app.RebuildNews = true;
  return {true, Str(static_cast<long long>(t.rows.size())) + " Players Updated!"};
}

// Adds up to ten points for a share of 0.15 and ten for 2 dunks per 48 minutes, then caps the
// result by the dunk rate. A share of 0.06 with 40 dunks in 1200 minutes is 1.6 per 48: 4 + 8 +
// 0.5 gives 12, which the cap for rates from 1.5 to below 2 lowers to 8. A rating of 10 needs at
// least 2.5 per 48. Minutes must be above 0, since they are divided by.
int DunkRating(double share, double dunks, int minutes) {
  const double per48 = dunks / (minutes / 48.0);
  long long score = Int(share / 0.15 * 10 + per48 / 2 * 10 + 0.5);
  if (per48 < 1.5 && score > 7) score = 7;
  else if (per48 >= 1.5 && per48 < 2 && score > 8) score = 8;
  else if (per48 >= 2 && per48 < 2.5 && score > 9) score = 9;
  if (score < 0) score = 0;
  if (score > 10) score = 10;
  return static_cast<int>(score);
}

ImportOutcome ImportDebutYears(Session& s, const DevPaths& paths, const SheetQuestion& ask, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.ProgramFolder, StatisticsFileName(l.SeasonYear(), "PlayerDebuts.csv"));
  const ImportTable t = ReadImportTable(file, 3, 3);
  if (!t.ok) return {false, t.message};
  // There is no team filter, so released players and free agents are looked up as well.
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    const std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
    std::optional<std::size_t> found;
    // The search ends at the first row whose name cell begins with the player's name; letter case
    // must agree, and text after the name is allowed.
    for (std::size_t i = 0; i < t.rows.size() && !found; ++i)
      if (t.Cell(i, 2).text.starts_with(name)) found = i;
    if (!found) {
      const std::string text = "X=" + std::to_string(r) + "  Data(x) Not Found: " + name +
                               "\nCorrect foreign accent marks OR add player to end of file!";
      if (!ask(text, false)) return {false, ""};
      continue;
    }
    // Only the first four characters count, so a cell reading 2003-10-29 gives 2003.
    p.DebutYear = static_cast<std::int16_t>(Val(Trim(Left(t.Cell(*found, 3).text, 4))));
  }
  CommitLeague(s, l, {}, {}, options);
  return {true, "DONE!"};
}

// Works through the sheet row by row for players with a team, then player by player for free
// agents. Declining the question about an unmatched row ends the import without a commit.
ImportOutcome ImportDisqualifications(Session& s, const DevPaths& paths, const SheetQuestion& ask,
                                      CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "DQs.csv"));
  ImportTable t = ReadImportTable(file, 4, 4);
  if (!t.ok) return {false, t.message};
  for (auto& row : t.rows)
    if (row[2].text == "PHO") row[2].text = "Phx";
  const auto abbreviationOf = [&](int team) {
    // A released player (team + 1000) and a free agent have no team here.
    return team >= 1 && team <= 720 ? UCase(Trim(l.teams[static_cast<std::size_t>(team)].Abbreviation)) : std::string();
  };
  const auto disqualifications = [&](std::size_t row) {
    CellValues v;
    // The bounds given to Whole are those of the 16-bit field, so the cast loses nothing.
    return static_cast<std::int16_t>(v.Whole(t.Cell(row, 4), -32768, 32767));
  };
  const auto padded5 = [](std::string_view name) { return FixedText(name, 5); };
  std::vector<bool> rowTaken(t.rows.size(), false), playerTaken(l.players.size(), false);
  long long found = 0;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    const std::string& first = t.Cell(i, 1).text;
    const std::string& last = t.Cell(i, 2).text;
    const std::string& code = t.Cell(i, 3).text;
    if (code == "TOT") continue;
    // The second pass runs only if the first found nobody. It needs the same team, the same first
    // initial and the same five opening letters of the last name, so Williams and Willis both
    // count as Willi, while Ray does not match Raymond.
    for (int pass = 1; pass <= 2 && !rowTaken[i]; ++pass) {
      for (std::size_t r = 1; r < l.players.size(); ++r) {
        PlayerRecord& p = l.players[r];
        // Free agents are left to the loop below, which adds up several rows; a player matched by
        // an earlier row is not matched again.
        if (playerTaken[r] || p.TeamNumber == kFreeAgents || abbreviationOf(p.TeamNumber) != UCase(code)) continue;
        const std::string pFirst = Trim(p.FirstName), pLast = Trim(p.LastName);
        const bool names = pass == 1 ? pLast == last && pFirst == first
                                     : padded5(pLast) == padded5(last) && Left(pFirst, 1) == Left(first, 1);
        if (!names) continue;
        p.Stats[0].Disqualifications = disqualifications(i);
        playerTaken[r] = true;
        rowTaken[i] = true;
        ++found;
      }
    }
    if (!rowTaken[i] && !ask("Can't Find Player In Data: " + code + " --- " + first + " " + last, false)) return {false, ""};
  }
  // Free agents: the season-total row when there is one (it holds the team rows' sum), else the
  // sum of their rows.
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    if (p.TeamNumber != kFreeAgents) continue;
    long long total = 0, sum = 0;
    bool hasTotal = false;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (t.Cell(i, 1).text != Trim(p.FirstName) || t.Cell(i, 2).text != Trim(p.LastName)) continue;
      if (t.Cell(i, 3).text == "TOT") {
        hasTotal = true;
        total = disqualifications(i);
      } else {
        sum += disqualifications(i);
      }
    }
    // The sum is kept in a wider type and held to the 16-bit range only here. A free agent without
    // any row gets 0.
    p.Stats[0].Disqualifications = Saturate<std::int16_t>(hasTotal ? total : sum);
  }
  CommitLeague(s, l, {}, {}, options);
  return {true, "FoundCt:" + Str(found)};
}

// Resolves every row's team number first, so an unknown code ends the import before any rating
// changes, then gives each player the first row with his name and team. Players without a row keep
// their rating, and nothing is asked.
ImportOutcome ImportDunkRatings(Session& s, const DevPaths& paths, CommitOptions options) {
  LeagueFiles l = ReadLeague(s);
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "Dunks.csv"));
  ImportTable t = ReadImportTable(file, 5, 5);
  if (!t.ok) return {false, t.message};
  std::vector<int> rowTeam(t.rows.size(), 0);
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    std::string& code = t.rows[i][2].text;
    code = TranslateTeamCode(code);
    if (code == "TOT" || code == "FA") {
      rowTeam[i] = kFreeAgents;
      continue;
    }
    // The loop runs downward without stopping, so if two league teams fit the code, the lower
    // number remains.
    for (int team = 720; team >= 1; --team)
      if (l.InLeague(team) && TeamCodeMatches(code, l.teams[static_cast<std::size_t>(team)].Abbreviation)) rowTeam[i] = team;
    if (rowTeam[i] == 0) return {false, "Bad Import Abbrev: " + code};
  }
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (!NameMatches(Trim(t.Cell(i, 1).text), Trim(t.Cell(i, 2).text), p) || p.TeamNumber != rowTeam[i]) continue;
      // A player without minutes keeps his rating, because DunkRating divides by them; his row
      // still ends the search.
      if (p.Stats[0].Minutes > 0)
        p.DunkRating = static_cast<std::uint8_t>(DunkRating(CellNumber(t.Cell(i, 4)), CellNumber(t.Cell(i, 5)), p.Stats[0].Minutes));
      break;
    }
  }
  CommitLeague(s, l, {}, {}, options);
  return {true, "Done!"};
}

// Shortens a college name in fixed steps: cut at the last dollar sign, replace known full names,
// then strip common openings and endings. Known names must be replaced first, since University of
// Texas at Austin would otherwise lose its opening and no longer match the table.
std::string NormalizeCollege(std::string_view college) {
  std::string c(college);
  // Drops everything through the last dollar sign and the one character after it: Prep$;Duke
  // becomes Duke. The min keeps the start within the text when the sign is the last character.
  if (const std::size_t dollar = c.rfind('$'); dollar != std::string::npos) c = c.substr(std::min(c.size(), dollar + 2));
  c = Trim(c);
  static const std::pair<const char*, const char*> kNames[] = {
      {"University Of California Los Angeles", "UCLA"},
      {"Los Angeles", "UCLA"},
      {"University of Southern California", "USC"},
      {"Louisiana State University", "LSU"},
      {"Southern Methodist University", "SMU"},
      {"Loyola University of Chicago", "Loyola"},
      {"Pennsylvania State University", "Penn State"},
      {"Bowling Green State University", "Bowling Green"},
      {"Virginia Polytechnic Institute and State University", "Virginia Tech"},
      {"Georgia Institute of Technology", "Georgia Tech"},
      {"Saint Mary's College of California", "St. Mary's"},
      {"Providence College", "Providence"},
      {"Davidson College", "Davidson"},
      {"University of Texas at Austin", "Texas"},
      {"University of Louisiana at Lafayette", "Louisiana-Lafayette"},
      {"University of Illinois at Urbana-Champaign", "Illinois"},
      {"University of Texas at El Paso", "UTEP"},
  };
  for (const auto& [from, to] : kNames)
    if (c == from) c = to;
  // Mid counts from 1, so position 15 is the first character after the 14 removed; University of
  // Kansas becomes Kansas.
  if (UCase(Left(c, 14)) == "UNIVERSITY OF ") c = Mid(c, 15);
  if (UCase(Left(c, 15)) == "COLLEGE OF THE ") c = Mid(c, 16);
  if (UCase(Left(c, 17)) == "COLORADO NORTHERN") c = "Colorado";
  const std::string word = " UNIVERSITY";
  // Also removes an ending that was cut short, trying the longest form first: Duke Univers ends in
  // the first eight characters of the word and becomes Duke. The shortest form tried is a blank
  // and a U.
  for (std::size_t n = word.size(); n >= 2; --n) {
    const std::string ending = word.substr(0, n);
    if (UCase(c).ends_with(ending)) c = c.substr(0, c.size() - ending.size());
  }
  if (UCase(c).ends_with(" OF CHIC")) c = c.substr(0, c.size() - 8);
  return c;
}

// Fills uniforms and schools from the sheet, and for players not found there copies both from the
// previous season's folder or, failing that, from the projection folder.
ImportOutcome ImportUniformsAndColleges(Session& s, const DevPaths& paths, CommitOptions options) {
  const int year = s.settings.EditionYear - 1;
  const fs::path file = DevFile(paths.ProgramFolder, "ZO" + std::to_string(year) + "Info.csv");
  ImportTable t = ReadImportTable(file, 4, 4);
  if (!t.ok) return {false, t.message};
  for (auto& row : t.rows) {
    // One question mark in any name stops the import before the league is read.
    if (row[2].text.find('?') != std::string::npos) return {false, "Fix spreadsheet name:" + row[2].text};
    row[3].text = NormalizeCollege(row[3].text);
  }
  std::string notes;
  const auto earlier = [&](const std::string& folderName) {
    const fs::path folder = DevFile(paths.SeasonsFolder, folderName);
    std::error_code ec;
    // A missing folder is no error: it adds a line to the closing message and gives an empty list,
    // so the players it would have served stay as they are.
    if (folder.empty() || !fs::is_directory(folder, ec)) {
      notes += "\nNo season folder " + folder.string();
      return std::vector<PlayerRecord>{};
    }
    return ReadRecords<PlayerRecord>(ResolveInFolder(folder, kPlayerFile), PlayerRecord::kFileLength, 0.5);
  };
  const std::vector<PlayerRecord> previous = earlier("ZO" + std::to_string(year - 1));
  const std::vector<PlayerRecord> projection = earlier("ZO" + std::to_string(year) + "Projection");

  LeagueFiles l = ReadLeague(s);
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    const std::string name = UCase(Trim(p.FirstName) + " " + Trim(p.LastName));
    bool found = false;
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      if (UCase(Trim(t.Cell(i, 3).text)) != name) continue;
      // A player with another team number stays not found here, so he can still be filled from the
      // earlier seasons below.
      if (!((p.TeamNumber >= 1 && p.TeamNumber <= 720) || p.TeamNumber == kFreeAgents)) continue;
      found = true;
      // The uniform changes only while the present one reads as 0, so a number already given is
      // kept.
      const FieldItem& number = t.Cell(i, 2);
      // A number cell that is not a number is passed over.
      if (number.kind == FieldItem::Kind::Number && Val(p.Uniform) == 0)
        p.Uniform = FixedText(CStr(static_cast<long long>(number.Number())), 2);
      if (!t.Cell(i, 4).text.empty()) p.School = FixedText(Trim(t.Cell(i, 4).text), 25);
      // Tests the school the player holds now, so an old entry of NULL or NONE is blanked even
      // when the sheet's cell is empty.
      const std::string school = UCase(Trim(p.School));
      if (school == "NULL" || school == "NONE") p.School = FixedText("", 25);
    }
    for (const std::vector<PlayerRecord>* season : {&previous, &projection}) {
      // Checked before each season, so the projection is read only for players whom neither the
      // sheet nor the previous season supplied.
      if (found) break;
      for (const PlayerRecord& old : *season) {
        if (Trim(old.LastName) != Trim(p.LastName) || Trim(old.FirstName) != Trim(p.FirstName)) continue;
        p.Uniform = old.Uniform;
        p.School = old.School;
        p.CollegeMarker = old.CollegeMarker;
        found = true;
      }
    }
  }
  CommitLeague(s, l, {}, {}, options);
  return {true, "DONE!" + Str(static_cast<long long>(t.rows.size())) + notes};
}

int OutsideDefenseBaseOf(double v) {
  if (v >= 1.0) return 10;
  if (v >= 0.99) return 9;
  if (v >= 0.97) return 8;
  if (v >= 0.87) return 7;
  const long long r = Int(v * 10);
  return static_cast<int>(r > 6 ? 6 : (r < 1 ? 1 : r));
}

// An average player lands on 0.5, because the win shares are divided by twice the average. With 3
// win shares, an average of 2, 80 games, 1600 minutes and a turnover rating of 8, the value is
// 0.75, less 0.04 for playing 20 minutes a game, less 0.01 for the rating, so 0.70. Ratings 3 to 5
// raise the value instead.
double OutsideDefenseValue(double winShares, double average, int games, int minutes, int forceTurnoverRating) {
  // The added 0.01 keeps a player with 0 games from causing a division by zero.
  const double mpg = minutes / (games + 0.01);
  double v = winShares / (2 * average);
  if (mpg < 24) v -= (24 - mpg) * 0.01;
  if (forceTurnoverRating >= 3) v -= (forceTurnoverRating - 6) * 0.005;
  return v;
}

// Starts at 50 and moves with the block rate against the era's rate per player minute; blocking at
// that rate leaves 50. With 4.85 era blocks the rate is 0.02; 80 blocks in 1999 minutes are 0.04,
// so the score is 50 + 40 - 20 = 70. At 82 inches that gives 7, while at 75 inches both halvings
// apply and 17.5 gives 2. With 100 minutes or fewer, blocks are ignored.
int InsideDefenseBaseOf(int minutes, int blocks, double eraBlocksPerGame, int heightInches) {
  double score = 50;
  const double era = eraBlocksPerGame / 48.5 / 5;
  if (minutes > 100 && era > 0) score = score + 20 * (blocks / (minutes + 1.0)) / era - 20;
  if (heightInches < 80) score *= 0.5;
  if (heightInches < 76) score *= 0.5;
  if (score < 0) score = 0;
  if (score > 100) score = 100;
  const long long r = Int(score / 10 + 0.5);
  return static_cast<int>(r < 1 ? 1 : (r > 10 ? 10 : r));
}

namespace {

std::string TranslateDefenseTeamCode(std::string_view code) {
  // Blanks are trimmed here, unlike in TranslateOlderTeamCode, and BRO has no entry, so it comes
  // back unchanged.
  const std::string c = UCase(Trim(code));
  static const std::pair<const char*, const char*> kCodes[] = {{"NOP", "NO"},  {"NYK", "NY"},  {"PHO", "PHX"}, {"GSW", "GS"},
                                                               {"CHO", "CHA"}, {"SAS", "SA"}, {"BRK", "BKN"}};
  for (const auto& [from, to] : kCodes)
    if (c == from) return to;
  return c;
}

std::uint8_t HeldToTen(int v) { return static_cast<std::uint8_t>(v < 1 ? 1 : (v > 10 ? 10 : v)); }

}  // namespace

// Runs in two passes over one sheet: the first finds the average win shares at each position, the
// second rates each player against them. The averages must be complete before the first rating, so
// the passes cannot be merged.
ImportOutcome ImportDefensiveWinShares(Session& s, const DevPaths& paths, const SheetQuestion& ask, CommitOptions options,
                                       const DefenseNameCorrections& corrections) {
  LeagueFiles l = ReadLeague(s);
  if (!ask(kDefensiveWinSharesQuestion, true)) return {false, ""};
  const fs::path file = DevFile(paths.StatisticsFolder, StatisticsFileName(l.SeasonYear(), "DefensiveWinShares.csv"));
  ImportTable t = ReadImportTable(file, 4, 4);
  if (!t.ok) return {false, t.message};
  const auto abbreviationOf = [&](int team) {
    return team >= 1 && team <= 720 ? UCase(Trim(l.teams[static_cast<std::size_t>(team)].Abbreviation)) : std::string();
  };
  const auto fullName = [](const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); };

  // Averages by primary position, from the rows of each player's own team.
  std::array<double, 6> minutes{}, shares{};
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    std::string& code = t.rows[i][2].text;
    if (code == "TOT") continue;
    code = TranslateDefenseTeamCode(code);
    bool known = code == "FA";
    // Teams above 720 are looked up in the session's table, because the league copy is used only
    // up to that number.
    for (int team = 1; team <= 792 && !known; ++team) {
      const TeamRecord& r = team <= 720 ? l.teams[static_cast<std::size_t>(team)] : s.league.TeamTable[static_cast<std::size_t>(team)];
      known = r.InLeague == 1 && TeamCodeMatches(code, r.Abbreviation);
    }
    // Agreeing to go on keeps the row in use; only a refusal ends the import.
    if (!known && !ask(" " + std::to_string(i + 1) + " CSV bad abbrev: " + code, false)) return {false, ""};
    const std::string name = t.Cell(i, 1).text + " " + t.Cell(i, 2).text;
    std::optional<std::size_t> player;
    for (std::size_t r = 1; r < l.players.size(); ++r) {
      const PlayerRecord& p = l.players[r];
      if (p.TeamNumber != kFreeAgents && fullName(p) == name && abbreviationOf(p.TeamNumber) == UCase(Trim(code))) player = r;
    }
    if (!player) continue;
    const PlayerRecord& p = l.players[*player];
    if (p.PrimaryPosition < 1 || p.PrimaryPosition > 5) continue;
    // Weights each player by his minutes, so short seasons count little: 4.0 over 3000 minutes and
    // 1.0 over 1000 average 13000 / 4000 = 3.25.
    minutes[p.PrimaryPosition] += p.Stats[0].Minutes;
    shares[p.PrimaryPosition] += CellNumber(t.Cell(i, 4)) * p.Stats[0].Minutes;
  }
  std::array<double, 6> average{};
  for (std::size_t k = 1; k <= 5; ++k) {
    // Ends the import before a division by zero when no player at a position was matched.
    if (minutes[k] == 0) return {false, "No matched minutes at " + Trim(s.league.PositionAbbreviations[k])};
    average[k] = shares[k] / minutes[k];
  }

  // The rating pass, each player on the working slot of roster block 1.
  std::string missing;
  PlayerRecord& work = s.Rosters[1][1];
  for (std::size_t r = 1; r < l.players.size(); ++r) {
    PlayerRecord& p = l.players[r];
    // Corrections come before the team filter and the row search, so they reach every record and
    // the search sees the new names. First names are found by the last name as already corrected.
    for (const auto& [from, to] : corrections.lastNames)
      if (Trim(p.LastName) == from) {
        p.LastName = FixedText(to, 20);
        p.ShortName = FixedText(to, 15);
      }
    for (const auto& [last, first] : corrections.firstNames)
      if (Trim(p.LastName) == last) p.FirstName = FixedText(first, 15);
    if (!((p.TeamNumber >= 1 && p.TeamNumber <= 720) || p.TeamNumber == kFreeAgents)) continue;
    const std::string name = fullName(p);
    const std::string first = Trim(p.FirstName), last5 = Left(UCase(Trim(p.LastName)), 5);
    std::optional<std::size_t> row;
    for (std::size_t i = 0; i < t.rows.size(); ++i)
      if (t.Cell(i, 1).text + " " + t.Cell(i, 2).text == name) row = i;
    // Only when no full name fits, a row with the same first initial and the same first five
    // letters of the last name is accepted, whatever its team.
    if (!row)
      for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (Left(t.Cell(i, 1).text, 1) == Left(first, 1) && Left(UCase(t.Cell(i, 2).text), 5) == last5) row = i;
    // The filter above leaves only 1 to 720 and 999, so a number over 720 means a free agent.
    const std::string city = p.TeamNumber <= 720 ? l.teams[static_cast<std::size_t>(p.TeamNumber)].City : s.league.TeamTable[kFreeAgents].City;
    if (!row) {
      const std::string text = "Re-Type name Team and\\or Import\nNo Import Match For\n\nX: " + std::to_string(r) + "   " +
                               name + " " + FixedText(city, 20);
      if (!ask(text, false)) return {false, ""};
      missing += name + (p.TeamNumber <= 720 ? "  " + FixedText(city, 20) : std::string()) + "\r\n";
      continue;
    }
    if (p.PrimaryPosition == 0) continue;
    const int primary = p.PrimaryPosition, secondary = p.SecondaryPosition;
    double a = primary <= 5 ? average[static_cast<std::size_t>(primary)] : 0;
    // A secondary position takes a fifth of the yardstick: averages of 2.0 and 3.0 give 1.6 + 0.6
    // = 2.2.
    if (secondary >= 1 && secondary <= 5 && primary <= 5)
      a = 0.8 * average[static_cast<std::size_t>(primary)] + 0.2 * average[static_cast<std::size_t>(secondary)];
    const StatLine& real = p.Stats[0];
    const double v = OutsideDefenseValue(CellNumber(t.Cell(*row, 4)), a, real.Games, real.Minutes, p.ForceTurnoverRating);
    p.OutsideDefenseBase = HeldToTen(OutsideDefenseBaseOf(v));
    p.InsideDefenseBase = HeldToTen(InsideDefenseBaseOf(real.Minutes, real.Blocks, EraRow(s.league.ProEraTable, p.SeasonYear).Blocks,
                                                        p.HeightFeet * 12 + p.HeightInches));
    // The calculation works on slot 1 of block 1, so the record is copied there after both bases
    // are set, and just the two ratings and the marker are taken back.
    work = p;
    CalculatePositionalDefenseRatings(s, "PLAYER", 1, 1);
    p.DefenseOutsideRating = HeldToTen(work.DefenseOutsideRating);
    p.DefenseInsideRating = HeldToTen(work.DefenseInsideRating);
    p.DefenseRatingsMarker = work.DefenseRatingsMarker;
  }
  CommitLeague(s, l, {}, {}, options);
  // Written after the commit, even when nobody is missing, so the list always belongs to the
  // latest completed import.
  SaveWholeFile(DevFile(paths.ProgramFolder, kMissingDefensePlayersFile), missing);

  std::string averages;
  for (std::size_t k = 1; k <= 5; ++k)
    averages += s.league.PositionAbbreviations[k] + "  " + Format(average[k], "#0.00") + "\n";
  return {true, "DWS Averages:\n\n" + averages + "\n\n" + Str(static_cast<long long>(t.rows.size())) + " Players!"};
}

}  // namespace zo
