/*
 * Plays out a jump ball, at the start of a period or after a held ball, and tells it in the
 * narration. RunJumpBall settles the jumpers and the winner first, then clears the line buffer and
 * fills it in spoken order: welcome, lineups, toss, tip. After that it draws who receives and who
 * touches the ball, shows the lines, and runs the clock. Its helpers share the session's game
 * state and append to the same buffer, so the order of calls is the order of the lines. The team
 * names must be set before any helper speaks them, and most choices consume random draws, so
 * moving a draw changes the results of the later ones.
 */
#include "engine/JumpBall.h"

#include <algorithm>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameSituation.h"
#include "engine/PlayCaches.h"
#include "narration/NarrationContext.h"
#include "narration/Presentation.h"

namespace zo {

namespace {

constexpr int kNoSide = 0;

// Opens a line with `text` in the colours of `side` (0 = none).
int OpenLine(Game& g, std::string_view text, int side) {
  // The buffer hands back the line's number, which callers keep to attach tip marks, speech codes
  // or a replacement text to that same line.
  const int n = g.Lines.OpenLine(text);
  g.Lines.LineSides[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(side);
  return n;
}

// A surname two players on the court share is told as the plays tell it ("Ellis,H"): the names
// the plays keep for the ten on the court.
std::string TrimmedLastName(Session& s, int side, int slot) { return std::string(KeptCourtSurname(s, side, slot)); }

// Whole height in inches, so two players can be compared by subtraction: 6 feet 11 gives 83.
int HeightOf(const PlayerRecord& p) { return p.HeightFeet * 12 + p.HeightInches; }

// The team name the tip-off's narration uses: the trimmed city without a final " C" or " L",
// unless that makes both sides' names equal.
void SetTipNarrationTeamNames(Session& s) {
  // Indexed by side, 1 and 2; entry 0 stays unused.
  std::string names[3];
  for (int side = 1; side <= 2; ++side) {
    std::string name = Trim(SideTeam(s, side).City);
    if (name.ends_with(" C") || name.ends_with(" L")) name.resize(name.size() - 2);
    names[side] = std::move(name);
  }
  // "Los Angeles C" against "Los Angeles L" would leave "Los Angeles" twice, so both sides go back
  // to the full city. With only one of them playing, the short form stands.
  if (names[1] == names[2])
    for (int side = 1; side <= 2; ++side) names[side] = Trim(SideTeam(s, side).City);
  for (int side = 1; side <= 2; ++side) s.game.Side(side).NarrationTeamNames = names[side];
}

// The arena, the teams and their records, the playoff series and the streaks.
void WriteWelcome(Session& s) {
  Game& g = s.game;
  const SettingsRecord& setup = Setup(s);
  OpenLine(g, "Welcome to " + Trim(SideTeam(s, 2).ArenaName), kNoSide);

  // The series of a playoff game, as the league's playoff record holds it.
  const League& league = s.league;
  const PlayoffRecord& playoffs = league.Playoffs;
  // These bounds guard the array indexes below. Outside them the defaults stay: winsNeeded of 1
  // makes a playoff game read as a tournament game and suppresses the series line.
  const bool seriesKnown = league.PlayoffBracket >= 0 && league.PlayoffBracket <= 5 && league.PlayoffSeries >= 0 &&
                           league.PlayoffSeries <= 15 && league.PlayoffRound >= 0 && league.PlayoffRound <= 5;
  int roadWins = 0, homeWins = 0, winsNeeded = 1, roadTeam = 0, homeTeam = 0;
  if (seriesKnown) {
    const auto b = static_cast<std::size_t>(league.PlayoffBracket), k = static_cast<std::size_t>(league.PlayoffSeries);
    roadWins = playoffs.RoadWins[b][k];
    homeWins = playoffs.HomeWins[b][k];
    roadTeam = playoffs.RoadTeams[b][k];
    homeTeam = playoffs.HomeTeams[b][k];
    winsNeeded = playoffs.WinsNeeded[static_cast<std::size_t>(league.PlayoffRound)];
  }

  std::string line = "for today's game between..";
  if (g.PlayoffGame) {
    // The game number is the games already won by either team plus one: at 2 wins to 1 this is
    // game 4.
    line = winsNeeded == 1 ? "for today's tournament game between.."
                           : "For game " + CStr(roadWins + homeWins + 1) + " between..";
  }
  OpenLine(g, line, kNoSide);

  // Season records are left out in mode "E", in playoff games, and when full narration is combined
  // with a quick-play mode. A team without a win or a loss also goes by its name alone.
  const bool withRecords =
      g.GameMode != "E" && !g.PlayoffGame && !(setup.NarrateFullPlayByPlay != 0 && g.QuickPlayMode != 0);
  auto nameWithRecord = [&](int side) {
    std::string name = g.Side(side).NarrationTeamNames;
    const TeamRecord& team = SideTeam(s, side);
    if (withRecords && team.Wins + team.Losses > 0)
      name += " (" + CStr(team.Wins) + " - " + CStr(team.Losses) + ")";
    return name;
  };
  OpenLine(g, nameWithRecord(1) + " and " + nameWithRecord(2), kNoSide);

  // A series line needs a series longer than one game and at least one game decided; the opener
  // has nothing to report.
  if (g.PlayoffGame && winsNeeded > 1 && roadWins + homeWins > 0) {
    if (roadWins == homeWins) {
      OpenLine(g, roadWins == 1 ? "the series is tied at one game apiece" : "the series is tied at " + CStr(roadWins),
               kNoSide);
    } else {
      const bool roadLeads = roadWins > homeWins;
      // The leader is looked up from the series record's own road and home teams, because the wins
      // are counted for those and not for the sides of this game.
      const int leader = roadLeads ? roadTeam : homeTeam;
      const int lead = roadLeads ? roadWins : homeWins, trail = roadLeads ? homeWins : roadWins;
      OpenLine(g, Trim(TeamOf(s, leader).City) + " leads the series " + CStr(lead) + " to " + CStr(trail), kNoSide);
    }
  }

  for (int side = 1; side <= 2; ++side) {
    // The sign carries the kind of streak: 5 is five wins in a row, -5 five losses. Streaks
    // shorter than three are skipped before the wording is drawn, so they use no random number.
    const int streak = SideTeam(s, side).Streak;
    const int n = std::abs(streak);
    if (n < 3) continue;
    const std::string name = g.Side(side).NarrationTeamNames;
    const std::string count = CStr(n);
    const int pick = s.rng().RandomNumber(10);
    std::string text;
    if (streak > 0) {
      if (pick <= 3) text = name + " has won " + count + " in a row";
      else if (pick <= 6) text = name + " has won " + count + " straight";
      else if (pick == 7) text = name + " is riding a " + count + " game winning streak";
      else text = name + " is on a " + count + " game winning streak";
    } else {
      if (pick <= 3) text = name + " has lost " + count + " in a row";
      else if (pick <= 6) text = name + " has lost " + count + " straight";
      else text = name + " is on a " + count + " game losing streak";
    }
    if (n >= 10) text += "!";
    OpenLine(g, text, kNoSide);
  }
}

// Where the tip goes when no player can be found by the draws: the first position that does
// not hold the winner's jumper.
int FirstReceiverPosition(const Session& s, int winner, int jumper) {
  // Gives position 1 unless the jumper stands there, then 2. The result is within 1 to 5 in every
  // case, as the lineup lookups need.
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, winner, p) != jumper) return p;
  return 1;
}

}  // namespace

namespace {

// The ordinal word of the shared word table, or the same word made here when the table is
// not filled.
std::string YearWord(const Session& s, int n) {
  const auto& words = s.league.Phrases.OrdinalWords;
  // The size test comes before the lookup, so a table that is short or empty falls through to
  // OrdinalWord.
  if (n >= 1 && static_cast<std::size_t>(n) < words.size() && !words[static_cast<std::size_t>(n)].empty())
    return words[static_cast<std::size_t>(n)];
  return OrdinalWord(n);
}

}  // namespace

// Expects the lineups, period, clock and previous offense to be in place. On return the game is
// either in "OFFENSE" with the winner holding the ball or, if the tip used up the period, in
// whatever state the clock routine left.
void RunJumpBall(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  GameView& view = s.gameView();
  RandomSource& rng = s.rng();

  if (g.QuickPlayMode != 1) view.ClearPlayResultPopup();
  g.ShownPlayState = g.GameState;

  SetTipNarrationTeamNames(s);

  // The game clock counts tenths of a second, hence 600 to the minute: a 12-minute period starts
  // at 7200. The flag is only raised here, so a value of 1 set earlier also counts as a first
  // play.
  const int fullPeriod = rules.MinutesPerPeriod * 600;
  if (g.GameClock == fullPeriod) g.Play.FirstPlayOfPeriod = 1;
  const bool firstPlay = g.Play.FirstPlayOfPeriod == 1;
  // Must be read before the tip overwrites OffenseSide; the shot clock rules below depend on
  // whether the ball changed hands.
  const int hadBall = g.OffenseSide;

  // The jumpers: the centres, unless a held ball named others.
  int jumper[3] = {0, 0, 0};
  int height[3] = {0, 0, 0};
  std::string jumperName[3];
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    // On the first play of a period the players at position 5 replace any jumpers still named from
    // before.
    if (gs.JumpBallPlayers == 0 || firstPlay) gs.JumpBallPlayers = static_cast<std::int16_t>(OnCourt(s, side, 5));
    jumper[side] = gs.JumpBallPlayers;
    jumperName[side] = TrimmedLastName(s, side, jumper[side]);
    height[side] = HeightOf(SidePlayer(s, side, jumper[side]));
  }

  // Who wins the tip.
  g.OffenseSide = static_cast<std::int16_t>(rng.RandomNumber(2));
  const int a = rng.RandomNumber(2);
  const int b = rng.RandomNumber(2);
  const int c = rng.RandomNumber(10);
  const int d = height[1] - height[2];
  // Height counts in half of the tips, and for a gap of 5 inches or more it gets a further chance.
  // With side 1 taller by 4, edge1 of 1 to 4 gives it the tip and 5 to 9 leaves the even draw
  // standing. A negative difference works the same way for side 2, and equal heights change
  // nothing.
  if (a == 1 || (std::abs(d) > 3 + c && b == 1)) {
    const int edge1 = rng.RandomNumber(9);
    if (d >= edge1) {
      g.OffenseSide = 1;
    } else {
      const int edge2 = rng.RandomNumber(9);
      if (d <= -edge2) g.OffenseSide = 2;
    }
  }
  // A manually entered winner replaces the drawn one after the draws are made, so the random
  // sequence is the same either way. Other values leave the draw in force.
  if (g.ManualEntryMode == 1 && (g.ManualJumpBallWinner == 1 || g.ManualJumpBallWinner == 2))
    g.OffenseSide = g.ManualJumpBallWinner;
  const int winner = g.OffenseSide, loser = OtherSide(winner);

  if (!firstPlay && winner != hadBall) g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);

  // A fresh narration buffer; no line takes a team's colours unless it says so.
  g.Lines.ClearLines();
  g.Lines.ClearSounds();
  g.Lines.PlayByPlayAnimationCodes.fill(0);
  g.Lines.LineSides.fill(0);

  g.DefenseSide = static_cast<std::int16_t>(loser);
  g.JumpBallWinner = static_cast<std::int16_t>(winner);
  // The side that loses the tip gets the arrow.
  g.PossessionArrow = static_cast<std::int16_t>(loser);
  if (firstPlay && g.Period == 1) g.OpeningTipWinner = static_cast<std::int16_t>(winner);

  if (g.Period > rules.PeriodsPerGame && firstPlay) OpenLine(g, "we're ready for overtime", kNoSide);

  // The welcome names the arena of side 2, so it is skipped on a neutral court and when the
  // trimmed arena name has seven characters or fewer.
  if (!g.NeutralCourt && Trim(SideTeam(s, 2).ArenaName).size() > 7 && g.Period == 1 && firstPlay) WriteWelcome(s);

  if (Setup(s).PlayByPlayStartingLineups != 0 && firstPlay) AnnounceStartingLineups(s);

  // The jumpers.
  const int announce = rng.RandomNumber(2);
  // A later jump ball reaches this block every time, an opening one half the time.
  // JumpersAnnounced suppresses only the naming of the pair, not the mismatch remark.
  if (!firstPlay || announce == 1) {
    const int order = rng.RandomNumber(10);
    const std::string pair = order <= 3 ? jumperName[2] + " and " + jumperName[1] : jumperName[1] + " and " + jumperName[2];
    if (g.Narration.JumpersAnnounced != 1) OpenLine(g, pair + " will jump", kNoSide);
    const int e = rng.RandomNumber(2);
    const int f = rng.RandomNumber(4);
    // The remark needs a gap of at least 5 inches. At 6 inches, f of 1 or 2 passes, and with e
    // that makes one chance in four.
    if (std::abs(d) >= 4 + f && e == 1) {
      const int wording = rng.RandomNumber(10);
      OpenLine(g, wording <= 3 ? "quite a mismatch here" : "quite a mismatch", kNoSide);
    }
  }

  // The flag holds for one jump ball only, so it is cleared even when the block above was passed
  // over.
  g.Narration.JumpersAnnounced = 0;

  // The toss.
  const int toss = OpenLine(g, NarrationPhrase(s, 95, "the referee tosses it up"), kNoSide);
  g.Lines.PlayByPlayTipLines[static_cast<std::size_t>(toss)] = 1;
  // The cached flag is dropped together with the mark just written, so the two stay in agreement.
  g.Caches.Get().tipLinesZero = false;
  if (rng.RandomNumber(200) == 1) {
    OpenLine(g, "bad toss", kNoSide);
    OpenLine(g, "he'll try that again", kNoSide);
    OpenLine(g, "..", kNoSide);
  }

  // The tip.
  const int tipForm = rng.RandomNumber(2);
  std::string tip;
  // After a held ball the jumper is named every time; on a first play the team alone may be named
  // instead. When a first play does name the jumper, his team is added too, whatever forTeam drew.
  if (!firstPlay || tipForm == 1) {
    tip = jumperName[winner] + " " + Trim(NarrationPhrase(s, 94, "controls the jump"));
    const int forTeam = rng.RandomNumber(2);
    if (forTeam == 1 || firstPlay) tip += " for " + g.Side(winner).NarrationTeamNames;
  } else {
    tip = g.Side(winner).NarrationTeamNames + " " + NarrationPhrase(s, 94, "controls the jump");
  }
  // The line number is kept because an easy tip rewrites this line further down.
  const int tipLine = OpenLine(g, tip, winner);
  g.Lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(tipLine)] = 89;
  g.Lines.PlayByPlaySpeechLines[static_cast<std::size_t>(tipLine)] = tip;

  // Who receives it: a redraw while the draw names the winner's own jumper, with a bound.
  int receiver = 0;
  for (int tries = 0; tries < 100; ++tries) {
    const int wide = rng.RandomNumber(3);
    // Two times in three the ball goes to position 1, otherwise to any of the five, which gives
    // position 1 eleven chances in fifteen before redraws. Setting receiver back to 0 after a
    // rejected draw is what lets the fallback below notice that all tries failed.
    receiver = wide == 1 ? rng.RandomNumber(5) : 1;
    if (OnCourt(s, winner, receiver) != jumper[winner]) break;
    receiver = 0;
  }
  if (receiver == 0) receiver = FirstReceiverPosition(s, winner, jumper[winner]);
  g.TipReceiverPosition = static_cast<std::int16_t>(receiver);

  // An easy tip for a much taller jumper.
  const int easyDraw = rng.RandomNumber(3);
  const int easyMargin = rng.RandomNumber(5);
  g.EasyTip = 0;
  // The winner must be taller by 4 to 8 inches, depending on the draw. At 84 against 78 inches,
  // margins 1 to 3 pass, which with easyDraw makes one chance in five.
  if (height[loser] + 3 + easyMargin <= height[winner] && easyDraw == 1) {
    g.EasyTip = 1;
    const int wording = rng.RandomNumber(10);
    const char* tail = wording <= 2 ? " has no problem with the tip"
                       : wording == 3 ? " has no problem with that one"
                                      : " easily controls the tip";
    // Replaces the shown text in place, so the line keeps its number and its team's colours.
    std::string& easy = g.Lines.PlayByPlayLines[static_cast<std::size_t>(tipLine)];
    easy.assign(jumperName[winner]);
    easy += tail;
  }

  // Who touches the ball on its way.
  g.TipTouchSide = 0;
  g.TipTouchPosition = 0;
  const int touchDraw = rng.RandomNumber(3);
  if (touchDraw == 1 && g.EasyTip != 1) {
    g.TipTouchSide = static_cast<std::int16_t>(rng.RandomNumber(2));
    int touch = 0;
    // A teammate's touch comes from the other group: receivers 1 and 4 pair with 2 or 3, receivers
    // 2 and 3 with 4 or 1. Receiver 5 gets none, and the jumper cannot touch his own tip.
    if (g.TipTouchSide == winner) {
      if (receiver == 1 || receiver == 4) {
        touch = 1 + rng.RandomNumber(2);
      } else if (receiver == 2 || receiver == 3) {
        touch = rng.RandomNumber(2) == 1 ? 4 : 1;
      }
      if (touch != 0 && (OnCourt(s, winner, touch) == jumper[winner] || touch == receiver)) touch = 0;
    } else {
      // Indexed by the receiver's position, 1 to 5: a ball going to 1 may be touched by the
      // opponent at 4, one going to 2 by the opponent at 2. A 0 means nobody.
      static constexpr int kLosingTouch[6] = {0, 4, 2, 3, 1, 0};
      touch = kLosingTouch[receiver];
    }
    const int keep = rng.RandomNumber(10);
    // An opponent at the receiver's own position keeps his touch; at another position it survives
    // only draws of 8 to 10. TipTouchSide stays set when the touch is dropped, so it is a position
    // of 0 that means no touch.
    if (keep <= 7 && g.TipTouchSide != winner && touch != receiver) touch = 0;
    g.TipTouchPosition = static_cast<std::int16_t>(touch);
  }

  const int opening = rng.RandomNumber(5);
  if (g.Period == 1 && firstPlay && opening == 1) OpenLine(g, "and will get things started", winner);

  // Jumpers named for this held ball must not carry over; 0 makes the next jump ball fall back to
  // position 5.
  g.Side(1).JumpBallPlayers = 0;
  g.Side(2).JumpBallPlayers = 0;

  if (g.SimulateToTarget == "NONE") {
    g.ResultCode.clear();
    // The game begins with this tip: the line that asked for the Continue to begin it (or told
    // of the starting lineups) goes, or it would stand over the tip and the plays after it.
    if (!g.GameStarted && g.QuickPlayMode != 1) view.SetPrompt("");
    PresentPlayByPlay(s);
  }

  // Runs once a game, at the first tip. The five on the court are recorded as starters and
  // credited with a start; an empty position has slot 0 and is skipped. The flag is set after the
  // prompt test above has read it.
  if (!g.GameStarted) {
    for (int side = 1; side <= 2; ++side) {
      GameSide& gs = g.Side(side);
      gs.StartingLineups = gs.OnCourtLineups;
      for (int p = 1; p <= 5; ++p) {
        const int slot = gs.OnCourtLineups[static_cast<std::size_t>(p)];
        if (slot > 0) SidePlayer(s, side, slot).Stats[2].GamesStarted = 1;
      }
    }
    g.GameStarted = true;
  }

  // The time the tip takes.
  const int t1 = rng.RandomNumber(20);
  const int t2 = rng.RandomNumber(20);
  // Tenths of a second: the two draws add up to between 0.2 and 4.0 seconds, with the middle
  // values likeliest.
  g.PlayTime = static_cast<std::int16_t>(t1 + t2);
  if (g.ManualEntryMode == 1) {
    const double typed = Val(view.ManualEntryTimeText());
    // Typed seconds lose their fraction before becoming tenths, so 2.7 gives 20. The cap keeps the
    // tip from taking more time than the period has left.
    if (typed > 0) g.PlayTime = static_cast<std::int16_t>(std::min<long long>(Fix(typed) * 10, g.GameClock));
  }
  // A jump at the horn ends the period: its end is told after the tip, as after a play, and
  // the clock leaves the next period's state (or the end of the game) as it sets it.
  const bool periodUsedUp = g.GameClock - g.PlayTime < 1;
  if (periodUsedUp) {
    g.Lines.ClearLines();
    g.Lines.ClearSounds();
    AnnounceEndOfPeriod(s);
    if (g.SimulateToTarget == "NONE") PresentPlayByPlay(s);
  }
  if (s.services.RunGameClock) s.services.RunGameClock(s);
  if (g.QuickPlayMode != 1) view.RefreshGameScreen(s);
  // Leaving here keeps the state set by the clock routine; going on would overwrite it with
  // "OFFENSE".
  if (periodUsedUp) return;

  // After a held ball the shot clock restarts for a new offense; the same offense keeps at
  // least five seconds.
  if (rules.ShotClockSeconds != 0 && !firstPlay) {
    // Set again after the clock has run, so the new offense starts with the full count: 24 seconds
    // is stored as 240.
    if (winner != hadBall) g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);
    else if (g.ShotClock < 50) g.ShotClock = 50;
  }

  g.GameState = "OFFENSE";
  if (g.ManualEntryMode == 1) view.DisplayManualEntryChoices(s);
}

// Appends to the current buffer and relies on NarrationTeamNames, which RunJumpBall fills
// beforehand. Periods after the first get a short form naming the five on the court. The first
// gets the full introduction, where style 1 lists surnames on one line and style 2 gives two lines
// to a player.
void AnnounceStartingLineups(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int style = Setup(s).PlayByPlayStartingLineups;
  g.Lines.LineEventCodes.fill(0);

  if (g.Period > 1) {
    std::string opening;
    // Overtime is tested first: in a game of two periods, period 3 would otherwise be announced as
    // a third quarter.
    if (g.Period > rules.PeriodsPerGame) opening = "on the court to start this overtime, ";
    else if (rules.PeriodsPerGame == 2) opening = "on the court to start the second half..";
    else if (g.Period == 2) opening = "on the court to start the second quarter..";
    else if (g.Period == 3) opening = "on the court to start the third quarter..";
    else opening = "on the court to start the fourth quarter..";
    OpenLine(g, opening, kNoSide);
    for (int side = 1; side <= 2; ++side) {
      const std::string& name = g.Side(side).NarrationTeamNames;
      OpenLine(g, (side == 1 ? "for " : "and for ") + name + "..", side);
      OpenLine(g,
               TrimmedLastName(s, side, OnCourt(s, side, 1)) + ", " + TrimmedLastName(s, side, OnCourt(s, side, 2)) +
                   ", " + TrimmedLastName(s, side, OnCourt(s, side, 3)),
               side);
      OpenLine(g, TrimmedLastName(s, side, OnCourt(s, side, 4)) + " and " + TrimmedLastName(s, side, OnCourt(s, side, 5)),
               side);
    }
    return;
  }

  static constexpr const char* kPositionWords[6] = {"", "at guard", "at the other guard", "at forward",
                                                    "at the other forward", "and at center"};
  g.Lines.OpenLine("here are the starting lineups..");
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const std::string city = Trim(team.City), nickname = Trim(team.Nickname);
    std::string name = g.Side(side).NarrationTeamNames;
    std::string sideLine;
    // A team whose city and nickname are the same text is named once instead of twice.
    if (city != nickname) {
      name = city + " " + nickname;
      sideLine = side == 1 ? "first for the visiting " + name : "and now for your " + name;
    } else {
      sideLine = (side == 1 ? "first for " : "and now for ") + name;
    }
    g.Lines.OpenLine("..");
    const int sideLineNumber = OpenLine(g, sideLine, side);
    // The mark lands two lines below the side's heading, which in style 2 is the line with the
    // first player's name. The bound keeps the index inside the code table.
    if (side == 2 && sideLineNumber > 0 && sideLineNumber + 2 < PlayByPlayBuffer::kCodeEntries)
      g.Lines.PlayByPlayTeamSoundSides[static_cast<std::size_t>(sideLineNumber + 2)] = 2;

    std::string shortList;
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      const PlayerRecord& player = SidePlayer(s, side, slot);
      const std::string last = Trim(player.LastName);
      if (style == 2) {
        std::string first = kPositionWords[p];
        // The debut season counts as the first year: a 2015 debut in a 2018 season is the fourth.
        // A debut before 1930 or after the season itself is taken as unusable and left out.
        if (player.DebutYear >= 1930 && player.DebutYear <= player.SeasonYear)
          first += ", in his " + YearWord(s, player.SeasonYear - player.DebutYear + 1) + " year";
        const std::string school = Trim(player.School);
        // A school that does not begin with a plain letter is not spoken.
        if (!school.empty() && ((school[0] >= 'A' && school[0] <= 'Z') || (school[0] >= 'a' && school[0] <= 'z')))
          first += ", from " + school + "..";
        OpenLine(g, first, side);

        std::string second;
        const int inches = HeightOf(player);
        // A height of 30 inches or less is treated as not recorded. Zero odd inches are not
        // mentioned, so 7 feet 0 reads "7 foot, ".
        if (inches > 30) {
          second = CStr(player.HeightFeet) + " foot";
          if (player.HeightInches == 1) second += " 1 inch";
          else if (player.HeightInches >= 2) second += " " + CStr(player.HeightInches) + " inches";
          second += ", ";
        }
        const std::string uniform = Trim(player.Uniform);
        const bool digits = !uniform.empty() && uniform.find_first_not_of("0123456789") == std::string::npos;
        // Numbers above zero pass by value, while "0" and "00" have to be matched as text because
        // both have the value 0. RTrim removes the trailing blank so that only one stands before
        // the number sign.
        if (digits && (Val(uniform) > 0 || uniform == "0" || uniform == "00"))
          second = RTrim(second) + " #" + uniform + ", ";
        const std::string& nickname = s.Rosters[static_cast<std::size_t>(side)].PlayerNicknames[static_cast<std::size_t>(slot)];
        const std::string fullName = Trim(player.FirstName) + " " + last;
        // Only the home side's players get their nickname, and only if it has three characters or
        // more.
        second += side == 2 && Len(nickname) >= 3 ? nickname + ", " + fullName : fullName;
        OpenLine(g, second, side);
      } else if (style == 1) {
        if (p > 1) shortList += p == 5 ? ", and " : ", ";
        // The name the play-by-play calls him, when it is his last name told apart from a
        // namesake's ("Hayes,O"): the list then names the same players the plays do.
        const std::string_view called = TrimView(player.ShortName);
        // The length test must come first: it guarantees that there is a character after the
        // surname to compare with the comma.
        if (called.size() > last.size() && called.starts_with(last) && called[last.size()] == ',') shortList += called;
        else shortList += last;
        if (p == 5) OpenLine(g, shortList, side);
      }
    }
    const std::string coach = Trim(team.CoachName);
    // A coach's name of three characters or fewer is not announced.
    if (Len(coach) > 3) OpenLine(g, g.Side(side).NarrationTeamNames + " is coached by " + coach, side);
  }
  g.Lines.OpenLine("..");
}

}  // namespace zo
