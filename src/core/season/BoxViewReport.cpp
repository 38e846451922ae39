/*
 * Rebuilds the printed report of a played game from its box file. The builder rejects a blank
 * name, loads the box into the session's shared `GameBox` and passes that record to
 * `BoxViewLines`, which only reads it. Viewing therefore replaces the box record the session held
 * before.
 */
#include "season/BoxViewReport.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"
#include "engine/ClockText.h"
#include "engine/GameClock.h"
#include "season/GameBox.h"
#include "data/GameBoxRecord.h"

namespace zo {

std::vector<std::string> BoxViewLines(const GameBoxRecord& box, bool scoringPlays, bool displayTenths) {
  std::vector<std::string> lines;
  // The count comes from the file, so it is held to the lines the record can store.
  const int textLines = std::min<int>(box.TextLineCount, GameBoxRecord::kTextLines);
  for (int k = 0; k < textLines; ++k) lines.push_back(RTrim(box.TextLines[static_cast<std::size_t>(k)]));

  // A box written before the scoring log existed has no marker: it has no summary.
  const int count = box.ScoringLogMarker == GameBoxRecord::kMarker
                        ? std::clamp<int>(box.ScoringLogCount, 0, GameBoxRecord::kScoringLogEntries)
                        : 0;
  if (!scoringPlays || count == 0) return lines;
  // Stored padded to three characters: a two-letter abbreviation aligns as in the game's own summary.
  const std::string visitor = Trim(Left(box.TeamAbbreviations[0], 3));
  const std::string home = Trim(Left(box.TeamAbbreviations[1], 3));
  lines.push_back(ScoringSummaryHeader(visitor, home));
  for (int k = 0; k < count; ++k) {
    const ScoringEventRecord& e = box.ScoringLog[static_cast<std::size_t>(k)];
    const int side = e.Side == 2 ? 2 : 1;
    // A side other than 2 counts as the visitor and the scorer is held to a real slot, so both
    // indexes below stay inside `PlayerNames` whatever the file holds.
    const int slot = std::clamp<int>(e.Scorer, 1, GameBoxRecord::kSlots);
    const std::string name = Trim(box.PlayerNames[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(slot - 1)]);
    const char letter = e.ShotKind.empty() ? ' ' : e.ShotKind.front();
    lines.push_back(ScoringSummaryLine(e.Period, GameClockText(e.Clock, displayTenths), e.VisitorScore, e.HomeScore,
                                       side == 1 ? visitor : home, name, e.Points, letter));
  }
  return lines;
}

BoxViewReport BuildBoxViewReport(Session& session, std::string_view boxFileName) {
  BoxViewReport report;
  // Only trailing blanks are dropped from the name that is loaded; the full trim below just tests
  // for a blank name.
  const std::string name = RTrim(boxFileName);
  if (Trim(name).empty()) {
    report.Message = "This game has no box score.";
    return report;
  }
  const BoxLoadResult loaded = LoadGameBox(session, name, BoxLoadMode::ViewOnly);
  if (!loaded.Loaded) {
    report.Message = loaded.Message.empty() ? "The box score " + name + " could not be read." : loaded.Message;
    return report;
  }
  report.Loaded = true;
  report.Lines = BoxViewLines(session.box.GameBox, session.settings.SettingsRecord.BoxScoringPlays == 1,
                              session.league.RulesRecord.DisplayTenths != 0);
  return report;
}

}  // namespace zo
