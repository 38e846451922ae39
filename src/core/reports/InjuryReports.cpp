// The injury reports: who is injured or suspended now, and the season's injury history.
#include <cstddef>

#include "session/Session.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

constexpr std::string_view kInjuryHistoryFile = "ZoInjuryHistory";
constexpr std::size_t kInjuryHistoryFields = 6;
// The history grows by one line an injury; a file far larger than any season is damage.
constexpr std::uint64_t kInjuryHistoryMaxBytes = 16u << 20;

bool IsLeagueTeam(const League& league, int team) {
  return league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1;
}

// The start of a player's line: position right-aligned in 2, first and last name.
// False when his position has no abbreviation to look up.
bool PrintPlayer(ReportWriter& out, const League& league, const PlayerRecord& p) {
  if (p.PrimaryPosition > 5) return false;
  out.Print(RightAligned(league.PositionAbbreviations[p.PrimaryPosition], 2));
  out.Print(" ").Print(Trim(p.FirstName)).Print(" ").Print(Trim(p.LastName));
  return true;
}

// One injured player's line; false when a month or injury number lies outside its table,
// which ends the listing with what was written so far.
bool PrintInjured(ReportWriter& out, const League& league, const PlayerRecord& p, const std::string& abbreviation) {
  if (!PrintPlayer(out, league, p)) return false;
  out.Tab(40).Print(abbreviation);
  if (p.InjuryReturnMonth > 12) return false;
  out.Tab(45).Print(SeasonMonthNames()[p.InjuryReturnMonth]).Print(Str(p.InjuryReturnDay));
  if (p.InjuryReturnUncertain == 1) out.Print("?");
  if (p.InjuryType >= kInjuryCodeCount) return false;
  if (p.InjuryType != 0) out.Tab(60).Print(InjuryNames()[p.InjuryType]);
  out.EndLine();
  return true;
}

bool PrintSuspended(ReportWriter& out, const League& league, const PlayerRecord& p, const std::string& abbreviation) {
  if (!PrintPlayer(out, league, p)) return false;
  out.Tab(30).Print(abbreviation).Tab(35).Print("Suspended ").Print(CStr(p.SuspensionGames));
  out.Print(p.SuspensionGames == 1 ? " Game" : " Games").EndLine().EndLine();
  return true;
}

// Writes one line for each player of a league team's roster who belongs to the team and is
// `listed`; false once a line cannot be written.
template <class Listed, class WriteLine>
bool ListPlayers(ReportWriter& out, const League& league, const TeamRosterLoader& loadTeam, Listed listed,
                 WriteLine writeLine) {
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    if (!IsLeagueTeam(league, t)) continue;
    const RosterBlock& block = loadTeam(t);
    const std::string& abbreviation = league.TeamTable[static_cast<std::size_t>(t)].Abbreviation;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != t || !listed(p)) continue;
      if (!writeLine(out, league, p, abbreviation)) return false;
    }
  }
  return true;
}

}  // namespace

TextReport CurrentInjuriesReport(const League& league, const TeamRosterLoader& loadTeam) {
  ReportWriter out;
  out.Print(RTrim(league.RulesRecord.LeagueName)).Print(" Injuries").EndLine().EndLine();
  // A line that cannot be written ends the listing with what was written so far.
  if (ListPlayers(out, league, loadTeam, [](const PlayerRecord& p) { return p.InjuryReturnMonth != 0; }, PrintInjured)) {
    out.EndLine();
    ListPlayers(out, league, loadTeam, [](const PlayerRecord& p) { return p.SuspensionGames != 0; }, PrintSuspended);
  }
  return {SplitReportText(out.Take()), kInjuriesReportKind};
}

TeamRosterLoader LoadIntoFirstBlock(Session& session) {
  return [&session](int team) -> const RosterBlock& {
    LoadTeam(session, 1, team);
    return session.Rosters[1];
  };
}

TextReport CurrentInjuries(Session& session) { return CurrentInjuriesReport(session.league, LoadIntoFirstBlock(session)); }

TextReport InjuryHistory(const League& league) {
  ReportWriter out;
  out.Print(RTrim(league.RulesRecord.LeagueName)).Print(" Injury History").EndLine().EndLine();
  out.Print("Injury Date").Tab(14).Print("Team").Tab(19).Print("Pos").Tab(23).Print("Player");
  out.Tab(50).Print("Return Date").Tab(63).Print("Injury").EndLine();
  // A league that has had no injury yet may have no history file: nothing is listed, and
  // nothing is created.
  const std::vector<std::string> fields = ParseLineValues(
      ReadWholeFile(LeagueFolderFile(league.LeagueFolder, kInjuryHistoryFile), kInjuryHistoryMaxBytes));
  static constexpr int kColumns[kInjuryHistoryFields] = {1, 14, 19, 23, 50, 63};
  // A last injury of fewer than six fields is listed with what it has.
  for (std::size_t first = 0; first < fields.size(); first += kInjuryHistoryFields) {
    for (std::size_t k = 0; k < kInjuryHistoryFields && first + k < fields.size(); ++k)
      out.Tab(kColumns[k]).Print(fields[first + k]);
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kInjuriesReportKind};
}

}  // namespace zo
