// The repairs each player read by a team load goes through, in the order the load applies
// them: values older files, other tools or hand edits left out of range are mended at every
// load, and fields added by later versions get their defaults once, behind marker bytes.
#include "rosters/PlayerRepairs.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "session/Session.h"
#include "rosters/DefenseRatings.h"
#include "data/NumText.h"

namespace zo {

namespace {

bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

void Put(std::string& field, std::string_view value, std::size_t n) { field = FixedText(value, n); }

// UCase(s).starts_with(upper), without the copy: `upper` holds no lower-case letter.
bool StartsWithUpper(std::string_view s, std::string_view upper) {
  if (s.size() < upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const char c = s[i] >= 'a' && s[i] <= 'z' ? static_cast<char>(s[i] - 32) : s[i];
    if (c != upper[i]) return false;
  }
  return true;
}

// Set a marker-guarded group once: runs `fill` while the marker differs from `done`.
template <class Fill>
void Once(std::uint8_t& marker, std::uint8_t done, Fill fill) {
  if (marker == done) return;
  marker = done;
  fill();
}

// First names whose players the narration calls by first name. The list names real persons
// and ships empty; the marker is still set so the check runs once per player.
constexpr std::array<std::string_view, 0> kFirstNamesInPlayByPlay{};

// School codes older rosters carry in place of the school's name.
std::string_view SchoolForCode(std::string_view code, bool& found) {
  static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
      {"null", ""},
      {"murraystate", "Murray State"},
      {"murrayst", "Murray State"},
      {"newmexico", "New Mexico"},
      {"newmexicost", "New Mexico"},
      {"vanderbilt", "Vanderbilt"},
      {"stmarys", "St Marys"},
      {"wakeforest", "Wake Forest"},
  };
  for (const auto& [from, to] : kCodes)
    if (code == from) {
      found = true;
      return to;
    }
  found = false;
  return {};
}

// The last name rebuilt from the short name when the two fields do not begin alike
// (older rosters kept only the short name).
// The first three characters of a field of `width` (three or more), as Left(FixedText(s, width),
// 3) gives them, when its first three bytes are plain ASCII (each a character): those, padded.
bool PlainLeadOfThree(std::string_view s, std::array<char, 3>& lead) {
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = i < s.size() ? s[i] : ' ';
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    lead[i] = c;
  }
  return true;
}

void LastNameFromShortName(PlayerRecord& p) {
  // Most players' fields begin alike: told without copying them.
  std::array<char, 3> lastLead{}, shortLead{};
  if (PlainLeadOfThree(p.LastName, lastLead) && PlainLeadOfThree(p.ShortName, shortLead) && lastLead == shortLead) return;
  const std::string last = FixedText(p.LastName, 20);
  const std::string shortField = FixedText(p.ShortName, 15);
  const std::string shortName = Trim(p.ShortName);
  if (Left(last, 3) == Left(shortField, 3) || Len(shortName) <= 2) return;
  const std::string lead = Left(shortField, static_cast<long long>(Len(shortName)));
  const std::size_t comma = InStr(lead, ",");
  if (comma == 1) return;
  Put(p.LastName, comma == 0 ? lead : Left(lead, static_cast<long long>(comma - 1)), 20);
}

// An injury whose return date was uncertain may end a little early or be put off.
void SettleUncertainReturn(Session& session, RosterBlock& block, int slot) {
  PlayerRecord& p = block[slot];
  const Game& game = session.game;
  RandomSource& rng = session.rng();
  const int r1 = rng.RandomNumber(2);
  if (r1 == 1 && game.SeasonMonth == p.InjuryReturnMonth) {
    const int r2 = rng.RandomNumber(7);
    if (game.GameDay + r2 >= p.InjuryReturnDay) {
      p.InjuryReturnMonth = 0;
      p.InjuryReturnDay = 0;
      p.InactiveStatus = 0;
      block.InactivePlayerFlags[static_cast<std::size_t>(slot)] = 0;
    }
  }
  const int r3 = rng.RandomNumber(4);
  const int r4 = rng.RandomNumber(3);
  if (r3 == 1 && p.InjuryReturnMonth == game.SeasonMonth && game.GameDay >= p.InjuryReturnDay &&
      p.DurabilityRating <= 6 + r4) {
    if (game.GameDay > 25) {
      p.InjuryReturnMonth = Saturate<std::uint8_t>(p.InjuryReturnMonth + 1);
      p.InjuryReturnDay = static_cast<std::uint8_t>(rng.RandomNumber(3));
    } else {
      const int later = rng.RandomNumber(3);
      p.InjuryReturnDay = Saturate<std::uint8_t>(p.InjuryReturnDay + later);
    }
  }
}

void CopyRealTeamTotals(PlayerRecord& p, const TeamRecord& t) {
  auto& c = p.RealTeamTotals;  // [stat][0 own, 1 opponents]
  const bool complete = p.RealTeamTotalsMarker == PlayerRecord::kRealTeamTotalsDone && c[0][0] != 0 && c[0][1] != 0 &&
                        c[1][0] < c[0][0] && c[1][1] < c[0][1] && c[2][0] != 0 && c[2][1] != 0;
  const TeamTotalsRecord& own = t.RealTotals[0];
  if (complete || !(own.FieldGoalsAttempted > 0 && own.FieldGoalsMade > 0 && own.FreeThrowsAttempted > 0 &&
                    own.FreeThrowsMade > 0))
    return;
  p.RealTeamTotalsMarker = PlayerRecord::kRealTeamTotalsDone;
  for (std::size_t side = 0; side < 2; ++side) {
    const TeamTotalsRecord& r = t.RealTotals[side];
    const std::array<std::int16_t, 8> values = {r.FieldGoalsAttempted, r.FieldGoalsMade, r.FreeThrowsAttempted,
                                                r.FreeThrowsMade,      r.Rebounds,       r.OffensiveRebounds,
                                                r.Turnovers,           r.Assists};
    for (std::size_t i = 0; i < values.size(); ++i) c[i][side] = values[i];
  }
}

// The random shooting form of the coming game: most players none, some a small swing.
void DrawShootingForm(Session& session, RosterBlock& block, int slot) {
  RandomSource& rng = session.rng();
  double& form = block.ShootingForms[static_cast<std::size_t>(slot)];
  form = 0;
  if (rng.RandomNumber(5) == 1) {
    const double a = rng.Next();
    const double b = rng.Next();
    form = (b - a) * 0.035;
  }
  if (rng.RandomNumber(15) == 1) {
    const double a = rng.Next();
    const double b = rng.Next();
    form = (b - a) * 0.055;
  }
}

int HeightInches(const PlayerRecord& p) { return p.HeightFeet * 12 + p.HeightInches; }

// Dunk rating of a player of a season before dunks were counted, from his height alone.
std::uint8_t DunkRatingFromHeight(int h) {
  double v = std::clamp((h - 75) * 350.0, 0.0, 100.0);
  v *= 0.7;
  long long d = Int(v / 10 + 0.5);
  if (d > 7 && h <= 83) d = 7;
  if (d > 6 && h <= 81) d = 6;
  if (d > 5 && h <= 79) d = 5;
  if (d > 4 && h <= 77) d = 4;
  if (d > 3 && h <= 75) d = 3;
  if (d > 2 && h <= 73) d = 2;
  return static_cast<std::uint8_t>(d);
}

// Players of the 2021 season whose dunk ratings are set by name, by group: set to 10, at
// least 9, at least 9, at least 8, at least 7. The names are real persons' and ship empty.
constexpr std::array<std::string_view, 0> kDunkSetTo10{};
constexpr std::array<std::string_view, 0> kDunkAtLeast9{};
constexpr std::array<std::string_view, 0> kDunkAtLeast8{};
constexpr std::array<std::string_view, 0> kDunkAtLeast7{};

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void CalibrateDunks2021(PlayerRecord& p) {
  long long d = p.DunkRating;
  const int h = HeightInches(p);
  const int made = p.Stats[0].FieldGoalsMade;
  // Caps by height for players who made few field goals.
  auto capFor = [h](int a72, int a74, int a76, int a78, int a80, int a81) {
    return h <= 72 ? a72 : h <= 74 ? a74 : h <= 76 ? a76 : h <= 78 ? a78 : h <= 80 ? a80 : a81;
  };
  if (made <= 50) d = std::min<long long>(d, capFor(1, 3, 4, 5, 6, 7));
  if (made <= 100) d = std::min<long long>(d, capFor(2, 4, 6, 7, 8, 9));
  d = std::min<long long>(d, 9);
  if (h >= 82) d = std::max<long long>(d, 5);
  else if (h >= 80) d = std::max<long long>(d, 4);
  const std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
  if (Listed(kDunkSetTo10, name)) d = 10;
  if (Listed(kDunkAtLeast9, name)) d = std::max<long long>(d, 9);
  if (Listed(kDunkAtLeast8, name)) d = std::max<long long>(d, 8);
  if (Listed(kDunkAtLeast7, name)) d = std::max<long long>(d, 7);
  p.DunkRating = static_cast<std::uint8_t>(d);
}

bool PhotoExtensionAccepted(const std::string& photo) {
  // The last three characters upper-cased: upper-casing changes no character's length.
  return OneOf(UCase(Right(TrimView(photo), 3)), {"WMF", "BMP", "JPG", "GIF", "JPE", "PEG"});
}

// Players of seasons before 1973 played before steals were counted: their outside defense
// and forcing of turnovers are graded by their minutes. The first case that holds applies.
void GradeOldDefense(PlayerRecord& p) {
  const int m = p.Stats[0].Minutes;
  if (m < 2000) {
    if (p.DefenseOutsideRating == 10) p.DefenseOutsideRating = 8;
    if (p.ForceTurnoverRating == 10) p.ForceTurnoverRating = 8;
  } else if (m > 1000) {
    if (p.ForceTurnoverRating == 0) p.ForceTurnoverRating = 3;
  }
}

// The team's assist and block shares, which every player of the team carries.
void SetTeamShares(PlayerRecord& p, TeamRecord& t) {
  p.TeamAssistPct = 65;
  TeamTotalsRecord& own = t.RealTotals[0];
  const TeamTotalsRecord& opp = t.RealTotals[1];
  const double a = own.Assists;
  if (a >= 0 && own.FieldGoalsAttempted > 0 && own.FieldGoalsMade > 0) {
    // More than three assists in four field goals is taken as a counting error.
    if (a / own.FieldGoalsMade > 0.75) own.FieldGoalsMade = StoreRounded<std::int16_t>(a * 1.3);
    p.TeamAssistPct = Saturate<std::uint8_t>(Int(a / own.FieldGoalsMade * 100 + 0.5));
  }
  if (own.Blocks > 1000) own.Blocks = 0;
  const double missed = static_cast<double>(opp.FieldGoalsAttempted) - opp.FieldGoalsMade;
  if (missed > 0 && own.Blocks >= 0) p.TeamBlockPct = Saturate<std::uint8_t>(Int(own.Blocks / missed * 100 + 0.5));
}

}  // namespace

void RepairPlayerFirstGroup(Session& session, int side, int slot, int team) {
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  PlayerRecord& p = block[slot];
  const TeamRecord& t = session.league.TeamTable[static_cast<std::size_t>(team)];
  const RulesRecord& rules = session.league.RulesRecord;
  const Game& game = session.game;
  StatLine& real = p.Stats[0];

  // A placeholder record from an unfinished roster: the team's later passes drop it.
  if (TrimView(p.LastName) == "Noname" && p.PrimaryPosition == 0 && real.Games == 0) p.TeamNumber = 0;
  if (p.PassingRating > 15) p.PassingRating = 15;
  Once(p.InjuryExemptMarker, PlayerRecord::kInjuryExemptDone, [&] { p.InjuryExempt = 0; });
  if (real.ThreesAttempted > real.FieldGoalsAttempted) real.ThreesAttempted = real.FieldGoalsAttempted;
  if (real.ThreesMade > real.FieldGoalsMade) real.ThreesMade = real.FieldGoalsMade;
  Once(p.WinLossMarker, PlayerRecord::kWinLossDone, [&] {
    p.GamesWon = 0;
    p.GamesLost = 0;
    p.GamesWonByPosition.fill(0);
    p.GamesLostByPosition.fill(0);
  });
  Once(p.FirstNameInPbpMarker, PlayerRecord::kFirstNameInPbpDone, [&] {
    if (Listed(kFirstNamesInPlayByPlay, UCase(Trim(p.FirstName)))) p.UseFirstNameInPbp = 1;
  });
  LastNameFromShortName(p);
  Once(p.SuspensionCountMarker, PlayerRecord::kSuspensionCountDone, [&] { p.SuspensionCount = 0; });
  if (rules.Suspensions == 0) p.SuspensionGames = 0;
  if (game.GameMode == "L" && game.GameSessionOpen && p.InjuryReturnMonth != 0 && p.InjuryReturnUncertain == 1)
    SettleUncertainReturn(session, block, slot);

  if (StartsWithUpper(TrimView(p.School), "NULL")) Put(p.School, "", 25);
  if (StartsWithUpper(TrimView(p.School), "NONE")) Put(p.School, "", 25);
  if (real.Games > 80) p.DurabilityRating = 10;
  bool known = false;
  const std::string_view school = SchoolForCode(TrimView(p.School), known);
  if (known) Put(p.School, school, 25);

  Once(p.PeriodTotalsMarker, PlayerRecord::kPeriodTotalsDone, [&] {
    p.PeriodGames.fill(0);
    p.PeriodMinutes.fill(0);
    p.PeriodScoring.fill(0);
  });
  Once(p.InjuryResetMarker, PlayerRecord::kInjuryResetDone, [&] {
    p.InjuryType = 0;
    p.InjuryReturnUncertain = 0;
    p.SuspensionGames = 0;
  });
  Once(p.ContractSalaryMarker, PlayerRecord::kContractSalaryDone, [&] { p.ContractSalary = 0; });
  Once(p.TiredFlagMarker, PlayerRecord::kTiredFlagDone, [&] {
    if (real.Minutes / (real.Games + 0.1) >= 42.99) p.DontPlayWhenTired = 0;
  });
  if (p.Stats[1].Games == 0) p.ShareBasesMarker = PlayerRecord::kShareBasesDone;

  const std::string_view photo = TrimView(p.PhotoFile);
  if (photo == "zodefault.WMF" || photo.find('/') != std::string_view::npos ||
      (p.PhotoNameMarker != PlayerRecord::kPhotoNameDone && p.SeasonYear > 2012))
    Put(p.PhotoFile, Left(Trim(p.FirstName) + "_" + Trim(p.LastName) + ".jpg", 25), 25);
  p.PhotoNameMarker = PlayerRecord::kPhotoNameDone;

  // Put makes the new text before it replaces the field the view looks into.
  const std::string_view shortName = TrimView(p.ShortName);
  if (!shortName.empty() && shortName.back() == ',') Put(p.ShortName, shortName.substr(0, shortName.size() - 1), 15);

  if (p.DefenseRatingsMarker != PlayerRecord::kDefenseRatingsDone) SetPositionalDefenseRatings(p);
  if (TrimView(t.DraftType) != "D") CopyRealTeamTotals(p, t);
  Once(p.DepthChartShiftMarker, PlayerRecord::kDepthChartShiftDone, [&] {
    for (auto& d : p.DepthChart)
      if (d != 0) d = Saturate<std::uint8_t>(d + 1);
  });
  DrawShootingForm(session, block, slot);
  // The fixed corrections of individual real players' seasons (traded players of one season,
  // positions, ratings and statistics by name) are data about real persons; none ship.
}

void RepairPlayerSecondGroup(Session& session, int side, int slot, int team) {
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  PlayerRecord& p = block[slot];
  TeamRecord& t = session.league.TeamTable[static_cast<std::size_t>(team)];

  if (TrimView(p.PlayerType) == "D") Put(p.PlayerType, "P", 1);
  if (p.TypeSexMarker != PlayerRecord::kTypeSexDone && p.TeamNumber == team) {
    p.TypeSexMarker = PlayerRecord::kTypeSexDone;
    Put(p.PlayerType, Trim(t.TeamType), 1);
    Put(p.Sex, Trim(t.Sex) == "W" ? "W" : "M", 1);
  }
  if (OneOf(TrimView(p.PlayerType), {"C", "O"}) && p.StrengthOfSchedule == 0) p.StrengthOfSchedule = t.StrengthOfSchedule;
  if (!OneOf(TrimView(p.PlayerType), {"P", "C", "A", "O"})) Put(p.PlayerType, "P", 1);
  if (!OneOf(TrimView(p.Sex), {"M", "W"})) Put(p.Sex, "M", 1);

  Once(p.FlagrantFoulsMarker, PlayerRecord::kFlagrantFoulsDone, [&] { p.FlagrantFouls.fill(0); });
  Once(p.LastGameMarker, PlayerRecord::kLastGameDone, [&] {
    p.LastGamePoints = 0;
    p.LastGameRebounds = 0;
    p.LastGameAssists = 0;
    Put(p.LastOpponent, "", 15);
  });
  if (p.DunkFromHeightMarker != PlayerRecord::kDunkFromHeightDone && p.SeasonYear < 1960) {
    p.DunkRating = DunkRatingFromHeight(HeightInches(p));
    p.DunkFromHeightMarker = PlayerRecord::kDunkFromHeightDone;
  }
  Once(p.SpecialLineupsMarker, PlayerRecord::kSpecialLineupsDone, [&] { p.SpecialLineups.fill(0); });

  if (p.OpponentFga < 0 || p.OpponentFga > 4000) p.OpponentFga = 0;
  if (p.OpponentFgm < 0 || p.OpponentFgm > 4000) p.OpponentFgm = 0;
  if (p.OpponentFga < p.OpponentFgm) p.OpponentFga = p.OpponentFgm = 0;

  auto within = [](int v, int top) { return v >= 0 && v <= top; };
  if (!(within(p.ShotShareBase, 20000) && within(p.BlockPctBase, 20000) && within(p.AssistShareBase, 10000) &&
        within(p.DefensiveReboundPctBase, 10000) && within(p.OffensiveReboundPctBase, 10000))) {
    p.ShotShareBase = p.BlockPctBase = p.AssistShareBase = 0;
    p.DefensiveReboundPctBase = p.OffensiveReboundPctBase = 0;
  }
  Once(p.Stats[1].Spare38, 99, [&] {
    for (auto& line : p.Stats) line.Dunks = 0;
  });
  Once(p.Stats[0].Spare39, 99, [&] {
    for (auto& line : p.Stats) {
      line.Flagrant2Fouls = 0;
      line.Ejections = 0;
    }
  });
  if (p.DunkCalibrationMarker != PlayerRecord::kDunkCalibrationDone && p.SeasonYear == 2021) {
    p.DunkCalibrationMarker = PlayerRecord::kDunkCalibrationDone;
    CalibrateDunks2021(p);
  }
  for (auto& preference : p.OffensePreferences)
    if (preference == 0 || preference > 5) preference = 3;
  if (!PhotoExtensionAccepted(p.PhotoFile)) Put(p.PhotoFile, Left(Trim(t.LogoFile), 25), 25);

  std::int16_t& entry = t.Roster[static_cast<std::size_t>(slot - 1)];
  if (entry > 32400 || p.RecordNumber > 32400) {
    entry = 0;
    p.TeamNumber = 0;
    p.RecordNumber = 0;
  }
  for (auto& d : p.DepthChart)
    if (d > 6) d = 0;
  if (p.TeamNumber == team && p.SeasonYear < 1973) GradeOldDefense(p);
  if (p.SeasonYear < 1900) p.SeasonYear = t.SeasonYear;
  for (auto* position : {&p.PrimaryPosition, &p.SecondaryPosition, &p.SpotPosition})
    if (*position > 5) *position = 0;
  if (TrimView(t.DraftType) != "D") SetTeamShares(p, t);
  // The fixed corrections of individual real players (positions, ratings, statistics and
  // name spellings by name and season) are data about real persons; none ship.
}

}  // namespace zo
