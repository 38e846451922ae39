#include "season/GameDoneWindow.h"

#include <system_error>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "season/BoxScore.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "season/GameEventLogReport.h"
#include "season/GameFilm.h"

namespace zo {

namespace {

// The film button needs more than this: a shorter file holds no whole frame of either format.
constexpr std::uint64_t kShortestFilm = 1000;

}  // namespace

std::string GameDonePointsText(int points) { return Right("  " + std::to_string(points), 4) + " "; }

std::uint64_t GameDoneFilmLength(const Session& s) {
  if (s.game.GameMode == "E" || TrimView(s.league.LeagueFolder).empty()) return 0;
  const fs::path film = SafePathInFolder(s.league.LeagueFolder, GameFilmFileName(s));
  if (film.empty()) return 0;
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(film, ec);
  return ec ? 0 : static_cast<std::uint64_t>(length);
}

GameDoneWindowModel ActivateGameDoneWindow(Session& s) {
  Game& g = s.game;
  GameDoneWindowModel m;
  m.EmailFrameEnabled = !g.InternetClient && g.GameMode != "E";
  m.SendBoxEnabled = m.EmailFrameEnabled && g.BoxSentOnce != 1;
  m.StatisticianEnabled = m.EmailFrameEnabled && g.StatisticianUsed != 1;
  m.FilmEnabled = GameDoneFilmLength(s) > kShortestFilm;
  g.GameDoneFormShown = 1;
  if (g.InternetClient) {
    g.GameStarted = false;
    g.GameOver = false;
  }

  const int winner = g.Side(2).GameScores > g.Side(1).GameScores ? 2 : 1;
  m.MvpLabel = "Game MVP";
  if (g.GameMvpSlot >= 1 && g.GameMvpSlot <= 30) {
    const PlayerRecord& mvp = SidePlayer(s, winner, g.GameMvpSlot);
    m.MvpLabel += "\n\n" + Trim(mvp.FirstName) + "\n" + Trim(mvp.LastName);
    const std::string photo = Trim(mvp.PhotoFile);
    if (!photo.empty() && !s.settings.PhotoFolder.empty()) {
      const fs::path path = SafePathInFolder(s.settings.PhotoFolder, photo);
      if (!path.empty()) m.MvpPhotoPath = path.string();
    }
    if (mvp.PrimaryPosition >= 1 && mvp.PrimaryPosition <= 5) m.MvpStockPosition = mvp.PrimaryPosition;
  }

  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(s, side);
    const auto i = static_cast<std::size_t>(side - 1);
    m.TeamLabels[i] = " " + RTrim(team.City);
    m.PointsLabels[i] = GameDonePointsText(g.Side(side).GameScores);
    m.TextColors[i] = team.AwayForeColor;
    m.BackColors[i] = team.AwayBackColor;
  }
  return m;
}

void ExitGameDoneWindow(Session& s) {
  Game& g = s.game;
  g.RebuildNews = g.GameMode != "E";
  g.InjuryNotes.clear();
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
}

std::string WriteBoxReport(Session& s, const std::vector<std::string>& scoringSummary) {
  std::vector<std::string> lines = BoxViewLines(s.box.GameBox, false, false);
  lines.insert(lines.end(), scoringSummary.begin(), scoringSummary.end());
  return WriteGameReport(s, lines, "box score").Message;
}

std::string WriteGameDoneBoxView(Session& s) {
  Game& g = s.game;
  g.BoxFileName = "TempBox";
  if (const BoxScoreResult written = WriteBoxScore(s); !written.Written) return written.Message;
  if (const BoxSaveResult saved = SaveGameBox(s); !saved.Saved) return saved.Message;
  g.BoxSaved = 1;
  std::vector<std::string> summary;
  if (s.settings.SettingsRecord.BoxScoringPlays == 1 && g.ScoringLogCount > 0)
    summary = ScoringSummaryLines(s, ScoringListKind::FinishedBox);
  const std::string problem = WriteBoxReport(s, summary);
  g.ReportKind = "BOX";
  return problem;
}

std::string WriteGameDoneEventLog(Session& s) { return WriteGameEventLog(s).Message; }

std::string WriteGameDoneScoring(Session& s) {
  Game& g = s.game;
  std::vector<std::string> lines;
  if (g.ScoringLogCount > 0) lines = ScoringSummaryLines(s, ScoringListKind::FinishedScoring);
  const std::string problem = WriteGameReport(s, lines, "scoring list").Message;
  g.ReportKind = "BOX-OLD";
  return problem;
}

}  // namespace zo
