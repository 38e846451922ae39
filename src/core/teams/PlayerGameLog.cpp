/*
 * Builds a player's game-by-game log from the league's score table and the stored box files, then
 * sorts it, prints it as text or opens one of its games as a box view. The build reads the box of
 * each game that passes the team test and adds a row for each line on which the player has playing
 * time. A row keeps its index in the score table, which is how a box view finds the game again.
 * Sorting and printing work on the finished cells alone. A view opened during a game leaves a
 * shared box in the session until the view is ended.
 */
#include "teams/PlayerGameLog.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/Scores.h"
#include "season/BoxViewReport.h"
#include "season/GameBox.h"
#include "session/Session.h"
#include "teams/GridSort.h"

namespace zo {

namespace {

constexpr int kLastTeam = 720;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A number outside 0 to 720 becomes 0, for which `Abbreviation` gives an empty text.
int TeamOrNone(int team) { return team >= 0 && team <= kLastTeam ? team : 0; }

std::string Abbreviation(const Session& s, int team) {
  if (team < 1 || team > kLastTeam || At(team) >= s.league.TeamTable.size()) return "";
  return Trim(s.league.TeamTable[At(team)].Abbreviation);
}

// "  Nov 5", "P-Nov 5": the calendar month read in season order.
std::string DateCell(const ScheduleGameRecord& game, bool playoff) {
  // November, 11, becomes 15 and then 3, its place in a list that starts with September; August,
  // 8, becomes 12 and stays last.
  int month = game.Month + 4;
  if (month > 12) month -= 12;
  const std::string name = month >= 1 && month <= 12 ? Left(SeasonMonthNames()[At(month)], 3) : "";
  return std::string(playoff ? "P-" : "  ") + name + " " + std::to_string(game.Day);
}

GameLogCells HeaderCells(const Session& s, int team) {
  return {"", "  Date", Abbreviation(s, team), " Opp", " Pts", " Min", "FGM", " FGA", " F3M", "  F3A", " FTM",
          "  FTA", " Reb", "  Off", " Ast", "   To", "    St", "   Bk", "    Pf", "  Pts"};
}

GameLogRow LineRow(const Session& s, int r, const ScheduleGameRecord& game, const GameBoxRecord& box, int side) {
  const int opponent = 1 - side;
  GameLogRow row;
  // The index travels with the row, so the game can still be found after a sort has moved it.
  row.scoreIndex = r;
  GameLogCells& c = row.cells;
  c[0] = std::to_string(r);
  c[1] = DateCell(game, Trim(box.PlayoffGame) == "Y");
  c[2] = std::to_string(box.FinalScores[At(side)]);
  // The home side is the second: a visitor's line plays at the opponent's.
  c[3] = std::string(side == 0 ? "@" : "  ") + Left(Abbreviation(s, TeamOrNone(game.Teams[At(opponent)])), 3);
  c[4] = std::to_string(box.FinalScores[At(opponent)]);
  return row;
}

void FillStatCells(GameLogCells& c, const StatLine& l) {
  // The order must match the headings of columns 5 to 18 in `HeaderCells`; a value moved here
  // alone would stand under the wrong heading.
  const int values[] = {l.Minutes,   l.FieldGoalsMade,  l.FieldGoalsAttempted, l.ThreesMade,  l.ThreesAttempted,
                        l.FreeThrowsMade, l.FreeThrowsAttempted, l.Rebounds, l.OffensiveRebounds, l.Assists,
                        l.Turnovers, l.Steals,          l.Blocks,              l.PersonalFouls};
  for (int k = 0; k < 14; ++k) c[At(5 + k)] = std::to_string(values[k]);
  c[19] = std::to_string(l.Points());
}

// Right-aligned in `width`; a longer text keeps its last characters.
std::string RightIn(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace

bool ReadGameBoxFile(const Session& s, const std::string& boxFileName, GameBoxRecord& box) {
  return ReadGameBoxFile(s.league.LeagueFolder, boxFileName, box);
}

bool ReadGameBoxFile(const std::string& leagueFolder, std::string_view boxFileName, GameBoxRecord& box) {
  const std::string name = Trim(boxFileName);
  // Only a bare file name is accepted: one that `PlainFileName` would change is refused before a
  // path is built.
  if (leagueFolder.empty() || name.empty() || PlainFileName(name) != name) return false;
  const fs::path path = SafePathInFolder(leagueFolder, name);
  std::error_code ec;
  // With `ec` passed, a file system error comes back as false instead of an exception.
  if (path.empty() || !fs::is_regular_file(path, ec)) return false;
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, GameBoxRecord::kFileLength);
  } catch (const std::exception&) {
    return false;
  }
  // A box cut short holds no whole record: its lines would read as zeros.
  if (bytes.size() < GameBoxRecord::kFileLength) return false;
  // `box` is written only here, so after a false return it still holds what the caller had in it.
  box = DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

GameLog BuildGameLog(Session& s, const PlayerRecord& player, int team, int order, const GameLogFilter& filter) {
  GameLog log;
  log.header = HeaderCells(s, team);
  if (!s.league.LeagueFolder.empty()) {
    try {
      LoadScores(s.league);
    } catch (const std::exception&) {
      // The table as it stands.
    }
  }
  const int id = player.RecordNumber;
  // The heading is already set, so a player without a record number gets a log with headings and
  // no rows.
  if (id == 0) return log;
  League& L = s.league;
  // Entries start at 1, so the last usable index is the size less 1. An empty table gives -1 and
  // the loop does not run.
  const int count = std::min<int>(L.ScoresCount, static_cast<int>(L.ScoresTable.size()) - 1);
  GameBoxRecord box;
  for (int k = 1; k <= count; ++k) {
    // Order 0 runs from the last entry back: with 5 scores, k = 1 reads entry 5.
    const int r = order == 0 ? count + 1 - k : k;
    ScheduleGameRecord& game = L.ScoresTable[At(r)];
    // `game` refers to the session's own table, so team numbers out of range are set to 0 there
    // and not just for this log.
    for (auto& t : game.Teams) t = static_cast<std::int16_t>(TeamOrNone(t));
    // The team test comes before the box is read, which spares a file read for each game of other
    // teams. A `team` of 0 lets all games through.
    if (team > 0 && game.Teams[0] != team && game.Teams[1] != team) continue;
    if (!ReadGameBoxFile(s, game.BoxFileName, box)) continue;
    const bool playoff = Trim(box.PlayoffGame) == "Y";
    if (playoff ? !filter.playoffs : !filter.regularSeason) continue;
    for (int side = 0; side < 2; ++side) {
      if (team > 0 && game.Teams[At(side)] != team) continue;
      for (int slot = 0; slot < GameBoxRecord::kSlots; ++slot) {
        // A player listed without playing time gets no row.
        if (box.PlayerIds[At(side)][At(slot)] != id || box.PlayingTimes[At(side)][At(slot)] == 0) continue;
        GameLogRow row = LineRow(s, r, game, box, side);
        FillStatCells(row.cells, box.PlayerStats[At(side)][At(slot)]);
        log.rows.push_back(std::move(row));
      }
    }
  }
  return log;
}

void SortGameLog(GameLog& log, int column, bool descending) {
  // The row number and the date, columns 0 and 1, are not sortable; such a request leaves the
  // order as it is.
  if (column < 2 || column >= kGameLogColumns) return;
  // The stated return type hands out a reference; without it the lambda would copy the string on
  // each call.
  SortByCell(log.rows, [column](const GameLogRow& row) -> const std::string& { return row.cells[At(column)]; },
             descending);
}

std::vector<std::string> GameLogPrintout(const GameLog& log, const PlayerRecord& player, const std::string& clubLine) {
  std::vector<std::string> lines;
  if (log.rows.empty()) return lines;
  lines.push_back(std::string(14, ' ') + Trim(player.FirstName) + " " + Trim(player.LastName) + " - " + clubLine);
  auto line = [](const GameLogCells& cells) {
    std::string out;
    // Column 0 is left out. Cells lose their padding first, then the date gets 12 places and the
    // others 4, so a five-character text loses its first character.
    for (int c = 1; c < kGameLogColumns; ++c) out += RightIn(Trim(cells[At(c)]), c == 1 ? 12 : 4) + " ";
    return out;
  };
  lines.push_back(line(log.header));
  for (const GameLogRow& row : log.rows) lines.push_back(line(row.cells));
  return lines;
}

GameLogBoxView BuildGameLogBoxView(Session& s, int scoreIndex) {
  GameLogBoxView view;
  // The log may be older than the score table, so the index is checked against both the count and
  // the table's size.
  if (scoreIndex < 1 || scoreIndex > s.league.ScoresCount || At(scoreIndex) >= s.league.ScoresTable.size()) {
    view.message = "This game is no longer in the results.";
    return view;
  }
  const std::string name = RTrim(s.league.ScoresTable[At(scoreIndex)].BoxFileName);
  GameBoxRecord box;
  if (!ReadGameBoxFile(s, name, box)) {
    view.message = "The box score " + Trim(name) + " could not be read.";
    return view;
  }
  view.loaded = true;
  // During a game the scoring log belongs to the game being played: the box shows without it.
  const bool scoring = !s.game.GameSessionOpen && s.settings.SettingsRecord.BoxScoringPlays == 1;
  view.lines = BoxViewLines(box, scoring, s.league.RulesRecord.DisplayTenths != 0);
  // The box pages draw their tables, photos and teams from the session's box: outside a game
  // it becomes this one, as any box view's does. A game being played keeps its own record,
  // and the pages are given this one beside it until the view ends.
  if (!s.game.GameSessionOpen) {
    // `ApplyGameBox` receives only the session and a mode, so the box and its name are stored
    // before the call.
    s.box.GameBox = box;
    s.game.BoxFileName = name;
    ApplyGameBox(s, BoxLoadMode::LogView);
  } else {
    // The session gets its own copy, since the local `box` ends with this function.
    s.box.StoredBoxShown = std::make_shared<const GameBoxRecord>(box);
  }
  return view;
}

// Drops the session's hold on the stored box; with none held this changes nothing.
void EndGameLogBoxView(Session& s) { s.box.StoredBoxShown.reset(); }

}  // namespace zo
