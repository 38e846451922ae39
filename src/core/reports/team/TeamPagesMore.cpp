/*
 * Builds the Ratings, Status, Shooting and Team Shooting pages, which read the league rules, the
 * open game or shot counters besides a stat line. MorePageHeader lays out the columns and
 * MorePageRow fills one player's row; Team Shooting has no player rows, and TeamShootingRows
 * writes its two lines instead. Both shooting pages take their layout and counter positions from
 * kShotGroups, so a change there reaches header, player rows and team rows together. Ratings and
 * Status find the player through PageContext's slot in roster block 1, which must match the record
 * passed in.
 */
#include "reports/team/TeamPagesMore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"
#include "rosters/DefaultSalary.h"
#include "session/Session.h"

namespace zo {

namespace {

// Gives an empty text for a position outside 0 to 5. Unlike RosterPositionText it also accepts 0
// and returns whatever the league keeps in that element.
std::string Abbreviation(const League& league, int position) {
  return position >= 0 && position <= 5 ? league.PositionAbbreviations[static_cast<std::size_t>(position)]
                                        : std::string();
}

// ---- Ratings ----
void RatingsHeader(ReportGrid& grid) {
  // Columns 0 and 1 plus the 19 captions below, which fill columns 2 to 20. The common width is
  // set first and then overwritten for the exceptions, so the order of these lines matters.
  grid.SetCols(21);
  for (int c = 2; c <= 20; ++c) grid.SetWidth(c, 520);
  grid.SetWidth(2, 750);
  for (int c : {11, 13, 16, 17, 18, 19}) grid.SetWidth(c, 600);
  grid.SetWidth(20, 650);
  static const std::array<const char*, 19> captions{"Pos",   "   Off", "    In", "   Out", "     3", "Drive", " Fast",
                                                    "Pass",  "Dunk",   "Clutch", "  In%",  "D-Out",  " D-In", " D-To",
                                                    "OReb",  "DReb",   "Durab",  "Sport",  "Overall"};
  for (std::size_t k = 0; k < captions.size(); ++k) grid.SetText(0, static_cast<int>(k) + 2, captions[k]);
}

// The overall rating alone: the valuation runs on the roster player and would store his salary
// and mend his position, so he is put back as he was.
double OverallRatingOf(Session& s, int slot) {
  // A slot outside the block rates 0 before anything is indexed or valued.
  if (slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) return 0;
  PlayerRecord& player = s.Rosters[1][slot];
  // A full copy, not a reference: the caller's row still refers to this very record, and the
  // restore below lets it read unchanged values afterwards.
  const PlayerRecord kept = player;
  const double rating = SetDefaultSalary(s, "PLAYER", 1, slot).OverallRating;
  player = kept;
  return rating;
}

// Fills one Ratings row; the overall rating is looked up by slot, the rest comes from the record
// passed in.
void RatingsRow(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  grid.SetText(row, 2, Abbreviation(c.session.league, p.PrimaryPosition));
  // When the league hides real statistics, the row ends after the position: the rating cells stay
  // unwritten and the valuation is not run.
  if (c.session.league.RulesRecord.HideRealStats == 1) return;
  auto capped = [](int v) { return CStr(std::min(v, 10)); };
  // The offense rating is brought down to a scale of ten, halves rounded up: 74 gives floor(7.9) =
  // 7, 75 gives floor(8.0) = 8, and 105 gives 11, which the cap turns into 10.
  grid.SetText(row, 3, capped(static_cast<int>(std::floor(p.OffenseRating / 10.0 + 0.5))));
  // The grid column is named with each value, so entries can be reordered freely. Some ratings are
  // capped at 10 for display; the stored values are not touched.
  const std::array<std::pair<int, std::string>, 16> cells{{{4, CStr(p.InsideRating)},
                                                           {5, CStr(p.OutsideRating)},
                                                           {6, CStr(p.ThreeRating)},
                                                           {7, CStr(p.DriveRating)},
                                                           {8, CStr(p.FastbreakRating)},
                                                           {9, capped(p.PassingRating)},
                                                           {10, CStr(p.DunkRating)},
                                                           {11, CStr(p.ClutchRating)},
                                                           {12, CStr(p.RealInsidePct)},
                                                           {13, CStr(p.DefenseOutsideRating)},
                                                           {14, CStr(p.DefenseInsideRating)},
                                                           {15, CStr(p.ForceTurnoverRating)},
                                                           {16, capped(p.OffensiveReboundRating)},
                                                           {17, capped(p.DefensiveReboundRating)},
                                                           {18, CStr(p.DurabilityRating)},
                                                           {19, CStr(p.SportsmanshipRating)}}};
  for (const auto& [col, text] : cells) grid.SetText(row, col, text);
  grid.SetText(row, 20, Format(OverallRatingOf(c.session, c.slot), "##.0"));
}

// ---- Status ----
void StatusHeader(ReportGrid& grid, const PageContext& c) {
  // An open game adds the columns 6 to 8. StatusRow tests the same flag, so it must not change
  // between the header and the rows, or the rows would write to columns that do not exist.
  const bool game = c.session.game.GameSessionOpen;
  grid.SetCols(game ? 9 : 6);
  for (int col = 2; col <= 5; ++col) grid.SetWidth(col, 1200);
  // Must come after the loop, which has just given the position column the wide setting too.
  grid.SetWidth(2, 400);
  grid.SetText(0, 2, "Pos");
  grid.SetText(0, 3, "Start");
  grid.SetText(0, 4, "End");
  grid.SetText(0, 5, "Inj Return");
  if (game) {
    grid.SetText(0, 6, "Play");
    grid.SetText(0, 7, "Rest");
    grid.SetText(0, 8, "Now");
  }
}

// Month 0 is a legal index into the names; a month outside 0 to 12 leaves the day alone in the
// cell.
std::string MonthDay(int month, int day) {
  const auto& months = SeasonMonthNames();
  return (month >= 0 && month <= 12 ? months[static_cast<std::size_t>(month)] : std::string()) + Str(day);
}

void StatusRow(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  grid.SetText(row, 2, Abbreviation(c.session.league, p.PrimaryPosition));
  grid.SetText(row, 3, MonthDay(p.AvailableStartMonth, p.AvailableStartDay));
  grid.SetText(row, 4, MonthDay(p.AvailableEndMonth, p.AvailableEndDay));
  // A return month of 0 means no date to show, and the cell is left unwritten.
  if (p.InjuryReturnMonth != 0) grid.SetText(row, 5, MonthDay(p.InjuryReturnMonth, p.InjuryReturnDay));
  // Roster slots and game slots have different limits. A slot without a counterpart in the game
  // keeps its three game cells unwritten, and Player is not asked for it.
  if (!c.session.game.GameSessionOpen || c.slot < 1 || c.slot >= kGameSlots) return;
  const GamePlayer& g = c.session.game.Player(1, c.slot);
  // Dividing by 600.0 keeps the fraction: a stored 900 shows as 1.5.
  grid.SetText(row, 6, Format(g.PlayingStretches / 600.0, "#0.0"));
  grid.SetText(row, 7, Format(g.RestLengths / 600.0, "#0.0"));
  // With FatiguePenalties at 1 the energy cell is emptied, while the playing and resting cells
  // still show.
  grid.SetText(row, 8, c.session.league.RulesRecord.FatiguePenalties == 1 ? std::string() : CStr(g.PlayerEnergy));
}

// ---- Shooting and Team Shooting ----
struct ShotGroup {
  // One shot type as three grid columns: makes, attempts and percentage. Player and team counters
  // are numbered separately, so each has its own index.
  const char* caption;
  int playerKind;    // player counters: attempts k, makes 8 + k
  int teamElement;   // team counts: attempts j, makes 9 + j
  int makesWidth, attemptsWidth;
};
// The order here is the order on the page. The two indexes differ for "3-Ply": a player keeps
// attempts at 2 and makes at 8 + 2 = 10, a team keeps them at 8 and 9 + 8 = 17.
constexpr std::array<ShotGroup, 8> kShotGroups{{{"OR-2", 5, 5, 540, 415},
                                                {"OR-3", 7, 7, 540, 340},
                                                {"    In", 0, 0, 490, 490},
                                                {"  Out", 1, 1, 490, 490},
                                                {" 3-Ply", 2, 8, 540, 415},
                                                {"  Drv", 3, 3, 490, 490},
                                                {" FB-2", 4, 4, 590, 490},
                                                {"FB-3", 6, 6, 540, 415}}};

// Three columns a group from column 2 on: group 0 takes 2 to 4, and group 7 takes 23 to 25, hence
// the 26 columns of the header.
int MakesColumn(std::size_t group) { return 2 + 3 * static_cast<int>(group); }

void ShootingHeader(ReportGrid& grid) {
  grid.SetCols(26);
  // Narrows the name column to make room: 1900 becomes 760. It works on the current width, so the
  // caller must set the full width before each call or the column would shrink again.
  grid.SetWidth(1, static_cast<int>(CInt(grid.Width(1) * 0.4)));
  for (std::size_t g = 0; g < kShotGroups.size(); ++g) {
    const int c = MakesColumn(g);
    grid.SetText(0, c, kShotGroups[g].caption);
    // Group 1 has the narrowest attempts column, 340 wide, and gets a caption with less padding.
    grid.SetText(0, c + 1, g == 1 ? " Att" : "   Att");
    grid.SetText(0, c + 2, "   %");
    grid.SetWidth(c, kShotGroups[g].makesWidth);
    grid.SetWidth(c + 1, kShotGroups[g].attemptsWidth);
    grid.SetWidth(c + 2, 530);
  }
}

// Writes one group's three cells; note that makes come before attempts in the arguments as in the
// grid.
void ShotCells(ReportGrid& grid, int row, std::size_t group, long long makes, long long attempts) {
  const int c = MakesColumn(group);
  grid.SetText(row, c, CStr(makes));
  grid.SetText(row, c + 1, CStr(attempts));
  grid.SetText(row, c + 2, PercentageText(makes, attempts));
}

// Reads ShotCounts[0] whichever statistics line is chosen, so switching that line does not change
// a player's shot numbers here.
void ShootingRow(ReportGrid& grid, int row, const PlayerRecord& p) {
  const auto& season = p.ShotCounts[0];
  for (std::size_t g = 0; g < kShotGroups.size(); ++g) {
    const auto k = static_cast<std::size_t>(kShotGroups[g].playerKind);
    ShotCells(grid, row, g, season[8 + k], season[k]);
  }
}

}  // namespace

void MorePageHeader(TeamPage page, ReportGrid& grid, const PageContext& context) {
  switch (page) {
    case TeamPage::Ratings: RatingsHeader(grid); break;
    case TeamPage::Status: StatusHeader(grid, context); break;
    case TeamPage::Shooting:
    case TeamPage::TeamShooting: ShootingHeader(grid); break;
    default: break;
  }
}

void MorePageRow(TeamPage page, ReportGrid& grid, int row, const PlayerRecord& player, const PageContext& context) {
  switch (page) {
    case TeamPage::Ratings: RatingsRow(grid, row, player, context); break;
    case TeamPage::Status: StatusRow(grid, row, player, context); break;
    case TeamPage::Shooting: ShootingRow(grid, row, player); break;
    default: break;
  }
}

// Replaces the player rows with a team line summed from the roster and an opponents' line read
// from the team record.
void TeamShootingRows(ReportGrid& grid, const PageContext& c) {
  // One header row, the team and "OPP"; this overrides the row count the caller made from the
  // roster.
  grid.SetRows(3);
  grid.SetText(0, 1, "Shooting");
  grid.SetText(1, 1, FixedText(c.team.Abbreviation, 3));
  grid.SetText(2, 1, "OPP");
  // Without a win or a loss the labels stand alone, and no zero counts are written.
  if (c.team.Wins + c.team.Losses == 0) return;
  const RosterBlock& block = c.session.Rosters[1];
  for (std::size_t g = 0; g < kShotGroups.size(); ++g) {
    const auto k = static_cast<std::size_t>(kShotGroups[g].playerKind);
    long long makes = 0, attempts = 0;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      // Counts the team's present players with at least one game in Stats[1]. Released players,
      // stored under the team number plus 1000, do not match and are left out of the sum.
      if (p.TeamNumber != c.teamNumber || p.Stats[1].Games < 1) continue;
      makes += p.ShotCounts[0][8 + k];
      attempts += p.ShotCounts[0][k];
    }
    ShotCells(grid, 1, g, makes, attempts);
    // The team record holds the "OPP" numbers under its own numbering, hence the second index.
    const auto j = static_cast<std::size_t>(kShotGroups[g].teamElement);
    ShotCells(grid, 2, g, c.team.ShotCounts[9 + j], c.team.ShotCounts[j]);
  }
}

}  // namespace zo
