#pragma once
// The calibration report of the main window's "&L Test" (Alt+L): the replay season the engine
// produced for the active league set beside the real season it was built from, league-wide and
// by position, rating and shot kind, with the engine's own counters. Gathering loads each league
// team into roster block 1 and sums its players' two statistics lines; the report's lines are a
// pure function of those sums, the engine's counters and the league's era row.
//
// Sums are 64-bit: a full league's minutes outgrow 32 bits' comfort and 16 bits at once.
// Line-indexed tables have [1] the real season and [2] the replay season ([0] unused).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session/Game.h"

namespace zo {

struct Session;
struct League;

inline constexpr const char* kCalibrationReportKind = "ALT-L";

struct CalibrationReportTallies {
  using Lines = std::array<std::int64_t, 3>;
  template <std::size_t N>
  using ByLine = std::array<Lines, N>;  // [index][line]
  using ByPosition = std::array<std::int64_t, 6>;

  // ---- team and league values ----
  std::int64_t RowCounter = 0;  // counted teams
  std::int64_t TotalHomeWins = 0;
  std::array<std::int64_t, 3> NonConferenceWins{};  // [conference 1, 2]
  std::array<std::int64_t, 3> NonConferenceLosses{};
  std::int64_t TeamGames = 0;
  int LeagueYear = 0;
  std::int64_t SeasonGames = 0;
  bool ProLeague = false;          // team 1's type is "P"
  double ConferenceStrength = 0.5;  // the real share of conference 1 against 2 in LeagueYear
  std::int64_t TotalFlagrantFouls = 0;
  std::int64_t TotalTechnicals = 0;
  ByPosition PosShotAttempts{};
  std::int64_t TotalShotAttempts = 0;

  // ---- league totals by line ----
  Lines TotalPoints{}, TotalFga{}, TotalFgaBase{}, TotalFgm{}, Total3pa{}, Total3pm{}, TotalFta{}, TotalFtm{},
      TotalRebounds{}, TotalOffRebounds{}, TotalAssists{}, TotalSteals{}, TotalBlocks{}, TotalTurnovers{},
      TotalFouls{}, TotalDisqualifications{};

  // ---- bands ----
  std::array<std::int64_t, 11> DurabilityGames{};    // [rating 0..10]
  std::array<std::int64_t, 11> DurabilityPlayers{};
  std::array<std::int64_t, 9> GamesBandPlayers{};    // [band / 10], bands 10..80
  ByLine<9> GamesBandGames{};
  std::array<std::array<std::int64_t, 41>, 3> MpgBandGames{};  // [line][band 20, 25, 30, 35, 40]
  std::array<std::array<std::int64_t, 41>, 3> MpgBandMinutes{};

  // ---- two-point shooting by rating, r 0..19 ----
  ByLine<20> TwoPaByRealInside{}, TwoPmByRealInside{}, TwoPaByDrive{}, TwoPmByDrive{}, TwoPaByInside{},
      TwoPmByInside{}, TwoPaByOutside{}, TwoPmByOutside{}, TwoPaByFastbreak{}, TwoPmByFastbreak{};
  // ---- free-throw attempts and minutes by rating, r 0..20 ----
  ByLine<21> FtaByOffense{}, MinutesByOffense{}, FtaByRealInside{}, MinutesByRealInside{}, FtaByDrive{},
      MinutesByDrive{}, FtaByInside{}, MinutesByInside{}, FtaByOutside{}, MinutesByOutside{}, FtaByFastbreak{},
      MinutesByFastbreak{};
  // ---- three-point attempts and field-goal attempts by rating capped at 10 ----
  ByLine<21> ThreePaByThree{}, FgaByThree{}, ThreePaByPassing{}, FgaByPassing{}, ThreePaByFastbreak{},
      FgaByFastbreak{}, ThreePaByDrive{}, FgaByDrive{}, ThreePaByOffense{}, FgaByOffense{};

  // ---- by primary position (0 = none) and line ----
  ByLine<6> PosMinutes{}, PosMinutesB{}, PosFga{}, PosFgaB{}, Pos3pa{}, PosTwoPa{}, PosTwoPm{}, PosFta{},
      PosAssists{}, PosBlocks{}, PosTurnovers{}, PosRebounds{}, PosFouls{};
  // Real pass only.
  ByPosition PosDefInsideMinutes{}, PosForceToMinutes{}, PosDefOutsideMinutes{};
  std::array<std::array<std::int64_t, 11>, 6> ForceToRatingCount{};     // [p][rating 0..10]
  std::array<std::array<std::int64_t, 16>, 6> DefOutsideRatingCount{};  // [p][rating 0..15]
  // Replay pass, from the real minutes.
  std::array<double, 6> PosShareMinutes{}, PosShareRealInside{};
  // Replay pass: the season's shot counts by kind.
  ByPosition PosInsideAttempts{}, PosInsideMade{}, PosOutsideAttempts{}, PosOutsideMade{}, PosThreeAttempts{},
      PosThreeMade{}, PosDriveAttempts{}, PosDriveMade{}, PosFastbreak2Attempts{}, PosFastbreak2Made{},
      PosOffReb2Attempts{}, PosOffReb2Made{}, PosFastbreak3Attempts{}, PosFastbreak3Made{}, PosOffReb3Attempts{},
      PosOffReb3Made{};
};

// The engine's counters the report reads, as they stand when it runs.
struct CalibrationCounters {
  CalibrationTallies play;
  ResolutionTallies resolution;
};
inline CalibrationCounters CalibrationCountersOf(const Game& g) { return {g.Calibration, g.ResolutionCalibration}; }

// Every league team (1..720 in use) loaded into roster block 1 in turn and its players of both
// lines summed, with the values prepared after the pass. Changes roster block 1 and the team
// table's entries as a load does; writes nothing. Throws FileError when a team cannot be read.
CalibrationReportTallies GatherCalibration(Session& s);

// The report's lines. Zero divisors the engine's counters would be raised for are raised on the
// report's own copies; a divisor left unguarded that is 0 prints "n/a" in its item's width.
std::vector<std::string> CalibrationReportLines(CalibrationReportTallies t, CalibrationCounters counters,
                                                const League& league);

// The minutes-per-game band of a line (20, 25, 30, 35, 40), 0 when below 20.
int MinutesPerGameBand(int minutes, int games);

}  // namespace zo
