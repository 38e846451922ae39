/*
 * Decides whether a player of the offense is hurt on a play, and for how long, steering each
 * player's replay games toward those of his real season. A roster gate comes first, then tries at
 * a victim until one is hurt or the check ends, then the length of absence, and last the return
 * date, notes and lineup. The balance of owed games and share worked out for the victim is carried
 * into the length calculation. Most tests pair a threshold with a random draw, so results lean
 * toward real totals without being fixed, and the order of draws matters.
 */
#include "engine/Injuries.h"

#include <algorithm>
#include <cmath>

#include "data/NameTables.h"
#include "engine/PlayerPickers.h"
#include "engine/ResolutionCommon.h"
#include "data/Schedule.h"

namespace zo {

using namespace resolution;

namespace {

// Needs both the player's own mark and the league rule; with the rule off the mark has no effect.
bool IsExempt(const Session& s, const PlayerRecord& p) {
  return p.InjuryExempt == 1 && Rules(s).AllowUsageExemptions == 1;
}

// The side team's players on its roster who are not kept inactive.
int ActiveCount(const Session& s, int side) {
  int count = 0;
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot) && SidePlayer(s, side, slot).InactiveStatus != PlayerRecord::kInactive) ++count;
  return count;
}

// False when the roster cannot spare a player (the gates end the check without an injury).
bool RosterCanSpare(Session& s, int side) {
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  // The draw moves the minimum: at least 11, 12 or 13 active players are needed to go on.
  const int activeDraw = rng.RandomNumber(3);
  if (ActiveCount(s, side) <= 9 + activeDraw) return false;

  int hurtOrExempt = 0;
  int available = 0;
  for (int slot = 1; slot <= 30; ++slot) {
    if (!IsOwnPlayer(s, side, slot)) continue;
    const PlayerRecord& p = SidePlayer(s, side, slot);
    // A player who is both hurt and exempt counts twice toward the limit.
    if (p.InjuryReturnMonth != 0) ++hurtOrExempt;
    if (IsExempt(s, p)) ++hurtOrExempt;
    const bool fouledOut = rules.FoulOutLimit != 0 && ThisGame(p).PersonalFouls >= rules.FoulOutLimit;
    if (InactiveFlag(s, side, slot) == 0 && !fouledOut) ++available;
  }
  const int hurtDraw = rng.RandomNumber(2);
  const int hurtChance = rng.RandomNumber(100);
  // With three or four such entries, depending on the draw, the check stops 99 times in 100.
  if (hurtOrExempt >= 2 + hurtDraw && hurtChance <= 99) return false;
  // The same 11 to 13 minimum, now for players who can still appear in this game.
  const int availableDraw = rng.RandomNumber(3);
  if (available <= 9 + availableDraw) return false;

  const std::string& type = SideTeam(s, side).TeamType;
  const int collegeDraw = rng.RandomNumber(100);
  const int otherDraw = rng.RandomNumber(100);
  // Type "C" teams stop here 30% of the time and type "O" teams 70%, which makes injuries rarer
  // for them.
  if ((type == "C" && collegeDraw <= 30) || (type == "O" && otherDraw <= 70)) return false;
  return true;
}

// How the replayed season of a candidate stands against his real one.
struct ReplayBalance {
  double owed = 0;  // games he should still miss
  double M = 1;     // his share of his team's games in the replay against his real share
  int year = 0;
};

ReplayBalance Balance(Session& s, int side, const PlayerRecord& p) {
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const TeamRecord& team = SideTeam(s, side);
  ReplayBalance b;
  // Earlier or unset years are raised to 1946 before the era tables are read.
  b.year = std::max<int>(p.SeasonYear, 1946);
  const double seasonGames = EraRow(s.league.ProEraTable, b.year).Games;
  double eraGames = IsCollege(p) ? EraRow(s.league.CollegeEraTable, b.year).Games : seasonGames * s.frontPage.SeasonLengthFactor;
  if (team.Sex == "W") eraGames = seasonGames * 0.4;

  double available = seasonGames;
  // The defaults of month 1 to 12 mean the whole season. Otherwise the window is cut to months 2
  // through 7: a start on day 31 of month 3 gives 4.0, an open end gives 7.0, so 3 x 30 x 1.1 = 99
  // days, or 55% of the season's games after 1980. The clamp also lifts a negative span to 30
  // days.
  if (p.AvailableStartMonth > 1 || p.AvailableEndMonth < 12) {
    const double start = std::max(2.0, p.AvailableStartMonth + p.AvailableStartDay / 31.0);
    const double end = std::min(7.0, p.AvailableEndMonth + p.AvailableEndDay / 31.0);
    double days = (end - start) * 30 * 1.1;
    if (p.SeasonYear <= 1980) days *= 1.1;
    days = std::clamp(days, 30.0, 180.0);
    available = seasonGames * days / 180;
  }
  // The added one keeps the divisions below from hitting zero before a team's first result.
  const double teamGames = team.Wins + team.Losses + 1;
  const double missedInReplay = teamGames - Replay(p).Games;
  // A universal durability replaces the real record: 7 with 80 era games means 3 x 80 / 10 = 24
  // games to miss.
  double missedInReality = rules.UniversalDurability != 0 ? (10 - rules.UniversalDurability) * eraGames / 10
                                                          : eraGames - Real(p).Games;
  missedInReality = std::max(0.0, missedInReality);
  // If he should miss 24 and has missed 11 so far, 13 are owed. It can be negative here;
  // ChooseVictim clamps it later.
  b.owed = missedInReality - missedInReplay;

  // The floor avoids dividing by zero for a man with no real games and keeps the ratio from
  // exploding.
  const double realShare = std::max(0.1, Real(p).Games / available);
  const double replayShare = Replay(p).Games / teamGames;
  const int gamesDraw = rng.RandomNumber(3);
  // With very few replay games the ratio says little, so M may stay at its neutral 1. Otherwise
  // 0.6 of the replay games against a real 0.75 gives 0.8, a man used less than in reality.
  if (Replay(p).Games >= gamesDraw) b.M = replayShare / realShare;
  return b;
}

// Retry asks for another try, NoInjury ends the whole check, and Hurt accepts the player.
enum class Pick { Retry, NoInjury, Hurt };

// One try at the victim (steps 3.1 to 3.12).
Pick ChooseVictim(Session& s, int side, ReplayBalance& b, int& durability) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);

  int position = rng.RandomNumber(5);
  const int fragileDraw = rng.RandomNumber(10);
  if (rules.UniversalDurability == 0 && fragileDraw <= 8) {
    // The least durable player on the court is the likelier victim.
    int fragile = 0;
    // Starting at 10 with a strict comparison means a player rated 10 is never marked as the
    // fragile one.
    int lowest = 10;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot == 0) continue;
      const int rating = SidePlayer(s, side, slot).DurabilityRating;
      if (rating < lowest) {
        lowest = rating;
        fragile = p;
      }
    }
    if (fragile != 0) {
      const int coin = rng.RandomNumber(3);
      const int nine = rng.RandomNumber(9);
      const int six = rng.RandomNumber(6);
      // A lowest rating of 1 takes the spot every time. At 3 it does so about 75% of the time, and
      // otherwise the random position stands.
      if ((coin == 1 && lowest <= nine) || lowest <= six) position = fragile;
    }
  }

  const int slot = OnCourt(s, side, position);
  // Written on every try, so after the loop it holds the last player tried, which is where
  // CheckForInjury finds the victim.
  g.Play.InjuredPlayerSlot = static_cast<std::int16_t>(slot);
  g.CurrentSlot = static_cast<std::int16_t>(slot);
  PlayerRecord& p = SidePlayer(s, side, PlayerSlot(slot));
  durability = rules.UniversalDurability != 0 ? rules.UniversalDurability : p.DurabilityRating;
  const int d = durability;

  const int sturdyCoin = rng.RandomNumber(2);
  const int sturdyDraw = rng.RandomNumber(9);
  // Half the time a durability above a draw of 1 to 9 passes him over: a 5 escapes in 4/9 of those
  // cases, a 10 in all of them.
  if (sturdyCoin == 1 && d > sturdyDraw) return Pick::Retry;

  const int benchDraw = rng.RandomNumber(2);
  // These end the check rather than start another try: the ball handler, an exempt man, an empty
  // position or a side short of available players means no injury on this play.
  if (IsExempt(s, p) || slot == g.Play.BallHandlerSlot || slot == 0 || side == 0 || !IsOwnPlayer(s, side, slot) ||
      g.Player(side, slot).PlayingTimes == 0 || g.Side(side).AvailablePlayerCounts <= 7 + benchDraw)
    return Pick::NoInjury;

  // Replaces the balance of any earlier try, so the values GamesOut gets belong to the accepted
  // player.
  b = Balance(s, side, p);
  const double u6 = rng.Next();
  const int r6 = rng.RandomNumber(10);
  if (0.4 * u6 + 0.7 > b.M && r6 <= 9) return Pick::Retry;
  const int owedDraw = rng.RandomNumber(5);
  const int r7 = rng.RandomNumber(10);
  const int durable7 = rng.RandomNumber(7);
  if (b.owed < owedDraw && r7 <= 9 && d > 3 + durable7) return Pick::Retry;
  const double u8 = rng.Next();
  const int r8 = rng.RandomNumber(10);
  const int periodDraw = rng.RandomNumber(3);
  // Someone who really played 30 to 37 minutes a game or more is mostly spared early; from the
  // fourth period on this test no longer applies.
  if (Real(p).Minutes / (Real(p).Games + 1.0) >= 30 + 7 * u8 && r8 <= 9 && g.Period <= periodDraw) return Pick::Retry;
  const double u9 = rng.Next();
  if (b.M < 0.5 + 0.5 * u9) return Pick::NoInjury;
  const int owed10 = rng.RandomNumber(3);
  const int r10 = rng.RandomNumber(10);
  if (b.owed < owed10 && b.M < 1 && r10 <= 9) return Pick::NoInjury;
  // Wraps the counter before it is raised below, so it stays between 1 and 11.
  if (p.InjuryCount > 10) p.InjuryCount = 0;
  // Comes after the comparisons that use negative values. The tests for exactly 0 here and in
  // GamesOut rely on it.
  b.owed = std::max(0.0, b.owed);
  const int durable12 = rng.RandomNumber(7);
  const int r12 = rng.RandomNumber(10);
  if (b.owed == 0 && d >= 3 + durable12 && r12 <= 9) return Pick::NoInjury;
  p.InjuryCount = static_cast<std::uint8_t>(p.InjuryCount + 1);
  return Pick::Hurt;
}

int RoundWhole(double v) { return static_cast<int>(CInt(v)); }

// The games he misses (step 4); -1 when the injury does not happen after all.
int GamesOut(Session& s, const PlayerRecord& p, const ReplayBalance& b, int d) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  // Ten owed games give 22, and durability then caps that: 30 games at 5, 9 at 9. The result is at
  // least 3 at this point.
  int games = std::max(3, RoundWhole(2.2 * b.owed));
  static constexpr int kCap[11] = {0, 50, 45, 40, 35, 30, 25, 20, 15, 9, 3};
  if (d >= 1 && d <= 10) games = std::min(games, kCap[d]);
  if (g.PlayoffGame) {
    const int playoffDraw = rng.RandomNumber(3);
    // Since games is at least 3 and the draw at most 3, a playoff injury is redrawn as 1 to 3
    // games.
    if (games >= playoffDraw) games = rng.RandomNumber(3);
  }
  if (g.SeasonMonth > 7) {
    const int lateDraw = rng.RandomNumber(5);
    // Late in the season anything above a limit of 6 to 10 is redrawn as 6 to 10 games.
    if (games > 5 + lateDraw) games = 5 + rng.RandomNumber(5);
  }
  if (IsCollege(p)) games = RoundWhole(0.3 * games);
  const double seasonGames = EraOf(s, p, b.year).Games;
  if (rules.UniversalDurability == 0 && Real(p).Games >= seasonGames) {
    // An iron man of his real season: seldom hurt, and then only for this game.
    games = 0;
    if (rng.RandomNumber(10) != 1) return -1;
  }
  games = std::min(games, 120);
  const double u1 = rng.Next();
  // A player already short of his real share loses less time. This cut and the next can both
  // apply: with M at 0.25 and factors of one half, 30 games become 15 and then 8.
  if (0.3 * u1 + 0.3 > b.M) {
    const double v = rng.Next();
    games = RoundWhole((0.4 * v + 0.3) * games);
  }
  const double u2 = rng.Next();
  if (0.3 * u2 + 0.7 > b.M) {
    const double v = rng.Next();
    games = RoundWhole((0.4 * v + 0.3) * games);
  }
  // Nothing is owed, so the injury is often cancelled with -1, above all for sturdy players, and
  // otherwise shortened to 30% to 70%.
  if (b.owed == 0) {
    const int coin = rng.RandomNumber(2);
    const int sturdy = rng.RandomNumber(4);
    if (coin == 1 || d >= 4 + sturdy) {
      const int spareCoin = rng.RandomNumber(2);
      const int spareDraw = rng.RandomNumber(3);
      if (spareCoin == 1 && d >= 5 + spareDraw) return -1;
      if (rng.RandomNumber(2) == 1) return -1;
      const double u = rng.Next();
      games = RoundWhole((0.4 * u + 0.3) * games);
    }
  }
  const int capDraw = rng.RandomNumber(5);
  // Holds sturdier players to 2.2 times what they owe, which is 0 when nothing is owed.
  if (games > 2.2 * b.owed && d >= 3 + capDraw) games = RoundWhole(2.2 * b.owed);
  const double u3 = rng.Next();
  const int frailDraw = rng.RandomNumber(4);
  // The opposite case: a frail player used more than in reality is raised back to the full 2.2
  // times owed, undoing the earlier cuts.
  if (b.M > 1 + 0.2 * u3 && d < 4 + frailDraw && games / 2.2 < b.owed) games = RoundWhole(2.2 * b.owed);
  // Comes last so no later step can lengthen it: in a schedule game of type "C" an injury costs
  // only the current game.
  const int index = s.league.ScheduleIndex;
  if (index > 0 && static_cast<std::size_t>(index) < s.league.ScheduleTable.size() &&
      s.league.ScheduleTable[static_cast<std::size_t>(index)].GameType == "C")
    games = 0;
  return games;
}

// The injury's name code: mostly one of the common ones, now and then a rarer one, a
// serious one for a long absence.
int InjuryCode(RandomSource& rng, int games) {
  // Each later draw may override the one before. The start is 1 to 32, a third become 1, and some
  // of those are redrawn as 1 to 4 or 10 to 14.
  int t = rng.RandomNumber(32);
  if (rng.RandomNumber(3) == 1) {
    t = 1;
    if (rng.RandomNumber(3) == 1) {
      t = rng.RandomNumber(4);
      if (rng.RandomNumber(10) == 1) t = 9 + rng.RandomNumber(5);
    }
  }
  if (rng.RandomNumber(20) == 1) t = RarerInjuryCode(50 + rng.RandomNumber(10), t);
  const int seriousDraw = rng.RandomNumber(20);
  // Past a limit of 31 to 50 games the code is redrawn as 80 to 101; any absence of 51 or more
  // gets one.
  if (games > 30 + seriousDraw) t = 79 + rng.RandomNumber(22);
  return t;
}

}  // namespace

// Keeps the current code when the drawn one has no name in the table, so notes never show a blank
// injury because of this draw.
int RarerInjuryCode(int drawn, int current) { return InjuryName(drawn).empty() ? current : drawn; }

void CheckForInjury(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int side = g.OffenseSide;
  play.InjuredPlayerSide = static_cast<std::int16_t>(side);
  g.CurrentSide = static_cast<std::int16_t>(side);
  if (!RosterCanSpare(s, side)) return;

  g.Lines.ClearBallPositions();
  ReplayBalance b;
  int durability = 0;
  Pick pick = Pick::Retry;
  // Only Retry continues the loop, and the round limit stops it when every player keeps being
  // passed over.
  for (int round = 1; round <= pickers::kMaxPickerRounds && pick == Pick::Retry; ++round)
    pick = ChooseVictim(s, side, b, durability);
  // A search that keeps passing players over finds nobody to hurt this time.
  if (pick != Pick::Hurt) return;

  const int slot = play.InjuredPlayerSlot;
  PlayerRecord& p = SidePlayer(s, side, slot);
  const int games = GamesOut(s, p, b, durability);
  if (games < 0) return;
  play.InjuryGamesOut = static_cast<std::int16_t>(games);

  // Return date, one game counted as one day.
  const int months = games / 30;
  // With 45 games from day 10 of month 3, one month and 15 days give day 25 of month 4.
  const int days = games - 30 * months;
  int month = g.SeasonMonth + months;
  int day = g.GameDay + days;
  // Days past 28 roll to the start of the next month, so the date exists in February too; a day of
  // 1 is then spread over 1 to 3.
  if (day > 28) {
    day = 1;
    ++month;
  }
  if (day == 1) day = rng.RandomNumber(3);
  // At most 120 games add four months plus one rollover, so a single subtraction is enough.
  if (month > 12) month -= 12;
  // Set even for an injury of this game only. A nonzero month is what RosterCanSpare counts as
  // hurt.
  p.InjuryReturnMonth = Saturate<std::uint8_t>(month);
  p.InjuryReturnDay = Saturate<std::uint8_t>(day);

  g.MessageText = RTrim(p.LastName);
  if (games != 0) {
    const auto& names = s.league.Phrases.MonthNames;
    const std::string& monthName = month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month)] : names[0];
    const std::string date = monthName + Str(day) + " ";
    g.InjuryNotes += g.MessageText + "-" + date;
    g.InjuryDuration = "out until " + date;
  } else {
    g.InjuryNotes += g.MessageText + "-game ";
    g.InjuryDuration = "game injury ";
  }

  if (games > 0) {
    const int uncertain = rng.RandomNumber(5);
    const int longCoin = rng.RandomNumber(3);
    const int longDraw = rng.RandomNumber(15);
    // Either a flat one in five, or one in three when games reaches a draw of 1 to 15. From 15
    // games up that makes about 47%.
    p.InjuryReturnUncertain = uncertain == 1 || (longCoin == 1 && games >= longDraw) ? 1 : 0;
    const int code = InjuryCode(rng, games);
    play.InjuryType = static_cast<std::int16_t>(code);
    p.InjuryType = Saturate<std::uint8_t>(code);
    g.InjuryNotes += "(" + InjuryName(code) + ")";
  }
  g.InjuryNotes += ", ";

  // Empties his court position and then flags him inactive, so he is out of this game even when
  // games is 0.
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(s, side, position) == slot) g.Side(side).OnCourtLineups[static_cast<std::size_t>(position)] = 0;
  InactiveFlag(s, side, slot) = 1;
  play.InjuryOnPlay = true;
}

}  // namespace zo
