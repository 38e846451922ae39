#include "engine/KickOutPass.h"

#include "engine/AfterResult.h"
#include "engine/ResolutionCommon.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

using resolution::PlayerSlot;
using resolution::Real;

// The receiver is redrawn until one is accepted; after this many rounds the first teammate
// on the court other than the ball handler takes the pass.
constexpr int kMaxReceiverRounds = 100;

// First names of players known by that name alone (the narration calls them by it). Shipped
// empty: the program carries no real persons' names.
constexpr std::string_view kSingleNames[] = {""};

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

bool LeadsByThree(const Game& g) {
  return g.Side(g.OffenseSide).GameScores == g.Side(g.DefenseSide).GameScores + 3;
}

// Protecting a three-point lead in the last minute: the pass goes to a shooter set for a three.
bool ProtectingThreePointLead(const Session& s) {
  const Game& g = s.game;
  return LeadsByThree(g) && Rules(s).ThreePointShot == 1 && g.GameClock < 600;
}

// The court position of the receiver; 0 when nobody can take the pass.
int ChooseReceiver(Session& s) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int handlerPosition = g.Play.BallHandlerPosition;
  const bool wantThree = ProtectingThreePointLead(s);
  for (int round = 1; round <= kMaxReceiverRounds; ++round) {
    int position = rng.RandomNumber(4);
    if (position == handlerPosition) position = 5;
    const int slot = OnCourt(s, g.OffenseSide, position);
    if (wantThree) {
      const int r = rng.RandomNumber(100);
      if (g.Player(g.OffenseSide, PlayerSlot(slot)).ShotKinds != 3 && r < 99) continue;
    }
    const int a = rng.RandomNumber(100);
    const int b = rng.RandomNumber(100);
    // An empty position takes no pass.
    if (slot != 0 && (SidePlayer(s, g.OffenseSide, slot).OffenseRating >= a || b == 1)) return position;
  }
  for (int p = 1; p <= 5; ++p)
    if (p != handlerPosition && OnCourt(s, g.OffenseSide, p) != 0) return p;
  return 0;
}

// The receiver's name as the narration says it.
void NameReceiver(Session& s, const PlayerRecord& receiver) {
  std::string& name = s.game.Play.BallHandlerName;
  const std::string_view first = TrimView(receiver.FirstName);
  name.assign(TrimView(receiver.ShortName));
  for (const std::string_view single : kSingleNames)
    if (!single.empty() && first == single) name.assign(first);
  const int r = s.rng().RandomNumber(3);
  if (receiver.UseFirstNameInPbp == 1 && r <= 2) name.assign(first);
}

// The pass line: a pass verb, the receiver and where he is.
void WritePassLine(Session& s, const GameCode& startKind, int passerSlot) {
  Game& g = s.game;
  PlayState& play = g.Play;
  NarrationContext c(s);
  const std::string& location = g.Player(g.OffenseSide, PlayerSlot(play.BallHandlerSlot)).ShotLocationWords;
  // A receiver with no place told ends the line at his name.
  const char* gap = location.empty() ? "" : " ";
  const int verb = c.R(10);
  if (verb == 1) {
    const auto& passes = s.league.Phrases.PassPhrases;
    const int entry = c.R(20);
    c.Open(entry >= 1 && entry <= 20 ? std::string_view(passes[static_cast<std::size_t>(entry)]) : std::string_view(),
           " ", play.BallHandlerName, gap, location);
  } else if (verb <= 4) {
    const int phrase = 183 + c.R(3);
    c.Open(c.PhraseRTrimmed(phrase), " ", play.BallHandlerName, gap, location);
  } else if (verb <= 6) {
    const int phrase = 200 + c.R(4);
    c.Open(c.PhraseRTrimmed(phrase), " ", play.BallHandlerName, gap, location);
  } else {
    c.Open(c.PhraseRTrimmed(1), " ", play.BallHandlerName, gap, location);
  }

  const GamePlayer& passer = g.Player(g.OffenseSide, PlayerSlot(passerSlot));
  const bool doubled = (startKind == "INSIDE" && passer.InsideDoubleTeams == 1) ||
                       (startKind == "OUTSIDE" && passer.OutsideDoubleTeams == 1) ||
                       (startKind == "THREE" && passer.ThreeDoubleTeams == 1);
  if (!doubled) return;
  const int out = c.R(10);
  if (out == 1) {
    c.Set("gets it out to ", play.BallHandlerName, gap, location);
  } else if (out == 2) {
    c.Set("kicks it out to ", play.BallHandlerName, gap, location);
  } else if (out == 3) {
    c.Set("flips it out to ", play.BallHandlerName, gap, location);
  } else {
    c.Set("passes out of the double to ", play.BallHandlerName);
  }
  const int line = c.Count();
  play.KickOutLine = static_cast<std::int16_t>(line);
  play.KickOutShooterPosition = play.BallHandlerPosition;
  g.Lines.BallPosition(line + 1) = play.BallHandlerPosition;
  g.Lines.BallPosition(line + 2) = 6;  // at the basket
}

// The receiver shoots at once: a turnover, or a two or three made or missed, perhaps fouled.
void ReceiverShoots(Session& s, int passerSlot) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int receiverSlot = PlayerSlot(play.BallHandlerSlot);
  const StatLine& real = Real(SidePlayer(s, g.OffenseSide, receiverSlot));
  play.ShotLocationText = g.Player(g.OffenseSide, receiverSlot).ShotLocationWords;
  g.CurrentSlot = play.BallHandlerSlot;
  g.CurrentSide = g.OffenseSide;

  double turnover = real.Turnovers / (real.Turnovers + 0.9 * real.FreeThrowsAttempted + real.FieldGoalsAttempted + 1);
  if (rng.RandomNumber(3) == 1)
    turnover = turnover * 7 / (SidePlayer(s, g.OffenseSide, PlayerSlot(passerSlot)).PassingRating + 1);
  if (rng.RandomNumber(1000) <= turnover * 1000) {
    g.ResultCode = "TO";
    return;
  }

  Run(s.services.FindCoverageFactors, s);
  const double fouled = 0.9 * real.FreeThrowsAttempted / (real.FieldGoalsAttempted + 1);
  if (g.Player(g.OffenseSide, receiverSlot).ShotKinds == 3) {
    g.ResultCode = "M3";
    Run(s.services.FindThreePointChance, s);
    if (rng.RandomNumber(1000) <= play.ThreePointChance) g.ResultCode = "G3";
    if (g.ResultCode == "G3") {
      if (rng.RandomNumber(100) <= 1) g.ResultCode = "G3F";
    } else if (fouled >= 2.5 * rng.Next()) {
      g.ResultCode = "M3F";
    }
  } else {
    g.ResultCode = "M";
    Run(s.services.FindTwoPointChance, s);
    if (rng.RandomNumber(1000) <= play.TwoPointChance) g.ResultCode = "G";
    if (g.ResultCode == "G") {
      if (rng.RandomNumber(100) <= 7) g.ResultCode = "GF";
    } else if (fouled >= rng.Next()) {
      g.ResultCode = "MF";
    }
  }
  if (g.ResultCode.starts_with("G")) OpenScoringLogEntry(s);
  if (g.ResultCode.IsOneOf({"MF", "GF", "M3F", "G3F"})) {
    g.CurrentSide = g.DefenseSide;
    Run(s.services.FindFouler, s);
  }
}

}  // namespace

void TryKickOutPass(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.ManualEntryMode == 1 || g.SecondChancePending == 1) return;
  if ((g.GameClock < 50 && !LeadsByThree(g)) || g.GameClock - g.PlayTime < kKickOutClockNeeded) return;
  if (g.PlayKind == "THREE" && ProtectingThreePointLead(s)) return;

  play.ShotBlocked = false;
  play.BlockerSlot = 0;
  play.CalledShotFlag = 0;
  const int position = ChooseReceiver(s);
  if (position == 0) return;  // nobody on the court to pass to

  const int passerSlot = play.BallHandlerSlot;
  const GameCode startKind = g.PlayKind;
  play.AssisterSlot = play.BallHandlerSlot;
  play.AssistedShot = true;
  play.BallHandlerPosition = static_cast<std::uint8_t>(position);
  play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, g.OffenseSide, position));
  const PlayerRecord& receiver = SidePlayer(s, g.OffenseSide, play.BallHandlerSlot);
  NameReceiver(s, receiver);
  switch (g.Player(g.OffenseSide, play.BallHandlerSlot).ShotKinds) {
    case 1: g.PlayKind = "INSIDE"; break;
    case 2: g.PlayKind = "OUTSIDE"; break;
    case 3: g.PlayKind = "THREE"; break;
    default: break;
  }
  Run(s.services.SetShotLocationWords, s);

  WritePassLine(s, startKind, passerSlot);
  ReceiverShoots(s, passerSlot);
}

}  // namespace zo
