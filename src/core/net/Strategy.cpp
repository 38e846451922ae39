/*
 * Sends one coach's settings to the other program and stores them there from the opposite point of
 * view. StrategyOf builds the record from the local side, SendStrategy frames it, ValidStrategy
 * has to accept a payload before ReceiveStrategy writes it, since the latter checks no ranges. The
 * sender's side is the receiver's opponent, so coverages read from the opponent's players land on
 * the receiver's own players. Two member-pointer tables, kCoverages and kSideFields, drive the
 * copying and the checks, which keeps both ends on the same fields.
 */
#include "net/Strategy.h"

#include <algorithm>

#include "net/HeadToHead.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::net {

namespace {

const FrameKind& Kind() { return *FindFrameKind("STRATEGY"); }

bool IsSide(int side) { return side == 1 || side == 2; }
int Other(int side) { return side == 1 ? 2 : 1; }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The table of each coverage kind in a player's entry: live value and its standing copy.
struct CoverageField {
  // Pointers to members let one loop handle the six tables: r.*c.table picks the record's array
  // and player.*c.live the matching value of a player.
  StrategyRecord::Slots StrategyRecord::*table;
  std::int16_t GamePlayer::*live;
  std::int16_t GamePlayer::*standing;
};
// The order matters: ValidStrategy allows the first three rows values up to kMaxCoverage and the
// last three only 0 or 1, going by index alone.
constexpr std::array<CoverageField, 6> kCoverages = {{
    {&StrategyRecord::InsideCoverages, &GamePlayer::InsideCoverages, &GamePlayer::BaseInsideCoverages},
    {&StrategyRecord::OutsideCoverages, &GamePlayer::OutsideCoverages, &GamePlayer::BaseOutsideCoverages},
    {&StrategyRecord::ThreeCoverages, &GamePlayer::ThreeCoverages, &GamePlayer::BaseThreeCoverages},
    {&StrategyRecord::InsideDoubleTeams, &GamePlayer::InsideDoubleTeams, &GamePlayer::BaseInsideDoubleTeams},
    {&StrategyRecord::OutsideDoubleTeams, &GamePlayer::OutsideDoubleTeams, &GamePlayer::BaseOutsideDoubleTeams},
    {&StrategyRecord::ThreeDoubleTeams, &GamePlayer::ThreeDoubleTeams, &GamePlayer::BaseThreeDoubleTeams},
}};

// The side's single-byte settings, each with the largest value its control offers.
struct SideField {
  std::uint8_t StrategyRecord::*byte;
  std::int16_t GameSide::*value;
  int max;
};
// A row added here is sent, range-checked and stored with no further code, but its byte must also
// be listed in the record's Fields to travel.
constexpr std::array<SideField, 18> kSideFields = {{
    {&StrategyRecord::AutoSubTired, &GameSide::AutoSubTiredFlags, 1},
    {&StrategyRecord::AutoSubFoulTrouble, &GameSide::AutoSubFoulTroubleFlags, 1},
    {&StrategyRecord::UseRotationGrid, &GameSide::UseRotationGridFlags, 1},
    {&StrategyRecord::LastShot, &GameSide::LastShotFlags, 1},
    {&StrategyRecord::QuickFoulChoice, &GameSide::QuickFoulChoices, 3},
    {&StrategyRecord::StealFoul, &GameSide::StealFoulFlags, 1},
    {&StrategyRecord::TimeoutAfterScore, &GameSide::TimeoutAfterScoreFlags, 1},
    {&StrategyRecord::TimeoutAfterPossession, &GameSide::TimeoutAfterPossessionFlags, 1},
    {&StrategyRecord::QuickShot, &GameSide::QuickShotFlags, 1},
    {&StrategyRecord::DefensePressure, &GameSide::DefensePressures, 4},
    {&StrategyRecord::DefenseType, &GameSide::DefenseTypes, 3},
    {&StrategyRecord::HelpDefense, &GameSide::HelpDefenses, 4},
    {&StrategyRecord::OffensePace, &GameSide::OffensePaces, 6},
    {&StrategyRecord::NoFouls, &GameSide::NoFoulsFlags, 1},
    {&StrategyRecord::OffenseCrashBoards, &GameSide::OffenseCrashBoards, 2},
    {&StrategyRecord::DefenseCrashBoards, &GameSide::DefenseCrashBoards, 2},
    {&StrategyRecord::InsidePlayerCount, &GameSide::InsidePlayerCounts, 4},
    {&StrategyRecord::QuickSub, &GameSide::QuickSubFlags, 1},
}};

constexpr int kMaxCoverage = 6;        // 1 Off .. 6 Foul (0: not set yet)
constexpr int kMaxPlayOption = 8;      // the hold-ball option
constexpr int kMaxPlayPlayer = 6;      // "Computer Choose Player"
constexpr int kMaxPositioning = 3;     // Normal, Inside, Outside, Three

// Returns null when the side's team number has no game plan in the league, so callers must test
// the pointer.
GamePlanRecord* PlanOf(Session& s, int side) {
  const int team = s.SideTeams[At(side)];
  if (team < 0 || At(team) >= s.league.GamePlans.size()) return nullptr;
  return &s.league.GamePlans[At(team)];
}

}  // namespace

// Without a valid local side the record keeps its defaults and nothing is read from the game.
StrategyRecord StrategyOf(const Session& s) {
  StrategyRecord r;
  const Game& g = s.game;
  const int own = g.LocalSide;
  if (!IsSide(own)) return r;
  const int other = Other(own);
  // Roster slots count from 1 in the game and from 0 in the record: slot 30 travels at index 29.
  for (int k = 1; k <= 30; ++k) {
    const GamePlayer& them = g.Player(other, k);
    // Coverages are kept on the player being guarded, so this coach's choices are read from the
    // other side's players.
    for (const CoverageField& c : kCoverages) (r.*c.table)[At(k - 1)] = Byte(them.*c.live);
    const GamePlayer& ours = g.Player(own, k);
    r.PreferredPositionings[At(k - 1)] = Byte(ours.PreferredPositionings);
    r.SafeDefenseFlags[At(k - 1)] = Byte(ours.SafeDefenseFlags);
  }
  const GameSide& gs = g.Side(own);
  for (int p = 1; p <= 5; ++p) r.DefensiveMatchups[At(p - 1)] = Byte(gs.DefensiveMatchups[At(p)]);
  r.ChosenPlayOption = Byte(g.ChosenPlayOption);
  r.ChosenPlayPlayer = Byte(g.ChosenPlayPlayer);
  for (const SideField& f : kSideFields) r.*f.byte = Byte(gs.*f.value);
  const int team = s.SideTeams[At(own)];
  if (team >= 0 && At(team) < s.league.GamePlans.size()) r.ComputerMatchups = s.league.GamePlans[At(team)].ComputerMatchups;
  return r;
}

std::string StrategyFrame(const StrategyRecord& record) { return BuildFrame(Kind(), PayloadImage(Kind(), record)); }

// Does nothing outside a head-to-head game; either program may send, host or client.
void SendStrategy(Session& s, HeadToHead& link) {
  if (!IsSide(s.game.LocalSide) || !(s.game.InternetHost || s.game.InternetClient)) return;
  link.Send(StrategyFrame(StrategyOf(s)));
}

bool ValidStrategy(std::string_view payload) {
  const StrategyRecord r = PayloadRecord<StrategyRecord>(Kind(), payload);
  for (std::size_t c = 0; c < kCoverages.size(); ++c) {
    // For c = 0, 1 and 2 the limit is 6; for the double-team rows, 3 to 5, it is 1.
    const int max = c < 3 ? kMaxCoverage : 1;
    const auto& table = r.*kCoverages[c].table;
    if (std::any_of(table.begin(), table.end(), [max](std::uint8_t v) { return v > max; })) return false;
  }
  // Each defender guards one of the five, and each of the five has a defender.
  std::array<std::uint8_t, 5> matchups = r.DefensiveMatchups;
  // Sorting a copy turns the test into one comparison: 3,1,2,5,4 becomes 1,2,3,4,5 and passes,
  // while 1,1,2,3,4 leaves position 5 unguarded and is refused. The zeros of an empty payload fail
  // here too.
  std::sort(matchups.begin(), matchups.end());
  if (matchups != std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}) return false;
  if (r.ChosenPlayOption > kMaxPlayOption || r.ChosenPlayPlayer > kMaxPlayPlayer) return false;
  for (const SideField& f : kSideFields)
    if (r.*f.byte > f.max) return false;
  for (std::size_t k = 0; k < 30; ++k)
    if (r.PreferredPositionings[k] > kMaxPositioning || r.SafeDefenseFlags[k] > 1) return false;
  return r.ComputerMatchups <= 1;
}

// The local side must be set, since the sender is worked out as the other one; otherwise the
// message changes nothing.
void ReceiveStrategy(Session& s, std::string_view payload) {
  const StrategyRecord r = PayloadRecord<StrategyRecord>(Kind(), payload);
  Game& g = s.game;
  const int own = g.LocalSide;
  if (!IsSide(own)) return;
  const int sender = Other(own);
  GameSide& gs = g.Side(sender);
  for (const SideField& f : kSideFields) gs.*f.value = r.*f.byte;
  // The standing help defense follows the live one, which the loop above has just set.
  gs.BaseHelpDefenses = r.HelpDefense;
  if (GamePlanRecord* plan = PlanOf(s, sender)) plan->ComputerMatchups = r.ComputerMatchups;
  // The game holds a single chosen play rather than one for each side, so the sender's choice
  // replaces whatever was set here.
  g.ChosenPlayOption = r.ChosenPlayOption;
  g.ChosenPlayPlayer = r.ChosenPlayPlayer;
  for (int p = 1; p <= 5; ++p) gs.DefensiveMatchups[At(p)] = r.DefensiveMatchups[At(p - 1)];
  // The positioning and safe defense only matter where the plays are run.
  if (g.InternetHost) {
    for (int k = 1; k <= 30; ++k) {
      GamePlayer& theirs = g.Player(sender, k);
      theirs.PreferredPositionings = r.PreferredPositionings[At(k - 1)];
      theirs.SafeDefenseFlags = r.SafeDefenseFlags[At(k - 1)];
    }
  }
  // The sender's coverages describe how his defenders guard this program's players, hence own and
  // not sender.
  for (int k = 1; k <= 30; ++k) {
    GamePlayer& ours = g.Player(own, k);
    for (const CoverageField& c : kCoverages) {
      ours.*c.live = (r.*c.table)[At(k - 1)];
      // The standing copy is set with the live value, so the two agree after each message.
      ours.*c.standing = (r.*c.table)[At(k - 1)];
    }
  }
  // Refreshing comes last, once all the values are stored, so the screen doesn't show a mix of old
  // and new settings.
  s.gameView().RefreshGameScreen(s);
}

}  // namespace zo::net
