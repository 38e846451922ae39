/*
 * Checks the model behind the preferences window by driving it as the window would: put values in
 * the settings record or the game, activate the model, change controls by name, then save or press
 * OK. Activation has to come first, because it corrects stored values and fills the controls from
 * the record. Some controls write to the record at once and others wait for SaveChanges, while
 * PressOk also saves and then applies the coach, zoom and internet choices to an open game. The
 * model works on the session's own record, so a reference taken before activation sees its writes.
 * Results are read from that record, from the game's sides or from the settings file on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include "support/TestGame.h"
#include "support/TestLeague.h"
#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "data/SettingsFile.h"
#include "game/setup/GameSetup.h"
#include "game/setup/PreferencesModel.h"

using namespace zo;

namespace {

// Seats team 3 as the visitor (side 1) and team 4 as the home team (side 2); later tests reach the
// same teams through TeamTable[3] and TeamTable[4]. The session starts closed, so a test of the
// game controls must open it before it activates the model.
std::unique_ptr<Session> Fixture(test::TestGameOptions options = {.visitorTeam = 3, .homeTeam = 4}) {
  auto s = test::MakeTestGame(options);
  s->game.GameSessionOpen = false;
  return s;
}

// Every bound setting as the table reads it, by control.
std::map<std::string, int> BoundValues(const SettingsRecord& r) {
  // The member pointer that is set tells how a setting is stored: a byte, a word or one element of
  // a pair. Widening them to int lets two snapshots be compared as whole maps, so a change to any
  // bound setting shows up.
  std::map<std::string, int> values;
  for (const auto& b : PreferenceBindings()) {
    const auto& f = b.field;
    if (f.byte) values[b.control] = r.*f.byte;
    if (f.word) values[b.control] = r.*f.word;
    if (f.pair) values[b.control] = (r.*f.pair)[static_cast<std::size_t>(f.pairIndex)];
  }
  return values;
}

// Reads the file into a fresh record, so a test can tell what was saved from what has changed in
// memory only.
SettingsRecord SavedRecord(const Session& s) {
  SettingsRecord r;
  ReadSettingsRecord(SettingsFilePath(s.settings), r);
  return r;
}

}  // namespace

// Three outcomes are told apart: a value corrected in the record itself, a value corrected only in
// what the control shows, and a value the control cannot show, which leaves the record alone until
// the save.
TEST(PreferencesModel, ActivationClampsWhatItMustAndKeepsTheRest) {
  auto s = Fixture();
  SettingsRecord& r = s->settings.SettingsRecord;
  r.PlayByPlayStyle = 7;
  r.BallSpeed = 25;
  r.PlayByPlayPause = 11;
  r.PlayByPlaySpeed = -3;
  // Not every bad value falls back to 0: a font size of 20 comes down to the top size, 15, while a
  // ball speed of 25 becomes 0.
  r.OpeningFontSize = 20;
  r.TeamColorPlayByPlay = 4;
  r.BallMovement = 3;
  r.CourtPlayerData = 9;
  r.ComputerRunsBothOffenses = 5;
  // The cells hold tens of percent from 0 to 10, indexed by time band and then by period. 12 and
  // 11 are out of range and become 0, while 10 stays, so the upper bound is inclusive.
  r.PlayCallFrequency[1][2] = 12;
  r.PlayCallFrequency[2][0] = 11;
  r.PlayCallFrequency[0][0] = 10;
  r.PlayCallHelpMode = 7;
  r.ScoreboardStyle = 9;  // past its list: no step corrects it
  r.NarratorSpeed = 30;   // past its bar
  PreferencesModel m(*s);
  m.Activate();

  EXPECT_EQ(r.PlayByPlayStyle, 0);
  EXPECT_EQ(m.Value("PBPOption"), 0);
  EXPECT_EQ(r.BallSpeed, 0);
  EXPECT_EQ(r.PlayByPlayPause, 0);
  EXPECT_EQ(m.PausePlaySpeedLabel(), "0");
  EXPECT_EQ(r.PlayByPlaySpeed, 0);
  EXPECT_EQ(r.OpeningFontSize, 15);
  EXPECT_EQ(m.Value("OpeningFontList"), 15);
  EXPECT_EQ(r.TeamColorPlayByPlay, 1);
  EXPECT_EQ(r.BallMovement, 1);
  EXPECT_EQ(r.CourtPlayerData, 0);
  EXPECT_EQ(m.Value("BothOffensesCheck"), 0);
  EXPECT_EQ(r.ComputerRunsBothOffenses, 5) << "the computer-coach clamp changes only what is shown";
  EXPECT_EQ(r.PlayCallFrequency[1][2], 0);
  EXPECT_EQ(r.PlayCallFrequency[2][0], 0);
  EXPECT_EQ(r.PlayCallFrequency[0][0], 10);
  // A value of -1 means that nothing is selected. The stored 7 matches no help option, yet
  // activation leaves it in the record.
  EXPECT_EQ(m.Value("HelpOption"), -1);
  EXPECT_EQ(r.PlayCallHelpMode, 7);
  EXPECT_EQ(m.Value("ScoreboardTypeList"), -1);
  EXPECT_EQ(m.Value("NarratorScroll"), 20);

  // Saving writes back what is shown, so the 5 that was displayed as 0 now becomes 0 in the record
  // too. The list and the bar below are the exceptions that keep their stored values.
  m.SaveChanges();
  EXPECT_EQ(r.ComputerRunsBothOffenses, 0);
  EXPECT_EQ(r.PlayCallHelpMode, 2) << "no help option selected stores Percentages";
  EXPECT_EQ(r.ScoreboardStyle, 9) << "a stored value the list cannot show is kept";
  EXPECT_EQ(r.NarratorSpeed, 30) << "a bar the user did not move keeps its stored value";
  const SettingsRecord saved = SavedRecord(*s);
  EXPECT_EQ(saved.BallSpeed, 0);
  EXPECT_EQ(saved.OpeningFontSize, 15);
}

// Voice 7 lies past both lists. With three voices the list falls back to index 0; with none it
// shows -1, but the record must still hold 0, so the save may not copy the -1.
TEST(PreferencesModel, VoiceListFallsBackToTheFirstVoiceOrNone) {
  for (int installed : {3, 0}) {
    auto s = Fixture();
    for (int v = 0; v < installed; ++v) s->app.VoiceList.push_back("Voice " + std::to_string(v));
    s->settings.SettingsRecord.NarratorVoice = 7;
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_EQ(s->settings.SettingsRecord.NarratorVoice, 0) << installed;
    EXPECT_EQ(m.Value("VoiceList"), installed ? 0 : -1) << installed;
    m.SaveChanges();
    EXPECT_EQ(s->settings.SettingsRecord.NarratorVoice, 0) << installed;
  }
  // A voice the user picks is stored.
  auto s = Fixture();
  s->app.VoiceList = {"A", "B", "C"};
  PreferencesModel m(*s);
  m.Activate();
  m.SetValue("VoiceList", 2);
  m.SaveChanges();
  EXPECT_EQ(s->settings.SettingsRecord.NarratorVoice, 2);
}

// Opening the window and pressing OK without touching the frequency editor must leave the whole
// table alone, whichever cell the editor happens to open on.
TEST(PreferencesModel, ThirdPeriodOpensOnItsCellAndOkKeepsEveryFrequency) {
  auto s = Fixture();
  s->game.Period = 3;
  SettingsRecord& r = s->settings.SettingsRecord;
  // The formula fills the table with 0..10 and then 0..3, all within range, so activation has
  // nothing to correct. Cells in the same row or column differ, so reading the wrong one would
  // show: the cell for period 3 is [0][2] = 2, labelled "20%".
  for (int band = 0; band < 3; ++band)
    for (int period = 0; period < 5; ++period)
      r.PlayCallFrequency[band][period] = static_cast<std::uint8_t>((band * 5 + period) % 11);
  const auto before = r.PlayCallFrequency;
  PreferencesModel m(*s);
  m.Activate();
  EXPECT_EQ(m.PeriodIndex(), 2);
  EXPECT_EQ(m.BandIndex(), 0);
  EXPECT_EQ(m.PlayCallScroll(), r.PlayCallFrequency[0][2]);
  EXPECT_EQ(m.PlayCallLabel(), std::to_string(r.PlayCallFrequency[0][2] * 10) + "%");
  ASSERT_EQ(m.PressOk(), OkOutcome::Done);
  EXPECT_EQ(r.PlayCallFrequency, before);
  EXPECT_EQ(SavedRecord(*s).PlayCallFrequency, before);

  // The column is the period less one, held within 0..4. Period 0, before the start, opens on the
  // first column, and 5 and 9 share the last one.
  for (auto [period, index] : {std::pair{0, 0}, {4, 3}, {5, 4}, {9, 4}}) {
    s->game.Period = static_cast<std::int16_t>(period);
    m.Activate();
    EXPECT_EQ(m.PeriodIndex(), index) << "period " << period;
  }
}

TEST(PreferencesModel, FrequencyEditorWritesTheSelectedCellAndRestoresDefaults) {
  auto s = Fixture();
  PreferencesModel m(*s);
  m.Activate();
  SettingsRecord& r = s->settings.SettingsRecord;
  m.SelectPeriod(3);  // 4th period
  m.SelectBand(2);    // under 2 minutes
  // The bar writes straight into the record at the selected band and period, with no SaveChanges;
  // 7 is shown as "70%".
  m.SetPlayCallScroll(7);
  EXPECT_EQ(r.PlayCallFrequency[2][3], 7);
  EXPECT_EQ(m.PlayCallLabel(), "70%");

  m.CallNoPlays();
  for (const auto& band : r.PlayCallFrequency)
    for (auto cell : band) EXPECT_EQ(cell, 0);
  EXPECT_EQ(m.PlayCallLabel(), "0%");
  m.UseDefault();
  // Rows are the time bands and columns the periods. The editor still stands on band 2, period
  // index 3, so its bar must follow the new table to 10, not to the 3 or 5 of the other bands.
  const PlayCallTable expected = {{{2, 2, 2, 3, 10}, {2, 2, 2, 5, 10}, {2, 10, 2, 10, 10}}};
  EXPECT_EQ(r.PlayCallFrequency, expected);
  EXPECT_EQ(m.PlayCallScroll(), 10) << "the selected cell: 4th period, under 2 minutes";
  m.CallAllPlays();
  EXPECT_EQ(r.PlayCallFrequency[0][0], 10);
  EXPECT_EQ(m.PlayCallLabel(), "100%");
  // Moving to another cell reloads the bar from the record, which now holds 10 everywhere.
  m.SelectPeriod(1);
  m.SelectBand(0);
  EXPECT_EQ(m.PlayCallScroll(), 10);
}

// Full play-by-play and its four parts exclude each other as soon as a value is set. The two
// computer-coach boxes do so only when the mouse is released.
TEST(PreferencesModel, NarratorAndComputerCoachChecksStayExclusive) {
  auto s = Fixture();
  SettingsRecord& r = s->settings.SettingsRecord;
  // The record starts with a combination the window does not allow. Activation settles it in
  // favour of the part, and the save then clears the full setting in the record.
  r.NarrateFullPlayByPlay = 1;
  r.NarrateFouls = 1;
  PreferencesModel m(*s);
  m.Activate();
  EXPECT_EQ(m.Value("NarratorFullPBPCheck"), 0);
  EXPECT_EQ(m.Value("NarratorFoulsCheck"), 1);
  m.SaveChanges();
  EXPECT_EQ(r.NarrateFullPlayByPlay, 0);

  // Stored alone, "Full Play-By-Play" shows checked.
  r.NarrateFouls = 0;
  r.NarrateFullPlayByPlay = 1;
  m.Activate();
  EXPECT_EQ(m.Value("NarratorFullPBPCheck"), 1);

  const char* parts[] = {"NarratorShotPlusResultCheck", "NarratorTurnoversCheck", "NarratorFoulsCheck",
                         "NarratorReboundsCheck"};
  for (const char* part : parts) {
    // Each part is tried in both directions: checking it clears the full box, and checking the
    // full box clears all four parts. Assists is set in between to prove that it stays out of the
    // rule.
    m.SetValue("NarratorFullPBPCheck", 1);
    m.SetValue(part, 1);
    EXPECT_EQ(m.Value("NarratorFullPBPCheck"), 0) << part;
    m.SetValue("NarratorAssistsCheck", 1);
    m.SetValue("NarratorFullPBPCheck", 1);
    for (const char* other : parts) EXPECT_EQ(m.Value(other), 0) << part << " / " << other;
    EXPECT_EQ(m.Value("NarratorAssistsCheck"), 1) << "Assist is not one of the four";
    m.SetValue(part, 1);
    m.SetValue(part, 0);  // unchecking changes nothing else
    EXPECT_EQ(m.Value("NarratorFullPBPCheck"), 0);
  }

  // The computer-coach boxes: a mouse click on one clears the other.
  m.SetValue("BothDefensesCheck", 1);
  m.SetValue("BothOffensesCheck", 1);
  EXPECT_EQ(m.Value("BothDefensesCheck"), 1) << "set by the program: no mouse, no clearing";
  m.MouseReleased("BothOffensesCheck");
  EXPECT_EQ(m.Value("BothDefensesCheck"), 0);
  m.SetValue("BothDefensesCheck", 1);
  m.MouseReleased("BothDefensesCheck");
  EXPECT_EQ(m.Value("BothOffensesCheck"), 0);
  EXPECT_EQ(m.Value("BothDefensesCheck"), 1);
}

// Guards against a control bound to the wrong field, which is easy to miss among so many similar
// boxes.
TEST(PreferencesModel, EachBoxWritesItsOwnSettingOnly) {
  struct Case {
    const char* control;
    std::uint8_t SettingsRecord::*field;
    // A case uses either the plain field or the pair with its index; the unused pointer is null,
    // and the check below picks by that.
    int pairIndex;
    std::array<std::uint8_t, 2> SettingsRecord::*pair;
  };
  // In the roster grid the full-court box has the half-court number plus 13: fouls are 9 and 22.
  const Case cases[] = {
      {"GameGridStatCheck(9)", &SettingsRecord::RosterGridFoulsHalf, 0, nullptr},
      {"GameGridStatCheck(22)", &SettingsRecord::RosterGridFoulsFull, 0, nullptr},
      {"GameGridStatCheck(12)", &SettingsRecord::RosterGridTurnoversHalf, 0, nullptr},
      {"GameGridStatCheck(1)", &SettingsRecord::RosterGridPositionHalf, 0, nullptr},
      {"GameGridStatCheck(26)", &SettingsRecord::RosterGridPointsFull, 0, nullptr},
      {"DivisionCheck(1)", nullptr, 1, &SettingsRecord::StandingsDivision},
      {"DivisionCheck(0)", nullptr, 0, &SettingsRecord::StandingsDivision},
      {"ConferenceCheck(1)", nullptr, 1, &SettingsRecord::StandingsConference},
      {"Pts100Check(0)", nullptr, 0, &SettingsRecord::StandingsPointsPer100},
      {"DeadballLastPeriodCheck", &SettingsRecord::BenchScreenLastPeriod, 0, nullptr},
      {"NarratorQuarterScoresCheck", &SettingsRecord::NarratePeriodScores, 0, nullptr},
  };
  for (const auto& c : cases) {
    auto s = Fixture();
    PreferencesModel m(*s);
    m.Activate();
    // The snapshot is taken after activation, so its own corrections do not count as changes made
    // by the box.
    const auto before = BoundValues(s->settings.SettingsRecord);
    // The box has to start at 0, or setting it to 1 would prove nothing.
    ASSERT_EQ(m.Value(c.control), 0) << c.control;
    m.SetValue(c.control, 1);
    m.SaveChanges();
    const SettingsRecord& r = s->settings.SettingsRecord;
    EXPECT_EQ(c.field ? r.*c.field : (r.*c.pair)[c.pairIndex], 1) << c.control;
    auto after = BoundValues(r);
    // Putting the changed control back to its old value makes the two maps equal unless some other
    // setting moved. at() throws if the control is not in the binding table, so a misspelt name
    // cannot pass unnoticed.
    after[c.control] = before.at(c.control);
    after["HelpOption"] = before.at("HelpOption");  // SAVECHANGES stores 1 or 2
    EXPECT_EQ(after, before) << c.control << " changed another setting";
  }
  // The check boxes are captioned in the window's order (Pf ninth) and the full-court column
  // repeats the half-court captions.
  EXPECT_STREQ(FindPreference("GameGridStatCheck(9)")->caption, "Pf");
  EXPECT_STREQ(FindPreference("GameGridStatCheck(22)")->caption, "Pf");
}

TEST(PreferencesModel, ListsBarsAndOwnHandlersWriteBackByTheirRules) {
  auto s = Fixture();
  SettingsRecord& r = s->settings.SettingsRecord;
  PreferencesModel m(*s);
  m.Activate();
  // Own handlers write at once; SAVECHANGES leaves what they wrote.
  m.SetValue("PBPscroll", 40);
  EXPECT_EQ(r.PlayByPlaySpeed, 40);
  EXPECT_EQ(m.PlaySpeedLabel(), "40");
  // The record is changed behind the bar's back, which still shows 40. If the save copied the bar,
  // the 55 would be lost.
  r.PlayByPlaySpeed = 55;
  m.SetValue("PBPOption", 1);
  EXPECT_EQ(r.PlayByPlayStyle, 1);
  EXPECT_TRUE(m.NoShotVideoBold());
  m.SetValue("HelpOption", 1);
  EXPECT_EQ(r.PlayCallHelpMode, 1);
  // Index lists, -1 lists and kept lists.
  m.SetValue("NotablesPopupList", 11);
  m.SetValue("FightSongDurationList", -1);
  m.SetValue("GameGridFontList(1)", 4);
  m.SetValue("PbpFontSize", -1);
  r.PlayByPlayFontSize = 3;
  m.SetValue("SoundAmbientScroll", 65);
  m.SaveChanges();
  EXPECT_EQ(r.PlayByPlaySpeed, 55);
  EXPECT_EQ(r.PlayCallHelpMode, 1);
  EXPECT_EQ(r.NotablesPause, 11);
  EXPECT_EQ(r.FightSongSeconds, -1);
  EXPECT_EQ(r.RosterGridFontFullCourt, 4);
  EXPECT_EQ(r.PlayByPlayFontSize, 3);
  EXPECT_EQ(r.CrowdBackgroundVolume, 65);
  const SettingsRecord saved = SavedRecord(*s);
  EXPECT_EQ(saved.FightSongSeconds, -1);
  EXPECT_EQ(saved.CrowdBackgroundVolume, 65);

  // The font-size list saves the settings file as soon as the user picks a size; opening the
  // window does not.
  r.OpeningFontSize = 2;
  m.SaveChanges();
  m.Activate();
  // 77 exists only in memory, and the file still says 55 after activation. Picking a font size
  // writes the whole record, so the 77 reaches the file along with the 9.
  r.PlayByPlaySpeed = 77;
  EXPECT_EQ(SavedRecord(*s).PlayByPlaySpeed, 55);
  m.SetValue("OpeningFontList", 9);
  EXPECT_EQ(SavedRecord(*s).OpeningFontSize, 9);
  EXPECT_EQ(SavedRecord(*s).PlayByPlaySpeed, 77);
}

TEST(PreferencesModel, ScreenNameAndNameLengthBoxes) {
  auto s = Fixture();
  SettingsRecord& r = s->settings.SettingsRecord;
  r.ScreenName = "  Coach Z  ";
  r.NameLength = {9, 4};
  PreferencesModel m(*s);
  m.Activate();
  EXPECT_EQ(m.Text("ScreenNameText"), "Coach Z");
  EXPECT_EQ(m.Text("NameLengthList(0)"), "9");
  // The name is compared without regard to case or surrounding blanks, and as a whole: "MYNAMES"
  // gives no warning.
  for (const char* name : {"MYNAME", "  myName ", "MyName"}) {
    m.SetText("ScreenNameText", name);
    EXPECT_TRUE(m.ScreenNameWarning()) << name;
  }
  m.SetText("ScreenNameText", "MYNAMES");
  EXPECT_FALSE(m.ScreenNameWarning());

  // Blanks are trimmed before the name is cut to 20 characters. Cut first, the two leading blanks
  // would take up two places and the result would end at "Long" and a space.
  m.SetText("ScreenNameText", "  An Extremely Long Screen Name  ");
  m.SetText("NameLengthList(0)", "12");
  m.SetText("NameLengthList(1)", "abc");
  m.SaveChanges();
  EXPECT_EQ(r.ScreenName, "An Extremely Long Sc");
  EXPECT_EQ(r.NameLength[0], 12);
  EXPECT_EQ(r.NameLength[1], 4) << "text that is no number keeps the setting";
  // Numbers out of range, text with something after the digits and empty text all leave the 4 in
  // place; nothing is wrapped round or read in part.
  for (const char* bad : {"300", "-1", "1 2", ""}) {
    m.SetText("NameLengthList(1)", bad);
    m.SaveChanges();
    EXPECT_EQ(r.NameLength[1], 4) << bad;
  }
  // The record pads the name to its 20 characters in the file.
  m.SetText("ScreenNameText", " Short ");
  m.SaveChanges();
  // The name comes back from a fixed-length field, so only its first five characters are compared.
  // The raw bytes are then searched for "Short" and 15 blanks, 20 characters in all.
  EXPECT_EQ(SavedRecord(*s).ScreenName.substr(0, 5), "Short");
  const std::string bytes = ReadWholeFile(SettingsFilePath(s->settings));
  EXPECT_NE(bytes.find(std::string("Short") + std::string(15, ' ')), std::string::npos);
}

// The same window opens in three states: no session, a game chosen but not started, and a game
// under way. They decide the first tab, which frames are enabled and whether OK may touch the
// sides.
TEST(PreferencesModel, SessionStatesDriveFramesTabAndAutoSubCopies) {
  // No game session: nothing of the game is shown, OK leaves the coaches.
  {
    auto s = Fixture();
    s->game.Side(1).CoachTypes = "H";
    s->game.Side(2).CoachTypes = "C";
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_FALSE(m.GameControlsShown());
    EXPECT_FALSE(m.ZoomOptionsEnabled());
    EXPECT_FALSE(m.CoachOptionsEnabled());
    EXPECT_EQ(m.Tab(), PrefTab::GameScreen);
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    EXPECT_EQ(s->game.Side(1).CoachTypes, "H");
    EXPECT_EQ(s->game.Side(2).CoachTypes, "C");
  }
  // Chosen, not started: "Game Setup" first, the auto-sub choices go to both sides.
  {
    auto s = Fixture();
    s->game.GameSessionOpen = true;
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_EQ(m.Tab(), PrefTab::GameSetup);
    EXPECT_TRUE(m.GameControlsShown());
    EXPECT_TRUE(m.AutoSubFrameEnabled());
    EXPECT_TRUE(m.ZoomOptionsEnabled());
    m.SetValue("SubWhenTiredCheck", 1);
    m.SetValue("UseRotationGridCheck", 1);
    // False makes side 1 a human side; OK then writes "H" into its coach type.
    m.SetComputerCoach(1, false);
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    for (int side : {1, 2}) {
      EXPECT_EQ(s->game.Side(side).AutoSubTiredFlags, 1) << side;
      EXPECT_EQ(s->game.Side(side).UseRotationGridFlags, 1) << side;
      EXPECT_EQ(s->game.Side(side).AutoSubFoulTroubleFlags, 0) << side;
    }
    EXPECT_EQ(s->game.Side(1).CoachTypes, "H");
  }
  // Under way: the frame is disabled and the sides keep their own rules.
  {
    auto s = Fixture();
    s->game.GameSessionOpen = true;
    s->game.GameStarted = true;
    PreferencesModel m(*s);
    // The tab is chosen before activation to show that a running game leaves it alone, where a
    // game not yet started would turn to "Game Setup".
    m.SetTab(PrefTab::Misc);
    m.Activate();
    EXPECT_EQ(m.Tab(), PrefTab::Misc);
    EXPECT_FALSE(m.AutoSubFrameEnabled());
    // The choice is still saved as a preference for later games, though neither side of this one
    // takes it over.
    m.SetValue("SubWhenTiredCheck", 1);
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    EXPECT_EQ(s->game.Side(1).AutoSubTiredFlags, 0);
    EXPECT_EQ(s->settings.SettingsRecord.AutoSubWhenTired, 1);
  }
}

// OK asks an open game's crowd ambience to stop when the sound effects or the crowd volume are
// off and to start when both are on; outside a game session it asks nothing.
TEST(PreferencesModel, OkTellsWhatTheCrowdAmbienceIsDue) {
  struct Case {
    bool session;
    int sound, crowd;
    AmbienceChange due;
  } cases[] = {
      {true, 0, 40, AmbienceChange::Stop},  {true, 1, 0, AmbienceChange::Stop},   {true, 0, 0, AmbienceChange::Stop},
      {true, 1, 40, AmbienceChange::Start}, {true, 1, 1, AmbienceChange::Start},  {false, 1, 40, AmbienceChange::None},
      {false, 0, 0, AmbienceChange::None},
  };
  // The change due is worked out by PressOk, so it is read only afterwards. A crowd volume of 1 is
  // already enough to start the ambience when the sound effects are on.
  for (const Case& c : cases) {
    auto s = Fixture();
    s->game.GameSessionOpen = c.session;
    PreferencesModel m(*s);
    m.Activate();
    m.SetValue("SoundCheck", c.sound);
    m.SetValue("SoundAmbientScroll", c.crowd);
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    EXPECT_EQ(m.AmbienceDue(), c.due) << c.session << " " << c.sound << " " << c.crowd;
  }
}

TEST(PreferencesModel, NeutralCourtFromTheLeagueRuleAndFromTheScheduledGame) {
  const auto league = test::BuildTestLeague({.teams = 4});
  // The league rule, read again from the league's rules file at activation.
  {
    auto s = Fixture();
    s->league.LeagueFolder = league.leagueFolder;
    LoadLeague(s->settings, s->league);
    // The rule is saved as 1 and then set to 0 in memory. The box can come up checked only if
    // activation reads the rules file again.
    s->league.RulesRecord.NeutralCourts = 1;
    SaveRules(s->league);
    s->league.RulesRecord.NeutralCourts = 0;
    s->game.GameSessionOpen = true;
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_TRUE(m.NeutralCheck());
    EXPECT_TRUE(s->game.NeutralCourt);
    // Puts the rule back to 0 on disk, because the next block loads the same league folder and
    // must see only the schedule's mark.
    s->league.RulesRecord.NeutralCourts = 0;
    SaveRules(s->league);
  }
  // The scheduled game marked neutral: the game is neutral, the box stays unchecked.
  {
    auto s = Fixture();
    s->league.LeagueFolder = league.leagueFolder;
    LoadLeague(s->settings, s->league);
    s->league.ScheduleTable.assign(3, {});
    s->league.ScheduleTable[2].NeutralCourt = 1;
    s->league.ScheduleIndex = 2;
    s->game.GameSessionOpen = true;
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_FALSE(m.NeutralCheck());
    EXPECT_TRUE(s->game.NeutralCourt);
    // Entry 0 carries no neutral mark, so activating again takes the neutral court away. The box
    // then sets it at once, without OK.
    s->league.ScheduleIndex = 0;
    m.Activate();
    EXPECT_FALSE(s->game.NeutralCourt);
    m.SetNeutralCheck(true);
    EXPECT_TRUE(s->game.NeutralCourt);
  }
}

// Instant play needs two computer coaches and the viewing of computer games switched off. The same
// setup runs with viewing off and on, and in the second run every table must survive.
TEST(PreferencesModel, TwoComputerCoachesUnwatchedPlayInstantlyWithClearedTables) {
  for (int view : {0, 1}) {
    auto s = Fixture();
    s->game.GameSessionOpen = true;
    s->settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(view);
    for (int side : {1, 2}) {
      // Nonzero values in each table make clearing visible. They sit at different player slots, so
      // a loop that stopped early would be caught.
      GameSide& gs = s->game.Side(side);
      gs.StealFoulFlags = 1;
      gs.QuickFoulChoices = 2;
      gs.DefensePressures = 3;
      gs.Players[4].InsideCoverages = 5;
      gs.Players[7].ThreeDoubleTeams = 1;
    }
    PreferencesModel m(*s);
    m.Activate();
    m.SetComputerCoach(1, true);
    m.SetComputerCoach(2, true);
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    EXPECT_EQ(s->game.QuickPlayMode, view == 0 ? 1 : 0);
    for (int side : {1, 2}) {
      const GameSide& gs = s->game.Side(side);
      EXPECT_EQ(gs.StealFoulFlags, view == 0 ? 0 : 1);
      EXPECT_EQ(gs.QuickFoulChoices, view == 0 ? 0 : 2);
      EXPECT_EQ(gs.Players[4].InsideCoverages, view == 0 ? 0 : 5);
      EXPECT_EQ(gs.Players[7].ThreeDoubleTeams, view == 0 ? 0 : 1);
      EXPECT_EQ(gs.DefensePressures, 3) << "pressure is not among the cleared tables";
    }
  }
  // One human side: no instant play.
  auto s = Fixture();
  // Starts from a leftover instant-play mode: saving with a human side must switch it off, not
  // merely refrain from switching it on. SaveChanges does this even with no session open.
  s->game.QuickPlayMode = 1;
  PreferencesModel m(*s);
  m.Activate();
  m.SetComputerCoach(1, false);
  m.SetComputerCoach(2, true);
  m.SaveChanges();
  EXPECT_EQ(s->game.QuickPlayMode, 0);
}

TEST(PreferencesModel, ZoomStopPointAndItsResetOfTheDefenses) {
  auto s = Fixture();
  s->game.GameSessionOpen = true;
  PreferencesModel m(*s);
  m.Activate();
  EXPECT_FALSE(m.ZoomListEnabled());
  // Option 2 enables the stop-point list. Going back to option 1 disables it and also resets the
  // target to "NONE", so no earlier choice lingers.
  m.SetZoomOption(2);
  EXPECT_TRUE(m.ZoomListEnabled());
  // Positions count from 0, so 16 is the last of the 17 entries.
  m.SelectZoom(16);
  EXPECT_EQ(s->game.SimulateToTarget, "4th Period - 30 Seconds");
  m.SetZoomOption(1);
  EXPECT_EQ(s->game.SimulateToTarget, "NONE");
  EXPECT_FALSE(m.ZoomListEnabled());
  ASSERT_EQ(ZoomListEntries().size(), 17u);
  EXPECT_EQ(ZoomListEntries()[4], "1st Period - Six Minutes");

  m.SetZoomOption(2);
  m.SelectZoom(3);
  // With a stop point chosen, OK resets the defenses of both sides, the defensive pressure
  // included, although side 1 has a human coach. Instant play, by contrast, leaves the pressure
  // alone.
  s->game.Side(2).DefensePressures = 3;
  s->game.Side(1).Players[2].OutsideCoverages = 4;
  s->game.Side(1).CoachTypes = "H";
  m.SetComputerCoach(1, false);
  ASSERT_EQ(m.PressOk(), OkOutcome::Done);
  EXPECT_EQ(s->game.SimulateToTarget, "End 4th Period");
  EXPECT_EQ(s->game.Side(2).DefensePressures, 0);
  EXPECT_EQ(s->game.Side(1).Players[2].OutsideCoverages, 0);
  m.Activate();
  EXPECT_EQ(s->game.SimulateToTarget, "NONE") << "every opening starts without a stop point";
}

TEST(PreferencesModel, InternetGamesLimitTheCoachesAndTheZoom) {
  // Client: no zoom, no coach changes.
  {
    auto s = Fixture();
    s->game.GameSessionOpen = true;
    s->game.InternetClient = true;
    s->game.LocalSide = 2;
    PreferencesModel m(*s);
    m.Activate();
    EXPECT_FALSE(m.ZoomFrameEnabled());
    EXPECT_FALSE(m.CoachFramesEnabled());
    EXPECT_FALSE(m.CoachOptionsEnabled());
  }
  // Host: coaches fixed, zoom allowed; OK hands the game over only once a side is chosen, and a
  // cancelled choice calls the game off (its session closed) instead of asking again.
  auto s = Fixture();
  s->game.GameSessionOpen = true;
  s->game.InternetHost = true;
  s->game.LocalSide = 1;
  // Serves as a marker: the flag must outlast a cancelled choice and be cleared only once the game
  // has gone to the client.
  s->game.GameResumed = true;
  int sent = 0;
  int asked = 0;
  bool choose = false;
  // The services capture the counters and the choose flag by reference, so the test can count the
  // calls and later switch from a cancelled choice to a made one. A choice counts as made when
  // RemoteClientSide is set.
  PreferencesServices services{.ChooseInternetOpponent =
                                   [&](Session& x) {
                                     ++asked;
                                     if (choose) x.game.RemoteClientSide = 2;
                                   },
                               .SendGameToClient = [&](Session&) { ++sent; }};
  PreferencesModel m(*s, services);
  m.Activate();
  EXPECT_TRUE(m.ZoomFrameEnabled());
  EXPECT_FALSE(m.CoachFramesEnabled());
  EXPECT_FALSE(m.CoachOptionsEnabled());
  m.SetValue("SoundCheck", 1);
  EXPECT_EQ(m.PressOk(), OkOutcome::NoOpponent);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(s->game.GameSessionOpen) << "a cancelled choice calls the game off";
  EXPECT_EQ(PlayPreparedGame(*s), PlayOutcome::Refused);
  EXPECT_EQ(SavedRecord(*s).SoundEffects, 1) << "the settings are saved before the hand-over";
  EXPECT_TRUE(s->game.GameResumed);
  // OK again (Esc, the close box) with no game in hand asks nothing: so do the preferences
  // opened from the main window.
  EXPECT_EQ(m.PressOk(), OkOutcome::Done);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(sent, 0);
  // The next game set up asks again, and goes to the client once a side is chosen.
  s->game.GameSessionOpen = true;
  choose = true;
  EXPECT_EQ(m.PressOk(), OkOutcome::Done);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(sent, 1);
  EXPECT_FALSE(s->game.GameResumed);
  EXPECT_TRUE(s->game.GameSessionOpen);
  // Without services the host cannot hand the game over: no game starts.
  PreferencesModel bare(*s);
  bare.Activate();
  EXPECT_EQ(bare.PressOk(), OkOutcome::NoOpponent);
}

// SimToUsed is the marker: preparing the game again resets it to 0. Once the clock has run, a new
// preparation would throw away play, so the 1 must stay.
TEST(PreferencesModel, PlayoffGameIsPreparedAgainOnlyBeforeTheTip) {
  for (bool clockRan : {false, true}) {
    auto s = Fixture();
    s->game.GameSessionOpen = true;
    s->game.PlayoffGame = true;
    s->game.Period = 1;
    // The clock counts tenths of a second, 600 to the minute. A 12-minute period starts at 7200,
    // and 7190, one second played, already counts as under way.
    s->game.GameClock = static_cast<std::int16_t>(s->league.RulesRecord.MinutesPerPeriod * 600 - (clockRan ? 10 : 0));
    s->game.SimToUsed = 1;
    PreferencesModel m(*s);
    m.Activate();
    ASSERT_EQ(m.PressOk(), OkOutcome::Done);
    EXPECT_EQ(s->game.SimToUsed, clockRan ? 1 : 0) << clockRan;
  }
  // Not a playoff game: no new preparation, and the neutral box makes the court neutral.
  auto s = Fixture();
  s->game.GameSessionOpen = true;
  s->game.Period = 1;
  s->game.GameClock = static_cast<std::int16_t>(s->league.RulesRecord.MinutesPerPeriod * 600);
  s->game.SimToUsed = 1;
  PreferencesModel m(*s);
  m.Activate();
  m.SetNeutralCheck(true);
  ASSERT_EQ(m.PressOk(), OkOutcome::Done);
  EXPECT_EQ(s->game.SimToUsed, 1);
  EXPECT_TRUE(s->game.NeutralCourt);
}

TEST(PreferencesModel, PointSpreadCaption) {
  struct Case {
    double visitorRating, homeRating, spread;
    int favourite;
    const char* caption;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Favourite 1 names the visitor and 2 the home team. The spread loses its sign and is rounded:
  // -4 and 4.4 both read "by 4", and 0.4 rounds to 0, which is no line. A rating of 0 on either
  // side or no favourite also gives none, but -0.9 still counts as a rating.
  const Case cases[] = {
      {50, 40, -4, 1, "Denver by 4"},  {40, 50, 6, 2, "Boston by 6"},   {50, 40, 4.4, 1, "Denver by 4"},
      {50, 40, 0.4, 1, "No Line"},      {0, 40, -4, 1, "No Line"},       {50, 0, -4, 1, "No Line"},
      {50, 40, -4, 0, "No Line"},       {nan, 40, -4, 1, "No Line"},     {-0.9, 1.4, -6, 2, "Boston by 6"},
  };
  for (const auto& c : cases) {
    // A fresh session for each case, because the caption can change the ratings in the team table.
    auto s = Fixture();
    TeamRecord& v = s->league.TeamTable[3];
    TeamRecord& h = s->league.TeamTable[4];
    v.City = "Denver              ";
    h.City = "Boston";
    v.PowerRating = c.visitorRating;
    h.PowerRating = c.homeRating;
    s->game.PointSpread = c.spread;
    s->game.SpreadFavorite = static_cast<std::int16_t>(c.favourite);
    EXPECT_EQ(PointSpreadCaption(*s), c.caption) << c.visitorRating << " " << c.spread;
    // A rating that is not a number makes the call set both teams to 0 in the table, so the home
    // team's valid 40 goes too.
    if (std::isnan(c.visitorRating)) {
      EXPECT_EQ(v.PowerRating, 0);
      EXPECT_EQ(h.PowerRating, 0);
    }
  }
}

TEST(PreferencesModel, TeamLabelsArenaAndPictures) {
  auto s = Fixture();
  s->game.GameSessionOpen = true;
  // The folder ends in a slash because file names are appended to it directly.
  s->settings.ArenasFolder = (DataRoot() / "arenas").string() + "/";
  s->settings.TeamLogosFolder = (DataRoot() / "logos").string() + "/";
  std::filesystem::create_directories(s->settings.ArenasFolder);
  std::filesystem::create_directories(s->settings.TeamLogosFolder);
  // Writes a file of the given length filled with "x". None of them is a real picture, so the path
  // checks can go only by name and size, not by content.
  const auto write = [](const std::string& path, std::size_t length) {
    std::ofstream(path, std::ios::binary) << std::string(length, 'x');
  };
  write(s->settings.ArenasFolder + "a.jpg", 100);
  write(s->settings.ArenasFolder + "small.jpg", 40);
  write(s->settings.ArenasFolder + "arena.jpeg", 60);
  write(s->settings.TeamLogosFolder + "logo.gif", 40);
  write(s->settings.TeamLogosFolder + "tiny.gif", 10);
  TeamRecord& home = s->league.TeamTable[4];
  home.City = "Boston   ";
  home.ArenaName = "  The Garden  ";
  struct Case {
    const char* arena;
    bool shown;
  };
  // Size alone does not decide: "a.jpg" has 100 bytes and is refused, while "arena.jpeg" is shown
  // with 60. "arena.png" and "gone.jpg" are never written, so they stand for missing files.
  for (const Case& c : {Case{"a.jpg", false}, Case{"small.jpg", false}, Case{"arena.jpeg", true},
                        Case{"../arenas/arena.jpeg", true}, Case{"arena.png", false}, Case{"gone.jpg", false}}) {
    home.ArenaPictureFile = c.arena;
    EXPECT_EQ(!ArenaPicturePath(*s).empty(), c.shown) << c.arena;
  }
  // Here the case's arena member holds a logo file name. A logo of 40 bytes is accepted where an
  // arena picture of 40 was not; 10 bytes are too few for a logo as well.
  for (const Case& c : {Case{"logo.gif", true}, Case{"tiny.gif", false}, Case{"logo.png", false}}) {
    home.LogoFile = c.arena;
    EXPECT_EQ(!TeamLogoPath(*s, 2).empty(), c.shown) << c.arena;
  }

  PreferencesModel m(*s);
  m.Activate();
  EXPECT_EQ(m.TeamLabel(2), "Boston");
  EXPECT_EQ(m.ArenaName(), "The Garden");
  // Team 0 means that the side has no team. Its label must come out empty after the next
  // activation, not keep the earlier name.
  s->SideTeams[1] = 0;
  m.Activate();
  EXPECT_EQ(m.TeamLabel(1), "");
}
