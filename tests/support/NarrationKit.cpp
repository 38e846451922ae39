/*
 * Builds a session frozen at one fixed play for narration tests and turns the resulting lines into
 * strings that are easy to compare. Most describers are swapped for stubs that write a bracketed
 * tag, and the phrase tables hold labels, so a line shows which routine ran and which phrase was
 * picked. A test makes the session, may script its random draws, runs narration code, then reads
 * the line buffer back. Clearing the buffer between plays keeps the rest of the set-up.
 */
#include "support/NarrationKit.h"

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/TestGame.h"

namespace zo::test {

namespace {

// The tag carries the fouler's name from the play state, so a wrong or stale name shows up in the
// line.
void StubFoulCall(Session& s) { NarrationContext(s).Set("<foul call on ", s.game.Play.FoulerName, ">"); }
void StubWeakCallRemark(Session& s) {
  NarrationContext(s).Open("<weak call>");
  s.game.Play.ReactionToCallDue = 1;
}
void StubBeggingForCall(Session& s) { NarrationContext(s).Set("<begging>"); }
void StubReactionToCall(Session& s) { NarrationContext(s).Open("<reaction>"); }
// The flag is tested before the tag and set after it, so a second call while it is still 1 adds
// nothing.
void StubSpinMove(Session& s) {
  NarrationContext n(s);
  if (n.flags.SpinMoveNarrated == 1) return;
  n.Open("<spin move>");
  n.flags.SpinMoveNarrated = 1;
}
void StubToughShot(Session& s) { NarrationContext(s).Open("<tough shot>"); }
void StubBuzzerBeater(Session& s) {
  NarrationContext n(s);
  n.flags.BuzzerShotNarrated = 1;
  n.Open("<buzzer>");
}
// Sets the same flag as the tying stub; neither tests it first, so calling both writes both tags.
void StubGoAheadBasket(Session& s) {
  NarrationContext n(s);
  n.flags.ClutchShotRemarked = 1;
  n.Open("<go ahead>");
}
void StubTyingBasket(Session& s) {
  NarrationContext n(s);
  n.flags.ClutchShotRemarked = 1;
  n.Open("<tying>");
}
void StubLayup(Session& s) { NarrationContext(s).Set("<layup>"); }
void StubDunk(Session& s) {
  NarrationContext n(s);
  n.Open("<dunk>");
  n.MarkBasket();
}
void StubMadeShot(Session& s) { NarrationContext(s).Set("<made shot>"); }
// A blocked shot goes to the real describer, so its text depends on the blocker fields of the play
// state and not on a tag.
void StubMissedShot(Session& s) {
  if (s.game.Play.ShotBlocked) DescribeBlockedShot(s);
  else NarrationContext(s).Set("<missed shot>");
}
void StubMissedDunk(Session& s) {
  NarrationContext n(s);
  n.Open();
  if (s.game.Play.ShotBlocked) DescribeBlockedShot(s);
  else n.Set("<missed dunk>");
}
void StubGoaltending(Session& s) {
  NarrationContext n(s);
  n.Set("<goaltending>");
  n.Event(2);
}
void StubBallStuckOnRim(Session& s) { NarrationContext(s).Set("<stuck on rim>"); }
void StubBasketInterference(Session& s) { NarrationContext(s).Set("<basket interference>"); }

void Name(Session& s, int side, int slot, const char* first, const char* shortName) {
  PlayerRecord& p = SidePlayer(s, side, slot);
  p.FirstName = first;
  p.ShortName = shortName;
  p.UseFirstNameInPbp = 0;
}

}  // namespace

// Labels each entry by phrase and variant: phrase 12, variant 2 becomes "p12v2". Variant 1 keeps
// the built-in text, or "p12v1" where that is empty.
void FillTestPhraseTable(NarrationPhraseTables& t) {
  for (int k = 1; k <= kPhraseCount; ++k) {
    const std::string builtIn = BuiltInPhraseText(k);
    t.DefaultPhrases[static_cast<std::size_t>(k)] = builtIn;
    t.NarrationPhrases[1][static_cast<std::size_t>(k)] = builtIn.empty() ? "p" + std::to_string(k) + "v1" : builtIn;
    for (int v = 2; v <= kPhraseVariants; ++v) {
      std::string text = "p" + std::to_string(k) + "v" + std::to_string(v);
      // Variant 3 alone starts with a space, as in " p12v3", so expected lines must allow for it.
      if (v == 3) text.insert(0, " ");
      t.NarrationPhrases[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] = text;
    }
  }
  for (int v = 1; v <= 20; ++v) {
    t.MissPhrases[static_cast<std::size_t>(v)] = "miss" + std::to_string(v);
    t.PassPhrases[static_cast<std::size_t>(v)] = "pass" + std::to_string(v);
  }
}

NarrationRoutines StubNarrationRoutines() {
  NarrationRoutines r;
  // Does nothing, so the hard-foul step neither draws a random number nor changes the play.
  r.DecideHardFoul = [](Session&) {};
  r.DescribeFoulCall = StubFoulCall;
  r.DescribeWeakCallRemark = StubWeakCallRemark;
  r.DescribeBeggingForCall = StubBeggingForCall;
  r.DescribeReactionToCall = StubReactionToCall;
  r.DescribeSpinMove = StubSpinMove;
  r.DescribeToughShot = StubToughShot;
  r.DescribeBuzzerBeater = StubBuzzerBeater;
  r.DescribeGoAheadBasket = StubGoAheadBasket;
  r.DescribeTyingBasket = StubTyingBasket;
  r.DescribeLayup = StubLayup;
  r.DescribeDunk = StubDunk;
  r.DescribeMadeShot = StubMadeShot;
  r.DescribeMissedShot = StubMissedShot;
  r.DescribeMissedDunk = StubMissedDunk;
  r.DescribeGoaltending = StubGoaltending;
  r.DescribeBallStuckOnRim = StubBallStuckOnRim;
  r.DescribeBasketInterference = StubBasketInterference;
  return r;
}

// The reference points into the object the session now owns. It dangles once `s.random` is
// replaced, for instance by a second call.
ScriptedRandom& ScriptRandom(Session& s) {
  auto rng = std::make_unique<ScriptedRandom>();
  ScriptedRandom& raw = *rng;
  s.random = std::move(rng);
  return raw;
}

std::unique_ptr<Session> MakeNarrationGame() {
  auto s = MakeTestGame();
  FillTestPhraseTable(s->league.Phrases);
  s->services.Narration = StubNarrationRoutines();
  SettingsRecord& setup = s->settings.SettingsRecord;
  setup.PlayByPlayStyle = 0;
  setup.GameStatsInPlayByPlay = 1;
  setup.PhraseVariety = 4;

  Name(*s, 2, 1, "Tomas", "Pryce");
  Name(*s, 2, 3, "Ewan", "Lasko");
  Name(*s, 2, 5, "Idris", "Dunmore");
  Name(*s, 1, 4, "Rafe", "Beckwith");
  Name(*s, 1, 5, "Cyrus", "Hollister");
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);
  shooter.HeightFeet = 6;
  shooter.HeightInches = 10;
  PlayerRecord& center = SidePlayer(*s, 1, 5);
  center.HeightFeet = 7;
  center.HeightInches = 0;
  // Heights are copied into the game's own values here, after the records are set. A test that
  // changes a player's height later must update both.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot)
      s->game.Player(side, slot).PlayerHeights = static_cast<std::int16_t>(NarrationContext::Height(SidePlayer(*s, side, slot)));

  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.Period = 2;
  g.GameClock = 3000;
  g.ShotClock = 150;
  g.PlayTime = 60;
  g.PlayKind = "INSIDE";
  g.ResultCode = "G";
  g.Side(1).NarrationTeamNames = "Port Calder";
  g.Side(2).NarrationTeamNames = "Ashbury";

  // These names repeat the short names given to the same slots above; nothing links them, so a
  // changed slot needs its name changed too.
  PlayState& p = g.Play;
  p.BallHandlerSlot = 5;
  p.BallHandlerPosition = 5;
  p.BallHandlerName = "Dunmore";
  p.DefenderSlot = 5;
  p.DefenderName = "Hollister";
  p.FoulerSide = 1;
  p.FoulerSlot = 4;
  p.FoulerName = "Beckwith";
  p.BlockerSlot = 5;
  p.BlockerName = "Hollister";
  p.AssisterSlot = 1;
  p.AssisterName = "Pryce";
  // Comes after OffenseSide is set, because the lines take their side from it.
  FreshLines(*s);
  return s;
}

void FreshLines(Session& s) {
  Game& g = s.game;
  g.Lines.ClearAll();
  g.Lines.SetLineSides(g.OffenseSide, 30);
}

// Gives a line's text, followed by its nonzero codes: "<dunk>" with event 3 and crowd 2 reads
// "<dunk>  [ev 3, crowd 2]". The side appears when it differs from the offense.
std::vector<std::string> PlayLines(const Session& s) {
  const Game& g = s.game;
  const PlayByPlayBuffer& b = g.Lines;
  std::vector<std::string> out;
  for (int n = 1; n <= b.PlayByPlayLineCount; ++n) {
    const auto i = static_cast<std::size_t>(n);
    std::string codes;
    auto add = [&](const char* what, int value) {
      // Zero means no code, so a line whose side is 0 shows no side either.
      if (value == 0) return;
      codes += codes.empty() ? "" : ", ";
      codes += std::string(what) + " " + std::to_string(value);
    };
    add("ev", b.LineEventCodes[i]);
    add("sp", b.PlayByPlaySpeechCodes[i]);
    add("snd", b.LineSoundCodes[i]);
    add("crowd", b.LineCrowdReactions[i]);
    if (b.LineSides[i] != g.OffenseSide) add("side", b.LineSides[i]);
    out.push_back(codes.empty() ? b.Text(n) : b.Text(n) + "  [" + codes + "]");
  }
  return out;
}

// Strips trailing spaces from a copy; leading ones stay, and an all-blank line comes back empty.
// `line` indexes the array directly, so it must be in range.
std::string Spoken(const Session& s, int line) {
  std::string text = s.game.Lines.PlayByPlaySpeechLines[static_cast<std::size_t>(line)];
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> BallPositions(const Session& s) {
  std::vector<std::string> out;
  // Entries start at -1 and include the last one. Zero positions are skipped, so entry -1 holding
  // 4 gives "-1:4".
  for (int entry = -1; entry <= PlayByPlayBuffer::kCodeEntries; ++entry) {
    const int value = s.game.Lines.BallPosition(entry);
    if (value != 0) out.push_back(std::to_string(entry) + ":" + std::to_string(value));
  }
  return out;
}

}  // namespace zo::test
