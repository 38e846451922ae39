#pragma once
// A test league opened for the playoff window, and prompts that record what the window says.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/League.h"
#include "rosters/TeamTableLoad.h"
#include "season/PlayoffWindow.h"
#include "support/TestLeague.h"

namespace zo::test {

struct PlayoffMessage {
  std::string text, title;
  PlayoffPrompts::Icon icon = PlayoffPrompts::Icon::None;
  bool operator==(const PlayoffMessage&) const = default;
};

// A message told, with its kind.
struct PlayoffTold {
  std::string text, title;
  MessageKind kind = MessageKind::Information;
  bool operator==(const PlayoffTold&) const = default;
};

class RecordingPlayoffPrompts : public PlayoffPrompts {
 public:
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    told.push_back({text, title, kind});
  }
  bool Ask(const std::string& text, const std::string& title, Icon icon) override {
    asked.push_back({text, title, icon});
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowReport(const std::vector<std::string>& lines, const std::string& kind) override {
    reports.push_back(lines);
    kinds.push_back(kind);
  }
  std::vector<std::string> ToldTexts() const {
    std::vector<std::string> out;
    for (const auto& m : told) out.push_back(m.text);
    return out;
  }
  std::vector<PlayoffTold> told;
  std::vector<PlayoffMessage> asked;
  std::deque<bool> answers;
  std::vector<std::vector<std::string>> reports;
  std::vector<std::string> kinds;
};

// A league of `teams` teams, its team table loaded, and a playoff window on it.
struct PlayoffLeague {
  explicit PlayoffLeague(int teams = 16, int periods = 4) {
    league = BuildTestLeague({.teams = teams, .playersPerTeam = 8});
    OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(periods);
    CommitOptions options;
    options.sync = false;
    window = std::make_unique<PlayoffWindow>(*s, prompts, options);
    window->Activate();
  }
  PlayoffRecord& p() { return s->league.Playoffs; }
  int Team(int i) const { return league.teams[static_cast<std::size_t>(i)]; }
  // Positions 1..first of the first half and 9..8+second of the second half of `bracket` hold
  // teams `offset`, `offset` + 1, ...
  void Seed(int bracket, int first, int second, int offset = 0) {
    int next = offset;
    for (int k = 1; k <= first; ++k) p().Seeds[static_cast<std::size_t>(bracket)][static_cast<std::size_t>(k)] =
        static_cast<std::int16_t>(Team(next++));
    for (int k = 1; k <= second; ++k)
      p().Seeds[static_cast<std::size_t>(bracket)][static_cast<std::size_t>(8 + k)] = static_cast<std::int16_t>(Team(next++));
  }

  TestLeague league;
  std::unique_ptr<Session> s = std::make_unique<Session>();
  RecordingPlayoffPrompts prompts;
  std::unique_ptr<PlayoffWindow> window;
};

}  // namespace zo::test
