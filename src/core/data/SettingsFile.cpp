/*
 * Loads, repairs and saves the fixed-length settings record, and fills the settings values that
 * are not stored. LoadSetup reads the file or starts from blanks, gives defaults to the preference
 * groups whose marker byte does not match, loads the recent league when asked, rewrites the
 * built-in boards and reports, and then saves. ReloadSettingsRecord repeats the record part
 * without writing the file or changing the active league folder. The helpers meet in
 * SettingsRecord, whose markers remember which groups have had their defaults.
 */
#include "data/SettingsFile.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <system_error>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/SoundTable.h"
#include "data/FictionNames.h"

namespace zo {

namespace {

using Bytes = std::uint8_t;

// A record that fails these tests was damaged; its preferences are all given again.
bool Damaged(const SettingsRecord& r) {
  // The defaults given later stay inside these limits (speed 10, conference columns 0 and 1), so a
  // record that has just received them passes the test at the next load. A default raised above a
  // limit here would wipe all preferences at each start.
  return r.NarratorSpeed > 20 || r.StandingsConference[0] > 1 || r.StandingsConference[1] > 1;
}

// Tests and sets in one step: the first call returns true and stores the value, and later calls
// return false until the marker differs again. Changing a group's marker value in the code
// therefore gives every user that group's defaults once more, over their own choices.
bool Unmarked(std::uint8_t& marker, std::uint8_t value) {
  if (marker == value) return false;
  marker = value;
  return true;
}

// The values for ordinary widths are all written first, and the narrow-screen block at the end
// then overrides some of them, so that block has to stay last. At 1920 pixels the half-court grid
// also shows field goals; at 1900 it does not.
void SetRosterGridDefaults(SettingsRecord& r, int w) {
  r.RosterGridFontHalfCourt = 2;
  r.RosterGridFontFullCourt = 2;
  r.RosterGridPositionHalf = 1;
  r.RosterGridPositionFull = 1;
  r.RosterGridFatigueHalf = 1;
  r.RosterGridFatigueFull = 1;
  r.RosterGridMinutesHalf = 1;
  r.RosterGridMinutesFull = 0;
  r.RosterGridFieldGoalsHalf = w > 1900 ? 1 : 0;
  r.RosterGridFieldGoalsFull = 0;
  r.RosterGridThreesHalf = 0;
  r.RosterGridThreesFull = 0;
  r.RosterGridFreeThrowsHalf = 0;
  r.RosterGridFreeThrowsFull = 0;
  r.RosterGridReboundsHalf = 1;
  r.RosterGridReboundsFull = 1;
  r.RosterGridAssistsHalf = 1;
  r.RosterGridAssistsFull = 1;
  r.RosterGridStealsHalf = 0;
  r.RosterGridStealsFull = 0;
  r.RosterGridBlocksHalf = 0;
  r.RosterGridBlocksFull = 0;
  r.RosterGridTurnoversHalf = 0;
  r.RosterGridTurnoversFull = 0;
  r.RosterGridFoulsHalf = 1;
  r.RosterGridFoulsFull = 1;
  r.RosterGridPointsHalf = 1;
  r.RosterGridPointsFull = 1;
  if (w < 1100) {
    // A narrow screen: a larger font and fewer columns.
    r.RosterGridFontHalfCourt = 3;
    // Of the columns switched on above, position and fatigue stay in both views and minutes in the
    // half-court view.
    for (Bytes* v : {&r.RosterGridReboundsHalf, &r.RosterGridReboundsFull, &r.RosterGridAssistsHalf,
                     &r.RosterGridAssistsFull, &r.RosterGridFoulsHalf, &r.RosterGridFoulsFull,
                     &r.RosterGridPointsHalf, &r.RosterGridPointsFull, &r.RosterGridFieldGoalsHalf,
                     &r.RosterGridFieldGoalsFull, &r.RosterGridFreeThrowsHalf, &r.RosterGridFreeThrowsFull})
      *v = 0;
  }
}

void SetFrontPageDefaults(SettingsRecord& r, int w) {
  // The size does not grow steadily with the width: 1000 pixels give 8, 1200 give 9, 1500 give 8,
  // 1800 give 9 and 1920 give 10. The test for 1100 has to come before the one for 1300, which
  // would otherwise catch the narrowest screens as well.
  int size = 8;
  if (w > 1900) size = 10;
  else if (w > 1700) size = 9;
  else if (w < 1100) size = 8;
  else if (w < 1300) size = 9;
  r.OpeningFontSize = static_cast<Bytes>(size > 10 ? 10 : size);
  if (w > 1900) {
    r.OpeningScoringLeaders = 2;
    r.OpeningSecondaryLeaders = 1;
    r.OpeningTeamLeaders = 2;
  } else if (w > 1700) {
    r.OpeningScoringLeaders = 1;
    r.OpeningSecondaryLeaders = 1;
    r.OpeningTeamLeaders = 1;
  } else {
    r.OpeningScoringLeaders = 1;
    r.OpeningSecondaryLeaders = 0;
    r.OpeningTeamLeaders = 0;
  }
}

// Every group of preferences whose marker is not set gets its defaults, in this order (a
// later group may overwrite what an earlier one wrote); the checks always run.
void ApplySettingsDefaults(Settings& settings, League& league) {
  // A blank-filled record holds byte 32 in its markers. No marker value used below equals 32, so
  // such a record gets the defaults of every group. A new group needs a value other than 32 for
  // the same reason.
  SettingsRecord& r = settings.SettingsRecord;
  const int w = settings.ScreenWidth;
  // Edition 2025 gives 25. The narrator and sound volume groups use this as their marker, so a new
  // edition year resets them while the other groups keep what the user chose.
  const auto editionMark = static_cast<Bytes>(settings.EditionYear - 2000);

  if (Unmarked(r.TransitionsMarker, 123)) r.FullCourtTransitions = 1;
  if (Unmarked(r.ClickToShootTeamsMarker, 123)) r.ClickToShootTeams = 1;
  if (Unmarked(r.ShooterCardMarker, 123)) r.ShooterCard = 1;
  if (Unmarked(r.ChatNarrationMarker, 99)) r.NarrateChatMessages = 1;
  if (Unmarked(r.TeamPaceMarker, 99)) r.DisplayTeamPace = 1;
  if (Unmarked(r.LeaderBoardTabMarker, 99)) r.LeaderBoardTab = 0;
  if (Unmarked(r.DateSuffixMarker, 199)) r.InstallRemoveDateSuffix = 1;
  if (Unmarked(r.ClickToShootMarker, 199)) r.ClickToShoot = 1;
  // This has to run before the timeout group below, which writes its own names over row 23 of the
  // sound table.
  if (Unmarked(r.SoundTableMarker, 170)) SetDefaultSoundTable(r);
  if (r.RecapFileType > 1) r.RecapFileType = 0;
  if (Unmarked(r.ScreenNameMarker, 99)) r.ScreenName = "MyName";
  // Checked whether or not the marker was set, so a name the user has emptied is filled in again
  // at the next load.
  if (TrimView(r.ScreenName).empty()) r.ScreenName = "MyName";
  if (Unmarked(r.FightSongMarker, 77)) {
    r.FightSongPostGame = 0;
    r.FightSongPreGame = 0;
    r.FightSongSeconds = 5;
  }
  if (Unmarked(r.OpenSlotsMarker, 99)) r.OrganizerOpenSlots = 0;
  if (Unmarked(r.TimeoutSoundsMarker, 199)) {
    r.TimeoutVolume = 30;
    // The five cheers repeat through the slots: slots 0 to 4 get numbers 1 to 5, and slot 5 starts
    // again at 1.
    for (int s = 0; s < kSoundSlots; ++s) r.SoundFile(23, s) = "ZPC Short Cheer " + std::to_string(s % 5 + 1);
  }
  if (Unmarked(r.ScoreboardMarker, 199)) {
    r.ScoreboardStyle = 0;
    r.ScoreboardTeamNames = 2;
  }
  if (Unmarked(r.DraftFiltersMarker, 199)) {
    r.DraftMaxAgeFilter = 0;
    r.DraftMinMinutesFilter = 0;
    r.DraftMinGamesFilter = 0;
    r.DraftMinMinutesPerGameFilter = 0.0;
    r.DraftMinRatingFilter = 0;
  }
  if (Unmarked(r.DatabaseFiltersMarker, 33)) {
    r.DatabaseMinimumStat = 0;
    r.DatabaseMinimumMinutes = 0;
    r.DatabaseMinimumGames = 0;
    r.DatabaseMinAssistsPerGame = 0.0;
    r.DatabaseMinPointsPerGame = 0.0;
    r.DatabaseMinReboundsPerGame = 0.0;
    r.DatabaseMinMinutesPerGame = 0.0;
    r.DatabaseMinBlocksPerGame = 0.0;
    r.DatabaseMinStealsPerGame = 0.0;
  }
  if (Unmarked(r.IconColorsMarker, 99)) r.IconColors = 0;
  if (Unmarked(r.StandingsNameMarker, 99)) r.StandingsTeamName = 0;
  if (Unmarked(r.OpeningScreenMarker, 199)) r.OpeningScreen = 0;
  if (Unmarked(r.ChalkboardMarker, 44)) {
    r.VideoChalkboard = 1;
    r.ChalkboardSpeed = 10;
    r.ChalkboardMorphSpeed = 2;
    r.ChalkboardPause = 1;
    r.FullCourtGreenBall = 1;
  }
  if (Unmarked(r.CourtIconsMarker, 199)) {
    r.FullCourtIcons = 3;
    r.FullCourtIconFallback = 0;
    r.ChalkboardIcons = 3;
    r.ChalkboardIconFallback = 0;
  }
  if (Unmarked(r.AnthemMarker, 99)) r.NationalAnthem = 1;
  if (Unmarked(r.RosterShowAllMarker, 99)) r.RosterShowAllPlayers = 1;
  if (Unmarked(r.StarPlayerMarker, 99)) {
    r.StarPlayerLeft = 0;
    r.StarPlayerTop = 0;
    r.NotablesPause = 3;
  }
  if (Unmarked(r.AutoBoxMarker, 99)) r.AutoBoxAfterGame = 1;
  if (Unmarked(r.ArenaIconMarker, 199)) r.ArenaIcon = 1;
  if (Unmarked(r.DefensePhotosMarker, 199)) {
    r.DefensePhotosJumpBall = 1;
    r.DefensePhotosDeadBalls = 0;
  }
  if (Unmarked(r.EncyclopediaMaxMarker, 77)) r.EncyclopediaMaxRecords = 3;
  if (r.ScheduledGamesTab > 2) r.ScheduledGamesTab = 0;
  // On a blank record this zero is only temporary, since the play-by-play font group further down
  // sets the speed to 10.
  if (r.BallSpeed > 20) r.BallSpeed = 0;
  if (Unmarked(r.RosterPhotosMarker, 111)) r.RosterShowPhotos = 1;
  if (Unmarked(r.NameLengthMarker, 111)) r.NameLength = {12, 12};
  if (Unmarked(r.UniformPhotoMarker, 123)) r.UniformInsteadOfPhoto = 0;
  if (Unmarked(r.GreenBallMarker, 99)) r.HalfCourtGreenBall = 1;
  if (Unmarked(r.BenchScreenMarker, 111)) {
    r.BenchScreenAlways = 0;
    r.BenchScreenTiredPlayers = 0;
    r.BenchScreenPeriodStart = 1;
    r.BenchScreenLastPeriod = 0;
    r.BenchScreenLastTwoMinutes = 1;
  }
  if (Unmarked(r.AdditionalStatsMarker, 99)) r.RosterAdditionalStats = 2;
  if (Unmarked(r.BackcourtClickMarker, 99)) {
    r.BackcourtClickEarly = 0;
    r.BackcourtClickLastPeriod = 2;
  }
  if (Unmarked(r.GenericPhotoMarker, 111)) r.GenericPhoto = 0;
  if (Unmarked(r.RosterColorsMarker, 99)) r.RosterDisplayColors = 1;
  if (Unmarked(r.SpareFlagMarker, 99)) r.SpareFlag = 1;
  if (Unmarked(r.PlayerCardMarker, 111)) {
    r.PlayerCardSeasons = 0;
    r.PlayerCardEncyclopedia = 1;
  }
  if (Unmarked(r.DefensivePositioningMarker, 66)) r.DefensivePositioning = 0;
  if (Unmarked(r.CourtSizeMarker, 99)) r.CourtSize = 1;
  if (Unmarked(r.PhraseVarietyMarker, 111)) r.PhraseVariety = 2;
  // The marker value here is 0, so a zero byte counts as already marked, while a blank one (32)
  // does not.
  if (Unmarked(r.NarratorVoiceMarker, 0)) r.NarratorVoice = 0;
  if (Unmarked(r.LeaderPictureMarker, 187)) r.OpeningLeaderPicture = 0;
  if (Unmarked(r.RosterSortMarker, 123)) {
    r.RosterTab = 0;
    r.RosterSortColumn.fill(1);
    r.RosterSortOrder.fill(1);
  }
  // Marked with the edition, so the narrator choices return to these values once per edition year.
  if (Unmarked(r.NarratorMarker, editionMark)) {
    r.NarratorStartingLineups = 1;
    r.NarrateLineupChanges = 0;
    r.NarratePeriodScores = 0;
    r.NarrateScoring = 0;
    r.NarrateAssists = 0;
    r.NarrateFullPlayByPlay = 0;
    r.NarrateShotResults = 1;
    r.NarrateTurnovers = 1;
    r.NarrateRebounds = 1;
    r.NarrateFouls = 1;
    r.NarrateMiscEvents = 1;
    r.NarratorSpeed = 10;
    r.Narrator = 1;
    r.NarratorVolume = 100;
  }
  if (Unmarked(r.DatabaseSortMarker, 99)) {
    // Reports count from 1, so entry 0 of both arrays is left as it is.
    for (int report = 1; report <= 100; ++report) {
      r.DatabaseSortColumn[report] = 1;
      r.DatabaseSortOrder[report] = 2;
    }
  }
  if (Unmarked(r.PlayByPlayLineupsMarker, 33)) r.PlayByPlayStartingLineups = 1;
  if (Unmarked(r.StandingsColumnsMarker, 55)) {
    r.StandingsHomeRoad = {1, 1};
    r.StandingsDivision = {1, 1};
    r.StandingsConference = {0, 1};
    r.StandingsReboundsAssists = {0, 1};
    r.StandingsStealsBlocksTurnovers = {0, 1};
    r.StandingsPointsPerGame = {1, 1};
    r.StandingsPointsPer100 = {0, 1};
  }
  if (Unmarked(r.PhotoSizeMarker, 111)) {
    r.PhotoSizeHalfCourt = 0;
    r.PhotoSizeFullCourt = 0;
  }
  if (Unmarked(r.PlayerFontMarker, 111)) {
    r.PlayerFontHalfCourt = 2;
    r.PlayerFontFullCourt = 2;
  }
  if (Unmarked(r.GameScreenTabMarker, 99)) r.GameScreenTab = 3;
  if (Unmarked(r.GameLogOrderMarker, 123)) r.GameLogOrder = 0;
  if (Unmarked(r.LockPlayerDisplaysMarker, 99)) r.LockPlayerDisplays = 0;
  // These bands last only in a record whose first-run marker is already set; otherwise the
  // first-run group below fills all of them with 3 and then puts 10 in three places.
  if (Unmarked(r.PlayCallFrequencyMarker, 99)) {
    r.PlayCallFrequency[0] = {2, 2, 2, 3, 10};
    r.PlayCallFrequency[1] = {2, 2, 2, 5, 10};
    r.PlayCallFrequency[2] = {2, 10, 2, 10, 10};
  }
  if (Unmarked(r.CourtSideMarker, 25)) {
    r.CourtSide = 0;
    r.PlayCallSide = 1;
  }
  if (Unmarked(r.RosterGridMarker, 33)) SetRosterGridDefaults(r, w);
  if (Unmarked(r.OpeningFontMarker, 211)) SetFrontPageDefaults(r, w);
  if (Unmarked(r.GameStatsMarker, 22)) r.GameStatsInPlayByPlay = 1;
  // These four switches have no marker: any value above 1, such as a blank byte, is read as on.
  for (Bytes* v : {&r.AutoSubWhenTired, &r.AutoSubInFoulTrouble, &r.AutoSubRotationGrid, &r.DisplayTeamRatings})
    if (*v > 1) *v = 1;
  if (Unmarked(r.ReportStyleMarker, 99)) {
    r.ReportStyle = 1;
    r.BoxReportStyle = 0;
  }
  // This replaces the league folder that the caller had already set. ReloadSettingsRecord saves
  // and restores the folder around the call for that reason; LoadSetup goes on with the replaced
  // one.
  if (Unmarked(r.FirstRunMarker, 77)) {
    league.LeagueFolder = SeasonsFolder();
    r.LeaderBoardNumber = 1;
    r.PlayerReportNumber = 1;
    for (auto& band : r.PlayCallFrequency) band.fill(3);
    r.PlayCallFrequencyAt(2, 3) = 10;
    r.PlayCallFrequencyAt(4, 3) = 10;
    r.PlayCallFrequencyAt(5, 3) = 10;
  }
  if (Unmarked(r.ReportFontMarker, 99)) r.ReportViewerFontSize = 12;
  if (Unmarked(r.PlayByPlayIconsMarker, 111)) {
    r.PlayByPlayIcons = 1;
    r.PlayByPlaySpeed = 25;
  }
  if (Unmarked(r.BoxColumnsMarker, 123)) {
    r.BoxPlusMinus = 1;
    r.BoxGameScore = 1;
    r.BoxScoringPlays = 1;
  }
  // The range checks come after the group that sets the speed to 25, so they act on values kept
  // from the file. A speed out of range becomes 20, not the group's 25.
  if (r.PlayByPlaySpeed < 0 || r.PlayByPlaySpeed > 100) r.PlayByPlaySpeed = 20;
  if (r.PlayByPlayPause < 0) r.PlayByPlayPause = 0;
  // The two ends are treated differently: a negative pause becomes 0, but one above 10 falls back
  // to 3 rather than to the limit.
  if (r.PlayByPlayPause > 10) r.PlayByPlayPause = 3;
  // Only the two help modes are ever stored; a blank-filled file (a first start's) holds a
  // blank here, which would leave the play grid with the players' names alone under its heading.
  if (r.PlayCallHelpMode != 1 && r.PlayCallHelpMode != 2) r.PlayCallHelpMode = 1;
  if (r.ViewComputerGames > 1) r.ViewComputerGames = 0;
  if (r.PlayByPlayStyle > 1) r.PlayByPlayStyle = 0;
  // The program never changes its current folder, so a league folder that is still blank
  // becomes the folder the leagues live in.
  if (TrimView(league.LeagueFolder).empty()) league.LeagueFolder = SeasonsFolder();
  if (Unmarked(r.DraftViewMarker, 33)) {
    r.DraftView = 0;
    r.DraftPositionFilter = 0;
    r.DraftShowSalary = 0;
    r.DraftShowTendex = 0;
    r.DraftShowPer = 0;
    r.DraftShowRating = 1;
    r.Reserved13293 = 0;
    r.Reserved13297 = 0;
  }
  if (r.CurrentEncyclopedia < 1 || r.CurrentEncyclopedia > 10) r.CurrentEncyclopedia = 1;
  if (Unmarked(r.EncyclopediaNamesMarker, 44)) {
    // The array counts from 0 and the encyclopedias from 1: number 1 has the bare name in entry 0,
    // and number 2 has the suffix 2 in entry 1.
    r.EncyclopediaNames[0] = "DEvuduvazuvadu";
    for (int k = 2; k <= 10; ++k) r.EncyclopediaNames[k - 1] = "DEvuduvazuvadu " + std::to_string(k);
  }
  if (Unmarked(r.PlayByPlayFontMarker, 22)) {
    r.PlayByPlayFontSize = 2;
    r.PlayByPlayFontBold = 1;
    r.BallMovement = 1;
    r.BallSpeed = 10;
  }
  // Like the narrator group, this one is marked with the edition, so all volumes go back to 100
  // once per edition year.
  if (Unmarked(r.SoundVolumesMarker, editionMark)) {
    r.SoundEffects = 1;
    r.CrowdReactionVolume = 100;
    r.CourtSoundVolume = 100;
    r.WhistleVolume = 100;
    r.HornVolume = 100;
    r.CrowdBackgroundVolume = 100;
  }
}

// Writes the listed values into consecutive columns and leaves the rest of the report alone: {265,
// 300} from column 1 changes columns 1 and 2 only. A shorter list therefore needs the columns
// behind it cleared by the caller.
void SetColumns(SettingsRecord& r, int report, int firstColumn, std::initializer_list<int> values) {
  int c = firstColumn;
  for (int v : values) r.PlayerReportColumn(report, c++) = static_cast<std::int16_t>(v);
}
// Fills both end columns and those between with rising numbers: columns 1 to 16 from 30 receive 30
// to 45.
void SetColumnRun(SettingsRecord& r, int report, int firstColumn, int lastColumn, int firstValue) {
  for (int c = firstColumn; c <= lastColumn; ++c)
    r.PlayerReportColumn(report, c) = static_cast<std::int16_t>(firstValue + c - firstColumn);
}
// The same rising run for a leader board: columns 2 to 20 from 51 receive 51 to 69.
void SetBoardRun(SettingsRecord& r, int board, int firstColumn, int lastColumn, int firstValue) {
  for (int c = firstColumn; c <= lastColumn; ++c)
    r.LeaderBoardColumn(board, c) = static_cast<std::int16_t>(firstValue + c - firstColumn);
}

// The custom leader boards are checked; the built-in boards and reports are written anew.
void RepairReportsAndBoards(SettingsRecord& r) {
  // Play-call frequencies end at 10, and a larger value is cut to 10 rather than reset.
  for (auto& band : r.PlayCallFrequency)
    for (auto& v : band)
      if (v > 10) v = 10;

  // Board 7 is checked here along with the custom ones, and further down it gets its built-in name
  // and columns 1 to 20. Its columns 21 to 45 keep what this check leaves in them.
  for (int b = 7; b <= 50; ++b) {
    if (Len(RTrim(r.LeaderBoardNames[b])) < 3) r.LeaderBoardNames[b] = "Custom";
    // Column numbers run from 0 to 300, and 0 replaces anything outside that range.
    for (int c = 2; c <= 45; ++c) {
      std::int16_t& v = r.LeaderBoardColumn(b, c);
      if (v > 300 || v < 0) v = 0;
    }
  }

  static const int kBasic[] = {1,  3,  45, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                               20, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
  r.LeaderBoardNames[1] = "Basic";
  // 38 is the length of kBasic, and the loop after this one clears columns 39 to 45. A change to
  // the list has to change both bounds, or this loop reads past the array or leaves columns unset.
  for (int c = 1; c <= 38; ++c) r.LeaderBoardColumn(1, c) = static_cast<std::int16_t>(kBasic[c - 1]);
  for (int c = 39; c <= 45; ++c) r.LeaderBoardColumn(1, c) = 0;
  r.LeaderBoardNames[2] = "Per Game";
  SetBoardRun(r, 2, 1, 20, 30);
  r.LeaderBoardNames[3] = "Per 48 Minutes";
  // Column 1 takes 65 ahead of the run. The run from 51 reaches 65 again in column 16, so that
  // number stands on the board twice.
  r.LeaderBoardColumn(3, 1) = 65;
  SetBoardRun(r, 3, 2, 20, 51);
  r.LeaderBoardNames[4] = "At Home";
  SetBoardRun(r, 4, 1, 20, 90);
  r.LeaderBoardNames[5] = "On Road";
  SetBoardRun(r, 5, 1, 20, 110);
  r.LeaderBoardNames[6] = "High Games";
  SetBoardRun(r, 6, 1, 20, 70);
  r.LeaderBoardNames[7] = "Shooting";
  SetBoardRun(r, 7, 1, 20, 140);

  // Only the first 36 team slots can be chosen in the leader boards' team list.
  if (r.LeaderBoardTeam > 36) r.LeaderBoardTeam = 0;
  for (int b = 1; b <= 50; ++b)
    if (r.LeaderBoardSubList[b] > 10) r.LeaderBoardSubList[b] = 1;

  // The lists differ in length, so the columns are cleared first: report 2 sets 13 of them, and
  // without this columns 14 to 21 would show whatever the file held.
  for (int report = 1; report <= 7; ++report)
    for (int c = 1; c <= 21; ++c) r.PlayerReportColumn(report, c) = 0;
  r.PlayerReportNames[1] = "Expanded";
  SetColumns(r, 1, 1, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 16, 17, 18, 19, 20, 21, 22, 45});
  r.PlayerReportNames[2] = "Basic";
  SetColumns(r, 2, 1, {1, 3, 6, 9, 12, 13, 16, 17, 18, 19, 20, 22, 45});
  r.PlayerReportNames[3] = "Per Game";
  SetColumnRun(r, 3, 1, 16, 30);
  r.PlayerReportNames[4] = "Per 48 Minutes";
  SetColumnRun(r, 4, 1, 15, 51);
  r.PlayerReportNames[5] = "Home Games";
  SetColumnRun(r, 5, 1, 20, 90);
  r.PlayerReportNames[6] = "Road Games";
  SetColumnRun(r, 6, 1, 20, 110);
  r.PlayerReportNames[7] = "High Games";
  SetColumnRun(r, 7, 1, 16, 70);
  r.PlayerReportNames[8] = "Shooting";
  SetColumnRun(r, 8, 1, 20, 140);
  r.PlayerReportNames[9] = "Salary";
  SetColumns(r, 9, 1, {265, 300});
  if (Trim(r.PlayerReportNames[10]) == "Salary") {
    r.PlayerReportNames[10].clear();
    SetColumns(r, 10, 1, {0, 0});
  }
  r.PlayerReportNames[10] = "Ratings";
  for (int c = 1; c <= 25; ++c) r.PlayerReportColumn(10, c) = 0;
  // Two runs are used because 209 is left out: columns 1 to 9 receive 200 to 208, and columns 10
  // to 13 receive 210 to 213.
  SetColumnRun(r, 10, 1, 9, 200);
  SetColumnRun(r, 10, 10, 13, 210);
  r.PlayerReportNames[11] = "Real Vs Replay";
  for (int c = 1; c <= 25; ++c) r.PlayerReportColumn(11, c) = 0;
  SetColumnRun(r, 11, 1, 20, 301);
}

// The word's position is the rating, with index 0 empty; ratings 9 and 10 share one word.
void FillRatingWords(Settings& settings) {
  settings.RatingWords = {"",     "Very Poor", "Poor", "Fair",      "Below Average", "Average",
                          "Above Average", "Good", "Very Good", "Excellent", "Excellent"};
}

void FillConferenceStrengths(Settings& settings) {
  static const double kByYear[] = {
      0.482, 0.527, 0.45,  0.456, 0.542, 0.569, 0.576, 0.625, 0.604, 0.708,  // 1950s
      0.525, 0.608, 0.551, 0.557, 0.605, 0.62,  0.591, 0.611, 0.591, 0.575,  // 1960s
      0.395, 0.368, 0.465, 0.455, 0.528, 0.559, 0.468, 0.45,  0.444, 0.512,  // 1970s
      0.557, 0.538, 0.527, 0.538, 0.542, 0.534, 0.553, 0.549, 0.596, 0.456,  // 1980s
      0.467, 0.497, 0.525, 0.467, 0.434, 0.51,  0.576, 0.579, 0.548, 0.46,   // 1990s
      0.383, 0.448, 0.405, 0.367, 0.431, 0.44,  0.429, 0.427, 0.513, 0.453,  // 2000s
      0.42,  0.422, 0.418, 0.369, 0.369, 0.369, 0.369, 0.369, 0.389,         // 2010-2018
  };
  // The whole array is set to 0.5 first, so years before 1950 and after 2018 have an even value.
  // The 69 table entries then go in by position: entry 0 is 1950 and entry 68 is 2018. A new year
  // belongs at the end, without a gap.
  settings.ConferenceStrengths.fill(0.5);
  for (std::size_t i = 0; i < std::size(kByYear); ++i) settings.ConferenceStrengths[1950 + i] = kByYear[i];
}

void FillCrowdAmbienceSounds(Settings& settings, RandomSource& rng) {
  auto& s = settings.CrowdAmbienceSounds;
  for (int k = 0; k < 4; ++k) s[k] = "ZPC Crowd Quiet " + std::to_string(k + 1);
  s[4] = "ZPC Crowd Organ 1";
  s[5] = "ZPC Crowd Organ 2";
  s[6] = "ZPC Crowd Organ 3";
  // One number is drawn from the generator on each call, so slot 7 can differ between starts while
  // the other slots are fixed.
  int organ = rng.RandomNumber(2);
  s[7] = "ZPC Crowd Organ " + std::to_string(organ);
  s[8] = "ZPC Crowd Organ 5";
  s[9] = "ZPC Crowd PA 1";
  s[10] = "ZPC Crowd PA 2";
  s[11] = "ZPC Crowd PA 3";
  s[12] = "ZPC Crowd Rally Clap 1";
  s[13] = "ZPC Crowd Rally Clap 2";
}

}  // namespace

// The edition year is part of the name (2025 gives ZoSetup2025.dat), so each edition has its own
// file, and EditionYear has to be set before this is called.
std::filesystem::path SettingsFilePath(const Settings& settings) {
  return ProgramFolder() / ("ZoSetup" + std::to_string(settings.EditionYear) + ".dat");
}

// Writes a file of the full record length, so it passes the length test at the next load. A failed
// write comes out as a FileError, which LoadSetup turns into a message.
void BlankFillSettingsFile(const Settings& settings) {
  LineFileWriter().Blank(kSettingsRecordLength).Save(SettingsFilePath(settings));
}

// Works on a local record and moves it into the settings only after it has been read and tested,
// so a read that throws leaves the current settings in place. Missing, short or damaged files are
// replaced by blanks in memory, not on disk.
void ReloadSettingsRecord(Settings& settings, League& league) {
  const fs::path path = SettingsFilePath(settings);
  std::error_code ec;
  const auto length = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
  SettingsRecord record;
  // The record is reset before the blanks are decoded, so nothing from a damaged read is left in
  // it.
  auto blank = [&] {
    const std::vector<std::uint8_t> blanks(kSettingsRecordLength, ' ');
    record = SettingsRecord{};
    DecodeSettingsRecord(record, blanks.data(), blanks.size());
  };
  if (ec || length <= 1000) blank();
  else ReadSettingsRecord(path, record);
  if (Damaged(record)) blank();
  settings.SettingsRecord = std::move(record);
  // The defaults of a first run name no league: the active one stays.
  const std::string folder = league.LeagueFolder;
  ApplySettingsDefaults(settings, league);
  // Restored after the defaults, because both the first-run group and the check for a blank folder
  // may have set it to the seasons folder.
  league.LeagueFolder = folder;
  RepairReportsAndBoards(settings.SettingsRecord);
  FillConferenceStrengths(settings);
}

// The order matters: the edition year names the file, the recent leagues supply the folder, and
// the defaults fill in a blank folder before the league is opened. Failures caught on the way are
// returned as messages so that the program can still start. Without SetupLeague::Recent no league
// is read and the settings are not saved.
std::vector<std::string> LoadSetup(Settings& settings, League& league, FictionNameLists& fictionNames,
                                   RandomSource& rng, SetupLeague which) {
  std::vector<std::string> problems;

  settings.EditionYear = 2025;
  LoadDataDrive(settings);
  if (std::string passedOver = LoadRecentLeagues(settings, league); !passedOver.empty())
    problems.push_back(std::move(passedOver));
  LoadFictionNameLists(fictionNames);

  // A missing or short file holds no preferences: start from a blank record. When not even
  // the blank file can be written (a full disk), the blank record is kept in memory only.
  fs::path path = SettingsFilePath(settings);
  std::error_code ec;
  auto length = fs::exists(path, ec) ? fs::file_size(path, ec) : 0;
  bool blankInMemory = false;
  // A failed write sets blankInMemory, and from then on the read below decodes blanks instead of
  // going back to a file that may be missing or damaged.
  auto blankFill = [&] {
    try {
      BlankFillSettingsFile(settings);
    } catch (const FileError& e) {
      problems.push_back(std::string("The settings file could not be written: ") + e.what());
      blankInMemory = true;
    }
  };
  auto read = [&] {
    if (blankInMemory) {
      const std::vector<std::uint8_t> blank(kSettingsRecordLength, ' ');
      settings.SettingsRecord = SettingsRecord{};
      DecodeSettingsRecord(settings.SettingsRecord, blank.data(), blank.size());
    } else {
      ReadSettingsRecord(SettingsFilePath(settings), settings.SettingsRecord);
    }
  };
  // A file of 1000 bytes or fewer counts as holding no preferences, just like a missing one or one
  // whose size cannot be read.
  if (ec || length <= 1000) blankFill();
  read();
  // The test is made once and not repeated after the blank fill, so there is no loop; the defaults
  // that follow bring the blank values into range.
  if (Damaged(settings.SettingsRecord)) {
    blankFill();
    read();
  }

  ApplySettingsDefaults(settings, league);
  FillRatingWords(settings);
  // Entry 0 is empty in both lists because positions count from 1, point guard, to 5, center.
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};

  if (which == SetupLeague::Recent) {
    // A save the program was stopped in is finished before the league is read.
    if (std::string note = OpenLeagueFolder(league.LeagueFolder); !note.empty()) problems.push_back(std::move(note));
    auto loaded = LoadLeague(settings, league);
    if (!loaded.message.empty()) problems.push_back(loaded.message);
  }

  // This comes before the save, so the repaired boards and rewritten reports reach the file too.
  RepairReportsAndBoards(settings.SettingsRecord);
  FillConferenceStrengths(settings);
  // When no league was loaded, the markers and defaults set above stay in memory, and the next
  // load works them out again from the file.
  if (which == SetupLeague::Recent) {
    try {
      SaveSetup(settings, league);
    } catch (const FileError& e) {
      problems.push_back(std::string("The settings could not be saved: ") + e.what());
    }
  }
  FillCrowdAmbienceSounds(settings, rng);
  return problems;
}

// Takes the settings by non-const reference because the active league folder is first copied into
// the record. The encoded record must be no longer than kSettingsRecordLength, since it is copied
// into a buffer of exactly that size.
void SaveSetup(Settings& settings, const League& league) {
  settings.SettingsRecord.LeagueFolder = league.LeagueFolder;
  auto record = EncodeRecord(settings.SettingsRecord);
  // The rest of the slot carries nothing; it is kept blank like a new file.
  std::string bytes(kSettingsRecordLength, ' ');
  std::copy(record.begin(), record.end(), bytes.begin());
  SaveWholeFileIfChanged(SettingsFilePath(settings), bytes);
}

}  // namespace zo
