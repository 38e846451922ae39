/*
 * Works out the texts, colours and visibility the game screen shows, each builder filling a fresh
 * model from the session and returning it by value. The parts stay alike because they share
 * helpers: ScoreLabelColors and ScoreboardTeamName serve the scoreboard as well as the tabs and
 * labels. Side 1 is the visitor and side 2 the home team, and model arrays indexed by side or by
 * court position leave entry 0 blank. The menu marks are built first and then passed to
 * ZoomItemEnabled. Only ApplyQuickLineup writes to the session, using the same choice that
 * QuickLineup reports.
 */
#include "game/GameDisplay.h"

#include <algorithm>

#include "data/Cp1252.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "game/plays/MatchupChoices.h"

namespace zo {

namespace {

// Pads on the left to exactly n characters, which keeps the rating columns aligned; text longer
// than n loses its leading characters.
std::string RightIn(const std::string& text, int n) { return Right(Space(n) + text, n); }
// No attempts counts as a ratio of zero, so the division never sees a zero divisor.
std::string Ratio(int made, int attempted) {
  return Format(attempted == 0 ? 0.0 : static_cast<double>(made) / attempted, "#.000");
}
// The clamp keeps any p inside the six entries, so BuildMatchTab may pass a matchup value that
// names no position.
const std::string& PositionName(const Session& s, int p) {
  return s.league.PositionAbbreviations[static_cast<std::size_t>(std::clamp(p, 0, 5))];
}
// Anything other than 2, including an offense side not yet set, becomes side 1, so the result can
// be used as a side index.
int ValidSide(int side) { return side == 2 ? 2 : 1; }

}  // namespace

TeamColors RoadColors(const TeamRecord& team) {
  // Equal text and background would make the label unreadable. The fallback is the home pair
  // swapped: home background as text, home text colour as background.
  if (team.AwayForeColor == team.AwayBackColor) return {team.BackColor, team.ForeColor};
  return {team.AwayForeColor, team.AwayBackColor};
}

// ---- scoreboard ----

std::string ScoreboardClockText(int gameClock, bool displayTenths) {
  // The clock counts tenths of a second, 600 to the minute. For 7199, m is 11, sec is 59 and t is
  // 9, shown as "11:59". A negative clock is treated as 0.
  const int clock = std::max(gameClock, 0);
  const int m = clock / 600;
  int sec = (clock - 600 * m) / 10;
  const int t = clock - 600 * m - 10 * sec;
  // Without tenths, a started second must not read as zero: 5 tenths left shows ":01", and ":00"
  // appears only when the clock has really run out. The same step turns 605 into "1:01".
  if (!displayTenths && sec == 0 && t > 0) sec = 1;
  const std::string seconds = sec == 0 ? "00" : (sec < 10 ? "0" + CStr(sec) : CStr(sec));
  const std::string minutes = m >= 1 ? CStr(m) + ":" : std::string();
  // From one minute up the tenths are never shown, whatever the rule says. Below it, 599 gives
  // "59.9" with tenths and ":59" without.
  if (m >= 1) return minutes + seconds;
  return displayTenths ? seconds + "." + CStr(t) : ":" + seconds;
}

std::string ShotClockText(int shotClock) {
  const int clock = std::max(shotClock, 0);
  // Also counted in tenths, so 100 is ten seconds, the point below which a leading zero is needed.
  // Tenths are cut off, not rounded: 95 shows ":09".
  return (clock >= 100 ? ":" : ":0") + CStr(clock / 10);
}

std::string BonusText(int fouls, int limit1, int limit2, int limit3) {
  // The first level is reached at its limit, the higher ones only beyond theirs. With limits 5, 10
  // and 0, five fouls give " BONUS ", ten still do, and eleven give " BONUS+ ". A level whose
  // limit is not above the earlier ones is switched off, as the 0 is here.
  if (fouls < limit1) return {};
  std::string text = " BONUS ";
  if (fouls > limit2 && limit2 > limit1) text = " BONUS+ ";
  if (fouls > limit3 && limit3 > limit1 && limit3 > limit2) text = " BONUS++ ";
  return text;
}

std::string ScoreboardTeamName(const Session& s, int side) {
  const TeamRecord& team = SideTeam(s, side);
  const int names = Setup(s).ScoreboardTeamNames;
  const bool nickname = names == 1 || (names == 2 && side == 2);
  std::string name = Trim(nickname ? team.Nickname : team.City);
  // Only a single letter C or L standing after a space is cut, so a city that merely ends in that
  // letter keeps it. The closing Trim removes blanks that stood before the suffix.
  if (name.size() >= 2 && (name.ends_with(" C") || name.ends_with(" L"))) name.resize(name.size() - 2);
  return Trim(name);
}

TeamColors ScoreLabelColors(const Session& s, int side) {
  // Styles from 2 up use one fixed pair for both sides; the lower styles use the team's own road
  // colours.
  if (Setup(s).ScoreboardStyle >= 2) return {kWhite, kBlack};
  return RoadColors(SideTeam(s, side));
}

namespace {

std::string TeamFontName(const Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  // A side may have no team, or a team without a game plan; both get the default font instead of
  // an index outside the list.
  if (team < 0 || static_cast<std::size_t>(team) >= s.league.GamePlans.size()) return "Arial";
  const std::string name = Trim(s.league.GamePlans[static_cast<std::size_t>(team)].FontName);
  return name.empty() ? "Arial" : name;
}

}  // namespace

ScoreboardModel BuildScoreboard(const Session& s) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  ScoreboardModel m;
  // An undrawn model tells the window to leave the scoreboard alone, so both early returns must
  // come before `drawn` is set. A simulate-to run differs only in asking for the notice.
  if (g.QuickPlayMode == 1 || g.PlayBeingShown == 1) return m;
  if (g.SimulateToTarget != "NONE") {
    m.zoomNotice = true;
    return m;
  }
  m.drawn = true;
  const int style = Setup(s).ScoreboardStyle;
  for (int side = 1; side <= 2; ++side) {
    ScoreboardSide& out = m.sides[static_cast<std::size_t>(side)];
    const TeamRecord& team = SideTeam(s, side);
    const GameSide& gs = g.Side(side);
    out.name = ScoreboardTeamName(s, side);
    out.points = CStr(gs.GameScores);
    const TeamColors colors = ScoreLabelColors(s, side);
    out.fore = colors.fore;
    out.back = colors.back;
    out.accent = style <= 1 ? team.AccentColor : kWhite;
    out.fontName = style == 1 || style == 2 ? TeamFontName(s, side) : (style == 4 ? "Terminal" : "Arial");
    const std::string logo = Trim(team.LogoFile);
    // The path stays empty unless both the team's file name and the logo folder are set. The name
    // comes from team data, so it is joined through SafePathInFolder and not by plain
    // concatenation.
    if (!logo.empty() && !s.settings.TeamLogosFolder.empty())
      out.logoFile = SafePathInFolder(s.settings.TeamLogosFolder, logo).string();
    out.foulsText = "TO: " + CStr(gs.TimeoutsLeft) + "    F: " + CStr(gs.TeamFouls);
    // The asterisk and the tip go together: the tip explains why the foul count shown was raised.
    if (gs.TwoMinuteFoulFlags == 1) {
      out.foulsText += "*";
      out.foulsTip = " Team Fouls Bumped - End Period Rule ";
    }
    // A side's fouls put the bonus mark under the other side's points.
    m.sides[static_cast<std::size_t>(OtherSide(side))].bonus =
        BonusText(gs.TeamFouls, rules.FoulLimit1, rules.FoulLimit2, rules.FoulLimit3);
    out.hasBall = g.OffenseSide == side;
    out.possessionArrow = rules.TiedBallRule == 1 && g.PossessionArrow == side;
  }
  m.period = CStr(g.Period);
  m.clock = ScoreboardClockText(g.GameClock, rules.DisplayTenths == 1);
  // Red starts below 600 tenths, so exactly one minute is not yet red.
  m.clockRed = g.GameClock < 600;
  m.shotClock = ShotClockText(g.ShotClock);
  // The shot clock disappears once less time is left in the period than on it, since it can no
  // longer run out first. Equal clocks still show it, and a rule of 0 seconds hides it throughout.
  m.shotClockShown = rules.ShotClockSeconds != 0 && g.GameClock >= g.ShotClock;
  m.clockFontName = style == 4 ? "Terminal" : (style == 1 || style == 2 ? std::string() : "Arial");
  return m;
}

// ---- jump-ball photos ----

bool JumpBallPhotoNameAccepted(const std::string& name) {
  const std::string upper = UCase(name);
  const std::string last4 = Right(upper, 4);
  const bool picture = last4 == ".JPG" || last4 == "JPEG" || last4 == ".GIF" || last4 == ".BMP" || last4 == ".WMF" ||
                       Right(upper, 5) == ".JPEG";
  // The length test has to come before upper[0] is read, as it guarantees that a first character
  // exists. "a1.jpg" has just the six characters needed; "0a.jpg" fails on its leading zero.
  if (!picture || Len(name) < 6) return false;
  const char first = upper[0];
  return (first >= 'A' && first <= 'Z') || (first >= '1' && first <= '9');
}

// Sizes the photo from the button height, then derives the width from that height. A rejected name
// returns early with `shown` false, which leaves the old image in place.
JumpBallPhoto BuildJumpBallPhoto(const Session& s, int side, int passButtonHeight, int windowWidth, int windowHeight) {
  JumpBallPhoto photo;
  const int slot = s.game.Side(side).JumpBallPlayers;
  const std::string name = Trim(SidePlayer(s, side, slot).PhotoFile);
  if (!JumpBallPhotoNameAccepted(name)) return photo;
  photo.shown = true;
  // Wide windows use the full size and narrower ones 0.7 of it: 1920 by 1080 gives about 1.78 and
  // so 1.0, 1024 by 768 gives about 1.33 and so 0.7. Adding 1.0 keeps a height of 0 from dividing
  // by zero.
  const double f = windowWidth / (windowHeight + 1.0) >= 1.65 ? 1.0 : 0.7;
  // The extra margin is scaled for side 2 but not for side 1. With a button height of 400 and f at
  // 0.7, side 1 gets 610 and side 2 gets 574.
  const double height = side == 1 ? 2.0 * passButtonHeight * f + 50 : (2.0 * passButtonHeight + 20) * f;
  photo.height = static_cast<int>(CInt(height));
  // The ratio is height over width, so a height of 610 at 1.5 gives a width of 407. The test also
  // rules out a zero divisor when the league sets none.
  const double ratio = s.league.PhotoAspectRatio > 0 ? s.league.PhotoAspectRatio : 1.5;
  photo.width = static_cast<int>(CInt(height / ratio));
  if (!s.settings.PhotoFolder.empty()) photo.file = SafePathInFolder(s.settings.PhotoFolder, name).string();
  return photo;
}

// ---- the information panel ----

int ShownGameScreenTab(const Session& s) {
  const int tab = Setup(s).GameScreenTab;
  return tab >= kGameScreenTabs ? 0 : tab;
}

TeamGameTotals SumTeamGameTotals(const Session& s, int side) {
  TeamGameTotals t;
  // Stats[2] holds the line of the current game, the same one the foul-out test in
  // QuickLineupEligible reads. The sum is made afresh on each call, so no stored total can go
  // stale.
  for (int slot = 1; slot <= 30; ++slot) t.Add(SidePlayer(s, side, slot).Stats[2]);
  return t;
}

StatsTabModel BuildStatsTab(const Session& s) {
  StatsTabModel m;
  // The index of a heading is the index of its cell row below, so both must change together. The
  // blank headings at 3, 5 and 7 belong to the ratio under each made-attempted pair.
  m.rowHeads = {"",         "Game Statistics", "Field Goals", "", "Three Pointers", "", "Free Throws", "",
                "Rebounds", "Rebounds-Off",    "Assists",     "Turnovers", "Steals", "Blocks", "Fouls", ""};
  const bool threes = Rules(s).ThreePointShot == 1;
  for (int side = 1; side <= 2; ++side) {
    auto& cells = m.cells[static_cast<std::size_t>(side)];
    const TeamRecord& team = SideTeam(s, side);
    m.heads[static_cast<std::size_t>(side)] = Trim(team.Abbreviation);
    m.headColors[static_cast<std::size_t>(side)] = RoadColors(team);
    const TeamGameTotals t = SumTeamGameTotals(s, side);
    cells[2] = CStr(t.fgm) + "-" + CStr(t.fga);
    cells[3] = Ratio(t.fgm, t.fga);
    // The ratios are built from the summed counts, not averaged over the players' own ratios.
    cells[4] = threes ? CStr(t.threesMade) + "-" + CStr(t.threesAttempted) : "-";
    cells[5] = threes ? Ratio(t.threesMade, t.threesAttempted) : "-";
    cells[6] = CStr(t.ftm) + "-" + CStr(t.fta);
    cells[7] = Ratio(t.ftm, t.fta);
    cells[8] = CStr(t.rebounds);
    cells[9] = CStr(t.offensiveRebounds);
    cells[10] = CStr(t.assists);
    cells[11] = CStr(t.turnovers);
    cells[12] = CStr(t.steals);
    cells[13] = CStr(t.blocks);
    cells[14] = CStr(t.fouls);
  }
  return m;
}

int ScaledRating(double difference, double divisor) {
  // A rating equal to its base lands on 5. A difference of 3 with divisor 2 gives 6.5, which
  // rounds to 6, while 5 gives 7.5 and rounds to 8. Clamping after rounding keeps extremes at 1 or
  // 10.
  return static_cast<int>(std::clamp<long long>(CInt(difference / divisor + 5), 1, 10));
}

TeamsTabModel BuildTeamsTab(const Session& s, int side) {
  TeamsTabModel m;
  const GameSide& gs = s.game.Side(side);
  const TeamRecord& team = SideTeam(s, side);
  m.teamName = ScoreboardTeamName(s, side);
  m.colors = ScoreLabelColors(s, side);
  m.heads = {"Offense", "Off-In", "Off-Out", "Off-Fast", "Passing", "Def-FG%", "Def-To",
             "Reb-Off", "Reb-Def", "Avg",    "Opp",     "Wins",     "Losses"};
  // The difference is narrowed to 16 bits before it is scaled, so it keeps the range of the stored
  // ratings.
  const auto diff = [](std::int16_t rating, int base) { return static_cast<double>(static_cast<std::int16_t>(rating - base)); };
  // The order must match the first nine headings, because the loop below pairs them by row. The
  // offense rating is held at ten times the scale of the others: 287 becomes 28, less 25 is 3,
  // shown as 6.
  const int scaled[] = {
      ScaledRating(static_cast<double>(Int(gs.TeamOffenseRatings / 10.0) - 25), 2),
      ScaledRating(diff(gs.TeamInsideOffenseRatings, 18), 2),
      ScaledRating(diff(gs.TeamOutsideOffenseRatings, 22), 2),
      ScaledRating(diff(gs.TeamFastbreakRatings, 18), 1.5),
      ScaledRating(diff(gs.OnCourtPassingRatings, 18), 2),
      ScaledRating(gs.TeamOutsideDefenseRatings - 25, 2),
      ScaledRating(diff(gs.TeamForceTurnoverRatings, 25), 2),
      ScaledRating(diff(gs.OnCourtReboundRatings, 11), 2),
      ScaledRating(diff(gs.OnCourtDefensiveReboundRatings, 18), 2),
  };
  // Hiding the real ratings blanks these nine rows only; averages, wins and losses are still
  // shown.
  const bool hidden = Rules(s).HideRealStats == 1;
  for (int row = 0; row < 9; ++row) m.values[static_cast<std::size_t>(row)] = hidden ? "" : CStr(scaled[row]) + " ";
  const int games = team.Wins + team.Losses;
  // Points per game over wins plus losses; before the first decided game the average is 0 and
  // nothing is divided. Stats[0] supplies the team's own points and Stats[1] the opponents'.
  const auto average = [games](const StatLine& line) {
    return Format(games == 0 ? 0.0 : static_cast<std::int16_t>(line.Points()) / static_cast<double>(games), "##0.0") + " ";
  };
  m.values[9] = average(team.Stats[0]);
  m.values[10] = average(team.Stats[1]);
  m.values[11] = CStr(team.Wins) + " ";
  m.values[12] = CStr(team.Losses) + " ";
  return m;
}

PlayersTabModel BuildPlayersTab(const Session& s, int side) {
  PlayersTabModel m;
  m.teamName = ScoreboardTeamName(s, side);
  m.colors = ScoreLabelColors(s, side);
  const bool offense = side == s.game.OffenseSide;
  m.ratingHead = offense ? " Out  In  Dr  3" : " Out  In  To";
  const bool hidden = Rules(s).HideRealStats == 1;
  // Ratings above 10 are shown as 10, so a number never takes more than two characters and fits
  // its column. The widths 4, 4, 4 and 3 follow the spacing of `ratingHead`, so change them
  // together.
  const auto rating = [](int value, int width) { return RightIn(CStr(std::min(value, 10)), width); };
  for (int p = 1; p <= 5; ++p) {
    auto& row = m.rows[static_cast<std::size_t>(p)];
    const int slot = OnCourt(s, side, p);
    // The slot is stored before the empty-place check, so the window gets a 0 for a place nobody
    // fills. Such a row keeps just its position name.
    m.courtSlots[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(slot);
    row[0] = PositionName(s, p);
    if (slot == 0) continue;
    const PlayerRecord& player = SidePlayer(s, side, slot);
    row[1] = Trim(player.ShortName);
    if (hidden) continue;
    row[2] = offense ? rating(player.OutsideRating, 4) + rating(player.InsideRating, 4) + rating(player.DriveRating, 4) +
                           rating(player.ThreeRating, 3)
                     : rating(player.DefenseOutsideRating, 4) + rating(player.DefenseInsideRating, 4) +
                           rating(player.ForceTurnoverRating, 4);
  }
  return m;
}

int MatchSide(const Session& s) {
  const Game& g = s.game;
  // The matchup controls' side; the tab also shows the offense's around the tip and the local
  // side of an internet game otherwise.
  int side = g.GameState == "JUMPBALL" ? g.OffenseSide : MatchupSide(s);
  // Side 0 means no side was determined. An internet game then shows the local side, and any value
  // still not 1 or 2 ends as side 1, so callers can index with the result.
  if (side == 0 && (g.InternetClient || g.InternetHost)) side = g.LocalSide;
  return side == 1 || side == 2 ? side : 1;
}

MatchTabModel BuildMatchTab(const Session& s) {
  const Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  MatchTabModel m;
  const int side = MatchSide(s);
  const int opponent = OtherSide(side);
  m.side = side;
  const GameSide& gs = g.Side(side);
  const bool zone = gs.DefenseTypes != 0;
  // A zone is shown as by-position matchups; the side's own matchups stay as they are.
  auto matchups = gs.DefensiveMatchups;
  if (zone)
    for (int p = 1; p <= 5; ++p) matchups[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(p);
  m.offenseTeam = g.Side(opponent).NarrationTeamNames;
  m.defenseTeam = gs.NarrationTeamNames;
  m.offenseColors = ScoreLabelColors(s, opponent);
  m.defenseColors = ScoreLabelColors(s, side);
  for (int p = 1; p <= 5; ++p) {
    std::string& off = m.offense[static_cast<std::size_t>(p)];
    off = PositionName(s, p);
    const int attacker = OnCourt(s, opponent, p);
    if (attacker > 0) off += " " + Trim(SidePlayer(s, opponent, attacker).ShortName);
    // Entry p holds the court position of the defender who guards the attacker at p. A value
    // outside 1..5 leads to roster slot 0, so the record read below is that slot's.
    const int c = matchups[static_cast<std::size_t>(p)];
    const int d = c >= 1 && c <= 5 ? OnCourt(s, side, c) : 0;
    const PlayerRecord& defender = SidePlayer(s, side, d);
    std::string def = RightIn(PositionName(s, c), 2) + " " + Trim(defender.ShortName);
    if (rules.HideRealStats != 1) def += Str(static_cast<int>(defender.DefenseOutsideRating)) + "/" + CStr(static_cast<int>(defender.DefenseInsideRating));
    // The star marks a defender who is not guarding his own position. If entry 1 holds 2, row 1
    // shows the player at position 2 with a star. In a zone the copied matchups equal p, so no
    // star appears.
    if (d != OnCourt(s, side, p)) def = "*" + def;
    m.defense[static_cast<std::size_t>(p)] = def;
  }
  // While the defense is being called, all the matchup controls are locked and the computer check
  // is hidden.
  if (g.GameState == "DEFENSE-CALL") {
    m.listEnabled = m.byPositionEnabled = m.suggestEnabled = false;
    m.computerCheckShown = false;
  } else {
    m.listEnabled = m.byPositionEnabled = true;
    if (rules.HumanComputerMatchups == 1) {
      m.suggestEnabled = true;
      m.computerCheckShown = true;
      const int team = s.SideTeams[static_cast<std::size_t>(side)];
      if (team >= 0 && static_cast<std::size_t>(team) < s.league.GamePlans.size())
        m.computerChecked = s.league.GamePlans[static_cast<std::size_t>(team)].ComputerMatchups == 1;
    }
  }
  // This has to follow the block above, which may just have enabled both controls. The by-position
  // control is left as it was.
  if (zone) m.listEnabled = m.suggestEnabled = false;
  // The frame is for a side coached at this machine: not by the computer, and not by the other end
  // of an internet game. Host and client each keep the remote side in a different field.
  bool human = gs.CoachTypes != "C";
  if (g.InternetHost && side == g.RemoteClientSide) human = false;
  if (g.InternetClient && side == g.RemoteHostSide) human = false;
  m.frameShown = human;
  return m;
}

// ---- labels, notices, menu marks and caption ----

std::string PaceWord(int pace) {
  switch (pace) {
    case 0: return "Very Slow";
    case 1: return "Slow";
    case 3: return "Fast";
    case 4: return "Very Fast";
    // Pace 2 is the normal one, and values outside 0..4 share its word.
    default: return "Normal";
  }
}

PaceLabel BuildPaceLabel(const Session& s, int side) {
  PaceLabel label;
  const int pace = s.game.Side(side).OffensePaces;
  label.text = PaceWord(pace);
  label.colors = ScoreLabelColors(s, side);
  // A normal pace hides the label even when the preference is on, though text, colours and tip are
  // filled in regardless.
  label.shown = Setup(s).DisplayTeamPace == 1 && pace != 2;
  label.tip = " " + Trim(SideTeam(s, side).City) + " Pace: " + label.text;
  return label;
}

DeadBallNotice BuildDeadBallNotice(const Session& s) {
  const Game& g = s.game;
  DeadBallNotice n;
  // A pending inbound shows the notice in any game state; otherwise the state must be one of those
  // listed. Only an inbound names a team and takes its colours, so the others keep the default
  // text in white on black.
  n.shown = g.InboundSpot >= 1 ||
            g.GameState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT", "DEADBALL-DEFENSE", "DEADBALL-OFFENSE",
                                 "TIMEOUT-DEFENSE", "TIMEOUT-OFFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE",
                                 "JUMPBALL-1", "JUMPBALL-2"});
  std::string text = "     Dead Ball     ";
  if (g.InboundSpot >= 1) {
    const int offense = ValidSide(g.OffenseSide);
    n.colors = ScoreLabelColors(s, offense);
    static const char* const kPlaces[] = {"", "Baseline", "Side Court", "Backcourt"};
    // Spot 4 uses the abbreviation in place of the team name and is handled apart, as the table
    // ends at 3. A higher spot names no place.
    if (g.InboundSpot == 4)
      text = Trim(SideTeam(s, offense).Abbreviation) + " Inbounding: Backcourt (Baseline)";
    else
      text = g.Side(offense).NarrationTeamNames + " Inbounding: " + (g.InboundSpot <= 3 ? kPlaces[g.InboundSpot] : "");
  }
  n.caption = "  " + text + "  ";
  return n;
}

std::string DefenseCaption(int defenseType, int pressure) {
  static const char* const kTypes[] = {" Man", " 2-1-2 Zone", " 2-3 Zone", " 3-2 Zone"};
  static const char* const kPressures[] = {"", " (H-Trap)", " (H-Press)", " (F-Trap)", " (F-Press)"};
  std::string text = "Defense: ";
  // Values outside the tables add nothing. Type 2 with pressure 1 gives " Defense:  2-3 Zone
  // (H-Trap) ", the double space coming from the blank that starts each type.
  if (defenseType >= 0 && defenseType <= 3) text += kTypes[defenseType];
  if (pressure >= 1 && pressure <= 4) text += kPressures[pressure];
  return " " + text + " ";
}

int ShownDefenseType(const Session& s, int side) {
  // Where zones are not legal, the stored type is left alone and only shown as type 0.
  return Rules(s).ZoneLegal != 1 ? 0 : s.game.Side(side).DefenseTypes;
}

DefenseLabelView BuildDefenseLabel(const Session& s) {
  const Game& g = s.game;
  DefenseLabelView v;
  if (g.GameOver) return v;
  v.shown = true;
  const int defense = g.DefenseSide == 1 ? 1 : 2;
  // The prefix covers both the waiting and the shooting state. A caption is still worked out
  // below, so the window has to check this flag before using it.
  v.keepCaption = g.GameState.starts_with("FREETHROW");
  v.caption = DefenseCaption(ShownDefenseType(s, defense), g.Side(defense).DefensePressures);
  v.colors = ScoreLabelColors(s, defense);
  v.bottomRight = Setup(s).CourtSize != 0 && g.DefenseSide != 2;
  return v;
}

MenuMarks BuildMenuMarks(const Session& s) {
  const SettingsRecord& st = Setup(s);
  MenuMarks m;
  m.laterPeriodZoomsEnabled = Rules(s).PeriodsPerGame != 2;
  // The caption names the court the item switches to, not the one in use.
  if (st.CourtSize == 0) m.courtSwitchCaption = "Switch To Full Court";
  if (st.CourtSize == 1) m.courtSwitchCaption = "Switch To Half Court";
  m.narrator = st.Narrator != 0;
  m.soundEffects = st.SoundEffects != 0;
  m.genericPhoto = st.GenericPhoto != 0;
  // The item switches the preference the player photos read, so its mark follows that one.
  m.uniformInsteadOfPhoto = st.UniformInsteadOfPhoto != 0;
  // One menu item serves two preferences: ball movement on the half court, the video chalkboard on
  // the full court. Caption and check mark must come from the same one.
  if (st.CourtSize == 0) {
    m.animationCaption = "Ball Movement";
    m.animationChecked = st.BallMovement != 0;
  } else {
    m.animationCaption = "Video Chalkboard";
    m.animationChecked = st.VideoChalkboard != 0;
  }
  m.fullCourtIconsEnabled = st.CourtSize != 0;
  m.fullCourtIcon = st.FullCourtIcons;
  m.chalkboardIcon = st.ChalkboardIcons;
  m.iconSize = st.CourtSize == 0 ? st.PlayerFontHalfCourt : st.PlayerFontFullCourt;
  return m;
}

bool ZoomItemEnabled(const MenuMarks& marks, int item) {
  const bool laterPeriod = item == 2 || item == 3 || (item >= 10 && item <= 16);
  return !laterPeriod || marks.laterPeriodZoomsEnabled;
}

std::string GameWindowCaption(const Session& s) {
  const Game& g = s.game;
  const auto& months = SeasonMonthNames();
  // A month outside 1..12 leaves the name blank and avoids reading past the table.
  const std::string month = g.SeasonMonth >= 1 && g.SeasonMonth <= 12 ? months[static_cast<std::size_t>(g.SeasonMonth)] : "";
  std::string caption = month + " " + CStr(g.GameDay) + ", " + CStr(g.GameYear) + "    ";
  const TeamRecord& visitor = SideTeam(s, 1);
  const TeamRecord& home = SideTeam(s, 2);
  const std::string& vName = g.Side(1).NarrationTeamNames;
  const std::string& hName = g.Side(2).NarrationTeamNames;
  // Season records are given only outside the playoffs, where the series standing at the end takes
  // their place.
  if (!g.PlayoffGame)
    caption += "  " + vName + " (" + CStr(visitor.Wins) + "-" + CStr(visitor.Losses) + ")" + " vs " + hName + " (" +
               CStr(home.Wins) + "-" + CStr(home.Losses) + ")";
  else
    caption += "  " + vName + " vs " + hName;
  caption += Space(10) + (g.NeutralCourt ? std::string("Neutral Court") : RTrim(home.ArenaName)) + Space(10);
  const League& league = s.league;
  if (g.PlayoffGame && league.PlayoffSeries > 0) {
    caption = "Playoff Game            " + caption;
    const auto& p = league.Playoffs;
    // The clamps keep bracket, series and round inside the playoff tables before they are used as
    // indexes.
    const std::size_t bracket = static_cast<std::size_t>(std::clamp(league.PlayoffBracket, 0, 5));
    const std::size_t series = static_cast<std::size_t>(std::clamp(league.PlayoffSeries, 0, 15));
    const std::size_t round = static_cast<std::size_t>(std::clamp(league.PlayoffRound, 0, 5));
    // A round decided by a single win has no standing to report.
    if (p.WinsNeeded[round] != 1) {
      const int r = p.RoadWins[bracket][series], h = p.HomeWins[bracket][series];
      const std::string pad = Space(12);
      // With 0-0 the text is "Game One", 1-1 is spelled out as a word and 2-2 uses the figure.
      // With 2-1 the leader's city comes first, followed by his wins and then the other side's.
      if (r + h == 0)
        caption += pad + "Game One";
      else if (r == h && r == 1)
        caption += pad + "Series tied at one";
      else if (r == h)
        caption += pad + "Series tied at " + CStr(r);
      else if (r > h)
        caption += pad + Trim(TeamOf(s, p.RoadTeams[bracket][series]).City) + " leads the series " + CStr(r) + " to " + CStr(h);
      else
        caption += pad + Trim(TeamOf(s, p.HomeTeams[bracket][series]).City) + " leads the series " + CStr(h) + " to " + CStr(r);
    }
  }
  return caption;
}

// ---- quick line-ups ----

std::string QuickLineupCaption(int index) {
  static const char* const kCaptions[] = {"Enter Starters",     "Blowout Lineup",    "Offensive Lineup",
                                          "Three Point Lineup", "Free Throw Lineup", "Fastbreak Lineup",
                                          "Defensive Lineup",   "Press Lineup"};
  return index >= 0 && index < kQuickLineups ? kCaptions[index] : "";
}

bool QuickLineupEligible(const Session& s, int side, int slot) {
  const PlayerRecord& player = SidePlayer(s, side, slot);
  const int foulOut = Rules(s).FoulOutLimit;
  if (!IsOwnPlayer(s, side, slot)) return false;
  // A limit of 0 means players never foul out, so the count is compared only when a limit is set.
  if (foulOut != 0 && player.Stats[2].PersonalFouls >= foulOut) return false;
  // An inactive player counts as marked inactive (the line-up marks him so when it is applied).
  if (player.InactiveStatus == 99) return false;
  if (s.game.Player(side, slot).InGameInjuries != 0) return false;
  return s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] != 1;
}

std::array<std::int16_t, 6> QuickLineup(const Session& s, int side, int index) {
  std::array<std::int16_t, 6> five{};
  if (index == 0) {
    for (int p = 1; p <= 5; ++p) {
      int best = 0, chosen = 0;
      for (int slot = 1; slot <= 30; ++slot) {
        const int depth = SidePlayer(s, side, slot).DepthChart[static_cast<std::size_t>(p - 1)];
        // The highest depth value wins, and a tie goes to the lower slot because the comparison is
        // strict. A depth of 0 is never picked, so a place without an eligible player stays 0.
        if (depth > best && QuickLineupEligible(s, side, slot)) {
          best = depth;
          chosen = slot;
        }
      }
      five[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(chosen);
    }
  } else if (index >= 1 && index < kQuickLineups) {
    for (int slot = 1; slot <= 30; ++slot) {
      const int p = SidePlayer(s, side, slot).SpecialLineups[static_cast<std::size_t>(index - 1)];
      // The stored value is the court position the player takes in this line-up. If two eligible
      // players claim the same one, the higher slot replaces the lower.
      if (p >= 1 && p <= 5 && QuickLineupEligible(s, side, slot)) five[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(slot);
    }
  }
  return five;
}

int QuickLineupSide(const Session& s, int manualEntryBenchSide) {
  // In manual entry the caller's bench decides the side; otherwise it is the side now being
  // prompted.
  return s.game.ManualEntryMode == 1 ? manualEntryBenchSide : s.game.PromptedSide;
}

void ApplyQuickLineup(Session& s, int side, int index) {
  const auto five = QuickLineup(s, side, index);
  // Turns a status of 99 into the inactive flag on the roster. Eligibility already rejects 99 by
  // itself, so the five chosen above are the same before and after this step.
  for (int slot = 1; slot <= 30; ++slot)
    if (IsOwnPlayer(s, side, slot) && SidePlayer(s, side, slot).InactiveStatus == 99) InactiveFlag(s, side, slot) = 1;
  // Replaces the whole line-up, so a place QuickLineup could not fill is written as 0 and its
  // former player leaves the court.
  s.game.Side(side).OnCourtLineups = five;
}

// ---- chat ----

ChatLine BuildChatLine(const Session& s, const std::string& typed) {
  const int side = s.game.LocalSide == 2 ? 2 : 1;
  ChatLine chat;
  // The sender's abbreviation and ">" are part of the text and use up room in the 65-character
  // field: "ABC>" leaves 61 for the words. The local list line is not cut to that length.
  chat.listLine = SideTeam(s, side).Abbreviation + ">" + RTrim(typed);
  // The text field holds 65 characters of the wire's code page, padded with blanks.
  std::string field(65, ' ');
  WriteCp1252Fixed(chat.listLine, reinterpret_cast<unsigned char*>(field.data()), field.size());
  // The layout is fixed: 4 characters of tag, 16 blanks and the 65-character field make 85. That
  // counts characters; text beyond ASCII takes more bytes once converted to UTF-8.
  chat.message = "CHAT" + Space(16) + Cp1252ToUtf8(field);
  return chat;
}

}  // namespace zo
