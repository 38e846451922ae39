// The half-court lead-in of an assisted pass: how the ball gets to the passer before he
// passes to the shooter.
#include "session/EngineServices.h"
#include "session/GameAccess.h"
#include "narration/AssistPassSteps.h"
#include "narration/Describers.h"
#include "narration/GameChanges.h"

namespace zo {

namespace {

void RunSetShotLocationWords(Session& s) {
  if (s.services.SetShotLocationWords) s.services.SetShotLocationWords(s);
}

// The play kind of the shot a player is set up for; `otherwise` for no kind.
std::string_view KindOfShot(int shotKind, std::string_view otherwise) {
  if (shotKind == 1) return "INSIDE";
  if (shotKind == 2) return "OUTSIDE";
  if (shotKind == 3) return "THREE";
  return otherwise;
}

// The passer gets the ball after an extra pass or a forced pass-out, told as if he were the
// ball handler, with the defense on him.
void ExtraPassLeadIn(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  Game& g = c.g();
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;
  const int passer = c.PasserSlot();
  const int position = c.PasserCourtPosition();
  const int shotKind = g.Player(g.OffenseSide, passer >= 0 && passer < kGameSlots ? passer : 0).ShotKinds;
  f.PasserLineWritten = 1;
  BallHandlerStandIn standIn(s, passer, position, p.AssisterName, KindOfShot(shotKind, g.PlayKind));
  RunSetShotLocationWords(s);
  const std::string& passerName = p.AssisterName;
  const std::string& where = c.LocationWords(passer);

  if (passer != f.NarratedBallHolderSlot) {
    n.Open();
    if (f.NarratedBallHolderSlot != 0) {
      const auto& passVerbs = s.league.Phrases.PassPhrases;
      const int r = n.R(10);
      if (r == 1 || (r >= 2 && r <= 4)) {
        const int verb = n.R(20);
        n.Set(r == 1 ? "" : "he ", passVerbs[static_cast<std::size_t>(verb)], ' ', passerName, where.empty() ? "" : " ", where);
      } else if (r == 6 || r == 7) {
        const int which = n.R(3);
        n.Set(n.PhraseRTrimmed(183 + which), ' ', passerName, where.empty() ? "" : " ", where);
      } else {
        n.Set(n.PhraseRTrimmed(1), ' ', passerName, where.empty() ? "" : " ", where);
      }
      const int gives = n.R(10);
      if (gives == 1) {
        const int which = n.R(5);
        n.Set(n.PhraseRTrimmed(200 + which), ' ', passerName, where.empty() ? "" : " ", where);
      }
      if (MoreCharsThan(n.Line(), 40)) n.Set("to ", passerName, where.empty() ? "" : " ", where);
    } else {
      n.Set(passerName, where.empty() ? " with the ball" : " ", where);
    }
    c.BallNext(p.AssisterPosition);

    // A three-point shooter who got the ball steps back outside.
    const int outside = n.R(5);
    if (outside == 1 && shotKind == 3) {
      n.Set(n.PhraseRTrimmed(1), ' ', passerName, " outside");
      const int other = n.R(3);
      if (other == 1) {
        const int which = n.R(3);
        n.Set(n.PhraseRTrimmed(201 + which), ' ', passerName, " outside");
      }
      if (f.NarratedBallHolderSlot == 0) n.Set(passerName, " outside");
      const int r = n.R(10);
      if (r <= 2) n.Open("dribbles back");
      else if (r <= 4) n.Open("he dribbles back");
      else if (r == 5) n.Open("dribbles right");
      else if (r == 7 || r == 8) n.Open("he steps back");
      else n.Open("steps back");
    }
  } else if (n.Count() == 0) {
    n.Open(passerName, where.empty() ? "" : " ", where);
  }

  f.NarratedBallHolderSlot = static_cast<std::int16_t>(passer);
  f.AssisterBallNarrated = 1;
  if (position > 0) c.BallNext(position);
  DescribeDefensivePressure(s);
}

// The point guard gets the ball to the passer.
void PointGuardToPasser(AssistPassCall& c) {
  NarrationContext& n = c.n;
  PlayState& p = c.p();
  const std::string_view guard = c.PointGuardName();
  if (p.BringUpNarrated == 1 && p.BringUpPosition != 1) {
    n.Open(n.PhraseTrimmed(1), ' ', guard);
    const int gives = n.R(5);
    if (gives == 1) {
      const int which = n.R(5);
      n.Set(n.PhraseTrimmed(200 + which), ' ', guard);
    }
  }
  const int r = n.R(100);
  if (r <= 10) {
    n.Open(guard, " to ", c.PasserCallName);
  } else if (r <= 20) {
    n.Open(guard, " dishes to ", c.PasserCallName);
  } else if (r <= 30) {
    n.Open(guard, " gives to ", c.PasserCallName);
  } else if (r <= 50) {
    const int which = n.R(5);
    n.Open(guard, ' ', n.PhraseTrimmed(200 + which), ' ', c.PasserCallName);
  } else {
    n.Open(guard, " passes to ", c.PasserCallName);
  }
  c.BallNext(c.PasserCourtPosition());
  n.flags.AssisterBallNarrated = 1;
}

// Whether `line` ends with the three pieces joined, the whole line or its words after a blank,
// looked at without joining them.
bool EndsSaying(std::string_view line, std::string_view a, std::string_view b, std::string_view c) {
  const std::size_t size = a.size() + b.size() + c.size();
  if (line.size() < size || (line.size() > size && line[line.size() - size - 1] != ' ')) return false;
  const std::string_view tail = line.substr(line.size() - size);
  return tail.starts_with(a) && tail.substr(a.size(), b.size()) == b && tail.ends_with(c);
}

// Whether `line` is the three pieces joined.
bool Says(std::string_view line, std::string_view a, std::string_view b, std::string_view c) {
  return line.size() == a.size() + b.size() + c.size() && EndsSaying(line, a, b, c);
}

// The passer is shown with the ball, now and then with a remark on his looking to pass.
void PasserWithTheBall(AssistPassCall& c, int guardSlot) {
  NarrationContext& n = c.n;
  Game& g = c.g();
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;
  const int passer = c.PasserSlot();
  const std::string& passerName = p.AssisterName;
  const std::string& where = c.LocationWords(passer);

  if (p.BringUpNarrated == 1 && f.NarratedBallHolderSlot == passer) f.AssisterBallNarrated = 1;
  if (n.Count() == 0 && g.PlayKind.IsOneOf({"DRIVE", "INSIDE", "OUTSIDE", "THREE"})) {
    f.AssisterBallNarrated = 1;
    if (passer != guardSlot) {
      n.Open();
      const std::string_view guard = c.PointGuardName();
      const int r = n.R(10);
      if (r <= 3) {
        // Without a place to tell, a name alone would make a line of its own: he is "with the ball".
        n.Set(guard, c.LocationWords(guardSlot).empty() ? " with the ball" : " ", c.LocationWords(guardSlot));
        n.Open(n.PhraseTrimmed(1), ' ', passerName);
        const int bounce = n.R(3);
        if (bounce == 1) {
          const int which = n.R(3);
          n.Set(n.PhraseTrimmed(183 + which), ' ', passerName);
        }
      } else {
        n.Set(guard, ' ', n.PhraseTrimmed(1), ' ', passerName);
        const int bounce = n.R(3);
        if (bounce == 1) {
          const int which = n.R(3);
          n.Set(guard, ' ', n.PhraseTrimmed(183 + which), ' ', passerName);
        }
      }
      // The pass line leaves the ball with him: without a place to tell, his name alone would
      // only say it again.
      if (!where.empty()) n.Open(passerName, " ", where);
    }
  }

  const int count = n.Count();
  if (f.AssisterBallNarrated != 1 || count == 0 || count == p.LeadInLineIndexes[0] || count == p.LeadInLineIndexes[1]) {
    const std::string_view between = where.empty() ? " with the ball" : " ";
    // A line before that already ends with him there ("passes to Oakes outside") is not said again.
    const std::string_view before = n.Count() > 0 ? std::string_view(n.lines.Text(n.Count())) : std::string_view();
    if (!EndsSaying(before, passerName, between, where)) {
      n.Open(passerName, between, where);
      if (p.UsePlayNow == 1) n.Set("to ", passerName, where.empty() ? "" : " ", where);
      if (p.BringUpNarrated == 1 && p.BringUpSlot > 0) n.Set("to ", passerName, where.empty() ? "" : " ", where);
    }
    f.AssisterBallNarrated = 1;
  }

  const int chance = n.R(3), shotClockDraw = n.R(50), passing = n.R(9);
  const bool timeLeft = g.ShotClock >= 50 + shotClockDraw || (g.GameClock > 50 && Rules(n.s).ShotClockSeconds == 0);
  if (chance == 1 && g.GameClock > 50 && timeLeft && c.Passer().PassingRating >= 3 + passing) {
    const int r = n.R(10);
    // The remark: his name, then a phrase after a blank or words of its own.
    const std::string_view words = r <= 2 ? n.Phrase(149) : r <= 5 ? " with the ball" : r == 6 ? " in control" : n.Phrase(34);
    const std::string_view blank = r <= 2 || r >= 7 ? " " : "";
    // The remark is not the line just said ("Oakes with the ball" twice).
    const bool fresh = n.Count() == 0 || !Says(n.lines.Text(n.Count()), passerName, blank, words);
    if (fresh) n.Open(passerName, blank, words);
    const int looking = n.R(2);
    if (fresh && looking == 1 && f.AssisterBallNarrated == 1) {
      const int form = n.R(10);
      if (form == 1) n.Set("he's looking to make a play");
      else n.Set(n.Phrase(149));
      // Nor the line before it ("looking to pass" twice).
      if (n.Count() >= 2 && n.lines.Text(n.Count() - 1) == n.Line()) n.lines.DropLastLine();
    }
  }
  c.BallNext(c.PasserCourtPosition());
  c.BallNext(p.AssisterPosition);
}

}  // namespace

bool DescribeLeadIn(AssistPassCall& c) {
  NarrationContext& n = c.n;
  Session& s = n.s;
  Game& g = c.g();
  PlayState& p = c.p();
  NarrationPlayFlags& f = n.flags;
  const int passer = c.PasserSlot();

  n.Run(&NarrationRoutines::SetRandomLineStyle);
  if (!n.LongStyle()) {
    n.Open(p.AssisterName, " passes to ", p.BallHandlerName);
    return false;
  }

  if (n.Count() == 0) f.NarratedBallHolderSlot = 0;
  if (p.BringUpNarrated == 1) {
    const int pause = n.R(5);
    if (pause == 1) n.Open("..");
    f.AssisterBallNarrated = f.NarratedBallHolderSlot == passer ? 1 : 0;
  }
  n.Run(&NarrationRoutines::SetRandomLineStyle);

  if (p.ForcedPassFlag == 1 || p.ExtraPassMade == 1) {
    ExtraPassLeadIn(c);
    return true;
  }

  // The coach called this shot: the shooter has it where he wants it.
  if (p.CalledShotFlag == 1 && p.OffBallFoul == 0) {
    RunSetShotLocationWords(s);
    n.Open(p.BallHandlerName, c.LocationWords(p.BallHandlerSlot).empty() ? " with the ball" : " ",
           c.LocationWords(p.BallHandlerSlot));
    c.BallNext(p.BallHandlerPosition);
    DescribeDefensivePressure(s);
    return false;
  }

  const int guardSlot = OnCourt(s, g.OffenseSide, 1);
  if (p.UsePlayNow == 1) {
    p.LeadInLineIndexes[0] = 0;
    const std::string_view guard = c.PointGuardName();
    n.Open(guard, ' ', n.Phrase(161));
    const std::string_view city = TrimPaddedView(SideTeam(s, g.OffenseSide).City);
    const int team = n.R(3);
    if (team == 1) n.Set(city, ' ', n.Phrase(128));
    const int their = n.R(4);
    if (their == 1) n.Set(city, ' ', n.Phrase(249));
    c.BallNext(1);
    f.NarratedBallHolderSlot = static_cast<std::int16_t>(guardSlot);
  }

  c.BallNext(p.AssisterPosition);

  const int guardPasses = n.R(3);
  if (passer != guardSlot && passer != p.RebounderSlot && guardPasses < 3 && g.ShotClock > 30)
    PointGuardToPasser(c);

  n.Run(&NarrationRoutines::SetRandomLineStyle);
  const int bounce = n.R(5);
  if (bounce == 1) {
    n.Sound(4);
    const int pass = n.R(2);
    if (pass == 1) n.Sound(5);
  }

  const int withBall = n.R(2);
  if ((withBall == 1 && g.ShotClock > 30 && Rules(s).ShotClockSeconds != 0) ||
      (n.Count() == f.BringUpLineIndex && p.BringUpNarrated == 1 && n.Count() > 0))
    PasserWithTheBall(c, guardSlot);

  n.Run(&NarrationRoutines::SetRandomLineStyle);
  return p.OffBallFoul != 1;
}

}  // namespace zo
