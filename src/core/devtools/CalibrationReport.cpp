#include "devtools/CalibrationReport.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/ReportFile.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"

namespace zo {

namespace {

using T = CalibrationReportTallies;

// Adds to a table's element when the index lies inside it; a rating or position the table has
// no room for is left out of that table alone.
template <class Table>
void AddAt(Table& table, long long index, std::int64_t value) {
  if (index >= 0 && index < static_cast<long long>(table.size())) table[static_cast<std::size_t>(index)] += value;
}
template <std::size_t N>
void AddAt(T::ByLine<N>& table, long long index, int line, std::int64_t value) {
  if (index >= 0 && index < static_cast<long long>(N)) table[static_cast<std::size_t>(index)][static_cast<std::size_t>(line)] += value;
}

void AddShare(T& t, int position, double share, double realMinutes, int realInside) {
  if (position < 1 || position > 5) return;
  const auto p = static_cast<std::size_t>(position);
  t.PosShareMinutes[p] += realMinutes * share;
  t.PosShareRealInside[p] += realMinutes * share * realInside;
}

void AddPlayer(T& t, const PlayerRecord& player, int line) {
  const StatLine& st = player.Stats[static_cast<std::size_t>(line - 1)];
  const StatLine& real = player.Stats[0];
  const StatLine& replay = player.Stats[1];
  const auto L = static_cast<std::size_t>(line);
  const std::int64_t g = st.Games, min = st.Minutes, fga = st.FieldGoalsAttempted, fgm = st.FieldGoalsMade,
                     tpa = st.ThreesAttempted, tpm = st.ThreesMade, fta = st.FreeThrowsAttempted,
                     ftm = st.FreeThrowsMade;
  const std::int64_t twoPa = fga - tpa, twoPm = fgm - tpm;
  const int p = player.PrimaryPosition;

  // Durability and games bands (the band by the real games in both passes).
  AddAt(t.DurabilityGames, player.DurabilityRating, replay.Games);
  AddAt(t.DurabilityPlayers, player.DurabilityRating, 1);
  if (real.Games >= 10 && real.Games <= 89) {
    const int band = real.Games / 10;
    t.GamesBandPlayers[static_cast<std::size_t>(band)] += 1;
    t.GamesBandGames[static_cast<std::size_t>(band)][L] += g;
  }
  if (const int band = MinutesPerGameBand(st.Minutes, st.Games); band > 0) {
    t.MpgBandGames[L][static_cast<std::size_t>(band)] += g;
    t.MpgBandMinutes[L][static_cast<std::size_t>(band)] += min;
  }
  if (line == 2) {
    t.TotalFlagrantFouls += player.FlagrantFouls[0];
    t.TotalTechnicals += replay.Technicals;
  }

  // Two-point shooting by rating.
  const long long realInsideRounded = CInt(player.RealInsidePct / 10.0);
  AddAt(t.TwoPaByRealInside, realInsideRounded, line, twoPa);
  AddAt(t.TwoPmByRealInside, realInsideRounded, line, twoPm);
  AddAt(t.TwoPaByDrive, player.DriveRating, line, twoPa);
  AddAt(t.TwoPmByDrive, player.DriveRating, line, twoPm);
  if (player.InsideRating <= 10) {
    AddAt(t.TwoPaByInside, player.InsideRating, line, twoPa);
    AddAt(t.TwoPmByInside, player.InsideRating, line, twoPm);
  }
  AddAt(t.TwoPaByOutside, player.OutsideRating, line, twoPa);
  AddAt(t.TwoPmByOutside, player.OutsideRating, line, twoPm);
  AddAt(t.TwoPaByFastbreak, player.FastbreakRating, line, twoPa);
  AddAt(t.TwoPmByFastbreak, player.FastbreakRating, line, twoPm);

  // Position shares, replay pass, from the real minutes.
  if (line == 2) {
    double w = 0;
    if (player.PrimaryPosition != 0) w = 0.7;
    if (player.SecondaryPosition != 0) w += 0.25;
    if (player.SpotPosition != 0) w += 0.05;
    if (w == 0) w = 1;
    const double realMinutes = real.Minutes;
    if (player.PrimaryPosition != 0) AddShare(t, player.PrimaryPosition, 0.7 / w, realMinutes, player.RealInsidePct);
    if (player.SecondaryPosition != 0) AddShare(t, player.SecondaryPosition, 0.25 / w, realMinutes, player.RealInsidePct);
    if (player.SpotPosition != 0) AddShare(t, player.SpotPosition, 0.05 / w, realMinutes, player.RealInsidePct);
  }

  // Position tallies.
  AddAt(t.PosMinutes, p, line, min);
  AddAt(t.PosMinutesB, p, line, min);
  AddAt(t.PosFga, p, line, fga);
  AddAt(t.PosFgaB, p, line, fga);
  AddAt(t.Pos3pa, p, line, tpa);
  AddAt(t.PosTwoPa, p, line, twoPa);
  AddAt(t.PosTwoPm, p, line, twoPm);
  AddAt(t.PosFta, p, line, fta);
  AddAt(t.PosAssists, p, line, st.Assists);
  AddAt(t.PosBlocks, p, line, st.Blocks);
  AddAt(t.PosTurnovers, p, line, st.Turnovers);
  AddAt(t.PosRebounds, p, line, st.Rebounds);
  AddAt(t.PosFouls, p, line, st.PersonalFouls);

  if (line == 1) {
    AddAt(t.PosDefInsideMinutes, p, min * player.DefenseInsideRating);
    AddAt(t.PosForceToMinutes, p, min * player.ForceTurnoverRating);
    AddAt(t.PosDefOutsideMinutes, p, min * player.DefenseOutsideRating);
    if (p >= 0 && p <= 5) {
      AddAt(t.ForceToRatingCount[static_cast<std::size_t>(p)], player.ForceTurnoverRating, 1);
      AddAt(t.DefOutsideRatingCount[static_cast<std::size_t>(p)], player.DefenseOutsideRating, 1);
    }
  }

  // League totals.
  t.TotalPoints[L] += 2 * fgm + ftm + tpm;
  t.TotalFga[L] += fga;
  t.TotalFgaBase[L] += fga;
  t.TotalFgm[L] += fgm;
  t.Total3pa[L] += tpa;
  t.Total3pm[L] += tpm;
  t.TotalFta[L] += fta;
  t.TotalFtm[L] += ftm;
  t.TotalRebounds[L] += st.Rebounds;
  t.TotalOffRebounds[L] += st.OffensiveRebounds;
  t.TotalAssists[L] += st.Assists;
  t.TotalSteals[L] += st.Steals;
  t.TotalBlocks[L] += st.Blocks;
  t.TotalTurnovers[L] += st.Turnovers;
  t.TotalFouls[L] += st.PersonalFouls;
  t.TotalDisqualifications[L] += st.Disqualifications;

  // Free throws and minutes by rating (whole parts, not rounded).
  const long long offense = player.OffenseRating / 10, realInside = player.RealInsidePct / 10;
  AddAt(t.FtaByOffense, offense, line, fta);
  AddAt(t.MinutesByOffense, offense, line, min);
  AddAt(t.FtaByRealInside, realInside, line, fta);
  AddAt(t.MinutesByRealInside, realInside, line, min);
  AddAt(t.FtaByDrive, player.DriveRating, line, fta);
  AddAt(t.MinutesByDrive, player.DriveRating, line, min);
  AddAt(t.FtaByInside, player.InsideRating, line, fta);
  AddAt(t.MinutesByInside, player.InsideRating, line, min);
  AddAt(t.FtaByOutside, player.OutsideRating, line, fta);
  AddAt(t.MinutesByOutside, player.OutsideRating, line, min);
  AddAt(t.FtaByFastbreak, player.FastbreakRating, line, fta);
  AddAt(t.MinutesByFastbreak, player.FastbreakRating, line, min);

  // Three-point attempts by rating, every rating above 10 taken as 10.
  const auto capped = [](long long r) { return r > 10 ? 10LL : r; };
  const long long three = capped(player.ThreeRating), passing = capped(player.PassingRating),
                  fastbreak = capped(player.FastbreakRating), drive = capped(player.DriveRating),
                  offenseUp = capped(static_cast<long long>(player.OffenseRating / 10.0 + 0.5));
  AddAt(t.ThreePaByThree, three, line, tpa);
  AddAt(t.FgaByThree, three, line, fga);
  AddAt(t.ThreePaByPassing, passing, line, tpa);
  AddAt(t.FgaByPassing, passing, line, fga);
  AddAt(t.ThreePaByFastbreak, fastbreak, line, tpa);
  AddAt(t.FgaByFastbreak, fastbreak, line, fga);
  AddAt(t.ThreePaByDrive, drive, line, tpa);
  AddAt(t.FgaByDrive, drive, line, fga);
  AddAt(t.ThreePaByOffense, offenseUp, line, tpa);
  AddAt(t.FgaByOffense, offenseUp, line, fga);

  // The season's shot counts by kind: attempts at k, makes at k + 8.
  if (line == 2) {
    const auto& c = player.ShotCounts[0];
    T::ByPosition* attempts[8] = {&t.PosInsideAttempts,     &t.PosOutsideAttempts,   &t.PosThreeAttempts,
                                  &t.PosDriveAttempts,      &t.PosFastbreak2Attempts, &t.PosOffReb2Attempts,
                                  &t.PosFastbreak3Attempts, &t.PosOffReb3Attempts};
    T::ByPosition* made[8] = {&t.PosInsideMade,     &t.PosOutsideMade,   &t.PosThreeMade,     &t.PosDriveMade,
                              &t.PosFastbreak2Made, &t.PosOffReb2Made,   &t.PosFastbreak3Made, &t.PosOffReb3Made};
    for (std::size_t k = 0; k < 8; ++k) {
      AddAt(*attempts[k], p, c[k]);
      AddAt(*made[k], p, c[k + 8]);
    }
  }
}

}  // namespace

int MinutesPerGameBand(int minutes, int games) {
  const long long mpg = Int(minutes / (games + 0.01) + 0.5);
  if (mpg >= 40) return 40;
  if (mpg >= 35) return 35;
  if (mpg >= 30) return 30;
  if (mpg >= 25) return 25;
  if (mpg >= 20) return 20;
  return 0;
}

CalibrationReportTallies GatherCalibration(Session& s) {
  League& league = s.league;
  T t;
  const TeamRecord& first = league.TeamTable[1];
  t.LeagueYear = first.SeasonYear;
  t.ProLeague = first.TeamType == "P";
  for (int L = 1; L <= 2; ++L) {
    const auto l = static_cast<std::size_t>(L);
    t.TotalFgaBase[l] = t.TotalFgm[l] = t.Total3pa[l] = t.Total3pm[l] = 1;
  }
  for (int team = 1; team <= 720; ++team) {
    if (league.TeamTable[static_cast<std::size_t>(team)].InLeague != 1) continue;
    t.RowCounter += 1;
    LoadTeam(s, 1, team);
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
    t.TotalHomeWins += r.HomeWins;
    const int c = league.Structure.TeamConferences[static_cast<std::size_t>(team)];
    if (c == 1 || c == 2) {
      t.NonConferenceWins[static_cast<std::size_t>(c)] += r.Wins - r.ConferenceWins;
      t.NonConferenceLosses[static_cast<std::size_t>(c)] += r.Losses - r.ConferenceLosses;
    }
    const RosterBlock& block = s.Rosters[1];
    for (int line = 1; line <= 2; ++line)
      for (int slot = 1; slot <= 30; ++slot)
        if (block[slot].TeamNumber == team) AddPlayer(t, block[slot], line);
    t.TeamGames += r.Wins + r.Losses;
  }
  if (t.TeamGames < 1) t.TeamGames = 1;
  t.SeasonGames = EraRow(league.ProEraTable, t.LeagueYear).Games;
  if (first.TeamType == "C") t.SeasonGames = 32;
  if (t.LeagueYear >= 0 && t.LeagueYear < static_cast<int>(s.settings.ConferenceStrengths.size()))
    t.ConferenceStrength = s.settings.ConferenceStrengths[static_cast<std::size_t>(t.LeagueYear)];
  for (std::size_t p = 1; p <= 5; ++p) {
    t.PosShotAttempts[p] = t.PosInsideAttempts[p] + t.PosOutsideAttempts[p] + t.PosThreeAttempts[p] +
                           t.PosDriveAttempts[p] + t.PosFastbreak2Attempts[p] + t.PosOffReb2Attempts[p] +
                           t.PosFastbreak3Attempts[p] + t.PosOffReb3Attempts[p];
    t.TotalShotAttempts += t.PosShotAttempts[p];
  }
  if (t.TotalShotAttempts == 0) t.TotalShotAttempts = 1;
  return t;
}

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A quotient whose divisor may be 0: no value then, which the items print as "n/a".
double Div(double a, double b) { return b == 0 ? kNoValue : a / b; }

std::string RightIn(std::size_t n, std::string_view s) { return Right(Space(static_cast<long long>(n)) + std::string(s), static_cast<long long>(n)); }
// Rn(k, s): the last n characters of k blanks followed by s.
std::string R(std::size_t n, std::size_t k, std::string_view s) {
  return Right(Space(static_cast<long long>(k)) + std::string(s), static_cast<long long>(n));
}
std::string NotAvailable(std::size_t width) { return RightIn(width < 3 ? 3 : width, "n/a"); }

// F(x, pattern): "n/a" in the pattern's width for no value.
std::string F(double v, std::string_view pattern) { return std::isfinite(v) ? Format(v, pattern) : NotAvailable(pattern.size()); }
std::string F(float v, std::string_view pattern) { return std::isfinite(v) ? Format(v, pattern) : NotAvailable(pattern.size()); }
// S6(x): the first six characters of the number with its sign position.
std::string S6(double v) { return std::isfinite(v) ? Left(Str(v), 6) : NotAvailable(6); }
std::string S(std::int64_t v) { return Str(static_cast<long long>(v)); }
std::string Tx(std::int64_t v) { return CStr(static_cast<long long>(v)); }

const char* const kDashes =
    "------------------------------------------------------------------------------------------------------------------------";

struct Writer {
  ReportWriter w;
  Writer& operator<<(std::string_view s) {
    w.Print(s);
    return *this;
  }
  Writer& Tab(int c) {
    w.Tab(c);
    return *this;
  }
  void End() { w.EndLine(); }
  void Line(std::string_view s) { w.Print(s).EndLine(); }
  void Empty() { w.EndLine(); }
};

std::int64_t SumP(const T::ByPosition& a) { return a[1] + a[2] + a[3] + a[4] + a[5]; }

void LeagueLines(Writer& o, T& t, CalibrationCounters& k, const EraSeasonRecord& e) {
  using L = std::size_t;
  constexpr L R = 1, P = 2;
  const double teamGames = static_cast<double>(t.TeamGames);
  const double realGames = static_cast<double>(t.SeasonGames), rows = static_cast<double>(t.RowCounter);
  const auto perRealGame = [&](std::int64_t v) { return Div(Div(static_cast<double>(v), realGames), rows); };
  const auto perGame = [&](std::int64_t v) { return static_cast<double>(v) / teamGames; };

  o << "Total Plays " << F(perRealGame(t.TotalFga[R] + t.TotalFouls[R] + t.TotalTurnovers[R]), "##0.0") << " "
    << F(perGame(t.TotalFga[P] + t.TotalFouls[P] + t.TotalTurnovers[P]), "##0.0") << " *********";
  o.End();
  o << "Scoring: " << F(2 * e.Fgm + e.Ftm + e.ThreesMade, "##0.0") << " " << S6(perGame(t.TotalPoints[P]));
  o.End();
  o << "3ATT/G " << F(e.ThreesAttempted, "#0.00") << " " << S6(perGame(t.Total3pa[P]));
  o.End();
  o << "FGA " << F(e.Fga, "#0.00") << " " << S6(perGame(t.TotalFga[P]));
  o.End();
  o << "FG%  " << F(e.Fga == 0 ? static_cast<float>(kNoValue) : e.Fgm / e.Fga, "#.000") << " "
    << F(static_cast<double>(t.TotalFgm[P]) / static_cast<double>(t.TotalFgaBase[P]), "#.000");
  o.End();
  o << " 3%  " << F(e.ThreesMade / (e.ThreesAttempted + 0.001), "#.000") << "-"
    << F(static_cast<double>(t.Total3pm[P]) / static_cast<double>(t.Total3pa[P]), "#.000");
  o.End();
  if (t.Total3pa[P] == 1) t.Total3pa[P] = 2;
  if (t.Total3pa[R] == 1) t.Total3pa[R] = 2;
  const auto twoPct = [&](L l) {
    return Div(static_cast<double>(t.TotalFgm[l] - t.Total3pm[l]), static_cast<double>(t.TotalFgaBase[l] - t.Total3pa[l]));
  };
  o << " 2%  " << F(twoPct(R), "#.000") << "-" << F(twoPct(P), "#.000");
  o.End();
  if (t.TotalFta[P] < 1) t.TotalFta[P] = 1;
  o << " FT% " << F(Div(static_cast<double>(t.TotalFtm[R]), static_cast<double>(t.TotalFta[R])), "#.000") << "-"
    << F(static_cast<double>(t.TotalFtm[P]) / static_cast<double>(t.TotalFta[P]), "#.000");
  o.End();
  o << "TO  " << F(e.Turnovers, "#0.00") << " " << S6(perGame(t.TotalTurnovers[P]));
  o.End();
  o << "FTA " << F(e.Fta, "#0.0") << " " << S6(perGame(t.TotalFta[P]));
  o.End();
  o << "PF  " << F(e.PersonalFouls, "#0.00") << " " << S6(perGame(t.TotalFouls[P]));
  o.End();
  if (t.TotalFouls[P] == 0) t.TotalFouls[P] = 1;
  o << "FT/PF  " << F(e.PersonalFouls == 0 ? static_cast<float>(kNoValue) : e.Fta / e.PersonalFouls, "#0.00") << " "
    << F(static_cast<double>(t.TotalFta[P]) / static_cast<double>(t.TotalFouls[P]), "#0.00");
  o.End();
  o << "ST    " << F(e.Steals, "#0.00") << " " << S6(perGame(t.TotalSteals[P]));
  o.End();
  o << "BK    " << F(e.Blocks, "#0.00") << " " << S6(perGame(t.TotalBlocks[P]));
  o.End();
  o << "Ast%     " << F(static_cast<double>(t.TotalAssists[R]) / static_cast<double>(t.TotalFgm[R]), "#.00") << " "
    << F(static_cast<double>(t.TotalAssists[P]) / static_cast<double>(t.TotalFgm[P]), "#.00");
  o.End();
  o.Empty();

  // The engine's test averages (the raises on this report's copies).
  ResolutionTallies& r = k.resolution;
  CalibrationTallies& play = k.play;
  if (r.FoulAdjustmentCount == 0) r.FoulAdjustmentCount = 1;
  o << "Offensive Play Call Foul Adjustment Test: "
    << F(static_cast<double>(r.FoulAdjustmentTotal) / r.FoulAdjustmentCount, "#0.0");
  o.End();
  if (play.MarginPlays == 0) play.MarginPlays = 1;
  o << "Average Lead: " << F(static_cast<double>(play.MarginSum) / play.MarginPlays, "#0.0");
  o.End();
  if (r.TeamFgDefenseCount == 0) r.TeamFgDefenseCount = 1;
  o << "Average Team FG Defense: " << F(static_cast<double>(r.TeamFgDefenseTotal) / r.TeamFgDefenseCount, "#0.0");
  o.End();
  if (r.TeamTurnoverDefenseCount == 0) r.TeamTurnoverDefenseCount = 1;
  o << "Average Team TO Defense: "
    << F(static_cast<double>(r.TeamTurnoverDefenseTotal) / r.TeamTurnoverDefenseCount, "#0.0");
  o.End();
  o << "Flagrant Fouls " << S(t.TotalFlagrantFouls) << "  " << F(perGame(t.TotalFlagrantFouls), "#0.00")
    << " Goal .05 about 120 total in 2012-13";
  o.End();
  o << "Technical Fouls " << S(t.TotalTechnicals) << "  " << F(perGame(t.TotalTechnicals), "#0.00")
    << "  2012-13 = 1613 (Goal less than .65 because this is only players and not COACH techs)";
  o.End();
  o << "Ejections " << S(play.FightEjections);
  o.End();
  o.Empty();

  // Shot mix, rebounding and records.
  if (play.FastbreakShots == 0) play.FastbreakShots = 1;
  o.Line("Shot Breakdown (2013-14 86.6% Halfcourt, 13.2% Fastbreak, includes BOTH 2's and 3's): ");
  o << "Fastbreak Transition 3 Attempts(2013-14 was 28.8%): "
    << F(static_cast<double>(play.FastbreakThrees) / play.FastbreakShots * 100, "##0.0") << "% Of All Fastbreaks";
  o.End();
  auto& kinds = play.OffensiveReboundKindCounts;
  if (kinds[1] == 0) kinds[1] = 1;
  const double kAll = static_cast<double>(kinds[1]) + kinds[2] + kinds[3];
  o << "Offensive Rebounds    Inside:" << F(kinds[1] / kAll * 100, "##0.0") << "  Outside:"
    << F(kinds[2] / kAll * 100, "##0.0") << "  Three:" << F(kinds[3] / kAll * 100, "##0.0");
  o.End();
  if (t.TotalRebounds[R] == 0) t.TotalRebounds[R] = 1;
  if (t.TotalRebounds[P] == 0) t.TotalRebounds[P] = 1;
  o << "Offensive Rebound% "
    << F(static_cast<double>(t.TotalOffRebounds[R]) / static_cast<double>(t.TotalRebounds[R]) * 100, "##0.0") << " "
    << F(static_cast<double>(t.TotalOffRebounds[P]) / static_cast<double>(t.TotalRebounds[P]) * 100, "##0.0");
  o.End();
  o << "Rebounds(Player only, no team, this should be equal)  " << S6(perRealGame(t.TotalRebounds[R])) << " "
    << S6(perGame(t.TotalRebounds[P]));
  o.End();
  o << "Home Winning %  2009-10 Real 59.4"
    << " " << F(static_cast<double>(t.TotalHomeWins) / teamGames * 2 * 100, "##0.0");
  o.End();
  if (t.LeagueYear <= 2050 && t.ProLeague) {
    const std::int64_t wins = t.NonConferenceWins[1], losses = t.NonConferenceLosses[1];
    const double x = losses + wins >= 1 ? static_cast<double>(wins) / static_cast<double>(losses + wins) : 0.0;
    o << "Eastern Conference Winning % Vs West " << F(t.ConferenceStrength, "#.000") << "  " << F(x, "#.000")
      << "   Wins:" << S(wins) << " Losses:" << S(losses);
    o.End();
  }
  o << "REB  " << S(t.TotalRebounds[R]) << "-" << S(t.TotalRebounds[P]);
  o.End();
  const std::int64_t o2 = SumP(t.PosOffReb2Attempts);
  o << "REBo " << S(t.TotalOffRebounds[R]) << "-" << S(t.TotalOffRebounds[P]) << "  (" << Tx(o2) << " shot, "
    << F(static_cast<double>(o2) / static_cast<double>(t.TotalOffRebounds[P] + 1) * 100, "##0.0") << "%)";
  o.End();
  o << "AST  " << S(t.TotalAssists[R]) << "-" << S(t.TotalAssists[P]);
  o.End();
  o << "3ATT " << S(t.Total3pa[R]) << "-" << S(t.Total3pa[P]);
  o.End();
  o << "REB/G " << S6(perRealGame(t.TotalRebounds[R])) << " " << S6(perGame(t.TotalRebounds[P]));
  o.End();
  o << "REB-Off/G " << S6(perRealGame(t.TotalOffRebounds[R])) << " " << S6(perGame(t.TotalOffRebounds[P]));
  o.End();
  o << "Ast/G " << S6(perRealGame(t.TotalAssists[R])) << " " << S6(perGame(t.TotalAssists[P]));
  o.End();
  o << "DQ/G     " << F(perRealGame(t.TotalDisqualifications[R]), "#.00") << " "
    << F(perGame(t.TotalDisqualifications[P]), "#.00");
  o.End();
  o.Empty();
}

void BandLines(Writer& o, const T& t, const League& league) {
  for (int b : {40, 35, 30, 25, 20}) {
    const auto bi = static_cast<std::size_t>(b);
    if (t.MpgBandGames[1][bi] <= 0 || t.MpgBandGames[2][bi] <= 0) continue;
    o << Tx(b) << " Min: " << F(static_cast<double>(t.MpgBandMinutes[1][bi]) / static_cast<double>(t.MpgBandGames[1][bi]), "#0")
      << "  " << F(static_cast<double>(t.MpgBandMinutes[2][bi]) / static_cast<double>(t.MpgBandGames[2][bi]), "#0");
    o.End();
  }
  o.Empty();
  for (int g = 80; g >= 10; g -= 10) {
    const auto gi = static_cast<std::size_t>(g / 10);
    if (t.GamesBandPlayers[gi] <= 0) continue;
    const double players = static_cast<double>(t.GamesBandPlayers[gi]);
    o << "Games" << S(g) << ": " << F(2.0 * static_cast<double>(t.GamesBandGames[gi][1]) / players, "#0") << " "
      << F(2.0 * static_cast<double>(t.GamesBandGames[gi][2]) / players, "#0");
    o.End();
  }
  o.Empty();
  for (int d = 10; d >= 1; --d) {
    const auto di = static_cast<std::size_t>(d);
    o << "Durabiity" << S(d) << ": "
      << F(static_cast<double>(t.DurabilityGames[di]) / (static_cast<double>(t.DurabilityPlayers[di]) + 0.001), "#0");
    o.End();
  }
  o.Empty();
  o << "By Pos/48 ";
  o.Tab(12) << "FGA   ";
  o.Tab(25) << "AST";
  o.Tab(35) << "BK";
  o.Tab(45) << "  FTA";
  o.Tab(55) << "    TO";
  o.Tab(65) << "    Reb";
  o.Tab(75) << "    PF";
  o.End();
  for (std::size_t p = 1; p <= 5; ++p) {
    if (t.PosMinutes[p][1] <= 0 || t.PosMinutes[p][2] <= 0) continue;
    const auto v = [&](const T::ByLine<6>& x, std::size_t l) {
      return static_cast<double>(x[p][l]) * 48 / static_cast<double>(t.PosMinutes[p][l]);
    };
    o << RightIn(2, league.PositionAbbreviations[p]);
    o.Tab(12) << F(v(t.PosFga, 1), "#0.0") << " " << F(v(t.PosFga, 2), "#0.0");
    o.Tab(25) << F(v(t.PosAssists, 1), "#0.0") << " " << F(v(t.PosAssists, 2), "#0.0");
    o.Tab(35) << F(v(t.PosBlocks, 1), "#0.00") << " " << F(v(t.PosBlocks, 2), "#0.00");
    o << "   " << F(v(t.PosFta, 1), "#0.00") << " " << F(v(t.PosFta, 2), "#0.00");
    o << "   " << F(v(t.PosTurnovers, 1), "#0.00") << " " << F(v(t.PosTurnovers, 2), "#0.00");
    o << "  " << F(v(t.PosRebounds, 1), "#0.00") << " " << F(v(t.PosRebounds, 2), "#0.00");
    o << "  " << F(v(t.PosFouls, 1), "#0.00") << " " << F(v(t.PosFouls, 2), "#0.00");
    o.End();
  }
  o.Empty();
}

struct ShotKindRow {
  const char* shootingLabel;
  const char* locationLabel;
  T::ByPosition T::*attempts;
  T::ByPosition T::*made;
};
constexpr ShotKindRow kShotKinds[] = {
    {"    OffReb(2)  ", "   Off Reb(2)", &T::PosOffReb2Attempts, &T::PosOffReb2Made},
    {"    OffReb(3)  ", "   Off Reb(3)", &T::PosOffReb3Attempts, &T::PosOffReb3Made},
    {"    Drive   ", "   Drive", &T::PosDriveAttempts, &T::PosDriveMade},
    {"    Inside   ", "   Inside", &T::PosInsideAttempts, &T::PosInsideMade},
    {"    Outside   ", "   Outside", &T::PosOutsideAttempts, &T::PosOutsideMade},
    {"    Three(Play)", "   Three(Play)", &T::PosThreeAttempts, &T::PosThreeMade},
    {"    Fastbreak(2)", "   Fastbreak(2)", &T::PosFastbreak2Attempts, &T::PosFastbreak2Made},
    {"    Fastbreak(3)", "   Fastbreak(3)", &T::PosFastbreak3Attempts, &T::PosFastbreak3Made},
};

void PositionHeader(Writer& o, const League& league) {
  o.Tab(10);
  for (int p = 1; p <= 5; ++p) o.Tab(7 * p + 10) << RightIn(7, league.PositionAbbreviations[static_cast<std::size_t>(p)]);
  o.Tab(55) << "  Total";
  o.End();
}

void ShotLines(Writer& o, T& t, CalibrationCounters& c, const League& league) {
  ResolutionTallies& r = c.resolution;
  CalibrationTallies& play = c.play;
  o.Line(kDashes);
  o.Line("Defensive Play Call - TwoAdj and ThreeAdj Averages");
  const char* const adjustmentLabels[] = {"", "   OffReb", "    Drive", "   Inside", "  Outside", "    Three"};
  for (std::size_t k = 1; k <= 5; ++k) {
    if (r.DefenseAdjustmentCounts[k] == 0) r.DefenseAdjustmentCounts[k] = 1;
    o << adjustmentLabels[k];
    o.Tab(10) << R(7, 8, F(static_cast<double>(r.DefenseAdjustmentSums[k]) / r.DefenseAdjustmentCounts[k], "###0.0"));
    o.End();
  }

  o.Line(kDashes);
  o.Line("Two Point Shooting By Position");
  o.Empty();
  for (std::size_t p = 1; p <= 5; ++p) {
    if (t.PosTwoPa[p][2] == 0) t.PosTwoPa[p][2] = 1;
    o << RightIn(2, league.PositionAbbreviations[p]) << " "
      << F(Div(static_cast<double>(t.PosTwoPm[p][1]), static_cast<double>(t.PosTwoPa[p][1])), "#.000") << " "
      << F(static_cast<double>(t.PosTwoPm[p][2]) / static_cast<double>(t.PosTwoPa[p][2]), "#.000");
    o.End();
  }

  o.Line(kDashes);
  o.Tab(21) << "Shooting By Position By Court Location";
  o.End();
  o.Empty();
  PositionHeader(o, league);
  for (const ShotKindRow& row : kShotKinds) {
    T::ByPosition& a = t.*row.attempts;
    const T::ByPosition& m = t.*row.made;
    o << row.shootingLabel;
    for (std::size_t p = 1; p <= 5; ++p) {
      if (a[p] == 0) a[p] = 1;
      o.Tab(7 * static_cast<int>(p) + 11)
          << R(6, 4, F(static_cast<double>(m[p]) / static_cast<double>(a[p]), "#.000"));
    }
    o << "      " << F(static_cast<double>(SumP(m)) / static_cast<double>(SumP(a)), "#.000");
    o.End();
  }
  o.Line("Note: 2012 Inside% was about .150 higher than outside");

  o.Line(kDashes);
  o.Tab(30) << "Shot Location Breakdown - ALL SHOTS";
  o.End();
  o.Empty();
  PositionHeader(o, league);
  const double totalShots = static_cast<double>(t.TotalShotAttempts);
  bool firstRow = true;
  for (const ShotKindRow& row : kShotKinds) {
    const T::ByPosition& a = t.*row.attempts;
    o << row.locationLabel;
    for (std::size_t p = 1; p <= 5; ++p) {
      if (firstRow && t.PosShotAttempts[p] == 0) t.PosShotAttempts[p] = 1;
      o.Tab(7 * static_cast<int>(p) + 10)
          << R(7, 6, F(Div(static_cast<double>(a[p]), static_cast<double>(t.PosShotAttempts[p])) * 100, "##0.0"));
    }
    o.Tab(55) << R(7, 8, F(static_cast<double>(SumP(a)) / totalShots * 100, "##0.0"));
    o.End();
    firstRow = false;
  }
  o.Empty();
  std::int64_t h = SumP(t.PosOffReb2Attempts) + SumP(t.PosInsideAttempts) + SumP(t.PosOutsideAttempts) +
                   SumP(t.PosDriveAttempts) + SumP(t.PosThreeAttempts);
  std::int64_t h3 = SumP(t.PosThreeAttempts);
  const std::int64_t m2 = SumP(t.PosOffReb2Made) + SumP(t.PosInsideMade) + SumP(t.PosOutsideMade) + SumP(t.PosDriveMade);
  const std::int64_t m3 = SumP(t.PosThreeMade);
  if (h3 < 1) h3 = 1;
  if (h < 1) h = 1;
  const auto d = [](std::int64_t v) { return static_cast<double>(v); };
  o << "Halfcourt Offense Shots(2012 = 86.8): " << F(d(h) / totalShots * 100, "##0.0");
  o.End();
  o << "              2's (2012 = 74.4  .468) " << F(d(h - h3) * 100 / d(h), "##0.0") << "   "
    << F(Div(d(m2), d(h - h3)), "#.000");
  o.End();
  o << "              3's (2012 = 25.6  .355) " << F(d(h3) * 100 / d(h), "##0.0") << "   " << F(d(m3) / d(h3), "#.000");
  o.End();
  o.Empty();
  const std::int64_t b = t.TotalShotAttempts - h;
  std::int64_t b3 = SumP(t.PosFastbreak3Attempts), b2 = SumP(t.PosFastbreak2Attempts);
  const std::int64_t n2 = SumP(t.PosFastbreak2Made), n3 = SumP(t.PosFastbreak3Made);
  if (b3 < 1) b3 = 1;
  if (b2 < 1) b2 = 1;
  o << "        Fastbreak Shots(2012 = 13.2): " << F(d(b) / totalShots * 100, "##0.0");
  o.End();
  o << "              2's (2012 = 74.4  .468) " << F(Div(d(b - b3) * 100, d(b)), "##0.0") << "   "
    << F(d(n2) / d(b2), "#.000");
  o.End();
  o << "              3's (2012 = 25.6  .381) " << F(Div(d(b3) * 100, d(b)), "##0.0") << "   " << F(d(n3) / d(b3), "#.000");
  o.End();
  o.Empty();

  o.Line(kDashes);
  o.Line("Formula Estimated TWO POINT Attempt Breakdown");
  if (play.ShotCalibrationCount == 0) play.ShotCalibrationCount = 1;
  const std::int64_t actual[5] = {SumP(t.PosOffReb2Attempts), SumP(t.PosInsideAttempts), SumP(t.PosOutsideAttempts),
                                  SumP(t.PosDriveAttempts), SumP(t.PosFastbreak2Attempts)};
  std::int64_t all = actual[0] + actual[1] + actual[2] + actual[3] + actual[4];
  if (all == 0) all = 1;
  o.Line("                      Goal Estimated   Actual");
  struct Estimate {
    const char* label;
    std::size_t share;  // in the engine's order: put-back, fast break, inside, outside, drive
  };
  constexpr Estimate kEstimates[] = {{"Estimated OffReb     (8.4) ", 0},
                                     {"Estimated Inside    (31.0) ", 2},
                                     {"Estimated Outside   (33.7) ", 3},
                                     {"Estimated Drive     (14.2) ", 4},
                                     {"Estimated Fastbreak (12.7) ", 1}};
  for (std::size_t k = 0; k < 5; ++k) {
    o << kEstimates[k].label
      << R(6, 6, F(play.ShotCalibrationShares[kEstimates[k].share] / play.ShotCalibrationCount * 100, "##0.0")) << "    "
      << R(6, 6, F(d(actual[k]) / d(all) * 100, "##0.0"));
    o.End();
  }
  o.Empty();

  o.Line("Fastbreak Two's By Position(Estimated - Actual)");
  for (std::size_t p = 1; p <= 5; ++p) {
    if (play.FastbreakCalibrationCounts[p] < 1) play.FastbreakCalibrationCounts[p] = 1;
    // The position's two-point attempts: its eight kinds of shots as they stand (a kind it never
    // tried counts one, as in the lines above) less the three-point play, the fastbreak three and
    // the offensive-rebound three.
    const std::int64_t twos = t.PosOffReb2Attempts[p] + t.PosDriveAttempts[p] + t.PosInsideAttempts[p] +
                              t.PosOutsideAttempts[p] + t.PosFastbreak2Attempts[p];
    o << RightIn(2, league.PositionAbbreviations[p]) << " "
      << R(5, 3, F(play.FastbreakCalibrationShares[p] / play.FastbreakCalibrationCounts[p] * 100, "##0.0"))
      << " " << R(5, 4, F(Div(d(t.PosFastbreak2Attempts[p]), d(twos)) * 100, "##0.0"));
    o.End();
  }
}

using Table21 = T::ByLine<21>;
using Table20 = T::ByLine<20>;

double Share(std::int64_t part, std::int64_t whole) { return Div(100.0 * static_cast<double>(part), static_cast<double>(whole)); }

void ThreePointTables(Writer& o, const T& t, const League& league) {
  o.Line(kDashes);
  o.Line("3 Point Attempts By Primary Position");
  for (std::size_t p = 1; p <= 5; ++p) {
    o << RightIn(2, std::to_string(p)) << " ";
    if (t.Pos3pa[p][1] > 0 && t.Pos3pa[p][2] > 0) {
      o << league.PositionAbbreviations[p] << " FGA:" << S(t.Pos3pa[p][1]) << S(t.Pos3pa[p][2]);
      o.Tab(25) << "   %" << F(Share(t.Pos3pa[p][1], t.PosFgaB[p][1]), "##0.0") << " - "
                << F(Share(t.Pos3pa[p][2], t.PosFgaB[p][2]), "##0.0");
    }
    o.End();
  }
  o.Empty();

  struct Family {
    const char* heading;
    const Table21 T::*threes;
    const Table21 T::*attempts;
    const Table21 T::*counts;
  };
  constexpr Family kFamilies[] = {
      {"3 Point Attempts By THREE POINT Rating", &T::ThreePaByThree, &T::FgaByThree, &T::ThreePaByThree},
      {"3 Point Attempts By PASS Rating", &T::ThreePaByPassing, &T::FgaByPassing, &T::FgaByPassing},
      {"3 Point Attempts By OFFENSE Rating", &T::ThreePaByOffense, &T::FgaByOffense, &T::FgaByOffense},
      {"3 Point Attempts By FASTBREAK Rating", &T::ThreePaByFastbreak, &T::FgaByFastbreak, &T::FgaByFastbreak},
      {"3 Point Attempts By DRIVE Rating", &T::ThreePaByDrive, &T::FgaByDrive, &T::FgaByDrive},
  };
  bool first = true;
  for (const Family& f : kFamilies) {
    o.Line(kDashes);
    o.Line(f.heading);
    const Table21& threes = t.*f.threes;
    const Table21& attempts = t.*f.attempts;
    const Table21& counts = t.*f.counts;
    for (std::size_t b = 10; b >= 1; --b) {
      o << RightIn(2, std::to_string(b)) << " ";
      if (attempts[b][1] > 0 && attempts[b][2] > 0) {
        o << "FGA:" << S(counts[b][1]) << S(counts[b][2]);
        o.Tab(20) << "   %" << F(Share(threes[b][1], attempts[b][1]), "##0.0") << " - "
                  << F(Share(threes[b][2], attempts[b][2]), "##0.0");
      }
      o.End();
    }
    if (first) o.Empty();
    first = false;
  }
}

void FreeThrowTables(Writer& o, const T& t) {
  struct Family {
    const char* heading;
    const Table21 T::*fta;
    const Table21 T::*minutes;
    bool tens;           // the row label is 10 x b
    std::size_t width;   // of the row label
  };
  constexpr Family kFamilies[] = {
      {"FTA/48 Based On REAL INSIDE Rating", &T::FtaByRealInside, &T::MinutesByRealInside, true, 3},
      {"FTA/48 Based On OFFENSE Rating", &T::FtaByOffense, &T::MinutesByOffense, false, 3},
      {"FTA/48 Based On DRIVE Rating", &T::FtaByDrive, &T::MinutesByDrive, false, 2},
      {"FTA/48 Based On INSIDE Rating", &T::FtaByInside, &T::MinutesByInside, false, 2},
      {"FTA/48 Based On OUTSIDE Rating", &T::FtaByOutside, &T::MinutesByOutside, false, 2},
      {"FTA/48 Based On FASTBREAK Rating", &T::FtaByFastbreak, &T::MinutesByFastbreak, false, 2},
  };
  o.Line(kDashes);
  for (std::size_t i = 0; i < 6; ++i) {
    const Family& f = kFamilies[i];
    if (i >= 4) {
      o.Line(kDashes);
      o.Empty();
    }
    o.Line(f.heading);
    for (int b = 10; b >= 0; --b) {
      const auto bi = static_cast<std::size_t>(b);
      o << RightIn(f.width, std::to_string(f.tens ? 10 * b : b)) << " ";
      for (std::size_t l = 1; l <= 2; ++l)
        o << RightIn(6, F(48.0 * static_cast<double>((t.*f.fta)[bi][l]) / (static_cast<double>((t.*f.minutes)[bi][l]) + 0.1), "##0.0"))
          << " ";
      o.End();
    }
    if (i < 5) o.Empty();
  }
}

void DefensiveBlocks(Writer& o, T& t, const League& league) {
  o.Line(kDashes);
  o.Line("Defensive Player Ratings");
  struct Block {
    const char* heading;
    T::ByPosition T::*numerator;
  };
  constexpr Block kBlocks[] = {{"Defense - Man", &T::PosDefOutsideMinutes},
                               {"Defense - Force To", &T::PosForceToMinutes},
                               {"Defense - Inside", &T::PosDefInsideMinutes}};
  for (std::size_t i = 0; i < 3; ++i) {
    o.Line(kBlocks[i].heading);
    double numerators = 0, minutes = 0;
    for (std::size_t p = 1; p <= 5; ++p) {
      if (t.PosMinutesB[p][1] == 0) t.PosMinutesB[p][1] = 1;
      const double n = static_cast<double>((t.*kBlocks[i].numerator)[p]), m = static_cast<double>(t.PosMinutesB[p][1]);
      o << RightIn(3, league.PositionAbbreviations[p]) << " " << F(n / m, "#0.0");
      o.End();
      numerators += n;
      minutes += m;
    }
    o << "Tot" << " " << F(numerators / minutes, "#0.0");
    o.End();
    if (i < 2) o.Empty();
  }

  o.Line(kDashes);
  o.Line("Ratings Breakdown By Position");
  const auto block = [&](const char* label, std::size_t p, auto& counts) {
    std::int64_t total = 0;
    for (std::size_t r = 1; r <= 10; ++r) total += counts[r];
    if (total == 0) total = 1;
    o << label << league.PositionAbbreviations[p];
    o.End();
    for (std::size_t r = 10; r >= 1; --r) {
      o << RightIn(2, std::to_string(r)) << " " << RightIn(3, S(counts[r])) << " "
        << RightIn(5, F(Share(counts[r], total), "##0.0")) << "%";
      o.End();
    }
    o.Empty();
  };
  for (std::size_t p = 1; p <= 5; ++p) block("Defense Man - ", p, t.DefOutsideRatingCount[p]);
  o.Line(kDashes);
  for (std::size_t p = 1; p <= 5; ++p) block("Defense Force To - ", p, t.ForceToRatingCount[p]);

  o.Line(kDashes);
  o.Line("Real Inside Rating");
  for (std::size_t p = 1; p <= 5; ++p) {
    o << RightIn(2, league.PositionAbbreviations[p]) << " "
      << RightIn(6, F(Div(t.PosShareRealInside[p], t.PosShareMinutes[p]), "##0.0"));
    o.End();
  }
}

void TwoPointGroups(Writer& o, const T& t) {
  o.Line(kDashes);
  o.Line("Total Two Point Shooting By Rating - Note: This is not shooting by shot type!");
  struct Group {
    const char* label;
    const Table20 T::*attempts;
    const Table20 T::*made;
    bool tens;
    std::size_t width;
  };
  constexpr Group kGroups[] = {
      {"Drive   ", &T::TwoPaByDrive, &T::TwoPmByDrive, false, 3},
      {"Inside   ", &T::TwoPaByInside, &T::TwoPmByInside, false, 3},
      {"Outside   ", &T::TwoPaByOutside, &T::TwoPmByOutside, false, 3},
      {"Fastbreak   ", &T::TwoPaByFastbreak, &T::TwoPmByFastbreak, false, 3},
      {"Real Inside%   ", &T::TwoPaByRealInside, &T::TwoPmByRealInside, true, 4},
  };
  for (const Group& g : kGroups) {
    o.Line(g.label);
    for (int b = 10; b >= 0; --b) {
      const auto bi = static_cast<std::size_t>(b);
      o << RightIn(g.width, std::to_string(g.tens ? 10 * b : b));
      for (std::size_t l = 1; l <= 2; ++l)
        o << " " << F(static_cast<double>((t.*g.made)[bi][l]) / (static_cast<double>((t.*g.attempts)[bi][l]) + 0.1), "#.000");
      o.End();
    }
    o.Empty();
  }
  o.Line(kDashes);
}

// ---- the engine's shot-defense sections ----

const char* const kRatingLabels[] = {"", "   OffReb", "    Drive", "   Inside", "  Outside", "    Three", "Fastbreak"};
const char* const kBlockLabels[] = {"", "OffReb  ", "Drive   ", "Inside  ", "Outside ", "Three   "};
const char* const kTotalLabels[] = {"", "OffReb", "Drive", "Inside", "Outside", "Three"};

using KindTable = CalibrationTallies::ByKindAndPosition;
struct DefenseColumn {
  int column;
  const KindTable CalibrationTallies::*sums;
};
constexpr DefenseColumn kDefenseColumns[] = {
    {15, &CalibrationTallies::DefenderOutsideSum},      {27, &CalibrationTallies::DefenderInsideSum},
    {48, &CalibrationTallies::HelpOnOutsideOutsideSum}, {58, &CalibrationTallies::HelpOnInsideOutsideSum},
    {74, &CalibrationTallies::HelpOnOutsideInsideSum},  {84, &CalibrationTallies::HelpOnInsideInsideSum},
    {104, &CalibrationTallies::InsideOptionCount},
};

void DefenseHeader(Writer& o) {
  o.Tab(10) << "Defender-Out";
  o.Tab(25) << "Defender-In";
  o.Tab(43) << "OUTSIDE Rating Help PTS";
  o.Tab(70) << "INSIDE Rating Help PTS";
  o.Tab(99) << "Inside Players";
  o.End();
  o.Tab(43) << "From: Outside - Inside";
  o.Tab(70) << "From: Outside - Inside";
  o.End();
}

void ShotDefenseSections(Writer& o, CalibrationTallies& c, const League& league) {
  o.Line(kDashes);
  o.Line("Average Offensive Rating By Shot Type");
  for (std::size_t k = 1; k <= 6; ++k) {
    if (c.PlaysByKind[k] < 1) c.PlaysByKind[k] = 1;
    o << kRatingLabels[k] << " " << F(static_cast<double>(c.RatingSumByKind[k]) / c.PlaysByKind[k], "#0.0");
    o.End();
  }

  o.Line(kDashes);
  o.Line("Defended By Position By Shot Type");
  o.Empty();
  for (std::size_t p = 1; p <= 5; ++p) {
    o << RightIn(2, league.PositionAbbreviations[p]) << "   ";
    DefenseHeader(o);
    for (std::size_t k = 1; k <= 5; ++k) {
      if (c.PlaysByKindAndPosition[k][p] == 0) c.PlaysByKindAndPosition[k][p] = 1;
      const double plays = c.PlaysByKindAndPosition[k][p];
      o << kBlockLabels[k];
      for (const DefenseColumn& col : kDefenseColumns) {
        const std::string v = F((c.*col.sums)[k][p] / plays, "#0.0");
        o.Tab(col.column) << (col.column == 104 ? v : RightIn(4, v));
      }
      o.End();
    }
    o.Empty();
  }

  o.Empty();
  o.Empty();
  o << "TOTAL";
  DefenseHeader(o);
  for (std::size_t k = 1; k <= 5; ++k) {
    double plays = 0;
    for (std::size_t p = 1; p <= 5; ++p) plays += c.PlaysByKindAndPosition[k][p];
    o << kTotalLabels[k];
    for (const DefenseColumn& col : kDefenseColumns) {
      double sum = 0;
      for (std::size_t p = 1; p <= 5; ++p) sum += (c.*col.sums)[k][p];
      o.Tab(col.column) << RightIn(4, F(sum / plays, "#0.0"));
    }
    o.End();
  }

  o.Line(kDashes);
  o.Line("            Defensive Court Position Usage");
  o.Empty();
  std::array<double, 6> usage{};
  for (std::size_t q = 1; q <= 5; ++q) {
    for (std::size_t k = 1; k <= 5; ++k)
      usage[q] += static_cast<double>(c.MatchupDefenderCount[k][q]) + c.HelpOutsideCount[k][q] + c.HelpInsideCount[k][q];
    if (usage[q] == 0) usage[q] = 1;
  }
  for (int q = 1; q <= 5; ++q)
    o.Tab(22 * q) << "  " << RightIn(3, league.PositionAbbreviations[static_cast<std::size_t>(q)]);
  o.End();
  struct Role {
    const char* suffix;
    const KindTable CalibrationTallies::*counts;
  };
  constexpr Role kRoles[] = {{"-Defender", &CalibrationTallies::MatchupDefenderCount},
                             {"-Help-Out", &CalibrationTallies::HelpOutsideCount},
                             {"-Help-In", &CalibrationTallies::HelpInsideCount}};
  for (std::size_t k = 1; k <= 5; ++k) {
    for (const Role& role : kRoles) {
      o << kTotalLabels[k] << role.suffix;
      for (std::size_t q = 1; q <= 5; ++q)
        o.Tab(22 * static_cast<int>(q)) << RightIn(5, F(100.0 * (c.*role.counts)[k][q] / usage[q], "##0.0"));
      o.End();
    }
    o.Empty();
  }
}

}  // namespace

std::vector<std::string> CalibrationReportLines(CalibrationReportTallies t, CalibrationCounters counters,
                                                const League& league) {
  const EraSeasonRecord& e = EraRow(league.ProEraTable, t.LeagueYear);
  Writer o;
  LeagueLines(o, t, counters, e);
  BandLines(o, t, league);
  CalibrationCounters& c = counters;
  ShotLines(o, t, c, league);
  ThreePointTables(o, t, league);
  FreeThrowTables(o, t);
  DefensiveBlocks(o, t, league);
  ShotDefenseSections(o, c.play, league);
  TwoPointGroups(o, t);
  return SplitReportText(o.w.Take());
}

}  // namespace zo
