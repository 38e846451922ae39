#pragma once
// Finding a finished game's film in its league folder. A film is named after the cities its
// teams had on the day (`FilmFileNameFor`), but a box keeps only the sides' abbreviations: once
// a team is renamed, the name built from today's cities is not the one on disk. The film is then
// found by what the box does keep of the game: its date and both scores.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

class GameFilmLookup {
 public:
  explicit GameFilmLookup(fs::path folder) : folder_(std::move(folder)) {}

  // The film's file name as the folder holds it: the name from today's cities (letter case
  // aside) when that file is there, else the one film of that date and those scores, else the
  // one of them that still names a side's city of today. Empty when there is none, or when
  // several other games' films could be it.
  std::string Find(int seasonMonth, int day, std::string_view visitorCity, int visitorPoints,
                   std::string_view homeCity, int homePoints);

 private:
  fs::path folder_;
  // The folder's films, listed once at the first lookup that needs them: a season zip asks for
  // hundreds, a folder holds tens of thousands of boxes.
  std::optional<std::vector<std::string>> films_;
  const std::vector<std::string>& Films();
};

}  // namespace zo
