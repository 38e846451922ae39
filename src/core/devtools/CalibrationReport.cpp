/*
 * Turns one session's league into calibration report text in two stages. GatherCalibration walks
 * the team table, loads each team that is in the league and passes its players to AddPlayer, once
 * for the real line and once for the replay line. The resulting tallies are plain sums, so
 * CalibrationReportLines needs no session. It hands one Writer and its own copies of the tallies
 * and counters through the section functions in printing order. Some sections raise zero divisors
 * in those copies, and the sections after them read the raised values, so the order of the calls
 * matters.
 */
#include "devtools/CalibrationReport.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/ReportFile.h"
#include "devtools/CalibrationWriter.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"

namespace zo {

namespace {

using T = CalibrationReportTallies;

// Adds to a table's element when the index lies inside it; a rating or position the table has
// no room for is left out of that table alone.
template <class Table>
void AddAt(Table& table, long long index, std::int64_t value) {
  // The comparison is signed: a negative index fails here instead of turning into a huge unsigned
  // one in the cast.
  if (index >= 0 && index < static_cast<long long>(table.size())) table[static_cast<std::size_t>(index)] += value;
}
template <std::size_t N>
void AddAt(T::ByLine<N>& table, long long index, int line, std::int64_t value) {
  // Only the index is checked. The line must be 1 or 2, which the loop in GatherCalibration
  // guarantees.
  if (index >= 0 && index < static_cast<long long>(N)) table[static_cast<std::size_t>(index)][static_cast<std::size_t>(line)] += value;
}

// Sums minutes and minutes times rating, so that PosShareRealInside over PosShareMinutes is an
// average weighted by minutes. A position outside 1 to 5 is dropped, and its share is not spread
// over the others.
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
  // Widened to 64 bits here, so that products such as minutes times rating further down are also
  // computed in 64 bits.
  const std::int64_t g = st.Games, min = st.Minutes, fga = st.FieldGoalsAttempted, fgm = st.FieldGoalsMade,
                     tpa = st.ThreesAttempted, tpm = st.ThreesMade, fta = st.FreeThrowsAttempted,
                     ftm = st.FreeThrowsMade;
  const std::int64_t twoPa = fga - tpa, twoPm = fgm - tpm;
  const int p = player.PrimaryPosition;

  // Durability and games bands (the band by the real games in both passes).
  AddAt(t.DurabilityGames, player.DurabilityRating, replay.Games);
  // Runs on both passes, so a player adds 2 here and his replay games twice to the table above.
  // The quotient of the two is not affected.
  AddAt(t.DurabilityPlayers, player.DurabilityRating, 1);
  // 82 real games give band 8. The limits keep the band within 1 to 8, which fits the nine
  // elements; players with fewer than 10 real games are left out.
  if (real.Games >= 10 && real.Games <= 89) {
    const int band = real.Games / 10;
    t.GamesBandPlayers[static_cast<std::size_t>(band)] += 1;
    t.GamesBandGames[static_cast<std::size_t>(band)][L] += g;
  }
  // Unlike the games band, this one follows the line's own minutes and games, so a player may fall
  // into different bands in the two seasons. The band value itself is the index.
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
  // The rating is rounded to the nearest ten here, while the free-throw tables below take the
  // whole part: 47 goes to row 5 here and to row 4 there.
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
    // The weights are scaled to add up to 1 over the positions a player has. With a primary and a
    // secondary position only, w is 0.95 and the shares are about 0.737 and 0.263, so 2000 real
    // minutes split into about 1474 and 526.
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
  // A second copy of the minutes: DefensiveBlocks raises zeros in it and leaves PosMinutes as
  // summed.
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

  // Ratings are weighted by real minutes, and DefensiveBlocks divides them by the position's
  // minutes. 2000 minutes at 6 and 1000 at 9 give 21000 / 3000 = 7.0.
  if (line == 1) {
    AddAt(t.PosDefInsideMinutes, p, min * player.DefenseInsideRating);
    AddAt(t.PosForceToMinutes, p, min * player.ForceTurnoverRating);
    AddAt(t.PosDefOutsideMinutes, p, min * player.DefenseOutsideRating);
    // The outer array is indexed directly, so p needs its own check; AddAt guards only the rating.
    if (p >= 0 && p <= 5) {
      AddAt(t.ForceToRatingCount[static_cast<std::size_t>(p)], player.ForceTurnoverRating, 1);
      AddAt(t.DefOutsideRatingCount[static_cast<std::size_t>(p)], player.DefenseOutsideRating, 1);
    }
  }

  // League totals.
  t.TotalPoints[L] += PointsFrom(fgm, tpm, ftm);
  t.TotalFga[L] += fga;
  // Starts at 1 in GatherCalibration, so it ends one above TotalFga.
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
  // Adding 0.5 before the cast rounds halves up: an offense rating of 85 becomes 9, where the
  // whole part above gives 8, and 120 becomes 12 and is then capped to 10.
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
    // The order of both arrays is the order of the counts in ShotCounts and must stay the same in
    // each. For k = 3, c[3] is added to the drive attempts and c[11] to the drive makes.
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

// The 0.01 keeps 0 games from dividing by zero, and the 0.5 rounds to the nearest whole minute.
// 2400 minutes in 80 games give 30.496, so band 30; 1560 in 80 give 19.998, so 0. The result never
// exceeds 40, the last index of the band tables.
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
  // Entry 1 sets the year and the league type for the whole report, whether or not it is in the
  // league itself.
  const TeamRecord& first = league.TeamTable[1];
  t.LeagueYear = first.SeasonYear;
  t.ProLeague = first.TeamType == "P";
  for (int L = 1; L <= 2; ++L) {
    const auto l = static_cast<std::size_t>(L);
    // These divisors start at 1 for both lines, so a league without any shots does not divide by
    // zero.
    t.TotalFgaBase[l] = t.TotalFgm[l] = t.Total3pa[l] = t.Total3pm[l] = 1;
  }
  for (int team = 1; team <= 720; ++team) {
    if (league.TeamTable[static_cast<std::size_t>(team)].InLeague != 1) continue;
    t.RowCounter += 1;
    // The load may change this team's table entry, so the record is read only after it.
    LoadTeam(s, 1, team);
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
    t.TotalHomeWins += r.HomeWins;
    const int c = league.Structure.TeamConferences[static_cast<std::size_t>(team)];
    if (c == 1 || c == 2) {
      // Non-conference results are what remains of the full record: 20 wins with 12 in the
      // conference add 8.
      t.NonConferenceWins[static_cast<std::size_t>(c)] += r.Wins - r.ConferenceWins;
      t.NonConferenceLosses[static_cast<std::size_t>(c)] += r.Losses - r.ConferenceLosses;
    }
    const RosterBlock& block = s.Rosters[1];
    for (int line = 1; line <= 2; ++line)
      for (int slot = 1; slot <= 30; ++slot)
        if (block[slot].TeamNumber == team) AddPlayer(t, block[slot], line);
    // A game between two counted teams adds 2, one for each side.
    t.TeamGames += r.Wins + r.Losses;
  }
  if (t.TeamGames < 1) t.TeamGames = 1;
  t.SeasonGames = EraRow(league.ProEraTable, t.LeagueYear).Games;
  // Must follow the era lookup, whose number of games it replaces for this league type.
  if (first.TeamType == "C") t.SeasonGames = 32;
  // A year outside the table keeps the default of 0.5.
  if (t.LeagueYear >= 0 && t.LeagueYear < static_cast<int>(s.settings.ConferenceStrengths.size()))
    t.ConferenceStrength = s.settings.ConferenceStrengths[static_cast<std::size_t>(t.LeagueYear)];
  for (std::size_t p = 1; p <= 5; ++p) {
    // Summed before ShotLines raises untried kinds to 1, so these totals hold only the counted
    // shots. Players without a position, in element 0, are left out.
    t.PosShotAttempts[p] = t.PosInsideAttempts[p] + t.PosOutsideAttempts[p] + t.PosThreeAttempts[p] +
                           t.PosDriveAttempts[p] + t.PosFastbreak2Attempts[p] + t.PosOffReb2Attempts[p] +
                           t.PosFastbreak3Attempts[p] + t.PosOffReb3Attempts[p];
    t.TotalShotAttempts += t.PosShotAttempts[p];
  }
  if (t.TotalShotAttempts == 0) t.TotalShotAttempts = 1;
  return t;
}

// The tallies and counters come by value because the sections write to them; the caller's own stay
// unchanged and can be used for another report.
std::vector<std::string> CalibrationReportLines(CalibrationReportTallies t, CalibrationCounters counters,
                                                const League& league) {
  using namespace calibration;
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
