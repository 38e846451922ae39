#include "league/NewLeague.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "data/Fnv1a.h"
#include "data/LeagueChoice.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/FictionNames.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "rosters/LeagueSwitch.h"
#include "league/LeagueFolderMove.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "rosters/CoachingDefaults.h"
#include "data/Schedule.h"
#include "season/ScheduleGenerator.h"
#include "teams/FictionalPlayers.h"
#include "league/WorkSession.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr int kSteps = 7;
constexpr int kCityDrawBound = 100000;
constexpr const char* kScoresFile = "SCORES";

struct CancelledByUser {};

NewLeagueResult Stop(NewLeagueResult r, NewLeagueOutcome outcome, std::string message, const char* title) {
  r.Outcome = outcome;
  r.Message = std::move(message);
  r.Title = title;
  return r;
}

bool EligibleCity(const std::vector<std::string>& cities, const std::vector<bool>& used, long long k) {
  if (k < 1 || k > static_cast<long long>(cities.size())) return false;
  if (used[static_cast<std::size_t>(k)]) return false;
  return Len(Trim(cities[static_cast<std::size_t>(k - 1)])) >= 3;
}

void CreateEmpty(const fs::path& folder, const std::string& name) {
  const std::string plain = PlainFileName(name);
  if (!plain.empty()) SaveWholeFile(folder / plain, std::string_view());
}

// The rules a professional league of `year` plays where empty rules give it another's. Empty
// rules have no shot clock and no foul-out: without the clock a league's possessions run a
// fifth longer than its players' real seasons were made for, and its first games score that
// much less. They shoot one and one in the penalty, which professional leagues never did, and
// let no player go on his technicals.
void SetProfessionalRules(RulesRecord& r, int year) {
  constexpr std::uint8_t kTwoShots = 3;
  r.ShotClockSeconds = year >= kNewLeagueFirstShotClockYear ? 24 : 0;
  r.ShotClockReset = DefaultShotClockReset(r, year);
  r.FoulOutLimit = 6;
  // The team-foul penalty came with the clock: two shots at every level, and a team that has
  // not reached it gets one foul before it in a period's last two minutes.
  if (year >= kNewLeagueFirstShotClockYear) {
    r.PenaltyShots1 = r.PenaltyShots2 = r.PenaltyShots3 = kTwoShots;
    r.PenaltyUnderTwoMinutes = 1;
  }
  r.TechnicalEjection = 2;
  r.ZoneLegal = year >= kNewLeagueFirstZoneYear ? 1 : 0;
}

// Loads each team into block 1, lets `change` work on it and saves them all in one commit. The
// commit is not flushed: nothing in the temporary folder counts until it is moved into place.
template <class Change>
void ForEachTeam(Session& w, const std::vector<int>& slots, Change&& change) {
  LeagueCommit commit(fs::path(w.league.LeagueFolder), CommitOptions{.sync = false});
  for (const int team : slots) {
    w.SideTeams[1] = team;
    LoadTeam(w, 1, team);
    change(team);
    const SaveTeamResult saved = AddTeamSave(w, 1, team, commit);
    if (!saved.saved()) throw std::runtime_error(saved.message);
  }
  commit.Commit();
}

struct BuildChoices {
  std::string name;
  int year = 0;
  long long quantity = 0;
  std::string previousScheduleFile;
};

// Steps 9 to 20 of the creation, in the temporary folder.
void BuildLeague(Session& w, const fs::path& folder, const NewLeagueOptions& o, const BuildChoices& c,
                 NewLeagueResult& r, const std::function<void(int, const char*)>& step) {
  League& league = w.league;
  league.LeagueFolder = FolderText(folder);

  step(2, "Writing the league files...");
  for (const std::string& name : {std::string(kPlayerFile), std::string(kTeamFile), c.previousScheduleFile,
                                  std::string(kRulesFile), std::string(kScoresFile)})
    CreateEmpty(folder, name);
  // The rules' defaults depend on the league's year and type, which team 1 carries: they are
  // taken again from no rules once the teams are written (rules emptied beside the teams would
  // be a damaged file).
  auto writeRules = [&] {
    fs::remove(ResolveInFolder(folder, kRulesFile));
    const LeagueLoadResult loaded = LoadLeague(w.settings, league);
    if (!loaded.loaded) throw std::runtime_error(loaded.message);
    league.RulesRecord.LeagueName = Left(c.name, 30);
    league.RulesRecord.PeriodsPerGame = 4;
    league.RulesRecord.MinutesPerPeriod = 12;
    league.RulesRecord.StandingsMode = 0;
    league.RulesRecord.InjuryMode = 1;
    SetProfessionalRules(league.RulesRecord, c.year);
    SaveRules(league);
    LoadTeams(league);
  };
  writeRules();

  step(3, "Creating the teams...");
  const std::vector<int> slots = NewLeagueTeamSlots(o.Divisions, o.TeamsPerDivision);
  const auto& cities = w.fictionNames.FictionCities;
  const bool randomCities = o.RandomCities && cities.size() > 9;
  std::vector<bool> used(cities.size() + 1, false);
  std::vector<std::string> teamCities;
  for (std::size_t n = 1; n <= slots.size(); ++n) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(slots[n - 1])];
    std::string city = randomCities ? DrawRandomCity(w.rng(), cities, used) : std::string();
    if (city.empty()) city = "Team " + std::to_string(n);
    city = Left(city, 20);
    t.InLeague = 1;
    t.City = city;
    t.Nickname = city;
    t.SeasonYear = static_cast<std::int16_t>(c.year);
    // Written as the team loads make it, so the rules taken from team 1 are a pro league's
    // (its timeouts above all).
    t.TeamType = "P";
    t.AbbreviationMarker = 37;
    teamCities.push_back(city);
  }
  const std::vector<std::string> abbreviations = NewLeagueAbbreviations(teamCities);
  std::set<std::string> arenasTaken;  // no two teams of the league in one hall, where the lists allow
  std::map<int, std::string> arenaOf;
  for (std::size_t n = 1; n <= slots.size(); ++n) {
    league.TeamTable[static_cast<std::size_t>(slots[n - 1])].Abbreviation = abbreviations[n - 1];
    std::string arena;
    for (int variant = 0; variant < 100; ++variant) {
      arena = NewLeagueArenaName(teamCities[n - 1], w.fictionNames, variant);
      if (!arenasTaken.contains(arena)) break;
    }
    arenasTaken.insert(arena);
    arenaOf[slots[n - 1]] = arena;
  }
  SaveTeams(league);
  writeRules();
  std::vector<int> inSlotOrder = slots;
  std::sort(inSlotOrder.begin(), inSlotOrder.end());
  ForEachTeam(w, inSlotOrder, [&](int team) {
    TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    t.BackColor = DrawTeamBackColor(w.rng());
    t.ForeColor = 0xFFFFFF;
    t.AwayBackColor = t.ForeColor;
    t.AwayForeColor = t.BackColor;
    t.AccentColor = 0;
    // After the load, whose repair would take the (blank) short name over it.
    const std::string& arena = arenaOf[team];
    t.ArenaName = FixedText(arena, 40);
    t.ArenaShort = FixedText(RTrim(Left(arena, 30)), 30);
    t.ArenaNameMarker = TeamRecord::kArenaNameDone;
  });
  r.TeamsCreated = static_cast<int>(slots.size());

  step(4, "Creating the players...");
  if (o.Quality >= 1 && c.quantity >= 1) {
    FictionRunRequest request;
    request.Wanted = static_cast<int>(c.quantity);
    request.PositionChoice = o.Position;
    request.Quality = o.Quality;
    request.Year = c.year;
    request.MaxAssign = o.MaxAssign;
    const FictionRunResult players = CreateFictionalPlayers(w, request);
    switch (players.Outcome) {
      case FictionRunOutcome::Created:
        break;
      case FictionRunOutcome::Cancelled:
        throw CancelledByUser{};
      case FictionRunOutcome::Failed:
        throw std::runtime_error(players.Problem);
      default:
        r.Notes.push_back(players.Problem);
        break;
    }
    r.PlayersMade = players.Made;
    r.PlayersAssigned = players.Assigned;
    r.FreeAgents = players.FreeAgents;
  }

  // A human coach taking over a team finds its bench in order.
  step(5, "Setting the depth charts...");
  ForEachTeam(w, inSlotOrder, [&](int team) {
    SetComputerDepthChart(w, 1, team);
    SetComputerSpecialtyLineups(w, 1, team);
  });

  step(6, "Making the schedule...");
  if (o.GenerateSchedule) {
    const GeneratedSchedule made = GenerateSchedule(league, NewLeagueScheduleSettings(), w.rng());
    if (!made.Refusal.empty()) r.Notes.push_back(made.Refusal);
    // A league too small for its season (three teams cannot fit 123 games into 92 dates) is
    // told of the games it lacks, as the schedule window tells them.
    if (made.Refusal.empty() && made.Shortfall > 0) r.Notes.push_back(made.Report);
    for (const auto& note : UnloadSortedSchedule(league)) r.Notes.push_back(note);
    r.ScheduledGames = league.ScheduleCount;
  }
  if (!fs::exists(ScheduleFilePath(league))) SaveWholeFile(ScheduleFilePath(league), std::string_view());
}

}  // namespace

void LoadOpenedLeague(Session& session, const std::string& openedMessage, std::vector<std::string>& notes) {
  if (!openedMessage.empty()) notes.push_back(openedMessage);
  if (std::string teams = LoadLeagueTeams(session); !teams.empty()) notes.push_back(teams);
  try {
    LoadPlayerDatabase(session.league);
  } catch (const FileError& e) {
    notes.push_back(std::string("The players could not be loaded: ") + e.what());
  }
  session.app.RebuildNews = true;
}

NewLeagueOptions StarterLeagueOptions(int editionYear) {
  NewLeagueOptions o;
  o.FolderText = kStarterLeagueFolder;
  o.Year = std::clamp(editionYear, kNewLeagueFirstYear, kNewLeagueLastYear);
  o.Divisions = 6;
  o.TeamsPerDivision = 5;
  o.RandomCities = true;
  o.QuantityText = "480";
  o.Position = 0;
  o.Quality = 3;
  o.MaxAssign = 15;
  o.GenerateSchedule = true;
  return o;
}

std::string NewLeagueFolderName(std::string_view folderText, std::string* problem) {
  const std::string name = Trim(folderText);
  auto fail = [&](const char* message) {
    if (problem) *problem = message;
    return std::string();
  };
  if (name.empty()) return fail(kNoFolderNameMessage);
  if (name == "." || name == ".." || PlainFileName(name) != name ||
      name.find_first_of("/\\:") != std::string::npos)
    return fail(kPlainFolderNameMessage);
  return name;
}

bool FolderHoldsPlainFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.empty() && name[0] != '.' && it->is_regular_file(ec)) return true;
  }
  return false;
}

std::vector<std::string> NewLeagueOverwriteQuestions(const std::string& shownFolder) {
  return {shownFolder + "\r\rAlready Exists!\r\rOverwrite Teams And Players?",
          shownFolder + "\r\rAlready Exists!\r\rPlease Confirm!\r\rWARNING: Overwrite Teams And Players?"};
}

std::vector<int> NewLeagueTeamSlots(int divisions, int teamsPerDivision) {
  std::vector<int> slots;
  const int d = std::clamp(divisions, 0, kNewLeagueMaxDivisions);
  const int t = std::clamp(teamsPerDivision, 0, kNewLeagueMaxTeamsPerDivision);
  for (int round = 1; round <= t; ++round)
    for (int division = 1; division <= d; ++division) slots.push_back(12 * (division - 1) + round);
  return slots;
}

std::vector<std::string> NewLeagueAbbreviations(const std::vector<std::string>& cities) {
  const auto key = [](const std::string& text) { return UCase(text); };
  std::vector<std::string> out(cities.size());
  std::vector<std::string> taken;
  const auto free = [&](const std::string& a) {
    return !a.empty() && std::find(taken.begin(), taken.end(), key(a)) == taken.end();
  };
  const auto take = [&](std::size_t i, const std::string& a) {
    out[i] = a;
    taken.push_back(key(a));
  };
  // Cities whose first three letters no other city shares keep them.
  std::vector<bool> shared(cities.size(), false);
  for (std::size_t i = 0; i < cities.size(); ++i)
    for (std::size_t j = 0; j < cities.size(); ++j)
      if (i != j && key(Left(Trim(cities[i]), 3)) == key(Left(Trim(cities[j]), 3))) shared[i] = true;
  for (std::size_t i = 0; i < cities.size(); ++i)
    if (!shared[i] && free(Left(Trim(cities[i]), 3))) take(i, Left(Trim(cities[i]), 3));

  for (std::size_t i = 0; i < cities.size(); ++i) {
    if (!out[i].empty()) continue;
    // The city's words, letters and digits only ("St. Louis": "St", "Louis").
    std::vector<std::string> words(1);
    for (const char ch : Trim(cities[i])) {
      if (std::isalnum(static_cast<unsigned char>(ch))) words.back() += ch;
      else if (!words.back().empty()) words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    std::string letters;
    for (const std::string& w : words) letters += w;
    if (letters.empty()) letters = "T";
    std::vector<std::string> candidates;
    if (words.size() >= 2) {
      std::string initials;
      for (std::size_t k = 0; k < words.size() && initials.size() < 3; ++k) initials += words[k][0];
      candidates.push_back(UCase(initials));
      // The first word's letter and the start of the second ("Team 12": "T12").
      candidates.push_back(UCase(std::string(1, words[0][0]) + Left(words[1], 2)));
    }
    for (std::size_t a = 1; a < letters.size(); ++a)
      for (std::size_t b = a + 1; b < letters.size(); ++b) candidates.push_back(UCase(std::string{letters[0], letters[a], letters[b]}));
    std::string chosen;
    for (const std::string& cand : candidates)
      if (free(cand)) {
        chosen = cand;
        break;
      }
    for (int number = 1; chosen.empty(); ++number) {
      const std::string digits = std::to_string(number);
      const std::string cand = UCase(Left(letters, digits.size() >= 3 ? 0 : 3 - digits.size())) + digits;
      if (free(cand)) chosen = cand;
    }
    take(i, chosen);
  }
  return out;
}

std::string DrawRandomCity(RandomSource& rng, const std::vector<std::string>& cities, std::vector<bool>& used) {
  used.resize(cities.size() + 1, false);
  long long first = 0;
  for (long long k = 1; k <= static_cast<long long>(cities.size()) && first == 0; ++k)
    if (EligibleCity(cities, used, k)) first = k;
  if (first == 0) return {};
  const int count = static_cast<int>(cities.size());
  long long k = 0;
  for (int attempt = 0; attempt < kCityDrawBound; ++attempt) {
    k = rng.RandomNumber(5);
    if (const int a = rng.RandomNumber(20); a == 1) k = rng.RandomNumber(20);
    if (const int a = rng.RandomNumber(200); a == 1) k = rng.RandomNumber(50);
    if (const int a = rng.RandomNumber(1000); a == 1) k = rng.RandomNumber(100);
    if (const int a = rng.RandomNumber(3000); a == 1) k = rng.RandomNumber(200);
    if (const int a = rng.RandomNumber(5000); a == 1) k = rng.RandomNumber(300);
    if (const int a = rng.RandomNumber(20000); a == 1) k = rng.RandomNumber(count);
    if (EligibleCity(cities, used, k)) break;
    k = 0;
  }
  if (k == 0) k = first;
  used[static_cast<std::size_t>(k)] = true;
  return Trim(cities[static_cast<std::size_t>(k - 1)]);
}

std::string NewLeagueArenaName(std::string_view city, const FictionNameLists& names, int variant) {
  static constexpr std::array<const char*, 8> kHalls = {"Arena",    "Center",         "Fieldhouse",   "Coliseum",
                                                        "Pavilion", "Memorial Arena", "Sports Arena", "Events Center"};
  // FNV-1a (from FNV's own offset basis) over the city and the variant's four bytes, low byte
  // first, then a mix step for each pick.
  const auto v = static_cast<std::uint32_t>(variant);
  const std::array<unsigned char, 4> variantBytes = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                                     static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::uint64_t key = Fnv1a(Fnv1a(14695981039346656037ULL, TrimView(city)), variantBytes.data(), variantBytes.size());
  auto pick = [&](std::size_t count) {
    key += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = key;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>((z ^ (z >> 31)) % count);
  };
  const std::string hall = kHalls[pick(kHalls.size())];
  const auto& first = names.FictionFirstNames;
  const auto& last = names.FictionLastNames;
  std::string person;
  if (!first.empty() && !last.empty()) {
    const std::string firstName = Trim(first[pick(first.size())]);
    const std::string lastName = Trim(last[pick(last.size())]);
    person = firstName + " " + lastName;
    if (firstName.empty() || Len(person) + 1 + Len(hall) > 40) person = lastName;
  }
  if (Trim(person).empty()) person = Trim(city).empty() ? std::string("City") : Trim(city);
  return Trim(Left(Trim(person) + " " + hall, 40));
}

std::int32_t DrawTeamBackColor(RandomSource& rng) {
  int red = 0, green = 0, blue = 0;
  do {
    red = rng.RandomNumber(256) - 1;
    green = rng.RandomNumber(256) - 1;
    blue = rng.RandomNumber(256) - 1;
  } while ((red > 200) + (green > 200) + (blue > 200) >= 2);
  return red + 256 * green + 65536 * blue;
}

long long NewLeagueQuantity(std::string_view text) {
  const double v = Val(text);
  if (!(v < 1e12)) return 1000000000000LL;
  if (!(v > -1e12)) return -1000000000000LL;
  return CInt(v);
}

NewLeagueResult CreateNewLeague(Session& session, const NewLeagueOptions& o, const NewLeagueProgress& progress) {
  NewLeagueResult r;
  std::string problem;
  const std::string name = NewLeagueFolderName(o.FolderText, &problem);
  if (name.empty()) return Stop(r, NewLeagueOutcome::Refused, problem, kInvalidChoiceTitle);
  // The player choices are checked before anything is built, so a wrong one changes nothing.
  if (o.Position < 0 || o.Position > 5) return Stop(r, NewLeagueOutcome::Refused, kNoPositionMessage, kInvalidChoiceTitle);
  if (o.Quality < 0 || o.Quality > 3) return Stop(r, NewLeagueOutcome::Refused, kNoQualityMessage, kInvalidChoiceTitle);
  BuildChoices c;
  c.name = name;
  c.quantity = NewLeagueQuantity(o.QuantityText);
  if (c.quantity > kNewLeagueMaxPlayers)
    return Stop(r, NewLeagueOutcome::Refused, kTooManyPlayersMessage, kInvalidChoiceTitle);
  c.year = std::clamp(o.Year, kNewLeagueFirstYear, kNewLeagueLastYear);
  c.previousScheduleFile = Trim(session.league.RulesRecord.ScheduleFile);
  NewLeagueOptions choices = o;
  choices.Divisions = std::clamp(o.Divisions, 0, kNewLeagueMaxDivisions);
  choices.TeamsPerDivision = std::clamp(o.TeamsPerDivision, 0, kNewLeagueMaxTeamsPerDivision);
  choices.MaxAssign = std::clamp(o.MaxAssign, 0, 30);

  const fs::path seasons = fs::path(SeasonsFolder());
  const fs::path target = seasons / name;
  r.LeagueFolder = FolderText(target);
  if (FolderHoldsPlainFiles(target) && !o.OverwriteConfirmed)
    return Stop(r, NewLeagueOutcome::NeedsOverwrite, NewLeagueOverwriteQuestions(r.LeagueFolder)[0],
                kInvalidChoiceTitle);

  auto step = [&](int n, const char* caption) {
    if (progress && !progress(n, kSteps, caption)) throw CancelledByUser{};
  };
  // Beside its final place, hidden, so an interrupted build is never taken for a league.
  const fs::path temp = seasons / ("." + name + ".new~");
  std::error_code ec;
  try {
    step(1, "Making the league folder...");
    fs::create_directories(seasons);
    fs::remove_all(temp);
    fs::create_directories(temp);
    // Nothing of a league that was in the folder before is taken (not even the game plans and
    // daily records of the slots the new teams leave free): the move leaves none of its files.
    {
      WorkSession work(session);
      BuildLeague(*work, temp, choices, c, r, step);
      (*work).league.PlayerDatabase.clear();
    }
    step(7, "Opening the league...");
    MoveLeagueIntoPlace(temp, target);
  } catch (const CancelledByUser&) {
    fs::remove_all(temp, ec);
    return Stop(r, NewLeagueOutcome::Cancelled, "The new league was not created.", kCreatedTitle);
  } catch (const std::exception& e) {
    fs::remove_all(temp, ec);
    return Stop(r, NewLeagueOutcome::Failed,
                "The league " + r.LeagueFolder + " could not be created: " + e.what(), kInvalidChoiceTitle);
  }

  // Only now, with every file in place, does the new league become the active one.
  const LeagueSwitchResult opened = OpenRecentLeague(session, r.LeagueFolder);
  if (!opened.switched)
    return Stop(r, NewLeagueOutcome::Failed,
                "The league " + r.LeagueFolder + " was created but could not be opened: " + opened.message,
                kInvalidChoiceTitle);
  LoadOpenedLeague(session, opened.message, r.Notes);
  return Stop(r, NewLeagueOutcome::Created, UCase(name) + " Created!", kCreatedTitle);
}

bool DataRootHoldsNoLeague(const Session& session) {
  for (const auto& entry : session.settings.RecentLeagues)
    if (IsLeagueFolder(Trim(entry))) return false;
  if (IsLeagueFolder(session.league.LeagueFolder)) return false;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(SeasonsFolder()), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec) && it->path().filename().string().front() != '.' && FolderHoldsLeague(it->path()))
      return false;
  return true;
}

NewLeagueResult CreateStarterLeague(Session& session, const NewLeagueProgress& progress) {
  NewLeagueOptions o = StarterLeagueOptions(session.settings.EditionYear);
  for (int n = 2; FolderHoldsPlainFiles(fs::path(SeasonsFolder()) / o.FolderText) && n < 100; ++n)
    o.FolderText = std::string(kStarterLeagueFolder) + " " + std::to_string(n);
  return CreateNewLeague(session, o, progress);
}

}  // namespace zo
