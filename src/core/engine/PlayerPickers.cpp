#include "engine/PlayerPickers.h"

#include <algorithm>
#include <cmath>

#include "engine/LocalDraws.h"
#include "engine/PlayCaches.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderStages.h"
#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;

namespace pickers {

namespace {
constexpr std::size_t kEventDetailWidth = 25;  // the detail text of an event-log row
}  // namespace

int PositionOfDraw(int r, const PositionWeights& w) {
  double running = 0;
  for (int k = 1; k <= 4; ++k) {
    running += w[static_cast<std::size_t>(k)];
    if (r <= running) return k;
  }
  return 5;
}

namespace {
double Total(const PositionWeights& w) {
  double total = 0;
  for (int k = 1; k <= 5; ++k) total += w[static_cast<std::size_t>(k)];
  return total;
}
}  // namespace

int DrawPosition(RandomSource& rng, const PositionWeights& w) {
  const int r = DrawUpTo(rng, StoreRounded<std::int16_t>(Total(w)));
  return PositionOfDraw(r, w);
}

int DrawPositionFloor(RandomSource& rng, const PositionWeights& w) {
  const int r = DrawUpTo(rng, Saturate<std::int16_t>(Int(Total(w))));
  return PositionOfDraw(r, w);
}

PlayerEraFigures EraFiguresOf(const Session& s, const PlayerRecord& player) {
  PlayerEraFigures f;
  f.kept = true;
  const EraTable& pro = s.league.ProEraTable;
  if (player.SeasonYear >= 1950 && player.SeasonYear <= 2015) {
    const double his = EraRow(pro, player.SeasonYear).Assists;
    f.assistsScaled = his > 0;
    if (f.assistsScaled) f.assistFactor = static_cast<double>(EraRow(pro, 2005).Assists) / his;
  }
  if (player.SeasonYear >= 1950 && player.SeasonYear <= 2050) {
    const double his = EraRow(pro, player.SeasonYear).Rebounds;
    f.reboundsScaled = his > 0;
    if (f.reboundsScaled) f.reboundFactor = EraRow(pro, 2005).Rebounds / his;
  }
  f.freeThrowRate = EraOf(s, player, player.SeasonYear).Fta / 48.0 / 5;
  const StatLine& real = Real(player);
  f.offensiveReboundsPer1000 = PerMinute(real.OffensiveRebounds, real.Minutes) * 1000;
  f.defensiveReboundsPer1000 = PerMinute(real.DefensiveRebounds(), real.Minutes) * 1000;
  f.reboundRate = PerMinute(real.Rebounds, real.Minutes);
  f.freeThrowAttemptRate = PerMinute(real.FreeThrowsAttempted, real.Minutes);
  f.assistRatePower = std::pow(PerMinute(real.Assists, real.Minutes), 1.75);
  return f;
}

double FreeThrowRate(const PlayerRecord& p) {
  return Real(p).FreeThrowsMade / (Real(p).FreeThrowsAttempted + 1.0);
}

void ApplyNameExceptions(std::string& name, const PlayerRecord& player) {
  CompleteCutSurname(name);
  // Players known by one word instead of a first and a last name. Shipped empty: the program
  // carries no real persons' names; the rule stays in place for a table that has them.
  // The first name is trimmed only for a word of the table (none while it ships empty).
  static constexpr const char* kSingleWordNames[] = {""};
  for (const char* word : kSingleWordNames)
    if (*word != '\0' && TrimView(player.FirstName) == word) name = word;
}

void SetDisplayName(std::string& name, Session& s, int side, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, PlayerSlot(slot));
  // The draw first, so that only the name it chooses is written.
  const int firstNameDraw = s.rng().RandomNumber(3);
  if (player.UseFirstNameInPbp == 1 && firstNameDraw <= 2)
    name.assign(TrimView(player.FirstName));
  else
    name.assign(RTrimPaddedView(player.ShortName));
  ApplyNameExceptions(name, player);
}

int FilledPositionFrom(const Session& s, int side, int position) {
  for (int p = position; p >= 1; --p)
    if (OnCourt(s, side, p) != 0) return p;
  return 0;
}

void NoteEventDetail(Session& s, std::string_view prefix, std::string_view name) {
  // Put together within the width first: the row's text is written once, already cut.
  char text[kEventDetailWidth];
  const std::size_t head = std::min(prefix.size(), kEventDetailWidth);
  const std::size_t tail = std::min(name.size(), kEventDetailWidth - head);
  std::copy_n(prefix.data(), head, text);
  std::copy_n(name.data(), tail, text + head);
  CurrentEventRow(s.game).Detail.assign(text, head + tail);
}

void AppendEventDetail(Session& s, std::string_view prefix, std::string_view name) {
  std::string& detail = CurrentEventRow(s.game).Detail;
  while (!detail.empty() && detail.back() == ' ') detail.pop_back();
  std::size_t lead = 0;
  while (lead < detail.size() && detail[lead] == ' ') ++lead;
  detail.erase(0, lead);
  detail.append(prefix);
  detail.append(name);
  if (detail.size() > kEventDetailWidth) detail.resize(kEventDetailWidth);
}

}  // namespace pickers

using namespace pickers;

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The defender guarding the ball handler: his court position (also left in
// `HandlerDefenderPosition`) and his slot.
int SetHandlerDefender(Session& s) {
  Game& g = s.game;
  const int position = MatchupPosition(s, g.DefenseSide, g.Play.BallHandlerPosition);
  g.Play.HandlerDefenderPosition = static_cast<std::int16_t>(position);
  return position == 0 ? 0 : OnCourt(s, g.DefenseSide, position);
}

bool IsBack(const Game& g, int slot) { return g.Play.FastbreakBackDefenders[static_cast<std::size_t>(PlayerSlot(slot))] == 1; }
bool IsRunner(const Game& g, int slot) { return g.Play.FastbreakRunners[static_cast<std::size_t>(PlayerSlot(slot))] == 1; }

// The stealer is taken from manual-entry list 5 when the user picked one; false lets the
// computer pick.
bool ManualStealer(Session& s) {
  Game& g = s.game;
  if (!(g.ResultCode == "ST" && g.ManualEntryMode == 1)) return false;
  const int index = s.gameView().ManualEntrySelectedIndex(5);
  int position = 0;
  if (Rules(s).ManualEntryComputerPlayers == 1) {
    if (index >= 1) position = index;
  } else if (index >= 0) {
    position = index + 1;
  }
  if (position < 1 || position > 5) return false;
  PlayState& play = g.Play;
  play.StealerPosition = static_cast<std::int16_t>(position);
  play.StealerSlot = static_cast<std::int16_t>(OnCourt(s, g.DefenseSide, position));
  play.StealerName = Trim(SidePlayer(s, g.DefenseSide, PlayerSlot(play.StealerSlot)).ShortName);
  return true;
}

bool AnyDefenderBack(const Session& s, int def) {
  for (int p = 1; p <= 5; ++p)
    if (const int slot = OnCourt(s, def, p); slot != 0 && IsBack(s.game, slot)) return true;
  return false;
}

}  // namespace

void FindStealer(Session& s) {
  if (ManualStealer(s)) return;
  Game& g = s.game;
  PlayState& play = g.Play;
  const int def = g.DefenseSide;
  const int off = g.OffenseSide;

  // On a fast break with no defender back no redraw can find one: the first draw stands.
  const int rounds = g.PlayKind == "FASTBREAK" && !AnyDefenderBack(s, def) ? 1 : kMaxPickerRounds;
  for (int round = 1; round <= rounds; ++round) {
    play.StealerSlot = 0;
    g.CurrentSide = static_cast<std::int16_t>(def);
    const int handlerDefender = SetHandlerDefender(s);
    const int handlerSpot = g.Player(off, PlayerSlot(play.BallHandlerSlot)).ShotSpots;

    PositionWeights weights{};
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, def, p);
      if (slot == 0) continue;  // nobody there to steal
      const PlayerRecord& player = SidePlayer(s, def, PlayerSlot(slot));
      const StatLine& real = Real(player);
      const StatLine& replay = Replay(player);
      double w = PerMinute(real.Steals, real.Minutes) * 1000;
      w = slot == handlerDefender ? 2 * w + 1 : w * 0.5;

      if (g.GameState == "OFFENSE" && slot != handlerDefender) {
        // His man's spot against the ball handler's: next to the ball the steal comes easier.
        if (const int k = GuardedPosition(s, def, p); k != 0) {
          const int hs = handlerSpot;
          const int ms = SpotAt(s, off, k);
          if (InRange(hs, 201, 309) || hs == 101 || hs == 104) {
            if (ms == hs + 1) w *= 2;
            if (ms + 1 == hs) w *= 2;
          }
          if ((InRange(hs, 301, 309) && ms <= 199) || (InRange(hs, 101, 104) && ms >= 300)) w *= 0.5;
        }
      }

      if (g.GameMode != "E" && replay.Minutes > 100 && play.PassOrigin[1] == 0) {
        const double q = PerMinute(replay.Steals, replay.Minutes) / ((real.Steals + 1) / (real.Minutes + 1.0));
        if (q > 1.5) w *= 0.25;
        else if (q > 1.1) w *= 0.5;
        else if (q > 1.01) w *= 0.75;
        else if (q < 0.5) w *= 1.75;
        else if (q < 0.9) w *= 1.5;
        else if (q < 0.99) w *= 1.25;
      }

      if (play.PassOrigin[1] == 1) {  // an interception: the big men stand in the passing lanes
        static constexpr double kInterception[6] = {0, 0.01, 0.01, 0.2, 3, 5};
        w *= kInterception[p];
      }
      weights[static_cast<std::size_t>(p)] = w + play.FastbreakBackDefenders[static_cast<std::size_t>(PlayerSlot(slot))];
    }

    const int position = DrawPosition(s.rng(), weights);
    play.StealerPosition = static_cast<std::int16_t>(position);
    play.StealerSlot = static_cast<std::int16_t>(OnCourt(s, def, position));
    SetDisplayName(play.StealerName, s, def, play.StealerSlot);

    // On a fast break only a defender who got back can steal.
    if (!(g.PlayKind == "FASTBREAK" && !IsBack(g, play.StealerSlot))) return;
  }
  // The redraws did not find a defender who got back: the first one back takes the steal;
  // with nobody back the last draw stands.
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, def, p);
    if (slot != 0 && IsBack(g, slot)) {
      play.StealerPosition = static_cast<std::int16_t>(p);
      play.StealerSlot = static_cast<std::int16_t>(slot);
      SetDisplayName(play.StealerName, s, def, slot);
      return;
    }
  }
}

namespace {

// The quick passer of the game screen is the assister when he passed to a teammate of the
// offense and is on the court.
bool QuickPassAssist(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (!(g.QuickPasserSlot > 0 && g.QuickPasserSide == g.OffenseSide && g.QuickPassReceiverSide == g.OffenseSide &&
        g.QuickPassReceiverSlot > 0 && g.QuickPasserSlot != play.BallHandlerSlot))
    return false;
  const int position = CourtPositionOf(s, g.OffenseSide, g.QuickPasserSlot);
  if (position == 0) return false;
  play.AssisterSlot = g.QuickPasserSlot;
  play.AssisterPosition = static_cast<std::int16_t>(position);
  return true;
}

// What the five assister weights of one round share: looked up once, not per candidate.
struct AssisterContext {
  int off;
  bool protectLead;  // late in a close game a leading computer team keeps the ball from poor free-throw shooters
  bool draftTeam;    // the offense is a draft team: no replay-usage steps
  bool fastBreak;
  bool passerFixed;  // a forced or extra pass: its passer is the assister whatever the weights
};

AssisterContext AssisterContextOf(Session& s) {
  const Game& g = s.game;
  const int off = g.OffenseSide;
  const GameSide& side = g.Side(off);
  return {off, side.ComputerCoached() && g.CrunchTimeFlag == 1 && side.GameScores > g.Side(OtherSide(off)).GameScores,
          IsDraftTeam(SideTeam(s, off)), g.GameState == "FASTBREAK",
          g.Play.ForcedPassFlag == 1 || g.Play.ExtraPassMade == 1};
}

// The replay-usage step for a player with enough assists and minutes in both lines.
template <class Rng>
[[gnu::noinline]] void WeighReplayUsage(Rng& rng, const StatLine& real, const StatLine& replay, double& w) {
  const double q = (static_cast<double>(replay.Assists) / replay.Minutes) / (static_cast<double>(real.Assists) / real.Minutes);
  const auto behind = [&] {
    const double a = rng.Next();
    if (q <= 0.97 - 0.05 * a) {
      w *= 1.6;
      return;
    }
    const double b = rng.Next();
    if (q <= 1 - 0.01 * b) w *= 1.3;
  };
  const double u1 = rng.Next();
  if (q >= 1.03 + 0.05 * u1) {
    w *= 0.4;
  } else {
    const double u2 = rng.Next();
    if (q >= 1 + 0.02 * u2) w *= 0.7;
    else behind();
  }
  // A heavy shooter's assists get a second push up when he runs behind his real share.
  const double shots = PerGame(real.FieldGoalsAttempted, real.Games);
  const double u3 = rng.Next();
  if (shots > 10 + 10 * u3) behind();
}

// The replay-usage step of an assister weight: a passer who runs ahead of his real share of
// assists is held back, one behind it pushed up. How many draws it makes depends on their
// values, so a weight known to be 0 makes them too. The test inline: most candidates fail it.
template <class Rng>
void ApplyReplayUsage(Rng& rng, const AssisterContext& c, const PlayerRecord& player, double& w) {
  const StatLine& real = Real(player);
  const StatLine& replay = Replay(player);
  // The four thresholds as one test: each is a fact of the player, not of the draws.
  const bool enoughPlayed =
      (real.Assists > 25) & (replay.Assists > 25) & (real.Minutes > 200) & (replay.Minutes > 200);
  if (!c.draftTeam && enoughPlayed) WeighReplayUsage(rng, real, replay, w);
}

// One assister weight (steps 1 to 10 of the draw). Draws in their written order.
template <class Rng>
double AssisterWeight(Session& s, Rng& rng, const AssisterContext& c, int p, int slot) {
  Game& g = s.game;
  const int off = c.off;
  const PlayerRecord& player = SidePlayer(s, off, PlayerSlot(slot));
  const int passing = player.PassingRating;

  // The ball handler does not pass to himself, and on a fast break only a runner passes: their
  // weight is 0 whatever the steps give, so only the steps' draws are made. So too for every
  // candidate when the passer is fixed: the weights only feed the position draw he overrides.
  // The three parts are cheap and draw nothing: tested as one.
  const bool passedOver = c.passerFixed | (slot == g.Play.BallHandlerSlot) | (c.fastBreak & !IsRunner(g, slot));
  if (passedOver) {
    SkipNumbers(rng, {40, 2, 5, 2, 6});
    if (c.protectLead) static_cast<void>(rng.Next());
    double unused = 0;
    ApplyReplayUsage(rng, c, player, unused);
    return 0;
  }

  // The power of his real rate, the costliest step, is kept with his era figures.
  const PlayerEraFigures& era = PlayerEraFiguresOf(s, off, slot);
  double w = era.assistRatePower * 1000;
  const int r40 = rng.RandomNumber(40);
  if (p == 1 && player.OffenseRating >= 40 + r40) w *= 2.5;

  if (era.assistsScaled) w *= era.assistFactor;

  const int secondaryDraw = rng.RandomNumber(2);
  const int spotDraw = rng.RandomNumber(5);
  const bool inPosition = p == player.PrimaryPosition || (p == player.SecondaryPosition && secondaryDraw == 1) ||
                          (p == player.SpotPosition && spotDraw == 1);
  if (!inPosition) {
    if (p == 2 && passing >= 6) w *= 5.0 / passing;
    if (InRange(p, 3, 5) && passing >= 5) w *= 4.0 / passing;
  }
  if (player.PrimaryPosition == 1 && p > 1) w *= 0.5;
  if (player.PrimaryPosition == 2 && p > 2) w *= 0.5;

  const int bigSecondaryDraw = rng.RandomNumber(2);
  const int bigPassingDraw = rng.RandomNumber(6);
  if (p > 2 && (p == player.PrimaryPosition || (p == player.SecondaryPosition && bigSecondaryDraw == 1)) &&
      passing >= 4 + bigPassingDraw)
    w *= 1.5;

  if (c.protectLead) {
    const double u = rng.Next();
    if (0.501 + 0.101 * u > FreeThrowRate(player) && player.DepthChart[static_cast<std::size_t>(p - 1)] <= 5) w *= 0.01;
  }

  ApplyReplayUsage(rng, c, player, w);

  if (c.fastBreak) {
    if (slot == g.Play.StealerSlot) w *= 3;
    w += 1000;  // a runner: the others were passed over above
  }
  return w;
}

// Whether a redraw can ever end a fast break's assister search on a runner. The passer of the
// shooter's fallback (point guard, or shooting guard when the point guard shot) and the forced
// or extra passer are fixed for the play, so when none of the possible passers runs, every
// round ends as the first did and the redraws only burn draws.
bool FastBreakPasserPossible(const Session& s, bool fastBreakPlay) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  if (!fastBreakPlay) return true;
  const int off = g.OffenseSide;
  const int handler = play.BallHandlerSlot;
  const auto runs = [&](int slot) { return slot != 0 && IsRunner(g, slot); };
  int fixed = 0;
  if (play.ForcedPassFlag == 1) fixed = play.ForcedPasserSlot;
  if (play.ExtraPassMade == 1) fixed = play.ExtraPassSlot;
  if (play.ForcedPassFlag == 1 || play.ExtraPassMade == 1) {
    if (fixed != handler) return runs(fixed);
    return runs(OnCourt(s, off, play.BallHandlerPosition == 1 ? 2 : 1));
  }
  for (int p = 1; p <= 5; ++p)
    if (const int slot = OnCourt(s, off, p); slot != handler && runs(slot)) return true;
  return false;
}

}  // namespace

void FindAssister(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (play.PassOrigin[0] > 0 || (play.PlayOptionHandler > 0 && play.PlayOptionPartner > 0)) return;
  if (QuickPassAssist(s)) return;
  const int off = g.OffenseSide;

  const bool fastBreakPlay = g.PlayKind == "FASTBREAK";
  const int rounds = FastBreakPasserPossible(s, fastBreakPlay) ? kMaxPickerRounds : 1;
  const AssisterContext context = AssisterContextOf(s);  // no round changes what it reads
  for (int round = 1; round <= rounds; ++round) {
    const bool lastRound = round == rounds;
    play.AssisterSlot = 0;
    g.CurrentSide = static_cast<std::int16_t>(off);
    PositionWeights weights{};
    // Some forty draws in a row, nothing else drawing meanwhile.
    WithLocalStream(s.rng(), [&](auto& rng) {
      for (int p = 1; p <= 5; ++p) {
        const int slot = OnCourt(s, off, p);
        if (slot != 0) weights[static_cast<std::size_t>(p)] = AssisterWeight(s, rng, context, p, slot);
      }
    });
    const int position = DrawPositionFloor(s.rng(), weights);
    play.AssisterSlot = static_cast<std::int16_t>(OnCourt(s, off, position));
    if (play.ForcedPassFlag == 1) play.AssisterSlot = play.ForcedPasserSlot;
    if (play.ExtraPassMade == 1) play.AssisterSlot = play.ExtraPassSlot;

    if (play.AssisterSlot == play.BallHandlerSlot) {
      const int again = s.rng().RandomNumber(10);
      if (again <= 9 && !lastRound) continue;
      // The point guard made the pass, or the shooting guard when the point guard shot.
      play.AssisterSlot = static_cast<std::int16_t>(OnCourt(s, off, play.BallHandlerPosition == 1 ? 2 : 1));
    }
    if (fastBreakPlay && !IsRunner(g, play.AssisterSlot) && !lastRound) continue;
    break;
  }

  SetDisplayName(play.AssisterName, s, off, play.AssisterSlot);
  if (g.ResultCode.IsOneOf({"G", "GF", "G3", "G3F"})) NoteEventDetail(s, "A:", play.AssisterName);
  if (const int position = CourtPositionOf(s, off, play.AssisterSlot); position != 0)
    play.AssisterPosition = static_cast<std::int16_t>(position);
}

void FindBlocker(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int def = g.DefenseSide;
  const int off = g.OffenseSide;
  play.BlockerSlot = 0;
  g.CurrentSide = static_cast<std::int16_t>(def);
  const int handlerDefender = SetHandlerDefender(s);
  const int hs = g.Player(off, PlayerSlot(play.BallHandlerSlot)).ShotSpots;

  PositionWeights weights{};
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, def, p);
    if (slot == 0) continue;  // nobody there to block
    const PlayerRecord& player = SidePlayer(s, def, PlayerSlot(slot));
    const StatLine& real = Real(player);
    const StatLine& replay = Replay(player);
    double w = PerMinute(real.Blocks, real.Minutes) * 1000 + 1;

    const double per48 = PerMinute(real.Blocks, real.Minutes) * 48;
    for (int level = 2; level <= 6; level += 2) {
      const double u = rng.Next();
      if (per48 > level + 3 * u) w *= 1.5;
    }

    if (g.GameMode != "E" && replay.Minutes > 100) {
      const double q = PerMinute(replay.Blocks, replay.Minutes) / ((real.Blocks + 1) / (real.Minutes + 1.0));
      const double u1 = rng.Next();
      if (q >= 1 + 0.15 * u1) {
        w *= 0.5;
      } else {
        const double u2 = rng.Next();
        if (q <= 1 - 0.2 * u2) w *= 1.5;
      }
    }

    if (slot == handlerDefender) w *= 10;

    if (g.GameState == "OFFENSE" && slot != handlerDefender) {
      if (const int k = GuardedPosition(s, def, p); k != 0) {
        const int ms = SpotAt(s, off, k);
        // Help from a neighbouring spot, or from under the basket in front of the shooter.
        if (InRange(hs, 201, 309) || hs == 101 || hs == 104) {
          if (ms == hs + 1) w *= 3;
          if (ms + 1 == hs) w *= 3;
        }
        if (InRange(hs, 301, 309)) {
          if (ms + 99 == hs) w *= 3;
          if (ms + 100 == hs) w *= 3;
          if (ms + 101 == hs) w *= 3;
        }
        if (InRange(hs, 201, 203) && (ms == 101 || ms == 102)) w *= 3;
        if (InRange(hs, 204, 205) && (ms == 102 || ms == 103)) w *= 3;
        if (InRange(hs, 206, 208) && (ms == 103 || ms == 104)) w *= 3;
        // Help from the far side hardly gets there.
        if ((InRange(hs, 301, 304) || InRange(hs, 201, 203)) &&
            (InRange(ms, 206, 208) || InRange(ms, 306, 309) || InRange(ms, 103, 104)))
          w *= 0.1;
        if ((InRange(hs, 306, 309) || InRange(hs, 206, 207)) &&
            (InRange(ms, 201, 203) || InRange(ms, 301, 304) || InRange(ms, 101, 102)))
          w *= 0.1;
        if (InRange(hs, 101, 104) && ms >= 300) w *= 0.1;
      }
    }

    if (p == 4) w *= 1.1;
    if (p == 5) w *= 1.6;
    const int r3 = rng.RandomNumber(3);
    if (p > r3) w += 1;
    weights[static_cast<std::size_t>(p)] = w + play.FastbreakBackDefenders[static_cast<std::size_t>(PlayerSlot(slot))];
  }

  const int position = DrawPosition(rng, weights);
  play.BlockerPosition = static_cast<std::int16_t>(position);
  play.BlockerSlot = static_cast<std::int16_t>(OnCourt(s, def, position));
  SetDisplayName(play.BlockerName, s, def, play.BlockerSlot);
}

}  // namespace zo
