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

const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};

using Files = std::map<std::string, std::string>;

Files ReadFiles(const fs::path& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !files.contains(e.path().filename().string())) fs::remove(e.path());
  for (const auto& [name, bytes] : files) test::WriteFileBytes(folder / name, bytes);
}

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
  std::vector<std::pair<std::string, std::string>> out;
  std::string prefix;

  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const std::string& name, T& v) {
    out.emplace_back(prefix + name, std::to_string(+v));
  }
  template <class T, std::size_t N>
  void operator()(const std::string& name, std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) (*this)(name + "[" + std::to_string(i) + "]", a[i]);
  }
  template <class R>
    requires requires(R& r, Flatten& f) { r.Fields(f); }
  void operator()(const std::string& name, R& rec) {
    const std::string saved = prefix;
    prefix += name + ".";
    rec.Fields(*this);
    prefix = saved;
  }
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
  void skip(const std::string&, std::size_t) {}
};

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
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].second != b[i].second) d[a[i].first] = a[i].second + " played, " + b[i].second + " imported";
  return d;
}

template <class R>
R RecordOf(const std::string& file, std::size_t length, long long n) {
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
  fs::path folder = games.league().folder;
  Files before, after;
  GameBoxRecord box;
  std::string boxFile;

  explicit PlayedGame(unsigned seed, test::TestLeagueOptions options = {.teams = 2})
      : games(options, 0, 1) {
    Session& s = games.session();
    LoadSchedule(s.league, s.rng());
    before = ReadFiles(folder);
    // A league game from its first play on (the test games start as exhibitions).
    test::HeadlessGameOptions league;
    league.eachPlay = [](Session& ss) { ss.game.GameMode = "L"; };
    games.Play(seed, league);
    Game& g = s.game;
    g.ScheduledGame = false;
    g.SeasonMonth = 3;
    g.GameDay = 12;
    s.league.ScheduleIndex = 0;
    const PostGameResult r = ProcessGameResults(s, PlayedOptions());
    EXPECT_EQ(r.status, PostGameResult::Status::Committed) << r.message;
    after = ReadFiles(folder);
    boxFile = g.BoxFileName;
    box = BoxOf(after.at(boxFile));
  }
};

// The league put back as it was before the game, the two teams of the box loaded as the import
// loads them, and the session to import into.
struct ImportSession {
  test::HeadlessGames games;
  Session& s = games.session();
  explicit ImportSession(const test::TestLeague& league) : games(league, 0, 1) {}
};

// The box imported into `s` and committed. Returns the notes.
std::vector<std::string> ImportInto(Session& s, GameBoxRecord box, const std::string& boxFile,
                                    long long stopAfterWrites = -1) {
  s.game.BoxFileName = boxFile;
  LeagueCommit commit(s.league.LeagueFolder, CommitOptions{.sync = false, .stopAfterWrites = stopAfterWrites});
  PostGameWork work(commit);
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
  for (const auto& [name, reason] : list)
    if (field == name || field.starts_with(name + "[") || field.starts_with(name + ".")) return true;
  return false;
}

TEST(GameImport, AGamePlayedHereAndItsBoxImportedLeaveTheSamePlayersTeamsAndLists) {
  for (const unsigned seed : {5u, 11u, 23u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayedGame played(seed);
    WriteFiles(played.folder, played.before);
    RecordCategoryPlan plan{};
    std::vector<std::string> notes;
    {
      ImportSession target(played.games.league());
      notes = ImportInto(target.s, played.box, played.boxFile);
      plan = PlanRecordCategories(target.s.league.RecordCategoryNames);
    }
    EXPECT_EQ(notes, std::vector<std::string>{});
    const Files imported = ReadFiles(played.folder);
    ASSERT_NE(imported.at("ZOPLAYER"), played.before.at("ZOPLAYER"));

    std::map<std::string, std::string> unexpected;
    int playersCompared = 0;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 30; ++slot) {
        const int record = played.box.PlayerIds[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot - 1)];
        if (record <= 0) continue;
        ++playersCompared;
        for (const auto& [field, values] :
             Differences(RecordOf<PlayerRecord>(played.after.at("ZOPLAYER"), PlayerRecord::kFileLength, record),
                         RecordOf<PlayerRecord>(imported.at("ZOPLAYER"), PlayerRecord::kFileLength, record)))
          if (!ByDesign(kPlayerFieldsByDesign, field)) unexpected["player " + std::to_string(record) + " " + field] = values;
      }
    EXPECT_GE(playersCompared, 20);
    for (int side = 1; side <= 2; ++side) {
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
    ASSERT_EQ(bookPlayed.size(), bookImported.size());
    for (long long n = 1; static_cast<std::size_t>(n) * kRecordsBookRecordLength <= bookPlayed.size(); ++n) {
      const int scope = n % 2 == 0 ? kSeasonScope : kGameScope;
      const int category = static_cast<int>((n - scope) / 2) + 1;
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
      if (file != "ZOPLAYER" && file != "ZOTEAMS" && file != kRecordsBookFile)
        EXPECT_TRUE(WrittenByOtherSteps(file, played.boxFile)) << file;
    }
  }
}
