// The short names that tell a league's namesakes apart, and the runs that make players give them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/FictionNames.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/EraTable.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/FictionalPlayers.h"
#include "teams/Namesakes.h"

using namespace zo;

namespace {

PlayerRecord Player(const std::string& first, const std::string& last, int team, const std::string& shortName = "") {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
  p.ShortName = FixedText(shortName.empty() ? last : shortName, 15);
  p.TeamNumber = static_cast<std::int16_t>(team);
  return p;
}

// A database of the given players at records 1..n (record 0 unused).
std::vector<PlayerRecord> Database(std::vector<PlayerRecord> players) {
  players.insert(players.begin(), PlayerRecord{});
  for (std::size_t k = 1; k < players.size(); ++k) players[k].RecordNumber = static_cast<std::int16_t>(k);
  return players;
}

// The short names the rule gives, by record, trimmed.
std::vector<std::pair<int, std::string>> Given(const std::vector<PlayerRecord>& db, const std::vector<int>& newRecords) {
  std::vector<std::pair<int, std::string>> out;
  for (const ShortNameChange& c : NamesakeShortNames(db, static_cast<int>(db.size()) - 1, newRecords)) {
    EXPECT_EQ(c.shortName.size(), 15u) << "a padded 15-character field";
    out.emplace_back(c.record, Trim(c.shortName));
  }
  return out;
}

}  // namespace

TEST(Namesakes, TheShortNameTellsAManFromEachNamesake) {
  struct Case {
    const char* last;
    const char* first;
    std::vector<std::string> others;
    const char* shortName;
  };
  const Case cases[] = {
      {"Barnes", "Yancy", {"Kurt"}, "Barnes,Y"},                   // the initial
      {"Barnes", "Yancy", {"Yale"}, "Barnes,Yan"},                 // letters up to the first that differs
      {"Barnes", "Yancy", {"Kurt", "Yale", "Yvon"}, "Barnes,Yan"},  // the most any namesake needs
      {"Barnes", "Al", {"Alan"}, "Barnes,Al"},                     // all of a first name another begins with
      {"Barnes", "Alan", {"Al"}, "Barnes,Ala"},
      {"Barnes", "Yancy", {"Yancy"}, "Barnes,Y"},                  // the same first name: nothing tells them apart
      {"Barnes", "Yancy", {"Yancy", "Yale"}, "Barnes,Yan"},
      {"Christiansen", "Joel", {"John"}, "Christiansen,Jo"},       // letters as far as 15 characters go
      {"Christiansens", "Joel", {"John"}, "Christiansens,J"},
      {"Vanderweghenso", "Kim", {"Lee"}, "Vanderweghens,K"},       // 14 letters: the surname makes room
      {"Vanderwegheningtons", "Kim", {"Kit"}, "Vanderwegheni,K"},  // 19: cut to 13 as well
      {"O'Neal", "Émile", {"Éric"}, "O'Neal,Ém"},                  // characters, not bytes
      {"  Barnes ", " Yancy ", {" Kurt"}, "Barnes,Y"},             // fields padded as stored
      {"Barnes", "", {"Kurt"}, ""},                                // no first name: no form to give
      {"", "Yancy", {"Kurt"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.last);
    const std::string name = NamesakeShortName(c.last, c.first, c.others);
    EXPECT_EQ(name, c.shortName);
    EXPECT_LE(Len(name), 15u);
  }
}

TEST(Namesakes, NewPlayersAndTheirBareNamedNamesakesTakeTheForm) {
  const std::vector<PlayerRecord> db = Database({
      Player("Kurt", "Barnes", 1),                 // 1: an older namesake called by his surname
      Player("Yale", "Barnes", 999, "Barnes,Y"),   // 2: an older one called as the rule once called him
      Player("Lee", "Barnes", 0),                  // 3: out of the league
      Player("Otto", "Barnes", 4, "Otto"),         // 4: a short name of his own
      Player("Yancy", "Barnes", 2),                // 5: new
      Player("Ned", "Upton", 3),                   // 6: new, his surname no one else's
      Player("Ray", "Cole", 5),                    // 7: namesakes both older: left as they are
      Player("Sam", "Cole", 6),                    // 8
      Player("Yancy", "Barnes", 7),                // 9: new, the same name as record 5
  });
  EXPECT_EQ(Given(db, {5, 6, 9}), (std::vector<std::pair<int, std::string>>{
                                      {1, "Barnes,K"}, {2, "Barnes,Yal"}, {5, "Barnes,Yan"}, {9, "Barnes,Yan"}}));

  // One marked to keep his short name keeps it; a new one takes the form even so.
  std::vector<PlayerRecord> kept = db;
  kept[1].KeepShortNameMarker = PlayerRecord::kKeepShortName;
  kept[5].KeepShortNameMarker = PlayerRecord::kKeepShortName;
  EXPECT_EQ(Given(kept, {5, 6, 9}),
            (std::vector<std::pair<int, std::string>>{{2, "Barnes,Yal"}, {5, "Barnes,Yan"}, {9, "Barnes,Yan"}}));

  // A new man alone with his surname in the league, or with a namesake who left it, keeps it.
  EXPECT_TRUE(Given(db, {6}).empty());
  const std::vector<PlayerRecord> alone = Database({Player("Lee", "Barnes", 0), Player("Yancy", "Barnes", 2)});
  EXPECT_TRUE(Given(alone, {2}).empty());
  // Records past the count, and new records that are none of the league's, count for nothing.
  EXPECT_TRUE(NamesakeShortNames(db, 4, {5, 9}).empty());
  EXPECT_TRUE(NamesakeShortNames(db, 9, {3, 40}).empty());
}

TEST(Namesakes, EveryManOfALargeGroupIsToldFromAllHisNamesakes) {
  // First names that begin alike in many ways, some twice and some of one letter, over a short
  // surname and one the field must cut (its men called by a blank short name): each short name
  // given is the one the rule gives a man against every other first name of his group.
  const std::vector<std::string> firsts{"Jo",   "Joe",   "Joel", "Joely", "Jon",  "Jonah", "Jonas", "Jose",
                                        "Josh", "Joshua", "J",   "Ann",   "Anna", "Annabel", "Al",  "Zed"};
  for (const std::string last : {"Barnes", "Featherstonehaughs"}) {
    std::vector<PlayerRecord> players;
    for (std::size_t i = 0; i < 3 * firsts.size(); ++i)
      players.push_back(Player(firsts[(i * 7) % firsts.size()], last, 1 + static_cast<int>(i % 5), " "));
    const std::vector<PlayerRecord> db = Database(players);
    std::vector<int> fresh;
    for (int k = 1; k < static_cast<int>(db.size()); k += 2) fresh.push_back(k);

    std::vector<std::pair<int, std::string>> expected;
    for (int k = 1; k < static_cast<int>(db.size()); ++k) {
      std::vector<std::string> others;
      for (int o = 1; o < static_cast<int>(db.size()); ++o)
        if (o != k) others.push_back(Trim(db[static_cast<std::size_t>(o)].FirstName));
      const std::string called = NamesakeShortName(last, Trim(db[static_cast<std::size_t>(k)].FirstName), others);
      if (called != Trim(db[static_cast<std::size_t>(k)].ShortName)) expected.emplace_back(k, called);
    }
    ASSERT_GT(expected.size(), firsts.size());
    EXPECT_EQ(Given(db, fresh), expected) << last;
  }
}

namespace {

// A test league opened in a session that has the era tables, and made-up names of one surname.
struct NamesakeRun {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 13});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  NamesakeRun() {
    LoadEraData(session->league.ProEraTable, session->league.CollegeEraTable, session->settings.EditionYear);
    test::OpenTestLeague(*session, league);
    LoadTeams(session->league);
    LoadPlayerDatabase(session->league);
  }
  const PlayerRecord& Record(int n) const { return session->league.PlayerDatabase[static_cast<std::size_t>(n)]; }
  // The word lists make every new player `first` `last`.
  void NameEveryone(const std::string& first, const std::string& last) {
    session->fictionNames.FictionLastNames.assign(kFictionMinLastNames, last);
    session->fictionNames.FictionFirstNames = {first};
  }
};

}  // namespace

TEST(Namesakes, ARosterRunRenamesTheNamesakeItJoinsOnFileAndInHisLoadedBlock) {
  NamesakeRun r;
  Session& s = *r.session;
  const int team = 1, other = 13;
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
  // A man the team load leaves called by his bare surname (it gives a common one an initial).
  int slot = 0;
  for (int k = 1; k <= 30 && slot == 0; ++k)
    if (s.Rosters[1][k].TeamNumber == team && Trim(s.Rosters[1][k].ShortName) == Trim(s.Rosters[1][k].LastName)) slot = k;
  ASSERT_GT(slot, 0);
  const int record = s.Rosters[1][slot].RecordNumber;
  const PlayerRecord older = r.Record(record);
  const std::string surname = Trim(older.LastName);
  ASSERT_EQ(Trim(older.ShortName), surname);
  s.SideTeams[3] = other;
  LoadTeam(s, 3, other);

  r.NameEveryone("Zeke", surname);
  const FictionRunResult made = CreateFictionalPlayers(s, {.Wanted = 1, .Year = 2010, .RosterTeam = other, .RosterSide = 3});
  ASSERT_EQ(made.Outcome, FictionRunOutcome::Created) << made.Problem;
  const std::string initial = surname + "," + Left(Trim(older.FirstName), 1);
  EXPECT_EQ(Trim(made.LastPlayer.ShortName), surname + ",Z");
  EXPECT_EQ(Trim(s.Rosters[3][made.LastSlot].ShortName), surname + ",Z");
  EXPECT_EQ(Trim(r.Record(record).ShortName), initial);
  EXPECT_EQ(Trim(s.Rosters[1][slot].ShortName), initial) << "the loaded block renamed too";

  // Saved from its block, the older man's team keeps the new name on file.
  ASSERT_TRUE(SaveTeam(s, 1, team).saved());
  LoadPlayerDatabase(s.league);
  EXPECT_EQ(Trim(r.Record(record).ShortName), initial);
}

TEST(Namesakes, AFailedRunPutsTheOlderNamesakesNamesBack) {
  NamesakeRun r;
  League& l = r.session->league;
  const std::string surname = Trim(r.Record(1).LastName);
  r.NameEveryone("Zeke", surname);
  std::filesystem::path blocked = LeagueFile(l, kPlayerFile);
  blocked += ".tmp~";
  std::filesystem::create_directory(blocked);
  const FictionRunResult failed = CreateFictionalPlayers(*r.session, {.Wanted = 2, .Year = 2010, .MaxAssign = 15});
  EXPECT_EQ(failed.Outcome, FictionRunOutcome::Failed);
  EXPECT_EQ(Trim(r.Record(1).ShortName), surname);
  std::filesystem::remove(blocked);

  // Two new men of one name both take the form, and tell each other apart no better.
  const FictionRunResult made = CreateFictionalPlayers(*r.session, {.Wanted = 2, .Year = 2010, .MaxAssign = 15});
  ASSERT_EQ(made.Outcome, FictionRunOutcome::Created) << made.Problem;
  EXPECT_EQ(Trim(r.Record(l.PlayerCount - 1).ShortName), surname + ",Z");
  EXPECT_EQ(Trim(r.Record(l.PlayerCount).ShortName), surname + ",Z");
  EXPECT_NE(Trim(r.Record(1).ShortName), surname);
}
