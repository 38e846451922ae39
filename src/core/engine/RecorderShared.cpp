/*
 * Books what one play did to the score, the players' and teams' counters and the narration, for
 * the result stages that call in here. The steps take little by argument: they read the sides,
 * slots and names from the game and its Play record, so a caller must have set OffenseSide,
 * BallHandlerSlot, RebounderSlot and the like first. ScoreBasket handles the side's part of a
 * basket, CreditScorerPoints and CreditAssist the players' part. Nothing here guards against a
 * second call: each one counts again and may draw again from the session's random stream.
 */
#include "engine/RecorderShared.h"

#include <algorithm>
#include <charconv>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/PlayRunner.h"
#include "narration/NarrationContext.h"
#include "narration/ShotRemarks.h"

namespace zo::recorder {

StageExit EndOfPeriodExit(Session& s) {
  Run(s.services.AnnounceEndOfPeriod, s);
  return StageExit::Stop();
}

// The test matters because calling an empty std::function throws.
void Run(const std::function<void(Session&)>& routine, Session& s) {
  if (routine) routine(s);
}

// Clocks run in tenths of a second, so a 24-second shot clock gives 240.
int FullShotClock(const Session& s) { return Rules(s).ShotClockSeconds * 10; }

// The old offense is overwritten first, so the new defense is worked out from the new offense: 1
// against 2 becomes 2 against 1.
void SwapPossession(Game& g) {
  g.OffenseSide = g.DefenseSide;
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(g.OffenseSide));
}

int CourtPositionOf(const Session& s, int side, int slot) {
  // Without the slot test, slot 0 (nobody) could match a court position that holds no player.
  if (!IsSide(side) || slot <= 0) return 0;
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return p;
  return 0;
}

void AppendNumber(std::string& text, long long n) {
  // The longest long long takes 20 characters with its sign, so the conversion always fits.
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

namespace {

// The plus-minus of the five of `side` on the court: on their records and in this game.
void CreditPlusMinus(Session& s, int side, int change) {
  // The side indexes both arrays unchecked here; ScoreBasket has already refused anything but 1
  // and 2.
  RosterBlock& roster = s.Rosters[static_cast<std::size_t>(side)];
  GameSide& game = s.game.Side(side);
  for (int p = 1; p <= 5; ++p) {
    const int slot = game.OnCourtLineups[static_cast<std::size_t>(p)];
    if (!IsPlayerSlot(slot)) continue;
    Add(roster[slot].PlusMinus, change);
    Add(game.Players[static_cast<std::size_t>(slot)].PlusMinus, change);
  }
}

}  // namespace

void ScoreBasket(Session& s, int points) {
  Game& g = s.game;
  const int offense = g.OffenseSide, defense = g.DefenseSide;
  if (!IsSide(offense) || !IsSide(defense)) return;
  // The score decides each of the steps below; each is worked out as a value (the leader kept
  // on a tie, a run carried on or begun, a count raised by 0 or 1) rather than taken as a jump.
  std::int16_t& leading = g.LeadChanges[1];
  // The leader must be settled before the points go in. With side 1 behind 50-51, the leader is 2;
  // its two points make 52-51, and the test below sees a new leader and counts a lead change. From
  // 50-50 with side 1 the last leader, the same basket counts none.
  const int visitor = g.Side(1).GameScores, home = g.Side(2).GameScores;
  leading = visitor > home ? std::int16_t{1} : home > visitor ? std::int16_t{2} : leading;

  Add(g.Side(offense).GameScores, points);

  // A run belongs to one side: if side 1 has scored 6 in a row and side 2 now scores 2, the run
  // becomes side 2's, at 2 points.
  const int runBefore = g.ScoringRunSide == offense ? g.ScoringRunPoints : 0;
  g.ScoringRunSide = static_cast<std::int16_t>(offense);
  g.ScoringRunPoints = Saturate<std::int16_t>(static_cast<long long>(runBefore) + points);

  const int own = g.Side(offense).GameScores, other = g.Side(defense).GameScores;
  // The first basket of a game (the other side still at 0) is no lead change.
  Add(g.LeadChanges[0], (own > other) & (leading != offense) & (other != 0));
  Add(g.TimesTied, own == other);

  CreditPlusMinus(s, offense, points);
  CreditPlusMinus(s, defense, -points);

  // Periods past the last slot all add to that slot, so the index stays inside the array.
  const int period = std::clamp<int>(g.Period, 1, kPeriodSlots - 1);
  Add(g.Side(offense).PeriodScores[static_cast<std::size_t>(period)], points);
}

void CreditScorerPoints(Session& s, int positionPoints, int periodPoints) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int offense = g.OffenseSide, shooter = play.BallHandlerSlot;
  // A shooter not found on the court leaves BallHandlerPosition as it was, and the points below go
  // to that earlier position.
  if (const int position = CourtPositionOf(s, offense, shooter); position > 0)
    play.BallHandlerPosition = static_cast<std::uint8_t>(position);
  // This comes before the player test, so the side's drought ends even when the shooter is nobody.
  if (IsSide(offense)) g.Side(offense).TimeSinceLastScore = 0;
  if (!IsGamePlayer(offense, shooter)) return;
  GamePlayer& gp = g.Player(offense, shooter);
  Add(gp.PeriodPoints[std::min<std::size_t>(play.BallHandlerPosition, kCourtPositions - 1)], positionPoints);
  Add(gp.CurrentPeriodPoints, periodPoints);
  // Period slots 1..5 map to elements 0..4; a slot of 7 is booked as 5, in element 4.
  const int periodSlot = std::clamp<int>(play.PeriodSlot, 1, 5);
  Add(SidePlayer(s, offense, shooter).GameMinutesByPosition[static_cast<std::size_t>(periodSlot - 1)], periodPoints);
}

void CreditAssist(Session& s, bool leaveOutScorer) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  const int offense = g.OffenseSide, passer = play.AssisterSlot;
  if (!play.AssistedShot || passer <= 0 || !IsGamePlayer(offense, passer)) return;
  AddGameStat(s, offense, passer, &StatLine::Assists);
  NameUntoldAssister(s);
  Run(s.services.AnnounceAssistMilestone, s);
  // Raised after the milestone routine, which therefore still sees the period count without this
  // assist. CreditRebound does it the other way round.
  Add(g.Player(offense, passer).CurrentPeriodAssists, 1);
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, offense, p);
    if (!IsPlayerSlot(slot) || (leaveOutScorer && slot == play.BallHandlerSlot)) continue;
    Add(SidePlayer(s, offense, slot).AssistShareBase, 1);
    Add(g.Player(offense, slot).OnCourtAssists, 1);
  }
}

void PointQuarterLine(Session& s, int lowRange, int low, int oneIn) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  if (Rules(s).PeriodsPerGame != 4 || play.Narration.PeriodPointsNarrated != 0) return;
  const int offense = g.OffenseSide, shooter = play.BallHandlerSlot;
  const int n = IsGamePlayer(offense, shooter) ? g.Player(offense, shooter).CurrentPeriodPoints : 0;
  // All three draws are made before any is tested, so the random stream moves on equally whether
  // or not the remark is written.
  RandomSource& rng = s.rng();
  const int lowDraw = rng.RandomNumber(lowRange);
  const int halfDraw = rng.RandomNumber(2);
  const int oneInDraw = rng.RandomNumber(oneIn);
  // With low 10 and a lowDraw of 2, the scorer needs at least 12. From 18 points on, halfDraw no
  // longer helps and only oneInDraw can let the remark through.
  if (n < low + lowDraw || !((halfDraw == 1 && n < 18) || oneInDraw == 1)) return;
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const std::string_view number(digits, static_cast<std::size_t>(end - digits));
  const std::string& last = g.Lines.Text(g.Lines.PlayByPlayLineCount);
  if (LeftView(last, 2) == LeftView(number, 2)) return;  // the line already says it
  NarrationContext(s).Open(Num{n}, " point quarter for ", play.BallHandlerName, "!");
}

void CreditRebound(Session& s, bool offensive) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  const int side = play.RebounderSide, slot = play.RebounderSlot;
  if (!IsGamePlayer(side, slot)) return;
  AddGameStat(s, side, slot, &StatLine::Rebounds);
  // An offensive rebound counts in both totals, since the line above has already added it to
  // Rebounds.
  if (offensive) AddGameStat(s, side, slot, &StatLine::OffensiveRebounds);
  Add(g.Player(side, slot).CurrentPeriodRebounds, 1);
  Run(s.services.AnnounceReboundMilestone, s);
}

int DrawNextBallHandler(Session& s, int& position) {
  const Game& g = s.game;
  const int offense = g.OffenseSide;
  position = 0;
  if (!IsSide(offense)) return 0;
  int lastPosition = 0, lastSlot = 0;
  // Two draws a try and no other draw between them: the stream's place held in a local.
  const int picked = WithLocalStream(s.rng(), [&](auto& rng) {
    for (int tries = 0; tries < kMaxHandlerTries; ++tries) {
      const int p = rng.RandomNumber(5);
      const int c = OnCourt(s, offense, p);
      // The weight sets the chance of acceptance: 399 rebounds give 400, about one try in three
      // once his position is drawn. The 1 added lets a player without rebounds be accepted too.
      const int weight = IsPlayerSlot(c) ? SidePlayer(s, offense, c).Stats[0].Rebounds + 1 : 0;
      // Drawn even for an empty position, so that each try uses two numbers.
      const int draw = rng.RandomNumber(1200);
      if (IsPlayerSlot(c)) {
        lastPosition = p;
        lastSlot = c;
      }
      if (draw <= weight && IsPlayerSlot(c)) {
        position = p;
        return c;
      }
    }
    return 0;
  });
  if (picked != 0) return picked;
  // Reached with lastSlot 0 only when no try hit a player; otherwise the last player drawn is
  // kept.
  if (lastSlot == 0) {
    for (int p = 1; p <= 5 && lastSlot == 0; ++p)
      if (IsPlayerSlot(OnCourt(s, offense, p))) {
        lastPosition = p;
        lastSlot = OnCourt(s, offense, p);
      }
  }
  position = lastPosition;
  return lastSlot;
}

std::string_view OrdinalWord(const Session& s, int count) {
  const auto& words = s.league.Phrases.OrdinalWords;
  return words[static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(words.size()) - 1))];
}

// FoulOrdinalText and FoulerName must be set before the call.
void FoulCountLine(Session& s, int count, bool drawsHisLine) {
  NarrationContext n(s);
  const std::string& ord = n.play.FoulOrdinalText;
  const std::string& name = n.play.FoulerName;
  switch (n.R(10)) {
    case 1:
      n.Open("that's the ", ord, " for ", name);
      break;
    case 2:
      if (drawsHisLine) n.Open(name, " draws his ", ord, " personal");
      else n.Open("his ", ord, " personal");
      break;
    case 3:
      n.Open(ord, " personal");
      break;
    case 4:
      n.Open(name, " with his ", ord, " personal");
      break;
    case 6:
      n.Open("his ", ord);
      break;
    case 7:
      // Only this wording uses the count itself; the others use the ordinal text, so the two must
      // agree.
      n.Open("number", Num{count, true}, " for ", name);
      break;
    case 8:
      n.Open(ord, " for ", name);
      break;
    default:
      n.Open("his ", ord, " personal");
      break;
  }
}

void FreeThrowAwardLine(Session& s) {
  NarrationContext n(s);
  Game& g = n.g;
  const int offense = g.OffenseSide, shooter = n.play.BallHandlerSlot;
  const std::string_view name = IsGamePlayer(offense, shooter) ? RTrimView(SidePlayer(s, offense, shooter).ShortName) : "";
  if (g.ResultCode == "F1") {
    g.FreeThrowsAwarded = 1;
    g.FreeThrowsTaken = 0;
    n.Open(name, " ", n.Phrase(59));
    // Half the time the line just opened is replaced by the plain wording.
    if (n.R(2) == 1) n.Set(name, " will shoot one");
  } else if (g.ResultCode == "F2") {
    g.FreeThrowsAwarded = 2;
    g.FreeThrowsTaken = 0;
    n.Open(name, " ", n.Phrase(58));
    if (n.R(2) == 1) n.Set(name, " will shoot two");
  } else if (g.ResultCode == "F1-1") {
    // FreeThrowsAwarded is left alone here, unlike in the other two cases.
    g.FreeThrowsTaken = 0;
    n.Open(name, " ", n.Phrase(61));
  } else {
    return;
  }
  n.Side(offense);
}

void AppendFoulerToEventDetail(Session& s, int side, int slot) {
  std::string& detail = CurrentEventRow(s.game).Detail;
  const std::string_view name = IsGamePlayer(side, slot) ? TrimView(SidePlayer(s, side, slot).ShortName) : "";
  detail.append(" F:");
  detail.append(name);
  // Trimmed, and cut to the field's 25 characters.
  const std::string_view kept = LeftView(TrimView(detail), 25);
  if (kept.size() != detail.size()) {
    // The start is measured before the erase, while the view still points at the old text. A
    // 20-character detail plus " F:Smith" makes 28, and the cut to 25 keeps "F:Sm" of the
    // addition.
    const auto start = static_cast<std::size_t>(kept.data() - detail.data());
    detail.erase(0, start);
    detail.resize(kept.size());
  }
}

void BookTurnover(Session& s) {
  Game& g = s.game;
  const int offense = g.OffenseSide, handler = g.Play.BallHandlerSlot;
  // Each counter has its own test, so a turnover by nobody still counts for the side.
  AddGameStat(s, offense, handler, &StatLine::Turnovers);
  if (IsSide(offense)) Add(g.Side(offense).TurnoverTally, 1);
  if (IsGamePlayer(offense, handler)) Add(g.Player(offense, handler).CurrentPeriodTurnovers, 1);
}

void CountPossession(Session& s) {
  const Game& g = s.game;
  // Both sides must be valid, or neither is counted; this keeps one side's possessions in step
  // with those against the other.
  if (!IsSide(g.OffenseSide) || !IsSide(g.DefenseSide)) return;
  // Elements: own replay season, own game, opponents' replay season, opponents' game.
  auto& own = SideTeam(s, g.OffenseSide).TurnoverPctBases;
  Add(own[0], 1);
  Add(own[1], 1);
  auto& against = SideTeam(s, g.DefenseSide).TurnoverPctBases;
  Add(against[2], 1);
  Add(against[3], 1);
}

void CreditSteal(Session& s) {
  Game& g = s.game;
  const int defense = g.DefenseSide, stealer = g.Play.StealerSlot;
  if (!IsGamePlayer(defense, stealer)) return;
  AddGameStat(s, defense, stealer, &StatLine::Steals);
  Add(g.Player(defense, stealer).CurrentPeriodSteals, 1);
}

std::string& LastLine(Session& s) {
  PlayByPlayBuffer& lines = s.game.Lines;
  return lines.PlayByPlayLines[static_cast<std::size_t>(std::clamp<int>(lines.PlayByPlayLineCount, 0, PlayByPlayBuffer::kMaxLines))];
}

// An invalid side gives the text without a team name; the result is whatever Open returns for the
// new line.
int TeamLine(Session& s, int side, std::string_view text) {
  const std::string_view team = IsSide(side) ? std::string_view(s.game.Side(side).NarrationTeamNames) : "";
  return NarrationContext(s).Open(team, text);
}

}  // namespace zo::recorder
