// The update of an imported game: a game played here and the same game's box imported into the
// league as it stood before it; the six steps on boxes made for the case; a stop at every write.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeaderBoards.h"
#include "data/LeagueLoad.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/Schedule.h"
#include "data/Top40Performances.h"
#include "rosters/TeamLoad.h"
#include "session/GameAccess.h"
#include "season/GameImport.h"
#include "season/PostGameUpdate.h"
#include "season/RecordsBookUpdate.h"
#include "support/HeadlessGame.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The stamp given to the game played here when its results are counted. The import helpers below
// take none.
const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};

using Files = std::map<std::string, std::string>;

// Takes a snapshot of the league folder, file name to whole content. Subfolders are not entered,
// and files that HoldsLeagueData turns down are left out, so they cannot show up as a change.
Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Puts a folder back to a snapshot. Files the snapshot does not name are deleted first, since a
// file created after the snapshot would otherwise survive and be read as part of the old league.
void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !files.contains(e.path().filename().string())) fs::remove(e.path());
  for (const auto& [name, bytes] : files) test::WriteFileBytes(folder / name, bytes);
}

// Names of the files that are new, differ in content or are gone. The first loop walks the later
// snapshot and so cannot see a deleted file; the second loop adds those.
std::set<std::string> Changed(const Files& before, const Files& after) {
  std::set<std::string> changed;
  for (const auto& [name, bytes] : after)
    if (!before.contains(name) || before.at(name) != bytes) changed.insert(name);
  for (const auto& [name, bytes] : before)
    if (!after.contains(name)) changed.insert(name);
  return changed;
}

// Every leaf field of a record with its path ("Stats[1].Games") and value, in record order.
struct Flatten {
  // Filled in the order in which Fields visits the record, which lets two records of one type be
  // compared index by index.
  std::vector<std::pair<std::string, std::string>> out;
  std::string prefix;

  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const std::string& name, T& v) {
    // The unary plus promotes one-byte fields to int, so they are written as numbers.
    // Floating-point fields are compared through this text as well, so a difference too small to
    // print goes unnoticed.
    out.emplace_back(prefix + name, std::to_string(+v));
  }
  template <class T, std::size_t N>
  void operator()(const std::string& name, std::array<T, N>& a) {
    // Each element goes back through the call operator with its index added to the name. Arrays of
    // arrays and arrays of records therefore unfold by themselves, with indexes counted from 0.
    for (std::size_t i = 0; i < N; ++i) (*this)(name + "[" + std::to_string(i) + "]", a[i]);
  }
  template <class R>
    requires requires(R& r, Flatten& f) { r.Fields(f); }
  // A nested record extends the prefix while its own fields are visited. The old prefix is put
  // back afterwards, or the next field of the outer record would be listed under the nested one.
  void operator()(const std::string& name, R& rec) {
    const std::string saved = prefix;
    prefix += name + ".";
    rec.Fields(*this);
    prefix = saved;
  }
  // The field's width is ignored: text is compared as decoded, not as it is padded in the file.
  void text(const std::string& name, std::string& s, std::size_t) { out.emplace_back(prefix + name, s); }
  template <std::size_t N>
  void text(const std::string& name, std::array<std::string, N>& a, std::size_t n) {
    for (std::size_t i = 0; i < N; ++i) text(name + "[" + std::to_string(i) + "]", a[i], n);
  }
  template <std::size_t N, std::size_t M>
  void text(const std::string& name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (std::size_t i = 0; i < N; ++i) text(name + "[" + std::to_string(i) + "]", a[i], n);
  }
  void vartext(const std::string& name, std::string& s) { out.emplace_back(prefix + name, s); }
  // Skipped bytes leave no entry, so a difference in them is not reported by Differences. Only a
  // comparison of whole files would show it.
  void skip(const std::string&, std::size_t) {}
};

// Takes the record by value because Fields is called on a modifiable object; callers can then pass
// const records and references into a live session.
template <class R>
std::vector<std::pair<std::string, std::string>> Flat(R r) {
  Flatten f;
  r.Fields(f);
  return f.out;
}

// The fields in which two records differ, with both values.
template <class R>
std::map<std::string, std::string> Differences(const R& played, const R& imported) {
  const auto a = Flat(played), b = Flat(imported);
  std::map<std::string, std::string> d;
  // Pairs the two lists by index, which needs both records to give the same fields in the same
  // order. The key is the full path, so an entry reads like "Stats[1].Games" with both values.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].second != b[i].second) d[a[i].first] = a[i].second + " played, " + b[i].second + " imported";
  return d;
}

template <class R>
R RecordOf(const std::string& file, std::size_t length, long long n) {
  // Record numbers count from 1: record 3 of length 100 is bytes 200 to 299. If the file is too
  // short to hold the record, a default-constructed one is returned, so a missing record shows up
  // as differing fields and not as a read past the end.
  R r;
  if (file.size() >= static_cast<std::size_t>(n) * length)
    DecodeRecord(r, reinterpret_cast<const std::uint8_t*>(file.data()) + (n - 1) * static_cast<long long>(length), length);
  return r;
}

GameBoxRecord BoxOf(const std::string& bytes) {
  return DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

PostGameOptions PlayedOptions() {
  PostGameOptions o;
  o.steps = DefaultPostGameSteps();
  o.stamp = kStamp;
  o.commit.sync = false;
  return o;
}

// A league of two teams; a seeded game between them played and counted here, and the league's
// files before and after it.
struct PlayedGame {
  test::HeadlessGames games;
  // Initialized from the member above it, so the order of the two declarations matters.
  fs::path folder = games.league().folder;
  Files before, after;
  GameBoxRecord box;
  std::string boxFile;

  explicit PlayedGame(unsigned seed, test::TestLeagueOptions options = {.teams = 2})
      : games(options, 0, 1) {
    Session& s = games.session();
    LoadSchedule(s.league, s.rng());
    // Taken after the schedule is loaded and before the first play, so anything the loading writes
    // belongs to the state the import starts from and is not taken for an effect of the game.
    before = ReadFiles(folder);
    // A league game from its first play on (the test games start as exhibitions).
    test::HeadlessGameOptions league;
    league.eachPlay = [](Session& ss) { ss.game.GameMode = "L"; };
    games.Play(seed, league);
    Game& g = s.game;
    // The game was not picked from the schedule, so its place in the season is set by hand. This
    // has to happen before the results are counted, as the counting works from these values.
    g.ScheduledGame = false;
    g.SeasonMonth = 3;
    g.GameDay = 12;
    s.league.ScheduleIndex = 0;
    const PostGameResult r = ProcessGameResults(s, PlayedOptions());
    // A fatal assertion cannot be used in a constructor, so a failed commit is reported and the
    // constructor goes on. If no box file was written, the lookup of it below then throws.
    EXPECT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
    after = ReadFiles(folder);
    boxFile = g.BoxFileName;
    // The box is decoded from the bytes the commit wrote, not taken from the session's memory, so
    // the import gets what another copy of the league would read from disk.
    box = BoxOf(after.at(boxFile));
  }
};

// The league put back as it was before the game, the two teams of the box loaded as the import
// loads them, and the session to import into.
struct ImportSession {
  test::HeadlessGames games;
  // Opened on an existing league folder, so the files to import into must be back in place before
  // this object is made.
  Session& s = games.session();
  explicit ImportSession(const test::TestLeague& league) : games(league, 0, 1) {}
};

// The box imported into `s` and committed. Returns the notes.
std::vector<std::string> ImportInto(Session& s, GameBoxRecord box, const std::string& boxFile,
                                    long long stopAfterWrites = -1) {
  // The box came in by value: the import cuts some of its tallies to their limits, and the
  // caller's copy must stay as exported for the next run.
  s.game.BoxFileName = boxFile;
  // With the default of -1 the commit runs to its end. From 0 up it is stopped after that many
  // writes and throws CommitInterrupted, which leaves this function before any notes are returned.
  LeagueCommit commit(s.league.LeagueFolder, CommitOptions{.sync = false, .stopAfterWrites = stopAfterWrites});
  PostGameWork work(commit);
  // An empty string means the box was accepted. The team saves are added to the same work before
  // the one Commit, so they reach the disk together with the players and teams or not at all.
  EXPECT_EQ(UpdateTeamAndPlayerData(s, box, work), "");
  EXPECT_TRUE(AddImportedTeamSaves(s, box, work).empty());
  commit.Commit();
  return work.notes;
}

}  // namespace

// ---- a game played here and the same game imported ----

// The fields of the two teams' players and team records in which an imported game differs from
// the same game played here, by design, each with its reason.
const std::vector<std::pair<std::string, std::string>> kPlayerFieldsByDesign = {
    {"FieldGoalStreak", "shooting streaks are counted play by play; the box holds none"},
    {"LongFieldGoalStreak", "shooting streaks are counted play by play; the box holds none"},
    {"FreeThrowStreak", "shooting streaks are counted play by play; the box holds none"},
    {"LongFreeThrowStreak", "shooting streaks are counted play by play; the box holds none"},
    {"GameMinutesByPosition", "the import adds the game's minutes by position to the season only"},
    {"GameOpponentFga", "the box's opponents' shots per player are not imported"},
    {"GameOpponentFgm", "the box's opponents' shots per player are not imported"},
    {"OpponentFga", "the box's opponents' shots per player are not imported"},
    {"OpponentFgm", "the box's opponents' shots per player are not imported"},
    {"LastGameMonth", "the import's last-game summary holds points, rebounds, assists and the opponent"},
    {"LastGameDay", "the import's last-game summary holds points, rebounds, assists and the opponent"},
    {"Stats[2].Dunks", "the current-game line keeps its dunks from before"},
    {"Stats[2].Games", "the box counts a game for a minute played, set after the exporting copy saved"},
    {"InjuryType", "the injury's kind is not in the box; the history names the one the player holds"},
};
// An entry with an index exempts that one element: TurnoverPctBases[1] and [3] may differ, while
// [0] and [2] must still agree. An entry without an index exempts the whole array.
const std::vector<std::pair<std::string, std::string>> kTeamFieldsByDesign = {
    {"PointsByPeriod", "the import adds no points by period to a team's season"},
    {"PowerRating", "moved only by a game played here, against its point spread"},
    {"TurnoverPctBases[1]", "the game's own possessions, kept while a game is played"},
    {"TurnoverPctBases[3]", "the game's own possessions, kept while a game is played"},
};
// League files that only a game played here writes (its film, box score text, highlights and
// ticker), or
// that the import window's own steps write (the results record and the box file).
bool WrittenByOtherSteps(const std::string& file, const std::string& boxFile) {
  return file.ends_with(".flm") || file == "ZPC.txt" || file == "ZoTicker" || file == "ZoHighlights.txt" || file == "SCORES" || file == boxFile;
}

bool ByDesign(const std::vector<std::pair<std::string, std::string>>& list, const std::string& field) {
  // A name matches itself, its elements and its nested fields, but not a longer name that begins
  // the same. It must also match from the start of the path, so "OpponentFga" does not cover
  // "GameOpponentFga" and both are listed.
  for (const auto& [name, reason] : list)
    if (field == name || field.starts_with(name + "[") || field.starts_with(name + ".")) return true;
  return false;
}

// Seeded games in which no player is hurt and none plays under half a minute: the box carries
// neither an injury's count nor whether its return is uncertain, and its line counts a game from
// half a minute on (PlayersSeasonFiguresFromTheirBoxLines), so those differ by design.
TEST(GameImport, AGamePlayedHereAndItsBoxImportedLeaveTheSamePlayersTeamsAndLists) {
  for (const unsigned seed : {6u, 11u, 24u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayedGame played(seed);
    // The played result is wiped from the folder here. It lives on only in the snapshot, which the
    // import is measured against.
    WriteFiles(played.folder, played.before);
    RecordCategoryPlan plan{};
    std::vector<std::string> notes;
    {
      // Opened only now that the old files are back, so it loads both teams as they stood before
      // the game. The block ends the session before the folder is read again, so the record plan
      // is kept in a variable outside it.
      ImportSession target(played.games.league());
      notes = ImportInto(target.s, played.box, played.boxFile);
      plan = PlanRecordCategories(target.s.league.RecordCategoryNames);
    }
    EXPECT_EQ(notes, std::vector<std::string>{});
    const Files imported = ReadFiles(played.folder);
    // Stops here if the import left the players' file as it was, which would otherwise be reported
    // as a long list of missed fields.
    ASSERT_NE(imported.at("ZOPLAYER"), played.before.at("ZOPLAYER"));

    // Differences are gathered in one map and checked once, so a failing run prints them all
    // together instead of stopping at the first.
    std::map<std::string, std::string> unexpected;
    int playersCompared = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        const int record = played.box.PlayerIds[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot - 1)];
        // Empty roster slots hold no positive record number and have no record to compare.
        if (record <= 0) continue;
        ++playersCompared;
        for (const auto& [field, values] :
             Differences(RecordOf<PlayerRecord>(played.after.at("ZOPLAYER"), PlayerRecord::kFileLength, record),
                         RecordOf<PlayerRecord>(imported.at("ZOPLAYER"), PlayerRecord::kFileLength, record)))
          if (!ByDesign(kPlayerFieldsByDesign, field)) unexpected["player " + std::to_string(record) + " " + field] = values;
      }
    // Guards against a comparison that passes because the box named hardly any players. The figure
    // is for both sides together.
    EXPECT_GE(playersCompared, 20);
    for (int side = 1; side <= 2; ++side) {
      // The team number is also the number of its record in the teams file, counted from 1.
      const int team = played.box.Teams[static_cast<std::size_t>(side - 1)];
      for (const auto& [field, values] :
           Differences(RecordOf<TeamRecord>(played.after.at("ZOTEAMS"), TeamRecord::kFileLength, team),
                       RecordOf<TeamRecord>(imported.at("ZOTEAMS"), TeamRecord::kFileLength, team)))
        if (!ByDesign(kTeamFieldsByDesign, field)) unexpected["team " + std::to_string(team) + " " + field] = values;
    }
    // The records book: the same entries but in the categories of a player's best quarter or
    // half (the box holds none of them) and of a team's season points by quarter (not added).
    const std::string& bookPlayed = played.after.at(kRecordsBookFile);
    const std::string& bookImported = imported.at(kRecordsBookFile);
    // The loop below walks both books by record number, which only makes sense when they are
    // equally long.
    ASSERT_EQ(bookPlayed.size(), bookImported.size());
    for (long long n = 1; static_cast<std::size_t>(n) * kRecordsBookRecordLength <= bookPlayed.size(); ++n) {
      // Records come in pairs, one pair to a category: the odd record holds the single-game entry,
      // the even one the season entry. Records 1 and 2 belong to category 1, records 401 and 402
      // to category 201.
      const int scope = n % 2 == 0 ? kSeasonScope : kGameScope;
      const int category = static_cast<int>((n - scope) / 2) + 1;
      // Categories up to 200 are the players', those above are the teams' and share the plan's
      // rows: category 201 is looked up in row 1. The kind read there decides whether a difference
      // is expected.
      const RecordValueKind kind = plan[static_cast<std::size_t>(category > 200 ? category - 200 : category)].kind;
      const bool byDesign = category <= 200 ? scope == kGameScope && (kind == RecordValueKind::BestPeriod ||
                                                                     kind == RecordValueKind::BestHalf)
                                            : scope == kSeasonScope && (kind == RecordValueKind::PeriodPoints ||
                                                                        kind == RecordValueKind::OpponentPeriodPoints);
      if (byDesign) continue;
      for (const auto& [field, values] : Differences(RecordOf<RecordsBookRecord>(bookPlayed, kRecordsBookRecordLength, n),
                                                     RecordOf<RecordsBookRecord>(bookImported, kRecordsBookRecordLength, n)))
        unexpected["book record " + std::to_string(n) + " " + field] = values;
    }
    EXPECT_EQ(unexpected, (std::map<std::string, std::string>{}));
    // Every other file, the leader lists, the top 40 and the injury history among them, is the same.
    for (const std::string& file : Changed(played.after, imported)) {
      // These three were compared field by field above. The others are compared as whole files,
      // and a file that only one of the two runs left behind counts as a difference too.
      if (file != "ZOPLAYER" && file != "ZOTEAMS" && file != kRecordsBookFile) {
        EXPECT_TRUE(WrittenByOtherSteps(file, played.boxFile)) << file;
      }
    }
  }
}

// ---- the steps on boxes made for the case ----

namespace {

// Two loaded teams of a four-team league and a box of a game between them: every player of the
// two rosters in his slot, with no figures yet.
struct Synthetic {
  test::HeadlessGames games;
  Session& s = games.session();
  fs::path folder = games.league().folder;
  GameBoxRecord box;

  explicit Synthetic(int visitor = 0, int home = 1) : games({.teams = 4}, visitor, home) {
    for (int side = 1; side <= 2; ++side) {
      const std::size_t i = static_cast<std::size_t>(side - 1);
      // The session counts sides and slots from 1, the box from 0: side 2, slot 3 of the session
      // is PlayerIds[1][2] in the box. The same shift runs through the tests below.
      box.Teams[i] = static_cast<std::int16_t>(s.SideTeams[static_cast<std::size_t>(side)]);
      for (int slot = 1; slot <= 30; ++slot)
        box.PlayerIds[i][static_cast<std::size_t>(slot - 1)] = SidePlayer(s, side, slot).RecordNumber;
    }
    box.PlayoffGame = "N";
    // The season's month and the calendar month are separate fields. Month 3 of the season is
    // November here, as the injury history test shows: season month 3, day 30 is written there as
    // November 30.
    box.SeasonMonth = 3;
    box.GameDay = 12;
    box.GameMonth = 11;
    box.GameYear = 2010;
    s.game.BoxFileName = "BOX7.BOX";
  }
  // A player's game line: minutes and playing time together, unless told otherwise.
  StatLine& Line(int side, int slot, int minutes = 0, int tenths = -1) {
    const std::size_t i = static_cast<std::size_t>(side - 1), k = static_cast<std::size_t>(slot - 1);
    StatLine& line = box.PlayerStats[i][k];
    // Minutes, games and playing time are set anew on each call, while the line's other figures
    // stay. Calling this a second time for the same player therefore keeps the shots and rebounds
    // already entered.
    line.Minutes = static_cast<std::int16_t>(minutes);
    line.Games = minutes > 0 ? 1 : 0;
    // Playing time is held in units of which 600 make a minute, so 36 minutes become 21600. A
    // value of 0 or more is taken as given, which lets a case have time on the court without a
    // whole minute.
    box.PlayingTimes[i][k] = tenths >= 0 ? tenths : minutes * 600;
    return line;
  }
  void Score(int visitor, int home) {
    // Scores are single bytes in the box, so a case can use 0 to 255.
    box.FinalScores = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  }
  TeamRecord& Team(int side) { return SideTeam(s, side); }
  PlayerRecord& Player(int side, int slot) { return SidePlayer(s, side, slot); }
  // The update, and its commit made when asked. Returns the notes.
  std::vector<std::string> Import(bool commitIt = false) {
    // The update changes the session's records in place, so tests that look only at those leave
    // the commit unmade. A second call adds its game on top of the first.
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    PostGameWork work(commit);
    EXPECT_EQ(UpdateTeamAndPlayerData(s, box, work), "");
    if (commitIt) commit.Commit();
    return work.notes;
  }
};

bool Noted(const std::vector<std::string>& notes, const std::string& text) {
  return std::find(notes.begin(), notes.end(), text) != notes.end();
}

// The standings fields of a team record that changed, as "Field=value".
std::set<std::string> StandingsChanges(const TeamRecord& before, const TeamRecord& after) {
  // Of the last ten results only the newest is watched, because the others merely shift along with
  // each game.
  static const std::vector<std::string> kFields = {
      "Wins", "Losses", "Streak", "LastResults[0]", "HomeWins", "HomeLosses", "NeutralWins", "NeutralLosses",
      "DivisionWins", "DivisionLosses", "ConferenceWins", "ConferenceLosses", "OvertimeRecord", "HalftimeRecord",
      "HundredPointRecord", "CloseGameRecord", "BlowoutRecord", "VsWinningTeamsRecord"};
  std::set<std::string> out;
  const auto a = Flat(before), b = Flat(after);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].second == b[i].second) continue;
    // A name stands for a single field or for every element of an array, so "HundredPointRecord"
    // also picks up "HundredPointRecord[3]". Only the value after the game is listed; the starting
    // values are checked by the caller.
    for (const std::string& f : kFields)
      if (a[i].first == f || a[i].first.starts_with(f + "[")) out.insert(b[i].first + "=" + b[i].second);
  }
  return out;
}

}  // namespace

TEST(GameImport, TheStandingsAndSplitRecordsOfTheWinnerAndTheLoser) {
  struct Case {
    const char* name;
    int visitorPoints, homePoints, visitorHalf, homeHalf;
    bool neutral, overtime, sameDivision, sameConference;
    std::set<std::string> visitor, home;
  };
  // How the arrays are read: HundredPointRecord has wins and losses when the team itself reaches
  // 100 in entries 0 and 1, and when its opponent does in 2 and 3. HalftimeRecord has wins and
  // losses after leading in 0 and 1, after trailing in 2 and 3, and nothing for a tie. The others
  // used here have wins in 0 and losses in 1. A visitor's result goes into no home field.
  const std::vector<Case> cases = {
      {"101-99, the visitor leading at the half", 101, 99, 50, 40, false, false, true, true,
       {"Wins=1", "Streak=1", "LastResults[0]=W", "HundredPointRecord[0]=1", "CloseGameRecord[0]=1",
        "VsWinningTeamsRecord[0]=1", "HalftimeRecord[0]=1", "DivisionWins=1", "ConferenceWins=1"},
       {"Losses=1", "Streak=-1", "LastResults[0]=L", "HundredPointRecord[3]=1", "CloseGameRecord[1]=1",
        "VsWinningTeamsRecord[1]=1", "HalftimeRecord[3]=1", "HomeLosses=1", "DivisionLosses=1", "ConferenceLosses=1"}},
      {"100-100 counts for the visitor; tied at the half", 100, 100, 50, 50, false, false, false, false,
       {"Wins=1", "Streak=1", "LastResults[0]=W", "HundredPointRecord[0]=1", "HundredPointRecord[2]=1",
        "CloseGameRecord[0]=1", "VsWinningTeamsRecord[0]=1"},
       {"Losses=1", "Streak=-1", "LastResults[0]=L", "HundredPointRecord[1]=1", "HundredPointRecord[3]=1",
        "CloseGameRecord[1]=1", "VsWinningTeamsRecord[1]=1", "HomeLosses=1"}},
      {"a home blowout in overtime after trailing, on neutral courts", 80, 95, 45, 40, true, true, false, true,
       {"Losses=1", "Streak=-1", "LastResults[0]=L", "BlowoutRecord[1]=1", "VsWinningTeamsRecord[1]=1",
        "OvertimeRecord[1]=1", "HalftimeRecord[1]=1", "NeutralLosses=1", "ConferenceLosses=1"},
       {"Wins=1", "Streak=1", "LastResults[0]=W", "BlowoutRecord[0]=1", "VsWinningTeamsRecord[0]=1",
        "OvertimeRecord[0]=1", "HalftimeRecord[2]=1", "NeutralWins=1", "ConferenceWins=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new league for each case; otherwise the wins and losses of one case would change the next
    // one's standings and its winning-team test.
    Synthetic f;
    auto& structure = f.s.league.Structure;
    const auto v = static_cast<std::size_t>(f.box.Teams[0]), h = static_cast<std::size_t>(f.box.Teams[1]);
    structure.TeamDivisions[v] = 1;
    structure.TeamDivisions[h] = c.sameDivision ? 1 : 2;
    structure.TeamConferences[v] = 1;
    structure.TeamConferences[h] = c.sameConference ? 1 : 2;
    // The neutral court comes from the league's rules and not from the box. It moves the home
    // side's result from the home to the neutral fields, and gives the visitor a neutral result as
    // well.
    f.s.league.RulesRecord.NeutralCourts = c.neutral ? 1 : 0;
    f.Score(c.visitorPoints, c.homePoints);
    f.box.HalftimeScores = {static_cast<std::uint8_t>(c.visitorHalf), static_cast<std::uint8_t>(c.homeHalf)};
    f.box.Overtime = c.overtime ? 1 : 0;
    // Copies, because Team returns a reference to the live record that the import is about to
    // change.
    const TeamRecord visitor = f.Team(1), home = f.Team(2);
    // The expected values such as "Wins=1" are totals, so both teams must start at 0-0. That
    // record is even, so each also counts as a winning team for the other.
    ASSERT_EQ(visitor.Wins + visitor.Losses + home.Wins + home.Losses, 0);
    f.Import();
    EXPECT_EQ(StandingsChanges(visitor, f.Team(1)), c.visitor);
    EXPECT_EQ(StandingsChanges(home, f.Team(2)), c.home);
  }
}

TEST(GameImport, StreaksAndTheLastTenMoveOnAndAWinningTeamIsAtLeastEven) {
  Synthetic f;
  f.Score(90, 80);
  TeamRecord& w = f.Team(1);
  TeamRecord& l = f.Team(2);
  // A win after four losses in a row starts a new streak at 1; it does not count up from -4 to -3.
  // The loser goes from 0 to -1.
  w.Streak = -4;
  l.Streak = 0;
  l.Wins = 5;
  l.Losses = 5;  // .500: a winning team for its opponent
  w.Wins = 2;
  // The opponent's standing is taken before this game is added: with the win this team becomes
  // 3-3, yet the loser's defeat still counts as one against a losing team.
  w.Losses = 3;  // a losing team for its opponent
  w.LastResults = {"L", "L", "L", "L", "W", "W", "L", "W", "W", "L"};
  f.Import();
  EXPECT_EQ(w.Streak, 1);
  EXPECT_EQ(l.Streak, -1);
  // The new result goes in front, nine older ones move back one place and the oldest, the "L" at
  // the end, drops out.
  EXPECT_EQ(w.LastResults, (std::array<std::string, 10>{"W", "L", "L", "L", "L", "W", "W", "L", "W", "W"}));
  EXPECT_EQ(l.LastResults[0], "L");
  EXPECT_EQ(w.VsWinningTeamsRecord[0], 1);
  EXPECT_EQ(w.VsWinningTeamsRecord[2], 0);
  EXPECT_EQ(l.VsWinningTeamsRecord[3], 1);
  EXPECT_EQ(l.VsWinningTeamsRecord[1], 0);
}

// The one place the import's standings differ from a game played here: a scheduled game on a
// neutral court counts as a home game unless the league plays every game on neutral courts.
TEST(GameImport, OnlyTheLeaguesRuleMakesAnImportedGameANeutralCourtGame) {
  Synthetic f;
  f.Score(80, 90);
  // The marker says that the box's neutral-court field is filled in. Even so the home side's win
  // must count as a home win, because the league's rule is off.
  f.box.NeutralCourtMarker = GameBoxRecord::kMarker;
  f.box.NeutralCourt = 1;
  f.s.league.RulesRecord.NeutralCourts = 0;
  f.Import();
  EXPECT_EQ(f.Team(2).HomeWins, 1);
  EXPECT_EQ(f.Team(2).NeutralWins, 0);
}

TEST(GameImport, PlayersSeasonFiguresFromTheirBoxLines) {
  Synthetic f;
  f.Score(100, 100);  // a tie: lost for every player who played on either side
  f.s.league.RulesRecord.FoulOutLimit = 6;
  StatLine& star = f.Line(1, 1, 36);
  star.FieldGoalsAttempted = 20;
  star.FieldGoalsMade = 4;  // 4 + 2 threes + 0 free throws = 10 points
  star.ThreesAttempted = 5;
  star.ThreesMade = 2;
  star.Rebounds = 10;
  // Points and rebounds both reach ten and assists stop at nine, so this line is a double-double
  // and one assist short of a triple-double.
  star.Assists = 9;
  star.PersonalFouls = 6;  // fouled out by the league's limit
  star.GamesStarted = 1;
  f.box.EjectedFlags[0][0] = 1;
  f.box.PlusMinus[0][0] = -7;
  // In these tables the first index is the position or the kind of shot, followed by side and slot
  // counted from 0.
  f.box.GameMinutesByPosition[2][0][0] = 30;
  f.box.OnCourtAssists[0][0] = 3;
  f.box.ShotCounts[2][0][0] = 5;
  f.box.ShotCounts[10][0][0] = 2;
  // Ten of each of five: no double of any kind.
  StatLine& all = f.Line(1, 2, 30);
  all.FieldGoalsMade = 5;
  all.Rebounds = all.Assists = all.Steals = all.Blocks = 10;
  // Time on the court but no whole minute: a split game, no game won or lost.
  f.Line(2, 1, 0, 250);
  // Sat out: nothing.
  f.Line(2, 2, 0, 0);

  // Copies of all four players as loaded. The checks are on what the import adds, so they hold
  // whatever figures the test league starts with.
  const PlayerRecord star0 = f.Player(1, 1), all0 = f.Player(1, 2), brief0 = f.Player(2, 1), idle0 = f.Player(2, 2);
  f.Import();
  const PlayerRecord& p = f.Player(1, 1);
  EXPECT_EQ(p.Stats[1].Games, star0.Stats[1].Games + 1);
  EXPECT_EQ(p.Stats[1].GamesStarted, star0.Stats[1].GamesStarted + 1);
  EXPECT_EQ(p.Stats[1].Minutes, star0.Stats[1].Minutes + 36);
  EXPECT_EQ(p.Stats[1].FieldGoalsMade, star0.Stats[1].FieldGoalsMade + 4);
  EXPECT_EQ(p.Stats[1].Disqualifications, star0.Stats[1].Disqualifications + 1);
  EXPECT_EQ(p.Stats[1].Ejections, star0.Stats[1].Ejections + 1);
  // One game lost and none won, because a tie counts as a loss for the visitor's players even
  // though the standings give the visitor the win.
  EXPECT_EQ(p.GamesLost, star0.GamesLost + 1);
  EXPECT_EQ(p.GamesWon, star0.GamesWon);
  EXPECT_EQ(p.DoubleDoubles, star0.DoubleDoubles + 1);
  EXPECT_EQ(p.PlusMinus, star0.PlusMinus - 7);
  // Of the player's two rows, row 1 is the season's, to which the box's 30 minutes at position 2
  // are added.
  EXPECT_EQ(p.MinutesByPosition[1][2], star0.MinutesByPosition[1][2] + 30);
  EXPECT_EQ(p.AssistShareBase, star0.AssistShareBase + 3);
  EXPECT_EQ(p.ShotCounts[0][2], star0.ShotCounts[0][2] + 5);
  EXPECT_EQ(p.ShotCounts[1][2], 5);  // the game's shots, which the records book reads
  // A high takes the larger of the old value and the game's, so the check must allow for a loaded
  // player who already had a better game.
  EXPECT_EQ(p.HighPoints[1], std::max<int>(star0.HighPoints[1], 10));
  EXPECT_EQ(p.HighStats[1].FieldGoalsAttempted, std::max<std::int16_t>(star0.HighStats[1].FieldGoalsAttempted, 20));
  // The road split of a visitor: the game line, a game and a start, the foul-out.
  EXPECT_EQ(p.RoadStats[2].FieldGoalsAttempted, 20);
  EXPECT_EQ(p.RoadStats[1].Games, star0.RoadStats[1].Games + 1);
  EXPECT_EQ(p.RoadStats[1].GamesStarted, star0.RoadStats[1].GamesStarted + 1);
  EXPECT_EQ(p.RoadStats[1].Disqualifications, star0.RoadStats[1].Disqualifications + 1);
  EXPECT_EQ(p.HomeStats[1].Games, star0.HomeStats[1].Games);
  // The current-game line is the box's.
  EXPECT_EQ(p.Stats[2].FieldGoalsAttempted, 20);
  EXPECT_EQ(p.LastGamePoints, 10);

  const PlayerRecord& a = f.Player(1, 2);
  // The three counters are summed so that a gain in any one of them would show.
  EXPECT_EQ(a.DoubleDoubles + a.TripleDoubles + a.QuadDoubles,
            all0.DoubleDoubles + all0.TripleDoubles + all0.QuadDoubles);

  const PlayerRecord& brief = f.Player(2, 1);
  // The split counts a game from playing time, and 250 units are enough. The season's count comes
  // from the box line, whose Games stayed 0 because there was no whole minute.
  EXPECT_EQ(brief.HomeStats[1].Games, brief0.HomeStats[1].Games + 1);
  EXPECT_EQ(brief.GamesWon + brief.GamesLost, brief0.GamesWon + brief0.GamesLost);
  EXPECT_EQ(brief.Stats[1].Games, brief0.Stats[1].Games);

  const PlayerRecord& idle = f.Player(2, 2);
  EXPECT_EQ(idle.HomeStats[1].Games, idle0.HomeStats[1].Games);
  EXPECT_EQ(idle.GamesWon + idle.GamesLost, idle0.GamesWon + idle0.GamesLost);
  EXPECT_EQ(idle.Stats[1].Games, idle0.Stats[1].Games);
}

TEST(GameImport, PeriodMinutesAreRoundedHalfUpAndNeedTheBoxsMarker) {
  struct Case {
    int tenths, minutes;
  };
  // Half a minute is 300 units: adding 300 and dividing by 600 gives 1199 / 600 = 1 for 899, 599 /
  // 600 = 0 for 299 and 1800 / 600 = 3 for 1500.
  for (const Case c : {Case{899, 1}, Case{300, 1}, Case{299, 0}, Case{600, 1}, Case{1500, 3}}) {
    SCOPED_TRACE(c.tenths);
    for (const bool marked : {true, false}) {
      Synthetic f;
      f.Score(90, 80);
      f.Line(1, 1, 12);
      f.box.PeriodTallyMarker = marked ? GameBoxRecord::kMarker : 0;
      f.box.PeriodPlayingTimes[1][0][0] = static_cast<std::int16_t>(c.tenths);
      f.box.PeriodPoints[1][0][0] = 7;
      const PlayerRecord before = f.Player(1, 1);
      f.Import();
      const PlayerRecord& p = f.Player(1, 1);
      EXPECT_EQ(p.PeriodMinutes[1], before.PeriodMinutes[1] + (marked ? c.minutes : 0));
      // The period counts as played even where its minutes round down to 0, as with 299. Without
      // the marker none of the period's figures are added, though the box holds them.
      EXPECT_EQ(p.PeriodGames[1], before.PeriodGames[1] + (marked ? 1 : 0));
      EXPECT_EQ(p.PeriodScoring[1], before.PeriodScoring[1] + (marked ? 7 : 0));
      EXPECT_EQ(p.GamesWonByPosition[1], before.GamesWonByPosition[1] + (marked ? 1 : 0));
      // The player has no time in the first period, so that period gains no game.
      EXPECT_EQ(p.PeriodGames[0], before.PeriodGames[0]);
    }
  }
}

TEST(GameImport, MarkersNot99LeaveSuspensionsAndFlagrantFoulsAlone) {
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    Synthetic f;
    f.Score(90, 80);
    StatLine& line = f.Line(1, 1, 20);
    line.Flagrant2Fouls = 1;
    f.box.SuspensionMarker = marked ? GameBoxRecord::kMarker : 0;
    f.box.StatExtrasMarker = marked ? GameBoxRecord::kMarker : 0;
    f.box.SuspensionGames[0][0] = 3;
    f.Player(1, 1).SuspensionGames = 1;
    const int flagrants = f.Player(1, 1).Stats[1].Flagrant2Fouls;
    f.Import();
    // A suspension is taken over from the box in place of the player's own, so 1 becomes 3 and not
    // 4. Flagrant fouls are added to the season.
    EXPECT_EQ(f.Player(1, 1).SuspensionGames, marked ? 3 : 1);
    EXPECT_EQ(f.Player(1, 1).Stats[1].Flagrant2Fouls, flagrants + (marked ? 1 : 0));
  }
}

TEST(GameImport, TheSignedTalliesAreLimitedBeforeTheyAreAdded) {
  Synthetic f;
  f.Score(90, 80);
  f.Line(1, 1, 20);
  PlayerRecord& p = f.Player(1, 1);
  // Each pair is the season's tally and the current game's. Only the first is set here; the second
  // is filled by the later step.
  p.SeasonBoxCounters = {{{100, 0}, {25000, 0}, {-50, 0}, {32000, 0}}};
  f.box.PlayerGameCounters[0][0][0] = 2500;
  f.box.PlayerGameCounters[1][0][0] = -2600;
  f.box.PlayerGameCounters[2][0][0] = -40;
  f.box.PlayerGameCounters[3][0][0] = 1000;
  LeagueCommit commit(f.folder, CommitOptions{.sync = false});
  PostGameWork work(commit);
  // The two steps are called one by one, so the box can be looked at between them. They must run
  // in this order, because the second copies the tallies that the first has limited.
  const auto notes = ImportPlayerSeasonStatistics(f.s, f.box, work);
  // The game's 2500 is cut to 2000 before it is added: 100 + 2000 = 2100.
  EXPECT_EQ(p.SeasonBoxCounters[0][0], 2100);
  EXPECT_EQ(p.SeasonBoxCounters[1][0], 18000);  // held at 20000 first, then -2000
  EXPECT_EQ(p.SeasonBoxCounters[2][0], -90);
  // Here 32000 is not first brought down to 20000: 32000 + 1000 = 33000, which a signed two-byte
  // field cannot hold.
  EXPECT_EQ(p.SeasonBoxCounters[3][0], 32767);  // past its two bytes: held and noted
  EXPECT_TRUE(Noted(notes, "A player's season tally is held at 32767, the most its field holds."));
  // The limited values stay in the box, and become the current-game values.
  EXPECT_EQ(f.box.PlayerGameCounters[0][0][0], 2000);
  EXPECT_EQ(f.box.PlayerGameCounters[1][0][0], -2000);
  ImportCurrentGameLines(f.s, f.box, work);
  EXPECT_EQ(p.SeasonBoxCounters[0][1], 2000);
  EXPECT_EQ(p.SeasonBoxCounters[1][1], -2000);
}

TEST(GameImport, TheTeamsSeasonTalliesFromTheBox) {
  Synthetic f;
  f.Score(90, 80);
  f.box.TeamTurnovers = {3, 1};
  f.box.TeamRebounds = {4, 6};
  // Indexed by kind of shot, then side and slot from 0: the home side's fifth player.
  f.box.ShotCounts[2][1][4] = 6;   // the home side's three-point attempts
  f.box.ShotCounts[10][1][4] = 2;  // and makes
  f.box.ShotCounts[0][1][4] = 9;   // inside attempts
  // These usage tables count sides from 1, unlike the shot counts above: column 1 is the visitor
  // and column 2 the home team.
  f.box.PlayKindCounts[3][1] = 12;
  f.box.PlayKindCounts[3][0] = 99;  // column 0 is no side's
  f.box.HelpUsageCounts[2][2] = 5;
  f.box.DefenseTypeUsageCounts[1][1] = 40;
  // The side is the last index here, so this goes to the home team's coverage counts.
  f.box.CoverageShotCounts[4][7][1][2] = 3;
  const TeamRecord v = f.Team(1), h = f.Team(2);
  f.Import();
  const TeamRecord& tv = f.Team(1);
  const TeamRecord& th = f.Team(2);
  EXPECT_EQ(tv.TeamTurnovers, v.TeamTurnovers + 3);
  EXPECT_EQ(tv.OpponentTeamTurnovers, v.OpponentTeamTurnovers + 1);
  EXPECT_EQ(th.TeamTurnovers, h.TeamTurnovers + 1);
  // Each team's own figure is also the other's opponent figure, so the box's 3 and 1 appear
  // crossed over in the two records.
  EXPECT_EQ(th.OpponentTeamTurnovers, h.OpponentTeamTurnovers + 3);
  EXPECT_EQ(tv.TeamRebounds, v.TeamRebounds + 4);
  EXPECT_EQ(th.OpponentTeamRebounds, h.OpponentTeamRebounds + 4);
  // The shots taken against the visitor: threes in entries 8 and 17, never 2 and 11.
  EXPECT_EQ(tv.ShotCounts[8], v.ShotCounts[8] + 6);
  EXPECT_EQ(tv.ShotCounts[17], v.ShotCounts[17] + 2);
  EXPECT_EQ(tv.ShotCounts[0], v.ShotCounts[0] + 9);
  EXPECT_EQ(tv.ShotCounts[2], v.ShotCounts[2]);
  EXPECT_EQ(tv.ShotCounts[11], v.ShotCounts[11]);
  // The visitor's players took no shots in this box, so nothing is counted against the home team.
  EXPECT_EQ(th.ShotCounts, h.ShotCounts);
  EXPECT_EQ(tv.OffensePlayCounts[3], v.OffensePlayCounts[3] + 12);
  EXPECT_EQ(th.OffensePlayCounts[3], h.OffensePlayCounts[3]);
  EXPECT_EQ(th.DefenseHelpCounts[2], h.DefenseHelpCounts[2] + 5);
  EXPECT_EQ(tv.DefenseTypeCounts[1], v.DefenseTypeCounts[1] + 40);
  EXPECT_EQ(th.CoverageCounts[4][7][1], h.CoverageCounts[4][7][1] + 3);
}

TEST(GameImport, APlayoffSeriesFirstGameClearsBothRostersSeriesTotals) {
  struct Case {
    const char* name;
    int series, winsBefore;
    bool cleared;
  };
  for (const Case c : {Case{"first game of series 3", 3, 0, true}, Case{"second game", 3, 1, false},
                       Case{"series 0 adds without a reset", 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    Synthetic f;
    f.Score(90, 80);
    f.box.PlayoffGame = "Y";
    f.box.PlayoffBracket = 1;
    f.box.PlayoffSeries = static_cast<std::uint8_t>(c.series);
    // The game number and the wins already in the series are kept in step, so each case describes
    // a series that could really stand that way.
    f.box.PlayoffGameNumber = static_cast<std::uint8_t>(c.winsBefore + 1);
    f.s.league.Playoffs.RoadWins[1][3] = static_cast<std::uint8_t>(c.winsBefore);
    // The player below has six fouls, which would be a foul-out under a limit of six. With no
    // limit his disqualifications must stay at 0.
    f.s.league.RulesRecord.FoulOutLimit = 0;  // "None": no foul-out in the series
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 2; ++slot) {
        // Totals left over from earlier playoff games, on players of both sides, to show whether
        // they are cleared or added to.
        PlayoffStatsRecord& ps = f.Player(side, slot).PlayoffStats;
        ps.Games = 2;
        ps.Rebounds = 20;
        ps.FieldGoalsAttemptedByte = 7;
      }
    StatLine& line = f.Line(1, 1, 30);
    line.Rebounds = 11;
    line.PersonalFouls = 6;
    f.Import();
    const PlayoffStatsRecord& played = f.Player(1, 1).PlayoffStats;
    // In a first game the 20 is cleared and 11 remains; in a second game, or in series 0, it
    // becomes 31. Games goes to 1 or 3 in the same way.
    EXPECT_EQ(played.Rebounds, (c.cleared ? 0 : 20) + 11);
    EXPECT_EQ(played.Games, (c.cleared ? 0 : 2) + 1);
    EXPECT_EQ(played.Disqualifications, 0);
    EXPECT_EQ(played.FieldGoalsAttemptedByte, 7);  // never touched here
    // Every slot of both sides gains the game, also one who did not play.
    EXPECT_EQ(f.Player(2, 2).PlayoffStats.Games, (c.cleared ? 0 : 2) + 1);
    EXPECT_EQ(f.Player(2, 2).PlayoffStats.Rebounds, c.cleared ? 0 : 20);
  }
}

TEST(GameImport, ARegularSeasonGameLeavesThePlayoffTotals) {
  Synthetic f;
  f.Score(90, 80);
  f.Player(1, 1).PlayoffStats.Games = 4;
  f.Line(1, 1, 30).Rebounds = 8;
  f.Import();
  EXPECT_EQ(f.Player(1, 1).PlayoffStats.Games, 4);
  // The box's "N" leaves the session's game as a regular-season one.
  EXPECT_FALSE(f.s.game.PlayoffGame);
}

TEST(GameImport, TheInjuryHistoryHasALineForEachPlayerWhoPlayedAndLeftInjured) {
  Synthetic f;
  f.Score(90, 80);
  f.Line(1, 3, 20);
  // Side 1, slot 3. Return dates use the season's months, so month 4, day 2 is written to the
  // history as December 2.
  f.box.InjuryReturnMonths[0][2] = 4;
  f.box.InjuryReturnDays[0][2] = 2;
  // The box does not say what the injury is, so the line's last word comes from the roster: kind 5
  // is written as "wrist". The other player's kind is left as loaded and comes out as "shaken".
  f.Player(1, 3).InjuryType = 5;
  // Injured but did not play: the return date and no line.
  f.box.InjuryReturnMonths[1][0] = 5;
  f.box.InjuryReturnDays[1][0] = 9;
  f.Line(2, 4, 10);
  f.box.InjuryReturnMonths[1][3] = 3;
  f.box.InjuryReturnDays[1][3] = 30;
  // Read before the commit, so the check shows that the new lines are appended and the older text
  // is kept.
  const std::string before = test::LeagueFileBytes(f.games.league(), "ZoInjuryHistory");
  f.Import(true);
  EXPECT_EQ(f.Player(2, 1).InjuryReturnMonth, 5);
  EXPECT_EQ(f.Player(2, 1).InjuryReturnDay, 9);
  // Side 1 first; the injury named is the one the loaded player holds.
  EXPECT_EQ(test::LeagueFileBytes(f.games.league(), "ZoInjuryHistory"),
            before + "November 12,Bos,SF,Frank Keller,December 2,wrist\r\n"
                     "November 12,Chi,PF,Alan Irwin,November 30,shaken\r\n");
  EXPECT_EQ(f.s.game.SeasonMonth, 3);
  EXPECT_EQ(f.s.game.GameDay, 12);
  EXPECT_EQ(f.s.game.GameMonth, 11);
}

TEST(GameImport, TheTeamsHighsAndLows) {
  Synthetic f;
  f.Score(88, 70);
  f.Line(1, 1, 30).FieldGoalsAttempted = 40;
  f.Line(2, 1, 30).FieldGoalsAttempted = 50;
  TeamRecord& v = f.Team(1);
  // Zero in these fields means that no game has set them yet. Clearing them makes this the team's
  // first game for highs and lows alike.
  v.GameHighs.fill(0);
  f.Team(2).GameHighs.fill(0);
  f.Import();
  // The first game sets every low (own points low at 28, opponents' at 29), and the highs.
  EXPECT_EQ(v.GameHighs[0], 88);
  EXPECT_EQ(v.GameHighs[1], 70);
  EXPECT_EQ(v.GameHighs[2], 40);
  EXPECT_EQ(v.GameHighs[3], 50);
  EXPECT_EQ(v.GameHighs[28], 88);
  EXPECT_EQ(v.GameHighs[29], 70);
  EXPECT_EQ(v.GameHighs[30], 40);
  EXPECT_EQ(v.GameHighs[31], 50);

  // A later game with fewer points lowers the points low and keeps the high.
  Synthetic g;
  g.Score(80, 0);
  TeamRecord& w = g.Team(1);
  TeamRecord& z = g.Team(2);
  w.GameHighs.fill(0);
  // With a high of 95 and a low of 85, a game of 80 points leaves the first and replaces the
  // second.
  w.GameHighs[0] = 95;
  w.GameHighs[28] = 85;
  z.GameHighs.fill(0);
  g.Import();
  EXPECT_EQ(w.GameHighs[0], 95);
  EXPECT_EQ(w.GameHighs[28], 80);
  // A team that scores 0 keeps its own lows unset.
  EXPECT_EQ(z.GameHighs[28], 0);
  // The opponents' low is still set, by the visitor's 80 points: one unset low does not hold back
  // the others.
  EXPECT_EQ(z.GameHighs[29], 80);
}

TEST(GameImport, AValuePast255IsHeldAt255AndNoted) {
  Synthetic f;
  f.Score(120, 100);
  // Three players with 100 attempts each make 300 for the team, more than a one-byte field can
  // hold. With the fields cleared below, the game sets the high and the low, so both are held at
  // 255 and noted.
  for (int slot = 1; slot <= 3; ++slot) f.Line(1, slot, 40).FieldGoalsAttempted = 100;
  f.Team(1).GameHighs.fill(0);
  f.Player(1, 1).DoubleDoubles = 255;
  StatLine& line = f.Line(1, 1, 40);
  line.FieldGoalsAttempted = 100;
  // Ten baskets make 20 points, which with 12 rebounds is one more double-double for a player
  // whose counter is already full.
  line.FieldGoalsMade = 10;
  line.Rebounds = 12;
  const auto notes = f.Import();
  EXPECT_EQ(f.Team(1).GameHighs[2], 255);
  EXPECT_EQ(f.Team(1).GameHighs[30], 255);
  EXPECT_EQ(f.Player(1, 1).DoubleDoubles, 255);
  EXPECT_TRUE(Noted(notes, "A team's single-game high is held at 255, the most its field holds."));
  EXPECT_TRUE(Noted(notes, "A team's single-game low is held at 255, the most its field holds."));
  EXPECT_TRUE(Noted(notes, "A player's double-doubles is held at 255, the most its field holds."));
}

TEST(GameImport, APlayoffGameLeavesBothRecordsBooksAsTheyWere) {
  Synthetic f;
  // With this rule on, the regular-season game also goes into the all-time book, which lies in the
  // data root and not in the league folder.
  f.s.league.RulesRecord.RecordsInAllTimeBook = 1;
  f.Score(150, 140);
  StatLine& line = f.Line(1, 1, 48);
  line.FieldGoalsAttempted = line.FieldGoalsMade = 60;
  // A regular-season game first, so both books hold entries.
  f.Import(true);
  const std::string league = ReadWholeFile(f.folder / kRecordsBookFile);
  const std::string allTime = ReadWholeFile(DataRoot() / kRecordsBookFile);
  f.box.PlayoffGame = "Y";
  f.box.PlayoffBracket = 1;
  f.box.PlayoffSeries = 1;
  f.box.PlayoffGameNumber = 2;
  // One win already in the series makes this the second game, to agree with the box.
  f.s.league.Playoffs.RoadWins[1][1] = 1;
  // Seventy baskets are worth 140 points against 120 in the first game, so the books would change
  // if playoff games were entered.
  line.FieldGoalsMade = 70;
  f.Import(true);
  EXPECT_EQ(ReadWholeFile(f.folder / kRecordsBookFile), league);
  EXPECT_EQ(ReadWholeFile(DataRoot() / kRecordsBookFile), allTime);
  // The all-time book lies outside the league's own folder, so it is removed here and not left for
  // later tests to find.
  fs::remove(DataRoot() / kRecordsBookFile);
}

TEST(GameImport, ABoxOfTeamsThisLeagueDoesNotHaveIsRefusedAndChangesNothing) {
  // A number below the first team, one beyond the league's teams and a negative one.
  for (const int team : {0, 721, -3}) {
    Synthetic f;
    f.Score(90, 80);
    f.Line(1, 1, 30).Rebounds = 5;
    f.box.Teams[1] = static_cast<std::int16_t>(team);
    const PlayerRecord before = f.Player(1, 1);
    // The update is called directly because the helper expects it to succeed, while here the
    // message itself is checked.
    LeagueCommit commit(f.folder, CommitOptions{.sync = false});
    PostGameWork work(commit);
    EXPECT_EQ(UpdateTeamAndPlayerData(f.s, f.box, work),
              "The game's home team is team number " + std::to_string(team) +
                  ", which is no team of this league; the game was not counted.");
    // Every field is compared, so the box must have been refused before any of its figures reached
    // the visitor's player, though the visitor is a valid team.
    EXPECT_EQ(Flat(f.Player(1, 1)), Flat(before));
  }
}

// ---- one commit ----

TEST(GameImport, AStopAtAnyWriteLeavesTheLeagueAsBeforeOrAsAfterTheImport) {
  Synthetic f;
  f.Score(101, 99);
  // Enough shots, rebounds and assists on both sides to change the players, teams, records, leader
  // lists and top 40 in one commit.
  for (int slot = 1; slot <= 6; ++slot) {
    StatLine& line = f.Line(1, slot, 20 + slot);
    line.FieldGoalsAttempted = static_cast<std::int16_t>(10 + slot);
    line.FieldGoalsMade = static_cast<std::int16_t>(5 + slot);
    line.Rebounds = static_cast<std::int16_t>(slot);
    f.Line(2, slot, 22 + slot).Assists = static_cast<std::int16_t>(slot + 4);
  }
  // This player also played, so the injury history gains a line and becomes part of the commit.
  f.box.InjuryReturnMonths[0][1] = 4;
  f.box.InjuryReturnDays[0][1] = 2;
  const Files before = ReadFiles(f.folder);
  const League league = f.s.league;
  const auto rosters = f.s.Rosters;
  const auto sideTeams = f.s.SideTeams;
  const auto game = std::make_unique<Game>(f.s.game);
  // An import changes the session in memory, and putting the files back does not undo that.
  // Without this reset each round would add the game once more and its files could not match the
  // finished import.
  const auto reset = [&] {
    f.s.league = league;
    f.s.Rosters = rosters;
    f.s.SideTeams = sideTeams;
    f.s.game = *game;
  };
  // The reference run, without a stop. Its files are what a completed import must leave.
  ImportInto(f.s, f.box, "BOX7.BOX");
  const Files after = ReadFiles(f.folder);
  const std::set<std::string> changed = Changed(before, after);
  // Makes sure that each kind of file really is part of the commit; a file left unchanged would
  // not be tested by the stops below.
  for (const std::string file : {"ZOPLAYER", "ZOTEAMS", "ZORECORDS", "ZoInjuryHistory"})
    EXPECT_TRUE(changed.contains(file)) << file;
  EXPECT_TRUE(changed.contains(std::string(kLeaderBoardsFile)));
  EXPECT_TRUE(changed.contains(std::string(kTop40File)));

  int stops = 0;
  long long firstAfter = -1;
  // The stop moves one write later each round. There is no upper limit: the loop ends when the
  // stop lies beyond the last write and the import completes.
  for (long long k = 0;; ++k) {
    WriteFiles(f.folder, before);
    reset();
    try {
      ImportInto(f.s, f.box, "BOX7.BOX", k);
      EXPECT_EQ(ReadFiles(f.folder), after);
      break;
    } catch (const CommitInterrupted&) {
      ++stops;
    }
    try {
      // The recovery is itself stopped after the same number of writes, as if the program ended a
      // second time. Whether it is interrupted or finishes makes no difference to the checks.
      FinishLeagueCommit(f.folder, {.sync = false, .stopAfterWrites = k});
    } catch (const CommitInterrupted&) {
    }
    // The recovery that must succeed: it runs without a stop and has to leave the folder whole,
    // whatever the two interruptions left there.
    PrepareLeagueFolder(f.folder, {.sync = false});
    const Files now = ReadFiles(f.folder);
    // Whole snapshots are compared, so a mix of old and new files matches neither, and a leftover
    // file that counts as league data spoils both.
    const bool asBefore = now == before, asAfter = now == after;
    EXPECT_TRUE(asBefore || asAfter) << "stopped after " << k << " writes: "
                                     << testing::PrintToString(Changed(before, now));
    if (asAfter && firstAfter < 0) firstAfter = k;
    // There is a single turning point: if stopping after 5 writes is the first to give the
    // finished import, 0 to 4 must give the old league and every later stop the new one.
    EXPECT_EQ(asBefore, firstAfter < 0) << "stopped after " << k << " writes";
  }
  // A stop before the first write must leave the old league. The count of stops shows that the
  // loop went through a real series of writes.
  EXPECT_GE(firstAfter, 1);
  EXPECT_GT(stops, 10);
}

TEST(GameImport, ATeamSeasonTotalHeldAtItsLimitIsNotedWithTheGame) {
  Synthetic f;
  f.Score(90, 80);
  f.Line(1, 1, 30).FieldGoalsAttempted = 20;
  // 32760 + 20 = 32780, which is over the 32767 a signed two-byte field can hold.
  f.Team(1).Stats[0].FieldGoalsAttempted = 32760;
  const int team = f.box.Teams[0];
  const auto notes = f.Import();
  EXPECT_EQ(f.Team(1).Stats[0].FieldGoalsAttempted, 32767);
  const std::string note = "Season totals of team " + std::to_string(team) + ": field-goal attempts held at 32767";
  EXPECT_TRUE(Noted(notes, note));
  // The note goes to two places: the list returned for this import and the log of the session's
  // box.
  EXPECT_TRUE(Noted(f.s.box.Log, note));
}
