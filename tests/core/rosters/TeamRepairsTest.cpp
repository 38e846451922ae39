/*
 * Checks the repairs that loading applies to one team and its game plan, by putting chosen values
 * into both records, calling RepairTeamAndGamePlan and reading the same records back. Two kinds of
 * repair are told apart. One-time repairs leave a marker value in the record and must not touch it
 * again, while the others correct a bad value at every load. Tests of one-time repairs therefore
 * start from records decoded from zero bytes, and tests of repeated ones start from Settled, which
 * has already spent the first pass. Everything happens in the fixture's session, apart from one
 * test that also puts a court picture in a folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "session/Session.h"
#include "rosters/CourtImages.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "rosters/TeamRepairs.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Decodes a zero-filled buffer of the record's file length instead of returning a
// default-constructed R. The fields thus hold what zero bytes in a file would give, whatever
// initial values the type gives its members.
template <class R>
R FromZeros() {
  R r;
  std::vector<std::uint8_t> zeros(R::kFileLength, 0);
  DecodeRecord(r, zeros.data(), zeros.size());
  return r;
}

// GoogleTest builds a new fixture for each test, so no session state passes from one test to the
// next. Within a test, Settled replaces just this team and its plan; the rest of the session, such
// as settings and rules, stays as it was left.
class TeamRepairsTest : public ::testing::Test {
 protected:
  // The college time zone test relies on this slot lying in 1..12, the slots of the first division
  // name. Moving it out of that range means changing that test too.
  static constexpr int kTeam = 5;
  // Returns a reference into the league's own table, so a test's assignment is what the next
  // Repair sees, and a later read shows the repaired value.
  TeamRecord& team() { return session.league.TeamTable[kTeam]; }
  GamePlanRecord& plan() { return session.league.GamePlans[kTeam]; }
  void Repair() { RepairTeamAndGamePlan(session, 1, kTeam); }
  // A team that has been loaded before: every one-time repair done.
  void Settled(const char* city = "Springfield", int year = 1990, const char* type = "P") {
    team() = FromZeros<TeamRecord>();
    plan() = FromZeros<GamePlanRecord>();
    team().City = city;
    team().SeasonYear = static_cast<std::int16_t>(year);
    team().TeamType = type;
    // The 10 + 10 = 20 games matter to the rebound cases below: 700 rebounds are 35 a game and get
    // cleared, 600 are 30 a game and are kept. Changing these counts shifts both cases.
    team().Wins = 10;
    team().Losses = 10;
    // Runs last because names such as the abbreviation are derived from the city and season set
    // above. Afterwards the markers are in place, so a test's next Repair acts on a team that was
    // loaded before.
    Repair();
  }
  Session session;
};

}  // namespace

TEST_F(TeamRepairsTest, ABlankTeamAndPlanGetEveryDefaultOnce) {
  team() = FromZeros<TeamRecord>();
  plan() = FromZeros<GamePlanRecord>();
  Repair();
  const TeamRecord& t = team();
  const GamePlanRecord& g = plan();
  EXPECT_EQ(g.ComputerCoach, 1);
  EXPECT_EQ(Trim(g.FontName), "Arial");
  EXPECT_EQ(Trim(g.CoachEmail), "-");
  EXPECT_EQ(t.TeamType, "P");
  EXPECT_EQ(t.DraftType, "S");
  EXPECT_EQ(t.Sex, "M");
  EXPECT_EQ(Trim(t.ArenaPictureFile), "Arena.jpg");
  EXPECT_EQ(Trim(g.FightSongFile), "NONE");
  EXPECT_EQ(g.OverallPace, 2);
  EXPECT_EQ(g.ComputerGm, 1);
  EXPECT_EQ(g.UseDailyLineups, 0);
  EXPECT_EQ(Trim(t.HalfCourtFile), std::string(kDefaultCourtPicture));
  // The values differ from marker to marker, so each is listed with its own. The last two stay 0
  // here: a blank team does not meet the conditions of those repairs. A failure reports the
  // position counted from 0, so "team marker 17" is LogoNameMarker.
  const std::pair<int, int> teamMarkers[] = {
      {t.AbbreviationMarker, 37},     {t.AnthemMarker, 199},          {t.TeamCountersMarker, 99},
      {t.ArenaPictureMarker, 99},     {t.RealRecordMarker, 99},       {t.SplitRecordsMarker, 99},
      {t.TimeZoneMarker, 99},         {t.ArenaNameMarker, 123},       {t.ConferenceRecordMarker, 99},
      {t.ShotCountsMarker, 99},       {t.LastResultsMarker, 99},      {t.GameHighsMarker, 33},
      {t.HomeCourtImageMarker, 111},  {t.CourtImageMarker, 11},       {t.ComputerGamePlanMarker, 9},
      {t.SeasonCountersMarker, 99},   {t.CourtNameFixMarker, 0},      {t.LogoNameMarker, 0}};
  for (std::size_t i = 0; i < std::size(teamMarkers); ++i)
    EXPECT_EQ(teamMarkers[i].first, teamMarkers[i].second) << "team marker " << i;
  const std::pair<int, int> planMarkers[] = {
      {g.ComputerCoachMarker, 123}, {g.AlternateNicknameMarker, 199}, {g.FontNameMarker, 99},
      {g.FightSongMarker, 199},     {g.TeamSoundsMarker, 222},        {g.AlternateAbbreviationsMarker, 99},
      {g.UniformFilesMarker, 99},   {g.DailyLineupsMarker, 99},       {g.CoachPhotoMarker, 99},
      {g.OverallPaceMarker, 99},    {g.ComputerMatchupsMarker, 11},   {g.OffenseSlidersMarker, 99},
      {g.Slider16Marker, 99}};
  for (std::size_t i = 0; i < std::size(planMarkers); ++i)
    EXPECT_EQ(planMarkers[i].first, planMarkers[i].second) << "plan marker " << i;

  // A second load changes nothing.
  auto teamBytes = EncodeRecord(team());
  auto planBytes = EncodeRecord(plan());
  // Comparing the encoded bytes covers every stored field at once, including those with no check
  // of their own above.
  Repair();
  EXPECT_EQ(EncodeRecord(team()), teamBytes);
  EXPECT_EQ(EncodeRecord(plan()), planBytes);
}

TEST_F(TeamRepairsTest, UserChoicesBehindMarkersSurviveLaterLoads) {
  Settled();
  // Each value chosen here differs from the default that the first load gives, for example 0
  // against 1 for ComputerCoach. A default applied a second time would therefore show up.
  plan().ComputerCoach = 0;
  plan().FontName = "Courier";
  plan().UseDailyLineups = 1;
  plan().ComputerGm = 0;
  team().AnthemIndex = 3;
  team().ArenaPictureFile = "Mine.jpg";
  // Zero is a legal slider value but also what an unfilled record holds, so the value alone cannot
  // tell a choice from a gap. It has to survive because the first load is already marked as done.
  plan().StrategySliders[3][4] = 0;
  plan().CoverageInside[2][0] = 5;
  Repair();
  EXPECT_EQ(plan().ComputerCoach, 0);
  EXPECT_EQ(plan().FontName, "Courier");
  EXPECT_EQ(plan().UseDailyLineups, 1);
  EXPECT_EQ(plan().ComputerGm, 0);
  EXPECT_EQ(team().AnthemIndex, 3);
  EXPECT_EQ(team().ArenaPictureFile, "Mine.jpg");
  EXPECT_EQ(plan().StrategySliders[3][4], 0);
  EXPECT_EQ(plan().CoverageInside[2][0], 5);
}

TEST_F(TeamRepairsTest, RepairsOfEveryLoad) {
  // One row of the table: change spoils a settled team, check looks at it after one more Repair.
  // The text names the row in a failure message.
  struct Case {
    const char* what;
    std::function<void(TeamRecord&, GamePlanRecord&)> change;
    std::function<void(const TeamRecord&, const GamePlanRecord&)> check;
  };
  // Limits are tested from both sides: 101 real wins clear wins and losses together, 100 leave the
  // sum of 100 + 5 = 105. Some rows join two fields into one value, as with the road colours,
  // where 5 * 10 + 6 = 56 proves that both were copied from the home colours.
  const Case cases[] = {
      {"abbreviation with a slash", [](TeamRecord& t, GamePlanRecord&) { t.Abbreviation = "S/P"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.Abbreviation, "Spr"); }},
      {"abbreviation kept", [](TeamRecord& t, GamePlanRecord&) { t.Abbreviation = "XYZ"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.Abbreviation, "XYZ"); }},
      {"draft type letter", [](TeamRecord& t, GamePlanRecord&) { t.TeamType = "D"; t.DraftType = "S"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.TeamType + t.DraftType, "PD"); }},
      {"unknown type keeps a draft type", [](TeamRecord& t, GamePlanRecord&) { t.TeamType = "Q"; t.DraftType = "D"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.TeamType + t.DraftType, "PD"); }},
      {"lower-case type", [](TeamRecord& t, GamePlanRecord&) { t.TeamType = "p"; t.DraftType = "x"; t.Sex = "w"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.TeamType + t.DraftType + t.Sex, "PSM"); }},
      {"type O is never a draft team", [](TeamRecord& t, GamePlanRecord&) { t.TeamType = "O"; t.DraftType = "D"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.TeamType + t.DraftType, "OS"); }},
      {"opponent team rebounds 700 in 20 games", [](TeamRecord& t, GamePlanRecord&) { t.OpponentTeamRebounds = 700; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.OpponentTeamRebounds, 0); }},
      {"opponent team rebounds 600 in 20 games", [](TeamRecord& t, GamePlanRecord&) { t.OpponentTeamRebounds = 600; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.OpponentTeamRebounds, 600); }},
      {"opponent team rebounds without games",
       [](TeamRecord& t, GamePlanRecord&) { t.OpponentTeamRebounds = 5; t.Wins = 0; t.Losses = 0; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.OpponentTeamRebounds, 0); }},
      {"real wins 101", [](TeamRecord& t, GamePlanRecord&) { t.RealWins = 101; t.RealLosses = 5; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.RealWins + t.RealLosses, 0); }},
      {"real wins 100", [](TeamRecord& t, GamePlanRecord&) { t.RealWins = 100; t.RealLosses = 5; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.RealWins + t.RealLosses, 105); }},
      {"Kansas City\\Omaha", [](TeamRecord& t, GamePlanRecord&) { t.City = "Kansas City\\Omaha"; },
       [](const TeamRecord& t, const GamePlanRecord&) {
         // The doubled backslash in the literal is a single character, and it becomes a hyphen.
         // Nickname and abbreviation follow the new city although Settled had already repaired
         // this team as Springfield.
         EXPECT_EQ(Trim(t.City), "Kansas City-Omaha");
         EXPECT_EQ(Trim(t.Nickname), "Kansas City-Omaha");
         EXPECT_EQ(t.Abbreviation, "KCO");
       }},
      {"city with a slash and a plus", [](TeamRecord& t, GamePlanRecord&) { t.City = "St+Paul/Mpls"; },
       [](const TeamRecord& t, const GamePlanRecord&) {
         // Here the plus and the slash are dropped with nothing put in their place, unlike the
         // backslash in the row above.
         EXPECT_EQ(Trim(t.City), "StPaulMpls");
         EXPECT_EQ(Trim(t.Nickname), "StPaulMpls");
       }},
      {"road colours never set", [](TeamRecord& t, GamePlanRecord&) { t.BackColor = 5; t.ForeColor = 6; t.AwayBackColor = 0; t.AwayForeColor = 0; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(t.AwayBackColor * 10 + t.AwayForeColor, 56); }},
      {"period points", [](TeamRecord& t, GamePlanRecord&) { t.PointsByPeriod[0][0] = -1; t.PointsByPeriod[1][9] = 4001; t.PointsByPeriod[0][5] = 4000; },
       [](const TeamRecord& t, const GamePlanRecord&) {
         // Values from 0 to 4000 stand: -1 and 4001 become 0, while 4000 is kept. Each entry is
         // judged alone, since [0][5] survives next to the cleared [0][0].
         EXPECT_EQ(t.PointsByPeriod[0][0], 0);
         EXPECT_EQ(t.PointsByPeriod[1][9], 0);
         EXPECT_EQ(t.PointsByPeriod[0][5], 4000);
       }},
      {"blank nickname", [](TeamRecord& t, GamePlanRecord&) { t.Nickname = "  "; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(Trim(t.Nickname), "Springfield"); }},
      {"logo without extension", [](TeamRecord& t, GamePlanRecord&) { t.LogoFile = "logo.jpeg"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(Trim(t.LogoFile), "Springfield.jpg"); }},
      {"logo with a folder", [](TeamRecord& t, GamePlanRecord&) { t.LogoFile = "../../x.jpg"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(Trim(t.LogoFile), "Springfield.jpg"); }},
      {"logo with a backslash folder", [](TeamRecord& t, GamePlanRecord&) { t.LogoFile = "..\\x.jpg"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(Trim(t.LogoFile), "Springfield.jpg"); }},
      {"logo kept", [](TeamRecord& t, GamePlanRecord&) { t.LogoFile = "Spring Logo.JPG"; },
       [](const TeamRecord& t, const GamePlanRecord&) { EXPECT_EQ(Trim(t.LogoFile), "Spring Logo.JPG"); }},
      {"fight song kept", [](TeamRecord&, GamePlanRecord& g) { g.FightSongFile = "march.Mp3"; },
       [](const TeamRecord&, const GamePlanRecord& g) { EXPECT_EQ(Trim(g.FightSongFile), "march.Mp3"); }},
      {"fight song of another kind", [](TeamRecord&, GamePlanRecord& g) { g.FightSongFile = "march.wav"; },
       [](const TeamRecord&, const GamePlanRecord& g) { EXPECT_EQ(Trim(g.FightSongFile), "NONE"); }},
      {"pace out of range", [](TeamRecord&, GamePlanRecord& g) { g.OverallPace = 5; },
       [](const TeamRecord&, const GamePlanRecord& g) { EXPECT_EQ(g.OverallPace, 2); }},
      {"slider above 4", [](TeamRecord&, GamePlanRecord& g) { g.StrategySliders[12][7] = 9; g.StrategySliders[15][0] = 4; },
       [](const TeamRecord&, const GamePlanRecord& g) {
         // A slider beyond 4 goes to the middle value 2 and is not clamped to 4; 4 itself is still
         // valid.
         EXPECT_EQ(g.StrategySliders[12][7], 2);
         EXPECT_EQ(g.StrategySliders[15][0], 4);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Settling again for each row keeps one row's damage from reaching the next.
    Settled();
    c.change(team(), plan());
    Repair();
    c.check(team(), plan());
  }
}

TEST_F(TeamRepairsTest, SeasonStartResetsTheSeasonCounters) {
  Settled();
  team().Wins = 0;
  team().Losses = 0;
  team().HomeWins = 3;
  team().Streak = -2;
  team().ShotCounts[4] = 17;
  // Putting the marker back to 0 means that the 99 expected at the end can come from nothing but
  // this Repair.
  team().SeasonCountersMarker = 0;
  Repair();
  EXPECT_EQ(team().HomeWins, 0);
  EXPECT_EQ(team().Streak, 0);
  EXPECT_EQ(team().ShotCounts[4], 0);
  EXPECT_EQ(team().SeasonCountersMarker, 99);
}

TEST_F(TeamRepairsTest, NamesFromTheTeamsCitySeasonAndSettings) {
  auto courts = test::FreshFolder("courts");
  session.settings.CourtsFolder = courts.string() + "/";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Repair looks for it. Its content is filler; the expected result rests on the city within the
  // file name.
  std::ofstream(courts / "ZPC-COURT-Boston3.jpg") << std::string(200, 'x');
  // The first index carries over to the plan's list and the second selects the list: 15 feeds
  // organ music, 23 timeout music and 14 defense chants. The stray spaces here and in the third
  // name must be gone before ".mp3" is added.
  session.settings.SettingsRecord.SoundFiles[0][15] = "Charge A ";
  session.settings.SettingsRecord.SoundFiles[9][23] = "Break J";
  session.settings.SettingsRecord.SoundFiles[4][14] = " Defense E";

  team() = FromZeros<TeamRecord>();
  plan() = FromZeros<GamePlanRecord>();
  team().City = "Boston";
  team().CoachName = "Red Smith";
  team().SeasonYear = 1990;
  Repair();
  EXPECT_EQ(team().Abbreviation, "Bos");
  EXPECT_EQ(team().BackColor, 0x246505);
  EXPECT_EQ(Trim(team().HalfCourtFile), "ZPC-COURT-Boston3.jpg");
  EXPECT_EQ(Trim(team().FullCourtFile), std::string(kDefaultCourtPicture));  // no home-court picture there
  // Index 0 is the road uniform and index 1 the home uniform.
  EXPECT_EQ(Trim(plan().UniformFiles[0]), "Uni-Road-Boston.jpg");
  EXPECT_EQ(Trim(plan().UniformFiles[1]), "Uni-Home-Boston.jpg");
  EXPECT_EQ(Trim(plan().CoachPhotoFile), "Red Smith.jpg");
  EXPECT_EQ(Trim(plan().OrganMusicFiles[0]), "Charge A.mp3");
  EXPECT_EQ(Trim(plan().TimeoutMusicFiles[9]), "Break J.mp3");
  EXPECT_EQ(Trim(plan().DefenseChantFiles[4]), "Defense E.mp3");
  EXPECT_EQ(team().TimeZone, 0);
  EXPECT_EQ(Trim(team().LogoFile), "Boston.jpg");
  EXPECT_EQ(team().LogoNameMarker, 0);  // before 2016 the logo name waits

  // The records are not reset, so LogoFile still holds the valid name Boston.jpg. It is replaced
  // because the logo marker was still 0 and the season has now reached 2016; the city's space is
  // left out of the name.
  team().SeasonYear = 2016;
  team().City = "Golden State";
  Repair();
  EXPECT_EQ(Trim(team().LogoFile), "GoldenState.jpg");
  EXPECT_EQ(team().LogoNameMarker, 99);

  team().SeasonYear = 2013;
  team().City = "San Antonio";
  Repair();
  // No picture of this name was put in the folder, so the name comes from city and season and
  // replaces the Boston picture chosen earlier.
  EXPECT_EQ(Trim(team().HalfCourtFile), "ZPC-Court-SanAntonio14.jpg");
}

TEST_F(TeamRepairsTest, CollegeTimeZoneFollowsTheConferenceOfTheSlot) {
  session.league.RulesRecord.DivisionNames[0] = "Pac-12";  // slots 1..12
  // Starts from zeros because the time zone has a marker of its own: after Settled, the one-time
  // step would already be spent.
  team() = FromZeros<TeamRecord>();
  plan() = FromZeros<GamePlanRecord>();
  team().City = "Springfield";
  team().TeamType = "C";
  Repair();
  EXPECT_EQ(team().TimeZone, 3);
}

TEST_F(TeamRepairsTest, TheFirstComputerGamePlanIsMadeOnce) {
  team() = FromZeros<TeamRecord>();
  plan() = FromZeros<GamePlanRecord>();
  // Both values must give way to the computer's plan. The slider's 4 is within range, so its
  // change to 2 comes from making the plan and not from the range check.
  plan().CoverageThree[29][10] = 6;
  plan().StrategySliders[7][3] = 4;
  Repair();
  EXPECT_EQ(plan().CoverageThree[29][10], 3);
  EXPECT_EQ(plan().StrategySliders[7][3], 2);
  EXPECT_EQ(team().ComputerGamePlanMarker, 9);
  // The same 4 now stays, because the marker set by the first Repair keeps the plan from being
  // made again.
  plan().StrategySliders[7][3] = 4;
  Repair();
  EXPECT_EQ(plan().StrategySliders[7][3], 4);
}
