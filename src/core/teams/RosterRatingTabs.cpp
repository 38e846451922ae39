// The three rating tabs: "Ratings", "Offense" and "Defense".
#include <algorithm>

#include "data/NumText.h"
#include "rosters/DefaultSalary.h"
#include "rosters/PositionRating.h"
#include "session/Session.h"
#include "teams/RosterTabs.h"

namespace zo {

namespace {

// The offense rating is kept at ten times the scale shown: rounded half up, at most 10.
std::string OffenseScale(int stored) { return CStr(std::min(10, (stored + 5) / 10)); }

// Ratings above 10 are shown as "10+".
std::string CappedRating(int rating) { return rating > 10 ? std::string("10+") : CStr(rating); }

// Columns 5 to 13, the same on "Ratings" and "Offense": offense to clutch.
void OffenseRatingCells(RosterRow& row, const PlayerRecord& p) {
  // A stored 74 gives 79 / 10 = 7, 75 gives 8, and 112 gives 11, which is cut to 10.
  SetRosterCell(row, 5, OffenseScale(p.OffenseRating));
  SetRosterCell(row, 6, CStr(p.InsideRating));
  SetRosterCell(row, 7, CStr(p.OutsideRating));
  SetRosterCell(row, 8, CStr(p.ThreeRating));
  SetRosterCell(row, 9, CStr(p.DriveRating));
  SetRosterCell(row, 10, CStr(p.FastbreakRating));
  // Passing is the one rating in this group that can read "10+"; the plain cells show their number
  // as stored.
  SetRosterCell(row, 11, CappedRating(p.PassingRating));
  SetRosterCell(row, 12, CStr(p.DunkRating));
  SetRosterCell(row, 13, CStr(p.ClutchRating));
}

bool RealStatsHidden(const RosterRowContext& c) { return c.s.league.RulesRecord.HideRealStats == 1; }

}  // namespace

// Column 2 gives up 500 of its width when the year column is shown. It is set before the column
// count, so the view must already hold at least three columns on entry.
void RatingsHeader(RosterView& v, const RosterRowContext&) {
  v.columns[2].width = v.YearColumnShown ? 1400 : 1900;
  // The count covers indexes 0 to 22. Names are given from 4 on, and the numbers must stay in step
  // with those RatingsRow writes to.
  SetRosterColumnCount(v, 23, 510);
  SetRosterColumn(v, 4, "Pos", 700);
  SetRosterColumn(v, 5, "Off", 320);
  SetRosterColumn(v, 6, "  In", 320);
  SetRosterColumn(v, 7, "Out", 330);
  SetRosterColumn(v, 8, "3", 320);
  SetRosterColumn(v, 9, "Drv", 350);
  SetRosterColumn(v, 10, "Fast", 410);
  SetRosterColumn(v, 11, "Pass", 470);
  SetRosterColumn(v, 12, "Dunk", 430);
  SetRosterColumn(v, 13, "Clutch", 530);
  SetRosterColumn(v, 14, "Dur", 330);
  SetRosterColumn(v, 15, "Spo", 380);
  SetRosterColumn(v, 16, " In%", 380);
  SetRosterColumn(v, 17, " DOut", 460);
  SetRosterColumn(v, 18, "  DIn", 380);
  SetRosterColumn(v, 19, " DTo", 380);
  SetRosterColumn(v, 20, "OReb", 450);
  SetRosterColumn(v, 21, "DReb", 450);
  SetRosterColumn(v, 22, "Overall", 520);
}

void RatingsRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  SetRosterCell(row, 4, c.position);
  // When the league hides real statistics the row ends after the position: the headings stay and
  // cells 5 to 22 are not written.
  if (RealStatsHidden(c)) return;
  OffenseRatingCells(row, p);
  const int universal = c.s.league.RulesRecord.UniversalDurability;
  // A league-wide durability other than 0 comes first, with the player's own in brackets: 5 for
  // the league and 8 for the player read "5(8)".
  SetRosterCell(row, 14, universal != 0 ? CStr(universal) + "(" + CStr(p.DurabilityRating) + ")"
                                        : CStr(p.DurabilityRating));
  SetRosterCell(row, 15, CStr(p.SportsmanshipRating));
  SetRosterCell(row, 16, CStr(p.RealInsidePct));
  SetRosterCell(row, 17, CStr(p.DefenseOutsideRating));
  SetRosterCell(row, 18, CStr(p.DefenseInsideRating));
  SetRosterCell(row, 19, CStr(p.ForceTurnoverRating));
  SetRosterCell(row, 20, CappedRating(p.OffensiveReboundRating));
  SetRosterCell(row, 21, CappedRating(p.DefensiveReboundRating));
  // The overall figure is calculated for each row through c.ratings and is not read from a field
  // of the player's record.
  SetRosterCell(row, 22, Format(c.ratings.overall(c.s.league, p), "##.0"));
}

void OffenseHeader(RosterView& v, const RosterRowContext&) {
  SetRosterColumnCount(v, 15, 510);
  SetRosterColumn(v, 4, "Pos", 750);
  SetRosterColumn(v, 5, "Off", 330);
  SetRosterColumn(v, 6, "  In", 330);
  SetRosterColumn(v, 7, "Out", 350);
  SetRosterColumn(v, 8, "3", 330);
  SetRosterColumn(v, 9, "Drv", 350);
  SetRosterColumn(v, 10, "Fast", 410);
  SetRosterColumn(v, 11, "Pass", 480);
  SetRosterColumn(v, 12, "Dunk", 420);
  SetRosterColumn(v, 13, "Clutch", 580);
  // Column 14 is the inside percentage here but durability on "Ratings", where the percentage sits
  // in 16. The shared cells therefore have to end at 13.
  SetRosterColumn(v, 14, "  In%", 440);
}

void OffenseRow(RosterRow& row, const RosterRowContext& c) {
  SetRosterCell(row, 4, c.position);
  if (RealStatsHidden(c)) return;
  OffenseRatingCells(row, *c.player);
  SetRosterCell(row, 14, CStr(c.player->RealInsidePct));
}

void DefenseHeader(RosterView& v, const RosterRowContext& c) {
  SetRosterColumnCount(v, 13, 510);
  SetRosterColumn(v, 4, "Pos", 750);
  SetRosterColumn(v, 5, " DOut", 510);
  SetRosterColumn(v, 6, "  DIn", 510);
  SetRosterColumn(v, 7, " DTo", 460);
  // Each court position's column is named by the league's abbreviation, right-aligned: three
  // blanks before "Man-PG", four before "Man-C".
  const auto& names = c.s.league.PositionAbbreviations;
  // Court positions 1 to 5 take columns 8 to 12, the same offset of 7 that DefenseRow uses.
  for (int p = 1; p <= 5; ++p) {
    const std::string& name = names[static_cast<std::size_t>(p)];
    // The size is tested before subtracting because it is unsigned: a name longer than three
    // characters would otherwise wrap to a huge padding.
    const std::size_t pad = name.size() < 3 ? 3 - name.size() : 0;
    SetRosterColumn(v, p + 7, std::string(pad, ' ') + "  Man-" + name, 700);
  }
}

void DefenseRow(RosterRow& row, const RosterRowContext& c) {
  const PlayerRecord& p = *c.player;
  SetRosterCell(row, 4, c.position);
  if (RealStatsHidden(c)) return;
  SetRosterCell(row, 5, CStr(p.DefenseOutsideRating));
  SetRosterCell(row, 6, CStr(p.DefenseInsideRating));
  SetRosterCell(row, 7, CStr(p.ForceTurnoverRating));
  // Only the columns of the player's own positions get a rating. Someone with primary position 1,
  // secondary 2 and no spot position fills columns 8 and 9, and 10 to 12 stay blank.
  for (int position = 1; position <= 5; ++position) {
    SetRosterCell(row, position + 7, "");
    if (position == p.PrimaryPosition || position == p.SecondaryPosition || position == p.SpotPosition)
      SetRosterCell(row, position + 7, Format(c.ratings.position(p, position), "#0.0"));
  }
}

}  // namespace zo
