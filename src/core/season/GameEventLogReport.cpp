#include "season/GameEventLogReport.h"

#include <algorithm>
#include <string_view>

#include "session/Session.h"
#include "data/NumText.h"
#include "engine/PlayRunner.h"

namespace zo {

namespace {

constexpr std::size_t kRuleWidth = 79;

std::string CityOf(const Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (team < 0 || static_cast<std::size_t>(team) >= s.league.TeamTable.size()) return {};
  return RTrim(s.league.TeamTable[static_cast<std::size_t>(team)].City);
}

std::string MonthOf(const Session& s, int month) {
  const auto& names = s.league.Phrases.MonthNames;
  return month >= 1 && static_cast<std::size_t>(month) < names.size() ? names[static_cast<std::size_t>(month)] : "";
}

// The words the log shows for the codes cut short when they were stored.
std::string_view DisplayWord(std::string_view code) {
  if (code == "FORCED") return "Time";
  if (code == "JUMPBA") return "Jump";
  if (code == "SHOTCL") return "Clock";
  if (code == "DELAY") return "Delay";
  if (code == "2XPF") return "Double PF";
  return {};
}

std::string UpperFirst(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

std::vector<std::string> GameEventLogLines(Session& s) {
  Game& g = s.game;
  std::vector<std::string> lines;
  lines.push_back(" " + CityOf(s, 1) + Str(g.Side(1).GameScores) + " " + CityOf(s, 2) + Str(g.Side(2).GameScores) +
                  "     " + MonthOf(s, g.SeasonMonth) + Str(g.GameDay));
  const int count = std::clamp<int>(g.GameEventCount, 0, static_cast<int>(g.GameEventLog.size()) - 1);
  for (int e = 1; e <= count; ++e) {
    GameEventRecord& row = g.GameEventLog[static_cast<std::size_t>(e)];
    if (e > 1 && row.Period != g.GameEventLog[static_cast<std::size_t>(e - 1)].Period)
      lines.emplace_back(kRuleWidth, '-');
    if (const std::string_view word = DisplayWord(RTrim(row.EventCode)); !word.empty())
      row.EventCode = Left(word, static_cast<long long>(kEventCodeWidth));
    std::string line = Str(row.Period) + "  ";
    for (const auto& [text, width] : {std::pair{&row.ClockText, kEventClockTextWidth},
                                      std::pair{&row.ScoreText, kEventScoreTextWidth},
                                      std::pair{&row.TeamAbbreviation, kEventTeamWidth},
                                      std::pair{&row.PlayerName, kEventPlayerNameWidth}})
      line += FixedText(*text, width) + " ";
    line += UpperFirst(FixedText(row.PlayKind, kEventPlayKindWidth)) + " ";
    line += FixedText(row.EventCode, kEventCodeWidth) + " ";
    line += FixedText(row.Detail, kEventDetailWidth);
    lines.push_back(std::move(line));
  }
  return lines;
}

ReportWriteResult WriteGameEventLog(Session& s) {
  const std::vector<std::string> lines = GameEventLogLines(s);
  s.game.ReportKind = "PLAY-BY-PLAY";
  return WriteGameReport(s, lines, "play-by-play");
}

}  // namespace zo
