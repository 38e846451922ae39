/*
 * Turns outside text exports and another season's record files into the league's schedule or its
 * college era table. The two schedule imports first build the full list of games, then hand it to
 * one shared save, which swaps it into the league, commits the files and puts the old table back
 * when that throws. The era import works on copies of both era tables, saves them and only then
 * assigns them to the league. A problem found on the way returns a failed outcome with its message
 * before the save is reached.
 */
#include "devtools/DataImports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/TeamRecord.h"
#include "devtools/DevPaths.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// The schedule table `games` saved as the league's schedule, with its backup, in one commit.
// The old table comes back when the save fails.
ImportOutcome SaveImportedSchedule(Session& s, std::vector<ScheduleGameRecord> games, const CommitOptions& options,
                                   const std::string& done) {
  League& league = s.league;
  // The old table is moved out, not copied, so from here on the league holds only the new one and
  // the catch block is the way back.
  std::vector<ScheduleGameRecord> oldTable = std::move(league.ScheduleTable);
  const int oldCount = league.ScheduleCount;
  // Slot 0 is an empty filler, so game n sits at index n: 1,230 games give 1,231 slots and a
  // ScheduleCount of 1,230.
  league.ScheduleTable.assign(1, ScheduleGameRecord{});
  league.ScheduleTable.insert(league.ScheduleTable.end(), games.begin(), games.end());
  league.ScheduleCount = static_cast<int>(games.size());
  try {
    LeagueCommit commit(fs::path(league.LeagueFolder), WithCaches(options, league.Commits.get()));
    // SaveSchedule gets these two callbacks for its output. They pass on bare file names, since
    // the commit was opened on the league folder; this one puts the same bytes under the
    // schedule's name and its backup's.
    auto both = [&](const fs::path& path, const fs::path& backup, const std::vector<std::uint8_t>& bytes) {
      commit.ReplaceFiles({path.filename().string(), backup.filename().string()},
                          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    auto one = [&](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
      commit.ReplaceFile(path.filename().string(), std::string(bytes.begin(), bytes.end()));
    };
    SaveSchedule(league, s.rng(), both, one);
    commit.Commit();
  } catch (const std::exception& e) {
    // Table and count go back together, since the count must match the slots after the filler.
    league.ScheduleTable = std::move(oldTable);
    league.ScheduleCount = oldCount;
    return {false, std::string("The schedule was not saved: ") + e.what()};
  }
  return {true, done};
}

}  // namespace

int ScheduleTextMonth(std::string_view date) {
  static constexpr std::pair<const char*, int> kMonths[] = {{"Oct", 10}, {"Nov", 11}, {"Dec", 12}, {"Jan", 1},
                                                            {"Feb", 2},  {"Mar", 3},  {"Apr", 4}};
  const std::string month = Mid(date, 5, 3);
  // The match is exact and case-sensitive, so "May" or "OCT" falls through to 0, which the
  // schedule import treats as an error.
  for (const auto& [name, number] : kMonths)
    if (month == name) return number;
  return 0;
}

ImportOutcome ImportScheduleText(Session& s, const DevPaths& paths, CommitOptions options) {
  const fs::path file = DevFile(paths.ProgramFolder, kScheduleTextFile);
  const ImportTable t = ReadImportTable(file, 10, 0);
  if (!t.ok) return {false, t.message};
  // Both loads must come before the rows are converted: the city lookup needs the teams, and a new
  // game starts from the old game in its slot.
  LoadTeams(s.league);
  LoadSchedule(s.league, s.rng());
  const std::size_t count = std::min<std::size_t>(t.rows.size(), kScheduleTextGames);

  auto team = [&](const std::string& name) {
    const std::string wanted = Trim(name);
    int found = 0;
    for (int k = 1; k <= 99; ++k) {
      const std::string city = Trim(s.league.TeamTable[static_cast<std::size_t>(k)].City);
      // A blank city has to be skipped: its length is 0, and the empty start of any name would
      // equal it.
      if (!city.empty() && Left(wanted, static_cast<long long>(city.size())) == city) found = k;
    }
    return found;
  };
  std::vector<ScheduleGameRecord> games;
  for (std::size_t n = 0; n < count; ++n) {
    const std::string& date = t.Cell(n, 1).text;
    const std::string& visitor = t.Cell(n, 3).text;
    const std::string& home = t.Cell(n, 5).text;
    // Rows count from 0 and the table from 1, so row 0 starts from game 1. Fields not set below
    // keep that game's values; rows past the old table's end start from a default record.
    ScheduleGameRecord g =
        n + 1 < s.league.ScheduleTable.size() ? s.league.ScheduleTable[n + 1] : ScheduleGameRecord{};
    g.Status = "U";
    g.CoachTypes = {"C", "C"};
    const int month = ScheduleTextMonth(date);
    if (month == 0) return {false, date + " " + Str(static_cast<long long>(n + 1)) + " " + visitor};
    g.Month = static_cast<std::uint8_t>(month);
    // "Tue Oct 16 2018" gives 16 from characters 9 and 10. The clamp keeps the number within the
    // byte it is cast to.
    g.Day = static_cast<std::uint8_t>(std::clamp<long long>(Int(Val(Mid(date, 9, 2))), 0, 255));
    const std::string* names[2] = {&visitor, &home};
    for (std::size_t side = 0; side < 2; ++side) {
      const int number = team(*names[side]);
      if (number == 0) return {false, *names[side]};
      g.Teams[side] = static_cast<std::int16_t>(number);
    }
    games.push_back(std::move(g));
  }
  return SaveImportedSchedule(s, std::move(games), options,
                              "Schedule imported:" + Str(static_cast<long long>(games.size())) + " Games!");
}

ImportOutcome ImportConferenceSchedule(Session& s, const DevPaths& paths, CommitOptions options) {
  const fs::path source = paths.CollegeSeasonFolder;
  const fs::path teamFile = ResolveInFolder(source, "ZOTEAMS");
  const fs::path scheduleFile = ResolveInFolder(source, ScheduleFilePath(s.league).filename().string());
  std::error_code ec;
  if (!fs::exists(teamFile, ec)) return {false, "No team file in " + source.string()};
  if (!fs::exists(scheduleFile, ec)) return {false, "No schedule file " + scheduleFile.string()};
  const auto sourceTeams = ReadRecords<TeamRecord>(teamFile, TeamRecord::kFileLength, 0.5, kLeagueTeamSlots);
  std::vector<std::string> names(kLeagueTeamSlots + 1);
  // Record t belongs to team t + 1, so a game's team number indexes the names directly and entry 0
  // stays blank.
  for (std::size_t t = 0; t < sourceTeams.size(); ++t) names[t + 1] = Trim(sourceTeams[t].City);
  const auto sourceGames = ReadRecords<ScheduleGameRecord>(scheduleFile, kScheduleRecordLength, 0.75);

  LoadTeams(s.league);
  // Translates a source team number into a league slot. The whole city must be equal here, not
  // just the start of a name. A number out of range, a blank city or a city outside slots 1 to 20
  // gives 0, and the game is then left out.
  auto local = [&](int sourceTeam) {
    if (sourceTeam < 1 || sourceTeam > kLeagueTeamSlots) return 0;
    const std::string& name = names[static_cast<std::size_t>(sourceTeam)];
    if (name.empty()) return 0;
    int found = 0;
    for (int k = 1; k <= 20; ++k)
      if (Trim(s.league.TeamTable[static_cast<std::size_t>(k)].City) == name) found = k;
    return found;
  };
  std::vector<ScheduleGameRecord> games;
  for (const ScheduleGameRecord& g : sourceGames) {
    const int visitor = local(g.Teams[0]);
    if (visitor == 0) continue;
    const int home = local(g.Teams[1]);
    if (home == 0) continue;
    // Only the team numbers change. If source teams 40 and 57 have the cities of slots 3 and 12,
    // their game is stored as 3 visiting 12.
    ScheduleGameRecord copy = g;
    copy.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    games.push_back(std::move(copy));
  }
  // Counted before the call, because the move empties the list and the order in which arguments
  // are evaluated is not fixed.
  const long long imported = static_cast<long long>(games.size());
  return SaveImportedSchedule(s, std::move(games), options, Str(imported) + " Games!");
}

ImportOutcome ImportCollegeEra(Session& s, const DevPaths& paths) {
  const ImportTable a = ReadImportTable(DevFile(paths.ExportsFolder, kCollegeEraExportA), 14, 14);
  if (!a.ok) return {false, a.message};
  const ImportTable b = ReadImportTable(DevFile(paths.ExportsFolder, kCollegeEraExportB), 8, 8);
  if (!b.ok) return {false, b.message};
  EraTable pro = s.league.ProEraTable, college = s.league.CollegeEraTable;
  const std::string problem = LoadEraData(pro, college, s.settings.EditionYear);
  (void)problem;  // a rebuilt or partly read table is still filled in below
  auto row = [&](const ImportTable& t, std::size_t r) -> EraSeasonRecord* {
    // The export's year is one above the season it fills: 1993 goes to the 1992 row. Years outside
    // the stored range give null, and the loops below skip them.
    const long long year = Int(Val(t.Cell(r, 1).text)) - 1;
    if (year < kEraFirstSeason || year > kEraLastStoredSeason) return nullptr;
    return &college.Season(static_cast<int>(year));
  };
  auto number = [](const ImportTable& t, std::size_t r, int c) { return static_cast<float>(Val(t.Cell(r, c).text)); };
  for (std::size_t r = 0; r < a.rows.size(); ++r) {
    EraSeasonRecord* e = row(a, r);
    if (!e) continue;
    // Adding 0.5 before Int rounds to the nearest whole game, 29.6 to 30, and the clamp keeps it
    // within 16 bits.
    e->Games = static_cast<std::int16_t>(std::clamp<long long>(Int(Val(a.Cell(r, 3).text) + 0.5), 0, 32767));
    e->Fgm = number(a, r, 4);
    e->Fga = number(a, r, 5);
    e->ThreesMade = number(a, r, 7);
    e->ThreesAttempted = number(a, r, 8);
    e->Ftm = number(a, r, 10);
    e->Fta = number(a, r, 11);
    e->PersonalFouls = number(a, r, 13);
  }
  for (std::size_t r = 0; r < b.rows.size(); ++r) {
    EraSeasonRecord* e = row(b, r);
    if (!e) continue;
    e->Rebounds = number(b, r, 4);
    e->OffensiveRebounds = e->Rebounds * 0.33f;
    e->Assists = number(b, r, 5);
    e->Blocks = number(b, r, 6);
    e->Steals = number(b, r, 7);
    e->Turnovers = number(b, r, 8);
  }
  const EraSeasonRecord r92 = college.Season(1992);
  // The estimates below divide by the 1992 field goals, attempts and misses, so all three must be
  // above zero.
  if (r92.Fgm <= 0 || r92.Fga <= r92.Fgm)
    return {false, "The 1992 row has no field goals: nothing was imported."};
  for (int y = 1947; y <= 1991; ++y) {
    EraSeasonRecord& e = college.Season(y);
    // Rebounds follow missed shots. With 36 rebounds on 32 misses in 1992, a season of 66 attempts
    // and 26 goals has 40 misses and gets 40 * 36 / 32 = 45. Assists scale with goals made, and
    // blocks, steals and turnovers with attempts.
    e.Rebounds = (e.Fga - e.Fgm) * r92.Rebounds / (r92.Fga - r92.Fgm);
    e.OffensiveRebounds = e.Rebounds * 0.33f;
    e.Assists = e.Fgm * r92.Assists / r92.Fgm;
    const float f = e.Fga / r92.Fga;
    e.Blocks = r92.Blocks * f;
    e.Steals = r92.Steals * f;
    e.Turnovers = r92.Turnovers * f;
  }
  auto copyRow = [&](int to, int from) {
    EraSeasonRecord& dst = college.Season(to);
    const EraSeasonRecord& src = college.Season(from);
    dst.Games = src.Games;
    auto d = dst.Averages();
    const auto v = src.Averages();
    for (std::size_t k = 0; k < d.size(); ++k) *d[k] = *v[k];
  };
  // Has to follow the loop above, so that 1946 also receives the estimates made for 1947.
  copyRow(1946, 1947);
  for (int y = 2013; y <= kEraLastStoredSeason; ++y) copyRow(y, 2012);
  // Saved before the league's tables are replaced, so an exception here leaves them as they were.
  SaveEraData(pro, college);
  s.league.ProEraTable = pro;
  s.league.CollegeEraTable = college;
  return {true, kEraImportDone};
}

}  // namespace zo
