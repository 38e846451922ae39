// The preference controls as a table: each control's tab, frame, caption, kind and the
// settings field it reads and writes, and the entries of the lists it offers.
#include "game/setup/PreferencesModel.h"

#include <string>
#include <vector>

#include "data/SettingsRecord.h"

namespace zo {

namespace {

using R = SettingsRecord;
using T = PrefTab;
using K = PrefKind;
using C = PrefClamp;
using W = PrefWrite;

// Each of these helpers sets one member pointer of PrefField and leaves the rest null. Read and
// Write in the model test the pointers, so the one set here also decides the width of the access.
// A byte holds 0..255 and can never come back negative.
PrefField B(std::uint8_t R::*m) { return {.byte = m}; }
// Signed words suit the fields where -1 is stored for "nothing selected"; the same -1 put through
// a byte would read back as 255.
PrefField I16(std::int16_t R::*m) { return {.word = m}; }
// The index must be 0 or 1: the model uses it unchecked as the subscript of the two-element array.
PrefField Pair(std::array<std::uint8_t, 2> R::*m, int index) { return {.pair = m, .pairIndex = index}; }

using Entries = std::vector<std::string>;

// With no clamp, a stored value other than 0 or 1 leaves the box clear and stays in the record: a
// stored 2 is still 2 after a save, unless the box has been set in between.
PreferenceBinding Check(const char* control, T tab, const char* frame, const char* caption, PrefField field,
                        C clamp = C::None, int column = 0) {
  // The braces follow the member order of PreferenceBinding, so a member added in the middle of
  // that struct shifts every value here. The 0 before the column is the option base, which matters
  // only to option groups.
  return {control, K::Check, tab, frame, caption, {}, 1, field, clamp, W::Value, 0, column};
}
// What is stored is the zero-based position of the chosen entry. Reordering entries, or inserting
// one before the end, therefore changes the meaning of settings already saved.
PreferenceBinding List(const char* control, T tab, const char* frame, const char* label, Entries entries,
                       PrefField field, W write = W::Value, C clamp = C::None) {
  // Taken before the entries are moved away on the next line. Five entries give 4; an empty list
  // gives -1, a range that no value fits.
  const int last = static_cast<int>(entries.size()) - 1;
  return {control, K::List, tab, frame, label, std::move(entries), last, field, clamp, write};
}
// The base is the stored value of the first button. Unlike the other helpers this one has no
// default for write and clamp, so each option group has to state both.
PreferenceBinding Options(const char* control, T tab, const char* frame, Entries captions, PrefField field,
                          int base, W write, C clamp) {
  // Two captions with base 1 give 1 + 2 - 1 = 2, so "HelpOption" accepts 1..2; four captions with
  // base 0 give 3, so "CourtStatOption" accepts 0..3.
  const int last = base + static_cast<int>(captions.size()) - 1;
  return {control, K::Options, tab, frame, "", std::move(captions), last, field, clamp, write, base};
}
// A bar runs from 0 to the maximum. A stored number beyond it is shown at the nearest end, and
// without a clamp it is not altered by that.
PreferenceBinding Scroll(const char* control, T tab, const char* frame, const char* label, int maximum,
                         PrefField field, W write = W::Value, C clamp = C::None) {
  return {control, K::Scroll, tab, frame, label, {}, maximum, field, clamp, write};
}

// These shared lists are copied into each row that names them. They are initialised at program
// start, so the table, which is built on first use, must not be asked for by other start-up
// initialisers that may run earlier.
const Entries kFontSizes = {"Very Small", "Small", "Medium", "Large", "Very Large"};
const Entries kIcons = {"Position", "Initials", "*Uniform#", "Name (Large)", "Photo"};
// The same first two entries as in kIcons, in the same order, so 0 and 1 mean the same in an icon
// field and in its fallback field.
const Entries kIconFallbacks = {"Position", "Initials"};
const Entries kLineups = {"None", "Short", "Long"};
const Entries kLeftRight = {"Left", "Right"};
const Entries kReportStyles = {"Traditional", "Document", "Html"};
const Entries kPhotoSizes = {"No Photos", "Small", "Medium", "Large", "Extra Large"};

// Captions of the roster-grid boxes 1..13 and the settings of each, half court then full court.
struct GridStat {
  // The member pointers let one loop make the boxes of both columns: the caption is shared and
  // only the field differs.
  const char* caption;
  std::uint8_t R::*half;
  std::uint8_t R::*full;
};
// The position in this array fixes the control number: the entry at index 8, "Pf", becomes box 9
// for half court and box 22 for full court. Moving a row would tie existing controls to other
// statistics.
const std::array<GridStat, 13> kGridStats = {{
    {"Position", &R::RosterGridPositionHalf, &R::RosterGridPositionFull},
    {"Fatigue", &R::RosterGridFatigueHalf, &R::RosterGridFatigueFull},
    {"Min", &R::RosterGridMinutesHalf, &R::RosterGridMinutesFull},
    {"FG", &R::RosterGridFieldGoalsHalf, &R::RosterGridFieldGoalsFull},
    {"3PT", &R::RosterGridThreesHalf, &R::RosterGridThreesFull},
    {"FT", &R::RosterGridFreeThrowsHalf, &R::RosterGridFreeThrowsFull},
    {"Reb", &R::RosterGridReboundsHalf, &R::RosterGridReboundsFull},
    {"Ast", &R::RosterGridAssistsHalf, &R::RosterGridAssistsFull},
    {"Pf", &R::RosterGridFoulsHalf, &R::RosterGridFoulsFull},
    {"St", &R::RosterGridStealsHalf, &R::RosterGridStealsFull},
    {"Bk", &R::RosterGridBlocksHalf, &R::RosterGridBlocksFull},
    {"To", &R::RosterGridTurnoversHalf, &R::RosterGridTurnoversFull},
    {"Pts", &R::RosterGridPointsHalf, &R::RosterGridPointsFull},
}};

// Rows of the standings frame: the check-box array and its pair of flags ([0] "Opening
// Screen", [1] "Reports").
struct StandingsRow {
  // Only the stem of the control name; the loop that uses these rows adds "(1)" or "(0)", which is
  // also the index into the flags.
  const char* box;
  const char* caption;
  std::array<std::uint8_t, 2> R::*flags;
};
// Seven rows with two flags each make fourteen check boxes.
const std::array<StandingsRow, 7> kStandingsRows = {{
    {"DivisionCheck", "Division", &R::StandingsDivision},
    {"ConferenceCheck", "Conference", &R::StandingsConference},
    {"HomeRoadCheck", "Home/Road", &R::StandingsHomeRoad},
    {"RebAstGameCheck", "Reb/Ast/Game", &R::StandingsReboundsAssists},
    {"StBkToGameCheck", "ST/BK/TO/Game", &R::StandingsStealsBlocksTurnovers},
    {"PtsGameCheck", "Pts/Game", &R::StandingsPointsPerGame},
    {"Pts100Check", "Pts/100 Poss", &R::StandingsPointsPer100},
}};

// Control names made at run time ("GameGridStatCheck(9)", "DivisionCheck(1)") must outlive the
// table: they are kept in this list, built once with the table.
std::vector<PreferenceBinding> BuildBindings(std::vector<std::string>& names) {
  // The order of the rows matters. The model keeps its values in arrays indexed by row position
  // and fills the controls in this order, so a handler run for a later row can change what an
  // earlier one shows.
  std::vector<PreferenceBinding> t;
  // Stores the string and hands back a pointer into the stored copy. The pointer stays good only
  // while the vector does not reallocate.
  const auto name = [&names](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
  // Must cover all names made below: 2 name lengths, 26 grid boxes and 14 standings boxes, 42 in
  // all. Past the reserved room the strings would move, and pointers already placed in rows could
  // dangle, so raise this before adding more than 22 names.
  names.reserve(64);

  // ---- "Game Setup" ----
  t.push_back(Options("HelpOption", T::GameSetup, "Play Calling Help", {"Coverage", "Percentages"},
                      B(&R::PlayCallHelpMode), 1, W::HelpMode, C::None));
  // With this clamp a stored 2 shows as a clear box and is written back as 0 by the next save,
  // whereas a box without a clamp would keep the 2. MouseReleased makes this box and the next one
  // exclude each other.
  t.push_back(Check("BothOffensesCheck", T::GameSetup, "Computer Coach", "Both Offenses",
                    B(&R::ComputerRunsBothOffenses), C::ShowZeroOrOne));
  t.push_back(Check("BothDefensesCheck", T::GameSetup, "Computer Coach", "Both Defenses",
                    B(&R::ComputerRunsBothDefenses), C::ShowZeroOrOne));
  // The three auto-substitution flags have a second use: SaveChanges copies them to both sides of
  // a game that is open but not started.
  t.push_back(Check("SubWhenInFoulTroubleCheck", T::GameSetup, "Human Auto-Sub Preferences", "When In Foul Trouble",
                    B(&R::AutoSubInFoulTrouble)));
  t.push_back(Check("SubWhenTiredCheck", T::GameSetup, "Human Auto-Sub Preferences", "When Tired",
                    B(&R::AutoSubWhenTired)));
  t.push_back(Check("UseRotationGridCheck", T::GameSetup, "Human Auto-Sub Preferences", "Use Rotation Grid",
                    B(&R::AutoSubRotationGrid)));

  // ---- "Game Screen" ----
  const T gs = T::GameScreen;
  t.push_back(List("ScoreboardTypeList", gs, "Scoreboard", "Scoreboard",
                   {"Team Colors", "Team Colors + Team Fonts", "Black & White + Team Fonts", "Black & White",
                    "Black & White Retro"},
                   B(&R::ScoreboardStyle)));
  t.push_back(List("ScoreboardTeamNameList", gs, "Scoreboard", "Team Names",
                   {"City Name", "Nickname", "Home Team Nickname"}, B(&R::ScoreboardTeamNames)));
  // For a list with KeptIfNone, a selection of -1 leaves the stored size as it was instead of
  // writing a number that is no entry.
  t.push_back(List("PlayerFontSizeList(0)", gs, "Player Displays", "Size - Half Court", kFontSizes,
                   B(&R::PlayerFontHalfCourt), W::KeptIfNone));
  t.push_back(List("PlayerFontSizeList(1)", gs, "Player Displays", "Size - Full Court", kFontSizes,
                   B(&R::PlayerFontFullCourt), W::KeptIfNone));
  // OwnHandler means the record changes as soon as the option is set, not when the changes are
  // saved. The clamp also acts on the record: a stored 9 becomes 0 while the window is being
  // filled.
  t.push_back(Options("CourtStatOption", gs, "Player Display Data", {"Ratings", "Real", "Replay", "Game"},
                      B(&R::CourtPlayerData), 0, W::OwnHandler, C::OutOfRangeZero));
  t.push_back(List("IconColorList", gs, "Player Display Data", "Icon Colors",
                   {"Home/Road", "Home Colors", "Road Colors"}, B(&R::IconColors)));
  t.push_back(List("FullCourtIconList(0)", gs, "Full Court Icons", "Play Calling", kIcons, B(&R::FullCourtIcons)));
  t.push_back(List("FullCourtIconBackupList(0)", gs, "Full Court Icons", "*Uniform N/A", kIconFallbacks,
                   B(&R::FullCourtIconFallback)));
  t.push_back(List("FullCourtIconList(1)", gs, "Full Court Icons", "Chalkboard", kIcons, B(&R::ChalkboardIcons)));
  t.push_back(List("FullCourtIconBackupList(1)", gs, "Full Court Icons", "*Uniform N/A", kIconFallbacks,
                   B(&R::ChalkboardIconFallback)));
  t.push_back(Check("DisplayShooterCardCheck", gs, "Misc", "Display Shooter Card", B(&R::ShooterCard)));
  t.push_back(Check("PaceCheck", gs, "Misc", "Display Team Pace", B(&R::DisplayTeamPace)));
  t.push_back(Check("FixedPlayerDisplayLocationsCheck", gs, "Misc", "Lock Player Display Locations",
                    B(&R::LockPlayerDisplays)));
  t.push_back(Check("DefensivePositioningCheck", gs, "Misc", "Display Defensive Positioning",
                    B(&R::DefensivePositioning)));
  t.push_back(List("ArenaIconList", gs, "Misc", "Play Box Arena Icon", {"None", "Small", "Large"}, B(&R::ArenaIcon)));
  // Index 11, the last entry, is "Click" and not a number of seconds, so code that uses the stored
  // value must treat it apart from 1..10.
  t.push_back(List("NotablesPopupList", gs, "Misc", "Notables Pop-up Pause", NotablesPopupEntries(),
                   B(&R::NotablesPause)));
  const char* bench = "Display Deadball Bench Screen";
  t.push_back(Check("DeadballAlwaysCheck", gs, bench, "Always", B(&R::BenchScreenAlways)));
  t.push_back(Check("DeadballWithTiredPlayersCheck", gs, bench, "WIth Tired Players", B(&R::BenchScreenTiredPlayers)));
  t.push_back(Check("DeadBallStartOfPeriod", gs, bench, "Start Of Period", B(&R::BenchScreenPeriodStart)));
  t.push_back(Check("DeadballLastPeriodCheck", gs, bench, "Last  Period", B(&R::BenchScreenLastPeriod)));
  t.push_back(Check("DeadBallLastPeriodUnderTwoMinutesCheck", gs, bench, "Last  Period Under 2 Min",
                    B(&R::BenchScreenLastTwoMinutes)));
  // The stored index doubles as the number of minutes, with 0 for "Never"; see MoveUpEntries.
  t.push_back(List("MoveUpList(0)", gs, "Display Backcourt Situations", "Early Periods", MoveUpEntries(),
                   B(&R::BackcourtClickEarly)));
  t.push_back(List("MoveUpList(1)", gs, "Display Backcourt Situations", "Last Period", MoveUpEntries(),
                   B(&R::BackcourtClickLastPeriod)));
  t.push_back(List("PbpStartingLineupsList", gs, "Play-By-Play", "Starting Lineups", kLineups,
                   B(&R::PlayByPlayStartingLineups)));
  // The immediate write is needed here: PlaySpeedLabel reads the record and not the control, so
  // its text would otherwise lag behind the bar until the save.
  t.push_back(Scroll("PBPscroll", gs, "Play-By-Play", "Fast        <PBP Speed>        Slow", 100,
                     I16(&R::PlayByPlaySpeed), W::OwnHandler, C::OutOfRangeZero));
  t.push_back(Check("ComputerCheck", gs, "Play-By-Play", "View Computer vs Computer Plays",
                    B(&R::ViewComputerGames)));
  t.push_back(Options("PBPOption", gs, "Play-By-Play Style", {"Long", "Short(No Video)"}, B(&R::PlayByPlayStyle), 0,
                      W::OwnHandler, C::OutOfRangeZero));
  // Here any number above 1 counts as ticked: a stored 5 becomes 1, the opposite of the
  // ShowZeroOrOne boxes, which show it as clear.
  t.push_back(Check("TeamColorCheck", gs, "Play-By-Play Style", "Team Color Play-By-Play",
                    B(&R::TeamColorPlayByPlay), C::AboveOneIsOne));
  // Written at once for the same reason as the speed bar; PausePlaySpeedLabel reads its field from
  // the record.
  t.push_back(Scroll("PBPdelayscroll", gs, "Play-By-Play Style", "Pause Between Plays", 10,
                     I16(&R::PlayByPlayPause), W::OwnHandler, C::OutOfRangeZero));
  t.push_back(List("PbpFontSize", gs, "Play-By-Play Font", "", kFontSizes, B(&R::PlayByPlayFontSize),
                   W::KeptIfNone));
  t.push_back(Check("DisplayStatsInPbpCheck", gs, "Play-By-Play Font", "Game Stats In Play-By-Play",
                    B(&R::GameStatsInPlayByPlay)));
  t.push_back(Check("DisplayTeamRatingsCheck", gs, "Play-By-Play Font", "Display Team Ratings",
                    B(&R::DisplayTeamRatings)));
  t.push_back(Check("PbpIconsCheck", gs, "Play-By-Play Font", "Play-By-Play Result Icons", B(&R::PlayByPlayIcons)));
  const char* roster = "Game Screen Roster Statistics";
  for (int i = 0; i < 2; ++i) {
    // Filled in by hand because no helper makes a Number row. The entries only suggest 0..15; the
    // user may type any whole number up to 255, the most the byte can hold, and text that is no
    // such number leaves the setting alone.
    PreferenceBinding box{name("NameLengthList(" + std::to_string(i) + ")"), K::Number, gs, roster,
                          i == 0 ? "Name Length Half" : "Full", NameLengthEntries(), 255,
                          {.pair = &R::NameLength, .pairIndex = i}, C::None, W::NumberText};
    t.push_back(std::move(box));
  }
  // An empty selection is stored as -1, which is why these two font sizes are words while the
  // other font sizes in the table are bytes.
  t.push_back(List("GameGridFontList(0)", gs, roster, "Font Size - Half", kFontSizes,
                   I16(&R::RosterGridFontHalfCourt), W::MinusOneIfNone));
  t.push_back(List("GameGridFontList(1)", gs, roster, "Font Size - Full", kFontSizes,
                   I16(&R::RosterGridFontFullCourt), W::MinusOneIfNone));
  t.push_back(List("RosterDisplayColorsList", gs, roster, "Display Colors", {"Black and White", "Team Colors"},
                   B(&R::RosterDisplayColors)));
  t.push_back(List("AdditionalStatsList", gs, roster, "Additional Stats",
                   {"None", "Shooting", "Game Stats", "Team Stats", "Leaders"}, B(&R::RosterAdditionalStats)));
  // Column 0 makes boxes 1..13 for half court and column 1 makes 14..26 for full court; k = 9 in
  // column 1 gives 9 + 13 = 22.
  for (int column = 0; column < 2; ++column)
    for (int k = 1; k <= 13; ++k) {
      const GridStat& stat = kGridStats[static_cast<std::size_t>(k - 1)];
      t.push_back(Check(name("GameGridStatCheck(" + std::to_string(k + 13 * column) + ")"), gs, "Roster Columns",
                        stat.caption, B(column == 0 ? stat.half : stat.full), C::None, column));
    }
  t.push_back(List("CourtSizeList", gs, "Game Screen Orientation", "Court Size", {"Half Court", "Full Court"},
                   B(&R::CourtSize)));
  t.push_back(List("CourtDisplayList", gs, "Game Screen Orientation", "Court Display", kLeftRight, B(&R::CourtSide),
                   W::KeptIfNone));
  t.push_back(List("PlayCallList", gs, "Game Screen Orientation", "Plays", kLeftRight, B(&R::PlayCallSide),
                   W::KeptIfNone));

  // ---- "Graphics and Sound" ----
  const T gr = T::GraphicsAndSound;
  const char* narrator = "Narrator";
  t.push_back(Check("MasterNarratorCheck", gr, narrator, "Narrator", B(&R::Narrator)));
  // The voices are the installed ones (the session's list), filled by the window.
  t.push_back(List("VoiceList", gr, narrator, "Voice", {}, I16(&R::NarratorVoice), W::KeptIfNone, C::OutOfRangeZero));
  t.push_back(Scroll("NarratorScroll", gr, narrator, "Speed (Slow - Fast)", 20, B(&R::NarratorSpeed)));
  // Written at once but not clamped: a stored 120 shows the bar at 100 and stays 120 until the bar
  // is moved.
  t.push_back(Scroll("NarratorVolumeScroll", gr, narrator, "Volume", 100, B(&R::NarratorVolume), W::OwnHandler));
  t.push_back(List("NarratorStartingLineupsList", gr, narrator, "Starting Lineups", kLineups,
                   B(&R::NarratorStartingLineups)));
  // "Full Play-By-Play" comes first: setting the four after it clears it when one is stored 1.
  t.push_back(Check("NarratorFullPBPCheck", gr, narrator, "Full Play-By-Play", B(&R::NarrateFullPlayByPlay)));
  // The names of this box and the next three are repeated in RunHandler. A rename has to be made
  // in both places, or ticking "Full Play-By-Play" makes the model's Row throw.
  t.push_back(Check("NarratorShotPlusResultCheck", gr, narrator, "Shot + Result", B(&R::NarrateShotResults)));
  t.push_back(Check("NarratorFoulsCheck", gr, narrator, "Fouls", B(&R::NarrateFouls)));
  t.push_back(Check("NarratorTurnoversCheck", gr, narrator, "Turnovers", B(&R::NarrateTurnovers)));
  t.push_back(Check("NarratorReboundsCheck", gr, narrator, "Rebounds", B(&R::NarrateRebounds)));
  // From here on the narrator boxes are independent of "Full Play-By-Play" and can be ticked along
  // with it.
  t.push_back(Check("NarratorAssistsCheck", gr, narrator, "Assist", B(&R::NarrateAssists)));
  t.push_back(Check("NarratorScoringCheck", gr, narrator, "Scoring", B(&R::NarrateScoring)));
  t.push_back(Check("NarratorLineupsCheck", gr, narrator, "Lineup Changes", B(&R::NarrateLineupChanges)));
  t.push_back(Check("NarratorQuarterScoresCheck", gr, narrator, "Period Scores", B(&R::NarratePeriodScores)));
  t.push_back(Check("NarratorMiscCheck", gr, narrator, "Misc Events (Change Poss, Injury, DQ, Techs)",
                    B(&R::NarrateMiscEvents)));
  const char* sound = "Sound Effects";
  t.push_back(Check("SoundCheck", gr, sound, "Sound Effects", B(&R::SoundEffects)));
  t.push_back(Scroll("SoundActionScroll", gr, sound, "Game Action", 100, B(&R::CourtSoundVolume)));
  t.push_back(Scroll("SoundCrowdScroll", gr, sound, "Crowd Reactions", 100, B(&R::CrowdReactionVolume)));
  t.push_back(Scroll("SoundWhistleScroll", gr, sound, "Referee Whistle", 100, B(&R::WhistleVolume)));
  t.push_back(Scroll("SoundHornScroll", gr, sound, "Horn", 100, B(&R::HornVolume)));
  t.push_back(Scroll("SoundTimeoutScroll", gr, sound, "Timeouts", 100, B(&R::TimeoutVolume)));
  // The one volume in this frame held in a word. AmbienceDue reads it too: 0 stops the background
  // sound even when the sound effects are on.
  t.push_back(Scroll("SoundAmbientScroll", gr, sound, "Crowd Background", 100, I16(&R::CrowdBackgroundVolume)));
  t.push_back(Check("AnthemsCheck", gr, sound, "National Anthem", B(&R::NationalAnthem)));
  t.push_back(Check("TeamFightSongsPregameCheck", gr, sound, "Team Fight Songs Pre-Game", B(&R::FightSongPreGame)));
  t.push_back(Check("TeamFightSongsPostGameCheck", gr, sound, "Team Fight Songs  Post-Game",
                    B(&R::FightSongPostGame)));
  // The index equals the seconds, 0..60, and no selection is stored as -1, hence the word field.
  t.push_back(List("FightSongDurationList", gr, sound, "Fight Song Duration", FightSongDurationEntries(),
                   I16(&R::FightSongSeconds), W::MinusOneIfNone));
  const char* half = "Half Court - Ball Movement";
  t.push_back(Check("BallMovementCheck", gr, half, "Ball Movement", B(&R::BallMovement), C::AboveOneIsOne));
  // A stored speed above 20 is reset to 0, the end marked fast, before the bar is shown.
  t.push_back(Scroll("BallspeedScroll", gr, half, "<Fast>                       <Slow>", 20, B(&R::BallSpeed),
                     W::OwnHandler, C::OutOfRangeZero));
  t.push_back(Check("GreenBallWithMadeShotCheck", gr, half, "Green Ball With Made Shot", B(&R::HalfCourtGreenBall)));
  const char* full = "Full Court - Video Chalkboard";
  t.push_back(Check("VideoChalkboardCheck", gr, full, "Video Chalkboard", B(&R::VideoChalkboard)));
  // Unlike the ball speed above, a stored value over 20 is left in the record here; the bar just
  // stands at 20 until it is moved.
  t.push_back(Scroll("ChalkboardSpeedScroll", gr, full, "<Fast>                       <Slow>", 20,
                     B(&R::ChalkboardSpeed), W::OwnHandler));
  t.push_back(List("ChalkboardMorphSpeedList", gr, full, "Offensive Setup Change Speed",
                   {"Instant", "Fast", "Medium", "Slow"}, B(&R::ChalkboardMorphSpeed)));
  t.push_back(List("ChalboardPauseAfterPlayList", gr, full, "Pause After Chalkboard Play", {"Short", "Medium", "Long"},
                   B(&R::ChalkboardPause)));
  t.push_back(List("ClickToShootList", gr, full, "Click To Shoot Shot Types",
                   {"Never", "In,Out,Three", "Out,Three", "Three"}, B(&R::ClickToShoot)));
  t.push_back(List("ClickToShootTeamsList", gr, full, "Click To Shoot Teams", {"All Teams", "Human Teams"},
                   B(&R::ClickToShootTeams)));
  t.push_back(Check("FullCourtTransitionsCheck", gr, full, "Display Full Court Transitions (After Miss or ST)",
                    B(&R::FullCourtTransitions)));
  t.push_back(Check("FullCourtGreenBallCheck", gr, full, "Green Ball With Made Shot", B(&R::FullCourtGreenBall)));
  const char* photos = "Game Screen Player Photos";
  t.push_back(List("PhotoSizeList(0)", gr, photos, "Half", kPhotoSizes, B(&R::PhotoSizeHalfCourt), W::KeptIfNone));
  t.push_back(List("PhotoSizeList(1)", gr, photos, "Full", kPhotoSizes, B(&R::PhotoSizeFullCourt), W::KeptIfNone));
  t.push_back(Check("UseGenericCheck", gr, photos, "Generic Photo If Player Photo Not Available", B(&R::GenericPhoto)));
  t.push_back(Check("DisplayUniformInsteadOfPhotoCheck", gr, photos, "Uniform Instead Of Photo",
                    B(&R::UniformInsteadOfPhoto)));
  t.push_back(Check("DefensePhotosJumpBallCheck", gr, photos, "Defense Photos - Jump Ball",
                    B(&R::DefensePhotosJumpBall)));
  t.push_back(Check("DefensePhotosDeadBallsCheck", gr, photos, "Defense Photos - Deadballs",
                    B(&R::DefensePhotosDeadBalls)));

  // ---- "Misc" ----
  const T mi = T::Misc;
  const char* reports = "Report Settings";
  t.push_back(List("StandingsTeamNameList", mi, reports, "Standings Team Name", {"City", "Nickname"},
                   B(&R::StandingsTeamName)));
  t.push_back(List("OpeningMenuTeamLeadersList", mi, reports, "Team Leaders", {"Short", "Medium", "Long"},
                   B(&R::OpeningTeamLeaders), W::KeptIfNone));
  t.push_back(List("OpeningScoringLeadersList", mi, reports, "Scoring Leaders",
                   {"Averages", "Points + Averages", "Complete Scoring"}, B(&R::OpeningScoringLeaders),
                   W::KeptIfNone));
  t.push_back(List("OpeningSecondaryLeadersList", mi, reports, "Secondary Leaders",
                   {"Averages", "Totals And Averages"}, B(&R::OpeningSecondaryLeaders), W::KeptIfNone));
  t.push_back(List("GameLogSortOrder", mi, reports, "Game Score And Log Display Order",
                   {"Newest to Oldest", "Oldest To Newest"}, B(&R::GameLogOrder), W::KeptIfNone));
  // The stored number is the index, one less than the size shown: 0 is "1" and 15 is "16". A
  // stored 40 is lowered to 15, and a size picked by the user is saved to disk at once by
  // RunHandler.
  t.push_back(List("OpeningFontList", mi, reports, "Font Size", OpeningFontEntries(), B(&R::OpeningFontSize),
                   W::OwnHandler, C::AboveMaxIsMax));
  // Both report styles reach the record as soon as they are chosen, so Store passes over them.
  t.push_back(List("ReportStyleList", mi, "Report Style", "", kReportStyles, B(&R::ReportStyle), W::OwnHandler));
  t.push_back(List("BoxReportStyleList", mi, "Report Style", "Box Score", kReportStyles, B(&R::BoxReportStyle),
                   W::OwnHandler));
  // Index 1 comes first, so the "Reports" flags stand in column 0 and the "Opening Screen" flags
  // in column 1, the reverse of their order in the array. "DivisionCheck(1)" thus reads
  // StandingsDivision[1] and sits in the first column.
  for (int index : {1, 0})
    for (const StandingsRow& row : kStandingsRows)
      t.push_back(Check(name(std::string(row.box) + "(" + std::to_string(index) + ")"), mi, "Standings", row.caption,
                        Pair(row.flags, index), C::None, index == 1 ? 0 : 1));
  const char* box = "Box Score Options";
  t.push_back(Check("AutomaticallyDisplayBoxAfterGameDoneCheck", mi, box, "Automatically Display Box After Game",
                    B(&R::AutoBoxAfterGame)));
  t.push_back(Check("ScoringPlaysCheck", mi, box, "Scoring Plays", B(&R::BoxScoringPlays)));
  t.push_back(Check("GameScoreCheck", mi, box, "Game Score (GS)", B(&R::BoxGameScore)));
  t.push_back(Check("PlusMinusCheck", mi, box, "Plus Minus", B(&R::BoxPlusMinus)));
  // The textLength is the limit that counts on saving: Store trims the text and cuts it to 20
  // characters. The clamp and range tests are not reached for a text row.
  t.push_back({"ScreenNameText", K::Text, mi, "Screen Name", "Internet and export game name.", {}, 20,
               {.text = &R::ScreenName, .textLength = 20}, C::None, W::TrimmedText});
  return t;
}

// Keeps the run-time names and the rows that point into them together, so that they live equally
// long. A copy of this struct would have rows pointing into the names of the original.
struct BindingTable {
  std::vector<std::string> names;
  // Members are initialised in the order they are declared, so names has to stay above rows:
  // BuildBindings fills it while rows is being made.
  std::vector<PreferenceBinding> rows = BuildBindings(names);
};

// Built on the first call and constant afterwards, so pointers and spans taken from it hold for
// the rest of the run. The language guarantees a single initialisation even if several threads
// call at once.
const BindingTable& Table() {
  static const BindingTable table;
  return table;
}

}  // namespace

// Each call gives the same rows in the same order, which lets callers keep a row index instead of
// a name.
std::span<const PreferenceBinding> PreferenceBindings() { return Table().rows; }

// The match is exact, including case and any index in brackets, as in "MoveUpList(1)". An unknown
// name gives null here, while the model's own lookup throws.
const PreferenceBinding* FindPreference(std::string_view control) {
  for (const auto& b : Table().rows)
    if (control == b.control) return &b;
  return nullptr;
}

// Makes 61 entries, so that the index is the number of seconds.
std::vector<std::string> FightSongDurationEntries() {
  std::vector<std::string> e = {"0 Seconds", "1 Seconds"};
  for (int k = 2; k <= 60; ++k) e.push_back(std::to_string(k) + " Seconds");
  return e;
}

// Makes 12 entries: 0 is "None", 1..10 are seconds and 11 is "Click". A longer pause inserted
// before "Click" would shift the stored value of the latter.
std::vector<std::string> NotablesPopupEntries() {
  std::vector<std::string> e = {"None", "1 Second"};
  for (int k = 2; k <= 10; ++k) e.push_back(std::to_string(k) + " Seconds");
  e.push_back("Click");
  return e;
}

// One-digit numbers get a leading blank so that all entries are two characters wide; the blank
// does no harm, since WholeNumber trims the text before reading it.
std::vector<std::string> NameLengthEntries() {
  std::vector<std::string> e;
  for (int k = 0; k <= 15; ++k) e.push_back(k < 10 ? " " + std::to_string(k) : std::to_string(k));
  return e;
}

// Makes 21 entries whose index is the limit in minutes: index 5 is "Under 5 Minutes".
std::vector<std::string> MoveUpEntries() {
  std::vector<std::string> e = {"Never", "Under 1 Minute"};
  for (int k = 2; k <= 20; ++k) e.push_back("Under " + std::to_string(k) + " Minutes");
  return e;
}

// Sizes start at 1 but indexes at 0, so the entry at index k reads k + 1.
std::vector<std::string> OpeningFontEntries() {
  std::vector<std::string> e;
  for (int k = 1; k <= 16; ++k) e.push_back(std::to_string(k));
  return e;
}

// SelectZoom stores the text of the chosen entry, not its index, as the game's target. A change of
// wording therefore changes the value that code comparing SimulateToTarget gets to see.
const std::vector<std::string>& ZoomListEntries() {
  static const std::vector<std::string> entries = {
      "End 1st Period",           "End 2nd Period",           "End 3rd Period",
      "End 4th Period",           "1st Period - Six Minutes", "1st Period - Two Minutes",
      "1st Period - One Minute",  "2nd Period - Six Minutes", "2nd Period - Two Minutes",
      "2nd Period - One Minute",  "3rd Period - Six Minutes", "3rd Period - Two Minutes",
      "3rd Period - One Minute",  "4th Period - Six Minutes", "4th Period - Two Minutes",
      "4th Period - One Minute",  "4th Period - 30 Seconds"};
  return entries;
}

}  // namespace zo
