// Stage 9 of the recorder: the foul count lines, the free-throw award lines and the shooter's
// free-throw tally (long narration only), and the shooting-streak line.
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/JumpBall.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using recorder::GamePlayerAt;
using recorder::PlayerAt;
using recorder::SideIndex;

namespace recorder {

std::string_view OrdinalText(const Session& s, int n, std::string& spare) {
  const auto& words = s.league.Phrases.OrdinalWords;
  if (n >= 1 && static_cast<std::size_t>(n) < words.size() && !words[static_cast<std::size_t>(n)].empty())
    return words[static_cast<std::size_t>(n)];
  spare = OrdinalWord(n);
  return spare;
}

}  // namespace recorder

namespace {

// The free throws the award gives; the trip starts with none shot.
void Award(Game& g, int shots) {
  g.FreeThrowsAwarded = static_cast<std::int16_t>(shots);
  g.FreeThrowsTaken = 0;
}

// "<shooter> will shoot two", or the shooter and the two-shot phrase.
void TwoShotLine(NarrationContext& n) {
  const std::string& shooter = n.play.BallHandlerName;
  const int wordingDraw = n.R(10);
  if (wordingDraw <= 4) n.Open(shooter, " will shoot two");
  else n.Open(shooter, " ", n.Phrase(58));
}

// Old rules: a three-shot foul gives two shots between two teams of 1993 or before in the
// blended, average or 1950s to 1980s eras.
bool ThreeShotsAwarded(const Session& s) {
  const bool oldTeams = SideTeam(s, 1).SeasonYear <= 1993 && SideTeam(s, 2).SeasonYear <= 1993;
  return !(oldTeams && Rules(s).GameEra <= 5);
}

// The personal-foul line, by a draw unless the plain form is called for.
void PersonalFoulLine(NarrationContext& n, bool plain, std::string_view ordinal, int number) {
  const std::string& fouler = n.play.FoulerName;
  n.Open();
  if (plain) {
    n.Set(ordinal, " personal for ", fouler);
    return;
  }
  const int wordingDraw = n.R(10);
  switch (wordingDraw) {
    case 1: n.Set("that's the ", ordinal, " for ", fouler); break;
    case 2: n.Set(fouler, " draws his ", ordinal, " personal"); break;
    case 3: n.Set(ordinal, " personal"); break;
    case 4: n.Set("his ", ordinal, " personal"); break;
    case 5: n.Set("his ", ordinal); break;
    case 6: n.Set("number", Num{number, true}, " for ", fouler); break;
    case 7: n.Set(ordinal, " for ", fouler); break;
    default: n.Set(fouler, " with his ", ordinal, " personal"); break;
  }
}

// The fouler's personal-foul count, the team-foul count and a foul-out. The counts are read
// before the foul is added (the result stage adds it), so each says the count + 1.
void FoulCountLines(NarrationContext& n) {
  Session& s = n.s;
  Game& g = n.g;
  PlayState& p = n.play;
  const RulesRecord& rules = Rules(s);
  const int foulerSide = SideIndex(p.FoulerSide);
  const PlayerRecord& fouler = PlayerAt(s, foulerSide, p.FoulerSlot);
  const int personal = fouler.Stats[2].PersonalFouls + 1;
  const int teamFouls = g.Side(foulerSide).TeamFouls + 1;
  std::string ordinalSpare, teamSpare;
  const std::string_view ordinal = recorder::OrdinalText(s, personal, ordinalSpare);
  const std::string_view teamOrdinal = recorder::OrdinalText(s, teamFouls, teamSpare);

  const int count = n.Count();
  const std::string_view current = n.lines.Text(count);
  const bool plain = n.lines.LineSoundCodes[static_cast<std::size_t>(count)] == 2 ||
                     g.Side(g.DefenseSide).QuickFoulChoices == 1 || current.starts_with("..") ||
                     n.flags.FoulToldBeforeShot == 1;
  // A fouler ejected on this play gets no count lines.
  if (GamePlayerAt(s, foulerSide, p.FoulerSlot).EjectedFlags == 1) return;

  if (TrimView(current) == "..") n.Open(p.FoulerName, " fouled ", p.BallHandlerName);
  PersonalFoulLine(n, plain, ordinal, personal);
  if (n.flags.FoulLineMarked != 1) n.Event(11);

  if (teamFouls <= rules.FoulLimit1) {  // past the limit the side is in the penalty: no team count
    if (n.flags.FoulToldBeforeShot == 0) {
      const int joinDraw = n.R(2);
      if (joinDraw == 1) n.Set(ordinal, " personal, ", teamOrdinal, " team foul");
      else n.Open(teamOrdinal, " team foul");
    } else {
      n.Open(teamOrdinal, " team foul");
    }
  }
  if (rules.FoulOutLimit != 0 && personal == rules.FoulOutLimit) {
    n.Open(n.Phrase(54));
    n.Event(73);
  }
}

// The free throws the foul earns, with their line; false when it earns none ("F0").
bool AwardLine(NarrationContext& n) {
  Session& s = n.s;
  Game& g = n.g;
  const RulesRecord& rules = Rules(s);
  const std::string& shooter = n.play.BallHandlerName;
  const GameCode result = g.ResultCode;
  const int defenseFouls = g.Side(g.DefenseSide).TeamFouls;

  if (result == "MF" || result == "F2") {
    Award(g, 2);
    TwoShotLine(n);
    // Three to make two, for a side already at the limit with this foul.
    if (result == "MF" && rules.ThreeToMakeTwoInPenalty == 1 && defenseFouls + 1 >= rules.FoulLimit1) {
      g.ResultCode = "F3-2";
      n.Set(shooter, " ", n.Phrase(62));
    }
  } else if (result.IsOneOf({"GF", "G3F", "F1"})) {
    Award(g, 1);
    const int wordingDraw = n.R(10);
    if (wordingDraw <= 4) n.Open(shooter, " will shoot one");
    else n.Open(n.Phrase(59));
    // Two to make one counts the team fouls as they stand.
    if (result == "GF" && rules.TwoToMakeOneInPenalty == 1 && defenseFouls >= rules.FoulLimit1)
      n.Set(shooter, " will get two to make one");
  } else if (result == "M3F") {
    if (ThreeShotsAwarded(s)) {
      Award(g, 3);
      const int wordingDraw = n.R(10);
      if (wordingDraw <= 4) n.Open(shooter, " will shoot three");
      else n.Open(n.Phrase(60));
    } else {
      Award(g, 2);
      TwoShotLine(n);
    }
  } else if (result == "F1-1") {
    g.FreeThrowsTaken = 0;
    n.Open(shooter, " ", n.Phrase(61));
  } else if (result == "F3-2") {
    g.FreeThrowsTaken = 0;
    n.Open(shooter, " ", n.Phrase(62));
  } else {
    return false;
  }
  return true;
}

// A flagrant foul: two shots and the fouled side keeps the ball.
void FlagrantAward(NarrationContext& n, bool awardLine) {
  Session& s = n.s;
  Game& g = n.g;
  const std::string& shooter = n.play.BallHandlerName;
  Award(g, 2);
  // The award line of the foul is rewritten; with none (a foul that earned no shots) the
  // two shots get a line of their own, so the foul lines above stay.
  if (awardLine) n.Set(shooter, " ", n.Phrase(58));
  else n.Open(shooter, " ", n.Phrase(58));
  n.Open("and ", g.Side(g.OffenseSide).NarrationTeamNames, " will retain possession");
  const int cityDraw = n.R(4);
  if (cityDraw == 1) n.Set("and ", TrimView(SideTeam(s, g.OffenseSide).City), " will retain possession");
}

}  // namespace

bool NarrateFoulAndAward(Session& s) {
  if (Setup(s).PlayByPlayStyle != 0) return false;
  NarrationContext n(s);
  Game& g = s.game;
  bool awardLine = false;
  if (g.ResultCode.IsOneOf({"F0", "F1", "F2", "F1-1", "F3-2", "MF", "GF", "G3F", "M3F"})) {
    FoulCountLines(n);
    if (g.QuickPlayMode != 1) RunNarrationRoutine(s, &NarrationRoutines::SpeakFoul);
    awardLine = AwardLine(n);
    // The ending's free-throw rules rewrite this line, whatever lines follow it.
    if (awardLine) n.flags.AwardLineIndex = static_cast<std::int16_t>(n.Count());
  }
  const int level = g.Play.FlagrantFoulLevel;
  if (level == 1 || level == 2) FlagrantAward(n, awardLine);
  return awardLine;
}

void NarrateFreeThrowTally(Session& s) {
  NarrationContext n(s);
  const Game& g = s.game;
  const StatLine& game = PlayerAt(s, g.OffenseSide, g.Play.BallHandlerSlot).Stats[2];
  const int attempts = game.FreeThrowsAttempted, made = game.FreeThrowsMade;
  const int firstDraw = n.R(5);
  const int secondDraw = n.R(2);
  const int thirdDraw = n.R(3);
  if (!(attempts >= firstDraw + 5 || (secondDraw == 1 && attempts >= thirdDraw + 4))) return;
  n.Open("he's", Num{made, true}, " of", Num{attempts, true}, " from the line today");
  n.R(10);  // drawn here, and not used
  const int perfectDraw = n.R(2);
  if (made == attempts && perfectDraw == 1) {
    const int wordingDraw = n.R(10);
    if (wordingDraw <= 4) n.Set("he's made all", Num{made, true}, " of his attempts today");
    else n.Set("he's a perfect", Num{made, true}, " for", Num{attempts, true}, " today");
  }
}

void NarrateShootingStreak(Session& s) {
  NarrationContext n(s);
  const Game& g = s.game;
  const std::string& shooter = g.Play.BallHandlerName;
  const int run = GamePlayerAt(s, g.OffenseSide, g.Play.BallHandlerSlot).ShootingStreaks;
  int length = 0;
  if (g.ResultCode.IsOneOf({"M", "M3"})) {
    const int remarkDraw = n.R(3);
    if (!(run <= -5 && remarkDraw == 1 && g.GameClock > 300)) return;
    length = -run;
    if (n.LineIsBlank()) n.Set("missed");
    n.Open();
    const int wordingDraw = n.R(10);
    n.Set(shooter, " has missed ", Num{length}, wordingDraw == 2 ? " in a row" : " straight");
  } else if (g.ResultCode.IsOneOf({"G", "G3"})) {
    if (!(run >= 5 && g.GameClock > 300)) return;
    length = run;
    n.Open();
    const int wordingDraw = n.R(10);
    if (wordingDraw == 1) n.Set(shooter, " has made ", Num{length}, " straight");
    else if (wordingDraw == 2) n.Set(shooter, " has hit ", Num{length}, " in a row");
    else n.Set(shooter, " has hit ", Num{length}, " straight");
  } else {
    return;
  }
  if (length >= 10) n.Append("!");
}

StageExit RecordFoulsAndTallies(Session& s) {
  DecideFlagrantFoul(s);
  if (NarrateFoulAndAward(s)) NarrateFreeThrowTally(s);
  NarrateShootingStreak(s);
  RecordAssistAndBlock(s);
  return StageExit::Next();
}

}  // namespace zo
