// Whole headless games read play by play as a fan reads them: each play's lines must agree with
// what the box kept after that play. A rebound line's count is the rebounder's count kept; a
// made-shot line and a dunk told as made come with a made field goal; a play in which a shot
// was taken tells its result; no line holds a doubled word, two blanks or a blank at an end.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

namespace {

constexpr int kSlots = 30;
constexpr int kMadeFreeThrow = 1, kMadeTwo = 2, kMadeThree = 3, kBlock = 22, kRebound = 33, kMiss = 220;

// The current-game lines of every rostered player of both sides.
using Box = std::array<std::array<StatLine, kSlots + 1>, 3>;

Box TakeBox(const Session& s) {
  Box box{};
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kSlots; ++slot) box[side][slot] = SidePlayer(s, side, slot).Stats[2];
  return box;
}

int Sum(const Box& box, int side, std::int16_t StatLine::*field) {
  int total = 0;
  for (int slot = 1; slot <= kSlots; ++slot) total += box[side][slot].*field;
  return total;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : line) {
    if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'' || ch == '-') {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    } else {
      if (!word.empty()) words.push_back(word);
      word.clear();
      // A name's initial after a comma ("Hayes,O") belongs to the name: it cannot double.
      if (ch == ',') words.push_back(",");
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// What is wrong with the text of one line, empty when nothing.
std::string LineFault(std::string_view line) {
  if (line.empty()) return "empty line";
  if (line.front() == ' ' || line.back() == ' ') return "blank at an end";
  if (line.find("  ") != std::string_view::npos) return "two blanks";
  const std::vector<std::string> w = Words(line);
  for (std::size_t i = 1; i < w.size(); ++i)
    if (w[i] == w[i - 1] && w[i] != ",") return "doubled word \"" + w[i] + "\"";
  return {};
}

// The last "(n)" of a line, -1 when it has none.
int CountIn(std::string_view line) {
  const std::size_t close = line.rfind(')');
  const std::size_t open = line.rfind('(');
  if (close == std::string_view::npos || open == std::string_view::npos || open > close) return -1;
  const std::string_view digits = line.substr(open + 1, close - open - 1);
  if (digits.empty() || digits.size() > 3) return -1;
  int n = 0;
  for (char ch : digits) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    n = n * 10 + (ch - '0');
  }
  return n;
}

bool NamesPlayer(std::string_view line, const PlayerRecord& p) {
  const std::string_view name = TrimView(p.ShortName);
  if (name.empty()) return false;
  const std::size_t at = line.find(name);
  if (at == std::string_view::npos) return false;
  const std::size_t end = at + name.size();
  // "Hayes" is not "Hayes,O": the name must end there.
  return end == line.size() || (line[end] != ',' && !std::isalpha(static_cast<unsigned char>(line[end])));
}

// A dunk told as going down: these lines say the ball went through.
bool DunkToldMade(std::string_view line) {
  static constexpr std::string_view kMade[] = {"dunks it!", "slams it ", "with the slam!", "with the slam dunk!",
                                               "with the grand slam!", "with a two-handed slam!",
                                               "with a glass-rattling slam!"};
  for (std::string_view m : kMade)
    if (line.find(m) != std::string_view::npos) return true;
  return false;
}

struct Reader {
  const char* league = "";
  unsigned seed = 0;
  Box before{};
  int plays = 0;
  std::vector<std::string> faults;

  void Fault(const Session& s, const std::string& what) {
    if (faults.size() >= 12) return;
    std::string text = std::string(league) + " seed " + std::to_string(seed) + " play " + std::to_string(plays) +
                       " (" + std::string(std::string_view(s.game.PlayKind)) + ", " + std::string(std::string_view(s.game.ResultCode)) +
                       "): " + what + "\n";
    const PlayByPlayBuffer& lines = s.game.Lines;
    for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) text += "    | " + lines.Text(i) + "\n";
    faults.push_back(text);
  }

  void Play(const Session& s) {
    ++plays;
    const Box after = TakeBox(s);
    const PlayByPlayBuffer& lines = s.game.Lines;
    bool resultTold = false, madeTold = false, wavedOff = false;
    for (int i = 1; i <= lines.PlayByPlayLineCount; ++i) {
      const std::string& line = lines.Text(i);
      const int code = lines.LineEventCodes[static_cast<std::size_t>(i)];
      if (const std::string fault = LineFault(line); !fault.empty()) {
        Fault(s, fault + " in \"" + line + "\"");
      }
      // A rebound tells a miss; a basket waved off, interference and a ball stuck on the rim (a jump
      // ball) tell theirs in words.
      if (code == kMadeTwo || code == kMadeThree || code == kBlock || code == kMiss || code == kRebound ||
          line.find("no basket") != std::string::npos || line.find("waved off") != std::string::npos ||
          line.find("waving the shot off") != std::string::npos || line.find("jump ball") != std::string::npos)
        resultTold = true;
      if (code == kMadeTwo || code == kMadeThree || DunkToldMade(line)) madeTold = true;
      if (line.find("waved off") != std::string::npos || line.find("waving the shot off") != std::string::npos ||
          line.find("no basket") != std::string::npos)
        wavedOff = true;
      if (code == kRebound) {
        const int said = CountIn(line);
        if (said < 0) continue;
        // The play's rebounder (two teams may each have a player of one surname); a line that
        // names someone else tells an earlier rebound of the play.
        const PlayState& play = s.game.Play;
        const int side = play.RebounderSide, slot = play.RebounderSlot;
        if (side < 1 || side > 2 || slot < 1 || slot > kSlots || !NamesPlayer(line, SidePlayer(s, side, slot))) continue;
        if (after[side][slot].Rebounds != said)
          Fault(s, "rebound count said " + std::to_string(said) + ", kept " + std::to_string(after[side][slot].Rebounds) +
                       " in \"" + line + "\"");
      }
    }
    int shots = 0, made = 0;
    for (int side = 1; side <= 2; ++side) {
      shots += Sum(after, side, &StatLine::FieldGoalsAttempted) - Sum(before, side, &StatLine::FieldGoalsAttempted);
      made += Sum(after, side, &StatLine::FieldGoalsMade) - Sum(before, side, &StatLine::FieldGoalsMade);
    }
    if (shots > 0 && !resultTold) Fault(s, "a shot was taken and no line tells its result");
    if (madeTold && made == 0 && !wavedOff) Fault(s, "a basket told as made and none counted");
    before = after;
  }
};

struct LeagueCase {
  const char* name;
  zo::test::TestLeagueOptions options;
};

const LeagueCase kLeagues[] = {
    {"pro2010", {.teams = 4, .college = false, .seasonYear = 2010}},
    {"pro2022", {.teams = 4, .college = false, .seasonYear = 2022}},
    {"college2015", {.teams = 4, .college = true, .seasonYear = 2015}},
};

}  // namespace

TEST(WholeGameNarration, EveryPlayAgreesWithTheBox) {
  for (const LeagueCase& lc : kLeagues) {
    HeadlessGames league(lc.options);
    for (unsigned seed = 1; seed <= 12; ++seed) {
      Reader reader;
      reader.league = lc.name;
      reader.seed = seed;
      reader.before = TakeBox(league.session());
      const HeadlessGameResult r = league.Play(seed, {.eachPlay = [&reader](Session& s) { reader.Play(s); }});
      ASSERT_EQ(r.exit, DriverExit::GameOver) << lc.name << " seed " << seed;
      EXPECT_GT(reader.plays, 150) << lc.name << " seed " << seed;
      for (const std::string& f : reader.faults) ADD_FAILURE() << f;
    }
  }
}

// The checks themselves, on lines a fan would stop at.
TEST(WholeGameNarration, TheLineChecksCatchWhatAFanWould) {
  EXPECT_NE(LineFault("Quinn with the slam slam! (13)"), "");
  EXPECT_NE(LineFault("but Quinn hit the  arm"), "");
  EXPECT_NE(LineFault("Otis Hayes is hurting      "), "");
  EXPECT_NE(LineFault("Ellis,H "), "");
  EXPECT_EQ(LineFault("Ellis,H passes to Hayes,O outside"), "");
  EXPECT_EQ(LineFault("he's fouled out"), "");
  EXPECT_EQ(CountIn("rebounded by Lowry (12)"), 12);
  EXPECT_EQ(CountIn("rebounded by Lowry"), -1);
  EXPECT_TRUE(DunkToldMade("Quinn dunks it!"));
  EXPECT_FALSE(DunkToldMade("Quinn goes up for the dunk"));
}
