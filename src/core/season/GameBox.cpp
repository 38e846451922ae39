#include "season/GameBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "data/About.h"
#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/PlainAscii.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "season/GameBoxCopy.h"

namespace zo {

using namespace game_box;

namespace {

constexpr std::int16_t kMaxPeriodPlayingTime = 32000;

const char* const kReportFile = "ZPC.txt";

// Stores whole numbers into narrower fields, noting each value that does not fit.
class Narrow {
 public:
  explicit Narrow(std::vector<std::string>& notes) : notes_(notes) {}

  std::uint8_t U8(long long v, const char* field) { return Fit<std::uint8_t>(v, field); }
  std::int16_t I16(long long v, const char* field) { return Fit<std::int16_t>(v, field); }

 private:
  // Inline: a box takes some three thousand of these, and a value out of range is rare.
  template <class T>
  [[gnu::always_inline]] T Fit(long long v, const char* field) {
    const T stored = Saturate<T>(v);
    if (stored != v) [[unlikely]] Note(field, v, stored);
    return stored;
  }
  [[gnu::cold]] [[gnu::noinline]] void Note(const char* field, long long v, long long stored) {
    notes_.push_back(std::string(field) + ": " + std::to_string(v) + " stored as " + std::to_string(stored));
  }
  std::vector<std::string>& notes_;
};

std::string YesNo(bool flag) { return flag ? "Y" : "N"; }

// A text field as the record keeps it: cut or padded to its width.
std::string Field(std::string_view text, std::size_t width) { return FixedText(text, width); }
// The same into the record's string, in its own storage (FixedText cuts to the width, so a
// text cut with Left first gives the same field).
void SetField(std::string& field, std::string_view text, std::size_t width) { AssignFixedText(field, text, width); }

// The report file's lines: each ends at a line feed (a carriage return before it dropped); a
// last line without one counts too.
std::vector<std::string_view> ReportLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

// Whether the first `width` bytes of `text` (all of it when shorter) are plain ASCII.
bool AsciiUpTo(std::string_view text, std::size_t width) { return IsPlainAscii(text.data(), std::min(text.size(), width)); }

// Calendar month of a season month (1 September .. 12 August); 0 outside 1..12.
int CalendarMonthOf(int seasonMonth) {
  if (seasonMonth >= 5 && seasonMonth <= 12) return seasonMonth - 4;
  if (seasonMonth >= 1 && seasonMonth <= 4) return seasonMonth + 8;
  return 0;
}

// The game's type letter: the schedule entry's when the game is one of the schedule.
std::string GameTypeOf(const Session& s) {
  const League& league = s.league;
  const int index = league.ScheduleIndex;
  if (index > 0 && index <= league.ScheduleCount && static_cast<std::size_t>(index) < league.ScheduleTable.size())
    return Field(Left(league.ScheduleTable[At(index)].GameType, 1), 1);
  return "R";
}

}  // namespace

namespace game_box {

void CopyCounts(const StatLine& from, StatLine& to) {
  to.Games = from.Games;
  to.GamesStarted = from.GamesStarted;
  to.Minutes = from.Minutes;
  to.FieldGoalsAttempted = from.FieldGoalsAttempted;
  to.FieldGoalsMade = from.FieldGoalsMade;
  to.ThreesAttempted = from.ThreesAttempted;
  to.ThreesMade = from.ThreesMade;
  to.FreeThrowsAttempted = from.FreeThrowsAttempted;
  to.FreeThrowsMade = from.FreeThrowsMade;
  to.Rebounds = from.Rebounds;
  to.OffensiveRebounds = from.OffensiveRebounds;
  to.Assists = from.Assists;
  to.Steals = from.Steals;
  to.Blocks = from.Blocks;
  to.Turnovers = from.Turnovers;
  to.PersonalFouls = from.PersonalFouls;
  to.Disqualifications = from.Disqualifications;
}

void CopyStatLine(const StatLine& from, StatLine& to, bool extras) {
  CopyCounts(from, to);
  to.Dunks = from.Dunks;
  if (extras) {
    to.Technicals = from.Technicals;
    to.GameMvps = from.GameMvps;
    to.Flagrant2Fouls = from.Flagrant2Fouls;
  }
}
}  // namespace game_box

namespace {

// The league folder, or "" when no league is open (a box is never written beside the program).
std::string LeagueFolderOf(const Session& s) { return s.league.LeagueFolder; }

}  // namespace

void BoxFileState::Note(std::string message) {
  if (Log.size() >= kLogLines) Log.erase(Log.begin(), Log.begin() + static_cast<std::ptrdiff_t>(Log.size() - kLogLines + 1));
  Log.push_back(std::move(message));
}

BoxSaveStamp CurrentBoxSaveStamp(const Session& s) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[40];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  const int edition = s.settings.EditionYear;
  const BuildDate build = ParseBuildDate(__DATE__).value_or(BuildDate{edition, 1, 1});
  BoxSaveStamp stamp;
  stamp.Date = date;
  stamp.ProgramVersion = std::to_string(edition) + " Edition " + std::to_string(build.Month) + "-" +
                         std::to_string(build.Day) + "-" + std::to_string(build.Year);
  return stamp;
}

namespace {

// The report's text into the box's lines; a report file shorter than 100 bytes leaves the lines
// as they were.
void FillBoxReportLines(GameBoxRecord& box, std::string_view reportText) {
  if (reportText.size() < 100) return;
  int count = 0;
  std::string utf8;
  for (std::string_view line : ReportLines(reportText)) {
    count = std::min(count + 1, GameBoxRecord::kTextLines);
    // A line whose field is plain ASCII (the usual report line) is its own UTF-8.
    if (AsciiUpTo(line, GameBoxRecord::kTextLineWidth)) {
      SetField(box.TextLines[Index(count)], line, GameBoxRecord::kTextLineWidth);
      continue;
    }
    utf8.clear();
    AppendCp1252AsUtf8(reinterpret_cast<const unsigned char*>(line.data()), line.size(), utf8);
    SetField(box.TextLines[Index(count)], utf8, GameBoxRecord::kTextLineWidth);
  }
  box.TextLineCount = static_cast<std::uint8_t>(count);
  // Lines past the report's are blank, not an earlier game's.
  for (int k = count + 1; k <= GameBoxRecord::kTextLines; ++k) box.TextLines[Index(k)].clear();
}

// The game's scoring log into the box, `logCount` entries.
void FillBoxScoringLog(GameBoxRecord& box, const Game& g, int logCount) {
  for (int k = 1; k <= logCount && At(k) < g.ScoringLog.size(); ++k) {
    const ScoringLogEntry& entry = g.ScoringLog[At(k)];
    ScoringEventRecord& out = box.ScoringLog[Index(k)];
    out.Scorer = entry.Scorer;
    out.Side = entry.Side;
    out.VisitorScore = entry.VisitorScore;
    out.HomeScore = entry.HomeScore;
    out.Period = entry.Period;
    out.Clock = entry.Clock;
    SetField(out.ShotKind, std::string_view(&entry.ShotLetter, 1), 1);
    out.Points = entry.Points;
  }
  // Entries past the count are empty, whatever game the record held before: a box file is a
  // function of its game alone.
  const int copied = std::clamp<int>(static_cast<int>(g.ScoringLog.size()) - 1, 0, logCount);
  for (int k = copied + 1; k <= GameBoxRecord::kScoringLogEntries; ++k) box.ScoringLog[Index(k)] = ScoringEventRecord{};
}


// The players' inactive flags.
void FillBoxInactiveFlags(const Session& s, GameBoxRecord& box, Narrow& n) {
  box.InactiveMarker = GameBoxRecord::kMarker;
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= kSlots; ++slot)
      box.InactiveFlags[Index(side)][Index(slot)] = n.U8(s.Rosters[At(side)].InactivePlayerFlags[At(slot)], "InactiveFlags");
}

// The sides' field goals by period.
void FillBoxPeriodShooting(const Game& g, GameBoxRecord& box) {
  box.PeriodShootingMarker = GameBoxRecord::kMarker;
  for (int side = 1; side <= kSides; ++side)
    for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p) {
      box.PeriodFieldGoalsAttempted[Index(side)][Index(p)] = g.Side(side).PeriodFieldGoalsAttempted[At(p)];
      box.PeriodFieldGoalsMade[Index(side)][Index(p)] = g.Side(side).PeriodFieldGoalsMade[At(p)];
    }
}

// The game's settings: the tip, the program's version, the coaches, the modes, the date saved,
// the game type, the court, the scoring log's count (returned) and the teams' abbreviations.
int FillBoxGameSettings(const Session& s, GameBoxRecord& box, const BoxSaveStamp& stamp, Narrow& n) {
  const Game& g = s.game;
  box.OpeningTipWinner = n.U8(g.OpeningTipWinner, "OpeningTipWinner");
  box.OpeningTipMarker = GameBoxRecord::kMarker;
  box.VersionMarker = GameBoxRecord::kMarker;
  SetField(box.ProgramVersion, stamp.ProgramVersion, 25);

  for (int side = 1; side <= kSides; ++side) SetField(box.CoachTypes[Index(side)], g.Side(side).CoachTypes, 1);
  box.InternetGame = g.LocalSide > 0 ? 1 : 0;
  box.SimToUsed = n.U8(g.SimToUsed, "SimToUsed");
  box.QuickPlayMode = n.U8(g.QuickPlayMode, "QuickPlayMode");
  SetField(box.SavedDateShort, stamp.Date, 15);

  box.GameType = GameTypeOf(s);
  box.FormatMark = GameBoxRecord::kFormatMark;
  box.NeutralCourtMarker = GameBoxRecord::kMarker;
  box.NeutralCourt = g.NeutralCourt ? 1 : 0;
  box.Reserved6669 = 0;
  box.InboundSpot = n.U8(g.InboundSpot, "InboundSpot");
  box.MoveUpPending = n.U8(g.MoveUpFlags[0], "MoveUpPending");
  box.TickerSequence = n.U8(g.TickerSequence, "TickerSequence");
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  const int logCount = std::clamp<int>(g.ScoringLogCount, 0, GameBoxRecord::kScoringLogEntries);
  box.ScoringLogCount = static_cast<std::int16_t>(logCount);
  for (int side = 1; side <= kSides; ++side) SetField(box.TeamAbbreviations[Index(side)], SideTeam(s, side).Abbreviation, 3);
  box.Overtime = g.Period > Rules(s).PeriodsPerGame ? 1 : 0;
  return logCount;
}

// The players' names and the scoring log.
void FillBoxNamesAndScoringLog(const Session& s, GameBoxRecord& box, int logCount) {
  const Game& g = s.game;
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= kSlots; ++slot)
      SetField(box.PlayerNames[Index(side)][Index(slot)], SidePlayer(s, side, slot).LastName, 15);
  FillBoxScoringLog(box, g, logCount);
}

// Each player's playing time and points by period (a time past the field's reach held at its
// top in the game too).
void FillBoxPeriodTallies(Game& g, GameBoxRecord& box, Narrow& n) {
  box.PeriodTallyMarker = GameBoxRecord::kMarker;
  for (int p = 1; p <= GameBoxRecord::kTallyPeriods; ++p)
    for (int side = 1; side <= kSides; ++side)
      for (int slot = 1; slot <= kSlots; ++slot) {
        GamePlayer& gp = g.Player(side, slot);
        // The field holds 16 bits, at most 32000 by the format: a longer time at one position
        // is stored as 32000 and the game keeps counting its own.
        box.PeriodPlayingTimes[Index(p)][Index(side)][Index(slot)] =
            static_cast<std::int16_t>(std::min<std::int32_t>(gp.PeriodPlayingTimes[At(p)], kMaxPeriodPlayingTime));
        box.PeriodPoints[Index(p)][Index(side)][Index(slot)] = n.U8(gp.PeriodPoints[At(p)], "PeriodPoints");
      }
}

// The sides' points of kinds, rebounds, halftime scores, coaching flags, records and team
// totals.
void FillBoxTeamLines(const Game& g, GameBoxRecord& box, Narrow& n) {
  for (int side = 1; side <= kSides; ++side) {
    const GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    box.FastBreakPaintMarker = GameBoxRecord::kMarker;
    box.FastBreakPaintPoints[i] = n.U8(gs.FastBreakPaintPoints, "FastBreakPaintPoints");
    box.ResetSecondChanceMarker = GameBoxRecord::kMarker;
    box.ResetSecondChancePoints[i] = n.U8(gs.ReboundPassOutPoints, "ResetSecondChancePoints");
    box.TeamRebounds[i] = n.U8(gs.TeamRebounds, "TeamRebounds");
    box.HalftimeScores[i] = n.U8(gs.HalftimeScores, "HalftimeScores");
    SetField(box.CoachTypeTexts[i], gs.CoachTypes, 1);
    box.AutoSubFoulTroubleFlags[i] = n.U8(gs.AutoSubFoulTroubleFlags, "AutoSubFoulTroubleFlags");
    box.AutoSubTiredFlags[i] = n.U8(gs.AutoSubTiredFlags, "AutoSubTiredFlags");
    box.UseRotationGridFlags[i] = n.U8(gs.UseRotationGridFlags, "UseRotationGridFlags");
    SetField(box.WinLossTexts[i], gs.WinLossTexts, 8);
    const StatLine& t = gs.TeamGameStatLines;
    box.TeamGameFGA[i] = n.U8(t.FieldGoalsAttempted, "TeamGameFGA");
    box.TeamGameFGM[i] = n.U8(t.FieldGoalsMade, "TeamGameFGM");
    box.TeamGame3PA[i] = n.U8(t.ThreesAttempted, "TeamGame3PA");
    box.TeamGame3PM[i] = n.U8(t.ThreesMade, "TeamGame3PM");
    box.TeamGameFTA[i] = n.U8(t.FreeThrowsAttempted, "TeamGameFTA");
    box.TeamGameFTM[i] = n.U8(t.FreeThrowsMade, "TeamGameFTM");
    box.TeamGameRebounds[i] = n.U8(t.Rebounds, "TeamGameRebounds");
    box.TeamGameAssists[i] = n.U8(t.Assists, "TeamGameAssists");
    box.TeamGameTurnovers[i] = n.U8(t.Turnovers, "TeamGameTurnovers");
    box.TeamGameSteals[i] = n.U8(t.Steals, "TeamGameSteals");
    box.TeamGameBlocks[i] = n.U8(t.Blocks, "TeamGameBlocks");
    box.TeamGameFouls[i] = n.U8(t.PersonalFouls, "TeamGameFouls");
  }
}

// The game's state as it ended: jump balls, notes, the clocks, the sides on the ball, the
// play's results and the lead changes.
void FillBoxGameState(const Game& g, GameBoxRecord& box, Narrow& n) {
  box.JumpBallWinner = n.U8(g.JumpBallWinner, "JumpBallWinner");
  SetField(box.InjuryNotes, g.InjuryNotes, 60);
  SetField(box.TechnicalNotes, g.TechnicalNotes, 60);
  SetField(box.EjectionNotes, g.EjectionNotes, 60);
  SetField(box.FlagrantFoulNotes, g.FlagrantFoulNotes, 60);
  box.PossessionArrow = n.U8(g.PossessionArrow, "PossessionArrow");
  for (int side = 1; side <= kSides; ++side)
    box.JumpBallPlayers[Index(side)] = n.U8(g.Side(side).JumpBallPlayers, "JumpBallPlayers");
  box.ScoringRunSide = n.U8(g.ScoringRunSide, "ScoringRunSide");
  box.ScoringRunPoints = n.U8(g.ScoringRunPoints, "ScoringRunPoints");
  for (int side = 1; side <= kSides; ++side) box.TeamFouls[Index(side)] = g.Side(side).TeamFouls;
  box.FinalPeriod = n.U8(g.Period, "FinalPeriod");
  box.GameClock = g.GameClock;
  box.ShotClock = g.ShotClock;
  box.OffenseSide = n.U8(g.OffenseSide, "OffenseSide");
  box.DefenseSide = n.U8(g.DefenseSide, "DefenseSide");
  box.PromptedSide = n.U8(g.PromptedSide, "PromptedSide");
  box.BallHandlerSlot = n.U8(g.Play.BallHandlerSlot, "BallHandlerSlot");
  SetField(box.PlayResult, g.ResultCode.view(), 20);
  SetField(box.PreviousPlayResult, g.PreviousResultCode.view(), 20);
  box.LeadChanges = n.U8(g.LeadChanges[0], "LeadChanges");
  box.TeamTurnoverMarker = GameBoxRecord::kMarker;
}

// The sides' fast-break and bench points, biggest leads and turnovers, and the players'
// injuries and suspensions.
void FillBoxBenchAndInjuries(const Session& s, GameBoxRecord& box, Narrow& n) {
  const Game& g = s.game;
  for (int side = 1; side <= kSides; ++side) {
    const GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    box.FastbreakPoints[i] = n.U8(gs.FastbreakPoints, "FastbreakPoints");
    box.BenchPoints[i] = n.U8(gs.BenchPoints, "BenchPoints");
    box.BiggestLeads[i] = gs.BiggestLeads;
    box.TeamTurnovers[i] = n.U8(gs.TeamTurnovers, "TeamTurnovers");
    for (int slot = 1; slot <= kSlots; ++slot) {
      box.InGameInjuries[i][Index(slot)] = n.U8(gs.Players[At(slot)].InGameInjuries, "InGameInjuries");
      box.SuspensionGames[i][Index(slot)] = SidePlayer(s, side, slot).SuspensionGames;
    }
  }
  box.SuspensionMarker = GameBoxRecord::kMarker;
}

// The defense's matchups and the offense's court cells.
void FillBoxCourtCells(const Game& g, GameBoxRecord& box, Narrow& n) {
  if (IsGameSide(g.DefenseSide))
    for (int p = 1; p <= kPositions; ++p)
      box.DefenseMatchups[Index(p)] = n.U8(g.Side(g.DefenseSide).CurrentMatchups[At(p)], "DefenseMatchups");
  for (int p = 1; p <= kPositions; ++p) {
    box.OffenseCellColumns[Index(p)] = n.U8(g.OffenseCellColumns[At(p)], "OffenseCellColumns");
    box.OffenseCellRows[Index(p)] = n.U8(g.OffenseCellRows[At(p)], "OffenseCellRows");
  }
}

// Each side's team, lineups, shot spots, scores and technicals, and its players' times, injury
// dates, minutes by position and game counts.
void FillBoxSides(const Session& s, GameBoxRecord& box, Narrow& n) {
  const Game& g = s.game;
  for (int side = 1; side <= kSides; ++side) {
    const GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    const int team = s.SideTeams[At(side)];
    const TeamRecord& teamRecord = SideTeam(s, side);
    box.TeamPossessions[i] = teamRecord.TurnoverPctBases[1];
    box.OpponentPossessions[i] = teamRecord.TurnoverPctBases[3];
    box.TimeoutsLeft[i] = n.U8(gs.TimeoutsLeft, "TimeoutsLeft");
    box.Teams[i] = n.I16(team, "Teams");
    box.ShortTeamNumbers[i] = team > 0 && team < 255 ? static_cast<std::uint8_t>(team) : 0;
    for (int p = 1; p <= kPositions; ++p) box.Lineups[i][Index(p)] = n.U8(gs.OnCourtLineups[At(p)], "Lineups");
    if (side == g.OffenseSide)
      for (int p = 1; p <= kPositions; ++p) {
        box.OffenseShotSpots[Index(p)] = 0;
        const int slot = gs.OnCourtLineups[At(p)];
        if (IsSlot(slot)) box.OffenseShotSpots[Index(p)] = gs.Players[At(slot)].ShotSpots;
      }
    box.FinalScores[i] = n.U8(gs.GameScores, "FinalScores");
    for (int p = 1; p <= GameBoxRecord::kPeriodSlots; ++p)
      box.PeriodScores[i][Index(p)] = n.U8(gs.PeriodScores[At(p)], "PeriodScores");
    box.TeamTechnicals[i] = n.U8(gs.TeamTechnicals, "TeamTechnicals");
    for (int slot = 1; slot <= kSlots; ++slot) {
      const GamePlayer& gp = gs.Players[At(slot)];
      const PlayerRecord& player = SidePlayer(s, side, slot);
      const std::size_t k = Index(slot);
      box.PlayingTimes[i][k] = gp.PlayingTimes;
      box.FatigueTimes[i][k] = gp.FatigueTimes;
      box.BenchTimes[i][k] = gp.BenchTimes;
      box.EjectedFlags[i][k] = n.U8(gp.EjectedFlags, "EjectedFlags");
      box.InjuryReturnMonths[i][k] = player.InjuryReturnMonth;
      box.InjuryReturnDays[i][k] = player.InjuryReturnDay;
      box.InactiveFlagsCopy[i][k] = n.U8(s.Rosters[At(side)].InactivePlayerFlags[At(slot)], "InactiveFlagsCopy");
      for (int p = 1; p <= kPositions; ++p)
        box.GameMinutesByPosition[Index(p)][i][k] = n.U8(player.GameMinutesByPosition[Index(p)], "GameMinutesByPosition");
      box.PlusMinus[i][k] = gp.PlusMinus;
      box.OnCourtAssists[i][k] = n.U8(gp.OnCourtAssists, "OnCourtAssists");
      box.DefensivePossessionCounts[i][k] = n.U8(gp.DefensivePossessionCounts, "DefensivePossessionCounts");
      box.OffensivePossessionCounts[i][k] = n.U8(gp.OffensivePossessionCounts, "OffensivePossessionCounts");
      box.DefensiveReboundChances[i][k] = n.U8(gp.DefensiveReboundChances, "DefensiveReboundChances");
      box.OffensiveReboundChances[i][k] = n.U8(gp.OffensiveReboundChances, "OffensiveReboundChances");
      box.FlagrantFouls[i][k] = player.FlagrantFouls[1];
    }
    for (int p = 1; p <= kPositions; ++p)
      box.StartingLineups[i][Index(p)] = n.U8(gs.StartingLineups[At(p)], "StartingLineups");
  }
}

// Each player's record number, game line (his minutes from his playing time), shot counts and
// counters; a current-game shot count out of reach of one game starts again.
void FillBoxPlayerLines(Session& s, GameBoxRecord& box, Narrow& n) {
  const Game& g = s.game;
  for (auto& ids : box.PlayerIds) ids.fill(0);
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= kSlots; ++slot) {
      PlayerRecord& player = SidePlayer(s, side, slot);
      const std::size_t i = Index(side), k = Index(slot);
      box.PlayerIds[i][k] = player.RecordNumber;
      StatLine& game = player.Stats[2];
      // Half a minute or more counts as a minute.
      game.Minutes = Saturate<std::int16_t>(WholeMinutes(g.Player(side, slot).PlayingTimes));
      if (game.Minutes > 0) game.Games = 1;
      CopyStatLine(game, box.PlayerStats[i][k], true);
      for (int kind = 0; kind < GameBoxRecord::kShotKinds; ++kind)
        box.ShotCounts[At(kind)][i][k] = n.U8(player.ShotCounts[1][At(kind)], "ShotCounts");
      // A current-game count out of reach of one game is a leftover: it starts again.
      for (int kind : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) {
        std::int16_t& count = player.ShotCounts[1][At(kind)];
        if (count > 100 || count < 0) count = 0;
      }
      for (std::size_t c = 0; c < box.PlayerGameCounters.size(); ++c)
        box.PlayerGameCounters[c][i][k] = player.SeasonBoxCounters[c][1];
      box.OpponentFieldGoalsAttempted[i][k] = n.U8(player.GameOpponentFga, "OpponentFieldGoalsAttempted");
      box.OpponentFieldGoalsMade[i][k] = n.U8(player.GameOpponentFgm, "OpponentFieldGoalsMade");
    }
  box.StatExtrasMarker = GameBoxRecord::kMarker;
}

// The sides' and the players' coaching settings.
void FillBoxCoaching(const Game& g, GameBoxRecord& box, Narrow& n) {
  for (int side = 1; side <= kSides; ++side) {
    const GameSide& gs = g.Side(side);
    const std::size_t i = Index(side);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const GamePlayer& gp = gs.Players[At(slot)];
      const std::size_t k = Index(slot);
      box.InsideCoverages[i][k] = n.U8(gp.InsideCoverages, "InsideCoverages");
      box.OutsideCoverages[i][k] = n.U8(gp.OutsideCoverages, "OutsideCoverages");
      box.ThreeCoverages[i][k] = n.U8(gp.ThreeCoverages, "ThreeCoverages");
      box.InsideDoubleTeams[i][k] = n.U8(gp.InsideDoubleTeams, "InsideDoubleTeams");
      box.OutsideDoubleTeams[i][k] = n.U8(gp.OutsideDoubleTeams, "OutsideDoubleTeams");
      box.ThreeDoubleTeams[i][k] = n.U8(gp.ThreeDoubleTeams, "ThreeDoubleTeams");
      box.PreferredPositionings[i][k] = n.U8(gp.PreferredPositionings, "PreferredPositionings");
      box.SafeDefenseFlags[i][k] = n.U8(gp.SafeDefenseFlags, "SafeDefenseFlags");
    }
    box.OffensePaces[i] = n.U8(gs.OffensePaces, "OffensePaces");
    box.DefenseTypes[i] = n.U8(gs.DefenseTypes, "DefenseTypes");
    box.InsidePlayerCounts[i] = n.U8(gs.InsidePlayerCounts, "InsidePlayerCounts");
    box.HelpDefenses[i] = n.U8(gs.HelpDefenses, "HelpDefenses");
    box.DefensePressures[i] = n.U8(gs.DefensePressures, "DefensePressures");
    box.OffenseCrashBoards[i] = n.U8(gs.OffenseCrashBoards, "OffenseCrashBoards");
    box.DefenseCrashBoards[i] = n.U8(gs.DefenseCrashBoards, "DefenseCrashBoards");
    box.LastShotFlags[i] = n.U8(gs.LastShotFlags, "LastShotFlags");
    box.QuickShotFlags[i] = n.U8(gs.QuickShotFlags, "QuickShotFlags");
    box.StealFoulFlags[i] = n.U8(gs.StealFoulFlags, "StealFoulFlags");
    box.NoFoulsFlags[i] = n.U8(gs.NoFoulsFlags, "NoFoulsFlags");
    box.TimeoutAfterScoreFlags[i] = n.U8(gs.TimeoutAfterScoreFlags, "TimeoutAfterScoreFlags");
    box.TimeoutAfterPossessionFlags[i] = n.U8(gs.TimeoutAfterPossessionFlags, "TimeoutAfterPossessionFlags");
    for (int p = 1; p <= kPositions; ++p)
      box.DefensiveMatchups[i][Index(p)] = n.U8(gs.DefensiveMatchups[At(p)], "DefensiveMatchups");
  }
}

// The sides' counts of play kinds, help, pressure, defense types and coverages.
void FillBoxUsageCounts(const Game& g, GameBoxRecord& box) {
  for (int side = 1; side <= kSides; ++side) {
    const GameSide& gs = g.Side(side);
    const auto sd = At(side);
    for (std::size_t kind = 0; kind < box.PlayKindCounts.size() && kind < gs.PlayKindCounts.size(); ++kind)
      box.PlayKindCounts[kind][sd] = gs.PlayKindCounts[kind];
    for (std::size_t k = 0; k < box.HelpUsageCounts.size() && k < gs.HelpUsageCounts.size(); ++k)
      box.HelpUsageCounts[k][sd] = gs.HelpUsageCounts[k];
    for (std::size_t k = 0; k < box.PressureUsageCounts.size() && k < gs.PressureUsageCounts.size(); ++k)
      box.PressureUsageCounts[k][sd] = gs.PressureUsageCounts[k];
    // The game counts defense types 0..3; the record's fifth setting has no count and keeps its bytes.
    for (std::size_t k = 0; k < box.DefenseTypeUsageCounts.size() && k < gs.DefenseTypeUsageCounts.size(); ++k)
      box.DefenseTypeUsageCounts[k][sd] = gs.DefenseTypeUsageCounts[k];
    for (std::size_t coverage = 1; coverage <= 6; ++coverage)
      for (std::size_t rating = 0; rating <= 10; ++rating)
        for (std::size_t type = 1; type <= 3; ++type)
          box.CoverageShotCounts[coverage - 1][rating][type - 1][sd] = gs.CoverageUsageCounts[coverage][rating][type];
  }
}

// The game's date and its place in the schedule and the playoffs.
void FillBoxDateAndSchedule(const Session& s, GameBoxRecord& box, const BoxSaveStamp& stamp, Narrow& n) {
  const Game& g = s.game;
  box.GameDay = n.U8(g.GameDay, "GameDay");
  box.SeasonMonth = n.U8(g.SeasonMonth, "SeasonMonth");
  box.GameMonth = n.U8(g.GameMonth, "GameMonth");
  box.TimesTied = n.U8(g.TimesTied, "TimesTied");
  box.GameYear = g.GameYear;
  SetField(box.SavedDate, stamp.Date, 20);
  box.Reserved845 = 0;
  SetField(box.GameState, g.GameState.view(), 20);
  SetField(box.GameMode, g.GameMode.view(), 1);
  box.ScheduleIndex = g.ScheduledGame ? n.I16(s.league.ScheduleIndex, "ScheduleIndex") : std::int16_t{0};
  box.ScheduledGame = YesNo(g.ScheduledGame);
  box.PlayoffGame = YesNo(g.PlayoffGame);
  if (g.PlayoffGame) {
    box.PlayoffSeries = n.U8(s.league.PlayoffSeries, "PlayoffSeries");
    box.PlayoffRound = n.U8(s.league.PlayoffRound, "PlayoffRound");
    box.PlayoffGameNumber = n.U8(s.league.PlayoffGameNumber, "PlayoffGameNumber");
    box.PlayoffBracket = n.U8(s.league.PlayoffBracket, "PlayoffBracket");
  } else {
    box.PlayoffSeries = box.PlayoffRound = box.PlayoffGameNumber = box.PlayoffBracket = 0;
  }
}

}  // namespace

void FillGameBox(Session& s, GameBoxRecord& box, std::string_view reportText, const BoxSaveStamp& stamp,
                 std::vector<std::string>& notes) {
  Game& g = s.game;
  Narrow n(notes);

  // The calendar month of the game.
  if (const int month = CalendarMonthOf(g.SeasonMonth); month > 0) g.GameMonth = static_cast<std::int16_t>(month);

  FillBoxReportLines(box, reportText);
  FillBoxInactiveFlags(s, box, n);
  FillBoxPeriodShooting(g, box);
  const int logCount = FillBoxGameSettings(s, box, stamp, n);
  FillBoxNamesAndScoringLog(s, box, logCount);
  FillBoxPeriodTallies(g, box, n);
  FillBoxTeamLines(g, box, n);
  FillBoxGameState(g, box, n);
  FillBoxBenchAndInjuries(s, box, n);
  FillBoxCourtCells(g, box, n);
  FillBoxSides(s, box, n);
  FillBoxPlayerLines(s, box, n);
  FillBoxCoaching(g, box, n);
  FillBoxUsageCounts(g, box);
  FillBoxDateAndSchedule(s, box, stamp, n);
}

BoxFileWrite BuildGameBoxFile(Session& s, std::string_view boxFileName, const BoxSaveStamp& stamp) {
  BoxFileWrite write;
  const std::string folder = LeagueFolderOf(s);
  if (folder.empty()) {
    write.Problem = "No league is open, so the box file \"" + std::string(boxFileName) + "\" was not written.";
    return write;
  }
  // The name comes from the game or the schedule: it must already be a plain name, or the
  // box would go to another file than the one asked for.
  write.Path = SafePathInFolder(folder, boxFileName);
  if (write.Path.empty() || PlainFileName(boxFileName) != Trim(boxFileName)) {
    write.Problem = "\"" + std::string(boxFileName) + "\" is not a plain file name, so the box file was not written.";
    write.Path.clear();
    return write;
  }
  std::string report, old;
  try {
    report = ReadWholeFile(ResolveInFolder(folder, kReportFile));
    old = ReadWholeFile(write.Path);
  } catch (const FileError& e) {
    write.Problem = e.what();
    write.Path.clear();
    return write;
  }

  std::vector<std::string> notes;
  FillGameBox(s, s.box.GameBox, report, stamp, notes);
  for (std::string& note : notes) s.box.Note(std::string(boxFileName) + ": " + note);
  write.Bytes = EncodeGameBox(s.box.GameBox);
  // Whatever the old file held after record 1 stays.
  if (old.size() > GameBoxRecord::kFileLength)
    write.Bytes.insert(write.Bytes.end(), old.begin() + static_cast<std::ptrdiff_t>(GameBoxRecord::kFileLength), old.end());
  return write;
}

BoxSaveResult SaveGameBox(Session& s) { return SaveGameBox(s, s.game.BoxFileName, CurrentBoxSaveStamp(s)); }

BoxSaveResult SaveGameBox(Session& s, std::string_view boxFileName, const BoxSaveStamp& stamp) {
  BoxSaveResult result;
  BoxFileWrite write = BuildGameBoxFile(s, boxFileName, stamp);
  result.Path = write.Path;
  if (!write.Problem.empty()) {
    result.Message = write.Problem;
  } else {
    try {
      SaveWholeFile(write.Path, write.Bytes);
      result.Saved = true;
    } catch (const FileError& e) {
      result.Message = std::string(e.what()) + "; the box file keeps its last save.";
    }
  }
  if (!result.Saved) s.box.Note(result.Message);
  return result;
}

BoxLoadResult LoadGameBox(Session& s, BoxLoadMode mode) { return LoadGameBox(s, s.game.BoxFileName, mode); }

BoxLoadResult LoadGameBox(Session& s, std::string_view boxFileName, BoxLoadMode mode) {
  BoxLoadResult result;
  const std::string folder = LeagueFolderOf(s);
  const std::filesystem::path path = folder.empty() ? std::filesystem::path() : SafePathInFolder(folder, boxFileName);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    result.Message = "The box file \"" + std::string(boxFileName) + "\" was not found.";
    return result;
  }
  std::string bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const FileError& e) {
    result.Message = e.what();
    return result;
  }
  // Copied first: the name may be the game's own `BoxFileName`, which a view load replaces.
  const std::string name(boxFileName);
  s.box.GameBox = DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  result.Message = ApplyGameBox(s, mode);
  result.Loaded = result.Message.empty();
  // Outside a game the box on screen is known by its name as well as its record: the film page
  // finds an older film through it.
  if (result.Loaded && mode != BoxLoadMode::Resume && mode != BoxLoadMode::Import && !s.game.GameSessionOpen)
    s.game.BoxFileName = name;
  return result;
}

}  // namespace zo