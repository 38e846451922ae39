#include <gtest/gtest.h>

#include "data/DraftLog.h"
#include "data/League.h"
#include "data/RecordFile.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

TEST(DraftLog, Layout) {
  auto settings = LayoutOf<DraftSettingsBlock>();
  const std::pair<const char*, long long> offsets[] = {
      {"ListChoice", 2}, {"DraftOption", 5},   {"Rounds", 6},      {"DraftStyle", 7},
      {"PauseOption", 8}, {"DisplayChoice", 9}, {"DraftSeedMarker", 10},
      {"DraftSeedLow", 11}, {"DraftSeedHigh", 15}, {"Reserved19", 19},  {"GmWeights", 731}};
  for (auto [name, at] : offsets) EXPECT_EQ(settings.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<DraftSettingsBlock>(), 3611u);
  EXPECT_EQ(LayoutOf<DraftPicksBlock>().Offset("Players"), 16000);
  EXPECT_EQ(RecordBytes<DraftPicksBlock>(), 32000u);
  EXPECT_EQ(LayoutOf<DraftRegisterRecord>().Offset("Players"), 1440);
  EXPECT_EQ(RecordBytes<DraftRegisterRecord>(), 2880u);

  DraftSettingsBlock block;
  block.GmWeights[2][5] = 7;  // preference 2, team 5
  auto bytes = EncodeRecord(block);
  EXPECT_EQ(bytes[731 + 720 + 4], 7);
}

TEST(DraftLog, MissingFilesLoadAnEmptyDraft) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.DraftSettings.Rounds = 9;
  league.DraftPicks.Teams[1] = 4;
  league.DraftRegister[3].Players[2] = 5;
  LoadDraftLog(league);
  EXPECT_EQ(league.DraftSettings.Rounds, 0);
  EXPECT_EQ(league.DraftPicks.Teams[1], 0);
  EXPECT_EQ(league.DraftRegister[3].Players[2], 0);
  EXPECT_EQ(test::FileSize(league.LeagueFolder + kDraftLogFile), 0u);
  EXPECT_EQ(test::FileSize(league.LeagueFolder + kDraftRegisterFile), 0u);
}

TEST(DraftLog, RoundTripIsByteIdentical) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  auto& s = league.DraftSettings;
  s.Reserved0 = {1, 2};
  s.ListChoice = 3;
  s.Reserved3 = {4, 5};
  s.DraftOption = 2;
  s.Rounds = 15;
  s.DraftStyle = 1;
  s.PauseOption = 3;
  s.DisplayChoice = 6;
  s.Reserved19[711] = 8;
  KeepDraftSeed(s, 0x8000'0001'fffe'0002ULL);
  s.GmWeights[4][720] = 9;
  s.GmWeights[1][1] = 2;
  league.DraftPicks.Teams[1] = 17;
  league.DraftPicks.Players[1] = 4321;
  league.DraftPicks.Teams[8000] = 720;
  league.DraftPicks.Players[8000] = -2;
  for (int r = 1; r <= 20; ++r) {
    league.DraftRegister[r].Teams[1] = static_cast<std::int16_t>(r);
    league.DraftRegister[r].Players[720] = static_cast<std::int16_t>(1000 + r);
  }
  SaveDraftLog(league);
  std::string logPath = league.LeagueFolder + kDraftLogFile;
  std::string regPath = league.LeagueFolder + kDraftRegisterFile;
  EXPECT_EQ(test::FileSize(logPath), 64000u);
  EXPECT_EQ(test::FileSize(regPath), 78880u);  // 19 full slots and the 2880 bytes of the twentieth

  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadDraftLog(back);
  EXPECT_EQ(back.DraftSettings.Reserved0, s.Reserved0);
  EXPECT_EQ(back.DraftSettings.Reserved3, s.Reserved3);
  EXPECT_EQ(back.DraftSettings.ListChoice, 3);
  EXPECT_EQ(back.DraftSettings.PauseOption, 3);
  EXPECT_EQ(back.DraftSettings.GmWeights, s.GmWeights);
  EXPECT_EQ(back.DraftSettings.Reserved19, s.Reserved19);
  EXPECT_EQ(KeptDraftSeed(back.DraftSettings), 0x8000'0001'fffe'0002ULL);
  EXPECT_EQ(back.DraftPicks.Teams, league.DraftPicks.Teams);
  EXPECT_EQ(back.DraftPicks.Players, league.DraftPicks.Players);
  // All twenty rounds are kept; rounds 1..15 where they always were (round r at 4000 (r - 1)).
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(back.DraftRegister[r].Teams, league.DraftRegister[r].Teams) << r;
    EXPECT_EQ(back.DraftRegister[r].Players, league.DraftRegister[r].Players) << r;
  }
  const std::string bytes = test::FileBytes(regPath);
  EXPECT_EQ(static_cast<unsigned char>(bytes[4000 * 14]), 15);  // round 15's first pick: team 15
  EXPECT_EQ(static_cast<unsigned char>(bytes[4000 * 19]), 20);

  std::string log = test::FileBytes(logPath), reg = test::FileBytes(regPath);
  SaveDraftLog(back);
  EXPECT_EQ(test::FileBytes(logPath), log);
  EXPECT_EQ(test::FileBytes(regPath), reg);
}
