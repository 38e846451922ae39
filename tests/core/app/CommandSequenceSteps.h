#pragma once
// The steps of the command sequences (CommandSequencesTest.cpp) and the league they run on: what
// each step does, as the window program or the disk does it, and what the sequence keeps to judge
// the league after it (LeagueOnDisk.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/DamageForms.h"
#include "core/app/LeagueCommandsKit.h"
#include "core/app/LeagueOnDisk.h"
#include "data/DataFolders.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "league/NewLeague.h"
#include "teams/RosterMoves.h"
#include "teams/RosterSession.h"
#include "teams/TeamEditor.h"
#if __has_include("app/LeagueReopen.h")
#include "app/LeagueReopen.h"
#endif

namespace zo::command_sequences {

namespace fs = std::filesystem;

enum class StepKind {
  Command,        // a command of the commands' table (the roster window closed first: it is modal)
  RosterOpen,     // Rosters > a team; with the window open, its team list's choice
  RosterCreate,   // the roster window's Player > Create Player
  RosterRelease,  // Release Player of a slot
  RosterTrade,    // Trade Player of a slot to another team
  RosterOk,       // the roster window's Ok (it saves the team and closes)
  RosterClose,    // its close box (it saves the team)
  EditorOpen,     // the roster window's Modify Team
  EditorOk,       // the team editor's Ok with a new nickname
  Damage,         // a league file damaged in a form of the damage table, a copy kept
  PutBack,        // the damaged file put back from that copy
  BreakCommit,    // the next commit that writes is broken off before its mark
  NewLeague,      // Utilities > Create New League over the league's own folder
};

// A step as drawn: its numbers pick among what the league holds when the step is made (which team,
// player, slot, file), so a step stays meaningful with others taken out of the sequence. A step
// that cannot be made then (a put-back with nothing damaged) does nothing.
struct Step {
  StepKind kind = StepKind::Command;
  int command = 0, team = 0, other = 0, slot = 1, file = 0, form = 0, choice = 0;
  std::size_t cutAt = 0;  // a damage's cut at this record, not the damage table's (0)
};

// The files a damage is drawn among, the player and team files oftener (their damage reaches the
// rosters a window shows), and the forms the check tells (those it cannot see are no damage).
inline const damage_forms::Kind& DamagedKind(const Step& step) {
  static const std::vector<std::string> drawn = {"ZOPLAYER", "ZOPLAYER", "ZOPLAYER", "ZOTEAMS", "ZOTEAMS", "ZOTEAMS",
                                                 "ZOgameplan", "ZoDaily", "ZORULES", "SCORES", "ZORECORDS", "Sked.skd"};
  return damage_forms::KindOf(drawn[static_cast<std::size_t>(step.file) % drawn.size()]);
}
inline damage_forms::Form DamagedForm(const Step& step) {
  const damage_forms::Kind& kind = DamagedKind(step);
  std::vector<damage_forms::Form> told;
  for (const damage_forms::Form f : damage_forms::kForms)
    if (kind.OutcomeOf(f) != damage_forms::Outcome::NoTrace) told.push_back(f);
  return told[static_cast<std::size_t>(step.form) % told.size()];
}

inline std::string Describe(const Step& step) {
  const std::string team = "team pick " + std::to_string(step.team);
  const std::string slot = "slot " + std::to_string(step.slot);
  switch (step.kind) {
    case StepKind::Command:
      return std::string("command \"") +
             league_commands::Commands()[static_cast<std::size_t>(step.command) % league_commands::Commands().size()].name +
             "\" (" + team + ", other pick " + std::to_string(step.other) + ", free agent pick " +
             std::to_string(step.slot) + ")";
    case StepKind::RosterOpen: return "roster window on " + team;
    case StepKind::RosterCreate: return "roster window: Create Player";
    case StepKind::RosterRelease: return "roster window: Release Player of " + slot;
    case StepKind::RosterTrade: return "roster window: Trade Player of " + slot + " to other pick " + std::to_string(step.other);
    case StepKind::RosterOk: return "roster window: Ok";
    case StepKind::RosterClose: return "roster window: closed";
    case StepKind::EditorOpen: return "roster window: Modify Team";
    case StepKind::EditorOk: return "team editor: Ok with a new nickname";
    case StepKind::Damage:
      return std::string(DamagedKind(step).file) + " damaged: " + damage_forms::FormName(DamagedForm(step));
    case StepKind::PutBack: return "the damaged file put back from its copy";
    case StepKind::BreakCommit: return "the next commit broken off before its mark";
    case StepKind::NewLeague:
      return std::string("New League over the folder (") + (step.choice % 2 ? "players" : "blank teams and players") +
             (step.choice / 2 % 2 ? ", the computer schedule" : ", no schedule") + ")";
  }
  return "";
}

struct AnyEditorHost : TeamEditorHost {
  std::vector<std::string> told;
  bool Ask(const std::string&, const std::string&, bool) override { return true; }
  void Tell(const std::string& text, const std::string&, MessageKind) override { told.push_back(text); }
  void Beep() override {}
};

// What the window program does after each command: the league reopened from its files when a
// check finds them whole again after a damage (where the program does that), then the front page's
// check of its files. Every step of a sequence ends with it.
struct AfterCommand {
  bool whole = true;
  bool reopened = false;
  std::vector<std::string> told;
};
inline AfterCommand AfterEachCommand(Session& s) {
  AfterCommand out;
  const auto tell = [&](const std::string& d) { out.told.push_back(d); };
#if __has_include("app/LeagueReopen.h")
  FrontPageServices services;
  services.TellDamage = tell;
  const LeagueReopened r = ReopenIfWholeAgain(s, services);
  out.reopened = r.reopened;
  if (!r.message.empty()) out.told.push_back(r.message);
#endif
  out.whole = CheckLeagueFiles(s.league, tell);
  return out;
}

// A model a window holds, with the reopen count when it read the league and whether the league
// was whole then: one read before the last reopen (or while damaged) may have its saves refused.
struct Held {
  int reopens = 0;
  bool readWhole = true;
};

// One sequence's league: a copy of the commands' league in the seasons folder (New League makes
// its folders there), opened as the window opens it, and what is kept to judge it.
class Sequence {
 public:
  Sequence(const test::TestLeague& base, std::uint64_t seed) : seed_(seed) {
    name_ = "Sequence " + std::to_string(seed);
    folder_ = fs::path(SeasonsFolder()) / name_;
    fs::remove_all(folder_);
    fs::create_directories(folder_.parent_path());
    fs::copy(base.folder, folder_, fs::copy_options::recursive);
    opened_ = std::make_unique<league_commands::Opened>(folder_.string() + "/");
    s().random = std::make_unique<SeededRandom>(seed);
  }
  ~Sequence() {
    roster_.reset();
    editor_.reset();
    opened_.reset();
    std::error_code ec;
    fs::remove_all(fs::path(SeasonsFolder()) / name_, ec);
    for (const fs::path& f : cleanUp_) fs::remove_all(f, ec);
  }

  // Runs `steps`; the first broken promise, with the steps made up to it, or empty.
  std::string Run(const std::vector<Step>& steps);

 private:
  Session& s() { return *opened_->s; }
  league_commands::Cast CastOf(const Step& step);
  // The league teams as the session holds them, by slot.
  std::vector<int> Teams();
  // Makes the step; what it told (its messages, what it threw) is in `told`.
  void Make(const Step& step, std::vector<std::string>& told);
  void CloseWindows(std::vector<std::string>& told);
  bool Fresh(const Held& h) const { return h.reopens == reopens_ && h.readWhole && !damage_; }
  std::string Judge(const Step& step, const std::vector<std::string>& told, const AfterCommand& after,
                    const LeagueFiles& before, const LeagueFiles& made, bool damagedBefore, bool freshModel);

  std::uint64_t seed_;
  std::string name_;
  fs::path folder_;
  std::vector<fs::path> cleanUp_;  // the other folders the league's commands made active
  std::unique_ptr<league_commands::Opened> opened_;

  // The roster window (with its prompt) and its team editor, while open.
  struct RosterWindow {
    league_commands::YesPrompt prompt;
    std::unique_ptr<RosterSession> session;
    Held held;
  };
  std::unique_ptr<RosterWindow> roster_;
  struct EditorWindow {
    AnyEditorHost host;
    std::unique_ptr<TeamEditor> editor;
    Held held;
  };
  std::unique_ptr<EditorWindow> editor_;

  // The damage while it stands: the file, its bytes before, the league's files before.
  struct Damage {
    std::string file;  // its name in the folder
    std::string whole;
    LeagueFiles before;
  };
  std::optional<Damage> damage_;
  bool journalPending_ = false;  // a commit's journal waits in the folder as the step starts
  int reopens_ = 0;  // how often the league was opened again (or found whole again) after a damage
  // The league as last found whole, and what is known of its players.
  LeagueFiles lastWhole_;
  PlayerBook book_;
  std::string lastPlayed_;  // the league's files when its next day was last found to play
};

inline std::vector<int> Sequence::Teams() {
  std::vector<int> out;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = s().league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague == 1 && !Trim(team.City).empty()) out.push_back(t);
  }
  if (out.empty()) out.push_back(1);
  return out;
}

inline league_commands::Cast Sequence::CastOf(const Step& step) {
  const std::vector<int> teams = Teams();
  league_commands::Cast c;
  const std::size_t n = teams.size();
  c.team = teams[static_cast<std::size_t>(step.team) % n];
  c.other = n > 1 ? teams[(static_cast<std::size_t>(step.team) % n + 1 + static_cast<std::size_t>(step.other) % (n - 1)) % n]
                  : c.team;
  const std::vector<int> agents = FreeAgentsOnDisk(folder_);
  c.agent = agents.empty() ? 0 : agents[static_cast<std::size_t>(step.slot) % agents.size()];
  return c;
}

inline void Sequence::CloseWindows(std::vector<std::string>& told) {
  editor_.reset();  // Cancel: nothing saved
  if (roster_) {
    (void)roster_->session->Close();
    for (std::string& t : roster_->prompt.told) told.push_back(std::move(t));
  }
  roster_.reset();
}

inline void Sequence::Make(const Step& step, std::vector<std::string>& told) {
  Session& s = this->s();
  const league_commands::Cast cast = CastOf(step);
  const auto rosterCommand = [&](const std::function<RosterMoveResult(const RosterMoveTarget&)>& run) {
    if (!roster_) return;
    editor_.reset();  // the editor is modal over the roster window: cancelled first
    RosterSession& r = *roster_->session;
    const RosterMoveResult done = run({r.side(), r.team(), step.slot});
    if (done.selected >= 0) r.Highlight(done.selected);
    r.Redraw();
  };
  switch (step.kind) {
    case StepKind::Command: {
      CloseWindows(told);
      const auto& cases = league_commands::Commands();
      const league_commands::Outcome o = cases[static_cast<std::size_t>(step.command) % cases.size()].run(s, cast);
      if (!o.told.empty()) told.push_back(o.told);
      return;
    }
    case StepKind::RosterOpen:
      editor_.reset();
      if (roster_) {
        // A team list's choice that did not load the team (its team's save refused) leaves the
        // window holding what it held.
        const int was = roster_->session->team();
        roster_->session->ChangeTeam(cast.team);
        if (roster_->session->team() == was) return;
      } else {
        roster_ = std::make_unique<RosterWindow>();
        roster_->session = std::make_unique<RosterSession>(s, roster_->prompt, RosterOpening{1, cast.team, false});
        roster_->session->Open();
      }
      roster_->held = {reopens_, !damage_};
      return;
    case StepKind::RosterCreate:
      return rosterCommand([&](const RosterMoveTarget& t) { return CreatePlayer(s, roster_->prompt, {t.side, t.team, 0}); });
    case StepKind::RosterRelease:
      return rosterCommand([&](const RosterMoveTarget& t) { return ReleasePlayer(s, roster_->prompt, t); });
    case StepKind::RosterTrade:
      return rosterCommand([&](const RosterMoveTarget& t) {
        const TradeOutcome o = TradePlayer(s, roster_->prompt, t, cast.other);
        return RosterMoveResult{o == TradeOutcome::Traded, RosterRedraw::All(), -1};
      });
    case StepKind::RosterOk:
      if (!roster_) return;
      editor_.reset();
      if (roster_->session->Ok()) roster_.reset();
      return;
    case StepKind::RosterClose:
      if (roster_) CloseWindows(told);
      return;
    case StepKind::EditorOpen:
      if (!roster_ || editor_) return;
      editor_ = std::make_unique<EditorWindow>();
      editor_->editor = std::make_unique<TeamEditor>(s, TeamEditScope::Team, roster_->session->team(),
                                                     roster_->session->side(), [](const std::string&) { return true; });
      editor_->editor->Activate(editor_->host, {});
      editor_->held = {reopens_, !damage_};
      return;
    case StepKind::EditorOk: {
      if (!editor_) return;
      TeamEditTexts typed = editor_->editor->Display().texts;
      typed.nickname = "Renamed " + std::to_string(step.choice % 100);
      const std::string problem = editor_->editor->Ok(typed);
      if (!problem.empty()) told.push_back(problem);
      else editor_.reset();
      return;
    }
    case StepKind::Damage: {
      if (damage_) return;
      const damage_forms::Kind& kind = DamagedKind(step);
      const fs::path file = ResolveInFolder(folder_, kind.file);
      if (!fs::exists(file)) return;
      const damage_forms::Form form = DamagedForm(step);
      Damage d{file.filename().string(), ReadWholeFile(file), FilesOf(folder_)};
      const std::string damaged = damage_forms::Damaged(d.whole, form, kind.length, step.cutAt ? step.cutAt : kind.cutAt,
                                                          kind.putInAt);
      if (form != damage_forms::Form::Swollen && damaged == d.whole) return;
      if (form == damage_forms::Form::Swollen) fs::resize_file(file, damage_forms::kSwollen);
      else SaveWholeFile(file, damaged);
      damage_ = std::move(d);
      return;
    }
    case StepKind::PutBack:
      if (!damage_) return;
      SaveWholeFile(folder_ / damage_->file, damage_->whole);
      return;
    case StepKind::BreakCommit:
      s.league.Commits->StopNextCommitAfter(0);
      return;
    case StepKind::NewLeague: {
      // The windows of the league closed first (a save they refuse while a file is damaged is
      // told then, of the league New League replaces).
      std::vector<std::string> closing;
      CloseWindows(closing);
      NewLeagueOptions o;
      o.FolderText = name_;
      o.Year = 2010;
      o.Divisions = 1 + step.choice / 4 % 2;
      o.TeamsPerDivision = 2;
      o.QuantityText = step.choice % 2 ? "60" : "None";
      o.MaxAssign = step.choice % 2 ? 12 : 0;
      o.GenerateSchedule = step.choice / 2 % 2 == 1;
      o.OverwriteConfirmed = true;
      const NewLeagueResult r = CreateNewLeague(s, o);
      for (const std::string& n : r.Notes) told.push_back(n);
      if (r.Outcome != NewLeagueOutcome::Created) told.push_back(r.Message);
      return;
    }
  }
}

}  // namespace zo::command_sequences

#include "core/app/CommandSequenceJudge.h"
