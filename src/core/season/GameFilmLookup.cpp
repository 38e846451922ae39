#include "season/GameFilmLookup.h"

#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "season/GameFilm.h"

namespace zo {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// Whether `middle` reads "<visitor city><points> <home city>", both cities there; `points` is
// the visitor's points with their leading blank.
bool PointsBetweenCities(std::string_view middle, std::string_view points) {
  for (std::size_t at = middle.find(points); at != std::string_view::npos; at = middle.find(points, at + 1)) {
    const std::size_t end = at + points.size();
    if (at > 0 && end + 1 < middle.size() && middle[end] == ' ') return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& GameFilmLookup::Films() {
  if (!films_) {
    films_.emplace();
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.size() > 4 && Upper(name.substr(name.size() - 4)) == ".FLM") films_->push_back(name);
    }
  }
  return *films_;
}

std::string GameFilmLookup::Find(int seasonMonth, int day, std::string_view visitorCity, int visitorPoints,
                                 std::string_view homeCity, int homePoints) {
  const std::string built = FilmFileNameFor(seasonMonth, day, visitorCity, visitorPoints, homeCity, homePoints);
  std::error_code ec;
  if (PlainFileName(built) == built && fs::is_regular_file(folder_ / built, ec)) return built;
  const std::string builtUpper = Upper(built);
  for (const std::string& film : Films())
    if (Upper(film) == builtUpper) return film;

  const std::string prefix = Upper(FilmDatePart(seasonMonth, day) + " ");
  const std::string suffix = Upper(Str(homePoints) + ".flm");
  const std::string points = Str(visitorPoints) + " ";
  const std::string visitorStart = Upper(CleanFileNameCity(visitorCity) + points);
  const std::string homeEnd = Upper(points + CleanFileNameCity(homeCity));
  std::vector<const std::string*> found, namingToday;
  for (const std::string& film : Films()) {
    const std::string name = Upper(film);
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    const std::string_view middle =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (!PointsBetweenCities(middle, Str(visitorPoints))) continue;
    found.push_back(&film);
    if (middle.starts_with(visitorStart) || middle.ends_with(homeEnd)) namingToday.push_back(&film);
  }
  // Two games of one day may end alike: a film is taken only when it cannot be the other's.
  if (found.size() == 1) return *found.front();
  if (namingToday.size() == 1) return *namingToday.front();
  return {};
}

}  // namespace zo
