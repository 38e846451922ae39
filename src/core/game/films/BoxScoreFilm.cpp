#include "game/films/BoxScoreFilm.h"

#include <algorithm>

#include "data/NumText.h"
#include "data/Paths.h"
#include "game/films/GameFilms.h"
#include "narration/FilmFrames.h"
#include "reports/boxscore/BoxScorePages.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A film of a name built from data: read only as a plain name inside the league folder.
BoxScoreFilm ReadFilmNamed(const Session& s, const std::string& name, bool legacy) {
  BoxScoreFilm film;
  film.FilmFileName = name;
  if (TrimView(s.league.LeagueFolder).empty() || PlainFileName(name) != name) return film;
  const fs::path path = SafePathInFolder(s.league.LeagueFolder, name);
  if (path.empty()) return film;
  // A missing or unreadable film reads as no frames.
  FilmReadResult read = legacy ? ReadLegacyFilm(path) : ReadGameFilm(path);
  film.FilmFormat = legacy ? std::int16_t{0} : read.film.FilmFormat;
  film.FilmFrames = std::move(read.film.FilmFrames);
  film.LegacyFilmFrames = std::move(read.film.LegacyFilmFrames);
  film.FilmPlayCount = read.film.FilmPlayCount;
  return film;
}

}  // namespace

BoxScoreFilm LoadBoxScoreFilm(const Session& s) {
  const Game& g = s.game;
  if (g.GameSessionOpen) {
    BoxScoreFilm film;
    film.FilmFormat = FilmRecord::kCurrentFormat;
    film.FilmFileName = Trim(SideTeam(s, 1).Abbreviation) + " @ " + Trim(SideTeam(s, 2).Abbreviation) + ".flm";
    const int count =
        std::clamp<int>(g.FilmPlayCount, 0, std::min<int>(kFilmTableFrames, static_cast<int>(g.FilmFrames.size()) - 1));
    for (int i = 1; i <= count; ++i) film.FilmFrames.push_back(FilmFrameRecord(g, i));
    film.FilmPlayCount = count;
    return film;
  }
  const GameBoxRecord& box = s.box.GameBox;
  const std::string visitor = CleanFileNameCity(SideTeam(s, 1).City);
  const std::string home = CleanFileNameCity(SideTeam(s, 2).City);
  BoxScoreFilm film;
  film.FilmFileName =
      FilmFileNameFor(box.SeasonMonth, box.GameDay, visitor, box.FinalScores[0], home, box.FinalScores[1]);
  if (!TrimView(s.league.LeagueFolder).empty()) {
    // A team renamed since the game: its film keeps the city it had.
    const std::string found = GameFilmLookup(s.league.LeagueFolder)
                                  .Find(box.SeasonMonth, box.GameDay, visitor, box.FinalScores[0], home, box.FinalScores[1]);
    if (!found.empty()) film = ReadFilmNamed(s, found, false);
  }
  if (film.FilmPlayCount > 0) return film;

  // An older film is named by the home team's game number, found through the box's result.
  const std::string boxName = Trim(g.BoxFileName);
  if (boxName.empty()) return film;
  const int scores = std::min<int>(s.league.ScoresCount, static_cast<int>(s.league.ScoresTable.size()) - 1);
  for (int k = 1; k <= scores; ++k) {
    const ScheduleGameRecord& r = s.league.ScoresTable[At(k)];
    if (Trim(r.BoxFileName) != boxName) continue;
    return ReadFilmNamed(s, CStr(OldFilmGameNumber(r.WinLossRecords[1])) + " " + visitor + " @ " + home + ".flm", true);
  }
  return film;
}

}  // namespace zo
