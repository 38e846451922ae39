// The calibration report's league-wide lines and its minutes-per-game bands.
#include "devtools/CalibrationWriter.h"

#include "data/League.h"

namespace zo::calibration {

// Sets real figures beside those of the report's own games. Index R goes with perRealGame and
// index P with perGame, while the averages in `e` are not divided by games again. Some counts are
// raised in `t` and `k` themselves before they serve as divisors, so the order of the lines
// matters: a line below a raise sees the raised count, a line above it the original.
void LeagueLines(Writer& o, T& t, CalibrationCounters& k, const EraSeasonRecord& e) {
  using L = std::size_t;
  constexpr L R = 1, P = 2;
  const double teamGames = static_cast<double>(t.TeamGames);
  const double realGames = static_cast<double>(t.SeasonGames), rows = static_cast<double>(t.RowCounter);
  // Real totals are spread over the games and then over the rows: 246000 with 82 games and 30 rows
  // gives 3000, then 100.
  const auto perRealGame = [&](std::int64_t v) { return Div(Div(static_cast<double>(v), realGames), rows); };
  const auto perGame = [&](std::int64_t v) { return static_cast<double>(v) / teamGames; };

  o << "Total Plays " << F(perRealGame(t.TotalFga[R] + t.TotalFouls[R] + t.TotalTurnovers[R]), "##0.0") << " "
    << F(perGame(t.TotalFga[P] + t.TotalFouls[P] + t.TotalTurnovers[P]), "##0.0") << " *********";
  o.End();
  // The era's averages are single floats, added in the order this line has always taken them: in
  // the order of PointsFrom some seasons' points differ in the last place.
  o << "Scoring: " << F(2 * e.Fgm + e.Ftm + e.ThreesMade, "##0.0") << " " << S6(perGame(t.TotalPoints[P]));
  o.End();
  o << "3ATT/G " << F(e.ThreesAttempted, "#0.00") << " " << S6(perGame(t.Total3pa[P]));
  o.End();
  o << "FGA " << F(e.Fga, "#0.00") << " " << S6(perGame(t.TotalFga[P]));
  o.End();
  // The cast keeps both arms of the choice float, so the era's quotient stays a single float. The
  // second figure divides by TotalFgaBase, not by the TotalFga of the line above.
  o << "FG%  " << F(e.Fga == 0 ? static_cast<float>(kNoValue) : e.Fgm / e.Fga, "#.000") << " "
    << F(static_cast<double>(t.TotalFgm[P]) / static_cast<double>(t.TotalFgaBase[P]), "#.000");
  o.End();
  // The 0.001 turns an era without threes into 0 / 0.001, printed as zero, instead of 0 / 0. It is
  // too small to show otherwise: 7 of 20 still prints as .350.
  o << " 3%  " << F(e.ThreesMade / (e.ThreesAttempted + 0.001), "#.000") << "-"
    << F(static_cast<double>(t.Total3pm[P]) / static_cast<double>(t.Total3pa[P]), "#.000");
  o.End();
  if (t.Total3pa[P] == 1) t.Total3pa[P] = 2;
  if (t.Total3pa[R] == 1) t.Total3pa[R] = 2;
  // Threes are taken off both makes and attempts: 40 of 85 with 8 of 25 from three leaves 32 of
  // 60, or .533.
  const auto twoPct = [&](L l) {
    return Div(static_cast<double>(t.TotalFgm[l] - t.Total3pm[l]), static_cast<double>(t.TotalFgaBase[l] - t.Total3pa[l]));
  };
  o << " 2%  " << F(twoPct(R), "#.000") << "-" << F(twoPct(P), "#.000");
  o.End();
  // The second percentage below is a plain division, so its divisor must be at least 1 by then.
  // The FTA line further down reads the raised count too.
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
  // Raised only after the PF line has printed the original count; the ratio below needs a divisor
  // other than zero.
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
  // The four test averages share one pattern: an empty counter becomes 1 so that nothing is
  // divided by zero, and the total is cast to double so the fraction survives. A total of 7 over 2
  // prints 3.5, not 3.0.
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
  // Raising one kind is enough to keep the shared divisor kAll above zero. Counts of 20, 10 and 10
  // give 50.0, 25.0 and 25.0.
  if (kinds[1] == 0) kinds[1] = 1;
  const double kAll = static_cast<double>(kinds[1]) + kinds[2] + kinds[3];
  o << "Offensive Rebounds    Inside:" << F(kinds[1] / kAll * 100, "##0.0") << "  Outside:"
    << F(kinds[2] / kAll * 100, "##0.0") << "  Three:" << F(kinds[3] / kAll * 100, "##0.0");
  o.End();
  // These raises also reach the rebound totals and per-game lines further down.
  if (t.TotalRebounds[R] == 0) t.TotalRebounds[R] = 1;
  if (t.TotalRebounds[P] == 0) t.TotalRebounds[P] = 1;
  o << "Offensive Rebound% "
    << F(static_cast<double>(t.TotalOffRebounds[R]) / static_cast<double>(t.TotalRebounds[R]) * 100, "##0.0") << " "
    << F(static_cast<double>(t.TotalOffRebounds[P]) / static_cast<double>(t.TotalRebounds[P]) * 100, "##0.0");
  o.End();
  o << "Rebounds(Player only, no team, this should be equal)  " << S6(perRealGame(t.TotalRebounds[R])) << " "
    << S6(perGame(t.TotalRebounds[P]));
  o.End();
  // The factor 2 is there because teamGames counts a game once for each side: 738 home wins in
  // 2460 team games are 738 of 1230 games, or 60.0.
  o << "Home Winning %  2009-10 Real 59.4"
    << " " << F(static_cast<double>(t.TotalHomeWins) / teamGames * 2 * 100, "##0.0");
  o.End();
  if (t.LeagueYear <= 2050 && t.ProLeague) {
    const std::int64_t wins = t.NonConferenceWins[1], losses = t.NonConferenceLosses[1];
    // With no such games played the share is 0 rather than 0 / 0; 240 wins and 160 losses give
    // .600.
    const double x = losses + wins >= 1 ? static_cast<double>(wins) / static_cast<double>(losses + wins) : 0.0;
    o << "Eastern Conference Winning % Vs West " << F(t.ConferenceStrength, "#.000") << "  " << F(x, "#.000")
      << "   Wins:" << S(wins) << " Losses:" << S(losses);
    o.End();
  }
  o << "REB  " << S(t.TotalRebounds[R]) << "-" << S(t.TotalRebounds[P]);
  o.End();
  const std::int64_t o2 = SumP(t.PosOffReb2Attempts);
  // The 1 added to the divisor avoids a division by zero without changing the stored total: 300
  // against 1199 rebounds prints 25.0%.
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

// Here `t` is const, so no count can be raised. Empty bands and positions are skipped instead, and
// the durability lines pad their divisor.
void BandLines(Writer& o, const T& t, const League& league) {
  for (int b : {40, 35, 30, 25, 20}) {
    const auto bi = static_cast<std::size_t>(b);
    // The band's minutes serve directly as the index, and one side without games drops the whole
    // line, since both averages divide by their own count.
    if (t.MpgBandGames[1][bi] <= 0 || t.MpgBandGames[2][bi] <= 0) continue;
    o << Tx(b) << " Min: " << F(static_cast<double>(t.MpgBandMinutes[1][bi]) / static_cast<double>(t.MpgBandGames[1][bi]), "#0")
      << "  " << F(static_cast<double>(t.MpgBandMinutes[2][bi]) / static_cast<double>(t.MpgBandGames[2][bi]), "#0");
    o.End();
  }
  o.Empty();
  for (int g = 80; g >= 10; g -= 10) {
    const auto gi = static_cast<std::size_t>(g / 10);
    if (t.GamesBandPlayers[gi] <= 0) continue;
    // Bands are stored by tens, 80 at index 8. Both sides share this one player count and have
    // their games doubled: 1500 games and 40 players print 75.
    const double players = static_cast<double>(t.GamesBandPlayers[gi]);
    o << "Games" << S(g) << ": " << F(2.0 * static_cast<double>(t.GamesBandGames[gi][1]) / players, "#0") << " "
      << F(2.0 * static_cast<double>(t.GamesBandGames[gi][2]) / players, "#0");
    o.End();
  }
  o.Empty();
  for (int d = 10; d >= 1; --d) {
    const auto di = static_cast<std::size_t>(d);
    // All ten lines are printed, even for a rating nobody has: 0 / 0.001 gives 0. With 720 games
    // and 10 players the padding vanishes in rounding, leaving 72.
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
    // Both sides need minutes, because `v` divides by them for each of the two.
    if (t.PosMinutes[p][1] <= 0 || t.PosMinutes[p][2] <= 0) continue;
    // Scales a total to 48 minutes: 2000 attempts in 6000 minutes give 16.0.
    const auto v = [&](const T::ByLine<6>& x, std::size_t l) {
      return static_cast<double>(x[p][l]) * 48 / static_cast<double>(t.PosMinutes[p][l]);
    };
    o << RightIn(2, league.PositionAbbreviations[p]);
    o.Tab(12) << F(v(t.PosFga, 1), "#0.0") << " " << F(v(t.PosFga, 2), "#0.0");
    o.Tab(25) << F(v(t.PosAssists, 1), "#0.0") << " " << F(v(t.PosAssists, 2), "#0.0");
    o.Tab(35) << F(v(t.PosBlocks, 1), "#0.00") << " " << F(v(t.PosBlocks, 2), "#0.00");
    // From this column on the rows are spaced by fixed blanks, not by tab stops, so moving a
    // heading's stop from 45 upward does not move the figures beneath it.
    o << "   " << F(v(t.PosFta, 1), "#0.00") << " " << F(v(t.PosFta, 2), "#0.00");
    o << "   " << F(v(t.PosTurnovers, 1), "#0.00") << " " << F(v(t.PosTurnovers, 2), "#0.00");
    o << "  " << F(v(t.PosRebounds, 1), "#0.00") << " " << F(v(t.PosRebounds, 2), "#0.00");
    o << "  " << F(v(t.PosFouls, 1), "#0.00") << " " << F(v(t.PosFouls, 2), "#0.00");
    o.End();
  }
  o.Empty();
}

}  // namespace zo::calibration
