/*
 * Rewrites the play-by-play buffer as a short account of the entered result.
 * `ManualEntryPlayByPlayText` clears the buffer, writes one main line chosen by the result's text,
 * then adds assist, block, rebound and foul lines from the play's variables. `Writer` appends the
 * lines, sets their colours and remembers the last one, which the rebound step recolours.
 */
#include "game/manualentry/ManualEntryPlayText.h"

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr std::size_t kLabelColumn = 13;

bool IsSide(int side) { return side == 1 || side == 2; }

struct Writer {
  Session& s;
  PlayByPlayBuffer& lines;
  int last = 0;  // the last line written

  // A new line; `side` 0 gives it no team colours.
  void Line(const std::string& text, int side) {
    const int line = lines.OpenLine(text);
    // A line number of 0 means there is no line to colour, and `last` keeps pointing at the
    // earlier one.
    if (line == 0) return;
    last = line;
    lines.LineSides[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(IsSide(side) ? side : 0);
  }
  std::string Name(int side, int slot) const {
    // An invalid side or slot gives an empty name, so the label stands alone instead of reading
    // outside the roster.
    if (!IsSide(side) || slot < 0 || slot >= kGameSlots) return {};
    const PlayerRecord& p = SidePlayer(s, side, slot);
    return Trim(p.FirstName) + " " + Trim(p.LastName);
  }
  std::string City(int side) const { return IsSide(side) ? Trim(SideTeam(s, side).City) : std::string(); }
  // The player's side and the colour side are separate because shot and free-throw lines name a
  // player but carry no team colours.
  void Labelled(std::string_view label, int playerSide, int slot, int colourSide) {
    Line(ManualEntryLabel(label) + Name(playerSide, slot), colourSide);
  }
};

}  // namespace

std::string ManualEntryLabel(std::string_view label) {
  if (label.size() >= kLabelColumn) return std::string(label);
  // "Steal: " has 7 characters and gets 6 spaces in front.
  return std::string(kLabelColumn - label.size(), ' ') + std::string(label);
}

void ManualEntryPlayByPlayText(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  PlayByPlayBuffer& lines = g.Lines;
  const std::string r = s.gameView().ManualEntryResultText();
  for (auto& text : lines.PlayByPlayLines) text.clear();
  lines.LineSides.fill(0);
  lines.PlayByPlayLineCount = 0;
  Writer w{s, lines};

  // The sides as the play began.
  const int offense = IsSide(play.PreviousOffenseSide) ? play.PreviousOffenseSide : g.OffenseSide;
  // The recorded play may already have given the ball to the other team, so the current sides
  // serve only when no valid previous side was kept.
  const int defense = IsSide(play.PreviousDefenseSide) ? play.PreviousDefenseSide : g.DefenseSide;
  const int handler = play.PlayBallHandler[0];
  const std::string upper = UCase(r);
  // Tip items carry the team's abbreviation, so they are built per game and put in capitals to
  // match `upper`.
  const auto tipItem = [&](int side) { return UCase(Trim(SideTeam(s, side).Abbreviation)) + " WINS TIP"; };

  if (upper == "TO-OFF FOUL") {
    w.Labelled("Off Foul: ", offense, handler, offense);
  } else if (upper == "TO" || upper == "TO-OB") {
    w.Labelled("Turnover: ", offense, handler, offense);
  } else if (upper == "TO-STEAL") {
    w.Labelled("Turnover: ", offense, handler, offense);
    w.Labelled("Steal: ", defense, play.StealerSlot, defense);
  } else if (upper == "TO-CLOCK") {
    w.Line(ManualEntryLabel("Shot Clock: ") + w.City(offense), 0);
  } else if (upper == "INJURY") {
    w.Labelled("Injury: ", play.InjuredPlayerSide, play.InjuredPlayerSlot, play.InjuredPlayerSide);
  } else if (upper == "TECHNICAL") {
    w.Labelled("Technical: ", play.TechnicalPlayerSide, play.TechnicalPlayerSlot, play.TechnicalPlayerSide);
    w.Line("  " + w.Name(g.OffenseSide, play.BallHandlerSlot) + " will shoot the technical", g.OffenseSide);
  } else if (upper == tipItem(1)) {
    w.Line(w.City(1) + " won the jump", 0);
  } else if (upper == tipItem(2)) {
    w.Line(w.City(2) + " won the jump", 0);
  } else if (upper == "FT-GOOD") {
    w.Labelled("FT Good: ", offense, play.BallHandlerSlot, 0);
  } else if (upper == "FT-MISSED") {
    w.Labelled("FT Missed: ", offense, play.BallHandlerSlot, 0);
  } else {
    // Shots and fouls use the result itself as label: "2-Good: " is padded by 5 spaces, while
    // "Fouled(Back): " with its 14 characters is shown whole.
    w.Labelled(r + ": ", offense, handler, 0);
  }

  if (r == "2-Good" || r == "2-Good +F" || r == "3-Good" || r == "3-Good +F") {
    // A made shot has no rebound, so a rebounder left in the play is dropped.
    play.RebounderSlot = 0;
    if (play.AssistedShot) w.Labelled("Assist: ", offense, play.AssisterSlot, offense);
  }
  if (play.ShotBlocked && play.BlockerSlot > 0) w.Labelled("Blocked: ", defense, play.BlockerSlot, defense);
  if (r == "2-Missed" || r == "3-Missed" || r == "FT-Missed") {
    // A missed technical free throw leaves the ball with the shooting side, so there is no rebound
    // to tell.
    if (play.KeepBallFreeThrows != 1) {
      if (IsSide(play.RebounderSide) && play.RebounderSlot > 0) {
        w.Labelled("Rebound: ", play.RebounderSide, play.RebounderSlot, play.RebounderSide);
      } else if (IsSide(play.RebounderSide) && g.ManualTeamRebound == 1) {
        // A rebound entered as "OB-Poss": the team's ball.
        w.Line(ManualEntryLabel("Rebound: ") + w.City(play.RebounderSide) + " ball", play.RebounderSide);
      }
      if (w.last > 0) lines.LineSides[static_cast<std::size_t>(w.last)] = play.RebounderSide;
    }
  }
  if (r.ends_with("led") || r.ends_with(" +F")) {
    w.Labelled("Foul: ", defense, play.FoulerSlot, defense);
    if (play.FlagrantFoulLevel > 0) w.Line("       Flagrant " + CStr(static_cast<int>(play.FlagrantFoulLevel)), defense);
  }
}

}  // namespace zo
