// The passes that complete a loaded team after its players are read, repaired and their
// availability settled: coaching defaults, biographical defaults, pregame scratches, shot
// shares, salaries, usage defaults, playing-time limits, season and statistics defaults,
// original team and roster status, alternate-reality factors and short names.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "session/Session.h"
#include "data/Colleges.h"
#include "rosters/GameAvailability.h"
#include "data/HistoricalTables.h"
#include "data/NumText.h"
#include "rosters/PlayerRepairs.h"
#include "rosters/PlayerSource.h"
#include "rosters/PlayingTime.h"
#include "rosters/ShotShares.h"
#include "rosters/ComputerGamePlan.h"
#include "rosters/CoachingDefaults.h"
#include "rosters/DefaultSalary.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

// Into the field's own storage: no value put here lies in the field it replaces.
void Put(std::string& field, std::string_view value, std::size_t n) { AssignFixedText(field, value, n); }

// Surnames common enough that a short name of the surname alone does not tell players apart.
constexpr std::array<std::string_view, 104> kCommonSurnames = {
    "Smith",    "Johnson",  "Williams", "Brown",      "Jones",     "Miller",    "Davis",     "Wilson",
    "Anderson", "Taylor",   "Thomas",   "Moore",      "Martin",    "Jackson",   "Thompson",  "White",
    "Harris",   "Clark",    "Lewis",    "Robinson",   "Walker",    "Young",     "Allen",     "King",
    "Wright",   "Scott",    "Hill",     "Green",      "Adams",     "Baker",     "Nelson",    "Carter",
    "Mitchell", "Roberts",  "Turner",   "Phillips",   "Campbell",  "Parker",    "Evans",     "Edwards",
    "Collins",  "Stewart",  "Morris",   "Rogers",     "Reed",      "Cook",      "Morgan",    "Bell",
    "Murphy",   "Bailey",   "Cooper",   "Richardson", "Cox",       "Howard",    "Ward",      "Peterson",
    "Gray",     "James",    "Watson",   "Brooks",     "Kelly",     "Sanders",   "Price",     "Bennett",
    "Wood",     "Barnes",   "Ross",     "Henderson",  "Coleman",   "Jenkins",   "Perry",     "Powell",
    "Long",     "Patterson", "Hughes",  "Washington", "Butler",    "Simmons",   "Foster",    "Bryant",
    "Alexander", "Russell", "Griffin",  "Hayes",      "Myers",     "Ford",      "Hamilton",  "Graham",
    "Sullivan", "Wallace",  "West",     "Cole",       "Jordan",    "Owens",     "Reynolds",  "Fisher",
    "Ellis",    "Harrison", "Gibson",   "Marshall",   "Wells",     "Lee",       "Hall",      "Robertson",
};

bool CommonSurname(std::string_view name) {
  // Looked up in a sorted copy: every team player's short name is looked for on each load.
  static const auto sorted = [] {
    auto names = kCommonSurnames;
    std::sort(names.begin(), names.end());
    return names;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), name);
}

// The college marker value that says a player's debut and school were looked up under the
// colleges list of his season's band.
std::uint8_t CollegeBand(int seasonYear) {
  if (seasonYear < 2014) return PlayerRecord::kCollegeDoneBefore2014;
  if (seasonYear <= 2015) return PlayerRecord::kCollegeDone2014To2015;
  return PlayerRecord::kCollegeDoneLater;
}

// Historical uniform numbers, nicknames, favourite shots, debut and school, and notes.
void FillBiographies(Session& session, RosterBlock& block, int team) {
  EnsureHistoricalTables(session.history);
  EnsureCollegeList(session.colleges);
  const HistoricalTables& tables = session.history;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (p.UniformMarker != PlayerRecord::kUniformDone) {
      p.UniformMarker = PlayerRecord::kUniformDone;
      Put(p.Uniform, "", 2);
      SetHistoricalUniformNumber(tables, p);
    }
    if (p.NicknameMarker != PlayerRecord::kNicknameDone) {
      p.NicknameMarker = PlayerRecord::kNicknameDone;
      Put(p.Nickname, "", 30);
      SetHistoricalNickname(tables, block, k);
    }
    // Into the slot's own storage, which a block keeps from team to team.
    block.PlayerNicknames[static_cast<std::size_t>(k)].assign(TrimView(p.Nickname));
    if (p.FavoriteShotMarker != PlayerRecord::kFavoriteShotDone) {
      p.FavoriteShotMarker = PlayerRecord::kFavoriteShotDone;
      p.FavoriteShotIndex = 0;
      Put(p.FavoriteShot, "", 20);
      SetHistoricalFavoriteShot(tables, p);
    }
    if (p.TeamNumber == team && TrimView(p.PlayerType) != "C" && Len(TrimView(p.LastName)) > 1) {
      const std::uint8_t band = CollegeBand(p.SeasonYear);
      const bool settled = p.CollegeMarker == band && p.DebutYear < p.SeasonYear && p.DebutYear >= 1921 && p.DebutYear <= 2100;
      if (!settled) {
        p.CollegeMarker = band;
        NormalizePlayerBio(session.colleges, p);
      }
    }
    if (p.NotesMarker != PlayerRecord::kNotesDone) {
      p.NotesMarker = PlayerRecord::kNotesDone;
      Put(p.Notes, "", 20);
    }
  }
}

// Usage defaults from the real minutes per game: fatigue pull, preferred minutes, playable
// positions, blowout and crunch-time flags.
void SetUsageDefaults(PlayerRecord& p) {
  const StatLine& real = p.Stats[0];
  const long long mpg = Int(PerGame(real.Minutes, real.Games) + 0.75);
  if (p.FatiguePullMarker != PlayerRecord::kFatiguePullDone) {
    p.FatiguePullMarker = PlayerRecord::kFatiguePullDone;
    // Computed wide: corrupt statistics above 120 minutes a game would make it negative.
    p.PullWhenFatigueNears = Saturate<std::uint8_t>(mpg > 40 ? 80 - (mpg - 40) : 80);
  }
  if (p.PlayablePositionsMarker != PlayerRecord::kPlayablePositionsDone) {
    p.PlayablePositionsMarker = PlayerRecord::kPlayablePositionsDone;
    p.PreferredMinutes = Saturate<std::uint8_t>(mpg);
    p.PlayablePositions.fill(0);
    for (int position : {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition})
      if (position >= 1 && position <= 5) p.PlayablePositions[static_cast<std::size_t>(position - 1)] = 1;
  }
  if (p.UsageFlagsMarker != PlayerRecord::kUsageFlagsDone) {
    p.UsageFlagsMarker = PlayerRecord::kUsageFlagsDone;
    p.OnlyPlayInBlowouts = p.DontPlayInBlowouts = p.PlayAtCrunchTime = p.DontPlayAtCrunchTime = 0;
    p.DontPlayWhenTired = 1;
    const double length = TrimView(p.PlayerType) == "C" ? 40 : 48;
    const double share = mpg / length;
    if (length - mpg < 1) p.DontPlayWhenTired = 0;
    if (length - mpg > 3 && share > 0.75) p.DontPlayInBlowouts = 1;
    if (share < 0.2) p.OnlyPlayInBlowouts = 1;
    if (share < 0.4) p.DontPlayAtCrunchTime = 1;
    if (share > 0.7) p.PlayAtCrunchTime = 1;
  }
  if (p.HeavyMinutesMarker < PlayerRecord::kHeavyMinutesDone) {
    p.HeavyMinutesMarker = PlayerRecord::kHeavyMinutesDone;
    if (mpg >= 42) p.DontPlayInBlowouts = 0;
    if (mpg >= 44) p.DontPlayWhenTired = 0;
  }
}

// Ratings an older file kept ten times larger are brought to the 0..10 scale.
void RescaleOldRatings(PlayerRecord& p) {
  if (!(p.OutsideRating > 25 || p.InsideRating > 25 || p.DefensiveReboundRating > 25)) return;
  for (std::uint8_t* r : {&p.DefensiveReboundRating, &p.OffensiveReboundRating, &p.DefenseOutsideRating,
                          &p.DefenseInsideRating, &p.ForceTurnoverRating, &p.InsideRating, &p.OutsideRating,
                          &p.DriveRating, &p.FastbreakRating, &p.PassingRating, &p.ThreeRating})
    *r = static_cast<std::uint8_t>(Int(*r / 10.0 + 0.5));
}

// Zero totals of a pro team's real season get defaults: offensive rebounds from rebounds,
// turnovers, blocks and steals from the league averages of its season.
void DefaultProTeamTotals(const League& league, TeamRecord& t) {
  const EraSeasonRecord& era = EraRow(league.ProEraTable, t.SeasonYear);
  for (TeamTotalsRecord& r : t.RealTotals) {
    if (r.OffensiveRebounds == 0) r.OffensiveRebounds = StoreRounded<std::int16_t>(r.Rebounds * 0.333);
    if (r.Turnovers == 0) r.Turnovers = StoreRounded<std::int16_t>(era.Turnovers);
    if (r.Blocks == 0) r.Blocks = StoreRounded<std::int16_t>(era.Blocks);
    if (r.Steals == 0) r.Steals = StoreRounded<std::int16_t>(era.Steals);
  }
}

// One alternate-reality factor: mostly 8..12 around 10, now and then further out, in 0..20.
std::uint8_t DrawAlternateRealityFactor(RandomSource& rng) {
  const int a = rng.RandomNumber(3);
  const int b = rng.RandomNumber(3);
  int g = 10 + a - b;
  if (rng.RandomNumber(5) == 1) {
    const int c = rng.RandomNumber(3);
    const int d = rng.RandomNumber(3);
    g += c - d;
  }
  if (rng.RandomNumber(10) == 1) {
    const int c = rng.RandomNumber(3);
    const int d = rng.RandomNumber(3);
    g += c - d;
  }
  return static_cast<std::uint8_t>(std::clamp(g, 0, 20));
}

}  // namespace

void CompleteRosterAfterLoad(Session& session, int side, int team) {
  League& league = session.league;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(team)];
  const Game& game = session.game;
  // The team the caller recorded for the block (normally the team being loaded); a block with
  // no team recorded takes the loaded team.
  const int recorded = session.SideTeams[static_cast<std::size_t>(side)];
  const TeamRecord& blockTeam =
      recorded >= 1 && recorded < kTeamTableSize ? league.TeamTable[static_cast<std::size_t>(recorded)] : t;
  auto teamPlayer = [&](const PlayerRecord& p) { return p.TeamNumber == team; };

  // The one fixed position fix of a real player's team-season is data about a real person;
  // none ships, so it never calls for a new depth chart here.

  if (plan.CoachingResetPending == 1) {
    ClearDepthChart(session, side);
    SetComputerDepthChart(session, side, team);
    SetComputerSpecialtyLineups(session, side, team);
    SetComputerGamePlan(session, side, team);
    ClearRotations(session, side, team);
    plan.CoachingResetPending = 0;
  }

  FillBiographies(session, block, team);
  ApplyPregameScratches(session, side, team);
  CalculateShotTypeShares(session, side);

  if (t.DepthChartMarker != TeamRecord::kDepthChartDone) {
    SetComputerDepthChart(session, side, team);
    SetComputerSpecialtyLineups(session, side, team);
    t.DepthChartMarker = TeamRecord::kDepthChartDone;
  }
  const std::int16_t version = GamePlanRecord::VersionFor(t.SeasonYear);
  if (plan.VersionMarker != version) {
    plan.VersionMarker = version;
    SetComputerGamePlan(session, side, team);
    SetComputerDepthChart(session, side, team);
    ClearRotations(session, side, team);
  }

  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    StatLine& real = block[k].Stats[0];
    if (real.Minutes > 30 && real.Rebounds > 35 && real.OffensiveRebounds == 0)
      real.OffensiveRebounds = StoreRounded<std::int16_t>(real.Rebounds * 0.333);
  }
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if (teamPlayer(block[k])) SetDefaultSalary(session, kRosterPlayerMode, side, k);
  for (int k = kFirstSlot; k <= kLastSlot; ++k) RescaleOldRatings(block[k]);
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if (teamPlayer(block[k])) SetUsageDefaults(block[k]);

  CalculatePlayingTimeLimits(session, side, team);

  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if (block[k].SeasonYear < 1946) block[k].SeasonYear = blockTeam.SeasonYear;
  if (t.SeasonYear > 2050) t.SeasonYear = 2020;
  if (TrimView(t.TeamType) == "P" && t.InLeague == 1) DefaultProTeamTotals(league, t);
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    if (block[k].ThreeRating > 10) block[k].ThreeRating = 10;
  if (t.SpecialtyLineupsMarker != TeamRecord::kSpecialtyLineupsDone) {
    SetComputerSpecialtyLineups(session, side, team);
    t.SpecialtyLineupsMarker = TeamRecord::kSpecialtyLineupsDone;
  }
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    for (auto& counter : block[k].SeasonBoxCounters)
      counter[0] = std::clamp<std::int16_t>(counter[0], -20000, 20000);
  if (t.StrengthOfSchedule == 0) t.StrengthOfSchedule = 1;
  for (std::size_t season : {0u, 2u})
    if (t.TurnoverPctBases[season] < 0 || t.TurnoverPctBases[season] > 25000) t.TurnoverPctBases[season] = 0;

  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (!teamPlayer(p)) continue;
    if (p.OriginalTeamMarker != PlayerRecord::kOriginalTeamDone) {
      p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
      Put(p.OriginalTeam, Trim(blockTeam.Abbreviation), 3);
    }
    if (TrimView(p.OriginalTeam).empty()) Put(p.OriginalTeam, Trim(t.Abbreviation), 3);
  }
  const bool noGamesPlayed = t.Wins == 0 && t.Losses == 0;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (noGamesPlayed) p.OriginalInactiveStatus = p.InactiveStatus;
    if (p.OriginalInactiveStatus != 0 && p.OriginalInactiveStatus != PlayerRecord::kInactive)
      p.OriginalInactiveStatus = p.InactiveStatus;
  }
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (!teamPlayer(p) || p.CollegeCorrectionMarker == PlayerRecord::kCollegeCorrectionDone) continue;
    p.CollegeCorrectionMarker = PlayerRecord::kCollegeCorrectionDone;
    const std::string key = Trim(p.LastName) + " " + Trim(p.FirstName);
    Put(p.School, Trim(CorrectHistoryCollectionCollege(session.history, key, Trim(p.School))), 25);
  }

  if (game.GameSessionOpen && league.RulesRecord.PlayoffMode != 1) {
    RandomSource& rng = session.rng();
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      PlayerRecord& p = block[k];
      auto& factors = p.AlternateRealityFactors;
      const bool drawn = std::any_of(factors.begin(), factors.end(), [](std::uint8_t f) { return f > 25; });
      if (p.Stats[1].Games != 0 && !drawn) continue;
      for (std::size_t element : {1u, 4u, 0u, 2u, 3u}) factors[element] = DrawAlternateRealityFactor(rng);
    }
  }

  if (t.CollegeDurabilityMarker != TeamRecord::kCollegeDurabilityDone) {
    t.CollegeDurabilityMarker = TeamRecord::kCollegeDurabilityDone;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      PlayerRecord& p = block[k];
      if (teamPlayer(p) && TrimView(p.PlayerType) == "C")
        p.DurabilityRating = static_cast<std::uint8_t>(std::min<long long>(Int(p.Stats[0].Games / 28.0 * 10 + 0.5), 10));
    }
  }

  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    PlayerRecord& p = block[k];
    if (!teamPlayer(p) || p.KeepShortNameMarker == PlayerRecord::kKeepShortName) continue;
    if (Mid(p.ShortName, 2, 1) == ",") continue;
    if (CommonSurname(TrimView(p.ShortName))) Put(p.ShortName, Trim(p.LastName) + "," + Left(p.FirstName, 1), 15);
  }
}

}  // namespace zo
