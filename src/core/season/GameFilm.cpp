#include "season/GameFilm.h"

#include <memory>

#include "session/Session.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "narration/FilmFrames.h"
#include "season/PostGameUpdate.h"

namespace zo {

namespace {

constexpr std::string_view kRemovedFromCities = "/\\*-@#!&%$";

}  // namespace

std::string CleanFileNameCity(std::string_view city) {
  const std::string trimmed = Trim(city);
  std::string clean;
  for (std::size_t i = 0; i < trimmed.size();) {
    // Every control character goes, C1 ones too (a team file's undefined bytes read as them):
    // a film named with one is refused by the season zip's install.
    if (const std::size_t control = ControlCharacterAt(trimmed, i); control > 0) {
      i += control;
      continue;
    }
    if (kRemovedFromCities.find(trimmed[i]) == std::string_view::npos) clean += trimmed[i];
    ++i;
  }
  return clean;
}

std::string FilmDatePart(int month, int day) {
  const std::string monthName = month >= 1 && month <= 12 ? SeasonMonthNames()[static_cast<std::size_t>(month)] : "";
  return Format(month, "00") + Format(day, "00") + " " + Left(monthName, 3) + Str(day);
}

std::string FilmFileNameFor(int month, int day, std::string_view visitorCity, int visitorPoints,
                            std::string_view homeCity, int homePoints) {
  return FilmDatePart(month, day) + " " + CleanFileNameCity(visitorCity) + Str(visitorPoints) + " " +
         CleanFileNameCity(homeCity) + Str(homePoints) + ".flm";
}

std::string GameFilmFileName(const Session& s) {
  const Game& g = s.game;
  return FilmFileNameFor(g.SeasonMonth, g.GameDay, SideTeam(s, 1).City, g.Side(1).GameScores, SideTeam(s, 2).City,
                         g.Side(2).GameScores);
}

bool GameFilmWanted(const Session& s) {
  const Game& g = s.game;
  const bool computerGame = g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C";
  return (computerGame ? Rules(s).FilmComputerGames : Rules(s).FilmHumanGames) == 1;
}

LeagueCommit::WholeFile GameFilmFile(const Game& g) {
  LeagueCommit::WholeFile whole;
  LaneChecksum checksum;
  whole.bytes = FilmFileBytes(g, &checksum);
  whole.checksum = checksum.Sum();
  return whole;
}

LeagueCommit::MadeFile MadeGameFilm(const Game& g) {
  auto film = std::make_shared<const KeptFilm>(KeepFilm(g));
  LeagueCommit::MadeFile made;
  LaneChecksum checksum;
  FilmFileBlocks(*film, [&](std::string_view block) {
    checksum.Add(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
    made.size += block.size();
  });
  made.checksum = checksum.Sum();
  made.make = [film](const std::function<void(std::string_view)>& put) { FilmFileBlocks(*film, put); };
  return made;
}

void WriteGameFilm(Session& s, PostGameWork& work) {
  if (!GameFilmWanted(s)) return;
  const std::string name = GameFilmFileName(s);
  if (PlainFileName(name) != name) {
    work.notes.push_back("\"" + name + "\" is not a plain file name, so the game film was not written.");
    return;
  }
  // A film kept beforehand is taken over (a season run keeps each game's on its own thread).
  if (work.film)
    work.commit.ReplaceFile(name, std::move(*work.film));
  else
    work.commit.ReplaceFile(name, GameFilmFile(s.game));
}

}  // namespace zo
