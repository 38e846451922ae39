// The calibration report's lines by shot kind and position: shots, threes, free throws, the
// defensive blocks, the engine's shot-defense sections and the two-point groups.
#include "devtools/CalibrationWriter.h"

#include "data/League.h"

namespace zo::calibration {

// One shot kind as both the shooting and the location section print it. The member pointers let a
// single loop pick the kind's attempts and makes out of the tallies.
struct ShotKindRow {
  const char* shootingLabel;
  const char* locationLabel;
  T::ByPosition T::*attempts;
  T::ByPosition T::*made;
};
// The order here is the printing order of both sections. A new kind would also have to enter the
// sums in GatherCalibration, or the location shares would no longer relate to the same total.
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

// The five position headings start at columns 17, 24, 31, 38 and 45, with the total at 55. The
// rows below compute their own stops from the same 7-column step, so a change here must be made
// there as well.
void PositionHeader(Writer& o, const League& league) {
  o.Tab(10);
  for (int p = 1; p <= 5; ++p) o.Tab(7 * p + 10) << RightIn(7, league.PositionAbbreviations[static_cast<std::size_t>(p)]);
  o.Tab(55) << "  Total";
  o.End();
}

// Writes the sections on play-call adjustments, two-point shooting, court location, shot breakdown
// and estimates. It changes t and c as it goes: a zero raised in one section stays raised for
// those that follow, so moving a section can change its figures.
void ShotLines(Writer& o, T& t, CalibrationCounters& c, const League& league) {
  ResolutionTallies& r = c.resolution;
  CalibrationTallies& play = c.play;
  o.Line(kDashes);
  o.Line("Defensive Play Call - TwoAdj and ThreeAdj Averages");
  const char* const adjustmentLabels[] = {"", "   OffReb", "    Drive", "   Inside", "  Outside", "    Three"};
  for (std::size_t k = 1; k <= 5; ++k) {
    // Without any counted play the divisor becomes 1, and a sum of 0 prints as a zero average.
    if (r.DefenseAdjustmentCounts[k] == 0) r.DefenseAdjustmentCounts[k] = 1;
    o << adjustmentLabels[k];
    o.Tab(10) << R(7, 8, F(static_cast<double>(r.DefenseAdjustmentSums[k]) / r.DefenseAdjustmentCounts[k], "###0.0"));
    o.End();
  }

  o.Line(kDashes);
  o.Line("Two Point Shooting By Position");
  o.Empty();
  for (std::size_t p = 1; p <= 5; ++p) {
    // Only the replay's attempts are raised. The real season's go through Div, so a position
    // without real two-point attempts prints "n/a" instead of a zero percentage.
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
    // A reference into t, not a copy, so the raise below also reaches the location breakdown, the
    // halfcourt sums and the two-point estimates.
    T::ByPosition& a = t.*row.attempts;
    const T::ByPosition& m = t.*row.made;
    o << row.shootingLabel;
    for (std::size_t p = 1; p <= 5; ++p) {
      // A kind the position never tried counts as one attempt from here on, and prints as 0 / 1.
      if (a[p] == 0) a[p] = 1;
      o.Tab(7 * static_cast<int>(p) + 11)
          << R(6, 4, F(static_cast<double>(m[p]) / static_cast<double>(a[p]), "#.000"));
    }
    // The total is the quotient of the sums, not the mean of the five percentages, so positions
    // with more attempts weigh more. The attempts raised to 1 above are part of the divisor.
    o << "      " << F(static_cast<double>(SumP(m)) / static_cast<double>(SumP(a)), "#.000");
    o.End();
  }
  o.Line("Note: 2012 Inside% was about .150 higher than outside");

  o.Line(kDashes);
  o.Tab(30) << "Shot Location Breakdown - ALL SHOTS";
  o.End();
  o.Empty();
  PositionHeader(o, league);
  // This total was taken in GatherCalibration before any kind was raised and is at least 1. The
  // kinds' sums now include the raised ones, so the shares in the last column can add up to
  // slightly more than 100.
  const double totalShots = static_cast<double>(t.TotalShotAttempts);
  bool firstRow = true;
  for (const ShotKindRow& row : kShotKinds) {
    const T::ByPosition& a = t.*row.attempts;
    o << row.locationLabel;
    for (std::size_t p = 1; p <= 5; ++p) {
      // The position's total divides all eight rows, so raising it during the first row is enough.
      // For a position without any shots, each kind and the total are then 1, and each row prints
      // 100.0.
      if (firstRow && t.PosShotAttempts[p] == 0) t.PosShotAttempts[p] = 1;
      o.Tab(7 * static_cast<int>(p) + 10)
          << R(7, 6, F(Div(static_cast<double>(a[p]), static_cast<double>(t.PosShotAttempts[p])) * 100, "##0.0"));
    }
    o.Tab(55) << R(7, 8, F(static_cast<double>(SumP(a)) / totalShots * 100, "##0.0"));
    o.End();
    firstRow = false;
  }
  o.Empty();
  // Halfcourt shots are the offensive-rebound twos, inside, outside, drive and three-point plays.
  // Both fastbreak kinds and the offensive-rebound threes stay out. With h = 6000 and h3 = 1500
  // the lines below print 75.0 for twos and 25.0 for threes.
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
  // What the halfcourt kinds leave of the total: the fastbreak shots and the offensive-rebound
  // threes. A total of 7000 less 6000 leaves 1000. In a nearly empty season the raised kinds in h
  // can use up the whole total, which is why the shares of b below go through Div.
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
  // Listed in the order of the rows in kEstimates, because the loop below uses one k for both.
  // Reordering one means reordering the other.
  const std::int64_t actual[5] = {SumP(t.PosOffReb2Attempts), SumP(t.PosInsideAttempts), SumP(t.PosOutsideAttempts),
                                  SumP(t.PosDriveAttempts), SumP(t.PosFastbreak2Attempts)};
  std::int64_t all = actual[0] + actual[1] + actual[2] + actual[3] + actual[4];
  // Here all is the sum of the five kinds, so the actual shares add up to 100 apart from rounding,
  // as the goals in the labels do: 8.4 + 31.0 + 33.7 + 14.2 + 12.7 = 100.0.
  if (all == 0) all = 1;
  o.Line("                      Goal Estimated   Actual");
  struct Estimate {
    const char* label;
    std::size_t share;  // in the engine's order: put-back, fast break, inside, outside, drive
  };
  // The share index translates from printing order to the engine's order. Fastbreak is printed
  // last but read from element 1, and Inside is printed second but read from element 2.
  constexpr Estimate kEstimates[] = {{"Estimated OffReb     (8.4) ", 0},
                                     {"Estimated Inside    (31.0) ", 2},
                                     {"Estimated Outside   (33.7) ", 3},
                                     {"Estimated Drive     (14.2) ", 4},
                                     {"Estimated Fastbreak (12.7) ", 1}};
  for (std::size_t k = 0; k < 5; ++k) {
    // The engine's shares are a running sum over its calibrated shots, so dividing by their count
    // gives the average share, and 100 turns it into a percentage.
    o << kEstimates[k].label
      << R(6, 6, F(play.ShotCalibrationShares[kEstimates[k].share] / play.ShotCalibrationCount * 100, "##0.0")) << "    "
      << R(6, 6, F(d(actual[k]) / d(all) * 100, "##0.0"));
    o.End();
  }
  o.Empty();

  o.Line("Fastbreak Two's By Position(Estimated - Actual)");
  for (std::size_t p = 1; p <= 5; ++p) {
    // The counter is raised for each position separately, so one without calibrated plays does not
    // divide by zero.
    if (play.FastbreakCalibrationCounts[p] < 1) play.FastbreakCalibrationCounts[p] = 1;
    // The position's two-point attempts: its eight kinds of shots as they stand (a kind it never
    // tried counts one, as in the lines above) less the three-point play, the fastbreak three and
    // the offensive-rebound three.
    const std::int64_t twos = t.PosOffReb2Attempts[p] + t.PosDriveAttempts[p] + t.PosInsideAttempts[p] +
                              t.PosOutsideAttempts[p] + t.PosFastbreak2Attempts[p];
    // The first figure is the engine's average estimate, the second the replay's own share: 120
    // fastbreak twos out of 800 twos print 15.0.
    o << RightIn(2, league.PositionAbbreviations[p]) << " "
      << R(5, 3, F(play.FastbreakCalibrationShares[p] / play.FastbreakCalibrationCounts[p] * 100, "##0.0"))
      << " " << R(5, 4, F(Div(d(t.PosFastbreak2Attempts[p]), d(twos)) * 100, "##0.0"));
    o.End();
  }
}

using Table21 = T::ByLine<21>;
using Table20 = T::ByLine<20>;

// A percentage that goes through Div, so a whole of 0 ends as "n/a" in the report. Share(250,
// 1000) gives 25.0; the 100.0 makes the arithmetic floating point from the start.
double Share(std::int64_t part, std::int64_t whole) { return Div(100.0 * static_cast<double>(part), static_cast<double>(whole)); }

// Reads the tallies without raising any zero: rows that lack attempts in either season are left
// blank after their label, so the divisions are reached only with attempts on both sides.
void ThreePointTables(Writer& o, const T& t, const League& league) {
  o.Line(kDashes);
  o.Line("3 Point Attempts By Primary Position");
  for (std::size_t p = 1; p <= 5; ++p) {
    o << RightIn(2, std::to_string(p)) << " ";
    // Both seasons need at least one three. Otherwise the row holds just the position number,
    // which keeps the number of rows fixed.
    if (t.Pos3pa[p][1] > 0 && t.Pos3pa[p][2] > 0) {
      o << league.PositionAbbreviations[p] << " FGA:" << S(t.Pos3pa[p][1]) << S(t.Pos3pa[p][2]);
      o.Tab(25) << "   %" << F(Share(t.Pos3pa[p][1], t.PosFgaB[p][1]), "##0.0") << " - "
                << F(Share(t.Pos3pa[p][2], t.PosFgaB[p][2]), "##0.0");
    }
    o.End();
  }
  o.Empty();

  // One rating's table set. The pair printed after "FGA:" is named apart from the divisor because
  // the first family prints its three-point attempts there, while the others print the same table
  // they divide by.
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
    // Runs from 10 down to 1, so rating 0 has no row here. Row 10 also holds the higher ratings,
    // which AddPlayer caps at 10.
    for (std::size_t b = 10; b >= 1; --b) {
      o << RightIn(2, std::to_string(b)) << " ";
      if (attempts[b][1] > 0 && attempts[b][2] > 0) {
        o << "FGA:" << S(counts[b][1]) << S(counts[b][2]);
        o.Tab(20) << "   %" << F(Share(threes[b][1], attempts[b][1]), "##0.0") << " - "
                  << F(Share(threes[b][2], attempts[b][2]), "##0.0");
      }
      o.End();
    }
    // Only the first family is followed by an empty line.
    if (first) o.Empty();
    first = false;
  }
}

// Prints free-throw attempts per 48 minutes for each rating, the real season first and the replay
// second. Each family pairs the attempts with the minutes of the same players, both indexed by the
// same rating.
void FreeThrowTables(Writer& o, const T& t) {
  struct Family {
    const char* heading;
    const Table21 T::*fta;
    const Table21 T::*minutes;
    // Only the real inside family labels its rows in tens. The offense table is also indexed by
    // tens, but its rows show the plain index.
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
    // A signed counter, since the loop goes down to 0 and an unsigned one would never fall below
    // it. The tables also hold ratings 11 to 20, which have no row here.
    for (int b = 10; b >= 0; --b) {
      const auto bi = static_cast<std::size_t>(b);
      o << RightIn(f.width, std::to_string(f.tens ? 10 * b : b)) << " ";
      // The 0.1 keeps a rating nobody has from dividing by zero and barely moves the others: 500
      // attempts in 4000 minutes give 24000 / 4000.1, printed as 6.0.
      for (std::size_t l = 1; l <= 2; ++l)
        o << RightIn(6, F(48.0 * static_cast<double>((t.*f.fta)[bi][l]) / (static_cast<double>((t.*f.minutes)[bi][l]) + 0.1), "##0.0"))
          << " ";
      o.End();
    }
    if (i < 5) o.Empty();
  }
}

// Prints the average defensive ratings by position, how many players hold each rating, and the
// real inside rating. The averages weigh by real minutes, while the breakdown counts each player
// once whatever his minutes.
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
      // Raised in the first block, and the other two blocks then find the same value. A position
      // without real minutes has a numerator of 0 and prints a zero average.
      if (t.PosMinutesB[p][1] == 0) t.PosMinutesB[p][1] = 1;
      const double n = static_cast<double>((t.*kBlocks[i].numerator)[p]), m = static_cast<double>(t.PosMinutesB[p][1]);
      o << RightIn(3, league.PositionAbbreviations[p]) << " " << F(n / m, "#0.0");
      o.End();
      // The total is built from the raw sums, so positions weigh by their minutes. 21000 over 3000
      // minutes and 4000 over 1000 give 25000 / 4000 = 6.25, not the 5.5 halfway between 7.0 and
      // 4.0.
      numerators += n;
      minutes += m;
    }
    o << "Tot" << " " << F(numerators / minutes, "#0.0");
    o.End();
    if (i < 2) o.Empty();
  }

  o.Line(kDashes);
  o.Line("Ratings Breakdown By Position");
  // The counts come as auto& because the two rating tables differ in length, 16 and 11 elements.
  // Rows 1 to 10 exist in both.
  const auto block = [&](const char* label, std::size_t p, auto& counts) {
    std::int64_t total = 0;
    // The total covers just the printed rows, so the percentages add up to 100 apart from
    // rounding. Players rated 0, or above 10 in the longer table, are in neither the rows nor the
    // total. 5 of 40 players print 12.5%.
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
  // The average real inside rating, weighted by the minutes AddShare gave each position. These
  // sums are not raised, so a position with no share of minutes prints "n/a" through Div.
  for (std::size_t p = 1; p <= 5; ++p) {
    o << RightIn(2, league.PositionAbbreviations[p]) << " "
      << RightIn(6, F(Div(t.PosShareRealInside[p], t.PosShareMinutes[p]), "##0.0"));
    o.End();
  }
}

// Prints two-point percentages by rating for both seasons. Each player's twos are filed under his
// rating whatever kind of shot they were, so a group says how players with that rating shoot and
// not how that kind of shot falls.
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
  // The real inside group is labelled in tens, and its rows come from the rounded rating: row 50
  // also takes in a 47, which the free-throw table puts in row 40.
  constexpr Group kGroups[] = {
      {"Drive   ", &T::TwoPaByDrive, &T::TwoPmByDrive, false, 3},
      {"Inside   ", &T::TwoPaByInside, &T::TwoPmByInside, false, 3},
      {"Outside   ", &T::TwoPaByOutside, &T::TwoPmByOutside, false, 3},
      {"Fastbreak   ", &T::TwoPaByFastbreak, &T::TwoPmByFastbreak, false, 3},
      {"Real Inside%   ", &T::TwoPaByRealInside, &T::TwoPmByRealInside, true, 4},
  };
  for (const Group& g : kGroups) {
    o.Line(g.label);
    // Rows stop at 10 although the tables run to 19; higher ratings are summed but not printed.
    for (int b = 10; b >= 0; --b) {
      const auto bi = static_cast<std::size_t>(b);
      o << RightIn(g.width, std::to_string(g.tens ? 10 * b : b));
      // The 0.1 serves as in the free-throw tables: 450 of 1000 gives 450 / 1000.1, printed as
      // .450, and a rating without attempts gives 0.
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
// Element 0 is a filler, so that kind numbers 1 to 5 index the labels directly. The order must
// match the kinds in the engine's tables.
const char* const kBlockLabels[] = {"", "OffReb  ", "Drive   ", "Inside  ", "Outside ", "Three   "};
const char* const kTotalLabels[] = {"", "OffReb", "Drive", "Inside", "Outside", "Three"};

using KindTable = CalibrationTallies::ByKindAndPosition;
// Ties a tab stop to the engine table printed there, so the blocks by position and the total block
// share one column layout.
struct DefenseColumn {
  int column;
  const KindTable CalibrationTallies::*sums;
};
// Column 104 is also tested by number in ShotDefenseSections to pick its format. Moving that stop
// means changing the test too.
constexpr DefenseColumn kDefenseColumns[] = {
    {15, &CalibrationTallies::DefenderOutsideSum},      {27, &CalibrationTallies::DefenderInsideSum},
    {48, &CalibrationTallies::HelpOnOutsideOutsideSum}, {58, &CalibrationTallies::HelpOnInsideOutsideSum},
    {74, &CalibrationTallies::HelpOnOutsideInsideSum},  {84, &CalibrationTallies::HelpOnInsideInsideSum},
    {104, &CalibrationTallies::InsideOptionCount},
};

// Continues a line the caller has begun with a position or "TOTAL", so that label must end before
// column 10. Its stops are written separately from those in kDefenseColumns, and the two have to
// be moved together.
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

// Prints the engine's averages by shot kind, by defended position, in total, and as court usage.
// It raises zero play counts in c, and the total block relies on the position blocks having done
// so first.
void ShotDefenseSections(Writer& o, CalibrationTallies& c, const League& league) {
  o.Line(kDashes);
  o.Line("Average Offensive Rating By Shot Type");
  for (std::size_t k = 1; k <= 6; ++k) {
    // This table has a sixth kind, Fastbreak; the sections below stop at five.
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
      // Raised in the counters themselves, because the total block adds up these same elements
      // again.
      if (c.PlaysByKindAndPosition[k][p] == 0) c.PlaysByKindAndPosition[k][p] = 1;
      const double plays = c.PlaysByKindAndPosition[k][p];
      o << kBlockLabels[k];
      for (const DefenseColumn& col : kDefenseColumns) {
        const std::string v = F((c.*col.sums)[k][p] / plays, "#0.0");
        // The last column is printed as it is, while the others are right-aligned to four
        // characters. The total block aligns all of them.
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
    // Each position counts at least one play after the loop above, so this sum is at least 5 and
    // can divide directly. Adding sums and plays first weighs positions by their plays.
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
    // One position's usage adds up all five kinds and all three roles. It is the common divisor of
    // that position's whole column.
    for (std::size_t k = 1; k <= 5; ++k)
      usage[q] += static_cast<double>(c.MatchupDefenderCount[k][q]) + c.HelpOutsideCount[k][q] + c.HelpInsideCount[k][q];
    // A position that was never used gets 1, so its column prints zeros.
    if (usage[q] == 0) usage[q] = 1;
  }
  for (int q = 1; q <= 5; ++q)
    o.Tab(22 * q) << "  " << RightIn(3, league.PositionAbbreviations[static_cast<std::size_t>(q)]);
  o.End();
  struct Role {
    const char* suffix;
    const KindTable CalibrationTallies::*counts;
  };
  // The same three tables that were summed into usage. Leaving one out, or adding one here alone,
  // would keep the columns from adding up to 100.
  constexpr Role kRoles[] = {{"-Defender", &CalibrationTallies::MatchupDefenderCount},
                             {"-Help-Out", &CalibrationTallies::HelpOutsideCount},
                             {"-Help-In", &CalibrationTallies::HelpInsideCount}};
  // Five kinds times three roles make fifteen rows, and each column adds up to 100 over all of
  // them, not within one kind. 150 uses out of a position's 1000 print 15.0.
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

}  // namespace zo::calibration
