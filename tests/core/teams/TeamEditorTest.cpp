/*
 * Runs TeamEditor over a small league on disk and checks three things: the records in memory, the
 * stored files, and the questions and messages sent to the host. A test builds an EditorFixture,
 * opens an editor through LeagueEditor or TeamScopeEditor, takes the texts from Display, alters
 * them and hands them back to Ok or Switch. ScriptedHost plays the user, so its answers must be
 * queued before the call that asks for them. Team and Plan look into the loaded league while
 * StoredTeam and StoredPlan read the files again, which is how a test tells a change held in
 * memory from one that was saved.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "reports/LeagueTextReports.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/TeamEditor.h"

namespace zo {
namespace {

// Answers the editor's questions from a script and records what it asked and told.
class ScriptedHost : public TeamEditorHost {
 public:
  // Takes the queued answers first in, first out. With none left, ADD_FAILURE marks the test as
  // failed but lets it run on, and the editor gets false, the same as a No.
  bool Ask(const std::string& text, const std::string& title, bool critical) override {
    asked.push_back(text);
    askedTitles.push_back(title);
    criticals.push_back(critical);
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  // The three lists grow together, so one index finds the text, title and kind of the same
  // message.
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    told.push_back(text);
    titles.push_back(title);
    kinds.push_back(kind);
  }
  std::vector<MessageKind> kinds;  // of `told`
  void Beep() override { ++beeps; }
  // Answers left over here fail nothing, so a test that cares how many questions came must count
  // `asked`.
  std::deque<bool> answers;
  std::vector<std::string> asked, askedTitles, told, titles;
  std::vector<bool> criticals;
  int beeps = 0;
};

// Says yes to whatever name it is given, so the fonts installed on the test machine play no part
// in the results.
bool AnyFont(const std::string&) { return true; }

// A league of three teams named Denver, Boston and boise (in slot order), loaded.
struct EditorFixture {
  // Declared ahead of the session, so it is also destroyed after it.
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedHost host;
  int denver = 0, boston = 0, boise = 0;

  // The names are set in memory, saved and loaded again, so that table and file agree when a test
  // starts. A test that skips SaveTeams after changing a record leaves the two different.
  EditorFixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    denver = league.teams[0];
    boston = league.teams[1];
    boise = league.teams[2];
    Team(denver).City = FixedText("Denver", 20);
    Team(boston).City = FixedText("Boston", 20);
    Team(boston).Abbreviation = FixedText("BOS", 3);
    Team(boise).City = FixedText("boise", 20);
    SaveTeams(s->league);
    LoadTeams(s->league);
    // 99 is the value the editor itself sets once it has shown its tip. Starting with it keeps the
    // tip out of `told`, which several tests compare as a whole; the first test puts 0 back to get
    // the tip.
    s->settings.SettingsRecord.ModToolsTipMarker = 99;
  }
  TeamRecord& Team(int t) { return s->league.TeamTable[static_cast<std::size_t>(t)]; }
  GamePlanRecord& Plan(int t) { return s->league.GamePlans[static_cast<std::size_t>(t)]; }
  // `side` is the roster block, 1 or 2 in these tests, and slots are counted from 1.
  PlayerRecord& Player(int side, int slot) { return s->Rosters[static_cast<std::size_t>(side)][slot]; }
  // Team numbers start at 1 and the records read from the file at 0, so team 1 is element 0. The
  // whole file is read on each call, which shows what has been saved up to that moment.
  TeamRecord StoredTeam(int t) {
    return ReadRecords<TeamRecord>(ResolveInFolder(league.folder, "ZOTEAMS"), TeamRecord::kFileLength, 0.5)
        [static_cast<std::size_t>(t - 1)];
  }
  GamePlanRecord StoredPlan(int t) {
    return ReadRecords<GamePlanRecord>(ResolveInFolder(league.folder, "ZOgameplan"), GamePlanRecord::kFileLength, 0.5)
        [static_cast<std::size_t>(t - 1)];
  }
  // The editor in league scope, activated: it shows the first listed team.
  std::unique_ptr<TeamEditor> LeagueEditor() {
    // Team 0 names no team: the editor picks the first of its list. The 1 is the roster block it
    // works on, so the league tests look for its players with Player(1, k).
    auto e = std::make_unique<TeamEditor>(*s, TeamEditScope::League, 0, 1, AnyFont);
    e->Activate(host, {});
    return e;
  }
  std::unique_ptr<TeamEditor> TeamScopeEditor(int team, int side) {
    // The block gets its team and its players before the editor opens, because in team scope the
    // editor starts from a roster that is already in use.
    s->SideTeams[static_cast<std::size_t>(side)] = team;
    LoadTeam(*s, side, team);
    auto e = std::make_unique<TeamEditor>(*s, TeamEditScope::Team, team, side, AnyFont);
    e->Activate(host, {});
    return e;
  }
};

TEST(TeamEditor, ListsTeamsByCharacterCodeAndShowsTheFirstWithTheTipOnce) {
  EditorFixture f;
  f.s->settings.SettingsRecord.ModToolsTipMarker = 0;
  auto e = f.LeagueEditor();
  std::vector<std::string> cities;
  for (const TeamListLine& line : e->ListedTeams()) cities.push_back(Trim(line.city));
  // Character codes put capitals before small letters: B is 66, D is 68 and b is 98. So boise
  // comes last, though a sort that ignores capitals would put it first.
  EXPECT_EQ(cities, (std::vector<std::string>{"Boston", "Denver", "boise"}));
  EXPECT_EQ(e->CurrentTeam(), f.boston);
  EXPECT_EQ(e->CurrentSide(), 1);
  EXPECT_EQ(e->ListIndex(), 0);
  const TeamEditView v = e->Display();
  EXPECT_EQ(v.caption, "Modify Boston");
  EXPECT_EQ(v.texts.city, "Boston");
  EXPECT_EQ(v.texts.abbreviation, "BOS");
  ASSERT_EQ(f.host.told.size(), 1u);
  EXPECT_EQ(f.host.told[0], kTeamEditTipText);
  EXPECT_EQ(f.host.titles[0], "Did you know?");
  EXPECT_EQ(f.s->settings.SettingsRecord.ModToolsTipMarker, 99);
  // The marker is 99 by now, so a second activation adds no message and the count stays at 1.
  e->Activate(f.host, v.texts);
  EXPECT_EQ(f.host.told.size(), 1u);
}

// The four boxes that Ok stores also when blank and a team switch stores only when not blank.
TEST(TeamEditor, BlankTextsAreStoredByOkAndKeptByASwitch) {
  // `text` returns a reference, so the same function reads the box and overwrites it. `stored`
  // goes to the file, not to memory, since both paths under test are expected to save.
  struct Box {
    const char* name;
    std::function<std::string&(TeamEditTexts&)> text;
    std::function<std::string(EditorFixture&, int)> stored;
  };
  const std::vector<Box> boxes = {
      {"nickname", [](TeamEditTexts& t) -> std::string& { return t.nickname; },
       [](EditorFixture& f, int team) { return Trim(f.StoredTeam(team).Nickname); }},
      {"abbreviation", [](TeamEditTexts& t) -> std::string& { return t.abbreviation; },
       [](EditorFixture& f, int team) { return Trim(f.StoredTeam(team).Abbreviation); }},
      {"alternate nickname", [](TeamEditTexts& t) -> std::string& { return t.alternateNickname; },
       [](EditorFixture& f, int team) { return Trim(f.StoredPlan(team).AlternateNickname); }},
      {"e-mail", [](TeamEditTexts& t) -> std::string& { return t.email; },
       [](EditorFixture& f, int team) { return Trim(f.StoredPlan(team).CoachEmail); }},
  };
  for (const Box& box : boxes) {
    {
      // Each box and each of the two paths gets a league of its own, so a blank stored by one run
      // can't pass for the result of the next.
      EditorFixture f;
      auto e = f.LeagueEditor();
      TeamEditTexts typed = e->Display().texts;
      const std::string before = box.text(typed);
      // If the box were empty at the start, keeping the old text and storing a blank would look
      // alike and the check below would prove nothing.
      ASSERT_FALSE(before.empty()) << box.name;
      box.text(typed) = "";
      // The 1 is a position in the sorted list, where Denver follows Boston. The texts belong to
      // the team being left, so the stored value is looked up for Boston although Denver is now
      // current.
      e->Switch(1, typed, f.host);
      EXPECT_EQ(e->CurrentTeam(), f.denver) << box.name;
      EXPECT_EQ(box.stored(f, f.boston), before) << box.name << ": a switch keeps it";
    }
    {
      EditorFixture f;
      auto e = f.LeagueEditor();
      TeamEditTexts typed = e->Display().texts;
      box.text(typed) = "   ";
      // An empty string from Ok means it accepted the texts. The box holds three blanks here,
      // which count as blank just as an empty box does.
      EXPECT_EQ(e->Ok(typed), "");
      EXPECT_EQ(box.stored(f, f.boston), "") << box.name << ": Ok stores it blank";
    }
  }
}

TEST(TeamEditor, AClearedAkaNeverClearsTheStoredOne) {
  EditorFixture f;
  auto e = f.LeagueEditor();
  TeamEditTexts typed = e->Display().texts;
  typed.aka = {"BBB", "", "CC"};
  ASSERT_EQ(e->Ok(typed), "");
  // Slot by slot: BBB meets an empty box and stays, the second was blank and stays blank, and CC
  // is replaced by DD. A blank box therefore means "no change" here, unlike the four boxes of the
  // test before.
  typed.aka = {"", "  ", "DD"};
  ASSERT_EQ(e->Ok(typed), "");
  const GamePlanRecord plan = f.StoredPlan(f.boston);
  EXPECT_EQ(Trim(plan.AlternateAbbreviations[0]), "BBB");
  EXPECT_EQ(Trim(plan.AlternateAbbreviations[1]), "");
  EXPECT_EQ(Trim(plan.AlternateAbbreviations[2]), "DD");
}

TEST(TeamEditor, RealRecordBoxesReadTheirLeadingNumber) {
  // The second argument, 41, is the value to keep, and it comes back only for the negative number.
  // Text without a leading number gives 0, not the old value. Halves go to the even neighbour: 2.5
  // gives 2 and 3.5 gives 4.
  const struct {
    const char* text;
    int want;
  } cases[] = {{"7x", 7}, {"-3", 41}, {"", 0}, {"x", 0}, {" 12", 12}, {"2.5", 2}, {"3.5", 4}, {"99", 99}};
  for (const auto& c : cases) EXPECT_EQ(RealRecordValue(c.text, 41), c.want) << c.text;

  EditorFixture f;
  auto e = f.LeagueEditor();
  TeamEditTexts typed = e->Display().texts;
  typed.wins = "7x";
  typed.losses = "-3";
  // Set after the texts were taken, so the 5 can't have come from the box. Ok meets "-3" and has
  // to leave this number alone.
  f.Team(f.boston).RealLosses = 5;
  ASSERT_EQ(e->Ok(typed), "");
  EXPECT_EQ(f.StoredTeam(f.boston).RealWins, 7);
  EXPECT_EQ(f.StoredTeam(f.boston).RealLosses, 5);
  typed.wins = "";
  ASSERT_EQ(e->Ok(typed), "");
  EXPECT_EQ(f.StoredTeam(f.boston).RealWins, 0);
}

TEST(TeamEditor, ANewAbbreviationRelabelsOnlyThePlayersOfTheOldOne) {
  // The old abbreviation is BOS. It is matched as a whole and without regard to capitals, so "Bos"
  // and "BOS" are relabelled while " bo" and "BOX" are left.
  const char* originals[] = {"Bos", "BOS", "DEN", " bo", "BOX"};
  for (const bool change : {true, false}) {
    EditorFixture f;
    auto e = f.LeagueEditor();
    for (int k = 0; k < 5; ++k) f.Player(1, k + 1).OriginalTeam = FixedText(originals[k], 3);
    TeamEditTexts typed = e->Display().texts;
    // "bos" differs from BOS in capitals alone, which doesn't count as a new abbreviation: the
    // players keep their labels, even the one written "Bos".
    typed.abbreviation = change ? "bsn" : "bos";
    ASSERT_EQ(e->Ok(typed), "");
    const char* want[] = {"bsn", "bsn", "DEN", "bo", "BOX"};
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(Trim(f.Player(1, k + 1).OriginalTeam), change ? want[k] : Trim(originals[k])) << k << change;
  }
}

TEST(TeamEditor, BlackOnBlackHomeColoursGetAWhiteBackground) {
  EditorFixture f;
  f.Team(f.boston).BackColor = 0;
  f.Team(f.boston).ForeColor = 0;
  SaveTeams(f.s->league);
  auto e = f.LeagueEditor();
  const TeamEditView v = e->Display();
  // The record's names run crosswise to the screen: BackColor holds the colour of the text and
  // ForeColor the colour behind it. Keep this in mind for each colour check in these tests.
  EXPECT_EQ(v.homeText, 0);
  EXPECT_EQ(v.homeBack, 0xFFFFFF);
  ASSERT_EQ(e->Ok(v.texts), "");
  // Display corrected the background alone, and Ok carries that into the file: ForeColor turns
  // white and BackColor keeps its 0.
  EXPECT_EQ(f.StoredTeam(f.boston).ForeColor, 0xFFFFFF);
  EXPECT_EQ(f.StoredTeam(f.boston).BackColor, 0);
}

TEST(TeamEditor, ColourCommandsAndReverseHomeRoad) {
  EditorFixture f;
  auto e = f.LeagueEditor();
  // A member pointer ties each button to its field, and the crossed names show here too: the
  // foreground buttons write the BackColor fields, the background buttons the ForeColor fields.
  const struct {
    TeamColourButton button;
    std::int32_t TeamRecord::*field;
  } buttons[] = {
      {TeamColourButton::HomeForeground, &TeamRecord::BackColor},
      {TeamColourButton::HomeBackground, &TeamRecord::ForeColor},
      {TeamColourButton::RoadForeground, &TeamRecord::AwayBackColor},
      {TeamColourButton::RoadBackground, &TeamRecord::AwayForeColor},
      {TeamColourButton::Third, &TeamRecord::AccentColor},
  };
  // Each button gets a colour of its own (0x102030, 0x112131 and so on), so a value written to the
  // wrong field is noticed. It also makes home and road differ, without which the reversal below
  // would show nothing.
  std::int32_t colour = 0x102030;
  for (const auto& b : buttons) {
    e->SetColour(b.button, colour);
    EXPECT_EQ(f.Team(f.boston).*b.field, colour);
    EXPECT_EQ(e->ColourOf(b.button), colour);
    colour += 0x010101;
  }
  // A copy, not a reference, since the reversal changes the record itself. Reversing twice has to
  // bring back all four colours, and the third colour takes no part in it.
  const TeamRecord before = f.Team(f.boston);
  e->ReverseHomeRoad();
  EXPECT_EQ(f.Team(f.boston).BackColor, before.AwayBackColor);
  EXPECT_EQ(f.Team(f.boston).ForeColor, before.AwayForeColor);
  EXPECT_EQ(f.Team(f.boston).AwayForeColor, before.ForeColor);
  e->ReverseHomeRoad();
  EXPECT_EQ(f.Team(f.boston).BackColor, before.BackColor);
  EXPECT_EQ(f.Team(f.boston).ForeColor, before.ForeColor);
  EXPECT_EQ(f.Team(f.boston).AwayBackColor, before.AwayBackColor);
  EXPECT_EQ(f.Team(f.boston).AwayForeColor, before.AwayForeColor);
  EXPECT_EQ(f.Team(f.boston).AccentColor, before.AccentColor);
}

TEST(TeamEditor, AbbreviationCheck) {
  for (const char* refused : {"B#S", "AB#", "AB=", "@", "/AB", "\\", "A*", "!X", "a?", "==="})
    EXPECT_TRUE(AbbreviationRefused(refused)) << refused;
  // "ABC#" passes while "AB#" is refused: a sign counts within the first three characters, the
  // width of the field.
  for (const char* passed : {"", "BOS", "b-s", "B S", "ABC#"}) EXPECT_FALSE(AbbreviationRefused(passed)) << passed;
  TeamRecord t;
  t.City = FixedText(" Boston", 20);
  // Three characters are cut first and trimmed afterwards: " Boston" gives " Bo" and then "Bo",
  // not "Bos".
  EXPECT_EQ(AbbreviationReplacement(t), "Bo");
  t.City = FixedText("Boston", 20);
  EXPECT_EQ(AbbreviationReplacement(t), "Bos");
  // A city the check would refuse gives an empty box rather than the message again and again.
  t.City = FixedText("#1 Team", 20);
  EXPECT_EQ(AbbreviationReplacement(t), "");
}

TEST(TeamEditor, AbaWomenIsRefusedFromBothListsAndTheSexGoesBackToMen) {
  {
    EditorFixture f;
    f.Team(f.boston).Sex = "W";
    f.Team(f.boston).TeamType = "P";
    SaveTeams(f.s->league);
    auto e = f.LeagueEditor();
    ASSERT_EQ(e->SexIndex(), 1);
    f.host.answers = {false};
    // Entry 2 of the type list is "A", as the TypeIndex check further down shows. The refused
    // choice leaves type P in place, and the team still goes back to men.
    e->ChooseType(2, f.host);
    EXPECT_EQ(f.host.told, (std::vector<std::string>{"Invalid Team Type!"}));
    EXPECT_EQ(f.host.asked, (std::vector<std::string>{"Also switch all players on this team to MEN?"}));
    EXPECT_EQ(Trim(f.Team(f.boston).TeamType), "P");
    // The No given above concerns the players. The team's own field changes whatever the answer
    // is.
    EXPECT_EQ(Trim(f.Team(f.boston).Sex), "M");
    EXPECT_EQ(e->SexIndex(), 0);
  }
  {
    EditorFixture f;
    f.Team(f.boston).TeamType = "A";
    SaveTeams(f.s->league);
    auto e = f.LeagueEditor();
    ASSERT_EQ(e->TypeIndex(), 2);
    f.host.answers = {true};
    // The same clash reached from the other list, this time with a Yes, so the players become men
    // along with the team.
    e->ChooseSex(1, f.host);
    EXPECT_EQ(f.host.told, (std::vector<std::string>{"Invalid Team Type!"}));
    EXPECT_EQ(f.host.titles, (std::vector<std::string>{"Invalid Team Type!"}));
    EXPECT_EQ(f.host.asked, (std::vector<std::string>{"Also switch all players on this team to MEN?"}));
    EXPECT_EQ(Trim(f.Team(f.boston).Sex), "M");
    EXPECT_EQ(Trim(f.Player(1, 1).Sex), "M");
    EXPECT_EQ(e->SexIndex(), 0);
  }
}

TEST(TeamEditor, NoToASwitchQuestionChangesTheTeamOnly) {
  for (const bool yes : {false, true}) {
    EditorFixture f;
    auto e = f.LeagueEditor();
    std::vector<std::string> before;
    for (int k = 1; k <= 30; ++k) before.push_back(f.Player(1, k).PlayerType);
    const std::string sexBefore = f.Player(1, 3).Sex;
    // A player who already was a woman would look the same after Yes and after No.
    ASSERT_NE(Trim(sexBefore), "W");
    // One answer for the type and one for the sex. ChooseDraft below must ask nothing: a third
    // question would find the queue empty and fail the test.
    f.host.answers = {yes, yes};
    e->ChooseType(1, f.host);
    EXPECT_EQ(f.host.asked.back(), "Also switch all players on this team to COLLEGE?");
    EXPECT_EQ(f.host.askedTitles.back(), f.host.asked.back());
    EXPECT_EQ(Trim(f.Team(f.boston).TeamType), "C");
    for (int k = 1; k <= 30; ++k)
      EXPECT_EQ(f.Player(1, k).PlayerType, yes ? "C" : before[static_cast<std::size_t>(k - 1)]) << k;
    e->ChooseSex(1, f.host);
    EXPECT_EQ(f.host.asked.back(), "Also switch all players on this team to WOMEN?");
    EXPECT_EQ(Trim(f.Team(f.boston).Sex), "W");
    EXPECT_EQ(f.Player(1, 3).Sex, yes ? "W" : sexBefore);
    e->ChooseDraft(1);
    EXPECT_EQ(Trim(f.Team(f.boston).DraftType), "D");
    EXPECT_EQ(f.host.asked.size(), 2u);
  }
}

TEST(TeamEditor, ShowingATeamAsksNothingAndChangesNoPlayer) {
  EditorFixture f;
  f.Team(f.denver).TeamType = "C";
  f.Team(f.denver).Sex = "W";
  SaveTeams(f.s->league);
  auto e = f.LeagueEditor();
  TeamEditTexts typed = e->Display().texts;
  // No answers are queued, so a question raised while the lists are set to Denver's values fails
  // at once. Showing a team must not run the same steps as a user's choice from those lists.
  e->Switch(1, typed, f.host);
  // Taken after the switch, when Denver's players are in the block, so the comparison covers what
  // Display does to them. Type and sex are joined into one string to check both together.
  std::vector<std::string> loaded;
  for (int k = 1; k <= 30; ++k) loaded.push_back(f.Player(1, k).PlayerType + f.Player(1, k).Sex);
  const TeamEditView v = e->Display();
  EXPECT_EQ(v.typeIndex, 1);
  EXPECT_EQ(v.sexIndex, 1);
  EXPECT_TRUE(f.host.asked.empty());
  for (int k = 1; k <= 30; ++k)
    EXPECT_EQ(f.Player(1, k).PlayerType + f.Player(1, k).Sex, loaded[static_cast<std::size_t>(k - 1)]) << k;
}

// The team takes the year in all four cases. Draft type D asks nothing, S asks about the players,
// and a Yes leads to a second, critical question. The players change only after two Yes answers.
TEST(TeamEditor, BaseYear) {
  const struct {
    const char* draft;
    std::deque<bool> answers;
    std::size_t questions;
    bool players;
  } cases[] = {
      {"D", {}, 0, false},
      {"S", {false}, 1, false},
      {"S", {true, false}, 2, false},
      {"S", {true, true}, 2, true},
  };
  for (const auto& c : cases) {
    EditorFixture f;
    f.Team(f.boston).DraftType = c.draft;
    SaveTeams(f.s->league);
    auto e = f.LeagueEditor();
    const int before = f.Player(1, 1).SeasonYear;
    // The list starts at kFirstBaseYear, so a year's position is its distance from that constant.
    e->SelectYear(2001 - kFirstBaseYear);
    f.host.answers = c.answers;
    e->SetBaseYear(f.host);
    EXPECT_EQ(f.Team(f.boston).SeasonYear, 2001);
    EXPECT_EQ(f.host.asked.size(), c.questions) << c.draft;
    EXPECT_EQ(f.Player(1, 1).SeasonYear, c.players ? 2001 : before);
    // The second question exists only in these cases; reading index 1 in the others would run past
    // the end of the vectors.
    if (c.questions == 2) {
      EXPECT_EQ(f.host.asked[1], kBaseYearConfirm);
      EXPECT_EQ(f.host.askedTitles[1], "Please Confirm This Choice!");
      EXPECT_TRUE(f.host.criticals[1]);
    }
  }
  EditorFixture f;
  auto e = f.LeagueEditor();
  // With -1 no year is chosen: the editor beeps once and has to ask nothing, since no answer is
  // queued.
  e->SelectYear(-1);
  e->SetBaseYear(f.host);
  EXPECT_EQ(f.host.beeps, 1);
}

TEST(TeamEditor, ScheduleStrengthReachesEverySlotWithoutAQuestion) {
  EditorFixture f;
  f.Team(f.boston).StrengthOfSchedule = 12;
  SaveTeams(f.s->league);
  auto e = f.LeagueEditor();
  EXPECT_EQ(e->Display().sked, 0);  // above 10 is shown as 0, and given to the players
  EXPECT_EQ(f.Player(1, 30).StrengthOfSchedule, 0);
  // The players get the new value at once, in memory, without waiting for Ok.
  e->SetScheduleStrength(7);
  EXPECT_EQ(f.Team(f.boston).StrengthOfSchedule, 7);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(f.Player(1, k).StrengthOfSchedule, 7) << k;
  EXPECT_TRUE(f.host.asked.empty());
}

TEST(TeamEditor, DisplayClampsAndFirstValues) {
  EditorFixture f;
  auto e = f.LeagueEditor();
  // These are set once the editor is open, so it is Display that corrects them. It writes the
  // corrected values into the records as well as into the view, which means that calling it can
  // change the league in memory.
  f.Team(f.boston).TimeZone = 7;
  f.Team(f.boston).AnthemIndex = 4;
  f.Plan(f.boston).FightSongFile = FixedText("song.wav", 50);
  const TeamEditView v = e->Display();
  EXPECT_EQ(v.texts.timeZone, 0);
  EXPECT_EQ(v.texts.anthem, 1);
  EXPECT_EQ(Trim(f.Plan(f.boston).FightSongFile), "NONE");
  EXPECT_EQ(f.Team(f.boston).TimeZone, 0);
  EXPECT_EQ(f.Team(f.boston).AnthemIndex, 1);
}

TEST(TeamEditor, TeamScopeOkWritesOnlyTheTeamRecords) {
  EditorFixture f;
  // Both files are read before the editor opens, so a write made by opening it would be caught as
  // well as one made by Ok.
  const std::string plans = test::LeagueFileBytes(f.league, "ZOgameplan");
  const std::string players = test::LeagueFileBytes(f.league, "ZOPLAYER");
  auto e = f.TeamScopeEditor(f.boston, 1);
  EXPECT_EQ(e->CurrentTeam(), f.boston);
  TeamEditTexts typed = e->Display().texts;
  typed.city = "Bostonia";
  typed.alternateNickname = "Beans";
  typed.abbreviation = "BSN";
  f.Player(1, 1).OriginalTeam = "BOS";
  ASSERT_EQ(e->Ok(typed), "");
  EXPECT_EQ(Trim(f.StoredTeam(f.boston).City), "Bostonia");
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOgameplan"), plans);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOPLAYER"), players);
  // The changes wait in memory for the roster window's own save.
  EXPECT_EQ(Trim(f.Plan(f.boston).AlternateNickname), "Beans");
  EXPECT_EQ(Trim(f.Player(1, 1).OriginalTeam), "BSN");
}

// A team's own editor (the roster's "Modify Team") marks its team in the list, whichever place
// the team has there, and stays on it.
TEST(TeamEditor, TeamScopeMarksItsOwnTeamInTheList) {
  EditorFixture f;
  // By character code the order is Boston, Denver, boise, so the loop tries the middle, the last
  // and the first place.
  for (const int team : {f.denver, f.boise, f.boston}) {
    auto e = f.TeamScopeEditor(team, 2);
    // These have to stop the test, because an index of -1 cast to size_t would read far outside
    // the list below.
    ASSERT_GE(e->ListIndex(), 0);
    ASSERT_LT(e->ListIndex(), static_cast<int>(e->ListedTeams().size()));
    EXPECT_EQ(e->ListedTeams()[static_cast<std::size_t>(e->ListIndex())].team, team);
    EXPECT_EQ(e->CurrentTeam(), team);
    EXPECT_EQ(e->Display().caption, "Modify " + Trim(f.Team(team).City));
  }
}

// Ok keeps a team in the league only when it has a city; a switch always does.
TEST(TeamEditor, OkWithABlankCityLeavesTheInLeagueFlag) {
  for (const bool blank : {true, false}) {
    EditorFixture f;
    auto e = f.TeamScopeEditor(f.boston, 1);
    TeamEditTexts typed = e->Display().texts;
    // Cleared after the editor has opened, so a 1 found later was set by Ok itself.
    f.Team(f.boston).InLeague = 0;
    typed.city = blank ? "  " : "Boston";
    ASSERT_EQ(e->Ok(typed), "");
    EXPECT_EQ(f.Team(f.boston).InLeague, blank ? 0 : 1) << blank;
  }
  EditorFixture f;
  auto e = f.LeagueEditor();
  TeamEditTexts typed = e->Display().texts;
  typed.city = "";
  f.Team(f.boston).InLeague = 0;
  e->Switch(1, typed, f.host);
  // The city was blank here too, yet the switch sets the flag, and it does so in the file.
  EXPECT_EQ(f.StoredTeam(f.boston).InLeague, 1);
}

TEST(TeamEditor, LeagueScopeOkWritesTeamPlanAndPlayers) {
  EditorFixture f;
  auto e = f.LeagueEditor();
  TeamEditTexts typed = e->Display().texts;
  typed.alternateNickname = "Beans";
  e->SetScheduleStrength(4);
  ASSERT_EQ(e->Ok(typed), "");
  EXPECT_EQ(Trim(f.StoredPlan(f.boston).AlternateNickname), "Beans");
  EXPECT_EQ(f.StoredTeam(f.boston).StrengthOfSchedule, 4);
  const auto players =
      ReadRecords<PlayerRecord>(ResolveInFolder(f.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  // `players` holds record numbers counted from 1, hence the - 1. Its row 1 belongs to the second
  // team in slot order, which is Boston, and the 0 picks that team's first player.
  EXPECT_EQ(players[static_cast<std::size_t>(f.league.players[1][0] - 1)].StrengthOfSchedule, 4);
}

// Opened from the roster on block 2, the League Directory read the team again; Ok then
// relabels block 2 and names the team as block 2's, not block 1's.
TEST(TeamEditor, TeamScopeOnBlockTwoAfterTheLeagueDirectory) {
  EditorFixture f;
  f.s->SideTeams[1] = f.denver;
  LoadTeam(*f.s, 1, f.denver);
  auto e = f.TeamScopeEditor(f.boston, 2);
  // Both blocks get a player with the old abbreviation, so relabelling the wrong block would show.
  f.Player(2, 2).OriginalTeam = "BOS";
  f.Player(1, 2).OriginalTeam = "BOS";
  TeamEditTexts typed = e->Display().texts;
  f.Team(f.boston).AccentColor = 0x123456;  // a colour not saved: the directory re-reads it
  ViewLeagueDirectory(f.s->league);
  e->Activate(f.host, typed);
  EXPECT_EQ(e->CurrentTeam(), f.boston);
  EXPECT_EQ(e->CurrentSide(), 2);
  // The directory has read the team again, so the texts are taken afresh before one of them is
  // changed.
  typed = e->Display().texts;
  typed.abbreviation = "BSN";
  ASSERT_EQ(e->Ok(typed), "");
  EXPECT_EQ(Trim(f.Player(2, 2).OriginalTeam), "BSN");
  EXPECT_EQ(Trim(f.Player(1, 2).OriginalTeam), "BOS");
  EXPECT_EQ(f.s->SideTeams[2], f.boston);
  EXPECT_EQ(f.s->SideTeams[1], f.denver);
  // The unsaved colour went away with the re-read, so Ok can't have written it.
  EXPECT_NE(f.StoredTeam(f.boston).AccentColor, 0x123456);
}

}  // namespace
}  // namespace zo
