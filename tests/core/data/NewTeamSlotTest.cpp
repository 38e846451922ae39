/*
 * Checks how a new team is put into the league's team table, and when a roster change brings up a
 * warning. A Table holds the team records, the four side entries and a list filled by the save
 * callback, so a case can compare all three after a call. The warning cases pass the save and the
 * question in as lambdas, which lets them count both and choose the answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/League.h"
#include "data/NewTeamSlot.h"
#include "data/RecordFile.h"
#include "LeagueFileTestUtil.h"
#include "data/NumText.h"

using namespace zo;

namespace {

struct Table {
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(kTeamTableSize);
  std::array<int, 4> sideTeams{};
  std::vector<std::pair<int, int>> saved;
  bool Add(int slot, const char* name = "Newtown") {
    // The callback only notes its arguments, so saved tells which slot and side were handed over
    // and how often.
    return AddTeamToLeague(teams, slot, name, 2025, sideTeams, [&](int t, int side) { saved.emplace_back(t, side); });
  }
};

}  // namespace

TEST(NewTeamSlot, NewTeamGetsItsIdentityAndIsStored) {
  Table s;
  auto& slot = s.teams[57];
  slot.Wins = 12;  // untouched fields keep what the slot held
  slot.Roster[4] = 321;
  slot.RealWins = 40;
  ASSERT_TRUE(s.Add(57));
  EXPECT_EQ(slot.InLeague, 1);
  EXPECT_EQ(Trim(slot.City), "Newtown");
  EXPECT_EQ(Trim(slot.Nickname), "Newtown");
  EXPECT_EQ(slot.Abbreviation, "N57");
  EXPECT_EQ(Trim(slot.CoachName), "");
  EXPECT_EQ(slot.RealWins, 0);
  EXPECT_EQ(slot.BackColor, 16777215);
  EXPECT_EQ(slot.AwayBackColor, 16777215);
  EXPECT_EQ(slot.ForeColor, 0);
  EXPECT_EQ(slot.Roster[4], 0);
  EXPECT_EQ(slot.Wins, 12);
  EXPECT_EQ(s.sideTeams[1], 57);
  EXPECT_EQ(s.saved, (std::vector<std::pair<int, int>>{{57, 1}}));
}

TEST(NewTeamSlot, AbbreviationAndSeasonYear) {
  // The field is three characters wide: slot 5 is padded to "N5 ", and slot 123 loses its last
  // digit and gives "N12".
  const std::pair<int, const char*> abbreviations[] = {{5, "N5 "}, {57, "N57"}, {123, "N12"}};
  for (auto [slot, abbreviation] : abbreviations) {
    Table s;
    s.Add(slot);
    EXPECT_EQ(s.teams[static_cast<std::size_t>(slot)].Abbreviation, abbreviation);
  }
  struct Case {
    int inLeague, year, expected;
  };
  // Slot 1 supplies the year here if it is in the league and its year is plausible. 1880 and 2050
  // are not taken and give 2025, the year Add passes; 1881 is still taken.
  const Case years[] = {{1, 1996, 1996}, {1, 1880, 2025}, {1, 2050, 2025}, {0, 1996, 2025}, {1, 1881, 1881}};
  for (const auto& c : years) {
    Table s;
    s.teams[1].InLeague = static_cast<std::int16_t>(c.inLeague);
    s.teams[1].SeasonYear = static_cast<std::int16_t>(c.year);
    s.Add(40);
    EXPECT_EQ(s.teams[40].SeasonYear, c.expected) << c.year;
  }
}

TEST(NewTeamSlot, SlotOutsideTheLeagueChangesNothing) {
  for (int slot : {0, -1, 721, 999}) {
    Table s;
    EXPECT_FALSE(s.Add(slot));
    EXPECT_TRUE(s.saved.empty());
    EXPECT_EQ(s.sideTeams[1], 0);
  }
}

TEST(RosterWarning, ShownOncePerEditionWhateverTheAnswer) {
  std::int16_t edition = 2024;
  int rulesSaved = 0, asked = 0;
  std::string title, text;
  auto saveRules = [&] { ++rulesSaved; };
  auto no = [&](const std::string& t, const std::string& x) {
    ++asked;
    title = t;
    text = x;
    return kAnswerNo;
  };
  // The new edition is stored and saved although the answer is no. What is remembered is that the
  // question was asked, not how it was answered, so the next call with 2025 returns yes.
  EXPECT_EQ(WarnRosterChange(edition, 2025, saveRules, no), kAnswerNo);
  EXPECT_EQ(edition, 2025);
  EXPECT_EQ(rulesSaved, 1);
  EXPECT_EQ(title, "Warning: League File Change Impact!");
  EXPECT_EQ(text,
            "Warning! Making league roster changes may impact exporting and importing league files to and from a "
            "league commissioner!\r\rContinue?");
  // The second change in the same league and edition goes on without a message or a save.
  EXPECT_EQ(WarnRosterChange(edition, 2025, saveRules, no), kAnswerYes);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rulesSaved, 1);
  // A later edition asks again once.
  EXPECT_EQ(WarnRosterChange(edition, 2026, saveRules, [](const std::string&, const std::string&) { return 6; }),
            kAnswerYes);
  EXPECT_EQ(rulesSaved, 2);
}

TEST(RosterWarning, TheLeagueRulesRecordTheEdition) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  EXPECT_EQ(WarnRosterChange(league, 2025, [](const std::string&, const std::string&) { return kAnswerNo; }), kAnswerNo);
  // Reading the file instead of the league object shows that the edition reached the disk. The
  // folder and the name are joined as they stand, so LeagueFolder has to end in a separator.
  RecordFile rules(league.LeagueFolder + "ZORULES", kRulesRecordLength);
  EXPECT_EQ(rules.Read<RulesRecord>(1).RosterWarningEdition, 2025);
}
