#pragma once
// The film file of a finished league game: named after the date, the teams and the score
// (`FilmFileName`), written into the league folder by the game's results commit when the
// league's rules ask for films of that kind of game.
#include <string>
#include <string_view>

#include "data/LeagueCommit.h"

namespace zo {

struct Game;
struct Session;
struct PostGameWork;

// A city as it goes into a film or game-data file name: trimmed, without the characters
// / \ * - @ # ! & % $ and without control characters (the other characters keep their order).
std::string CleanFileNameCity(std::string_view city);

// "0312 Mar 12 Boston 102 Chicago 99.flm": the season month and day as two digits each, the
// month's first three letters and the day, then each clean city with its points. Built from
// the game in memory, so it is the same whenever asked after the game.
std::string GameFilmFileName(const Session& s);
// The same name from its parts (the cities are cleaned here). A film made before a team was
// renamed keeps its old city: `GameFilmLookup` finds it.
std::string FilmFileNameFor(int seasonMonth, int day, std::string_view visitorCity, int visitorPoints,
                            std::string_view homeCity, int homePoints);

// The name's date: "0312 Mar 12".
std::string FilmDatePart(int seasonMonth, int day);

// The rules ask for this game's film: games of two computer coaches by `FilmComputerGames`,
// every other game by `FilmHumanGames`.
bool GameFilmWanted(const Session& s);

// The game's film file (`FilmFileBytes`) with its staged checksum, taken frame by frame as the
// bytes are built rather than in a second pass over them.
LeagueCommit::WholeFile GameFilmFile(const Game& g);
// The same film kept as the game's frames (`KeptFilm`, about a tenth of its bytes), its size and
// checksum taken a block of frames at a time, to be made when the commit writes it: a season
// run's films are never held whole.
LeagueCommit::MadeFile MadeGameFilm(const Game& g);

// The post-game step: the whole film (exactly `FilmPlayCount` frames, so a shorter film never
// keeps frames of an older one of the same name) into the commit when the rules want it. A
// name that is not a plain file name is not written and is noted.
void WriteGameFilm(Session& s, PostGameWork& work);

}  // namespace zo
