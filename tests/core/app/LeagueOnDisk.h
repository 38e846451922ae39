#pragma once
// A league as its files hold it, for the command sequences to judge: the files the damage check
// judges, the players on each roster, whether each record and its team's roster agree, and what
// each player's record says of him (his name, ratings and real season), to find a record that
// mixes two players.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/LeagueFileList.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/TeamSlots.h"

namespace zo::command_sequences {

namespace fs = std::filesystem;

// The judged files by name (a swollen one by its length: it is never read whole).
using LeagueFiles = std::map<std::string, std::string>;

inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The files the damage check judges (the league's file list), a schedule under any name of its own.
inline bool Judged(const std::string& name) { return IsFixedLeagueFile(name) || Upper(name).ends_with(".SKD"); }

inline LeagueFiles FilesOf(const fs::path& folder) {
  LeagueFiles out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !Judged(name) || !HoldsLeagueData(e.path())) continue;
    if (e.file_size() > (64u << 20)) out[name] = "swollen to " + std::to_string(e.file_size()) + " bytes";
    else out[name] = ReadWholeFile(e.path(), 64u << 20);
  }
  return out;
}

// What differs, one name a line.
inline std::string ChangedFiles(const LeagueFiles& now, const LeagueFiles& was) {
  std::string out;
  for (const auto& [name, bytes] : now)
    if (!was.count(name)) out += "  new: " + name + "\n";
    else if (was.at(name) != bytes) out += "  changed: " + name + "\n";
  for (const auto& [name, bytes] : was)
    if (!now.count(name)) out += "  gone: " + name + "\n";
  return out;
}

// Records of a file's bytes (a short last one read as the record I/O reads it).
template <class Record>
std::vector<Record> RecordsOf(const LeagueFiles& files, const std::string& name, std::size_t length) {
  std::vector<Record> out;
  const auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return Upper(f.first) == name; });
  if (it == files.end()) return out;
  const std::string& bytes = it->second;
  out.push_back(Record{});  // record 0: none
  for (std::size_t at = 0; at < bytes.size(); at += length) {
    Record r{};
    DecodeRecord(r, reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, std::min(length, bytes.size() - at));
    out.push_back(std::move(r));
  }
  return out;
}

inline std::string NameOf(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }
// Create Player's record before the player editor names him (the names' migration may have moved
// its parts), who has never played: the team loads drop him from an unfinished roster.
inline bool Placeholder(const PlayerRecord& p) {
  return NameOf(p).starts_with("Noname") && p.Stats[0].Games == 0;
}

// What stays a player's own whatever is played: his ratings (but his durability, which his
// health moves) and his real season's line.
inline std::string OwnFigures(const PlayerRecord& p) {
  const StatLine& real = p.Stats[0];
  std::string out;
  for (const int v : {int{real.Games}, int{real.Minutes}, int{real.FieldGoalsAttempted}, int{real.FieldGoalsMade},
                      int{real.ThreesMade}, int{real.FreeThrowsMade}, int{p.PassingRating}, int{p.OffenseRating},
                      int{p.InsideRating}, int{p.OutsideRating}, int{p.DriveRating}, int{p.ThreeRating},
                      int{p.DefensiveReboundRating}, int{p.ClutchRating}})
    out += std::to_string(v) + ",";
  return out;
}

// The league as the judged files hold it.
struct LeagueView {
  std::vector<TeamRecord> teams;      // by slot
  std::vector<PlayerRecord> players;  // by record
  std::vector<int> leagueTeams;

  explicit LeagueView(const LeagueFiles& files) {
    teams = RecordsOf<TeamRecord>(files, "ZOTEAMS", TeamRecord::kFileLength);
    players = RecordsOf<PlayerRecord>(files, "ZOPLAYER", PlayerRecord::kFileLength);
    for (int t = 1; t < static_cast<int>(teams.size()) && t <= kLeagueTeamSlots; ++t)
      if (teams[static_cast<std::size_t>(t)].InLeague == 1 && !Trim(teams[static_cast<std::size_t>(t)].City).empty())
        leagueTeams.push_back(t);
  }
  const PlayerRecord* Player(int record) const {
    return record > 0 && record < static_cast<int>(players.size()) ? &players[static_cast<std::size_t>(record)] : nullptr;
  }
  // The players each roster holds as the team's own (not those it released after they played),
  // by name; but a player Create Player made that the player editor has not named yet.
  std::multiset<std::string> Rostered() const {
    std::multiset<std::string> out;
    for (const int t : leagueTeams)
      for (const std::int16_t r : teams[static_cast<std::size_t>(t)].Roster)
        if (const PlayerRecord* p = Player(r); p && p->TeamNumber == t && !Placeholder(*p)) out.insert(NameOf(*p));
    return out;
  }
  // Where a record and its team's roster disagree: a record of a league team that its roster does
  // not hold, but a placeholder Create Player made that was never named. (A roster entry may point at a record no longer the team's: a free agent, or a record
  // freed or signed elsewhere since, keeps the place until a player takes it.) Empty when they agree.
  std::string Disagreements() const {
    std::string out;
    for (int r = 1; r < static_cast<int>(players.size()); ++r) {
      const int t = players[static_cast<std::size_t>(r)].TeamNumber;
      if (std::find(leagueTeams.begin(), leagueTeams.end(), t) == leagueTeams.end()) continue;
      // A placeholder of an unfinished roster (never named, never played): a team load drops it.
      if (Placeholder(players[static_cast<std::size_t>(r)])) continue;
      const auto& roster = teams[static_cast<std::size_t>(t)].Roster;
      if (std::find(roster.begin(), roster.end(), r) == roster.end())
        out += "  record " + std::to_string(r) + " (" + NameOf(players[static_cast<std::size_t>(r)]) + ") is of team " +
               std::to_string(t) + ", whose roster does not hold it\n";
    }
    return out;
  }
};

// The names in `was` that `now` lacks (as many times as they are lacking).
inline std::vector<std::string> Lost(const std::multiset<std::string>& was, const std::multiset<std::string>& now) {
  std::vector<std::string> out;
  std::set_difference(was.begin(), was.end(), now.begin(), now.end(), std::back_inserter(out));
  return out;
}

// What each player record has said of its player: a record under the same name with other
// figures, or under a new name (a new record, a record taken over) with the figures of another
// player who has played, mixes two players. Copies of a player (same name, same figures) do not.
class PlayerBook {
 public:
  void Clear() { records_.clear(); }
  // The mixed records of `view`, then its records learnt.
  std::string Mixed(const LeagueView& view) {
    std::multimap<std::string, std::string> owners;  // figures of a season played -> name
    for (const auto& [record, known] : records_)
      if (!known.second.starts_with("0,")) owners.emplace(known.second, known.first);
    std::string out;
    for (int r = 1; r < static_cast<int>(view.players.size()); ++r) {
      const PlayerRecord& p = view.players[static_cast<std::size_t>(r)];
      const std::string name = NameOf(p), figures = OwnFigures(p);
      const auto known = records_.find(r);
      if (known != records_.end() && known->second.first == name) {
        if (known->second.second != figures)
          out += "  record " + std::to_string(r) + " (" + name + ") has other ratings or another real season: " +
                 figures + " for " + known->second.second + "\n";
        continue;
      }
      for (auto [at, end] = owners.equal_range(figures); at != end; ++at)
        if (at->second != name) {
          out += "  record " + std::to_string(r) + " is " + name + " with " + at->second + "'s ratings and real season\n";
          break;
        }
    }
    for (int r = 1; r < static_cast<int>(view.players.size()); ++r)
      records_[r] = {NameOf(view.players[static_cast<std::size_t>(r)]), OwnFigures(view.players[static_cast<std::size_t>(r)])};
    return out;
  }

 private:
  std::map<int, std::pair<std::string, std::string>> records_;  // record -> name, figures
};

// The free agents' records (team 999) of the player file.
inline std::vector<int> FreeAgentsOnDisk(const fs::path& folder) {
  std::vector<int> out;
  const fs::path file = ResolveInFolder(folder, kPlayerFile);
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size > (64u << 20)) return out;
  LeagueFiles one;
  one["ZOPLAYER"] = ReadWholeFile(file);
  const LeagueView view(one);
  for (int r = 1; r < static_cast<int>(view.players.size()); ++r)
    if (view.players[static_cast<std::size_t>(r)].TeamNumber == kFreeAgentTeam) out.push_back(r);
  return out;
}

}  // namespace zo::command_sequences
