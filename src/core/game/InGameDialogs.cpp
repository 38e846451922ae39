/*
 * Builds the models the in-game dialogs display and applies the user's clicks to the running game
 * held in Session. The Build functions read the session and return a plain model; the Place,
 * Choose, Chosen and Ok functions take the side, and sometimes that model, back and write to
 * GameSide or to the players' rotation grids. A model is a snapshot, so its rows point to players
 * through rowSlots, and a row number only has meaning for the model it came from. Sides are 1 and
 * 2, positions 1 to 5 and roster slots 1 to 30, with 0 meaning nobody. Refusals come back as a
 * DialogMessage, and an empty optional means there is nothing to tell the user.
 */
#include "game/InGameDialogs.h"

#include <algorithm>
#include <utility>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameRatings.h"
#include "engine/SubstitutionRules.h"

namespace zo {

namespace {

// Highest roster slot. The loops run from 1 to 30 inclusive, because slot 0 stands for an empty
// place.
constexpr int kSlots = 30;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Stats[2] is the stat line of the game in progress. The season averages in the lists below come
// from Stats[0].
int GameFouls(const PlayerRecord& p) { return p.Stats[2].PersonalFouls; }

// A code outside 1 to 5 gives an empty text, so an unset position never indexes the table.
std::string Abbreviation(const Session& s, int position) {
  return position >= 1 && position <= 5 ? s.league.PositionAbbreviations[At(position)] : std::string();
}

// Caps the display only: 10 stays "10" and 11 becomes "10+".
std::string TenPlus(int v) { return v > 10 ? "10+" : std::to_string(v); }

// Scales a total to 48 minutes, so 10 rebounds in 120 minutes print as 4.0. A player without
// minutes gets 0.0 instead of a division by zero.
std::string Per48(int count, int minutes) { return Format(minutes > 0 ? count * 48.0 / minutes : 0.0, "#0.0"); }

bool OnCourtOf(const Session& s, int side, int slot) {
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == slot) return true;
  return false;
}

bool ValidSide(int side) { return side == 1 || side == 2; }

}  // namespace

// The limit is asked of the substitution rules on each call, not kept here, so the dialog refuses
// players by the same number those rules supply at this moment.
int FoulTroubleLimit(const Session& s) {
  SubstitutionCall call;
  SetSubstitutionCallValues(s, call);
  return call.foulTroubleLimit;
}

// Players already on the court pass this test too. BuildOnePlayerSub drops them itself with
// OnCourtOf, while BuildQuickSub keeps them in its list.
bool AvailableToPlay(const Session& s, int side, int slot) {
  // The range tests come first because the slot and side index arrays further down.
  if (!ValidSide(side) || slot < 1 || slot > kSlots || !IsOwnPlayer(s, side, slot)) return false;
  const PlayerRecord& p = SidePlayer(s, side, slot);
  const int limit = Rules(s).FoulOutLimit;
  if (limit != 0 && GameFouls(p) >= limit) return false;
  if (s.Rosters[At(side)].InactivePlayerFlags[At(slot)] == 1) return false;
  return s.game.Player(side, slot).InGameInjuries == 0;
}

// ---- quick substitution ----

QuickSubModel BuildQuickSub(const Session& s, int side) {
  // A bad side returns the untouched model, whose side of 0 makes a later QuickSubPlace do
  // nothing.
  QuickSubModel m;
  if (!ValidSide(side)) return m;
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const GameSide& gs = g.Side(side);
  m.side = side;
  for (int p = 1; p <= 5; ++p) {
    m.positionNames[At(p)] = s.league.PositionNames[At(p)];
    const int slot = OnCourt(s, side, p);
    m.lineupNames[At(p)] = slot > 0 ? RTrim(SidePlayer(s, side, slot).ShortName) : std::string();
  }
  m.autoSubTired = gs.AutoSubTiredFlags == 1;
  m.autoSubFoulTrouble = gs.AutoSubFoulTroubleFlags == 1;
  m.minuteItems.push_back("1 Minute");
  for (int n = 2; n <= 12; ++n) m.minuteItems.push_back(std::to_string(n) + " Minutes");
  const TeamRecord& team = SideTeam(s, side);
  m.title = {RTrim(team.City) + " choose subs and select 'ok' when ready.", true, team.ForeColor, team.BackColor};

  // Each name travels with its slot through the sort, so the finished row can still be traced back
  // to the player.
  std::vector<std::pair<std::string, int>> listed;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (AvailableToPlay(s, side, slot)) listed.emplace_back(FixedText(SidePlayer(s, side, slot).ShortName, 15), slot);
  for (std::size_t i = 0; i < listed.size(); ++i)
    for (std::size_t j = i + 1; j < listed.size(); ++j)
      if (listed[i].first > listed[j].first) std::swap(listed[i], listed[j]);

  // rows and rowSlots are filled together, one entry each per player. Their indexes must stay in
  // step, because the slot for a clicked row is looked up in rowSlots.
  for (const auto& [name, slot] : listed) {
    const PlayerRecord& p = SidePlayer(s, side, slot);
    const GamePlayer& gp = g.Player(side, slot);
    const StatLine& real = p.Stats[0];
    std::array<std::string, 20> row;
    row[0] = name;
    std::string pos;
    if (p.PrimaryPosition != 0) pos = Abbreviation(s, p.PrimaryPosition);
    if (p.SecondaryPosition != 0) pos += " " + Abbreviation(s, p.SecondaryPosition);
    if (p.SpotPosition != 0) pos += " " + Abbreviation(s, p.SpotPosition);
    row[1] = pos;
    row[2] = Format(PerGame(real.Minutes, real.Games), "#0.0");
    row[3] = Per48(real.Rebounds, real.Minutes);
    row[4] = Per48(real.Assists, real.Minutes);
    row[5] = Per48(real.Points(), real.Minutes);
    // The offense rating is on a scale ten times that of the others, so it is divided first: 104
    // shows "10", and 106 rounds to 11 and shows "10+".
    row[6] = TenPlus(static_cast<int>(CInt(p.OffenseRating / 10.0)));
    const int ratings[] = {p.InsideRating,         p.OutsideRating,          p.DriveRating,
                           p.FastbreakRating,      p.PassingRating,          p.OffensiveReboundRating,
                           p.DefensiveReboundRating, p.DefenseOutsideRating, p.DefenseInsideRating,
                           p.ForceTurnoverRating};
    // The ten ratings fill columns 7 to 16, so the order of the array above has to follow the
    // headings in kQuickSubHeaders.
    for (int c = 0; c < 10; ++c) row[At(7 + c)] = TenPlus(ratings[c]);
    row[17] = rules.FatiguePenalties == 1 ? "" : std::to_string(gp.PlayerEnergy);
    if (s.Rosters[At(side)].InactivePlayerFlags[At(slot)] == 1) row[17] = "N/A";
    row[18] = std::to_string(GameFouls(p));
    // PlayingTimes counts 600 units to the minute, and whole minutes are shown: 7500 units give
    // 12.
    row[19] = std::to_string(gp.PlayingTimes / 600);
    m.rowSlots.push_back(slot);
    m.rows.push_back(std::move(row));
  }
  return m;
}

// Works in three stages: store the boxes, run the refusals, then change the lineup and the grid. A
// refusal therefore leaves lineup and grid as they were but keeps the new box settings. Only a bad
// side, position or slot returns before the boxes are stored.
std::optional<DialogMessage> QuickSubPlace(Session& s, QuickSubModel& m, int slot, int position, bool autoSubTired,
                                           bool autoSubFoulTrouble, int minutes, bool lineupChangesAtOnce) {
  const int side = m.side;
  if (!ValidSide(side) || position < 1 || position > 5) return std::nullopt;
  if (slot < 1 || slot > kSlots) return DialogMessage{"You must select a player!", ""};
  Game& g = s.game;
  GameSide& gs = g.Side(side);
  gs.AutoSubTiredFlags = autoSubTired ? 1 : 0;
  gs.AutoSubFoulTroubleFlags = autoSubFoulTrouble ? 1 : 0;

  PlayerRecord& player = SidePlayer(s, side, slot);
  const std::string name = Trim(player.ShortName);
  // Anything below 100 counts as tired, so a player at 99 is refused. The test needs both the
  // league's fatigue penalties and the ticked box.
  if (g.Player(side, slot).PlayerEnergy <= 99 && Rules(s).FatiguePenalties == 1 && autoSubTired)
    return DialogMessage{"Uncheck 'Auto Sub When Tired' to allow for tired players to be entered.", name + " is tired!. "};
  if (autoSubFoulTrouble && GameFouls(player) >= FoulTroubleLimit(s))
    return DialogMessage{"Uncheck 'Auto Sub When In Foul Trouble' to allow for players in foul trouble to be entered.",
                         name + " is in foul trouble!. "};

  if (lineupChangesAtOnce) {
    // The player is first taken out of whatever spot he holds, so he cannot stand at two
    // positions. If he moves from 2 to 4, spot 2 stays empty, and QuickSubOk refuses until it is
    // filled.
    for (int p = 1; p <= 5; ++p)
      if (p == position || gs.OnCourtLineups[At(p)] == slot) gs.OnCourtLineups[At(p)] = 0;
    gs.OnCourtLineups[At(position)] = static_cast<std::int16_t>(slot);
    // The names are rebuilt for the five spots, since a move changes the old spot as well as the
    // new one.
    for (int p = 1; p <= 5; ++p) {
      const int on = gs.OnCourtLineups[At(p)];
      m.lineupNames[At(p)] = on > 0 ? RTrim(SidePlayer(s, side, on).ShortName) : std::string();
    }
  } else {
    // The rotation grid holds one position per player and minute: a second spot chosen for him
    // here would silently take him from the first. (A player on the court may move to a new spot.)
    for (int p = 1; p <= 5; ++p)
      if (p != position && m.placedSlots[At(p)] == slot)
        return DialogMessage{name + " is already in the lineup at " + Trim(m.positionNames[At(p)]) +
                                 ". One player cannot fill two spots: choose another player for this one.",
                             "One Player, Two Spots"};
    // Here the court stays as it is. Only the dialog's own lineup changes, and placedSlots
    // remembers the choice for the duplicate check above.
    m.lineupNames[At(position)] = RTrim(player.ShortName);
    m.placedSlots[At(position)] = slot;
  }

  // The run starts at the minute and period the computer substitutions read the grid.
  SubstitutionCall call;
  SetSubstitutionCallValues(s, call);
  const int first = call.gridMinute;
  // Both ends count, hence the minus 1. Starting at minute 18 with 6 minutes chosen gives 23,
  // which is cut to 20, so minutes 18, 19 and 20 are written.
  const int last = std::min(first + std::clamp(minutes, 1, 12) - 1, 20);
  const auto period = At(call.gridPeriod - 1);
  for (int minute = first; minute <= last; ++minute) {
    const auto row = At(minute - 1);
    // The position is cleared for the whole roster before it is given out, so that no two players
    // hold the same position in one minute.
    for (int other = 1; other <= kSlots; ++other) {
      std::uint8_t& entry = SidePlayer(s, side, other).RotationGrid[row][period];
      if (entry == position) entry = 0;
    }
    // A cell holds a single position, so this also replaces another position the player had in
    // that minute.
    player.RotationGrid[row][period] = static_cast<std::uint8_t>(position);
  }
  return std::nullopt;
}

// Both refusals come before the first write, so a refused Ok leaves the game untouched and the
// dialog can stay open.
std::optional<DialogMessage> QuickSubOk(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble) {
  if (!ValidSide(side)) return std::nullopt;
  Game& g = s.game;
  for (int p = 1; p <= 5; ++p)
    if (OnCourt(s, side, p) == 0) return DialogMessage{"You must fill all 5 lineup spots!", ""};
  // The shooter matters only while a free throw is pending and this side has the ball. The other
  // side may confirm whatever lineup it has filled.
  const int shooter = g.Play.BallHandlerSlot;
  if ((g.GameState == "FREETHROW-WAIT" || g.GameState == "FREETHROW-SHOOT") && side == g.OffenseSide &&
      !OnCourtOf(s, side, shooter))
    return DialogMessage{RTrim(SidePlayer(s, side, std::clamp(shooter, 0, kSlots)).ShortName) +
                             " is at the line..he must be in the game!",
                         ""};
  g.SubstitutionSide = 0;
  g.Side(side).QuickSubFlags = 1;
  StoreAutoSubFlags(s, side, autoSubTired, autoSubFoulTrouble);
  // The ratings are recomputed last, after the flags have been stored.
  CalculateGameRatings(s);
  return std::nullopt;
}

// ---- one-player substitution ----

OnePlayerSubModel BuildOnePlayerSub(const Session& s, int side, int position) {
  OnePlayerSubModel m;
  if (!ValidSide(side) || position < 1 || position > 5) return m;
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  m.side = side;
  m.position = position;
  m.selectedPlayer = OnCourt(s, side, position);
  // An empty position gives slot 0 here. The instruction below then leaves out the name.
  const PlayerRecord& now = SidePlayer(s, side, m.selectedPlayer);
  const std::string abbreviation = Trim(Abbreviation(s, position));
  m.caption = "Sub for " + Trim(now.FirstName) + " " + Trim(now.LastName) + " at " + abbreviation;
  m.instruction = m.selectedPlayer > 0 ? " Double click to sub for " + Trim(now.LastName) + " at " + abbreviation + " "
                                       : " Double click to sub at " + abbreviation;
  m.autoSubTired = g.Side(side).AutoSubTiredFlags == 1;
  m.autoSubFoulTrouble = g.Side(side).AutoSubFoulTroubleFlags == 1;

  std::vector<std::pair<std::string, int>> listed;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Only the bench is offered, so a choice from this list cannot put a player on the court twice
    // as long as the lineup stays as it was when the list was built.
    if (!AvailableToPlay(s, side, slot) || OnCourtOf(s, side, slot)) continue;
    const PlayerRecord& p = SidePlayer(s, side, slot);
    // The fixed widths make one text comparison sort by last name first and by first name only
    // when the last names agree.
    listed.emplace_back(FixedText(p.LastName, 20) + FixedText(p.FirstName, 15), slot);
  }
  for (std::size_t i = 0; i < listed.size(); ++i)
    for (std::size_t j = i; j < listed.size(); ++j)
      if (listed[i].first > listed[j].first) std::swap(listed[i], listed[j]);

  for (const auto& [key, slot] : listed) {
    const PlayerRecord& p = SidePlayer(s, side, slot);
    const GamePlayer& gp = g.Player(side, slot);
    // The lines are fixed-width columns, so the energy is padded to three characters (7 becomes
    // two blanks and a 7). With fatigue penalties on, three blanks hold the place.
    std::string line = rules.FatiguePenalties == 1 ? "   " : Right("   " + std::to_string(gp.PlayerEnergy), 3);
    line += " ";
    std::string positions;
    for (int code : {int(p.PrimaryPosition), int(p.SecondaryPosition), int(p.SpotPosition)}) {
      if (code == 0) continue;
      if (!positions.empty()) positions += " ";
      positions += Trim(Abbreviation(s, code));
    }
    line += FixedText(positions, 9) + " ";
    line += FixedText(Trim(p.LastName) + "," + Trim(p.FirstName), 25);
    line += Right("  " + std::to_string(gp.PlayingTimes / 600), 2);
    // At least one game is assumed, so a player without games does not cause a division by zero.
    const int games = std::max<int>(p.Stats[0].Games, 1);
    // Adding 0.5 before Int rounds the average to the nearest minute: 1234 minutes in 40 games are
    // 30.85, shown as 31.
    line += "  " + Right("  " + std::to_string(static_cast<int>(Int(p.Stats[0].Minutes / static_cast<double>(games) + 0.5))), 2);
    line += " " + Str(GameFouls(p));
    m.rowSlots.push_back(slot);
    m.lines.push_back(std::move(line));
  }
  return m;
}

// An exact match on one of the three codes is enough. The pairing of 1 with 2 and of 3 with 4 is
// tried only afterwards, and position 5 has no partner: a player coded 1 passes for 2 with
// traditional positions but not for 3.
bool PlaysPosition(const PlayerRecord& p, int position, bool traditionalPositions) {
  const int codes[] = {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition};
  for (int code : codes)
    if (code == position) return true;
  if (!traditionalPositions) return false;
  for (int code : codes) {
    if ((position == 1 || position == 2) && (code == 1 || code == 2)) return true;
    if ((position == 3 || position == 4) && (code == 3 || code == 4)) return true;
  }
  return false;
}

// An empty answer also comes back for a row outside the list, so it does not prove that the row is
// usable. OnePlayerSubChoose checks the row again.
std::string OutOfPositionQuestion(const Session& s, const OnePlayerSubModel& m, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= m.rowSlots.size()) return {};
  const PlayerRecord& p = SidePlayer(s, m.side, m.rowSlots[At(row)]);
  if (PlaysPosition(p, m.position, Rules(s).TraditionalPositions == 1)) return {};
  return "Use " + Trim(p.LastName) + " out of position?";
}

// Asks nothing itself: the caller has to put the question from OutOfPositionQuestion first. The
// lineup changes at once, and unlike QuickSubOk this neither marks the side for a substitution
// pass nor recomputes the ratings.
bool OnePlayerSubChoose(Session& s, OnePlayerSubModel& m, int row, bool autoSubTired, bool autoSubFoulTrouble) {
  if (!ValidSide(m.side) || m.position < 1 || m.position > 5) return false;
  if (row < 0 || static_cast<std::size_t>(row) >= m.rowSlots.size()) return false;
  m.selectedPlayer = m.rowSlots[At(row)];
  StoreAutoSubFlags(s, m.side, autoSubTired, autoSubFoulTrouble);
  s.game.Side(m.side).OnCourtLineups[At(m.position)] = static_cast<std::int16_t>(m.selectedPlayer);
  return true;
}

// Shared by the Ok and Choose paths. The flags are stored as 1 or 0, and the Build functions tick
// a box only for exactly 1.
void StoreAutoSubFlags(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble) {
  if (!ValidSide(side)) return;
  GameSide& gs = s.game.Side(side);
  gs.AutoSubTiredFlags = autoSubTired ? 1 : 0;
  gs.AutoSubFoulTroubleFlags = autoSubFoulTrouble ? 1 : 0;
}

// ---- quick strategy ----

QuickStrategyModel BuildQuickStrategy(const Session& s, int side) {
  QuickStrategyModel m;
  if (!ValidSide(side)) return m;
  const GameSide& gs = s.game.Side(side);
  const TeamRecord& team = SideTeam(s, side);
  m.title = {RTrim(team.City) + " Strategy", true, team.ForeColor, team.BackColor};
  m.typeItems = {{"Man", 0}};
  // Zones are offered only where the league allows them. The values 1 to 3 are the ones
  // QuickStrategyChosen accepts under the same rule.
  if (Rules(s).ZoneLegal == 1) m.typeItems.insert(m.typeItems.end(), {{"2-1-2 Zone", 1}, {"2-3 Zone", 2}, {"3-2 Zone", 3}});
  m.helpItems = {{"Normal", 0}, {"Inside", 1}, {"Outside", 2}, {"Strong Inside", 3}, {"Strong Outside", 4}};
  m.pressureItems = {{"None", 0},           {"Halfcourt Trap", 1},     {"Halfcourt Pressure", 2},
                     {"Fullcourt Trap", 3}, {"Fullcourt Pressure", 4}};
  m.paceItems = PaceItems(s);
  m.insideItems = {{"0 Players", 0}, {"0-1 Players", 1}, {"1 Player", 2}, {"1-2 Players", 3}, {"2 Players", 4}};
  m.crashItems = {{"Normal", 0}, {"Strong", 1}, {"Light", 2}};
  // The stored value is looked up in the list just built, so the selection is an item index and
  // not the value itself.
  m.typeSelection = ItemIndexOf(m.typeItems, gs.DefenseTypes);
  m.helpSelection = ItemIndexOf(m.helpItems, gs.HelpDefenses);
  m.pressureSelection = ItemIndexOf(m.pressureItems, gs.DefensePressures);
  m.paceSelection = ItemIndexOf(m.paceItems, gs.OffensePaces);
  m.insideSelection = ItemIndexOf(m.insideItems, gs.InsidePlayerCounts);
  m.crashSelection = ItemIndexOf(m.crashItems, gs.OffenseCrashBoards);
  m.autoSubTired = gs.AutoSubTiredFlags == 1;
  m.autoSubFoulTrouble = gs.AutoSubFoulTroubleFlags == 1;
  m.useRotationGrid = gs.UseRotationGridFlags == 1;
  return m;
}

// Takes the item's value, not its index in the list. A value the list could not have offered is
// dropped silently. The ranges repeat the item lists of BuildQuickStrategy, so a new item there
// needs a wider range here.
void QuickStrategyChosen(Session& s, int side, StrategyList list, int value) {
  if (!ValidSide(side)) return;
  GameSide& gs = s.game.Side(side);
  const auto v = static_cast<std::int16_t>(value);
  switch (list) {
    case StrategyList::Type:
      // Without legal zones the upper bound falls to 0, which leaves only "Man".
      if (value >= 0 && value <= (Rules(s).ZoneLegal == 1 ? 3 : 0)) gs.DefenseTypes = v;
      break;
    case StrategyList::Help:
      if (value >= 0 && value <= 4) gs.HelpDefenses = v;
      break;
    case StrategyList::Pressure:
      if (value >= 0 && value <= 4) gs.DefensePressures = v;
      break;
    case StrategyList::Pace:
      // The pace items depend on the session, so the value is checked against the list itself
      // instead of a fixed range.
      if (ItemIndexOf(PaceItems(s), value) >= 0) gs.OffensePaces = v;
      break;
    case StrategyList::InsidePlayers:
      if (value >= 0 && value <= 4) gs.InsidePlayerCounts = v;
      break;
    case StrategyList::CrashBoards:
      if (value >= 0 && value <= 2) gs.OffenseCrashBoards = v;
      break;
  }
}

// The strategy lists are not stored here because QuickStrategyChosen has already written each
// pick. Closing the dialog without Ok therefore loses only the boxes.
void QuickStrategyOk(Session& s, int side, bool autoSubTired, bool autoSubFoulTrouble, bool useRotationGrid) {
  if (!ValidSide(side)) return;
  StoreAutoSubFlags(s, side, autoSubTired, autoSubFoulTrouble);
  s.game.Side(side).UseRotationGridFlags = useRotationGrid ? 1 : 0;
}

// ---- team ratings ----

std::string RatingWord(const Session& s, int n) {
  // Built-in words for when the settings carry none. Index 0 is filler, and 9 and 10 share a word.
  static constexpr std::array<const char*, 11> kWords = {"",        "Very Poor",     "Poor", "Fair",      "Below Average",
                                                         "Average", "Above Average", "Good", "Very Good", "Excellent",
                                                         "Excellent"};
  n = std::clamp(n, 1, 10);
  // A word loaded from the settings wins over the built-in one, number by number, so a partly
  // filled table still gives a word for each rating.
  const std::string& loaded = s.settings.RatingWords[At(n)];
  return loaded.empty() ? kWords[At(n)] : loaded;
}

int RatingNumber(double value) { return std::clamp(static_cast<int>(CInt(value)), 1, 10); }

// Needs a writable session because it recomputes the ratings before wording them. TeamRatingsOf
// alone words whatever was computed last.
TeamRatingsModel BuildTeamRatings(Session& s) {
  CalculateGameRatings(s);
  return TeamRatingsOf(s);
}

TeamRatingsModel TeamRatingsOf(const Session& s) {
  TeamRatingsModel m;
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = s.game.Side(side);
    m.cities[At(side)] = RTrim(SideTeam(s, side).City);
    // Each row moves a rating so that its midpoint lands on 5, then scales the distance from it.
    // An offense of 290 gives 29, which is 4 above 25, so 2 + 5 = 7, "Good" in the built-in words.
    // The leading 0 makes the index equal the row number in kTeamRatingCaptions.
    const double values[] = {
        0,
        (Int(gs.TeamOffenseRatings / 10.0) - 25) / 2.0 + 5,
        (gs.TeamInsideOffenseRatings - 18) / 2.0 + 5,
        (gs.TeamOutsideOffenseRatings - 22) / 2.0 + 5,
        (gs.TeamFastbreakRatings - 18) / 1.5 + 5,
        (gs.OnCourtPassingRatings - 18) / 2.0 + 5,
        (gs.TeamOutsideDefenseRatings - 25) / 2.0 + 5,
        (gs.TeamInsideDefenseRatings - 18) / 2.0 + 5,
        (gs.TeamForceTurnoverRatings - 25) / 2.0 + 5,
        (gs.OnCourtReboundRatings - 18) / 2.0 + 5,
        (gs.OnCourtDefensiveReboundRatings - 18) / 2.0 + 5,
    };
    for (int row = 1; row <= 10; ++row) m.words[At(row)][At(side)] = RatingWord(s, RatingNumber(values[row]));
  }
  return m;
}

}  // namespace zo
