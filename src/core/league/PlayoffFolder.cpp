/*
 * Builds a playoff copy of a league in a folder beside it and moves the session between the two
 * folders. The commands ask their questions first and then end in CreatePlayoffModule or
 * OpenPlayoffOrRegular, which makes a folder the active league. Creation copies files into a
 * staging folder, lets a separate working session rewrite them there, and swaps folders by
 * renaming, with an earlier playoff folder set aside until the end. Refusals and failures come
 * back as a result with Switched false and a message. RegularSeasonFigures stands apart: it reads
 * the regular season into a League of its own and takes no session.
 */
#include "league/PlayoffFolder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/League.h"
#include "data/LeagueDamage.h"
#include "data/LeagueFileList.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/Schedule.h"
#include "data/Settings.h"
#include "data/Scores.h"
#include "league/LeagueReset.h"
#include "reports/league/LeagueRankings.h"
#include "season/Standings.h"
#include "teams/PlayerLookup.h"
#include "league/WorkSession.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// Thrown when the progress callback answers false. It does not derive from std::exception, so the
// handlers can tell a stop from a failure and report it without a reason.
struct StoppedByCaller {};

// The total handed to the progress callback. Steps 1 and 5 are announced in CreatePlayoffModule
// and 2 to 4 in BuildPlayoffFolder, so a step added to either changes this number too.
constexpr int kCreationSteps = 5;


fs::path WithoutTrailingSeparator(const std::string& folder) {
  fs::path p(folder);
  // A path that ends in a separator has no filename, and its parent is the folder itself: "/a/Lg/"
  // becomes "/a/Lg". Without this the leaf would be empty and the sibling names would be built
  // inside the league folder.
  if (!p.has_filename()) p = p.parent_path();
  return p;
}

// The rules file alone decides whether a folder counts as a league. The error-code overload makes
// a missing folder answer false instead of throwing.
bool HoldsRules(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(ResolveInFolder(folder, kRulesFile), ec);
}

// Files a league folder holds for the moment of a save only: the commit journal and the
// temporary files of whole-file saves.
bool IsWorkingFile(const std::string& name) {
  return UCase(name) == UCase(kCommitJournalName) || std::string_view(name).ends_with(kTemporarySuffix);
}

// The files of `from` but those named in `left` (any letter case).
void CopyLeagueFiles(const fs::path& from, const fs::path& to, const std::vector<std::string>& left = {}) {
  // Goes through the top level only; subfolders are not copied. Overwriting is needed because a
  // second copy may be laid over the first in the same target.
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || IsWorkingFile(name)) continue;
    if (std::any_of(left.begin(), left.end(), [&](const std::string& l) { return EqualsNoCase(l, name); })) continue;
    fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
  }
}

bool AnyGameUnplayed(Session& s) {
  // Loads the schedule into the session's league before looking at it, so the answer does not rest
  // on an older copy in memory. Callers keep this call inside a try and turn an exception into
  // their message.
  LoadSchedule(s.league, s.rng());
  const League& league = s.league;
  // Games start at index 1, and the count is held to the table's last index, so a ScheduleCount
  // larger than the table cannot lead outside it.
  const int count = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i)
    if (TrimView(league.ScheduleTable[static_cast<std::size_t>(i)].Status) == "U") return true;
  return false;
}

// The playoff folder's steps, in the working session on the staging folder.
void BuildPlayoffFolder(Session& w, const fs::path& staging, const std::string& regularFolder, bool emptySchedule,
                        const std::function<void(int, const char*)>& step) {
  League& league = w.league;
  // Must come before the first load: the loads and saves below find their files through
  // LeagueFolder, and they are meant for the staging copy, not the regular season.
  league.LeagueFolder = FolderText(staging);
  LeagueLoadResult loaded = LoadLeague(w.settings, league);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  LoadTeams(league);

  step(2, "Creating Playoffs..");
  // The clean-up of the playoff folder's listed files is not done: it has nothing settled to
  // delete, and every step after it works without it.

  step(3, "Creating Playoffs...");
  // The season's figures are copied and saved before ResetLeague is asked to zero the statistics;
  // afterwards there would be nothing left to keep. Wins and losses go into one byte each, so they
  // are clamped: 300 is kept as 255, where a plain cast would wrap it to 44.
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.RegularSeasonWins = static_cast<std::uint8_t>(std::clamp<int>(team.Wins, 0, 255));
    team.RegularSeasonLosses = static_cast<std::uint8_t>(std::clamp<int>(team.Losses, 0, 255));
    team.RegularSeasonPowerRating = team.PowerRating;
    team.RegularSeasonDivisionLosses = team.DivisionLosses;
  }
  SaveTeams(league);
  LeagueResetChoices reset;
  reset.statisticsToZero = true;
  // These three flags stay false, so the reset is asked for the statistics only.
  reset.resetInjuries = false;
  reset.originalActiveStatus = false;
  reset.resetLeagueRecords = false;
  ResetLeague(w, reset, CommitOptions{.sync = false});

  step(4, "Creating Playoffs....");
  // Loads the folder again after the reset. The rules are edited only after this load, so that it
  // cannot replace the edits with what the file held.
  loaded = LoadLeague(w.settings, league);
  if (!loaded.loaded) throw std::runtime_error(loaded.message);
  RulesRecord& rules = league.RulesRecord;
  // SwitchToRegularSeasonFolder does not read this field; it finds the way back from the folder's
  // name.
  rules.RegularSeasonFolder = regularFolder;
  rules.PlayoffModuleExists = 1;
  rules.PlayoffMode = 1;
  SaveRules(league);
  if (emptySchedule) {
    // The backup goes too: an empty schedule file is otherwise restored from it on loading.
    league.ScheduleCount = 0;
    SaveWholeFile(ScheduleFilePath(league), std::string_view());
    SaveWholeFile(ScheduleBackupPath(league), std::string_view());
  }
  LoadTeams(league);
  // The type of team 1 decides for the whole league. With any type but "C" the playoff file copied
  // from the regular season is replaced by an empty one.
  if (Trim(league.TeamTable[1].TeamType) != "C") SaveWholeFile(ResolveInFolder(staging, kPlayoffFile), std::string_view());
}

// The regular season's one change: `PlayoffModuleExists` 1 in its rules record, one byte in
// place.
void MarkPlayoffModule(const fs::path& regular, const CommitOptions& options) {
  // The offset comes from the record's layout and is worked out once, so the write follows the
  // field if the layout changes. The other bytes of the rules file are not rewritten.
  static const long long offset = LayoutOf<RulesRecord>().Offset("PlayoffModuleExists");
  const std::uint8_t one = 1;
  LeagueCommit commit(regular, options);
  commit.Write(kRulesFile, static_cast<std::uint64_t>(offset), &one, 1);
  commit.Commit();
}

// Opens the folder the way a recent league is opened, then loads its teams. A message from the
// team loading does not undo the switch: it is added on a line of its own and Switched still
// becomes true, so a message does not by itself mean failure.
PlayoffFolderSwitch OpenPlayoffOrRegular(Session& session, const std::string& folder) {
  PlayoffFolderSwitch result;
  const LeagueSwitchResult opened = OpenRecentLeague(session, folder);
  result.Message = opened.message;
  if (!opened.switched) return result;
  if (std::string teams = LoadLeagueTeams(session); !teams.empty())
    result.Message += (result.Message.empty() ? "" : "\n") + teams;
  result.Switched = true;
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  return result;
}

// The result of a refusal or failure: a message, with Switched left false.
PlayoffFolderSwitch Told(std::string message) {
  PlayoffFolderSwitch r;
  r.Message = std::move(message);
  return r;
}

}  // namespace

std::string RegularSeasonFolderFor(const std::string& leagueFolder) {
  fs::path folder(leagueFolder);
  if (!folder.has_filename()) folder = folder.parent_path();
  const std::string leaf = folder.filename().string();
  const std::string_view ending = kPlayoffFolderEnding;
  // The leaf must be longer than the ending, so "Lg-Playoffs" gives "Lg" while a folder named just
  // "-Playoffs" gives "". The comparison is case-sensitive.
  if (leaf.size() <= ending.size() || !std::string_view(leaf).ends_with(ending)) return "";
  return FolderText(folder.parent_path() / leaf.substr(0, leaf.size() - ending.size()));
}

std::string PlayoffFolderFor(const std::string& leagueFolder) {
  const fs::path folder = WithoutTrailingSeparator(leagueFolder);
  // The ending is added without a look at the name: "Lg-Playoffs" would become
  // "Lg-Playoffs-Playoffs". ToggleSeasonMode therefore calls this only when PlayoffMode is 0.
  return FolderText(folder.parent_path() / (folder.filename().string() + kPlayoffFolderEnding));
}

PlayoffFolderSwitch SwitchToRegularSeasonFolder(Session& session) {
  const std::string active = session.league.LeagueFolder;
  const std::string regular = RegularSeasonFolderFor(active);
  if (regular.empty()) return Told(active + " is not a playoff folder.");
  // Checked before anything is opened, so a missing regular season leaves the playoff folder
  // active.
  if (!HoldsRules(fs::path(regular))) return Told("The regular season folder " + regular + " holds no league.");
  PlayoffFolderSwitch result = OpenPlayoffOrRegular(session, regular);
  if (result.Switched) session.game.PlayoffGame = false;
  return result;
}

// Works in three stages, each with its own way out. Building and swapping touch only the sibling
// folders; marking the regular season can be taken back from copies held in memory; and a failure
// to open leaves the new folder in place and only changes the message.
PlayoffFolderSwitch CreatePlayoffModule(Session& session, const PlayoffFolderOptions& options) {
  League& active = session.league;
  if (active.RulesRecord.PlayoffMode == 1) return Told(kIsPlayoffModuleMessage);
  // The playoffs are made of what is read of the regular season: from a damaged file they would
  // start without what the file lost.
  if (std::string damaged = DamagedLeagueSaveMessage(active); !damaged.empty()) return Told(std::move(damaged));
  const fs::path regular = WithoutTrailingSeparator(active.LeagueFolder);
  const std::string regularText = FolderText(regular);
  const std::string leaf = regular.filename().string();
  const fs::path target = regular.parent_path() / (leaf + kPlayoffFolderEnding);
  // Staging and aside folders share the target's parent, so the swap is a rename within one
  // directory and not a copy between file systems. For league "Lg" they are ".Lg-Playoffs.new~"
  // and ".Lg-Playoffs.old~".
  const fs::path staging = regular.parent_path() / ("." + leaf + kPlayoffFolderEnding + ".new~");
  const fs::path aside = regular.parent_path() / ("." + leaf + kPlayoffFolderEnding + ".old~");
  const std::string targetText = FolderText(target);
  // ToggleSeasonMode sets this flag and no function here clears it, so while it still reads 1 a
  // creation from the menu empties the schedule as well.
  const bool emptySchedule = session.app.PlayoffFolderFromSeasonLabel == 1;

  // Without a progress callback nothing can stop the creation.
  auto step = [&](int n, const char* caption) {
    if (options.progress && !options.progress(n, kCreationSteps, caption)) throw StoppedByCaller{};
  };
  const std::string failed = "The playoff folder " + targetText + " was not created";
  std::error_code ec;
  bool targetAside = false;
  try {
    step(1, "Creating Playoffs..");
    if (fs::exists(target, ec) && !fs::is_directory(target, ec))
      throw std::runtime_error(targetText + " is a file, not a folder.");
    // Clears leftovers under both names: old files would mix into the staging copy, and renaming
    // onto a folder that is not empty fails.
    fs::remove_all(staging);
    fs::remove_all(aside);
    fs::create_directories(staging);
    // An earlier playoff folder's files that the league does not hold stay, but not those of
    // its league (a schedule's backup, results, books, boxes): the regular season's make the
    // new playoffs, and one of the earlier playoffs' beside them would be judged with them.
    if (fs::is_directory(target, ec)) CopyLeagueFiles(target, staging, LeagueFilesIn(target));
    // Comes second, so that the regular season's file wins wherever both folders have the same
    // name.
    CopyLeagueFiles(regular, staging);
    {
      // The inner block ends the working session before the staging folder is renamed.
      WorkSession work(session);
      BuildPlayoffFolder(*work, staging, regularText, emptySchedule, step);
    }
    step(5, "Opening the playoff folder...");
    // The earlier folder has to move away before staging can take its name. The flag is set only
    // after that rename succeeded, so the handlers put back only what was really moved.
    if (fs::exists(target, ec)) {
      fs::rename(target, aside);
      targetAside = true;
    }
    fs::rename(staging, target);
  } catch (const StoppedByCaller&) {
    if (targetAside) fs::rename(aside, target, ec);
    fs::remove_all(staging, ec);
    return Told(failed + ".");
  } catch (const std::exception& e) {
    // The cleanup uses the error-code overloads, so a second failure cannot throw out of the
    // handler and hide the first one's message.
    if (targetAside) {
      fs::remove_all(target, ec);
      fs::rename(aside, target, ec);
    }
    fs::remove_all(staging, ec);
    return Told(failed + ": " + e.what() + " The league " + regularText + " is unchanged.");
  }

  // The regular season's rules and journal as they are, to put back when its write fails.
  const fs::path rulesPath = ResolveInFolder(regular, kRulesFile);
  const fs::path journalPath = ResolveInFolder(regular, kCommitJournalName);
  // Noted before the commit, which may itself create a journal: on failure a journal that was not
  // there before is removed.
  const bool journalWas = fs::exists(journalPath, ec);
  std::string rulesBefore, journalBefore;
  try {
    rulesBefore = ReadWholeFile(rulesPath);
    if (journalWas) journalBefore = ReadWholeFile(journalPath);
    MarkPlayoffModule(regular, options.RegularSeasonCommit);
  } catch (const std::exception& e) {
    try {
      // Empty text means the rules were not read, so nothing had been written yet; saving it would
      // wipe the file.
      if (!rulesBefore.empty()) SaveWholeFile(rulesPath, rulesBefore);
      if (journalWas) SaveWholeFile(journalPath, journalBefore);
      else fs::remove(journalPath, ec);
    } catch (const std::exception&) {
    }
    // The finished folder is removed as well, so that the regular season's unset mark and the
    // folders beside it agree again.
    fs::remove_all(target, ec);
    if (targetAside) fs::rename(aside, target, ec);
    return Told(failed + ": " + e.what() + " The league " + regularText + " is unchanged.");
  }
  // The earlier playoff folder is deleted only here, after the last step that could have needed it
  // back.
  if (targetAside) fs::remove_all(aside, ec);
  // Brings the rules in memory in line with the byte on disk, which matters when the opening below
  // fails and the regular season stays active.
  active.RulesRecord.PlayoffModuleExists = 1;

  PlayoffFolderSwitch result = OpenPlayoffOrRegular(session, targetText);
  if (!result.Switched)
    result.Message = "The playoff folder " + targetText + " was created but could not be opened: " + result.Message;
  return result;
}

PlayoffFolderSwitch CreatePlayoffFolderChecked(Session& session, const PlayoffQuestion& ask,
                                               const PlayoffFolderOptions& options) {
  const RulesRecord& rules = session.league.RulesRecord;
  if (rules.PlayoffMode == 1) return Told(kIsPlayoffModuleMessage);
  if (rules.PlayoffModuleExists == 1) return Told(kPlayoffModuleExistsMessage);
  try {
    // The question is put only when an unplayed game was found. A No returns an empty result,
    // without a message.
    if (AnyGameUnplayed(session) && !ask(kCreateWithUnplayedQuestion)) return {};
  } catch (const std::exception& e) {
    return Told(e.what());
  }
  // Only 0 brings up this question. A value other than 0 or 1 passes both tests and goes straight
  // to the creation.
  if (session.league.RulesRecord.PlayoffModuleExists == 0 && !ask(kNoPlayoffModuleQuestion)) return {};
  return CreatePlayoffModule(session, options);
}

PlayoffFolderSwitch ToggleSeasonMode(Session& session, const PlayoffQuestion& ask, const PlayoffFolderOptions& options) {
  const RulesRecord& rules = session.league.RulesRecord;
  if (rules.PlayoffMode == 1) return SwitchToRegularSeasonFolder(session);
  // Any mode other than 0 or 1 does nothing and says nothing.
  if (rules.PlayoffMode != 0) return {};
  try {
    if (AnyGameUnplayed(session) && !ask(kUnplayedGamesQuestion)) return {};
  } catch (const std::exception& e) {
    return Told(e.what());
  }
  if (session.league.RulesRecord.PlayoffModuleExists == 0 && !ask(kNoPlayoffModuleQuestion)) return {};
  // Set after the questions, so a No leaves it as it was, and before CreatePlayoffModule, which
  // reads it.
  session.app.PlayoffFolderFromSeasonLabel = 1;
  if (session.league.RulesRecord.PlayoffModuleExists != 1) return CreatePlayoffModule(session, options);
  const std::string playoffs = PlayoffFolderFor(session.league.LeagueFolder);
  // The mark in the rules can outlive the folder, for instance after it was renamed or deleted by
  // hand. That is reported; no new folder is made in its place.
  if (!HoldsRules(fs::path(playoffs))) return Told("The playoff folder " + playoffs + " holds no league.");
  return OpenPlayoffOrRegular(session, playoffs);
}

PlayoffFolderSwitch RunPlayoffFolderCommand(Session& session, std::string_view caption, const PlayoffQuestion& ask,
                                            const PlayoffFolderOptions& options) {
  if (caption == kSwitchToPlayoffFolderCaption) return ToggleSeasonMode(session, ask, options);
  if (caption == kSwitchToRegularSeasonFolderCaption) return SwitchToRegularSeasonFolder(session);
  if (caption == kCreatePlayoffFolderCaption) return CreatePlayoffFolderChecked(session, ask, options);
  return {};
}

std::optional<PlayoffFolderSeasonFigures> RegularSeasonFigures(const Settings& settings, const League& playoffs,
                                                                const FrontPageState& news) {
  if (playoffs.RulesRecord.PlayoffMode != 1) return std::nullopt;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = playoffs.TeamTable[static_cast<std::size_t>(t)];
    // Only teams with InLeague 1 count, and a single win or loss among them is enough to end the
    // regular season's display.
    if (team.InLeague == 1 && (team.Wins > 0 || team.Losses > 0)) return std::nullopt;
  }
  const std::string regular = RegularSeasonFolderFor(playoffs.LeagueFolder);
  if (regular.empty() || !HoldsRules(fs::path(regular))) return std::nullopt;
  try {
    // The League is held by pointer, so returning the figures moves the pointer and not the
    // league's tables. `news` is copied, and the caller's own stays as it is.
    PlayoffFolderSeasonFigures figures{std::make_unique<League>(), news};
    League& league = *figures.league;
    league.LeagueFolder = regular;
    Settings own = settings;  // the loading may set defaults; the program's settings stay as they are
    if (!LoadLeague(own, league).loaded) return std::nullopt;
    LoadTeams(league);
    LoadPlayerDatabase(league);
    LoadScores(league);
    const PowerRankingResult power = RankPowerRatings(league, league.TeamTable, {.StandingsOnly = true});
    figures.news.PowerRankTeams = power.PowerRankTeams;
    figures.news.PowerRankValues = power.PowerRankValues;
    // The season as it was played, its teams' games and its players' replay line.
    figures.news.ReplayStandingsShown = 1;
    figures.news.ShowRealStandings = 0;
    // Runs after the display switches above are set, since it is handed the same state that
    // carries them.
    FillTeamGrid(league, figures.news);
    figures.news.NewsStatLine = 2;
    CreateDataBaseGrid(league, figures.news);
    return figures;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zo
