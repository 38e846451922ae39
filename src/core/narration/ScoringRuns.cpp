// The state of the game before a play's own lines: a scoring run, the lead or the score, the
// lead changes, the defense played and a scoring drought.
#include <algorithm>
#include <cstdlib>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

// " on an " before the numbers said with a leading vowel sound, " on a " before the others.
std::string_view OnA(int n) { return ArticleBefore(n) == "an" ? " on an " : " on a "; }

std::string_view WithoutLeagueMark(std::string_view name) {
  if (name.ends_with(" C") || name.ends_with(" L")) name.remove_suffix(2);
  return name;
}

// The team names of a side: the narration's name, and the city, nickname and the game plan's
// second form of the nickname, each looked up and trimmed only where a line takes it (most
// calls take the narration's name alone).
struct SideNames {
  const Session* s = nullptr;
  int team = 0;
  std::string_view narration;
  const TeamRecord* record = nullptr;
  // Whether the city, trimmed, is `word` (most cities are told apart at their first letter).
  bool CityIs(std::string_view word) const { return TrimmedEquals(record->City, word); }
  std::string_view Nickname() const { return TrimPaddedView(record->Nickname); }
  std::string_view Alternate() const {
    const auto& plans = s->league.GamePlans;
    if (plans.empty()) return {};
    const bool own = IsTeamNumber(*s, team) && static_cast<std::size_t>(team) < plans.size();
    return TrimPaddedView(plans[own ? static_cast<std::size_t>(team) : 0].AlternateNickname);
  }
};

SideNames NamesOf(const Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  return {&s, team, s.game.Side(side).NarrationTeamNames, &TeamOf(s, team)};
}

bool Silent(NarrationContext& n, int margin, int total) {
  const Game& g = n.g;
  const bool finalPeriod = g.Period >= Rules(n.s).PeriodsPerGame;
  return (finalPeriod && g.GameClock < 600 && margin >= 5) || (finalPeriod && g.GameClock < 1800 && margin >= 10) ||
         g.Side(g.DefenseSide).QuickFoulChoices > 0 || g.Side(g.OffenseSide).QuickShotFlags > 0 ||
         g.RegainAfterTurnover == 1 || n.Count() >= 2 || !n.LongStyle() || n.play.BallPassedOut == 1 ||
         g.PlayKind.IsOneOf({"OFFREB", "FASTBREAK"}) || g.GameState == "OFFREB" || g.PlayStartState == "OFFREB" ||
         total <= 9 || g.ResultCode == "FORCED-TIMEOUT" || g.GameState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT"});
}

// The offense's unanswered run; true when its line was written (which ends the describer).
bool ScoringRun(NarrationContext& n, const SideNames& offense) {
  const Game& g = n.g;
  const int points = g.ScoringRunPoints;
  const int gate = n.R(2);
  if (g.ScoringRunSide != g.OffenseSide || points < 6 + gate) return false;
  const int plain = n.R(3), longRun = n.R(2);
  if (plain != 1 && !(longRun == 1 && points > 9)) return false;

  const int form = n.R(10);
  if (form <= 3) n.Open(offense.narration, " has scored ", Num{points}, " straight");
  else n.Open(offense.narration, OnA(points), Num{points}, "-0 run");
  const int nickname = n.R(2);
  if (g.OffenseSide != 2 || nickname != 1) return true;
  const std::string_view plural = offense.Nickname();
  if (plural.ends_with('s') && plural != offense.narration) n.Set(plural, OnA(points), Num{points}, "-0 run");
  return true;
}

// The lead, or the score, as a line's text. Its draws are all made first: a score line drawn
// after the lead's wording replaces it, so only the wording that stands is written.
void LeadText(NarrationContext& n, std::string& text, const SideNames (&names)[3], int margin) {
  const Game& g = n.g;
  const SideNames& offense = names[g.OffenseSide];
  std::string_view name = offense.narration;
  bool plural = false;
  const int useNickname = n.R(2);
  const std::string_view nickname = useNickname == 1 ? offense.Nickname() : std::string_view();
  if (useNickname == 1 && nickname != offense.narration && nickname.ends_with('s')) {
    name = nickname;
    plural = true;
    const int alternate = n.R(3);
    // A team without a second form of its nickname keeps the first.
    if (alternate == 1)
      if (const std::string_view second = offense.Alternate(); !second.empty()) name = second;
  }
  name = WithoutLeagueMark(name);

  const int scores[3] = {0, g.Side(1).GameScores, g.Side(2).GameScores};
  const int leader = scores[2] > scores[1] ? 2 : 1;
  const int other = OtherSide(leader);
  const int wording = margin != 0 ? n.R(10) : 0;
  const std::string_view level = margin == 0 ? n.Phrase(122) : std::string_view();
  const int score = n.R(3);
  const int nicknames = n.R(2), homeAlternate = n.R(4);

  auto set = [&text](const auto&... pieces) {
    text.clear();
    (AppendPiece(text, pieces), ...);
  };
  std::string_view nick[3];
  const auto nicknameIsNotCity = [&names, &nick](int side) {
    nick[side] = names[side].Nickname();
    return !names[side].CityIs(nick[side]);
  };
  if (nicknames == 1 && nicknameIsNotCity(1) && nicknameIsNotCity(2)) {
    if (homeAlternate == 1)
      if (const std::string_view second = names[2].Alternate(); !second.empty()) nick[2] = second;
    set(nick[leader], ' ', Num{scores[leader]}, ' ', nick[other], ' ', Num{scores[other]});
    return;
  }
  if (score == 1) {
    set(names[leader].narration, ' ', Num{scores[leader]}, ' ', names[other].narration, ' ', Num{scores[other]});
    return;
  }
  const Num m{margin};
  if (margin == 0) {
    set(level);
  } else if (leader == g.OffenseSide) {
    if (wording <= 2) set(name, " with ", ArticleBefore(margin), ' ', m, " point lead");
    else if (wording == 4) set(name, plural ? " lead by " : " leads by ", m);
    else if (wording == 5) set(name, " ahead by ", m);
    else if (wording <= 7) set(m, plural ? " point lead for the " : " point lead for ", name);
    else set(name, " by ", m);
  } else {
    if (wording <= 3) set(name, plural ? " trail by " : " trails by ", m);
    else if (wording == 5) set(name, " behind by ", m);
    else if (wording <= 7) set(name, " trailing by ", m);
    else set(name, " down ", m);
  }
}

bool LeadIsSaid(NarrationContext& n, int margin) {
  const Game& g = n.g;
  bool said = true;
  const int early = n.R(2);
  if (g.Period < 3 && early == 1) said = false;
  const int wide = n.R(5), wideChance = n.R(3);
  if (g.Period > 2 && margin > 15 + wide && wideChance == 1) said = false;
  const int close = n.R(5);
  if (g.Period == 1 && margin < 5 + close) said = false;
  const int late = n.R(5);
  if (g.Period > 3 && margin < late && g.GameClock < 3000) said = true;
  if (n.play.KeepBallFreeThrows == 1) said = false;
  return said;
}

void DefenseRemark(NarrationContext& n) {
  Game& g = n.g;
  const int type = g.Side(g.DefenseSide).DefenseTypes;
  bool due = false;
  if (type == 0) {
    const int chance = n.R(20);
    due = chance == 1 && Rules(n.s).ZoneLegal != 0;
  } else if (type >= 1 && type <= 3) {
    const int chance = n.R(5);
    due = chance == 1;
  }
  if (!due) return;
  static constexpr std::string_view kDefenses[4] = {"man defense", "2-1-2 zone", "2-3 zone", "3-2 zone"};
  const std::string_view words = kDefenses[type];
  const std::string& defense = g.Side(g.DefenseSide).NarrationTeamNames;
  n.Open(defense, " in a ", words);
  const int turned = n.R(3);
  if (turned == 1) n.Set(words, " for ", defense);
}

// `cityField`: the offense's city as its record holds it (trimmed only when a drought is told).
void DroughtRemark(NarrationContext& n, const std::string& cityField) {
  Game& g = n.g;
  const int t = std::max(0, static_cast<int>(g.Side(g.OffenseSide).TimeSinceLastScore));
  // The clock has charged the count with this play's time before the play is told: the
  // drought said is the time up to this play.
  const int told = std::max(0, t - static_cast<int>(g.PlayTime));
  const int longA = n.R(1200), chanceA = n.R(3);
  const int longB = n.R(1200), chanceB = n.R(3);
  const int chanceC = n.R(2);
  // The time tests first: most possessions come within two minutes of a basket, so they fail
  // alike and the chances drawn are seldom looked at.
  const bool due = (t >= 1200 + longA && chanceA == 1) || (t >= 2400 + longB && chanceB == 1) || (t > 5999 && chanceC == 1);
  if (!due) return;
  n.flags.DroughtRemarked = 1;
  const std::string_view city = TrimPaddedView(cityField);

  // Whole seconds, rounded as the clock shows them: 1250 tenths are 2:05.
  const int seconds = (10 * told + 49) / 100;
  const Num minutes{seconds / 60};
  const char tens = static_cast<char>('0' + seconds % 60 / 10), ones = static_cast<char>('0' + seconds % 10);
  const int r = n.R(10);
  if (r <= 3) n.Open(city, " hasn't scored in ", minutes, ':', tens, ones);
  else if (r <= 5) n.Open(city, " scoreless the last ", minutes, ':', tens, ones);
  else if (r == 6) n.Open("the last ", minutes, ':', tens, ones, " scoreless for ", city);
  else n.Open(minutes, ':', tens, ones, " scoring drought for ", city);
}

}  // namespace

void DescribeScoringRun(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  const int margin = std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  const int total = g.Side(1).GameScores + g.Side(2).GameScores;
  if (Silent(n, margin, total)) return;

  const SideNames names[3] = {{}, NamesOf(s, 1), NamesOf(s, 2)};
  const SideNames& offense = names[g.OffenseSide];
  if (ScoringRun(n, offense)) return;

  // The lead text is built on a line of its own, which is taken back when it is not said.
  n.Open();
  LeadText(n, n.Line(), names, margin);
  const bool said = LeadIsSaid(n, margin);
  if (!said || !MoreCharsThan(n.Line(), 9)) n.lines.DropLastLine();

  const int changes = g.LeadChanges[0];
  const int many = n.R(15), chance = n.R(5);
  if (changes > 10 + many && chance == 1) {
    n.Open(Num{changes}, " lead changes in the game");
    const int today = n.R(3);
    if (today == 1) n.Set(Num{changes}, " lead changes today");
  }

  DefenseRemark(n);
  n.flags.NarratedBallHolderSlot = 0;
  DroughtRemark(n, offense.record->City);
  n.play.LeadInLineIndexes[1] = static_cast<std::int16_t>(n.Count());
}

}  // namespace zo
