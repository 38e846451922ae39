// Resuming a saved game: the box's teams reloaded, the question when the schedule shows the
// game played, the computer-game setting, and saved games that cannot be resumed.
#include <gtest/gtest.h>

#include <memory>

#include "app/ProgramStartUp.h"
#include "rosters/LeagueTeams.h"
#include "app/ResumeGame.h"
#include "session/Session.h"
#include "data/EraTable.h"
#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "data/FilmRecord.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "engine/GameInit.h"
#include "narration/FilmFrames.h"
#include "season/GameBox.h"
#include "data/Schedule.h"
#include "support/HeadlessGame.h"

using namespace zo;

namespace {

const BoxSaveStamp kStamp{"11-20-2025", "2025 Edition 12-9-2025"};
constexpr const char* kBox = "Resume test.HAL";

// A game between the league's first two teams saved before its tip as schedule entry
// `scheduleIndex` (0: an exhibition), on the 5th of November.
struct SavedFixture {
  // This session plays the part of the run that saved the game. The one in `fresh` opens the same
  // league and resumes, so what it knows of the game has to come through the box.
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 4}};
  std::unique_ptr<Session> fresh = std::make_unique<Session>();
  std::vector<std::pair<std::string, std::string>> asked;
  bool answer = true;

  // The order matters: the box is written first, then the second session gets its era data,
  // league, teams and schedule. Status is used only for a schedule game, since index 0 has no
  // entry to change.
  explicit SavedFixture(int scheduleIndex, const char* status = "U") {
    Session& s = games.Prepare(3, "C", "H");
    s.league.ScheduleIndex = scheduleIndex;
    s.game.ScheduledGame = scheduleIndex > 0;
    // SeasonMonth 3 with GameDay 5 is what the question text below shows as "November 5".
    s.game.SeasonMonth = 3;
    s.game.GameDay = 5;
    EXPECT_TRUE(SaveGameBox(s, kBox, kStamp).Saved);
    Session& f = *fresh;
    EXPECT_EQ(LoadEraData(f.league.ProEraTable, f.league.CollegeEraTable, f.settings.EditionYear), "");
    test::OpenTestLeague(f, games.league());
    EXPECT_TRUE(LoadLeagueTeams(f).empty());
    LoadSchedule(f.league, f.rng());
    if (scheduleIndex > 0) {
      f.league.ScheduleTable.at(static_cast<std::size_t>(scheduleIndex)).Status = status;
      // Written back to disk as well, so the schedule file and the table in memory agree about the
      // status.
      SaveSchedule(f.league, f.rng());
    }
  }
  // PrepareResume runs before every attempt, so one fixture can resume repeatedly. The callback
  // records each question and replies with `answer`; `asked` is not cleared between calls and
  // keeps growing.
  ResumeResult Resume(const std::string& box = kBox) {
    EXPECT_TRUE(PrepareResume(*fresh).empty());
    return ResumeSavedGame(*fresh, box, [this](const std::string& text, const std::string& title) {
      asked.emplace_back(text, title);
      return answer;
    });
  }
};

}  // namespace

// The same saved game is resumed twice, first refusing and then accepting. A refusal must leave no
// game session open, and must not spoil the later attempt.
TEST(ResumeGame, APlayedScheduleGameAsksWithTheDateAndBothCities) {
  SavedFixture f(1, "P");
  const Session& s = *f.fresh;
  f.answer = false;
  ResumeResult r = f.Resume();
  EXPECT_EQ(r.status, ResumeResult::Status::Declined);
  ASSERT_EQ(f.asked.size(), 1u);
  const auto& teams = s.league.TeamTable;
  // Sides are numbered from 1, the visitor being 1 and the home team 2. Cities are trimmed because
  // the expected text has no padding around the names.
  const std::string visitor = Trim(teams.at(static_cast<std::size_t>(s.SideTeams[1])).City);
  const std::string home = Trim(teams.at(static_cast<std::size_t>(s.SideTeams[2])).City);
  EXPECT_EQ(f.asked[0].first,
            "Game May Have Already Been Completed:  November 5, " + visitor + " @ " + home + ". Continue?");
  EXPECT_EQ(f.asked[0].second, "Game Already Completed! Continue?");
  EXPECT_FALSE(s.game.GameSessionOpen);

  f.answer = true;
  r = f.Resume();
  EXPECT_EQ(r.status, ResumeResult::Status::Resumed) << r.Message;
  EXPECT_TRUE(s.game.GameSessionOpen);
  EXPECT_TRUE(s.app.GameResumed);
  EXPECT_TRUE(s.game.GameStarted);
  EXPECT_FALSE(s.Rosters[1].Players[1].LastName.empty());
}

TEST(ResumeGame, ExhibitionsAndUnplayedGamesAskNothing) {
  for (auto [index, status] : {std::pair{0, "U"}, std::pair{1, "U"}}) {
    SavedFixture f(index, status);
    const ResumeResult r = f.Resume();
    EXPECT_EQ(r.status, ResumeResult::Status::Resumed) << r.Message;
    EXPECT_TRUE(f.asked.empty()) << index;
    // The saved coaches stay while computer games are not viewed.
    EXPECT_EQ(f.fresh->game.Side(1).CoachTypes, "C");
    EXPECT_EQ(f.fresh->game.Side(2).CoachTypes, "H");
  }
}

// The saved energy is deliberately left at 100 while fatigue is raised by 600. Had the resume
// simply kept 100, the check for less than 80 would fail, so the lower figure has to be worked out
// from fatigue. The untired opponent in the same slot is the control and stays at 100.
TEST(ResumeGame, EnergyIsWorkedOutAgainFromTheSavedFatigue) {
  // Saved with a tired starter: the box holds his fatigue, and energy comes back from it.
  SavedFixture f(0);
  Session& saved = f.games.Prepare(3, "C", "H");
  // Saved before the tip: the starter is put on the court by hand.
  const int starter = 1;
  saved.game.Side(1).OnCourtLineups[1] = starter;
  GamePlayer& tired = saved.game.Player(1, starter);
  tired.FatigueTimes = static_cast<std::int16_t>(tired.PlayingStretches + 600);
  tired.PlayerEnergy = 100;
  // Replaces the box the fixture's constructor wrote, so it has to happen before Resume reads it.
  ASSERT_TRUE(SaveGameBox(saved, kBox, kStamp).Saved);
  ASSERT_EQ(f.Resume().status, ResumeResult::Status::Resumed);
  const GamePlayer& back = f.fresh->game.Player(1, starter);
  EXPECT_EQ(back.FatigueTimes, tired.FatigueTimes);
  EXPECT_LT(back.PlayerEnergy, 80);
  EXPECT_EQ(f.fresh->game.Player(2, starter).PlayerEnergy, 100);
}

TEST(ResumeGame, ViewedComputerGamesBecomeTheUsersAndTheSettingIsStoredOff) {
  SavedFixture f(0);
  Session& s = *f.fresh;
  // The box was saved with coaches "C" and "H". With this setting on, side 1 is handed to the user
  // too, and the setting is then switched off.
  s.settings.SettingsRecord.ViewComputerGames = 1;
  ASSERT_EQ(f.Resume().status, ResumeResult::Status::Resumed);
  EXPECT_EQ(s.game.Side(1).CoachTypes, "H");
  EXPECT_EQ(s.game.Side(2).CoachTypes, "H");
  EXPECT_EQ(s.settings.SettingsRecord.ViewComputerGames, 0);
  // A third session loads the setup from disk, which shows that the 0 was stored and not merely
  // changed in memory.
  Session reread;
  test::OpenTestLeague(reread, f.games.league());
  LoadSetup(reread);
  EXPECT_EQ(reread.settings.SettingsRecord.ViewComputerGames, 0);
}

// Three ways to get nowhere: an empty name is reported as NotChosen, while a missing file and a
// truncated one are Failed with a message. In each the game session flag must remain false.
TEST(ResumeGame, NothingChosenOrAnUnreadableBoxLeavesNoGameOpen) {
  SavedFixture f(0);
  Session& s = *f.fresh;
  s.game.GameSessionOpen = false;
  EXPECT_EQ(f.Resume("").status, ResumeResult::Status::NotChosen);
  EXPECT_FALSE(s.game.GameSessionOpen);

  ResumeResult r = f.Resume("missing.HAL");
  EXPECT_EQ(r.status, ResumeResult::Status::Failed);
  EXPECT_NE(r.Message.find("missing.HAL"), std::string::npos) << r.Message;
  EXPECT_FALSE(s.game.GameSessionOpen);

  // A box cut short names no team of the league.
  const std::string path = s.league.LeagueFolder + "short.HAL";
  SaveWholeFile(path, std::string_view("\x01\x02\x03"));
  r = f.Resume("short.HAL");
  EXPECT_EQ(r.status, ResumeResult::Status::Failed);
  EXPECT_FALSE(r.Message.empty());
  EXPECT_FALSE(s.game.GameSessionOpen);
}

TEST(ResumeGame, TheFilmGoesOnFromItsSavedFrames) {
  SavedFixture f(0);
  Session& s = *f.fresh;
  // Two whole frames and a part of a third (200 bytes count as a frame; 199 would not).
  FilmRecord first;
  first.TeamNames = {"Visitors", "Hosts"};
  first.Period = 2;
  first.GameClock = 4321;
  first.Scores = {40, 38};
  first.LineCount = 2;
  first.Lines[0] = "  Jones hits the jumper";
  first.Lines[1] = "Timeout";
  first.LineSides[0] = 1;
  first.SidesMark = FilmRecord::kSidesMark;
  std::vector<std::uint8_t> bytes = EncodeRecord(first);
  // Pads the encoded record with zeros to the full frame length, so the next frame starts where
  // the reader expects it.
  bytes.resize(FilmRecord::kFileLength, 0);
  // A separate copy is needed because inserting a vector's own range into itself is not allowed:
  // growth could invalidate the iterators being read.
  std::vector<std::uint8_t> second = bytes;
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.resize(bytes.size() + 200, 0);
  // The cities of the saved game's teams name its film.
  const std::string visitor = Trim(f.games.session().league.TeamTable.at(
      static_cast<std::size_t>(f.games.session().SideTeams[1])).City);
  const std::string home = Trim(f.games.session().league.TeamTable.at(
      static_cast<std::size_t>(f.games.session().SideTeams[2])).City);
  SaveWholeFile(s.league.LeagueFolder + visitor + " @ " + home + ".flm",
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  ASSERT_EQ(f.Resume().status, ResumeResult::Status::Resumed);
  // Two full frames plus the 200-byte remainder make 3.
  EXPECT_EQ(s.game.FilmPlayCount, 3);
  FilmRecord back = FilmFrameRecord(s.game, 1);
  EXPECT_EQ(back.Period, 2);
  EXPECT_EQ(back.GameClock, 4321);
  EXPECT_EQ(back.Scores, first.Scores);
  // The line was saved with two leading spaces and comes back without them, while its side is
  // still 1.
  EXPECT_EQ(RTrim(back.Lines[0]), "Jones hits the jumper");
  EXPECT_EQ(RTrim(back.Lines[1]), "Timeout");
  EXPECT_EQ(RTrim(back.TeamNames[1]), "Hosts");
  EXPECT_EQ(back.LineSides[0], 1);
  EXPECT_EQ(RTrim(FilmFrameRecord(s.game, 2).Lines[1]), "Timeout");
  // The bytes of the partial frame are all zero, so it reads as a frame with no lines.
  EXPECT_EQ(FilmFrameRecord(s.game, 3).LineCount, 0);

  // A film more than the viewer holds keeps its first 1,500 frames.
  std::vector<std::uint8_t> many;
  // 1502 full frames are two over the limit, so the count stops at 1500. The 199-byte load
  // afterwards gives 0, which also shows that a new load replaces the earlier frames instead of
  // adding to them.
  for (int n = 0; n < 1502; ++n) many.insert(many.end(), second.begin(), second.end());
  LoadFilmFrames(s.game, std::string_view(reinterpret_cast<const char*>(many.data()), many.size()));
  EXPECT_EQ(s.game.FilmPlayCount, 1500);
  LoadFilmFrames(s.game, std::string_view(reinterpret_cast<const char*>(many.data()), 199));
  EXPECT_EQ(s.game.FilmPlayCount, 0);
}

// Resuming lets a computer coach plan first and then puts the saved defense back over the plan. If
// those steps were swapped, the plan would overwrite what the box holds.
TEST(ResumeGame, ComputerCoachesPlanTheirDefenseAndTheSavedSettingsWin) {
  // Saved leading 10-4 with defensive settings no computer plan would choose.
  SavedFixture f(0);
  Session& saved = f.games.Prepare(3, "C", "H");
  saved.game.Side(1).GameScores = 10;
  saved.game.Side(2).GameScores = 4;
  const std::int16_t prompted = saved.game.PromptedSide;
  GameSide& planner = saved.game.Side(1);
  planner.DefenseTypes = 2;
  planner.DefensePressures = 3;
  planner.HelpDefenses = 4;
  planner.DefenseCrashBoards = 2;
  // The first two matchups are crossed, 1 on 2 and 2 on 1, so a reset to straight matchups would
  // show.
  planner.DefensiveMatchups[1] = 2;
  planner.DefensiveMatchups[2] = 1;
  for (int slot = 1; slot <= 30; ++slot) {
    GamePlayer& him = saved.game.Player(2, slot);
    him.InsideCoverages = him.OutsideCoverages = him.ThreeCoverages = 6;
    him.InsideDoubleTeams = 1;
  }
  ASSERT_TRUE(SaveGameBox(saved, kBox, kStamp).Saved);

  Session& s = *f.fresh;
  ASSERT_EQ(f.Resume().status, ResumeResult::Status::Resumed);
  // The computer coach of side 1 planned for its 6-point lead ...
  EXPECT_EQ(s.game.ScoreMargin, 6);
  EXPECT_EQ(s.game.PromptedSide, prompted);
  // ... and what was saved is what the game goes on with.
  const GameSide& back = s.game.Side(1);
  EXPECT_EQ(back.DefenseTypes, 2);
  EXPECT_EQ(back.DefensePressures, 3);
  EXPECT_EQ(back.HelpDefenses, 4);
  // The test sets no Base value itself. The resume has to bring these in line with the saved
  // settings, here 4 from HelpDefenses and below 6 from ThreeCoverages.
  EXPECT_EQ(back.BaseHelpDefenses, 4);
  EXPECT_EQ(back.DefenseCrashBoards, 2);
  EXPECT_EQ(back.DefensiveMatchups[1], 2);
  EXPECT_EQ(back.DefensiveMatchups[2], 1);
  for (int slot = 1; slot <= 30; ++slot) {
    const GamePlayer& him = s.game.Player(2, slot);
    EXPECT_EQ(him.InsideCoverages, 6) << slot;
    EXPECT_EQ(him.BaseThreeCoverages, 6) << slot;
    EXPECT_EQ(him.InsideDoubleTeams, 1) << slot;
  }

  // With both sides the user's, no computer plans at all.
  SavedFixture both(0);
  Session& human = both.games.Prepare(3, "H", "H");
  human.game.Side(1).GameScores = 10;
  ASSERT_TRUE(SaveGameBox(human, kBox, kStamp).Saved);
  ASSERT_EQ(both.Resume().status, ResumeResult::Status::Resumed);
  EXPECT_EQ(both.fresh->game.ScoreMargin, 0);
}
