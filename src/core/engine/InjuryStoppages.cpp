#include <algorithm>
#include <string>

#include "data/NameTables.h"
#include "data/NumText.h"
#include "engine/ClockText.h"
#include "session/GameAccess.h"
#include "engine/Injuries.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/ResolutionCommon.h"
#include "engine/Stoppages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

using resolution::Real;

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// Real-season minutes per game, in single precision as the injury tests compare it.
float MinutesPerGame(const PlayerRecord& p) { return Real(p).Minutes / (Real(p).Games + 0.1f); }

bool IsExempt(const Session& s, const PlayerRecord& p) {
  return p.InjuryExempt == 1 && Rules(s).AllowUsageExemptions == 1;
}

// No injury on a play that starts with the shot clock almost out.
bool ShotClockAllows(const Session& s) { return Rules(s).ShotClockSeconds == 0 || s.game.ShotClock >= 80; }

// The player as the injury line names him: trimmed first name, a blank, trimmed last name.
std::string InjuredName(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// A test that spares a player with many minutes: minutes per game at least u x spread + base
// (u a fresh uniform draw) and RandomNumber(n) at most `atMost`.
struct SparingTest {
  float spread;
  float base;
  int n;
  int atMost;
};

bool Spares(RandomSource& rng, float mpg, const SparingTest& t) {
  const float u = rng.Next();
  const int r = rng.RandomNumber(t.n);
  return mpg >= u * t.spread + t.base && r <= t.atMost;
}

// Opens a line of the stoppage in the injured player's colours.
template <class... P>
void Line(NarrationContext& c, int side, const P&... pieces) {
  c.Open(pieces...);
  c.Side(side);
}

// The injury's name: "<name> injury", or the name for no injury type alone.
void InjuryNameLine(NarrationContext& c, int side, int type) {
  if (type == 0) {
    Line(c, side, InjuryName(0));
  } else {
    Line(c, side, InjuryName(type), " injury");
  }
}

// The lines, the result and the state of a shaken-up offensive player; he stays in. Out of
// line: it follows one draw in thirty.
[[gnu::noinline]] bool ShakenUp(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int position = rng.RandomNumber(5);
  const int side = g.OffenseSide;
  g.CurrentSide = static_cast<std::int16_t>(side);
  const int slot = OnCourt(s, side, position);
  if (slot == 0) return false;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  if (IsExempt(s, player)) return false;

  static constexpr SparingTest kSpared[] = {
      {30, 15, 2, 1}, {30, 25, 2, 1}, {3, 40, 10, 9}, {3, 43, 10, 9}, {3, 45, 10, 9}};
  const float mpg = MinutesPerGame(player);
  for (const SparingTest& t : kSpared)
    if (Spares(rng, mpg, t)) return false;  // the first test that holds spares him

  play.InjuredPlayerSide = static_cast<std::int16_t>(side);
  play.InjuredPlayerSlot = static_cast<std::int16_t>(slot);
  DescribeInjuryOnPlay(s, InjuredName(player), side);
  NarrationContext c(s);
  if (c.R(10) == 1) Line(c, side, "..");
  if (c.R(10) <= 3) {
    Line(c, side, "he's shaken-up");
  } else {
    const int type = c.R(13);
    Line(c, side, InjuryName(type), " injury");
  }
  if (c.R(20) == 1) {
    const int type = RarerInjuryCode(50 + c.R(10), 0);
    if (type != 0) c.Set(InjuryName(type), " injury");
  }
  static constexpr const char* kStays[] = {"he'll stay on the court", "but he'll be okay", "but he'll be fine"};
  const int stays = c.R(10);
  Line(c, side, stays <= 3 ? kStays[std::max(stays, 1) - 1] : "but he'll remain in the game");
  if (c.R(4) == 1) c.Set(c.Phrase(244));
  if (SideTeam(s, 1).Sex == "W") c.Set("but she'll remain in the game");

  g.ResultCode = "SHAKEN-UP";
  g.InboundSpot = 2;
  g.GameState = "DEADBALL-DEFENSE";
  ShowPlayByPlay(s);
  return true;
}

bool TryShakenUp(Session& s) {
  if (Rules(s).PartialGameInjuries == 0 || !ShotClockAllows(s)) return false;
  return s.rng().RandomNumber(30) == 1 && ShakenUp(s);
}

// The injury timeout that ends the play of an injured player (the partial-game injury and the
// injury of the injury check): shown, then the computer replaces him.
bool EndWithInjuryTimeout(Session& s) {
  Game& g = s.game;
  g.ResultCode.clear();
  ShowPlayByPlay(s);
  g.GameState = "TIMEOUT-DEFENSE";
  g.SubstitutionSide = 0;
  Run(s.services.ComputerSubstitutions, s);
  g.Play.TimeoutCalledFlag = 1;
  return true;
}

// A player of either side leaves for part of the game (`InGameInjuries`).
bool TryPartialGameInjury(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  if (rules.PartialGameInjuries != 1 || !ShotClockAllows(s)) return false;
  if (rng.RandomNumber(50) != 1) return false;
  const int short1 = rng.RandomNumber(2);
  const int short2 = rng.RandomNumber(2);
  if (g.Side(1).AvailablePlayerCounts <= 8 + short1 || g.Side(2).AvailablePlayerCounts <= 8 + short2) return false;

  const int position = rng.RandomNumber(5);
  const int side = rng.RandomNumber(2) == 1 ? 1 : 2;
  const int shortDraw = rng.RandomNumber(2);
  const int slot = OnCourt(s, side, position);
  if (slot == 0 || g.Side(side).AvailablePlayerCounts <= 8 + shortDraw) return false;
  const PlayerRecord& player = SidePlayer(s, side, slot);
  if (IsExempt(s, player)) return false;

  // Every test is made; any that holds spares him.
  play.InjuryOnPlay = true;
  static constexpr SparingTest kSpared[] = {
      {30, 15, 2, 1}, {30, 25, 2, 1}, {3, 37, 10, 9}, {3, 40, 10, 9}, {3, 43, 10, 9}};
  const float mpg = MinutesPerGame(player);
  for (const SparingTest& t : kSpared)
    if (Spares(rng, mpg, t)) play.InjuryOnPlay = false;
  {
    const int periodDraw = rng.RandomNumber(3);
    const float u = rng.Next();
    const int r = rng.RandomNumber(10);
    if (g.Period <= periodDraw && mpg > u * 7 + 30 && r <= 9) play.InjuryOnPlay = false;
  }
  if (!play.InjuryOnPlay) return false;

  play.InjuredPlayerSide = static_cast<std::int16_t>(side);
  play.InjuredPlayerSlot = static_cast<std::int16_t>(slot);
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) g.Side(side).OnCourtLineups[static_cast<std::size_t>(p)] = 0;

  // The length: longer for players of few minutes, shorter for the regulars.
  int length = rng.RandomNumber(25);
  if (rng.RandomNumber(3) == 1) length += 10;
  static constexpr struct {
    float base;
    int n;
  } kLonger[] = {{5, 3}, {10, 5}, {15, 7}, {20, 9}, {25, 11}};
  for (const auto& t : kLonger) {
    const float u = rng.Next();
    const int r = rng.RandomNumber(t.n);
    if (mpg < u * 20 + t.base && r == 1) length += 10;
  }
  auto shorten = [&] {
    const float v = rng.Next();
    length = static_cast<int>(RoundHalfEven(length * static_cast<double>(v)));
  };
  for (const float base : {38.0f, 42.0f}) {
    const float u = rng.Next();
    if (mpg >= u * 3 + base) shorten();
  }
  {
    const int periodDraw = rng.RandomNumber(3);
    const float u = rng.Next();
    const int r = rng.RandomNumber(10);
    if (g.Period <= periodDraw && mpg > u * 7 + 30 && r <= 9) shorten();
  }
  length = std::max(length, 3);
  g.Player(side, slot).InGameInjuries = static_cast<std::int16_t>(length);
  g.Caches.Get().inGameInjuriesZero[static_cast<std::size_t>(side)] = false;

  // The injury of this play, one of the lighter kinds; he returns in this game.
  int type = rng.RandomNumber(13);
  if (rng.RandomNumber(20) == 1) type = RarerInjuryCode(50 + rng.RandomNumber(10), type);
  play.InjuryType = static_cast<std::int16_t>(type);
  play.InjuryGamesOut = 0;

  DescribeInjuryOnPlay(s, InjuredName(player), side);
  NarrationContext c(s);
  {
    const int a = c.R(10);
    const int b = c.R(7);
    if (a == 1 && b <= play.InjuryGamesOut) Line(c, side, "he's shaken-up");
  }
  InjuryNameLine(c, side, play.InjuryType);
  if (c.R(5) == 1) Line(c, side, "..");
  Line(c, side, c.R(10) <= 2 ? "he's leaving the court" : "he's leaving the game");
  if (c.R(3) == 1) Line(c, side, "..");
  const int back = c.R(10);
  Line(c, side, back <= 3 ? "he should return" : back <= 7 ? "he should be back" : "he'll return");
  const int soon = c.R(5);
  if (soon == 1 && g.Period < rules.PeriodsPerGame) c.Set("he'll be back");
  return EndWithInjuryTimeout(s);
}

// The injury check's chance and, when it hurts a player, the stoppage's lines.
bool TryInjuryCheck(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);

  const int month = CalendarMonth(g.SeasonMonth);
  if (g.PlayoffGame && (month == 1 || month == 2 || month == 12)) return false;
  if (rules.ShotClockSeconds != 0 && g.ShotClock < 80) return false;
  // The more injuries the game already has, the rarer the next.
  const std::size_t notes = Len(g.InjuryNotes);
  for (const std::size_t longer : {20u, 40u, 60u}) {
    const int r = rng.RandomNumber(10);
    if (notes > longer && r <= 9) return false;
  }
  {
    const int r = rng.RandomNumber(10);
    if (g.GameClock >= rules.MinutesPerPeriod * 600 - 600 && r <= 7) return false;
  }
  if (g.GameClock < 600) return false;
  for (int side = 1; side <= 2; ++side)
    if (g.Side(side).QuickFoulChoices >= 1 || g.Side(side).StealFoulFlags == 1) return false;

  // Eras with more shots per game have more plays per game, and more chances per game.
  int year = SidePlayer(s, g.OffenseSide, OnCourt(s, g.OffenseSide, 1)).SeasonYear;
  if (year < 1920 || year > 2100) year = 2020;
  const EraSeasonRecord& era = EraRow(s.league.ProEraTable, year);
  float odds = 100.0f / era.Fga * 40.0f;
  if (odds < 10) odds = 10;
  const int n = static_cast<int>(RoundHalfEven(odds));
  const int chance = rng.RandomNumber(n);
  if (chance == 1 && rules.InjuryMode == 1) {
    play.InjuryOnPlay = false;
    // A one-game injury draws no injury type: it must not be told as the last one.
    play.InjuryType = 0;
    Run(s.services.CheckForInjury, s);
  }
  if (!play.InjuryOnPlay) return false;

  const int side = play.InjuredPlayerSide == 2 ? 2 : 1;
  const int games = play.InjuryGamesOut;
  play.StoppageTitle = "Injury";
  DescribeInjuryOnPlay(s, InjuredName(SidePlayer(s, side, resolution::PlayerSlot(play.InjuredPlayerSlot))), side);
  NarrationContext c(s);
  {
    const int a = c.R(10);
    const int b = c.R(7);
    if (a == 1 && b <= games) Line(c, side, "he's shaken-up");
  }
  InjuryNameLine(c, side, play.InjuryType);
  {
    const int a = c.R(2);
    const int b = c.R(20);
    if (a == 1 || games >= b + 10) Line(c, side, "..");
  }
  if (const int a = c.R(30); games >= a + 10) {
    static constexpr const char* kBad[] = {"looks bad",      "looks bad",      "doesn't look good", "could be serious",
                                           "could be serious", "looks serious", "looks serious",     "looks serious",
                                           "looks serious",  "looks serious"};
    static constexpr const char* kWorse[] = {"looks pretty bad",
                                             "looks pretty bad",
                                             "doesn't look good at all",
                                             "looks to be a significant injury",
                                             "looks to be a significant injury",
                                             "looks pretty serious",
                                             "looks pretty serious",
                                             "looks pretty serious",
                                             "looks pretty serious",
                                             "looks pretty serious"};
    Line(c, side, kBad[std::clamp(c.R(10), 1, 10) - 1]);
    if (const int b = c.R(60); games >= b + 30) c.Set(kWorse[std::clamp(c.R(10), 1, 10) - 1]);
  }
  {
    const int k = c.R(10);
    Line(c, side, k <= 2 ? "he's leaving the court" : k <= 4 ? "he's walking off the court" : "he's leaving the game");
    const int a = c.R(30);
    const int b = c.R(10);
    const int d = c.R(2);
    if (games > a + 30 || (games > b + 10 && d == 1)) {
      const int k2 = c.R(10);
      c.Set(k2 <= 2   ? "he's being taken to the locker room"
            : k2 <= 4 ? "he's heading to the locker room"
                      : "he's being helped from the court");
    }
  }
  if (const int a = c.R(3); games < a + 2) {
    Line(c, side, "out for the game");
    const int b = c.R(3);
    const int d = c.R(3);
    if (b == 1 || games > d) Line(c, side, "maybe more");
  } else if (const int b = c.R(6); games <= b + 5) {
    Line(c, side, "he'll miss a few games");
  } else {
    Line(c, side, "he'll miss quite a few games");
    const int weeks = c.R(3);
    const int d = c.R(10);
    if (weeks == 1 && games >= 15 && games < d + 20) c.Set("he'll miss a few weeks");
    const int months = c.R(3);
    if (months == 1 && games >= 60) c.Set("he'll miss a few months!");
  }
  if (const int a = c.R(2); a == 1 && games >= 5 && games <= 12) c.Set("he'll miss about a week");
  return EndWithInjuryTimeout(s);
}

}  // namespace

int CalendarMonth(int seasonMonth) {
  if (seasonMonth >= 5 && seasonMonth <= 12) return seasonMonth - 4;
  if (seasonMonth >= 1 && seasonMonth <= 4) return seasonMonth + 8;
  return 0;
}

namespace {

// Out of line: a play reaches them past the tests below some one time in four, and the others
// need not save the registers they use.
[[gnu::noinline]] bool TryInjuries(Session& s) {
  s.game.Play.InjuryOnPlay = false;
  if (TryShakenUp(s)) return true;
  if (TryPartialGameInjury(s)) return true;
  return TryInjuryCheck(s);
}

}  // namespace

bool InjuryStoppages(Session& s) {
  const Game& g = s.game;
  // The tests only read, so the cheap ones that most often fail go first: a live ball of a
  // half-court possession, with time and players to spare.
  if (g.InboundSpot > 0 || g.MoveUpFlags[1] == 1 || g.GameClock < 50) return false;
  if (g.Side(1).AvailablePlayerCounts < 10 || g.Side(2).AvailablePlayerCounts < 10) return false;
  if (g.GameState != "DEFENSE" && g.GameState != "OFFENSE") return false;
  if (g.PreviousResultCode == "FTG" || g.PlayKind == "BURN") return false;
  // Not while the lineups of a period are being announced.
  const PlayByPlayBuffer& lines = g.Lines;
  if (lines.Text(1).starts_with("Lineup")) return false;
  if (lines.PlayByPlayLineCount >= 1 && lines.Text(std::min<int>(lines.PlayByPlayLineCount, PlayByPlayBuffer::kMaxLines))
                                            .starts_with("Lineup"))
    return false;
  return TryInjuries(s);
}

}  // namespace zo
