#pragma once
// The first phase of an engine play: the per-play facts every later phase reads (who guards
// the ball handler, the era averages of the ten on court, usage levels, schedule strength,
// how many players each side may still use, the ball handler's court position), the
// offense's pre-play passing decisions, the play-kind corrections the situation forces, and
// the reset of the previous play's markers. Runs on every engine play, also on an internet
// client (whose play then stops).
namespace zo {

struct Session;
struct GameSide;
struct LineupEraMeans;
struct PlayerRecord;
struct RulesRecord;

void PreparePlayRun(Session& s);

// The usage-over level 0..3 of a player against his real season: by games (with `base` +
// the rules' games thresholds, in percent), then by minutes (his game minutes included),
// then the minutes-per-game exemption. `base` is 100, or 0 for a ball handler in the
// playoff mode. A player without real games or minutes gets no level from that test.
// The means over the side's players on court of their seasons' era figures (an empty
// position left out), and their store into the side's era fields.
LineupEraMeans LineupEraMeansOf(const Session& s, int side);
void StoreEraMeans(GameSide& gs, const LineupEraMeans& m);

int PlayUsageLevel(const PlayerRecord& player, int playingTimeTenths, int base, const RulesRecord& rules);

}  // namespace zo
