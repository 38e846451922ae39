/*
 * Apart from one round trip in memory, these tests run LoadSetup on a settings file in a data root
 * of their own and check what the file and the session hold afterwards. The usual path is a first
 * load that creates the file, a change to the session's record, SaveSetup, and a load in a new
 * session. A load also repairs the record and writes it back, so results are often read from disk
 * with ReadBack. Some bad values are mended one by one, while others return the preferences to
 * their defaults. The ScopedDataRoot has to stand before the first load.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// The width is set before LoadSetup because the first load picks the display defaults by it. A
// message from the load fails the test, so this helper is for loads that should meet no problem.
std::unique_ptr<Session> LoadedSession(int screenWidth = 1920) {
  auto s = std::make_unique<Session>();
  s->settings.ScreenWidth = screenWidth;
  EXPECT_TRUE(LoadSetup(*s).empty());
  return s;
}

// Reads the file itself and not a session, so a repair made only in memory would not pass.
SettingsRecord ReadBack() {
  SettingsRecord r;
  Settings s;
  ReadSettingsRecord(SettingsFilePath(s), r);
  return r;
}

// The preferences of a user who has changed a few of them.
void ChangePreferences(SettingsRecord& r) {
  r.NarratorSpeed = 15;
  r.ScreenName = "Coach";
  r.CourtSize = 0;
  r.PlayByPlayFontSize = 4;
  r.CourtSoundVolume = 40;
  r.StandingsConference = {1, 0};
}

void ExpectChangedPreferences(const SettingsRecord& r) {
  EXPECT_EQ(r.NarratorSpeed, 15);
  EXPECT_EQ(TrimView(r.ScreenName), "Coach");
  EXPECT_EQ(r.CourtSize, 0);
  EXPECT_EQ(r.PlayByPlayFontSize, 4);
  EXPECT_EQ(r.CourtSoundVolume, 40);
  EXPECT_EQ(r.StandingsConference[0], 1);
  EXPECT_EQ(r.StandingsConference[1], 0);
}

// Each field that ChangePreferences sets has another value here, so no record can pass both
// checks: StandingsConference is {0, 1} here and {1, 0} there.
void ExpectDefaults(const SettingsRecord& r) {
  EXPECT_EQ(r.NarratorSpeed, 10);
  EXPECT_EQ(TrimView(r.ScreenName), "MyName");
  EXPECT_EQ(r.CourtSize, 1);
  // The play grid's help shows the coverage columns, not the players' names alone.
  EXPECT_EQ(r.PlayCallHelpMode, 1);
  EXPECT_EQ(r.PlayByPlayFontSize, 2);
  EXPECT_EQ(r.CourtSoundVolume, 100);
  EXPECT_EQ(r.StandingsConference[0], 0);
  EXPECT_EQ(r.StandingsConference[1], 1);
}

}  // namespace

TEST(SettingsRecord, EveryByteSurvivesARoundTrip) {
  // The fixed seed gives the same bytes on every run. Decoding must take values that no valid
  // settings would have and leave them alone, or the encoded bytes would differ.
  std::mt19937 gen(7);
  std::vector<std::uint8_t> bytes(kSettingsRecordBytes);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(gen());
  SettingsRecord r;
  DecodeSettingsRecord(r, bytes.data(), bytes.size());
  EXPECT_EQ(EncodeRecord(r), bytes);

  // Twenty-six letters go into a field of 20: T is the last one kept, and the record does not
  // grow.
  r.ScreenName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  auto out = EncodeRecord(r);
  SettingsRecord back;
  DecodeSettingsRecord(back, out.data(), out.size());
  EXPECT_EQ(back.ScreenName, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(out.size(), kSettingsRecordBytes);
}

TEST(SettingsLoad, MissingFileGetsEveryDefault) {
  test::ScopedDataRoot root("settings-new");
  // The session owns the generator after the reset below; this pointer stays good for
  // ExpectAllUsed because the session lives until the test ends.
  auto* rng = new test::ScriptedRandom;
  rng->N(2, 2);  // the organ ambience of slot 7
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.random.reset(rng);
  EXPECT_TRUE(LoadSetup(s).empty());
  rng->ExpectAllUsed();

  auto path = ProgramFolder() / "ZoSetup2025.dat";
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GE(std::filesystem::file_size(path), 30000u);
  SettingsRecord r = ReadBack();
  ExpectDefaults(r);
  EXPECT_EQ(r.NarrateMiscEvents, 1);
  // The first-run play-calling values follow the earlier group's.
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(r.PlayCallFrequencyAt(p, 1), 3) << p;
    EXPECT_EQ(r.PlayCallFrequencyAt(p, 3), (p == 2 || p == 4 || p == 5) ? 10 : 3) << p;
  }
  EXPECT_EQ(TrimView(r.SoundFile(3, 4)), "ZPC Board 2");
  EXPECT_EQ(TrimView(r.SoundFile(23, 0)), "ZPC Short Cheer 1");
  EXPECT_EQ(TrimView(r.SoundFile(23, 9)), "ZPC Short Cheer 5");
  EXPECT_EQ(r.SoundFile(25, 9), std::string(25, '-'));
  EXPECT_EQ(TrimView(r.EncyclopediaNames[0]), "DEvuduvazuvadu");
  EXPECT_EQ(TrimView(r.EncyclopediaNames[9]), "DEvuduvazuvadu 10");
  EXPECT_EQ(TrimView(r.PlayerReportNames[1]), "Expanded");
  EXPECT_EQ(r.PlayerReportColumn(1, 21), 45);
  EXPECT_EQ(TrimView(r.LeaderBoardNames[3]), "Per 48 Minutes");
  EXPECT_EQ(r.LeaderBoardColumn(3, 1), 65);
  EXPECT_EQ(r.LeaderBoardColumn(3, 20), 69);
  EXPECT_EQ(r.LeaderBoardColumn(1, 3), 45);
  EXPECT_EQ(TrimView(r.LeaderBoardNames[12]), "Custom");
  EXPECT_EQ(r.DatabaseSortOrder[100], 2);
  EXPECT_EQ(r.NarratorMarker, 25);
  EXPECT_EQ(r.SoundVolumesMarker, 25);
  EXPECT_EQ(TrimView(r.LeagueFolder), SeasonsFolder());

  EXPECT_EQ(s.league.LeagueFolder, SeasonsFolder());
  EXPECT_EQ(s.settings.RatingWords[4], "Below Average");
  EXPECT_EQ(s.settings.RatingWords[10], "Excellent");
  EXPECT_EQ(s.settings.ConferenceStrengths[1959], 0.708);
  EXPECT_EQ(s.settings.ConferenceStrengths[2018], 0.389);
  EXPECT_EQ(s.settings.ConferenceStrengths[2019], 0.5);
  EXPECT_EQ(s.settings.CrowdAmbienceSounds[7], "ZPC Crowd Organ 2");
  EXPECT_EQ(s.settings.CrowdAmbienceSounds[13], "ZPC Crowd Rally Clap 2");
  EXPECT_EQ(s.league.PositionNames[5], "Center");
  // The Seasons folder holds no league: its rules are the defaults, and nothing is written there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(SeasonsFolder()) / "ZORULES"));
  EXPECT_EQ(s.league.RulesRecord.PeriodsPerGame, 4);
}

TEST(SettingsLoad, SecondLoadGivesTheSameRecord) {
  test::ScopedDataRoot root("settings-twice");
  // The second load finds the file this one wrote and must leave it as it is: a default that the
  // load's own repairs would change shows up as different bytes.
  LoadedSession();
  auto first = ReadWholeFile(ProgramFolder() / "ZoSetup2025.dat");
  LoadedSession();
  EXPECT_EQ(ReadWholeFile(ProgramFolder() / "ZoSetup2025.dat"), first);
}

TEST(SettingsLoad, GoodFileKeepsPreferencesAndGetsItsRepairs) {
  test::ScopedDataRoot root("settings-good");
  auto s = LoadedSession();
  SettingsRecord& r = s->settings.SettingsRecord;
  // These have to survive, which shows that the bad values below are mended singly and do not send
  // the whole record back to its defaults.
  ChangePreferences(r);
  r.LeaderBoardNames[12] = "ab";
  r.LeaderBoardNames[13] = "abc";
  // Column values up to 300 are kept: 301 and -1 come back as 0, and the 300 two lines down stays.
  r.LeaderBoardColumn(13, 2) = 301;
  r.LeaderBoardColumn(13, 3) = -1;
  r.LeaderBoardColumn(13, 4) = 300;
  r.PlayerReportNames[10] = "Salary";
  r.PlayerReportColumn(10, 1) = 265;
  r.PlayerReportColumn(10, 2) = 300;
  r.PlayerReportColumn(10, 20) = 77;
  // What replaces a bad value differs by field: 12 becomes 10 here, while BallSpeed 25 becomes 0,
  // PlayByPlaySpeed 101 becomes 20 and PlayByPlayPause 11 becomes 3.
  r.PlayCallFrequencyAt(1, 2) = 12;
  r.LeaderBoardTeam = 40;
  r.LeaderBoardSubList[50] = 11;
  r.BallSpeed = 25;
  r.PlayByPlaySpeed = 101;
  r.PlayByPlayPause = 11;
  r.CurrentEncyclopedia = 11;
  r.RecapFileType = 2;
  r.AutoSubWhenTired = 7;
  r.ScheduledGamesTab = 3;
  SaveSetup(s->settings, s->league);

  LoadedSession();
  SettingsRecord back = ReadBack();
  ExpectChangedPreferences(back);
  EXPECT_EQ(TrimView(back.LeaderBoardNames[12]), "Custom");
  EXPECT_EQ(TrimView(back.LeaderBoardNames[13]), "abc");
  EXPECT_EQ(back.LeaderBoardColumn(13, 2), 0);
  EXPECT_EQ(back.LeaderBoardColumn(13, 3), 0);
  EXPECT_EQ(back.LeaderBoardColumn(13, 4), 300);
  EXPECT_EQ(TrimView(back.PlayerReportNames[10]), "Ratings");
  for (int c = 1; c <= 25; ++c) {
    // The rebuilt report has 200 to 208 in columns 1 to 9 and 210 to 213 in columns 10 to 13,
    // leaving out 209. The rest are 0, so the 77 put in column 20 is gone as well.
    int expect = c <= 9 ? 199 + c : (c <= 13 ? 200 + c : 0);
    EXPECT_EQ(back.PlayerReportColumn(10, c), expect) << c;
  }
  EXPECT_EQ(back.PlayCallFrequencyAt(1, 2), 10);
  EXPECT_EQ(back.LeaderBoardTeam, 0);
  EXPECT_EQ(back.LeaderBoardSubList[50], 1);
  EXPECT_EQ(back.BallSpeed, 0);
  EXPECT_EQ(back.PlayByPlaySpeed, 20);
  EXPECT_EQ(back.PlayByPlayPause, 3);
  EXPECT_EQ(back.CurrentEncyclopedia, 1);
  EXPECT_EQ(back.RecapFileType, 0);
  EXPECT_EQ(back.AutoSubWhenTired, 1);
  EXPECT_EQ(back.ScheduledGamesTab, 0);
}

TEST(SettingsLoad, GroupAddedLaterGetsItsDefaultsOnce) {
  test::ScopedDataRoot root("settings-group");
  auto s = LoadedSession();
  SettingsRecord& r = s->settings.SettingsRecord;
  ChangePreferences(r);
  r.VideoChalkboard = 0;
  r.ChalkboardSpeed = 3;
  // The marker tells the load whether the group has been set up. With 32 in it, the stored 0 and 3
  // give way to the defaults 1 and 10 and the marker becomes 44; preferences outside the group
  // stay.
  r.ChalkboardMarker = 32;  // as in a file written before the group existed
  SaveSetup(s->settings, s->league);

  LoadedSession();
  SettingsRecord back = ReadBack();
  ExpectChangedPreferences(back);
  EXPECT_EQ(back.ChalkboardMarker, 44);
  EXPECT_EQ(back.VideoChalkboard, 1);
  EXPECT_EQ(back.ChalkboardSpeed, 10);
}

TEST(SettingsLoad, BlankShortOrDamagedFilesReturnToTheDefaults) {
  using Path = std::filesystem::path;
  struct Case {
    const char* what;
    // Changes the record before it is saved, while damageFile works on the written file; a null
    // one is skipped.
    std::function<void(SettingsRecord&)> damageRecord;
    std::function<void(const Path&)> damageFile;
  };
  // One narrator speed of 21 or one conference flag of 2 is enough to lose all the changed
  // preferences, unlike the out-of-range values that are mended singly.
  const Case cases[] = {
      {"narrator speed 21", [](SettingsRecord& r) { r.NarratorSpeed = 21; }, nullptr},
      {"conference flag 2", [](SettingsRecord& r) { r.StandingsConference[1] = 2; }, nullptr},
      {"cut to 1000 bytes", nullptr,
       [](const Path& p) {
         auto bytes = ReadWholeFile(p);
         bytes.resize(1000);
         SaveWholeFile(p, bytes);
       }},
      {"blank-filled", nullptr, [](const Path& p) { SaveWholeFile(p, std::string(30002, ' ')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedDataRoot root("settings-damaged");
    auto s = LoadedSession();
    ChangePreferences(s->settings.SettingsRecord);
    if (c.damageRecord) c.damageRecord(s->settings.SettingsRecord);
    SaveSetup(s->settings, s->league);
    if (c.damageFile) c.damageFile(SettingsFilePath(s->settings));
    LoadedSession();
    ExpectDefaults(ReadBack());
  }
}

TEST(SettingsLoad, ScreenWidthShapesTheDisplayDefaults) {
  struct Case {
    int width;
    int openingFont, scoring, secondary, team;
    int gridFontHalf, fieldGoalsHalf, pointsHalf;
  };
  // The opening font does not simply grow with the width: it is 9 at 1299, falls back to 8 at 1300
  // and reaches 10 at 1901.
  const Case cases[] = {
      {1000, 8, 1, 0, 0, 3, 0, 0},  {1100, 9, 1, 0, 0, 2, 0, 1},  {1299, 9, 1, 0, 0, 2, 0, 1},
      {1300, 8, 1, 0, 0, 2, 0, 1},  {1701, 9, 1, 1, 1, 2, 0, 1},  {1901, 10, 2, 1, 2, 2, 1, 1},
  };
  for (const auto& c : cases) {
    // The widths are tried on a first load, so each needs an empty data root; a file left by the
    // width before would bring its own values along.
    test::ScopedDataRoot root("settings-width");
    auto s = LoadedSession(c.width);
    const SettingsRecord& r = s->settings.SettingsRecord;
    SCOPED_TRACE(c.width);
    EXPECT_EQ(r.OpeningFontSize, c.openingFont);
    EXPECT_EQ(r.OpeningScoringLeaders, c.scoring);
    EXPECT_EQ(r.OpeningSecondaryLeaders, c.secondary);
    EXPECT_EQ(r.OpeningTeamLeaders, c.team);
    EXPECT_EQ(r.RosterGridFontHalfCourt, c.gridFontHalf);
    EXPECT_EQ(r.RosterGridFieldGoalsHalf, c.fieldGoalsHalf);
    EXPECT_EQ(r.RosterGridPointsHalf, c.pointsHalf);
    EXPECT_EQ(r.RosterGridPointsFull, c.pointsHalf);
    EXPECT_EQ(r.RosterGridFatigueFull, 1);
  }
}

TEST(SettingsLoad, ASaveThatFailsSaysWhatFailedAndLosesNoOtherMessage) {
  test::ScopedDataRoot root("settings-unsaved");
  auto league = test::BuildTestLeague({.teams = 2});
  {
    Session first;
    LoadSetup(first);
    // With the test league in the recent list, the load under test ends up in its folder although
    // the settings file names /elsewhere/league/.
    first.settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(first.settings, first.league);
    LoadSetup(first);
    ChangePreferences(first.settings.SettingsRecord);
    // Saved naming another league folder, and the rules with a group of options not yet given
    // its defaults: the next load has both to write back.
    first.league.LeagueFolder = "/elsewhere/league/";
    SaveSetup(first.settings, first.league);
    RecordFile rules(league.folder / "ZORULES", kRulesRecordLength);
    auto stored = std::make_unique<RulesRecord>(rules.Read<RulesRecord>(1));
    stored->ZipWithDateMarker = 0;
    rules.Write(1, *stored);
  }
  // Neither the settings nor the rules can be written (as on a full disk).
  const auto settingsFile = SettingsFilePath(Settings{});
  ::chmod(settingsFile.c_str(), 0444);
  ::chmod((league.folder / "ZORULES").c_str(), 0444);
  Session s;
  std::vector<std::string> problems;
  ASSERT_NO_THROW(problems = LoadSetup(s));
  // One message for each file that cannot be written, the rules first: their failure must neither
  // throw nor keep the settings from being tried and reported.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("rules of the league in " + league.leagueFolder + " cannot be saved"), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("The settings could not be saved"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("read-only"), std::string::npos) << problems[1];
  // What the file held is still loaded.
  ExpectChangedPreferences(s.settings.SettingsRecord);
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);

  // A file too short to hold preferences that cannot be blank-filled either: the defaults
  // come from memory, and the message says the file could not be written.
  ::chmod(settingsFile.c_str(), 0644);
  // The file is made writable just long enough to be cut to five bytes, then locked again so that
  // the load cannot fill it.
  SaveWholeFile(settingsFile, std::string("short"));
  ::chmod(settingsFile.c_str(), 0444);
  Session t;
  ASSERT_NO_THROW(problems = LoadSetup(t));
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("The settings file could not be written"), std::string::npos) << problems[0];
  // Checks the session and not ReadBack, since the locked file could not take the defaults.
  ExpectDefaults(t.settings.SettingsRecord);
  ::chmod(settingsFile.c_str(), 0644);
  ::chmod((league.folder / "ZORULES").c_str(), 0644);
}

TEST(SettingsLoad, ASwollenSettingsFileIsReadAndSavedAsOneRecord) {
  test::ScopedDataRoot root("settings-swollen");
  auto s = LoadedSession();
  ChangePreferences(s->settings.SettingsRecord);
  SaveSetup(s->settings, s->league);
  const auto path = SettingsFilePath(s->settings);
  // Far past the record: a hole of zeros to 3 GB (no disk space is used).
  std::filesystem::resize_file(path, 3ull << 30);
  auto again = LoadedSession();
  ExpectChangedPreferences(again->settings.SettingsRecord);
  // The load alone brings the file back to the length of one record; no SaveSetup is called after
  // the swelling.
  EXPECT_EQ(std::filesystem::file_size(path), kSettingsRecordLength);
}
