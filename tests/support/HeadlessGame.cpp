#include "support/HeadlessGame.h"

#include <stdexcept>

#include "session/Session.h"
#include "data/EraTable.h"
#include "rosters/GameSides.h"
#include "data/PhraseTable.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"

namespace zo::test {

namespace {

constexpr int kRosterSlots = 30;

// Shows nothing; keeps the lines of each play the engine hands to the screen.
struct CapturingView : GameView {
  HeadlessGameResult* result = nullptr;
  bool keep = false;
  const std::function<void(Session&)>* eachPlay = nullptr;
  void ShowPlayByPlay(Session& s) override {
    if (eachPlay != nullptr && *eachPlay) (*eachPlay)(s);
    const PlayByPlayBuffer& lines = s.game.Lines;
    result->narrationLines += lines.PlayByPlayLineCount;
    if (!keep) return;
    for (int line = 1; line <= lines.PlayByPlayLineCount; ++line) {
      result->narration += lines.Text(line);
      result->narration += '\n';
    }
  }
};

void AddLine(StatLine& sum, const StatLine& line) {
  sum.Minutes += line.Minutes;
  sum.FieldGoalsAttempted += line.FieldGoalsAttempted;
  sum.FieldGoalsMade += line.FieldGoalsMade;
  sum.ThreesAttempted += line.ThreesAttempted;
  sum.ThreesMade += line.ThreesMade;
  sum.FreeThrowsAttempted += line.FreeThrowsAttempted;
  sum.FreeThrowsMade += line.FreeThrowsMade;
  sum.Rebounds += line.Rebounds;
  sum.OffensiveRebounds += line.OffensiveRebounds;
  sum.Assists += line.Assists;
  sum.Steals += line.Steals;
  sum.Blocks += line.Blocks;
  sum.Turnovers += line.Turnovers;
  sum.PersonalFouls += line.PersonalFouls;
  sum.Disqualifications += line.Disqualifications;
}

// The block as loaded again, of whose players' records only those at `ownSlots` are copied.
void RestoreOwnPlayers(RosterBlock& block, const RosterBlock& loaded, const std::vector<int>& ownSlots) {
  for (const int slot : ownSlots) block[slot] = loaded[slot];
  block.InactivePlayerFlags = loaded.InactivePlayerFlags;
  block.DateUnavailable = loaded.DateUnavailable;
  block.PlayerNicknames = loaded.PlayerNicknames;
  block.ShootingForms = loaded.ShootingForms;
  block.DailyRecords = loaded.DailyRecords;
  block.RosterYouthValues = loaded.RosterYouthValues;
}

}  // namespace

struct HeadlessGames::Snapshot {
  std::array<RosterBlock, 4> rosters{};
  // [side] the slots of blocks 1 and 2 that hold the side's own players, as loaded.
  std::array<std::vector<int>, 3> ownSlots{};
  std::array<int, 4> sideTeams{};
  std::array<std::array<std::int16_t, RosterBlock::kSlots>, 4> loadedRecords{};
  Game game;
};

HeadlessGames::HeadlessGames(const TestLeagueOptions& options, int visitor, int home)
    : HeadlessGames(BuildTestLeague(options), visitor, home) {}

HeadlessGames::HeadlessGames(const TestLeague& league, int visitor, int home)
    : league_(league), session_(std::make_unique<Session>()), loaded_(std::make_unique<Snapshot>()) {
  Session& s = *session_;
  // What start-up loads before a game: the settings with their defaults, the era tables (the
  // era corrections measure the players' real seasons against their own season, not a modern
  // one) and the narration's phrase tables (ordinals, pass and miss words, phrase variants).
  LoadSetup(s);  // its league is replaced by the test league below
  const std::string eraProblem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  if (!eraProblem.empty()) throw std::runtime_error("headless games: " + eraProblem);
  PrepareDefaultNarrationFile();
  LoadPlayByPlayPhrases(s.settings, s.league);
  OpenTestLeague(s, league_);
  LoadTeams(s.league);
  // The teams of the game, as the schedule sets them before their players are loaded: the
  // engine tells a side's own players from empty slots by this team number.
  s.SideTeams[1] = league_.teams.at(static_cast<std::size_t>(visitor));
  s.SideTeams[2] = league_.teams.at(static_cast<std::size_t>(home));
  LoadTeam(s, 1, s.SideTeams[1]);
  LoadTeam(s, 2, s.SideTeams[2]);
  // The load leaves each player's shot shares and playing-time limits in the game's values.
  loaded_->game = s.game;
  // Each game's set-up makes every row of the event log again: the snapshot keeps none, and a
  // game reuses the rows' storage of the game before (copying 2,000 rows a game is not free).
  loaded_->game.GameEventLog = {};
  loaded_->rosters = s.Rosters;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 0; slot < RosterBlock::kSlots; ++slot)
      if (IsOwnPlayer(s, side, slot)) loaded_->ownSlots[static_cast<std::size_t>(side)].push_back(slot);
  loaded_->sideTeams = s.SideTeams;
  loaded_->loadedRecords = s.LoadedPlayerRecords;
  // The engine alone: no results, box files, reports or announcements at the end of a game.
  s.services.ProcessGameResults = nullptr;
  s.services.SaveGameBox = nullptr;
  s.services.WriteBoxReport = nullptr;
  s.services.SpeakFinalScore = nullptr;
  s.services.SendGameDone = nullptr;
}

HeadlessGames::~HeadlessGames() = default;

Session& HeadlessGames::Prepare(unsigned seed, const char* visitorCoach, const char* homeCoach) {
  Session& s = *session_;
  s.Rosters = loaded_->rosters;
  s.SideTeams = loaded_->sideTeams;
  s.LoadedPlayerRecords = loaded_->loadedRecords;
  ReseedStream(s.random, seed);
  std::vector<GameEventRecord> rows = std::move(s.game.GameEventLog);
  s.game = loaded_->game;
  s.game.GameEventLog = std::move(rows);
  s.settings.SettingsRecord.ViewComputerGames = 1;
  Game& g = s.game;
  g.QuickPlayMode = 0;
  g.GameMode = "E";
  g.Side(1).CoachTypes = visitorCoach;
  g.Side(2).CoachTypes = homeCoach;
  InitializeGame(s);
  return s;
}

HeadlessGameResult HeadlessGames::Play(unsigned seed, const HeadlessGameOptions& options) {
  Session& s = *session_;
  // A game plays the two sides' blocks and leaves the other two alone, and of its sides' players'
  // records it writes only its own players' (whole-game tests see to both): only those records
  // are loaded again, a third of a block's, with the blocks' per-slot values.
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    RestoreOwnPlayers(s.Rosters[k], loaded_->rosters[k], loaded_->ownSlots[k]);
  }
  s.SideTeams = loaded_->sideTeams;
  s.LoadedPlayerRecords = loaded_->loadedRecords;
  // The ticker's snapshots of the game before: with no post-game update here to write them out,
  // they would pile up game after game.
  s.league.Ticker.Pending.clear();
  if (options.random)
    s.random = options.random(seed);
  else
    ReseedStream(s.random, seed);

  HeadlessGameResult result;
  // As a launcher does: a side that cannot field five players is not played.
  result.notPlayed = SidesCannotPlay(s);
  if (!result.notPlayed.empty()) return result;
  CapturingView view;
  view.result = &result;
  view.keep = options.captureNarration;
  view.eachPlay = &options.eachPlay;
  s.view = options.watchingView ? options.watchingView : &view;
  s.pacer = nullptr;
  const bool watched = options.watchingView != nullptr;
  const std::uint8_t viewComputerGames = Setup(s).ViewComputerGames;
  if (watched) s.settings.SettingsRecord.ViewComputerGames = 1;

  std::vector<GameEventRecord> rows = std::move(s.game.GameEventLog);
  s.game = loaded_->game;
  s.game.GameEventLog = std::move(rows);
  Game& g = s.game;
  g.QuickPlayMode = watched ? 0 : 1;
  g.ScheduledGame = true;
  g.GameMode = "E";
  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = "C";

  // Before each play that takes time: nobody with the fouls that disqualify him is on the court.
  const auto playTime = s.services.CalculatePlayTime;
  const int foulOut = Rules(s).FoulOutLimit;
  if (options.watchFoulOuts)
    s.services.CalculatePlayTime = [&result, playTime, foulOut](Session& ss) {
      if (foulOut > 0)
        for (int side = 1; side <= 2; ++side)
          for (int position = 1; position <= 5; ++position) {
            const int slot = OnCourt(ss, side, position);
            if (slot > 0 && SidePlayer(ss, side, slot).Stats[2].PersonalFouls >= foulOut)
              ++result.disqualifiedOnCourt[static_cast<std::size_t>(side)];
          }
      if (playTime) playTime(ss);
    };

  InitializeGame(s);
  StartGame(s);
  if (options.atStart) options.atStart(s);
  const DriverStop stop = SetPlayBox(s);
  if (options.watchFoulOuts) s.services.CalculatePlayTime = playTime;
  s.view = nullptr;
  s.settings.SettingsRecord.ViewComputerGames = viewComputerGames;

  result.exit = stop.reason;
  result.periods = g.Period;
  for (int side = 1; side <= 2; ++side) {
    const auto sd = static_cast<std::size_t>(side);
    result.score[sd] = g.Side(side).GameScores;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      if (!IsOwnPlayer(s, side, slot)) continue;
      const StatLine& line = SidePlayer(s, side, slot).Stats[2];
      result.players[sd].resize(static_cast<std::size_t>(slot));
      result.players[sd][static_cast<std::size_t>(slot - 1)] = line;
      result.playingTenths[sd] += g.Player(side, slot).PlayingTimes;
      AddLine(result.teams[sd], line);
    }
  }
  return result;
}

}  // namespace zo::test
