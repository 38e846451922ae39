// The narration reader's reading of the ball: who has it from line to line and from one play to
// the next, the shots and their results, the assists, the clock run out and the stoppages.
#include <algorithm>
#include <string>

#include "support/NarrationReading.h"
#include "support/NarrationReadingText.h"

namespace zo::test {

using namespace reading;

namespace {

struct PlayPlayers {
  std::vector<const ReadPlayer*> court, offense;
};

PlayPlayers PlayersOf(const ReadPlay& play) {
  PlayPlayers players;
  for (const ReadPlayer& p : play.players) {
    if (!p.onCourt) continue;
    players.court.push_back(&p);
    if (p.side == play.offense) players.offense.push_back(&p);
  }
  return players;
}

const ReadPlayer* Called(const std::vector<const ReadPlayer*>& among, std::string_view shortName) {
  if (shortName.empty()) return nullptr;
  const auto found = std::find_if(among.begin(), among.end(), [shortName](const ReadPlayer* p) { return p->shortName == shortName; });
  return found == among.end() ? nullptr : *found;
}

// The side a clock-killing line speaks of: its player's, or its city's; 0 when it names neither.
int SideOfLine(const ReadPlay& play, std::string_view line, const PlayPlayers& players) {
  // A name both sides have is the offense's: it has the ball.
  if (LeadingPlayer(line, players.offense) != nullptr) return play.offense;
  if (const ReadPlayer* p = LeadingPlayer(line, players.court)) return p->side;
  for (int side = 1; side <= 2; ++side) {
    const std::string& city = play.cities[static_cast<std::size_t>(side)];
    if (!city.empty() && line.starts_with(city + " ")) return side;
  }
  return 0;
}

// A play that ends with the ball still live in the hands of the side that had it: the next play
// goes on from the man the lines left it with.
bool BallStaysLive(const ReadPlay& play) {
  return play.result == "PASS" || play.result == "MOVE-UP" || play.result == "HOLD BALL";
}

}  // namespace

void NarrationReader::ReadBall(const ReadPlay& play) {
  const PlayPlayers players = PlayersOf(play);
  const bool goesOn = BallStaysLive(lastPlay_) && play.offense == holderSide_ && play.period == lastPlay_.period;
  const ReadPlayer* holder = goesOn ? Called(players.offense, holder_) : nullptr;
  const ReadPlayer* const carried = holder;
  if (!goesOn) dribbler_.clear();
  const auto untold = [&](const std::string& line) {
    std::string what = "\"" + line + "\" after " + holder->shortName + " had the ball";
    if (holder == carried) what += " (the play before: " + lastPlay_.result + ")";
    Fault(kUntoldPass, play, what);
  };
  bool named = false;  // a line before names a player
  bool killing = false;  // the line before tells the clock run down with the ball in one man's hands

  for (std::size_t i = 0; i < play.lines.size(); ++i) {
    const std::string& line = play.lines[i];
    const int code = i < play.codes.size() ? play.codes[i] : 0;
    const ReadPlayer* receiver = ReceiverOf(line, players.offense);
    if (receiver != nullptr && !named && (line.starts_with("he ") || line.starts_with("and he ")))
      Fault(kPasserUnnamed, play, "\"" + line + "\" with nobody named before");

    // The ball goes from one man to another: a pass is told, or the ball was loose, or a pause let
    // it go round (not while the clock runs down in one man's hands).
    if ((IsPause(line) && !killing) || BallLoose(line) || PassedToSomebody(line)) {
      holder = nullptr;
      if (!IsPause(line)) dribbler_.clear();
    } else if (receiver != nullptr) {
      const ReadPlayer* passer = LeadingPlayer(line, players.offense);
      if (passer != nullptr && passer != receiver && holder != nullptr && passer->shortName != holder->shortName) untold(line);
      holder = receiver;
      dribbler_.clear();
    } else if (const ReadPlayer* holds = HolderOf(line, players.offense)) {
      if (holder != nullptr && holder->shortName != holds->shortName) untold(line);
      holder = holds;
    }
    if (code == kMadeTwo || code == kMadeThree || code == kMiss) holder = nullptr;
    if (!IsPause(line)) killing = IsClockKilling(line) && LeadingPlayer(line, players.offense) != nullptr;
    if (IsClockKilling(line)) ReadClockKilling(play, line);
    named = named || std::any_of(players.court.begin(), players.court.end(), [&line](const ReadPlayer* p) { return Names(line, *p); });
  }
  holder_ = holder != nullptr ? holder->shortName : std::string();
  holderSide_ = play.offense;
}

void NarrationReader::ReadClockKilling(const ReadPlay& play, const std::string& line) {
  const PlayPlayers players = PlayersOf(play);
  const int side = SideOfLine(play, line, players);
  if (side >= 1 && play.scoreBefore[static_cast<std::size_t>(side)] < play.scoreBefore[static_cast<std::size_t>(3 - side)])
    Fault(kDribblingOutBehind, play, "\"" + line + "\" behind");
  const ReadPlayer* p = LeadingPlayer(line, players.offense);
  if (p == nullptr) p = LeadingPlayer(line, players.court);
  if (p == nullptr) return;
  if (!dribbler_.empty() && dribblerSide_ == p->side && dribbler_ != p->shortName)
    Fault(kDribblersInTurn, play, "\"" + line + "\" after " + dribbler_);
  dribbler_ = p->shortName;
  dribblerSide_ = p->side;
}

void NarrationReader::ReadShots(const ReadPlay& play) {
  bool inTheAir = false, shotTold = false;
  for (std::size_t i = 0; i < play.lines.size(); ++i) {
    const std::string& line = play.lines[i];
    const int code = i < play.codes.size() ? play.codes[i] : 0;
    if (code == kMadeTwo || code == kMadeThree) shotTold = true;
    if (IsShotLine(line)) {
      if (inTheAir) Fault(kShotToldTwice, play, "\"" + line + "\" before the shot before came down");
      inTheAir = shotTold = true;
    }
    if (EndsShot(line, code) || BallLoose(line)) inTheAir = false;
  }
  for (const ReadPlayer& p : play.players)
    if (p.after.FieldGoalsMade > p.before.FieldGoalsMade && !shotTold)
      Fault(kBasketUntold, play, "a basket of " + p.shortName + " with no shot told");
}

void NarrationReader::ReadAssists(const ReadPlay& play) {
  const std::vector<std::string>& lines = play.lines;
  const bool pickAndRoll = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return Has(l, "pick and roll with "); });
  for (const ReadPlayer& p : play.players) {
    if (p.after.Assists <= p.before.Assists) continue;
    if (std::none_of(lines.begin(), lines.end(), [&p](const std::string& line) { return Names(line, p); })) {
      Fault(kAssistToUnnamed, play, "the assist goes to " + p.shortName);
      continue;
    }
    const bool inThePlay = std::any_of(lines.begin(), lines.end(), [&p](const std::string& line) {
      return !line.ends_with(" with the assist") && Names(line, p);
    });
    if (pickAndRoll && !inThePlay) Fault(kAssistBesidePickAndRoll, play, "the assist goes to " + p.shortName);
  }
}

void NarrationReader::ReadStoppages(const ReadPlay& play) {
  if (play.period != hurtPeriod_) hurtInPeriod_.clear();
  hurtPeriod_ = play.period;
  const std::vector<std::string>& lines = play.lines;
  if (std::find(lines.begin(), lines.end(), "Injury timeout") == lines.end()) return;
  for (const std::string& line : lines) {
    const std::string name(HurtName(line));
    if (name.empty()) continue;
    if (std::find(hurtInPeriod_.begin(), hurtInPeriod_.end(), name) != hurtInPeriod_.end())
      Fault(kHurtAgain, play, name + " hurt again in the period");
    else hurtInPeriod_.push_back(name);
    break;
  }
}

}  // namespace zo::test
