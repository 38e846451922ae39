// The calibration report behind Alt+L: the gathering over a small league's teams and players,
// the report's lines from fixed tallies and engine counters (golden files beside this test;
// ZO_UPDATE_GOLDEN=1 writes them anew, to be read through before they are committed), and the
// sections' own rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "data/TeamRecord.h"
#include "devtools/CalibrationReport.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Compares the exact bytes a saved report would hold with the stored file. With the variable set
// to "1" it writes the file and returns early, so that run proves nothing about the report. The
// ASSERT inside leaves only this helper, and the calling test carries on.
void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_DEVTOOLS_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the platform from translating line ends, since the comparison below is
    // byte for byte.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// The index of the first line that starts with `start` (-1 when none).
int FindLine(const std::vector<std::string>& lines, const std::string& start) {
  // The first match wins, so a prefix shared by several tables finds the earliest one. Callers
  // therefore pass enough of the line, spaces included, to single out the row they mean.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(start)) return static_cast<int>(i);
  return -1;
}
// A missing line comes back as a marker text holding the prefix, so a failed comparison names the
// line that was sought instead of indexing with -1.
std::string LineOf(const std::vector<std::string>& lines, const std::string& start) {
  const int i = FindLine(lines, start);
  return i < 0 ? std::string("<missing: " + start + ">") : lines[static_cast<std::size_t>(i)];
}

// 196 minutes in 10 games give 196 / 10.01 = 19.58, rounded to 20 and so band 20. 195 give 19.48,
// rounded to 19, which is below the lowest band and returns 0. The added 0.01 also covers zero
// games: 10 / 0.01 = 1000 lands in the top band, 40.
TEST(CalibrationGathering, MinutesPerGameBands) {
  struct Case {
    int minutes, games, band;
  };
  // Minutes / (games + 0.01), rounded half up: an exact 25 a game falls to 24.
  const Case cases[] = {{196, 10, 20}, {195, 10, 0},  {10, 0, 40},   {0, 0, 0},     {0, 10, 0},   {245, 10, 20},
                        {250, 10, 25}, {350, 10, 35}, {400, 10, 40}, {300, 10, 30}, {3000, 75, 40}};
  for (const Case& c : cases) EXPECT_EQ(MinutesPerGameBand(c.minutes, c.games), c.band) << c.minutes << "/" << c.games;
}

// A league of three teams whose players all start without statistics or ratings, so each case
// below adds only what its player carries.
struct GatherLeague {
  // Cases edit the players and teams vectors, and nothing reaches the session until Gather()
  // writes both files and opens the league from them. The declaration order matters: s binds to
  // *session, so session has to be initialized before it.
  test::TestLeague league;
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  std::vector<PlayerRecord> players;
  std::vector<TeamRecord> teams;

  explicit GatherLeague(bool college = false)
      : league(test::BuildTestLeague({.teams = 3, .playersPerTeam = 6, .college = college, .seasonYear = 2010})) {
    players = ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
    teams = ReadRecords<TeamRecord>(Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
    for (PlayerRecord& p : players) {
      // Stats[0] is the real season line and Stats[1] the replayed one. The tallies number the
      // same pair 1 and 2, so Stats[0] ends up under index [1].
      p.Stats[0] = p.Stats[1] = StatLine{};
      p.ShotCounts[0].fill(0);
      p.FlagrantFouls = {0, 0};
      // Zero is a rating row of its own, not an absence: a player left untouched here still adds
      // his attempts to row 0 of the rating tables.
      p.PassingRating = p.OffenseRating = p.InsideRating = p.OutsideRating = p.FastbreakRating = p.DriveRating = 0;
      p.ThreeRating = p.RealInsidePct = p.ForceTurnoverRating = p.DefenseOutsideRating = p.DefenseInsideRating = 0;
      p.DurabilityRating = 0;
      p.PrimaryPosition = p.SecondaryPosition = p.SpotPosition = 0;
    }
    for (int t : league.teams) {
      TeamRecord& r = Team(t);
      r.ConferenceRecordMarker = TeamRecord::kConferenceRecordDone;
      r.Wins = r.Losses = r.HomeWins = r.ConferenceWins = r.ConferenceLosses = 0;
    }
  }
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }
  // Takes positions within the test league, team 0 to 2 and slot 0 to 5, not record numbers. The
  // league's list holds record numbers counted from 1, hence the - 1.
  PlayerRecord& Player(int team, int slot) {
    return players[static_cast<std::size_t>(league.players[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)] - 1)];
  }
  // Unlike Player(), this takes a team number counted from 1. Turn a position into one with
  // Number() first, as in Team(Number(0)).
  TeamRecord& Team(int number) { return teams[static_cast<std::size_t>(number - 1)]; }
  int Number(int team) const { return league.teams[static_cast<std::size_t>(team)]; }
  // Both files must be saved before the league is opened, because opening is what carries the
  // edits into the session. The check is an EXPECT since a gtest ASSERT cannot be used in a
  // function that returns a value; after a failed load the gathering still runs.
  CalibrationReportTallies Gather() {
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    SaveRecords(Path("ZOTEAMS"), TeamRecord::kFileLength, teams);
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    return GatherCalibration(s);
  }
};

// Builds a stat line with attempts before makes in each pair; whatever is left out stays 0. The
// fields are 16 bits wide, so season totals passed here must stay within 32767.
StatLine Line(int games, int minutes, int fga = 0, int fgm = 0, int tpa = 0, int tpm = 0, int fta = 0, int ftm = 0) {
  StatLine l;
  l.Games = static_cast<std::int16_t>(games);
  l.Minutes = static_cast<std::int16_t>(minutes);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  l.ThreesAttempted = static_cast<std::int16_t>(tpa);
  l.ThreesMade = static_cast<std::int16_t>(tpm);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  return l;
}

// One league carries all the cases, so the sums depend on each other: giving a player more shots,
// minutes or games also moves the league totals, the rating 0 rows and minutes band 40 checked
// further down.
TEST(CalibrationGathering, TeamsPlayersBandsAndRatingTables) {
  GatherLeague f;
  const int a = f.Number(0), b = f.Number(1), c = f.Number(2);
  // Team c is not in the league: its player's big season counts nowhere.
  f.Team(c).InLeague = 0;
  // The numbers are large on purpose: if this player were counted, his 1000 attempts would swamp
  // the expected total of 101.
  f.Player(2, 0).Stats[0] = Line(80, 3000, 1000, 500);
  // A player of team a standing on team b's roster adds nothing.
  f.Player(1, 5).TeamNumber = static_cast<std::int16_t>(a);
  f.Player(1, 5).Stats[0] = Line(70, 2000, 900, 400);
  // He has 70 real games, too few for the load to replace his durability with 10. The rating 9
  // therefore survives, and the empty row 9 checked below shows that he was skipped.
  f.Player(1, 5).DurabilityRating = 9;

  // Games and durability bands: 9, 89 and 90 real games.
  f.Player(0, 0).Stats[0] = Line(9, 0);
  // The replayed games differ from the real ones (7 against 9), which lets the durability check
  // tell which of the two lines is summed.
  f.Player(0, 0).Stats[1] = Line(7, 0);
  f.Player(0, 0).DurabilityRating = 3;
  f.Player(0, 1).Stats[0] = Line(89, 0);
  f.Player(0, 1).Stats[1] = Line(40, 0);
  f.Player(0, 1).DurabilityRating = 4;
  f.Player(0, 2).Stats[0] = Line(90, 0);
  f.Player(0, 2).Stats[1] = Line(90, 0);
  f.Player(0, 2).DurabilityRating = 4;
  // Minutes bands: 196 in 10 games, 195 in 10 games, 10 minutes in 0 games.
  f.Player(0, 3).Stats[0] = Line(10, 196);
  f.Player(0, 3).Stats[1] = Line(10, 195);
  f.Player(0, 4).Stats[0] = Line(0, 10);
  // Inside rating 11: only the free-throw pair, at 11.
  f.Player(0, 5).InsideRating = 11;
  // 20 attempts with 5 threes leave 15 two-pointers. They must show up in none of the inside rows,
  // while his 8 free throws and 100 minutes count in row 11.
  f.Player(0, 5).Stats[0] = Line(0, 100, 20, 10, 5, 2, 8, 6);
  // Three rating 14 counts at 10; real inside 45 and 55; offense 45.
  f.Player(1, 0).ThreeRating = 14;
  f.Player(1, 0).Stats[0] = Line(0, 50, 60, 25, 30, 10);
  f.Player(1, 1).RealInsidePct = 45;
  f.Player(1, 1).OffenseRating = 45;
  f.Player(1, 1).Stats[0] = Line(0, 40, 12, 6, 2, 1, 4, 3);
  f.Player(1, 2).RealInsidePct = 55;
  f.Player(1, 2).Stats[0] = Line(0, 30, 9, 4, 1, 0, 5, 5);
  // Position shares: primary 2 and secondary 3.
  f.Player(1, 3).PrimaryPosition = 2;
  f.Player(1, 3).SecondaryPosition = 3;
  f.Player(1, 3).RealInsidePct = 50;
  // 95 minutes make the shares come out whole: 95 * 0.7 / 0.95 = 70 for the primary position and
  // 95 * 0.25 / 0.95 = 25 for the secondary, together all 95.
  f.Player(1, 3).Stats[0] = Line(0, 95);
  f.Player(1, 3).ShotCounts[0][0] = 7;  // inside attempts
  f.Player(1, 3).ShotCounts[0][8] = 3;  // inside makes
  // Team records: a in conference 0, b in conference 3 (set after the load below).
  f.Team(a).Wins = 5;
  f.Team(a).Losses = 3;
  f.Team(a).HomeWins = 4;
  f.Team(a).ConferenceWins = 2;
  f.Team(a).ConferenceLosses = 1;
  f.Team(b).Wins = 3;
  f.Team(b).Losses = 5;
  f.Team(b).HomeWins = 1;
  f.Team(b).ConferenceWins = 1;
  f.Team(b).ConferenceLosses = 2;

  CalibrationReportTallies t = f.Gather();
  EXPECT_EQ(t.RowCounter, 2);
  EXPECT_EQ(t.LeagueYear, 2010);
  EXPECT_TRUE(t.ProLeague);
  // Team games are the wins and losses of the counted teams added up: 5 + 3 + 3 + 5 = 16.
  EXPECT_EQ(t.TeamGames, 16);
  EXPECT_EQ(t.TotalHomeWins, 5);
  // Conferences 1 and 2 by division in this league.
  EXPECT_EQ(t.NonConferenceWins[1] + t.NonConferenceWins[2], 3 + 2);
  EXPECT_EQ(t.NonConferenceLosses[1] + t.NonConferenceLosses[2], 2 + 3);

  // The real field goals made of the counted players, plus the 1 the tally starts from.
  EXPECT_EQ(t.TotalFgm[1], 10 + 25 + 6 + 4 + 1);
  // The base carries the starting 1 and the plain total does not, so the two always differ by one.
  EXPECT_EQ(t.TotalFgaBase[1], t.TotalFga[1] + 1);
  EXPECT_EQ(t.TotalFga[1], 20 + 60 + 12 + 9);
  // No player has replayed shots, so only the starting 1 is left on the replay side.
  EXPECT_EQ(t.TotalFgm[2], 1);
  EXPECT_EQ(t.Total3pa[2], 1);

  // Each player counts twice in the durability table, and so do his replayed games: one player
  // with 7 games gives 2 and 14, which still averages 7.
  EXPECT_EQ(t.DurabilityPlayers[3], 2);
  EXPECT_EQ(t.DurabilityGames[3], 14);
  // The load gives a player of more than 80 real games durability 10.
  EXPECT_EQ(t.DurabilityPlayers[4], 0);
  EXPECT_EQ(t.DurabilityPlayers[10], 4);
  EXPECT_EQ(t.DurabilityGames[10], 2 * (40 + 90));
  EXPECT_EQ(t.DurabilityPlayers[9], 0);
  // Here the player count is doubled but the games are not: 2 stands beside 89 and 40. Had the
  // 90-game player fallen into this band too, the count would be 4.
  EXPECT_EQ(t.GamesBandPlayers[8], 2);
  EXPECT_EQ(t.GamesBandGames[8][1], 89);
  EXPECT_EQ(t.GamesBandGames[8][2], 40);
  EXPECT_EQ(t.GamesBandPlayers[1], 2);  // the 10-game player of the minutes bands
  EXPECT_EQ(t.GamesBandPlayers[2] + t.GamesBandPlayers[3] + t.GamesBandPlayers[4] + t.GamesBandPlayers[5] +
                t.GamesBandPlayers[6] + t.GamesBandPlayers[7],
            0);

  EXPECT_EQ(t.MpgBandGames[1][20], 10);
  EXPECT_EQ(t.MpgBandMinutes[1][20], 196);
  EXPECT_EQ(t.MpgBandGames[2][20], 0);
  EXPECT_EQ(t.MpgBandMinutes[2][20], 0);
  // Band 40: every real line with minutes and no games (10, then 100, 50, 40, 30 and 95).
  EXPECT_EQ(t.MpgBandMinutes[1][40], 10 + 100 + 50 + 40 + 30 + 95);
  EXPECT_EQ(t.MpgBandGames[1][40], 0);

  // Inside rating 0: the two-point attempts of team b's players; the rating-11 player nowhere.
  for (std::size_t r = 0; r < 20; ++r) EXPECT_EQ(t.TwoPaByInside[r][1], r == 0 ? 30 + 10 + 8 : 0) << r;
  EXPECT_EQ(t.FtaByInside[11][1], 8);
  EXPECT_EQ(t.MinutesByInside[11][1], 100);
  EXPECT_EQ(t.ThreePaByThree[10][1], 30);
  EXPECT_EQ(t.FgaByThree[10][1], 60);
  EXPECT_EQ(t.ThreePaByThree[14][1], 0);
  // The tables do not turn ratings into rows alike. For two-pointers a real inside of 45 goes to
  // row 4 and 55 to row 6, the half going to the even row; for free throws 55 is cut down to row
  // 5.
  EXPECT_EQ(t.TwoPaByRealInside[4][1], 10);
  EXPECT_EQ(t.TwoPaByRealInside[6][1], 8);
  EXPECT_EQ(t.TwoPaByRealInside[5][1], 0);  // the 50 of the shares player has no attempts
  EXPECT_EQ(t.FtaByRealInside[4][1], 4);
  EXPECT_EQ(t.FtaByRealInside[5][1], 5);
  // An offense rating of 45 counts in row 5 for threes but in row 4 for free throws, so one shared
  // row calculation would break one of these checks.
  EXPECT_EQ(t.ThreePaByOffense[5][1], 2);
  EXPECT_EQ(t.FtaByOffense[4][1], 4);
  EXPECT_EQ(t.FtaByOffense[5][1], 0);

  EXPECT_NEAR(t.PosShareMinutes[2], 95 * 0.7 / 0.95, 1e-9);
  EXPECT_NEAR(t.PosShareMinutes[3], 95 * 0.25 / 0.95, 1e-9);
  // This sum is weighted by minutes, 70 * 50 = 3500, and has to be divided by the position's
  // minutes to give back the rating 50.
  EXPECT_NEAR(t.PosShareRealInside[2], 95 * 0.7 / 0.95 * 50, 1e-9);
  EXPECT_EQ(t.PosInsideAttempts[2], 7);
  EXPECT_EQ(t.PosInsideMade[2], 3);
  EXPECT_EQ(t.PosShotAttempts[2], 7);
  EXPECT_EQ(t.TotalShotAttempts, 7);

  // Conference values 0 and 3 add to neither conference, and to everything else.
  f.s.league.Structure.TeamConferences[static_cast<std::size_t>(a)] = 0;
  f.s.league.Structure.TeamConferences[static_cast<std::size_t>(b)] = 3;
  // Gathers straight from the loaded session, because f.Gather() would save and open the league
  // again first. The unchanged 16 team games also show that a second gathering starts from fresh
  // tallies.
  t = GatherCalibration(f.s);
  EXPECT_EQ(t.NonConferenceWins, (std::array<std::int64_t, 3>{}));
  EXPECT_EQ(t.NonConferenceLosses, (std::array<std::int64_t, 3>{}));
  EXPECT_EQ(t.TotalHomeWins, 5);
  EXPECT_EQ(t.TeamGames, 16);
}

TEST(CalibrationGathering, CollegeSeasonGamesAndNoGames) {
  GatherLeague pro;
  const CalibrationReportTallies p = pro.Gather();
  EXPECT_EQ(p.TeamGames, 1);  // no wins and no losses
  EXPECT_EQ(p.TotalShotAttempts, 1);
  EXPECT_EQ(p.SeasonGames, EraRow(pro.s.league.ProEraTable, 2010).Games);
  GatherLeague college(true);
  const CalibrationReportTallies c = college.Gather();
  EXPECT_FALSE(c.ProLeague);
  EXPECT_EQ(c.SeasonGames, 32);
  // Guards the line above: if the era table also held 32 games for 2010, the college check could
  // pass with the wrong source.
  EXPECT_NE(EraRow(college.s.league.ProEraTable, 2010).Games, 32);
}

// ---- the report's lines ----

League ReportLeague(int year = 2010) {
  League league;
  league.TeamTable[1].SeasonYear = static_cast<std::int16_t>(year);
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  EraSeasonRecord& e = league.ProEraTable.Season(year);
  e.Games = 82;
  e.Fga = 81.5f;
  e.Fgm = 37.25f;
  e.ThreesAttempted = 18.5f;
  e.ThreesMade = 6.5f;
  e.Fta = 24.5f;
  e.Ftm = 18.75f;
  e.Rebounds = 42.0f;
  e.OffensiveRebounds = 11.0f;
  e.Assists = 21.5f;
  e.Steals = 7.25f;
  e.Blocks = 5.0f;
  e.Turnovers = 14.0f;
  e.PersonalFouls = 20.5f;
  return league;
}

// The tallies of a league of two teams that played nothing: the starting values alone.
CalibrationReportTallies EmptyTallies(int year = 2010) {
  CalibrationReportTallies t;
  t.LeagueYear = year;
  t.ProLeague = true;
  t.RowCounter = 2;
  t.SeasonGames = 82;
  t.TeamGames = 1;
  t.TotalShotAttempts = 1;
  for (std::size_t l = 1; l <= 2; ++l) t.TotalFgaBase[l] = t.TotalFgm[l] = t.Total3pa[l] = t.Total3pm[l] = 1;
  return t;
}

// Tallies with a value in every table the report reads.
CalibrationReportTallies FullTallies() {
  CalibrationReportTallies t = EmptyTallies();
  t.RowCounter = 4;
  t.TeamGames = 160;
  t.TotalHomeWins = 47;
  // Index 0 is unused. One conference's wins are the other's losses, and 21 of 40 gives the .525
  // expected in the conference line.
  t.NonConferenceWins = {0, 21, 19};
  t.NonConferenceLosses = {0, 19, 21};
  t.ConferenceStrength = 0.512;
  t.TotalFlagrantFouls = 6;
  t.TotalTechnicals = 88;
  for (std::size_t l = 1; l <= 2; ++l) {
    const std::int64_t k = static_cast<std::int64_t>(l);
    t.TotalFga[l] = 26000 + 300 * k;
    t.TotalFgaBase[l] = t.TotalFga[l] + 1;
    t.TotalFgm[l] = 12000 + 150 * k + 1;
    t.Total3pa[l] = 5900 + 50 * k + 1;
    t.Total3pm[l] = 2100 + 40 * k + 1;
    t.TotalFta[l] = 7800 + 90 * k;
    t.TotalFtm[l] = 5900 + 60 * k;
    // Every three is already in the field goals for two points and adds one more; the starting
    // ones are taken off. For side 1: 2 * 12150 + 5960 + 2140 = 32400.
    t.TotalPoints[l] = 2 * (t.TotalFgm[l] - 1) + t.TotalFtm[l] + t.Total3pm[l] - 1;
    t.TotalRebounds[l] = 13400 + 20 * k;
    t.TotalOffRebounds[l] = 3500 - 30 * k;
    t.TotalAssists[l] = 6900 + 10 * k;
    t.TotalSteals[l] = 2300 + 7 * k;
    t.TotalBlocks[l] = 1600 + 9 * k;
    t.TotalTurnovers[l] = 4500 - 11 * k;
    t.TotalFouls[l] = 6600 + 13 * k;
    t.TotalDisqualifications[l] = 30 + 3 * k;
    for (std::size_t p = 1; p <= 5; ++p) {
      const auto q = static_cast<std::int64_t>(p);
      t.PosMinutes[p][l] = t.PosMinutesB[p][l] = 15000 + 500 * q + 40 * k;
      t.PosFga[p][l] = t.PosFgaB[p][l] = 5000 + 100 * q + 30 * k;
      t.Pos3pa[p][l] = 1500 - 250 * q + 20 * k;
      // Derived from the two lines above so that threes and twos always add up to the attempts:
      // 5130 - 1270 = 3860 for position 1, side 1.
      t.PosTwoPa[p][l] = t.PosFga[p][l] - t.Pos3pa[p][l];
      t.PosTwoPm[p][l] = t.PosTwoPa[p][l] / 2 + 10 * q;
      t.PosFta[p][l] = 1400 + 60 * q;
      t.PosAssists[p][l] = 2000 - 300 * q + 5 * k;
      t.PosBlocks[p][l] = 100 + 80 * q;
      t.PosTurnovers[p][l] = 800 + 10 * q;
      t.PosRebounds[p][l] = 1500 + 400 * q + 3 * k;
      t.PosFouls[p][l] = 1100 + 90 * q;
    }
    for (std::size_t r = 0; r <= 10; ++r) {
      const auto v = static_cast<std::int64_t>(r);
      t.ThreePaByThree[r][l] = 100 * v + k;
      t.FgaByThree[r][l] = 700 + 60 * v;
      t.ThreePaByPassing[r][l] = 80 * v;
      // Rows 0, 3, 6 and 9 have no field goal attempts, and from row 3 on there are threes beside
      // them, so the share has to cope with a zero divisor under a nonzero count.
      t.FgaByPassing[r][l] = r % 3 == 0 ? 0 : 900 + 10 * v;
      t.ThreePaByOffense[r][l] = 50 * v + 3 * k;
      t.FgaByOffense[r][l] = 1000 + 5 * v;
      t.ThreePaByFastbreak[r][l] = 30 * v;
      t.FgaByFastbreak[r][l] = 800 + v;
      t.ThreePaByDrive[r][l] = 20 * v;
      t.FgaByDrive[r][l] = 600 + 7 * v;
      for (auto* fta : {&t.FtaByRealInside, &t.FtaByOffense, &t.FtaByDrive, &t.FtaByInside, &t.FtaByOutside, &t.FtaByFastbreak})
        (*fta)[r][l] = 40 * v + 2 * k;
      for (auto* min : {&t.MinutesByRealInside, &t.MinutesByOffense, &t.MinutesByDrive, &t.MinutesByInside,
                        &t.MinutesByOutside, &t.MinutesByFastbreak})
        (*min)[r][l] = r == 2 ? 0 : 3000 + 100 * v;
      for (auto* pa : {&t.TwoPaByRealInside, &t.TwoPaByDrive, &t.TwoPaByInside, &t.TwoPaByOutside, &t.TwoPaByFastbreak})
        (*pa)[r][l] = r == 1 ? 0 : 1000 + 20 * v;
      for (auto* pm : {&t.TwoPmByRealInside, &t.TwoPmByDrive, &t.TwoPmByInside, &t.TwoPmByOutside, &t.TwoPmByFastbreak})
        (*pm)[r][l] = r == 1 ? 0 : 450 + 15 * v + k;
    }
  }
  for (std::size_t b : {20, 25, 30, 35, 40})
    for (std::size_t l = 1; l <= 2; ++l) {
      // Minutes are games times b + 1 on the real side and games times b in the replay, so band 35
      // averages exactly 36 and 35.
      t.MpgBandGames[l][b] = 300 + b;
      t.MpgBandMinutes[l][b] = static_cast<std::int64_t>(300 + b) * static_cast<std::int64_t>(b + 2 - l);
    }
  for (std::size_t g = 1; g <= 8; ++g) {
    // Players are doubled and games are not, as the gathering leaves them. Band 5 has 10 players
    // and 275 real games, and 275 over half the players gives the printed 55.
    t.GamesBandPlayers[g] = g == 4 ? 0 : 2 * static_cast<std::int64_t>(g);
    t.GamesBandGames[g][1] = static_cast<std::int64_t>(g) * static_cast<std::int64_t>(10 * g + 5);
    t.GamesBandGames[g][2] = static_cast<std::int64_t>(g) * static_cast<std::int64_t>(10 * g + 3);
  }
  for (std::size_t d = 0; d <= 10; ++d) {
    t.DurabilityPlayers[d] = d == 5 ? 0 : 2 * static_cast<std::int64_t>(d + 1);
    // The average is 60 + d games for each rating; rating 5 has no players and no games.
    t.DurabilityGames[d] = d == 5 ? 0 : static_cast<std::int64_t>(d + 1) * 2 * (60 + static_cast<std::int64_t>(d));
  }
  for (std::size_t p = 1; p <= 5; ++p) {
    const auto q = static_cast<std::int64_t>(p);
    t.PosDefOutsideMinutes[p] = t.PosMinutesB[p][1] * (4 + q % 3);
    t.PosForceToMinutes[p] = t.PosMinutesB[p][1] * 5;
    t.PosDefInsideMinutes[p] = t.PosMinutesB[p][1] * (3 + q);
    for (std::size_t r = 0; r <= 10; ++r) t.ForceToRatingCount[p][r] = (static_cast<std::int64_t>(r) + q) % 4;
    // For position 5 every product is a multiple of 5, so the center's whole row of counts is
    // zero.
    for (std::size_t r = 0; r <= 15; ++r) t.DefOutsideRatingCount[p][r] = (static_cast<std::int64_t>(r) * q) % 5;
    t.PosShareMinutes[p] = 12000.5 + 100 * static_cast<double>(q);
    // Dividing by the minutes gives back 42 + 3 * q, so position 3 prints 51.0.
    t.PosShareRealInside[p] = t.PosShareMinutes[p] * (42 + 3 * static_cast<double>(q));
    t.PosOffReb2Attempts[p] = 300 + 10 * q;
    t.PosOffReb2Made[p] = 170 + 5 * q;
    t.PosOffReb3Attempts[p] = 20 + q;
    t.PosOffReb3Made[p] = 7;
    t.PosDriveAttempts[p] = 700 - 50 * q;
    t.PosDriveMade[p] = 330 - 20 * q;
    t.PosInsideAttempts[p] = 600 + 150 * q;
    t.PosInsideMade[p] = 300 + 70 * q;
    t.PosOutsideAttempts[p] = 900 - 40 * q;
    t.PosOutsideMade[p] = 380 - 15 * q;
    t.PosThreeAttempts[p] = 1300 - 220 * q;
    t.PosThreeMade[p] = 470 - 80 * q;
    t.PosFastbreak2Attempts[p] = 250 - 20 * q;
    t.PosFastbreak2Made[p] = 150 - 10 * q;
    t.PosFastbreak3Attempts[p] = 60 - 8 * q;
    t.PosFastbreak3Made[p] = 20 - 2 * q;
  }
  // Has to come before the loop below, which adds these attempts into the position and league
  // totals.
  t.PosThreeAttempts[5] = 0;  // a center who never shot a three
  t.PosThreeMade[5] = 0;
  // Clears the 1 that EmptyTallies() put there; otherwise the total would be one more than the sum
  // of the positions.
  t.TotalShotAttempts = 0;
  for (std::size_t p = 1; p <= 5; ++p) {
    t.PosShotAttempts[p] = t.PosInsideAttempts[p] + t.PosOutsideAttempts[p] + t.PosThreeAttempts[p] +
                           t.PosDriveAttempts[p] + t.PosFastbreak2Attempts[p] + t.PosOffReb2Attempts[p] +
                           t.PosFastbreak3Attempts[p] + t.PosOffReb3Attempts[p];
    t.TotalShotAttempts += t.PosShotAttempts[p];
  }
  return t;
}

CalibrationCounters FullCounters() {
  CalibrationCounters c;
  CalibrationTallies& p = c.play;
  ResolutionTallies& r = c.resolution;
  r.FoulAdjustmentCount = 4000;
  r.FoulAdjustmentTotal = 9100;
  r.TeamFgDefenseCount = 30000;
  r.TeamFgDefenseTotal = 1515000;
  r.TeamTurnoverDefenseCount = 9000;
  r.TeamTurnoverDefenseTotal = 46000;
  for (std::size_t k = 1; k <= 6; ++k) {
    // Kind 4 has a sum of 3300 but a count of zero, and kinds 1 and 2 have negative sums, so both
    // an empty and a negative average are covered.
    r.DefenseAdjustmentCounts[k] = k == 4 ? 0 : 1000 * static_cast<int>(k);
    r.DefenseAdjustmentSums[k] = -3500 + 1700 * static_cast<int>(k);
  }
  p.MarginSum = 250000;
  p.MarginPlays = 31000;
  p.FightEjections = 3;
  p.FastbreakShots = 2100;
  p.FastbreakThrees = 600;
  p.OffensiveReboundKindCounts = {0, 2400, 900, 300};
  p.ShotCalibrationCount = 26000;
  p.ShotCalibrationShares = {2200.5, 3300.25, 8100.0, 8800.75, 3600.5};
  for (std::size_t q = 1; q <= 5; ++q) {
    p.FastbreakCalibrationCounts[q] = q == 3 ? 0 : 400 + 10 * static_cast<int>(q);
    p.FastbreakCalibrationShares[q] = 50.5 * static_cast<double>(q);
  }
  for (std::size_t k = 1; k <= 6; ++k) {
    const int kk = static_cast<int>(k);
    p.PlaysByKind[k] = k == 6 ? 0 : 3000 * kk;
    p.RatingSumByKind[k] = 3000 * kk * (4 + kk % 3);
    for (std::size_t q = 1; q <= 5; ++q) {
      const int qq = static_cast<int>(q);
      // Position 4 has no plays of kind 2. The sums below are multiples of plays, so they fall to
      // zero with it, and elsewhere they average to a whole number.
      const int plays = (q == 4 && k == 2) ? 0 : 500 + 37 * kk + 11 * qq;
      p.PlaysByKindAndPosition[k][q] = plays;
      p.DefenderOutsideSum[k][q] = plays * (5 + qq % 3);
      p.DefenderInsideSum[k][q] = plays * (4 + kk % 4);
      p.HelpOnOutsideOutsideSum[k][q] = plays * 12;
      p.HelpOnOutsideInsideSum[k][q] = plays * 10;
      p.HelpOnInsideOutsideSum[k][q] = plays * 9;
      p.HelpOnInsideInsideSum[k][q] = plays * 11;
      p.InsideOptionCount[k][q] = plays * 2;
      if (k <= 5) {
        p.MatchupDefenderCount[k][q] = plays / 5;
        p.HelpInsideCount[k][q] = (plays * 2) / 5;
        // Taking the remainder makes the three roles add up to plays despite whole-number
        // division: 548 plays split into 109, 219 and 220.
        p.HelpOutsideCount[k][q] = plays - plays / 5 - (plays * 2) / 5;
      }
    }
  }
  return c;
}

TEST(CalibrationReport, GoldenFromFixedTalliesAndCounters) {
  const League league = ReportLeague();
  const CalibrationCounters counters = FullCounters();
  const std::vector<std::string> lines = CalibrationReportLines(FullTallies(), counters, league);
  ExpectGolden("calibration_report", lines);
  // The same report again: nothing of the counters was changed by the first.
  EXPECT_EQ(CalibrationReportLines(FullTallies(), counters, league), lines);
  EXPECT_EQ(counters.play, FullCounters().play);
  EXPECT_EQ(counters.resolution, FullCounters().resolution);
}

TEST(CalibrationReport, NoGamePlayed) {
  const League league = ReportLeague();
  Game game;  // counters as the program starts
  const std::vector<std::string> lines = CalibrationReportLines(EmptyTallies(), CalibrationCountersOf(game), league);
  ExpectGolden("calibration_report_no_games", lines);
  EXPECT_EQ(LineOf(lines, "Offensive Play Call"), "Offensive Play Call Foul Adjustment Test: 0.0");
  EXPECT_EQ(LineOf(lines, "Average Lead: "), "Average Lead: 0.0");
  EXPECT_EQ(LineOf(lines, "Average Team FG"), "Average Team FG Defense: 0.0");
  EXPECT_EQ(LineOf(lines, "Average Team TO"), "Average Team TO Defense: 0.0");
  EXPECT_EQ(LineOf(lines, "Fastbreak Transition"), "Fastbreak Transition 3 Attempts(2013-14 was 28.8%): 0.0% Of All Fastbreaks");
  EXPECT_EQ(LineOf(lines, "Offensive Rebounds "), "Offensive Rebounds    Inside:100.0  Outside:0.0  Three:0.0");
  // The first figure equals the era season's 6.5 made of 18.5; the second is the starting 1 made
  // of 1 attempted.
  EXPECT_EQ(LineOf(lines, " 3%  "), " 3%  .351-1.000");
  EXPECT_EQ(LineOf(lines, "3ATT "), "3ATT  2- 2");
  EXPECT_EQ(LineOf(lines, "Ejections"), "Ejections  0");
  // Each label is nine characters wide, so substr(9) leaves the figure alone.
  for (const char* kind : {"   OffReb", "    Drive", "   Inside", "  Outside", "    Three"})
    EXPECT_EQ(LineOf(lines, kind).substr(9), "    0.0") << kind;
  // The actual shares count the one attempt each empty cell was raised to.
  EXPECT_EQ(LineOf(lines, "Estimated OffReb"), "Estimated OffReb     (8.4)    0.0      20.0");
  EXPECT_EQ(LineOf(lines, "PG   0.0"), "PG   0.0  20.0");
  EXPECT_EQ(game.Calibration, CalibrationTallies{});
  EXPECT_EQ(game.ResolutionCalibration, ResolutionTallies{});
}

TEST(CalibrationReport, ConferenceLineOnlyForProLeaguesUpTo2050) {
  struct Case {
    int year;
    bool pro, shown;
  };
  const Case cases[] = {{2010, true, true}, {2050, true, true}, {2051, true, false}, {2010, false, false}};
  for (const Case& c : cases) {
    CalibrationReportTallies t = FullTallies();
    t.LeagueYear = c.year;
    t.ProLeague = c.pro;
    const std::vector<std::string> lines = CalibrationReportLines(t, FullCounters(), ReportLeague(c.year));
    const int home = FindLine(lines, "Home Winning %");
    // Stops the test before home + 1 is used as an index when the line is missing.
    ASSERT_GE(home, 0);
    const std::string next = lines[static_cast<std::size_t>(home + 1)];
    if (c.shown) EXPECT_EQ(next, "Eastern Conference Winning % Vs West .512  .525   Wins: 21 Losses: 19") << c.year;
    else EXPECT_EQ(next, "REB   13420- 13440") << c.year << c.pro;
  }
}

TEST(CalibrationReport, BandsAndPositionsWithoutPlayersAreLeftOut) {
  CalibrationReportTallies t = FullTallies();
  // The real side of the band still has 330 games; one empty side is enough to drop the whole
  // line.
  t.MpgBandGames[2][30] = 0;   // nobody at 30 minutes in the replay
  t.PosMinutes[4][1] = 0;      // no real minutes at power forward
  const std::vector<std::string> lines = CalibrationReportLines(t, FullCounters(), ReportLeague());
  EXPECT_EQ(FindLine(lines, "30 Min:"), -1);
  EXPECT_EQ(LineOf(lines, "35 Min:"), "35 Min: 36  35");
  EXPECT_EQ(LineOf(lines, "25 Min:"), "25 Min: 26  25");
  EXPECT_EQ(FindLine(lines, "Games 40:"), -1);  // band 40 has no players
  EXPECT_EQ(LineOf(lines, "Games 50:"), "Games 50: 55 53");
  EXPECT_EQ(LineOf(lines, "Durabiity 5:"), "Durabiity 5: 0");  // always written
  const int header = FindLine(lines, "By Pos/48 ");
  ASSERT_GE(header, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(header)],
            "By Pos/48  FGA          AST       BK          FTA         TO        Reb       PF");
  std::vector<std::string> rows;
  // The empty line after the table is what ends this loop. Two characters identify a row because
  // the center's label is padded to " C".
  for (std::size_t i = static_cast<std::size_t>(header) + 1; !lines[i].empty(); ++i) rows.push_back(lines[i].substr(0, 2));
  EXPECT_EQ(rows, (std::vector<std::string>{"PG", "SG", "SF", " C"}));
}

TEST(CalibrationReport, UsageColumnsAddUpToAHundred) {
  const std::vector<std::string> lines = CalibrationReportLines(FullTallies(), FullCounters(), ReportLeague());
  const int start = FindLine(lines, "            Defensive Court Position Usage");
  ASSERT_GE(start, 0);
  std::array<double, 6> sums{};
  int rows = 0;
  // Skips the heading and the two lines under it, then reads 15 filled rows: five kinds of play
  // with three defensive roles each. The figure for position q starts at character 22 * q - 1 and
  // is five wide, and the 0.3 allowed below absorbs the rounding of the printed shares.
  for (std::size_t i = static_cast<std::size_t>(start) + 3; i < lines.size() && rows < 15; ++i) {
    if (lines[i].empty()) continue;
    ++rows;
    for (int q = 1; q <= 5; ++q) sums[static_cast<std::size_t>(q)] += Val(lines[i].substr(static_cast<std::size_t>(22 * q - 1), 5));
  }
  EXPECT_EQ(rows, 15);
  for (int q = 1; q <= 5; ++q) EXPECT_NEAR(sums[static_cast<std::size_t>(q)], 100.0, 0.3) << q;
  EXPECT_EQ(LineOf(lines, "OffReb-Defender").substr(0, 26), "OffReb-Defender        3.5");  // 109 of 3,110
}

TEST(CalibrationReport, UnguardedZeroDivisorsPrintNotAvailable) {
  CalibrationReportTallies t = FullTallies();
  // Each zero below hits the real column only. The replay figure beside it must still print, for
  // example 13440 rebounds / 160 team games = 84.
  t.RowCounter = 0;  // no team counted
  t.TotalFta[1] = 0;
  t.PosTwoPa[1][1] = 0;
  t.PosShareMinutes[2] = 0;
  const std::vector<std::string> lines = CalibrationReportLines(t, FullCounters(), ReportLeague());
  EXPECT_EQ(LineOf(lines, "Total Plays "), "Total Plays   n/a 235.7 *********");
  EXPECT_EQ(LineOf(lines, "REB/G "), "REB/G    n/a  84");
  EXPECT_EQ(LineOf(lines, "DQ/G     "), "DQ/G      n/a .23");
  EXPECT_EQ(LineOf(lines, " FT% "), " FT%   n/a-.754");
  EXPECT_EQ(LineOf(lines, "PG   n/a"), "PG   n/a .503");
  const int real = FindLine(lines, "Real Inside Rating");
  ASSERT_GE(real, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(real + 2)], "SG    n/a");
  // The row after the empty one still has its value, so one missing position does not disturb the
  // rest.
  EXPECT_EQ(lines[static_cast<std::size_t>(real + 3)], "SF   51.0");
}

TEST(CalibrationReport, ATabPastItsColumnStartsANewLine) {
  CalibrationReportTallies t = FullTallies();
  // Two seven-digit numbers stretch the row's text to 23 characters, past the column where the
  // percentages begin. Row 7 has 1120 attempts, so 1234567 threes print as 110229.2 percent.
  t.ThreePaByThree[7][1] = 1234567;
  t.ThreePaByThree[7][2] = 7654321;
  const std::vector<std::string> lines = CalibrationReportLines(t, FullCounters(), ReportLeague());
  const int row = FindLine(lines, " 7 FGA: 1234567 7654321");
  ASSERT_GE(row, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(row)], " 7 FGA: 1234567 7654321");
  // The 19 spaces bring the rest of the row to column 20 on its own line, where it would have
  // stood had the numbers been shorter.
  EXPECT_EQ(lines[static_cast<std::size_t>(row + 1)], std::string(19, ' ') + "   %110229.2 - 683421.5");
}

}  // namespace
}  // namespace zo
