#include "league/ModWindows.h"

#include <algorithm>

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

std::vector<CityTeam> TeamsByCity(const League& league) {
  struct Keyed {
    std::string key;  // the city as stored: 20 characters, blank-padded
    CityTeam row;
  };
  std::vector<Keyed> teams;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& rec = league.TeamTable[static_cast<std::size_t>(t)];
    if (rec.InLeague != 1) continue;
    std::string key = rec.City.substr(0, std::min<std::size_t>(rec.City.size(), 20));
    key.resize(20, ' ');
    teams.push_back({key, {t, RTrim(rec.City)}});
  }
  std::stable_sort(teams.begin(), teams.end(), [](const Keyed& a, const Keyed& b) {
    return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
                                        [](char x, char y) {
                                          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                        });
  });
  std::vector<CityTeam> out;
  for (Keyed& k : teams) out.push_back(std::move(k.row));
  return out;
}

WindowSize ModWindowSize(WindowSize designed, WindowSize screen) {
  if (designed.width <= 0 || designed.height <= 0 || screen.width <= 0 || screen.height <= 0) return designed;
  const bool wide = screen.width > 2.1 * screen.height;
  WindowSize out;
  out.height = static_cast<int>(screen.height * (wide ? 0.8 : 0.9));
  out.width = static_cast<int>(static_cast<double>(out.height) * designed.width / designed.height);
  if (out.height > screen.height || out.width > screen.width) return designed;
  return out;
}

}  // namespace zo
