/*
 * Answers questions about a single narration line by matching whole names and fixed phrases, and
 * keeps no state between calls. FindWord looks for a name anywhere in the line and LeadingPlayer
 * only at its start; the name, article, holder and receiver tests are built on these two. The ball
 * and shot tests are case-sensitive phrase lists in which the blanks are part of the match.
 * NarrationReader walks the lines of a play and combines the answers, asking ReceiverOf before
 * HolderOf, so a pass with a named receiver moves the ball on instead of leaving it with the
 * passer.
 */
#include "support/NarrationReadingText.h"

#include <cctype>
#include <string>

namespace zo::test::reading {

// The cast keeps a negative char out of isalpha, where it would be undefined behaviour. Apostrophe
// and hyphen count as letters, so one half of a hyphenated surname is not found as a word of its
// own.
bool IsNameChar(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'' || ch == '-'; }

// Dots and nothing else; an empty line is not a pause.
bool IsPause(std::string_view line) { return !line.empty() && line.find_first_not_of('.') == std::string_view::npos; }

std::size_t FindWord(std::string_view line, std::string_view word, std::size_t from) {
  if (word.empty()) return std::string_view::npos;
  for (std::size_t at = line.find(word, from); at != std::string_view::npos; at = line.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    // A comma in front rules the word out too, so the "H" of "Ellis,H" is not found alone.
    const bool startOk = at == 0 || (!IsNameChar(line[at - 1]) && line[at - 1] != ',');
    bool endOk = end == line.size() || !IsNameChar(line[end]);
    // Only a comma with a capital straight after it makes a short name: "Ellis, who" has a blank
    // there and still counts as Ellis.
    if (endOk && end + 1 < line.size() && line[end] == ',' && std::isupper(static_cast<unsigned char>(line[end + 1])))
      endOk = false;
    if (startOk && endOk) return at;
  }
  return std::string_view::npos;
}

bool HasBareWord(std::string_view line, std::string_view word) {
  for (std::size_t at = FindWord(line, word); at != std::string_view::npos; at = FindWord(line, word, at + 1)) {
    bool full = false;
    if (at >= 2 && line[at - 1] == ' ') {
      // Walks back over the word in front. For "Hal Ellis" `at` is 4 and `lead` goes from 3 to 0,
      // where the capital makes it a full name; "to Ellis" stays bare. One bare occurrence is
      // enough for the whole line.
      std::size_t lead = at - 1;
      while (lead > 0 && IsNameChar(line[lead - 1])) --lead;
      full = lead < at - 1 && std::isupper(static_cast<unsigned char>(line[lead]));
    }
    if (!full) return true;
  }
  return false;
}

bool Names(std::string_view line, const ReadPlayer& p) {
  if (FindWord(line, p.shortName) != std::string_view::npos) return true;
  if (!p.firstName.empty() && !p.lastName.empty() && FindWord(line, p.firstName + " " + p.lastName) != std::string_view::npos)
    return true;
  // A first name alone counts only for a player the narration calls by it.
  return p.calledByFirstName && !p.firstName.empty() && FindWord(line, p.firstName) != std::string_view::npos;
}

bool AnBeforeNumber(std::string_view line) {
  for (std::size_t at = line.find("a "); at != std::string_view::npos; at = line.find("a ", at + 1)) {
    // This "a " is the end of a longer word, not the article.
    if (at > 0 && IsNameChar(line[at - 1])) continue;
    std::size_t i = at + 2;
    std::string number;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) number += line[i++];
    if (number.empty()) continue;
    if (number[0] == '8') return true;
    // Eleven and eighteen are spoken first only when they stand alone or before three more digits:
    // "11" and "11000" match, "110" and "1100" do not.
    if ((number.size() == 2 || number.size() == 5) && (number.starts_with("11") || number.starts_with("18"))) return true;
  }
  return false;
}

bool WrongArticleBefore(std::string_view line, std::string_view name) {
  if (name.empty()) return false;
  const bool vowel = std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
  for (std::size_t at = FindWord(line, name); at != std::string_view::npos; at = FindWord(line, name, at + 1)) {
    const std::string_view lead = line.substr(0, at);
    // The article must open the line or follow a blank, so a longer word ending in the same
    // letters is not taken for it.
    const auto articleIs = [&lead](std::string_view article) {
      return lead.ends_with(article) && (lead.size() == article.size() || lead[lead.size() - article.size() - 1] == ' ');
    };
    if ((vowel && articleIs("a ")) || (!vowel && articleIs("an "))) return true;
  }
  return false;
}

bool AwardLine(std::string_view line) {
  return Has(line, " will shoot two") || Has(line, " will shoot one") || Has(line, " will shoot three") ||
         Has(line, " to make two") || Has(line, " to make one");
}

// The count must close the line, apart from one "!" after it: "(12)!" gives 12, while a bracket
// followed by more words gives -1.
int CountIn(std::string_view line) {
  if (line.ends_with('!')) line.remove_suffix(1);
  if (!line.ends_with(')')) return -1;
  const std::size_t open = line.rfind('(');
  if (open == std::string_view::npos) return -1;
  const std::string_view digits = line.substr(open + 1, line.size() - open - 2);
  // The limit of three digits also keeps the sum below well inside an int.
  if (digits.empty() || digits.size() > 3) return -1;
  int n = 0;
  for (char ch : digits) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    n = n * 10 + (ch - '0');
  }
  return n;
}

// Takes at most four digits, so `n` cannot overflow: "12345" gives 1234 and leaves "5". When no
// digit leads, `text` stays as it was.
int TakeNumber(std::string_view& text) {
  std::size_t i = 0;
  int n = 0;
  while (i < text.size() && i < 4 && std::isdigit(static_cast<unsigned char>(text[i]))) n = n * 10 + (text[i++] - '0');
  if (i == 0) return -1;
  text.remove_prefix(i);
  return n;
}

int ClockSecondsIn(std::string_view line) {
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
    std::size_t start = colon;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
    // The length test has to come before the two digits after the colon are read. A colon that
    // fails is passed over and the search goes on to the next one.
    if (start == colon || colon + 3 > line.size()) continue;
    if (!std::isdigit(static_cast<unsigned char>(line[colon + 1])) || !std::isdigit(static_cast<unsigned char>(line[colon + 2])))
      continue;
    const int minutes = std::atoi(std::string(line.substr(start, colon - start)).c_str());
    // "2:05" gives 2 * 60 + 0 * 10 + 5 = 125.
    return minutes * 60 + (line[colon + 1] - '0') * 10 + (line[colon + 2] - '0');
  }
  return -1;
}

bool IsDroughtLine(std::string_view line) {
  return Has(line, " hasn't scored in ") || Has(line, " scoreless the last ") ||
         (line.starts_with("the last ") && Has(line, " scoreless for ")) || Has(line, " scoring drought for ");
}

// What a line says of the man it opens with when he has the ball: where he holds it, or what
// he does with it.
constexpr std::string_view kHoldingWords[] = {
    " with the ball", " with the ball outside", " outside", " on the perimeter", " top of the key", " on the wing",
    " in the corner", " at the foul line", " beyond the arc", " in the lane", " in the low post", " on the baseline",
    " deep in the corner", " in the paint", " foul line extended", " under the hoop", " at halfcourt", " inside",
    " way outside", " downtown", " brings it up",
    " brings the ball up", " dribbles into the frontcourt", " bringing the ball up", " takes it into the frontcourt"};
// These phrases match as the start of what follows the name, so anything may come after them. They
// begin with a blank because LeadingPlayer cuts the line right behind the name.
constexpr std::string_view kBallWords[] = {
    " shoots", " fires", " drives", " lays it up", " dunks", " pulls up", " with the jump shot",
    " with the short jump shot", " with the layup", " with the deep jump shot", " with the long three",
    " with the corner three", " takes it to the hoop", " ball fakes", " pump fakes", " powers to", " strong move",
    " settles for", " steps back", " hits the three", " hits another three", " throws it up", " reverse layup",
    " is dribbling out the clock", " passes", " to ", " dishes", " gives", " swings", " bounces it", " sends it",
    " kicks it", " with the lob", " lobs it", " with the alley-oop", " looking to pass", " posting up",
    " puts it back up", " tips it in"};

const ReadPlayer* HolderOf(std::string_view line, const std::vector<const ReadPlayer*>& offense) {
  std::string_view rest;
  const ReadPlayer* p = LeadingPlayer(line, offense, &rest);
  if (p == nullptr) return nullptr;
  // A holding phrase must be the whole rest of the line. Only those starting with " br" may run
  // on, so "Upton brings it up slowly" still shows Upton with the ball.
  for (std::string_view words : kHoldingWords)
    if (rest == words || (rest.starts_with(words) && words.starts_with(" br") && rest.size() > words.size())) return p;
  if (rest.starts_with(" with the ball ") || rest == " with it" || rest.starts_with(" with it ")) return p;
  for (std::string_view words : kBallWords)
    if (rest.starts_with(words)) return p;
  return nullptr;
}

const ReadPlayer* ReceiverOf(std::string_view line, const std::vector<const ReadPlayer*>& offense) {
  // Where the last pass of the line goes ("to Keller, who passes to Upton" ends with Upton).
  const auto lastAt = [line](std::string_view name) {
    std::size_t last = std::string_view::npos;
    // The lead-in must be a whole word as well: the "to " inside "onto Upton" does not make Upton
    // a receiver. Later matches overwrite earlier ones, which leaves the last.
    for (std::size_t at = FindWord(line, name); at != std::string_view::npos; at = FindWord(line, name, at + 1))
      for (std::string_view lead : {"to ", "hands of ", "hanging "})
        if (at >= lead.size() && line.substr(at - lead.size(), lead.size()) == lead &&
            (at == lead.size() || !IsNameChar(line[at - lead.size() - 1])))
          last = at;
    return last;
  };
  // Of two names at one place the longer is the one said: "to Lloyd Starks" goes to Starks,
  // not to a team-mate called Lloyd.
  const ReadPlayer* found = nullptr;
  std::size_t foundAt = 0, foundLength = 0;
  for (const ReadPlayer* p : offense) {
    for (const std::string& name : {p->shortName, p->firstName + " " + p->lastName, p->calledByFirstName ? p->firstName : std::string()}) {
      if (name.empty() || name == " ") continue;
      const std::size_t at = lastAt(name);
      if (at == std::string_view::npos) continue;
      // The furthest place wins, whatever the order of `offense`: in "to Keller, who passes to
      // Upton" Keller stands at 3 and Upton at 25. Length decides only when the places are equal.
      if (found == nullptr || at > foundAt || (at == foundAt && name.size() > foundLength)) {
        found = p;
        foundAt = at;
        foundLength = name.size();
      }
    }
  }
  return found;
}

// Plain substrings, so "block" also catches "blocked". A match makes ReadBall forget the holder
// and lets ReadShots accept a new shot.
bool BallLoose(std::string_view line) {
  for (std::string_view words : {"rebound", "stolen", "steal", "takes it away", "loose", "tipped", "knocked", "deflect",
                                 "scramble", "jump ball", " will jump", "controls the jump", "tosses it up",
                                 "got it back", "recovers", "comes up with", "came up with", "lost it", "block", "air mail"})
    if (Has(line, words)) return true;
  return false;
}

// A line with " to " is left out, because it may name the man who gets the ball, and ReceiverOf
// can then tell who he is.
bool PassedToSomebody(std::string_view line) {
  for (std::string_view words : {"kicks it back out", "kicks it out", "passes it back out", "gets it out quickly", "outlet pass",
                                 "inbounds it", "gets it out"})
    if (Has(line, words) && !Has(line, " to ")) return true;
  return false;
}

// The drive must end the line; with more words after it the line does not count.
bool IsDriveLine(std::string_view line) {
  for (std::string_view words : {" drives", " drives to the basket", " takes it to the hoop", " ball fakes and drives the lane",
                                 " strong move to the basket", " powers to the basket"})
    if (line.ends_with(words)) return true;
  return line == "drives" || line == "drives to the basket";
}

bool IsMissLine(std::string_view line, int code) {
  return code == kMiss || line == "off the rim" || line == "no good" || line == "missed" || line == "it's a brick";
}

// Tries each form of each name and keeps the longest that opens the line, so "Sam Upton" beats a
// team-mate called Sam. On equal length the earlier player in `among` stays.
const ReadPlayer* LeadingPlayer(std::string_view line, const std::vector<const ReadPlayer*>& among, std::string_view* rest) {
  const ReadPlayer* found = nullptr;
  std::size_t longest = 0;
  const auto opens = [&](const ReadPlayer* p, std::string_view name) {
    if (name.empty() || name.size() <= longest || !line.starts_with(name)) return;
    // The name must end where a word ends, or a short surname would match the front of a longer
    // one.
    if (name.size() < line.size() && IsNameChar(line[name.size()])) return;
    if (name.size() < line.size() && line[name.size()] == ',') return;  // "Ellis" of "Ellis,H"
    found = p;
    longest = name.size();
  };
  for (const ReadPlayer* p : among) {
    opens(p, p->shortName);
    if (!p->firstName.empty() && !p->lastName.empty()) opens(p, p->firstName + " " + p->lastName);
    if (p->calledByFirstName) opens(p, p->firstName);
  }
  // `rest` is written only when a player is found, and it starts with the character right after
  // his name.
  if (found != nullptr && rest != nullptr) *rest = line.substr(longest);
  return found;
}

bool IsShotLine(std::string_view line) {
  for (std::string_view words : {" shoots", "shoots ", " fires", " lays it up", "lays it up", " with the jump shot",
                                 " with the short jump shot", " with the layup", " with the deep jump shot",
                                 " with the long three", " with the corner three", "open jump shot", "open three",
                                 " pulls up", "pulls up ", "pull up three", "settles for a short jumper",
                                 "throws it up from there", "reverse layup", " puts it back up", "puts it back up", "jumper",
                                 "flips it up", " scores from ", " misses from ", " scores on ", " misses on "})
    if (Has(line, words)) return true;
  return false;
}

bool EndsShot(std::string_view line, int code) {
  if (code == kMadeTwo || code == kMadeThree || code == kMiss || code == kBlock || IsMissLine(line, code)) return true;
  // Shot lines are kept out here because phrases such as "open three" hold a result word while the
  // ball is still going up.
  for (std::string_view words : {"good", "and in", "nothing but net", "brick", "air ball", "in and out", "missed",
                                 "block", "and out", "off the rim", "blows the layup", "goaltending", "fouled",
                                 "rebound", "three", "drains it", "no call", "whistle", "waved off", "waving"})
    if (Has(line, words) && !IsShotLine(line)) return true;
  // Lines that tell shot and result together still end the shot: "lays it up and in" is a shot
  // line, yet its " and in" brings the ball down.
  return Has(line, " and in") || Has(line, "hits the three") || Has(line, "hits another three");
}

bool IsClockKilling(std::string_view line) {
  return Has(line, " is dribbling out the clock") || Has(line, " is killing some clock") || Has(line, " is killing clock") ||
         Has(line, " will just hold the ball");
}

// The remark must close the line. The result is a view into `line`, so a caller that keeps the
// name has to copy it, as ReadStoppages does.
std::string_view HurtName(std::string_view line) {
  for (std::string_view remark : {" was hurt on the play", " is down", " is injured", " is hurt", " appears to be injured",
                                  " appears to be hurt", " is in pain", " is hurting"})
    if (line.ends_with(remark)) return line.substr(0, line.size() - remark.size());
  return {};
}

}  // namespace zo::test::reading
