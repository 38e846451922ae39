/*
 * Turns the numbers of the current play into the star-play pop-up and keeps the shooter's streak
 * counters. Rebounds and assists share one routine, which reads counts that already hold this
 * play's credit; the points routine reads a game line that still lacks the basket, so it adds the
 * basket itself. Both leave their result in `StarPlayer` and `StarPlayerText` of the play. The
 * streak update touches neither and works from the result code and the ball handler.
 */
#include "engine/StarPlays.h"

#include <algorithm>

#include "data/NumText.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

using resolution::PlayerSlot;
using resolution::ThisGame;


void AppendNumber(std::string& text, long long n) { text += std::to_string(n); }

// Fills the pop-up with `count` and its word for the player, unless this play already has one.
void AnnounceMilestone(Session& s, int side, int slot, bool rebounds) {
  PlayState& play = s.game.Play;
  if (play.StarPlayer[0] != 0) return;
  if (side < 1 || side > 2 || slot < 1 || slot > 30) return;
  const StatLine& line = ThisGame(SidePlayer(s, side, slot));
  const int count = rebounds ? line.Rebounds : line.Assists;
  // The count must land exactly on a multiple of five: 10 and 15 pass, 11 stays silent.
  if (count < 10 || count > 50 || count % 5 != 0) return;
  play.StarPlayer = {static_cast<std::int16_t>(slot), static_cast<std::int16_t>(side)};
  std::string& text = play.StarPlayerText;
  text.clear();
  const int points = line.Points();
  // Only the first milestone brings in the other numbers: 12 points, 10 rebounds and 11 assists
  // give "12 Points, 10 Rebounds, 11 Assists", while 15 rebounds are told alone.
  if (count == 10 && points >= 10) {
    AppendNumber(text, points);
    text += " Points, ";
  }
  AppendNumber(text, count);
  text += rebounds ? " Rebounds" : " Assists";
  if (count == 10) {
    const int other = rebounds ? line.Assists : line.Rebounds;
    if (other >= 10) {
      text += ", ";
      AppendNumber(text, other);
      text += rebounds ? " Assists" : " Rebounds";
    }
  }
}

}  // namespace

void BuildPlayerGameLine(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int slot = PlayerSlot(play.BallHandlerSlot);
  if (slot == 0) return;
  const StatLine& line = ThisGame(SidePlayer(s, g.OffenseSide, slot));
  const bool three = g.ResultCode.starts_with("G3");
  const int before = line.Points();
  const int after = before + (three ? 3 : 2);
  int milestone = 0;
  // Finds the highest mark this basket reaches or passes: from 29 a three makes 32 and hits 30,
  // but from 30 a two makes 32 and hits nothing. The mark itself is never shown; the text gives
  // the real total.
  for (int m = 30 - 10 * play.FirstHalfPlay; m <= 110; m += 10)
    if (before < m && m <= after) milestone = m;
  if (milestone == 0) return;

  play.StarPlayer = {static_cast<std::int16_t>(slot), static_cast<std::int16_t>(g.OffenseSide)};
  std::string& text = play.StarPlayerText;
  text.clear();
  AppendNumber(text, after);
  text += " Points";
  if (line.Assists >= 10) {
    text += ", ";
    AppendNumber(text, line.Assists);
    text += " Assists";
  }
  if (line.Rebounds >= 10) {
    text += ", ";
    AppendNumber(text, line.Rebounds);
    text += " Rebounds";
  }
  // The shooting line, this basket included.
  std::string shooting = "  FG: ";
  // One make and one attempt are added for this basket, and `t` does the same for a three; free
  // throws stand as recorded.
  AppendNumber(shooting, line.FieldGoalsMade + 1);
  shooting += "-";
  AppendNumber(shooting, line.FieldGoalsAttempted + 1);
  const int t = three ? 1 : 0;
  if (line.ThreesAttempted + t >= 1) {
    shooting += "  3PT: ";
    AppendNumber(shooting, line.ThreesMade + t);
    shooting += "-";
    AppendNumber(shooting, line.ThreesAttempted + t);
  }
  if (line.FreeThrowsAttempted > 0) {
    shooting += "  FT: ";
    AppendNumber(shooting, line.FreeThrowsMade);
    shooting += "-";
    AppendNumber(shooting, line.FreeThrowsAttempted);
  }
  text += '\r';
  text += TrimView(shooting);
}

void AnnounceReboundMilestone(Session& s) {
  const PlayState& play = s.game.Play;
  AnnounceMilestone(s, play.RebounderSide, play.RebounderSlot, true);
}

void AnnounceAssistMilestone(Session& s) {
  AnnounceMilestone(s, s.game.OffenseSide, s.game.Play.AssisterSlot, false);
}

void UpdateShootingStreak(Session& s) {
  Game& g = s.game;
  g.CurrentSlot = g.Play.BallHandlerSlot;
  const int slot = PlayerSlot(g.Play.BallHandlerSlot);
  if (slot == 0) return;
  PlayerRecord& shooter = SidePlayer(s, g.OffenseSide, slot);
  std::int16_t& season = shooter.FieldGoalStreak;
  std::int16_t& game = g.Player(g.OffenseSide, slot).ShootingStreaks;
  // The sign of the season run decides for both counters: a make after a season run of -3 sets
  // both to 1, whatever the game run was.
  if (g.ResultCode.IsOneOf({"G", "GF", "G3", "G3F"})) {
    if (season >= 0) {
      season = Saturate<std::int16_t>(season + 1);
      game = Saturate<std::int16_t>(game + 1);
    } else {
      season = 1;
      game = 1;
    }
  } else if (g.ResultCode == "M" || g.ResultCode == "M3") {
    if (season > 0) {
      season = -1;
      game = -1;
    } else {
      season = Saturate<std::int16_t>(season - 1);
      game = Saturate<std::int16_t>(game - 1);
    }
  }
  shooter.LongFieldGoalStreak = std::max(shooter.LongFieldGoalStreak, season);
}

}  // namespace zo
