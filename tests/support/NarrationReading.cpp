/*
 * Turns each play of a game into a `ReadPlay` and checks its lines against the box score, the
 * clock and the lines told before. `PlayAndRead` drives it: at each play `TakePlay` copies what
 * the checks need out of the session, and `Read` hands that copy to one check after another. The
 * checks report through `Fault`, which counts and keeps examples but does not stop the reading.
 * They share the reader's memory of earlier plays: the period, the last play with lines, the score
 * last said and when each side last scored. So plays must come in game order, once each, to a
 * reader used for one game, with `EndGame` last.
 */
#include "support/NarrationReading.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/NarrationReadingText.h"

namespace zo::test {

using namespace reading;

namespace {

// Indexed by `Stumble`, so the order must follow the enum. A kind added to the enum without a text
// here would leave a null pointer at the end of the table, and a kind added in the middle would
// shift the names after it.
constexpr const char* kNames[kStumbleKinds] = {
    "a period ended untold",
    "a play told after the period's end",
    "a game over with no \"Game Over\"",
    "a drought counted wrong",
    "an offensive foul naming nobody",
    "an assist to a man never named",
    "\"draws\" or \"gets the foul\" of the fouler",
    "a score said again unchanged",
    "the ball changing hands untold",
    "a missed shot waved off",
    "\"a\" or \"an\" wrong before a name",
    "a drive with no result",
    "the same line twice in a row",
    "a count taken back",
    "two forms of one name",
    "two award lines",
    "a shot inside an offensive foul",
    "a pick-and-roll partner never reached",
    "an ambiguous bare surname",
    "two names before \"sets a screen\"",
    "a first name before a short name",
    "two jump announcements",
    "\"a\" before 8, 11 or 18",
    "a blank at an end",
    "an assist beside a pick and roll with another",
    "a basket with no shot told",
    "a shot told twice",
    "two players dribbling out the clock in turn",
    "the side behind dribbling out the clock",
    "one player hurt again in a period",
    "\"he passes\" with nobody named before",
    "a bare surname two men on the court carry",
};


}  // namespace

// The range check also covers `kStumbleKinds` itself, which is a valid enum value but has no entry
// in the table.
const char* StumbleName(Stumble kind) { return kind >= 0 && kind < kStumbleKinds ? kNames[kind] : "?"; }

// `Fault` does not ask this: these kinds are counted and get examples like the others, and it is
// for the caller to let them pass.
bool StumblePrescribed(Stumble kind) {
  return kind == kFoulerDrawsFoul || kind == kScoreRepeated || kind == kMissWavedOff || kind == kHurtAgain ||
         kind == kBareNamesakes;
}

// The texts gathered here are compared with whole lines for equality, so a wording missing from
// both lists makes a properly told period end look untold.
ReadingSetup ReadingSetupOf(const Session& s) {
  ReadingSetup setup;
  setup.periodEndTexts = {"end of the 1st quarter", "the end of the first half", "end of the 3rd quarter",
                          "end of the first half", "Overtime"};
  const NarrationPhraseTables& phrases = s.league.Phrases;
  for (int variant = 1; variant <= kPhraseVariants; ++variant) {
    // The table's variants are trimmed because a leading or trailing blank would defeat that
    // whole-line comparison.
    const std::string gameOver = Trim(phrases.Phrase(98, variant));
    const std::string overtime = Trim(phrases.Phrase(99, variant));
    // A blank variant is left out: as an end text it would match any empty line and close the
    // period there.
    if (!gameOver.empty()) setup.gameOverTexts.push_back(gameOver);
    if (!overtime.empty()) setup.periodEndTexts.push_back(overtime);
  }
  if (setup.gameOverTexts.empty()) setup.gameOverTexts.push_back("Game Over");
  return setup;
}

NarrationReader::NarrationReader(ReadingSetup setup, std::string where) : setup_(std::move(setup)), where_(std::move(where)) {}

// The count goes up for every stumble, while the example text grows only for the first
// `keptExamples_` of its kind, so a stumble repeated all game keeps the report short.
void NarrationReader::Fault(Stumble kind, const ReadPlay& play, std::string_view what) {
  ++counts_[kind];
  if (exampleCount_[kind]++ >= keptExamples_) return;
  char at[64];
  // The clock is in tenths of a second: 4325 gives 4325 / 600 = 7 minutes, 432 % 60 = 12 seconds
  // and 5 tenths, printed as "7:12.5".
  std::snprintf(at, sizeof at, " P%d %d:%02d.%d", play.period, play.clock / 600, play.clock / 10 % 60, play.clock % 10);
  std::string& text = examples_[kind];
  text += "@ " + where_ + at + " (" + play.result + (play.kind.empty() ? "" : " " + play.kind) + "): " + std::string(what) + "\n";
  for (const std::string& line : play.lines) text += "    | " + line + "\n";
}

void NarrationReader::Read(const ReadPlay& play) {
  // The time from a jump ball's toss to the next play is its tip's.
  if (jumpElapsed_ >= 0 && play.period == lastPlay_.period)
    for (int& tips : tipsSinceScore_) tips += play.elapsed - jumpElapsed_;
  // Cleared once the tip's time has been added to both sides, so that one toss is charged to one
  // gap between plays. A toss followed by a play of another period is dropped uncharged.
  jumpElapsed_ = -1;
  if (std::any_of(play.lines.begin(), play.lines.end(), [](const std::string& l) { return Has(l, "tosses it up"); }))
    jumpElapsed_ = play.elapsed;
  // The checks run before the updates at the end of this method: they need `lastPlay_` to be the
  // play before, and the drought check needs the scoring times as they stood before this play's
  // own points.
  ReadClock(play);
  ReadLines(play);
  ReadBall(play);
  ReadShots(play);
  ReadAssists(play);
  ReadStoppages(play);
  ReadCounts(play);
  for (int side = 1; side <= 2; ++side)
    if (play.scoreAfter[static_cast<std::size_t>(side)] > play.scoreBefore[static_cast<std::size_t>(side)]) {
      // Points count from the end of the play that made them. A play starting at 1000 tenths and
      // taking 150 puts the side's last score at 1150.
      lastScoreElapsed_[static_cast<std::size_t>(side)] = play.elapsed + play.playTime;
      tipsSinceScore_[static_cast<std::size_t>(side)] = 0;
    }
  // A play without lines leaves `lastPlay_` alone, so comparisons with the line before reach back
  // over silent plays.
  if (!play.lines.empty()) lastPlay_ = play;
}

// The stumble is shown on the last play that had lines. A run that stopped before the game ended
// passes false and is not held to the end line.
void NarrationReader::EndGame(bool gameOver) {
  if (gameOver && !gameOverTold_) Fault(kNoGameOver, lastPlay_, "the last play of the game");
}

void NarrationReader::ReadClock(const ReadPlay& play) {
  // A period's missing end line shows only when a play of a later period arrives. This stands
  // before the return for silent plays, so a new period is noticed even if its first play tells
  // nothing.
  if (play.period > period_) {
    // `period_` is 0 until the first play, which has no period before it to account for.
    if (period_ >= 1 && endToldPeriod_ < period_) Fault(kUntoldPeriodEnd, lastPlay_, "the last play told in the period");
    period_ = play.period;
  }
  if (play.lines.empty()) return;
  if (endToldPeriod_ == play.period) Fault(kToldAfterPeriodEnd, play, "told after the period's end");

  // `end` equal to the number of lines means no end line was found; the loop stops at the first
  // one.
  std::size_t end = play.lines.size();
  for (std::size_t i = 0; i < play.lines.size() && end == play.lines.size(); ++i) {
    const std::string& line = play.lines[i];
    const bool gameOver = std::find(setup_.gameOverTexts.begin(), setup_.gameOverTexts.end(), line) != setup_.gameOverTexts.end();
    if (gameOver || std::find(setup_.periodEndTexts.begin(), setup_.periodEndTexts.end(), line) != setup_.periodEndTexts.end()) {
      end = i;
      endToldPeriod_ = play.period;
      gameOverTold_ = gameOverTold_ || gameOver;
    }
  }
  // A play whose first line ends the period told nothing of the seconds it took. An easy inbound
  // from the backcourt goes untold as a rule, and may take the last few seconds with it.
  const bool backcourtInbound = play.result == "IN-EZ" && play.clock <= 100;
  // The limits are in tenths: an end line standing first with 45 on the clock leaves 4.5 seconds
  // untold and is reported, with 30 it passes. The inbound exception reaches up to 10.0 seconds.
  if (end == 0 && play.clock > 30 && !backcourtInbound) Fault(kUntoldPeriodEnd, play, "the period's last seconds untold");
  // After the end line comes the summary of the period, never the play.
  for (std::size_t i = end + 1; i < play.lines.size(); ++i) {
    const std::string& line = play.lines[i];
    if (Has(line, "shot off") || Has(line, "take a shot") || Has(line, "dribbling out the clock") ||
        Has(line, "killing") || Has(line, "hold the ball") || IsDriveLine(line) || Has(line, " shoots") ||
        Has(line, "passes to")) {
      Fault(kToldAfterPeriodEnd, play, "\"" + line + "\" after the end line");
      // One report is enough for a play, however many of its lines follow the end line.
      break;
    }
  }
  // `end` goes along because the summary after the end line may give the score again without that
  // being a repetition.
  ReadScoreLines(play, end);
}

void NarrationReader::ReadScoreLines(const ReadPlay& play, std::size_t summaryFrom) {
  for (std::size_t i = 0; i < play.lines.size(); ++i) {
    std::string_view line = play.lines[i];
    // "Boston 50 Chicago 29": a name, a score, a name, a score, the leader first.
    const std::size_t firstDigit = line.find_first_of("0123456789");
    // At least one letter of a name and a blank must come before the first number.
    if (firstDigit == std::string_view::npos || firstDigit < 2 || line[firstDigit - 1] != ' ') continue;
    std::string_view rest = line.substr(firstDigit);
    const int first = TakeNumber(rest);
    if (first < 0 || rest.size() < 3 || rest[0] != ' ') continue;
    const std::size_t secondDigit = rest.find_first_of("0123456789");
    if (secondDigit == std::string_view::npos || rest[secondDigit - 1] != ' ') continue;
    // With no name between the numbers, as in "Boston 50 29", `secondDigit` is 1 and the unsigned
    // length wraps round to the rest of the text. The digits are then found in it and the line is
    // refused.
    if (rest.substr(1, secondDigit - 2).find_first_of("0123456789") != std::string_view::npos) continue;
    rest.remove_prefix(secondDigit);
    const int second = TakeNumber(rest);
    // Nothing may follow the second number, so a longer sentence that merely holds two numbers is
    // not read as a score.
    if (second < 0 || !rest.empty()) continue;
    const int high = std::max(first, second), low = std::min(first, second);
    // The line gives the leader first without saying which side that is, so the score before the
    // play decides. With 29 to 48 before it and 29 to 50 after, "Boston 50 Chicago 29" gives the
    // visitors the low figure, 29, and the home side 50, which matches the score after.
    const int visitor = play.scoreBefore[1] >= play.scoreBefore[2] ? high : low;
    const int home = visitor == high ? low : high;
    const bool scoreNow = (visitor == play.scoreBefore[1] && home == play.scoreBefore[2]) ||
                          (visitor == play.scoreAfter[1] && home == play.scoreAfter[2]);
    // A pair matching neither the score before nor the one after is passed over and does not
    // disturb the score last said.
    if (!scoreNow) continue;
    if (i < summaryFrom && visitor == saidVisitor_ && home == saidHome_)
      Fault(kScoreRepeated, play, "\"" + std::string(line) + "\" said before with nothing scored since");
    // Remembered for summary lines too, so a score given at the end of a period counts as said
    // when the next one opens.
    saidVisitor_ = visitor;
    saidHome_ = home;
  }
}

void NarrationReader::ReadLines(const ReadPlay& play) {
  const std::vector<std::string>& lines = play.lines;
  const std::size_t count = lines.size();
  // These point into `play.players` and hold only for this call. `court` has the men of both
  // sides, `rostered` the bench as well.
  std::vector<const ReadPlayer*> court, offense, rostered;
  for (const ReadPlayer& p : play.players) {
    rostered.push_back(&p);
    if (!p.onCourt) continue;
    court.push_back(&p);
    if (p.side == play.offense) offense.push_back(&p);
  }
  const auto namesAnybody = [&court](std::string_view line) {
    return std::any_of(court.begin(), court.end(), [line](const ReadPlayer* p) { return Names(line, *p); });
  };

  bool offensiveFoul = false;
  // Found out in a pass of its own, because the lines that come before the foul line are judged by
  // it too.
  for (const std::string& line : lines) offensiveFoul = offensiveFoul || Has(line, "offensive foul");
  int awards = 0;
  bool shotTold = false;
  // Starts with the closing line of the play before, so a repetition across two plays is caught.
  std::string before = lastPlay_.lines.empty() ? std::string() : lastPlay_.lines.back();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    const int code = i < play.codes.size() ? play.codes[i] : 0;

    if (line.starts_with("called for the offensive foul")) {
      // Walks back to the nearest line that names somebody on the court; that is the man a
      // listener takes "called for" to mean.
      std::size_t named = i;
      while (named > 0 && !namesAnybody(lines[named - 1])) --named;
      // The box tells who fouled: the first man of the offense on the court whose personal fouls
      // rose in this play.
      const auto fouler = std::find_if(offense.begin(), offense.end(), [](const ReadPlayer* p) {
        return p->after.PersonalFouls > p->before.PersonalFouls;
      });
      bool foulerAlone = false;
      if (fouler == offense.end()) Fault(kUnnamedOffensiveFoul, play, "nobody of the offense charged with it");
      else if (named > 0) {
        const std::string& told = lines[named - 1];
        // A defender of the same name is no other name.
        foulerAlone = Names(told, **fouler) && std::none_of(court.begin(), court.end(), [&](const ReadPlayer* p) {
                        return p->shortName != (*fouler)->shortName && Names(told, *p);
                      });
      }
      // Also reached when no earlier line of the play names anybody, since `foulerAlone` is then
      // still false.
      if (!foulerAlone && fouler != offense.end())
        Fault(kUnnamedOffensiveFoul, play, "\"" + line + "\" after a line not naming " + (*fouler)->shortName);
    }

    if (line.ends_with(" gets the foul!") || Has(line, " draws his ")) {
      for (const ReadPlayer* p : court)
        if (p->after.PersonalFouls > p->before.PersonalFouls && line.starts_with(p->shortName + " "))
          Fault(kFoulerDrawsFoul, play, "\"" + line + "\" of the fouler");
    }

    if (Has(line, "waving the shot off") || Has(line, "shot is being waved off")) {
      // Pauses between the shot and the whistle are stepped over to find the line that told the
      // shot.
      std::size_t shot = i;
      while (shot > 0 && IsPause(lines[shot - 1])) --shot;
      if (shot > 0 && IsMissLine(lines[shot - 1], play.codes[shot - 1])) Fault(kMissWavedOff, play, "a miss waved off");
    }

    for (const ReadPlayer* p : rostered)
      if (WrongArticleBefore(line, p->shortName) || (!p->lastName.empty() && p->lastName != p->shortName &&
                                                      p->shortName.find(',') != std::string::npos &&
                                                      WrongArticleBefore(line, p->lastName))) {
        Fault(kArticleBeforeName, play, "\"" + line + "\"");
        break;
      }

    // A line said twice: the play before may have ended on it; a pause between them is no other line.
    if (!IsPause(line)) {
      // When two men on the court share a short name, the same line twice may speak of each in
      // turn, so it is let pass.
      bool twins = false;
      for (std::size_t a = 0; a < court.size(); ++a)
        for (std::size_t b = a + 1; b < court.size(); ++b)
          twins = twins || (court[a]->shortName == court[b]->shortName && FindWord(line, court[a]->shortName) != std::string::npos);
      // Catches a line that repeats the tail of the one before: "Pryce shoots" followed by
      // "shoots". The blank in front keeps the match to whole words.
      const bool echoed = i > 0 && before.size() > line.size() && before.ends_with(" " + line);
      if (!twins && (line == before || echoed)) Fault(kLineRepeated, play, "\"" + line + "\" again");
      before = line;
    }

    for (const ReadPlayer* p : rostered) {
      // Only players whose short name carries an initial after a comma, as "Ellis,H", can be
      // called by a mixed form.
      if (p->lastName.empty() || p->shortName.find(',') == std::string::npos || Has(line, " is coached by ")) continue;
      // If another player's short name is the bare surname itself, the line may well mean him, so
      // it is not held against this one.
      const bool bareName = std::any_of(play.players.begin(), play.players.end(),
                                        [p](const ReadPlayer& q) { return q.shortName == p->lastName; });
      if (!bareName && HasBareWord(line, p->lastName)) {
        Fault(kNameFormsMixed, play, "\"" + line + "\" calls " + p->shortName + " " + p->lastName);
        break;
      }
    }

    // Compares with exactly 2, so a third award line adds no second report.
    if (AwardLine(line) && ++awards == 2) Fault(kTwoAwards, play, line);
    // An offensive foul may tell the shot its charge ended in, but the play goes on from there:
    // no drive after the shot.
    if (offensiveFoul && shotTold && (Has(line, "drives") || Has(line, "takes it to the hoop")))
      Fault(kShotInOffensiveFoul, play, line);
    // Set after the drive check above, so a single line that tells both the drive and the shot
    // does not accuse itself.
    if (offensiveFoul && (code == kMadeTwo || code == kMadeThree || code == kMiss || Has(line, "lays it up")))
      shotTold = true;
    if (i + 1 == count && Has(line, "pick and roll with ")) Fault(kPartnerNeverReached, play, line);
    for (std::size_t a = 0; a < court.size(); ++a) {
      bool shared = false;
      for (std::size_t b = 0; b < court.size(); ++b)
        shared = shared || (a != b && court[a]->lastName == court[b]->lastName);
      // A coach is named by his own name.
      if (shared && court[a]->shortName != court[a]->lastName && !Has(line, " is coached by ") &&
          HasBareWord(line, court[a]->lastName)) {
        Fault(kAmbiguousSurname, play, line);
        break;
      }
    }
    for (std::size_t a = 0; a < court.size(); ++a) {
      bool twinned = false;  // his record and another's on the court give that bare surname alone
      for (std::size_t b = 0; b < court.size(); ++b)
        twinned = twinned || (a != b && court[a]->lastName == court[b]->lastName && court[b]->shortName == court[b]->lastName);
      // Unlike the check before it, this one takes a man whose own short name is the bare surname,
      // so the narration has no clearer name to use.
      if (twinned && court[a]->shortName == court[a]->lastName && !Has(line, " is coached by ") &&
          HasBareWord(line, court[a]->lastName)) {
        Fault(kBareNamesakes, play, line);
        break;
      }
    }
    if (const std::size_t at = line.find(" sets a screen"); at != std::string::npos) {
      const std::string_view lead = std::string_view(line).substr(0, at);
      std::vector<std::size_t> starts;
      for (const ReadPlayer* p : court)
        if (const std::size_t found = FindWord(lead, p->shortName);
            found != std::string_view::npos && std::find(starts.begin(), starts.end(), found) == starts.end())
          starts.push_back(found);
      if (starts.size() >= 2) Fault(kTwoNamesBeforeScreen, play, line);
    }
    for (const ReadPlayer* p : court)
      if (p->shortName.find(',') != std::string::npos && Has(line, p->firstName + " " + p->shortName)) {
        Fault(kFirstNameBeforeShortName, play, line);
        break;
      }
    // For the first line of a play this is the closing line of the last play that had any.
    const std::string& lineBefore = i > 0 ? lines[i - 1] : (lastPlay_.lines.empty() ? std::string() : lastPlay_.lines.back());
    if (Has(line, " will jump") && Has(lineBefore, " will jump")) Fault(kTwoJumpAnnouncements, play, line);
    if (AnBeforeNumber(line)) Fault(kAWithVowelNumber, play, line);
    if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) Fault(kTrailingBlank, play, "\"" + line + "\"");
  }

  if (count > 0 && IsDriveLine(lines.back())) Fault(kDriveWithoutResult, play, "the play ends on the drive");
}

void NarrationReader::ReadCounts(const ReadPlay& play) {
  for (std::size_t i = 0; i < play.lines.size(); ++i) {
    const std::string& line = play.lines[i];
    const int code = i < play.codes.size() ? play.codes[i] : 0;
    // A negative result means the line carries no count to check.
    const int said = CountIn(line);
    if (said < 0) continue;
    // The figure of a scoring line is the scorer's points; the others count what the line tells.
    const auto stat = [code](const StatLine& l) {
      if (code == kMadeFreeThrow || code == kMadeTwo || code == kMadeThree) return l.Points();
      if (code == kSteal) return static_cast<int>(l.Steals);
      if (code == kBlock) return static_cast<int>(l.Blocks);
      return static_cast<int>(l.Rebounds);
    };
    // The filter is needed because `stat` falls back to rebounds for any code it does not know.
    if (code != kMadeFreeThrow && code != kMadeTwo && code != kMadeThree && code != kSteal && code != kBlock &&
        code != kRebound)
      continue;
    bool kept = false;
    // A count is good if some player passed through it in this play. From 10 to 12 points, "11"
    // and "12" are accepted, "10" and "13" are not. The player is not matched by name.
    for (const ReadPlayer& p : play.players) kept = kept || (stat(p.before) < said && said <= stat(p.after));
    if (!kept) Fault(kCountTakenBack, play, "\"" + line + "\": the box keeps no such count");
  }

  // The threes of a player or a team: "5 threes for Upton", "Chicago is 5 for 10 from three".
  // Each team and each player of the name (two teams may each have an Upton) is a reading.
  const auto threesOf = [&play](std::string_view who) {
    std::vector<std::pair<int, int>> readings;  // made, tried
    for (int side = 1; side <= 2; ++side) {
      std::pair<int, int> team{};
      for (const ReadPlayer& p : play.players) {
        if (p.side != side) continue;
        // The team's figures add up everyone on its list, on the court or not, as they stand after
        // the play.
        team.first += p.after.ThreesMade;
        team.second += p.after.ThreesAttempted;
        if (p.shortName == who) readings.emplace_back(p.after.ThreesMade, p.after.ThreesAttempted);
      }
      if (who == play.cities[static_cast<std::size_t>(side)]) readings.push_back(team);
    }
    return readings;
  };
  for (const std::string& line : play.lines) {
    const std::string_view text = line.ends_with('!') ? std::string_view(line).substr(0, line.size() - 1) : std::string_view(line);
    if (const std::size_t at = text.find(" threes for "); at != std::string_view::npos) {
      std::string_view number = text.substr(0, at);
      const int said = TakeNumber(number);
      // 12 is the length of " threes for "; what follows must be the whole name.
      const auto readings = threesOf(text.substr(at + 12));
      // A name that is no player's and no city's gives no readings and is not judged. Where
      // several share it, one fitting reading is enough.
      if (said >= 0 && number.empty() && !readings.empty() &&
          std::none_of(readings.begin(), readings.end(), [said](const auto& r) { return r.first == said; }))
        Fault(kCountTakenBack, play, "\"" + line + "\": the box has " + std::to_string(readings.front().first));
    }
    if (const std::size_t at = text.find(" is "); at != std::string_view::npos) {
      std::string_view rest = text.substr(at + 4);
      const int made = TakeNumber(rest);
      if (made < 0 || !rest.starts_with(" for ")) continue;
      rest.remove_prefix(5);
      const int tried = TakeNumber(rest);
      // "Chicago is 5 for 10 from three" leaves " from three" here. Other endings are about some
      // other figure and are skipped.
      if (tried < 0 || !(rest == " from three" || rest == " on threes" || rest == " on three attempts")) continue;
      const auto readings = threesOf(text.substr(0, at));
      if (!readings.empty() && std::none_of(readings.begin(), readings.end(), [&](const auto& r) {
            return r.first == made && r.second == tried;
          }))
        Fault(kCountTakenBack, play, "\"" + line + "\": the box has " + std::to_string(readings.front().first) +
                                         " for " + std::to_string(readings.front().second));
    }
  }

  // A drought remark: the side with the ball, from its last points to this play.
  for (const std::string& line : play.lines) {
    if (!IsDroughtLine(line)) continue;
    const int said = ClockSecondsIn(line);
    for (int side = 1; side <= 2; ++side) {
      const std::string& city = play.cities[static_cast<std::size_t>(side)];
      // A line is tied to a side by its city. A side that has not scored yet has 0 as its last
      // score, so its drought runs from the start of the game.
      if (said < 0 || city.empty() || FindWord(line, city) == std::string_view::npos) continue;
      // The drought counts the plays' time: a jump ball's tip is left out.
      const int tenths = play.elapsed - lastScoreElapsed_[static_cast<std::size_t>(side)] -
                         tipsSinceScore_[static_cast<std::size_t>(side)];
      // Rounds tenths to the nearest second, a half going down: 1775 gives 17799 / 100 = 177, and
      // 1776 gives 178. The line may still differ by one second either way.
      const int seconds = (10 * tenths + 49) / 100;
      if (std::abs(said - seconds) > 1)
        Fault(kDroughtMiscounted, play, "\"" + line + "\": the last points came " + std::to_string(seconds) + " s before");
    }
  }
}

// Call once per play with the same `box`, zeroed at the start of the game: it is overwritten here,
// so a second call for one play would find nothing changed.
ReadPlay TakePlay(const Session& s, BoxLines& box) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  ReadPlay play;
  play.period = g.Period;
  play.clock = g.GameClock;
  const int regulation = rules.MinutesPerPeriod * 600;
  // An overtime counts as at least one minute, even if the rules give it none.
  const int overtime = std::max(600, rules.OvertimeMinutes * 600);
  // With four periods of 12 minutes, a play in the second at 4325 tenths has 7200 from the first
  // and 7200 - 4325 = 2875 from its own, 10075 in all.
  for (int period = 1; period < g.Period; ++period) play.elapsed += period <= rules.PeriodsPerGame ? regulation : overtime;
  play.elapsed += (g.Period <= rules.PeriodsPerGame ? regulation : overtime) - g.GameClock;
  const std::string_view kind = g.PlayKind.view();
  const bool freeThrow = kind.starts_with("SHOOT") || g.GameState.view().starts_with("FREETHROW");
  play.playTime = freeThrow ? 0 : std::max(0, static_cast<int>(g.PlayTime));
  // The side that had the ball when the play began: the game has handed the ball on by now when
  // the play ended in a change of possession.
  const int began = g.Play.PreviousOffenseSide;
  play.offense = began == 1 || began == 2 ? began : g.OffenseSide;
  play.result = std::string(g.ResultCode.view());
  play.kind = std::string(g.PlayKind.view());
  const PlayByPlayBuffer& lines = g.Lines;
  // The buffer counts its lines from 1, while `play.lines` and `play.codes` run side by side from
  // 0.
  for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) {
    play.lines.push_back(lines.Text(i));
    play.codes.push_back(lines.LineEventCodes[static_cast<std::size_t>(i)]);
  }
  for (int side = 1; side <= 2; ++side) {
    const auto sd = static_cast<std::size_t>(side);
    play.cities[sd] = Trim(SideTeam(s, side).City);
    play.scoreAfter[sd] = g.Side(side).GameScores;
    std::vector<int> court;
    for (int position = 1; position <= 5; ++position) court.push_back(OnCourt(s, side, position));
    // Slots run from 1 to 30, which is why `BoxLines` has 31 places and leaves the first unused.
    for (int slot = 1; slot <= 30; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const PlayerRecord& record = SidePlayer(s, side, slot);
      ReadPlayer p;
      p.side = side;
      p.shortName = Trim(record.ShortName);
      p.firstName = Trim(record.FirstName);
      p.calledByFirstName = record.UseFirstNameInPbp == 1;
      p.lastName = Trim(record.LastName);
      p.onCourt = std::find(court.begin(), court.end(), slot) != court.end();
      p.before = box[sd][static_cast<std::size_t>(slot)];
      p.after = record.Stats[2];
      box[sd][static_cast<std::size_t>(slot)] = p.after;
      // The score before the play is added up from the players' earlier points, because the game's
      // own score already includes this play.
      play.scoreBefore[sd] += p.before.Points();
      play.players.push_back(std::move(p));
    }
  }
  return play;
}

// Every game starts with an empty box. The callback holds `box` and `reader` by reference, and
// both outlast the call to `Play` that uses it.
HeadlessGameResult PlayAndRead(HeadlessGames& games, unsigned seed, NarrationReader& reader) {
  BoxLines box{};
  HeadlessGameOptions options;
  options.eachPlay = [&](Session& s) { reader.Read(TakePlay(s, box)); };
  HeadlessGameResult result = games.Play(seed, options);
  reader.EndGame(result.exit == DriverExit::GameOver);
  return result;
}

}  // namespace zo::test
