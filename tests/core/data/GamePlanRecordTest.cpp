#include <gtest/gtest.h>

#include "data/GamePlanRecord.h"
#include "RecordCheck.h"

using namespace zo;
using namespace zo::test;

namespace {

const LayoutTable& GamePlanLayout() {
  static const LayoutTable table{{{"VersionMarker", 0},
                                {"ExportTeamNumber", 2},
                                {"ExportInactiveStatus", 4},
                                {"Spare34", 34},
                                {"OpponentTeams", 36},
                                {"RotationSlots", 56},
                                {"DepthChartSlots", 556},
                                {"ExportOffensePreferences", 586},
                                // strategy sliders: plan 0 of each
                                {"StrategySlider0", 846},
                                {"StrategySlider1", 857},
                                {"StrategySlider2", 868},
                                {"StrategySlider3", 879},
                                {"StrategySlider4", 890},
                                {"StrategySlider5", 736},
                                {"StrategySlider6", 747},
                                {"StrategySlider7", 758},
                                {"StrategySlider8", 769},
                                {"StrategySlider9", 780},
                                {"StrategySlider10", 791},
                                {"StrategySlider11", 802},
                                {"StrategySlider12", 813},
                                {"StrategySlider13", 824},
                                {"StrategySlider14", 835},
                                {"StrategySlider15", 3211},
                                {"StrategySlider16", 3763},
                                {"CoverageInside", 901},
                                {"CoverageOutside", 1231},
                                {"CoverageThree", 1561},
                                {"DoubleTeamInside", 1891},
                                {"DoubleTeamOutside", 2221},
                                {"DoubleTeamThree", 2551},
                                {"UsageLevels", 2881},
                                {"ExportSpecialLineups", 3222},
                                {"OffenseSlidersMarker", 3522},
                                {"ExportPlayablePositions", 3523},
                                {"ExportOnlyPlayInBlowouts", 3673},
                                {"ExportDontPlayInBlowouts", 3703},
                                {"ExportPreferredMinutes", 3733},
                                {"Slider16Marker", 3774},
                                {"ExportDontPlayInBlowoutsCopy", 3775},
                                {"ExportDontPlayAtCrunchTime", 3805},
                                {"ExportDontPlayWhenTired", 3835},
                                {"ComputerMatchupsMarker", 3865},
                                {"ComputerMatchups", 3866},
                                {"OverallPaceMarker", 3867},
                                {"OverallPace", 3868},
                                {"CoachPhotoMarker", 3869},
                                {"CoachPhotoFile", 3870},
                                {"UniformFilesMarker", 3910},
                                {"UniformFiles", 3911},
                                {"DailyLineupsMarker", 4011},
                                {"UseDailyLineups", 4012},
                                {"ComputerGm", 4013},
                                {"DailyInactiveDates", 4014},
                                {"AlternateAbbreviationsMarker", 10014},
                                {"AlternateAbbreviations", 10015},
                                {"FightSongMarker", 10024},
                                {"FightSongFile", 10025},
                                {"TeamSoundsMarker", 10075},
                                {"OrganMusicFiles", 10076},
                                {"TimeoutMusicFiles", 10576},
                                {"DefenseChantFiles", 11076},
                                {"FontNameMarker", 11576},
                                {"FontName", 11577},
                                {"AlternateNicknameMarker", 11607},
                                {"AlternateNickname", 11608},
                                {"CoachEmail", 11628},
                                {"ComputerCoachMarker", 11668},
                                {"ComputerCoach", 11669},
                                {"CoachingResetPending", 11670},
                                {"Spare11671", 11671},
                                {"Spare12671", 12671}},
                               {}};
  return table;
}

}  // namespace

TEST(GamePlanRecord, LayoutAndBytes) {
  EXPECT_EQ(GamePlanRecord::kFileLength, 15000u);
  ExpectLayoutMatches<GamePlanRecord>(GamePlanLayout(), 13671);
  ExpectFieldsAtTableOffsets<GamePlanRecord>(GamePlanLayout());
}

TEST(GamePlanRecord, TablesLieLastIndexFastest) {
  GamePlanRecord plan;
  plan.StrategySliders[3][10] = 4;      // slider 3, plan 10
  plan.StrategySliders[14][0] = 3;      // slider 14, plan 0
  plan.CoverageThree[29][10] = 6;       // opposing slot 30, plan 10
  plan.UsageLevels[1][2] = 2;           // slot 2, plan 2
  plan.RotationSlots[4][19][4] = 30;    // v 5, slice 20, column 5
  plan.DailyInactiveDates[99][29] = 1030;  // entry 100 of slot 30
  auto bytes = EncodeRecord(plan);
  EXPECT_EQ(bytes[879 + 10], 4);
  EXPECT_EQ(bytes[835], 3);
  EXPECT_EQ(bytes[1561 + 29 * 11 + 10], 6);
  EXPECT_EQ(bytes[2881 + 1 * 11 + 2], 2);
  EXPECT_EQ(bytes[555], 30);
  EXPECT_EQ(bytes[10012] | (bytes[10013] << 8), 1030);
}

TEST(GamePlanRecord, NamedSlidersLieWhereTheWindowKeepsThem) {
  struct Case { int slider; std::size_t offset; };
  const Case cases[] = {
      {GamePlanRecord::kFastbreakLevel, 846},     {GamePlanRecord::kDriveLevel, 857},
      {GamePlanRecord::kInsideLevel, 868},        {GamePlanRecord::kOutsideLevel, 879},
      {GamePlanRecord::kThreeLevel, 890},         {GamePlanRecord::kOffCoverageLevel, 736},
      {GamePlanRecord::kLooseCoverageLevel, 747}, {GamePlanRecord::kTightCoverageLevel, 758},
      {GamePlanRecord::kDenyCoverageLevel, 769},  {GamePlanRecord::kFoulCoverageLevel, 780},
      {GamePlanRecord::kPressTrapLevel, 791},     {GamePlanRecord::kInsideHelpLevel, 802},
      {GamePlanRecord::kOutsideHelpLevel, 813},   {GamePlanRecord::kUseZonesLevel, 824},
      {GamePlanRecord::kDoubleLevel, 835},        {GamePlanRecord::kOffenseCrashBoardsLevel, 3211},
      {GamePlanRecord::kDefenseCrashBoardsLevel, 3763},
  };
  for (const auto& c : cases) {
    GamePlanRecord plan;
    plan.StrategySliders[c.slider][7] = 3;
    auto bytes = EncodeRecord(plan);
    EXPECT_EQ(bytes[c.offset + 7], 3) << c.slider;
  }
}

TEST(GamePlanRecord, CutRecordReadsZerosAndBlanks) {
  ExpectCutRecordReadsEmptyPastTheEnd<GamePlanRecord>(GamePlanLayout(), 3000);
  ExpectCutRecordReadsEmptyPastTheEnd<GamePlanRecord>(GamePlanLayout(), 11700);  // inside CoachEmail
}

TEST(GamePlanRecord, LowestPlanNamingTheOpponentWins) {
  GamePlanRecord plan;
  plan.OpponentTeams[2] = 14;  // plan 3
  plan.OpponentTeams[6] = 14;  // plan 7
  plan.OpponentTeams[9] = 5;   // plan 10
  EXPECT_EQ(plan.PlanAgainst(14), 3);
  EXPECT_EQ(plan.PlanAgainst(5), 10);
  EXPECT_EQ(plan.PlanAgainst(6), 0);
}
