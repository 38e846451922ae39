// The league reset: the player and team clears, and a played league taken back to the start of
// its season, through one commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/LeagueDamage.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "data/Scores.h"
#include "league/LeagueReset.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Gives the listed counters one nonzero value, so a later check that reads v back shows the field
// was left alone and a 0 shows it was cleared. The byte fields take v through a cast to uint8_t,
// so v has to stay between 1 and 255; the tests use 5 to 21.
StatLine Filled(std::int16_t v) {
  StatLine l;
  l.Games = l.GamesStarted = l.Minutes = l.FieldGoalsAttempted = l.FieldGoalsMade = v;
  l.ThreesAttempted = l.ThreesMade = l.FreeThrowsAttempted = l.FreeThrowsMade = l.Rebounds = v;
  l.OffensiveRebounds = l.Assists = l.Steals = l.Blocks = l.Turnovers = l.PersonalFouls = v;
  l.Disqualifications = l.Dunks = v;
  l.Technicals = l.GameMvps = l.Spare38 = l.Spare39 = l.Flagrant2Fouls = l.Ejections = static_cast<std::uint8_t>(v);
  l.Label = "kept";
  return l;
}

// Builds a player with a nonzero value, or a recognisable one, in what the reset may touch. The
// values differ by index, so clearing the wrong line shows up: Stats holds 10, 11 and 12,
// HighStats holds 20 and 21.
PlayerRecord PlayedPlayer() {
  PlayerRecord p;
  for (std::size_t i = 0; i < 3; ++i) p.Stats[i] = p.HomeStats[i] = p.RoadStats[i] = Filled(static_cast<std::int16_t>(10 + i));
  for (std::size_t i = 0; i < 2; ++i) {
    p.HighStats[i] = Filled(static_cast<std::int16_t>(20 + i));
    p.MinutesByPosition[i].fill(30);
    p.HighPoints[i] = 40;
    p.ShotCounts[i].fill(5);
    p.FlagrantFouls[i] = 2;
  }
  // The two halves of a pair differ because different stat sets clear them: set 2 clears the 6 at
  // index 0, set 3 the 7 at index 1.
  for (auto& pair : p.SeasonBoxCounters) pair = {6, 7};
  p.GameMinutesByPosition.fill(8);
  p.GamesWon = 9;
  p.LastOpponent = "Boston";
  p.PeriodScoring.fill(4);
  p.OpponentFga = 11;
  p.GameOpponentFga = 12;
  p.DoubleDoubles = 3;
  p.SuspensionCount = 1;
  p.LongFieldGoalStreak = 14;
  // Starts at 0 because the reset writes 99 here instead of clearing it; a starting value of 99
  // would hide a marker that was never written.
  p.ShareBasesMarker = 0;
  p.PlayoffStats.Games = 4;
  p.PlayoffStats.FieldGoalsAttempted = 50;
  p.PlayoffStats.FieldGoalsAttemptedByte = 50;
  p.PlayoffStats.Turnovers = 3;
  return p;
}

TEST(LeagueReset, PlayerStatLines) {
  // The replay line outside a game: line 2 and its companions go, the real line and the game
  // line stay, the playoff totals go (all but the old attempts byte).
  PlayerRecord p = PlayedPlayer();
  // The set number counts from 1, so set 2 is Stats[1]. The last argument says whether a game is
  // in progress; false lets the playoff totals be cleared as well.
  ResetPlayerStatSet(p, 2, false);
  EXPECT_EQ(p.Stats[1].Games, 0);
  EXPECT_EQ(p.Stats[1].Disqualifications, 0);
  EXPECT_EQ(p.Stats[1].Dunks, 0);
  EXPECT_EQ(p.Stats[1].Ejections, 0);
  EXPECT_EQ(p.Stats[1].Spare38, 11) << "a marker, not a statistic";
  EXPECT_EQ(p.Stats[1].Label, "kept");
  EXPECT_EQ(p.Stats[0].Games, 10);
  EXPECT_EQ(p.Stats[2].Games, 12);
  EXPECT_EQ(p.HomeStats[1].Assists, 0);
  EXPECT_EQ(p.RoadStats[1].Games, 0);
  EXPECT_EQ(p.HomeStats[1].Technicals, 11) << "the splits clear their counters only";
  EXPECT_EQ(p.HomeStats[2].Games, 12);
  // MinutesByPosition keeps the real line at index 0 and the replay line at index 1, so set 2
  // clears index 1.
  EXPECT_EQ(p.MinutesByPosition[1][4], 0);
  EXPECT_EQ(p.MinutesByPosition[0][4], 30);
  EXPECT_EQ(p.GameMinutesByPosition[0], 8);
  // ShotCounts has no real line, which shifts its index by one against MinutesByPosition: set 2
  // clears ShotCounts[0] and set 3, further down, ShotCounts[1].
  EXPECT_EQ(p.ShotCounts[0][15], 0);
  EXPECT_EQ(p.ShotCounts[1][15], 5);
  EXPECT_EQ(p.SeasonBoxCounters[3][0], 0);
  EXPECT_EQ(p.SeasonBoxCounters[3][1], 7);
  EXPECT_EQ(p.FlagrantFouls[0], 0);
  EXPECT_EQ(p.FlagrantFouls[1], 2);
  EXPECT_EQ(p.OpponentFga, 0);
  EXPECT_EQ(p.GameOpponentFga, 12);
  EXPECT_EQ(p.GamesWon, 0);
  EXPECT_EQ(Trim(p.LastOpponent), "");
  EXPECT_EQ(p.PeriodScoring[4], 0);
  EXPECT_EQ(p.DoubleDoubles, 0);
  EXPECT_EQ(p.SuspensionCount, 0);
  EXPECT_EQ(p.LongFieldGoalStreak, 0);
  // Here 99 is the value after a reset, not a leftover: the fixture started the marker at 0.
  EXPECT_EQ(p.ShareBasesMarker, 99);
  // HighStats and HighPoints hold two entries, real then replay, so set 2 clears index 1 and must
  // leave the 20 and the 40 at index 0.
  EXPECT_EQ(p.HighStats[1].Points(), 0);
  EXPECT_EQ(p.HighStats[1].GamesStarted, 21) << "highs keep starts, foul-outs and the byte fields";
  EXPECT_EQ(p.HighStats[1].Disqualifications, 21);
  EXPECT_EQ(p.HighStats[1].Technicals, 21);
  EXPECT_EQ(p.HighStats[0].Games, 20);
  EXPECT_EQ(p.HighPoints[1], 0);
  EXPECT_EQ(p.HighPoints[0], 40);
  EXPECT_EQ(p.PlayoffStats.Games, 0);
  EXPECT_EQ(p.PlayoffStats.Turnovers, 0);
  EXPECT_EQ(p.PlayoffStats.FieldGoalsAttempted, 0);
  EXPECT_EQ(p.PlayoffStats.FieldGoalsAttemptedByte, 50);

  // The game line during a game: nothing of the season, nor the playoff totals.
  PlayerRecord g = PlayedPlayer();
  // Set 3 is Stats[2] with the fields that go with the current game. GameOpponentFga drops from 12
  // to 0 while the season's OpponentFga keeps its 11.
  ResetPlayerStatSet(g, 3, true);
  EXPECT_EQ(g.Stats[2].Games, 0);
  EXPECT_EQ(g.GameMinutesByPosition[0], 0);
  EXPECT_EQ(g.ShotCounts[1][0], 0);
  EXPECT_EQ(g.ShotCounts[0][0], 5);
  EXPECT_EQ(g.SeasonBoxCounters[0][1], 0);
  EXPECT_EQ(g.SeasonBoxCounters[0][0], 6);
  EXPECT_EQ(g.GameOpponentFga, 0);
  EXPECT_EQ(g.OpponentFga, 11);
  EXPECT_EQ(g.Stats[1].Games, 11);
  EXPECT_EQ(g.GamesWon, 9);
  EXPECT_EQ(g.HighPoints[1], 40);
  EXPECT_EQ(g.PlayoffStats.Games, 4);

  // The real line: its highs and, outside a game, the playoff totals; the replay fields stay.
  PlayerRecord r = PlayedPlayer();
  // Set 1 is Stats[0]. GamesWon and ShareBasesMarker belong to the replay line, so they keep 9 and
  // 0 here, although set 2 changed both.
  ResetPlayerStatSet(r, 1, false);
  EXPECT_EQ(r.Stats[0].Games, 0);
  EXPECT_EQ(r.MinutesByPosition[0][0], 0);
  EXPECT_EQ(r.HighPoints[0], 0);
  EXPECT_EQ(r.HighStats[0].Minutes, 0);
  EXPECT_EQ(r.PlayoffStats.Games, 0);
  EXPECT_EQ(r.GamesWon, 9);
  EXPECT_EQ(r.HomeStats[0].Games, 10) << "the splits have no real line";
  EXPECT_EQ(r.ShareBasesMarker, 0);
}

// Fills a team with nonzero values, clears it once, then checks three groups: counters that go to
// 0, fields that must survive, and fields that get a special value, such as the marker's 99 and
// the blank results.
TEST(LeagueReset, TeamSeasonData) {
  TeamRecord t;
  t.InLeague = 1;
  t.City = "Denver";
  t.Roster[0] = 17;
  t.RealTotals[0].FieldGoalsMade = 3000;
  // The two sides get neighbouring values, so a survivor can be checked in the loop as 5 + side
  // for Stats and 7 + side for HomeStats.
  t.Stats = {Filled(5), Filled(6)};
  t.HomeStats = {Filled(7), Filled(8)};
  t.SpareStats = Filled(9);
  t.Wins = 50;
  t.Losses = 32;
  t.Streak = -3;
  t.HomeWins = t.DivisionLosses = t.NeutralWins = t.ConferenceWins = 4;
  t.SpareCounter = 2;
  t.OffensePlayCounts.fill(1);
  t.Spare666.fill(1);
  t.DefenseTypeCounts.fill(1);
  t.Spare704 = 1;
  t.CoverageCounts[5][10][2] = 1;
  t.PointsByPeriod[1][9] = 1;
  t.PowerRating = 3.5;
  t.SpareFlag = 1;
  // Four different values show which entries go: 0 and 2 are cleared, 1 and 3 keep 101 and 103.
  t.TurnoverPctBases = {100, 101, 102, 103};
  t.SeasonCountersMarker = 0;
  t.GameHighs.fill(1);
  t.TeamRebounds = t.TeamTurnovers = t.OpponentTeamTurnovers = t.OpponentTeamRebounds = 1;
  t.LastResults.fill("W");
  t.ShotCounts.fill(1);
  t.HundredPointRecord.fill(1);
  t.OvertimeRecord.fill(1);
  ResetTeamSeasonData(t);

  for (std::size_t side = 0; side < 2; ++side) {
    EXPECT_EQ(t.Stats[side].FieldGoalsAttempted, 0);
    EXPECT_EQ(t.Stats[side].Disqualifications, 0);
    EXPECT_EQ(t.Stats[side].Technicals, 0);
    EXPECT_EQ(t.Stats[side].Games, 5 + side) << "games, starts and minutes stay";
    EXPECT_EQ(t.Stats[side].Minutes, 5 + side);
    EXPECT_EQ(t.Stats[side].GameMvps, 5 + side);
    EXPECT_EQ(t.HomeStats[side].Turnovers, 0);
    EXPECT_EQ(t.HomeStats[side].GamesStarted, 7 + side);
  }
  // SpareStats loses its Games count, unlike Stats and HomeStats, yet keeps its GamesStarted of 9.
  // The clears are therefore not one shared routine with the same field list for every line.
  EXPECT_EQ(t.SpareStats.Games, 0);
  EXPECT_EQ(t.SpareStats.PersonalFouls, 0);
  EXPECT_EQ(t.SpareStats.GamesStarted, 9);
  // One sum is enough here: no selection from 50, 32 and -3 adds up to 0, so a field left
  // uncleared could not be cancelled out by the others.
  EXPECT_EQ(t.Wins + t.Losses + t.Streak, 0);
  EXPECT_EQ(t.HomeWins + t.DivisionLosses + t.NeutralWins + t.ConferenceWins + t.SpareCounter, 0);
  EXPECT_EQ(t.OffensePlayCounts[5] + t.Spare666[4] + t.DefenseTypeCounts[3] + t.Spare704, 0);
  EXPECT_EQ(t.CoverageCounts[5][10][2] + t.PointsByPeriod[1][9], 0);
  EXPECT_EQ(t.PowerRating, 0);
  EXPECT_EQ(t.SpareFlag, 0);
  EXPECT_EQ(t.TurnoverPctBases, (std::array<std::int16_t, 4>{0, 101, 0, 103})) << "the game values stay";
  EXPECT_EQ(t.SeasonCountersMarker, 99);
  EXPECT_EQ(t.GameHighs[55], 0);
  EXPECT_EQ(t.TeamRebounds + t.TeamTurnovers + t.OpponentTeamTurnovers + t.OpponentTeamRebounds, 0);
  // A cleared result is one blank, not an empty string.
  EXPECT_EQ(t.LastResults[9], " ");
  EXPECT_EQ(t.ShotCounts[17] + t.HundredPointRecord[3] + t.OvertimeRecord[1], 0);
  // City, roster and real totals describe the team itself and not the season played, so the season
  // clear must not reach them.
  EXPECT_EQ(t.City, "Denver");
  EXPECT_EQ(t.Roster[0], 17);
  EXPECT_EQ(t.RealTotals[0].FieldGoalsMade, 3000);
}

TEST(LeagueReset, InjuryAndActiveStatus) {
  PlayerRecord p;
  p.InjuryType = 4;
  p.InjuryReturnMonth = 3;
  p.InjuryReturnDay = 12;
  p.SuspensionGames = 2;
  ResetPlayerInjury(p);
  EXPECT_EQ(p.InjuryReturnMonth + p.InjuryReturnDay + p.SuspensionGames, 0);
  EXPECT_EQ(p.InjuryType, 4) << "the injury stays on record";

  struct Case {
    std::uint8_t original, now, expected;
  };
  // Each case is original status, current status, expected status. An original of 99 comes back as
  // 99, while 0 and 5 both give 0, so the original is tested against 99 and not simply copied.
  for (const Case& c : std::vector<Case>{{0, 99, 0}, {99, 0, 99}, {5, 99, 0}, {0, 0, 0}}) {
    PlayerRecord q;
    q.OriginalInactiveStatus = c.original;
    q.InactiveStatus = c.now;
    ResetPlayerActiveStatus(q);
    EXPECT_EQ(q.InactiveStatus, c.expected) << int(c.original);
  }
}

// A four-team league whose season has been played, with an injured, suspended and benched
// player and a stray roster entry.
struct PlayedLeague {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  // Member order matters: s binds to *session, so the pointer has to be declared, and with that
  // initialised, before the reference.
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  fs::path Path(const char* name) const { return ResolveInFolder(league.folder, name); }

  // Opens the league, plays every game, then edits the files by hand. The edits come last because
  // the season run works on the same league and they have to be what the reset finds.
  PlayedLeague() {
    std::vector<std::string> notes;
    // EXPECT is used because gtest's ASSERT macros return from a void function and cannot be used
    // in a constructor. A failed open is reported, but the constructor goes on.
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    s.settings.SettingsRecord.ViewComputerGames = 0;
    SelectForPlayCommand(s.league, PlayCommand::All, 9, 1);
    SeasonRunOptions options;
    // A fixed seed keeps the played season repeatable from run to run.
    options.seed = 4;
    options.update.commit.sync = false;
    EXPECT_EQ(SeasonRunner(s, options).Run().end, RunEnd::AllPlayed);

    auto players = ReadRecords<PlayerRecord>(Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
    // Player numbers start at 1 and file records at index 0, hence the - 1 wherever a number
    // selects a record.
    PlayerRecord& hurt = players[static_cast<std::size_t>(league.players[0][0] - 1)];
    hurt.InjuryType = 2;
    hurt.InjuryReturnMonth = 6;
    hurt.InjuryReturnDay = 1;
    hurt.SuspensionGames = 3;
    PlayerRecord& benched = players[static_cast<std::size_t>(league.players[1][0] - 1)];
    // An original status of 0 beside an inactive current one gives the status reset something to
    // put back.
    benched.OriginalInactiveStatus = 0;
    benched.InactiveStatus = PlayerRecord::kInactive;
    SaveRecords(Path("ZOPLAYER"), PlayerRecord::kFileLength, players);
    // Roster slot 30 of the first team names a player of the second team.
    ReadTeamTable(s.league);
    // TeamTable is indexed by the team number itself, whereas the vector read from ZOTEAMS needs
    // number - 1. The table is read from the file just before, so saving it writes back the
    // season's results with this one change.
    s.league.TeamTable[static_cast<std::size_t>(league.teams[0])].Roster[29] =
        static_cast<std::int16_t>(league.players[1][1]);
    SaveTeams(s.league);
  }
};

TEST(LeagueReset, APlayedLeagueIsReadyForANewSeason) {
  PlayedLeague l;
  Session& s = l.s;
  // The player file's bytes are kept from before the reset; they are decoded further down to prove
  // that the real lines did not change.
  const std::string realLines = test::LeagueFileBytes(l.league, "ZOPLAYER");
  // These checks make sure there is something to clear. Without scores, boxes and nonempty files
  // the checks after the reset would pass on a league that was never played.
  ASSERT_GT(s.league.ScoresCount, 0);
  ASSERT_TRUE(fs::exists(l.Path("BOX1.BOX")));
  const std::string book = ReadWholeFile(l.Path(kRecordsBookFile));
  ASSERT_FALSE(book.empty()) << "the season entered the records book";
  for (const char* file : {"ZoLeaders", "ZoTop40", "ZoTicker", "ZoHighlights.txt"})
    ASSERT_GT(fs::file_size(l.Path(file)), 0u) << file;

  // With default choices the statistics, injuries and active status are reset and the league's
  // records book is kept, as the checks below show.
  ResetLeague(s, LeagueResetChoices{});

  // The files are emptied and not removed: fs::file_size throws for a path that does not exist, so
  // a size of 0 also proves the file is still there.
  for (const char* file : {"ZoLeaders", "ZoTop40", "ZoTicker", "ZoHighlights.txt", "ZoInjuryHistory", "SCORES"})
    EXPECT_EQ(fs::file_size(l.Path(file)), 0u) << file;
  for (int n = 1; n <= l.league.scheduleGames; ++n)
    EXPECT_FALSE(fs::exists(l.Path(("BOX" + std::to_string(n) + ".BOX").c_str()))) << n;
  EXPECT_EQ(ReadWholeFile(l.Path(kRecordsBookFile)), book) << "the records book is kept";
  EXPECT_EQ(s.league.ScoresCount, 0);
  // The team file keeps its full length of 720 records although the league has four teams.
  EXPECT_EQ(fs::file_size(l.Path("ZOTEAMS")), 720u * TeamRecord::kFileLength);
  EXPECT_FALSE(CommitJournalPending(l.league.folder));

  // Every game unplayed and unselected, its pairing and date kept.
  const auto games = ReadRecords<ScheduleGameRecord>(ScheduleFilePath(s.league), kScheduleRecordLength, 0.75);
  ASSERT_EQ(static_cast<int>(games.size()), l.league.scheduleGames);
  for (const ScheduleGameRecord& g : games) {
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.Scores[0] + g.Scores[1], 0);
    EXPECT_EQ(Trim(g.WinLossRecords[0]) + Trim(g.WinLossRecords[1]), "");
    EXPECT_NE(g.Teams[0], 0);
    EXPECT_NE(g.Month, 0);
  }
  // Teams back to no games, in the file and in the session.
  TeamRecord fromFile;
  for (int t : l.league.teams) {
    const auto teams = ReadRecords<TeamRecord>(l.Path("ZOTEAMS"), TeamRecord::kFileLength, 0.5);
    fromFile = teams[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(fromFile.Wins + fromFile.Losses, 0) << t;
    EXPECT_EQ(fromFile.Stats[0].FieldGoalsMade + fromFile.Stats[1].FieldGoalsMade, 0) << t;
    EXPECT_EQ(s.league.TeamTable[static_cast<std::size_t>(t)].Wins, 0);
  }
  // Players: replay lines cleared, real lines as before, healed, back to their status.
  const auto players = ReadRecords<PlayerRecord>(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  // Decodes the saved bytes record by record, record i starting at i * kFileLength. The lambda
  // runs at once so that the result can be const.
  const auto before = [&] {
    std::vector<PlayerRecord> out(players.size());
    for (std::size_t i = 0; i < out.size(); ++i)
      DecodeRecord(out[i], reinterpret_cast<const std::uint8_t*>(realLines.data()) + i * PlayerRecord::kFileLength,
                   PlayerRecord::kFileLength);
    return out;
  }();
  int played = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Sums the replay games from before the reset. The total has to be above 0, or the zero checks
    // in this loop would prove nothing.
    played += before[i].Stats[1].Games;
    EXPECT_EQ(players[i].Stats[1].Games, 0);
    EXPECT_EQ(players[i].Stats[1].Points(), 0);
    EXPECT_EQ(players[i].Stats[0].Points(), before[i].Stats[0].Points());
    EXPECT_EQ(players[i].HighPoints[1], 0);
  }
  EXPECT_GT(played, 0);
  const PlayerRecord& hurt = players[static_cast<std::size_t>(l.league.players[0][0] - 1)];
  EXPECT_EQ(hurt.InjuryReturnMonth + hurt.InjuryReturnDay + hurt.SuspensionGames, 0);
  EXPECT_EQ(hurt.InjuryType, 2);
  EXPECT_EQ(players[static_cast<std::size_t>(l.league.players[1][0] - 1)].InactiveStatus, 0);
  // The stray roster entry is gone; the team's own players stay.
  const TeamRecord& first = s.league.TeamTable[static_cast<std::size_t>(l.league.teams[0])];
  EXPECT_EQ(first.Roster[29], 0);
  EXPECT_EQ(first.Roster[0], l.league.players[0][0]);

  // The league plays its season again from the start.
  SelectForPlayCommand(s.league, PlayCommand::All, 9, 1);
  SeasonRunOptions options;
  options.seed = 4;
  options.update.commit.sync = false;
  const SeasonRunResult again = SeasonRunner(s, options).Run();
  EXPECT_EQ(again.end, RunEnd::AllPlayed) << again.message;
  EXPECT_EQ(again.played, l.league.scheduleGames);
}

// A damaged result naming a league file as its box: the reset removes box files only, as its
// journal may (a journal removing more is refused at the next open), and keeps the file.
TEST(LeagueReset, AResultNamingNoBoxFileRemovesNothingButBoxes) {
  PlayedLeague l;
  const std::string book = ReadWholeFile(l.Path(kRecordsBookFile));
  ASSERT_FALSE(book.empty());
  auto results = ReadRecords<ScheduleGameRecord>(l.Path("SCORES"), kScoresRecordLength, 0.5);
  ASSERT_GE(results.size(), 2u);
  // Points the first result at the records book, a file in the same folder that a removal by name
  // would delete. The second result keeps its real box name for comparison.
  results[0].BoxFileName = kRecordsBookFile;
  SaveRecords(l.Path("SCORES"), kScoresRecordLength, results);
  // Loads the altered SCORES file into the session, so that file and session both carry the
  // changed name when the reset starts.
  LoadScores(l.s.league);
  ResetLeague(l.s, LeagueResetChoices{});
  EXPECT_EQ(ReadWholeFile(l.Path(kRecordsBookFile)), book);
  // The bad name does not stop the clean-up: the box of the next result is still removed.
  EXPECT_FALSE(fs::exists(l.Path(Trim(results[1].BoxFileName).c_str()))) << results[1].BoxFileName;
}

TEST(LeagueReset, LeagueRecordsBookOnlyWhenChosen) {
  PlayedLeague l;
  ASSERT_GT(fs::file_size(l.Path(kRecordsBookFile)), 0u);
  LeagueResetChoices choices;
  // The three choices that are on by default are switched off, so a change in any other file would
  // come from the records choice alone.
  choices.statisticsToZero = false;
  choices.resetInjuries = false;
  choices.originalActiveStatus = false;
  choices.resetLeagueRecords = true;
  const std::string teams = test::LeagueFileBytes(l.league, "ZOTEAMS");
  ResetLeague(l.s, choices);
  // A whole book without a mark: an emptied one would be a damaged file.
  const std::vector<std::uint8_t> empty = EmptyRecordsBookBytes();
  EXPECT_EQ(ReadWholeFile(l.Path(kRecordsBookFile)), std::string(empty.begin(), empty.end()));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty damage list.
  EXPECT_TRUE(CheckLeagueFiles(l.s.league)) << l.s.league.Damage.files.front().message;
  EXPECT_EQ(test::LeagueFileBytes(l.league, "ZOTEAMS"), teams) << "nothing else was chosen";
  EXPECT_GT(fs::file_size(l.Path("SCORES")), 0u);
}

TEST(LeagueReset, AStopAtAnyWriteLeavesTheLeagueWhollyPlayedOrWhollyReset) {
  PlayedLeague l;
  const fs::path played = test::FreshFolder("played");
  fs::copy(l.league.folder, played, fs::copy_options::recursive);
  const std::uint64_t playedPrint = LeagueFingerprint(played.string());
  // The reset's writes: find how many there are on a copy, then stop at a spread of them.
  bool stoppedOnce = false;
  // Each pass starts again from the played copy and allows a different number of writes before the
  // commit is cut off.
  for (long long stop : {0LL, 1LL, 3LL, 8LL, 20LL}) {
    fs::remove_all(l.league.folder);
    fs::copy(played, l.league.folder, fs::copy_options::recursive);
    CommitOptions options;
    options.sync = false;
    options.stopAfterWrites = stop;
    try {
      ResetLeague(l.s, LeagueResetChoices{}, options);
    } catch (const CommitInterrupted&) {
      stoppedOnce = true;
    }
    // Brings the folder out of the interrupted commit, as opening the league would. The either-or
    // checks below hold only after this step.
    PrepareLeagueFolder(l.league.folder);
    const auto games = ReadRecords<ScheduleGameRecord>(ScheduleFilePath(l.s.league), kScheduleRecordLength, 0.75);
    const std::string statuses = [&] {
      std::string out;
      for (const auto& g : games) out += g.Status;
      return out;
    }();
    // With six games the statuses must read UUUUUU or PPPPPP. A mixture such as UUPPPP is not a
    // reset and then fails the comparison with all P.
    const bool reset = statuses == std::string(games.size(), 'U');
    if (!reset) {
      EXPECT_EQ(statuses, std::string(games.size(), 'P')) << stop;
      // A league that was not reset must match the played one in its whole fingerprint, not just
      // in its game statuses.
      EXPECT_EQ(LeagueFingerprint(l.league.folder.string()), playedPrint) << stop;
    } else {
      EXPECT_EQ(fs::file_size(ResolveInFolder(l.league.folder, "SCORES")), 0u) << stop;
    }
  }
  // Guards against a test that proves nothing because each of the resets ran to its end.
  EXPECT_TRUE(stoppedOnce);
}

TEST(LeagueReset, StatisticsStepReportsItsStages) {
  PlayedLeague l;
  // Read before the reset, which sets the count to 0; the expected messages need the old number.
  const int boxes = l.s.league.ScoresCount;
  ASSERT_GE(boxes, 3);
  LeagueResetChoices choices;
  std::vector<std::string> shown;
  choices.progress = [&](const std::string& text) { shown.push_back(text); };
  ResetLeague(l.s, choices);

  std::vector<std::string> expected = {"Deleting player stats..", "Deleting game scores.."};
  for (int k = 1; k <= boxes; ++k) expected.push_back(DeletingBoxText(k, boxes));
  // The closing empty text comes after the team stage, so whoever shows the progress gets a last
  // call that blanks it.
  expected.insert(expected.end(), {"Deleting team stats..", ""});
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(DeletingBoxText(3, 40), "Deleting box 3 of 40...");
}

TEST(LeagueReset, InjuryAndActiveStatusWalksOverThePlayerFile) {
  PlayedLeague l;
  // Reads the file anew on each call, so the checks see what was committed and not what the
  // session holds.
  const auto read = [&] { return ReadRecords<PlayerRecord>(l.Path("ZOPLAYER"), PlayerRecord::kFileLength, 0.5); };
  const std::size_t hurt = static_cast<std::size_t>(l.league.players[0][0] - 1);
  const std::size_t benched = static_cast<std::size_t>(l.league.players[1][0] - 1);
  const std::vector<PlayerRecord> before = read();

  ResetInjuries(l.s);
  std::vector<PlayerRecord> after = read();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[hurt].InjuryReturnMonth + after[hurt].InjuryReturnDay + after[hurt].SuspensionGames, 0);
  EXPECT_EQ(after[hurt].InjuryType, 2);
  EXPECT_EQ(after[benched].InactiveStatus, PlayerRecord::kInactive) << "the injury walk leaves the status";
  EXPECT_EQ(after[hurt].Stats[1].Games, before[hurt].Stats[1].Games) << "nor the statistics";

  // Runs after the injury checks on purpose: the benched player had to be still inactive there,
  // and only this call changes that.
  ResetActiveStatus(l.s);
  after = read();
  EXPECT_EQ(after[benched].InactiveStatus, 0);
  EXPECT_FALSE(CommitJournalPending(l.league.folder));
}

TEST(LeagueReset, PlayersAvailableAllSeason) {
  Session s;
  s.Rosters[2][30].AvailableStartMonth = 4;
  s.Rosters[2][30].AvailableEndDay = 9;
  s.Rosters[2][1].TeamNumber = 999;  // any slot, whoever it holds
  SetPlayersAvailableAllSeason(s, 2);
  for (int slot : {1, 30}) {
    const PlayerRecord& p = s.Rosters[2][slot];
    // Packs four small fields into one number: 1 * 1000000 + 1 * 10000 + 12 * 100 + 31 = 1011231,
    // that is 1 January to 31 December.
    EXPECT_EQ(p.AvailableStartMonth * 1000000 + p.AvailableStartDay * 10000 + p.AvailableEndMonth * 100 + p.AvailableEndDay,
              1011231)
        << slot;
  }
  EXPECT_EQ(s.Rosters[1][1].AvailableEndMonth, 0) << "other blocks untouched";
}

TEST(LeagueReset, RealLifeUsageByMinutesAGame) {
  struct Case {
    const char* type;
    int games, minutes;
    int preferred;
    // tired, only in blow-outs, not in blow-outs, crunch time, not at crunch time
    int tired, onlyBlowouts, notBlowouts, crunch, notCrunch;
  };
  // A "P" game counts 48 minutes and a "C" game 40. For 48 minutes the limits are 0.2 = 9.6, 0.4 =
  // 19.2, 0.7 = 33.6 and 0.75 = 36. Preferred minutes drop the fraction, so 337 / 10 = 33.7
  // becomes 33.
  const std::vector<Case> cases = {
      {"P", 10, 451, 45, 0, 0, 0, 1, 0},   // 2.9 minutes short of 48: never tired
      {"P", 10, 450, 45, 1, 0, 0, 1, 0},   // 3 short: tired, and no blow-out rest
      {"P", 10, 361, 36, 1, 0, 1, 1, 0},   // 36.1: over 0.75 of the game
      {"P", 10, 360, 36, 1, 0, 0, 1, 0},   // 36: not over
      {"P", 10, 95, 9, 1, 1, 0, 0, 1},     // 9.5: under 0.2
      {"P", 10, 191, 19, 1, 0, 0, 0, 1},   // 19.1: under 0.4
      {"P", 10, 337, 33, 1, 0, 0, 1, 0},   // 33.7: over 0.7
      {"P", 80, 2600, 32, 1, 0, 0, 0, 0},  // 32.5
      {"C", 10, 70, 7, 1, 1, 0, 0, 1},     // a college player's 7 of 40
      {"C", 10, 371, 37, 0, 0, 0, 1, 0},   // 37.1 of 40
      {"P", 0, 0, 0, 1, 1, 0, 0, 1},       // no real games
      {"P", 1, 30000, 255, 0, 0, 0, 1, 0}, // beyond the field: 255
  };
  for (const Case& c : cases) {
    Session s;
    PlayerRecord& p = s.Rosters[1][5];
    p.TeamNumber = 7;
    p.PlayerType = c.type;
    p.Stats[0].Games = static_cast<std::int16_t>(c.games);
    p.Stats[0].Minutes = static_cast<std::int16_t>(c.minutes);
    // Positions count from 1 and 0 means none: 4 and 5 switch on indexes 3 and 4, which gives {0,
    // 0, 0, 1, 1}. The starting flags are the exact opposite, so each entry has to be rewritten.
    p.PrimaryPosition = 4, p.SecondaryPosition = 5, p.SpotPosition = 0;
    p.PlayablePositions = {1, 1, 1, 0, 0};
    // All four flags start at 1, so an expected 0 proves that the call clears flags as well as
    // setting them.
    p.OnlyPlayInBlowouts = p.DontPlayInBlowouts = p.PlayAtCrunchTime = p.DontPlayAtCrunchTime = 1;
    // The copy is taken after the fields are filled, so the neighbour differs from p in its team
    // number alone, and that must be enough to spare it.
    s.Rosters[1][6] = p;
    s.Rosters[1][6].TeamNumber = 8;  // another team's: left alone
    SetRealLifeUsage(s, 1, 7);
    const std::string label = std::string(c.type) + " " + std::to_string(c.minutes) + "/" + std::to_string(c.games);
    EXPECT_EQ(p.PreferredMinutes, c.preferred) << label;
    EXPECT_EQ(p.DontPlayWhenTired, c.tired) << label;
    EXPECT_EQ(p.OnlyPlayInBlowouts, c.onlyBlowouts) << label;
    EXPECT_EQ(p.DontPlayInBlowouts, c.notBlowouts) << label;
    EXPECT_EQ(p.PlayAtCrunchTime, c.crunch) << label;
    EXPECT_EQ(p.DontPlayAtCrunchTime, c.notCrunch) << label;
    EXPECT_EQ(p.PlayablePositions, (std::array<std::uint8_t, 5>{0, 0, 0, 1, 1})) << label;
    EXPECT_EQ(s.Rosters[1][6].PlayablePositions[0], 1) << label;
  }
}

}  // namespace
}  // namespace zo

