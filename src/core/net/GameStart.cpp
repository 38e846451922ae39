/*
 * Builds the messages that open a networked game from the host's session, and checks and unpacks
 * them into the client's. Each sender turns session tables into records, makes a payload image of
 * them and frames it, and its receiver reads the same records back by index. ChooseOpponentSide
 * has to run before the host sends, because GameDataOf copies the sides it sets. On the client
 * ReceiveGameData has to run first: it stores the two team numbers that tell the team and plan
 * receivers which table entries to overwrite. ReloadOwnTeams later undoes those overwrites from
 * the league folder.
 */
#include "net/GameStart.h"

#include <algorithm>

#include "data/NumText.h"
#include "engine/GameInit.h"
#include "net/HeadToHead.h"
#include "net/Records.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo::net {

namespace {

constexpr int kLastTeam = 720;
// A minute counts 600 clock units, so the limit is 12000, which also fits the 16-bit game clock of
// the session.
constexpr int kLongestPeriod = 20 * 600;  // the rules allow up to 20 minutes a period

// The result is dereferenced without a null check, so a name passed here must be one that
// FindFrameKind knows.
const FrameKind& Kind(std::string_view name) { return *FindFrameKind(name); }

// Sides and slots count from 1, the arrays from 0: side 1 slot 1 gives 0, side 2 slot 1 gives 30
// and side 2 slot 30 gives 59, the last of 60.
std::size_t SlotIndex(int side, int slot) { return static_cast<std::size_t>((side - 1) * 30 + slot - 1); }
// Nothing is subtracted here, so side 1 position 1 lands at 7 and side 2 position 5 at 17, the
// last of 18 bytes.
std::size_t PositionIndex(int side, int position) { return static_cast<std::size_t>(6 * side + position); }

int TeamOfSide(const Session& s, int side) { return s.SideTeams[static_cast<std::size_t>(side)]; }
bool TeamInTable(int team) { return team >= 1 && team <= kLastTeam; }

}  // namespace

bool KnownGameState(std::string_view state) {
  static constexpr std::array<std::string_view, 16> kStates = {
      "JUMPBALL",        "JUMPBALL-1",      "JUMPBALL-2",      "OFFENSE",          "DEFENSE",
      "DEFENSE-CALL",    "OFFREB",          "FASTBREAK",       "FREETHROW-WAIT",   "FREETHROW-SHOOT",
      "TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "DEADBALL-OFFENSE", "DEADBALL-DEFENSE", "QUARTER-OFFENSE",
      "QUARTER-DEFENSE"};
  // The match is exact and an empty state is not found, so callers trim padding and deal with a
  // blank state themselves.
  return std::find(kStates.begin(), kStates.end(), state) != kStates.end();
}

// ---- the host ----

GameDataMessage GameDataOf(const Session& s) {
  const Game& g = s.game;
  GameDataMessage m;
  // The message holds the teams at 0 and 1, while the session holds them at 1 and 2;
  // ReceiveGameData shifts them back.
  m.SideTeams = {static_cast<std::int16_t>(TeamOfSide(s, 1)), static_cast<std::int16_t>(TeamOfSide(s, 2))};
  m.RemoteClientSide = static_cast<std::uint8_t>(g.RemoteClientSide);
  m.RemoteHostSide = static_cast<std::uint8_t>(g.RemoteHostSide);
  m.SeasonMonth = static_cast<std::uint8_t>(g.SeasonMonth);
  m.GameMonth = static_cast<std::uint8_t>(g.GameMonth);
  m.GameDay = static_cast<std::uint8_t>(g.GameDay);
  m.GameYear = g.GameYear;
  m.PromptedSide = static_cast<std::uint8_t>(g.PromptedSide);
  m.GameState = g.GameState.str();
  m.Period = 1;
  // A 12-minute period gives 7200. The running clock in the session is not read.
  m.GameClock = s.league.RulesRecord.MinutesPerPeriod * 600;
  m.ShotClock = g.ShotClock;
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    for (int slot = 1; slot <= 30; ++slot) {
      m.PlayingStretches[SlotIndex(side, slot)] = g.Player(side, slot).PlayingStretches;
      m.RestLengths[SlotIndex(side, slot)] = g.Player(side, slot).RestLengths;
    }
    for (int p = 1; p <= 5; ++p) {
      const auto at = static_cast<std::size_t>(p);
      m.DefensiveMatchups[PositionIndex(side, p)] = static_cast<std::uint8_t>(gs.DefensiveMatchups[at]);
      m.StartingLineups[PositionIndex(side, p)] = static_cast<std::uint8_t>(gs.StartingLineups[at]);
      m.OnCourtLineups[PositionIndex(side, p)] = static_cast<std::uint8_t>(gs.OnCourtLineups[at]);
    }
    m.TimeoutsLeft[static_cast<std::size_t>(side)] = static_cast<std::uint8_t>(gs.TimeoutsLeft);
  }
  m.FoulOutLimit = s.league.RulesRecord.FoulOutLimit;
  m.ThreePointShot = s.league.RulesRecord.ThreePointShot;
  return m;
}

std::string GameDataFrame(const Session& s) {
  const FrameKind& kind = Kind("GAMEDATA");
  return BuildFrame(kind, PayloadImage(kind, GameDataOf(s)));
}

std::string TeamGameDataFrame(const Session& s) {
  const FrameKind& kind = Kind("TEAMGAMEDATA");
  std::vector<TeamRecord> teams;
  for (int side = 1; side <= 2; ++side) {
    const int team = TeamOfSide(s, side);
    // A side whose team is outside the table still contributes a blank record, so side 2 stays at
    // record 1, where the receiver looks for it.
    teams.push_back(TeamInTable(team) ? s.league.TeamTable[static_cast<std::size_t>(team)] : TeamRecord{});
  }
  return BuildFrame(kind, PayloadImage(kind, teams));
}

std::string PlayerGameDataFrame(const Session& s) {
  const FrameKind& kind = Kind("PLAYERGAMEDATA");
  std::vector<PlayerRecord> players;
  players.reserve(60);
  // The push order, side 1 slots 1 to 30 and then side 2, has to agree with SlotIndex, which the
  // receiver uses as the record number.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) players.push_back(s.Rosters[static_cast<std::size_t>(side)][slot]);
  return BuildFrame(kind, PayloadImage(kind, players));
}

std::string TeamCoachDataFrame(const Session& s) {
  const FrameKind& kind = Kind("TEAMCOACHDATA");
  std::vector<GamePlanRecord> plans;
  for (int side = 1; side <= 2; ++side) {
    const int team = TeamOfSide(s, side);
    plans.push_back(TeamInTable(team) ? s.league.GamePlans[static_cast<std::size_t>(team)] : GamePlanRecord{});
  }
  return BuildFrame(kind, PayloadImage(kind, plans));
}

bool SendGameStart(const Session& s, HeadToHead& link) {
  // The && chain stops at the first failed send, so no later message goes out on a session that
  // HeadToHead::Send has already ended.
  return link.Send(GameDataFrame(s)) && link.Send(TeamGameDataFrame(s)) && link.Send(PlayerGameDataFrame(s)) &&
         link.Send(TeamCoachDataFrame(s));
}

std::string OpponentButtonCaption(const Session& s, int side) {
  const int team = TeamOfSide(s, side);
  // City is trimmed of trailing padding; a team outside the table leaves the caption with no city
  // after it.
  const std::string city = TeamInTable(team) ? RTrim(s.league.TeamTable[static_cast<std::size_t>(team)].City) : "";
  return "Opponent coach " + city;
}

void ChooseOpponentSide(Session& s, int side) {
  Game& g = s.game;
  g.RemoteClientSide = static_cast<std::int16_t>(side);
  // Choosing side 1 for the opponent gives the host side 2, and the reverse. LocalSide follows the
  // host because this runs on the host's copy; the client sets its own to the other side.
  g.RemoteHostSide = static_cast<std::int16_t>(side == 1 ? 2 : 1);
  g.LocalSide = g.RemoteHostSide;
  g.PromptedSide = 2;
  // The game stops for the opponent's decisions as for a coach at this screen.
  g.Side(side).CoachTypes = "H";
}

// ---- the client ----

bool ValidGameData(std::string_view payload) {
  // Works on a decoded copy and touches no session, so a refused payload leaves the game as it
  // was. ReceiveGameData repeats none of these checks and relies on them for its indexes and
  // narrowing casts.
  const GameDataMessage m = PayloadRecord<GameDataMessage>(Kind("GAMEDATA"), payload);
  const int visitor = m.SideTeams[0];
  const int home = m.SideTeams[1];
  if (!TeamInTable(visitor) || !TeamInTable(home) || visitor == home) return false;
  if (m.RemoteClientSide != 1 && m.RemoteClientSide != 2) return false;
  // With sides limited to 1 and 2, 3 minus one side is the other: client 1 needs host 2.
  if (m.RemoteHostSide != 3 - m.RemoteClientSide) return false;
  if (m.PromptedSide != 1 && m.PromptedSide != 2) return false;
  // Before the opening tip the state is still blank.
  const std::string state = RTrim(m.GameState);
  if (!state.empty() && !KnownGameState(state)) return false;
  if (m.Period < 1 || m.Period > 10) return false;
  if (m.GameClock < 0 || m.GameClock > kLongestPeriod) return false;
  if (m.ShotClock < 0 || m.ShotClock > kLongestPeriod) return false;
  if (m.SeasonMonth > 12 || m.GameMonth > 12 || m.GameDay > 31) return false;
  // These counts travel as 32 bits but are stored in 16, so a value such as 40000 would change
  // sign when cast.
  const auto fitsI16 = [](std::int32_t v) { return v >= 0 && v <= 32767; };
  if (!std::all_of(m.PlayingStretches.begin(), m.PlayingStretches.end(), fitsI16)) return false;
  if (!std::all_of(m.RestLengths.begin(), m.RestLengths.end(), fitsI16)) return false;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const std::size_t at = PositionIndex(side, p);
      // Zero passes here and in the line-ups below; only the upper ends need a test because the
      // bytes are unsigned.
      if (m.DefensiveMatchups[at] > 5) return false;
      if (m.StartingLineups[at] > 30 || m.OnCourtLineups[at] > 30) return false;
    }
  return true;
}

void ReceiveGameData(Session& s, std::string_view payload) {
  const GameDataMessage m = PayloadRecord<GameDataMessage>(Kind("GAMEDATA"), payload);
  Game& g = s.game;
  // Comes before the copying below, so the host's values are the ones that remain.
  InitializeGame(s);
  s.SideTeams[1] = m.SideTeams[0];
  s.SideTeams[2] = m.SideTeams[1];
  // The peer's players are never written back into this league's player file.
  s.LoadedPlayerRecords[1] = {};
  s.LoadedPlayerRecords[2] = {};
  g.RemoteHostSide = m.RemoteHostSide;
  g.RemoteClientSide = m.RemoteClientSide;
  // The reverse of the host's setting: if the client coaches side 1, LocalSide is 1 here and 2 on
  // the host.
  g.LocalSide = m.RemoteClientSide;
  SetInternetClient(s, true);
  // Both sides have their coaches: this copy's user and the host's.
  g.Side(1).CoachTypes = "H";
  g.Side(2).CoachTypes = "H";
  g.SeasonMonth = m.SeasonMonth;
  g.GameMonth = m.GameMonth;
  g.GameDay = m.GameDay;
  g.GameYear = m.GameYear;
  // The text field is fixed at 20 characters, so padding is removed before the state is compared
  // anywhere; a blank one becomes empty.
  g.GameState = RTrim(m.GameState);
  g.PromptedSide = m.PromptedSide;
  g.Period = m.Period;
  // ValidGameData caps the clock at 12000, so the cast loses nothing.
  g.GameClock = static_cast<std::int16_t>(m.GameClock);
  g.ShotClock = m.ShotClock;
  s.league.RulesRecord.FoulOutLimit = m.FoulOutLimit;
  s.league.RulesRecord.ThreePointShot = m.ThreePointShot;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    for (int slot = 1; slot <= 30; ++slot) {
      g.Player(side, slot).PlayingStretches = static_cast<std::int16_t>(m.PlayingStretches[SlotIndex(side, slot)]);
      g.Player(side, slot).RestLengths = static_cast<std::int16_t>(m.RestLengths[SlotIndex(side, slot)]);
    }
    for (int p = 1; p <= 5; ++p) {
      const auto at = static_cast<std::size_t>(p);
      gs.DefensiveMatchups[at] = m.DefensiveMatchups[PositionIndex(side, p)];
      gs.StartingLineups[at] = m.StartingLineups[PositionIndex(side, p)];
      gs.OnCourtLineups[at] = m.OnCourtLineups[PositionIndex(side, p)];
    }
    gs.TimeoutsLeft = m.TimeoutsLeft[static_cast<std::size_t>(side)];
  }
}

void ReceiveTeamGameData(Session& s, std::string_view payload) {
  const FrameKind& kind = Kind("TEAMGAMEDATA");
  for (int side = 1; side <= 2; ++side) {
    const int team = TeamOfSide(s, side);
    // Record 0 belongs to side 1 and record 1 to side 2. The host's team replaces this league's
    // entry of the same number in memory, until ReloadOwnTeams reads the table again.
    if (TeamInTable(team)) s.league.TeamTable[static_cast<std::size_t>(team)] = PayloadRecord<TeamRecord>(kind, payload, side - 1);
  }
  // The game was set up before the host's teams arrived, with this league's teams of the same
  // numbers: the window's title, the Match tab and every "<team> ..." caption read these names.
  SetSideNames(s);
}

void ReceivePlayerGameData(Session& s, std::string_view payload) {
  const FrameKind& kind = Kind("PLAYERGAMEDATA");
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot)
      s.Rosters[static_cast<std::size_t>(side)][slot] =
          PayloadRecord<PlayerRecord>(kind, payload, static_cast<int>(SlotIndex(side, slot)));
}

void ReceiveTeamCoachData(Session& s, std::string_view payload) {
  const FrameKind& kind = Kind("TEAMCOACHDATA");
  for (int side = 1; side <= 2; ++side) {
    // The team number comes from the session, not from this payload, so the plans land correctly
    // only after GAMEDATA has been taken.
    const int team = TeamOfSide(s, side);
    if (TeamInTable(team))
      s.league.GamePlans[static_cast<std::size_t>(team)] = PayloadRecord<GamePlanRecord>(kind, payload, side - 1);
  }
}

void ReloadOwnTeams(Session& s) {
  // Without a league folder there is nothing to read back and the tables stay as they are.
  // HeadToHead restores the client's own folder before calling this, since during the end of a
  // game LeagueFolder points at the client game folder instead.
  if (s.league.LeagueFolder.empty()) return;
  try {
    LoadTeams(s.league);
  } catch (const FileError&) {
    // The tables keep what was read; the next league load reads them again.
  }
}

}  // namespace zo::net
