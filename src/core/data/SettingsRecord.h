#pragma once
// The user's preferences: record 1 of the settings file, 30000-byte slot, 21298 bytes of its own.
// Every field sits at a fixed byte offset; the layout test checks each one. Marker fields hold
// a fixed value once the loader has given their group its defaults (a blank byte, 32, is
// never a marker value), so a group added later is defaulted once in an older file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zo {

// The slot length of the settings file and the record's own bytes.
inline constexpr std::size_t kSettingsRecordLength = 30000;
inline constexpr std::size_t kSettingsRecordBytes = 21298;

// Sound events and slots of `SoundFiles`.
inline constexpr int kSoundEvents = 26;
inline constexpr int kSoundSlots = 10;

struct SettingsRecord {
  std::array<std::uint8_t, 68> ReservedText{};  // reserved: kept as read
  std::uint8_t RosterShowAllMarker = 0;  // marker, 99
  std::uint8_t RosterShowAllPlayers = 0;  // 0/1: the roster window lists all players
  std::uint8_t FirstRunMarker = 0;  // marker, 77: the first-run defaults have been applied
  std::int16_t PlayByPlaySpeed = 0;  // play-by-play speed 0 (fast) to 100 (slow)
  std::string ExportDescription;  // the description typed for the last export of games
  std::uint8_t PlayerReportNumber = 0;  // the player report in use, 1 to 100
  std::int16_t DatabaseTeamFilter = 0;  // team filter of the player database, 0 to 36
  std::array<std::string, 101> PlayerReportNames;  // name of player report k (0 to 100)
  // [column - 1][report]: column c (1 to 25) of player report r (0 to 100): a statistic-category
  // number, 0 for an empty column
  std::array<std::array<std::int16_t, 101>, 25> PlayerReportColumns{};
  // [column][board]: column c (0 to 45) of leader board b (0 to 50): a statistic-category number 1
  // to 300, 0 for an empty column
  std::array<std::array<std::int16_t, 51>, 46> LeaderBoardColumns{};
  std::array<std::string, 51> LeaderBoardNames;  // name of leader board k (0 to 50)
  std::uint8_t LeaderBoardNumber = 0;  // the leader board in use, 1 to 50
  std::uint8_t LeaderStatSet = 0;  // 1 real statistics, 2 replay statistics
  std::uint8_t LeaderBoardTeam = 0;  // team filter of the leader boards, 0 to 36
  // per board b (0 to 50): length of the main list, 0 "None", 1 to 10 "Top 5" to "Top 50"
  std::array<std::uint8_t, 51> LeaderBoardMainList{};
  // per board b: length of the secondary list, same codes
  std::array<std::uint8_t, 51> LeaderBoardSubList{};
  // [time band - 1][period - 1]: how often a human coach is asked to call the play, in tenths (0
  // never to 10 always), for period p (1 to 4, 5 for overtime) and time band t; t = 1 "More Than 6
  // Minutes" left, 2 "Less Than 6 Minutes", 3 "Less Than 2 Minutes"
  std::array<std::array<std::uint8_t, 5>, 3> PlayCallFrequency{};
  std::uint8_t LeagueReportTeam = 0;  // team list of the league reports window, 0 to 36
  std::uint8_t LeagueReportKind = 0;  // report list of the league reports window, 0 or 1
  std::array<std::uint8_t, 4> Reserved13010{};  // reserved: kept as read
  std::int16_t PlayByPlayPause = 0;  // pause between plays in seconds, 0 to 10
  std::array<std::uint8_t, 3> Reserved13016{};  // reserved: kept as read
  // per board b: the average shown beside the main list, 0 "None", 1 "Scoring Average", 2 "Rebound
  // Average", 3 "Assist Average", 4 "Steal Average", 5 "Block Average"
  std::array<std::uint8_t, 51> LeaderBoardMainDisplay{};
  std::uint8_t PlayCallHelpMode = 0;  // the play-calling help shows 1 "Coverage" or 2 "Percentages"
  // 0/1 "View Computer vs Computer Plays": 0 plays a game of two computer coaches without display
  std::uint8_t ViewComputerGames = 0;
  std::array<std::uint8_t, 1> Reserved13072{};  // reserved: kept as read
  std::uint8_t PlayByPlayIcons = 0;  // 0/1 result icons in the play-by-play
  std::uint8_t PlayByPlayIconsMarker = 0;  // marker, 111
  std::uint8_t PlayByPlayStyle = 0;  // 0 "Long", 1 "Short(No Video)"
  std::uint8_t TeamColorPlayByPlay = 0;  // 0/1 play-by-play lines in team colours
  std::uint8_t BallMovement = 0;  // 0/1 half-court ball-movement animation
  std::uint8_t BallSpeed = 0;  // ball-movement speed 0 to 20
  std::array<std::uint8_t, 1> Reserved13079{};  // reserved: kept as read
  std::uint8_t PlayByPlayFontBold = 0;  // 0/1 play-by-play text in bold
  // 0 "Very Small" to 4 "Very Large"; the point size is the value plus 9
  std::uint8_t PlayByPlayFontSize = 0;
  std::uint8_t ComputerRunsBothOffenses = 0;  // 0/1 the computer calls both offenses
  std::uint8_t ComputerRunsBothDefenses = 0;  // 0/1 the computer calls both defenses
  std::uint8_t GameSetupOption = 0;  // a three-way choice 0 to 2 kept by the game set-up window
  std::array<std::uint8_t, 2> Reserved13085{};  // reserved: kept as read
  std::uint8_t OpeningFontSize = 0;  // index 0 to 15 of the front page's report font-size list
  std::uint8_t OpeningFontMarker = 0;  // marker, 211
  // which data the player labels on the court show: 0 "Ratings", 1 "Real", 2 "Replay", 3 "Game"
  // (statistics of the real season, the replay season or the current game)
  std::uint8_t CourtPlayerData = 0;
  std::uint8_t PlayerCardSize = 0;  // printed player cards: 0 small, 1 large
  std::uint8_t SoundEffects = 0;  // 0/1 sound effects on
  // how a report is shown: 0 "Traditional", in the report window; 1 "Document", the report file
  // opened with its associated program; 2 "Html", converted to a web page and opened
  std::uint8_t ReportStyle = 0;
  // edition year minus 1921 once the offer to install court graphics and sound effects has been
  // made for this edition
  std::uint8_t MediaInstallEdition = 0;
  // 0/1 automatic substitution of tired players for a human coach
  std::uint8_t AutoSubWhenTired = 0;
  std::uint8_t AutoSubInFoulTrouble = 0;  // 0/1 automatic substitution in foul trouble
  std::uint8_t AutoSubRotationGrid = 0;  // 0/1 automatic substitution by the rotation grid
  std::uint8_t GameStatsInPlayByPlay = 0;  // 0/1 game statistics in the play-by-play lines
  std::uint8_t GameStatsMarker = 0;  // marker, 22
  std::uint8_t DisplayTeamRatings = 0;  // 0/1 team ratings shown
  // edition year minus 1921 once the offer to install a season has been made for this edition
  std::uint8_t SeasonInstallEdition = 0;
  // division filter of the leader boards: 0 all teams, k division k
  std::uint8_t LeaderBoardDivision = 0;
  std::string LeaderHighlight;  // the highlight choice of the older leader boards window
  std::uint8_t LeaderBoardSecondary = 0;  // secondary list of the leader boards, 0 to 11
  std::uint8_t LeaderBoardPrimary = 0;  // primary list of the leader boards, 1 to 11
  std::uint8_t LeaderBoardDivisionMarker = 0;  // marker, 99, kept by the leader boards window
  std::array<std::uint8_t, 12> Reserved13108{};  // reserved: kept as read
  std::uint8_t FrontPageLeaderToggle = 0;  // front page: leaders or teams view, 0/1
  // team reports window: sort column of tab k (0 to 20)
  std::array<std::uint8_t, 21> TeamReportSortColumn{};
  std::array<std::uint8_t, 21> TeamReportSortOrder{};  // team reports window: sort order of tab k
  std::string NarrationFile;  // the narration phrase file in use
  std::array<std::uint8_t, 5> Reserved13213{};  // reserved: kept as read
  std::uint8_t GameScreenTab = 0;  // last tab shown on the game screen
  std::uint8_t CourtSideMarker = 0;  // marker, 25
  std::uint8_t CourtSide = 0;  // court display on the game screen: 0 "Left", 1 "Right"
  std::uint8_t PlayCallSide = 0;  // play-calling panel: 0 "Left", 1 "Right"
  std::uint8_t PlayCallFrequencyMarker = 0;  // marker, 99
  std::uint8_t GameLogOrder = 0;  // game logs: 0 "Newest to Oldest", 1 "Oldest To Newest"
  std::uint8_t GameLogOrderMarker = 0;  // marker, 123
  std::uint8_t LockPlayerDisplaysMarker = 0;  // marker, 99
  std::uint8_t LockPlayerDisplays = 0;  // 0/1 "Lock Player Display Locations"
  std::uint8_t PhotoSizeMarker = 0;  // marker, 111
  // player photo size on the half court: 0 "No Photos", 1 "Small", 2 "Medium", 3 "Large", 4 "Extra
  // Large"
  std::uint8_t PhotoSizeHalfCourt = 0;
  std::uint8_t PhotoSizeFullCourt = 0;  // the same on the full court
  std::uint8_t PlayerFontMarker = 0;  // marker, 111
  // size of the player labels on the half court, 0 "Very Small" to 4 "Very Large"
  std::uint8_t PlayerFontHalfCourt = 0;
  std::uint8_t PlayerFontFullCourt = 0;  // the same on the full court
  std::uint8_t PlayByPlayFontMarker = 0;  // marker, 22
  std::uint8_t StandingsColumnsMarker = 0;  // marker, 55
  // 0/1 home and road records shown in the standings: [0] on the front page, [1] in the standings
  // report
  std::array<std::uint8_t, 2> StandingsHomeRoad{};
  // the same for the division record; [1] is also called `ReportStandingsDivision`
  std::array<std::uint8_t, 2> StandingsDivision{};
  // the same for rebounds and assists per game
  std::array<std::uint8_t, 2> StandingsReboundsAssists{};
  // the same for steals, blocks and turnovers per game
  std::array<std::uint8_t, 2> StandingsStealsBlocksTurnovers{};
  std::array<std::uint8_t, 2> StandingsPointsPerGame{};  // the same for points per game
  std::array<std::uint8_t, 2> StandingsPointsPer100{};  // the same for points per 100 possessions
  // front page secondary leaders: 0 "Averages", 1 "Totals And Averages"
  std::uint8_t OpeningSecondaryLeaders = 0;
  // front page scoring leaders: 0 "Averages", 1 "Points + Averages", 2 "Complete Scoring"
  std::uint8_t OpeningScoringLeaders = 0;
  std::uint8_t OpeningTeamLeaders = 0;  // front page team leaders: 0 "Short", 1 "Medium", 2 "Long"
  std::uint8_t RosterSortMarker = 0;  // marker, 123
  std::array<std::uint8_t, 16> RosterSortColumn{};  // roster window: sort column of tab k (0 to 15)
  std::array<std::uint8_t, 16> RosterSortOrder{};  // roster window: sort order (1 or 2) of tab k
  std::uint8_t BoxColumnsMarker = 0;  // marker, 123
  std::uint8_t BoxPlusMinus = 0;  // 0/1 box scores show "Plus Minus"
  std::uint8_t BoxGameScore = 0;  // 0/1 box scores show "Game Score (GS)"
  std::uint8_t SoundVolumesMarker = 0;  // marker: the edition year minus 2000 (25 for edition 2025)
  std::uint8_t CourtSoundVolume = 0;  // volume 0 to 100 of the game-action sounds
  std::uint8_t CrowdReactionVolume = 0;  // volume 0 to 100 of the crowd reactions
  std::uint8_t WhistleVolume = 0;  // volume 0 to 100 of the referee whistle
  std::uint8_t HornVolume = 0;  // volume 0 to 100 of the horn
  std::uint8_t DraftViewMarker = 0;  // marker, 33
  std::uint8_t DraftPositionFilter = 0;  // draft window position filter, 0 "All Players" to 8
  std::uint8_t Reserved13293 = 0;
  std::uint8_t DraftView = 0;  // draft window display list, 0 to 5
  std::uint8_t DraftShowTendex = 0;  // 0/1 draft window "Tendex" column
  std::uint8_t DraftShowSalary = 0;  // 0/1 draft window "Salary" column
  std::uint8_t Reserved13297 = 0;
  std::uint8_t DraftShowRating = 0;  // 0/1 draft window overall-rating column
  std::uint8_t DraftShowPer = 0;  // 0/1 draft window "PER" column
  std::array<std::uint8_t, 2> Reserved13300{};  // reserved: kept as read
  // the encyclopedia in use, 1 to 10: index into `EncyclopediaNames`
  std::uint8_t CurrentEncyclopedia = 0;
  std::array<std::uint8_t, 200> Reserved13303{};  // reserved: kept as read
  std::uint8_t EncyclopediaNamesMarker = 0;  // marker, 44
  // 0/1 conference record shown in the standings: [0] front page, [1] standings report (also called
  // `ReportStandingsConference`)
  std::array<std::uint8_t, 2> StandingsConference{};
  std::uint8_t BoxScoringPlays = 0;  // 0/1 box scores show the "Scoring Plays"
  std::uint8_t ReportFontMarker = 0;  // marker, 99
  std::uint8_t ReportViewerFontSize = 0;  // font size of the report window
  std::uint8_t NarratorMarker = 0;  // marker: the edition year minus 2000
  // narrator reads the starting lineups: 0 "None", 1 "Short", 2 "Long"
  std::uint8_t NarratorStartingLineups = 0;
  std::uint8_t NarrateLineupChanges = 0;  // 0/1 narrator "Lineup Changes"
  std::uint8_t NarrateScoring = 0;  // 0/1 narrator "Scoring"
  std::uint8_t NarrateFouls = 0;  // 0/1 narrator "Fouls"
  std::uint8_t NarratePeriodScores = 0;  // 0/1 narrator "Period Scores"
  // 0/1 narrator "Misc Events (Change Poss, Injury, DQ, Techs)"
  std::uint8_t NarrateMiscEvents = 0;
  std::uint8_t NarrateFullPlayByPlay = 0;  // 0/1 narrator "Full Play-By-Play"
  std::array<std::uint8_t, 1> Reserved13517{};  // reserved: kept as read
  std::uint8_t NarratorSpeed = 0;  // narrator speed 0 (slow) to 20 (fast)
  std::uint8_t RosterTab = 0;  // last tab shown on the roster window
  std::string LeagueFolder;  // the active league folder at the last save
  std::uint8_t BoxScoreViewMarker = 0;  // marker, 222, kept by the graphic box score
  std::uint8_t BoxScoreView = 0;  // graphic box score view, 1 to 9
  std::uint8_t PlayByPlayLineupsMarker = 0;  // marker, 33
  // starting lineups in the play-by-play: 0 "None", 1 "Short", 2 "Long"
  std::uint8_t PlayByPlayStartingLineups = 0;
  std::uint8_t DatabaseSortMarker = 0;  // marker, 99
  // player database: sort column of report r (0 to 100)
  std::array<std::uint8_t, 101> DatabaseSortColumn{};
  std::array<std::uint8_t, 101> DatabaseSortOrder{};  // player database: sort order of report r
  std::uint8_t GameScreenTabMarker = 0;  // marker, 99
  std::uint8_t BoxScoreFontSize = 0;  // graphic box score font: 0 small, 1 medium, 2 large
  std::uint8_t LeaderPictureMarker = 0;  // marker, 187
  std::array<std::uint8_t, 1> Reserved13930{};  // reserved: kept as read
  std::int16_t NarratorVoice = 0;  // index of the speech voice in the system's voice list
  std::uint8_t NarratorVoiceMarker = 0;  // marker, 0
  std::uint8_t PhraseVarietyMarker = 0;  // marker, 111
  std::uint8_t PhraseVariety = 0;  // phrase-variety level of the narration
  std::uint8_t DefensivePositioningMarker = 0;  // marker, 66
  std::uint8_t DefensivePositioning = 0;  // 0/1 "Display Defensive Positioning"
  std::uint8_t PlayerCardMarker = 0;  // marker, 111
  std::uint8_t PlayerCardSeasons = 0;  // player card: index of the seasons list
  std::array<std::uint8_t, 1> Reserved13940{};  // reserved: kept as read
  std::uint8_t PlayerCardEncyclopedia = 0;  // player card: index of the encyclopedia list
  std::uint8_t RosterGridMarker = 0;  // marker, 33
  // font of the game screen's roster grid on the half court, 0 "Very Small" to 4 "Very Large"
  std::int16_t RosterGridFontHalfCourt = 0;
  std::int16_t RosterGridFontFullCourt = 0;  // the same on the full court
  // Roster-grid columns shown (1) or hidden (0), half court then full court per column.
  std::uint8_t RosterGridPositionHalf = 0;
  std::uint8_t RosterGridPositionFull = 0;
  std::uint8_t RosterGridFatigueHalf = 0;
  std::uint8_t RosterGridFatigueFull = 0;
  std::uint8_t RosterGridMinutesHalf = 0;
  std::uint8_t RosterGridMinutesFull = 0;
  std::uint8_t RosterGridFieldGoalsHalf = 0;
  std::uint8_t RosterGridFieldGoalsFull = 0;
  std::uint8_t RosterGridThreesHalf = 0;
  std::uint8_t RosterGridThreesFull = 0;
  std::uint8_t RosterGridFreeThrowsHalf = 0;
  std::uint8_t RosterGridFreeThrowsFull = 0;
  std::uint8_t RosterGridReboundsHalf = 0;
  std::uint8_t RosterGridReboundsFull = 0;
  std::uint8_t RosterGridAssistsHalf = 0;
  std::uint8_t RosterGridAssistsFull = 0;
  std::uint8_t RosterGridStealsHalf = 0;
  std::uint8_t RosterGridStealsFull = 0;
  std::uint8_t RosterGridBlocksHalf = 0;
  std::uint8_t RosterGridBlocksFull = 0;
  std::uint8_t RosterGridTurnoversHalf = 0;
  std::uint8_t RosterGridTurnoversFull = 0;
  std::uint8_t RosterGridFoulsHalf = 0;
  std::uint8_t RosterGridFoulsFull = 0;
  std::uint8_t RosterGridPointsHalf = 0;
  std::uint8_t RosterGridPointsFull = 0;
  std::uint8_t CourtSizeMarker = 0;  // marker, 99
  // game screen court: 0 "Half Court", 1 "Full Court"; selects the half-court or full-court variant
  // of the display settings
  std::uint8_t CourtSize = 0;
  std::uint8_t RosterColorsMarker = 0;  // marker, 99
  std::uint8_t RosterDisplayColors = 0;  // 0 "Black and White", 1 "Team Colors"
  std::uint8_t SpareFlagMarker = 0;  // marker, 99
  std::uint8_t SpareFlag = 0;  // reserved defaults it
  std::array<std::uint8_t, 1> Reserved13979{};  // reserved: kept as read
  // check state of the game screen's "Uniform Instead Of Photo" menu item
  std::uint8_t MenuUniformInsteadOfPhoto = 0;
  std::uint8_t GenericPhotoMarker = 0;  // marker, 111
  std::uint8_t GenericPhoto = 0;  // 0/1 "Generic Photo If Player Photo Not Available"
  std::uint8_t BenchScreenMarker = 0;  // marker, 111
  std::uint8_t BenchScreenAlways = 0;  // 0/1 the dead-ball bench screen comes up always
  std::uint8_t BenchScreenTiredPlayers = 0;  // 0/1 it comes up with tired players
  std::uint8_t BenchScreenPeriodStart = 0;  // 0/1 it comes up at the start of a period
  std::uint8_t BenchScreenLastPeriod = 0;  // 0/1 it comes up in the last period
  std::uint8_t BenchScreenLastTwoMinutes = 0;  // 0/1 it comes up in the last period under 2 minutes
  std::uint8_t BackcourtClickMarker = 0;  // marker, 99
  // backcourt situations shown to a human coach in the early periods: 0 never, k under k minutes
  std::uint8_t BackcourtClickEarly = 0;
  std::uint8_t BackcourtClickLastPeriod = 0;  // the same for the last period
  std::array<std::uint8_t, 4> Reserved13992{};  // reserved: kept as read
  std::uint8_t AdditionalStatsMarker = 0;  // marker, 99
  // additional statistics beside the roster grid: 0 "None", 1 "Shooting", 2 "Game Stats", 3 "Team
  // Stats", 4 "Leaders"
  std::uint8_t RosterAdditionalStats = 0;
  std::uint8_t GreenBallMarker = 0;  // marker, 99
  std::uint8_t HalfCourtGreenBall = 0;  // 0/1 half court "Green Ball With Made Shot"
  std::uint8_t UniformPhotoMarker = 0;  // marker, 123
  std::uint8_t UniformInsteadOfPhoto = 0;  // 0/1 a uniform picture in place of the player photo
  std::uint8_t NameLengthMarker = 0;  // marker, 111
  // characters of a player name in the roster grid: [0] half court, [1] full court
  std::array<std::uint8_t, 2> NameLength{};
  std::uint8_t RosterPhotosMarker = 0;  // marker, 111
  std::uint8_t RosterShowPhotos = 0;  // 0/1 photos on the roster window
  std::uint8_t ScheduledGamesTab = 0;  // last tab 0 to 2 of the scheduled-games window
  std::int16_t OpeningLeaderPicture = 0;  // front page leader-picture choice
  std::uint8_t ArenaIconMarker = 0;  // marker, 199
  std::uint8_t ArenaIcon = 0;  // arena icon in the play box: 0 "None", 1 "Small", 2 "Large"
  std::uint8_t DefensePhotosMarker = 0;  // marker, 199
  std::uint8_t DefensePhotosJumpBall = 0;  // 0/1 "Defense Photos - Jump Ball"
  std::uint8_t DefensePhotosDeadBalls = 0;  // 0/1 "Defense Photos - Deadballs"
  std::uint8_t StarPlayerMarker = 0;  // marker, 99
  std::int32_t StarPlayerLeft = 0;  // left edge of the star-play window in twips
  std::int32_t StarPlayerTop = 0;  // top edge of the star-play window in twips
  // pause of the notables pop-up: 0 "None", k seconds, the last list entry "Click"
  std::uint8_t NotablesPause = 0;
  std::uint8_t AutoBoxMarker = 0;  // marker, 99
  std::uint8_t AutoBoxAfterGame = 0;  // 0/1 "Automatically Display Box After Game"
  // the program's major version for which the report window's loading advice has been shown
  std::int16_t ReportTipVersion = 0;
  std::uint8_t EncyclopediaMaxMarker = 0;  // marker, 77
  // the encyclopedia's maximum-records choice (list index plus 1)
  std::uint8_t EncyclopediaMaxRecords = 0;
  std::uint8_t Narrator = 0;  // 0/1 the spoken narrator on
  std::uint8_t NarratorVolume = 0;  // narrator volume 0 to 100
  std::uint8_t ReportStyleMarker = 0;  // marker, 99
  std::uint8_t BoxReportStyle = 0;  // how a box-score report is shown; same codes as `ReportStyle`
  std::uint8_t RecapFileType = 0;  // game recaps saved as 0 or 1 of the recap file-type list
  std::uint8_t AnthemMarker = 0;  // marker, 99
  std::uint8_t NationalAnthem = 0;  // 0/1 national anthem before games
  std::uint8_t CourtIconsMarker = 0;  // marker, 199
  // player icons on the full court: 0 "Position", 1 "Initials", 2 uniform number, 3 "Name (Large)",
  // 4 "Photo"
  std::uint8_t FullCourtIcons = 0;
  std::uint8_t ChalkboardIcons = 0;  // the same codes for the video chalkboard
  std::uint8_t ChalkboardMarker = 0;  // marker, 44
  std::uint8_t VideoChalkboard = 0;  // 0/1 "Video Chalkboard"
  std::uint8_t ChalkboardSpeed = 0;  // speed of the offensive set-up change
  std::uint8_t ChalkboardMorphSpeed = 0;  // 0 "Instant", 1 "Fast", 2 "Medium", 3 "Slow"
  // pause after a chalkboard play: 0 "Short", 1 "Medium", 2 "Long"
  std::uint8_t ChalkboardPause = 0;
  std::uint8_t FullCourtGreenBall = 0;  // 0/1 full court "Green Ball With Made Shot"
  // icon on the full court when no uniform number is known: 0 "Position", 1 "Initials"
  std::uint8_t FullCourtIconFallback = 0;
  std::uint8_t ChalkboardIconFallback = 0;  // the same for the video chalkboard
  std::uint8_t StandingsNameMarker = 0;  // marker, 99
  std::uint8_t StandingsTeamName = 0;  // standings show 0 "City" or 1 "Nickname"
  std::uint8_t IconColorsMarker = 0;  // marker, 99
  // player icon colours: 0 "Home/Road", 1 "Home Colors", 2 "Road Colors"
  std::uint8_t IconColors = 0;
  std::uint8_t OpeningScreenMarker = 0;  // marker, 199
  // screen opened at start-up: 0 none (the main window), 1 scheduled games, 2 league organiser, 3
  // player database, 5 draft, 7 active-season chooser
  std::uint8_t OpeningScreen = 0;
  std::array<std::uint8_t, 2> Reserved14055{};  // reserved: kept as read
  std::uint8_t SoundTableMarker = 0;  // marker, 170
  // [slot][event]: sound-file name for game event e (0 to 25) and slot s (0 to 9); each event has
  // 10 slots and each slot is chosen for one tenth of the event's sounds; a slot of dashes has no
  // sound; the slots of event 14 are called `DefenseChantSounds`, of event 15 `OrganChargeSounds`
  // and of event 23 `TimeoutBreakSounds` (the team's default arena sounds)
  std::array<std::array<std::string, 26>, 10> SoundFiles{};
  std::uint8_t NarrateShotResults = 0;  // 0/1 narrator "Shot + Result"
  std::uint8_t NarrateTurnovers = 0;  // 0/1 narrator "Turnovers"
  std::uint8_t NarrateRebounds = 0;  // 0/1 narrator "Rebounds"
  std::uint8_t FightSongMarker = 0;  // marker, 77
  std::uint8_t FightSongPostGame = 0;  // 0/1 team fight songs after the game
  std::int16_t FightSongSeconds = 0;  // fight-song duration in seconds
  // volume 0 to 100 of the crowd background; 0 turns it off
  std::int16_t CrowdBackgroundVolume = 0;
  std::uint8_t NarrateAssists = 0;  // 0/1 narrator "Assist"
  std::array<std::string, 30> EncyclopediaNames;  // name of encyclopedia k (1 to 30)
  std::array<std::uint8_t, 1> Reserved21168{};  // reserved: kept as read
  std::uint8_t FightSongPreGame = 0;  // 0/1 team fight songs before the game
  std::uint8_t TimeoutSoundsMarker = 0;  // marker, 199
  std::uint8_t TimeoutVolume = 0;  // volume of the timeout sounds
  std::uint8_t DatabaseFiltersMarker = 0;  // marker, 33
  std::uint8_t DatabaseMinimumStat = 0;  // player database: index of the minimum-statistic list
  std::int16_t DatabaseMinimumMinutes = 0;  // player database: minimum minutes
  std::uint8_t DatabaseMinimumGames = 0;  // player database: minimum games
  double DatabaseMinAssistsPerGame = 0.0;  // player database: minimum assists per game
  double DatabaseMinPointsPerGame = 0.0;  // minimum points per game
  double DatabaseMinReboundsPerGame = 0.0;  // minimum rebounds per game
  double DatabaseMinMinutesPerGame = 0.0;  // minimum minutes per game
  double DatabaseMinBlocksPerGame = 0.0;  // minimum blocks per game
  double DatabaseMinStealsPerGame = 0.0;  // minimum steals per game
  std::uint8_t DraftFiltersMarker = 0;  // marker, 199
  std::uint8_t DraftMaxAgeFilter = 0;  // draft window: maximum age
  std::uint8_t DraftMinGamesFilter = 0;  // draft window: minimum games
  std::int16_t DraftMinMinutesFilter = 0;  // draft window: minimum minutes
  double DraftMinMinutesPerGameFilter = 0.0;  // draft window: minimum minutes per game
  std::uint8_t DraftMinRatingFilter = 0;  // draft window: minimum overall rating
  std::uint8_t ScoreboardMarker = 0;  // marker, 199
  // 0 "Team Colors", 1 "Team Colors + Team Fonts", 2 "Black & White + Team Fonts", 3 "Black &
  // White", 4 "Black & White Retro"
  std::uint8_t ScoreboardStyle = 0;
  std::uint8_t ScoreboardTeamNames = 0;  // 0 "City Name", 1 "Nickname", 2 "Home Team Nickname"
  std::uint8_t OpenSlotsMarker = 0;  // marker, 99
  std::uint8_t OrganizerOpenSlots = 0;  // 0/1 the league organiser shows open team slots
  std::array<std::uint8_t, 2> Reserved21244{};  // reserved: kept as read
  std::uint8_t ScreenNameMarker = 0;  // marker, 99
  std::string ScreenName;  // the user's screen name for internet games and exported games
  // 144 once the export window's tip about the screen name has been shown
  std::uint8_t ScreenNameTipMarker = 0;
  std::uint8_t DateSuffixMarker = 0;  // marker, 199
  // 0/1 "Remove Date Suffix (if any) When Installing" a season
  std::uint8_t InstallRemoveDateSuffix = 0;
  // 99 once the roster window's tip about primary positions has been shown
  std::uint8_t PositionTipMarker = 0;
  std::uint8_t LeaderBoardTabMarker = 0;  // marker, 99
  std::uint8_t LeaderBoardTab = 0;  // last tab of the leader boards window
  std::uint8_t PlayerCardTipMarker = 0;  // 99 once the player-cards window's tip has been shown
  // 99 once the roster window's tip about modifying a team has been shown
  std::uint8_t ModifyTeamTipMarker = 0;
  // 99 once the modify-team window's tip about the mod tools has been shown
  std::uint8_t ModToolsTipMarker = 0;
  // 99 once the schedule window's click-to-edit tip has been shown
  std::uint8_t ScheduleEditTipMarker = 0;
  // 99 once the schedule window's warning about editing a started season has been shown
  std::uint8_t ScheduleWarningMarker = 0;
  std::uint8_t TeamPaceMarker = 0;  // marker, 99
  std::uint8_t DisplayTeamPace = 0;  // 0/1 "Display Team Pace"
  // edition year in which the league organiser's right-click tip was last shown
  std::int16_t OrganizerTipEdition = 0;
  std::uint8_t ChatNarrationMarker = 0;  // marker, 99
  std::uint8_t NarrateChatMessages = 0;  // 0/1 the narrator reads incoming chat messages
  std::uint8_t ClickToShootMarker = 0;  // marker, 199
  // shot types chosen by clicking: 0 "Never", 1 "In,Out,Three", 2 "Out,Three", 3 "Three"
  std::uint8_t ClickToShoot = 0;
  // edition year plus 1 once the click-to-shoot tip has been shown
  std::int16_t ShotTipEdition = 0;
  // edition year in which the newsletter offer was last made at exit
  std::int16_t NewsletterPromptEdition = 0;
  // edition year in which the game screen's keyboard tip was last shown
  std::int16_t ContinueTipEdition = 0;
  std::uint8_t ShooterCardMarker = 0;  // marker, 123
  std::uint8_t ShooterCard = 0;  // 0/1 "Display Shooter Card"
  std::uint8_t ClickToShootTeamsMarker = 0;  // marker, 123
  std::uint8_t ClickToShootTeams = 0;  // click to shoot for 0 "All Teams" or 1 "Human Teams"
  std::uint8_t TransitionsMarker = 0;  // marker, 123
  std::uint8_t FullCourtTransitions = 0;  // 0/1 "Display Full Court Transitions (After Miss or ST)"

  // Column c (1..25) of player report r (0..100).
  std::int16_t& PlayerReportColumn(int r, int c) { return PlayerReportColumns[c - 1][r]; }
  // Column c (0..45) of leader board b (0..50).
  std::int16_t& LeaderBoardColumn(int b, int c) { return LeaderBoardColumns[c][b]; }
  // Play-call frequency of period p (1..4, 5 overtime) in time band t (1..3).
  std::uint8_t& PlayCallFrequencyAt(int p, int t) { return PlayCallFrequency[t - 1][p - 1]; }
  // Sound file of event e (0..25), slot s (0..9).
  std::string& SoundFile(int e, int s) { return SoundFiles[s][e]; }

  template <class IO>
  void Fields(IO& io) {
    io("ReservedText", ReservedText);
    io("RosterShowAllMarker", RosterShowAllMarker);
    io("RosterShowAllPlayers", RosterShowAllPlayers);
    io("FirstRunMarker", FirstRunMarker);
    io("PlayByPlaySpeed", PlayByPlaySpeed);
    io.text("ExportDescription", ExportDescription, 30);
    io("PlayerReportNumber", PlayerReportNumber);
    io("DatabaseTeamFilter", DatabaseTeamFilter);
    io.text("PlayerReportNames", PlayerReportNames, 20);
    io("PlayerReportColumns", PlayerReportColumns);
    io("LeaderBoardColumns", LeaderBoardColumns);
    io.text("LeaderBoardNames", LeaderBoardNames, 20);
    io("LeaderBoardNumber", LeaderBoardNumber);
    io("LeaderStatSet", LeaderStatSet);
    io("LeaderBoardTeam", LeaderBoardTeam);
    io("LeaderBoardMainList", LeaderBoardMainList);
    io("LeaderBoardSubList", LeaderBoardSubList);
    io("PlayCallFrequency", PlayCallFrequency);
    io("LeagueReportTeam", LeagueReportTeam);
    io("LeagueReportKind", LeagueReportKind);
    io("Reserved13010", Reserved13010);
    io("PlayByPlayPause", PlayByPlayPause);
    io("Reserved13016", Reserved13016);
    io("LeaderBoardMainDisplay", LeaderBoardMainDisplay);
    io("PlayCallHelpMode", PlayCallHelpMode);
    io("ViewComputerGames", ViewComputerGames);
    io("Reserved13072", Reserved13072);
    io("PlayByPlayIcons", PlayByPlayIcons);
    io("PlayByPlayIconsMarker", PlayByPlayIconsMarker);
    io("PlayByPlayStyle", PlayByPlayStyle);
    io("TeamColorPlayByPlay", TeamColorPlayByPlay);
    io("BallMovement", BallMovement);
    io("BallSpeed", BallSpeed);
    io("Reserved13079", Reserved13079);
    io("PlayByPlayFontBold", PlayByPlayFontBold);
    io("PlayByPlayFontSize", PlayByPlayFontSize);
    io("ComputerRunsBothOffenses", ComputerRunsBothOffenses);
    io("ComputerRunsBothDefenses", ComputerRunsBothDefenses);
    io("GameSetupOption", GameSetupOption);
    io("Reserved13085", Reserved13085);
    io("OpeningFontSize", OpeningFontSize);
    io("OpeningFontMarker", OpeningFontMarker);
    io("CourtPlayerData", CourtPlayerData);
    io("PlayerCardSize", PlayerCardSize);
    io("SoundEffects", SoundEffects);
    io("ReportStyle", ReportStyle);
    io("MediaInstallEdition", MediaInstallEdition);
    io("AutoSubWhenTired", AutoSubWhenTired);
    io("AutoSubInFoulTrouble", AutoSubInFoulTrouble);
    io("AutoSubRotationGrid", AutoSubRotationGrid);
    io("GameStatsInPlayByPlay", GameStatsInPlayByPlay);
    io("GameStatsMarker", GameStatsMarker);
    io("DisplayTeamRatings", DisplayTeamRatings);
    io("SeasonInstallEdition", SeasonInstallEdition);
    io("LeaderBoardDivision", LeaderBoardDivision);
    io.text("LeaderHighlight", LeaderHighlight, 3);
    io("LeaderBoardSecondary", LeaderBoardSecondary);
    io("LeaderBoardPrimary", LeaderBoardPrimary);
    io("LeaderBoardDivisionMarker", LeaderBoardDivisionMarker);
    io("Reserved13108", Reserved13108);
    io("FrontPageLeaderToggle", FrontPageLeaderToggle);
    io("TeamReportSortColumn", TeamReportSortColumn);
    io("TeamReportSortOrder", TeamReportSortOrder);
    io.text("NarrationFile", NarrationFile, 50);
    io("Reserved13213", Reserved13213);
    io("GameScreenTab", GameScreenTab);
    io("CourtSideMarker", CourtSideMarker);
    io("CourtSide", CourtSide);
    io("PlayCallSide", PlayCallSide);
    io("PlayCallFrequencyMarker", PlayCallFrequencyMarker);
    io("GameLogOrder", GameLogOrder);
    io("GameLogOrderMarker", GameLogOrderMarker);
    io("LockPlayerDisplaysMarker", LockPlayerDisplaysMarker);
    io("LockPlayerDisplays", LockPlayerDisplays);
    io("PhotoSizeMarker", PhotoSizeMarker);
    io("PhotoSizeHalfCourt", PhotoSizeHalfCourt);
    io("PhotoSizeFullCourt", PhotoSizeFullCourt);
    io("PlayerFontMarker", PlayerFontMarker);
    io("PlayerFontHalfCourt", PlayerFontHalfCourt);
    io("PlayerFontFullCourt", PlayerFontFullCourt);
    io("PlayByPlayFontMarker", PlayByPlayFontMarker);
    io("StandingsColumnsMarker", StandingsColumnsMarker);
    io("StandingsHomeRoad", StandingsHomeRoad);
    io("StandingsDivision", StandingsDivision);
    io("StandingsReboundsAssists", StandingsReboundsAssists);
    io("StandingsStealsBlocksTurnovers", StandingsStealsBlocksTurnovers);
    io("StandingsPointsPerGame", StandingsPointsPerGame);
    io("StandingsPointsPer100", StandingsPointsPer100);
    io("OpeningSecondaryLeaders", OpeningSecondaryLeaders);
    io("OpeningScoringLeaders", OpeningScoringLeaders);
    io("OpeningTeamLeaders", OpeningTeamLeaders);
    io("RosterSortMarker", RosterSortMarker);
    io("RosterSortColumn", RosterSortColumn);
    io("RosterSortOrder", RosterSortOrder);
    io("BoxColumnsMarker", BoxColumnsMarker);
    io("BoxPlusMinus", BoxPlusMinus);
    io("BoxGameScore", BoxGameScore);
    io("SoundVolumesMarker", SoundVolumesMarker);
    io("CourtSoundVolume", CourtSoundVolume);
    io("CrowdReactionVolume", CrowdReactionVolume);
    io("WhistleVolume", WhistleVolume);
    io("HornVolume", HornVolume);
    io("DraftViewMarker", DraftViewMarker);
    io("DraftPositionFilter", DraftPositionFilter);
    io("Reserved13293", Reserved13293);
    io("DraftView", DraftView);
    io("DraftShowTendex", DraftShowTendex);
    io("DraftShowSalary", DraftShowSalary);
    io("Reserved13297", Reserved13297);
    io("DraftShowRating", DraftShowRating);
    io("DraftShowPer", DraftShowPer);
    io("Reserved13300", Reserved13300);
    io("CurrentEncyclopedia", CurrentEncyclopedia);
    io("Reserved13303", Reserved13303);
    io("EncyclopediaNamesMarker", EncyclopediaNamesMarker);
    io("StandingsConference", StandingsConference);
    io("BoxScoringPlays", BoxScoringPlays);
    io("ReportFontMarker", ReportFontMarker);
    io("ReportViewerFontSize", ReportViewerFontSize);
    io("NarratorMarker", NarratorMarker);
    io("NarratorStartingLineups", NarratorStartingLineups);
    io("NarrateLineupChanges", NarrateLineupChanges);
    io("NarrateScoring", NarrateScoring);
    io("NarrateFouls", NarrateFouls);
    io("NarratePeriodScores", NarratePeriodScores);
    io("NarrateMiscEvents", NarrateMiscEvents);
    io("NarrateFullPlayByPlay", NarrateFullPlayByPlay);
    io("Reserved13517", Reserved13517);
    io("NarratorSpeed", NarratorSpeed);
    io("RosterTab", RosterTab);
    io.text("LeagueFolder", LeagueFolder, 200);
    io("BoxScoreViewMarker", BoxScoreViewMarker);
    io("BoxScoreView", BoxScoreView);
    io("PlayByPlayLineupsMarker", PlayByPlayLineupsMarker);
    io("PlayByPlayStartingLineups", PlayByPlayStartingLineups);
    io("DatabaseSortMarker", DatabaseSortMarker);
    io("DatabaseSortColumn", DatabaseSortColumn);
    io("DatabaseSortOrder", DatabaseSortOrder);
    io("GameScreenTabMarker", GameScreenTabMarker);
    io("BoxScoreFontSize", BoxScoreFontSize);
    io("LeaderPictureMarker", LeaderPictureMarker);
    io("Reserved13930", Reserved13930);
    io("NarratorVoice", NarratorVoice);
    io("NarratorVoiceMarker", NarratorVoiceMarker);
    io("PhraseVarietyMarker", PhraseVarietyMarker);
    io("PhraseVariety", PhraseVariety);
    io("DefensivePositioningMarker", DefensivePositioningMarker);
    io("DefensivePositioning", DefensivePositioning);
    io("PlayerCardMarker", PlayerCardMarker);
    io("PlayerCardSeasons", PlayerCardSeasons);
    io("Reserved13940", Reserved13940);
    io("PlayerCardEncyclopedia", PlayerCardEncyclopedia);
    io("RosterGridMarker", RosterGridMarker);
    io("RosterGridFontHalfCourt", RosterGridFontHalfCourt);
    io("RosterGridFontFullCourt", RosterGridFontFullCourt);
    io("RosterGridPositionHalf", RosterGridPositionHalf);
    io("RosterGridPositionFull", RosterGridPositionFull);
    io("RosterGridFatigueHalf", RosterGridFatigueHalf);
    io("RosterGridFatigueFull", RosterGridFatigueFull);
    io("RosterGridMinutesHalf", RosterGridMinutesHalf);
    io("RosterGridMinutesFull", RosterGridMinutesFull);
    io("RosterGridFieldGoalsHalf", RosterGridFieldGoalsHalf);
    io("RosterGridFieldGoalsFull", RosterGridFieldGoalsFull);
    io("RosterGridThreesHalf", RosterGridThreesHalf);
    io("RosterGridThreesFull", RosterGridThreesFull);
    io("RosterGridFreeThrowsHalf", RosterGridFreeThrowsHalf);
    io("RosterGridFreeThrowsFull", RosterGridFreeThrowsFull);
    io("RosterGridReboundsHalf", RosterGridReboundsHalf);
    io("RosterGridReboundsFull", RosterGridReboundsFull);
    io("RosterGridAssistsHalf", RosterGridAssistsHalf);
    io("RosterGridAssistsFull", RosterGridAssistsFull);
    io("RosterGridStealsHalf", RosterGridStealsHalf);
    io("RosterGridStealsFull", RosterGridStealsFull);
    io("RosterGridBlocksHalf", RosterGridBlocksHalf);
    io("RosterGridBlocksFull", RosterGridBlocksFull);
    io("RosterGridTurnoversHalf", RosterGridTurnoversHalf);
    io("RosterGridTurnoversFull", RosterGridTurnoversFull);
    io("RosterGridFoulsHalf", RosterGridFoulsHalf);
    io("RosterGridFoulsFull", RosterGridFoulsFull);
    io("RosterGridPointsHalf", RosterGridPointsHalf);
    io("RosterGridPointsFull", RosterGridPointsFull);
    io("CourtSizeMarker", CourtSizeMarker);
    io("CourtSize", CourtSize);
    io("RosterColorsMarker", RosterColorsMarker);
    io("RosterDisplayColors", RosterDisplayColors);
    io("SpareFlagMarker", SpareFlagMarker);
    io("SpareFlag", SpareFlag);
    io("Reserved13979", Reserved13979);
    io("MenuUniformInsteadOfPhoto", MenuUniformInsteadOfPhoto);
    io("GenericPhotoMarker", GenericPhotoMarker);
    io("GenericPhoto", GenericPhoto);
    io("BenchScreenMarker", BenchScreenMarker);
    io("BenchScreenAlways", BenchScreenAlways);
    io("BenchScreenTiredPlayers", BenchScreenTiredPlayers);
    io("BenchScreenPeriodStart", BenchScreenPeriodStart);
    io("BenchScreenLastPeriod", BenchScreenLastPeriod);
    io("BenchScreenLastTwoMinutes", BenchScreenLastTwoMinutes);
    io("BackcourtClickMarker", BackcourtClickMarker);
    io("BackcourtClickEarly", BackcourtClickEarly);
    io("BackcourtClickLastPeriod", BackcourtClickLastPeriod);
    io("Reserved13992", Reserved13992);
    io("AdditionalStatsMarker", AdditionalStatsMarker);
    io("RosterAdditionalStats", RosterAdditionalStats);
    io("GreenBallMarker", GreenBallMarker);
    io("HalfCourtGreenBall", HalfCourtGreenBall);
    io("UniformPhotoMarker", UniformPhotoMarker);
    io("UniformInsteadOfPhoto", UniformInsteadOfPhoto);
    io("NameLengthMarker", NameLengthMarker);
    io("NameLength", NameLength);
    io("RosterPhotosMarker", RosterPhotosMarker);
    io("RosterShowPhotos", RosterShowPhotos);
    io("ScheduledGamesTab", ScheduledGamesTab);
    io("OpeningLeaderPicture", OpeningLeaderPicture);
    io("ArenaIconMarker", ArenaIconMarker);
    io("ArenaIcon", ArenaIcon);
    io("DefensePhotosMarker", DefensePhotosMarker);
    io("DefensePhotosJumpBall", DefensePhotosJumpBall);
    io("DefensePhotosDeadBalls", DefensePhotosDeadBalls);
    io("StarPlayerMarker", StarPlayerMarker);
    io("StarPlayerLeft", StarPlayerLeft);
    io("StarPlayerTop", StarPlayerTop);
    io("NotablesPause", NotablesPause);
    io("AutoBoxMarker", AutoBoxMarker);
    io("AutoBoxAfterGame", AutoBoxAfterGame);
    io("ReportTipVersion", ReportTipVersion);
    io("EncyclopediaMaxMarker", EncyclopediaMaxMarker);
    io("EncyclopediaMaxRecords", EncyclopediaMaxRecords);
    io("Narrator", Narrator);
    io("NarratorVolume", NarratorVolume);
    io("ReportStyleMarker", ReportStyleMarker);
    io("BoxReportStyle", BoxReportStyle);
    io("RecapFileType", RecapFileType);
    io("AnthemMarker", AnthemMarker);
    io("NationalAnthem", NationalAnthem);
    io("CourtIconsMarker", CourtIconsMarker);
    io("FullCourtIcons", FullCourtIcons);
    io("ChalkboardIcons", ChalkboardIcons);
    io("ChalkboardMarker", ChalkboardMarker);
    io("VideoChalkboard", VideoChalkboard);
    io("ChalkboardSpeed", ChalkboardSpeed);
    io("ChalkboardMorphSpeed", ChalkboardMorphSpeed);
    io("ChalkboardPause", ChalkboardPause);
    io("FullCourtGreenBall", FullCourtGreenBall);
    io("FullCourtIconFallback", FullCourtIconFallback);
    io("ChalkboardIconFallback", ChalkboardIconFallback);
    io("StandingsNameMarker", StandingsNameMarker);
    io("StandingsTeamName", StandingsTeamName);
    io("IconColorsMarker", IconColorsMarker);
    io("IconColors", IconColors);
    io("OpeningScreenMarker", OpeningScreenMarker);
    io("OpeningScreen", OpeningScreen);
    io("Reserved14055", Reserved14055);
    io("SoundTableMarker", SoundTableMarker);
    io.text("SoundFiles", SoundFiles, 25);
    io("NarrateShotResults", NarrateShotResults);
    io("NarrateTurnovers", NarrateTurnovers);
    io("NarrateRebounds", NarrateRebounds);
    io("FightSongMarker", FightSongMarker);
    io("FightSongPostGame", FightSongPostGame);
    io("FightSongSeconds", FightSongSeconds);
    io("CrowdBackgroundVolume", CrowdBackgroundVolume);
    io("NarrateAssists", NarrateAssists);
    io.text("EncyclopediaNames", EncyclopediaNames, 20);
    io("Reserved21168", Reserved21168);
    io("FightSongPreGame", FightSongPreGame);
    io("TimeoutSoundsMarker", TimeoutSoundsMarker);
    io("TimeoutVolume", TimeoutVolume);
    io("DatabaseFiltersMarker", DatabaseFiltersMarker);
    io("DatabaseMinimumStat", DatabaseMinimumStat);
    io("DatabaseMinimumMinutes", DatabaseMinimumMinutes);
    io("DatabaseMinimumGames", DatabaseMinimumGames);
    io("DatabaseMinAssistsPerGame", DatabaseMinAssistsPerGame);
    io("DatabaseMinPointsPerGame", DatabaseMinPointsPerGame);
    io("DatabaseMinReboundsPerGame", DatabaseMinReboundsPerGame);
    io("DatabaseMinMinutesPerGame", DatabaseMinMinutesPerGame);
    io("DatabaseMinBlocksPerGame", DatabaseMinBlocksPerGame);
    io("DatabaseMinStealsPerGame", DatabaseMinStealsPerGame);
    io("DraftFiltersMarker", DraftFiltersMarker);
    io("DraftMaxAgeFilter", DraftMaxAgeFilter);
    io("DraftMinGamesFilter", DraftMinGamesFilter);
    io("DraftMinMinutesFilter", DraftMinMinutesFilter);
    io("DraftMinMinutesPerGameFilter", DraftMinMinutesPerGameFilter);
    io("DraftMinRatingFilter", DraftMinRatingFilter);
    io("ScoreboardMarker", ScoreboardMarker);
    io("ScoreboardStyle", ScoreboardStyle);
    io("ScoreboardTeamNames", ScoreboardTeamNames);
    io("OpenSlotsMarker", OpenSlotsMarker);
    io("OrganizerOpenSlots", OrganizerOpenSlots);
    io("Reserved21244", Reserved21244);
    io("ScreenNameMarker", ScreenNameMarker);
    io.text("ScreenName", ScreenName, 20);
    io("ScreenNameTipMarker", ScreenNameTipMarker);
    io("DateSuffixMarker", DateSuffixMarker);
    io("InstallRemoveDateSuffix", InstallRemoveDateSuffix);
    io("PositionTipMarker", PositionTipMarker);
    io("LeaderBoardTabMarker", LeaderBoardTabMarker);
    io("LeaderBoardTab", LeaderBoardTab);
    io("PlayerCardTipMarker", PlayerCardTipMarker);
    io("ModifyTeamTipMarker", ModifyTeamTipMarker);
    io("ModToolsTipMarker", ModToolsTipMarker);
    io("ScheduleEditTipMarker", ScheduleEditTipMarker);
    io("ScheduleWarningMarker", ScheduleWarningMarker);
    io("TeamPaceMarker", TeamPaceMarker);
    io("DisplayTeamPace", DisplayTeamPace);
    io("OrganizerTipEdition", OrganizerTipEdition);
    io("ChatNarrationMarker", ChatNarrationMarker);
    io("NarrateChatMessages", NarrateChatMessages);
    io("ClickToShootMarker", ClickToShootMarker);
    io("ClickToShoot", ClickToShoot);
    io("ShotTipEdition", ShotTipEdition);
    io("NewsletterPromptEdition", NewsletterPromptEdition);
    io("ContinueTipEdition", ContinueTipEdition);
    io("ShooterCardMarker", ShooterCardMarker);
    io("ShooterCard", ShooterCard);
    io("ClickToShootTeamsMarker", ClickToShootTeamsMarker);
    io("ClickToShootTeams", ClickToShootTeams);
    io("TransitionsMarker", TransitionsMarker);
    io("FullCourtTransitions", FullCourtTransitions);
  }
};

// Reading the record goes through these two (one compiled reader for the large record).
// Bytes past `size` read as zeros and blanks.
void DecodeSettingsRecord(SettingsRecord& record, const std::uint8_t* bytes, std::size_t size);
// Reads record 1 of a settings file (a missing file is created empty and reads as empty).
void ReadSettingsRecord(const std::filesystem::path& path, SettingsRecord& record);

}  // namespace zo
