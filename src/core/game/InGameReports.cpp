/*
 * Composes the reports that can be opened during a game and hands them to the viewer through the
 * league's report file. The functions ending in Lines only gather text, apart from the popup one,
 * which writes the box score and reads it back. The Show functions and QuickBox first test whether
 * the report may be opened now, then write the file, set ReportKind and call StatReportXXX, in
 * that order. A failed write ends the call before the viewer is reached, so an older report is not
 * shown in place of the new one.
 */
#include "game/InGameReports.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "engine/ClockText.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "season/BoxScore.h"

namespace zo {

namespace {

using Outcome = InGameReportResult::Outcome;

// A number right-aligned in 3: its text with the sign's blank, cut to the last three characters.
std::string In3(long long v) { return Right("    " + Str(v), 3); }

// Stats[2] is the stat line of the game in progress.
int GamePoints(const PlayerRecord& p) { return p.Stats[2].Points(); }

// One writer serves a whole report, so the finished text is taken out here before the next line is
// started.
std::string Line(ReportWriter& w) { return w.Take(); }

bool InOvertime(const Session& s) { return s.game.Period > s.league.RulesRecord.PeriodsPerGame; }
// Anything other than 2 periods is laid out as four quarters.
int RegulationPeriods(const Session& s) { return s.league.RulesRecord.PeriodsPerGame == 2 ? 2 : 4; }

std::string Title(const Session& s, const char* what) {
  return Trim(SideTeam(s, 1).City) + " @ " + Trim(SideTeam(s, 2).City) + what;
}

// Writes the lines, sets the kind and shows them; a file that cannot be written is told and
// nothing is shown (the viewer would show the previous report).
InGameReportResult Show(Session& s, ReportPresenter& presenter, const std::vector<std::string>& lines,
                        const char* kind) {
  // Only the file write is guarded. ReportKind keeps its former value when it fails.
  try {
    WriteReportFile(s.league, lines);
  } catch (const FileError& e) {
    return {Outcome::NotWritten, std::string("The report could not be written: ") + e.what()};
  }
  s.game.ReportKind = kind;
  StatReportXXX(s, presenter);
  return {Outcome::Shown, {}};
}

// A LocalSide of 0 means no side is tied to this machine, so the test never holds then.
bool OtherCoachsTurn(const Session& s) { return s.game.LocalSide > 0 && s.game.LocalSide != s.game.PromptedSide; }
// Judged by the first starting spot of side 1 alone: a 0 there means the lineups have not been
// set.
bool NoTipYet(const Session& s) { return s.game.Side(1).StartingLineups[1] == 0; }

// The six shot-chart columns: made right-aligned in 3, "-", attempts.
void ShotColumns(ReportWriter& w, const std::array<long long, 16>& counts) {
  // Pairs a print column with a shot kind, in the order of the headings. Kind 5 stands before kind
  // 4 because Off-Reb is printed ahead of Fastbreak. Attempts are at index kind and made shots 8
  // places higher, so Three reads 2 and 10.
  static constexpr struct {
    int column, kind;
  } kColumns[] = {{16, 0}, {24, 1}, {32, 2}, {40, 3}, {49, 5}, {59, 4}};
  for (const auto& c : kColumns) {
    w.Tab(c.column);
    w.Print(In3(counts[static_cast<std::size_t>(c.kind + 8)]) + "-" + CStr(counts[static_cast<std::size_t>(c.kind)]));
  }
}

// Copies the counts into wide integers, so that one player and the team total can go through the
// same ShotColumns.
std::array<long long, 16> GameShots(const PlayerRecord& p) {
  std::array<long long, 16> counts{};
  for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = p.ShotCounts[1][k];
  return counts;
}

}  // namespace

// Player lines are put together as text and the total line through the writer, yet they share
// columns: 15 characters of name and a blank end where Tab(17) begins, and each number takes 3
// characters.
std::vector<std::string> ScoringByQuarterLines(const Session& s) {
  const Game& g = s.game;
  const int periods = RegulationPeriods(s);
  const bool overtime = InOvertime(s);
  std::vector<std::string> lines{Title(s, " Scoring By Quarter")};
  ReportWriter w;
  for (int side = 1; side <= 2; ++side) {
    lines.emplace_back();
    if (side == 2) lines.emplace_back();
    w.Print(Left(FixedText(SideTeam(s, side).City, 20), 15)).Tab(17);
    w.Print(periods == 2 ? "  1   2" : "  1   2   3   4");
    if (overtime) w.Print("  OT");
    w.Print("  Tot");
    lines.push_back(Line(w));
    // Highest scorer first; ties keep their slot order.
    for (int v = 199; v >= 1; --v) {
      for (int slot = 1; slot <= 30; ++slot) {
        const PlayerRecord& p = SidePlayer(s, side, slot);
        // The outer loop counts the points down from 199 and the inner one picks the players with
        // exactly that total. Players without points are therefore not listed.
        if (GamePoints(p) != v) continue;
        std::string text = FixedText(p.ShortName, 15) + " ";
        for (int k = 1; k <= periods; ++k) {
          if (k > 1) text += " ";
          text += In3(p.GameMinutesByPosition[static_cast<std::size_t>(k - 1)]);
        }
        // Overtime is read from index 4 even in a game of two halves, where indexes 2 and 3 are
        // skipped.
        if (overtime) text += " " + In3(p.GameMinutesByPosition[4]);
        text += "  " + In3(v);
        lines.push_back(text);
      }
    }
    const GameSide& gs = g.Side(side);
    w.Print("Total").Tab(17);
    for (int k = 1; k <= periods; ++k) {
      if (k > 1) w.Print(" ");
      w.Print(In3(gs.PeriodScores[static_cast<std::size_t>(k)]));
    }
    if (overtime) {
      long long extra = 0;
      // All overtime periods are added into the one OT column: with four quarters, the scores from
      // period 5 on.
      for (int k = periods + 1; k < kPeriodSlots; ++k) extra += gs.PeriodScores[static_cast<std::size_t>(k)];
      w.Print(" " + In3(extra));
    }
    w.Print("  " + In3(gs.GameScores));
    lines.push_back(Line(w));
  }
  return lines;
}

std::vector<std::string> ScoringPlaysLines(const Session& s) {
  const Game& g = s.game;
  // The stored count is held within the log's size before it drives the loop. An empty log gives
  // no lines at all, not even the heading.
  const int count = std::clamp<int>(g.ScoringLogCount, 0, kScoringLogEntries);
  if (count == 0) return {};
  const std::string visitor = FixedText(SideTeam(s, 1).Abbreviation, 3);
  const std::string home = FixedText(SideTeam(s, 2).Abbreviation, 3);
  std::vector<std::string> lines{" Q   Time " + visitor + "-" + home + " Scoring"};
  for (int k = 1; k <= count; ++k) {
    const ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(k)];
    // Anything but 2 is taken as the visitors, and the scorer is clamped below, so an odd entry
    // still indexes within the tables.
    const int side = e.Side == 2 ? 2 : 1;
    const int slot = std::clamp<int>(e.Scorer, 0, 30);
    // This report always shows tenths under two minutes, whatever the league's clock rule.
    lines.push_back(ScoringSummaryLine(e.Period, GameClockText(e.Clock, true), e.VisitorScore, e.HomeScore,
                                       side == 1 ? visitor : home, Trim(SidePlayer(s, side, slot).LastName), e.Points,
                                       e.ShotLetter));
  }
  return lines;
}

std::vector<std::string> ShotChartLines(const Session& s) {
  const Game& g = s.game;
  std::vector<std::string> lines{Title(s, " Shot Chart"), ""};
  ReportWriter w;
  for (int side = 1; side <= 2; ++side) {
    lines.emplace_back();
    // A city longer than the names' column stands whole on a line of its own over the headings.
    const std::string city = RTrim(FixedText(SideTeam(s, side).City, 20));
    // "Salt Lake City" has 14 characters and gets its own line, with blanks left before the
    // headings. A city of 13 still fits beside them.
    if (Len(city) > 13) lines.push_back(" " + city);
    lines.push_back(" " + FixedText(Len(city) > 13 ? std::string() : city, 13) +
                    " Inside  Outside  Three   Drive   Off-Reb  Fastbreak");
    const GameSide& gs = g.Side(side);
    // The starters come first, in position order, and are listed even without playing time. The
    // others are indented one blank further.
    for (int position = 1; position <= 5; ++position) {
      const int slot = std::clamp<int>(gs.StartingLineups[static_cast<std::size_t>(position)], 0, 30);
      w.Print(" " + Left(FixedText(SidePlayer(s, side, slot).ShortName, 15), 13)).Tab(15);
      ShotColumns(w, GameShots(SidePlayer(s, side, slot)));
      lines.push_back(Line(w));
    }
    const auto starter = [&gs](int slot) {
      for (int position = 1; position <= 5; ++position)
        if (gs.StartingLineups[static_cast<std::size_t>(position)] == slot) return true;
      return false;
    };
    // The others, longest-playing first (tenths of a minute, rounded); none who have not played.
    for (int v = 999; v >= 1; --v) {
      for (int slot = 1; slot <= 30; ++slot) {
        if (starter(slot)) continue;
        // PlayingTimes has 600 units to the minute, so dividing by 60 gives tenths: 7230 units are
        // 120.5, rounded to 121, or 12.1 minutes. Below 30 units the result is 0, which the loop
        // never reaches.
        const int tenthsOfMinute = static_cast<int>(gs.Players[static_cast<std::size_t>(slot)].PlayingTimes / 60.0 + 0.5);
        if (tenthsOfMinute != v) continue;
        w.Print("  " + Left(FixedText(SidePlayer(s, side, slot).ShortName, 15), 12)).Tab(15);
        ShotColumns(w, GameShots(SidePlayer(s, side, slot)));
        lines.push_back(Line(w));
      }
    }
    std::array<long long, 16> team{};
    for (int slot = 1; slot <= 30; ++slot) {
      // Only slots that belong to this team count toward the total.
      if (!IsOwnPlayer(s, side, slot)) continue;
      const auto counts = GameShots(SidePlayer(s, side, slot));
      for (std::size_t k = 0; k < team.size(); ++k) team[k] += counts[k];
    }
    // The total line has no label. ShotColumns starts at its first tab stop, which keeps the sums
    // under the players' numbers.
    ShotColumns(w, team);
    lines.push_back(Line(w));
  }
  return lines;
}

InGameReportResult ShowScoringByQuarter(Session& s, ReportPresenter& presenter, bool clickToShootShown) {
  if (clickToShootShown) return {};
  return Show(s, presenter, ScoringByQuarterLines(s), "SCORINGBYQUARTER");
}

// Not held back before the tip: with an empty log, a report without lines is written and shown.
InGameReportResult ShowScoringPlays(Session& s, ReportPresenter& presenter, bool clickToShootShown) {
  if (clickToShootShown) return {};
  return Show(s, presenter, ScoringPlaysLines(s), "BOX-OLD");
}

InGameReportResult ShowShotChart(Session& s, ReportPresenter& presenter, bool clickToShootShown) {
  if (clickToShootShown) return {};
  // Tested ahead of the turn, so before the tip the answer is a beep whichever coach is being
  // prompted.
  if (NoTipYet(s)) return {Outcome::Beep, {}};
  if (!s.game.GameStarted || OtherCoachsTurn(s)) return {};
  return Show(s, presenter, ShotChartLines(s), "SHOTCHART");
}

// Has no check of its own for the tip or the coach's turn. QuickBox makes those tests before
// calling it.
InGameReportResult BoxScoreView(Session& s, ReportPresenter& presenter) {
  Game& g = s.game;
  s.settings.SettingsRecord.BoxScoreView = 1;
  g.BoxFileName = "TempBox";
  // The view setting and the file name are in place before the box score is written, and they stay
  // set even if the write fails.
  const BoxScoreResult written = WriteBoxScore(s);
  if (!written.Written) return {Outcome::NotWritten, written.Message};
  g.ImportedBoxTotals = false;
  if (g.InternetClient) {
    // The client keeps no box record of its own: the viewer's box fields come from the live game.
    GameBoxRecord& box = s.box.GameBox;
    for (int side = 1; side <= 2; ++side) {
      const auto i = static_cast<std::size_t>(side - 1);
      const GameSide& gs = g.Side(side);
      box.TeamAbbreviations[i] = FixedText(SideTeam(s, side).Abbreviation, 3);
      box.Teams[i] = Saturate<std::int16_t>(s.SideTeams[static_cast<std::size_t>(side)]);
      // The box fields are narrow, so values are saturated instead of wrapping around: a score of
      // 260 would be stored as 255, not as 4.
      box.FinalScores[i] = Saturate<std::uint8_t>(gs.GameScores);
      for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p)
        box.PeriodScores[i][static_cast<std::size_t>(p - 1)] =
            Saturate<std::uint8_t>(gs.PeriodScores[static_cast<std::size_t>(p)]);
      for (int slot = 1; slot <= GameBoxRecord::kSlots; ++slot)
        box.PlayerNames[i][static_cast<std::size_t>(slot - 1)] = FixedText(SidePlayer(s, side, slot).ShortName, 15);
    }
    box.FinalPeriod = Saturate<std::uint8_t>(g.Period);
  }
  // The scoring plays go behind the box score in the same report file, so this has to follow
  // WriteBoxScore. If it fails, nothing is shown, although the box score itself has been written.
  if (s.settings.SettingsRecord.BoxScoringPlays == 1 && g.ScoringLogCount > 0) {
    try {
      AppendReportFile(s.league, ScoringSummaryLines(s));
    } catch (const FileError& e) {
      return {Outcome::NotWritten, std::string("The report could not be written: ") + e.what()};
    }
  }
  g.ReportKind = "BOX";
  StatReportXXX(s, presenter);
  return {Outcome::Shown, {}};
}

InGameReportResult QuickBox(Session& s, ReportPresenter& presenter, bool clickToShootShown) {
  if (clickToShootShown) return {};
  if (NoTipYet(s)) return {Outcome::Beep, {}};
  if (OtherCoachsTurn(s)) return {};
  return BoxScoreView(s, presenter);
}

// Returns the text to the caller instead of opening the viewer, and leaves ReportKind alone. It
// does rewrite the report file, which replaces the report written there before.
PopupBoxScore PopupBoxScoreLines(Session& s) {
  PopupBoxScore out;
  const BoxScoreResult written = WriteBoxScore(s);
  if (!written.Written) {
    out.message = written.Message;
    return out;
  }
  try {
    out.lines = ReadReportLines(ReportFilePath(s.league), kReportLineTable);
  } catch (const FileError& e) {
    out.message = std::string("The box score could not be read back: ") + e.what();
    return out;
  }
  // Set only after both the write and the read have succeeded. On the other paths message holds
  // the reason.
  out.written = true;
  return out;
}

}  // namespace zo
