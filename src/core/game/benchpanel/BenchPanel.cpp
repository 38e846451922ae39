/*
 * Decides whether the bench panel is due and, if so, fills what it shows: lineup, substitutes,
 * strategy lists, free-throw shooters, fatigue warning and music. BuildBenchPanel works through
 * its early exits, settles CurrentSide, and then the fill helpers read the session for that side.
 * Building the view also writes to the game: it uses up SkipBenchScreenOnce, clears
 * FreeThrowSubstitute, and through Eligible may mark a player inactive. Strategies are kept as
 * positions in the item lists, so the order of those items is part of the stored data.
 */
#include "game/benchpanel/BenchPanel.h"

#include <algorithm>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "teams/PlayerFormulas.h"

namespace zo {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }

// Returns a reference so that reading and storing go through one mapping from list to field.
std::int16_t& StrategyValue(GameSide& gs, BenchList list) {
  switch (list) {
    case BenchList::Type: return gs.DefenseTypes;
    case BenchList::Pressure: return gs.DefensePressures;
    case BenchList::Help: return gs.HelpDefenses;
    case BenchList::Inside: return gs.InsidePlayerCounts;
    case BenchList::Pace: return gs.OffensePaces;
    case BenchList::CrashBoards: return gs.OffenseCrashBoards;
  }
  return gs.DefenseTypes;
}

bool LiveBall(const GameCode& state) {
  return state == "OFFENSE" || state == "DEFENSE" || state == "FASTBREAK" || state == "DEFENSE-CALL" ||
         state == "OFFREB";
}

bool FreeThrowState(const GameCode& state) { return state == "FREETHROW-WAIT" || state == "FREETHROW-SHOOT"; }

int GameFouls(const PlayerRecord& p) { return p.Stats[2].PersonalFouls; }

// The short name; the last name when it is blank.
std::string ShortNameOf(const PlayerRecord& p) {
  const std::string shortName = Trim(p.ShortName);
  return shortName.empty() ? Trim(p.LastName) : shortName;
}

// A bench player the panel may offer: the side's own, not fouled out, active, unhurt and not one
// of the five. A player kept inactive on the roster is marked so for the game.
bool Eligible(Session& s, int side, int slot) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  if (!IsOwnPlayer(s, side, slot)) return false;
  const int limit = Rules(s).FoulOutLimit;
  // A limit of 0 switches fouling out off; with 6, a player on five fouls stays eligible and one
  // on six does not.
  if (limit != 0 && GameFouls(p) >= limit) return false;
  // This write is why the session is not const. The next line then rejects him, and the mark
  // outlasts the call.
  if (p.InactiveStatus == PlayerRecord::kInactive) InactiveFlag(s, side, slot) = 1;
  if (InactiveFlag(s, side, slot) != 0) return false;
  if (s.game.Player(side, slot).InGameInjuries != 0) return false;
  for (int position = 1; position <= 5; ++position)
    if (OnCourt(s, side, position) == slot) return false;
  return true;
}

std::string FoulsMark(const PlayerRecord& p) {
  return GameFouls(p) >= 1 ? "(" + std::to_string(GameFouls(p)) + ")" : std::string();
}

// The bound is exclusive, 79 being tired and 80 not; BenchEnergyText has its own copy of the 80,
// so change both together.
bool Tired(const Session& s, int side, int slot) {
  return Rules(s).FatiguePenalties == 1 && s.game.Player(side, slot).PlayerEnergy < 80;
}

// The sort key of the shooter list: last then first name at their full stored widths.
std::string NameKey(const PlayerRecord& p) {
  // Padding makes the first name start at the same column in each key, so a Lee sorts before a
  // Leeds whatever their first names.
  std::string last = p.LastName.substr(0, std::min<std::size_t>(p.LastName.size(), 20));
  std::string first = p.FirstName.substr(0, std::min<std::size_t>(p.FirstName.size(), 15));
  last.resize(20, ' ');
  first.resize(15, ' ');
  return last + first;
}

void FillGrid(Session& s, int side, DeadBallBenchGrid& grid) {
  const TeamRecord& team = SideTeam(s, side);
  const GameSide& gs = s.game.Side(side);
  grid.side = side;
  const TeamColors colors = RoadColors(team);
  grid.teamForeColor = colors.fore;
  grid.teamBackColor = colors.back;
  grid.teamAccentColor = team.AccentColor;
  grid.teamLabel = " " + Trim(team.Nickname) + " Bench";
  grid.autoSubFoulTrouble = gs.AutoSubFoulTroubleFlags == 1;
  grid.autoSubTired = gs.AutoSubTiredFlags == 1;
  grid.useRotationGrid = gs.UseRotationGridFlags == 1;

  auto& heads = grid.cells[0];
  heads[2] = "Lineup";
  // Substitute k has his energy in column 2k + 1 and his name in 2k + 2, so Sub-3 fills columns 7
  // and 8; the lineup uses 1 and 2.
  for (int k = 1; k <= 5; ++k) heads[static_cast<std::size_t>(2 + 2 * k)] = "Sub-" + std::to_string(k);
  for (int row = 1; row <= 5; ++row) {
    auto& cells = grid.cells[static_cast<std::size_t>(row)];
    const auto r = static_cast<std::size_t>(row);
    cells[0] = Trim(s.league.PositionAbbreviations[r]);
    const int slot = OnCourt(s, side, row);
    grid.lineup[r] = slot;
    if (slot >= 1) {
      const PlayerRecord& p = SidePlayer(s, side, slot);
      cells[1] = Trim(BenchEnergyText(s, side, slot, true));
      cells[2] = ShortNameOf(p) + FoulsMark(p);
    }
    // Substitutes by depth at this position, the highest depth value first, roster order
    // within one value; depth 0 never lists a player here.
    int n = 0;
    for (int depth = 6; depth >= 1 && n < 5; --depth)
      for (int bench = 1; bench < kGameSlots && n < 5; ++bench) {
        // DepthChart counts positions from 0, the rows from 1. Each row searches the whole roster
        // again, so one player can be listed as a substitute at several positions.
        if (SidePlayer(s, side, bench).DepthChart[r - 1] != depth || !Eligible(s, side, bench)) continue;
        const PlayerRecord& p = SidePlayer(s, side, bench);
        ++n;
        grid.substitutes[static_cast<std::size_t>(n)][r] = bench;
        // The star goes on the name here, so the energy text is asked for without its own.
        cells[static_cast<std::size_t>(2 * n + 2)] = ShortNameOf(p) + (Tired(s, side, bench) ? "*" : "") + FoulsMark(p);
        cells[static_cast<std::size_t>(2 * n + 1)] = BenchEnergyText(s, side, bench, false);
      }
  }
}

void FillShooters(Session& s, int side, BenchPanelView& view) {
  DeadBallBenchGrid& grid = view.grid;
  // The None entry and slot 0 go in together, so that an item's index also finds its roster slot.
  grid.freeThrowItems = {"None"};
  grid.freeThrowSlots = {0};
  grid.freeThrowSelection = 0;
  const Game& g = s.game;
  if (!(g.PlayKind == "SHOOT1" && side == g.OffenseSide && FreeThrowState(g.GameState))) return;
  std::vector<int> slots;
  for (int slot = 1; slot < kGameSlots; ++slot)
    if (Eligible(s, side, slot)) slots.push_back(slot);
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    return NameKey(SidePlayer(s, side, a)) < NameKey(SidePlayer(s, side, b));
  });
  for (const int slot : slots) {
    const PlayerRecord& p = SidePlayer(s, side, slot);
    grid.freeThrowItems.push_back(Trim(p.LastName) + ", " + Trim(p.FirstName));
    grid.freeThrowSlots.push_back(slot);
  }
  view.freeThrowEnabled = !slots.empty();
}

std::string PeriodStartMusic(Session& s, RandomSource& displayRandom) {
  const Game& g = s.game;
  const SettingsRecord& set = Setup(s);
  // The clock counts tenths of a second, so a 12-minute period starts at 7200. The first period
  // gets no music, and no draw is taken unless these tests pass.
  if (g.GameClock != Rules(s).MinutesPerPeriod * 600 || g.Period < 2 || set.TimeoutVolume == 0 ||
      set.SoundEffects != 1)
    return {};
  const int k = displayRandom.RandomNumber(10) - 1;
  const int home = s.SideTeams[2];
  // The sign is tested before the cast, which would turn a negative team index into a huge one.
  if (home < 0 || static_cast<std::size_t>(home) >= s.league.GamePlans.size()) return {};
  // A name from league data is a plain name in the sounds folder.
  const std::string name =
      PlainFileName(Trim(s.league.GamePlans[static_cast<std::size_t>(home)].TimeoutMusicFiles[static_cast<std::size_t>(k)]));
  if (name.empty()) return {};
  const auto path = SafePathInFolder(s.settings.SoundsFolder, name);
  return path.empty() ? std::string() : path.string();
}

}  // namespace

std::vector<std::string> BenchListItems(const Session& s, BenchList list) {
  const RulesRecord& rules = Rules(s);
  const Game& g = s.game;
  switch (list) {
    case BenchList::Type:
      if (rules.ZoneLegal == 1) return {"Man", "2-1-2 Zone", "2-3 Zone", "3-2 Zone"};
      return {"Man"};
    case BenchList::Pressure:
      return {"None", "Halfcourt Trap", "Halfcourt Pressure", "Fullcourt Trap", "Fullcourt Pressure"};
    case BenchList::Help: return {"Normal", "Inside", "Outside", "Strong Inside", "Strong Outside"};
    case BenchList::Inside: return {"0 Players", "0-1 Players", "1 Player", "1-2 Players", "2 Players"};
    case BenchList::Pace: {
      std::vector<std::string> items = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
      if (g.Period >= rules.PeriodsPerGame && g.GameClock <= 1200) items.push_back("Quick Shot");
      // Offered only when the shot clock lasts at least as long as the game clock: under a
      // 24-second rule with 180 tenths left, a shot clock of 200 lists it and 150 does not.
      if (g.GameClock <= rules.ShotClockSeconds * 10 && g.ShotClock >= g.GameClock) items.push_back("Last Shot");
      return items;
    }
    case BenchList::CrashBoards: return {"Normal", "Strong", "Light"};
  }
  return {};
}

int StoredStrategy(const Session& s, int side, BenchList list) {
  return StrategyValue(const_cast<GameSide&>(s.game.Side(side)), list);
}

void StoreStrategy(Session& s, int side, BenchList list, int position) {
  // A position of -1, as an empty selection gives, leaves the stored value alone.
  if (!IsSide(side) || position < 0) return;
  StrategyValue(s.game.Side(side), list) = static_cast<std::int16_t>(position);
}

int UsageOverLevel(const Session& s, int side, int slot) {
  if (s.game.GameMode == "E") return 0;
  return UsageLevel(SidePlayer(s, side, slot), Rules(s), s.game.Player(side, slot).PlayingTimes);
}

std::string BenchEnergyText(const Session& s, int side, int slot, bool onCourt) {
  std::string text;
  if (Rules(s).FatiguePenalties == 1) {
    const int energy = s.game.Player(side, slot).PlayerEnergy;
    text = std::to_string(energy);
    if (onCourt && energy < 80) text += "*";
  }
  const int level = UsageOverLevel(s, side, slot);
  // Energy 72 on court with level 2 reads "72* u!!". With fatigue off the text starts with a
  // space, which FillGrid trims for the lineup.
  if (level >= 1) text += " u" + std::string(static_cast<std::size_t>(level), '!');
  return text;
}

TwipRect BenchPanelPlace(const TwipRect& court, int courtSize, const TwipRect& previous) {
  TwipRect panel{previous.left, previous.top, court.width, court.height};
  if (courtSize != 0 && courtSize != 1) return panel;
  // The panel takes the court's own size, so centring comes out at the court's left, and for size
  // 1 at its top; sizes other than 0 and 1 keep the previous corner.
  panel.left = court.left + court.width / 2 - panel.width / 2;
  panel.top = courtSize == 0 ? court.top + 20 : court.top + (court.height - panel.height) / 2;
  return panel;
}

BenchPanelView BuildBenchPanel(Session& s, RandomSource& displayRandom) {
  BenchPanelView view;
  Game& g = s.game;
  const bool manual = g.ManualEntryMode == 1;
  // Used up by the call that honours it, so only one panel is passed over; this holds in manual
  // entry too.
  if (g.SkipBenchScreenOnce == 1) {
    g.SkipBenchScreenOnce = 0;
    return view;
  }
  if (LiveBall(g.GameState) && !manual) return view;
  // SHOOT1 is not in this list, so the panel can open before that throw, the one play kind for
  // which FillShooters offers names.
  if (FreeThrowState(g.GameState) && !manual &&
      (g.PlayKind == "SHOOT2" || g.PlayKind == "SHOOT3" || g.PlayKind == "SHOOT3-2" || g.PlayKind == "SHOOT2-2"))
    return view;
  g.FreeThrowSubstitute = 0;
  // The host only raises the flag for the client here; shows stays false, so no panel opens for
  // the host.
  if (g.InternetHost && g.RemoteHostSide != g.PromptedSide) {
    view.clientBenchDue = true;
    g.ClientBenchPanelDue = 1;
    return view;
  }
  if (g.InternetClient && g.RemoteClientSide != g.PromptedSide) return view;
  // Manual entry keeps the side already chosen. A client's own side is set afterwards and wins
  // over both.
  if (!manual) g.CurrentSide = g.PromptedSide;
  if (g.InternetClient) g.CurrentSide = g.RemoteClientSide;
  const int side = g.CurrentSide;
  if (!IsSide(side)) return view;
  view.defenseBenchOffered = side == g.DefenseSide || manual;
  view.shows = true;

  FillGrid(s, side, view.grid);
  for (int list = 0; list < kBenchLists; ++list) {
    BenchListView& l = view.lists[static_cast<std::size_t>(list)];
    l.items = BenchListItems(s, static_cast<BenchList>(list));
    l.stored = StoredStrategy(s, side, static_cast<BenchList>(list));
    // A stored position the list lacks now shows no selection and stays stored.
    l.selection = l.stored >= 0 && l.stored < static_cast<int>(l.items.size()) ? l.stored : -1;
  }
  FillShooters(s, side, view);

  const RulesRecord& rules = Rules(s);
  // True at the start of a period, regular or overtime, and while a timeout is pending; with
  // 5-minute overtimes the starting clock reads 3000.
  view.timeoutFocusShown = g.GameClock == rules.MinutesPerPeriod * 600 || g.TimeoutPending == 1 ||
                           (g.Period > rules.PeriodsPerGame && g.GameClock == rules.OvertimeMinutes * 600);
  if (view.timeoutFocusShown) view.timeoutFocus = Trim(g.Side(side).TimeoutFocuses);

  view.fatigueWarning = "  Fatigue Warning: ";
  for (int position = 1; position <= 5; ++position) {
    const int slot = OnCourt(s, side, position);
    if (slot < 1 || !Tired(s, side, slot)) continue;
    view.fatigueWarning += ShortNameOf(SidePlayer(s, side, slot)) + "  ";
    view.fatigueWarningShown = true;
  }
  view.music = PeriodStartMusic(s, displayRandom);
  return view;
}

}  // namespace zo
