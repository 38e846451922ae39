#pragma once
// The promises a command sequence holds the league to after every step (included by
// CommandSequenceSteps.h, whose Sequence it completes):
// - a league whose files are whole is never told damaged, and its next day is not refused for a
//   damage (played as the command line plays it, on a copy);
// - no player leaves a roster, and no game or result leaves the league, but by a command that
//   removes it (a release the player of its slot, the organiser's release everyone, the roll and
//   New League anything);
// - each player's record and his team's roster agree, and no record mixes two players (a
//   player's name, ratings and real season stay his);
// - while a file is damaged nothing is written: the judged files are as they were before the step;
// - put back, the files are as they were before the damage (nothing was written meanwhile), and
//   what was read before the put-back may be refused, but a model opened after it (or a command
//   of the session, opened again) is never refused for the damage.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/SessionSetup.h"
#include "support/TestEnv.h"

namespace zo::command_sequences {

inline constexpr const char* kToldDamaged = " is damaged";
inline constexpr const char* kOpenedAgain = "opened again from its files; make your change again";

inline bool Mentions(const std::vector<std::string>& told, const std::string& part) {
  for (const std::string& t : told)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// Why the league's next day (its earliest date with a game to play) is refused for a damage, on
// a copy of its folder opened as the command line opens it; empty when it plays, or when it is
// refused for a reason of its own (no game left, a team without five players).
inline std::string NextDayRefusal(const fs::path& folder) {
  const fs::path copy = test::FreshFolder("next-day");
  fs::remove_all(copy);
  fs::copy(folder, copy, fs::copy_options::recursive);
  std::string out;
  {
    league_commands::NextDay next = league_commands::PlayNextDay(copy.string() + "/");
    if (next.run.title == kLeagueFilesGoneTitle) next.told.push_back(kToldDamaged);
    if (Mentions(next.told, kToldDamaged)) out = league_commands::Joined(next.told);
  }
  std::error_code ec;
  fs::remove_all(copy, ec);
  return out;
}

// The table's commands that may take players off rosters (how many; -1: any), and those after
// which the league is another's (its players, games and results learnt anew).
inline int PlayersItMayRemove(const Step& step) {
  if (step.kind == StepKind::RosterRelease) return 1;
  if (step.kind == StepKind::NewLeague) return -1;
  if (step.kind != StepKind::Command) return 0;
  const std::string name =
      league_commands::Commands()[static_cast<std::size_t>(step.command) % league_commands::Commands().size()].name;
  if (name == "release from the roster" || name == "release from the transactions") return 1;
  if (name == "the organiser's release of every player" || name == "roll to the next season") return -1;
  return 0;
}
inline bool MakesTheLeagueAnew(const Step& step) {
  if (step.kind == StepKind::NewLeague) return true;
  if (step.kind != StepKind::Command) return false;
  const std::string name =
      league_commands::Commands()[static_cast<std::size_t>(step.command) % league_commands::Commands().size()].name;
  return name == "roll to the next season" || name == "league reset" || name == "playoff folder";
}

// The games of the schedule and the results, by the lengths of their files.
inline std::pair<std::size_t, std::size_t> GamesAndResults(const LeagueFiles& files) {
  std::size_t games = 0, results = 0;
  for (const auto& [name, bytes] : files) {
    const std::string upper = Upper(name);
    if (upper.ends_with(".SKD")) games += bytes.size() / kScheduleRecordLength;
    if (upper == "SCORES") results = bytes.size() / kScoresRecordLength;
  }
  return {games, results};
}

inline std::string Sequence::Judge(const Step& step, const std::vector<std::string>& told, const AfterCommand& after,
                                   const LeagueFiles& before, const LeagueFiles& made, bool damagedBefore,
                                   bool freshModel) {
  const LeagueFiles now = FilesOf(folder_);
  std::vector<std::string> all = told;
  all.insert(all.end(), after.told.begin(), after.told.end());

  if (damage_ && step.kind == StepKind::NewLeague && now != before) damage_.reset();  // a league made anew
  if (damage_ && !damagedBefore) {  // this step's damage
    if (after.whole && !Mentions(all, kToldDamaged)) {
      // A form the check in the session takes for a state a command leaves (an emptied schedule):
      // no damage to it. Undone, so the sequence goes on from the league it had.
      SaveWholeFile(folder_ / damage_->file, damage_->whole);
      damage_.reset();
      return AfterEachCommand(s()).whole ? "" : "the damage undone, the league is still told damaged";
    }
    if (!Mentions(all, damage_->file) || !Mentions(all, kToldDamaged)) return "the damage was not told";
    if (after.whole) return "the check finds the damaged league whole";
    if (ReadWholeFile(folder_ / damage_->file, 64u << 20) != damage_->whole) return "";
    // The schedule put back from its backup by the check: as it was, and the league with it.
    if (now != damage_->before) return "the file mended from a backup is not as it was:\n" + ChangedFiles(now, damage_->before);
    damage_.reset();
    ++reopens_;
  } else if (damage_ && step.kind == StepKind::PutBack) {
    if (!after.whole) return "put back, the league is still told damaged";
    // As the step left them, before the league was opened again (whose loads may make their
    // repairs, as at any start; what they leave is judged below with every step's).
    if (made != damage_->before)
      return "put back, the league's files are not as they were before the damage:\n" + ChangedFiles(made, damage_->before);
    damage_.reset();
    ++reopens_;
  } else if (damage_) {
    if (journalPending_ && now != before) {
      // A save that reached its mark before (a commit broken off past it) is finished by the next
      // opening of the folder whatever else is damaged: it counts as made. Its writes are of the
      // files the put-back gives back.
      damage_->before = now;
      damage_->before[damage_->file] = damage_->whole;
    } else if (now != before) {
      return "written while a file was damaged:\n" + ChangedFiles(now, before);
    }
    return "";
  }
  if (step.kind == StepKind::NewLeague) ++reopens_;
  if (after.reopened && step.kind != StepKind::PutBack) ++reopens_;

  // The league is whole.
  if (!after.whole || Mentions(all, kToldDamaged)) return "a whole league is told damaged";
  if (freshModel && Mentions(all, kOpenedAgain)) return "refused on a whole league opened again";
  const LeagueView view(now);
  if (const std::string d = view.Disagreements(); !d.empty()) return "records and rosters disagree:\n" + d;
  if (MakesTheLeagueAnew(step)) {
    book_.Clear();
  } else {
    const LeagueView was(lastWhole_);
    const std::vector<std::string> lost = Lost(was.Rostered(), view.Rostered());
    const int may = PlayersItMayRemove(step);
    if (may >= 0 && static_cast<int>(lost.size()) > may) {
      std::string names;
      for (const std::string& n : lost) names += "  " + n + "\n";
      return "players left their rosters:\n" + names;
    }
    const auto [games, results] = GamesAndResults(now);
    const auto [wasGames, wasResults] = GamesAndResults(lastWhole_);
    if (games < wasGames) return "games left the schedule";
    if (results < wasResults) return "results left the league";
  }
  if (const std::string mixed = book_.Mixed(view); !mixed.empty()) return "a record mixes two players:\n" + mixed;
  lastWhole_ = now;
  std::string key;
  for (const auto& [name, bytes] : now) key += name + ":" + std::to_string(std::hash<std::string>{}(bytes)) + ";";
  if (key != lastPlayed_) {
    if (const std::string refused = NextDayRefusal(folder_); !refused.empty())
      return "the next day of a whole league is refused:\n" + refused;
    lastPlayed_ = key;
  }
  return "";
}

inline std::string Sequence::Run(const std::vector<Step>& steps) {
  {
    const AfterCommand first = AfterEachCommand(s());
    if (!first.whole) return "the league is damaged before the first step";
    lastWhole_ = FilesOf(folder_);
    (void)book_.Mixed(LeagueView(lastWhole_));
  }
  std::string made;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    const bool damagedBefore = damage_.has_value();
    journalPending_ = CommitJournalPending(folder_);
    const LeagueFiles before = FilesOf(folder_);
    // Whether the step's command is of a model read from the whole league, after its last reopen.
    // (A command of the main window, or a change of the roster's team, first saves the roster
    // window's team as it closes it.)
    bool freshModel = !damage_ && (!roster_ || Fresh(roster_->held));
    if (step.kind >= StepKind::RosterCreate && step.kind <= StepKind::RosterClose) freshModel = roster_ && Fresh(roster_->held);
    if (step.kind == StepKind::EditorOk) freshModel = editor_ && Fresh(editor_->held);
    std::vector<std::string> told;
    try {
      Make(step, told);
    } catch (const std::exception& e) {
      told.push_back(std::string("thrown: ") + e.what());
    }
    if (roster_)
      for (std::string& t : roster_->prompt.told) told.push_back(std::move(t));
    if (roster_) roster_->prompt.told.clear();
    if (editor_)
      for (std::string& t : editor_->host.told) told.push_back(std::move(t));
    if (editor_) editor_->host.told.clear();
    const LeagueFiles left = FilesOf(folder_);
    const AfterCommand after = AfterEachCommand(s());
    made += "  " + std::to_string(i + 1) + ". " + Describe(step) + "\n";
    // A command that made another folder the active league (the playoff folder): followed there.
    const fs::path active = fs::path(s().league.LeagueFolder).parent_path();
    // New League makes its league in the first folder: a damaged league left there is no longer
    // the one judged.
    if (!s().league.LeagueFolder.empty() && active != folder_ && (!damage_ || step.kind == StepKind::NewLeague)) {
      damage_.reset();
      folder_ = active;
      cleanUp_.push_back(active);
      lastWhole_ = FilesOf(folder_);
      lastPlayed_.clear();
      book_.Clear();
    }
    const std::string failure = Judge(step, told, after, before, left, damagedBefore, freshModel);
    if (!failure.empty()) {
      std::vector<std::string> all = told;
      all.insert(all.end(), after.told.begin(), after.told.end());
      return "after step " + std::to_string(i + 1) + ": " + failure + "\nthe steps made:\n" + made + "what was told:\n" +
             league_commands::Joined(all);
    }
  }
  return "";
}

}  // namespace zo::command_sequences
