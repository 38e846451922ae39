// Seeded whole games of three eras read as a fan reads them, for the stumbles a count or a tally
// cannot show: two free-throw awards for one foul, a shot told inside an offensive foul, a
// pick and roll whose partner never gets the ball, an offensive foul nobody committed, a bare
// surname two players on the court share, names run together, a jump ball announced twice, a
// line said twice, "a 8", and a blank at the end of a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

constexpr int kMadeTwo = 2, kMadeThree = 3, kBlock = 22, kMiss = 220;

bool Has(std::string_view line, std::string_view part) { return line.find(part) != std::string_view::npos; }

bool IsNameChar(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'' || ch == '-'; }

// Where `word` stands in `line` as a whole word (not inside a longer word), from `from`.
std::size_t FindWord(std::string_view line, std::string_view word, std::size_t from = 0) {
  if (word.empty()) return std::string_view::npos;
  for (std::size_t at = line.find(word, from); at != std::string_view::npos; at = line.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool startOk = at == 0 || !IsNameChar(line[at - 1]);
    const bool endOk = end == line.size() || !IsNameChar(line[end]);
    if (startOk && endOk) return at;
  }
  return std::string_view::npos;
}

// A bare surname: the word neither followed by the comma of a short name ("Ellis,H") nor led
// by a first name ("Hal Ellis": a capitalised word and a blank).
bool HasBareWord(std::string_view line, std::string_view word) {
  for (std::size_t at = FindWord(line, word); at != std::string_view::npos; at = FindWord(line, word, at + 1)) {
    const std::size_t end = at + word.size();
    bool full = false;
    if (at >= 2 && line[at - 1] == ' ') {
      std::size_t lead = at - 1;
      while (lead > 0 && IsNameChar(line[lead - 1])) --lead;
      full = lead < at - 1 && std::isupper(static_cast<unsigned char>(line[lead]));
    }
    if ((end == line.size() || line[end] != ',') && !full) return true;
  }
  return false;
}

// "a 8", "a 11", "a 18", "a 80": a number spoken with a vowel after "a".
bool AnBeforeNumber(std::string_view line) {
  for (std::size_t at = line.find("a "); at != std::string_view::npos; at = line.find("a ", at + 1)) {
    if (at > 0 && IsNameChar(line[at - 1])) continue;
    std::size_t i = at + 2, digits = 0;
    std::string number;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) number += line[i++], ++digits;
    if (digits == 0) continue;
    if (number[0] == '8') return true;
    if ((number.size() == 2 || number.size() == 5) && (number.starts_with("11") || number.starts_with("18"))) return true;
  }
  return false;
}

bool AwardLine(std::string_view line) {
  return Has(line, " will shoot two") || Has(line, " will shoot one") || Has(line, " will shoot three") ||
         Has(line, " to make two") || Has(line, " to make one");
}

enum Kind {
  kTwoAwards,
  kShotInOffensiveFoul,
  kPartnerNeverReached,
  kUnnamedOffensiveFoul,
  kAmbiguousSurname,
  kTwoNamesBeforeScreen,
  kFirstNameBeforeShortName,
  kTwoJumpAnnouncements,
  kLineRepeated,
  kAWithVowelNumber,
  kTrailingBlank,
  kKinds
};

constexpr const char* kKindNames[kKinds] = {"two award lines",
                                            "a shot inside an offensive foul",
                                            "a pick-and-roll partner never reached",
                                            "an unnamed offensive foul",
                                            "an ambiguous bare surname",
                                            "two names before \"sets a screen\"",
                                            "a first name before a short name",
                                            "two jump announcements",
                                            "a line repeated",
                                            "\"a\" before 8, 11 or 18",
                                            "a blank at an end"};

struct Person {
  std::string first, last, shortName;
};

struct Reader {
  std::string where;  // league and seed
  int period = 1, clock = 0;
  std::string previousLine;
  std::array<int, kKinds> counts{};
  std::array<std::string, kKinds> examples{};

  void Fault(const Session& s, Kind kind, const std::string& what) {
    ++counts[kind];
    if (std::count(examples[kind].begin(), examples[kind].end(), '@') >= 3) return;
    char at[64];
    std::snprintf(at, sizeof at, " P%d %d:%02d", period, clock / 600, clock / 10 % 60);
    std::string text = "@ " + where + at + " (" + std::string(std::string_view(s.game.ResultCode)) + "): " + what + "\n";
    const PlayByPlayBuffer& lines = s.game.Lines;
    for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) text += "    | " + lines.Text(i) + "\n";
    examples[kind] += text;
  }

  static std::vector<Person> OnCourtPlayers(const Session& s) {
    std::vector<Person> people;
    for (int side = 1; side <= 2; ++side)
      for (int position = 1; position <= 5; ++position) {
        const int slot = OnCourt(s, side, position);
        if (slot < 1 || slot > 30) continue;
        const PlayerRecord& p = SidePlayer(s, side, slot);
        people.push_back({Trim(p.FirstName), Trim(p.LastName), Trim(p.ShortName)});
      }
    return people;
  }

  void Play(const Session& s) {
    const PlayByPlayBuffer& lines = s.game.Lines;
    const int count = lines.PlayByPlayLineCount;
    const std::vector<Person> court = OnCourtPlayers(s);
    auto namesSomeone = [&](std::string_view line) {
      for (const Person& p : court)
        if (FindWord(line, p.shortName) != std::string_view::npos || FindWord(line, p.last) != std::string_view::npos)
          return true;
      return false;
    };
    bool offensiveFoul = false;
    for (int i = 1; i <= count; ++i)
      if (Has(lines.Text(i), "offensive foul")) offensiveFoul = true;
    int awards = 0;
    bool shotTold = false;
    for (int i = 1; i <= count; ++i) {
      const std::string& line = lines.Text(i);
      const int code = lines.LineEventCodes[static_cast<std::size_t>(i)];
      const std::string& before = i > 1 ? lines.Text(i - 1) : previousLine;
      if (AwardLine(line) && ++awards == 2) Fault(s, kTwoAwards, line);
      // An offensive foul may tell the shot its charge ended in, but the play goes on from there:
      // no drive after the shot.
      if (offensiveFoul && shotTold && (Has(line, "drives") || Has(line, "takes it to the hoop")))
        Fault(s, kShotInOffensiveFoul, line);
      if (offensiveFoul && (code == kMadeTwo || code == kMadeThree || code == kMiss || Has(line, "lays it up")))
        shotTold = true;
      // The play ends on the pick and roll: the partner never gets the ball.
      if (i == count && Has(line, "pick and roll with ")) Fault(s, kPartnerNeverReached, line);
      if (line.starts_with("called for the offensive foul")) {
        bool named = false;
        for (int j = 1; j < i && !named; ++j) named = namesSomeone(lines.Text(j));
        if (!named) Fault(s, kUnnamedOffensiveFoul, line);
      }
      for (std::size_t a = 0; a < court.size(); ++a) {
        bool shared = false;
        for (std::size_t b = 0; b < court.size(); ++b) shared = shared || (a != b && court[a].last == court[b].last);
        // A coach is named by his own name.
        if (shared && court[a].shortName != court[a].last && !Has(line, " is coached by ") &&
            HasBareWord(line, court[a].last)) {
          Fault(s, kAmbiguousSurname, line);
          break;
        }
      }
      if (const std::size_t at = line.find(" sets a screen"); at != std::string::npos) {
        const std::string_view lead = std::string_view(line).substr(0, at);
        std::vector<std::size_t> starts;
        for (const Person& p : court)
          if (const std::size_t at = FindWord(lead, p.shortName); at != std::string_view::npos &&
                                                                  std::find(starts.begin(), starts.end(), at) == starts.end())
            starts.push_back(at);
        if (starts.size() >= 2) Fault(s, kTwoNamesBeforeScreen, line);
      }
      for (const Person& p : court)
        if (p.shortName.find(',') != std::string::npos && Has(line, p.first + " " + p.shortName)) {
          Fault(s, kFirstNameBeforeShortName, line);
          break;
        }
      if (Has(line, " will jump") && Has(before, " will jump")) Fault(s, kTwoJumpAnnouncements, line);
      // ".." is a pause, and pauses may follow each other.
      const bool pause = line.find_first_not_of('.') == std::string::npos;
      // Two team-mates the records give one short name pass to each other in the same words.
      bool twins = false;
      for (std::size_t a = 0; a < court.size(); ++a)
        for (std::size_t b = a + 1; b < court.size(); ++b)
          twins = twins || (court[a].shortName == court[b].shortName && FindWord(line, court[a].shortName) != std::string::npos);
      if (i > 1 && !pause && !twins && (line == before || (before.size() > line.size() && before.ends_with(" " + line))))
        Fault(s, kLineRepeated, line);
      if (AnBeforeNumber(line)) Fault(s, kAWithVowelNumber, line);
      if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) Fault(s, kTrailingBlank, "\"" + line + "\"");
    }
    if (count > 0) previousLine = lines.Text(count);
    period = s.game.Period;
    clock = s.game.GameClock;
  }
};

struct Era {
  const char* name;
  zo::test::TestLeagueOptions options;
};

const Era kEras[] = {
    {"1975", {.teams = 4, .college = false, .seasonYear = 1975}},
    {"2022", {.teams = 4, .college = false, .seasonYear = 2022}},
    {"college2015", {.teams = 4, .college = true, .seasonYear = 2015}},
};

constexpr unsigned kGamesPerEra = 100;

}  // namespace

TEST(FanReading, SeededGamesOfThreeErasReadWithoutAStumble) {
  std::array<int, kKinds> totals{};
  std::array<std::string, kKinds> examples{};
  for (const Era& era : kEras) {
    // Two pairings, so each side meets more than one roster's names.
    for (int pairing = 0; pairing < 2; ++pairing) {
      HeadlessGames league(era.options, pairing, pairing + 2);
      for (unsigned seed = 1; seed <= kGamesPerEra / 2; ++seed) {
        Reader reader;
        reader.where = std::string(era.name) + " teams " + std::to_string(pairing) + "-" + std::to_string(pairing + 2) +
                       " seed " + std::to_string(seed);
        zo::test::HeadlessGameOptions options;
        options.eachPlay = [&reader](Session& s) { reader.Play(s); };
        const HeadlessGameResult r = league.Play(seed, options);
        ASSERT_EQ(r.exit, DriverExit::GameOver) << reader.where;
        for (int k = 0; k < kKinds; ++k) {
          totals[k] += reader.counts[k];
          if (std::count(examples[k].begin(), examples[k].end(), '@') < 3) examples[k] += reader.examples[k];
        }
      }
    }
  }
  for (int k = 0; k < kKinds; ++k) {
    std::printf("%-40s %d\n", kKindNames[k], totals[k]);
    EXPECT_EQ(totals[k], 0) << kKindNames[k] << ", first:\n" << examples[k];
  }
}

// The checks themselves, on lines a fan would stop at and lines he would not.
TEST(FanReading, TheChecksTellAStumbleFromAGoodLine) {
  EXPECT_TRUE(AnBeforeNumber("Chicago with a 8 point lead"));
  EXPECT_TRUE(AnBeforeNumber("ends a 11-0 run"));
  EXPECT_TRUE(AnBeforeNumber("a 18 point lead"));
  EXPECT_FALSE(AnBeforeNumber("an 8-0 run"));
  EXPECT_FALSE(AnBeforeNumber("a 10 point lead"));
  EXPECT_FALSE(AnBeforeNumber("Dallas with a 1 point lead"));
  EXPECT_FALSE(AnBeforeNumber("a 110 point game"));
  EXPECT_TRUE(HasBareWord("Ellis is knocked to the floor", "Ellis"));
  EXPECT_FALSE(HasBareWord("Ellis,H is knocked to the floor", "Ellis"));
  EXPECT_FALSE(HasBareWord("Ellison shoots", "Ellis"));
  EXPECT_FALSE(HasBareWord("stolen by Hal Ellis", "Ellis"));
  EXPECT_TRUE(HasBareWord("Hal Ellis passes to Ellis", "Ellis"));
  EXPECT_TRUE(HasBareWord("he passes to Ellis", "Ellis"));
  EXPECT_TRUE(AwardLine("Upton will get three to make two"));
  EXPECT_FALSE(AwardLine("he's 3 of 4 from the line today"));
}
