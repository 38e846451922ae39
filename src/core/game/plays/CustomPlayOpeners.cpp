/*
 * Answers two questions about the set plays of the custom panel: whether the clocks still leave
 * time for one, and what the panel for picking its player shows. Both answers start from a fixed
 * table with one row per opener, which holds the texts, the highlighted shot kind and the clock
 * limits. The panel is built from the live play state and the player records, and the session is
 * only read, so a panel goes stale once the play moves on.
 */
#include "game/plays/CustomPlayOpeners.h"

#include <array>

#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

// Clock limits are in tenths of a second, so 10 means 1.0 s. The game clock limit is inclusive,
// the shot clock limit exclusive.
struct OpenerRow {
  std::string_view caption;
  std::string_view keyword;
  std::string_view heading;
  int ownKind;          // the shot kind written in capitals (0 none)
  int gameClockTenths;  // the game clock must show at least this much
  int shotClockTenths;  // with a timeout left, the shot clock must show more than this
};

// The enum value is the index, unchecked, so the rows must keep the order of CustomOpener and a
// new opener needs a row here.
const OpenerRow& Row(CustomOpener opener) {
  static const std::array<OpenerRow, 6> rows = {{
      {"Drive", "DRIVE", " Select a player to drive ", 0, 0, 10},
      {"Go To", "GOTO", " Select a go to player ", 0, 10, 10},
      {"In", "INSIDE", " Select an inside shooter ", 1, 10, 10},
      {"Out", "OUTSIDE", " Select an outside shooter ", 2, 10, 10},
      {"Three", "THREE", " Select a three point shooter ", 3, 10, 10},
      {"P'n'R", "PICK-ROLL", " Select a pick and roll partner for ", 0, 20, 20},
  }};
  return rows[static_cast<std::size_t>(opener)];
}

std::string OpenMark(int level) {
  switch (level) {
    case 1: return "*";
    case 2: return "**";
    case 3: return "***";
    default: return "-";
  }
}

// A player of kind 1 reads "INSIDE" on the In panel and "Inside" on the others. Kinds outside 1 to
// 3 give no word, so an ownKind of 0 never matches.
std::string KindWord(int kind, int ownKind) {
  static const std::array<std::string_view, 4> words = {"", "Inside", "Outside", "Three"};
  if (kind < 1 || kind > 3) return "";
  return kind == ownKind ? UCase(words[static_cast<std::size_t>(kind)]) : std::string(words[static_cast<std::size_t>(kind)]);
}

double RatingFor(CustomOpener opener, const PlayerRecord& p) {
  switch (opener) {
    case CustomOpener::Drive: return p.DriveRating;
    // Scaled down by ten: an OffenseRating of 85 is shown as 8.5.
    case CustomOpener::GoTo: return p.OffenseRating / 10.0;
    case CustomOpener::Inside: return p.InsideRating;
    case CustomOpener::Outside: return p.OutsideRating;
    case CustomOpener::Three: return p.ThreeRating;
    case CustomOpener::PickAndRoll: break;
  }
  return 0;
}

}  // namespace

std::string_view CustomOpenerCaption(CustomOpener opener) { return Row(opener).caption; }
std::string_view CustomOpenerKeyword(CustomOpener opener) { return Row(opener).keyword; }

bool CustomOpenerTimeAllows(const Session& s, CustomOpener opener) {
  const Game& g = s.game;
  const OpenerRow& row = Row(opener);
  const int off = g.OffenseSide == 2 ? 2 : 1;
  // Without a timeout, or without a shot clock in the rules, this test drops out. Otherwise a shot
  // clock of 10 is too short for Drive and 11 is enough.
  const bool shotClockShort =
      g.Side(off).TimeoutsLeft > 0 && Rules(s).ShotClockSeconds > 0 && g.ShotClock <= row.shotClockTenths;
  return !shotClockShort && g.GameClock >= row.gameClockTenths;
}

std::string CustomRatingText(double rating) { return rating > 10 ? std::string("10+") : Str(rating); }

CustomPlayerPanel BuildCustomOpenerPanel(const Session& s, CustomOpener opener, bool boxBallShown) {
  const Game& g = s.game;
  const PlayState& play = g.Play;
  const OpenerRow& row = Row(opener);
  const int off = g.OffenseSide == 2 ? 2 : 1;
  const bool pickAndRoll = opener == CustomOpener::PickAndRoll;
  CustomPlayerPanel panel;
  panel.heading = row.heading;
  if (pickAndRoll) {
    // A handler slot outside the roster falls back to 0, which keeps the lookup in range.
    const int handler = play.BallHandlerSlot >= 0 && play.BallHandlerSlot < kGameSlots ? play.BallHandlerSlot : 0;
    panel.heading += Trim(SidePlayer(s, off, handler).LastName) + " ";
  }
  // Positions count from 1, so index 0 of the panel's arrays stays untouched.
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, off, p);
    const PlayerRecord& player = SidePlayer(s, off, slot);
    const int kind = g.Player(off, slot).ShotKinds;
    std::string caption = s.league.PositionAbbreviations[static_cast<std::size_t>(p)] + "  " +
                          OpenMark(play.OpenLevels[static_cast<std::size_t>(p)]) + KindWord(kind, row.ownKind) +
                          "  " + Trim(player.FirstName) + " " + Trim(player.LastName);
    if (!pickAndRoll) caption += CustomRatingText(RatingFor(opener, player));
    panel.captions[static_cast<std::size_t>(p)] = caption;
    if (pickAndRoll) panel.disable[static_cast<std::size_t>(p)] = p == play.BallHandlerPosition || kind == 3;
  }
  panel.disable[6] = pickAndRoll;
  panel.forceBoxShown = true;
  if (opener == CustomOpener::Inside) {
    const int position = play.BallHandlerPosition;
    // The range test comes first because position is used to look up the court slot.
    const bool handlerInside =
        position >= 1 && position <= 5 && g.Player(off, OnCourt(s, off, position)).ShotKinds == 1;
    panel.lobBoxShown = position != 0 && play.BallHandlerSlot != 0 && !handlerInside && boxBallShown;
  }
  return panel;
}

}  // namespace zo
