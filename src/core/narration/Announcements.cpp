/*
 * Composes the announcer's sentences from the play state, the rosters and the scores, and leaves
 * them as text in the Game. The foul, scorer, assist and period-end texts are emptied before any
 * early return, so a skipped call leaves no old sentence to be spoken. MessageText is shared:
 * SpeakFoul reads the team-foul ordinal from it, while SpeakLineups and SpeakPeriodEnd overwrite
 * it, so its content must be used before the next of these runs.
 */
#include "narration/Announcements.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "data/NumText.h"
#include "narration/Presentation.h"
#include "session/GameAccess.h"
#include "data/NumText.h"

namespace zo {

namespace {

// Guards the roster indexing below: slot 0 and anything from kGameSlots up fail, and the caller
// then leaves that player out.
bool ValidPlayer(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot < kGameSlots; }

// The player's last name, or two times in three his first name when he goes by it.
std::string AnnouncedName(Session& s, RandomSource& rng, int side, int slot) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  // Drawn before the flag is looked at, so each name costs one draw whether or not the player goes
  // by his first name.
  const int firstNameDraw = rng.RandomNumber(3);
  if (p.UseFirstNameInPbp == 1 && firstNameDraw <= 2) return Trim(p.FirstName);
  return Trim(p.LastName);
}

const std::string& Nickname(const Session& s, int side, int slot) {
  return s.Rosters[static_cast<std::size_t>(side)].PlayerNicknames[static_cast<std::size_t>(slot)];
}

// The sentences spoken only on the game screen draw from its display stream, so that speaking
// a play never changes the game.
RandomSource& SpeechRandom(Session& s) { return DisplayRandomOf(s); }

}  // namespace

void SpeakFoul(Session& s) {
  Game& g = s.game;
  const PlayState& p = g.Play;
  g.FoulSpeech.clear();
  if (Setup(s).NarrateFouls != 1 || !ValidPlayer(p.FoulerSide, p.FoulerSlot)) return;
  RandomSource& rng = SpeechRandom(s);
  const std::string name = AnnouncedName(s, rng, p.FoulerSide, p.FoulerSlot);
  std::string& out = g.FoulSpeech;
  out = "foul is on " + name + " ";
  const int countDraw = rng.RandomNumber(10);
  // With "3rd" as the ordinal, draws 1 to 3 give "his 3rd", 4 and 5 "his 3rd personal", and 6 to
  // 10 "3rd personal".
  if (countDraw <= 3) out += " , his " + g.FoulOrdinalText;
  else if (countDraw <= 5) out += " , his " + g.FoulOrdinalText + " personal";
  else out += " , " + g.FoulOrdinalText + " personal";
  if (g.MessageText.empty()) return;
  const int teamDraw = rng.RandomNumber(10);
  out += " , " + g.MessageText + (teamDraw <= 3 ? " team " : " team foul");
}

void SpeakScore(Session& s) {
  Game& g = s.game;
  const PlayState& p = g.Play;
  g.ScoreSpeech.clear();
  g.AssistSpeech.clear();
  const int side = g.OffenseSide;
  if (!ValidPlayer(side, p.BallHandlerSlot)) return;
  const PlayerRecord& scorer = SidePlayer(s, side, p.BallHandlerSlot);
  std::string name = Trim(scorer.LastName);
  RandomSource& rng = SpeechRandom(s);

  if (Setup(s).NarrateShotResults != 1) {
    if (side == 2) {
      name = Trim(scorer.FirstName) + " " + Trim(scorer.LastName);
      const std::string& nickname = Nickname(s, side, p.BallHandlerSlot);
      const int nicknameDraw = rng.RandomNumber(5);
      if (Len(nickname) > 2 && nicknameDraw == 1) name = nickname;
    }
    // The first name is tried last, so it can replace a nickname chosen just above.
    const int firstNameDraw = rng.RandomNumber(3);
    if (scorer.UseFirstNameInPbp == 1 && firstNameDraw <= 2) name = Trim(scorer.FirstName);
    g.ScoreSpeech = name;
    // The G3 test comes after this one and overrides it: "G3F" ends in F and first reads "for
    // two", then becomes "for three". A code matching neither leaves the bare name.
    if (g.ResultCode.view().ends_with("F"))
      g.ScoreSpeech = name + (Rules(s).ThreePointShot == 1 ? " for two " : " scores ");
    if (g.ResultCode.starts_with("G3")) g.ScoreSpeech = name + " for three ";
  }

  // Assists have their own setting, so this sentence can be built even when ScoreSpeech is left
  // empty.
  if (p.AssistedShot && Setup(s).NarrateAssists == 0 && p.PutBackResult.empty() && ValidPlayer(side, p.AssisterSlot))
    g.AssistSpeech = " , from " + AnnouncedName(s, rng, side, p.AssisterSlot);
}

void SpeakLineups(Session& s) {
  Game& g = s.game;
  // Any other value names the teams and coaches but no players.
  const int style = Setup(s).NarratorStartingLineups;  // 1 short, 2 long
  RandomSource& rng = SpeechRandom(s);
  std::string& out = g.MessageText;
  out = "here are today's starting lineups, ";
  static constexpr std::array<const char*, 6> kPositionWords = {"", " at guard ", " at the other guard ", " at forward ",
                                                                " at the other forward ", " and at center "};
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const std::string city = Trim(team.City), nickname = Trim(team.Nickname);
    // A team whose city and nickname are the same text is named once, without "the visiting" or
    // "your".
    const bool full = city != nickname;
    const std::string teamName = full ? city + " " + nickname : city;
    if (side == 1) out += std::string(" first for ") + (full ? " the visiting " : " ") + teamName + " , ";
    else out += std::string(" and now for ") + (full ? " your " : " ") + teamName + " , ";

    for (int position = 1; position <= 5; ++position) {
      const int slot = OnCourt(s, side, position);
      if (!ValidPlayer(side, slot)) continue;
      const PlayerRecord& p = SidePlayer(s, side, slot);
      if (style == 2) {
        out += kPositionWords[static_cast<std::size_t>(position)];
        out += " , ";
        // A debut in 1996 and a season of 1998 give 1998 - 1996 + 1 = 3, the third year; a debut
        // before 1930 or after the season drops the phrase.
        if (p.DebutYear <= p.SeasonYear && p.DebutYear >= 1930)
          out += " , in his " + OrdinalWord(p.SeasonYear - p.DebutYear + 1) + " year, ";
        const std::string school = Trim(p.School);
        if (!school.empty() && std::toupper(static_cast<unsigned char>(school[0])) >= 'A' &&
            std::toupper(static_cast<unsigned char>(school[0])) <= 'Z')
          out += " from " + school + ", ";
        // 6 feet 7 is told as "6 7" and 6 feet 0 as "6 feet"; a total of 30 inches or less is left
        // out.
        if (p.HeightFeet * 12 + p.HeightInches > 30) {
          if (p.HeightFeet != 0 && p.HeightInches != 0) out += " " + Str(p.HeightFeet) + " " + Str(p.HeightInches);
          else out += " " + Str(p.HeightFeet) + " feet ";
          out += " , ";
        }
        const std::string uniform = Trim(p.Uniform);
        // "0" and "00" are compared as text because their value is 0 and would fail the number
        // test.
        if ((!uniform.empty() && Val(uniform) > 0) || uniform == "00" || uniform == "0")
          out += " number " + uniform + " , ";
      } else if (style == 1) {
        out += position < 5 ? ", " : ", and ";
      }
      if (style == 1) {
        out += " " + AnnouncedName(s, rng, side, slot);
      } else if (style == 2) {
        const std::string& nick = Nickname(s, side, slot);
        const std::string first = Trim(p.FirstName), last = Trim(p.LastName);
        if (side == 2 && Len(nick) > 2) out += " " + nick + " , " + first + " , " + last + " , ";
        else out += " " + first + " , " + last + " , ";
      }
    }
    const std::string coach = Trim(team.CoachName);
    if (Len(coach) > 3) out += " , " + city + " is coached by " + coach + " , ";
  }
}

void SpeakPeriodEnd(Session& s) {
  Game& g = s.game;
  const int periods = Rules(s).PeriodsPerGame;
  g.PeriodEndSpeech.clear();
  g.MessageText.clear();
  // Built in the game's own texts, so a period's end takes no memory of its own.
  std::string_view opening;
  if (g.Period == 1) opening = "at the end of the first quarter, ";
  else if (g.Period == 2) opening = "at the end of the second quarter, ";
  else if (g.Period == 3) opening = "at the end of the third quarter, ";

  const bool halves = periods == 2;
  // Draw 4 meets neither bound: a four-period game then keeps "at the end of the second quarter",
  // while a game of halves falls to the last branch.
  if ((periods == 4 && g.Period == 2) || (halves && g.Period == 1)) {
    // Drawn from s.rng(), not the display stream, so a change in the number of draws here moves
    // that stream for its next user.
    const int halfDraw = s.rng().RandomNumber(10);
    if (halfDraw <= 3) opening = "at the end of the first half, ";
    else if (halfDraw >= 5) opening = "at the half, ";
    else if (halves) opening = "at the end of the first half, ";  // a game of halves has no quarters
  }

  const int score1 = g.Side(1).GameScores, score2 = g.Side(2).GameScores;
  // After the last period, overtime included, unequal scores end here with PeriodEndSpeech empty;
  // a tie goes on without an opening and tells the score alone, side 1 first.
  if (g.Period >= periods) {
    if (score1 != score2) {
      g.MessageText = "final score, ";
      return;
    }
    opening = {};
  }
  const int lead = score2 > score1 ? 2 : 1, other = OtherSide(lead);
  std::string& out = g.MessageText;
  out = opening;
  const auto addScore = [&](int side) {
    out += ' ';
    out += TrimView(SideTeam(s, side).City);
    out += ' ';
    out += Str(g.Side(side).GameScores);
  };
  addScore(lead);
  out += " ,";
  addScore(other);
  g.PeriodEndSpeech = out;
}

void SpeakFinalScore(Session& s) {
  Game& g = s.game;
  // FinalScoreSpoken is only tested here, not set, so another call composes the text afresh until
  // it is set elsewhere.
  if (g.QuickPlayMode == 1 || g.FinalScoreSpoken == 1) return;
  const int score1 = g.Side(1).GameScores, score2 = g.Side(2).GameScores;
  const int winner = score1 > score2 ? 1 : 2;
  std::string& out = g.FinalScoreSpeech;
  out = "The final score , ";
  for (int side : {winner, OtherSide(winner)})
    out += " " + SideTeam(s, side).City + " " + Str(g.Side(side).GameScores) + " , ";

  const int leaderFirst = score2 > score1 ? 2 : 1;
  struct Leader {
    int slot, points, rebounds, assists;
  };
  for (int side : {leaderFirst, OtherSide(leaderFirst)}) {
    out += " , " + SideTeam(s, side).City + " was led by ";
    std::array<Leader, kGameSlots> leaders{};
    int count = 0;
    for (int slot = 1; slot < kGameSlots; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const StatLine& line = SidePlayer(s, side, slot).Stats[2];
      const Leader l{slot, line.Points(), line.Rebounds, line.Assists};
      // Ten points are the floor, and then 20 points or ten rebounds or assists are needed: 12
      // points with 11 rebounds gets in, 19 points with 9 and 9 does not, nor does 8 points with
      // 15 rebounds.
      if (l.points >= 10 && (l.points >= 20 || l.rebounds >= 10 || l.assists >= 10))
        leaders[static_cast<std::size_t>(count++)] = l;
    }
    // Stable, so players with equal points stay in slot order.
    std::stable_sort(leaders.begin(), leaders.begin() + count, [](const Leader& a, const Leader& b) { return a.points > b.points; });
    for (int k = 0; k < count; ++k) {
      const Leader& l = leaders[static_cast<std::size_t>(k)];
      out += " " + SidePlayer(s, side, l.slot).LastName + " with " + Str(l.points) + " points  ";
      // With 20 points or more, 7 rebounds are enough to be told; below that it takes 10. Assists
      // follow the same rule.
      if (l.rebounds >= 10 || (l.rebounds >= 7 && l.points >= 20)) out += " , " + Str(l.rebounds) + " re-bounds ";
      if (l.assists >= 10 || (l.assists >= 7 && l.points >= 20)) out += " , " + Str(l.assists) + " assists ";
      out += " , ";
    }
  }
}

}  // namespace zo
