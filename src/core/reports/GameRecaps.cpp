/*
 * Builds the team and game choices for a recap, checks the file name typed for it, and makes and
 * saves the recap's lines. The game list gives a box file name with each entry; the boxes
 * themselves reach BuildRecapLines already read, in the order they are to appear. That function
 * takes each game's leaders and remaining box text from RecapLeaderLines and RecapBoxLines, and
 * WriteRecapFile saves such lines. RecapNameProblem has to pass a name before RecapFilePath makes
 * a path of it.
 */
#include "reports/GameRecaps.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/HtmlText.h"

namespace zo {

namespace {

const std::string kRule(132, '_');

std::string City(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return {};
  return Trim(league.TeamTable[static_cast<std::size_t>(team)].City);
}

// September to December become 1 to 4 and January to August 5 to 12, so October (10) gives 2 and
// March (3) gives 7. A month of 0 comes out as -8, which is why the caller tests the range before
// it indexes the names.
int SeasonMonth(int month) { return month >= 1 && month <= 8 ? month + 4 : month - 8; }

std::string StoredLine(const GameBoxRecord& box, int n) {
  return FixedText(box.TextLines[static_cast<std::size_t>(n - 1)], GameBoxRecord::kTextLineWidth);
}

// A blocks or steals leader is worth a line from three on: the count is the text's last two
// characters.
bool WorthALine(const std::string& leader) { return Val(Right(leader, 2)) >= 3; }

}  // namespace

RecapTeamList BuildRecapTeamList(const std::vector<TeamRecord>& teams) {
  std::vector<int> order;
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(teams.size()) - 1);
  for (int t = 1; t <= last; ++t)
    if (teams[static_cast<std::size_t>(t)].InLeague == 1) order.push_back(t);
  auto city = [&](int t) { return FixedText(teams[static_cast<std::size_t>(t)].City, 20); };
  // Only a strictly greater city is exchanged, yet equal cities can still change places: slots B,
  // B, A become A, B, B with the two Bs reversed. Another sort could list such teams in another
  // order.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i; j < order.size(); ++j)
      if (city(order[i]) > city(order[j])) std::swap(order[i], order[j]);
  RecapTeamList list;
  list.teams.push_back(0);
  list.captions.push_back("All Teams");
  for (int t : order) {
    list.teams.push_back(t);
    list.captions.push_back(RTrim(teams[static_cast<std::size_t>(t)].City));
  }
  return list;
}

std::uint8_t StoredRecapTeamIndex(int position) {
  return position >= 0 && position <= 255 ? static_cast<std::uint8_t>(position) : 0;
}

std::vector<RecapGame> BuildRecapGameList(const League& league, int team) {
  // With team 0 a game still needs one side in 1..720; a game whose two sides both lie outside is
  // left out.
  auto listed = [team](int t) { return team == 0 ? t >= 1 && t <= kLeagueTeamSlots : t == team; };
  std::vector<RecapGame> games;
  const auto& months = SeasonMonthNames();
  const int last = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int k = last; k >= 1; --k) {
    const ScheduleGameRecord& g = league.ScoresTable[static_cast<std::size_t>(k)];
    if (!listed(g.Teams[0]) && !listed(g.Teams[1])) continue;
    const int season = SeasonMonth(g.Month);
    const std::string month = season >= 1 && season <= 12 ? months[static_cast<std::size_t>(season)] : std::string();
    // Two blanks before the day and the last two characters kept turn 5 into " 5" and leave 15 as
    // it is.
    std::string text = month + " " + Right("  " + std::to_string(g.Day), 2) + " " + City(league, g.Teams[0]) + " " +
                       std::to_string(g.Scores[0]) + " " + City(league, g.Teams[1]) + " " + std::to_string(g.Scores[1]);
    games.push_back({std::move(text), Trim(g.BoxFileName)});
  }
  return games;
}

std::string DefaultRecapName(std::string_view leagueName, int year, int month, int day) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
  return "Recap-" + Trim(leagueName) + " " + date;
}

std::string RecapNameProblem(std::string_view typed) {
  // The length is taken before trimming: "a " is refused, while " a " passes with its three
  // characters. Three blanks pass here and are refused as an empty name below.
  if (Len(typed) < 3) return kRecapNoName;
  const std::string name = Trim(typed);
  if (name.empty()) return kRecapNoName;
  if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos || PlainFileName(name) != name)
    return kRecapPlainName;
  return {};
}

std::filesystem::path RecapFilePath(const League& league, std::string_view typed, bool html) {
  return ResolveInFolder(league.LeagueFolder, Trim(typed) + (html ? ".htm" : ".txt"));
}

std::vector<std::string> RecapLeaderLines(const GameBoxRecord& box, const League& league) {
  const ScheduleGameRecord* found = nullptr;
  const int last = std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1);
  for (int k = 1; k <= last; ++k) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(k)];
    if (g.Teams[0] == box.Teams[0] && g.Teams[1] == box.Teams[1] && g.Day == box.GameDay &&
        g.Month == box.GameMonth && g.Scores[0] == box.FinalScores[0] && g.Scores[1] == box.FinalScores[1])
      found = &g;
  }
  if (!found) return {};
  std::vector<std::string> lines{"  Scoring: " + Trim(found->PointsLeader), " Rebounds: " + Trim(found->ReboundsLeader),
                                 "  Assists: " + Trim(found->AssistsLeader)};
  if (const std::string b = Trim(found->BlocksLeader); WorthALine(b)) lines.push_back("   Blocks: " + b);
  if (const std::string s = Trim(found->StealsLeader); WorthALine(s)) lines.push_back("   Steals: " + s);
  return lines;
}

std::vector<std::string> RecapBoxLines(const GameBoxRecord& box) {
  std::vector<std::string> lines;
  for (int n = 6; n <= GameBoxRecord::kTextLines; ++n) {
    if (n <= 64 && Left(Trim(box.TextLines[static_cast<std::size_t>(n)]), 12) == "Lead Changes") continue;
    lines.push_back(StoredLine(box, n));
    if (UCase(Trim(lines.back())).starts_with("GAME MVP")) break;
  }
  return lines;
}

std::vector<std::string> BuildRecapLines(const std::vector<GameBoxRecord>& boxes, const League& league,
                                         const RecapOptions& options) {
  std::vector<std::string> out;
  // Stored text is escaped in the HTML form only; the page's own tags go straight to the output,
  // or they would be escaped too.
  auto text = [&](std::string_view line) { out.push_back(options.html ? HtmlText(line) : std::string(line)); };
  if (options.html)
    for (const char* tag : {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"})
      out.push_back(tag);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const GameBoxRecord& box = boxes[i];
    // Only the first game gets a rule above it; the rule that closes a game serves as the upper
    // one of the next.
    if (i == 0) {
      out.push_back("");
      out.push_back(kRule);
    }
    for (int n = 1; n <= 5; ++n) text(StoredLine(box, n));
    out.push_back("");
    if (options.leaders) {
      const std::vector<std::string> leaders = RecapLeaderLines(box, league);
      for (const std::string& l : leaders) text(l);
      if (!leaders.empty() && options.box) out.push_back("");
    }
    if (options.box)
      for (const std::string& l : RecapBoxLines(box)) text(l);
    out.push_back(kRule);
    out.push_back("");
  }
  if (options.html) {
    out.push_back("</BODY>");
    out.push_back("</HTML>");
  }
  return out;
}

void WriteRecapFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  SaveWholeFile(path, ReportFileBytes(lines));
}

bool RecapFileInUse(const std::filesystem::path& path) {
  std::error_code ec;
  // On failure file_size gives the largest value, which would pass as not empty, so the error code
  // is tested last. Neither call throws for a file system error.
  return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec;
}

}  // namespace zo
