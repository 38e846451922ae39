#include "reports/team/TeamSmallGrids.h"

#include "data/League.h"
#include "data/NumText.h"
#include "data/RosterBlock.h"

namespace zo {

void FillRosterList(ReportGrid& grid, const RosterBlock& block, int team, int statLine, const League& league,
                    int gridWidthTwips) {
  grid.ClearTexts();
  grid.SetCols(4);
  grid.SetWidth(0, static_cast<int>(CInt(gridWidthTwips * 0.14)));
  grid.SetWidth(1, static_cast<int>(CInt(gridWidthTwips * 0.62)));
  grid.SetWidth(2, static_cast<int>(CInt(gridWidthTwips * 0.14)));
  grid.SetWidth(3, 0);
  grid.SetText(0, 0, "Pos");
  grid.SetText(0, 1, "Player");
  grid.SetText(0, 2, "Avg");
  const bool traditional = league.RulesRecord.TraditionalPositions == 1;
  int r = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    ++r;
    grid.SetRows(r + 1);
    grid.SetText(r, 3, CStr(slot));
    const int primary = p.PrimaryPosition;
    grid.SetText(r, 0, primary <= 5 ? league.PositionAbbreviations[primary] : std::string());
    grid.SetText(r, 1, RTrim(p.LastName) + ", " + RTrim(p.FirstName));
    if (traditional) {
      bool guard = false, forward = false, center = false;
      for (int k : {static_cast<int>(p.PrimaryPosition), static_cast<int>(p.SecondaryPosition),
                    static_cast<int>(p.SpotPosition)}) {
        guard = guard || k == 1 || k == 2;
        forward = forward || k == 3 || k == 4;
        center = center || k == 5;
      }
      // The last of G, F, C that applies.
      if (guard) grid.SetText(r, 0, "G");
      if (forward) grid.SetText(r, 0, "F");
      if (center) grid.SetText(r, 0, "C");
    }
    const StatLine& line = p.Stats[statLine == 2 ? 1 : 0];
    const double average = line.Games < 1 ? 0.0 : static_cast<double>(line.Points()) / line.Games;
    grid.SetText(r, 2, Format(average, "#0.0"));
  }
}

}  // namespace zo
