#pragma once
// The calibration report's writer and number texts, shared by its sections: the league and
// band lines (CalibrationLeagueLines.cpp) and the shot, free-throw and defense lines
// (CalibrationShotLines.cpp).
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "devtools/CalibrationReport.h"

namespace zo {

struct League;

namespace calibration {

using T = CalibrationReportTallies;

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A quotient whose divisor may be 0: no value then, which the items print as "n/a".
inline double Div(double a, double b) { return b == 0 ? kNoValue : a / b; }

inline std::string RightIn(std::size_t n, std::string_view s) { return Right(Space(static_cast<long long>(n)) + std::string(s), static_cast<long long>(n)); }
// Rn(k, s): the last n characters of k blanks followed by s.
inline std::string R(std::size_t n, std::size_t k, std::string_view s) {
  return Right(Space(static_cast<long long>(k)) + std::string(s), static_cast<long long>(n));
}
inline std::string NotAvailable(std::size_t width) { return RightIn(width < 3 ? 3 : width, "n/a"); }

// F(x, pattern): "n/a" in the pattern's width for no value.
inline std::string F(double v, std::string_view pattern) { return std::isfinite(v) ? Format(v, pattern) : NotAvailable(pattern.size()); }
inline std::string F(float v, std::string_view pattern) { return std::isfinite(v) ? Format(v, pattern) : NotAvailable(pattern.size()); }
// S6(x): the first six characters of the number with its sign position.
inline std::string S6(double v) { return std::isfinite(v) ? Left(Str(v), 6) : NotAvailable(6); }
inline std::string S(std::int64_t v) { return Str(static_cast<long long>(v)); }
inline std::string Tx(std::int64_t v) { return CStr(static_cast<long long>(v)); }

inline constexpr const char* kDashes =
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

inline std::int64_t SumP(const T::ByPosition& a) { return a[1] + a[2] + a[3] + a[4] + a[5]; }

void LeagueLines(Writer& o, T& t, CalibrationCounters& k, const EraSeasonRecord& e);
void BandLines(Writer& o, const T& t, const League& league);
void ShotLines(Writer& o, T& t, CalibrationCounters& c, const League& league);
void ThreePointTables(Writer& o, const T& t, const League& league);
void FreeThrowTables(Writer& o, const T& t);
void DefensiveBlocks(Writer& o, T& t, const League& league);
void ShotDefenseSections(Writer& o, CalibrationTallies& c, const League& league);
void TwoPointGroups(Writer& o, const T& t);

}  // namespace calibration
}  // namespace zo
