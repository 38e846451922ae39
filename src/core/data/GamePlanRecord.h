#pragma once
// One team's coaching record: the general plan (plan 0) and ten plans against named
// opponents, the coach and general-manager switches, the daily-lineups switch, the team's
// presentation files and alternate names, and the roster settings an exported coach file
// carries. Record t of `ZOgameplan` is the plan of team t; coach files hold one record.
//
// Arrays are indexed from 0 in memory; their first index varies slowest on file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

struct GamePlanRecord {
  static constexpr std::size_t kFileLength = 15000;  // the record's own bytes are 13,671
  static constexpr int kPlans = 11;                  // plan 0 general, 1..10 against an opponent
  static constexpr int kSliders = 17;
  static constexpr int kRosterSlots = 30;

  // Values the one-time repairs leave in the marker fields.
  static constexpr std::int16_t kVersionBefore2020 = 123;
  static constexpr std::int16_t kVersionFrom2020 = 120;
  static constexpr std::uint8_t kOffenseSlidersDone = 99;
  static constexpr std::uint8_t kSlider16Done = 99;
  static constexpr std::uint8_t kComputerMatchupsDone = 11;
  static constexpr std::uint8_t kOverallPaceDone = 99;
  static constexpr std::uint8_t kCoachPhotoDone = 99;
  static constexpr std::uint8_t kUniformFilesDone = 99;
  static constexpr std::uint8_t kDailyLineupsDone = 99;
  static constexpr std::uint8_t kAlternateAbbreviationsDone = 99;
  static constexpr std::uint8_t kFightSongDone = 199;
  static constexpr std::uint8_t kTeamSoundsDone = 222;
  static constexpr std::uint8_t kFontNameDone = 99;
  static constexpr std::uint8_t kAlternateNicknameDone = 199;
  static constexpr std::uint8_t kComputerCoachDone = 123;

  // Which slider of `StrategySliders` carries which setting of the game-plan window, shared
  // by the window, the computer coach and the play engine.
  // "Off Adjustments": Fastbreak, Drive, Inside, Outside, Three, and Crash Boards (15).
  static constexpr int kFastbreakLevel = 0;
  static constexpr int kDriveLevel = 1;
  static constexpr int kInsideLevel = 2;
  static constexpr int kOutsideLevel = 3;
  static constexpr int kThreeLevel = 4;
  // "Def Coverages": Off, Loose, Tight, Deny, Foul.
  static constexpr int kOffCoverageLevel = 5;
  static constexpr int kLooseCoverageLevel = 6;
  static constexpr int kTightCoverageLevel = 7;
  static constexpr int kDenyCoverageLevel = 8;
  static constexpr int kFoulCoverageLevel = 9;
  // "Def Adjustments": Press/Trap, Inside Help, Outside Help, Use Zones, Double, and Crash Boards (16).
  static constexpr int kPressTrapLevel = 10;
  static constexpr int kInsideHelpLevel = 11;
  static constexpr int kOutsideHelpLevel = 12;
  static constexpr int kUseZonesLevel = 13;
  static constexpr int kDoubleLevel = 14;
  static constexpr int kOffenseCrashBoardsLevel = 15;
  static constexpr int kDefenseCrashBoardsLevel = 16;

  // The version mark a plan carries for a team of the given season.
  static std::int16_t VersionFor(int seasonYear) {
    return seasonYear < 2020 ? kVersionBefore2020 : kVersionFrom2020;
  }

  using PerPlan = std::array<std::uint8_t, kPlans>;
  using PerSlotPerPlan = std::array<PerPlan, kRosterSlots>;  // [s-1][p]: roster slot s, plan p
  using PerSlot = std::array<std::uint8_t, kRosterSlots>;    // [s-1]

  std::int16_t VersionMarker = 0;
  std::int16_t ExportTeamNumber = 0;
  PerSlot ExportInactiveStatus{};
  std::int16_t Spare34 = 0;                   // entry 0 of the opponent list, never used
  std::array<std::int16_t, 10> OpponentTeams{};  // [p-1]: the opponent of plan p; 0 = none
  // [v-1][g-1][k-1]: the roster slot whose rotation grid holds v at slice g, column k.
  std::array<std::array<std::array<std::uint8_t, 5>, 20>, 5> RotationSlots{};
  // [d-1][p-1]: the roster slot at depth d of court position p.
  std::array<std::array<std::uint8_t, 5>, 6> DepthChartSlots{};
  std::array<PerSlot, 5> ExportOffensePreferences{};  // [k-1][s-1]
  // [k][p]: strategy slider k = 0..16 of plan p, 0..4. On file sliders 5..14 and 0..4 lie
  // at 736, slider 15 at 3211 and slider 16 at 3763.
  std::array<PerPlan, kSliders> StrategySliders{};
  PerSlotPerPlan CoverageInside{};  // 0 none, 1 "Off", 2 "Loose", 3 "Normal", 4 "Tight", 5 "Deny", 6 "Foul"
  PerSlotPerPlan CoverageOutside{};
  PerSlotPerPlan CoverageThree{};
  PerSlotPerPlan DoubleTeamInside{};  // 1 "Yes"
  PerSlotPerPlan DoubleTeamOutside{};
  PerSlotPerPlan DoubleTeamThree{};
  PerSlotPerPlan UsageLevels{};  // 0 "25%", 1 "50%", 2 "75%", 3 "100%"
  std::array<PerSlot, 10> ExportSpecialLineups{};  // [l-1][s-1]
  std::uint8_t OffenseSlidersMarker = 0;
  std::array<PerSlot, 5> ExportPlayablePositions{};  // [p-1][s-1]
  PerSlot ExportOnlyPlayInBlowouts{};
  PerSlot ExportDontPlayInBlowouts{};
  PerSlot ExportPreferredMinutes{};
  std::uint8_t Slider16Marker = 0;
  PerSlot ExportDontPlayInBlowoutsCopy{};
  PerSlot ExportDontPlayAtCrunchTime{};
  PerSlot ExportDontPlayWhenTired{};
  std::uint8_t ComputerMatchupsMarker = 0;
  std::uint8_t ComputerMatchups = 0;
  std::uint8_t OverallPaceMarker = 0;
  std::uint8_t OverallPace = 0;
  std::uint8_t CoachPhotoMarker = 0;
  std::string CoachPhotoFile;                      // 40
  std::uint8_t UniformFilesMarker = 0;
  std::array<std::string, 2> UniformFiles{};      // 50 each: [0] road, [1] home
  std::uint8_t DailyLineupsMarker = 0;
  std::uint8_t UseDailyLineups = 0;
  std::uint8_t ComputerGm = 0;  // 1 computer, 0 human general manager
  // [k-1][s-1]: daily-record entry k of roster slot s.
  std::array<std::array<std::int16_t, kRosterSlots>, 100> DailyInactiveDates{};
  std::uint8_t AlternateAbbreviationsMarker = 0;
  std::array<std::string, 3> AlternateAbbreviations{};  // 3 each
  std::uint8_t FightSongMarker = 0;
  std::string FightSongFile;  // 50
  std::uint8_t TeamSoundsMarker = 0;
  std::array<std::string, 10> OrganMusicFiles{};    // 50 each
  std::array<std::string, 10> TimeoutMusicFiles{};  // 50 each
  std::array<std::string, 10> DefenseChantFiles{};  // 50 each
  std::uint8_t FontNameMarker = 0;
  std::string FontName;  // 30
  std::uint8_t AlternateNicknameMarker = 0;
  std::string AlternateNickname;  // 20
  std::string CoachEmail;         // 40
  std::uint8_t ComputerCoachMarker = 0;
  std::uint8_t ComputerCoach = 0;  // 1 computer, 0 human coach
  std::uint8_t CoachingResetPending = 0;
  std::string Spare11671;  // 1000
  std::string Spare12671;  // 1000

  // The plan in force against a team: the lowest plan 1..10 naming it, else plan 0.
  int PlanAgainst(int opposingTeam) const;

  template <class IO>
  void Fields(IO& io) {
    static constexpr const char* kSliderNames[kSliders] = {
        "StrategySlider0",  "StrategySlider1",  "StrategySlider2",  "StrategySlider3",  "StrategySlider4",
        "StrategySlider5",  "StrategySlider6",  "StrategySlider7",  "StrategySlider8",  "StrategySlider9",
        "StrategySlider10", "StrategySlider11", "StrategySlider12", "StrategySlider13", "StrategySlider14",
        "StrategySlider15", "StrategySlider16"};
    io("VersionMarker", VersionMarker);
    io("ExportTeamNumber", ExportTeamNumber);
    io("ExportInactiveStatus", ExportInactiveStatus);
    io("Spare34", Spare34);
    io("OpponentTeams", OpponentTeams);
    io("RotationSlots", RotationSlots);
    io("DepthChartSlots", DepthChartSlots);
    io("ExportOffensePreferences", ExportOffensePreferences);
    for (int k = 5; k <= 14; ++k) io(kSliderNames[k], StrategySliders[k]);
    for (int k = 0; k <= 4; ++k) io(kSliderNames[k], StrategySliders[k]);
    io("CoverageInside", CoverageInside);
    io("CoverageOutside", CoverageOutside);
    io("CoverageThree", CoverageThree);
    io("DoubleTeamInside", DoubleTeamInside);
    io("DoubleTeamOutside", DoubleTeamOutside);
    io("DoubleTeamThree", DoubleTeamThree);
    io("UsageLevels", UsageLevels);
    io(kSliderNames[15], StrategySliders[15]);
    io("ExportSpecialLineups", ExportSpecialLineups);
    io("OffenseSlidersMarker", OffenseSlidersMarker);
    io("ExportPlayablePositions", ExportPlayablePositions);
    io("ExportOnlyPlayInBlowouts", ExportOnlyPlayInBlowouts);
    io("ExportDontPlayInBlowouts", ExportDontPlayInBlowouts);
    io("ExportPreferredMinutes", ExportPreferredMinutes);
    io(kSliderNames[16], StrategySliders[16]);
    io("Slider16Marker", Slider16Marker);
    io("ExportDontPlayInBlowoutsCopy", ExportDontPlayInBlowoutsCopy);
    io("ExportDontPlayAtCrunchTime", ExportDontPlayAtCrunchTime);
    io("ExportDontPlayWhenTired", ExportDontPlayWhenTired);
    io("ComputerMatchupsMarker", ComputerMatchupsMarker);
    io("ComputerMatchups", ComputerMatchups);
    io("OverallPaceMarker", OverallPaceMarker);
    io("OverallPace", OverallPace);
    io("CoachPhotoMarker", CoachPhotoMarker);
    io.text("CoachPhotoFile", CoachPhotoFile, 40);
    io("UniformFilesMarker", UniformFilesMarker);
    io.text("UniformFiles", UniformFiles, 50);
    io("DailyLineupsMarker", DailyLineupsMarker);
    io("UseDailyLineups", UseDailyLineups);
    io("ComputerGm", ComputerGm);
    io("DailyInactiveDates", DailyInactiveDates);
    io("AlternateAbbreviationsMarker", AlternateAbbreviationsMarker);
    io.text("AlternateAbbreviations", AlternateAbbreviations, 3);
    io("FightSongMarker", FightSongMarker);
    io.text("FightSongFile", FightSongFile, 50);
    io("TeamSoundsMarker", TeamSoundsMarker);
    io.text("OrganMusicFiles", OrganMusicFiles, 50);
    io.text("TimeoutMusicFiles", TimeoutMusicFiles, 50);
    io.text("DefenseChantFiles", DefenseChantFiles, 50);
    io("FontNameMarker", FontNameMarker);
    io.text("FontName", FontName, 30);
    io("AlternateNicknameMarker", AlternateNicknameMarker);
    io.text("AlternateNickname", AlternateNickname, 20);
    io.text("CoachEmail", CoachEmail, 40);
    io("ComputerCoachMarker", ComputerCoachMarker);
    io("ComputerCoach", ComputerCoach);
    io("CoachingResetPending", CoachingResetPending);
    io.text("Spare11671", Spare11671, 1000);
    io.text("Spare12671", Spare12671, 1000);
  }
};

}  // namespace zo
