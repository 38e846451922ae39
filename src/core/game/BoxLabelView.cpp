// The label view of the box-score panels.
#include "game/BoxLabelView.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/court/CourtSceneSteps.h"

namespace zo {

namespace {

constexpr std::int32_t kLineBlack = 0, kLineWhite = 0xFFFFFF;

}  // namespace

// Sums Stats[2], the line of the current game, over the whole slot range, so players the panel has
// no room for still count. The side is checked before it indexes Rosters.
std::string TeamShootingLine(const Session& s, int side) {
  if (side < 1 || side > 2) return {};
  int fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const StatLine& g = s.Rosters[static_cast<std::size_t>(side)][slot].Stats[2];
    fga += g.FieldGoalsAttempted;
    fgm += g.FieldGoalsMade;
    tpa += g.ThreesAttempted;
    tpm += g.ThreesMade;
    fta += g.FreeThrowsAttempted;
    ftm += g.FreeThrowsMade;
  }
  std::string text;
  // Three blanks before and two after leave five between neighbouring parts; the final Trim takes
  // off the outer ones.
  auto part = [&text](const char* name, int made, int attempted) {
    if (attempted > 0) text += std::string("   ") + name + " " + PercentageText(made, attempted) + "  ";
  };
  part("FG", fgm, fga);
  part("3PT", tpm, tpa);
  part("FT", ftm, fta);
  return Trim(text);
}

std::vector<BoxLabelRow> BuildBoxLabelRows(const Session& s, int side, const BoxPanel& panel, const BoxLabelPlace& G,
                                           const std::string& teamCaption) {
  std::vector<BoxLabelRow> rows;
  if (side < 1 || side > 2 || !BoxScorePanelsDrawn(s)) return rows;
  const SettingsRecord& st = Setup(s);
  const bool fullCourt = st.CourtSize == 1;
  // Row height as a share of the grid: a grid 5000 high gives rows of 200 on the full court and
  // 250 on the half court.
  const double R = G.Height / (fullCourt ? 25.0 : 20.0);
  const int height = Twips(R);
  const int b = kBoxLabelsPerSide * (side - 1);
  const BoxPanelColors& c = panel.colors;
  auto text = [&panel](int row) {
    return row >= 0 && row < static_cast<int>(panel.rows.size()) ? panel.rows[static_cast<std::size_t>(row)] : std::string();
  };
  // The returned reference points into rows, and the next add may reallocate the vector, so finish
  // setting one row before adding another.
  auto add = [&](int label, std::string caption, double top, int h) -> BoxLabelRow& {
    BoxLabelRow row;
    row.Label = label;
    row.Caption = std::move(caption);
    row.Left = G.Left;
    row.Top = Twips(top);
    row.Width = G.Width;
    row.Height = h;
    rows.push_back(std::move(row));
    return rows.back();
  };
  auto header = [&c](BoxLabelRow& r) {
    r.ForeColor = c.headerFore;
    r.BackColor = c.headerBack;
  };
  auto plain = [&c](BoxLabelRow& r) {
    r.ForeColor = c.cellFore;
    r.BackColor = c.cellBack;
  };
  // Reads the last row added, so the heading has to be in place before the first call.
  auto below = [&rows](double gap) { return rows.back().Top + rows.back().Height + gap; };
  // A line that would reach below the grid ends on its bottom edge.
  auto within = [&G](double top, int h) { return top + h > G.Top + G.Height ? G.Top + G.Height - h : top; };

  BoxLabelRow& heading = add(b, " " + text(0), G.Top, height);
  heading.Bold = true;
  heading.OpensRoster = true;
  header(heading);

  for (int r = 1; r <= 5; ++r) {
    // The 10 twips taken off make neighbouring lines overlap slightly. With a height of 200 the
    // first line gets 10 - 10 = 0 and starts right at the heading's bottom edge.
    const double gap = r == 1 ? 0.05 * height : 0;
    BoxLabelRow& line = add(b + r, " " + text(r), below(gap - 10), height);
    line.Slot = panel.rowSlots[static_cast<std::size_t>(r)];
    // An empty court position has slot 0, which must not reach the player lookup. Energy 79 is
    // italic and 80 is not, the same limit that puts the star in PlayerStatusText.
    line.Italic = line.Slot > 0 && s.game.Player(side, line.Slot).PlayerEnergy <= 79;
    if (st.RosterDisplayColors == 0) {
      line.ForeColor = kLineBlack;
      line.BackColor = kLineWhite;
    } else {
      line.ForeColor = c.headerBack;
      line.BackColor = c.headerFore;
    }
  }
  BoxLabelRow& separator = add(b + 6, "", below(5), Twips(0.2 * R));
  separator.Bold = true;
  header(separator);

  int L = b + 6;
  if (panel.benchFirstRow > 0) {
    // Each bench line carries the slot of the player drawn on it.
    for (int r = panel.benchFirstRow; r < panel.benchEndRow && r < 16; ++r) {
      const int slot = r < kBoxRowSlotRows ? panel.rowSlots[static_cast<std::size_t>(r)] : 0;
      // A row without a player uses up no label number, so the labels that follow stay
      // consecutive.
      if (slot == 0) continue;
      BoxLabelRow& line = add(++L, " " + text(r), within(below(-10), height), height);
      line.Slot = slot;
      plain(line);
    }
  }
  BoxLabelRow& totals = add(++L, " " + text(panel.totalRow), below(5), height);
  totals.Bold = true;
  header(totals);

  // Measured up from the grid's bottom, not from the totals line. With the half row added below,
  // the line starts 7 rows (full court) or 2 rows (half court) and 5 twips above the bottom edge.
  const double shootingTop = G.Top + G.Height - (fullCourt ? 7.5 : 2.5) * height - 5;
  BoxLabelRow& shooting = add(++L, TeamShootingLine(s, side), Twips(shootingTop) + 0.5 * height, height);
  shooting.Centred = true;
  shooting.Bold = true;
  header(shooting);

  // The bound ends the view at label b + 28 and leaves b + 29 to the footer. An additional view
  // that wrote nothing has extraLastRow 0, so the loop does not run.
  if (panel.extraFirstRow > 0)
    for (int r = panel.extraFirstRow; r <= panel.extraLastRow && L < b + kBoxLabelsPerSide - 2; ++r) {
      BoxLabelRow& line = add(++L, "  " + text(r), within(below(-10), height), height);
      plain(line);
    }

  std::string footer = teamCaption;
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (team >= 0 && static_cast<std::size_t>(team) < s.league.TeamTable.size()) {
    const TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    if (t.Wins + t.Losses > 0) footer += "   " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  }
  BoxLabelRow& foot = add(b + 29, footer, G.Top + G.Height - height, height);
  foot.Border = true;
  foot.Centred = true;
  foot.Bold = true;
  header(foot);
  return rows;
}

}  // namespace zo
