#include "league/LegacyRoll.h"
#include "league/LeagueFolderMove.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/LeagueChoice.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "league/LeagueReset.h"
#include "league/NewLeague.h"
#include "league/WorkSession.h"
#include "rosters/CoachingDefaults.h"
#include "rosters/ComputerGamePlan.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleWindowModel.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr int kSteps = 9;
constexpr int kRolledMarker = 111;
constexpr int kTeams = 720;
constexpr int kLastRosterRecord = 32767;  // roster entries are 16-bit
constexpr std::size_t kNameLength = 30;

struct CancelledByUser {};

LegacyRollResult Stop(LegacyRollResult r, LegacyRollOutcome outcome, std::string message) {
  r.Outcome = outcome;
  r.Message = std::move(message);
  r.Title = kLegacyRollTitle;
  return r;
}

std::string Digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

// The length of a trailing number of three digits or more after `before` ("-002", " 1000"), the
// separator included; 0 when there is none.
std::size_t TrailingNumber(std::string_view s, char before) {
  std::size_t digits = 0;
  while (digits < s.size() && std::isdigit(static_cast<unsigned char>(s[s.size() - 1 - digits]))) ++digits;
  if (digits < 3 || digits >= s.size() || s[s.size() - 1 - digits] != before) return 0;
  return digits + 1;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The files the new season starts from: the player, team, game-plan, rules and results files and
// the schedules ("*.SKD*"), names compared without regard to case.
bool CopiedIntoNewSeason(const std::string& name, bool draftFiles) {
  const std::string up = Upper(name);
  for (const char* f : {"ZOPLAYER", "ZOTEAMS", "ZOGAMEPLAN", "ZORULES", "SCORES"})
    if (up == f) return true;
  if (draftFiles && (up == Upper(kDraftLogFile) || up == Upper(kDraftRegisterFile))) return true;
  return up.find(".SKD") != std::string::npos;
}

std::string MergeKey(const PlayerRecord& p) {
  std::string key = p.FirstName;
  key.resize(15, ' ');
  std::string last = p.LastName;
  last.resize(20, ' ');
  return key + last + " " + std::to_string(p.Age);
}

}  // namespace

int LegacySeasonNumberOf(const RulesRecord& rules) {
  if (rules.LegacySeasonMarker != kRolledMarker) return 1;
  return std::max<int>(1, rules.LegacySeasonNumber);
}

bool MadeByRoll(const RulesRecord& rules) { return rules.LegacyRolledMarker == kRolledMarker; }

// Only a league the roll made carries the roll's number at the end of its folder and name; any
// other trailing number is the user's own ("Hoops-100") and stays, so two such leagues do not
// both aim at the same new folder.
std::string RolledFolderLeaf(const std::string& leaf, int newSeasonNumber, bool madeByRoll) {
  const std::string base = madeByRoll ? leaf.substr(0, leaf.size() - TrailingNumber(leaf, '-')) : leaf;
  return base + "-" + Digits(newSeasonNumber);
}

std::string RolledLeagueName(const std::string& name, int newSeasonNumber, bool madeByRoll) {
  std::string base = Trim(name);
  if (madeByRoll) base.resize(base.size() - TrailingNumber(base, ' '));
  const std::string number = " " + Digits(newSeasonNumber);
  if (base.size() + number.size() > kNameLength) base.resize(kNameLength > number.size() ? kNameLength - number.size() : 0);
  base = Trim(base);
  return base.empty() ? Digits(newSeasonNumber) : base + number;
}

void MergeFreeAgents(std::vector<PlayerRecord>& players, int count, std::vector<TeamRecord>& teams) {
  // Team copies by key, in record order.
  std::unordered_map<std::string, std::vector<int>> copies;
  for (int j = 1; j <= count; ++j) {
    const PlayerRecord& p = players[static_cast<std::size_t>(j)];
    if (p.TeamNumber >= 1 && p.TeamNumber <= kTeams) copies[MergeKey(p)].push_back(j);
  }
  auto replaceOnRoster = [&](int team, int from, int to) {
    for (std::int16_t& entry : teams[static_cast<std::size_t>(team)].Roster)
      if (entry == from) entry = static_cast<std::int16_t>(to);
  };
  for (int k = 1; k <= count; ++k) {
    PlayerRecord& agent = players[static_cast<std::size_t>(k)];
    if (agent.TeamNumber != kFreeAgentTeam || agent.Stats[0].Games <= 0) continue;
    const auto found = copies.find(MergeKey(agent));
    if (found == copies.end()) continue;
    for (const int j : found->second) {
      if (j == k) continue;
      PlayerRecord& copy = players[static_cast<std::size_t>(j)];
      const int team = copy.TeamNumber;
      if (team < 1 || team > kTeams) continue;  // handled already by an earlier free agent
      if (copy.AvailableEndMonth == 12 && k <= kLastRosterRecord) {
        agent.TeamNumber = static_cast<std::int16_t>(team);
        agent.Stats[1].Games = agent.Stats[0].Games;
        agent.RecordNumber = static_cast<std::int16_t>(k);
        copy.TeamNumber = 0;
        replaceOnRoster(team, j, k);
      } else if (copy.AvailableEndMonth != 12) {
        replaceOnRoster(team, j, 0);
        copy.TeamNumber = 0;
        copy.Stats[0].Games = 0;
      }
    }
  }
}

void ApplyRollLimits(PlayerRecord& p) {
  StatLine& real = p.Stats[0];
  // In whole numbers: made above 0.7 of attempts is 10 made above 7 attempts.
  auto round = [](double v) { return static_cast<std::int16_t>(std::nearbyint(v)); };
  if (10 * real.FieldGoalsMade > 7 * real.FieldGoalsAttempted) real.FieldGoalsMade = round(0.7 * real.FieldGoalsAttempted);
  if (10 * real.ThreesMade > 7 * real.ThreesAttempted) real.ThreesMade = round(0.7 * real.ThreesAttempted);
  if (100 * real.FreeThrowsMade > 96 * real.FreeThrowsAttempted)
    real.FreeThrowsMade = round(0.9 * real.FreeThrowsAttempted);
  p.RealInsidePct = std::min<std::uint8_t>(p.RealInsidePct, 100);
  if ((p.PrimaryPosition == 1 || p.PrimaryPosition == 2) && p.DefenseInsideRating > 4) p.DefenseInsideRating = 4;
  if (p.PrimaryPosition == 4 && p.DefenseOutsideRating > 7) p.DefenseOutsideRating = 7;
  if (p.PrimaryPosition == 5 && p.DefenseOutsideRating > 5) p.DefenseOutsideRating = 5;
  p.DefenseRatingsMarker = 99;
  for (std::uint8_t* r : {&p.OutsideDefenseBase, &p.ForceTurnoverRating, &p.InsideDefenseBase}) *r = std::min<std::uint8_t>(*r, 10);
}

LegacyWindowState LegacyRollWindowState(const League& league, int editionYear) {
  LegacyWindowState state;
  int year = 0;  // the highest-numbered league team's
  for (std::size_t t = 1; t < league.TeamTable.size() && t <= static_cast<std::size_t>(kTeams); ++t)
    if (league.TeamTable[t].InLeague == 1) year = league.TeamTable[t].SeasonYear;
  char seasons[32];
  std::snprintf(seasons, sizeof seasons, " %d-%02d", year + 1, ((year + 2) % 100 + 100) % 100);
  state.RealRookiesCaption = std::string("Add Real Rookies From") + seasons;
  state.RealRookiesEnabled = year < editionYear;
  for (int g = 1; g <= league.ScheduleCount && g < static_cast<int>(league.ScheduleTable.size()); ++g)
    if (league.ScheduleTable[static_cast<std::size_t>(g)].Status == "U") state.SeasonNotFinished = true;
  return state;
}

std::optional<LegacyRollResult> RookieSourceProblem(const Session& session, const NewSeasonOptions& options) {
  LegacyRollResult r;
  r.Outcome = LegacyRollOutcome::Refused;
  const std::string program = FolderText(ProgramFolder());
  if (options.Rookies == RookieSource::Real) {
    const fs::path file = options.RookiesFile.empty() ? ProgramFolder() / kRookiesFile : options.RookiesFile;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (!ec && size / PlayerRecord::kFileLength > 10) return std::nullopt;
    r.Message = "'BasketballRookies.dat' file is missing from " + program + "!";
    r.Title = kRealRookiesMissingTitle;
    return r;
  }
  if (session.fictionNames.FictionLastNames.size() >= 1000) return std::nullopt;
  r.Message = "Fiction Data files are missing from " + program + "!";
  r.Title = kFictionMissingTitle;
  return r;
}

std::string LegacyRollQuestion(const RulesRecord& rules) {
  return "Create Season " + std::to_string(LegacySeasonNumberOf(rules) + 1) + " for this league?";
}

bool IsRollStagingName(std::string_view name) {
  constexpr std::string_view kEnd = ".roll~";
  if (name.size() < 1 + 1 + 4 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) return false;
  const std::string_view stem = name.substr(1, name.size() - 1 - kEnd.size());
  const std::size_t dash = stem.find_last_of('-');
  if (dash == std::string_view::npos || dash == 0 || stem.size() - dash - 1 < 3) return false;
  return std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(dash) + 1, stem.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<fs::path> RemoveStaleRollFolders(const std::vector<fs::path>& folders) {
  std::vector<fs::path> removed;
  std::vector<fs::path> seen;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    if (folder.empty() || std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    fs::directory_iterator it(folder, ec), end;
    std::vector<fs::path> stale;
    for (; !ec && it != end; it.increment(ec)) {
      const fs::path& path = it->path();
      if (!IsRollStagingName(path.filename().string())) continue;
      // The link itself is looked at, never what it points to.
      const fs::file_status status = fs::symlink_status(path, ec);
      if (ec) break;
      if (status.type() == fs::file_type::directory) stale.push_back(path);
    }
    for (const fs::path& path : stale) {
      std::error_code removeError;
      fs::remove_all(path, removeError);
      if (!removeError) removed.push_back(path);
    }
  }
  return removed;
}

namespace {

// The active league's player database let go while the new season is built, which reads the
// players from its own copy of the files: the roll never holds two databases (150 MB each in a
// big league). A roll that does not finish reads them again from the old league's files, which
// it has not changed; while they are gone the counts are 0, so nothing looks for them.
class ActivePlayersLetGo {
 public:
  explicit ActivePlayersLetGo(League& league) : league_(league), held_(!league.PlayerDatabase.empty()) {
    if (!held_) return;
    std::vector<PlayerRecord>().swap(league.PlayerDatabase);
    league.PlayerCount = league.PlayerFileRecords = 0;
  }
  ActivePlayersLetGo(const ActivePlayersLetGo&) = delete;
  ActivePlayersLetGo& operator=(const ActivePlayersLetGo&) = delete;
  // The old league stays active: its players back. A file that cannot be read leaves none, as a
  // failed load does.
  void ReadAgain() {
    if (!held_) return;
    held_ = false;
    try {
      LoadPlayerDatabase(league_);
    } catch (const FileError&) {
      league_.PlayerDatabase.clear();
      league_.PlayerCount = league_.PlayerFileRecords = 0;
    }
  }

 private:
  League& league_;
  bool held_;
};

struct RollPlan {
  fs::path oldFolder;
  fs::path staging;
  int newSeasonNumber = 0;
  int newSeasonYear = 0;
  std::string newName;
};

// Every step of the new season, in the working session on the staging folder.
void BuildNewSeason(Session& w, const RollPlan& plan, const LegacyRollOptions& options, LegacyRollResult& r,
                    const std::function<void(int, const char*)>& step) {
  League& league = w.league;
  league.LeagueFolder = FolderText(plan.staging);
  step(2, "Reading the season...");
  const LeagueLoadResult loaded = LoadLeague(w.settings, league);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  LoadTeams(league);
  LoadPlayerDatabase(league);

  NewSeasonContext context(w, plan.newSeasonYear, w.rng());
  context.Options = options.Season;
  context.PlayedLeagueFolder = FolderText(plan.oldFolder);
  context.Commit.sync = false;  // nothing in the staging folder counts until it is moved into place

  step(3, "Setting up the draft order...");
  const int rounds = std::clamp(options.Season.DraftRounds, 0, kMaxRookieDraftRounds);
  if (rounds > 0) {
    const DraftOrderResult order = RookieDraftOrder(context, rounds);
    r.Notes.insert(r.Notes.end(), order.Notes.begin(), order.Notes.end());
  }

  step(4, "Merging the free agents...");
  MergeFreeAgents(league.PlayerDatabase, league.PlayerCount, league.TeamTable);
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.SeasonYear = static_cast<std::int16_t>(plan.newSeasonYear);
    team.TeamType = "D";
    team.RealWins = team.RealLosses = 0;
  }
  SaveTeams(league);
  for (int k = 1; k <= league.PlayerCount; ++k) {
    PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(k)];
    p.SeasonYear = static_cast<std::int16_t>(plan.newSeasonYear);
    if (p.Age < 255) ++p.Age;
    if (p.TeamNumber == kFreeAgentTeam) p.TeamNumber = 0;
  }
  SavePlayerDatabase(league);
  // The retirements work team by team from the files, and the rookies read the players again:
  // the database is let go meanwhile, to make room for the retirements' commit.
  std::vector<PlayerRecord>().swap(league.PlayerDatabase);
  league.PlayerCount = league.PlayerFileRecords = 0;
  RulesRecord& rules = league.RulesRecord;
  rules.LeagueName = plan.newName;
  rules.LegacySeasonMarker = kRolledMarker;
  rules.LegacyRolledMarker = kRolledMarker;
  rules.LegacySeasonNumber = static_cast<std::int16_t>(plan.newSeasonNumber);
  rules.PlayoffModuleExists = 0;
  SaveRules(league);
  const LeagueLoadResult again = LoadLeague(w.settings, league);
  if (!again.loaded) throw std::runtime_error(again.message);
  LoadTeams(league);

  step(5, "Retiring players...");
  if (options.Season.RetirePlayers) r.Retired = static_cast<int>(RetirePlayers(context).Retired.size());
  step(6, "Creating rookies...");
  const RookieResult rookies = CreateRookies(context);
  r.Rookies = static_cast<int>(rookies.Records.size());
  r.PlayersBeforeRookies = rookies.PlayersBefore;
  r.Notes.insert(r.Notes.end(), rookies.Notes.begin(), rookies.Notes.end());
  // The teams' development works from the files too, and the emptying reads the players again.
  std::vector<PlayerRecord>().swap(league.PlayerDatabase);
  league.PlayerCount = league.PlayerFileRecords = 0;

  step(7, "Coaching and developing the teams...");
  {
    LeagueCommit commit(plan.staging, CommitOptions{.sync = false});
    for (int t = 1; t <= kTeams; ++t) {
      if (league.TeamTable[static_cast<std::size_t>(t)].InLeague != 1) continue;
      w.SideTeams[1] = t;
      LoadTeam(w, 1, t);
      ClearDepthChart(w, 1);
      SetComputerDepthChart(w, 1, t);
      ClearRotations(w, 1, t);
      SetComputerGamePlan(w, 1, t);
      SetComputerSpecialtyLineups(w, 1, t);
      SetPlayersAvailableAllSeason(w, 1);
      SetRealLifeUsage(w, 1, t);
      RosterBlock& block = w.Rosters[1];
      block.InactivePlayerFlags.fill(0);
      for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
        if (block[slot].TeamNumber == t) AgeExistingPlayer(context, 1, slot);
      const SaveTeamResult saved = AddTeamSave(w, 1, t, commit);
      if (!saved.saved()) throw std::runtime_error(saved.message);
    }
    commit.Commit();
  }
  const LeagueLoadResult last = LoadLeague(w.settings, league);
  if (!last.loaded) throw std::runtime_error(last.message);
  league.RulesRecord.LegacyRollYear = static_cast<std::int16_t>(plan.newSeasonYear);
  league.RulesRecord.PlayerFileCheckedMarker = 0;
  SaveRules(league);

  step(8, "Emptying the season...");
  LoadTeams(league);
  // The players go through the reset and the limits in memory and reach the file in one write;
  // the reset's other writes are one commit.
  LoadPlayerDatabase(league);
  LeagueResetChoices reset;
  reset.originalActiveStatus = false;
  reset.resetLeagueRecords = false;
  {
    LeagueCommit commit(plan.staging, CommitOptions{.sync = false, .caches = league.Commits.get()});
    for (const std::string& note : AddLeagueResetInDatabase(w, reset, commit)) r.Notes.push_back(note);
    commit.Commit();
  }
  league.ScoresTable.assign(1, ScheduleGameRecord{});
  league.ScoresCount = 0;
  for (int k = 1; k <= league.PlayerCount; ++k) ApplyRollLimits(league.PlayerDatabase[static_cast<std::size_t>(k)]);
  SavePlayerDatabase(league);
  for (const std::string& note : LoadSchedule(league, w.rng())) r.Notes.push_back(note);
  // The same dates a year on: the save stamps every game with this year, and the games (their
  // boxes' dates among them) take theirs from it.
  ++league.ScheduleYear;
  for (int g = 1; g <= league.ScheduleCount; ++g) league.ScheduleTable[static_cast<std::size_t>(g)].GameType = "R";
  ShuffleSchedule(league, w.rng());
  for (const std::string& note : SaveSchedule(league, w.rng())) r.Notes.push_back(note);
  if (rounds > 0) SaveDraftLog(league);
}

// Whether a rolled league's season-number fields are still to be written: a league never rolled
// has none, and its first roll writes them.
bool SeasonNumberUnset(const RulesRecord& rules) {
  return rules.LegacySeasonMarker != kRolledMarker || rules.LegacySeasonNumber < 1;
}

// The old league's season-number fields, in one commit; the rest of its rules as its file
// holds them.
void WriteOldSeasonNumber(const Settings& programSettings, const fs::path& oldFolder, const CommitOptions& options) {
  League old;
  old.LeagueFolder = FolderText(oldFolder);
  Settings settings = programSettings;
  const LeagueLoadResult loaded = LoadLeague(settings, old);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  if (!SeasonNumberUnset(old.RulesRecord)) return;
  old.RulesRecord.LegacySeasonMarker = kRolledMarker;
  old.RulesRecord.LegacySeasonNumber = 1;
  LeagueCommit commit(oldFolder, options);
  commit.ReplaceFile(kRulesFile, RulesFileBytes(old));
  commit.Commit();
}

// The rules record of a league folder as its file holds it; a file that cannot be read, empty.
RulesRecord RulesOnFile(const fs::path& folder) {
  RulesRecord rules;
  try {
    RecordFile(ResolveInFolder(folder, kRulesFile), kRulesRecordLength).Read(1, rules);
  } catch (const FileError&) {
    rules = RulesRecord{};
  }
  return rules;
}

bool RealFolder(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

}  // namespace

std::vector<fs::path> FinishInterruptedRolls(const std::vector<fs::path>& folders, const Settings& settings) {
  // Only the first roll of a league writes into the old one: its season 2, whose folder is the
  // old one's with "-002" after it.
  constexpr std::string_view kSecond = "-002";
  std::vector<fs::path> finished;
  std::vector<fs::path> seen;
  for (const fs::path& folder : folders) {
    if (folder.empty() || std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    std::error_code ec;
    std::vector<fs::path> second;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string leaf = it->path().filename().string();
      if (leaf.size() > kSecond.size() && leaf.ends_with(kSecond) && RealFolder(it->path())) second.push_back(it->path());
    }
    for (const fs::path& made : second) {
      const std::string leaf = made.filename().string();
      const fs::path old = folder / leaf.substr(0, leaf.size() - kSecond.size());
      if (!FolderHoldsLeague(made) || !RealFolder(old) || !FolderHoldsLeague(old)) continue;
      const RulesRecord rules = RulesOnFile(made);
      if (!MadeByRoll(rules) || LegacySeasonNumberOf(rules) != 2 || !SeasonNumberUnset(RulesOnFile(old))) continue;
      // The write of the fields the stop left under way is finished (or dropped) first; a save
      // that cannot be finished is the league's open to tell, and the league is left alone.
      (void)OpenLeagueFolder(FolderText(old));
      if (CommitJournalPending(old) || !SeasonNumberUnset(RulesOnFile(old))) continue;
      try {
        WriteOldSeasonNumber(settings, old, {});
        finished.push_back(old);
      } catch (const std::exception&) {
        // Tried again at the next start-up.
      }
    }
  }
  return finished;
}

std::vector<fs::path> RemoveRolledLeaguesTemporaryFiles(const std::vector<fs::path>& folders) {
  std::vector<fs::path> cleaned;
  std::vector<fs::path> seen;
  for (const fs::path& folder : folders) {
    if (folder.empty() || std::find(seen.begin(), seen.end(), folder) != seen.end()) continue;
    seen.push_back(folder);
    std::error_code ec;
    std::vector<fs::path> rolled;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // A rolled league's leaf ends in "-NNN", as the working folder's stem does.
      const std::string leaf = it->path().filename().string();
      if (!leaf.starts_with('.') && IsRollStagingName("." + leaf + ".roll~") && RealFolder(it->path()))
        rolled.push_back(it->path());
    }
    for (const fs::path& league : rolled) {
      // A save under way keeps its staged files (".staged.tmp~") for the league's opening to
      // finish.
      if (!FolderHoldsLeague(league) || !MadeByRoll(RulesOnFile(league)) || CommitJournalPending(league)) continue;
      if (RemoveStaleTemporaryFiles(league) > 0) cleaned.push_back(league);
    }
  }
  return cleaned;
}

LegacyRollResult RollLeague(Session& session, const LegacyRollOptions& options, const LegacyRollProgress& progress) {
  LegacyRollResult r;
  League& active = session.league;
  std::error_code ec;
  if (auto problem = RookieSourceProblem(session, options.Season)) return *problem;
  if (active.RulesRecord.PlayoffMode == 1)
    return Stop(r, LegacyRollOutcome::Refused, "Switch to the regular season folder of this league first.");

  RollPlan plan;
  plan.oldFolder = fs::path(active.LeagueFolder);
  if (!plan.oldFolder.has_filename()) plan.oldFolder = plan.oldFolder.parent_path();
  if (PlayerFileRecordCount(active) > kMaxPlayerRecords)
    return Stop(r, LegacyRollOutcome::Refused,
                "The player file of " + active.LeagueFolder + " holds more than 50,000 players: it cannot be rolled.");
  // The new season is made of what is read of this one: from a damaged file it would start
  // without what the file lost.
  if (std::string damaged = DamagedLeagueSaveMessage(active); !damaged.empty())
    return Stop(r, LegacyRollOutcome::Refused, std::move(damaged));
  plan.newSeasonNumber = LegacySeasonNumberOf(active.RulesRecord) + 1;
  plan.newSeasonYear = active.TeamTable[1].SeasonYear + 1;
  const bool madeByRoll = MadeByRoll(active.RulesRecord);
  plan.newName = RolledLeagueName(active.RulesRecord.LeagueName, plan.newSeasonNumber, madeByRoll);
  const std::string leaf = RolledFolderLeaf(plan.oldFolder.filename().string(), plan.newSeasonNumber, madeByRoll);
  const fs::path target = plan.oldFolder.parent_path() / leaf;
  plan.staging = plan.oldFolder.parent_path() / ("." + leaf + ".roll~");
  r.NewLeagueFolder = FolderText(target);
  r.NewLeagueName = plan.newName;
  r.NewSeasonNumber = plan.newSeasonNumber;
  r.NewSeasonYear = plan.newSeasonYear;
  if (FolderHoldsPlainFiles(target) || (fs::exists(target, ec) && !fs::is_directory(target, ec)))
    return Stop(r, LegacyRollOutcome::Refused,
                "The folder " + r.NewLeagueFolder + " already holds a league: season " +
                    std::to_string(plan.newSeasonNumber) + " was made before. Nothing was changed.");

  auto step = [&](int n, const char* caption) {
    if (progress && !progress(n, kSteps, caption)) throw CancelledByUser{};
  };
  const bool draftFiles = std::clamp(options.Season.DraftRounds, 0, kMaxRookieDraftRounds) == 0;
  ActivePlayersLetGo activePlayers(active);
  try {
    step(1, "Copying the league files...");
    fs::remove_all(plan.staging);
    fs::create_directories(plan.staging);
    for (const auto& e : fs::directory_iterator(plan.oldFolder))
      if (e.is_regular_file() && CopiedIntoNewSeason(e.path().filename().string(), draftFiles))
        fs::copy_file(e.path(), plan.staging / e.path().filename());
    {
      WorkSession work(session);
      BuildNewSeason(*work, plan, options, r, step);
    }
    step(9, "Opening the new season...");
    MoveLeagueIntoPlace(plan.staging, target);
  } catch (const CancelledByUser&) {
    fs::remove_all(plan.staging, ec);
    activePlayers.ReadAgain();
    return Stop(r, LegacyRollOutcome::Cancelled, "The new season was not created.");
  } catch (const std::exception& e) {
    fs::remove_all(plan.staging, ec);
    activePlayers.ReadAgain();
    return Stop(r, LegacyRollOutcome::Failed,
                "Season " + std::to_string(plan.newSeasonNumber) + " could not be created: " + e.what() +
                    " The league " + active.LeagueFolder + " is unchanged.");
  }
  // What the old folder holds before its one write, to put it back when the write fails.
  std::map<std::string, std::string> before;
  for (const auto& e : fs::directory_iterator(plan.oldFolder, ec))
    if (e.is_regular_file()) {
      const std::string up = Upper(e.path().filename().string());
      before[e.path().filename().string()] =
          (up == Upper(kRulesFile) || up == Upper(std::string(kCommitJournalName))) ? ReadWholeFile(e.path()) : std::string();
    }
  try {
    WriteOldSeasonNumber(session.settings, plan.oldFolder, options.OldRulesCommit);
  } catch (const std::exception& e) {
    // The new season must not stand beside a league that does not know it was rolled, and the
    // old league goes back to its files as they were.
    fs::remove_all(target, ec);
    for (const auto& entry : fs::directory_iterator(plan.oldFolder, ec))
      if (entry.is_regular_file() && !before.count(entry.path().filename().string())) fs::remove(entry.path(), ec);
    for (const auto& [name, bytes] : before) {
      const std::string up = Upper(name);
      if (up == Upper(kRulesFile) || up == Upper(std::string(kCommitJournalName))) {
        try {
          SaveWholeFile(plan.oldFolder / name, bytes);
        } catch (const std::exception&) {
        }
      }
    }
    activePlayers.ReadAgain();
    return Stop(r, LegacyRollOutcome::Failed,
                "Season " + std::to_string(plan.newSeasonNumber) + " could not be created: " + e.what() +
                    " The league " + active.LeagueFolder + " stays active.");
  }

  const LeagueSwitchResult opened = OpenRecentLeague(session, r.NewLeagueFolder);
  if (!opened.switched) {
    activePlayers.ReadAgain();
    return Stop(r, LegacyRollOutcome::Failed,
                "Season " + std::to_string(plan.newSeasonNumber) + " was created in " + r.NewLeagueFolder +
                    " but could not be opened: " + opened.message);
  }
  LoadOpenedLeague(session, opened.message, r.Notes);
  // The statistics import checks the players it adds against those the new season had before
  // its rookies.
  if (r.PlayersBeforeRookies > 0) session.devTools.OriginalPlayerCount = r.PlayersBeforeRookies;
  return Stop(r, LegacyRollOutcome::Rolled, "Season " + std::to_string(plan.newSeasonNumber) + " is ready!");
}

}  // namespace zo
