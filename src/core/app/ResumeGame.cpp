#include "app/ResumeGame.h"

#include "app/GameLaunch.h"
#include "session/Session.h"
#include <filesystem>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "engine/ComputerDefense.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "narration/FilmFrames.h"
#include "data/SettingsFile.h"
#include "rosters/TeamLoad.h"
#include "engine/GameInit.h"
#include "season/GameBox.h"
#include "season/BoxDefenseRestore.h"
#include "season/SavedGame.h"
#include "data/Schedule.h"

namespace zo {

std::vector<std::string> PrepareResume(Session& s) {
  for (RosterBlock& block : s.Rosters) block = RosterBlock{};
  Game& g = s.game;
  g.Lines.ClearLines();
  g.InjuryNotes.clear();
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  try {
    return LoadSchedule(s.league, s.rng());
  } catch (const FileError& e) {
    return {e.what()};
  }
}

ResumeResult ResumeSavedGame(Session& s, const std::string& boxFileName,
                             const std::function<bool(const std::string&, const std::string&)>& ask) {
  ResumeResult result;
  if (boxFileName.empty()) return result;
  Game& g = s.game;
  g.GameSessionOpen = true;
  s.app.GameResumed = true;
  g.SimulateToTarget = "NONE";
  auto fail = [&](ResumeResult::Status status, std::string message) {
    g.GameSessionOpen = false;
    result.status = status;
    result.Message = std::move(message);
    return result;
  };

  // The box names the two teams; they are loaded before the game is rebuilt from it.
  const BoxLoadResult teams = LoadGameBox(s, boxFileName, BoxLoadMode::View);
  if (!teams.Loaded) return fail(ResumeResult::Status::Failed, teams.Message);
  const GameBoxRecord box = s.box.GameBox;
  for (int side = 1; side <= 2; ++side) {
    const int team = box.Teams[static_cast<std::size_t>(side - 1)];
    if (team < 1 || team >= static_cast<int>(s.league.TeamTable.size()))
      return fail(ResumeResult::Status::Failed, "The saved game \"" + boxFileName + "\" names no team of this league.");
    s.SideTeams[static_cast<std::size_t>(side)] = team;
    LoadTeam(s, side, team);
  }
  InitializeGame(s);
  SavedGameReadResult read = ReadSavedGame(s, boxFileName);
  if (!read.Read) return fail(ResumeResult::Status::Failed, read.Message);
  result.Message = read.Message;
  result.ReplayLines = std::move(read.ReplayLines);

  const std::string question =
      CompletedGameQuestion(s, box.ScheduleIndex, box.SeasonMonth, box.GameDay, box.Teams[0], box.Teams[1]);
  if (!question.empty() && !ask(question, kCompletedGameTitle)) return fail(ResumeResult::Status::Declined, "");

  // The film goes on from its saved frames. It is named as the game screen names it when the
  // game ends: after the two cities, reduced to a plain name inside the league folder.
  const std::string filmName = PlainFileName(Trim(SideTeam(s, 1).City) + " @ " + Trim(SideTeam(s, 2).City) + ".flm");
  try {
    const std::filesystem::path film = SafePathInFolder(s.league.LeagueFolder, filmName);
    std::error_code ec;
    LoadFilmFrames(g, !film.empty() && std::filesystem::is_regular_file(film, ec) ? ReadWholeFile(film) : std::string());
  } catch (const FileError& e) {
    LoadFilmFrames(g, {});
    result.Message += (result.Message.empty() ? "" : "\n") + std::string(e.what());
  }

  if (!g.InternetHost) g.GameStarted = true;
  // The box keeps fatigue and bench times, not energy: each player's energy is worked out again
  // from them, or everyone would come back fresh.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) UpdatePlayerEnergy(s, side, slot);
  // A game saved while the computer coached both sides is watched as the user's own.
  SettingsRecord& settings = s.settings.SettingsRecord;
  if (settings.ViewComputerGames == 1) {
    g.Side(1).CoachTypes = g.Side(2).CoachTypes = "H";
    settings.ViewComputerGames = 0;
    try {
      SaveSetup(s.settings, s.league);
    } catch (const FileError& e) {
      result.Message += (result.Message.empty() ? "" : "\n") + std::string(e.what());
    }
  }
  // Each computer coach plans its defense for the score and the clock it comes back to; the
  // settings saved with the game are then put back over the plan, so the game goes on with
  // them. The prompt and the working side stay as the box left them.
  const std::int16_t prompted = g.PromptedSide, current = g.CurrentSide;
  for (int side = 1; side <= 2; ++side) {
    if (g.Side(side).CoachTypes != "C") continue;
    g.PromptedSide = static_cast<std::int16_t>(side);
    SetComputerDefense(s);
  }
  g.PromptedSide = prompted;
  g.CurrentSide = current;
  RestoreDefensiveSettings(s, s.box.GameBox);
  s.app.RebuildNews = false;
  result.status = ResumeResult::Status::Resumed;
  // A game saved after its last play has nothing left to play: the main window is free again.
  if (g.GameOver) {
    g.GameSessionOpen = false;
    result.status = ResumeResult::Status::Finished;
  }
  return result;
}

}  // namespace zo
