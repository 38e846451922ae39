/*
 * Builds a small two-team league out of the current one and switches the session to it. The
 * refusals and questions come first and change nothing; then the ranking is filtered by conference
 * into copied player and team records, which are written to a staging folder and moved into place.
 * The split division ties the steps together, since it decides the conference of players and
 * coaches alike. An existing folder that the user wants to keep skips the building and goes
 * straight to the opening step.
 */
#include "league/AllStarFolder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/DataFolders.h"
#include "data/GridTable.h"
#include "data/League.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/RulesRecord.h"
#include "data/Scores.h"
#include "data/Ticker.h"
#include "league/LeagueFolderMove.h"
#include "reports/league/LeagueRankings.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

// A path ending in a separator has an empty filename, and its parent is the folder itself: "/a/b/"
// becomes "/a/b". The test of the folder's name further down needs this form.
fs::path WithoutTrailingSeparator(const std::string& folder) {
  fs::path p(folder);
  if (!p.has_filename()) p = p.parent_path();
  return p;
}

// 1 East, 2 West, 0 for a number that is no league team.
int ConferenceOf(const League& league, int team, int split) {
  // The range is tested before the number is used as an index, so any number read from a player or
  // the grid may be passed in.
  if (team < 1 || team > kLeagueTeamSlots) return 0;
  if (league.TeamTable[static_cast<std::size_t>(team)].InLeague != 1) return 0;
  // With a split of 3, divisions 1 and 2 are East and 3 and up are West.
  return league.Structure.TeamDivisions[static_cast<std::size_t>(team)] < split ? 1 : 2;
}

TeamRecord AllStarTeam(const League& league, int conference) {
  TeamRecord t;
  const bool east = conference == 1;
  t.InLeague = 1;
  t.City = t.Nickname = east ? "East" : "West";
  t.Abbreviation = east ? "E" : "W";
  // The season year is taken from the league's team 1 for both teams.
  t.SeasonYear = league.TeamTable[1].SeasonYear;
  t.ForeColor = east ? kAllStarEastColor : kAllStarWestColor;
  t.BackColor = kAllStarBackColor;
  return t;
}

void OpenAllStarFolder(Session& session, AllStarFolderResult& r) {
  const LeagueSwitchResult opened = OpenRecentLeague(session, r.Folder);
  // A failed opening leaves Opened false, but Written may already be true: the files then exist
  // although the league was not switched.
  if (!opened.switched) {
    r.Message = "The All-Star folder " + r.Folder + " could not be opened: " + opened.message;
    return;
  }
  r.Message = opened.message;
  // A problem with loading the teams is added on a line of its own below any message of the
  // switch, and the folder still counts as opened.
  if (std::string teams = LoadLeagueTeams(session); !teams.empty())
    r.Message += (r.Message.empty() ? "" : "\n") + teams;
  r.Opened = true;
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
}

}  // namespace

int AllStarSplitDivision(const LeagueStructure& structure) {
  int inUse = 0;
  for (int d = 1; d <= kDivisions; ++d) inUse += structure.DivisionInUse[static_cast<std::size_t>(d)] != 0;
  int passed = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (structure.DivisionInUse[static_cast<std::size_t>(d)] == 0) continue;
    ++passed;
    // With divisions 1, 2, 5 and 6 in use, the third one counted gives 6 > 4, so 5 is returned.
    // With 1, 2 and 3 in use, division 2 gives 4 > 3, so the middle one of an odd number goes to
    // the West.
    if (2 * passed > inUse) return d;
  }
  return 0;
}

AllStarFolderResult CreateAllStarFolder(Session& session, const GridTable& teamGrid,
                                        const std::function<bool(const std::string&)>& ask) {
  AllStarFolderResult r;
  League& league = session.league;
  if (league.RulesRecord.PlayoffMode == 1) {
    r.Message = kAllStarRegularSeasonOnlyMessage;
    return r;
  }
  const fs::path leagueFolder = WithoutTrailingSeparator(league.LeagueFolder);
  std::error_code ec;
  const fs::path scores = ResolveInFolder(leagueFolder, kScoresFile);
  // A missing results file counts as length 0 and so is refused like one that is too short.
  const auto scoresLength = fs::is_regular_file(scores, ec) ? fs::file_size(scores, ec) : 0;
  if (ec || scoresLength < 20) {
    r.Message = kAllStarNoGamesMessage;
    return r;
  }
  if (std::string_view(leagueFolder.filename().string()).ends_with("All-Star")) {
    r.Message = kAllStarAlreadyMessage;
    return r;
  }
  int divisions = 0;
  for (int d = 1; d <= kDivisions; ++d) divisions += league.Structure.DivisionInUse[static_cast<std::size_t>(d)] != 0;
  // Two divisions are the least that fill both halves: the first one counted gives 2 > 2, which is
  // false, so it stays in the East and the split falls on the second.
  if (divisions < 2) {
    r.Message = kAllStarTwoDivisionsMessage;
    return r;
  }
  // A No returns with an empty message and both result flags false.
  if (!ask(kAllStarCreateQuestion)) return r;

  const fs::path folder = leagueFolder / kAllStarFolderName;
  const fs::path staging = leagueFolder / ("." + std::string(kAllStarFolderName) + ".new~");
  r.Folder = FolderText(folder);
  if (fs::exists(folder, ec) && !ask(kAllStarOverwriteQuestion)) {
    OpenAllStarFolder(session, r);
    return r;
  }

  try {
    const int split = AllStarSplitDivision(league.Structure);
    // Must come before the candidates are used, since their player numbers are indexes into this
    // database.
    LoadPlayerDatabase(league);
    const AllStarResult ranked = RankAllStars(league, {.ComputeOnly = true, .QuietReport = true});

    // Element 0 is a filler, so that the conference number 1 or 2 serves as the index.
    std::array<TeamRecord, 3> teams{TeamRecord{}, AllStarTeam(league, 1), AllStarTeam(league, 2)};
    std::vector<PlayerRecord> players;
    for (int conference = 1; conference <= 2; ++conference) {
      int rosterCount = 0;
      for (int position = 1; position <= 5; ++position) {
        int taken = 0;
        for (const AwardCandidate& c : ranked.AllStarCandidates[static_cast<std::size_t>(position)]) {
          // Only players of this conference count towards the three, so the walk goes on past
          // those of the other half. A position with too few candidates simply adds fewer players.
          if (taken == kAllStarsPerPosition) break;
          if (c.player < 1 || c.player >= static_cast<int>(league.PlayerDatabase.size())) continue;
          // A copy: the new team and record numbers below must not reach the league's own
          // database.
          PlayerRecord p = league.PlayerDatabase[static_cast<std::size_t>(c.player)];
          if (ConferenceOf(league, p.TeamNumber, split) != conference) continue;
          ++taken;
          ++rosterCount;
          p.TeamNumber = static_cast<std::int16_t>(conference);
          // Numbers run on through both teams and match the order in the player file, so this has
          // to be taken before the push. If the East has 15 players, the first West player is
          // record 16 but stands in the first place of his team's roster.
          p.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
          teams[static_cast<std::size_t>(conference)].Roster[static_cast<std::size_t>(rosterCount - 1)] = p.RecordNumber;
          players.push_back(std::move(p));
        }
      }
      (conference == 1 ? r.EastPlayers : r.WestPlayers) = rosterCount;
    }

    // The coaches: the first team of each half in the front page's standings order.
    GridTable order = teamGrid;
    order.SortNumeric(2, true);
    for (int conference = 1; conference <= 2; ++conference)
      for (int row = 1; row < order.Rows(); ++row) {
        // The rows are in descending order, so the first team of the right conference is that
        // half's best. Text that gives no league team number yields conference 0 and is passed
        // over.
        const int team = static_cast<int>(Val(order.Text(row, 0)));
        if (ConferenceOf(league, team, split) != conference) continue;
        teams[static_cast<std::size_t>(conference)].CoachName = league.TeamTable[static_cast<std::size_t>(team)].CoachName;
        break;
      }

    RulesRecord rules = league.RulesRecord;
    rules.DivisionNames.fill("");
    rules.DivisionNames[0] = "All-Stars";
    const std::vector<std::uint8_t> rulesRecord = EncodeRecord(rules);

    // Built beside its place, hidden, and moved into it: an earlier All-Star folder keeps none
    // of its league's files (a played game's schedule beside the emptied results would be
    // judged damaged). Its rules file keeps its second record.
    std::string rulesBytes;
    if (const fs::path old = ResolveInFolder(folder, kRulesFile); fs::is_regular_file(old, ec))
      rulesBytes = ReadWholeFile(old);
    if (rulesBytes.size() < kRulesRecordLength) rulesBytes.resize(kRulesRecordLength, '\0');
    // Only the first record is cleared and replaced; bytes after it are kept. The clearing leaves
    // zeros, not old rules, behind an encoded record shorter than the full length.
    std::fill(rulesBytes.begin(), rulesBytes.begin() + static_cast<std::ptrdiff_t>(kRulesRecordLength), '\0');
    std::copy(rulesRecord.begin(),
              rulesRecord.begin() + static_cast<std::ptrdiff_t>(std::min(rulesRecord.size(), kRulesRecordLength)),
              rulesBytes.begin());
    // Both records, as every rules save writes them (a file of one is a cut one): a new folder's
    // calendar takes its defaults at its first load.
    if (rulesBytes.size() == kRulesRecordLength) {
      const std::vector<std::uint8_t> calendar = EncodeRecord(RulesCalendarRecord{});
      rulesBytes.append(calendar.begin(), calendar.end());
    }
    const std::vector<std::uint8_t> playerBytes = EncodeRecords(players, PlayerRecord::kFileLength);
    const std::vector<std::uint8_t> teamBytes =
        EncodeRecords(std::vector<TeamRecord>{teams[1], teams[2]}, TeamRecord::kFileLength);
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(staging);
    fs::create_directories(staging);
    SaveWholeFile(staging / std::string(kPlayerFile), playerBytes);
    SaveWholeFile(staging / std::string(kTeamFile), teamBytes);
    for (const char* empty : {kScoresFile, kTickerFile, kPlayoffFile}) SaveWholeFile(staging / empty, std::string_view());
    SaveWholeFile(staging / kRulesFile, rulesBytes);
    // All files are complete in staging by now, so an error in an earlier step leaves an existing
    // All-Star folder as it was.
    MoveLeagueIntoPlace(staging, folder);
    r.Written = true;
  } catch (const std::exception& e) {
    // The error-code form is used so that a failed cleanup does not throw out of the handler and
    // hide the first error.
    fs::remove_all(staging, ec);
    r.Message = "The All-Star folder " + r.Folder + " could not be written: " + e.what();
    r.Kind = MessageKind::Failure;
    return r;
  }
  OpenAllStarFolder(session, r);
  return r;
}

}  // namespace zo
