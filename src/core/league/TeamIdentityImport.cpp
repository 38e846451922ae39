/*
 * Copies nicknames, abbreviations, colours and logo names from another league's team file onto the
 * active league's teams of the same city. The source records stay in a local table, and the edits
 * happen in the callback given to ChangeTeamsInOneCommit. An error text from that call makes the
 * whole result unsaved.
 */
#include "league/TeamIdentityImport.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/TeamMods.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::string IdentityImportQuestion(const std::string& sourceFolder) { return "Import from " + sourceFolder; }

IdentityImportResult ImportTeamIdentity(Session& s, const std::filesystem::path& sourceFolder,
                                        const CommitOptions& options) {
  namespace fs = std::filesystem;
  IdentityImportResult r;
  const std::string noFile = "No team file in " + sourceFolder.string() + "!";
  const fs::path teamsFile = ResolveInFolder(sourceFolder, kTeamFile);
  std::error_code ec;
  // A missing file counts as size 0 and so gets the same answer as an empty one.
  const auto size = fs::is_regular_file(teamsFile, ec) ? fs::file_size(teamsFile, ec) : 0;
  if (ec || size == 0) {
    r.message = noFile;
    return r;
  }
  // The other league's teams stay in a table of their own: the session's tables are this league's.
  std::vector<TeamRecord> source;
  try {
    // Rounded up so that a partial last record counts: two and a half record lengths give 3,
    // capped at kLeagueTeamSlots.
    const long long records =
        std::min<long long>(kLeagueTeamSlots, static_cast<long long>((size + TeamRecord::kFileLength - 1) / TeamRecord::kFileLength));
    source = ReadRecords<TeamRecord>(teamsFile, TeamRecord::kFileLength, 0.0, records);
  } catch (const std::exception& e) {
    r.message = noFile + "\n\n" + e.what();
    return r;
  }
  std::vector<std::string> names;
  names.reserve(source.size());
  for (const TeamRecord& t : source) names.push_back(Trim(t.City));

  // Slots without a city are left out, since they would match source records whose city is blank
  // too.
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (!Trim(s.league.TeamTable[At(t)].City).empty()) teams.push_back(t);
  r.message = ChangeTeamsInOneCommit(s, teams, options, [&](int, TeamRecord& team, GamePlanRecord&) {
    const std::string name = Trim(team.City);
    const TeamRecord* last = nullptr;
    // There is no early exit, so the last namesake wins.
    for (std::size_t i = 0; i < source.size(); ++i)
      if (names[i] == name) last = &source[i];
    if (!last) return;
    ++r.matched;
    team.Nickname = last->Nickname;
    team.Abbreviation = last->Abbreviation;
    team.BackColor = last->BackColor;
    team.ForeColor = last->ForeColor;
    team.AwayBackColor = last->AwayBackColor;
    team.AwayForeColor = last->AwayForeColor;
    team.AccentColor = last->AccentColor;
    team.LogoFile = last->LogoFile;
  });
  // The callback has already counted matches by now, so the count is cleared when the save fails.
  if (!r.message.empty()) {
    r.matched = 0;
    return r;
  }
  r.saved = true;
  return r;
}

}  // namespace zo
