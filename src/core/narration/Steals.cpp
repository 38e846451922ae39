// A steal: an interception, a pass read and stolen, or a steal off the dribble.
#include "session/GameAccess.h"
#include "data/PlayerNames.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// Tells a steal in the play-by-play. DescribeSteal stores the stealer's trimmed name, chooses the
// teammate a pass could have been meant for and how the stealer is named, then takes one of three
// branches: an interception, a stolen pass or a steal off the dribble. The branch helpers write
// through the shared NarrationContext and leave the last line current, because the animation code,
// side, event and speech are put on afterwards. Short style and hold-ball plays get a single line
// and skip all of that.
int ValidSlot(int slot) { return slot >= 0 && slot < RosterBlock::kSlots ? slot : 0; }
int ValidPosition(int position) { return position >= 1 && position <= 5 ? position : 0; }

// Whether the stealer read the pass rather than taking the ball off the dribble.
bool StealOfAPass(NarrationContext& n, int matchedPosition) {
  Game& g = n.g;
  const PlayState& p = n.play;
  bool pass = false;
  const int anyway = n.R(3);
  // One steal in three counts as a pass whoever made it. Otherwise only a stealer other than the
  // handler's own matched defender makes it one.
  if (anyway == 1) pass = true;
  if (p.StealerPosition != matchedPosition) pass = true;

  // A stealer who guards the man on the next spot was there for the ball handler himself.
  const int spotCheck = n.R(2);
  const int spot = g.Player(g.OffenseSide, ValidSlot(p.BallHandlerSlot)).ShotSpots;
  if (spotCheck == 1 && g.GameState == "OFFENSE" && pass && ((spot >= 201 && spot <= 309) || spot == 101 || spot == 104)) {
    int guarded = 0;
    // On duplicate matchups the highest position wins, and guarded stays 0 when the stealer is
    // matched with nobody.
    for (int k = 1; k <= 5; ++k)
      if (g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(k)] == p.StealerPosition) guarded = k;
    if (guarded > 0) {
      const int next = g.Player(g.OffenseSide, ValidSlot(OnCourt(n.s, g.OffenseSide, guarded))).ShotSpots;
      // Spots count as neighbours when their numbers differ by one: with the handler at 205 and
      // the stealer's man at 206, the pass is turned back into a steal off the dribble.
      if (next == spot + 1 || next == spot - 1) pass = false;
    }
  }
  return pass;
}

void PassStealLines(NarrationContext& n, std::string_view teammate, NamePiece stealer, int ownManSlot) {
  Game& g = n.g;
  const PlayState& p = n.play;
  n.Open();
  const int passLine = n.R(3);
  if (passLine == 1) {
    n.Set(n.PhraseRTrimmed(1), ' ', teammate);
    const int bounce = n.R(3);
    if (bounce == 1) {
      const int which = n.R(3);
      n.Set(n.PhraseRTrimmed(183 + which), ' ', teammate);
    }
    const int verb = n.R(3);
    if (verb == 1) {
      const int entry = n.R(20);
      n.Set(n.s.league.Phrases.PassPhrases[static_cast<std::size_t>(entry)], ' ', teammate);
    }
    const int gives = n.R(10);
    if (gives == 1) {
      const int which = n.R(5);
      n.Set(n.PhraseRTrimmed(200 + which), ' ', teammate);
    }
    n.Open();
  }
  n.Set(n.Phrase(116));
  n.Open(n.PhraseRTrimmed(2), ' ', stealer);

  const int reword = n.R(10);
  // ownManSlot is 0 when the handler has no valid matchup, so a stealer in any other slot can then
  // get the rewording.
  if (reword <= 8 && p.StealerSlot != ownManSlot) {
    const int r = n.R(10);
    if (r == 1) {
      n.Set("stolen by ", stealer);
    } else if (r == 2) {
      n.Set("the pass is stolen by ", stealer);
    } else if (r == 3) {
      n.Set(stealer, " steals the pass");
    } else {
      // Seven draws in ten end here: the stealer's line is dropped and the line before it
      // rewritten, so pass and steal share one line.
      n.lines.DropLastLine();
      n.Set("bad pass stolen by ", stealer);
    }
  }
  n.Side(g.DefenseSide);
  const int telegraphed = n.R(3);
  if (telegraphed == 1) {
    n.Open(n.Phrase(129));
    // The extra line is a new one, so it needs the side set again.
    n.Side(g.DefenseSide);
  }
}

void DribbleStealLines(NarrationContext& n, NamePiece stealer) {
  Game& g = n.g;
  const PlayState& p = n.play;
  const std::string& name = p.StealerName;
  const int r = n.R(10);
  if (r == 1) {
    n.Open(name, ' ', n.Phrase(3));
    n.Side(g.DefenseSide);
  } else if (r == 2) {
    n.Open(name, ' ', n.Phrase(57));
    n.Side(g.DefenseSide);
  } else if (r == 3) {
    n.Open(RTrimPaddedView(n.Player(g.DefenseSide, ValidSlot(p.DefenderSlot)).ShortName), ' ', n.Phrase(109));
    n.Open(n.Phrase(113));
  } else if (r == 4) {
    n.Open(name, ' ', n.PhraseRTrimmed(117), ' ', p.BallHandlerName);
  } else if (r == 5) {
    n.Open(n.PhraseRTrimmed(2), ' ', stealer);
  } else {
    static constexpr std::string_view kPrefixes[8] = {"great steal by ", "the ball is taken away by ",
                                                      "stripped by ",    "tipped and stolen by ",
                                                      "the steal by ",   "ripped away by ",
                                                      "swiped steal by ", "swiped by "};
    const int prefix = n.R(20);
    // Draws 1 to 8 pick from the table, so 3 gives "stripped by "; 9 to 20 fall back to "stolen by
    // ". The limit must stay equal to the table's size.
    n.Open(prefix <= 8 ? kPrefixes[prefix - 1] : std::string_view("stolen by "), stealer);

    const int dive = n.R(25);
    if (dive == 1) {
      n.Set(name, ' ', n.Phrase(109));
      const int tipped = n.R(10);
      if (tipped == 1) n.Set(name, " tipped it");
      const int deflected = n.R(10);
      if (deflected == 1) n.Set(name, " deflected it");
      n.Open();
      n.Run(&NarrationRoutines::DescribeDiveForLooseBall);
    }
  }
}

}  // namespace

void DescribeSteal(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = n.play;
  const PlayerRecord& stealerRecord = n.Player(g.DefenseSide, ValidSlot(p.StealerSlot));
  // Stored before the style test, since the short line and the long branches both read this name.
  AssignText(p.StealerName, RTrimPaddedView(stealerRecord.ShortName));
  CompleteCutSurname(p.StealerName);

  if (!n.LongStyle() || g.PlayKind == "HOLD BALL") {
    n.Open(p.StealerName, " steals it from ", p.BallHandlerName);
    n.Side(g.DefenseSide);
    return;
  }

  // The teammate the pass was meant for: never the player who lost the ball.
  int target = n.R(4);
  // Only positions 1 to 4 are drawn, so 5 is free as the substitute: with the handler at 2, a draw
  // of 2 becomes 5, and a handler at 5 is never drawn.
  if (OnCourt(s, g.OffenseSide, target) == p.BallHandlerSlot) target = 5;
  const std::string_view teammate = RTrimPaddedView(n.Player(g.OffenseSide, OnCourt(s, g.OffenseSide, target)).ShortName);

  // The stealer as the lines name him: now and then his full name, or a home player's nickname.
  NamePiece stealer{p.StealerName};
  const int full = n.R(10);
  stealer = FullNameIfChosen(full == 1, stealerRecord, stealer);
  const int nickname = n.R(5);
  const std::string& nick = s.Rosters[static_cast<std::size_t>(g.DefenseSide)].PlayerNicknames[static_cast<std::size_t>(ValidSlot(p.StealerSlot))];
  // Tested after the full name, so the nickname wins when both draws succeed.
  if (nickname == 1 && g.DefenseSide == 2 && MoreCharsThan(nick, 3)) stealer = NamePiece{nick};

  // The inner check guards the index and the outer one the stored matchup; a bad value in either
  // place ends as 0, meaning no matched defender.
  const int matched = ValidPosition(g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(ValidPosition(p.BallHandlerPosition))]);
  const int ownMan = matched > 0 ? OnCourt(s, g.DefenseSide, matched) : 0;
  const bool passSteal = StealOfAPass(n, matched);

  if (p.PassOrigin[1] == 1) {
    static constexpr std::string_view kIntercepted[3] = {"picked off by ", "stolen by ", "intercepted by "};
    const int r = n.R(10);
    // Out of ten draws, three give "picked off by", two "stolen by" and five "intercepted by".
    n.Open(kIntercepted[r <= 3 ? 0 : r <= 5 ? 1 : 2], TrimPaddedView(stealerRecord.ShortName), '!');
  } else if (passSteal) {
    PassStealLines(n, teammate, stealer, ownMan);
  } else {
    DribbleStealLines(n, stealer);
  }

  // The codes go on the last line.
  n.lines.PlayByPlayAnimationCodes[static_cast<std::size_t>(n.lines.Current())] =
      static_cast<std::int16_t>(100 + p.StealerPosition);
  n.Side(g.DefenseSide);
  n.Event(21);
  n.Speak(21);
  // One is added for the steal being told: a recorded 2 is shown as 3.
  if (n.GameStatsShown()) n.AddFigure(stealerRecord.Stats[2].Steals + 1LL);
}

}  // namespace zo
