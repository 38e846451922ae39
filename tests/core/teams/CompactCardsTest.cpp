/*
 * Covers the ten compact player cards from choosing the players to the finished text.
 * ChooseCompactCardPlayers picks side, slot, team and position for each card, and BuildCompactCard
 * turns one such choice into strings; a slot of 0 stands for a hidden card in both steps. The
 * fixture's session supplies rosters, line-ups and playing times, and the flag for an open game
 * changes both who is chosen and which rows are filled. Layout, the small text pieces and the
 * one-time tip need no session and are checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/CompactCards.h"

using namespace zo;

namespace {

// Team 5 on side 1 and team 7 on side 2, with 14 players each. The remaining slots stay at their
// defaults.
struct CompactFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;

  CompactFixture() {
    League& L = s.league;
    L.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    // The trailing space is there to be trimmed: the card has to show "Bulls".
    L.TeamTable[5].Nickname = "Bulls ";
    L.TeamTable[5].AccentColor = 0x123456;
    L.TeamTable[7].Nickname = "Hawks";
    s.SideTeams[1] = 5;
    s.SideTeams[2] = 7;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 14; ++slot) {
        PlayerRecord& p = s.Rosters[static_cast<std::size_t>(side)][slot];
        p.TeamNumber = s.SideTeams[static_cast<std::size_t>(side)];
        p.FirstName = "F" + std::to_string(slot);
        p.LastName = "L" + std::to_string(slot);
      }
  }
  PlayerRecord& P(int side, int slot) { return s.Rosters[static_cast<std::size_t>(side)][slot]; }
  // The line-up is indexed by position from 1, so slots[0] goes to position 1.
  void Court(int side, std::array<int, 5> slots) {
    for (int i = 0; i < 5; ++i) s.game.Side(side).OnCourtLineups[static_cast<std::size_t>(i + 1)] =
        static_cast<std::int16_t>(slots[static_cast<std::size_t>(i)]);
  }
  // Time in tenths of a second: 7300 is 730 seconds, which a card shows as 12 minutes.
  void Played(int side, int slot, int tenths) {
    s.game.Side(side).Players[static_cast<std::size_t>(slot)].PlayingTimes = static_cast<std::int16_t>(tenths);
  }
  // The bytes of both rosters, taken before and after building cards to show that no record was
  // changed.
  std::vector<std::vector<std::uint8_t>> Encoded() {
    std::vector<std::vector<std::uint8_t>> out;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) out.push_back(EncodeRecord(P(side, slot)));
    return out;
  }
  // Reduces the ten cards to their slot numbers, with 0 for a hidden card.
  std::array<int, 10> Slots(CardsMode mode, int side, std::vector<int> rows = {}) {
    std::array<int, 10> out{};
    const auto cards = ChooseCompactCardPlayers(s, mode, side, rows);
    for (int k = 0; k < 10; ++k) out[static_cast<std::size_t>(k)] = cards[static_cast<std::size_t>(k)].slot;
    return out;
  }
};

TEST_F(CompactFixture, CourtModeShowsVisitorsAboveHomeByPosition) {
  EXPECT_EQ(Slots(CardsMode::Court, 1), (std::array<int, 10>{})) << "no line-up yet: all ten hidden";
  Court(1, {3, 1, 2, 5, 4});
  Court(2, {6, 7, 8, 9, 10});
  // Side 2 is asked for, yet side 1 still fills the upper five cards: this mode shows both teams.
  const auto cards = ChooseCompactCardPlayers(s, CardsMode::Court, 2, {});
  const std::array<int, 10> slots{3, 1, 2, 5, 4, 6, 7, 8, 9, 10};
  for (int k = 0; k < 10; ++k) {
    const auto& c = cards[static_cast<std::size_t>(k)];
    EXPECT_EQ(c.slot, slots[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(c.side, k < 5 ? 1 : 2) << k;
    EXPECT_EQ(c.team, k < 5 ? 5 : 7) << k;
    EXPECT_EQ(c.position, k % 5 + 1) << k;
  }
}

TEST_F(CompactFixture, TeamModeOutsideAGameTakesTheRosterRows) {
  const auto slots = Slots(CardsMode::Team, 3, {4, 2, 9});  // a side above 2 shows side 1
  // The rows keep their given order, and the cards beyond them get slot 0.
  EXPECT_EQ(slots, (std::array<int, 10>{4, 2, 9, 0, 0, 0, 0, 0, 0, 0}));
  const auto cards = ChooseCompactCardPlayers(s, CardsMode::Team, 2, {1, 2});
  EXPECT_EQ(cards[1].side, 2);
  EXPECT_EQ(cards[1].team, 7);
  EXPECT_EQ(cards[1].position, 2);
  // Outside the court mode the position is just the card's number, 1 to 10, and is set on a card
  // without a player too.
  EXPECT_EQ(cards[9].position, 10);
}

TEST_F(CompactFixture, BenchPickInAGame) {
  s.game.GameSessionOpen = true;
  Court(1, {1, 2, 3, 4, 5});
  struct Bench {
    int slot, minutes, tenths;
    bool inactive;
  };
  // Played in this game first by time plus real minutes, then by real minutes; an inactive
  // player counts only when he played; ties keep the lower slot; 0 is never picked.
  const Bench bench[] = {{6, 500, 0, false},  {7, 100, 30, false}, {8, 900, 0, true}, {9, 100, 20, false},
                         {10, 500, 0, false}, {11, 0, 0, false},   {12, 0, 10, true}, {13, 400, 0, false}};
  for (const Bench& b : bench) {
    P(1, b.slot).Stats[0].Minutes = b.minutes;
    Played(1, b.slot, b.tenths);
    s.Rosters[1].InactivePlayerFlags[static_cast<std::size_t>(b.slot)] = b.inactive ? 1 : 0;
  }
  // Slot 14 would lead the bench by real minutes, so his absence shows that the team number is
  // checked.
  P(1, 14).TeamNumber = 9;  // not his team's player
  P(1, 14).Stats[0].Minutes = 3000;
  P(1, 1).Stats[0].Minutes = 5000;  // on the court: never again on the bench
  // Slots 7, 9 and 12 played. 7 comes before 9 because their real minutes are equal and 30 beats
  // 20, and 12 is ahead of 6 despite having no real minutes. Then 6 and 10 tie at 500 in slot
  // order, and 13 with 400 finds no place left.
  EXPECT_EQ(Slots(CardsMode::Team, 1), (std::array<int, 10>{1, 2, 3, 4, 5, 7, 9, 12, 6, 10}));

  // Fewer than five candidates above 0 leave the last cards hidden.
  for (int slot : {6, 10, 13}) P(1, slot).Stats[0].Minutes = 0;
  // The three who played stay, and the last two cards have nobody to take.
  EXPECT_EQ(Slots(CardsMode::Team, 1), (std::array<int, 10>{1, 2, 3, 4, 5, 7, 9, 12, 0, 0}));
}

TEST_F(CompactFixture, LayoutProportions) {
  const CompactCardLayout a = LayoutCompactCards(20000, 12000, 1.6);
  // 19600 is 98% of 20000, which leaves 200 on either side. Five cards of 3684.8 and six gaps of
  // 196 add up to 19600 again. Positions are rounded from the exact width, not added up from
  // rounded ones.
  EXPECT_EQ(a.window.width, 19600);
  EXPECT_EQ(a.window.left, 200);
  EXPECT_EQ(a.window.top, 240);
  EXPECT_EQ(a.window.height, 9310);
  EXPECT_EQ(a.cards[0].width, 3685);
  EXPECT_EQ(a.cards[0].height, 4283);
  EXPECT_EQ(a.cards[0].left, 196);
  EXPECT_EQ(a.cards[0].top, 93);
  EXPECT_EQ(a.cards[4].left, 15719);  // 196 + 4 x (196 + 3684.8)
  EXPECT_EQ(a.cards[5].left, 196);
  // One margin of 93 above the first row and another between the rows make the 186.
  EXPECT_EQ(a.cards[5].top, 4283 + 186);
  EXPECT_EQ(a.buttonsTop, a.cards[9].top + a.cards[9].height + 100);
  EXPECT_EQ(LayoutCompactCards(20000, 12000, 2.0).cards[0].height, 4068);
}

TEST(CompactCardTexts, Pieces) {
  struct U {
    const char* uniform;
    const char* shown;
  } uniforms[] = {{"23", "  23"}, {"0", "  0"}, {"00", "  00"}, {" 7 ", "  7"}, {"AB", ""}, {"  ", ""}};
  // Digits are trimmed and set behind two spaces, "00" stays distinct from "0", and text that is
  // not a number gives nothing.
  for (const U& u : uniforms) EXPECT_EQ(CompactUniformText(u.uniform), u.shown) << u.uniform;
  EXPECT_EQ(CompactBioText(6, 8, 245, 27), "6-8  245 lbs    Age: 27");
  // A height or weight of 0 counts as unknown and is left out, but 0 inches beside a known height
  // is printed, as in "6-0".
  EXPECT_EQ(CompactBioText(0, 0, 0, 27), "Age: 27");
  EXPECT_EQ(CompactBioText(6, 0, 0, 31), "6-0    Age: 31");

  // Offense is stored in tenths: 94 shows as 9 and 104 as 10, while 105 is already past the scale
  // and shows as "10+". Passing is stored whole, so 11 is its first "10+". Without `three` the 3P
  // piece disappears although the rating is set.
  struct R {
    int offense, passing;
    bool three;
    const char* first;
  } ratings[] = {{104, 10, true, "Off: 10  Out:6  In: 5  3P: 4  Dr:3  Pass:10"},
                 {105, 11, true, "Off: 10+  Out:6  In: 5  3P: 4  Dr:3  Pass:10+"},
                 {94, 2, false, "Off: 9  Out:6  In: 5  Dr:3  Pass:2"}};
  for (const R& r : ratings) {
    PlayerRecord p;
    p.OffenseRating = static_cast<std::uint8_t>(r.offense);
    p.OutsideRating = 6;
    p.InsideRating = 5;
    p.ThreeRating = 4;
    p.DriveRating = 3;
    p.PassingRating = static_cast<std::uint8_t>(r.passing);
    p.DefenseOutsideRating = 7;
    p.DefenseInsideRating = 8;
    p.ForceTurnoverRating = 2;
    EXPECT_EQ(CompactRatingsText(p, r.three), std::string(r.first) + "\nDefense  Out: 7  In: 8 To:2") << r.offense;
  }
}

TEST_F(CompactFixture, CardTextsAndNothingChanged) {
  PlayerRecord& p = P(1, 3);
  p.FirstName = "John ";
  p.LastName = "Smith";
  p.Uniform = "23";
  p.PrimaryPosition = 3;
  p.SeasonYear = 2024;
  p.Age = 27;
  p.HeightFeet = 6;
  p.HeightInches = 8;
  p.Weight = 245;
  p.School = " Duke ";
  // Averages over 10 games: 305 minutes give 30.5 and 5 assists give .5. Points are 2 x 50 + 10 +
  // 20 = 130, so 13.0. Threes have no attempts, so their percentage is a dash and not a division
  // by zero.
  StatLine& real = p.Stats[0];
  real.Games = 10;
  real.Minutes = 305;
  real.Rebounds = 52;
  real.Assists = 5;
  real.Steals = 12;
  real.Blocks = 3;
  real.FieldGoalsMade = 50;
  real.FieldGoalsAttempted = 100;
  real.ThreesMade = 10;
  real.ThreesAttempted = 0;
  real.FreeThrowsMade = 20;
  real.FreeThrowsAttempted = 25;
  StatLine& game = p.Stats[2];
  game.Rebounds = 4;
  game.FieldGoalsMade = 3;
  game.FreeThrowsMade = 1;

  const auto before = Encoded();
  // Position 1 is a court position, so the header says PG although his primary position is 3.
  CompactCardChoice choice{1, 3, 5, 1};
  CompactCardText card = BuildCompactCard(s, choice, nullptr);
  ASSERT_TRUE(card.filled);
  EXPECT_EQ(card.header, "PG  John Smith  23");
  EXPECT_EQ(card.nickname, "Bulls");
  EXPECT_EQ(card.accent, 0x123456);
  EXPECT_EQ(card.season, " 2024-25 ");
  EXPECT_EQ(card.bio, "6-8  245 lbs    Age: 27");
  EXPECT_EQ(card.school, "Duke");
  EXPECT_EQ(card.statsHeading, "       Min  Reb  Ast  St  Bk   Pts");
  EXPECT_EQ(card.statRows[0], " Real 30.5  5.2   .5 1.2  .3  13.0");
  // Stats[1] has no games, so the row keeps its label and shows no averages.
  EXPECT_EQ(card.statRows[1], " Rep ");
  EXPECT_EQ(card.statRows[2], " Game") << "no game open";
  // Just the first 23 characters are compared, which hold the label and three percentages.
  EXPECT_EQ(card.pctRows[0].substr(0, 23), " Real  .500    -   .800");
  EXPECT_EQ(card.pctRows[1].substr(0, 23), " Rep     -     -     - ");
  EXPECT_EQ(card.career, "");

  s.game.GameSessionOpen = true;
  Played(1, 3, 7300);
  choice.position = 7;  // a bench card: his primary position
  card = BuildCompactCard(s, choice, nullptr);
  EXPECT_EQ(card.header, "SF  John Smith  23");
  // The game row shows totals, not averages: 4 rebounds and 2 x 3 + 1 = 7 points. It needs the
  // open game, as the bare label above shows.
  EXPECT_EQ(card.statRows[2], " Game   12    4    0   0   0     7");

  EXPECT_EQ(Encoded(), before) << "a fill changes no record";
  // Slot 0 is the hidden card, for which no text is built.
  EXPECT_FALSE(BuildCompactCard(s, {1, 0, 5, 1}, nullptr).filled);
}

// The caller's byte remembers that the tip was shown. The first call sets it to 99, and with that
// value the next call returns false.
TEST(CompactCardsTip, ShownOnceByTheSettingsByte) {
  std::uint8_t marker = 0;
  EXPECT_TRUE(TakeCompactCardsTip(marker));
  EXPECT_EQ(marker, 99);
  EXPECT_FALSE(TakeCompactCardsTip(marker));
}

}  // namespace
