// The passes the describers leave untold, worded when a play is presented: a line that shows an
// offensive player with the ball, or doing something with it, right after the lines showed a
// team-mate with it becomes the pass to him. The man a play leaves with a live ball is kept for
// the next play of his side.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "narration/LineFinishing.h"
#include "narration/NarrationContext.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

enum class Shows { Nothing, Holding, Bringing, Acting, ShotWithThe };

// What the words after a player's name say of him and the ball. `whole`: only when they are all
// the rest of the line.
struct BallWords {
  std::string_view text;
  Shows shows;
  bool whole;
};

constexpr BallWords kBallWords[] = {
    // Where he holds it.
    {" with the ball outside", Shows::Holding, true}, {" with the ball", Shows::Holding, true},
    {" with the ball ", Shows::Holding, false}, {" with it", Shows::Holding, true}, {" with it ", Shows::Holding, false},
    {" outside", Shows::Holding, true}, {" on the perimeter", Shows::Holding, true}, {" top of the key", Shows::Holding, true},
    {" on the wing", Shows::Holding, true}, {" in the corner", Shows::Holding, true}, {" at the foul line", Shows::Holding, true},
    {" beyond the arc", Shows::Holding, true}, {" in the lane", Shows::Holding, true}, {" in the low post", Shows::Holding, true},
    {" on the baseline", Shows::Holding, true}, {" deep in the corner", Shows::Holding, true}, {" in the paint", Shows::Holding, true},
    {" foul line extended", Shows::Holding, true}, {" under the hoop", Shows::Holding, true}, {" at halfcourt", Shows::Holding, true},
    {" inside", Shows::Holding, true}, {" way outside", Shows::Holding, true}, {" downtown", Shows::Holding, true},
    // Bringing it up.
    {" brings it up", Shows::Bringing, true}, {" brings the ball up", Shows::Bringing, true},
    {" bringing it up", Shows::Bringing, true}, {" bringing the ball up", Shows::Bringing, true},
    {" takes it into the frontcourt", Shows::Bringing, true}, {" dribbles into the frontcourt", Shows::Bringing, true},
    {" brings the ball up for ", Shows::Bringing, false},
    // What he does with it: a shot, a drive, a pass, the clock run down in his hands.
    {" shoots", Shows::Acting, false}, {" fires", Shows::Acting, false}, {" drives", Shows::Acting, false},
    {" lays it up", Shows::Acting, false}, {" dunks", Shows::Acting, false}, {" pulls up", Shows::Acting, false},
    {" takes it to the hoop", Shows::Acting, false}, {" ball fakes", Shows::Acting, false}, {" pump fakes", Shows::Acting, false},
    {" powers to", Shows::Acting, false}, {" strong move", Shows::Acting, false}, {" settles for", Shows::Acting, false},
    {" steps back", Shows::Acting, false}, {" hits the three", Shows::Acting, false}, {" hits another three", Shows::Acting, false},
    {" throws it up", Shows::Acting, false}, {" reverse layup", Shows::Acting, false},
    {" is dribbling out the clock", Shows::Acting, false}, {" passes", Shows::Acting, false}, {" dishes", Shows::Acting, false},
    {" gives", Shows::Acting, false}, {" swings", Shows::Acting, false}, {" bounces it", Shows::Acting, false},
    {" sends it", Shows::Acting, false}, {" kicks it", Shows::Acting, false}, {" lobs it", Shows::Acting, false},
    {" looking to pass", Shows::Acting, false}, {" posting up", Shows::Acting, false}, {" puts it back up", Shows::Acting, false},
    {" tips it in", Shows::Acting, false},
    // A shot "with the ...": "Keller with the jump shot" after a team-mate had it is "to Keller for
    // the jump shot".
    {" with the jump shot", Shows::ShotWithThe, false}, {" with the short jump shot", Shows::ShotWithThe, false},
    {" with the layup", Shows::ShotWithThe, false}, {" with the deep jump shot", Shows::ShotWithThe, false},
    {" with the long three", Shows::ShotWithThe, false}, {" with the corner three", Shows::ShotWithThe, false},
};

// After these the ball may be anybody's (a loose ball, a steal, a block, a rebound) or a
// team-mate's whom the line does not name.
constexpr std::string_view kBallLoose[] = {
    "rebound",     "stolen",      "steal",        "takes it away", "loose",        "tipped",        "knocked",
    "deflect",     "scramble",    "jump ball",    " will jump",    "controls the jump", "tosses it up", "got it back",
    "recovers",    "comes up with", "came up with", "lost it",     "block",        "air mail"};
constexpr std::string_view kPassedOn[] = {"kicks it back out", "kicks it out", "passes it back out", "outlet pass", "inbounds it",
                                          "gets it out"};

constexpr int kMadeTwo = 2, kMadeThree = 3, kMiss = 220;

// The words by the letter after their blank: a line's words are held against the few that start
// alike (this runs for most lines of every play).
const std::array<std::vector<const BallWords*>, 26>& WordsByLetter() {
  static const auto table = [] {
    std::array<std::vector<const BallWords*>, 26> byLetter;
    for (const BallWords& words : kBallWords) byLetter[static_cast<std::size_t>(words.text[1] - 'a')].push_back(&words);
    return byLetter;
  }();
  return table;
}

Shows WhatItShows(std::string_view rest) {
  if (rest.size() < 2 || rest[0] != ' ' || rest[1] < 'a' || rest[1] > 'z') return Shows::Nothing;
  for (const BallWords* words : WordsByLetter()[static_cast<std::size_t>(rest[1] - 'a')]) {
    const std::string_view text = words->text;
    // The last letters first: most words of the letter differ there.
    if (words->whole ? rest.size() != text.size() : rest.size() < text.size()) continue;
    if (rest[text.size() - 1] == text.back() && rest.starts_with(text)) return words->shows;
  }
  return Shows::Nothing;
}

bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The name stands at `at` as a whole name: not the start of a longer word, nor the surname of a
// short name with an initial ("Ellis" of "Ellis,H"; "Keller, who" is Keller).
bool NamedAt(std::string_view line, std::size_t at, std::string_view name) {
  const std::size_t end = at + name.size();
  if (line.substr(at, name.size()) != name) return false;
  if (end == line.size()) return true;
  const bool initial = line[end] == ',' && end + 1 < line.size() && line[end + 1] >= 'A' && line[end + 1] <= 'Z';
  return !IsLetter(line[end]) && !initial;
}

bool IsPause(std::string_view line) { return !line.empty() && line.find_first_not_of('.') == std::string_view::npos; }

bool LeavesBallLoose(std::string_view line) {
  for (std::string_view words : kBallLoose)
    if (line.find(words) != std::string_view::npos) return true;
  // "kicks it out to Keller" names whom it goes to.
  for (std::string_view words : kPassedOn)
    if (line.find(words) != std::string_view::npos) return line.find(" to ") == std::string_view::npos;
  return false;
}

// The names of the five with the ball in a play's lines (each by his court position's index 0..4;
// -1 for nobody), and who the lines show with it.
class BallHolders {
 public:
  struct Named {
    int who;             // which of the five (-1: none of them)
    std::size_t length;  // the length of his name in the line
  };
  struct Holder {
    int who;
    int line;  // where the lines showed him with it (0: the play before)
  };

  // `keptSlot`: the man the play before left with the ball (0: nobody).
  BallHolders(Session& s, int side, int keptSlot) : lines_(s.game.Lines), side_(side) {
    for (int position = 1; position <= 5; ++position) {
      const int slot = OnCourt(s, side_, position);
      if (slot <= 0 || slot > 30) continue;
      const auto k = static_cast<std::size_t>(position - 1);
      slots_[k] = slot;
      const PlayerRecord& p = SidePlayer(s, side_, slot);
      players_[k] = &p;
      shortInitials_[k] = p.ShortName[0];  // '\0' when empty
      firstInitials_[k] = p.FirstName[0];
    }
    kept_ = WhoOfSlot(keptSlot);
    holderBeforeAsked_ = {kept_, 0};
  }

  int Side() const { return side_; }
  // Which of the five the play before left with the ball (-1: none of them).
  int Kept() const { return kept_; }
  int SlotOf(int who) const { return who >= 0 ? slots_[static_cast<std::size_t>(who)] : 0; }
  // Two of the five called alike are one name to the lines: no pass is told between them.
  bool SameName(int a, int b) {
    return a == b || (a >= 0 && b >= 0 && ShortName(static_cast<std::size_t>(a)) == ShortName(static_cast<std::size_t>(b)));
  }

  // The one of the five whose name opens the line.
  Named StartingName(std::string_view line) { return NameAt(line, 0); }

  // The one of the five a pass of the line goes to ("passes to Keller", "to Keller, who passes to
  // Upton": Upton).
  Named Receiver(std::string_view line) {
    Named found{-1, 0};
    for (std::size_t to = line.find("to "); to != std::string_view::npos; to = line.find("to ", to + 1)) {
      if (to != 0 && line[to - 1] != ' ') continue;
      if (const Named named = NameAt(line, to + 3); named.who >= 0) found = named;
    }
    return found;
  }

  // Who the lines before line `i` last showed with the ball: the receiver of a pass or the man
  // of a line that shows him with it; the kept man before the play's first line. Nobody after a
  // shot's result or a pause (unless the clock runs down in one man's hands through the pause).
  // Whether a loose ball came between is left to `LooseFrom`. Asked for lines in their order: the
  // look-back stops at the line asked for before, whose answer holds if no line since tells.
  Holder HolderBefore(int i) {
    Holder holder = holderBeforeAsked_;
    for (int j = i - 1; j >= asked_; --j)
      if (const std::optional<Holder> shown = HolderShownBy(j)) {
        holder = *shown;
        break;
      }
    asked_ = i;
    holderBeforeAsked_ = holder;
    return holder;
  }

  // A line of `from` .. `to` - 1 leaves the ball loose (looked at only when the man shown with
  // it is another than the one the lines had it with before).
  bool LooseFrom(int from, int to) const {
    for (int j = from < 1 ? 1 : from; j < to; ++j)
      if (LeavesBallLoose(lines_.PlayByPlayLines[static_cast<std::size_t>(j)])) return true;
    return false;
  }

 private:
  std::string_view Text(int i) const { return lines_.PlayByPlayLines[static_cast<std::size_t>(i)]; }
  // The trimmed names, trimmed when first asked for (a record's name starts with its first
  // letter or a blank, so most lines pass a name over on its first letter).
  std::string_view ShortName(std::size_t k) {
    if (shortNames_[k].empty() && players_[k] != nullptr) shortNames_[k] = TrimPaddedView(players_[k]->ShortName);
    return shortNames_[k];
  }
  std::string_view FirstName(std::size_t k) {
    if (firstNames_[k].empty() && players_[k] != nullptr) firstNames_[k] = TrimPaddedView(players_[k]->FirstName);
    return firstNames_[k];
  }
  // One of the five named at `at` in the line: his short name, his first name where the plays
  // call him by it, or his first name and surname.
  Named NameAt(std::string_view line, std::size_t at) {
    const char first = at < line.size() ? line[at] : '\0';
    if (first < 'A' || first > 'Z') return {-1, 0};
    for (std::size_t k = 0; k < 5; ++k) {
      if (shortInitials_[k] == first || shortInitials_[k] == ' ') {
        const std::string_view name = ShortName(k);
        if (!name.empty() && NamedAt(line, at, name)) return {static_cast<int>(k), name.size()};
      }
      if (firstInitials_[k] != first && firstInitials_[k] != ' ') continue;
      const PlayerRecord* p = players_[k];
      const std::string_view given = FirstName(k);
      if (given.empty() || line.substr(at, given.size()) != given) continue;
      const std::size_t after = at + given.size();
      if (after + 1 < line.size() && line[after] == ' ') {
        const std::string_view surname = SurnameAfterFirstName(*p);
        if (!surname.empty() && NamedAt(line, after + 1, surname)) return {static_cast<int>(k), given.size() + 1 + surname.size()};
      }
      if (p->UseFirstNameInPbp == 1 && NamedAt(line, at, given)) return {static_cast<int>(k), given.size()};
    }
    return {-1, 0};
  }

  // Who line `j` shows with the ball, or nobody (a shot's result, a pause); no answer when the
  // line tells nothing of the ball.
  std::optional<Holder> HolderShownBy(int j) {
    const std::string_view line = Text(j);
    if (line.empty()) return std::nullopt;
    if (ResultOfShot(j)) return Holder{-1, 0};
    if (IsPause(line)) return ClockRunsDownBefore(j) ? std::nullopt : std::optional<Holder>(Holder{-1, 0});
    // A man shown holding the ball, bringing it up or shooting it passes it to nobody: only the
    // other lines are looked through for a pass.
    const Named named = StartingName(line);
    const Shows what = named.who >= 0 ? WhatItShows(line.substr(named.length)) : Shows::Nothing;
    if (what != Shows::Nothing && what != Shows::Acting) return Holder{named.who, j};
    if (const Named receiver = Receiver(line); receiver.who >= 0) return Holder{receiver.who, j};
    if (what == Shows::Acting) return Holder{named.who, j};
    return std::nullopt;
  }

  int WhoOfSlot(int slot) const {
    if (slot <= 0) return -1;
    for (std::size_t k = 0; k < 5; ++k)
      if (slots_[k] == slot) return static_cast<int>(k);
    return -1;
  }

  bool ResultOfShot(int j) const {
    const int code = lines_.LineEventCodes[static_cast<std::size_t>(j)];
    return code == kMadeTwo || code == kMadeThree || code == kMiss;
  }
  // The last line before pause `j` that is not a pause tells one of the five running the clock
  // down.
  bool ClockRunsDownBefore(int j) {
    for (int k = j - 1; k >= 1; --k) {
      const std::string_view line = Text(k);
      if (line.empty() || IsPause(line)) continue;
      const Named named = StartingName(line);
      return named.who >= 0 && line.substr(named.length).starts_with(" is dribbling out the clock");
    }
    return false;
  }

  PlayByPlayBuffer& lines_;
  int side_;
  std::array<int, 5> slots_{};
  std::array<const PlayerRecord*, 5> players_{};
  std::array<std::string_view, 5> shortNames_{}, firstNames_{};
  // The first bytes of their short and first names ('\0': no player or no name), read once a
  // play: a line is held against a name only when it starts alike.
  std::array<char, 5> shortInitials_{}, firstInitials_{};
  int kept_ = -1;
  // The line HolderBefore was last asked for, where its next look-back stops (1 before the first
  // ask), and its answer. Both live for the one play the object is made for.
  int asked_ = 1;
  Holder holderBeforeAsked_{-1, 0};
};

// "Keller outside" becomes "to Keller outside" ("Keller with the ball outside" too), "Norton
// dribbles into the frontcourt" "to Norton, who dribbles into the frontcourt", "Keller drives" "to
// Keller, who drives", "Keller with the jump shot" "to Keller for the jump shot".
void TellPassTo(std::string& line, std::size_t length, Shows what) {
  const std::string_view rest = std::string_view(line).substr(length);
  if (what == Shows::Bringing) {
    line.insert(length, rest.starts_with(" bringing") ? "," : ", who");
  } else if (what == Shows::Holding && rest.starts_with(" with the ball")) {
    line.erase(length, std::string_view(" with the ball").size());
  } else if (what == Shows::Holding && rest.starts_with(" with it")) {
    line.erase(length, std::string_view(" with it").size());
  } else if (what == Shows::Acting) {
    // "Keller to Upton" is "to Keller, who passes to Upton"; "Keller looking to pass" "to Keller,
    // who is looking to pass".
    const bool passes = rest.starts_with(" to "), doing = rest.starts_with(" looking") || rest.starts_with(" posting");
    line.insert(length, passes ? ", who passes" : doing ? ", who is" : ", who");
  } else if (what == Shows::ShotWithThe) {
    line.replace(length, std::string_view(" with").size(), " for");
  }
  line.insert(0, "to ");
}

// The side that had the ball when the play began (the game has handed it on by now when the play
// ended in a change of possession).
int SideWithTheBall(const Game& g) {
  const int began = g.Play.PreviousOffenseSide;
  return began == 1 || began == 2 ? began : g.OffenseSide;
}

// A play that ends with the ball live in the hands of its side: a pass, the move up, a hold.
bool BallStaysLive(const GameCode& result) { return result == "PASS" || result == "MOVE-UP" || result == "HOLD BALL"; }

}  // namespace

void TellPassesBetweenHolders(Session& s) {
  Game& g = s.game;
  PlayByPlayBuffer& lines = g.Lines;
  NarrationGameState& memory = g.Narration;
  const int count = lines.PlayByPlayLineCount;
  const int side = SideWithTheBall(g);
  const bool goesOn = memory.BallLeftWithSlot > 0 && memory.BallLeftWithSide == side && memory.BallLeftInPeriod == g.Period;
  if (count == 0) {
    if (!goesOn) memory.BallLeftWithSlot = 0;
    return;
  }
  const bool live = BallStaysLive(g.ResultCode);
  const int keptSlot = goesOn ? memory.BallLeftWithSlot : 0;
  memory.BallLeftWithSlot = 0;
  // One line after nobody, and nobody to keep: nothing to tell.
  if (count < 2 && keptSlot == 0 && !live) return;
  BallHolders ball(s, side, keptSlot);

  for (int i = ball.Kept() < 0 ? 2 : 1; i <= count; ++i) {
    std::string& line = lines.PlayByPlayLines[static_cast<std::size_t>(i)];
    const BallHolders::Named named = ball.StartingName(line);
    if (named.who < 0) continue;
    // Who had the ball before him is asked first: nearly always nobody, or he himself.
    const BallHolders::Holder holder = ball.HolderBefore(i);
    if (holder.who < 0 || ball.SameName(holder.who, named.who)) continue;
    Shows what = WhatItShows(std::string_view(line).substr(named.length));
    if (what == Shows::Nothing && ball.Receiver(line).who >= 0) what = Shows::Acting;  // "Keller gets it over to Upton"
    // Words that show nothing of the ball, a defender of the same name, or the loose ball he
    // makes are no pass.
    if (what == Shows::Nothing || lines.LineSides[static_cast<std::size_t>(i)] == 3 - ball.Side() || LeavesBallLoose(line) ||
        ball.LooseFrom(holder.line, i))
      continue;
    TellPassTo(line, named.length, what);
  }

  if (!live) return;
  const BallHolders::Holder holder = ball.HolderBefore(count + 1);
  if (holder.who < 0 || ball.LooseFrom(holder.line, count + 1)) return;
  memory.BallLeftWithSlot = static_cast<std::int16_t>(ball.SlotOf(holder.who));
  memory.BallLeftWithSide = static_cast<std::int16_t>(ball.Side());
  memory.BallLeftInPeriod = g.Period;
}

}  // namespace zo
